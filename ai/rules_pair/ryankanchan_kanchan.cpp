// Rule 390: which tile of a kanchan goes in a hand of five or more blocks: the isolated kanchan,
// the ryankanchan (1,3,5), kanchans beside a run, a ryanmen, a triplet or pairs, a few compound
// shapes with pairs and kanchans made with a quad. At iishanten the middle 5 of an edge
// ryankanchan goes first. Within a family the kanchan whose wait is most used up goes first
// (passes by the known copies of its inner neighbour), and within that the tile nearest the
// edge of its suit; graded dora levels spare dora, red fives and the tiles around live doras.
#include "ai/base/ai_analysis.h"
#include "ai/base/decision_facts.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_pair/rules_pair.h"
#include "state/match_state.h"

namespace {

// ---- The rows of the inline families ----

// How a family walks the hand: slots 0-13 once; or bands k = 0..K from the suit's edges
// inward (the written form takes rank k+1, the mirrored form rank 9-k); or bands where a slot
// of either rank may take either form, each within its own rank range.
enum : int8_t { ON_SLOTS, ON_BANDS, ON_BANDS_EITHER };
// Whether the rule's edge_band limits the candidates: never, only in passes v <= 2, always.
enum : int8_t { BAND_IGNORED, BAND_LIFTED, BAND_ALWAYS };

// Dora vetoes, written for the forward form (the mirrored form negates every offset). The
// levels are dora_guard values at and above which the veto applies; a live dora is a dora
// with a copy still out of sight.
enum : uint16_t {
  V_TILE = 1 << 0,            // 1: t is a dora or its slot holds the red five
  V_TILE_DORA = 1 << 1,       // 1: t is a dora
  V_PARTNER = 1 << 2,         // 2: the partner t+2 is a dora
  V_PARTNER_RED = 1 << 3,     // 2: the seat holds the red copy of t+2
  V_INNER = 1 << 4,           // 3: the inner neighbour t+1 is a live dora
  V_BELOW = 1 << 5,           // 4: t-1 is a live dora
  V_THIRD = 1 << 6,           // 4: t+3 is a live dora
  V_WIDE = 1 << 7,            // 4: t-2 (r > 2) or t+4 (r < 6) is a live dora
  V_TWO_BELOW_AT_3 = 1 << 8,  // 4: t-2 is a live dora and r = 3
  A_TILE = 1 << 9,            // every level: t is a dora or its slot holds the red five
  A_RED_UNSEEN = 1 << 10,     // every level: t is a five whose red copy is out of sight
};
// The veto sets the families name.
constexpr uint16_t SET_K = V_TILE | V_PARTNER | V_PARTNER_RED | V_INNER | V_BELOW | V_THIRD;
constexpr uint16_t SET_K_PLUS = SET_K | V_WIDE;
constexpr uint16_t SET_K_MINUS = V_TILE | V_PARTNER | V_PARTNER_RED | V_INNER | V_BELOW;
constexpr uint16_t SET_K3 = V_TILE | V_PARTNER | V_PARTNER_RED | V_INNER;
constexpr uint16_t SET_D = V_TILE | V_PARTNER | V_INNER | V_BELOW | V_TWO_BELOW_AT_3;
constexpr uint16_t SET_D3 = V_TILE | V_PARTNER | V_INNER;

// Tests of a few families that the columns above do not hold.
enum : int8_t {
  X_NONE,
  X_NEIGHBOUR_GONE,       // every copy of t+1 is known
  X_DORA_TWO_BELOW,       // t-2 is a dora and t is not
  X_FAR_SINGLE,           // refused when r <= 4 and t+4 is a lone single (t+5, t+6 empty)
  X_ACCEPT_OR_LAST_COPY,  // best acceptance, unless t+3 has one known copy or seven pairs
  X_DORA_FIVE,            // t+1, t+3 not all visible; t+2 a dora or its red copy held
};
enum : int8_t { LINES_NONE, LINES_2478, LINES_DORA_FIVE };

struct kan_row {
  count_window counts;
  count_window alt = {};  // a second reading that also fits (no cells: none)
  count_window counts_mirrored = {};  // filled by finish()
  count_window alt_mirrored = {};
  int8_t scan = ON_SLOTS;
  int8_t bands = 0;  // K of "bands 0-K"
  int8_t rank_lo = 1;  // ranks of the written form (the mirrored form takes 10 - r)
  int8_t rank_hi = 9;
  int8_t band = BAND_IGNORED;
  int8_t acc = 1;    // best acceptance too when the shanten_mode in force is 1
  int8_t inner = 0;  // the inner neighbour t+1 has exactly v known copies
  int8_t held[2] = {0, 0};  // a tile held at these offsets refuses (0: unused)
  uint16_t vetoes = 0;
  int8_t extra = X_NONE;
  int16_t fwd = 0;  // the numbers of the detail code, written and mirrored
  int16_t mir = 0;
  int8_t sm = 1;  // the detail code carries situation_mode in its thousands
  int8_t lines = LINES_NONE;
};

// The row with its mirrored windows, read from the other end of the suit.
constexpr kan_row finish(kan_row r) {
  r.counts_mirrored = mirror(r.counts);
  r.alt_mirrored = mirror(r.alt);
  return r;
}

// ---- Situation mode 3: four families, each through all its passes before the next ----
constexpr kan_row S3[] = {
    // 1,3,5,6: the 1.
    finish({.counts = window("ranks r-1 to r+7: 0, [1], 0, 1, 0, 1, 1, 0, 0"),
            .scan = ON_BANDS, .bands = 2, .band = BAND_LIFTED, .inner = 1, .held = {-2, 0},
            .vetoes = SET_K, .fwd = 120, .mir = 130}),
    // 3,5: the 3.
    finish({.counts = window("ranks r-1 to r+3: 0, [1], 0, 1, 0"), .scan = ON_BANDS,
            .bands = 6, .band = BAND_LIFTED, .inner = 1, .held = {-2, 4}, .vetoes = SET_K,
            .fwd = 100, .mir = 110}),
    // 1,3,5,6,7: the 1.
    finish({.counts = window("ranks r-1 to r+7: 0, [1], 0, 1, 0, 1, 1, 1, 0"),
            .scan = ON_BANDS, .bands = 2, .band = BAND_LIFTED, .inner = 1, .held = {-2, 0},
            .vetoes = SET_K, .fwd = 120, .mir = 130}),
    // 1,3,5,5,5: the 1.
    finish({.counts = window("ranks r-1 to r+5: 0, [1], 0, 1, 0, 3, 0"), .scan = ON_BANDS,
            .bands = 4, .band = BAND_LIFTED, .inner = 1, .held = {-2, 6}, .vetoes = SET_K,
            .fwd = 140, .mir = 150}),
};

// ---- Situation mode 4: the kanchan 3,5 without any acceptance test; the tile beyond the
// partner may be held (in 1,3,5 the 1 still qualifies) ----
constexpr kan_row S4 = finish({.counts = window("ranks r-1 to r+3: 0, [1], 0, 1, 0"),
                               .scan = ON_BANDS, .bands = 6, .band = BAND_LIFTED, .acc = 0,
                               .inner = 1, .held = {-2, 0}, .vetoes = SET_K, .fwd = 100,
                               .mir = 110});

// ---- The inline steps of the main chain ----
// 11: 2,3,4,4,6,7,7,7, a 4.
constexpr kan_row M11 = finish({.counts = window("ranks r-3 to r+4: 0, 1, 1, [2], 0, 1, 3, 0"),
                         .rank_lo = 3, .rank_hi = 6, .held = {-4, 5}, .vetoes = V_TILE,
                         .fwd = 740, .mir = 750});
// 12: 2,3,4,4,6,7,7,7, the 6.
constexpr kan_row M12 = finish({.counts = window("ranks r-5 to r+2: 0, 1, 1, 2, 0, [1], 3, 0"),
                         .rank_lo = 5, .rank_hi = 8, .band = BAND_ALWAYS, .held = {-6, 3},
                         .vetoes = V_TILE, .fwd = 740, .mir = 750});
// 13 (with its own passes): 3,5,6,6,6, the 3.
constexpr kan_row M13 = finish({.counts = window("ranks r-2 to r+4: 0, 0, [1], 0, 1, 3, 0"),
                         .scan = ON_BANDS_EITHER, .bands = 5, .rank_lo = 2, .rank_hi = 6,
                         .inner = 1, .vetoes = SET_K_PLUS, .fwd = 760, .mir = 770});
// 14: 3,5,7,8, the 5.
constexpr kan_row M14 = finish({.counts = window("ranks r-3 to r+4: 0, 1, 0, [1|4], 0, 1, 1, <=1"),
                         .rank_lo = 5, .rank_hi = 5, .acc = 0, .vetoes = A_TILE | A_RED_UNSEEN,
                         .fwd = 900, .mir = 910, .sm = 0});
// 15: 2,3,3,5,7 beside a dora 5, a 3.
constexpr kan_row M15 = finish({.counts = window("ranks r-2 to r+6: 0, 1, [2], 0, 1, 0, 1, 0, 0"),
                         .rank_lo = 3, .rank_hi = 3, .acc = 0, .vetoes = A_TILE,
                         .extra = X_DORA_FIVE, .fwd = 600, .mir = 610, .sm = 0,
                         .lines = LINES_DORA_FIVE});

// ---- The pass loop of the main chain ----
constexpr kan_row P1 = finish({  // 2,4,6,7 with every 8 known: the 7
    .counts = window("ranks r-6 to r+1: 0, 1, 0, 1, 0, 1, [1|4], 0"), .rank_lo = 6, .rank_hi = 8,
    .band = BAND_LIFTED, .held = {-7, 0}, .vetoes = V_TILE_DORA, .extra = X_NEIGHBOUR_GONE,
    .fwd = 20, .mir = 40, .sm = 0});
constexpr kan_row P2 = finish({  // 2,4,7,8: the 2
    .counts = window("ranks r-2 to r+7: 0, 0, [1], 0, 1, 0|3, 0, 1, 1, 0"), .rank_lo = 2,
    .rank_hi = 2, .band = BAND_LIFTED, .inner = 1, .vetoes = SET_K_PLUS, .fwd = 10, .mir = 20,
    .lines = LINES_2478});
constexpr kan_row P3 = finish({  // 3,5: the 3
    .counts = window("ranks r-2 to r+4: 0, 0, [1], 0, 1, 0|3, 0"), .scan = ON_BANDS_EITHER,
    .bands = 5, .rank_lo = 2, .rank_hi = 6, .band = BAND_LIFTED, .inner = 1,
    .vetoes = SET_K_PLUS, .fwd = 10, .mir = 20});
constexpr kan_row P4 = finish({  // 1,3,5,6: the 1
    .counts = window("ranks r-1 to r+7: 0, [1|4], 0, 1, 0, 1, 1, <=1, 0"), .rank_lo = 1,
    .rank_hi = 3, .band = BAND_LIFTED, .held = {-2, 0}, .vetoes = SET_D, .fwd = 300, .mir = 310,
    .sm = 0});
constexpr kan_row P5 = finish({  // 1,3,5,6 with the 1 a dora: the 3
    .counts = window("ranks r-3 to r+4: 0, 1|4, 0, [1|4], 0, 1, 1, <=1"), .rank_lo = 3,
    .rank_hi = 6, .band = BAND_LIFTED, .held = {-4, 5}, .extra = X_DORA_TWO_BELOW, .fwd = 320,
    .mir = 330, .sm = 0});
constexpr kan_row P6 = finish({  // 1,2,3,3,5,7,8: a 3
    .counts = window("ranks r-3 to r+6: 0, 1, 1, [2], 0, 1, 0, 1, 1, 0"), .rank_lo = 3,
    .rank_hi = 3, .band = BAND_LIFTED, .vetoes = SET_D3, .fwd = 210, .mir = 220, .sm = 0});
constexpr kan_row P7 = finish({  // 1,3,4,5,5,6,6: the 1 (six blocks or more)
    .counts = window("ranks r-1 to r+6: 0, [1|4], 0, 1, 1, 2, 2, 0"), .rank_lo = 1, .rank_hi = 4,
    .band = BAND_LIFTED, .acc = 0, .held = {-2, 0}, .vetoes = SET_D, .fwd = 510, .mir = 530,
    .sm = 0});
constexpr kan_row P9 = finish({  // 2,2,3,4,4: a 2 (fewer than five pairs)
    .counts = window("ranks r-2 to r+4: 0, 0, [2], 1, 2, 0|3, 0"), .scan = ON_BANDS_EITHER,
    .bands = 4, .rank_lo = 2, .rank_hi = 6, .band = BAND_LIFTED, .inner = 1,
    .vetoes = SET_K_PLUS, .fwd = 20, .mir = 30});
constexpr kan_row P10 = finish({  // 1,3,3,4,5: the 1
    .counts = window("ranks r-1 to r+5: 0, [1], 0, 2, 1, 1, 0"), .scan = ON_BANDS, .bands = 4,
    .band = BAND_LIFTED, .inner = 1, .held = {-2, 0}, .vetoes = SET_K_MINUS, .fwd = 200,
    .mir = 210});
constexpr kan_row P11 = finish({  // 1,3,4,5,6 or 1,3,4,4,5,5,6,6: the 1
    .counts = window("ranks r-1 to r+6: 0, [1], 0, 1, 1, 1, 1, 0"),
    .alt = window("ranks r-1 to r+6: 0, [1], 0, 1, 2, 2, 2, 0"), .scan = ON_BANDS, .bands = 3,
    .band = BAND_LIFTED, .inner = 1, .held = {-2, 7}, .vetoes = SET_K3, .fwd = 300, .mir = 310});
constexpr kan_row P12 = finish({  // 1,3,5,6,6,7,7: the 1
    .counts = window("ranks r-1 to r+6: 0, [1], 0, 1, 0, 1, 2, 2"), .scan = ON_BANDS, .bands = 2,
    .band = BAND_LIFTED, .inner = 1, .vetoes = SET_K3, .fwd = 420, .mir = 430});
constexpr kan_row P13 = finish({  // 2,2,3,4,4,5,6,7: a 4
    .counts = window("ranks r-4 to r+5: 0, 0, 2, 1, [2], 1, 1, 1, 0, 0"), .rank_lo = 4,
    .rank_hi = 5, .vetoes = V_TILE, .fwd = 500, .mir = 510});
constexpr kan_row P14 = finish({  // 2,2,3,4,4,5,6,7: a 2
    .counts = window("ranks r-2 to r+7: 0, 0, [2], 1, 2, 1, 1, 1, 0, 0"), .rank_lo = 2,
    .rank_hi = 3, .vetoes = V_TILE_DORA, .fwd = 520, .mir = 530});
constexpr kan_row P15 = finish({  // 1,3 or 1,3,4,4,4: the 1
    .counts = window("ranks r-1 to r+3: 0, [1], 0, 1, 0|3"), .scan = ON_BANDS, .bands = 5,
    .band = BAND_LIFTED, .inner = 1, .held = {-2, 0}, .vetoes = SET_K, .extra = X_FAR_SINGLE,
    .fwd = 100, .mir = 110});
constexpr kan_row P16 = finish({  // 1,3,3,4,5,5: the 1
    .counts = window("ranks r-1 to r+5: 0, [1], 0, 2, 1, 2, 0"), .scan = ON_BANDS, .bands = 4,
    .band = BAND_ALWAYS, .acc = 0, .held = {-2, 0}, .vetoes = SET_K,
    .extra = X_ACCEPT_OR_LAST_COPY, .fwd = 140, .mir = 150});
constexpr kan_row P17 = finish({  // 1,1,2,3,3: a 1
    .counts = window("ranks r-1 to r+3: 0, [2], 1, 2, 0"), .scan = ON_BANDS, .bands = 5,
    .band = BAND_LIFTED, .inner = 1, .held = {-2, 0}, .vetoes = SET_K, .fwd = 120, .mir = 130});
constexpr kan_row P18 = finish({  // 1,1,1,2,4: the 2
    .counts = window("ranks r-2 to r+3: 0, 3, [1], 0, 1, 0|3"), .scan = ON_BANDS_EITHER,
    .bands = 5, .rank_lo = 2, .rank_hi = 6, .band = BAND_LIFTED, .inner = 1, .held = {-3, 0},
    .vetoes = SET_K_PLUS, .fwd = 700, .mir = 710});
constexpr kan_row P19 = finish({  // 1,3,4,5,6 (the 1 may be a triplet's): the 1
    .counts = window("ranks r-1 to r+6: 0|3, [1], 0, 1, 1, 1, 1, 0"), .scan = ON_BANDS_EITHER,
    .bands = 3, .rank_lo = 1, .rank_hi = 4, .band = BAND_LIFTED, .inner = 1, .held = {-2, 0},
    .vetoes = SET_K_PLUS, .fwd = 800, .mir = 810});

// Gates of single pass steps.
enum : int8_t { GATE_NONE, GATE_SIX_BLOCKS, GATE_UNDER_FIVE_PAIRS };
struct pass_step {
  const kan_row* row;  // nullptr: the matcher step (1,1,2,3,3, a 3)
  int8_t gate;
};
constexpr pass_step PASS_STEPS[] = {
    {&P1, GATE_NONE},  {&P2, GATE_NONE},  {&P3, GATE_NONE},       {&P4, GATE_NONE},
    {&P5, GATE_NONE},  {&P6, GATE_NONE},  {&P7, GATE_SIX_BLOCKS}, {nullptr, GATE_NONE},
    {&P9, GATE_UNDER_FIVE_PAIRS},        {&P10, GATE_NONE},      {&P11, GATE_NONE},
    {&P12, GATE_NONE}, {&P13, GATE_NONE}, {&P14, GATE_NONE},      {&P15, GATE_NONE},
    {&P16, GATE_NONE}, {&P17, GATE_NONE}, {&P18, GATE_NONE},      {&P19, GATE_NONE},
};

// ---- Reading a row ----

// The arguments in force for one call.
struct call {
  int32_t seat;
  int32_t shanten_mode;
  int32_t dora_guard;
  int32_t edge_band;
  int32_t sm;  // situation_mode * 1000
  // The candidate filter of every slot, worked out once per call: without and with the
  // acceptance test (the edge band is applied by each family).
  bool candidate[2][TEHAI_SLOTS];
};

void filter_slots(call& c) {
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    c.candidate[0][slot] = frame_candidate(c.seat, slot, c.shanten_mode, 0, 5, FRAME_UKEIRE_NEVER);
    c.candidate[1][slot] = frame_candidate(c.seat, slot, c.shanten_mode, 0, 5, 0);
  }
}

