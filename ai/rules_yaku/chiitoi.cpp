// Rules 23010 and 23020: a seven-pairs hand throws the tiles it needs least, by how many
// copies are out, breaks an edge shape beside five pairs, and for a committed plan steers
// towards seven pairs combined with all honours, one suit, terminals or all simples.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// Reads the seat's own hand slot, so a red five is caught even when its kind has no dora value.
bool red_slot(int32_t seat, int32_t slot) { return seat_tehai[seat].aka[slot] != 0; }
bool yaochuu_kind(int32_t t) { return yaku_terminal(t) || yaku_honour(t); }

// Goes through the three other seats in turn and returns false at the first one that has the kind
// in neither anpai nor passed.
bool safe_against_all(int32_t seat, int32_t t) {
  for (int32_t k = 1; k <= 3; k++) {
    const yomi& y = seat_yomi[(seat + k) % 4];
    if (y.anpai[t] == 0 && y.passed[t] == 0) return false;
  }
  return true;
}

// Reads at most 32 discard entries, even when the kawa count is larger.
bool own_discard(int32_t seat, int32_t t) {
  const kawa& k = seat_kawa[seat];
  for (int32_t i = 0; i < k.count && i < 32; i++)
    if (k.furiten_hai[i] == t) return true;
  return false;
}

// A plain 5 seen once while red fives are in play and its red copy is still unseen: it may
// yet pair with the red one.
bool red_five_hope(int32_t t) {
  return t % 10 == 5 && rule.aka_dora == 1 && ai_analysis.aka_seen_self[t] == 0;
}

// Ranks 5, then 4 and 6, out to 1 and 9 (or the other way round): the first slot in the order
// whose number tile passes the test.
template <class Test>
int32_t middle_out(int32_t seat, bool edges_first, const Test& test) {
  // Step 0 tests rank 5 only (5+0 and 5-0 are the same rank), step 1 tests ranks 4 and 6, and so
  // on out to 1 and 9 at step 4; with edges_first set, k runs 4 down to 0 instead. Within one
  // step, the order of the two ranks is whatever yaku_first_slot's slot order gives.
  for (int32_t step = 0; step <= 4; step++) {
    const int32_t k = edges_first ? 4 - step : step;
    const int32_t slot = yaku_first_slot(seat, [&](int32_t i, int32_t t) {
      return yaku_number(t) && (t % 10 == 5 + k || t % 10 == 5 - k) && test(i, t);
    });
    if (slot >= 0) return slot;
  }
  return -1;
}

}  // namespace

