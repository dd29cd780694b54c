// Rule 540: in a hand of exactly five blocks, which end of a ryankanchan (1,3,5 or 2,4,6) goes.
// Against a four-tile run of 3-7 the ryankanchan goes rather than the run; from 1,3,5 the 5 or
// the 1 by the calls the hand can make, dora and iishanten; from 1,3,5,7,8,9 and 2,4,6 the side
// whose wait touches a dora or is not furiten stays; from 1,2,2,3,4,6 the only terminal, the 6
// or a 2. The rule's own scans never take a dora; dora_guard is read as a level 0-3.
#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_block/rules_block.h"
#include "ai/rules_loose/frame_walk.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// ---- Reading around a candidate ----
// Each case is written for its forward form; `in` is +1 there and -1 in the mirrored form, so
// at(k) is the tile k ranks inward from the candidate (towards the middle of the suit).
struct around {
  int32_t t;
  int32_t in;
  int32_t held(int32_t k) const { return hai_near(ai_analysis.tehai_count, t, k * in); }
  bool dora(int32_t k) const { return hai_near(ai_analysis.dora_value, t, k * in) > 0; }
  bool red_held(int32_t k) const { return hai_near(ai_analysis.aka_held, t, k * in) != 0; }
  bool red_unseen(int32_t k) const { return hai_near(ai_analysis.aka_unseen, t, k * in) != 0; }
  int32_t known(int32_t k) const { return hai_near(ai_analysis.seen_self, t, k * in); }
  int32_t visible(int32_t k) const { return hai_near(seen_public, t, k * in); }
  bool safe_to_self(int32_t seat, int32_t k) const {
    return hai_near(seat_yomi[seat].anpai, t, k * in) != 0;
  }
  // The rank read from the case's own end of the suit (the forward form's rank).
  int32_t rank() const { return in > 0 ? t % 10 : 10 - t % 10; }
};

// ---- The rule's scans ----

// The extra tests of a scan, beyond its windows.
enum : int8_t {
  X_END,        // the ryankanchan end (1 of 1,3,5): its wait live, its vetoes
  X_END_DORA,   // the same counts, given up only by the dora release
  X_END_CHAIN,  // 1 of 1,3,5,5,6,7: dora release, the 1's own kanchan partner
  X_FAR_DORA,   // 9 of 2,4,6,7,8,9 with the 2 a dora: both kanchan waits live
  X_MIDDLE,     // 5 of 1,3,5: at most one 2 in sight, the 4 no dora
  X_DORA_WAIT,  // 1 of 1,3,5,7,8,9: the wait 4 or the 5 touches a dora
  X_SAFE_WAIT,  // 6 of 2,4,6: at most one 3 in sight; the 3 a dora or the 7 or 8 furiten
};
enum : int8_t { ORDER_SLOTS, ORDER_EDGE };

struct scan_row {
  int8_t order;
  int8_t depth;       // edge first: at most this many distances (and edge_band)
  bool red_too;       // "dora and red": the red five refused as well as a dora
  int8_t extra;
  frame_case a;       // forward; case B is its mirror
  frame_case b;
};

constexpr frame_case END = {window("t-1..t+5: 0, 1|4, 0, 1, 0, 1, 0|3"), 1, 4, FRAME_VETO_NONE, 0};
constexpr frame_case CHAIN = {window("t-1..t+7: 0, 1|4, 0, 1, 0, 2, 1, 1, 0"), 1, 3,
                              FRAME_VETO_NONE, 100};
constexpr frame_case FAR = {window("t-8..t+1: 0, 1, 0, 1, 0, 1, 1, 1, 1|4, 0"), 8, 9,
                            FRAME_VETO_NONE, 200};
constexpr frame_case MIDDLE = {window("t-4..t+2: 1, 0, 1, 0, [1], 0, 0"), 5, 5, FRAME_VETO_NONE,
                               800};
constexpr frame_case DORA_WAIT = {window("t..t+8: [1], 0, 1, 0, 1, 0, 1, 1, 1"), 1, 1,
                                  FRAME_VETO_NONE, 800};
