// Rules 4080, 4100 and 4140: open tanyao gives up its last terminal or honour pair, and an
// open hand throws its remaining terminals and honours, each also over an earlier choice under
// its own conditions.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/policy/policy.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// True when some terminal or honour kind is held exactly twice; a triplet does not count.
bool yaochuu_pair_held() {
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && is_yaochuu(t) && ai_analysis.tehai_count[t] == 2) return true;
  return false;
}

// At two-shanten, three bare two-tile runs of simples (2 3 .. 7 8, nothing either side) and
// no simple triplet: the hand is better kept as it is.
bool three_bare_runs() {
  // Returns false at once on any simple triplet. Otherwise it counts ranks 2 to 7 that are held
  // with the next rank held, while the rank below and the rank two above are empty; 3 4 with no 2
  // or 5 counts once, at the 3. Only codes under 30 are scanned, and four runs give false just as
  // two do.
  const int32_t* n = ai_analysis.tehai_count;
  int32_t runs = 0;
  for (int32_t t = 1; t < 30; t++) {
    const int32_t r = t % 10;
    if (yaku_simple(t) && n[t] >= 3) return false;
    if (r < 2 || r > 7) continue;
    if (n[t] > 0 && hai_near(n, t, 1) > 0 && hai_near(n, t, -1) == 0 && hai_near(n, t, 2) == 0)
      runs++;
  }
  return runs == 3;
}

// These explanation lines go with each shape-row decision made through the shapes helper and with
// sub 2520.
constexpr const char* PAIR_LINE_1 = "・6ブロック以上、ヤオチュウ牌が対子1組の2枚のみ";
constexpr const char* PAIR_LINE_2 = "　断ヤオ(食いタン)を狙って、1,9の対子を落とす";

// The terminal pair (a pair of 1s; mirrored of 9s) against its suit. Conditions: 1 five blocks,
// 2 six blocks, 3 at most two-shanten with six blocks and two pairs.
enum : int8_t { C_FIVE = 1, C_SIX, C_LATE_PAIRS };
// Shorthand for YAKU_ARG in the rows, in the field where other rows fix 1 or 0.
constexpr int8_t S = YAKU_ARG;
// Rows for situation 2, tried in order by yaku_shape_chain. The first column names a row_holds
// condition, and the last number differs per row.
constexpr yaku_shape_row PAIR_ROWS_2[] = {
    {0, shape("2 0 0 then any"), 1, S, 1, 100},
    {0, shape("2 1 1 1 0 1 0 1 0"), 1, S, 1, 100},
    {C_FIVE, shape("2 0 1 0 1 2 0 any any"), 1, 1, 1, 920},
    {C_FIVE, shape("2 0 1 0 2 1 0 any any"), 1, 1, 1, 940},
    {C_FIVE, shape("2 0 1 0 1 0 2 0 any"), 1, 1, 1, 960},
    {C_FIVE, shape("2 0 1 0 2 0 1 0 any"), 1, 1, 1, 980},
    {C_FIVE, shape("2 1 0 1 2 0 any any any"), 1, 1, 1, 820},
    {C_FIVE, shape("2 1 0 2 1 0 any any any"), 1, 1, 1, 840},
    {C_FIVE, shape("2 1 0 1 0 2 0 any any"), 1, 1, 1, 860},
    {C_FIVE, shape("2 1 0 2 0 1 0 any any"), 1, 1, 1, 880},
    {C_SIX, shape("2 1 0 1 0 1 0 any any"), 1, 1, 1, 860},
    {C_LATE_PAIRS, shape("2 then any"), 1, 0, 1, 880},
};
// The single row for situation 1.
constexpr yaku_shape_row PAIR_ROWS_1[] = {
    {0, shape("2 then any"), 1, 0, 1, 300},
};
// Situation 0 rows, both gated on six blocks.
constexpr yaku_shape_row PAIR_ROWS_0[] = {
    {C_SIX, shape("2 0 then any"), 1, 0, 1, 700},
    {C_SIX, shape("2 any 0 then any"), 1, 0, 1, 720},
};
// Tried in situation 0 only when no PAIR_ROWS_0 row decided and six raw blocks are held.
constexpr yaku_shape_row PAIR_ROWS_0_SPREAD[] = {
    {0, shape("2 0 2 0 2 0 0 any any"), 1, S, 1, 800},
};

}  // namespace

