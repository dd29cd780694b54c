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

struct search_state {
  int32_t c[HAI_CODES];  // copies left by tile code
  int32_t prefix[5];     // the head and the melds
  int32_t prefix_len;
  int32_t blocks[4];     // the sets taken so far, one per op
  int32_t rows[16][5];   // complete rows found, sorted
  int32_t masks[16];     // the choice mask of each
  int32_t found;
};

// Op `op` of `ops` with the choices so far in `mask`; `from` is no higher than the lowest
// code still held, `remaining` the tiles still held.
void search(search_state& st, int32_t op, int32_t ops, int32_t mask, int32_t from, int32_t remaining) {
  int32_t* c = st.c;
  if (op >= ops) {
    if (remaining != 0 || st.prefix_len + ops != 5 || st.found >= 16) return;
    int32_t* row = st.rows[st.found];
    std::copy(st.prefix, st.prefix + st.prefix_len, row);
    std::copy(st.blocks, st.blocks + ops, row + st.prefix_len);
    std::sort(row, row + 5);
    st.masks[st.found++] = mask;
    return;
  }
  int32_t low = from;
  while (low < HAI_CODES && c[low] == 0) low++;

  // Triplet of the lowest code still held.
  if (low < HAI_CODES && c[low] >= 3) {
    c[low] -= 3;
    st.blocks[op] = BLOCK_TRIPLET + low;
    search(st, op + 1, ops, mask, low, remaining - 3);
    c[low] += 3;
  }
  // Run from the lowest held number tile of number 1-7.
  int32_t t = low;
  while (t < 30 && !(c[t] > 0 && t % 10 >= 1 && t % 10 <= 7)) t++;
  if (t < 30 && hai_count_at(c, t + 1) > 0 && hai_count_at(c, t + 2) > 0) {
    c[t]--, c[t + 1]--, c[t + 2]--;
    st.blocks[op] = BLOCK_RUN + t;
    search(st, op + 1, ops, mask | (1 << op), low, remaining - 3);
    c[t]++, c[t + 1]++, c[t + 2]++;
  }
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

  // Each row is the outcome of a choice per op (bit 0 triplet, 1 run, op 0 in the lowest
  // bit); searching depth first drops a failed prefix for every choice after it. The
  // rows of one head are stored in the order of their choice masks, so the order is the
  // same as trying the masks 0-15 one by one.
  const int32_t ops = 4 - m;
  int32_t held_total = 0;
  for (int32_t t = 1; t < HAI_CODES; t++) held_total += held[t];
  for (int32_t h = 0; h < head_count; h++) {
    search_state st;
    std::memcpy(st.c, held, sizeof st.c);
    st.c[heads[h]] -= 2;
    st.found = 0;
    st.prefix[0] = heads[h];
    int32_t used = 1;
    for (int32_t i = 0; i < 4; i++)
      if (melds.hai[i] != 0 && used < 5) st.prefix[used++] = 1000 + (melds.type[i] + 1) * 100 + melds.hai[i];
    st.prefix_len = used;
    search(st, 0, ops, 0, 1, held_total - 2);

    // In mask order, so a row found twice keeps its first place, as trying the masks one
    // by one would.
    int32_t order[16];
    for (int32_t i = 0; i < st.found; i++) order[i] = i;
    std::sort(order, order + st.found, [&st](int32_t a, int32_t b) { return st.masks[a] < st.masks[b]; });
    for (int32_t k = 0; k < st.found; k++) {
      int32_t* row = st.rows[order[k]];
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