constexpr frame_case SAFE_WAIT = {window("t-5..t+2: 0, 1, 0, 1, 0, [1], 0, 0"), 6, 6,
                                  FRAME_VETO_NONE, 820};
static_assert(mirror(FAR.window) == window("t-1..t+8: 0, 1|4, 1, 1, 1, 0, 1, 0, 1, 0"));
static_assert(mirror(SAFE_WAIT.window) == window("t-2..t+5: 0, 0, [1], 0, 1, 0, 1, 0"));
static_assert(mirror(DORA_WAIT.window) == window("t-8..t: 1, 1, 1, 0, 1, 0, 1, 0, [1]"));

constexpr frame_case with_sub(frame_case c, int16_t sub) {
  c.sub = sub;
  return c;
}
constexpr scan_row END_SCAN_3 = {ORDER_EDGE, 4, true, X_END, with_sub(END, 900),
                                 mirror_case(END, 910)};
constexpr scan_row STEP_3 = {ORDER_SLOTS, 0, true, X_MIDDLE, MIDDLE, mirror_case(MIDDLE, 810)};
constexpr scan_row STEP_4 = {ORDER_SLOTS, 0, true, X_DORA_WAIT, DORA_WAIT,
                             mirror_case(DORA_WAIT, 810)};
constexpr scan_row STEP_7 = {ORDER_SLOTS, 0, false, X_SAFE_WAIT, SAFE_WAIT,
                             mirror_case(SAFE_WAIT, 830)};
constexpr scan_row STEP_12 = {ORDER_EDGE, 4, true, X_END, END, mirror_case(END, 10)};
constexpr scan_row STEP_13 = {ORDER_EDGE, 4, false, X_END_DORA, with_sub(END, 20),
                              mirror_case(END, 30)};
constexpr scan_row STEP_14 = {ORDER_EDGE, 3, false, X_END_CHAIN, CHAIN, mirror_case(CHAIN, 110)};
constexpr scan_row STEP_15 = {ORDER_EDGE, 2, false, X_FAR_DORA, FAR, mirror_case(FAR, 210)};

// Steps 13 and 14 give the end up only when the kanchan that stays beside it touches a dora as
// much as the level asks, and never when the tiles just inside are dora.
bool dora_release(const around& c, int32_t level) {
  if (c.dora(1) || c.dora(2) || c.red_held(2)) return false;
  switch (level) {
    case 0: return true;
    case 1: return c.dora(4) || c.red_held(4);
    case 2:
      return c.dora(3) || c.dora(4) || c.red_held(3) || c.red_held(4) || c.red_unseen(3);
    default:
      return c.dora(3) || c.dora(4) || c.dora(5) || c.red_held(3) || c.red_held(4) ||
             c.red_unseen(3);
  }
}

// The scan's tests beyond its window, for a candidate that fits it.
bool extra_holds(int32_t seat, const around& c, int8_t extra, int32_t level,
                 int32_t situation_mode) {
  // In the end scans one veto flag is cleared once every copy of the inner wait is known: the
  // kanchan beside the end is dead, so the end goes whatever vetoed it (the dora release of
  // steps 13 and 14 included).
  const bool wait_gone = c.known(1) == 4;
  switch (extra) {
    case X_END: {
      if (c.known(3) >= 4 || c.dora(1) || c.dora(2)) return false;
      const bool veto = (c.rank() >= 3 && c.dora(-1)) || c.held(-2) > 0 || c.held(6) > 0 ||
                        (situation_mode != 0 && c.red_held(2));
      return !veto || wait_gone;
    }
    case X_END_DORA: {
      if (c.known(3) >= 4) return false;
      const bool veto = !dora_release(c, level) || c.held(-2) > 0 || c.held(6) > 0;
      return !veto || wait_gone;
    }
    case X_END_CHAIN: {
      if (c.known(3) >= 4) return false;
      const bool veto = !dora_release(c, level) || c.held(-2) > 0;
      return !veto || wait_gone;
    }
    case X_FAR_DORA:
      return c.known(-6) < 4 && c.known(-4) < 4 && c.dora(-7);
    case X_MIDDLE:
      return c.visible(-3) <= 1 && !c.dora(-1);
    case X_DORA_WAIT:
      return (c.dora(3) && c.visible(3) < 4) || c.dora(4) || c.red_held(4);
    case X_SAFE_WAIT:
      return c.visible(-3) <= 1 &&
             (c.dora(-3) || c.safe_to_self(seat, 1) || c.safe_to_self(seat, 2));
    default:
      return false;
  }
}

