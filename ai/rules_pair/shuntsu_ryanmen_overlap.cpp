// Rule 380: compound shapes in which a run and a ryanmen share a tile, or a ryanmen stands
// beside a pair, a triplet-like cluster or a five-tile run: one tile of the shape goes, first
// the candidate whose wait tiles show the most known copies, over all its shapes. Before that,
// with open tanyao allowed and no terminal or honour anywhere, the ryanmen 2-3 (8-7) whose
// acceptance includes the terminal goes.
#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_pair/rules_pair.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// Gates of single blocks.
enum : int8_t {
  GATE_NONE,
  GATE_PAIR,             // toitsu_count >= 1
  GATE_NO_PAIR,          // toitsu_count = 0
  GATE_MODE_1,           // shanten_mode (after the dead-wait reset) = 1
  GATE_21,               // shape_21 > 0
  GATE_122,              // shape_122 > 0
  GATE_122_INNER,        // shape_122_inner > 0
  GATE_1211,             // shape_1211 > 0
  GATE_1211_PAIR,        // shape_1211 > 0 and toitsu_count >= 1
  GATE_1211_OPEN_NO_PAIR,  // shape_1211 > 0, an open hand, toitsu_count = 0
  GATE_11111,            // shape_11111 > 0
};

// Tests of a few rows that the columns do not hold.
enum : int8_t {
  X_NONE,
  X_BARE_RYANMEN_23,   // no dora on r-1 .. r+2 whatever dora_guard (rows 400/410)
  X_TWO_RYANMEN,       // rows 420/430: no dora on r-1 .. r+1; the 5-6 waits not used up, not safe
  X_RESCUE,            // block 19: written ranks 2-4 with at most 4 waits known always qualify
  X_CLOSED_FEW_KNOWN,  // block 20: a closed hand refuses at most 2 waits known
};

// One row. Offsets are written for the written form; the mirrored form negates them and reads
// the window from the other end. Zero offsets are unused (the candidate is never its own wait,
// veto or L2 tile). A rank condition that the table gives with a held offset only keeps that
// offset inside the suit, which the guarded reading does on its own.
struct overlap_row {
  count_window counts;
  count_window alt = {};  // a second reading that also fits (no cells: none)
  int8_t gate = GATE_NONE;
  int8_t rank_lo = 1;  // ranks of the written form (the mirrored form takes 10 - r)
  int8_t rank_hi = 9;
  int8_t band_lo = 0;  // b runs band_lo..band_hi with the written rank b + band_shift;
  int8_t band_hi = -1;  // band_hi < band_lo: the slots are scanned once
  int8_t band_shift = 0;
  int8_t waits[3] = {0, 0, 0};  // W
  int8_t l3_waits = 3;          // how many of the waits level 3 tests
  int8_t held[2] = {0, 0};
  int8_t l2[2] = {0, 0};
  int8_t l2_dora_only = 0;  // level 2 tests dora_value only, not the red five held
  int8_t acc = 1;           // U: best acceptance too with shanten_mode 1
  int8_t sanshoku = 0;      // the mixed-triple-run count applies with sanshoku_guard
  int8_t extra = X_NONE;
  int16_t fwd = 0;
  int16_t mir = 0;
  int8_t plus_dg = 0;  // dora_guard added to the detail code
};

// ---- Block A: tanyao-aware rows ----
constexpr overlap_row ROW_400 = {  // the bare ryanmen 2-3: the 2
    .counts = window("ranks r-1 to r+2: 0, [1], 1, 0"), .rank_lo = 2, .rank_hi = 2,
    .waits = {-1, 2, 0}, .sanshoku = 1, .extra = X_BARE_RYANMEN_23, .fwd = 400, .mir = 410,
    .plus_dg = 1};
