// The shared frame of the shape discard rules.
#include "ai/rules_loose/rule_frame.h"

#include <cstring>
#include <type_traits>

#include "ai/base/ai_analysis.h"
#include "ai/base/decision_facts.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "state/match_state.h"

// Shared helpers for the shape discard rules. They filter hand slots as discard candidates against
// the current ai_analysis results, list slots in scan orders by rank distance from the terminals,
// and test a frame_case's count windows around a tile. They also cache per seat which hand tiles
// satisfy a case, and record the chosen discard with its reason. Every result reads ai_analysis,
// seat_tehai, seen_public or seat_kawa as they stand, so ai_analysis must already be filled for
// the decision under way. frame_band clamps an edge band to 1..5; any other value becomes 5.
int32_t frame_band(int32_t edge_band) { return (edge_band >= 1 && edge_band <= 5) ? edge_band : 5; }

// A tile is in band when its rank r = t % 10 lies within band of either end. For example, band 2
// accepts ranks 1, 2, 8 and 9; rank 3 fails both 3 <= 2 and 3 >= 8.
bool frame_in_band(int32_t t, int32_t edge_band) {
  const int32_t band = frame_band(edge_band);
  const int32_t r = t % 10;
  return r <= band || r >= 10 - band;
}

bool frame_candidate(int32_t seat, int32_t slot, int32_t shanten_mode, int32_t dora_guard,
                     int32_t edge_band, int32_t flags) {
  if (seat < 0 || seat >= SEATS || slot < 0 || slot >= TEHAI_SLOTS) return false;
  const tehai& h = seat_tehai[seat];
  const int32_t t = h.hai[slot];
  if (!is_tile_code(t)) return false;
  // Codes above 30 are honours and are refused unless FRAME_HONOURS is set.
  if (t > 30 && (flags & FRAME_HONOURS) == 0) return false;
  if ((flags & FRAME_ANY_MARK) == 0 && ai_analysis.may_discard[t] != 1) return false;
  if ((flags & FRAME_NO_SHANTEN) == 0 &&
      ai_analysis.shanten_after[slot] != ai_analysis.shanten_best)
    return false;
  // FRAME_UKEIRE_NEVER overrides both FRAME_UKEIRE_ALWAYS and a nonzero shanten_mode.
  const bool ukeire = (flags & FRAME_UKEIRE_NEVER) == 0 &&
                      ((flags & FRAME_UKEIRE_ALWAYS) != 0 || shanten_mode != 0);
  if (ukeire && ai_analysis.ukeire_after[slot] != ai_analysis.ukeire_best) return false;
  // Any dora value rejects the tile, and a red tile in the slot also rejects it unless
  // FRAME_GUARD_DORA_ONLY is set.
  if (dora_guard != 0 || (flags & FRAME_GUARD_ALWAYS) != 0) {
    if (ai_analysis.dora_value[t] != 0) return false;
    if ((flags & FRAME_GUARD_DORA_ONLY) == 0 && h.aka[slot] != 0) return false;
  }
  return frame_in_band(t, edge_band);
}

// SCAN_SLOTS lists every slot holding a tile, honours included, in slot order. Other orders list
// only suited tiles, grouped by distance d from the terminals (ranks d+1 and 9-d). For example,
// depth 2 gives d_max 1: ranks 1 and 9 come first, then 2 and 8. SCAN_CENTRE_FIRST reverses the
// groups.
int32_t frame_order(int32_t seat, int32_t order, int32_t depth, int32_t out_slot[FRAME_ORDER_MAX]) {
  if (seat < 0 || seat >= SEATS) return 0;
  const tehai& h = seat_tehai[seat];
  int32_t n = 0;
  if (order == SCAN_SLOTS) {
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++)
      if (is_tile_code(h.hai[slot])) out_slot[n++] = slot;
    return n;
  }
  const int32_t d_max = frame_band(depth) - 1;
  for (int32_t step = 0; step <= d_max; step++) {
    const int32_t d = order == SCAN_CENTRE_FIRST ? d_max - step : step;
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
      const int32_t t = h.hai[slot];
      if (!is_tile_code(t) || t > 30) continue;
      const int32_t r = t % 10;
      // At d = 4 both tests name rank 5, and the || adds the slot once.
      if (r == d + 1 || r == 9 - d) out_slot[n++] = slot;
    }
  }
  return n;
}

