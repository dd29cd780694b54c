// Rule 300: a closed hand with more pairs than four sets and a head can use gives up one tile
// of the pair worth least: a guest-wind pair, an honour pair whose other copies are all out, a
// pair of 1s (9s) at the edge of its suit, or a pair of 1s (9s) beside a listed shape, so that
// the other blocks keep their acceptance. Most shapes go through ai_shape_match; the honour and
// edge-pair scans are written here. Situation 9 is the early iishanten hand with a shape that
// widens, 90 the seven-block hand, 91 the six-block hand with three pairs; the other modes
// choose an entry gate and run the common list.
#include "ai/rules_loose/rules_loose.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/toitsu_scan.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// ---- Lines ----

constexpr const char* W1[] = {
    "・受けを広くするため、シャンテン数無視でオタ風の対子を落とす",
    "　5ブロック、頭候補が2つ以上、役牌がない、6巡以内",
    "　1,9を含まない延べ単騎、または順子の真ん中が+1枚の形がある",
    "　オタ風の対子を落とし、受けを広くした方が長期的には効率が良い"};
constexpr const char* W2[] = {
    "・受けを広くするため、シャンテン数無視で端にある対子を落とす",
    "　5ブロック、頭候補が2つ以上、役牌がない、6巡以内",
    "　1,9を含まない延べ単騎、または順子の真ん中が+1枚の形がある",
    "　端にある対子を落とし、受けを広くした方が長期的には効率が良い"};
constexpr const char* W3[] = {"・7ブロック、他に頭候補がある、待ちがない字牌の対子を落とす",
                              "　対子が5組ある場合は、落とさずに七対子を狙っていく"};
constexpr const char* W4[] = {"・7ブロック、他に頭候補がある、オタ風の対子を落とす",
                              "　対子が5組ある場合は、落とさずに七対子を狙っていく"};
constexpr const char* W5[] = {"・1,1,3,4,6 (4,6,7,9,9) の形。6ブロック以上、対子3つ以上",
                              "　6(4)は前後をツモり、両面や多面待ちになるのを期待した方が",
                              "　牌効率的には良いことが多い。1(9)の対子を捨てていく",
                              "　状況次第では、1(9)も6(4)も全部落とし、両面待ちで考える"};
constexpr const char* W6[] = {"・対々和や七対子などを狙わない限り、対子が3つ以上あると",
                              "　牌効率が悪くなる。受け牌数の少ないオタ風の対子を落とす",
                              "　平和や断ヤオが付かず、オタ風が頭でも構わない場合は",
                              "　他家の立直に対して、比較的安全に落せるので、残しても良い"};
constexpr const char* W7[] = {"・対々和や七対子などを狙わない限り、対子が3つ以上あると",
                              "　牌効率が悪くなる。繋がりにくい端の対子は落としてしまう"};
// W8 is W7 followed by these two.
constexpr const char* W8_MORE[] = {"・1,1,3,4,4,4,4 (6,6,6,6,7,9,9) の形、頭が2つ以上",
                                   "　カンチャン待ちの2(8)が入ると、カンの選択肢を作ることができる"};
constexpr const char* W9[] = {"・対子3組以上、効率を考え、待ち牌がない字牌は落とす",
                              "　七対子狙いや、頭に確定できる場合は捨てずに活用する"};
constexpr const char* W10[] = {"・頭候補が3つ以上あるので、頭を1つ落としていく",
                               "　役牌の対子は刻子になることを期待して残しておく"};
constexpr const char* W11[] = {"・字牌の対子を落とせば、断ヤオが狙えるので落とす"};

enum : int8_t { LINES_NONE, LINES_W5, LINES_W7, LINES_W8 };

void explain(int32_t seat, const char* const* lines, int32_t n) {
  for (int32_t i = 0; i < n; i++) ai_explain_add(seat, lines[i]);
}
template <std::size_t N>
void explain(int32_t seat, const char* const (&lines)[N]) {
  explain(seat, lines, static_cast<int32_t>(N));
}
void explain_set(int32_t seat, int8_t set) {
  switch (set) {
    case LINES_W5: explain(seat, W5); break;
    case LINES_W7: explain(seat, W7); break;
    case LINES_W8:
      explain(seat, W7);
      explain(seat, W8_MORE);
      break;
    default: break;
  }
}

