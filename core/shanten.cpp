#include "core/shanten.h"

#include "core/suit_pattern.h"
#include "core/tile.h"

int32_t shanten_normal;
int32_t shanten_chiitoi;
int32_t shanten_kokushi;
int32_t shanten_blocks;
int32_t shanten_toitsu;

namespace {

constexpr int32_t kPow5[9] = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625};
constexpr int32_t kOrphans[13] = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};

// Packed contribution of one honour kind: a pair, or one triplet for 3 or 4 copies.
constexpr uint16_t honour_pack(int32_t n) {
  return n == 2 ? uint16_t(0x100) : (n >= 3 ? uint16_t(1) : uint16_t(0));
}

}  // namespace

void shanten_calc(int32_t seat) {
  int32_t counts[HAI_CODES];
  tehai_counts(seat, counts);
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (counts[t] > 4) {
      shanten_normal = 8;
      shanten_chiitoi = 6;
      shanten_kokushi = 13;
      return;
    }
  }
  const int32_t m = naki_count_of(seat);

  int32_t heads[7];
  int32_t head_count = 0, k3 = 0, k4 = 0;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (t % 10 == 0) continue;
    if (counts[t] >= 2 && head_count < 7) heads[head_count++] = t;
    if (counts[t] >= 3) k3++;
    if (counts[t] == 4) k4++;
  }

  // Per-suit index codes of the whole hand; a head record takes two copies off one of them.
  int32_t suit_code[3] = {0, 0, 0};
  for (int32_t s = 0; s < 3; s++)
    for (int32_t n = 1; n <= 9; n++) suit_code[s] += counts[s * 10 + n] * kPow5[n - 1];
  uint16_t honours = 0;
  for (int32_t t = 31; t <= 37; t++) honours += honour_pack(counts[t]);

  // Table values of sets, partials and pairs add up field by field: 14 tiles never overflow a field.
  auto record = [&](int32_t head, int32_t& shanten, int32_t& blocks, int32_t& pairs) {
    uint16_t sum = honours;
    int32_t codes[3] = {suit_code[0], suit_code[1], suit_code[2]};
    if (head != 0) {
      if (head < 30) {
        codes[head / 10] -= 2 * kPow5[head % 10 - 1];
      } else {
        sum = static_cast<uint16_t>(sum - honour_pack(counts[head]) + honour_pack(counts[head] - 2));
      }
      sum = static_cast<uint16_t>(sum + 0x100);
    }
    for (int32_t s = 0; s < 3; s++)
      if (codes[s] > 0) sum = static_cast<uint16_t>(sum + suit_pattern_index[codes[s]]);
    const int32_t sets = sum & 0xF;
    const int32_t partials = (sum >> 4) & 0xF;
    const int32_t p = (sum >> 8) & 0xF;
    shanten = 8 - 2 * m - 2 * sets;
    int32_t groups = m + sets;
    int32_t extra = 0;
    const int32_t partial_room = groups < 4 ? 4 - groups : 0;
    const int32_t partial_used = partials < partial_room ? partials : partial_room;
    shanten -= partial_used;
    groups += partial_used;
    extra += partials - partial_used;
    const int32_t pair_room = groups < 5 ? 5 - groups : 0;
    const int32_t pair_used = p < pair_room ? p : pair_room;
    shanten -= pair_used;
    groups += pair_used;
    extra += p - pair_used;
    blocks = groups + extra;
    pairs = p;
  };

  int32_t best, best_blocks, best_pairs;
  record(0, best, best_blocks, best_pairs);
  for (int32_t i = 0; i < head_count; i++) {
    int32_t s, b, p;
    record(heads[i], s, b, p);
    if (s < best) {
      best = s;
      best_blocks = b;
      best_pairs = p;
    }
  }
  shanten_normal = best;
  shanten_blocks = best_blocks;
  shanten_toitsu = best_pairs;

  shanten_chiitoi = 6;
  if (m == 0) {
    shanten_chiitoi -= head_count;
    if (shanten_chiitoi == 0 && (k3 == 2 || k4 == 1)) shanten_chiitoi = 1;
  }

  shanten_kokushi = 13;
  if (m == 0) {
    bool doubled = false;
    for (int32_t t : kOrphans) {
      if (counts[t] >= 1) shanten_kokushi--;
      if (counts[t] >= 2) doubled = true;
    }
    if (doubled) shanten_kokushi--;
  }
}

void shanten_reset() {
  shanten_normal = shanten_chiitoi = shanten_kokushi = 0;
  shanten_blocks = shanten_toitsu = 0;
}