// Window offsets are relative to t. The border is the cell just below the window (start-1) and the
// cell just past its end (start+len); each requested border must hold no tiles.
bool frame_border_clear(int32_t t, const count_window& w, bool below, bool above) {
  const int32_t* n = ai_analysis.tehai_count;
  if (below && hai_near(n, t, w.start - 1) > 0) return false;
  if (above && hai_near(n, t, w.start + w.len) > 0) return false;
  return true;
}

// Ranks are taken in list order, and each rank v also matches its mirror 10-v. The taken flags
// keep a slot from appearing twice, and entries outside 1..9 are skipped. For example, {1, 3}
// lists 1s and 9s, then 3s and 7s.
int32_t frame_order_ranks(int32_t seat, const int8_t* ranks, int32_t rank_count,
                          int32_t out_slot[FRAME_ORDER_MAX]) {
  if (seat < 0 || seat >= SEATS || ranks == nullptr) return 0;
  const tehai& h = seat_tehai[seat];
  bool taken[TEHAI_SLOTS] = {};
  int32_t n = 0;
  for (int32_t i = 0; i < rank_count; i++) {
    const int32_t v = ranks[i];
    if (v < 1 || v > 9) continue;
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
      const int32_t t = h.hai[slot];
      if (taken[slot] || !is_tile_code(t) || t > 30) continue;
      const int32_t r = t % 10;
      if (r != v && r != 10 - v) continue;
      taken[slot] = true;
      out_slot[n++] = slot;
    }
  }
  return n;
}

// The counts at offsets lo..hi are summed, and the case holds when bit n of sums is set. For
// example, counts 1, 2, 0 give n = 3, which needs bit value 8. An empty range (lo > hi) always
// holds, and a sum of 32 or more never does.
bool held_sum_holds(int32_t t, const held_sum& s) {
  if (s.lo > s.hi) return true;
  int32_t n = 0;
  for (int32_t k = s.lo; k <= s.hi; k++) n += hai_near(ai_analysis.tehai_count, t, k);
  return n < 32 && ((s.sums >> n) & 1u) != 0;
}

bool frame_case_holds(int32_t t, const frame_case& c) {
  const int32_t r = t % 10;
  if (!is_tile_code(t) || t > 30 || r < c.rank_lo || r > c.rank_hi) return false;
  const int32_t* n = ai_analysis.tehai_count;
  if (!window_holds(n, t, c.window) || !held_sum_holds(t, c.together)) return false;
  const ai_analysis_record& a = ai_analysis;
  if (!window_holds(a.seen_self, t, c.known) || !window_holds(a.dora_value, t, c.dora) ||
      !window_holds(seen_public, t, c.shown))
    return false;
  bool vetoed = false;
  switch (c.veto) {
    case FRAME_VETO_BELOW: vetoed = hai_near(n, t, -2) != 0; break;
    case FRAME_VETO_ABOVE: vetoed = hai_near(n, t, 2) != 0; break;
    // The count two away must be a multiple of 3, such as 0 or 3, to avoid a veto.
    case FRAME_VETO_BELOW_NOT_TRIPLET: vetoed = hai_near(n, t, -2) % 3 != 0; break;
    case FRAME_VETO_ABOVE_NOT_TRIPLET: vetoed = hai_near(n, t, 2) % 3 != 0; break;
    case FRAME_VETO_BORDER: vetoed = !frame_border_clear(t, c.window, true, true); break;
    case FRAME_VETO_BORDER_BELOW: vetoed = !frame_border_clear(t, c.window, true, false); break;
    case FRAME_VETO_BORDER_ABOVE: vetoed = !frame_border_clear(t, c.window, false, true); break;
    default: break;
  }
  if (vetoed) return false;
  // Rows with len 0 are unused and are skipped.
  for (const count_window& row : c.refused)
    if (row.len > 0 && window_holds(n, t, row)) return false;
  return true;
}