// ---- Matcher rows ----

// m of a row: a literal 0 or 1, or the rule's own shanten_mode.
constexpr int8_t M_ARG = -1;
struct match_row {
  int8_t m;
  shape_vector v;
  int16_t variant;
  int8_t pos = 1;
  int8_t lines = LINES_NONE;
};

// The rule's state for one call.
struct call {
  int32_t seat;
  int32_t shanten_mode;  // as forced by the entry
  int32_t situation;
  int32_t mark;          // FRAME_ANY_MARK when the relaxed flag test lets every tile through
  int32_t far_loose;     // pairs of 1s (9s) with neither 2 nor 3 (8, 7)
  int32_t spare_honour;  // honour pairs that are no value tile, or whose other copies are out
};

// Each row in order through the matcher (dora guard 1, plan marks respected); the first that
// matches adds its lines and ends the list.
template <std::size_t N>
bool match_rows(const call& c, const match_row (&rows)[N]) {
  for (const match_row& r : rows) {
    const int32_t m = r.m == M_ARG ? c.shanten_mode : r.m;
    if (ai_shape_match(c.seat, m, 1, r.pos, 300, c.situation * 1000 + r.variant, r.v, 1) == 1) {
      explain_set(c.seat, r.lines);
      return true;
    }
  }
  return false;
}

// Situation 91, rows 1 to 7 (before the guest-wind pair) and 9 to 14 (after the stop).
constexpr match_row S91_FIRST[] = {
    {0, shape("2,0,1,3,1,0,0,any,any"), 900},
    {1, shape("1,1,0,2,0,0,any,any,any"), 900},
};
constexpr match_row S91_THREE = {0, shape("1,0,1,0,2,0,0,any,any"), 900};
constexpr match_row S91_MORE[] = {
    {0, shape("2,0,1,0,1,0,0,any,any"), 900},
    {0, shape("2,0,2,1,2,0,0,any,any"), 900},
    {0, shape("2,1,1,1,0,1,0,1,0"), 0},
    {0, shape("2,0,1,1,0,1,0,0,any"), 20, 1, LINES_W5},
};
constexpr match_row S91_LAST[] = {
    {0, shape("2,0,1,4,0,0,any,any,any"), 120, 1, LINES_W8},
    {0, shape("2,0,0,then any"), 100, 1, LINES_W7},
    {1, shape("2,0,1,1,0,0,any,any,any"), 200, 1, LINES_W7},
    {1, shape("2,0,1,1,1,0,0,any,any"), 220, 1, LINES_W7},
    {1, shape("2,0,1,1,1,1,1,0,0"), 240, 1, LINES_W7},
    {1, shape("2,1,1,1,0,0,any,any,any"), 260, 1, LINES_W7},
};

