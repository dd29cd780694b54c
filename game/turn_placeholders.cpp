// PLACEHOLDERS until the tenpai-form chooser's tables are built: the candidate tables stay
// as cleared (a wait of type 0, nothing left).
#include "game/turn.h"

#include "game/match_state.h"

ai_tenpai_cand ai_tenpai_table[14];
int32_t ai_tenpai_machi[14][13];