bool in_range(int32_t r, const kan_row& row, int32_t dir) {
  const int32_t rr = dir > 0 ? r : 10 - r;
  return rr >= row.rank_lo && rr <= row.rank_hi;
}

bool vetoed(const call& c, int32_t slot, int32_t t, const kan_row& row, int32_t dir) {
  const ai_analysis_record& a = ai_analysis;
  const uint16_t v = row.vetoes;
  const int32_t g = c.dora_guard;
  const int32_t rr = dir > 0 ? t % 10 : 10 - t % 10;
  const bool dora = a.dora_value[t] > 0;
  const bool red = seat_tehai[c.seat].aka[slot] == 1;
  auto live = [&](int32_t k) { return frame_live_dora_near(t, k * dir); };
  if ((v & A_TILE) && (dora || red)) return true;
  if ((v & A_RED_UNSEEN) && a.aka_unseen[t] != 0) return true;
  if (g >= 1 && (v & V_TILE) && (dora || red)) return true;
  if (g >= 1 && (v & V_TILE_DORA) && dora) return true;
  if (g >= 2 && (v & V_PARTNER) && hai_near(a.dora_value, t, 2 * dir) > 0) return true;
  if (g >= 2 && (v & V_PARTNER_RED) && hai_near(a.aka_held, t, 2 * dir) == 1) return true;
  if (g >= 3 && (v & V_INNER) && live(1)) return true;
  if (g >= 4 && (v & V_BELOW) && live(-1)) return true;
  if (g >= 4 && (v & V_THIRD) && live(3)) return true;
  if (g >= 4 && (v & V_WIDE) && ((live(-2) && rr > 2) || (live(4) && rr < 6))) return true;
  if (g >= 4 && (v & V_TWO_BELOW_AT_3) && live(-2) && rr == 3) return true;
  return false;
}

