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
