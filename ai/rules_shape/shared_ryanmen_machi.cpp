// Rule 770: a pair at the end of, or inside, a run of singles of one suit, above all two
// ryanmen whose waits overlap (0,1,1,0,1,1,2,0: the left ryanmen and the right shape wait on
// the same tile). One tile of the pair (in one case of a triplet) goes so that one side becomes
// a fixed run. Its checks beyond the shape (a kanchan partner, a triplet or an empty rank
// further out) are cells of its windows; only the overlapping-wait cases write lines.
#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/frame_walk.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_shape/rules_shape.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// ---- The direct cases ----

// Tests beyond a case's window, written for the case as listed; `side` turns them for its
// reflection (+1: as written).
enum : int8_t {
  ALSO_NONE,
  ALSO_FAR_NO_DORA,  // the tile 4 ranks out (side) is no dora and no unseen red five
  ALSO_ONE_SINGLE,   // of the two tiles just beside the pair (side), one is held exactly once
  ALSO_SUM_3,        // the counts at t-3 and t+3 sum to 3
  ALSO_NOT_BOTH,     // t-4 and t+4 are not both held
};
struct case_row {
  frame_case c;
  int8_t also = ALSO_NONE;
  int8_t side = 1;
};
constexpr case_row reflected(const case_row& r, int16_t sub) {
  return {mirror_case(r.c, sub), r.also, static_cast<int8_t>(-r.side)};
}

enum : int32_t { RED_ALLOWED = 1 << 8, NO_BAND = 1 << 9 };  // beside the frame's flags
struct step_row {
  frame_walk walk;
  int32_t flags;
  int8_t cases;
  case_row c[2];
};

constexpr frame_case row(const count_window& w, int8_t lo, int8_t hi, int16_t sub) {
  return {w, lo, hi, FRAME_VETO_NONE, sub};
}

constexpr case_row C1 = {row(window("from t-2: 0, 0, [2], 1, 1, 1, 1|2, 2, 0, 0"), 1, 4, 700)};
constexpr case_row C2 = {row(window("from t-2: 0, 0, [2], 1, 2, 1, 2, 1, 0, 0"), 1, 3, 720)};
constexpr case_row C3 = {row(window("from t-2: 0, 0, [2], 1, 1, 2, 0|3, 0|3"), 1, 6, 0),
                         ALSO_FAR_NO_DORA, 1};
constexpr case_row C4 = {row(window("from t-2: 0, 0, [2], 1, 1, 2, 0|3, 0|3"), 1, 6, 20)};
constexpr case_row C5 = {row(window("from t-4: 0, 2, 1, 1, [2], 0|3, 1, 2, 1, 0"), 4, 5, 50)};
constexpr case_row C6 = {row(window("from t-1: 0, [2], 1, 1, 2, 0|3, 1, 2, 1, 0"), 1, 2, 70)};
constexpr case_row C7 = {row(window("from t-3: 0, 1, 1, [2], 0, 1, 1, 0"), 3, 5, 420)};
constexpr case_row C9 = {row(window("from t-6: 0, 1|4, 1|4, 0, 1|4, 1|4, [2], 0, 0|3"), 6, 9, 100),
                         ALSO_ONE_SINGLE, -1};
constexpr case_row C10 = {row(window("from t-3: 0|3, 1|4, 1|4, [2], 0, 0|3"), 3, 9, 100),
                          ALSO_ONE_SINGLE, -1};
constexpr case_row C11 = {row(window("from t-6: 0, 1, 1|3, 1, 1, 1, [2], 0, 0"), 6, 9, 210)};
constexpr case_row C12 = {row(window("from t-5: 0, 1, 1, 2, 1, [2], 0, 0"), 5, 9, 230)};
constexpr case_row C13 = {row(window("from t-2: 0, 0, [2], 1, 2, 1, 1, 2, 0"), 1, 4, 260)};
constexpr case_row C14 = {row(window("from t-3: 0, 1, 1, [2], 0, 1, 1, 0|1, 0"), 3, 5, 400)};
constexpr case_row C15 = {row(window("from t-7: 0, 2, 1, 1, 1, 1, 1, [2], 0"), 7, 9, 500)};
constexpr case_row C16 = {row(window("from t-7: 0, 1, 1, 1, 2, 1, 1, [2], 0"), 7, 9, 600)};
constexpr case_row C17 = {row(window("from t-4: 0, 1|2, 1, 1, [2], 1, 1, 1|2, 0"), 4, 6, 620),
                          ALSO_SUM_3, 1};
