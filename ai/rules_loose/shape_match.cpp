// The three shape matchers.
#include "ai/rules_loose/shape_match.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/decision_facts.h"
#include "ai/base/yomi_record.h"
#include "state/match_state.h"

namespace {

bool number_tile(int32_t t) { return is_tile_code(t) && t < 30; }

// The candidate filter shared by the three; the dora guard of ai_shape_match is its own.
bool candidate(int32_t seat, int32_t slot, int32_t shanten_mode, bool need_may_discard) {
  const int32_t t = seat_tehai[seat].hai[slot];
  if (!number_tile(t)) return false;
  if (need_may_discard && ai_analysis.may_discard[t] != 1) return false;
  if (shanten_mode != -1 && ai_analysis.shanten_after[slot] != ai_analysis.shanten_best)
    return false;
  if (shanten_mode > 0 && ai_analysis.ukeire_after[slot] != ai_analysis.ukeire_best) return false;
  return true;
}

// The vector against t's suit, as written (cell k for rank k) or mirrored (cell 10 - k); at the
// discarded rank a cell also accepts its value + extra (extra 0: only a required 1 takes 4).
bool vector_holds(int32_t t, const shape_vector& v, bool mirrored, int32_t pos, int32_t extra) {
  const int32_t s = t / 10;
  for (int32_t rank = 1; rank <= 9; rank++) {
    const int32_t want = v[mirrored ? 9 - rank : rank - 1];
    if (want == SHAPE_ANY) continue;
    const int32_t have = suit_rank(ai_analysis.tehai_count, s, rank);
    if (have == want) continue;
    const int32_t own = mirrored ? 10 - pos : pos;
    if (rank == own) {
      if (extra == 0 && want == 1 && have == 4) continue;
      if (extra != 0 && have == want + extra) continue;
    }
    return false;
  }
  return true;
}

// The vectors asked about in the decision under way, by key (suits_holding).
decision_facts_by_key<uint64_t, uint32_t, 512> vector_suits;

// Where the vector holds: bit 2s for number suit s as written, bit 2s + 1 mirrored, with the
// discarded rank pos and the extra count it accepts there. It depends on the hand alone, so
// within a decision each vector's suits are worked out once, kept by the vector's cells.
uint32_t suits_holding(const shape_vector& v, int32_t pos, int32_t extra) {
  auto compute = [&] {
    uint32_t holds = 0;
    for (int32_t suit = 0; suit < 3; suit++)
      for (int32_t mirrored = 0; mirrored <= 1; mirrored++)
        if (vector_holds(suit * 10 + (mirrored != 0 ? 10 - pos : pos), v, mirrored != 0, pos, extra))
          holds |= 1u << (2 * suit + mirrored);
    return holds;
  };
  // The key: each cell in four bits (counts 0-4 and SHAPE_ANY), the rank and the extra count.
  uint64_t key = static_cast<uint64_t>(pos) | static_cast<uint64_t>(extra) << 4;
  for (int32_t i = 0; i < 9; i++) {
    if (v[i] < 0 || v[i] > 15) return compute();
    key |= static_cast<uint64_t>(v[i]) << (8 + 4 * i);
  }
  return vector_suits.get(key, (key * 0x9E3779B97F4A7C15ull) >> 55, compute);
}

void write_decision(int32_t seat, int32_t slot, int32_t shanten_mode, int32_t dora_guard,
                    int32_t base, int32_t sub, bool mirrored) {
  seat_tehai[seat].discard_slot = slot;
  ai_reason = base + shanten_mode + (shanten_mode == -1 ? 3 : 0);
  ai_reason_sub = sub + dora_guard + (mirrored ? SUB_MIRRORED : 0);
}

// A dora (dora_value above 0), and one not all of whose copies are known.
bool dora(int32_t s, int32_t rank) { return suit_rank(ai_analysis.dora_value, s, rank) > 0; }
bool live_dora(int32_t s, int32_t rank) {
  return dora(s, rank) && suit_rank(ai_analysis.seen_self, s, rank) < 4;
}

// The specialised matchers: pos 1 or 2; the dora vetoes of their levels; preference by known
// copies of the suit's 3 (7), then by visible copies of the tile.
int32_t match_edge(int32_t seat, int32_t shanten_mode, int32_t level, int32_t base, int32_t sub,
                   const shape_vector& v, int32_t pos) {
  if (seat < 0 || seat >= SEATS) return 0;
  const uint32_t holds = suits_holding(v, pos, 3);
  if (holds == 0) return 0;
  const tehai& h = seat_tehai[seat];
  for (int32_t i = 4; i >= 0; i--) {
    for (int32_t j = 3; j >= 0; j--) {
      bool any = false;
      for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
        // The rank first: it rules out most slots at once.
        const int32_t t = h.hai[slot];
        const int32_t r = t % 10;
        const bool mirrored = r == 10 - pos;
        if (!number_tile(t) || (r != pos && !mirrored)) continue;
        if (!candidate(seat, slot, shanten_mode, true)) continue;
        if (((holds >> (2 * (t / 10) + (mirrored ? 1 : 0))) & 1) == 0) continue;
        // Ranks as written; m() turns them into the suit's ranks for the mirrored reading.
        const int32_t s = t / 10;
        auto m = [mirrored](int32_t rank) { return mirrored ? 10 - rank : rank; };
        bool veto = false;
        if (level >= 1 && ai_analysis.dora_value[t] > 0) veto = true;
        if (pos == 1) {
          if (level >= 2 && dora(s, m(2))) veto = true;
          if (level >= 3 && live_dora(s, m(3))) veto = true;
          if (level >= 4 && live_dora(s, m(4))) veto = true;
        } else {
          if (level >= 2 && dora(s, m(1))) veto = true;
          if (live_dora(s, m(3)) || live_dora(s, m(4))) veto = true;
        }
        if (veto) continue;
        // Known copies of the suit's 3 (7): two ranks in from a 1, one from a 2.
        if (suit_rank(ai_analysis.seen_self, s, m(3)) == i && seen_public[t] == j) {
          write_decision(seat, slot, shanten_mode, level, base, sub, mirrored);
          return 1;
        }
        any = true;
      }
      if (i == 4 && j == 3 && !any) return 0;
    }
  }
  return 0;
}

}  // namespace

