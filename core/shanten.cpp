#include "core/shanten.h"

#include <algorithm>
#include <array>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/suit_pattern.h"
#include "core/tile.h"

int32_t shanten_normal;
int32_t shanten_chiitoi;
int32_t shanten_kokushi;
int32_t shanten_blocks;
int32_t shanten_toitsu;

namespace {

constexpr int32_t kPow5[9] = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625};
// Weight of each tile code in its suit's index code: 5^(number - 1); honours and gaps 0.
constexpr auto kIndexWeight = [] {
  std::array<int32_t, HAI_CODES + 1> w{};  // the extra entry is the stray-code bucket
  for (int32_t t = 1; t < 30; t++)
    if (t % 10 != 0) w[t] = kPow5[t % 10 - 1];
  return w;
}();

// Where a slot's code is counted: the code itself for a tile, else the stray-code bucket.
// An empty slot and the codes 10, 20 and 30 between the suits are no tiles: counted, two
// copies of 10 would make a head whose number is 0.
constexpr auto kCountSlot = [] {
  std::array<uint8_t, HAI_CODES + 1> slot{};
  for (int32_t t = 0; t <= HAI_CODES; t++)
    slot[t] = static_cast<uint8_t>(t > 0 && t < HAI_CODES && t % 10 != 0 ? t : HAI_CODES);
  return slot;
}();


// Packed contribution of one honour kind: a pair, or one triplet for 3 or 4 copies.
constexpr uint16_t honour_pack(int32_t n) {
  return n == 2 ? uint16_t(0x100) : (n >= 3 ? uint16_t(1) : uint16_t(0));
}

// A packed sum of sets, partials and pairs with m melds: the shanten, and how many partials
// and pairs count towards the four groups and the head.
struct sum_groups {
  int32_t shanten, partials, partial_used, pairs, pair_used, groups;
};
constexpr sum_groups groups_of(uint16_t sum, int32_t m) {
  sum_groups g{};
  const int32_t sets = sum & 0xF;
  g.partials = (sum >> 4) & 0xF;
  g.pairs = (sum >> 8) & 0xF;
  g.groups = m + sets;
  const int32_t partial_room = g.groups < 4 ? 4 - g.groups : 0;
  g.partial_used = g.partials < partial_room ? g.partials : partial_room;
  g.groups += g.partial_used;
  const int32_t pair_room = g.groups < 5 ? 5 - g.groups : 0;
  g.pair_used = g.pairs < pair_room ? g.pairs : pair_room;
  g.groups += g.pair_used;
  g.shanten = 8 - 2 * m - 2 * sets - g.partial_used - g.pair_used;
  return g;
}

}  // namespace

namespace {

// Tile codes as bits of a 64-bit set.
constexpr uint64_t kOrphanBits = (1ull << 1) | (1ull << 9) | (1ull << 11) | (1ull << 19) | (1ull << 21) |
                                 (1ull << 29) | (0x7Full << 31);
constexpr uint64_t kHonourBits = 0x7Full << 31;

// Bit t set where counts[t] >= n, for the 48 byte counts.
inline uint64_t held_at_least(const uint8_t* counts, int n) {
#if defined(__SSE2__)
  const __m128i limit = _mm_set1_epi8(static_cast<char>(n - 1));
  uint64_t bits = 0;
  for (int chunk = 0; chunk < 3; chunk++) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(counts + 16 * chunk));
    bits |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(c, limit)))) << (16 * chunk);
  }
  return bits;
#else
  uint64_t bits = 0;
  for (int t = 0; t < 48; t++) bits |= uint64_t(counts[t] >= n) << t;
  return bits;
#endif
}

// What both evaluations start from: the hand's counts by code (38 takes anything that is no
// tile) and each number suit's index code, leaving out hand slot `skip` (-1 for none).
struct hand_counts {
  alignas(16) uint8_t counts[48] = {};
  int32_t suit_code[4] = {0, 0, 0, 0};  // [3] takes the honours' zero weight
};

