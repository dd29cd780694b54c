// Calls tried out on the scratch seat or, restored exactly, on the claimer's live records.
#include "ai/naki/naki_simulate.h"

#include "ai/base/ai_analysis.h"
#include "ai/naki/naki_terms.h"
#include "ai/reading/yomi.h"
#include "ai/tenpai/tenpai.h"
#include "core/shanten.h"
#include "state/match_state.h"

namespace {

bool valid_cand(int32_t c) { return c >= 0 && c < NAKI_CANDS; }

// The first meld slot without a tile; 4 when every slot is in use.
int32_t free_meld_slot(const naki& m) {
  int32_t k = 0;
  while (k < 4 && m.hai[k] != 0) k++;
  return k;
}

// Clears the first slot from slot 0 holding x; returns it, or -1 when none does.
int32_t clear_first(tehai& h, int32_t x) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (h.hai[i] == x) {
      h.hai[i] = 0;
      return i;
    }
  return -1;
}

}  // namespace

void (*naki_sim_evaluate)(int32_t code_thousands, int32_t silent) = ai_tenpai_form_decide;

// Any value other than the pon, an invalid one included, reads as CLAIM_CHI, so callers check the
// candidate first.
int32_t naki_cand_claim(int32_t c) { return c == NAKI_CAND_PON ? CLAIM_PON : CLAIM_CHI; }

// For the pon this is the relative seat. Example: v 0 and d 3 give (3 - 0 + 3 + 4) % 4 = 2, the
// previous seat.
int32_t naki_cand_variant(int32_t v, int32_t d, int32_t c) {
  switch (c) {
    case NAKI_CAND_CHI_LOW:
      return 0;
    case NAKI_CAND_CHI_MIDDLE:
      return 1;
    case NAKI_CAND_CHI_HIGH:
      return 2;
    default:
      return naki_relative_pos(v, d);
  }
}

void naki_cand_partners(int32_t t, int32_t c, int32_t out[2]) {
  switch (c) {
    case NAKI_CAND_PON:
      out[0] = out[1] = t;
      break;
    case NAKI_CAND_CHI_LOW:
      out[0] = t + 1;
      out[1] = t + 2;
      break;
    case NAKI_CAND_CHI_MIDDLE:
      out[0] = t - 1;
      out[1] = t + 1;
      break;
    case NAKI_CAND_CHI_HIGH:
      out[0] = t - 2;
      out[1] = t - 1;
      break;
    default:
      out[0] = out[1] = 0;
      break;
  }
}

int32_t naki_cand_meld_hai(int32_t t, int32_t c) {
  if (c == NAKI_CAND_CHI_MIDDLE) return t - 1;
  if (c == NAKI_CAND_CHI_HIGH) return t - 2;
  return t;
}

// Example: an 8 cannot be chi-ed low, because 8-9-10 leaves the suit. The pon needs only a tile
// code here; whether v holds the pair is left to naki_cand_held.
bool naki_cand_fits(int32_t v, int32_t d, int32_t t, int32_t c) {
  if (!is_tile_code(t) || !valid_cand(c)) return false;
  if (c == NAKI_CAND_PON) return true;
  if (!naki_is_number(t) || d != (v + 3) % SEATS) return false;
  const int32_t n = t % 10;
  if (c == NAKI_CAND_CHI_LOW) return n <= 7;
  if (c == NAKI_CAND_CHI_MIDDLE) return n >= 2 && n <= 8;
  return n >= 3;
}

int32_t naki_slots_holding(int32_t v, int32_t x) {
  if (v < 0 || v >= SEATS || !is_tile_code(x)) return 0;
  int32_t n = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) n += seat_tehai[v].hai[i] == x ? 1 : 0;
  return n;
}

bool naki_cand_held(int32_t v, int32_t t, int32_t c) {
  if (!valid_cand(c)) return false;
  if (c == NAKI_CAND_PON) return naki_slots_holding(v, t) >= 2;
  int32_t p[2];
  naki_cand_partners(t, c, p);
  return naki_slots_holding(v, p[0]) >= 1 && naki_slots_holding(v, p[1]) >= 1;
}