namespace {

// The cases asked about in the decision under way, found by their content: many rules copy
// their cases onto the stack, so one address holds other cases in other calls. A case is kept
// as its 128 bytes; two cases with the same bytes have the same fields (bytes between fields
// that differ only make a case be worked out again).
static_assert(sizeof(frame_case) == 128 && std::is_trivially_copyable_v<frame_case>);
// With the static_assert above, this gives 16 words per case.
constexpr int32_t CASE_WORDS = sizeof(frame_case) / sizeof(uint64_t);

// A case asked about by a seat, read in place.
struct case_ask {
  int32_t seat;
  // This is a reference, so an ask must not outlive the case it reads.
  const frame_case& c;
  uint64_t word(int32_t i) const {
    uint64_t w;
    // memcpy reads the word without needing the case to be 8-byte aligned.
    std::memcpy(&w, reinterpret_cast<const unsigned char*>(&c) + sizeof w * i, sizeof w);
    return w;
  }
};

// A case kept: the seat and the case's bytes.
struct case_key {
  // Seat -1 marks an empty key; frame_case_tiles only asks with seats 0..SEATS-1, so it cannot
  // match.
  int32_t seat = -1;
  uint64_t words[CASE_WORDS] = {};

  case_key& operator=(const case_ask& a) {
    seat = a.seat;
    std::memcpy(words, &a.c, sizeof words);
    return *this;
  }
  // XORs are OR-ed together, so every word is compared before the result is known.
  bool operator==(const case_ask& a) const {
    uint64_t differ = static_cast<uint64_t>(seat ^ a.seat);
    for (int32_t i = 0; i < CASE_WORDS; i++) differ |= words[i] ^ a.word(i);
    return differ == 0;
  }
};

// The bucket: the case's own window and ranks tell most cases apart; the whole case decides.
uint64_t bucket_of(const case_ask& a) {
  const uint64_t h = (a.word(0) * 0x9E3779B97F4A7C15ull) ^ (a.word(1) * 0xC2B2AE3D27D4EB4Full) ^
                     (a.word(2) * 0x165667B19E3779F9ull);
  return static_cast<uint32_t>(h >> 32);
}

decision_facts_by_key<case_key, uint64_t, 1024> case_tiles;

// Kept out of line: the look-up that finds the tiles kept is the common path.
[[gnu::noinline]] uint64_t tiles_holding(int32_t seat, const frame_case& c) {
  // The tile set comes from testing frame_case_holds on each tile of the seat's hand through
  // hand_tiles_where.
  return hand_tiles_where(seat, false, [&](int32_t t) { return frame_case_holds(t, c); });
}

}  // namespace

// An invalid seat returns 0 without touching the cache. Otherwise the cached set is returned, and
// on a miss it is computed by tiles_holding.
uint64_t frame_case_tiles(int32_t seat, const frame_case& c) {
  if (seat < 0 || seat >= SEATS) return 0;
  const case_ask ask{seat, c};
  return case_tiles.get(ask, bucket_of(ask), [&] { return tiles_holding(seat, c); });
}

// A plain function pointer is adapted to the callable overload, and a null veto vetoes nothing.
bool frame_scan_find(int32_t seat, const frame_scan& scan, int32_t shanten_mode,
                     int32_t dora_guard, int32_t edge_band, frame_found& found,
                     frame_veto_fn veto) {
  return frame_scan_find(seat, scan, shanten_mode, dora_guard, edge_band, found,
                         [veto](int32_t s, int32_t slot, int32_t t, int32_t which) {
                           return veto != nullptr && veto(s, slot, t, which);
                         });
}

