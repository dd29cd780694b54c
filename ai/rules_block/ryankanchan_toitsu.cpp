// Rule 630: a ryankanchan (1, 3, 5) carrying a toitsu on one of its tiles (1,3,3,5 or 1,3,5,5)
// keeps the toitsu, which can still be called, with one kanchan, and drops the outer single;
// 1, 2, 8 and 9 go first whatever the acceptance. At iishanten with six blocks the single
// nearer the middle goes instead (a suji trap at tenpai). Then the compound with a run beside
// it (1,1,3,4,5,6,8), a triplet beside a single, a pair given up from an iipeikou candidate for
// acceptance, and some silent two-toitsu shapes.
#include "ai/rules_block/rules_block.h"

#include <array>

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

const char* const HEADLINE = "・リャンカンチャンと対子の複合形";

// Explanation groups.
enum : int8_t {
  NO_LINES,
  L_IISHANTEN,
  L_TOITSU,
  L_SHORT,
  L_YAKUHAI,
  L_KEEP_PAIR,
  L_DROP_PAIR,
  L_EDGE_ALWAYS,
  L_IIPEIKOU,
};

// Steps that run only in some hands or bands.
enum : int8_t {
  ANY,
  IISHANTEN_OPEN_OR_HONOUR_TRIPLET,  // step 1
  BAND_5,
  BAND_2_VALUE_PAIR,  // step 16: band 2+, one live value pair, two pairs
  BAND_2,
  THREE_PAIRS,  // toitsu_count 3+
};

enum : int8_t { MATCH, SCAN };
constexpr int8_t IN_FORCE = -1;  // a matcher takes the shanten_mode in force

struct step {
  int8_t kind;
  int8_t when = ANY;
  int8_t lines = NO_LINES;
  // A match.
  int8_t shanten_mode = IN_FORCE;
  int8_t pos = 0;
  shape_vector v = {};
  int16_t sub = 0;
  // A scan.
  int8_t order = SCAN_SLOTS;
  int32_t flags = 0;
  int8_t n_cases = 0;
  std::array<frame_case, 4> cases = {};
};

constexpr step match(int8_t when, int8_t pos, shape_vector v, int16_t sub, int8_t lines = NO_LINES,
                     int8_t shanten_mode = IN_FORCE) {
  return {.kind = MATCH, .when = when, .lines = lines, .shanten_mode = shanten_mode, .pos = pos,
          .v = v, .sub = sub};
}
constexpr step scan(int8_t order, int32_t flags, frame_case a, int16_t sub_b, int8_t lines,
                    int8_t when = ANY) {
  return {.kind = SCAN, .when = when, .lines = lines, .order = order, .flags = flags,
          .n_cases = 2, .cases = {a, mirror_case(a, sub_b)}};
}
// The same case reading other known copies and no dora row.
constexpr frame_case known_only(frame_case c, count_window known) {
  c.known = known;
  c.dora = {};
  c.shown = {};
  return c;
}

constexpr count_window HELD_2_BELOW = window("from t-2: 1+");
constexpr count_window HELD_6_ABOVE = window("from t+6: 1+");
// Filters: the guard of the call (steps 2, 4, 5, 19-22), or whatever the guard is.
constexpr int32_t GUARD = 0;
constexpr int32_t GUARD_ALWAYS = FRAME_GUARD_ALWAYS;
constexpr int32_t DORA_ALWAYS = FRAME_GUARD_ALWAYS | FRAME_GUARD_DORA_ONLY;

// g and h at least 1 with g + h = 3 unless a row says otherwise; "unseen": at most three
// copies known to the seat.
constexpr frame_case S2 = {.window = window("from t-1: 0, 1|4, 0, 3, 1|2, 1|2, 0"),
                           .rank_lo = 1, .rank_hi = 5, .sub = 900,
                           .refused = {HELD_2_BELOW, HELD_6_ABOVE},
                           .together = held_sum(3, 4, {3})};
// The single held exactly once; the tile two below refuses it unless a triplet. t+1 and t+3
// unseen, t+1 no dora.
constexpr frame_case S4 = {.window = window("from t-1: 0|3, 1, 0, 1|2, 0, 1|2, 0|3"),
                           .rank_lo = 1, .rank_hi = 5, .sub = 0,
                           .refused = {window("from t-2: 1|2|4"), HELD_6_ABOVE},
                           .together = held_sum(2, 4, {3}),
                           .known = window("from t+1: <=3, any, <=3"),
                           .dora = window("from t+1: 0")};
