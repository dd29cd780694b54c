// The pair and triplet plans: seven pairs, all triplets, and the keep of two concealed
// triplets when no plan was chosen.
#include "ai/base/explain.h"
#include "ai/plan/plan_contract.h"
#include "ai/plan/plan_terms.h"
#include "ai/plan/plans.h"
#include "core/tile.h"
#include "state/settings.h"

namespace {

// Each helper below reads ai_analysis.tehai_count at call time, so they all see the counts of
// whichever seat was last analysed.
const int32_t* hc() { return ai_analysis.tehai_count; }
int32_t c(int32_t s, int32_t n) { return plan_c(s, n); }
// Suit s and number n make the code s*10+n, so suit 2, number 5 gives 25.
int32_t tile(int32_t s, int32_t n) { return s * 10 + n; }
bool shows(int32_t s, int32_t from, const count_window& w) { return suit_shows_from(hc(), s, from, w); }

// Places m (lo-hi) where some suit shows the row from m + offset.
int32_t places(int32_t lo, int32_t hi, int32_t offset, const count_window& w) {
  // Each (suit, m) pair that matches counts once, so places(1, 7, 0, window("1+ 1+ 1+")) counts
  // every run start 1-7 over the three suits, at most 21.
  int32_t n = 0;
  for (int32_t s = 0; s < 3; s++)
    for (int32_t m = lo; m <= hi; m++) n += shows(s, m + offset, w);
  return n;
}

// "Pair" means exactly two, so a kind held four times is neither a pair nor a single, yet it
// passes triplet_plus.
bool pair(int32_t t) { return plan_count(t) == 2; }
bool single(int32_t t) { return plan_count(t) == 1; }
bool triplet_plus(int32_t t) { return plan_count(t) >= 3; }
// A number tile with nothing held within two numbers.
bool lone(int32_t t) {
  // Besides plan_isolated, hai_near must report nothing held two numbers below and two above, so a
  // 5 held once with a 3 or a 7 in hand is not lone.
  return plan_isolated(t) && hai_near(hc(), t, -2) == 0 && hai_near(hc(), t, 2) == 0;
}
// is_tile_code is tested first, so anpai is indexed only with a tile code.
bool own_safe(int32_t seat, int32_t t) { return is_tile_code(t) && seat_yomi[seat].anpai[t] == 1; }

template <typename F>
int32_t count_kinds(F f) {
  int32_t n = 0;
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && f(t)) n++;
  return n;
}
template <typename F>
bool some_kind(F f) {
  // The whole range is always counted; there is no early stop.
  return count_kinds(f) > 0;
}

// An honour pair four sets can hardly use: not a value tile, or a value tile with two seen.
bool counted_honour_pair(int32_t seat, int32_t t) {
  // Only an exact pair counts. A value-tile pair counts only once two copies of it are seen
  // publicly.
  return plan_is_honour(t) && pair(t) && (!plan_is_value_tile(seat, t) || plan_seen_public(t) == 2);
}

// ---- Seven pairs ----

constexpr const char* L1 = "・受けが広いので、七対子より4面子＋雀頭の形で考える";
constexpr const char* L2 = "　七対子はイーシャンテンなので、七対子でも構わない";
constexpr const char* L3 = "　七対子はテンパイ時の待ち牌数が最大3枚なので見限る";

// When b is given it is added right after a, so the two lines stay together in the explanation.
void explain(int32_t seat, const char* a, const char* b = nullptr) {
  ai_explain_add(seat, a);
  if (b != nullptr) ai_explain_add(seat, b);
}

// Pairs at the ends that four sets can hardly use: 2 0, 2 1 0, 2 2 0 and 1 2 0 from the 1 (and
// the same from the 9), plus the counted honour pairs.
int32_t awkward_pairs(int32_t seat) {
  // The end shapes are added on top of the counted honour pairs. The four shapes differ at the 1
  // or the 2, so at most one of them can match at each end of a suit. For example, a suit holding
  // 1-1-2-2 with no 3 scores the weight 2.
  int32_t q = count_kinds([&](int32_t t) { return counted_honour_pair(seat, t); });
  struct end_shape {
    count_window w;
    int32_t weight;
  };
  static constexpr end_shape ENDS[4] = {{window("2 0 at 1-2"), 1},
                                        {window("2 1 0 at 1-3"), 1},
                                        {window("2 2 0 at 1-3"), 2},
                                        {window("1 2 0 at 1-3"), 1}};
  for (int32_t s = 0; s < 3; s++)
    for (const end_shape& e : ENDS) {
      // mirror() tests the same shape from the 9 end, e.g. 9-9 with no 8.
      if (suit_shows(hc(), s, e.w)) q += e.weight;
      if (suit_shows(hc(), s, mirror(e.w))) q += e.weight;
    }
  return q;
}