// The common list, in blocks between its gates and inline branches (numbers as in the list).
constexpr match_row C_1[] = {{0, shape("2,0,1,0,1,0,1,0,0"), 900}};
constexpr match_row C_2_3[] = {
    {0, shape("2,0,1,0,1,0,0,any,any"), 900},
    {0, shape("2,0,2,1,2,0,0,any,any"), 900},
};
constexpr match_row C_4_7[] = {
    {1, shape("2,0,1,0,1,2,0,any,any"), 920},
    {1, shape("2,0,1,0,2,1,0,any,any"), 940},
    {1, shape("2,0,1,0,1,0,2,0,any"), 960},
    {1, shape("2,0,1,0,2,0,1,0,any"), 980},
};
constexpr match_row C_8_11[] = {
    {0, shape("2,1,0,1,0,0,any,any,any"), 800},
    {0, shape("2,1,0,1,0,1,1,1,0"), 800},
    {0, shape("2,1,0,1,0,3,0,0,any"), 800},
    {0, shape("2,1,0,1,3,0,0,any,any"), 800},
};
constexpr match_row C_12_17[] = {
    {1, shape("2,1,0,1,2,0,any,any,any"), 820},
    {1, shape("2,1,0,2,1,0,any,any,any"), 840},
    {1, shape("2,1,0,2,1,3,0,any,any"), 840},
    {1, shape("2,1,0,1,0,2,0,any,any"), 860},
    {1, shape("2,1,0,2,0,1,0,any,any"), 880},
    {1, shape("2,1,0,2,0,1,3,0,any"), 880},
};
constexpr match_row C_18_22[] = {
    {0, shape("2,2,1,2,0,then any"), 0},
    {0, shape("2,1,2,0,2,0,any,any,any"), 20},
    {0, shape("2,0,2,0,1,1,0,0,any"), 40},
    {0, shape("2,1,1,1,0,2,0,0,any"), 60},
    {M_ARG, shape("2,0,3,1,1,0,0,any,any"), 80},
};
constexpr match_row C_23_31[] = {
    {M_ARG, shape("2,2,1,1,1,0,0,any,any"), 100},
    {M_ARG, shape("2,2,1,1,1,0,any,any,any"), 120, 2},
    {M_ARG, shape("2,2,1,1,1,0,any,any,any"), 140},
    {M_ARG, shape("2,1,2,2,0,then any"), 160},
    {0, shape("2,2,0,0,then any"), 180},
    {M_ARG, shape("2,2,0,then any"), 200},
    {1, shape("2,0,2,0,then any"), 180},
    {1, shape("2,0,2,0,then any"), 180, 3},
    {M_ARG, shape("2,0,1,0,1,1,1,1,0"), 220},
};
constexpr match_row C_32[] = {{0, shape("2,0,1,4,0,0,any,any,any"), 120, 1, LINES_W8}};
constexpr match_row C_33_37[] = {
    {M_ARG, shape("2,0,0,1,then any"), 400},
    {M_ARG, shape("2,0,0,2,then any"), 400},
    {M_ARG, shape("2,0,0,3,then any"), 400},
    {M_ARG, shape("2,0,0,4,then any"), 400},
    {M_ARG, shape("2,0,0,then any"), 400},
};
constexpr match_row C_38[] = {{0, shape("2,0,0,then any"), 400}};
constexpr match_row C_39_53[] = {
    {M_ARG, shape("2,0,2,0,0,then any"), 420},
    {M_ARG, shape("2,0,3,0,0,then any"), 440},
    {0, shape("2,0,1,1,0,0,any,any,any"), 460},
    {0, shape("2,0,1,1,0,then any"), 460},
    {M_ARG, shape("2,0,1,1,1,0,0,any,any"), 480},
    {M_ARG, shape("2,0,1,0,1,0,0,any,any"), 500},
    {M_ARG, shape("2,1,0,1,2,3,0,0,any"), 520},
    {M_ARG, shape("2,1,0,1,3,then any"), 540},
    {0, shape("2,1,0,2,0,0,any,any,any"), 500},
    {0, shape("2,1,0,2,0,1,1,0,0"), 500},
    {0, shape("2,1,0,2,0,1,1,1,0"), 500},
    {0, shape("2,1,0,2,0,2,0,1,0"), 540},
    {M_ARG, shape("2,0,1,0,1,2,3,0,0"), 560},
    {M_ARG, shape("2,0,1,0,1,3,any,any,any"), 580},
    {M_ARG, shape("2,3,1,0,1,0,0,any,any"), 600},
};
constexpr match_row C_54_55[] = {
    {0, shape("2,then any"), 720},
    {0, shape("2,1,0,then any"), 740},
};
constexpr match_row C_56_58[] = {
    {M_ARG, shape("2,1,0,1,0,then any"), 620},
    {M_ARG, shape("2,1,0,1,0,1,1,0,0"), 640},
    {M_ARG, shape("2,1,0,1,1,1,1,0,0"), 660},
};
constexpr match_row C_59[] = {{M_ARG, shape("3,1,1,0,0,then any"), 680}};
constexpr match_row C_60[] = {{0, shape("2,1,0,1,1,1,1,0,0"), 720}};
constexpr match_row C_61[] = {{0, shape("2,3,0,0,then any"), 400}};