constexpr overlap_row ROW_420 = {  // the ryanmen 2-3 beside the ryanmen 5-6: the 2
    .counts = window("ranks r-1 to r+6: 0, [1], 1, 0, 1, 1, 0, 0"), .rank_lo = 2, .rank_hi = 2,
    .acc = 0, .extra = X_TWO_RYANMEN, .fwd = 420, .mir = 430, .plus_dg = 1};

// ---- The blocks of the sweeps, in their order ----
constexpr overlap_row BLOCKS[] = {
    // 1
    {.counts = window("ranks r-1 to r+6: 0, [1], 1, 2, 2, 1, 1, 0"), .gate = GATE_PAIR,
     .rank_lo = 1, .rank_hi = 4, .waits = {1, 4, 0}, .held = {-2, 7}, .l2 = {2, 5},
     .l2_dora_only = 1, .fwd = 800, .mir = 810},
    // 2
    {.counts = window("ranks r-4 to r+2: 0, 1, 1, 3, [2], 1, 0"), .gate = GATE_NO_PAIR,
     .rank_lo = 4, .rank_hi = 8, .waits = {-2, 1, 0}, .held = {-5, 3}, .l2 = {-1, 0},
     .l2_dora_only = 1, .fwd = 820, .mir = 830},
    // 3
    {.counts = window("ranks r-2 to r+6: 0, 0, [1], 1, 0, 1, 1, 0, 0"), .band_lo = 1,
     .band_hi = 3, .band_shift = 1, .waits = {-1, 2, 0}, .l2 = {1, 0}, .acc = 0, .fwd = 320,
     .mir = 330},
    // 4
    {.counts = window("ranks r-2 to r+6: 0, 0, [1], 1, 0, 2, 2, 1, 0"), .gate = GATE_122,
     .band_lo = 1, .band_hi = 3, .band_shift = 1, .waits = {-1, 2, 0}, .l2 = {1, 0}, .acc = 0,
     .fwd = 340, .mir = 350},
    // 5
    {.counts = window("ranks r-2 to r+6: 0, 1, [2], 2, 0, 1, 1, 0, 0"), .gate = GATE_122,
     .band_lo = 1, .band_hi = 3, .band_shift = 1, .waits = {-1, 2, 0}, .l2 = {1, 0}, .acc = 0,
     .fwd = 340, .mir = 350},
    // 6
    {.counts = window("ranks r-3 to r+6: 0, 1, 1, [2], 1, 0, 1, 1, 0, 0"), .gate = GATE_1211,
     .band_lo = 2, .band_hi = 3, .band_shift = 1, .waits = {-1, 2, 0}, .l2 = {1, 0}, .acc = 0,
     .fwd = 360, .mir = 370},
    // 7 (its mirrored form, ranks 1-9 = 1 1 2 1 0 1 [1] 0 0, is the plain reflection)
    {.counts = window("ranks r-2 to r+7: 0, 0, [1], 1, 0, 1, 2, 1, 1, 0"), .gate = GATE_1211,
     .rank_lo = 3, .rank_hi = 3, .band_lo = 2, .band_hi = 3, .band_shift = 1,
     .waits = {-1, 2, 0}, .l2 = {1, 0}, .acc = 0, .fwd = 360, .mir = 370},
    // 8
    {.counts = window("ranks r-5 to r+4: 0, 0, 1, 1, 0, [1], 1, 0, 2, 0"), .gate = GATE_MODE_1,
     .rank_lo = 5, .rank_hi = 6, .waits = {-1, 2, 0}, .l2 = {1, 0}, .fwd = 380, .mir = 390},
    // 9: as block 4, level 3 tests r-1 only
    {.counts = window("ranks r-2 to r+6: 0, 0, [1], 1, 0, 2, 2, 1, 0"), .gate = GATE_122,
     .rank_lo = 2, .rank_hi = 4, .waits = {-1, 2, 0}, .l3_waits = 1, .l2 = {1, 0}, .fwd = 300,
     .mir = 310},
    // 10: beyond the gap (1, 2) or (2, 1), in either form
    {.counts = window("ranks r-2 to r+6: 0, 0, [1], 1, 0, 1, 2, 0, 0"),
     .alt = window("ranks r-2 to r+6: 0, 0, [1], 1, 0, 2, 1, 0, 0"), .gate = GATE_21,
     .band_lo = 1, .band_hi = 3, .band_shift = 1, .waits = {-1, 2, 0}, .l2 = {1, 0}, .acc = 0,
     .fwd = 380, .mir = 390},
    // 11
    {.counts = window("ranks r-4 to r+1: 0, 1, 1, 2, [1], 0"), .gate = GATE_1211_OPEN_NO_PAIR,
     .band_lo = 2, .band_hi = 6, .band_shift = 3, .waits = {-2, 1, 0}, .held = {2, -5},
     .l2 = {-1, 0}, .fwd = 820, .mir = 830, .plus_dg = 1},
    // 12
    {.counts = window("ranks r-3 to r+2: 0, 1, 1, [2], 1, 0"), .gate = GATE_1211, .band_lo = 0,
     .band_hi = 5, .band_shift = 3, .waits = {-1, 2, 0}, .held = {3, -4}, .l2 = {1, 0},
     .fwd = 820, .mir = 830, .plus_dg = 1},
    // 13: as block 11
    {.counts = window("ranks r-4 to r+1: 0, 1, 1, 2, [1], 0"), .gate = GATE_1211, .band_lo = 2,
     .band_hi = 6, .band_shift = 3, .waits = {-2, 1, 0}, .held = {2, -5}, .l2 = {-1, 0},
     .fwd = 820, .mir = 830, .plus_dg = 1},
    // 14
    {.counts = window("ranks r-6 to r+2: 0, 1, 1, 0, 1, 1, [2], 1, 0"), .gate = GATE_1211,
     .rank_lo = 7, .rank_hi = 7, .waits = {-1, 2, 0}, .l2 = {1, 0}, .fwd = 600, .mir = 610,
     .plus_dg = 1},
    // 15
    {.counts = window("ranks r-2 to r+2: 0, 0, [1], 1, 0"), .band_lo = 0, .band_hi = 5,
     .band_shift = 2, .waits = {-1, 2, 0}, .l2 = {1, 0}, .sanshoku = 1, .fwd = 20, .mir = 30,
     .plus_dg = 1},
    // 16
    {.counts = window("ranks r-2 to r+2: 0, 0, [2], 2, 0"), .band_lo = 0, .band_hi = 5,
     .band_shift = 2, .waits = {-1, 2, 0}, .l2 = {1, 0}, .sanshoku = 1, .fwd = 40, .mir = 50,
     .plus_dg = 1},
    // 17: as block 11, at rank 4
    {.counts = window("ranks r-4 to r+1: 0, 1, 1, 2, [1], 0"), .gate = GATE_1211_PAIR,
     .rank_lo = 4, .rank_hi = 4, .waits = {-2, 1, 0}, .held = {2, -5}, .l2 = {-1, 0},
     .fwd = 820, .mir = 830, .plus_dg = 1},
    // 18
    {.counts = window("ranks r-2 to r+4: 0, 0, [1], 1, 2, 1, 0"), .gate = GATE_1211_PAIR,
     .band_lo = 1, .band_hi = 6, .band_shift = 0, .waits = {1, 4, 0}, .held = {5, 0},
     .l2 = {2, 0}, .fwd = 840, .mir = 850, .plus_dg = 1},
    // 19: the five-tile run, three waits; its mirrored variant is 880
    {.counts = window("ranks r-1 to r+5: 0, [1], 1, 1, 1, 1, 0"), .gate = GATE_11111,
     .band_lo = 1, .band_hi = 5, .band_shift = 0, .waits = {-1, 2, 5}, .held = {-2, 6},
     .l2 = {1, 4}, .extra = X_RESCUE, .fwd = 860, .mir = 880, .plus_dg = 1},
    // 20
    {.counts = window("ranks r-2 to r+2: 0, 1, [2], 2, 0"), .gate = GATE_122_INNER, .band_lo = 0,
     .band_hi = 4, .band_shift = 2, .waits = {-1, 2, 0}, .held = {-3, 3}, .l2 = {1, 0},
     .extra = X_CLOSED_FEW_KNOWN, .fwd = 200, .mir = 210, .plus_dg = 1},
    // 21
    {.counts = window("ranks r-2 to r+4: 0, 2, [2], 1, 0|3, 2|3, 0"), .gate = GATE_122,
     .rank_lo = 2, .rank_hi = 6, .waits = {-2, 1, 0}, .held = {5, -3}, .l2 = {-1, 0},
     .fwd = 220, .mir = 230, .plus_dg = 1},
};