struct rule_args {
  int32_t seat;
  int32_t shanten_mode;
  int32_t level;
  int32_t situation_mode;
  int32_t edge_band;
};

// The first candidate of the scan in its order, case A before case B within a slot.
bool find(const rule_args& r, const scan_row& s, frame_found& found) {
  const int32_t depth = s.depth < frame_band(r.edge_band) ? s.depth : frame_band(r.edge_band);
  const frame_walk w = s.order == ORDER_SLOTS ? walk_slots() : walk_edge_either(0, depth - 1);
  const int32_t band = s.order == ORDER_SLOTS ? 5 : r.edge_band;
  const int32_t flags = s.red_too ? 0 : FRAME_GUARD_DORA_ONLY;
  found = frame_found{};
  return frame_walk_cases(
      r.seat, w, {&s.a, &s.b}, [&](int32_t slot, int32_t t, int32_t, int32_t which) {
        // Whatever the level, the scans never take a dora.
        if (!frame_candidate(r.seat, slot, r.shanten_mode, 1, band, flags)) return false;
        if (r.situation_mode == 2 &&
            ai_analysis.ukeire_kinds_after[slot] != ai_analysis.ukeire_kinds_best)
          return false;
        if (!extra_holds(r.seat, {t, which == 0 ? 1 : -1}, s.extra, r.level, r.situation_mode))
          return false;
        found = {slot, which};
        return true;
      });
}

bool decide(const rule_args& r, const scan_row& s, frame_found& found) {
  if (!find(r, s, found)) return false;
  const frame_case& c = found.which == 0 ? s.a : s.b;
  frame_decide(r.seat, found.slot, 540 + r.shanten_mode,
               r.situation_mode * 1000 + c.sub + r.level);
  return true;
}

// ---- The matcher steps ----

enum : int8_t { WHEN_ALWAYS, WHEN_ONE_YAOCHUU, WHEN_SM0_NO_PAIR, WHEN_IISHANTEN, WHEN_NO_PAIR };
constexpr int8_t IN_FORCE = -1;  // the shanten_mode in force / the call's dora_guard
enum : int8_t { LINES_NONE, LINES_K, LINES_R1, LINES_R2, LINES_R3 };

struct match_row {
  int8_t when;
  int8_t shanten_mode;  // IN_FORCE or a fixed value
  int8_t dora_guard;    // IN_FORCE (the level passed on) or a fixed value
  int8_t pos;
  shape_vector v;
  int16_t sub;
  int8_t lines;
};

// 1,2,2,3,4,6 (mirrored 4,6,7,8,8,9): the ryankanryan with a run.
constexpr shape_vector RYANKANRYAN = shape("1, 2, 1, 1, 0, 1, 0, 0, any");
constexpr match_row M1 = {WHEN_ONE_YAOCHUU, 0, 1, 1, shape("1, 0, 2, 1, 2, 0, 0, any, any"), 900,
                          LINES_NONE};
constexpr match_row M2 = {WHEN_SM0_NO_PAIR, 0, 1, 6, shape("3, 1, 0, 1, 0, 1, 0, 0, any"), 920,
                          LINES_NONE};
constexpr match_row M5 = {WHEN_ALWAYS, IN_FORCE, 1, 1, shape("1, 0, 1, 0, 1, 3, 0, 0, any"), 800,
                          LINES_NONE};
constexpr match_row M6 = {WHEN_ALWAYS, IN_FORCE, 1, 1, shape("1, 0, 1, 0, 1, 0, 3, 0, 0"), 800,
                          LINES_NONE};