// ---- Inline scans ----

// A pair of 1s with the 2 and 3 not held (mirrored: 9s without 8 and 7), and with only the 2.
constexpr toitsu_case EDGE_PAIR = {.window = window("from t: [2], 0, 0"), .rank_lo = 1, .rank_hi = 1};
constexpr toitsu_case EDGE_PAIR_9 = mirror_toitsu_case(EDGE_PAIR, 0);
constexpr toitsu_case EDGE_PAIR_NEAR = {.window = window("from t: [2], 0"), .rank_lo = 1,
                                        .rank_hi = 1};
constexpr toitsu_case EDGE_PAIR_NEAR_9 = mirror_toitsu_case(EDGE_PAIR_NEAR, 0);
// A pair of 1s beside a 3, 4, 5 run with 6 and 7 not held (mirrored: 9s beside 7, 6, 5).
constexpr toitsu_case EDGE_PAIR_RUN = {.window = window("from t: [2], 0, 1, 1, 1, 0, 0"),
                                       .rank_lo = 1, .rank_hi = 1};
constexpr toitsu_case EDGE_PAIR_RUN_9 = mirror_toitsu_case(EDGE_PAIR_RUN, 0);
// A number pair with neither neighbour held, refused when a tile two ranks away is held.
constexpr toitsu_case BARE_PAIR = {.window = window("from t-1: 0, [2], 0"),
                                   .veto = {window("from t-2: 1+"), window("from t+2: 1+")}};

// The filter's shanten departures: none at all, best shanten only, acceptance when
// shanten_mode asks, acceptance whatever it is.
constexpr int32_t NO_SHANTEN = FRAME_NO_SHANTEN | FRAME_UKEIRE_NEVER;
constexpr int32_t SHANTEN_ONLY = FRAME_UKEIRE_NEVER;
constexpr int32_t SHANTEN_AS_MODE = 0;
constexpr int32_t FULL_TEST = FRAME_UKEIRE_ALWAYS;

// The first slot whose tile passes the filter (dora refused; the red five's slot is no
// concern of these scans) and `fits`; -1 when none. `strict`: the plan's marks always apply.
template <class Fits>
int32_t scan(const call& c, int32_t shanten_flags, bool strict, const Fits& fits, int32_t& which) {
  const int32_t flags = shanten_flags | FRAME_GUARD_DORA_ONLY | FRAME_HONOURS | (strict ? 0 : c.mark);
  return toitsu_find(c.seat, WALK_SLOTS, c.shanten_mode, 5, flags, fits, which);
}

int32_t tehai_count(int32_t t) { return ai_analysis.tehai_count[t]; }

// A guest-wind pair showing k copies on the table (k -1: any).
auto otakaze_seen(const call& c, int32_t k) {
  return [&c, k](int32_t, int32_t t) {
    const bool ok = toitsu_is_otakaze_pair(c.seat, t) && (k < 0 || seen_public[t] == k);
    return ok ? 0 : -1;
  };
}

// A pair of 1s (9s) fitting `a` (`b` for the 9) that shows k copies on the table (k -1: any),
// and, with `clean`, whose 2 and 3 (8 and 7) are no dora.
auto edge_pair(const toitsu_case& a, const toitsu_case& b, int32_t k, bool clean) {
  return [&a, &b, k, clean](int32_t, int32_t t) {
    if (k >= 0 && seen_public[t] != k) return -1;
    const int32_t w = toitsu_first_case(t, a, b);
    if (w < 0 || !clean) return w;
    const int32_t in = w == 0 ? 1 : -1;
    const int32_t* d = ai_analysis.dora_value;
    return hai_near(d, t, in) > 0 || hai_near(d, t, 2 * in) > 0 ? -1 : w;
  };
}

void decide(const call& c, int32_t slot, int32_t reason, int32_t variant) {
  frame_decide(c.seat, slot, reason, c.situation * 1000 + variant);
}