constexpr frame_case S5 = known_only(S4, window("from t+3: <=3"));
constexpr frame_case S19 = {.window = window("from t-1: 0, 1|4, 0, 1|2, 0, 1|2, 1, 1, 1, 0"),
                            .rank_lo = 1, .rank_hi = 2, .sub = 420,
                            .together = held_sum(2, 4, {3}), .known = window("from t+3: <=3")};
// a and b each 0 or 3, not both 3; g + h = 3 or 6 with g or h a 2. t+3 unseen; t+1 no dora
// and not all on the table.
constexpr frame_case S20 = {.window = window("from t-2: 0|3, 0|3, 1|4, 0, 1|2|4, 0, 1|2|4, 0"),
                            .rank_lo = 2, .rank_hi = 5, .sub = 100,
                            .refused = {window("from t-2: 3, 3"), window("from t-3: 1+"),
                                        HELD_6_ABOVE},
                            .together = held_sum(2, 4, {3, 6}),
                            .known = window("from t+3: <=3"), .dora = window("from t+1: 0"),
                            .shown = window("from t+1: <=3")};
constexpr frame_case S21 = known_only(S20, S20.known);
constexpr frame_case S22_FIRST = {.window = window("from t-3: 0, 1, 1, 2, 0, 1|2, 0, 1|2, 0"),
                                  .rank_lo = 3, .rank_hi = 5, .sub = 500,
                                  .refused = {HELD_6_ABOVE}, .together = held_sum(2, 4, {3}),
                                  .known = window("from t+3: <=3")};
constexpr frame_case S22_THIRD = {.window = window("from t-7: 0, 1, 1, 2, 0, 2, 0, 1|4, 0"),
                                  .rank_lo = 7, .rank_hi = 9, .sub = 520,
                                  .refused = {window("from t+2: 1+")},
                                  .known = window("from t-3: <=3")};
constexpr frame_case S23 = {.window = window("from t-2: 0, 0, 2, 1, 2, 0, 2, 0|3"), .rank_lo = 2,
                            .rank_hi = 5, .sub = 600};
constexpr frame_case S24 = {.window = window("from t-3: 0, 0, 1, 2, 0, 1, 0, 2, 0"), .rank_lo = 3,
                            .rank_hi = 5, .sub = 700};
constexpr frame_case S25 = {.window = window("from t-1: 0, 1|4, 0, 2, 0, 1, 0, 2, 0"),
                            .rank_lo = 1, .rank_hi = 3, .sub = 800,
                            .refused = {HELD_2_BELOW, window("from t+8: 1+")}};
constexpr frame_case S26 = {.window = window("from t-5: 0, 2, 0, 1, 0, 2, 1, 3, 0"), .rank_lo = 5,
                            .rank_hi = 7, .sub = 820,
                            .refused = {window("from t-6: 1+"), window("from t+4: 1+")}};

constexpr step step_22() {
  step s = scan(SCAN_EDGE_FIRST, GUARD, S22_FIRST, 510, L_SHORT);
  s.n_cases = 4;
  s.cases[2] = S22_THIRD;
  s.cases[3] = mirror_case(S22_THIRD, 530);
  return s;
}

constexpr shape_vector RUN_BESIDE_PAIR = shape("2, 0, 1, 1, 1, 1, 0, 1, 0");