// The kind must be held once as a dora, with no copy seen publicly, and be an honour or an
// isolated number.
bool lone_dora_single_unseen() {
  return some_kind([](int32_t t) {
    if (!single(t) || !plan_is_dora(t) || plan_seen_public(t) != 0) return false;
    return plan_is_honour(t) || plan_isolated(t);
  });
}

// Returns whether a five-pair hand should be pushed toward seven pairs. Every test runs, and any
// one of them sets F, but only the first test adds explanation lines.
bool five_pairs_push(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  bool F = false;
  // This applies only with no plan yet and 13 or more discards, when four sets are at two or more
  // shanten while seven pairs are at one.
  if (p.ai_yaku == AI_YAKU_NONE && seat_kawa[seat].count >= 13 && a.shanten_best >= 2 && a.shanten_chiitoi == 1) {
    F = true;
    explain(seat, "・13巡目以降、4面子形リャンシャンテン、七対子イーシャンテン",
            "　副露の役が見込めない、七対子に決め打ちしてしまう");
  }
  if (count_kinds(triplet_plus) <= 1 && lone_dora_single_unseen()) F = true;
  if (a.shanten_best >= 3 && some_kind([](int32_t t) { return single(t) && plan_is_dora(t) && plan_seen_public(t) == 0; }))
    F = true;
  // These are dead pairs: two copies seen, and an honour or a lone number, so they can hardly
  // become triplets.
  const int32_t dead = count_kinds([](int32_t t) {
    return pair(t) && plan_seen_public(t) == 2 && (plan_is_honour(t) || lone(t));
  });
  if (dead >= 2) F = true;
  // At three shanten an edge pair with its neighbour missing also counts, e.g. 1-1 with no 2 or
  // 9-9 with no 8 adds one.
  if (a.shanten_best == 3) {
    int32_t awkward = count_kinds([&](int32_t t) { return counted_honour_pair(seat, t); });
    for (int32_t s = 0; s < 3; s++) {
      awkward += c(s, 1) == 2 && c(s, 2) == 0;
      awkward += c(s, 9) == 2 && c(s, 8) == 0;
    }
    if (awkward >= 2) F = true;
  }
  // W counts pairs that four sets can hardly use. Four such pairs are enough, or three if a dora
  // or red single with at most one seen would also have to be kept.
  const int32_t W = count_kinds([&](int32_t t) {
    return (pair(t) && plan_is_number(t) && lone(t)) || counted_honour_pair(seat, t);
  });
  const bool loose_dora =
      some_kind([](int32_t t) { return single(t) && plan_dora_or_red(t) && plan_seen_public(t) <= 1; });
  if (W >= 4 || (W >= 3 && loose_dora)) F = true;
  return F;
}

bool number_single_isolated() {
  return some_kind([](int32_t t) { return single(t) && plan_isolated(t); });
}
bool honour_single() {
  return some_kind([](int32_t t) { return single(t) && plan_is_honour(t); });
}

// Two double runs read from the pairs: 10 for a run of three paired numbers, then 2 for a
// pair-gap-pair with a live single between, or else 1 for two paired numbers with a live
// single beside them.
int32_t ryanpeikou_view(bool downwards) {
  // P marks the number codes held two or more times. Pn returns 0 outside 1-9, so the m-1 and m+2
  // lookups at the ends of a suit stay in range.
  int32_t P[HAI_CODES] = {};
  for (int32_t t = 1; t < 30; t++) P[t] = is_tile_code(t) && plan_count(t) >= 2;
  auto Pn = [&](int32_t s, int32_t n) { return n >= 1 && n <= 9 ? P[tile(s, n)] : 0; };
  auto live_single = [](int32_t s, int32_t n) {
    return n >= 1 && n <= 9 && c(s, n) == 1 && plan_seen_self(tile(s, n)) <= 2;
  };
  int32_t v = 0;
  bool found = false;
  // Only the first run of three paired numbers is taken, and its marks are cleared so the later
  // tests cannot reuse those pairs. With 2, 3, 4 and 5 all paired, the upward read clears 2-3-4
  // and leaves 5, while the downward read clears 3-4-5 and leaves 2.
  for (int32_t s = 0; s < 3 && !found; s++)
    for (int32_t i = 0; i < 7 && !found; i++) {
      const int32_t m = downwards ? 7 - i : 1 + i;
      if (Pn(s, m) && Pn(s, m + 1) && Pn(s, m + 2)) {
        P[tile(s, m)] = P[tile(s, m + 1)] = P[tile(s, m + 2)] = 0;
        v = 10;
        found = true;
      }
    }
  // A pair, a live single, then a pair is worth 2, e.g. 6-6, 7, 8-8. That test is tried before the
  // adjacent-pairs test, which is worth 1.
  bool gap = false;
  for (int32_t s = 0; s < 3 && !gap; s++)
    for (int32_t m = 1; m <= 7 && !gap; m++)
      if (Pn(s, m) && Pn(s, m + 2) && live_single(s, m + 1)) gap = true;
  if (gap) return v + 2;
  for (int32_t s = 0; s < 3; s++)
    for (int32_t m = 1; m <= 7; m++)
      if (Pn(s, m) && Pn(s, m + 1) && (live_single(s, m - 1) || live_single(s, m + 2))) return v + 1;
  // Results are 0, 1, 2, 10, 11 or 12. For 2-2-3-3-4-4 plus 6-6-7-8-8 the result is 10 + 2 = 12.
  return v;
}

