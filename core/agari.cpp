#include "core/agari.h"

#include <algorithm>
#include <cstring>

#include "core/shanten.h"
#include "core/tile.h"

int32_t agari_blocks[5][5];
agari_eval_row agari_eval[5];
int32_t machi_list[13];
int32_t machi_count;

namespace {

constexpr int32_t kOrphans[13] = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};

// Number of rows the decompositions may fill; row 4 belongs to the scorer.
constexpr int32_t kDecompositionRows = 4;

bool row_present(const int32_t row[5]) {
  for (const auto& stored : agari_blocks)
    if (std::equal(row, row + 5, stored)) return true;
  return false;
}

}  // namespace

void agari_decompose(int32_t seat) {
  int32_t held[HAI_CODES];
  tehai_counts(seat, held);
  const naki& melds = seat_naki[seat];
  const int32_t m = naki_count_of(seat);

  int32_t heads[7];
  int32_t head_count = 0;
  for (int32_t t = 1; t < HAI_CODES && head_count < 7; t++) {
    if (t % 10 == 0) continue;
    if ((t < 30 && held[t] >= 2) || (t > 30 && held[t] == 2)) heads[head_count++] = t;
  }

  std::memset(agari_blocks, 0, sizeof agari_blocks);
  std::memset(agari_eval, 0, sizeof agari_eval);
  int32_t next_row = 0;

  if (m == 0) {
    bool all_orphans = true;
    int32_t tiles = 0;
    for (int32_t t = 1; t < HAI_CODES; t++) {
      tiles += held[t];
      if (held[t] > 0 && !is_yaochuu(t)) all_orphans = false;
    }
    bool every_kind = true;
    for (int32_t t : kOrphans) every_kind = every_kind && held[t] >= 1;
    if (every_kind && all_orphans && tiles == 14) {
      agari_eval[0].form = FORM_KOKUSHI;
      next_row = 1;
    }
    int32_t pairs = 0;
    for (int32_t t = 1; t < HAI_CODES; t++) pairs += held[t] == 2;
    if (pairs == 7) {
      agari_eval[0].form = FORM_CHIITOI;
      next_row = 1;
    }
  }

  for (int32_t h = 0; h < head_count; h++) {
    for (int32_t mask = 0; mask < 16; mask++) {
      int32_t c[HAI_CODES];
      std::memcpy(c, held, sizeof c);
      c[heads[h]] -= 2;
      int32_t row[5] = {heads[h], 0, 0, 0, 0};
      int32_t used = 1;
      for (int32_t i = 0; i < 4; i++)
        if (melds.hai[i] != 0) row[used++] = 1000 + (melds.type[i] + 1) * 100 + melds.hai[i];

      bool fits = true;
      for (int32_t op = 0; op <= 3 - m && fits; op++) {
        if (((mask >> op) & 1) == 0) {
          // Triplet of the lowest code still held.
          int32_t t = 1;
          while (t < HAI_CODES && c[t] == 0) t++;
          if (t >= HAI_CODES || c[t] < 3) { fits = false; break; }
          c[t] -= 3;
          row[used++] = BLOCK_TRIPLET + t;
        } else {
          // Run from the lowest held number tile of number 1-7.
          int32_t t = 1;
          while (t < 30 && !(c[t] > 0 && t % 10 >= 1 && t % 10 <= 7)) t++;
          if (t >= 30 || hai_count_at(c, t + 1) == 0 || hai_count_at(c, t + 2) == 0) { fits = false; break; }
          c[t]--; c[t + 1]--; c[t + 2]--;
          row[used++] = BLOCK_RUN + t;
        }
      }
      if (!fits) continue;
      bool empty = true;
      for (int32_t t = 1; t < HAI_CODES; t++) empty = empty && c[t] == 0;
      if (!empty || used != 5) continue;
      std::sort(row, row + 5);
      if (row_present(row) || next_row >= kDecompositionRows) continue;
      std::copy(row, row + 5, agari_blocks[next_row]);
      next_row++;
    }
  }
}

void machi_calc(int32_t seat, int32_t slot) {
  machi_count = 0;
  std::memset(machi_list, 0, sizeof machi_list);
  if (slot < 0 || slot > 13) slot = 13;

  tehai& scratch = seat_tehai[SEAT_SCRATCH];
  naki& scratch_naki = seat_naki[SEAT_SCRATCH];
  if (seat != SEAT_SCRATCH) {
    std::copy(seat_tehai[seat].hai, seat_tehai[seat].hai + 14, scratch.hai);
    for (int32_t i = 0; i < 4; i++) {
      scratch_naki.hai[i] = seat_naki[seat].hai[i];
      scratch_naki.type[i] = seat_naki[seat].type[i];
    }
  }
  if (slot != 13) std::swap(scratch.hai[slot], scratch.hai[13]);
  scratch.hai[13] = 0;

  shanten_calc(SEAT_SCRATCH);

  auto append = [](int32_t t) {
    if (machi_count < 13) machi_list[machi_count++] = t;
  };

  int32_t held[HAI_CODES];
  tehai_counts(SEAT_SCRATCH, held);

  if (shanten_kokushi == 0) {
    for (int32_t t : kOrphans) {
      if (held[t] == 0) {
        append(t);
        return;
      }
    }
    for (int32_t t : kOrphans) append(t);
  }

  if (shanten_chiitoi == 0 && shanten_normal > 0) {
    // The single of a seven-pairs tenpai; five pairs and a triplet have none, and so no wait.
    for (int32_t t = 1; t < HAI_CODES; t++) {
      if (held[t] == 1) {
        append(t);
        break;
      }
    }
    return;
  }

  if (shanten_normal == 0) {
    const int32_t saved_normal = shanten_normal;
    const int32_t saved_chiitoi = shanten_chiitoi;
    const int32_t saved_kokushi = shanten_kokushi;

    int32_t seen[HAI_CODES];
    std::memcpy(seen, held, sizeof seen);
    for (int32_t i = 0; i < 4; i++) {
      const int32_t t = scratch_naki.hai[i];
      if (t <= 0 || t >= HAI_CODES) continue;
      if (scratch_naki.type[i] == NAKI_CHI) {
        for (int32_t d = 0; d < 3; d++)
          if (t + d < HAI_CODES) seen[t + d]++;
      } else {
        seen[t] += scratch_naki.type[i] == NAKI_PON ? 3 : 4;
      }
    }

    bool found = false;
    for (int32_t t = 1; t < HAI_CODES; t++) {
      if (t % 10 == 0 || seen[t] >= 4) continue;
      // Codes 0, 10, 20 and 30 are never held, so a window past rank 1 or 9 reads nothing.
      const bool tried = t > 30 ? (seen[t] == 1 || seen[t] == 2)
                                : hai_count_at(seen, t - 1) > 0 || seen[t] > 0 || hai_count_at(seen, t + 1) > 0;
      if (!tried) continue;
      scratch.hai[13] = t;
      shanten_calc(SEAT_SCRATCH);
      if (shanten_normal == -1 || shanten_chiitoi == -1 || shanten_kokushi == -1) {
        append(t);
        found = true;
      }
    }
    scratch.hai[13] = 0;
    shanten_normal = saved_normal;
    shanten_chiitoi = saved_chiitoi;
    shanten_kokushi = saved_kokushi;
    if (!found) shanten_normal = 1;
  }
}

void agari_reset() {
  std::memset(agari_blocks, 0, sizeof agari_blocks);
  std::memset(agari_eval, 0, sizeof agari_eval);
  std::memset(machi_list, 0, sizeof machi_list);
  machi_count = 0;
}