constexpr case_row C19_NO_PAIR = {row(window("from t-6: 0, 0, 2, 1, 1, 1, [2], 1, 0"), 5, 8, 700)};
constexpr case_row C19_PAIR = {row(window("from t-2: 0, 0, [2], 1, 1, 1, 2, 1, 0"), 1, 4, 720)};
constexpr case_row C20 = {row(window("from t-3: 0, 1, 1, [3], 1, 1, 0"), 3, 7, 800), ALSO_NOT_BOTH,
                          1};

constexpr step_row STEP1 = {walk_slots(), RED_ALLOWED | NO_BAND, 2, {C1, reflected(C1, 710)}};
constexpr step_row STEP2 = {walk_slots(), RED_ALLOWED, 2, {C2, reflected(C2, 730)}};
constexpr step_row STEP3 = {walk_edge_paired(0, 5), 0, 2, {C3, reflected(C3, 10)}};
constexpr step_row STEP4 = {walk_edge_paired(0, 5), 0, 2, {C4, reflected(C4, 30)}};
constexpr step_row STEP5 = {walk_slots(), 0, 2, {C5, reflected(C5, 60)}};
constexpr step_row STEP6 = {walk_slots(), RED_ALLOWED, 2, {C6, reflected(C6, 80)}};
constexpr step_row STEP7 = {walk_edge_either(2, 4), 0, 2, {C7, reflected(C7, 430)}};
constexpr step_row STEP9 = {walk_edge_either(0, 3), RED_ALLOWED, 2, {C9, reflected(C9, 110)}};
constexpr step_row STEP10 = {walk_edge_either(0, 4), 0, 2, {C10, reflected(C10, 110)}};
constexpr step_row STEP11 = {walk_slots(), FRAME_UKEIRE_NEVER, 2, {C11, reflected(C11, 220)}};
constexpr step_row STEP12 = {walk_slots(), 0, 2, {C12, reflected(C12, 240)}};
constexpr step_row STEP13 = {walk_slots(), 0, 2, {C13, reflected(C13, 270)}};
constexpr step_row STEP14 = {walk_slots(), 0, 2, {C14, reflected(C14, 410)}};
constexpr step_row STEP15 = {walk_slots(), 0, 2, {C15, reflected(C15, 510)}};
constexpr step_row STEP16 = {walk_slots(), 0, 2, {C16, reflected(C16, 610)}};
constexpr step_row STEP17 = {walk_slots(), 0, 1, {C17, {}}};
constexpr step_row STEP19_NO_PAIR = {walk_slots(), FRAME_UKEIRE_NEVER, 2,
                                     {C19_NO_PAIR, reflected(C19_NO_PAIR, 710)}};
constexpr step_row STEP19_PAIR = {walk_slots(), FRAME_UKEIRE_NEVER, 2,
                                  {C19_PAIR, reflected(C19_PAIR, 730)}};
constexpr step_row STEP20 = {walk_slots(), 0, 1, {C20, {}}};

// The reflections as the table writes them out.
static_assert(STEP1.c[1].c.window == window("from t-7: 0, 0, 2, 1|2, 1, 1, 1, [2], 0, 0"));
static_assert(STEP3.c[1].c.window == window("from t-5: 0|3, 0|3, 2, 1, 1, [2], 0, 0"));
static_assert(STEP5.c[1].c.window == window("from t-5: 0, 1, 2, 1, 0|3, [2], 1, 1, 2, 0"));
static_assert(STEP6.c[1].c.window == window("from t-8: 0, 1, 2, 1, 0|3, 2, 1, 1, [2], 0"));
static_assert(STEP9.c[1].c.window ==
              window("from t-2: 0|3, 0, [2], 1|4, 1|4, 0, 1|4, 1|4, 0"));
static_assert(STEP10.c[1].c.window == window("from t-2: 0|3, 0, [2], 1|4, 1|4, 0|3"));
static_assert(STEP10.c[1].c.rank_lo == 1 && STEP10.c[1].c.rank_hi == 7);
static_assert(STEP11.c[1].c.window == window("from t-2: 0, 0, [2], 1, 1, 1, 1|3, 1, 0"));
static_assert(STEP14.c[1].c.window == window("from t-5: 0, 0|1, 1, 1, 0, [2], 1, 1, 0"));
static_assert(STEP19_NO_PAIR.c[1].c.window == window("from t-2: 0, 1, [2], 1, 1, 1, 2, 0, 0"));
static_assert(STEP19_PAIR.c[1].c.window == window("from t-6: 0, 1, 2, 1, 1, 1, [2], 0, 0"));