// clang-format off
constexpr step STEPS[] = {
    /*  1 */ match(IISHANTEN_OPEN_OR_HONOUR_TRIPLET, 5, shape("1, 0, 2, 0, 1, 0, 0, any, any"), 980, L_IISHANTEN),
    /*  2 */ scan(SCAN_SLOTS, GUARD, S2, 910, NO_LINES),
    /*  3 */ match(ANY, 8, shape("0, 1, 0, 1, 0, 2, 0, 1, 0"), 840),
    /*  4 */ scan(SCAN_EDGE_FIRST, GUARD, S4, 10, L_TOITSU),
    /*  5 */ scan(SCAN_EDGE_FIRST, GUARD, S5, 10, L_TOITSU),
    /*  6 */ match(BAND_5, 5, shape("2, 0, 2, 1, 2, 0, 1, 1, any"), 20),
    /*  7 */ match(ANY, 1, shape("1, 0, 2, 1, 1, 1, 0, 1, 0"), 40),
    /*  8 */ match(ANY, 8, shape("1, 0, 2, 1, 1, 1, 0, 1, 0"), 40),
    /*  9 */ match(ANY, 1, shape("1, 0, 1, 1, 1, 2, 0, 1, 0"), 60),
    /* 10 */ match(ANY, 8, shape("1, 0, 1, 1, 1, 2, 0, 1, 0"), 60),
    /* 11 */ match(ANY, 1, shape("1, 0, 1, 0, 2, 0, 1, 1, 1"), 100, L_SHORT),
    /* 12 */ match(ANY, 1, shape("1, 0, 2, 0, 1, 0, 1, 1, 1"), 120, L_SHORT),
    /* 13 */ match(ANY, 5, shape("1, 0, 2, 0, 1, 0, 1, 1, 1"), 120, L_SHORT),
    /* 14 */ match(BAND_5, 5, shape("2, 0, 1, 0, 1, 0, 1, 1, 1"), 140, L_SHORT),
    /* 15 */ match(BAND_5, 3, shape("2, 0, 1, 0, 1, 0, 1, 1, 1"), 140, L_SHORT),
    /* 16 */ match(BAND_2_VALUE_PAIR, 8, RUN_BESIDE_PAIR, 160, L_YAKUHAI, 0),
    /* 17 */ match(BAND_2, 8, RUN_BESIDE_PAIR, 160, L_KEEP_PAIR),
    /* 18 */ match(ANY, 1, RUN_BESIDE_PAIR, 160, L_DROP_PAIR),
    /* 19 */ scan(SCAN_EDGE_FIRST, GUARD, S19, 430, L_EDGE_ALWAYS),
    /* 20 */ scan(SCAN_EDGE_FIRST, GUARD, S20, 110, L_SHORT),
    /* 21 */ scan(SCAN_EDGE_FIRST, GUARD, S21, 110, L_SHORT),
    /* 22 */ step_22(),
    /* 23 */ scan(SCAN_EDGE_FIRST, GUARD_ALWAYS, S23, 610, L_IIPEIKOU),
    /* 24 */ scan(SCAN_EDGE_FIRST, GUARD_ALWAYS, S24, 710, NO_LINES, THREE_PAIRS),
    /* 25 */ scan(SCAN_SLOTS, DORA_ALWAYS, S25, 810, NO_LINES),
    /* 26 */ scan(SCAN_SLOTS, DORA_ALWAYS, S26, 830, NO_LINES),
};
// clang-format on

struct call {
  int32_t seat;
  int32_t shanten_mode;
  int32_t dora_guard;
  int32_t situation_mode;
  int32_t edge_band;
  int32_t note;  // N: 1 open with pairs, 2 a quick win sure of a yaku
};

bool step_runs(const call& c, const step& s) {
  const ai_analysis_record& a = ai_analysis;
  switch (s.when) {
    case IISHANTEN_OPEN_OR_HONOUR_TRIPLET:
      return a.shanten_best == 1 && a.block_count == 6 && a.toitsu_count == 1 &&
             (seat_player[c.seat].naki_open > 0 || frame_honour_triplet_held()) && c.edge_band == 5;
    case BAND_5: return c.edge_band == 5;
    case BAND_2_VALUE_PAIR:
      return c.edge_band >= 2 && a.yakuhai_toitsu_live == 1 && a.toitsu_count == 2;
    case BAND_2: return c.edge_band >= 2;
    case THREE_PAIRS: return a.toitsu_count >= 3;
    default: return true;
  }
}

// The edge-or-call line: by the discarded rank, else by the note level.
void edge_or_call(const call& c, int32_t t) {
  const int32_t r = t % 10;
  if (r <= 2 || r >= 8)
    frame_explain(c.seat, "　端にある時は受け入れ牌数関係なく、1,2,8,9を捨てていく");
  else if (c.note == 1)
    frame_explain(c.seat, "　鳴いていくことを考え、ポンできる対子の形を残している");
  else if (c.note == 2)
    frame_explain(c.seat, "　鳴いていくことも考え、ポンできる対子の形を残している");
}

