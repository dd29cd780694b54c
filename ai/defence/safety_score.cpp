// The safety scorer: every hand slot of the folding seat scored against the threatening
// opponents, with the fine bonuses and penalties after, then the safest slot taken in the
// order honours, terminals, and inward to the fives, lone tiles before connected ones.
#include <initializer_list>

#include "ai/base/ai_analysis.h"
#include "ai/base/count_window.h"
#include "ai/base/yomi_record.h"
#include "ai/defence/defence.h"
#include "ai/policy/policy.h"
#include "state/match_state.h"

namespace {

struct slot_score {
  int32_t safety;
  int32_t sure;  // opponents it is sure-safe against
  int32_t kind;  // opponents against whom it falls in any category
  int32_t calm;  // opponents against whom it is safe, or who are close to folding
};

struct scoring {
  int32_t seat;
  int32_t mode;
  int32_t dora_guard;
  const int32_t* threat;
  int32_t count;
  int32_t relaxed;
  int32_t target_count;
  int32_t any_hit;
  int32_t all_safe;
  slot_score s[TEHAI_SLOTS];
};

constexpr int32_t YAOCHUU[13] = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};

bool in_riichi(int32_t k) {
  return seat_player[k].riichi == 1 || seat_player[k].riichi_pending == 1;
}
bool is_number(int32_t t) { return t > 0 && t < 30; }
int32_t rank(int32_t t) { return t % 10; }

// Flags of opponent k at the tile d ranks from t in its suit (0 beyond the suit).
bool anpai_near(int32_t k, int32_t t, int32_t d) { return hai_near(seat_yomi[k].anpai, t, d) == 1; }
bool ap_near(int32_t k, int32_t t, int32_t d) {
  return anpai_near(k, t, d) || hai_near(seat_yomi[k].passed, t, d) == 1;
}
bool ap(int32_t k, int32_t t) { return ap_near(k, t, 0); }
int32_t seen_near(int32_t t, int32_t d) { return hai_near(ai_analysis.seen_self, t, d); }
int32_t held_near(int32_t t, int32_t d) { return hai_near(ai_analysis.tehai_count, t, d); }

bool kikenhai_free(int32_t seat, int32_t t) {
  for (int32_t i = 1; i < SEATS; i++)
    if (seat_yomi[(seat + i) % SEATS].kikenhai[t] != 0) return false;
  return true;
}

int32_t dealer_or(int32_t k, int32_t dealer, int32_t other) { return k == oya ? dealer : other; }

// The S extra of a suji tile: its run partners three away are safe while the tiles between
// are not all out.
int32_t suji_extra(int32_t k, int32_t t) {
  if (!is_number(t)) return 0;
  int32_t extra = 0;
  if (rank(t) <= 6 && ap_near(k, t, 3) && hai_near(seen_public, t, 1) < 4 &&
      hai_near(seen_public, t, 2) < 4)
    extra += 2;
  if (rank(t) >= 4 && ap_near(k, t, -3) && hai_near(seen_public, t, -1) < 4 &&
      hai_near(seen_public, t, -2) < 4)
    extra += 2;
  return extra;
}