bool also_holds(int32_t t, const case_row& r) {
  const int32_t* n = ai_analysis.tehai_count;
  const int32_t s = r.side;
  switch (r.also) {
    case ALSO_FAR_NO_DORA:
      return hai_near(ai_analysis.dora_value, t, 4 * s) == 0 &&
             hai_near(ai_analysis.aka_unseen, t, 4 * s) == 0;
    case ALSO_ONE_SINGLE:
      return hai_near(n, t, s) == 1 || hai_near(n, t, 2 * s) == 1;
    case ALSO_SUM_3:
      return hai_near(n, t, -3) + hai_near(n, t, 3) == 3;
    case ALSO_NOT_BOTH:
      return hai_near(n, t, -4) == 0 || hai_near(n, t, 4) == 0;
    default:
      return true;
  }
}

struct rule_args {
  int32_t seat;
  int32_t shanten_mode;
  int32_t dora_guard;
  int32_t situation_mode;
  int32_t edge_band;
};

// The first slot of the step's walk that passes the filter and fits one of its cases; the
// decision is written. Returns the case taken, or -1.
int32_t step(const rule_args& r, const step_row& s) {
  frame_found f;
  const int32_t band = (s.flags & NO_BAND) != 0 ? 5 : r.edge_band;
  // The guard tests the dora value only; the red five is refused by its own test below.
  const int32_t flags = (s.flags & FRAME_UKEIRE_NEVER) | FRAME_GUARD_DORA_ONLY;
  const frame_case* cases[2] = {&s.c[0].c, &s.c[1].c};
  const bool found = frame_walk_cases(
      r.seat, s.walk, cases, s.cases, [&](int32_t slot, int32_t t, int32_t, int32_t w) {
        if (!frame_candidate(r.seat, slot, r.shanten_mode, r.dora_guard, band, flags))
          return false;
        if ((s.flags & RED_ALLOWED) == 0 && seat_tehai[r.seat].aka[slot] != 0) return false;
        if (!also_holds(t, s.c[w])) return false;
        f = {slot, w};
        return true;
      });
  if (!found) return -1;
  frame_decide(r.seat, f.slot, 770 + r.shanten_mode,
               r.situation_mode * 1000 + s.c[f.which].c.sub + r.dora_guard);
  return f.which;
}

bool match(const rule_args& r, int32_t shanten_mode, int32_t pos, const shape_vector& v,
           int32_t sub) {
  return ai_shape_match(r.seat, shanten_mode, r.dora_guard, pos, 770,
                        r.situation_mode * 1000 + sub, v, 1) == 1;
}

// ---- The hand as the gates see it ----

bool triplet_held() {
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && ai_analysis.tehai_count[t] >= 3) return true;
  return false;
}

// An honour dora held once with no copy in sight.
bool lone_dora_honour() {
  for (int32_t t = 31; t <= 37; t++)
    if (ai_analysis.dora_value[t] > 0 && ai_analysis.tehai_count[t] == 1 && seen_public[t] == 0)
      return true;
  return false;
}

// Two ranks k and k + 2 held once each, nothing at k - 1, k + 1, k + 3.
bool bare_kanchan() {
  static constexpr count_window KANCHAN = window("0 1 0 1 0");
  for (int32_t s = 0; s < 3; s++)
    for (int32_t k = 1; k <= 7; k++)
      if (suit_shows_from(ai_analysis.tehai_count, s, k - 1, KANCHAN)) return true;
  return false;
}

bool open_tanyao(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  if (seat_player[seat].naki_open <= 0 || rule.kuitan != 1) return false;
  if (a.yaochuu_count + a.yaochuu_naki != 0) return false;
  const int32_t g = a.shape_1111_far + a.shape_1111111_far + a.shape_run_gap + a.shape_103_open +
                    a.shape_13_open - a.shape_1301_far;
  return g != 1 && a.shape_112 < 2;
}

}  // namespace