int32_t ai_shape_match(int32_t seat, int32_t shanten_mode, int32_t dora_guard, int32_t shape_pos,
                       int32_t base, int32_t sub, const shape_vector& shape_vec,
                       int32_t may_discard_only) {
  if (shape_pos < 1 || shape_pos > 9 || seat < 0 || seat >= SEATS) return 0;
  const uint32_t holds = suits_holding(shape_vec, shape_pos, 0);
  if (holds == 0) return 0;
  const tehai& h = seat_tehai[seat];
  for (int32_t k = 4; k >= 1; k--) {
    bool any = false;
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
      // The rank first: it rules out most slots at once.
      const int32_t t = h.hai[slot];
      const int32_t r = t % 10;
      if (!number_tile(t) || (r != shape_pos && r != 10 - shape_pos)) continue;
      if (!candidate(seat, slot, shanten_mode, may_discard_only != 0)) continue;
      if (dora_guard != 0 && (ai_analysis.dora_value[t] != 0 || h.aka[slot] != 0)) continue;
      for (int32_t mirrored = 0; mirrored <= 1; mirrored++) {
        if (r != (mirrored != 0 ? 10 - shape_pos : shape_pos)) continue;
        if (((holds >> (2 * (t / 10) + mirrored)) & 1) == 0) continue;
        if (ai_analysis.seen_self[t] == k) {
          write_decision(seat, slot, shanten_mode, dora_guard, base, sub, mirrored != 0);
          return 1;
        }
        any = true;
      }
    }
    if (k == 4 && !any) return 0;
  }
  return 0;
}

int32_t ai_shape_match_1(int32_t seat, int32_t shanten_mode, int32_t dora_guard, int32_t base,
                         int32_t sub, const shape_vector& shape_vec) {
  return match_edge(seat, shanten_mode, dora_guard, base, sub, shape_vec, 1);
}

int32_t ai_shape_match_2(int32_t seat, int32_t shanten_mode, int32_t dora_guard, int32_t base,
                         int32_t sub, const shape_vector& shape_vec) {
  return match_edge(seat, shanten_mode, dora_guard, base, sub, shape_vec, 2);
}