// Pass 1: the categories against one strong threat k.
void score_target(scoring& g, int32_t k) {
  const player& q = seat_player[k];
  const int32_t r_extra = in_riichi(k) ? 5 : 0;
  const int32_t i_extra = q.ippatsu == 1 ? 3 : 0;
  const bool folding = q.fold_suspicion >= 3;  // F
  const int32_t f_extra = folding ? 5 : 0;
  const bool few_melds = q.naki_count < 4;
  const tehai& h = seat_tehai[g.seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!is_tile_code(t)) continue;
    slot_score& s = g.s[i];
    const bool suji = seat_yomi[k].suji[t] == 1;
    const auto sure = [&] {
      s.safety += dealer_or(k, 40, 30) + r_extra + i_extra;
      s.sure++;
      s.kind++;
      s.calm++;
      g.any_hit = 1;
    };
    const auto weak = [&](int32_t bonus) {
      s.safety += bonus + r_extra + i_extra + f_extra;
      s.kind++;
      s.calm += folding ? 1 : 0;
      g.any_hit = 1;
    };
    if (seat_yomi[k].anpai[t] == 1 || seat_yomi[k].passed[t] == 1) {
      sure();
    } else if (q.fold_suspicion >= 4) {
      s.safety += dealer_or(k, 28, 23);
    } else if (suji && few_melds &&
               ((rank(t) == 1 && ap_near(k, t, 3)) || (rank(t) == 9 && ap_near(k, t, -3))) &&
               ai_analysis.seen_self[t] == 4) {
      sure();
    } else if (suji && few_melds) {
      if (g.mode != 0) weak(dealer_or(k, 25, 20) + suji_extra(k, t));
    } else if (!suji && g.mode != 0 && few_melds && is_number(t)) {
      const bool below = rank(t) <= 6 && ap_near(k, t, 3) && seen_near(t, -1) == 4;
      const bool above = rank(t) >= 4 && ap_near(k, t, -3) && seen_near(t, 1) == 4;
      if (below || above)
        weak(dealer_or(k, 20, 15));
      else if ((rank(t) >= 7 || ap_near(k, t, 3)) && (rank(t) <= 3 || ap_near(k, t, -3)))
        weak(dealer_or(k, 15, 10));
    }
  }
}

// The fallback of mode 0 when no tile is sure-safe against a target: tiles safe against all
// three other seats by ever weaker tests.
void fallback(scoring& g) {
  struct test {
    bool passed_ok;
    int32_t folding_from;  // fold_suspicion that excuses a seat; 99 = none
    int32_t bonus;
  };
  static constexpr test TESTS[] = {{false, 99, 100}, {true, 99, 95}, {false, 5, 90}, {true, 5, 90},
                                   {false, 4, 90},   {true, 4, 90},  {false, 3, 90}, {true, 3, 90}};
  const tehai& h = seat_tehai[g.seat];
  for (const test& x : TESTS) {
    bool passes[TEHAI_SLOTS] = {};
    bool any = false;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      const int32_t t = h.hai[i];
      if (!is_tile_code(t)) continue;
      bool all = true;
      for (int32_t j = 1; j < SEATS; j++) {
        const int32_t k = (g.seat + j) % SEATS;
        all = all && (seat_yomi[k].anpai[t] == 1 || (x.passed_ok && seat_yomi[k].passed[t] == 1) ||
                      seat_player[k].fold_suspicion >= x.folding_from);
      }
      passes[i] = all;
      any = any || all;
    }
    if (!any) continue;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      if (!passes[i]) continue;
      g.s[i].safety += x.bonus;
      g.s[i].sure = g.s[i].kind = g.s[i].calm = 3;
    }
    g.any_hit = g.all_safe = 1;
    return;
  }
}

// Whether some slot passes the check that lets modes 0 and 1 go on: its hits (sure or kind)
// reach `need`, it is kikenhai-free, and it is no dora or red five unless hit by all three.
bool check_passes(const scoring& g, bool by_sure, int32_t need) {
  const tehai& h = seat_tehai[g.seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    const slot_score& s = g.s[i];
    const int32_t hits = by_sure ? s.sure : s.kind;
    if (!is_tile_code(t) || s.safety <= 0 || hits != need || !kikenhai_free(g.seat, t)) continue;
    if (hits == 3 || g.dora_guard == 0 || (ai_analysis.dora_value[t] == 0 && h.aka[i] == 0))
      return true;
  }
  return false;
}

// Mode 0's second pass: the weak and medium threats.
void score_weaker(scoring& g) {
  const tehai& h = seat_tehai[g.seat];
  for (int32_t k = 0; k < SEATS; k++) {
    if (k == g.seat || g.threat[k] < 1 || g.threat[k] > 3) continue;
    const player& q = seat_player[k];
    if (q.naki_count >= 4) continue;
    const bool folding = q.fold_suspicion >= 3;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      const int32_t t = h.hai[i];
      slot_score& s = g.s[i];
      if (!is_tile_code(t) || s.safety <= 0) continue;
      int32_t bonus = -1;
      if (ap(k, t))
        bonus = dealer_or(k, 35, 25);
      else if (seat_yomi[k].suji[t] == 1)
        bonus = dealer_or(k, 25, 20) + suji_extra(k, t);
      if (bonus >= 0) {
        if (g.threat[k] == 2 || g.threat[k] == 3) bonus /= 2;
        s.safety += bonus + q.naki_count;
        s.kind++;
      }
      s.calm += folding ? 1 : 0;
    }
  }
}

