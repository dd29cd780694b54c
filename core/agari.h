// Complete-hand decomposition and waits.
#pragma once
#include <cstdint>

// block_code: t pair; 100+t concealed run; 200+t concealed triplet;
// 1000 + (naki.type + 1) * 100 + t for a meld (1100 chi .. 1400 closed kan).
enum : int32_t {
  BLOCK_RUN = 100,
  BLOCK_TRIPLET = 200,
  BLOCK_CHI = 1100,
  BLOCK_PON = 1200,
  BLOCK_MINKAN = 1300,
  BLOCK_ANKAN = 1400,
};

enum : int32_t { FORM_NORMAL = 0, FORM_CHIITOI = 1, FORM_KOKUSHI = 2 };

struct agari_eval_row {
  int32_t form;
  int32_t fu;
  int32_t han;
  int32_t ten;
  int32_t has_yaku;
};
static_assert(sizeof(agari_eval_row) == 5 * 4);

// Rows 0-3 take the decompositions; row 4 the best row chosen by the scorer.
extern int32_t agari_blocks[5][5];
extern agari_eval_row agari_eval[5];

extern int32_t machi_list[13];
extern int32_t machi_count;

void agari_decompose(int32_t seat);
// Waits of the seat's hand without hand slot `slot` (outside 0-13 means 13).
void machi_calc(int32_t seat, int32_t slot);

void agari_reset();
