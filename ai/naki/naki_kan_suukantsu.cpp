// The open kan toward four kans: a seat that already holds two or more kans calls the next
// one on a tile it holds three of.
#include "ai/naki/naki.h"
#include "ai/naki/naki_terms.h"
#include "state/match_state.h"

void ai_naki_kan_suukantsu(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  player& p = seat_player[v];
  if (p.claim != CLAIM_NONE || naki_folding(v) || kan_count == 4) return;
  if (naki_held(naki_offer_tile()) != 3) return;
  const int32_t kans = naki_kan_count_of(v);
  // With two kans of its own and three on the table, a fifth kan can never be made: the kan
  // would only end the hand by the four-kan draw.
  if (kans < 2 || (kans == 2 && kan_count == 3)) return;
  p.claim = CLAIM_KAN;
  p.claim_variant = naki_relative_pos(v, current_seat);
  p.ai_claim_reason = CLAIM_REASON_KAN_SUUKANTSU;
  p.ai_claim_reason_sub = 10;
}