// Every mode: the opponents who are no threat.
void score_calm(scoring& g) {
  const tehai& h = seat_tehai[g.seat];
  for (int32_t k = 0; k < SEATS; k++) {
    if (k == g.seat || g.threat[k] != 0) continue;
    const player& q = seat_player[k];
    const bool folding = q.fold_suspicion >= 3;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      const int32_t t = h.hai[i];
      slot_score& s = g.s[i];
      if (!is_tile_code(t) || s.safety <= 0) continue;
      if (ap(k, t)) {
        s.safety += dealer_or(k, 7, 6) + q.naki_count;
        s.calm++;
      } else if (seat_yomi[k].suji[t] == 1) {
        if (q.naki_count < 4) {
          s.safety += dealer_or(k, 5, 4) + q.naki_count;
          s.calm += folding ? 1 : 0;
        }
      } else {
        s.calm += folding ? 1 : 0;
      }
    }
  }
}

// A suji tile against a riichi seat costs 2 when its partner was discarded before the riichi,
// 5 when the partner was the riichi tile itself (a suji trap). Only a tile of rank 1-3 or 7-9
// has the one partner to look for; a 4-6 is suji only when both of its partners are out, so
// it is left as it is.
void riichi_suji_penalty(scoring& g) {
  const tehai& h = seat_tehai[g.seat];
  for (int32_t k = 0; k < SEATS; k++) {
    if (k == g.seat || !in_riichi(k) || seat_player[k].naki_count >= 4) continue;
    const kawa& river = seat_kawa[k];
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      const int32_t t = h.hai[i];
      if (!is_number(t) || !is_tile_code(t) || ap(k, t) || seat_yomi[k].suji[t] != 1) continue;
      const int32_t r = rank(t);
      if (r >= 4 && r <= 6) continue;
      const int32_t partner = r <= 3 ? t + 3 : t - 3;
      for (int32_t j = 0; j < river.count && j < 32; j++) {
        if (river.furiten_hai[j] == partner) {
          int32_t& safety = g.s[i].safety;
          safety -= river.riichi[j] == 1 ? 5 : 2;
          if (safety < 0) safety = 0;
          break;
        }
        if (river.riichi[j] == 1) break;
      }
    }
  }
}

// The riichi tile of seat k if it is a number tile, else 0.
int32_t riichi_number_tile(int32_t k) {
  const kawa& river = seat_kawa[k];
  for (int32_t j = 0; j < river.count && j < 32; j++)
    if (river.riichi[j] == 1) return is_number(river.furiten_hai[j]) ? river.furiten_hai[j] : 0;
  return 0;
}