// The steps run in order and the first match decides: a lone kind with three public copies, then a
// kind held three or more times, then a lone honour dora that passes all three seats, then lone
// plain kinds by public count.
void ai_rule_23010_chiitoi_committed() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  const ai_analysis_record& a = ai_analysis;
  const int32_t* n = a.tehai_count;
  if (p.ai_yaku != AI_YAKU_CHIITOI) return;
  // A committed hand with four pair kinds and sub 1 is left to other rules.
  if (a.toitsu_kinds == 4 && p.ai_yaku_sub == 1) return;
  // With sub 0, the hand goes on only with exactly two kinds held three times and four held twice,
  // e.g. 3+3+2+2+2+2 = 14 tiles.
  if (p.ai_yaku_sub == 0) {
    int32_t threes = 0, twos = 0;
    for (int32_t t = 1; t < HAI_CODES; t++) {
      if (!is_tile_code(t)) continue;
      if (n[t] == 3) threes++;
      if (n[t] == 2) twos++;
    }
    if (threes != 2 || twos != 4) return;
  }
  // Any call, or an ai_flag from 10 to 19, stops the rule.
  if (p.naki_count > 0 || p.ai_flag / 10 == 1) return;

  auto may = [&](int32_t t) { return a.may_discard[t] == 1; };
  auto plain = [&](int32_t i, int32_t t) { return a.dora_value[t] == 0 && !red_slot(seat, i); };
  auto decide = [&](int32_t slot, int32_t sub, const char* l1, const char* l2 = nullptr) {
    yaku_decide(seat, slot, 23010, sub, l1, l2);
  };

  int32_t slot = yaku_first_slot(seat, [&](int32_t, int32_t t) {
    return may(t) && n[t] == 1 && seen_public[t] == 3;
  });
  if (slot >= 0) return decide(slot, 100, "・七対子に決め打ち。場に3枚出ている字牌を捨てる");
  // Red copies are skipped, so a red five held three times is never the tile thrown here.
  slot = yaku_first_slot(seat, [&](int32_t i, int32_t t) { return may(t) && n[t] >= 3 && !red_slot(seat, i); });
  if (slot >= 0)
    return decide(slot, 200, "・七対子に決め打ち。3枚以上持っている牌を捨てる",
                  "　七対子だけを考えれば、3枚所持の牌は受け入れを狭くする");
  slot = yaku_first_slot(seat, [&](int32_t, int32_t t) {
    return may(t) && yaku_honour(t) && n[t] == 1 && a.dora_value[t] > 0 && seen_public[t] >= 1 &&
           safe_against_all(seat, t);
  });
  if (slot >= 0)
    return decide(slot, 300, "・七対子に決め打ち。場に1枚出ているドラで、全員に通る",
                  "　ドラより受け入れ枚数を重視。ドラは見切って捨ててしまう");
  // Two public copies are tried before one, and only kinds the seat has itself discarded qualify;
  // the sub is 2400 or 1400.
  for (const int32_t v : {2, 1}) {
    slot = yaku_first_slot(seat, [&](int32_t i, int32_t t) {
      return may(t) && n[t] == 1 && plain(i, t) && seen_public[t] == v && own_discard(seat, t);
    });
    if (slot < 0) continue;
    if (v == 2)
      return decide(slot, 2400, "・七対子に決め打ち。場に2枚出ている牌を捨てる",
                    "　既に自分が捨てている牌なので、持っておく必要はない");
    return decide(slot, 1400, "・七対子に決め打ち。場に1枚出ている牌を捨てる",
                  "　既に自分が捨てている牌なので、持っておく価値は低い");
  }
  // Number tiles are tried from the middle outwards (sub 2500/1500), then honours (2510/1510); at
  // one public copy, a plain 5 still hoping for its red partner is passed over.
  for (const int32_t v : {2, 1}) {
    auto lone = [&](int32_t i, int32_t t) {
      return may(t) && n[t] == 1 && plain(i, t) && seen_public[t] == v;
    };
    slot = middle_out(seat, false, [&](int32_t i, int32_t t) {
      return lone(i, t) && !(v == 1 && red_five_hope(t));
    });
    if (slot >= 0) {
      // The rank is used only to choose the second line: 1s and 9s get their own text.
      const int32_t r = seat_tehai[seat].hai[slot] % 10;
      if (v == 2)
        return decide(slot, 2500, "・七対子に決め打ち。場に2枚出ている牌を捨てる",
                      "　少しでも受け入れ牌数を増やすため、場に2枚出た牌は捨てる");
      return decide(slot, 1500, "・七対子に決め打ち。場に1枚出ている牌を捨てる",
                    r == 1 || r == 9 ? "　1,9はオリや回し打ちからでも放銃が期待でき、残す価値はある"
                                     : "　場に1枚出たドラでない中張牌は牌に残しておく必要はない");
    }
    slot = yaku_first_slot(seat, [&](int32_t i, int32_t t) { return yaku_honour(t) && lone(i, t); });
    if (slot < 0) continue;
    if (v == 2)
      return decide(slot, 2510, "・七対子に決め打ち。場に2枚出ている牌を捨てる",
                    "　少しでも受け入れ牌数を増やすため、場に2枚出た牌は捨てる");
    return decide(slot, 1510, "・七対子に決め打ち。場に1枚出ている牌を捨てる",
                  "　字牌はオリや回し打ちからでも放銃が期待でき、残す価値は高い");
  }

  // Only a hand holding a lone dora or red five that may still pair goes on.
  const int32_t valuable = yaku_first_slot(seat, [&](int32_t, int32_t t) {
    // A held lone red five counts even without dora value, but only while at most one copy of the
    // kind is public.
    return n[t] == 1 && (a.dora_value[t] > 0 || a.aka_held[t] == 1) && seen_public[t] <= 1;
  });
  if (valuable < 0) return;
  const bool riichi = yaku_riichi_elsewhere(seat);
  // The sub is v*1000 plus 600, 610 or 620; e.g. one public copy while another seat is in riichi
  // gives 1610.
  for (const int32_t v : {2, 1, 0}) {
    auto lone = [&](int32_t i, int32_t t) {
      return may(t) && n[t] == 1 && plain(i, t) && seen_public[t] == v;
    };
    // Against a riichi the edges go first: they are the likelier winning tiles elsewhere.
    slot = middle_out(seat, riichi, [&](int32_t i, int32_t t) {
      // At zero public copies, a plain 5 with red hope stays.
      return lone(i, t) && !(v == 0 && red_five_hope(t));
    });
    if (slot >= 0) {
      if (riichi)
        return decide(slot, v * 1000 + 610, "・七対子に決め打ち。立直者がいるので端の方から捨てる",
                      "　オリを選ばないのなら、端の方より待ちの多さの方を重視する");
      return decide(slot, v * 1000 + 600, "・七対子に決め打ち。端の方が場に出やすいので中央の方から捨てる",
                    "　オリを選ばないのなら、端の方より待ちの多さの方を重視する");
    }
    slot = yaku_first_slot(seat, [&](int32_t i, int32_t t) { return yaku_honour(t) && lone(i, t); });
    if (slot >= 0)
      return decide(slot, v * 1000 + 620, "・七対子に決め打ち。字牌を捨てる",
                    "　オリを選ばないのなら、牌の種類より待ちの多さの方を重視する");
  }
}

