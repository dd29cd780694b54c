// Calls tried out before they are made. A claim rule that wants to know what a chi or pon
// would leave either builds the called hand on the scratch seat and asks for its shanten
// (naki_scratch_call, naki_probe), or performs the call on the claiming seat's live records,
// runs the silent tenpai-form chooser on them and puts everything back (naki_simulate).
//
// The four candidate calls on the discard t, always in this order:
//   NAKI_CAND_PON         t t t           takes t, t           meld {t, NAKI_PON}
//   NAKI_CAND_CHI_LOW     t t+1 t+2       takes t+1, t+2       meld {t, NAKI_CHI},   variant 0
//   NAKI_CAND_CHI_MIDDLE  t-1 t t+1       takes t-1, t+1       meld {t-1, NAKI_CHI}, variant 1
//   NAKI_CAND_CHI_HIGH    t-2 t-1 t       takes t-2, t-1       meld {t-2, NAKI_CHI}, variant 2
// A chi exists only for a number tile from the seat before the claimer, and only where its run
// stays inside the suit.
//
// A rule judging candidates by simulation works like this (v the claimer, during the chain):
//   claim_sim_cand cand[NAKI_CANDS] = {};
//   const int32_t d = current_seat, t = naki_offer_tile();
//   for (int32_t c = 0; c < NAKI_CANDS; c++) {
//     if (!naki_cand_fits(v, d, t, c) || !naki_cand_held(v, t, c)) continue;
//     naki_simulate(v, c, NAKI_MARK_FIRST_SLOT);        // record 0 of ai_tenpai_table = after
//     if (accepted(ai_tenpai_table[0])) { cand[c].found = 1; cand[c].machi_left = ...; }
//   }
//   naki_count_meld_dora(v, cand);
//   ... choose c ...
//   naki_write_call(v, c, reason, sub);
#pragma once
#include <cstdint>

enum naki_cand_id : int32_t {
  NAKI_CAND_PON = 0,
  NAKI_CAND_CHI_LOW = 1,
  NAKI_CAND_CHI_MIDDLE = 2,
  NAKI_CAND_CHI_HIGH = 3,
  NAKI_CANDS = 4,
};

// What a simulating rule keeps per candidate; all 0 before the candidates are evaluated.
struct claim_sim_cand {
  int32_t found;       // simulated and accepted by the calling rule
  int32_t machi_left;  // the wait of the simulated tenpai (a rule may put a han value here)
  int32_t meld_dora;   // dora among the hand tiles the meld would use (naki_count_meld_dora)
  int32_t han_max;     // han of the simulated tenpai as the chooser reports them
  int32_t han_min;
};

// How naki_simulate takes the tiles out and marks the meld red:
//   NAKI_MARK_RED_FIRST   a held red five leaves the hand first; the meld's naki.aka is 1 when
//                         it did, 2 when the discard itself is the red five (that wins)
//   NAKI_MARK_FIRST_SLOT  the first slot holding each tile leaves; naki.aka is 1 when that
//                         slot was red or the discard is; meanwhile the discard is blanked
//                         in the discarder's river, so it no longer counts as visible there
enum naki_marking : int32_t {
  NAKI_MARK_RED_FIRST = 0,
  NAKI_MARK_FIRST_SLOT = 1,
};

// ---- A candidate's shape ----

// CLAIM_PON or CLAIM_CHI.
int32_t naki_cand_claim(int32_t c);
// player.claim_variant of the call: the discarder's place seen from v for the pon, the
// discard's place in the run for a chi.
int32_t naki_cand_variant(int32_t v, int32_t d, int32_t c);
// The two tiles the call takes from the hand, the lower first.
void naki_cand_partners(int32_t t, int32_t c, int32_t out[2]);
// naki.hai of the meld: t for the pon and the low chi, the run's lowest tile otherwise.
int32_t naki_cand_meld_hai(int32_t t, int32_t c);
// The candidate exists for this discard and these seats: the pon always (t a tile), a chi
// only for a number tile thrown by v's previous seat whose run stays inside the suit.
bool naki_cand_fits(int32_t v, int32_t d, int32_t t, int32_t c);
// v's hand slots holding tile x.
int32_t naki_slots_holding(int32_t v, int32_t x);
// v's hand slots hold the partners: two copies of t for the pon, one of each for a chi.
bool naki_cand_held(int32_t v, int32_t t, int32_t c);

// ---- On the scratch seat ----

// SEAT_SCRATCH becomes v's hand and melds (tile codes and meld types only; red flags and the
// other meld fields are left as they were).
void naki_scratch_copy(int32_t v);
// naki_scratch_copy, then the call made: t into slot 13, for each of the meld's three tiles
// (the lowest first) the first slot from slot 0 holding it cleared, and the meld written into
// the first meld slot whose tile is 0. A pon of a tile v holds three times keeps the fourth
// copy in the hand.
void naki_scratch_call(int32_t v, int32_t t, int32_t c);
// The quick test of a call to tenpai on the discard on offer: naki_scratch_call and
// shanten_calc on the scratch seat; 1 when the called hand is tenpai after its discard but not
// complete, and nearer than v's shanten_best.
int32_t naki_probe(int32_t v, int32_t c);

// ---- On the live records ----

// Performs the call on v's live hand, melds and meld counters (and, for NAKI_MARK_FIRST_SLOT,
// the discarder's river), runs ai_tenpai_form_decide(0, 1) with v as current_seat, and puts
// every record back exactly as it was (v's hand slots, red flags, melds, the players' records
// with v's naki_open and naki_count, current_seat, the river slot); then rebuilds the visible
// counts and the opponent reading from the restored table. Afterwards record 0 of ai_tenpai_table
// describes the called hand (all 0 when it has no tenpai), ai_reason holds the chooser's decision,
// tehai.discard_slot of v is 14 and SEAT_SCRATCH2 holds the backup. ai_analysis is not touched. The
// candidate must fit and be held (naki_cand_fits, naki_cand_held) and v must have a free meld slot.
void naki_simulate(int32_t v, int32_t c, int32_t marking);

// The evaluator naki_simulate runs on the called hand: ai_tenpai_form_decide by default. Tests
// may wrap it to look at the records as the call left them; ai_naki_reset puts it back.
extern void (*naki_sim_evaluate)(int32_t code_thousands, int32_t silent);

// ---- The chosen call ----

// Dora among the hand tiles the meld would use, counted on v's hand: a slot counts when it
// holds the tile and is red or the tile is a dora. Pon: each counting slot holding t, up to 2;
// chi: each partner of which some slot counts.
int32_t naki_meld_dora(int32_t v, int32_t t, int32_t c);
// meld_dora of every found candidate, for the discard on offer.
void naki_count_meld_dora(int32_t v, claim_sim_cand cand[NAKI_CANDS]);
// Writes the call for v: claim, variant, claim_aka (1 when a slot of v's hand holding a partner
// is the red five), the reason and its sub.
void naki_write_call(int32_t v, int32_t c, int32_t reason, int32_t sub);