bool extra_refuses(const call& c, int32_t slot, int32_t t, const kan_row& row, int32_t dir) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t* n = a.tehai_count;
  const int32_t rr = dir > 0 ? t % 10 : 10 - t % 10;
  switch (row.extra) {
    case X_NEIGHBOUR_GONE:
      return hai_near(a.seen_self, t, dir) != 4;
    case X_DORA_TWO_BELOW:
      return !(hai_near(a.dora_value, t, -2 * dir) > 0 && a.dora_value[t] == 0);
    case X_FAR_SINGLE:
      return rr <= 4 && hai_near(n, t, 4 * dir) == 1 && hai_near(n, t, 5 * dir) == 0 &&
             hai_near(n, t, 6 * dir) == 0;
    case X_ACCEPT_OR_LAST_COPY:
      return a.ukeire_after[slot] != a.ukeire_best && hai_near(a.seen_self, t, 3 * dir) != 1 &&
             seat_player[c.seat].ai_yaku != AI_YAKU_CHIITOI;
    case X_DORA_FIVE:
      return !(hai_near(seen_public, t, dir) < 4 && hai_near(seen_public, t, 3 * dir) < 4 &&
               (hai_near(a.dora_value, t, 2 * dir) > 0 || hai_near(a.aka_held, t, 2 * dir) == 1));
    default:
      return false;
  }
}