// ---- Counts of the entry and the gates ----

int32_t count_far_loose() {
  static constexpr count_window ROW = window("2 0 0 at 1-3, or mirrored");
  return hand_matches(ai_analysis.tehai_count, ROW);
}
int32_t count_near_loose() {
  static constexpr count_window ROW = window("2 0 at 1-2, or mirrored");
  return hand_matches(ai_analysis.tehai_count, ROW);
}
int32_t count_isolated_inner() {
  static constexpr count_window ROW = window("from t-2: 0, 0, [2], 0, 0");
  int32_t n = 0;
  for (int32_t s = 0; s < 3; s++)
    for (int32_t r = 2; r <= 8; r++)
      if (window_holds(ai_analysis.tehai_count, s * 10 + r, ROW)) n++;
  return n;
}
int32_t count_spare_honour(int32_t seat) {
  int32_t n = 0;
  for (int32_t t = 31; t <= 37; t++)
    if (tehai_count(t) == 2 && (!toitsu_is_yakuhai(seat, t) || seen_public[t] == 2)) n++;
  return n;
}
int32_t count_otakaze(int32_t seat) {
  int32_t n = 0;
  for (int32_t t = 31; t <= 37; t++)
    if (toitsu_is_otakaze_pair(seat, t)) n++;
  return n;
}
// A pair nobody can add to: a 1 (9) without its 2 (8), or an honour, both other copies on the
// table, no dora.
bool has_dead_pair() {
  const int32_t* n = ai_analysis.tehai_count;
  for (int32_t t = 1; t <= 37; t++) {
    if (!is_tile_code(t) || n[t] != 2 || seen_public[t] != 2 || ai_analysis.dora_value[t] != 0)
      continue;
    const int32_t r = t % 10;
    if (t > 30 || (r == 1 && hai_near(n, t, 1) == 0) || (r == 9 && hai_near(n, t, -1) == 0))
      return true;
  }
  return false;
}

bool situation_9_gate(int32_t seat, int32_t far_loose) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  const int32_t widen = a.shape_121_far > 0 || a.shape_1111_inner_far > 0;
  const int32_t widen_one = a.shape_121_far == 1 || a.shape_1111_inner_far == 1;
  if (a.yakuhai_sets != 0 || a.yakuhai_toitsu_live != 0 || a.shanten_best != 1 ||
      a.ukeire_best >= 20 || a.block_count != 5 || a.toitsu_count < 2 || a.toitsu_count > 3 ||
      !widen || a.shape_penchan != 0 || a.shape_single != 0 || seat_kawa[seat].count > 6 ||
      (a.toitsu_count == 2 && a.shape_21_open_inner == 1))
    return false;
  const bool only_pair_yaochuu = a.yaochuu_count == 2 && a.yaochuu_naki == 0;
  const bool no_plan = p.ai_yaku == AI_YAKU_NONE && widen_one;
  const bool honours_to_spare =
      (p.ai_yaku == AI_YAKU_NONE || p.ai_yaku == AI_YAKU_CHIITOI) && a.toitsu_count == 3 &&
      widen_one && a.jihai_toitsu - a.yakuhai_toitsu_live + far_loose >= 3;
  return only_pair_yaochuu || no_plan || honours_to_spare;
}

// ---- Branches ----

// Situation 9: the guest-wind pair, then the bare pair of 1s (9s), then the pair of 1s beside
// 3, 4, 5 — each with the most visible copies first, whatever the shanten.
bool situation_9(const call& c) {
  int32_t which = -1;
  for (int32_t k = 2; k >= 0; k--) {
    const int32_t slot = scan(c, NO_SHANTEN, false, otakaze_seen(c, k), which);
    if (slot >= 0) {
      decide(c, slot, 300 + c.shanten_mode, 0);
      explain(c.seat, W1);
      return true;
    }
  }
  struct edge_row {
    const toitsu_case& a;
    const toitsu_case& b;
    int16_t variant;
  };
  const edge_row rows[] = {{EDGE_PAIR, EDGE_PAIR_9, 100}, {EDGE_PAIR_RUN, EDGE_PAIR_RUN_9, 200}};
  for (const edge_row& r : rows)
    for (int32_t k = 2; k >= 0; k--) {
      const int32_t slot = scan(c, NO_SHANTEN, false, edge_pair(r.a, r.b, k, true), which);
      if (slot >= 0) {
        // These write 300 whatever shanten_mode is.
        decide(c, slot, 300, r.variant + (which == 1 ? 10 : 0));
        explain(c.seat, W2);
        return true;
      }
    }
  return false;
}