void ai_rule_770_shared_ryanmen_machi(int32_t shanten_mode, int32_t dora_guard,
                                      int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const int32_t fukugou = fukugou_count();
  const int32_t shuntsu_taatsu = shuntsu_taatsu_count();
  const bool triplet = triplet_held();
  const bool plain = a.toitsu_count == 0 && !triplet && fukugou <= 2 && shuntsu_taatsu == 0;

  if (fukugou >= 2 || lone_dora_honour()) shanten_mode = 0;
  if (a.shape_penchan + a.shape_single >= 1 && a.shanten_best == 1 && a.toitsu_count == 0 &&
      !triplet && shuntsu_taatsu == 0 && a.shape_11_inner > 0)
    return;
  if (a.shanten_best == 1 && a.toitsu_count == 0 && a.shape_single == 2 && bare_kanchan()) return;
  if (a.shanten_best >= 2 && shanten_mode == 1) dora_guard = 1;

  switch (situation_mode) {
    case 1:
      if (plain) return;
      break;
    case 2:
      if (a.toitsu_count == 0 && fukugou <= 2 && shuntsu_taatsu == 0) return;
      if (!(a.block_count >= 5 || (a.shanten_best == 1 && a.block_count == 4))) return;
      break;
    case 3:
      if (a.block_count <= 5 || plain) return;
      break;
    case 4:
      if (a.block_count <= 4 || a.shanten_best <= 1 || a.shape_single == 0) return;
      break;
    case 5:
      if (a.block_count <= 4 || a.shanten_best != 1) return;
      if (a.toitsu_count == 0 && fukugou <= 2 && (a.shape_penchan >= 1 || a.shape_single >= 3))
        return;
      if (a.shape_penchan + a.shape_single == 0 && plain) return;
      shanten_mode = 1;
      break;
    default:
      break;
  }

  rule_args r = {seat, shanten_mode, dora_guard, situation_mode, edge_band};
  for (const step_row* s : {&STEP1, &STEP2, &STEP3, &STEP4, &STEP5, &STEP6})
    if (step(r, *s) >= 0) return;

  if (situation_mode == 0) {
    if (a.shanten_best <= 1 && a.toitsu_count == 0 && fukugou <= 1 && shuntsu_taatsu == 0) {
      if (open_tanyao(seat) || dora_guard == 0) return;
    }
    if (a.toitsu_count > 0) r.shanten_mode = 0;
  }

  if (r.shanten_mode == 1 && step(r, STEP7) >= 0) return;
  if (a.yaochuu_count + a.yaochuu_naki == 0) {
    static constexpr shape_vector V8A = shape("0, 1, 1, 2, 0, 0, any, any, any");
    static constexpr shape_vector V8B = shape("0, 1, 1, 2, 0, 3, any, any, any");
    static constexpr shape_vector V8C = shape("0, 1, 1, 2, 0, 1, 1, any, any");
    if (match(r, r.shanten_mode, 4, V8A, 120) || match(r, r.shanten_mode, 4, V8B, 120) ||
        match(r, r.shanten_mode, 4, V8C, 120))
      return;
  }
  const int32_t overlap = step(r, STEP9);
  if (overlap == 0) {
    frame_explain(seat, "・0,1,1,0,1,1,2,0 の形",
                  "　左の両面待ちと右の待ちが被っているので、右を順子で確定してしまう");
    return;
  }
  if (overlap == 1) {
    frame_explain(seat, "・0,2,1,1,0,1,1,0 の形",
                  "　右の両面待ちと左の待ちが被っているので、左を順子で確定してしまう");
    return;
  }
  for (const step_row* s : {&STEP10, &STEP11, &STEP12, &STEP13, &STEP14, &STEP15, &STEP16, &STEP17})
    if (step(r, *s) >= 0) return;
  // Always written with shanten_mode 0: code 770.
  static constexpr shape_vector V18 = shape("1, 2, 1, 1, 1, 2, 0, 0, any");
  if (match(r, 0, 2, V18, 740)) return;
  if (step(r, a.toitsu_count == 0 ? STEP19_NO_PAIR : STEP19_PAIR) >= 0) return;
  if (step(r, STEP20) >= 0) return;
  static constexpr shape_vector V21A = shape("2, 1, 1, 2, 0, 1, 1, 1, 0");
  static constexpr shape_vector V21B = shape("0, 2, 1, 1, 2, 0, 1, 1, 1");
  if (match(r, r.shanten_mode, 4, V21A, 920) || match(r, r.shanten_mode, 1, V21A, 900) ||
      match(r, r.shanten_mode, 2, V21B, 940))
    return;
  match(r, r.shanten_mode, 5, V21B, 960);
}