void adjust(scoring& g) {
  const int32_t seat = g.seat;
  const tehai& h = seat_tehai[seat];
  const ai_analysis_record& a = ai_analysis;
  const auto each = [&](auto fn, bool any_score = false) {
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      const int32_t t = h.hai[i];
      if (!is_tile_code(t) || (!any_score && g.s[i].safety <= 0)) continue;
      fn(i, t, g.s[i]);
    }
  };
  bool riichi_elsewhere = false;
  for (int32_t k = 0; k < SEATS; k++)
    riichi_elsewhere = riichi_elsewhere || (k != seat && in_riichi(k));

  riichi_suji_penalty(g);

  // Far from the riichi tile: not a number of its suit one or two ranks away.
  for (int32_t k = 0; k < SEATS; k++) {
    if (k == seat || !in_riichi(k)) continue;
    const int32_t z = riichi_number_tile(k);
    if (z == 0) continue;
    each([&](int32_t, int32_t t, slot_score& s) {
      const int32_t d = is_number(t) && t / 10 == z / 10 ? rank(t) - rank(z) : 0;
      if (!(d == 1 || d == -1 || d == 2 || d == -2)) s.safety += 2;
    });
  }

  // Fine bonuses against every threat with fewer than four melds.
  for (int32_t k = 0; k < SEATS; k++) {
    if (k == seat || g.threat[k] < 1 || seat_player[k].naki_count >= 4) continue;
    each([&](int32_t, int32_t t, slot_score& s) {
      if (!is_number(t)) {
        s.safety += 5;
        return;
      }
      const int32_t r = rank(t);
      if (r == 1 || r == 9 || seen_near(t, -1) == 4 || seen_near(t, 1) == 4) s.safety += 1;
      if ((r != 3 && r != 7) || (r == 3 && (seen_near(t, -2) == 4 || seen_near(t, -1) == 4)) ||
          (r == 7 && (seen_near(t, 2) == 4 || seen_near(t, 1) == 4)))
        s.safety += 1;
      if (a.seen_self[t] == 4 || a.tehai_count[t] == 3) s.safety += 1;
      if (r >= 4 && r <= 6) {
        const int32_t safe_partners =
            (anpai_near(k, t, -3) ? 1 : 0) + (anpai_near(k, t, 3) ? 1 : 0);
        if (safe_partners == 1) s.safety += 1;
        // Both partners safe reads a closed middle tile as safe, unless the red five is still out.
        if (safe_partners == 2 && !(r == 5 && a.aka_unseen[t] != 0)) s.safety += 3;
      }
    });
  }

  // Four melds: only a single wait or a shanpon is left to fear.
  for (int32_t k = 0; k < SEATS; k++) {
    if (k == seat || g.threat[k] < 1 || seat_player[k].naki_count != 4) continue;
    each([&](int32_t, int32_t t, slot_score& s) {
      const int32_t seen = a.seen_self[t];
      s.safety += seen == 4 ? 5 : seen == 3 ? 3 : seen == 2 ? 1 : 0;
    });
  }

  if (g.mode != 0)
    each([&](int32_t, int32_t t, slot_score& s) {
      if (a.tehai_count[t] >= 2) s.safety += 3 * (a.tehai_count[t] - 1);
    });

  each([&](int32_t i, int32_t t, slot_score& s) {
    if (a.dora_value[t] == 0) s.safety += 3;
    if (h.aka[i] == 0) s.safety += 4;
    if (a.shanten_best >= 2 && g.dora_guard == 1 && (a.dora_value[t] > 0 || h.aka[i] != 0) &&
        s.calm < 3)
      s.safety = 0;
  });

  each([&](int32_t, int32_t t, slot_score& s) {
    if (!is_number(t)) return;
    const int32_t r = rank(t);
    s.safety += (r == 3 || r == 7) ? 1 : (r == 2 || r == 8) ? 2 : (r == 1 || r == 9) ? 3 : 0;
    if (r == 4 || r == 6) {
      bool all = true;
      for (int32_t j = 1; j < SEATS; j++)
        all = all && anpai_near((seat + j) % SEATS, t, r == 4 ? -3 : 3);
      if (all) s.safety += 3;
    }
  });

  each([&](int32_t, int32_t t, slot_score& s) {
    if (!is_number(t)) return;
    if (seen_near(t, -1) == 4)
      s.safety += 3;
    else if (seen_near(t, -2) == 4)
      s.safety += 2;
    else if (seen_near(t, 1) == 4)
      s.safety += 3;
    else if (seen_near(t, 2) == 4)
      s.safety += 2;
  });

  // Lone tiles against a riichi: nobody is waiting on a tile nothing of the hand connects to.
  if (riichi_elsewhere)
    each([&](int32_t, int32_t t, slot_score& s) {
      if (!is_number(t)) return;
      const int32_t n = a.tehai_count[t];
      // Beyond a 9 lie ranks 10 and 11 of its suit, which hold nothing: never the next suit.
      if (n == 1 && held_near(t, 1) == 0 && held_near(t, 2) == 0) {
        bool every = true;
        for (int32_t j = 1; j < SEATS; j++) {
          const int32_t k = (seat + j) % SEATS;
          if (in_riichi(k) && !(ap(k, t) && ap_near(k, t, 1))) every = false;
        }
        if (every) s.safety += 8;
      }
      const bool far = held_near(t, -2) == 0 && held_near(t, -1) == 0 && held_near(t, 1) == 0 &&
                       held_near(t, 2) == 0;
      if (far && n == 1) s.safety += 7;
      if (far && n == 2) s.safety += 6;
    });

  each(
      [&](int32_t, int32_t t, slot_score& s) {
        if (is_number(t) || a.tehai_count[t] != 1) return;
        bool all = true, every = true;
        for (int32_t j = 1; j < SEATS; j++) {
          const int32_t k = (seat + j) % SEATS;
          all = all && ap(k, t);
          if (in_riichi(k) && !ap(k, t)) every = false;
        }
        if (all) s.safety += 30;
        if (a.dora_value[t] > 0 && seen_public[t] == 2 && every) s.safety += 30;
      },
      true);

  bool honour_quads = false;
  int32_t held_four = 0;
  for (int32_t t : YAOCHUU) {
    if (seen_public[t] == 4) honour_quads = true;
    if (a.tehai_count[t] == 4) held_four++;
  }
  if (honour_quads || held_four >= 2)
    each(
        [&](int32_t, int32_t t, slot_score& s) {
          if (!is_number(t) && a.tehai_count[t] == 4) s.safety = 99;
        },
        true);

  each([&](int32_t, int32_t, slot_score& s) {
    if (s.safety > 100) s.safety = 99;
  });
}

