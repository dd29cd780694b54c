// Rule 600: a kanchan and a ryanmen that share a tile (1,3,3,4 up to 6,7,7,9), often with a
// run, a pair or a second kanchan beside it: the tile standing apart goes, or the pair that is
// least useful; the shapes 2,3,1,1 and 1,1,3,2 weigh an iipeikou. Twenty-three steps in a fixed
// order, each a shape-vector match or a scan with a written and a mirrored case; the first
// step that chooses ends the rule.
#include "ai/rules_block/rules_block.h"

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

enum : int8_t { MATCH, SCAN };
// Steps that run only in some hands.
enum : int8_t {
  ANY_HAND,
  SIX_BLOCKS_OR_UKEIRE,  // block_count 6, or the call asks for the best acceptance
  SIX_BLOCKS,            // block_count 6
  CLOSED,                // no open meld
};
// Conditions beyond the counts, written for case A (case B reads the other side).
enum : int8_t {
  NO_EXTRA,
  DORA_BESIDE,  // t-1 a dora or its red copy held; t+3 not a dora whose red copy is held
};
enum : int8_t { NO_LINES, LINES_RUN_BESIDE, LINES_BY_RANK, LINES_IIPEIKOU };

struct step {
  int8_t kind;
  int8_t hand = ANY_HAND;
  // A scan: its order and depth (slots: the band FRAME_BAND_ARG, or 5 for no band; edge
  // first: the distances), the filter's departures, and those added in situation 2.
  int8_t order = SCAN_SLOTS;
  int8_t depth = FRAME_BAND_ARG;
  int32_t flags = 0;
  int32_t flags_situation_2 = 0;
  frame_case a = {};
  frame_case b = {};
  int8_t extra = NO_EXTRA;
  int8_t lines = NO_LINES;
  // A match: the vector, the rank to discard and the variant.
  shape_vector v = {};
  int8_t pos = 0;
  int16_t variant = 0;
};

constexpr int8_t NO_BAND = 5;
constexpr count_window BELOW_2 = window("from t-2: 1+");           // t-2 held
constexpr count_window BELOW_2_NOT_0_3 = window("from t-2: 1|2|4");  // t-2 held 1, 2 or 4 times

constexpr step scan(frame_case a, int16_t sub_b) {
  step s{.kind = SCAN};
  s.a = a;
  s.b = mirror_case(a, sub_b);
  return s;
}
constexpr step with(step s, int8_t order, int8_t depth, int32_t flags = 0, int32_t flags_2 = 0) {
  s.order = order;
  s.depth = depth;
  s.flags = flags;
  s.flags_situation_2 = flags_2;
  return s;
}
constexpr step only(step s, int8_t hand) {
  s.hand = hand;
  return s;
}
constexpr step extra(step s, int8_t e) {
  s.extra = e;
  return s;
}
constexpr step lines(step s, int8_t l) {
  s.lines = l;
  return s;
}

// Case A of each scan as the table writes it (ranks of t, counts from the first code named,
// tiles whose holding refuses); case B is its mirror with the next variant.
constexpr frame_case K2 = {.window = window("from t-1: 0, 1, 0, 3, 2, 1, 0"), .rank_lo = 1,
                           .rank_hi = 5, .sub = 800, .refused = {BELOW_2}};
constexpr frame_case K3_ONE = {.window = window("from t-1: 0, 1|4, 0, 2, 1, 0|3"),
                               .rank_lo = 1, .rank_hi = 5, .sub = 0, .refused = {BELOW_2_NOT_0_3}};
constexpr frame_case K3_TWO = {.window = window("from t-1: 0, 2, 1, 3, 1, 0|3"), .rank_lo = 1,
                               .rank_hi = 5, .sub = 0, .refused = {BELOW_2_NOT_0_3}};
constexpr frame_case K4 = {.window = window("from t-1: 0|3, 1|4, 0, 2, 1, 0|3, 0|3"),
                           .rank_lo = 2, .rank_hi = 5, .sub = 20, .refused = {BELOW_2_NOT_0_3}};
constexpr frame_case K5 = {.window = window("from t-1: 0, 1|4, 0, 2, 1, 0|3"), .rank_lo = 1,
                           .rank_hi = 5, .sub = 40, .refused = {BELOW_2_NOT_0_3}};