[[gnu::always_inline]] inline void count_hand(const tehai& hand, int32_t skip, hand_counts& h) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    if (i == skip) continue;
    const int32_t t = hand.hai[i];
    const uint32_t code = kCountSlot[static_cast<uint32_t>(t) < HAI_CODES ? static_cast<uint32_t>(t) : HAI_CODES];
    h.counts[code]++;
    h.suit_code[code / 10 & 3] += kIndexWeight[code];
  }
  h.counts[HAI_CODES] = 0;
}

// The table values of the three suits (into suit_pack) and of the honours, added field by
// field: 14 tiles never overflow a field. An honour pair counts as a pair; three or four
// copies as one triplet. Inlined so the callers' bit-count instruction serves it too.
[[gnu::always_inline]] inline uint16_t whole_hand_sum(const hand_counts& h, uint64_t two, uint64_t three,
                                                      uint16_t suit_pack[3]) {
  uint16_t whole = 0;
  for (int32_t s = 0; s < 3; s++) {
    suit_pack[s] = suit_pattern_unpack[suit_pattern_index[h.suit_code[s]]];
    whole = static_cast<uint16_t>(whole + suit_pack[s]);
  }
  return static_cast<uint16_t>(whole + 0x100 * std::popcount(two & ~three & kHonourBits) +
                               std::popcount(three & kHonourBits));
}

}  // namespace

// The bit counts above are one instruction where the processor has it (x86-64 machines
// before it run the generic copy): the loader picks the copy once, when the program starts.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__)
#define MJ_WITH_POPCNT __attribute__((target_clones("popcnt", "default")))
#else
#define MJ_WITH_POPCNT
#endif

MJ_WITH_POPCNT void shanten_calc(int32_t seat) {
  hand_counts h;
  count_hand(seat_tehai[seat], -1, h);
  const uint8_t* counts = h.counts;
  const int32_t* suit_code = h.suit_code;
  const int32_t m = naki_count_of(seat);

  // Kinds held 1+, 2+, 3+, 4 and 5+ times as bit sets: no data-dependent branches,
  // which random hands would mispredict.
  if (held_at_least(counts, 5) != 0) {
    shanten_normal = 8;
    shanten_chiitoi = 6;
    shanten_kokushi = 13;
    return;
  }
  const uint64_t one = held_at_least(counts, 1);
  const uint64_t two = held_at_least(counts, 2);
  const uint64_t three = held_at_least(counts, 3);
  const uint64_t four = held_at_least(counts, 4);
  const int32_t head_count = std::popcount(two);  // at most seven in 14 tiles

  uint16_t suit_pack[3];
  const uint16_t whole = whole_hand_sum(h, two, three, suit_pack);

  auto record = [m](uint16_t sum, int32_t& shanten, int32_t& blocks, int32_t& pairs) {
    const sum_groups g = groups_of(sum, m);
    shanten = g.shanten;
    blocks = g.groups + (g.partials - g.partial_used) + (g.pairs - g.pair_used);
    pairs = g.pairs;
  };

  int32_t best, best_blocks, best_pairs;
  record(whole, best, best_blocks, best_pairs);
  // A head record differs from record 0 only in the head's own suit (or honour kind).
  for (uint64_t rest = two; rest != 0; rest &= rest - 1) {
    const int32_t head = std::countr_zero(rest);
    uint16_t sum = static_cast<uint16_t>(whole + 0x100);
    if (head < 30) {
      const int32_t s = head / 10;
      const int32_t code = suit_code[s] - 2 * kPow5[head % 10 - 1];
      sum = static_cast<uint16_t>(sum - suit_pack[s] + suit_pattern_unpack[suit_pattern_index[code]]);
    } else {
      sum = static_cast<uint16_t>(sum - honour_pack(counts[head]) + honour_pack(counts[head] - 2));
    }
    int32_t sh, b, p;
    record(sum, sh, b, p);
    if (sh < best) {
      best = sh;
      best_blocks = b;
      best_pairs = p;
    }
  }
  shanten_normal = best;
  shanten_blocks = best_blocks;
  shanten_toitsu = best_pairs;

  shanten_chiitoi = 6;
  shanten_kokushi = 13;
  if (m == 0) {
    shanten_chiitoi -= head_count;
    if (shanten_chiitoi == 0 && (std::popcount(three) == 2 || std::popcount(four) == 1)) shanten_chiitoi = 1;
    shanten_kokushi -= std::popcount(one & kOrphanBits) + ((two & kOrphanBits) != 0);
  }
}