// The counts of the row hold at t in the form dir (+1 written, -1 mirrored): no tile held at
// its refused offsets, and its counts (or the second reading) in place.
bool counts_hold(const kan_row& row, int32_t t, int32_t dir) {
  const int32_t* n = ai_analysis.tehai_count;
  for (int8_t k : row.held)
    if (k != 0 && hai_near(n, t, k * dir) > 0) return false;
  return window_holds(n, t, dir > 0 ? row.counts : row.counts_mirrored) ||
         (row.alt.len != 0 && window_holds(n, t, dir > 0 ? row.alt : row.alt_mirrored));
}

// The number tiles of the seat's hand at which the row's counts hold, written and mirrored
// (bit t for tile t). They depend on the hand alone, so within a decision each row's are
// worked out once for all the calls and passes that read the row.
struct row_tiles {
  uint64_t fwd = 0;
  uint64_t mir = 0;
};
const row_tiles& tiles_of(int32_t seat, const kan_row& row) {
  static decision_facts_by_table<row_tiles, 40> facts;
  return facts.get(&row, [&] {
    const auto holding = [&](int32_t dir) {
      return hand_tiles_where(seat, false, [&](int32_t t) { return counts_hold(row, t, dir); });
    };
    return row_tiles{holding(1), holding(-1)};
  });
}