// The first line is always added. K adds only the dora-keeping line. Otherwise ai_yaku_sub chooses
// between the lines for a soft target and the line for a fixed one.
void chiitoi_lines(int32_t seat, bool K, int32_t T3, int32_t DD) {
  ai_explain_add(seat, "・七対子を狙いつつ、打っていく");
  if (K) {
    ai_explain_add(seat, "　ドラを捨てるリスクを回避するため、抱え込んだまま七対子に決め打ち");
    return;
  }
  if (seat_player[seat].ai_yaku_sub == 0) {
    if (ai_analysis.dora_own == 0) ai_explain_add(seat, "　七対子は待ちが悪く得点も低い。のみ手なら無理に狙う必要はない");
    if (T3 >= 1 && DD == 0)
      ai_explain_add(seat, "　七対子よりも4面子の形、特に四暗刻や三暗刻を意識して打っていく");
    else
      ai_explain_add(seat, "　七対子と一緒に、4面子＋雀頭の形も狙いながら打っていく");
  } else {
    ai_explain_add(seat, "　4面子役に変化させるのは厳しいので、七対子に決め打ちする");
  }
}

}  // namespace

void ai_plan_chiitoi(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  player& p = seat_player[seat];
  // Seven pairs is never started after a call or with three or fewer pair kinds, and it is not
  // re-run once it is the plan.
  if (p.ai_yaku == AI_YAKU_CHIITOI || p.naki_count >= 1 || a.toitsu_kinds <= 3) return;
  if (a.toitsu_kinds == 6) {
    // Six pairs commit at once, with sub 0 only when four sets are already ready (shanten 0).
    ai_plan_commit(seat, AI_YAKU_CHIITOI, a.shanten_best == 0 ? 0 : 1);
    return;
  }
  bool F = false;
  if (a.toitsu_kinds == 4) {
    // With four pairs, any sign that four sets carry value ends the plan: a tanyao plan, a value
    // set or a live value pair, a triplet, a run, or two adjacent two-tile shapes.
    if (p.ai_yaku == AI_YAKU_TANYAO || a.yakuhai_sets >= 1 || a.yakuhai_toitsu_live >= 1 ||
        some_kind(triplet_plus) || places(1, 7, 0, window("1+ 1+ 1+")) > 0 || places(2, 7, 0, window("1+ 1+")) >= 2)
      return;
    // A weak four-set shape (a penchan or a single shape, three or more shanten, 26 or fewer
    // accepted tiles) pushes the hand.
    if (a.shape_penchan + a.shape_single >= 1 && a.shanten_best >= 3 && a.ukeire_best <= 26) {
      F = true;
    } else if (awkward_pairs(seat) == 3 && places(2, 8, -1, window("0 2 0")) == 1) {
      F = true;
      ai_explain_add(seat, "・4対子、四面子＋雀頭の形を作るのは厳しい。七対子を狙っていく");
    }
    if (!F) return;
  } else if (a.toitsu_kinds == 5) {
    F = five_pairs_push(seat);
  }
  const int32_t best = a.shanten_best;
  // A window of 0 2 0 2 0 means pairs two numbers apart with nothing beside them, e.g. 3-3 and 5-5
  // with 2, 4 and 6 empty.
  if (best <= 2 && a.yakuhai_toitsu_live >= 1 && places(1, 7, -1, window("0 2 0 2 0")) > 0) return;
  if (!F && a.toitsu_kinds == 5 && a.yakuhai_sets >= 1 && best == 2 &&
      !some_kind([&](int32_t t) { return pair(t) && (plan_seen_public(t) == 2 || own_safe(seat, t)); })) {
    ai_explain_add(seat, "・役牌の刻子があるので、七対子は狙わず、副露も考える");
    return;
  }
  if (!F && count_kinds(triplet_plus) == 2 &&
      count_kinds([](int32_t t) { return pair(t) && plan_seen_public(t) <= 1; }) == 3) {
    ai_explain_add(seat, "・暗刻が2つあるので、七対子より4面子＋雀頭の形で考える");
    return;
  }
  if (!F && seat_kawa[seat].count <= 8 && best == 2 && a.ukeire_best >= 25 && a.shape_single <= 1 &&
      !some_kind([](int32_t t) {
        if (!single(t) || plan_seen_public(t) > 1) return false;
        return plan_is_honour(t) ? plan_is_dora(t) : (plan_isolated(t) && plan_dora_or_red(t));
      })) {
    explain(seat, L1, L2);
    return;
  }
  if (!F && best <= 1 && a.ukeire_best >= 16) {
    explain(seat, L1, L3);
    return;
  }
  // F is not checked here, so even a pushed hand leaves seven pairs when acceptance reaches 15
  // over six or more kinds, unless exactly 8 kinds are held.
  if (best <= 1 && a.ukeire_best >= 15 && a.ukeire_kinds_best >= 6 &&
      count_kinds([](int32_t t) { return plan_count(t) >= 1; }) != 8) {
    explain(seat, L1, L3);
    return;
  }
  if (!F && !plan_folding(seat) && best <= 2 && a.ukeire_best >= 28 &&
      (p.ai_yaku == AI_YAKU_TANYAO || (rule.kuitan == 1 && a.yaochuu_count + a.yaochuu_naki <= 1) ||
       a.yakuhai_sets >= 1 || a.yakuhai_toitsu_live >= 2)) {
    explain(seat, L1, L2);
    return;
  }
  if (!F && best <= 1 && a.ukeire_best >= 13 && !number_single_isolated() && !honour_single()) {
    explain(seat, L1, L3);
    return;
  }
  if (!F) {
    // Both reading directions are tried, because the run of three pairs that gets cleared decides
    // what the second test sees. Only 11 or 12 (a full run of pairs plus another near run)
    // switches to two double runs.
    for (bool downwards : {false, true}) {
      const int32_t v = ryanpeikou_view(downwards);
      if (v == 11 || v == 12) {
        ai_explain_add(seat, "・七対子より、待ちを変化させやすい二盃口を狙っていく");
        return;
      }
    }
  }
  const int32_t T3 = count_kinds(triplet_plus);
  const int32_t T2 = count_kinds(pair);
  const int32_t RUN = places(1, 7, 0, window("1 1 1"));
  // DP counts dead pairs that are honours or isolated; DD counts every pair with two seen.
  const int32_t DP = count_kinds([](int32_t t) {
    return pair(t) && plan_seen_public(t) == 2 && (plan_is_honour(t) || plan_isolated(t));
  });
  const int32_t DD = count_kinds([](int32_t t) { return pair(t) && plan_seen_public(t) == 2; });
  // An existing plan is kept for four pairs, one triplet and one plain run, unless the hand was
  // pushed.
  if (p.ai_yaku != AI_YAKU_NONE && T2 == 4 && T3 == 1 && RUN == 1 && !F) return;

  int32_t sub = 0;
  if (T3 + T2 == 5 && DP >= 1) sub = 1;
  if (best == 3 && F) sub = 1;
  // DS counts dora singles worth holding: an honour dora, or a lone number that is a dora or red,
  // with none seen, or one seen when it is not safe for this seat.
  int32_t DS = count_kinds([&](int32_t t) {
    if (!single(t)) return false;
    const bool dora = plan_is_honour(t) ? plan_is_dora(t) : (plan_is_number(t) && lone(t) && plan_dora_or_red(t));
    const int32_t seen = plan_seen_public(t);
    return dora && (seen == 0 || (seen == 1 && !own_safe(seat, t)));
  });
  // A dora triplet cancels the dora-single reason.
  if (some_kind([](int32_t t) { return triplet_plus(t) && plan_is_dora(t); })) DS = 0;
  bool K = false;
  // K forces sub 1, and chiitoi_lines then explains only the dora-holding line.
  if (DS >= 1 && T3 + T2 == 5 && T3 <= 1) {
    sub = 1;
    K = true;
  }
  ai_plan_commit(seat, AI_YAKU_CHIITOI, sub);
  // At one shanten no keep marks are set after the commit.
  if (best == 1) return;

  // The first marking keeps every pair plus each dora or red single with at most two seen.
  ai_may_discard_reset();
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t)) continue;
    if (pair(t) || (single(t) && plan_seen_self(t) <= 2 && plan_dora_or_red(t))) ai_analysis.may_discard[t] = 0;
  }
  if (ai_may_discard_accepts(seat)) {
    chiitoi_lines(seat, K, T3, DD);
    return;
  }
  // If that is refused, only the pairs are kept.
  ai_may_discard_reset();
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && pair(t)) ai_analysis.may_discard[t] = 0;
  if (ai_may_discard_accepts(seat)) {
    chiitoi_lines(seat, K, T3, DD);
    return;
  }
  // When both are refused nothing is marked. A held single that is a dora, or red in its slot,
  // with at most one seen, sets sub 1 directly and explains; otherwise the plan stands with no
  // marks.
  ai_may_discard_reset();
  const tehai& h = seat_tehai[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!is_tile_code(t) || !single(t) || plan_seen_public(t) > 1) continue;
    if (plan_is_dora(t) || h.aka[i] == 1) {
      p.ai_yaku_sub = 1;
      explain(seat, "・七対子に決め打ちして、打っていく", "　ドラを絡めることができるので、七対子で決め打ちしてもいい");
      return;
    }
  }
}

