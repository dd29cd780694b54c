// The gates of the outside-hand rules.
#include "ai/rules_yaku/chanta_gates.h"

#include "ai/policy/policy.h"
#include "state/match_state.h"

bool chanta_gate(int32_t seat, bool not_one_shanten) {
  if (seat < 0 || seat >= SEATS) return false;
  const ai_analysis_record& a = ai_analysis;
  if (seat_player[seat].ai_yaku != AI_YAKU_CHANTA) return false;
  if (not_one_shanten && a.shanten_best == 1) return false;
  // A closed hand two or more from tenpai gives way while it holds a lone honour with no dora
  // value, unless it reads four blocks and no pair; nearer tenpai the honours are not read.
  if (yaku_closed(seat) && a.shanten_best >= 2 && !(a.block_count == 4 && a.toitsu_count == 0)) {
    for (int32_t t = HAI_TON; t <= HAI_CHUN; t++)
      if (a.tehai_count[t] == 1 && a.dora_value[t] == 0) return false;
  }
  return true;
}

bool chanta_open_gate(int32_t seat, bool open_only) {
  if (seat < 0 || seat >= SEATS) return false;
  const player& p = seat_player[seat];
  if (p.ai_flag == AI_FLAG_KEISHIKI_TENPAI || p.ai_yaku != AI_YAKU_CHANTA) return false;
  // Without open_only any hand passes here; with it a closed hand is refused.
  return !open_only || !yaku_closed(seat);
}