constexpr frame_case K7 = {.window = window("from t-1: 0, 1|4, 0, 2, 2, 1, 1, 0"), .rank_lo = 1,
                           .rank_hi = 4, .sub = 200, .refused = {BELOW_2}};
// a, b, c, d each 1 or 2, b + c + d = 3, 5 or 6.
constexpr frame_case K8 = {.window = window("from t-1: 0, 1|4, 0, 2, 1|2, 1|2, 1|2, 1|2, 0"),
                           .rank_lo = 1, .rank_hi = 3, .sub = 300,
                           .refused = {BELOW_2, window("from t+8: 1+")},
                           .together = held_sum(4, 6, {3, 5, 6})};
constexpr frame_case K9 = {.window = window("from t-1: 0, 1|4, 0, 2, 1, 0, 1, 1, 1, 0"),
                           .rank_lo = 1, .rank_hi = 2, .sub = 320, .refused = {BELOW_2}};
constexpr frame_case K10 = {.window = window("from t-1: 0, 1|4, 0, 2, 1, 0, 2, 0"), .rank_lo = 1,
                            .rank_hi = 4, .sub = 340,
                            .refused = {BELOW_2, window("from t+7: 1+")}};
constexpr frame_case K11 = {.window = window("from t-1: 0, 1|4, 0, 2, 1, 0, 1, 0"), .rank_lo = 1,
                            .rank_hi = 4, .sub = 600,
                            .refused = {BELOW_2, window("from t+7: 1+")}};
constexpr frame_case K12 = {.window = window("from t-1: 0, 1, 0, 1, 1, 3, 1, 0"), .rank_lo = 1,
                            .rank_hi = 4, .sub = 620,
                            .refused = {BELOW_2, window("from t+7: 1+")}};
constexpr frame_case K13 = {.window = window("from t-3: 0|3, 1, 1, 2, 0, 2, 1, 0"), .rank_lo = 3,
                            .rank_hi = 5, .sub = 400};
constexpr frame_case K14 = {.window = window("from t-4: 0, 2, 1, 1, 2, 0, 2, 1, 0"),
                            .rank_lo = 4, .rank_hi = 5, .sub = 420};
constexpr frame_case K15 = {.window = window("from t-1: 0, 2, 1, 1, 2, 0, 2, 1, 0"),
                            .rank_lo = 1, .rank_hi = 2, .sub = 440};
constexpr frame_case K16 = {.window = window("from t-3: 0, 2, 0, 1|4, 0, 2, 1, 0, 0"),
                            .rank_lo = 3, .rank_hi = 5, .sub = 500,
                            .refused = {window("from t-4: 1+")}};
constexpr frame_case K17 = {.window = window("from t-2: 0, 1, 2, 1, 2, 1, 0"), .rank_lo = 2,
                            .rank_hi = 4, .sub = 700, .refused = {window("from t-3: 1+")}};
constexpr frame_case K18 = {.window = window("from t-2: 0, 1, 2, 1, 2, 1, 0"), .rank_lo = 2,
                            .rank_hi = 4, .sub = 740, .refused = {window("from t-3: 1+")}};
constexpr frame_case K19 = {.window = window("from t-1: 0, 2, 1, 1, 2, 0, 1, 0"), .rank_lo = 1,
                            .rank_hi = 4, .sub = 800,
                            .refused = {BELOW_2, window("from t+7: 1+")}};
constexpr frame_case K20 = {.window = window("from t-4: 0, 2, 1, 1, 2, 0, 1, 0"), .rank_lo = 4,
                            .rank_hi = 7, .sub = 820,
                            .refused = {window("from t-5: 1+"), window("from t+4: 1+")}};
// 2,3,1,1: the far single at the right end (case B, 1,1,3,2: the left end). Step 21 also
// wants at most one copy of the iipeikou's tile t-1 on the table.
constexpr frame_case K23 = {.window = window("from t-5: 0, 0, 2, 3, 1, 1, 0"), .rank_lo = 5,
                            .rank_hi = 9, .sub = 860, .refused = {window("from t+2: 1+")}};
constexpr frame_case K21 = [] {
  frame_case c = K23;
  c.shown = window("from t-1: <=1");
  return c;
}();
// 2,3,1,1: one tile of the pair at the left end (case B: the right end).
constexpr frame_case K22 = {.window = window("from t-2: 0, 0, 2, 3, 1, 1, 0"), .rank_lo = 2,
                            .rank_hi = 6, .sub = 840, .refused = {window("from t+5: 1+")}};

