/*
 * Answers rule questions from the shared game state. The riichi closed-kan test works through the
 * scratch seat. The waits with and without the kan must match, and every winning hand on those
 * waits must decompose with the kan tile as a concealed triplet. The match-end test reads each
 * seat's score as ten plus ten_delta, so it sees the standings this hand's payments would leave.
 */
#include "core/rule_checks.h"

#include <cstring>

#include "state/settings.h"
#include "core/agari.h"
#include "core/shanten.h"
#include "core/tile.h"
#include "state/match_state.h"

bool kuikae_forbids(const player& p, int32_t t) {
  return rule.kuikae == 0 && t != 0 && (t == p.kuikae_hai[0] || t == p.kuikae_hai[1]);
}

namespace {

// Copies the seat's hand and its meld tiles and types into the scratch seat.
void copy_to_scratch(int32_t seat) {
  tehai& sc = seat_tehai[SEAT_SCRATCH];
  naki& sn = seat_naki[SEAT_SCRATCH];
  std::memcpy(sc.hai, seat_tehai[seat].hai, sizeof sc.hai);
  std::memset(sc.aka, 0, sizeof sc.aka);
  sc.discard_slot = DISCARD_NONE;
  std::memset(&sn, 0, sizeof sn);
  for (int32_t m = 0; m < 4; m++) {
    sn.hai[m] = seat_naki[seat].hai[m];
    sn.type[m] = seat_naki[seat].type[m];
  }
}

// Takes every copy of t out of the scratch hand and lays them down as a closed kan.
// 0 when no meld slot is free.
bool scratch_ankan(int32_t t) {
  tehai& sc = seat_tehai[SEAT_SCRATCH];
  naki& sn = seat_naki[SEAT_SCRATCH];
  int32_t m = 0;
  while (m < 4 && sn.hai[m] != 0) m++;
  if (m == 4) return false;
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++)
    if (sc.hai[slot] == t) sc.hai[slot] = 0;
  sn.hai[m] = t;
  sn.type[m] = NAKI_ANKAN;
  return true;
}

}  // namespace

int32_t riichi_ankan_check(int32_t seat) {
  if (seat < 0 || seat >= SEATS) return 0;
  tehai& h = seat_tehai[seat];
  const int32_t d = h.hai[13];
  if (d <= 0 || d >= HAI_CODES) return 0;
  int32_t held[HAI_CODES];
  tehai_counts(seat, held);
  // The kan needs all four copies among the seat's tiles, the drawn one included.
  if (held[d] != 4) return 0;

  // Slot 13 is blanked only for the shanten count, so the hand before the draw is judged. Only a
  // normal-form tenpai qualifies, not a seven-pairs one.
  h.hai[13] = 0;
  shanten_calc(seat);
  h.hai[13] = d;
  if (shanten_normal != 0) return 0;

  // The kan must keep every wait.
  machi_calc(seat, 13);
  int32_t waits[13];
  // The full 13-entry list is saved, zeros included, so the memcmp below also requires the same
  // waits in the same order.
  std::memcpy(waits, machi_list, sizeof waits);
  copy_to_scratch(seat);
  if (!scratch_ankan(d)) return 0;
  machi_calc(SEAT_SCRATCH, 13);
  if (std::memcmp(waits, machi_list, sizeof waits) != 0) {
    machi_calc(seat, 13);  // callers read the seat's waits afterwards, not the probe's
    return 0;
  }

  // And every win on those waits must read the kan tile as a concealed triplet.
  machi_calc(seat, 13);
  const int32_t count = machi_count;
  std::memcpy(waits, machi_list, sizeof waits);
  for (int32_t i = 0; i < count; i++) {
    const int32_t w = waits[i];
    copy_to_scratch(seat);
    seat_tehai[SEAT_SCRATCH].hai[13] = w;
    int32_t copies[HAI_CODES];
    tehai_counts(SEAT_SCRATCH, copies);
    // A wait that makes four copies of its tile is laid down as a closed kan first, taking all
    // four copies out of the hand before it is decomposed.
    if (w > 0 && w < HAI_CODES && copies[w] == 4) scratch_ankan(w);
    agari_decompose(SEAT_SCRATCH);
    for (int32_t row = 0; row < 5; row++) {
      // Empty rows are skipped, so seven-pairs and thirteen-orphans rows, which hold no blocks,
      // never fail the test.
      if (agari_blocks[row][0] == 0) continue;
      bool triplet = false;
      for (int32_t k = 0; k < 5; k++) triplet = triplet || agari_blocks[row][k] == BLOCK_TRIPLET + d;
      if (!triplet) return 0;
    }
  }
  return 1;
}

int32_t match_end_check(int32_t win_settled) {
  int32_t e[SEATS];
  for (int32_t s = 0; s < SEATS; s++) e[s] = seat_player[s].ten + seat_player[s].ten_delta;
  const int32_t dealer = ((oya % SEATS) + SEATS) % SEATS;
  // all_last holds when the dealer's successor is chiicha, so the next hand would start a new wind
  // round.
  const int32_t last_dealer = (chiicha + 3) % SEATS;
  const bool all_last = (dealer + 1) % SEATS == chiicha;
  const bool south_last = bakaze == BAKAZE_NAN && all_last;
  const bool west_last = bakaze == BAKAZE_SHA && all_last;
  const bool late = south_last || bakaze >= BAKAZE_SHA;
  const bool win = win_settled != 0;
  const bool dealer_won = agari.won[dealer] == 1 || (win && agari.winner == dealer);
  bool dealer_leads = true, someone_above_dealer = false, someone_30000 = false;
  for (int32_t s = 0; s < SEATS; s++) {
    // Ties count against the dealer: dealer_leads needs a strictly higher score than every other
    // seat.
    if (s != dealer && e[dealer] <= e[s]) dealer_leads = false;
    if (s != dealer && e[s] > e[dealer]) someone_above_dealer = true;
    if (e[s] >= 30000) someone_30000 = true;
  }

  for (int32_t s = 0; s < SEATS; s++)
    if (seat_player[s].claim == CLAIM_RON) return 0;  // a ron still to be settled
  if (rule.hakoten == 1)
    for (int32_t s = 0; s < SEATS; s++)
      if (e[s] < 0) return 1;
  // Without agari-yame, a late dealer win always continues the match. With it, a dealer win still
  // continues while another seat is ahead.
  if (rule.agari_yame == 0 && late && dealer_won) return 0;
  if (dealer_won && someone_above_dealer) return 0;
  if (west_last && dealer_leads) return 1;
  if (late && win) {
    const bool dealer_ends = (e[dealer] >= 30000 || rule.west_round == 0) && dealer_leads;
    if (oya_agari == 1) return dealer_ends;
    if (agari.winner == last_dealer && bakaze < BAKAZE_SHA) return dealer_ends;
    // Otherwise the match ends when there is no West round, once anyone holds 30000, or after the
    // last West hand when the winner is not last_dealer.
    return rule.west_round == 0 || someone_30000 || (agari.winner != last_dealer && west_last);
  }
  if (late) {
    if (seat_player[dealer].ryuukyoku_tenpai == 0 || rule.oya_tenpai_renchan == 0)
      return rule.west_round == 0 || someone_30000 || west_last;
    return e[dealer] >= 30000 && dealer_leads;
  }
  return 0;
}