// The tile t of the slot, at which the row's counts hold in the form dir, fits the row in
// pass v.
bool fits(const call& c, int32_t slot, int32_t t, const kan_row& row, int32_t dir, int32_t v) {
  if (row.inner != 0 && hai_near(ai_analysis.seen_self, t, dir) != v) return false;
  return !vetoed(c, slot, t, row, dir) && !extra_refuses(c, slot, t, row, dir);
}

struct found {
  int32_t slot = -1;
  int32_t dir = 0;
};

// The first candidate of the row in its own walk, within pass v.
found find(const call& c, const kan_row& row, int32_t v) {
  const row_tiles& held = tiles_of(c.seat, row);
  if ((held.fwd | held.mir) == 0) return {};
  const tehai& h = seat_tehai[c.seat];
  const bool band = row.band == BAND_ALWAYS || (row.band == BAND_LIFTED && v <= 2);
  const bool* candidate = c.candidate[row.acc != 0 ? 1 : 0];
  const int32_t k_max = row.scan == ON_SLOTS ? 0 : row.bands;
  for (int32_t k = 0; k <= k_max; k++)
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
      const int32_t t = h.hai[slot];
      if (!is_tile_code(t) || t > 30) continue;
      const int32_t r = t % 10;
      bool fwd = in_range(r, row, 1) && ((held.fwd >> t) & 1) != 0;
      bool mir = in_range(r, row, -1) && ((held.mir >> t) & 1) != 0;
      if (row.scan == ON_BANDS) {
        fwd = fwd && r == k + 1;
        mir = mir && r == 9 - k;
      } else if (row.scan == ON_BANDS_EITHER && r != k + 1 && r != 9 - k) {
        continue;
      }
      if (!fwd && !mir) continue;
      if (!candidate[slot] || (band && !frame_in_band(t, c.edge_band))) continue;
      if (fwd && fits(c, slot, t, row, 1, v)) return {slot, 1};
      if (mir && fits(c, slot, t, row, -1, v)) return {slot, -1};
    }
  return {};
}