constexpr int32_t GUARDED_IIPEIKOU = FRAME_GUARD_ALWAYS;  // dora and the red five never go

// clang-format off
constexpr step STEPS[] = {
    /*  1 */ {.kind = MATCH, .v = shape("1, 2, 0, 2, 1, 1, 0, any, any"), .pos = 1, .variant = 900},
    /*  2 */ lines(with(scan(K2, 800), SCAN_EDGE_FIRST, 5), LINES_RUN_BESIDE),
    /*  3 */ lines(with(scan(K3_ONE, 10), SCAN_SLOTS, FRAME_BAND_ARG, 0,
                        FRAME_NO_SHANTEN | FRAME_UKEIRE_NEVER), LINES_BY_RANK),
    /*  3 */ lines(with(scan(K3_TWO, 10), SCAN_SLOTS, FRAME_BAND_ARG, FRAME_UKEIRE_NEVER,
                        FRAME_NO_SHANTEN), LINES_BY_RANK),
    /*  4 */ only(scan(K4, 30), SIX_BLOCKS_OR_UKEIRE),
    /*  5 */ only(with(scan(K5, 50), SCAN_SLOTS, FRAME_BAND_ARG, FRAME_UKEIRE_NEVER,
                       FRAME_NO_SHANTEN), SIX_BLOCKS),
    /*  6 */ {.kind = MATCH, .v = shape("3, 1, 1, 0, 1, 0, 2, 1, 0"), .pos = 5, .variant = 200},
    /*  7 */ scan(K7, 210),
    /*  8 */ scan(K8, 310),
    /*  9 */ scan(K9, 330),
    /* 10 */ scan(K10, 350),
    /* 11 */ with(scan(K11, 620), SCAN_EDGE_FIRST, 4),
    /* 12 */ with(scan(K12, 630), SCAN_SLOTS, NO_BAND),
    /* 13 */ scan(K13, 410),
    /* 14 */ scan(K14, 430),
    /* 15 */ scan(K15, 450),
    /* 16 */ scan(K16, 510),
    /* 17 */ extra(with(scan(K17, 710), SCAN_EDGE_FIRST, 4), DORA_BESIDE),
    /* 18 */ with(scan(K18, 750), SCAN_EDGE_FIRST, 4),
    /* 19 */ scan(K19, 810),
    /* 20 */ scan(K20, 830),
    /* 21 */ lines(only(with(scan(K21, 870), SCAN_SLOTS, FRAME_BAND_ARG,
                             GUARDED_IIPEIKOU | FRAME_UKEIRE_NEVER), CLOSED), LINES_IIPEIKOU),
    /* 22 */ with(scan(K22, 850), SCAN_SLOTS, FRAME_BAND_ARG, GUARDED_IIPEIKOU),
    /* 23 */ with(scan(K23, 870), SCAN_SLOTS, FRAME_BAND_ARG, GUARDED_IIPEIKOU),
};
// clang-format on

bool hand_takes(const step& s, int32_t seat, int32_t shanten_mode) {
  const int32_t blocks = ai_analysis.block_count;
  switch (s.hand) {
    case SIX_BLOCKS_OR_UKEIRE: return blocks == 6 || shanten_mode == 1;
    case SIX_BLOCKS: return blocks == 6;
    case CLOSED: return seat_player[seat].naki_open == 0;
    default: return true;
  }
}

// The step's condition beyond the counts, for t read in case A (which 0) or case B.
bool extra_holds(const step& s, int32_t t, int32_t which) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t in = which == 0 ? 1 : -1;  // toward the inner side of case A's window
  switch (s.extra) {
    case DORA_BESIDE: {
      const bool beside = hai_near(a.dora_value, t, -in) > 0 || hai_near(a.aka_held, t, -in) == 1;
      // "t+3 is not a dora whose red copy is held" read as: not both a dora and its red copy
      // held. A plain dora there, or a red five that is no dora, does not stop the step.
      const bool far_red_dora =
          hai_near(a.dora_value, t, 3 * in) > 0 && hai_near(a.aka_held, t, 3 * in) == 1;
      return beside && !far_red_dora;
    }
    default: return true;
  }
}

