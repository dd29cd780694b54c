// Rule 790: a number triplet with a single or a short run just beside it (1 _ 3 3 3 4,
// 2 3 3 3 5): the triplet and its neighbours already give the acceptance, so the loose single
// beside them goes. Fixed one-suit shapes through the shape matcher first, then scans of its own
// from the edges inward.
#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/frame_walk.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_shape/rules_shape.h"
#include "state/match_state.h"

namespace {

// ---- The matcher calls ----

enum : int8_t { WHEN_ALWAYS, WHEN_FIVE_BLOCKS, WHEN_OPEN_TANYAO };
constexpr int8_t GUARD_PASSED = -1;
struct match_row {
  int8_t when;
  int8_t shanten_mode;
  int8_t dora_guard;  // GUARD_PASSED: the call's dora_guard
  int8_t pos;
  shape_vector v;
  int16_t detail;
};
constexpr match_row MATCHES[] = {
    {WHEN_ALWAYS, 1, GUARD_PASSED, 1, shape("1, 0, 4, 1, 1, 0, any, any, any"), 600},
    {WHEN_FIVE_BLOCKS, 1, GUARD_PASSED, 1, shape("1, 0, 3, 1, 1, 0, any, any, any"), 700},
    {WHEN_FIVE_BLOCKS, 1, GUARD_PASSED, 1, shape("1, 0, 3, 2, 0, any, any, any, any"), 720},
    {WHEN_ALWAYS, 0, GUARD_PASSED, 1, shape("1, 0, 3, 0, 1, 0, 0, any, any"), 800},
    {WHEN_ALWAYS, 0, GUARD_PASSED, 1, shape("1, 0, 3, 1, 0, 0, any, any, any"), 820},
    {WHEN_ALWAYS, 0, GUARD_PASSED, 1, shape("1, 3, 0, 1, 0, 0, any, any, any"), 840},
    {WHEN_ALWAYS, 0, GUARD_PASSED, 3, shape("3, 0, 1, 3, 1, 1, 0, 0, any"), 860},
    {WHEN_OPEN_TANYAO, 0, 1, 2, shape("0, 1, 3, 0, 1, 0, 0, any, any"), 900},
};

// ---- The scans ----

struct scan_row {
  frame_walk walk;
  bool band;          // the rule's edge_band applies
  bool needs_mode_1;  // run only with shanten_mode 1
  bool lines;
  frame_case a;
  frame_case b;
  bool edge_ukeire_only = false;  // the acceptance test of shanten_mode 1 only at distance 0
  bool far_veto = false;          // a tile held two ranks beyond the triplet refuses
};

// A veto on "held other than 0 or 3 times" is the frame's not-a-triplet veto.
constexpr frame_case A1 = {window("from t-1: 0, 1|4, 0, 3, 1, 0"), 1, 5,
                           FRAME_VETO_BELOW_NOT_TRIPLET, 920};
constexpr frame_case C2 = {window("from t-3: 1, 1, 0, [1|4], 0, 3, 1, 0"), 5, 5, FRAME_VETO_NONE,
                           940};
constexpr frame_case E3 = {window("from t-1: 0, 1|4, 0, 3"), 1, 7, FRAME_VETO_BELOW, 20};
constexpr frame_case G4 = {window("from t-1: 0, 2, 1, 1, 3, 0"), 1, 6, FRAME_VETO_BELOW, 200};
constexpr frame_case I5 = {window("from t-1: 0, 1|4, 0, 3, 0"), 1, 7, FRAME_VETO_BELOW_NOT_TRIPLET,
                           10};
constexpr frame_case K6 = {window("from t-5: 0, 0|1, 1, 1, 0, [1|4], 0, 3"), 5, 7, FRAME_VETO_NONE,
                           110};
constexpr frame_case M7 = {window("from t-3: 0, 0, 1, [2], 1, 3, 0"), 3, 7, FRAME_VETO_NONE, 300};
constexpr frame_case O8 = {window("from t-1: 0, 1|4, 0, 3, 1, 1, 1"), 1, 4,
                           FRAME_VETO_BELOW_NOT_TRIPLET, 400};
constexpr frame_case Q9 = {window("from t-1: 0, 1|4, 0, 3, 3"), 1, 7, FRAME_VETO_BELOW_NOT_TRIPLET,
                           420};

// Scan 5's cases meet the candidate at rank d+1 or 7-d (the single below its triplet) and at
// rank d+3 or 9-d (above it); scan 9 likewise.
constexpr frame_walk SINGLE_AND_TRIPLET = {0, 3, {1, 3, 0, 0}, {7, 9, 0, 0}};

constexpr scan_row SCAN1 = {walk_edge_either(0, 4), false, false, true, A1, mirror_case(A1, 930),
                            true};
constexpr scan_row SCAN2 = {walk_slots(), false, false, true, C2, mirror_case(C2, 950)};
constexpr scan_row SCAN3 = {walk_edge_either(0, 4), true, false, false, E3, mirror_case(E3, 30),
                            false, true};
constexpr scan_row SCAN4 = {walk_slots(), true, false, false, G4, mirror_case(G4, 210)};
// Case j writes the same value as case e of scan 3.
constexpr scan_row SCAN5 = {SINGLE_AND_TRIPLET, true, false, false, I5, mirror_case(I5, 20)};
constexpr scan_row SCAN6 = {walk_slots(), true, false, false, K6, mirror_case(K6, 120)};
constexpr scan_row SCAN7 = {walk_slots(), true, false, false, M7, mirror_case(M7, 310)};
constexpr scan_row SCAN8 = {walk_edge_paired(0, 3), true, true, false, O8, mirror_case(O8, 410)};
constexpr scan_row SCAN9 = {SINGLE_AND_TRIPLET, true, true, false, Q9, mirror_case(Q9, 430)};

static_assert(SCAN1.b.window == window("from t-4: 0, 1, 3, 0, [1|4], 0"));
static_assert(SCAN2.b.window == window("from t-4: 0, 1, 3, 0, [1|4], 0, 1, 1"));
static_assert(SCAN3.b.window == window("from t-2: 3, 0, [1|4], 0"));
static_assert(SCAN4.b.window == window("from t-4: 0, 3, 1, 1, 2, 0"));
static_assert(SCAN5.b.window == window("from t-3: 0, 3, 0, [1|4], 0"));
static_assert(SCAN6.b.window == window("from t-2: 3, 0, [1|4], 0, 1, 1, 0|1, 0"));
static_assert(SCAN7.b.window == window("from t-3: 0, 3, 1, 2, 1, 0, 0"));
static_assert(SCAN8.b.window == window("from t-5: 1, 1, 1, 3, 0, [1|4], 0"));
static_assert(SCAN9.b.window == window("from t-3: 3, 3, 0, [1|4], 0"));
static_assert(SCAN5.b.rank_lo == 3 && SCAN5.b.rank_hi == 9);

struct rule_args {
  int32_t seat;
  int32_t shanten_mode;
  int32_t dora_guard;
  int32_t situation_mode;
  int32_t edge_band;
};

bool scan(const rule_args& r, const scan_row& s) {
  if (s.needs_mode_1 && r.shanten_mode != 1) return false;
  frame_found f;
  const bool found = frame_walk_cases(
      r.seat, s.walk, {&s.a, &s.b}, [&](int32_t slot, int32_t t, int32_t d, int32_t w) {
        // Scan 1 asks for the best acceptance (shanten_mode 1) only of the 1s and 9s.
        const int32_t flags = s.edge_ukeire_only && d > 0 ? FRAME_UKEIRE_NEVER : 0;
        if (!frame_candidate(r.seat, slot, r.shanten_mode, r.dora_guard, s.band ? r.edge_band : 5,
                             flags))
          return false;
        if (s.far_veto && hai_near(ai_analysis.tehai_count, t, w == 0 ? 4 : -4) > 0)
          return false;
        f = {slot, w};
        return true;
      });
  if (!found) return false;
  const frame_case& c = f.which == 0 ? s.a : s.b;
  frame_decide(r.seat, f.slot, 790 + r.shanten_mode,
               r.situation_mode * 1000 + c.sub + r.dora_guard);
  if (s.lines)
    frame_explain(r.seat, "・受け入れ牌の隣に刻子と両面待ちの複合がある",
                  "　受け入れ牌数が変わらないのであれば捨ててしまう");
  return true;
}

bool number_triplet_held() {
  for (int32_t t = 1; t < 30; t++)
    if (is_tile_code(t) && ai_analysis.tehai_count[t] >= 3) return true;
  return false;
}

// On a half-flush plan: a lone honour that is no dora, or a number tile of another suit.
bool off_the_flush(int32_t seat) {
  const tehai& h = seat_tehai[seat];
  const int32_t suit = seat_player[seat].ai_yaku_sub;
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    const int32_t t = h.hai[slot];
    if (!is_tile_code(t)) continue;
    if (t > 30) {
      if (ai_analysis.tehai_count[t] == 1 && ai_analysis.dora_value[t] == 0) return true;
    } else if (t / 10 != suit) {
      return true;
    }
  }
  return false;
}

}  // namespace