// Drops the hand's only terminal or honour pair for open tanyao. situation_mode picks one of four
// branches (0 to 3), and all of them share the gates that run up to the shanten-mode override.
void ai_rule_4080_kuitan_yaochuu_pair(int32_t shanten_mode, int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  // Two terminal or honour tiles in all, one of them a pair, means the pair is the hand's whole
  // set of terminals and honours.
  if (a.yaochuu_count != 2 || !yaochuu_pair_held()) return;
  // Situation 3 acts only over the tenpai choice of a simple; the others only while nothing
  // is chosen, which the schedule sees to.
  if (situation_mode == 3 && (!yaku_tenpai_choice() || !yaku_choice_is_simple(seat))) return;
  // Plans built on pairs or triplets keep the pair.
  if (p.ai_yaku == AI_YAKU_CHIITOI || p.ai_yaku == AI_YAKU_TOITOI || p.ai_yaku == AI_YAKU_SUUANKOU)
    return;
  // Needs kuitan allowed, no called set of terminals or honours, at least two pairs and five or
  // more blocks.
  if (a.yaochuu_naki > 0 || rule.kuitan == 0 || a.toitsu_count <= 1 || a.block_count <= 4) return;
  if (yaku_closed_loose_single(seat)) return;
  // A closed hand with fewer than three pairs, no penchan, under three singles and acceptance of
  // 28 or more stays as it is.
  if (yaku_closed(seat) && a.toitsu_count < 3 && a.shape_penchan == 0 && a.shape_single < 3 &&
      a.ukeire_best >= 28)
    return;
  if (a.shanten_best == 2 && three_bare_runs()) return;
  // Characters of the fourth trait never weigh acceptance here.
  const bool trait_4 = p.chara_id == 14 || p.chara_id == 24 || p.chara_id == 34;
  // Six blocks with no single, or trait_4, forces mode 0 for the reason code, the chain and the
  // situation 0 and 2 scans.
  if ((a.block_count >= 6 && a.shape_single == 0) || trait_4) shanten_mode = 0;

  const int32_t reason = yaku_reason(4080, shanten_mode);
  // situation_mode*1000 goes into the chain, so situation 2 gives 2000.
  const yaku_chain chain = {reason, situation_mode * 1000, shanten_mode, 1};
  // Maps a row's condition value to the analysis; any other value returns false.
  auto row_holds = [&](int32_t cond) {
    switch (cond) {
      case C_FIVE: return a.block_count >= 5;
      case C_SIX: return a.block_count >= 6;
      case C_LATE_PAIRS: return a.shanten_best <= 2 && a.block_count >= 6 && a.toitsu_count >= 2;
      default: return false;
    }
  };
  // True only when a row decided, and only then are the two explanation lines added.
  auto shapes = [&](std::span<const yaku_shape_row> rows) {
    if (yaku_shape_chain(seat, chain, rows, row_holds) < 0) return false;
    yaku_explain(seat, PAIR_LINE_1, PAIR_LINE_2);
    return true;
  };
  const int32_t honours = FRAME_HONOURS | FRAME_GUARD_DORA_ONLY;

  switch (situation_mode) {
    case 1:
      // Situation 1 needs six raw blocks and two pairs. It stops when a bare 2 3 (or 7 8) with
      // both neighbours empty is in hand.
      if (a.block_count_raw < 6 || a.toitsu_count < 2) return;
      if (hand_shows(a.tehai_count, window("0 1 1 0 at 1-4, or mirrored"))) return;
      shapes(PAIR_ROWS_1);
      return;
    case 2: {
      // Situation 2 tries a dead honour pair (seen_self at 4) first with sub 2520, then a
      // guest-wind pair with sub 2120, then the shape rows.
      if (a.block_count_raw < 6) return;
      // A dead honour pair (no wait on it), plan marks aside.
      yaku_found hit = yaku_scan(seat, {shanten_mode, 1, honours | FRAME_ANY_MARK},
                                 [](int32_t, int32_t t) {
                                   return yaku_honour(t) && yaku_count(t) == 2 &&
                                          ai_analysis.seen_self[t] == 4;
                                 });
      if (hit) {
        yaku_decide(seat, hit.slot, reason, 2520, PAIR_LINE_1,
                    "　断ヤオ(食いタン)を狙って、待ちのない字牌の対子を落とす");
        return;
      }
      hit = yaku_scan(seat, {shanten_mode, 1, honours}, [seat](int32_t, int32_t t) {
        return yaku_guest_wind(seat, t) && yaku_count(t) == 2;
      });
      if (hit) {
        yaku_decide(seat, hit.slot, reason, 2120, "・オタ風の対子を落として、断ヤオを狙っていく",
                    "　門前に拘るなら、雀頭候補として残しておいてもいい");
        return;
      }
      shapes(PAIR_ROWS_2);
      return;
    }
    case 3: {
      // Situation 3 works only early, with fewer than twelve discards, and over a weak tenpai. The
      // best candidate must have yaku_state 0, fewer than three waits left and han_max under 2,
      // and the hand must show one of the two far shapes.
      if (seat_kawa[seat].count >= 12) return;
      const ai_tenpai_cand& c = ai_tenpai_table[0];
      if (c.yaku_state != 0 || c.machi_left >= 3 || c.han_max >= 2) return;
      if (a.shape_1111_inner_far == 0 && a.shape_121_far == 0) return;
      // May break the tenpai: no shanten condition.
      yaku_found hit = yaku_scan(seat, {SHANTEN_MODE_ANY, 1, FRAME_GUARD_DORA_ONLY},
                                 [](int32_t, int32_t t) -> int32_t {
                                   // A 1 pair with no 2 beside it returns 0 and gets sub 3400; a 9
                                   // pair with no 8 returns 1 and gets sub 3410.
                                   if (yaku_count(t) != 2) return -1;
                                   if (t % 10 == 1 && hai_near(ai_analysis.tehai_count, t, 1) == 0)
                                     return 0;
                                   if (t % 10 == 9 && hai_near(ai_analysis.tehai_count, t, -1) == 0)
                                     return 1;
                                   return -1;
                                 });
      if (hit) {
        yaku_decide(seat, hit.slot, reason, hit.which == 0 ? 3400 : 3410,
                    "・断ヤオ(食いタン)を狙って、1,9の対子を落とす");
        return;
      }
      // With no such terminal pair, any honour pair goes, with sub 3420.
      hit = yaku_scan(seat, {SHANTEN_MODE_ANY, 1, honours}, [](int32_t, int32_t t) {
        return yaku_honour(t) && yaku_count(t) == 2;
      });
      if (hit)
        yaku_decide(seat, hit.slot, reason, 3420, "・断ヤオ(食いタン)を狙って、オタ風の対子を落とす");
      return;
    }
    case 0: {
      // With six blocks and no bare 2 3 (7 8), situation 0 tries honour pairs in order: dead 520,
      // guest wind 540, then single-value 550 and 560. After that come the shape rows.
      if (a.block_count >= 6 && !hand_shows(a.tehai_count, window("0 1 1 0 0 at 1-5, or mirrored"))) {
        // Honour pairs, plan marks aside: dead, guest wind, then a single-value tile.
        const int32_t any_mark = honours | FRAME_ANY_MARK;
        yaku_found hit = yaku_scan(seat, {shanten_mode, 1, any_mark | FRAME_UKEIRE_NEVER},
                                   [](int32_t, int32_t t) {
                                     return yaku_honour(t) && yaku_count(t) == 2 &&
                                            ai_analysis.seen_self[t] == 4;
                                   });
        if (hit) {
          yaku_decide(seat, hit.slot, reason, 520,
                      "・断ヤオ(食いタン)を狙って、待ちのない字牌の対子を落とす");
          return;
        }
        hit = yaku_scan(seat, {shanten_mode, 1, any_mark | FRAME_UKEIRE_NEVER},
                        [seat](int32_t, int32_t t) {
                          return yaku_guest_wind(seat, t) && yaku_count(t) == 2 &&
                                 yaku_kikenhai_free(seat, t);
                        });
        if (hit) {
          yaku_decide(seat, hit.slot, reason, 540, "・断ヤオ(食いタン)を狙って、オタ風の対子を落とす");
          return;
        }
        // A value honour that is not a double wind, held as a pair and passing yaku_kikenhai_free.
        auto single_value_pair = [seat](int32_t, int32_t t) {
          return yaku_honour(t) && yaku_value_tile(seat, t) && !yaku_double_wind(seat, t) &&
                 yaku_count(t) == 2 && yaku_kikenhai_free(seat, t);
        };
        hit = yaku_scan(seat, {shanten_mode, 1, any_mark}, single_value_pair);
        if (hit) {
          yaku_decide(seat, hit.slot, reason, 550,
                      "・断ヤオ(食いタン)を狙って、ダブ風以外の役牌の対子を落とす",
                      "　断ヤオ関係なく、受け入れ牌数的に落とした方が効率が良い");
          return;
        }
        // A second try for the same pair when the scan above found none, this time needing a copy
        // already in public view.
        hit = yaku_scan(seat, {shanten_mode, 1, any_mark | FRAME_UKEIRE_NEVER},
                        [&](int32_t slot, int32_t t) {
                          return single_value_pair(slot, t) && seen_public[t] > 0;
                        });
        if (hit) {
          yaku_decide(seat, hit.slot, reason, 560,
                      "・断ヤオ(食いタン)を狙って、ダブ風以外の役牌の対子を落とす",
                      "　役牌が場に1枚出ているので、役牌には見切りをつける");
          return;
        }
      }
      // PAIR_ROWS_0 runs even when the six-block branch above was skipped; the spread row also
      // needs six raw blocks.
      if (shapes(PAIR_ROWS_0)) return;
      if (a.block_count_raw >= 6) shapes(PAIR_ROWS_0_SPREAD);
      return;
    }
    default:
      return;
  }
}