namespace {

// The columns are the same as in the other shape tables; e.g. row 0 matches 1 2 1 2 0 0 from the
// edge and throws rank 1, while rows 1 and 2 throw rank 4.
constexpr yaku_shape_row EDGE_ROWS[] = {
    {0, shape("1 2 1 2 0 0 any any any"), 1, 0, 1, 600},
    {0, shape("2 2 1 1 0 0 any any any"), 4, 0, 1, 620},
    {0, shape("2 1 2 1 0 0 any any any"), 4, 0, 1, 640},
};
// Indexed by the row number yaku_shape_chain returns, so each line pair must stay in the same
// order as EDGE_ROWS.
constexpr const char* EDGE_LINES[][2] = {
    {"・端 1,2,1,2,0,0 の形、対子が5つある", "　端の1(9)を落として、七対子か一盃口を考えていく"},
    {"・端 2,2,1,1,0,0 の形、対子が5つある", "　端の4(6)を落として、七対子か一盃口を考えていく"},
    {"・端 2,1,2,1,0,0 の形、対子が5つある", "　端の4(6)を落として、七対子か一盃口を考えていく"},
};

// Kinds held twice or more, by group (man, pin, sou, honours) and by class.
struct pair_kinds {
  int32_t group[4] = {0, 0, 0, 0};
  int32_t yaochuu = 0;
  int32_t simple = 0;
  int32_t total = 0;
};
// Groups are indexed by t / 10, so each kind code is taken to fall in one of the four decades.
pair_kinds count_pairs() {
  pair_kinds k;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t) || ai_analysis.tehai_count[t] < 2) continue;
    k.group[t / 10]++;
    if (yaochuu_kind(t)) k.yaochuu++;
    else k.simple++;
    k.total++;
  }
  return k;
}

// Held twice or more, or at least two copies still unaccounted for.
bool pairable(int32_t t) {
  const int32_t n = ai_analysis.tehai_count[t];
  return n >= 2 || ai_analysis.seen_self[t] - n <= 2;
}

enum : int32_t { FORMS = 5 };

}  // namespace