void explain(const call& c, const kan_row& row, int32_t dir) {
  if (row.lines == LINES_2478) {
    if (dir > 0)
      frame_explain(c.seat, "・2,4,7,8 の形", "　リャンカンチャンとなる6が、両面待ちの受けとなっている",
                    "　ドラが絡まない限り、カンチャンの中では優先的に落としていく");
    else
      frame_explain(c.seat, "・2,3,6,8 の形", "　リャンカンチャンとなる4が、両面待ちの受けとなっている",
                    "　ドラが絡まない限り、カンチャンの中では優先的に落としていく");
  } else if (row.lines == LINES_DORA_FIVE) {
    const bool two = ai_analysis.toitsu_count == 2;
    if (dir > 0)
      frame_explain(c.seat,
                    two ? "・2,3,3,5,7 の形、5がドラ、6ブロック、頭が2つ"
                        : "・2,3,3,5,7 の形、5がドラ、6ブロック、頭が3つ",
                    "・ドラを活用するために、4,6の受け入れは残す。3を捨てる");
    else
      frame_explain(c.seat,
                    two ? "・3,5,7,7,8 の形、5がドラ、6ブロック、頭が2つ"
                        : "・3,5,7,7,8 の形、5がドラ、6ブロック、頭が3つ",
                    "・ドラを活用するために、4,6の受け入れは残す。7を捨てる");
  }
}