// After the sweeps, with shanten_mode 0: block 20's shape without the known-copies order.
constexpr overlap_row FINAL = {
    .counts = window("ranks r-2 to r+2: 0, 1, [2], 2, 0"), .band_lo = 0, .band_hi = 4,
    .band_shift = 2, .waits = {-1, 2, 0}, .held = {-3, 3}, .l2 = {1, 0}, .fwd = 980, .mir = 990,
    .plus_dg = 1};

// ---- Reading a row ----

struct call {
  int32_t seat;
  int32_t shanten_mode;
  int32_t dora_guard;
  int32_t dead_wait_only;
  int32_t sanshoku_guard;
  int32_t situation_mode;
};

bool gate_holds(const call& c, int8_t gate) {
  const ai_analysis_record& a = ai_analysis;
  switch (gate) {
    case GATE_PAIR: return a.toitsu_count >= 1;
    case GATE_NO_PAIR: return a.toitsu_count == 0;
    case GATE_MODE_1: return c.shanten_mode == 1;
    case GATE_21: return a.shape_21 > 0;
    case GATE_122: return a.shape_122 > 0;
    case GATE_122_INNER: return a.shape_122_inner > 0;
    case GATE_1211: return a.shape_1211 > 0;
    case GATE_1211_PAIR: return a.shape_1211 > 0 && a.toitsu_count >= 1;
    case GATE_1211_OPEN_NO_PAIR:
      return a.shape_1211 > 0 && seat_player[c.seat].naki_open > 0 && a.toitsu_count == 0;
    default: return true;
  }
}