void ai_rule_23020_chiitoi_edge_pairs() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  const ai_analysis_record& a = ai_analysis;
  const int32_t* n = a.tehai_count;
  if (p.naki_count > 0) return;
  // The edge shapes are tried at exactly five pair kinds before the committed-plan test below, so
  // an uncommitted hand can still use them.
  if (a.toitsu_kinds == 5) {
    const yaku_chain chain = {23020, 0, SHANTEN_MODE_KEEP, 1};
    const int32_t row = yaku_shape_chain(seat, chain, EDGE_ROWS);
    if (row >= 0) {
      yaku_explain(seat, EDGE_LINES[row][0], EDGE_LINES[row][1]);
      return;
    }
  }
  // From here on, the rule runs only for a committed chiitoi plan with a nonzero sub.
  if (p.ai_yaku != AI_YAKU_CHIITOI || p.ai_yaku_sub == 0) return;

  const pair_kinds k = count_pairs();
  const int32_t* g = k.group;
  // A suit's pair kinds plus honour pair kinds must reach five, with no pairs in the other two
  // suits.
  const bool one_suit = (g[0] + g[3] >= 5 && g[1] == 0 && g[2] == 0) ||
                        (g[1] + g[3] >= 5 && g[0] == 0 && g[2] == 0) ||
                        (g[2] + g[3] >= 5 && g[0] == 0 && g[1] == 0);
  if (!one_suit && !(k.yaochuu >= 5 && k.simple == 0)) return;
  // The combined forms are weighed only at exactly five pair kinds.
  if (k.total != 5) return;

  const tehai& h = seat_tehai[seat];
  // marks[f][i] flags slot i as a discard under form f; active[f] is true once the form marked any
  // slot.
  bool marks[FORMS][TEHAI_SLOTS] = {};
  bool active[FORMS] = {};
  auto calm = [&](int32_t t) { return yaku_kikenhai_free(seat, t); };
  // With danger_test set, each candidate must also pass calm; active is overwritten, so a form
  // marking nothing ends inactive.
  auto mark_form = [&](int32_t form, bool danger_test, auto takes) {
    bool any = false;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      const int32_t t = h.hai[i];
      if (!is_tile_code(t) || !takes(t) || (danger_test && !calm(t))) continue;
      marks[form][i] = true;
      any = true;
    }
    active[form] = any;
  };
  // All honours.
  bool honours_open = g[0] + g[1] + g[2] == 0;
  for (int32_t t = HAI_TON; t <= HAI_CHUN; t++)
    if (n[t] < 2 && a.seen_self[t] - n[t] > 2) honours_open = false;
  if (honours_open) mark_form(0, false, [](int32_t t) { return yaku_number(t); });
  // One suit alone, then one suit with honours: the two other suits are thrown.
  static constexpr int32_t EXCLUDED[3][2] = {{1, 2}, {0, 2}, {0, 1}};
  // Form 1 (one suit alone) also throws honours and needs no honour pairs; form 2 keeps honours.
  // The !active checks let only the first suit that passes mark each form.
  for (const auto& ex : EXCLUDED) {
    if (g[ex[0]] != 0 || g[ex[1]] != 0) continue;
    int32_t open_kinds = 0;
    for (const int32_t s : ex)
      for (int32_t r = 1; r <= 9; r++)
        if (pairable(s * 10 + r)) open_kinds++;
    if (open_kinds < 7) continue;
    auto excluded = [ex](int32_t t) { return yaku_number(t) && (t / 10 == ex[0] || t / 10 == ex[1]); };
    if (g[3] == 0 && !active[1])
      mark_form(1, true, [&](int32_t t) { return excluded(t) || yaku_honour(t); });
    if (!active[2]) mark_form(2, true, excluded);
  }
  // Terminals and honours.
  if (k.simple == 0) {
    int32_t open_kinds = 0;
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (is_tile_code(t) && yaochuu_kind(t) && pairable(t)) open_kinds++;
    // Form 3 throws simples once at least seven terminal or honour kinds are pairable.
    if (open_kinds >= 7) mark_form(3, true, [](int32_t t) { return yaku_simple(t); });
  }
  // All simples.
  if (k.yaochuu == 0)
    mark_form(4, true, [&](int32_t t) { return yaochuu_kind(t) && a.dora_value[t] == 0; });

  // The candidate set: the slots every active form among the first four marks.
  bool in_r[TEHAI_SLOTS] = {};
  bool r_any = false;
  const bool any_active = active[0] || active[1] || active[2] || active[3];
  if (any_active)
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      bool all = true;
      for (int32_t f = 0; f < 4; f++)
        if (active[f] && !marks[f][i]) all = false;
      in_r[i] = all && is_tile_code(h.hai[i]);
      r_any = r_any || in_r[i];
    }
  struct combo {
    bool forms[4];
    int32_t base;
  };
  // The base is chosen by the exact pattern of active forms 0 to 3, and only when the intersection
  // is not empty; e.g. forms 0, 2 and 3 active gives 5000.
  static constexpr combo COMBOS[] = {
      {{true, false, true, true}, 5000},  {{true, false, true, false}, 6000},
      {{true, false, false, true}, 7000}, {{false, false, true, true}, 8000},
      {{false, true, true, false}, 9000},
  };
  int32_t base = -1;
  if (r_any)
    for (const combo& c : COMBOS)
      if (c.forms[0] == active[0] && c.forms[1] == active[1] && c.forms[2] == active[2] &&
          c.forms[3] == active[3])
        base = c.base;
  // Otherwise the first active form in order 0 to 4 supplies its own marks and a base of f*1000,
  // e.g. form 2 alone gives 2000.
  if (base < 0) {
    r_any = false;
    for (int32_t f = 0; f < FORMS && base < 0; f++) {
      if (!active[f]) continue;
      base = f * 1000;
      for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
        in_r[i] = marks[f][i];
        r_any = r_any || in_r[i];
      }
    }
  }
  // Every real slot becomes a candidate and the base drops to 0.
  auto every_slot = [&] {
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) in_r[i] = is_tile_code(h.hai[i]);
    base = 0;
  };
  if (!r_any) every_slot();

  // A lone tile nobody else has seen between two pairs stays: it may still make a run.
  const int32_t lo = active[4] ? 2 : 1, hi = active[4] ? 8 : 9;
  bool kept_any = false;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!yaku_number(t) || n[t] != 1 || a.seen_self[t] != 1) continue;
    const int32_t r = t % 10;
    int32_t tests = 0;
    // Each test needs hai_near at the two offsets to be at least 2, and each passing test adds 100
    // to the base; e.g. two passing tests add 200.
    if (r >= lo && r <= 7 && hai_near(n, t, 1) >= 2 && hai_near(n, t, 2) >= 2) tests++;
    if (r >= 2 && r <= 8 && hai_near(n, t, -1) >= 2 && hai_near(n, t, 1) >= 2) tests++;
    if (r >= 3 && r <= hi && hai_near(n, t, -2) >= 2 && hai_near(n, t, -1) >= 2) tests++;
    if (tests == 0) continue;
    in_r[i] = false;
    base += 100 * tests;
    kept_any = true;
  }
  // If keeping tiles emptied the candidate set, every_slot restores it and resets the base to 0,
  // which drops the added hundreds.
  if (kept_any) {
    bool left = false;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) left = left || in_r[i];
    if (!left) every_slot();
  }

  // The sub is the base plus the pass number.
  auto choose = [&](int32_t slot, int32_t pass) {
    if (slot < 0) return false;
    yaku_decide(seat, slot, 23020, base + pass);
    return true;
  };
  // These three passes ignore the candidate set: four copies, then three, then a lone kind already
  // in the seat's own kawa, each only when calm.
  if (choose(yaku_first_slot(seat, [&](int32_t, int32_t t) { return calm(t) && n[t] == 4; }), 10)) return;
  if (choose(yaku_first_slot(seat, [&](int32_t, int32_t t) { return calm(t) && n[t] == 3; }), 20)) return;
  if (choose(yaku_first_slot(seat, [&](int32_t, int32_t t) {
               return calm(t) && n[t] == 1 && a.kawa_own[t] != 0;
             }),
             30))
    return;
  struct seen_row {
    int32_t seen;
    bool plain;
  };
  // Rows go by seen_self from 4 down to 1, with plain kinds first; at 2 and 1, both plain rows
  // come before both non-plain rows. The pass is 40, 50 or 60 plus the row index, e.g. row 2
  // (three seen, plain) gives 42, 52 or 62.
  static constexpr seen_row ROWS[] = {{4, true}, {4, false}, {3, true}, {3, false},
                                      {2, true}, {1, true},  {2, false}, {1, false}};
  auto own = [&](int32_t t) { return is_tile_code(t) && a.kawa_own[t] != 0; };
  for (int32_t r = 0; r < 8; r++) {
    auto fits = [&](int32_t i, int32_t t) {
      return in_r[i] && calm(t) && n[t] == 1 && a.seen_self[t] == ROWS[r].seen &&
             (!ROWS[r].plain || (a.dora_value[t] == 0 && !red_slot(seat, i)));
    };
    // kk sweeps from rank 5 outwards, and the three tests run at each kk before moving on to the
    // next.
    for (int32_t kk = 0; kk <= 4; kk++) {
      auto at_k = [&](int32_t t) { return yaku_number(t) && (t % 10 == 5 + kk || t % 10 == 5 - kk); };
      // A middle tile whose partner three away is also a lone tile.
      if (choose(yaku_first_slot(seat, [&](int32_t i, int32_t t) {
                   const int32_t rk = t % 10;
                   return fits(i, t) && at_k(t) && rk >= 4 && rk <= 6 &&
                          (hai_near(n, t, -3) == 1 || hai_near(n, t, 3) == 1);
                 }),
                 40 + r))
        return;
      // Not suji of the seat's own discards.
      if (choose(yaku_first_slot(seat, [&](int32_t i, int32_t t) {
                   if (!fits(i, t) || !at_k(t)) return false;
                   const int32_t rk = t % 10;
                   // Ranks 1 to 3 look only at their own t+3 discard and ranks 7 to 9 only at t-3;
                   // a middle tile is treated as suji only when both sides are in the seat's own
                   // kawa.
                   if (rk <= 3) return !own(t + 3);
                   if (rk >= 7) return !own(t - 3);
                   return !(own(t - 3) && own(t + 3));
                 }),
                 50 + r))
        return;
      if (choose(yaku_first_slot(seat, [&](int32_t i, int32_t t) {
                   // Honours join only at kk 4, so within a row they come after the 1s and 9s.
                   return fits(i, t) && (at_k(t) || (kk == 4 && yaku_honour(t)));
                 }),
                 60 + r))
        return;
    }
  }
}