// ---- All triplets ----

namespace {

// True for a plain run started at lo-hi, or for four tiles filling three numbers with both sides
// empty, e.g. 3-4-4-5 with 2 and 6 empty.
bool runs_or_near_runs(int32_t lo, int32_t hi) {
  for (int32_t s = 0; s < 3; s++)
    for (int32_t m = lo; m <= hi; m++) {
      if (shows(s, m, window("1 1 1"))) return true;
      if (shows(s, m - 1, window("0 1+ 1+ 1+ 0")) && c(s, m) + c(s, m + 1) + c(s, m + 2) == 4) return true;
    }
  return false;
}

// A triplet with a run beside it, one of whose tiles is a dora or the held red five.
bool triplet_beside_run_with_dora(int32_t lo, int32_t hi) {
  for (int32_t s = 0; s < 3; s++)
    for (int32_t m = lo; m <= hi; m++) {
      auto dr = [&](int32_t n) { return plan_dora_or_red(tile(s, n)); };
      // In each shape the triplet sits at one place in the three numbers, and only the other two
      // numbers are checked for a dora or red tile.
      if (shows(s, m - 1, window("0 3 1 1 0")) && (dr(m + 1) || dr(m + 2))) return true;
      if (shows(s, m - 1, window("0 1 3 1 0")) && (dr(m) || dr(m + 2))) return true;
      if (shows(s, m - 1, window("0 1 1 3 0")) && (dr(m) || dr(m + 1))) return true;
    }
  return false;
}

// The estimate of how far the hand is from four sets and a pair made of triplets.
int32_t triplet_distance(int32_t seat, int32_t passes) {
  const int32_t calls = seat_player[seat].naki_count;
  // E starts at 8 less 2 per call, and b counts sets already made. A triplet takes 2 off E and a
  // live pair takes 1, until b reaches 5.
  int32_t E = 8 - 2 * calls, b = calls;
  auto take = [&](bool triplets, bool pairs) {
    for (int32_t t = 1; t < HAI_CODES && b < 5; t++) {
      if (!is_tile_code(t)) continue;
      if (triplets && triplet_plus(t)) {
        b++;
        E -= 2;
      } else if (pairs && pair(t) && plan_seen_public(t) <= 1) {
        b++;
        E -= 1;
      }
    }
  };
  // Pass 2 takes every triplet before any pair. Otherwise both are taken in code order, so pairs
  // with low codes can fill slots first. With three low pairs and three higher triplets that gives
  // E = 8 - 3 - 4 = 1, not 0.
  if (passes == 2) {
    take(true, false);
    take(false, true);
  } else {
    take(true, true);
  }
  return E;
}

}  // namespace