constexpr match_row M8 = {WHEN_ALWAYS, IN_FORCE, 1, 2, shape("0, 1, 0, 1, 0, 1, 3, 0, 0"), 820,
                          LINES_NONE};
constexpr match_row M9 = {WHEN_ALWAYS, IN_FORCE, 1, 2, shape("0, 1, 0, 1, 0, 1, 0, 3, 0"), 820,
                          LINES_NONE};
constexpr match_row M10 = {WHEN_ALWAYS, IN_FORCE, IN_FORCE, 1,
                           shape("1, 0, 1, 0, 2, 1, 1, 0, any"), 700, LINES_NONE};
constexpr match_row M11 = {WHEN_IISHANTEN, 1, 1, 5, shape("1, 0, 1, 0, 1, 0, 0, any, any"), 720,
                           LINES_K};
constexpr match_row M16 = {WHEN_ONE_YAOCHUU, 0, IN_FORCE, 1, RYANKANRYAN, 500, LINES_R1};
constexpr match_row M17 = {WHEN_NO_PAIR, IN_FORCE, IN_FORCE, 6, RYANKANRYAN, 520, LINES_R2};
constexpr match_row M18 = {WHEN_NO_PAIR, IN_FORCE, IN_FORCE, 2, RYANKANRYAN, 540, LINES_R3};

const char* const RYANKANRYAN_HEAD = "・リャンカンリャンに順子が付いた形 (端 1,2,1,1,0,1,0,0)";

void match_lines(int32_t seat, int8_t lines) {
  switch (lines) {
    case LINES_K:
      frame_explain(seat, "・1,3,5 (5,7,9) の形から落とす。受け入れ牌にドラが絡まない",
                    "　イーシャンテンの場合、両面への変化よりテンパイを意識し",
                    "　2(8)と4(6)の残り牌数が同じなら、5の捨てを推奨する方が多い");
      frame_explain(seat, "　スジ引掛けができ、2(8)の方が場に出やすいため");
      break;
    case LINES_R1:
      frame_explain(seat, RYANKANRYAN_HEAD,
                    "　断ヤオを考え、ヤオチュウ牌が1枚だけなので捨ててしまう",
                    "　断ヤオを考えないのであれば、4,6 を落とす方が効率がいい");
      break;
    case LINES_R2:
      frame_explain(seat, RYANKANRYAN_HEAD,
                    "　門前では 4,6 を落としてしまうのが、一番効率がいい");
      break;
    case LINES_R3:
      frame_explain(seat, RYANKANRYAN_HEAD,
                    "　門前では 4,6 を落としてしまうのが、一番効率がいいが",
                    "　ドラなので繋がるのを期待し、変わりに 2,8 を捨てる");
      break;
    default:
      break;
  }
}

bool match(const rule_args& r, const match_row& m) {
  const ai_analysis_record& a = ai_analysis;
  switch (m.when) {
    case WHEN_ONE_YAOCHUU:
      if (a.yaochuu_count != 1 || a.yaochuu_naki != 0) return false;
      break;
    case WHEN_SM0_NO_PAIR:
      if (r.situation_mode != 0 || a.toitsu_count != 0) return false;
      break;
    case WHEN_IISHANTEN:
      if (a.shanten_best != 1) return false;
      break;
    case WHEN_NO_PAIR:
      if (a.toitsu_count != 0) return false;
      break;
    default:
      break;
  }
  const int32_t mode = m.shanten_mode == IN_FORCE ? r.shanten_mode : m.shanten_mode;
  const int32_t guard = m.dora_guard == IN_FORCE ? r.level : m.dora_guard;
  if (ai_shape_match(r.seat, mode, guard, m.pos, 540, r.situation_mode * 1000 + m.sub, m.v, 1) !=
      1)
    return false;
  match_lines(r.seat, m.lines);
  return true;
}

// ---- Situation 3: a four-run of 3-7 (or 1,2,1 there) against a ryankanchan ----