// Situation 90: seven blocks; an honour pair with both other copies out, then a guest-wind
// pair with the most visible copies first.
void situation_90(const call& c) {
  const ai_analysis_record& a = ai_analysis;
  int32_t which = -1;
  if (a.toitsu_count >= 2) {
    const int32_t slot = scan(c, NO_SHANTEN, true, [](int32_t, int32_t t) {
      return t > 30 && tehai_count(t) == 2 && seen_public[t] == 2 ? 0 : -1;
    }, which);
    if (slot >= 0) {
      decide(c, slot, 300 + c.shanten_mode, 0);
      explain(c.seat, W3);
      return;
    }
  }
  if (a.toitsu_count - a.yakuhai_toitsu_live >= 2 || a.yakuhai_toitsu_live >= 2) {
    for (int32_t k = 2; k >= 0; k--) {
      const int32_t slot = scan(c, NO_SHANTEN, false, otakaze_seen(c, k), which);
      if (slot >= 0) {
        decide(c, slot, 300 + c.shanten_mode, 20);
        explain(c.seat, W4);
        return;
      }
    }
  }
}

// Situation 91's stop: a far-loose pair that belongs to a shape worth keeping.
bool situation_91_stops(int32_t far_loose) {
  const ai_analysis_record& a = ai_analysis;
  if (a.jihai_toitsu - a.yakuhai_toitsu_live + far_loose == 1 && a.shape_penchan_far > 0)
    return true;
  if (far_loose != 1) return false;
  if (a.shape_2101_far >= 1) return true;
  static constexpr count_window KEEP[] = {window("0 0 1 2 0 1 0 0"), window("0 0 1 0 2 1 0 0")};
  for (int32_t s = 0; s < 3; s++)
    for (int32_t i = 3; i <= 4; i++)
      for (const count_window& w : KEEP)
        if (suit_shows_from(a.tehai_count, s, i - 2, w)) return true;
  return false;
}

void situation_91(const call& c) {
  const ai_analysis_record& a = ai_analysis;
  if (match_rows(c, S91_FIRST)) return;
  if (a.toitsu_count - a.yakuhai_toitsu_live == 2) {
    const match_row rows[] = {S91_THREE};
    if (match_rows(c, rows)) return;
  }
  if (match_rows(c, S91_MORE)) return;
  if (c.far_loose + c.spare_honour >= 2) {
    int32_t which = -1;
    for (int32_t k = 2; k >= 0; k--) {
      const int32_t slot = scan(c, NO_SHANTEN, false, otakaze_seen(c, k), which);
      if (slot >= 0) {
        decide(c, slot, 300 + c.shanten_mode, 20);
        explain(c.seat, W6);
        return;
      }
    }
  }
  if (situation_91_stops(c.far_loose)) return;
  match_rows(c, S91_LAST);
}

