// Situation policies of a COM seat: win-first play and fold or push.
#pragma once
#include <cstdint>

// player.ai_flag: the fold stance. A seat folds while ai_flag / 10 == 1.
enum : int32_t {
  AI_FLAG_PUSH = 0,
  AI_FLAG_ORI = 10,
  AI_FLAG_ORI_NO_CHANCE = 11,
  AI_FLAG_ORI_NO_DRAW = 12,
  AI_FLAG_BETAORI = 13,
  AI_FLAG_KEISHIKI_TENPAI = 20,
};

// The win-first policy: player.ai_agari_first and its reason. Runs inside every analysis,
// after the acceptance and connectivity values are filled, also in riichi.
void ai_agari_first_decide(int32_t seat, int32_t mode);
// The fold, push and formal-tenpai policy: player.ai_flag, player.ai_fold_reason and the
// threat marks. Runs inside the analysis only for a seat neither in riichi nor declaring it.
void ai_fold_decide(int32_t seat, int32_t mode);

// The riichi policy, asked only when the chosen discard keeps the hand tenpai: 1 = declare
// riichi, 0 = stay dama; writes player.ai_riichi_reason.
int32_t ai_riichi_decide(int32_t seat, int32_t mode);
// The kan policy: mode 0 the tile in tehai.discard_slot, 1 the drawn tile in slot 13 (a seat
// in riichi). 1 = declare a closed or added kan of that tile.
int32_t ai_kan_decide(int32_t seat, int32_t mode);
// The tenpai declaration at the exhaustive draw: 1 = tenpai, 0 = noten.
int32_t ai_tenpai_declare_decide(int32_t seat, int32_t unused);