void naki_scratch_copy(int32_t v) {
  tehai& s = seat_tehai[SEAT_SCRATCH];
  naki& sm = seat_naki[SEAT_SCRATCH];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) s.hai[i] = seat_tehai[v].hai[i];
  for (int32_t j = 0; j < 4; j++) {
    sm.hai[j] = seat_naki[v].hai[j];
    sm.type[j] = seat_naki[v].type[j];
  }
}

// t goes into slot 13 before the clears so the pon's third clear can take it. If v holds only two
// copies, those two go first and slot 13 is emptied. With no free meld slot the tiles are still
// removed, but no meld is written.
void naki_scratch_call(int32_t v, int32_t t, int32_t c) {
  naki_scratch_copy(v);
  tehai& s = seat_tehai[SEAT_SCRATCH];
  naki& sm = seat_naki[SEAT_SCRATCH];
  s.hai[13] = t;
  const int32_t low = naki_cand_meld_hai(t, c);
  for (int32_t k = 0; k < 3; k++) clear_first(s, c == NAKI_CAND_PON ? t : low + k);
  const int32_t j = free_meld_slot(sm);
  if (j < 4) {
    sm.hai[j] = low;
    sm.type[j] = c == NAKI_CAND_PON ? NAKI_PON : NAKI_CHI;
  }
}

// shanten_normal below 0 is a complete hand and is refused. Example: shanten_best 1 and a called
// shanten of 0 give 1.
int32_t naki_probe(int32_t v, int32_t c) {
  naki_scratch_call(v, naki_offer_tile(), c);
  shanten_calc(SEAT_SCRATCH);
  return shanten_normal >= 0 && shanten_normal < ai_analysis.shanten_best ? 1 : 0;
}

void naki_simulate(int32_t v, int32_t c, int32_t marking) {
  if (v < 0 || v >= SEATS || !valid_cand(c)) return;
  // d is read before current_seat is switched to v further down. Both t and t_aka come from that
  // seat's river.
  const int32_t d = current_seat;
  const int32_t t = naki_offer_tile();
  const int32_t t_aka = naki_offer_aka();
  tehai& h = seat_tehai[v];
  naki& m = seat_naki[v];
  player& p = seat_player[v];
  const int32_t j = free_meld_slot(m);
  // A failed check returns before the backup, so nothing has been changed yet.
  if (j >= 4 || !naki_cand_held(v, t, c)) return;

  // The backup. The players' records too: scoring the waits writes every seat's ten_delta.
  seat_tehai[SEAT_SCRATCH2] = h;
  seat_naki[SEAT_SCRATCH2] = m;
  player players[SEATS];
  for (int32_t s = 0; s < SEATS; s++) players[s] = seat_player[s];

  // The two hand tiles leave, the lower first.
  int32_t partners[2];
  naki_cand_partners(t, c, partners);
  bool red_from_hand = false;
  for (int32_t x : partners) {
    int32_t slot = -1;
    // Only RED_FIRST searches for a red copy. Otherwise the first slot from slot 0 is taken.
    if (marking == NAKI_MARK_RED_FIRST)
      for (int32_t i = 0; i < TEHAI_SLOTS && slot < 0; i++)
        if (h.hai[i] == x && h.aka[i] == 1) slot = i;
    if (slot >= 0) {
      red_from_hand = true;
    } else {
      for (int32_t i = 0; i < TEHAI_SLOTS && slot < 0; i++)
        if (h.hai[i] == x) slot = i;
      if (slot < 0) continue;  // naki_cand_held said otherwise; nothing to take
      if (marking == NAKI_MARK_FIRST_SLOT && h.aka[slot] == 1) red_from_hand = true;
    }
    h.hai[slot] = 0;
    h.aka[slot] = 0;
  }

  // The meld.
  m.hai[j] = naki_cand_meld_hai(t, c);
  m.type[j] = c == NAKI_CAND_PON ? NAKI_PON : NAKI_CHI;
  // Example: RED_FIRST with a red discard gives 2 even when a hand red also left. FIRST_SLOT gives
  // 1 for either source.
  if (marking == NAKI_MARK_RED_FIRST)
    m.aka[j] = t_aka == 1 ? 2 : (red_from_hand ? 1 : 0);
  else
    m.aka[j] = t_aka == 1 || red_from_hand ? 1 : 0;

  // The called tile leaves the river meanwhile.
  kawa& river = seat_kawa[d];
  const int32_t r = river.count - 1;
  // Only FIRST_SLOT blanks the river, and only for a last slot inside 0-31.
  const bool blank_river = marking == NAKI_MARK_FIRST_SLOT && r >= 0 && r < 32;
  if (blank_river) {
    river.hai[r] = 0;
    river.aka[r] = 0;
  }

  // The evaluation as v's own turn after the call.
  p.naki_open++;
  p.naki_count++;
  const int32_t saved_seat = current_seat;
  current_seat = v;
  naki_sim_evaluate(0, 1);
  // discard_slot is not part of the restore below, so it stays DISCARD_NONE.
  h.discard_slot = DISCARD_NONE;

  // Everything back.
  current_seat = saved_seat;
  p.naki_open--;
  p.naki_count--;
  for (int32_t s = 0; s < SEATS; s++) seat_player[s] = players[s];
  const tehai& b = seat_tehai[SEAT_SCRATCH2];
  // Only hai and aka are copied back from the backup, so the discard_slot set above survives.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    h.hai[i] = b.hai[i];
    h.aka[i] = b.aka[i];
  }
  m = seat_naki[SEAT_SCRATCH2];
  // The river slot gets back the tile and red flag read before it was blanked.
  if (blank_river) {
    river.hai[r] = t;
    river.aka[r] = t_aka;
  }

  // The chooser read the table with the call made; read it again as it stands.
  yomi_count_visible();
  yomi_update();
}