void common(const call& c) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[c.seat];
  const int32_t inline_reason = 300 + c.shanten_mode;
  const bool kuitan = rule.kuitan == 1;
  int32_t which = -1;
  int32_t slot = -1;

  // C1: an honour pair with every copy known.
  slot = scan(c, SHANTEN_AS_MODE, false, [](int32_t, int32_t t) {
    return t > 30 && tehai_count(t) == 2 && ai_analysis.seen_self[t] == 4 ? 0 : -1;
  }, which);
  if (slot >= 0) {
    decide(c, slot, inline_reason, 300);
    if (a.toitsu_count >= 3) explain(c.seat, W9);
    return;
  }
  // C2: three pairs besides a live value pair: a guest-wind pair, then a bare number pair.
  if (a.block_count >= 6 && a.toitsu_count >= 3 && a.yakuhai_toitsu_live >= 1) {
    for (int32_t k = 2; k >= 0; k--) {
      slot = scan(c, SHANTEN_ONLY, true, otakaze_seen(c, k), which);
      if (slot >= 0) {
        decide(c, slot, inline_reason, 300);
        explain(c.seat, W10);
        return;
      }
      slot = scan(c, SHANTEN_ONLY, true, [k](int32_t, int32_t t) {
        return seen_public[t] == k && ai_analysis.aka_held[t] == 0 &&
                       toitsu_case_holds(t, BARE_PAIR)
                   ? 0
                   : -1;
      }, which);
      if (slot >= 0) {
        decide(c, slot, inline_reason, 310);
        return;
      }
    }
  }
  // C3: an honour pair other than the winds of the seat and the round stands in the way of an
  // open all-simples hand.
  if (kuitan && p.ai_yaku == AI_YAKU_TANYAO && a.block_count >= 6) {
    const int32_t own_wind = 31 + (c.seat - oya + 4) % 4, round_wind = 31 + bakaze;
    slot = scan(c, SHANTEN_ONLY, true, [own_wind, round_wind](int32_t, int32_t t) {
      return t > 30 && tehai_count(t) == 2 && t != own_wind && t != round_wind ? 0 : -1;
    }, which);
    if (slot >= 0) {
      decide(c, slot, inline_reason, 320);
      explain(c.seat, W11);
      return;
    }
  }
  if (a.block_count >= 6 &&
      (a.toitsu_count >= 3 || a.jihai_toitsu - a.yakuhai_toitsu_live == 1) && match_rows(c, C_1))
    return;
  if (a.block_count >= 6 && a.toitsu_count >= 2 && match_rows(c, C_2_3)) return;
  if (a.block_count >= 5 && kuitan && match_rows(c, C_4_7)) return;
  if (a.block_count >= 6 && match_rows(c, C_8_11)) return;
  if (a.block_count >= 5 && kuitan && match_rows(c, C_12_17)) return;
  if (a.block_count <= 5) return;
  if (match_rows(c, C_18_22)) return;
  if (p.ai_risk != 0 && a.yakuhai_sets == 0 && a.yakuhai_toitsu_live == 1 &&
      a.toitsu_count - a.yakuhai_toitsu_live <= 1)
    return;
  if (match_rows(c, C_23_31)) return;
  // C5: a bare pair of 1s (9s) with every copy known.
  slot = scan(c, SHANTEN_ONLY, false, [](int32_t, int32_t t) {
    return ai_analysis.seen_self[t] == 4 ? toitsu_first_case(t, EDGE_PAIR, EDGE_PAIR_9) : -1;
  }, which);
  if (slot >= 0) {
    decide(c, slot, inline_reason, 300);
    return;
  }
  if (match_rows(c, C_32)) return;
  if (c.situation == 5) return;
  // C7: a guest-wind pair with at most one copy out.
  for (int32_t k = 1; k >= 0; k--) {
    slot = scan(c, SHANTEN_ONLY, false, otakaze_seen(c, k), which);
    if (slot >= 0) {
      decide(c, slot, inline_reason, 310);
      return;
    }
  }
  // C8: two or more loose edge or guest-wind pairs: one with exactly one copy out.
  if (c.far_loose + count_otakaze(c.seat) >= 2) {
    slot = scan(c, SHANTEN_ONLY, false, otakaze_seen(c, 1), which);
    if (slot >= 0) {
      decide(c, slot, inline_reason, 320);
      return;
    }
    slot = scan(c, SHANTEN_ONLY, false, edge_pair(EDGE_PAIR, EDGE_PAIR_9, 1, false), which);
    if (slot >= 0) {
      decide(c, slot, inline_reason, which == 0 ? 330 : 340);
      return;
    }
  }
  if (match_rows(c, C_33_37)) return;
  if (a.jihai_toitsu > 0 && match_rows(c, C_38)) return;
  if (match_rows(c, C_39_53)) return;
  // C10: a pair of 1s (9s) without its 2 (8), keeping the best acceptance; not when it leans on
  // a lone 3 (7), nor while open all-simples is still far.
  const bool tanyao_far =
      kuitan && a.yaochuu_count == 2 && a.shanten_best >= 2 && a.toitsu_count >= 2;
  if (!tanyao_far) {
    slot = scan(c, FULL_TEST, false, [](int32_t, int32_t t) {
      const int32_t w = toitsu_first_case(t, EDGE_PAIR_NEAR, EDGE_PAIR_NEAR_9);
      if (w < 0) return -1;
      const int32_t in = w == 0 ? 1 : -1;
      const int32_t* n = ai_analysis.tehai_count;
      return hai_near(n, t, 2 * in) == 1 && hai_near(n, t, 3 * in) == 0 ? -1 : w;
    }, which);
    if (slot >= 0) {
      decide(c, slot, inline_reason, which == 0 ? 700 : 710);
      return;
    }
  }
  if (tanyao_far && match_rows(c, C_54_55)) return;
  if (match_rows(c, C_56_58)) return;
  if (a.toitsu_count == 2 && match_rows(c, C_59)) return;
  if (kuitan && match_rows(c, C_60)) return;
  if (kuitan) match_rows(c, C_61);
}

}  // namespace

