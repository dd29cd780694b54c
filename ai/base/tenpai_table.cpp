#include "ai/base/tenpai_table.h"

ai_tenpai_cand ai_tenpai_table[14];
int32_t ai_tenpai_machi[14][13];
