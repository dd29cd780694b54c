// Near the end of the wall, a chi or pon on the discard of a seat whose river still qualifies
// for nagashi mangan: calling the tile away spoils it.
#include "ai/base/explain.h"
#include "ai/naki/naki.h"
#include "ai/naki/naki_terms.h"
#include "state/match_state.h"
#include "state/yaku.h"

namespace {

constexpr const char* LINE_BLOCK = "・他家が流し満貫の可能性があるので、鳴いて阻止する";
constexpr const char* LINE_STAYS_FIRST =
    "・オーラス。他家が流し満貫でも、1位で終局するので無視する";
constexpr const char* LINE_STAYS_PLACED =
    "・オーラス。他家が流し満貫でも、3位以内で終局するので無視する";

// The chi shapes on a terminal from the previous seat: counts c(from..from+5) wanted (-1 =
// not read, 0 = absent, 1 = at least one), the variant and the sub.
struct chi_row {
  int32_t n;
  int32_t from;
  int32_t want[7];
  int32_t variant, sub;
};
constexpr chi_row CHI_ROWS[] = {
    {1, 0, {0, 1, 1, 0, -1, -1, -1}, 0, 0},
    {1, 0, {0, 1, 1, 1, 1, 1, 0}, 0, 10},
    {9, -3, {0, 1, 1, 0, -1, -1, -1}, 2, 100},
    {9, -6, {0, 1, 1, 1, 1, 1, 0}, 2, 110},
};

bool chi_row_holds(const chi_row& r, int32_t t) {
  if (t % 10 != r.n) return false;
  for (int32_t k = 0; k < 7; k++) {
    const int32_t c = naki_c(t, r.from + k);
    if (r.want[k] == 0 && c != 0) return false;
    if (r.want[k] == 1 && c < 1) return false;
  }
  return true;
}

void call(int32_t v, int32_t claim, int32_t variant, int32_t sub) {
  player& p = seat_player[v];
  p.claim = claim;
  p.claim_variant = variant;
  p.claim_aka = 0;
  p.ai_claim_reason = CLAIM_REASON_BLOCK_NAGASHI;
  p.ai_claim_reason_sub = sub;
  ai_explain_add(v, LINE_BLOCK);
}

// In the last hand, with neither v nor d dealing: how many other seats v would still be above
// once d's nagashi mangan is paid.
int32_t seats_stayed_above(int32_t v, int32_t d) {
  const int64_t ten = seat_player[v].ten;
  int32_t above = 0;
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == v) continue;
    const int64_t other = seat_player[o].ten;
    bool stays;
    if (o == d)
      stays = ten - 2000 - honba * 100 > other + naki_pot() + 8000;
    else if (o == oya)
      stays = ten - 2000 > other - 4000;
    else
      stays = ten - 2000 > other - 2000;
    above += stays ? 1 : 0;
  }
  return above;
}

}  // namespace

void ai_naki_block_nagashi(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const int32_t d = current_seat;
  const int32_t t = naki_offer_tile();
  if (yaku_table[YAKU_NAGASHI_MANGAN].enabled == 0 || p.claim != CLAIM_NONE) return;
  if (yama_pos <= 107 - kan_count) return;
  if (yama_pos > 119 - kan_count && naki_tenpai_any_form()) return;
  if (!naki_is_yaochuu(t)) return;
  if (!naki_nagashi_river(d)) return;
  if (naki_all_last() && v != oya && d != oya) {
    const int32_t above = seats_stayed_above(v, d);
    if (above == 3) {
      ai_explain_add(v, LINE_STAYS_FIRST);
      return;
    }
    if (above >= 1) {
      ai_explain_add(v, LINE_STAYS_PLACED);
      return;
    }
  }
  if (d == (v + 3) % SEATS && naki_is_number(t))
    for (const chi_row& r : CHI_ROWS)
      if (chi_row_holds(r, t)) {
        call(v, CLAIM_CHI, r.variant, r.sub);
        return;
      }
  if (naki_held(t) == 2) call(v, CLAIM_PON, naki_relative_pos(v, d), 200);
}