// The highest score the selection steps find, step by step while none is found.
int32_t best_safety(const scoring& g) {
  const tehai& h = seat_tehai[g.seat];
  const ai_analysis_record& a = ai_analysis;
  int32_t top_key = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i]) && g.s[i].safety > 0 && g.s[i].sure * 10 + g.s[i].kind > top_key)
      top_key = g.s[i].sure * 10 + g.s[i].kind;
  const auto shanten_ok = [&](int32_t i) {
    return a.shanten_after[i] == a.shanten_best || g.relaxed == 1;
  };
  const auto ukeire_ok = [&](int32_t i) {
    return a.ukeire_after[i] == a.ukeire_best || g.relaxed == 1 || a.shanten_best >= 2;
  };
  const bool mode0 = g.mode == 0;
  const bool ori = seat_player[g.seat].ai_flag == AI_FLAG_ORI;
  for (int32_t step = 1; step <= 8; step++) {
    if (step <= 3 && !mode0) continue;
    if (step == 3 && !ori) continue;
    int32_t best = 0;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      const int32_t t = h.hai[i];
      const slot_score& s = g.s[i];
      if (!is_tile_code(t) || s.safety <= best || !kikenhai_free(g.seat, t)) continue;
      const bool all_targets = s.sure >= g.target_count;
      bool ok = false;
      switch (step) {
        case 1:
          ok = s.sure * 10 + s.kind == top_key && all_targets && shanten_ok(i) && ukeire_ok(i);
          break;
        case 2:
          ok = all_targets && shanten_ok(i) && ukeire_ok(i);
          break;
        case 3:
          ok = all_targets && a.shanten_after[i] == a.shanten_best;
          break;
        case 4:
          ok = all_targets;
          break;
        case 5:
          ok = s.sure == 2 && s.kind >= g.count;
          break;
        case 6:
          ok = s.sure == 1 && s.kind >= g.count;
          break;
        case 7:
          ok = s.kind >= g.count;
          break;
        default:
          ok = true;
          break;
      }
      if (ok) best = s.safety;
    }
    if (best > 0) return best;
  }
  return 0;
}

// The shape rows of the final choice: the count the slot must hold and which neighbours
// (two below, one below, one above, two above) must be empty.
struct shape_row {
  int32_t count;  // 0 = any
  bool empty[4];
};
constexpr shape_row ROWS[9] = {
    {1, {true, true, true, true}},     {4, {true, true, true, true}},
    {1, {true, true, false, false}},   {1, {false, false, true, true}},
    {1, {false, true, false, false}},  {1, {false, false, true, false}},
    {2, {false, true, true, false}},   {3, {false, true, true, false}},
    {0, {false, false, false, false}},
};
constexpr int32_t NEIGHBOUR[4] = {-2, -1, 1, 2};