// Throws a terminal or honour from an open tanyao plan, in this order: a lone honour dora (sub
// 100), any terminal (10), guest winds (100), then any honour (110).
void ai_rule_4100_open_drop_yaochuu() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (a.yaochuu_count == 0) return;
  // Over an earlier choice of a simple only with twelve or more draws left, and over the
  // tenpai choice only when no wait gives a yaku.
  if (yaku_choice_stands()) {
    if (!yaku_wall_by(110) || !yaku_choice_is_simple(seat)) return;
    if (yaku_tenpai_choice() && !yaku_tenpai_choice_yakuless()) return;
  }
  // No plan, or toitoi with tanyao as its sub-plan, also counts as a tanyao plan.
  const bool tanyao_plan = p.ai_yaku == AI_YAKU_NONE || p.ai_yaku == AI_YAKU_TANYAO ||
                           (p.ai_yaku == AI_YAKU_TOITOI && p.ai_yaku_sub == AI_YAKU_TANYAO);
  if (!tanyao_plan || yaku_closed(seat)) return;
  // Any flag from 10 to 19, and formal tenpai, end the rule.
  if (p.ai_flag / 10 == 1 || p.ai_flag == AI_FLAG_KEISHIKI_TENPAI) return;
  // A called value set or a called terminal or honour set ends the rule.
  if (rule.kuitan == 0 || a.yakuhai_sets > 0 || a.yaochuu_naki > 0) return;

  const yaku_filter f = {SHANTEN_MODE_ANY, 0, FRAME_HONOURS};
  constexpr const char* LINE = "・鳴いているので、ヤオチュウ牌は落としてしまう";
  yaku_found hit = yaku_scan(seat, f, [](int32_t, int32_t t) {
    return yaku_honour(t) && yaku_count(t) == 1 && ai_analysis.dora_value[t] > 0;
  });
  if (hit) {
    yaku_decide(seat, hit.slot, 4100, 100, LINE,
                "　打牌が遅いと放銃のリスクが高まるので、字牌のドラは優先する");
    return;
  }
  // Any terminal goes, whatever its count, before honours are tried.
  hit = yaku_scan(seat, f, [](int32_t, int32_t t) { return yaku_terminal(t); });
  if (hit) {
    yaku_decide(seat, hit.slot, 4100, 10, LINE);
    return;
  }
  bool honour_held = false;
  // The guest-wind loop runs only while some honour from HAI_TON to HAI_CHUN is held.
  for (int32_t t = HAI_TON; t <= HAI_CHUN; t++) honour_held = honour_held || a.tehai_count[t] > 0;
  if (honour_held) {
    // Counts 1 to 3 are tried in turn, so a lone guest wind goes before a pair; a quad already
    // matches at k 1.
    for (int32_t k = 1; k <= 3; k++) {
      hit = yaku_scan(seat, f, [seat, k](int32_t, int32_t t) {
        return yaku_guest_wind(seat, t) && (yaku_count(t) == k || yaku_count(t) == 4);
      });
      if (hit) {
        yaku_decide(seat, hit.slot, 4100, 100, LINE);
        return;
      }
    }
  }
  for (int32_t k = 1; k <= 3; k++) {
    hit = yaku_scan(seat, f, [k](int32_t, int32_t t) {
      return yaku_honour(t) && (yaku_count(t) == k || yaku_count(t) == 4);
    });
    if (hit) {
      yaku_decide(seat, hit.slot, 4100, 110, LINE);
      return;
    }
  }
}