// Finds the row's candidate in pass v and, when there is one, decides and explains.
bool take(const call& c, const kan_row& row, int32_t v) {
  const found f = find(c, row, v);
  if (f.slot < 0) return false;
  const int32_t number = f.dir > 0 ? row.fwd : row.mir;
  frame_decide(c.seat, f.slot, 390 + c.shanten_mode,
               (row.sm != 0 ? c.sm : 0) + number + c.dora_guard);
  explain(c, row, f.dir);
  return true;
}

// A family with its own passes: the kanchan whose wait is most used up goes first.
bool take_by_passes(const call& c, const kan_row& row) {
  for (int32_t v = 4; v >= 0; v--)
    if (take(c, row, v)) return true;
  return false;
}

bool match(const call& c, int32_t shanten_mode, int32_t dora_guard, int32_t pos, int32_t number,
           const shape_vector& shape_vec) {
  return ai_shape_match(c.seat, shanten_mode, dora_guard, pos, 390, c.sm + number, shape_vec,
                        1) == 1;
}

void ryankanchan_lines(int32_t seat) {
  frame_explain(seat, "・端のリャンカンチャン(1,3,5 / 5,7,9)、イーシャンテン",
                "　ここの受けだけで考えれば、4(6)より2(8)の方が場に出やすい",
                "　スジ引掛けにもなるので、端ではなく5の方を捨ててしまう");
}