void ai_plan_toitoi(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  player& p = seat_player[seat];
  const naki& m = seat_naki[seat];
  const bool closed = plan_closed(seat);
  // A chi rules out all triplets, so every call counted later is a pon or a kan.
  if (p.ai_yaku == AI_YAKU_TOITOI || plan_has_chi(seat)) return;
  if (rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO) {
    if (some_kind([](int32_t t) { return plan_is_simple(t) && plan_is_dora(t) && plan_count(t) >= 2; })) return;
    int32_t D = 0;
    for (int32_t t = 1; t < 30; t++)
      if (plan_is_simple(t)) D += plan_count(t) * a.dora_value[t] + a.aka_held[t];
    if (D >= 2) return;
  }
  if (a.yakuhai_sets >= 1 &&
      (some_kind([](int32_t t) { return plan_is_dora(t) && plan_count(t) >= 2; }) || a.dora_own >= 3))
    return;
  if (p.ai_yaku == AI_YAKU_CHIITOI) {
    // A dead pair, or a firm seven-pairs target with fewer than two triplets, keeps seven pairs.
    if (some_kind([](int32_t t) { return pair(t) && plan_seen_public(t) == 2; })) return;
    if (p.ai_yaku_sub == 1 && count_kinds(triplet_plus) < 2) return;
    if (a.shanten_best >= 2) {
      for (int32_t k = 1; k < SEATS; k++) {
        const player& o = seat_player[(seat + k) % SEATS];
        // At two or more shanten, an opponent's riichi, declared or pending, fixes seven pairs
        // with sub 1 and stops here.
        if (o.riichi == 1 || o.riichi_pending == 1) {
          p.ai_yaku_sub = 1;
          return;
        }
      }
    }
  }
  if (a.shanten_chiitoi == 0) return;
  if (closed) {
    for (int32_t s = 0; s < 3; s++)
      for (int32_t n = 1; n <= 7; n++) {
        const int32_t x = c(s, n), y = c(s, n + 1), z = c(s, n + 2);
        auto ok = [](int32_t v) { return v == 1 || v == 2 || v == 4; };
        const int32_t sum = x + y + z;
        // Each of the three counts must be 1, 2 or 4, with a total of 3, 4, 6 or 7; e.g. 3-4-5
        // held once each (total 3) keeps the closed run hand.
        if (ok(x) && ok(y) && ok(z) && (sum == 3 || sum == 4 || sum == 6 || sum == 7)) return;
      }
  }
  if (!closed && a.yakuhai_sets >= 1 && runs_or_near_runs(1, 7)) return;
  if (!closed && rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO && runs_or_near_runs(2, 6)) return;
  if (a.shape_11_inner >= 2 && a.yakuhai_sets >= 1) return;
  if (a.yakuhai_sets >= 1) {
    for (int32_t s = 0; s < 3; s++)
      for (int32_t n = 2; n <= 7; n++) {
        auto dr = [&](int32_t k) { return plan_dora_or_red(tile(s, k)); };
        const int32_t lo = plan_seen_public(tile(s, n - 1)), hi = plan_seen_public(tile(s, n + 2));
        // Here a 0 1 1 0 window is an open two-sided shape. The outer tiles may have at most three
        // seen between them, and a dora or red tile must be inside.
        if (shows(s, n - 1, window("0 1 1 0")) && lo + hi <= 3 && (dr(n) || dr(n + 1))) return;
        if (shows(s, n - 1, window("0 2 1 0")) && lo <= 3 && hi <= 3 && dr(n + 1)) return;
        if (shows(s, n - 1, window("0 1 2 0")) && lo <= 3 && hi <= 3 && dr(n)) return;
      }
    if (triplet_beside_run_with_dora(1, 7)) return;
    if (some_kind([&](int32_t t) { return pair(t) && plan_seen_public(t) <= 1 && own_safe(seat, t); })) return;
  }
  if (rule.kuitan == 1 && a.yaochuu_count + a.yaochuu_naki == 0 && triplet_beside_run_with_dora(2, 6)) return;
  if (closed && a.shanten_best == 1 && count_kinds(triplet_plus) == 1) return;
  if (closed && a.shape_11_inner >= 2) return;
  {
    const int32_t best = a.shanten_best;
    // A hand leaves triplets when its four-set shanten is below the triplet estimate.
    if (p.ai_agari_first == 1 && a.yakuhai_sets >= 1 && best < triplet_distance(seat, 2)) return;
    if (p.ai_agari_first == 1 && rule.kuitan == 1 && a.yaochuu_naki == 0 && a.yaochuu_count <= best + 1 &&
        best < triplet_distance(seat, 2))
      return;
    if (a.block_count == 5 && (closed || (p.ai_agari_first == 1 && p.ai_yaku != AI_YAKU_NONE)) &&
        best < triplet_distance(seat, 1))
      return;
  }

  // The tallies of the triplets, pairs and melds.
  const bool offered = ai_naki_eval == 1;
  auto live_pair = [&](int32_t t) {
    // A pair with four seen still counts when one of the four is the tile being offered for a
    // call.
    return pair(t) && (plan_seen_self(t) <= 3 || (plan_seen_self(t) == 4 && offered && ai_naki_hai == t));
  };
  int32_t N3 = count_kinds(triplet_plus) + p.naki_count;
  const int32_t seat_wind = seat_wind_hai(seat), round_wind = round_wind_hai();
  int32_t V = count_kinds([&](int32_t t) { return triplet_plus(t) && plan_is_value_tile(seat, t); });
  int32_t DS = 0, AK = 0;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t)) continue;
    if (triplet_plus(t) || live_pair(t)) {
      DS += a.dora_value[t];
      AK += a.aka_held[t] == 1;
    }
  }
  for (int32_t j = 0; j < 4; j++) {
    const int32_t t = m.hai[j];
    if (t <= 0) continue;
    // A meld tile adds once each for seat wind, round wind and dragon, so a double-wind meld adds
    // 2. A dora meld adds 3 to DS.
    V += (t == seat_wind) + (t == round_wind) + (t >= HAI_HAKU && t <= HAI_CHUN);
    if (plan_is_dora(t)) DS += 3;
    AK += m.aka[j] > 0;
  }
  const int32_t NP = count_kinds(pair);
  int32_t L4 = 0, L3 = 0, L2 = 0;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t) || !pair(t)) continue;
    // The seen count leaves out the offered tile, so claiming it does not move the pair into a
    // worse bucket.
    const int32_t seen = plan_seen_self(t) - (offered && ai_naki_hai == t ? 1 : 0);
    L4 += seen == 4;
    L3 += seen == 3;
    L2 += seen == 2;
  }
  const int32_t LV = count_kinds([&](int32_t t) { return live_pair(t) && plan_is_value_tile(seat, t); });
  bool simple = true;
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && plan_count(t) >= 2 && plan_is_yaochuu(t)) simple = false;
  for (int32_t j = 0; j < 4; j++)
    if (m.hai[j] > 0 && plan_is_yaochuu(m.hai[j])) simple = false;

  // G says the shape suits triplets; Y says the hand has value. Both are needed to go on.
  bool G = false, Y = false;
  if (N3 >= 3 && L2 >= 1) G = true;
  if (N3 >= 2 && L2 >= 2) G = true;
  // This assignment can also clear G. For example, a closed hand with three triplets and three L2
  // pairs loses G when acceptance reaches 28, unless a later test sets it again.
  if (closed && N3 >= 1 && L2 >= 3) G = a.ukeire_best < 28;
  if (closed && a.block_count >= 5 && N3 == 1 && L2 >= 3) {
    // With five blocks, one triplet and three L2 pairs, a closed hand needs a far penchan, or a
    // gapped shape with a single at one end, or the plan stops.
    bool kept_shape = a.shape_penchan_far >= 1;
    for (int32_t s = 0; s < 3 && !kept_shape; s++)
      for (int32_t n = 1; n <= 7 && !kept_shape; n++)
        kept_shape = shows(s, n - 1, window("0 1+ 0 1+ 0")) && (c(s, n) == 1 || c(s, n + 2) == 1);
    if (!kept_shape) return;
  }
  if (N3 >= 1 && L2 == 4) G = true;
  if (N3 >= 1 && L2 == 3 && L3 == 1) G = true;
  if (V > 0 || LV > 0 || DS > 0 || AK > 0) Y = true;
  if (L2 == 4 && LV >= 2) G = Y = true;
  if (rule.kuitan == 1 && simple) Y = true;
  // When seat and round wind are the same tile, one live value pair is not counted.
  const int32_t LVd = seat_wind == round_wind ? LV - 1 : LV;
  if (L2 == 5 && LVd >= 2) G = Y = true;
  if (!closed && N3 >= 2 && N3 + NP >= 4) G = Y = true;
  if (!closed && p.ai_yaku == AI_YAKU_NONE && N3 >= 1 && N3 + NP >= 4) G = Y = true;
  if (seat_kawa[seat].count <= 6) {
    int32_t early = 0;
    bool dora_or_value = a.yakuhai_toitsu_live >= 1;
    for (int32_t t = 1; t < HAI_CODES; t++) {
      if (!is_tile_code(t) || !pair(t) || plan_seen_public(t) != 0) continue;
      // Early in the hand, five or more unseen pairs of honours or of 1, 2, 8 or 9 are enough,
      // together with a dora among them or a live value pair.
      if (plan_is_honour(t) || t % 10 == 1 || t % 10 == 2 || t % 10 == 8 || t % 10 == 9) {
        early++;
        dora_or_value = dora_or_value || plan_is_dora(t);
      }
    }
    if (early >= 5 && dora_or_value) G = Y = true;
  }
  if (!G || !Y) return;

  if (a.yakuhai_sets >= 1 && L2 == 4 && !closed &&
      (bakaze == BAKAZE_TON || (bakaze == BAKAZE_NAN && (oya + 1) % SEATS != chiicha))) {
    int32_t sticks = 0;
    for (int32_t k = 0; k < SEATS; k++) sticks += seat_player[k].riichi_stick;
    // For example, 1 on kyoutaku, 2 honba and no riichi sticks on the table make 1600.
    const int32_t money = kyoutaku * 1000 + honba * 300 + 1000 * sticks;
    for (int32_t k = 1; k < SEATS; k++)
      if (p.ten + 1000 + money > seat_player[(seat + k) % SEATS].ten) return;
  }

  int32_t sub = 0;
  // Later settings override earlier ones, so the one-suit 40 beats all the others.
  if (rule.kuitan == 1 && simple) sub = 4;
  if (V >= 1 || LV >= 2) sub = 7;
  int32_t concealed = count_kinds(triplet_plus);
  int32_t kans = 0;
  for (int32_t j = 0; j < 4; j++) {
    if (m.hai[j] <= 0) continue;
    concealed += m.type[j] == NAKI_ANKAN;
    kans += m.type[j] == NAKI_MINKAN || m.type[j] == NAKI_ANKAN;
  }
  if (concealed >= 3) sub = 25;
  if (plan_sets_all_outside(seat)) sub = 26;
  if (p.naki_count >= 3 && kans >= 3) sub = 32;
  int32_t suits_used = 0, flush_suit = -1;
  for (int32_t s = 0; s < 3; s++) {
    bool used = false;
    for (int32_t n = 1; n <= 9; n++) used = used || c(s, n) >= 2;
    // Only number melds count (codes below 30), so a hand of honour sets uses no suit and leaves
    // flush_suit at -1.
    for (int32_t j = 0; j < 4; j++) used = used || (m.hai[j] > 0 && m.hai[j] / 10 == s && m.hai[j] < 30);
    if (used) {
      suits_used++;
      flush_suit = s;
    }
  }
  if (suits_used <= 1) sub = 40;
  ai_plan_commit(seat, AI_YAKU_TOITOI, sub);
  if (ai_plan_stance_exit(seat)) return;

  // Kinds held from lo to three times are kept. A kind held four times is not kept.
  auto keep_sets = [](int32_t lo) {
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (is_tile_code(t) && plan_count(t) >= lo && plan_count(t) <= 3) ai_analysis.may_discard[t] = 0;
  };
  ai_may_discard_reset();
  keep_sets(2);
  // The extra keeps for the chosen sub are added only when there are four or fewer blocks.
  if (a.block_count <= 4) {
    if (sub == 4 && rule.kuitan == 1 && !closed)
      for (int32_t t = 1; t < 30; t++)
        if (plan_is_simple(t)) ai_analysis.may_discard[t] = 0;
    if (sub == 40 && flush_suit >= 0)
      for (int32_t n = 1; n <= 9; n++) ai_analysis.may_discard[tile(flush_suit, n)] = 0;
    if (sub == 26)
      for (int32_t t : YAOCHUU_KINDS)
        if (plan_seen_public(t) <= 2) ai_analysis.may_discard[t] = 0;
  }
  // The first marking that ai_may_discard_accepts allows wins: the full marks, then pairs and
  // triplets alone, then triplets alone.
  for (int32_t marking = 0; marking < 3; marking++) {
    if (marking == 1) {
      ai_may_discard_reset();
      keep_sets(2);
    } else if (marking == 2) {
      ai_may_discard_reset();
      keep_sets(3);
    }
    if (ai_may_discard_accepts(seat)) {
      ai_explain_add(seat, "・対々和を狙いつつ、打っていく");
      return;
    }
  }
  // When all three are refused, every tile is left discardable.
  ai_may_discard_reset();
}