void explain(const call& c, int8_t group, int32_t t) {
  const int32_t seat = c.seat;
  const char* const ONE_OF = "　1(9)か8(2)のどちらかを落として、2ブロックで考えた方が効率が良い";
  switch (group) {
    case L_IISHANTEN:
      frame_explain(seat, HEADLINE, "　イーシャンテン。副露を前提にし、受け入れ牌数の多さよりも",
                    "　テンパイ時の待ち牌を考えて、スジ引掛けが選べる形にしている");
      return;
    case L_TOITSU:
      frame_explain(seat, HEADLINE);
      if (ai_analysis.toitsu_count == 2)
        frame_explain(seat, "　対子が2つの時はリャンカンチャンにするより、待ち牌の種類が1つ多い");
      edge_or_call(c, t);
      return;
    case L_SHORT:
      frame_explain(seat, HEADLINE);
      edge_or_call(c, t);
      return;
    case L_YAKUHAI:
      frame_explain(seat, "・リャンカンチャンと対子の複合に順子が付いている形",
                    "　端の方のどちらかを落として、2ブロックで考えた方が効率が良い",
                    "　役牌を刻子にする前提で考え、頭としてそのまま使える形にしている");
      return;
    case L_KEEP_PAIR:
      frame_explain(seat, "・1,1,3,4,5,6,8 ( 2,4,5,6,7,9,9 ) の形", ONE_OF,
                    "　受け入れ牌が多い方を残す。基本的には対子が2つ以下は対子を残す");
      if (c.note == 1)
        frame_explain(seat, "　鳴いていくことを考え、ポンできる対子の形を残している");
      return;
    case L_DROP_PAIR:
      frame_explain(seat, "・1,1,3,4,5,6,8 ( 2,4,5,6,7,9,9 ) の形", ONE_OF,
                    "　受け入れ牌が多い方を残す。基本的には対子が3つ以上は対子を捨てる");
      return;
    case L_EDGE_ALWAYS:
      frame_explain(seat, HEADLINE, "　端にある時は受け入れ牌数関係なく、1,2,8,9を捨てていく");
      return;
    case L_IIPEIKOU:
      if (seat_player[seat].naki_open == 0 && c.shanten_mode == 1)
        frame_explain(seat, "・一盃口はあきらめ、受け入れ牌数の広さを重視して捨てる");
      return;
    default: return;
  }
}

// Edge-first steps walk the distances inside the band (their cases' ranks say which distances
// they take: step 19 only the 1s, 2s, 8s and 9s); one-pass steps keep to the band as a filter.
bool run_step(const call& c, const step& s) {
  if (!step_runs(c, s)) return false;
  const int32_t sm = c.situation_mode * 1000;
  if (s.kind == MATCH) {
    const int32_t mode = s.shanten_mode == IN_FORCE ? c.shanten_mode : s.shanten_mode;
    if (ai_shape_match(c.seat, mode, c.dora_guard, s.pos, 630, sm + s.sub, s.v, 1) != 1)
      return false;
    explain(c, s.lines, seat_tehai[c.seat].hai[seat_tehai[c.seat].discard_slot]);
    return true;
  }
  frame_found f;
  if (!frame_cases_find(c.seat, s.order, FRAME_BAND_ARG, s.flags, s.cases.data(), s.n_cases,
                        c.shanten_mode, c.dora_guard, c.edge_band, f))
    return false;
  frame_decide(c.seat, f.slot, 630 + c.shanten_mode, sm + s.cases[f.which].sub + c.dora_guard);
  explain(c, s.lines, seat_tehai[c.seat].hai[f.slot]);
  return true;
}

}  // namespace

void ai_rule_630_ryankanchan_toitsu(int32_t shanten_mode, int32_t dora_guard,
                                    int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  call c = {seat, shanten_mode, dora_guard, situation_mode, frame_band(edge_band), 0};
  if (p.naki_open > 0 && a.toitsu_count >= 2) {
    c.edge_band = 5;
    c.note = 1;
  }
  if (p.ai_agari_first == 1) {
    const bool sure_yaku = (p.ai_yaku == AI_YAKU_TANYAO && rule.kuitan == 1 && a.yaochuu_count <= 1) ||
                           a.yakuhai_sets > 0 || seat_naki[seat].yakuhai_count > 0;
    if (sure_yaku && a.shape_penchan == 0) {
      c.edge_band = 5;
      if (c.note == 0) c.note = 2;
    }
    if (a.yakuhai_toitsu_live == 1 && a.toitsu_count <= 2) {
      c.shanten_mode = 0;
      c.edge_band = 5;
    }
  }
  if (situation_mode == 1 && a.block_count <= 5) return;
  for (const step& s : STEPS)
    if (run_step(c, s)) return;
}