const char* const BY_RANK[2][10] = {
    {nullptr, "・カンチャンと両面待ちの複合形（1,3,3,4）", "・カンチャンと両面待ちの複合形（2,4,4,5）",
     "・カンチャンと両面待ちの複合形（3,5,5,6）", "・カンチャンと両面待ちの複合形（4,6,6,7）",
     "・カンチャンと両面待ちの複合形（5,7,7,8）", nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, "・カンチャンと両面待ちの複合形（2,3,3,5）",
     "・カンチャンと両面待ちの複合形（3,4,4,6）", "・カンチャンと両面待ちの複合形（4,5,5,7）",
     "・カンチャンと両面待ちの複合形（5,6,6,8）", "・カンチャンと両面待ちの複合形（6,7,7,9）"},
};

void explain(int32_t seat, const step& s, int32_t t, int32_t which) {
  switch (s.lines) {
    case LINES_RUN_BESIDE:
      frame_explain(seat, "・カンチャンと両面待ちの複合形。それに順子が付いている形",
                    "　6ブロック以上、離れている1枚を落として受けを広くする",
                    "　二度受けが含まれている箇所は落としていくといい");
      return;
    case LINES_BY_RANK: {
      const char* head = BY_RANK[which][t % 10];
      if (head != nullptr) frame_explain(seat, head);
      frame_explain(seat, "　6ブロック以上、離れている1枚を落として受けを広くする",
                    "　6ブロック以上、二度受けが含まれている場合は落としていく");
      return;
    }
    case LINES_IIPEIKOU:
      if (which == 0)
        frame_explain(seat, "・2,3,1,1 の形、一盃口になる牌が2枚以上残っている",
                      "　一盃口ができるのを期待をし、ドラでなければ、右端を捨てる",
                      "　一盃口を考えない場合は、左端の対子を捨てた方が効率は良い");
      else
        frame_explain(seat, "・1,1,3,2 の形、一盃口になる牌が2枚以上残っている",
                      "　一盃口ができるのを期待をし、ドラでなければ、左端を捨てる",
                      "　一盃口を考えない場合は、右端の対子を捨てた方が効率は良い");
      return;
    default: return;
  }
}

// An open hand, or a quick-win hand sure of a yaku, takes every rank once it has six blocks and
// two pairs.
bool widens_band(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (p.naki_open > 0) return true;
  if (p.ai_agari_first != 1) return false;
  return (p.ai_yaku == AI_YAKU_TANYAO && rule.kuitan == 1 && a.yaochuu_count <= 1) ||
         a.yakuhai_sets > 0 || seat_naki[seat].yakuhai_count > 0;
}

}  // namespace

void ai_rule_600_kanchan_ryanmen_compound(int32_t shanten_mode, int32_t dora_guard,
                                          int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (situation_mode == 1 && a.block_count <= 5) return;
  if (situation_mode == 2 &&
      (a.block_count != 5 || seat_kawa[seat].count >= 6 ||
       a.shape_1111_inner_far + a.shape_121_far <= 1))
    return;
  if (situation_mode == 3 && (a.block_count <= 5 || a.toitsu_count <= 1)) return;
  if ((situation_mode == 0 || situation_mode == 1) && a.block_count >= 6 && a.toitsu_count >= 2 &&
      widens_band(seat))
    edge_band = 5;

  const int32_t sm = situation_mode * 1000;
  for (const step& s : STEPS) {
    if (!hand_takes(s, seat, shanten_mode)) continue;
    if (s.kind == MATCH) {
      if (ai_shape_match(seat, shanten_mode, dora_guard, s.pos, 600, sm + s.variant, s.v, 1) == 1)
        return;
      continue;
    }
    const int32_t flags = s.flags | (situation_mode == 2 ? s.flags_situation_2 : 0);
    const frame_case cases[2] = {s.a, s.b};
    frame_found f;
    if (!frame_cases_find(seat, s.order, s.depth, flags, cases, 2, shanten_mode, dora_guard,
                          edge_band, f, [&](int32_t, int32_t, int32_t t, int32_t which) {
                            return !extra_holds(s, t, which);
                          }))
      continue;
    const int32_t t = seat_tehai[seat].hai[f.slot];
    frame_decide(seat, f.slot, 600 + shanten_mode, sm + cases[f.which].sub + dora_guard);
    explain(seat, s, t, f.which);
    return;
  }
}