// The mixed-triple-run count: the shape's pair of ranks read in characters, and the three
// ranks of each run it could join read in circles and in bamboos, whatever the suit of t. Six
// or more of the eight tiles held in either set refuses.
bool breaks_mixed_triple_run(int32_t t, int32_t dir) {
  const int32_t* n = ai_analysis.tehai_count;
  const int32_t r = t % 10;
  auto held = [n](int32_t suit, int32_t rank) { return suit_rank(n, suit, rank) > 0 ? 1 : 0; };
  const int32_t pair = held(0, r) + held(0, r + dir);
  int32_t set_a = pair, set_b = pair;
  for (int32_t suit = 1; suit <= 2; suit++)
    for (int32_t k = 0; k <= 2; k++) {
      set_a += held(suit, r - 1 + k);
      set_b += held(suit, r + k * dir);
    }
  return set_a >= 6 || set_b >= 6;
}

// The sum of the known copies of the waits (ranks outside the suit read 0).
int32_t waits_known(int32_t t, const overlap_row& row, int32_t dir) {
  int32_t sum = 0;
  for (int8_t w : row.waits)
    if (w != 0) sum += hai_near(ai_analysis.seen_self, t, w * dir);
  return sum;
}

// The candidate survives the row's refusals (the known-copies order aside).
bool survives(const call& c, int32_t slot, int32_t t, const overlap_row& row, int32_t dir) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t* n = a.tehai_count;
  if (!window_holds(n, t, dir > 0 ? row.counts : mirror(row.counts)) &&
      (row.alt.len == 0 || !window_holds(n, t, dir > 0 ? row.alt : mirror(row.alt))))
    return false;
  const int32_t g = c.dora_guard;
  if (g >= 1 && (a.dora_value[t] > 0 || seat_tehai[c.seat].aka[slot] == 1)) return false;
  if (g >= 2)
    for (int8_t k : row.l2)
      if (k != 0 && (hai_near(a.dora_value, t, k * dir) > 0 ||
                     (row.l2_dora_only == 0 && hai_near(a.aka_held, t, k * dir) == 1)))
        return false;
  if (g >= 3)
    for (int32_t i = 0; i < row.l3_waits; i++)
      if (row.waits[i] != 0 && frame_live_dora_near(t, row.waits[i] * dir)) return false;
  for (int8_t k : row.held)
    if (k != 0 && hai_near(n, t, k * dir) > 0) return false;
  // Only a wait the seat could not win on by ron any more: rows without waits never qualify.
  if (c.dead_wait_only == 1) {
    bool dead = false;
    for (int8_t w : row.waits)
      if (w != 0 && hai_near(seat_yomi[c.seat].anpai, t, w * dir) == 1) dead = true;
    if (!dead) return false;
  }
  if (row.sanshoku != 0 && c.sanshoku_guard == 1 && breaks_mixed_triple_run(t, dir)) return false;
  switch (row.extra) {
    case X_BARE_RYANMEN_23:
      for (int32_t k = -1; k <= 2; k++)
        if (hai_near(a.dora_value, t, k * dir) > 0) return false;
      return true;
    case X_TWO_RYANMEN: {
      for (int32_t k = -1; k <= 1; k++)
        if (hai_near(a.dora_value, t, k * dir) > 0) return false;
      const int32_t seen_near = hai_near(seen_public, t, 2 * dir);
      const int32_t seen_far = hai_near(seen_public, t, 5 * dir);
      if (seen_far > 2 || seen_near + seen_far > 4) return false;
      const int32_t* safe = seat_yomi[c.seat].anpai;
      return hai_near(safe, t, 2 * dir) != 1 && hai_near(safe, t, 5 * dir) != 1;
    }
    case X_CLOSED_FEW_KNOWN:
      return !(seat_player[c.seat].naki_open == 0 && waits_known(t, row, dir) <= 2);
    default:
      return true;
  }
}