void main_chain(const call& c) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t mode = c.shanten_mode, dg = c.dora_guard;
  // At iishanten the middle 5 of an edge ryankanchan: 1,3,5 (and 1,3,5 beside 7,8,9).
  static constexpr shape_vector RYANKANCHAN = shape("1, 0, 1, 0, 1, 0, 0, any, any");
  static constexpr shape_vector RYANKANCHAN_RUN = shape("1, 0, 1, 0, 1, 0, 1, 1, 1");
  if (a.shanten_best == 1) {
    if (match(c, 1, dg, 5, 900, RYANKANCHAN) || match(c, 1, dg, 5, 900, RYANKANCHAN_RUN))
      return ryankanchan_lines(c.seat);
  }
  static constexpr shape_vector EDGE_KANCHAN = shape("1, 0, 1, 0, then any");
  if (a.block_count == 5 && match(c, mode, dg, 1, 900, EDGE_KANCHAN)) return;
  static constexpr shape_vector ONE_AND_QUAD = shape("1, 0, 4, 0, then any");
  if (c.edge_band >= 3 && match(c, mode, dg, 3, 960, ONE_AND_QUAD)) return;
  static constexpr shape_vector QUAD_AND_THREE = shape("4, 0, 1, 0, then any");
  if (match(c, mode, dg, 1, 980, QUAD_AND_THREE)) return;
  static constexpr shape_vector PAIRS_AND_RUN = shape("2, 1, 2, 1, 1, 1, 0, any, any");
  if (c.edge_band >= 3 && match(c, mode, dg, 3, 800, PAIRS_AND_RUN)) return;
  if (a.toitsu_count == 0 && match(c, 0, dg, 3, 800, PAIRS_AND_RUN)) return;
  if (match(c, mode, dg, 1, 820, PAIRS_AND_RUN)) return;
  static constexpr shape_vector RUN_PAIR_FIVE = shape("1, 1, 2, 0, 1, 0, 0, any, any");
  if (match(c, mode, dg, 3, 700, RUN_PAIR_FIVE)) return;
  static constexpr shape_vector RUN_PAIR_FIVE_78 = shape("1, 1, 2, 0, 1, 0, 1, 1, any");
  if (match(c, mode, dg, 3, 720, RUN_PAIR_FIVE_78)) return;
  if (take(c, M11, 0) || take(c, M12, 0) || take_by_passes(c, M13)) return;
  if (a.toitsu_count > 0 && take(c, M14, 0)) return;
  if (a.block_count >= 6 && (a.toitsu_count == 2 || a.toitsu_count == 3) && take(c, M15, 0))
    return;

  // The pass loop. Steps that do not test the wait's known copies can only choose in the first
  // pass (later passes see the same hand with the same or a narrower band), so they are tried
  // there only.
  static constexpr shape_vector PAIRS_BESIDE_TWO = shape("2, 1, 2, 0, then any");
  for (int32_t v = 4; v >= 0; v--)
    for (const pass_step& s : PASS_STEPS) {
      if (v < 4 && (s.row == nullptr || s.row->inner == 0)) continue;
      if (s.gate == GATE_SIX_BLOCKS && a.block_count < 6) continue;
      if (s.gate == GATE_UNDER_FIVE_PAIRS && a.toitsu_count >= 5) continue;
      if (s.row == nullptr ? match(c, mode, dg, 3, 920, PAIRS_BESIDE_TWO) : take(c, *s.row, v))
        return;
    }

  static constexpr shape_vector RUN_PAIR_FIVE_TO_8 = shape("1, 1, 2, 0, 1, 1, 1, 1, 0");
  match(c, mode, 1, 3, 320, RUN_PAIR_FIVE_TO_8);
}

}  // namespace

void ai_rule_390_ryankanchan_kanchan(int32_t shanten_mode, int32_t dora_guard,
                                     int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (a.block_count <= 4) return;
  call c = {seat, shanten_mode, dora_guard, frame_band(edge_band), situation_mode * 1000, {}};
  switch (situation_mode) {
    case 1:
      if (a.block_count < 6) return;
      c.shanten_mode = 0;
      filter_slots(c);
      return main_chain(c);
    case 2:
      if (a.shanten_best != 1 || a.block_count != 5 || a.toitsu_count != 0) return;
      if (a.shape_1111_far + a.shape_1111111_far + a.shape_run_gap + a.shape_112 +
              a.shape_211111 + a.shape_112111 + a.shape_103_open + a.shape_13_open -
              a.shape_1301_far ==
          0)
        return;
      c.shanten_mode = 0;
      filter_slots(c);
      return main_chain(c);
    case 3:
      if (a.block_count < 6) return;
      c.shanten_mode = 0;
      filter_slots(c);
      for (const kan_row& row : S3)
        if (take_by_passes(c, row)) return;
      return;
    case 4:
      if (a.block_count != 5 || a.toitsu_count > 0 || a.shanten_best != 1) return;
      if (a.shape_1111111_far + a.shape_211111 + a.shape_112111 + a.shape_13_open -
              a.shape_1301_far ==
          0)
        return;
      filter_slots(c);
      take_by_passes(c, S4);
      return;
    default:
      filter_slots(c);
      return main_chain(c);
  }
}