void ai_rule_790_koutsu_beside_ukeire(int32_t shanten_mode, int32_t dora_guard,
                                      int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  const int32_t fukugou = fukugou_count();
  const int32_t shuntsu_taatsu = shuntsu_taatsu_count();
  const int32_t g = a.shape_1111_far + a.shape_1111111_far + a.shape_run_gap + a.shape_112 +
                    a.shape_103_open + a.shape_13_open - a.shape_1301_far;
  const bool plain = a.toitsu_count == 0 && fukugou <= 2 && shuntsu_taatsu == 0;

  if (!number_triplet_held()) return;
  if (a.block_count <= 3 || (a.block_count == 4 && dora_guard == 0)) return;
  if (edge_band <= 2 && (a.toitsu_count >= 1 || fukugou >= 2) && a.block_count >= 5 &&
      dora_guard == 1)
    shanten_mode = 0;
  if (p.ai_yaku == AI_YAKU_SOMETE && off_the_flush(seat)) return;
  if (situation_mode == 3 && shanten_mode == 0 && (a.block_count <= 5 || plain)) return;
  if (situation_mode == 4 && plain) return;
  if (situation_mode == 5) {
    if (a.block_count <= 4 || a.shanten_best != 1) return;
    shanten_mode = 1;
  }
  if (shanten_mode == 0 && g == 1 && a.shanten_best == 1 && plain) return;
  if (a.toitsu_count == 0 && dora_guard == 0) return;

  for (const match_row& m : MATCHES) {
    if (m.when == WHEN_FIVE_BLOCKS && a.block_count != 5) continue;
    if (m.when == WHEN_OPEN_TANYAO && !(p.naki_open > 0 && p.ai_yaku == AI_YAKU_TANYAO)) continue;
    const int32_t guard = m.dora_guard == GUARD_PASSED ? dora_guard : m.dora_guard;
    if (ai_shape_match(seat, m.shanten_mode, guard, m.pos, 790,
                       situation_mode * 1000 + m.detail, m.v, 1) != 1)
      continue;
    if (m.when == WHEN_OPEN_TANYAO)
      frame_explain(seat, "・2,3,3,3,5 (5,7,7,7,8) の形、食いタン狙い、副露",
                    "　1(9)でフリテンになる可能性があるため、2(8)の方を捨ててしまう");
    return;
  }

  const rule_args r = {seat, shanten_mode, dora_guard, situation_mode, edge_band};
  for (const scan_row* s : {&SCAN1, &SCAN2, &SCAN3, &SCAN4, &SCAN5, &SCAN6, &SCAN7, &SCAN8,
                            &SCAN9})
    if (scan(r, *s)) return;
}