// At tenpai with an open hand, gives up the tenpai to drop the only terminal or honour pair, while
// fewer than fifteen discards are out.
void ai_rule_4140_kuitan_tenpai_yaochuu_pair() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (a.shanten_best != 0) return;
  if (yaku_choice_stands()) {
    if (!yaku_wall_by(110) || !yaku_choice_is_simple(seat)) return;
    if (yaku_tenpai_choice() && !yaku_tenpai_choice_yakuless()) return;
  }
  if (p.ai_flag == AI_FLAG_KEISHIKI_TENPAI || seat_kawa[seat].count >= 15) return;
  if (yaku_closed(seat) || rule.kuitan == 0 || a.yaochuu_count != 2 || a.yaochuu_naki > 0) return;
  // A value pair that is a dora and still has its third copy to come is worth more.
  int32_t value[5];
  // yaku_value_list fills five tile codes; a dora pair among them with at most one copy in public
  // view ends the rule.
  yaku_value_list(seat, value);
  for (int32_t t : value)
    if (a.tehai_count[t] == 2 && a.dora_value[t] >= 1 && seen_public[t] <= 1) return;

  // Plan marks, shanten and acceptance aside: the tenpai is given up for tanyao.
  const int32_t any = FRAME_HONOURS | FRAME_ANY_MARK;
  // First any terminal or honour pair passing yaku_kikenhai_free, with the dora guard, as sub 10.
  // Then a dead honour pair, with the second filter field at 0 and no guard, as sub 20.
  yaku_found hit = yaku_scan(seat, {SHANTEN_MODE_ANY, 1, any | FRAME_GUARD_DORA_ONLY},
                             [seat](int32_t, int32_t t) {
                               return is_yaochuu(t) && yaku_count(t) == 2 &&
                                      yaku_kikenhai_free(seat, t);
                             });
  if (hit) {
    yaku_decide(seat, hit.slot, 4140, 10);
    return;
  }
  hit = yaku_scan(seat, {SHANTEN_MODE_ANY, 0, any}, [seat](int32_t, int32_t t) {
    return yaku_honour(t) && yaku_count(t) == 2 && ai_analysis.seen_self[t] == 4 &&
           yaku_kikenhai_free(seat, t);
  });
  if (hit) yaku_decide(seat, hit.slot, 4140, 20);
}