// ---- Two concealed triplets ----

void ai_keep_sanankou(int32_t seat) {
  const player& p = seat_player[seat];
  // Runs only when there is no plan and the seat is not folding.
  if (p.ai_yaku != AI_YAKU_NONE || plan_folding(seat)) return;
  const naki& m = seat_naki[seat];
  int32_t open = 0, ankan = 0;
  for (int32_t j = 0; j < 4; j++) {
    if (m.hai[j] <= 0) continue;
    open += m.type[j] == NAKI_CHI || m.type[j] == NAKI_PON || m.type[j] == NAKI_MINKAN;
    ankan += m.type[j] == NAKI_ANKAN;
  }
  // Two or more open calls (chi, pon or open kan) end it; concealed kans are counted apart as
  // triplets.
  if (open >= 2) return;
  // A closed hand needs an isolated number single to discard first.
  if (plan_closed(seat) && !number_single_isolated()) return;
  auto at_an_edge = [](int32_t t) {
    // A tile counts as at an edge when it is an honour or misses a neighbour on either side, so
    // 3-3-3 with no 2 qualifies.
    return plan_is_honour(t) || hai_near(hc(), t, -1) == 0 || hai_near(hc(), t, 1) == 0;
  };
  const int32_t T = count_kinds([&](int32_t t) { return triplet_plus(t) && at_an_edge(t); }) + ankan;
  const int32_t P = count_kinds([&](int32_t t) { return pair(t) && at_an_edge(t) && plan_seen_public(t) == 0; });
  // Exactly two edge triplets (concealed kans included) and at least two unseen edge pairs are
  // required.
  if (T != 2 || P < 2) return;
  ai_may_discard_reset();
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && (pair(t) || plan_count(t) == 3)) ai_analysis.may_discard[t] = 0;
  ai_plan_marking_stands(seat);
}
