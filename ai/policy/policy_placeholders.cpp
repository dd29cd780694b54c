// PLACEHOLDERS until the situation policies and the later passes of the opponent reading
// are built. The policies decide nothing: player.ai_agari_first and player.ai_flag keep what
// kyoku_setup left (0, push). The passes mark nothing: no_agari, kikenhai and suji keep their
// cleared values and player.flush_suspect and naki.yomi_yaku stay 0. yomi_update and
// ai_analyze already call them in their real order. The riichi and kan policies never declare;
// the tenpai declaration says tenpai whenever the hand has a wait.
#include "ai/policy/policy.h"
#include "ai/policy/yomi.h"
#include "core/agari.h"

void ai_agari_first_decide(int32_t, int32_t) {}
void ai_fold_decide(int32_t, int32_t) {}

void yomi_read_naki() {}
void yomi_mark_yakuman() {}
void yomi_read_flush() {}
void yomi_mark_danger() {}
void yomi_mark_suji() {}

int32_t ai_riichi_decide(int32_t, int32_t) { return 0; }
int32_t ai_kan_decide(int32_t, int32_t) { return 0; }
int32_t ai_tenpai_declare_decide(int32_t seat, int32_t) {
  machi_calc(seat, 13);
  return machi_count > 0 ? 1 : 0;
}