void ai_rule_300_reduce_toitsu(int32_t shanten_mode, int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  switch (p.ai_yaku) {
    case AI_YAKU_CHANTA:
    case AI_YAKU_TOITOI:
    case AI_YAKU_SOMETE:
    case AI_YAKU_SUUANKOU:
    case AI_YAKU_ROUTOU: return;
    case AI_YAKU_CHIITOI:
      if (p.ai_yaku_sub == 1 || a.shanten_best >= 2) return;
      break;
    default: break;
  }
  if (p.naki_open > 0 || a.block_count <= 4 || a.toitsu_count <= 1) return;

  call c{seat, shanten_mode, situation_mode, 0, count_far_loose(), count_spare_honour(seat)};
  // With only two terminal or honour tiles the hand may go for open all-simples: the shanten
  // alone counts, and the plan's marks give way.
  if (a.yaochuu_count == 2) c.shanten_mode = 0;
  if (rule.kuitan == 1 && a.yaochuu_count == 2) c.mark = FRAME_ANY_MARK;
  if (a.toitsu_count == 2 && a.yakuhai_toitsu_live >= 1) return;
  if (a.block_count >= 6 && a.toitsu_count == 2 &&
      count_isolated_inner() + count_near_loose() == 0 && c.spare_honour == 1)
    return;
  if (p.ai_yaku == AI_YAKU_SANSHOKU || p.ai_yaku == AI_YAKU_ITTSU) return;

  switch (situation_mode) {
    case 0:
      if (a.toitsu_count - a.yakuhai_toitsu_live == 1 && a.shape_single > 0) return;
      break;
    case 2:
      if (c.far_loose + c.spare_honour < 2) return;
      break;
    case 3:
      if (a.block_count < 6 || c.far_loose + c.spare_honour < 2) return;
      break;
    case 5:
      if (!has_dead_pair() || a.block_count < 6) return;
      break;
    case 6:
      if (a.block_count < 6 ||
          (count_isolated_inner() + count_near_loose() < 2 && c.spare_honour < 1))
        return;
      break;
    case 7:
      if (a.block_count < 6 || a.toitsu_count < 3) return;
      break;
    case 9:
      if (!situation_9_gate(seat, c.far_loose)) return;
      if (situation_9(c)) return;
      break;
    case 90:
      if (a.block_count == 7 && a.toitsu_kinds <= 4) situation_90(c);
      return;
    case 91:
      if (a.block_count >= 6 && a.toitsu_count >= 3) situation_91(c);
      return;
    default:
      // Modes the schedule never passes (1, 4, 8) have no gate of their own.
      break;
  }
  common(c);
}