// Walks the row in its own order (bands, slots, the written form before the mirrored one) and
// hands every surviving candidate to `take`, which returns true to stop.
template <typename Take>
bool walk(const call& c, const overlap_row& row, Take&& take) {
  const tehai& h = seat_tehai[c.seat];
  const bool banded = row.band_hi >= row.band_lo;
  const int32_t flags = row.acc != 0 ? 0 : FRAME_UKEIRE_NEVER;
  for (int32_t b = row.band_lo; b <= (banded ? row.band_hi : row.band_lo); b++)
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
      const int32_t t = h.hai[slot];
      if (!is_tile_code(t) || t > 30) continue;
      const int32_t r = t % 10;
      bool fwd = r >= row.rank_lo && r <= row.rank_hi;
      bool mir = 10 - r >= row.rank_lo && 10 - r <= row.rank_hi;
      if (banded) {
        fwd = fwd && r == b + row.band_shift;
        mir = mir && 10 - r == b + row.band_shift;
      }
      if (!fwd && !mir) continue;
      if (!frame_candidate(c.seat, slot, c.shanten_mode, 0, 5, flags)) continue;
      if (fwd && survives(c, slot, t, row, 1) && take(slot, t, 1)) return true;
      if (mir && survives(c, slot, t, row, -1) && take(slot, t, -1)) return true;
    }
  return false;
}

void decide(const call& c, const overlap_row& row, int32_t slot, int32_t dir) {
  const int32_t sub = c.situation_mode * 1000 + (dir > 0 ? row.fwd : row.mir) +
                      (row.plus_dg != 0 ? c.dora_guard : 0);
  frame_decide(c.seat, slot, 380 + c.shanten_mode, sub);
}