MJ_WITH_POPCNT void shanten_normal_each_tile(int32_t seat, int32_t slot, int32_t out[HAI_CODES]) {
  hand_counts h;
  count_hand(seat_tehai[seat], slot, h);
  const uint8_t* counts = h.counts;
  const int32_t* suit_code = h.suit_code;
  const int32_t m = naki_count_of(seat);
  for (int32_t g = 0; g < HAI_CODES; g++) out[g] = 8;
  // Five copies of a kind anywhere, or a fifth copy drawn, is the overflow shanten_calc reports.
  if (held_at_least(counts, 5) != 0) return;
  const uint64_t two = held_at_least(counts, 2);
  const uint64_t three = held_at_least(counts, 3);

  // Everything shanten_calc adds up, without the drawn tile: each suit's record, the honours,
  // and what taking the head from each pair changes in its suit.
  uint16_t suit_pack[3];
  const uint16_t whole = whole_hand_sum(h, two, three, suit_pack);
  uint16_t head_change[HAI_CODES] = {};
  for (uint64_t rest = two; rest != 0; rest &= rest - 1) {
    const int32_t head = std::countr_zero(rest);
    if (head < 30) {
      const int32_t s = head / 10;
      head_change[head] = static_cast<uint16_t>(
          suit_pattern_unpack[suit_pattern_index[suit_code[s] - 2 * kPow5[head % 10 - 1]]] - suit_pack[s]);
    } else {
      head_change[head] = static_cast<uint16_t>(honour_pack(counts[head] - 2) - honour_pack(counts[head]));
    }
  }

  for (int32_t g = 1; g < HAI_CODES; g++) {
    if (g % 10 == 0 || counts[g] == 4) continue;
    // The drawn tile changes its own suit's record (or its honour's), and may make a new pair.
    const uint64_t bit = uint64_t{1} << g;
    const uint64_t heads = two | (counts[g] == 1 ? bit : 0);
    const int32_t s = g / 10;
    int32_t code = 0;
    uint16_t sum = whole;
    if (g < 30) {
      code = suit_code[s] + kIndexWeight[g];
      sum = static_cast<uint16_t>(sum - suit_pack[s] + suit_pattern_unpack[suit_pattern_index[code]]);
    } else {
      sum = static_cast<uint16_t>(sum - honour_pack(counts[g]) + honour_pack(counts[g] + 1));
    }
    int32_t best = groups_of(sum, m).shanten;
    for (uint64_t rest = heads; rest != 0; rest &= rest - 1) {
      const int32_t head = std::countr_zero(rest);
      uint16_t with_head = static_cast<uint16_t>(sum + 0x100);
      // A head outside the drawn tile's suit, or another honour than the drawn one, changes only
      // its own record (most heads: tested first); one in the drawn tile's number suit changes
      // that suit's record with the draw; the drawn honour's own head changes its record.
      if (head / 10 != s || (g > 30 && head != g)) {
        with_head = static_cast<uint16_t>(with_head + head_change[head]);
      } else if (g < 30) {
        with_head = static_cast<uint16_t>(with_head - suit_pattern_unpack[suit_pattern_index[code]] +
                                          suit_pattern_unpack[suit_pattern_index[code - 2 * kIndexWeight[head]]]);
      } else {
        with_head = static_cast<uint16_t>(with_head - honour_pack(counts[g] + 1) + honour_pack(counts[g] - 1));
      }
      best = std::min(best, groups_of(with_head, m).shanten);
    }
    out[g] = best;
  }
}

void shanten_reset() {
  shanten_normal = shanten_chiitoi = shanten_kokushi = 0;
  shanten_blocks = shanten_toitsu = 0;
}