// An invalid seat leaves the slot and both reason fields unchanged; the slot itself is not
// range-checked.
void frame_decide(int32_t seat, int32_t slot, int32_t reason, int32_t sub) {
  if (seat < 0 || seat >= SEATS) return;
  seat_tehai[seat].discard_slot = slot;
  ai_reason = reason;
  ai_reason_sub = sub;
}

void frame_explain(int32_t seat, const char* l1, const char* l2, const char* l3) {
  const char* lines[] = {l1, l2, l3};
  for (const char* l : lines) {
    // Lines are added up to the first null, so a line given after a null is dropped.
    if (l == nullptr) return;
    ai_explain_add(seat, l);
  }
}

bool frame_live_dora_near(int32_t t, int32_t k) {
  if (!is_tile_code(t)) return false;
  // A rank outside the suit reads dora value 0, so it is never a live dora.
  return hai_near(ai_analysis.dora_value, t, k) > 0 && hai_near(ai_analysis.seen_self, t, k) < 4;
}

bool frame_dora_one_apart_from_run() {
  static constexpr count_window BELOW_RUN = window("from t-2: 0, 0, [1], 0, 1, 1, 1, 0");
  const ai_analysis_record& a = ai_analysis;
  // The three suits are checked with ranks 2..5 against the window, and with ranks 5..8 against
  // its mirror.
  for (int32_t s = 0; s < 3; s++)
    for (int32_t side = 0; side <= 1; side++)
      for (int32_t r = side == 0 ? 2 : 5; r <= (side == 0 ? 5 : 8); r++) {
        const int32_t u = s * 10 + r;
        // A tile qualifies by a positive dora value or by aka_held equal to 1.
        if (a.dora_value[u] <= 0 && a.aka_held[u] != 1) continue;
        if (window_holds(a.tehai_count, u, side == 0 ? BELOW_RUN : mirror(BELOW_RUN))) return true;
      }
  return false;
}

bool frame_pair_plan(int32_t seat) {
  const int32_t y = seat_player[seat].ai_yaku;
  return y == AI_YAKU_CHIITOI || y == AI_YAKU_TOITOI || y == AI_YAKU_SUUANKOU ||
         y == AI_YAKU_ROUTOU;
}

int32_t fukugou_count() {
  const ai_analysis_record& a = ai_analysis;
  // The shape counters are added, and shape_1301_far is taken away.
  return a.shape_112 + a.shape_211111 + a.shape_112111 + a.shape_1111_far +
         a.shape_1111111_far + a.shape_103_open + a.shape_13_open - a.shape_1301_far;
}

int32_t shuntsu_taatsu_count() {
  const ai_analysis_record& a = ai_analysis;
  return a.shape_212 + a.shape_122 + a.shape_1211 + a.shape_11111;
}

bool frame_honour_triplet_held() {
  // Holding 3 or more of any code from HAI_TON to HAI_CHUN counts.
  for (int32_t t = HAI_TON; t <= HAI_CHUN; t++)
    if (ai_analysis.tehai_count[t] >= 3) return true;
  return false;
}

// All flags are zeroed first, so an invalid seat yields no flags. Then every tile code among the
// first count entries of furiten_hai is flagged, with count clamped to 0..32.
void own_discard_flags(int32_t seat, int32_t flags[HAI_CODES]) {
  for (int32_t t = 0; t < HAI_CODES; t++) flags[t] = 0;
  if (seat < 0 || seat >= SEATS) return;
  const kawa& k = seat_kawa[seat];
  const int32_t n = k.count < 0 ? 0 : (k.count > 32 ? 32 : k.count);
  for (int32_t i = 0; i < n; i++)
    if (is_tile_code(k.furiten_hai[i])) flags[k.furiten_hai[i]] = 1;
}