// The first candidate of the row in its order decides.
bool take_first(const call& c, const overlap_row& row) {
  return walk(c, row, [&](int32_t slot, int32_t, int32_t dir) {
    decide(c, row, slot, dir);
    return true;
  });
}

// A number tile held exactly once with neither neighbour held.
bool isolated_single() {
  const int32_t* n = ai_analysis.tehai_count;
  for (int32_t t = 1; t < 30; t++)
    if (is_tile_code(t) && n[t] == 1 && hai_near(n, t, -1) == 0 && hai_near(n, t, 1) == 0)
      return true;
  return false;
}

}  // namespace

void ai_rule_380_shuntsu_ryanmen_overlap(int32_t shanten_mode, int32_t dora_guard,
                                         int32_t dead_wait_only, int32_t sanshoku_guard,
                                         int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (isolated_single()) return;
  if (situation_mode == 1 && a.block_count < 6) return;
  // Looking only for waits already dead to the seat, acceptance does not count.
  const call c = {seat, dead_wait_only == 1 ? 0 : shanten_mode, dora_guard, dead_wait_only,
                  sanshoku_guard, situation_mode};

  // Open tanyao: a ryanmen 2-3 (8-7) waits partly on a terminal.
  if (rule.kuitan == 1 && a.yaochuu_count + a.yaochuu_naki == 0) {
    if (take_first(c, ROW_400)) {
      frame_explain(seat, "・断ヤオを意識し、受け入れにヤオチュウ牌がある両面待ちを捨てる");
      return;
    }
    if (take_first(c, ROW_420)) return;
  }

  struct matched {
    int32_t pos;
    int32_t sub;
    shape_vector shape_vec;
  };
  static constexpr matched MATCHED[] = {
      {5, 500, shape("3, 2, 1, 0, 2, 1, 0, 0, any")},
      {1, 520, shape("1, 2, 1, 1, 0, 0, any, any, any")},
      {3, 540, shape("1, 1, 2, 1, 0, 0, any, any, any")},
      {3, 560, shape("1, 1, 2, 1, 0, 1, 1, 0, 0")},
      {3, 580, shape("1, 1, 2, 1, 0, 1, 1, 1, 0")},
  };
  for (const matched& m : MATCHED)
    if (ai_shape_match(seat, c.shanten_mode, 1, m.pos, 380, situation_mode * 1000 + m.sub,
                       m.shape_vec, 1) == 1)
      return;

  // The sweeps: for k = 8 down to 0 the first candidate, over the blocks in order, whose waits
  // show k known copies in all. Taken in one walk: the candidate with the most known copies,
  // the first in block order among equals. Block 19's rescue qualifies in every sweep, so from
  // the first; three waits above 8 in all never qualify.
  int32_t best_key = -1;
  const overlap_row* best_row = nullptr;
  int32_t best_slot = -1, best_dir = 0;
  for (const overlap_row& row : BLOCKS) {
    if (!gate_holds(c, row.gate)) continue;
    walk(c, row, [&](int32_t slot, int32_t t, int32_t dir) {
      const int32_t sum = waits_known(t, row, dir);
      const int32_t r = dir > 0 ? t % 10 : 10 - t % 10;
      int32_t key = sum <= 8 ? sum : -1;
      if (row.extra == X_RESCUE && r >= 2 && r <= 4 && sum <= 4) key = 8;
      if (key > best_key) {
        best_key = key;
        best_row = &row;
        best_slot = slot;
        best_dir = dir;
      }
      return best_key == 8;  // nothing comes before the first sweep
    });
    if (best_key == 8) break;
  }
  if (best_row != nullptr) return decide(c, *best_row, best_slot, best_dir);

  if (c.shanten_mode == 0 && a.shape_122_inner > 0) take_first(c, FINAL);
}