// The pon caps at 2 because the meld uses only two hand tiles. Example: three red-or-dora copies
// of t count as 2. For a chi, each partner counts at most once, however many of its slots qualify.
int32_t naki_meld_dora(int32_t v, int32_t t, int32_t c) {
  if (v < 0 || v >= SEATS || !valid_cand(c)) return 0;
  const tehai& h = seat_tehai[v];
  auto counts = [&](int32_t i, int32_t x) {
    return is_tile_code(x) && h.hai[i] == x && (h.aka[i] == 1 || ai_analysis.dora_value[x] > 0);
  };
  if (c == NAKI_CAND_PON) {
    int32_t n = 0;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) n += counts(i, t) ? 1 : 0;
    return n > 2 ? 2 : n;
  }
  int32_t partners[2];
  naki_cand_partners(t, c, partners);
  int32_t n = 0;
  for (int32_t x : partners) {
    bool any = false;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) any = any || counts(i, x);
    n += any ? 1 : 0;
  }
  return n;
}

void naki_count_meld_dora(int32_t v, claim_sim_cand cand[NAKI_CANDS]) {
  const int32_t t = naki_offer_tile();
  for (int32_t c = 0; c < NAKI_CANDS; c++)
    if (cand[c].found != 0) cand[c].meld_dora = naki_meld_dora(v, t, c);
}

// The discarder for the variant is current_seat. Holding is not checked here. claim_aka becomes 1
// if any red slot holds either partner.
void naki_write_call(int32_t v, int32_t c, int32_t reason, int32_t sub) {
  if (v < 0 || v >= SEATS || !valid_cand(c)) return;
  player& p = seat_player[v];
  const int32_t t = naki_offer_tile();
  int32_t partners[2];
  naki_cand_partners(t, c, partners);
  p.claim = naki_cand_claim(c);
  p.claim_variant = naki_cand_variant(v, current_seat, c);
  p.claim_aka = 0;
  const tehai& h = seat_tehai[v];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (h.aka[i] == 1 && (h.hai[i] == partners[0] || h.hai[i] == partners[1])) p.claim_aka = 1;
  p.ai_claim_reason = reason;
  p.ai_claim_reason_sub = sub;
}
