// Rule 640: chains of kanchans, four tiles two ranks apart (1,3,5,7: three kanchans in four
// tiles), the same with a run laid over it (1,3,3,4,5,5,7), chains of three and four kanchans
// and their compounds with a triplet, a pair or a ryanmen. The end tile goes, keeping two
// kanchans and building one set of three tiles; 1s and 9s first. Two cases look at the other
// suits for a mixed triple run of 678 or 234, and situation 90 drops the end tile when the far
// end of the chain holds or waits on a dora.
#include "ai/rules_block/rules_block.h"

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

namespace {

const char* const CHAIN_LINE = "　端の1枚落として2カンチャンにし、3枚で1面子を作っていく";
const char* const CHAIN_BARE = "・4枚で3カンチャンの形、6ブロック以上";
const char* const CHAIN_RUN = "・4枚で3カンチャンに順子が付いている形、6ブロック以上";
const char* const FOUR_KANCHANS = "・カンチャン4連の形。端を落として、できれば1ブロックで考える";
const char* const EDGE_GOES = "　良待ちに変化させにくい端の牌、1,9を捨てる";

// The guard of these rules refuses a dora; their scans take no 5, so the red five never
// matters.
constexpr int32_t GUARD = FRAME_GUARD_DORA_ONLY;

// The chain 1,3,5,7 (m = 0) and the chain with a run over its middle, 1,3,3,4,5,5,7 (m = 1);
// x, beyond the far end, is not held once or four times. t+3 and t+5 unseen.
constexpr count_window WAITS_UNSEEN = window("from t+3: <=3, any, <=3");
constexpr frame_case CHAIN[2] = {
    {.window = window("from t-1: 0, 1|4, 0, 1, 0, 1, 0, 1, 0|2|3"), .rank_lo = 1, .rank_hi = 3,
     .known = WAITS_UNSEEN},
    {.window = window("from t-1: 0, 1|4, 0, 2, 1, 2, 0, 1, 0|2|3"), .rank_lo = 1, .rank_hi = 3,
     .known = WAITS_UNSEEN},
};

// ---- Situation 90 ----

// At least one of t+4, t+5, t+6 is a dora.
bool far_end_dora(int32_t t, int32_t which) {
  const int32_t in = which == 0 ? 1 : -1;
  for (int32_t k = 4; k <= 6; k++)
    if (hai_near(ai_analysis.dora_value, t, k * in) > 0) return true;
  return false;
}

bool dora_far_end(int32_t seat, int32_t shanten_mode) {
  for (int32_t m = 0; m <= 1; m++) {
    frame_case a = CHAIN[m];
    a.rank_hi = 2;
    a.sub = static_cast<int16_t>(20 * m);
    const frame_case cases[2] = {a, mirror_case(a, static_cast<int16_t>(20 * m + 10))};
    frame_found f;
    // No acceptance test; the candidate is never a dora, whatever the guard.
    if (!frame_cases_find(seat, SCAN_EDGE_FIRST, 2,
                          FRAME_UKEIRE_NEVER | FRAME_GUARD_ALWAYS | GUARD, cases, 2, shanten_mode,
                          0, 5, f, [](int32_t, int32_t, int32_t t, int32_t which) {
                            return !far_end_dora(t, which);
                          }))
      continue;
    frame_decide(seat, f.slot, 640 + shanten_mode, 90000 + cases[f.which].sub);
    frame_explain(seat, m == 0 ? CHAIN_BARE : CHAIN_RUN, CHAIN_LINE);
    return true;
  }
  return false;
}

// ---- Situations 0 and 1 ----

enum : int8_t {
  MATCH,
  SANSHOKU_SCAN,
  THREE_KANCHAN_SCAN,
  RUN_AT_END_SCAN,
  FOUR_KANCHAN_SCAN,
};
enum : int8_t { NO_LINES, L_THREE, L_FOUR, L_RYANMEN, L_TOITSU_RYANMEN };
constexpr int8_t CALLERS = -1;  // the matcher takes the caller's shanten_mode

struct step {
  int8_t kind;
  int8_t shanten_mode = CALLERS;
  int8_t pos = 0;
  shape_vector v = {};
  int16_t sub = 0;
  int8_t lines = NO_LINES;
};

// clang-format off
constexpr step STEPS[] = {
    /*  1 */ {MATCH, 0, 1, shape("1, 0, 2, 0, 1, 0, 2, 0, 0"), 900},
    /*  2 */ {MATCH, CALLERS, 2, shape("0, 1, 0, 2, 0, 1, 0, 2, 0"), 920},
    /*  3 */ {MATCH, 0, 2, shape("0, 1, 0, 2, 0, 1, 0, 2, 0"), 940},
    /*  4 */ {MATCH, CALLERS, 2, shape("1, 2, 1, 1, 0, 1, 0, 1, 0"), 800},
    /*  5 */ {MATCH, CALLERS, 1, shape("1, 0, 1, 0, 1, 0, 2, 1, 1"), 820},
    /*  6 */ {SANSHOKU_SCAN},
    /*  7 */ {THREE_KANCHAN_SCAN},
    /*  8 */ {MATCH, CALLERS, 2, shape("0, 1, 0, 1, 3, 1, 0, 1, 0"), 600},
    /*  9 */ {MATCH, CALLERS, 2, shape("0, 1, 0, 1, 0, 1, 3, 1, 0"), 620},
    /* 10 */ {MATCH, 0, 7, shape("1, 3, 1, 0, 1, 0, 1, 0, 0"), 640},
    /* 11 */ {MATCH, 0, 1, shape("1, 0, 1, 3, 1, 0, 1, 0, 0"), 660},
    /* 12 */ {MATCH, 0, 1, shape("1, 0, 1, 0, 1, 3, 1, 0, 0"), 680},
    /* 13 */ {RUN_AT_END_SCAN},
    /* 14 */ {MATCH, 0, 1, shape("1, 0, 1, 0, 1, 0, 1, 0, 0"), 100, L_THREE},
    /* 15 */ {FOUR_KANCHAN_SCAN},
    /* 16 */ {MATCH, 0, 1, shape("1, 0, 1, 0, 1, 0, 2, 1, 2"), 140, L_FOUR},
    /* 17 */ {MATCH, 0, 3, shape("3, 0, 1, 0, 1, 0, 2, 1, 2"), 200},
    /* 18 */ {MATCH, CALLERS, 1, shape("2, 1, 2, 0, 1, 0, 1, 0, 2"), 220},
    /* 19 */ {MATCH, CALLERS, 1, shape("1, 0, 1, 0, 1, 0, 2, 1, 0"), 900, L_RYANMEN},
    /* 20 */ {MATCH, CALLERS, 1, shape("1, 0, 1, 0, 1, 0, 1, 2, 0"), 920, L_TOITSU_RYANMEN},
    /* 21 */ {MATCH, CALLERS, 2, shape("0, 1, 0, 1, 0, 2, 2, 1, 0"), 940},
};
// clang-format on

struct call {
  int32_t seat;
  int32_t shanten_mode;
  int32_t dora_guard;
  int32_t sm;  // situation_mode * 1000
};

void decide(const call& c, int32_t slot, int32_t sub) {
  frame_decide(c.seat, slot, 640 + c.shanten_mode, c.sm + sub);
}

// Suit s qualifies for a mixed triple run starting at rank r: a chi of that run among the
// seat's melds, or two of its three ranks held.
bool suit_has_run(int32_t seat, int32_t s, int32_t r) {
  const naki& n = seat_naki[seat];
  for (int32_t j = 0; j < 4; j++)
    if (n.hai[j] != 0 && n.type[j] == NAKI_CHI && n.hai[j] == s * 10 + r) return true;
  int32_t held = 0;
  for (int32_t k = 0; k <= 2; k++)
    if (suit_rank(ai_analysis.tehai_count, s, r + k) >= 1) held++;
  return held >= 2;
}
bool sanshoku_possible(int32_t seat, int32_t own_suit, int32_t r) {
  for (int32_t s = 0; s <= 2; s++)
    if (s != own_suit && !suit_has_run(seat, s, r)) return false;
  return true;
}

// 2,4,6,8: the 2 toward 678 in every suit, the 8 toward 234. Ranks 1 to 4 no dora.
constexpr frame_case SANSHOKU = {.window = window("from t-1: 0, 1|4, 0, 1, 0, 1, 0, 1, 0|2|3"),
                                 .rank_lo = 2, .rank_hi = 2, .sub = 40, .known = WAITS_UNSEEN,
                                 .dora = window("from t-1: 0, 0, 0, 0")};

bool sanshoku_scan(const call& c) {
  const frame_case cases[2] = {SANSHOKU, mirror_case(SANSHOKU, 50)};
  frame_found f;
  if (!frame_cases_find(c.seat, SCAN_SLOTS, 5, GUARD, cases, 2, c.shanten_mode, c.dora_guard, 5,
                        f, [&](int32_t, int32_t, int32_t t, int32_t which) {
                          return !sanshoku_possible(c.seat, t / 10, which == 0 ? 6 : 2);
                        }))
    return false;
  decide(c, f.slot, cases[f.which].sub);
  if (f.which == 0)
    frame_explain(c.seat, "・4枚で3カンチャンの形、678の三色を意識し、2の方を落とす", CHAIN_LINE);
  else
    frame_explain(c.seat, "・4枚で3カンチャンの形、234の三色を意識し、8の方を落とす", CHAIN_LINE);
  return true;
}

// By variant, then by the known copies of the far kanchan's wait (fewest first), then by
// distance from the edge, then by slot.
bool three_kanchan_scan(const call& c) {
  for (int32_t m = 0; m <= 1; m++)
    for (int32_t s = 0; s <= 4; s++) {
      frame_case a = CHAIN[m];
      a.sub = static_cast<int16_t>(20 * m);
      const frame_case cases[2] = {a, mirror_case(a, static_cast<int16_t>(20 * m + 10))};
      frame_found f;
      if (!frame_cases_find(c.seat, SCAN_EDGE_FIRST, 3, GUARD, cases, 2, c.shanten_mode,
                            c.dora_guard, 5, f, [&](int32_t, int32_t, int32_t t, int32_t which) {
                              return hai_near(ai_analysis.seen_self, t, which == 0 ? 5 : -5) != s;
                            }))
        continue;
      decide(c, f.slot, cases[f.which].sub);
      if (ai_analysis.block_count >= 6) frame_explain(c.seat, m == 0 ? CHAIN_BARE : CHAIN_RUN, CHAIN_LINE);
      return true;
    }
  return false;
}

// 1,3,5,5,6,7,7: the 1 (not the 3 of 3,5,7,7,8,9,9 with the 1 held). t+3 unseen, t+5 not
// every copy known.
constexpr frame_case RUN_AT_END = {.window = window("from t-1: 0, 1|4, 0, 1, 0, 2, 1, 2, 0|2|3"),
                                   .rank_lo = 1, .rank_hi = 3, .sub = 100,
                                   .refused = {window("from t-2: 1+")}, .known = WAITS_UNSEEN};

bool run_at_end_scan(const call& c) {
  const frame_case cases[2] = {RUN_AT_END, mirror_case(RUN_AT_END, 110)};
  frame_found f;
  if (!frame_cases_find(c.seat, SCAN_SLOTS, 5, GUARD, cases, c.shanten_mode, c.dora_guard, 5, f))
    return false;
  decide(c, f.slot, cases[f.which].sub);
  if (ai_analysis.block_count >= 6) frame_explain(c.seat, CHAIN_RUN, CHAIN_LINE);
  return true;
}

// 1,3,5,7,9 once each: the 1 (the 9), its neighbour unseen and no dora on it or the next.
constexpr frame_case FOUR_KANCHAN = {
    .window = window("from t-1: 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0"), .rank_lo = 1, .rank_hi = 1,
    .sub = 120, .known = window("from t+1: <=3"), .dora = window("from t+1: 0, 0")};

bool four_kanchan_scan(const call& c) {
  const frame_case cases[2] = {FOUR_KANCHAN, mirror_case(FOUR_KANCHAN, 130)};
  frame_found f;
  if (!frame_cases_find(c.seat, SCAN_SLOTS, 5, GUARD | FRAME_UKEIRE_NEVER, cases, c.shanten_mode,
                        c.dora_guard, 5, f))
    return false;
  decide(c, f.slot, cases[f.which].sub);
  frame_explain(c.seat, FOUR_KANCHANS);
  return true;
}

bool run_match(const call& c, const step& s) {
  const int32_t mode = s.shanten_mode == CALLERS ? c.shanten_mode : s.shanten_mode;
  if (ai_shape_match(c.seat, mode, c.dora_guard, s.pos, 640, c.sm + s.sub, s.v, 1) != 1)
    return false;
  switch (s.lines) {
    case L_THREE: frame_explain(c.seat, "・カンチャン3連の形。端を落として1ブロックで考える"); break;
    case L_FOUR: frame_explain(c.seat, FOUR_KANCHANS); break;
    case L_RYANMEN: frame_explain(c.seat, "・カンチャン4連の端に両面待ちが複合した形", EDGE_GOES); break;
    case L_TOITSU_RYANMEN:
      frame_explain(c.seat, "・カンチャン4連の端に対子がくっ付いて両面待ちがある形", EDGE_GOES);
      break;
    default: break;
  }
  return true;
}

}  // namespace

void ai_rule_640_kanchan_chain(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (a.block_count <= 4) return;
  if (situation_mode != 0 && a.toitsu_count >= 3) return;
  if ((situation_mode == 1 || situation_mode == 90) && a.block_count <= 5) return;
  if (situation_mode == 90) {
    dora_far_end(seat, shanten_mode);
    return;
  }
  const call c = {seat, shanten_mode, dora_guard, situation_mode * 1000};
  for (const step& s : STEPS) {
    bool chose = false;
    switch (s.kind) {
      case MATCH: chose = run_match(c, s); break;
      case SANSHOKU_SCAN: chose = sanshoku_scan(c); break;
      case THREE_KANCHAN_SCAN: chose = three_kanchan_scan(c); break;
      case RUN_AT_END_SCAN: chose = run_at_end_scan(c); break;
      case FOUR_KANCHAN_SCAN: chose = four_kanchan_scan(c); break;
      default: break;
    }
    if (chose) return;
  }
}