bool in_group(int32_t group, int32_t t) {
  if (group == 1) return t > 30;
  if (!is_number(t)) return false;
  const int32_t r = rank(t);
  const int32_t far = r <= 5 ? r : 10 - r;  // 1 for 1 and 9 ... 5 for 5
  return far == group - 1;
}

int32_t choose(const scoring& g, int32_t level, int32_t best) {
  const int32_t seat = g.seat;
  const tehai& h = seat_tehai[seat];
  const ai_analysis_record& a = ai_analysis;
  const int32_t yaku = seat_player[seat].ai_yaku;
  const int32_t first_row = (yaku == AI_YAKU_CHIITOI || yaku == AI_YAKU_KOKUSHI) ? 8 : 0;
  for (int32_t group = 1; group <= 6; group++)
    for (int32_t row = first_row; row <= 8; row++)
      for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
        const int32_t t = h.hai[i];
        const slot_score& s = g.s[i];
        if (!is_tile_code(t) || !in_group(group, t) || !kikenhai_free(seat, t)) continue;
        if (a.shanten_after[i] > level && g.relaxed != 1) continue;
        const bool iishanten_honour = s.safety > 0 && t > 30 && a.dora_value[t] == 0 &&
                                      a.tehai_count[t] == 1 && seen_public[t] >= 2 &&
                                      a.shanten_best == 1;
        if (s.safety != best && !iishanten_honour) continue;
        if (ROWS[row].count != 0 && a.tehai_count[t] != ROWS[row].count) continue;
        bool shape = true;
        if (is_number(t))
          for (int32_t n = 0; n < 4; n++)
            if (ROWS[row].empty[n] && held_near(t, NEIGHBOUR[n]) != 0) shape = false;
        if (!shape) continue;
        if ((a.dora_value[t] > 0 || h.aka[i] != 0) &&
            ((g.target_count >= 2 && s.sure == 0) || (g.target_count == 3 && s.sure <= 1)))
          continue;
        seat_tehai[seat].discard_slot = i;
        ai_reason = 920 + level;
        ai_reason_sub = g.mode * 1000 + row * 100 + s.safety % 100;
        return 1;
      }
  return 0;
}

// Rows 6 and 7 of the seat's slot view: each slot's score and its sure/kind key.
void show(const scoring& g) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    ai_slot_view[g.seat][SLOT_VIEW_SAFETY][i] = g.s[i].safety;
    ai_slot_view[g.seat][SLOT_VIEW_SAFETY2][i] = g.s[i].sure * 10 + g.s[i].kind;
  }
}

}  // namespace

int32_t ai_safety_score(int32_t mode, int32_t dora_guard, int32_t shanten_lo, int32_t shanten_hi,
                        const int32_t* threat, int32_t count) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS || threat == nullptr) return 0;
  scoring g{};
  g.seat = seat;
  g.mode = mode;
  g.dora_guard = dora_guard;
  g.threat = threat;
  g.count = count;
  const int32_t flag = seat_player[seat].ai_flag;
  g.relaxed = (flag == AI_FLAG_ORI_NO_CHANCE || flag == AI_FLAG_ORI_NO_DRAW ||
               flag == AI_FLAG_BETAORI || (flag == AI_FLAG_ORI && ai_analysis.shanten_best >= 2))
                  ? 1
                  : 0;

  // The scores do not depend on the level: they are made once, and each level only filters.
  for (int32_t k = 0; k < SEATS; k++) {
    if (k == seat || threat[k] < 4) continue;
    g.target_count++;
    score_target(g, k);
  }
  if (mode == 0 && g.any_hit == 0) fallback(g);
  if (g.any_hit == 0) return 0;
  if (g.all_safe == 0) {
    if (mode == 0) {
      if (!check_passes(g, true, g.target_count)) return 0;
      score_weaker(g);
    }
    if (mode == 1 && !check_passes(g, false, count)) return 0;
    score_calm(g);
    adjust(g);
  }
  show(g);
  const int32_t best = best_safety(g);
  if (best == 0) return 0;
  for (int32_t level = shanten_lo; level <= shanten_hi; level++)
    if (choose(g, level, best) == 1) return 1;
  return 0;
}