bool four_run_or_121() {
  static constexpr count_window RUN = window("0 0 1 1 1 1 0 0");
  static constexpr count_window R121 = window("0 0 1 2 1 0 0");
  const int32_t* n = ai_analysis.tehai_count;
  for (int32_t s = 0; s < 3; s++) {
    for (int32_t x = 3; x <= 4; x++)
      if (suit_shows_from(n, s, x - 2, RUN)) return true;
    for (int32_t x = 3; x <= 5; x++)
      if (suit_shows_from(n, s, x - 2, R121)) return true;
  }
  return false;
}

void situation_3(rule_args r) {
  const int32_t seat = r.seat;
  const bool early = seat_kawa[seat].count <= 6;
  const bool yakuhai = ai_analysis.yakuhai_sets + seat_naki[seat].yakuhai_count > 0;
  const bool open_tanyao = rule.kuitan == 1 && seat_player[seat].ai_yaku == AI_YAKU_TANYAO;
  if (!early && !yakuhai && !open_tanyao) return;
  if (!four_run_or_121()) return;
  r.shanten_mode = 0;
  frame_found f;
  if (!decide(r, END_SCAN_3, f)) return;
  if (ai_analysis.shape_1111_inner_far >= 1)
    frame_explain(seat, "・3-7で構成された4連続の牌の形がある時、それを順子にするより");
  if (ai_analysis.shape_121_far >= 1)
    frame_explain(seat, "・3-7で構成された0,0,1,2,1,0,0の形がある時、それを順子にするより");
  frame_explain(seat, "　リャンカンチャンの方を落とした方が効率が良くなることが多い",
                "　6巡以内、または、鳴ける場合はリャンカンチャンの方を落とす");
}

}  // namespace

void ai_rule_540_four_run_vs_ryankanchan(int32_t shanten_mode, int32_t dora_guard,
                                         int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (a.block_count != 5) return;
  if (dora_guard > 0) shanten_mode = 0;
  if (situation_mode == 1) {
    if (a.shanten_best != 1) return;
    shanten_mode = 0;
  }
  if (situation_mode == 2) {
    if (a.shanten_best != 1) return;
    shanten_mode = 1;
  }
  const rule_args r = {seat, shanten_mode, dora_guard, situation_mode, edge_band};
  if (situation_mode == 3) {
    situation_3(r);
    return;
  }

  frame_found f;
  if (match(r, M1) || match(r, M2)) return;
  if (a.yakuhai_sets > 0 && decide(r, STEP_3, f)) {
    if (f.which == 0)
      frame_explain(seat, "・1,3,5 の形から落とす。受け入れ牌にドラが絡まない",
                    "　門前は6を引き、両面待ちに変化を期待して1を落としていく",
                    "　副露できる場合は、5を捨て場に出やすい2を受けにするといい");
    else
      frame_explain(seat, "・5,7,9 の形から落とす。受け入れ牌にドラが絡まない",
                    "　門前は4を引き、両面待ちに変化を期待して9を落としていく",
                    "　副露できる場合は、5を捨て場に出やすい8を受けにするといい");
    return;
  }
  if (decide(r, STEP_4, f)) {
    if (f.which == 0)
      frame_explain(seat, "・1,3,5,7,8,9 は良変化を期待し、1を残してこの形を維持する",
                    "　今回は待ちにドラが絡んでいるので、1に見切りをつける");
    else
      frame_explain(seat, "・1,2,3,5,7,9 は良変化を期待し、9を残してこの形を維持する",
                    "　今回は待ちにドラが絡んでいるので、9に見切りをつける");
    return;
  }
  if (match(r, M5) || match(r, M6)) return;
  const bool yaku_for_calls =
      a.yakuhai_sets > 0 || (rule.kuitan == 1 && a.yaochuu_count + a.yaochuu_naki == 0);
  if (a.shanten_best == 1 && yaku_for_calls && decide(r, STEP_7, f)) return;
  if (match(r, M8) || match(r, M9) || match(r, M10) || match(r, M11)) return;
  if (decide(r, STEP_12, f) || decide(r, STEP_13, f) || decide(r, STEP_14, f) ||
      decide(r, STEP_15, f))
    return;
  if (match(r, M16) || match(r, M17)) return;
  match(r, M18);
}
