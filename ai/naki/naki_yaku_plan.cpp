// Claims for a particular yaku: the chi that completes a pure straight when a quick win
// matters, chis of an open outside hand, pons that turn a pair hand into all triplets, and the
// pons of the dragons and winds plans.
#include "ai/base/yomi_record.h"
#include "ai/naki/naki.h"
#include "ai/naki/naki_call.h"
#include "ai/naki/naki_terms.h"
#include "ai/policy/policy.h"
#include "core/tile.h"
#include "state/settings.h"

namespace {

// Gives the hand's per-tile counts from the shared analysis record, the table that suit_shows and
// window_holds test their count patterns against.
const int32_t* counts() { return ai_analysis.tehai_count; }

// Tries the five value tiles in turn (seat wind, round wind and the three dragons) and returns
// true at the first one held exactly twice that also passes the predicate. When seat and round
// wind are the same tile, that tile is simply checked twice.
bool value_tile_pair_where(int32_t v, bool (*also)(int32_t x)) {
  const int32_t value_tiles[5] = {seat_wind_hai(v), round_wind_hai(), HAI_HAKU, HAI_HATSU,
                                  HAI_CHUN};
  for (int32_t x : value_tiles)
    if (naki_held(x) == 2 && also(x)) return true;
  return false;
}

// Over the tiles other than t held exactly twice, the copies visible on the table.
int32_t seen_of_other_pairs(int32_t t) {
  int32_t sum = 0;
  for (int32_t x = 1; x <= 37; x++)
    if (x != t && naki_held(x) == 2) sum += seen_public[x];
  return sum;
}

}  // namespace

// ---- The straight, for a quick win ----

void ai_naki_ittsu_chi_quick_win(int32_t v) {
  // Every public entry point rejects a seat outside 0..SEATS-1 before it indexes any per-seat
  // array.
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (p.claim != CLAIM_NONE || naki_two_han_in_force()) return;
  // Only a closed hand with fewer than two calls is considered here.
  if (p.naki_open != 0 || p.naki_count >= 2) return;
  if (naki_folding(v) || p.ai_flag == AI_FLAG_KEISHIKI_TENPAI) return;
  // A hand already at shanten 0 keeps its wait, and an honour tile cannot form a chi.
  if (a.shanten_best == 0 || !naki_is_number(t)) return;
  const int64_t ten = p.ten;
  // With the hakoten rule on, a score under 1000 makes a quick win urgent. For example, ten = 900
  // sets quick.
  bool quick = rule.hakoten == 1 && ten < 1000;
  if (naki_all_last() && naki_leads_someone_narrowly(v)) quick = true;
  // In the all-last hand, the win is also urgent when the seat passes naki_above_all even with
  // 4000 taken off its score.
  if (naki_all_last() && naki_above_all(v, ten - 4000)) quick = true;
  // A chi may only come from the previous seat, the one that is discarding now.
  if (!quick || !naki_from_previous(v, current_seat)) return;
  // For example, t = 13 gives suit 1 and rank 3.
  const int32_t suit = t / 10;
  const int32_t n = t % 10;
  // Only an end tile can complete the straight. The suit's counts for ranks 1-9 must match the
  // pattern exactly: rank 1 calls with variant 0, and rank 9 calls with variant 2 and sub 10.
  if (n == 1 && suit_shows(counts(), suit, window("ranks 1-9: 0 1 1 1 1 1 2 1 1"))) {
    naki_call_chi(v, 0, CLAIM_REASON_ITTSU_CHI_QUICK_WIN, 0, 0);
  } else if (n == 9 && suit_shows(counts(), suit, window("ranks 1-9: 1 1 2 1 1 1 1 1 0"))) {
    naki_call_chi(v, 2, CLAIM_REASON_ITTSU_CHI_QUICK_WIN, 10, 0);
  }
}

// ---- The outside hand, open ----

namespace {

// Each row is one shape the outside hand may chi into. variant is passed to naki_call_chi as the
// chi form, and sub tags which row made the call.
struct chanta_row {
  int32_t n_a, n_b;    // t's rank is one of these
  int32_t no_pairs;    // 1: the hand holds no pair
  count_window w;
  int32_t variant;
  int32_t sub;
};

// Rows are tried in order and the first match wins, so a row that comes earlier shadows any later
// row that would match the same counts.
constexpr chanta_row CHANTA_ROWS[] = {
    {3, 3, 0, window("t-2..t: 1 1 0"), 2, 0},
    {3, 3, 0, window("t-2..t: 2 2 1"), 2, 10},
    {7, 7, 0, window("t..t+2: 0 1 1"), 0, 100},
    {7, 7, 0, window("t..t+2: 1 2 2"), 0, 110},
    {2, 8, 0, window("t-1..t+1: 1 0 1"), 1, 200},
    {2, 8, 0, window("t-1..t+1: 2 1 2"), 1, 210},
    {1, 1, 1, window("t..t+3: 2 1 1 0"), 0, 300},
    {9, 9, 1, window("t-3..t: 0 1 1 2"), 2, 310},
    {1, 1, 0, window("t..t+3: 0 1 1 0"), 0, 400},
    {1, 1, 0, window("t..t+3: 1 2 2 0"), 0, 410},
    {9, 9, 0, window("t-3..t: 0 1 1 0"), 2, 420},
    {9, 9, 0, window("t-3..t: 0 2 2 1"), 2, 430},
};

}  // namespace

void ai_naki_chanta_chi(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  // Under the two-han rule the chi is dropped when no value-tile set or live value pair exists yet
  // some honour is held more than once.
  if (naki_two_han_in_force()) {
    bool honour_repeated = false;
    for (int32_t x = 31; x <= 37; x++)
      if (naki_held(x) > 1) honour_repeated = true;
    if (a.yakuhai_sets < 1 && a.yakuhai_toitsu_live < 1 && honour_repeated) return;
  }
  if (p.claim != CLAIM_NONE || naki_folding(v) || p.naki_open == 0) return;
  if (p.ai_yaku != AI_YAKU_CHANTA || a.shanten_best == 0 || !naki_is_number(t)) return;
  const int32_t n = t % 10;
  // Ranks 4-6 are never claimed here.
  if (n >= 4 && n <= 6) return;
  if (!naki_from_previous(v, current_seat)) return;
  // window_holds lines each row's window up against t, so for example 't-2..t' reads the counts of
  // the two ranks below t and of t itself.
  for (const chanta_row& r : CHANTA_ROWS) {
    if (n != r.n_a && n != r.n_b) continue;
    // Rows marked no_pairs only apply when the analysis counts zero pairs.
    if (r.no_pairs != 0 && a.toitsu_count != 0) continue;
    if (!window_holds(counts(), t, r.w)) continue;
    naki_call_chi(v, r.variant, CLAIM_REASON_CHANTA_CHI, r.sub, 0);
    return;
  }
}

// ---- Seven pairs given up for an open hand ----

void ai_naki_five_pairs_pon(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  // The pon is skipped when seven pairs is already tenpai, when a claim is already set, or when
  // the hand has made any call.
  if (a.shanten_chiitoi == 0 || p.claim != CLAIM_NONE || p.naki_count != 0) return;
  for (int32_t o = 0; o < SEATS; o++)
    if (o != v && naki_in_riichi(o)) return;
  if (naki_folding(v)) return;
  // A non-dealer without the agari_first flag gives up in the all-last hand, or when
  // naki_below_all holds even after its score gains the pot plus 7700.
  if (v != oya && p.ai_agari_first == 0) {
    if (naki_all_last()) return;
    if (naki_below_all(v, static_cast<int64_t>(p.ten) + naki_pot() + 7700)) return;
  }
  // Exactly five pair kinds at shanten 2 with more than five accepting tiles is the shape this
  // call is meant for.
  if (naki_two_han_in_force() || a.shanten_best != 2 || a.toitsu_kinds != 5 || a.ukeire_best <= 5)
    return;
  // A dora single that is seen at most once in public blocks the call.
  for (int32_t x = 1; x <= 37; x++)
    if (naki_held(x) == 1 && a.dora_value[x] > 0 && seen_public[x] <= 1) return;
  // Another pair with two copies already visible on the table also blocks it.
  for (int32_t x = 1; x <= 37; x++)
    if (x != t && naki_held(x) == 2 && seen_public[x] == 2) return;
  // Starting ranks run only up to 7, so the three-wide window never goes past rank 9.
  static constexpr count_window THREE_PAIRS_IN_A_ROW = window("2 2 2");
  for (int32_t s = 0; s < 3; s++)
    for (int32_t r = 1; r <= 7; r++)
      if (suit_shows_from(counts(), s, r, THREE_PAIRS_IN_A_ROW)) return;

  bool call = false;
  bool yaochuu_pair = false;
  bool plain_yaochuu_pair = false;
  for (int32_t x = 1; x <= 37; x++) {
    if (!naki_is_yaochuu(x)) continue;
    if (naki_held(x) >= 2) yaochuu_pair = true;
    if (naki_held(x) == 2 && a.dora_value[x] == 0) plain_yaochuu_pair = true;
  }
  // With kuitan on, a hand holding no terminal or honour pair qualifies.
  if (rule.kuitan == 1 && !yaochuu_pair) call = true;
  if (rule.kuitan == 1 && a.block_count >= 6 && a.yaochuu_count == 2 && plain_yaochuu_pair)
    call = true;
  if (a.yakuhai_toitsu_live >= 2) call = true;
  if (naki_is_value_tile(v, t)) call = true;
  // This branch needs no public sighting of the other pairs, exactly one kind held three or more
  // times and four kinds held exactly twice. Then a live value pair, or a pair on a dora or red
  // tile, qualifies.
  if (seen_of_other_pairs(t) == 0 && naki_kinds_held_at_least(3) == 1 &&
      naki_kinds_held_exactly(2) == 4) {
    if (a.yakuhai_toitsu_live >= 1) call = true;
    const tehai& h = seat_tehai[v];
    for (int32_t i = 0; i < TEHAI_SLOTS; i++)
      if (naki_held(h.hai[i]) >= 2 && (a.dora_value[h.hai[i]] > 0 || h.aka[i] == 1)) call = true;
  }
  int32_t honour_pairs = 0;
  for (int32_t x = 31; x <= 37; x++)
    if (naki_held(x) >= 2) honour_pairs++;
  // Honour pairs are added to the pairs of each number suit in turn. For example, two honour pairs
  // plus three pairs in one suit makes five, which qualifies.
  for (int32_t s = 0; s < 3; s++) {
    int32_t pairs = honour_pairs;
    for (int32_t r = 1; r <= 9; r++)
      if (naki_held(s * 10 + r) >= 2) pairs++;
    if (pairs == 5) call = true;
  }
  // Whatever the reason found above, the pon itself still needs exactly two copies of t in hand.
  if (!call || naki_held(t) != 2) return;
  naki_call_pon(v, CLAIM_REASON_FIVE_PAIRS_PON, 0);
}

// ---- All triplets ----

void ai_naki_toitoi_pon(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  // The triplets pon only follows an earlier call.
  if (p.naki_open == 0) return;
  // Late in the wall a tenpai hand keeps its wait.
  if (a.shanten_best == 0 && yama_pos >= 119 - kan_count) return;
  if (p.claim != CLAIM_NONE || naki_folding(v)) return;
  if (p.ai_yaku != AI_YAKU_TOITOI || p.ai_yaku_sub != 0) return;
  // The call is held back while the hand has a value-tile pair whose seen_self count is under 4.
  if (value_tile_pair_where(v, [](int32_t x) { return ai_analysis.seen_self[x] < 4; })) return;
  if (naki_held(t) != 2) return;
  naki_call_pon(v, CLAIM_REASON_TOITOI_PON, 0);
}

void ai_naki_toitoi_four_live_pairs(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (p.claim != CLAIM_NONE || naki_folding(v) || p.ai_yaku == AI_YAKU_SOMETE) return;
  if (a.shanten_best != 1 || p.naki_open == 0 || p.naki_count != 1) return;
  // A hand whose first call was a chi cannot be all triplets.
  if (seat_naki[v].type[0] == NAKI_CHI) return;
  int32_t live_pairs = 0;
  // The offered tile's pair counts as live whatever its seen_self count.
  for (int32_t x = 1; x <= 37; x++)
    if (naki_held(x) == 2 && (x == t || a.seen_self[x] < 4)) live_pairs++;
  // Exactly four live pairs and fewer than two dora are required.
  if (live_pairs != 4 || a.dora_own >= 2 || naki_held(t) != 2) return;
  naki_call_pon(v, CLAIM_REASON_TOITOI_FOUR_LIVE_PAIRS, 0);
}

void ai_naki_toitoi_yakuhai_pon(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (a.shanten_chiitoi == 0) return;
  if (p.ai_yaku == AI_YAKU_CHIITOI && p.ai_yaku_sub == 1) return;
  if (p.claim != CLAIM_NONE || p.naki_count != 0 || naki_riichi_stick_on_table()) return;
  // Without agari_first, the hand needs more dora: at least 1 when t is a double-wind tile and at
  // least 2 otherwise.
  if (p.ai_agari_first == 0 && a.dora_own <= (naki_is_double_wind_tile(v, t) ? 0 : 1)) return;
  // Eight or more discards means it is too late for this call.
  if (naki_folding(v) || seat_kawa[v].count >= 8) return;
  if (naki_held(t) != 2 || !naki_is_value_tile(v, t) || naki_kinds_held_at_least(2) != 5) return;
  // Copies of the other pairs already visible, two or more in total, end it.
  if (seen_of_other_pairs(t) >= 2) return;
  if (a.dora_own == 1) {
    // The one dora sits on a live single: the pon would likely throw it.
    int32_t single_dora = 0;
    for (int32_t x = 1; x <= 37; x++) {
      if (naki_held(x) != 1 || seen_public[x] > 1) continue;
      // A dora_value adds its full value and a held red tile adds one. The call is skipped only
      // when that total is exactly 1.
      if (a.dora_value[x] > 0) single_dora += a.dora_value[x];
      if (a.aka_held[x] == 1) single_dora++;
    }
    if (single_dora == 1) return;
  }
  // A 1-shanten hand with nine or fewer accepting tiles gains too little from the call.
  if (a.shanten_best == 1 && a.ukeire_best <= 9) return;
  if (p.ai_agari_first == 0 && a.dora_own == 0) return;
  naki_call_pon(v, CLAIM_REASON_TOITOI_YAKUHAI_PON, 900);
}

void ai_naki_toitoi_six_pairs(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (p.claim != CLAIM_NONE || p.naki_count != 0 || seat_kawa[v].count >= 8) return;
  // Six pair kinds with fewer than four visible copies of the other pairs is the starting shape.
  if (naki_kinds_held_at_least(2) != 6 || seen_of_other_pairs(t) >= 4) return;
  if (naki_all_last()) {
    // A cheap win is priced as 1600, or 2400 for the dealer, plus 300 per honba and 1000 per
    // deposit and per other riichi stick. For example, a non-dealer on 25000 with one honba and
    // one other stick reaches 27900. If that still passes naki_above_all, the call is skipped.
    int64_t win = static_cast<int64_t>(p.ten) + (v == oya ? 2400 : 1600) + honba * 300 +
                  kyoutaku * 1000;
    for (int32_t o = 0; o < SEATS; o++)
      if (o != v && seat_player[o].riichi_stick == 1) win += 1000;
    if (naki_above_all(v, win)) return;
  }
  // Honour pairs: each branch that matches writes the pon at once; a later one overwrites.
  auto honour_pairs_low_seen = [](int32_t lo, int32_t hi) {
    int32_t seen = 0;
    for (int32_t x = lo; x <= hi; x++) {
      if (naki_held(x) != 2 || seen_public[x] > 1) return false;
      seen += seen_public[x];
    }
    return seen <= 2;
  };
  if (honour_pairs_low_seen(35, 37) && t >= 35 && t <= 37)
    naki_call_pon(v, CLAIM_REASON_TOITOI_SIX_PAIRS, 100);
  if (honour_pairs_low_seen(31, 34) && t >= 31 && t <= 34)
    naki_call_pon(v, CLAIM_REASON_TOITOI_SIX_PAIRS, 110);
  int32_t honour_pairs = 0;
  int32_t seen_once = 0;
  // The loop counts honour pairs seen at most once, and among them those seen exactly once.
  for (int32_t x = 31; x <= 37; x++) {
    if (naki_held(x) != 2 || seen_public[x] > 1) continue;
    honour_pairs++;
    if (seen_public[x] == 1) seen_once++;
  }
  // The pon needs two copies of t in hand, which the five pairs alone do not promise.
  if (honour_pairs == 5 && seen_once <= 1 && naki_is_honour(t) && naki_held(t) == 2)
    naki_call_pon(v, CLAIM_REASON_TOITOI_SIX_PAIRS, 120);

  int32_t simple_pairs = 0;
  int32_t seen = 0;
  for (int32_t x = 1; x <= 37; x++) {
    if (naki_held(x) != 2) continue;
    if (naki_is_simple(x)) simple_pairs++;
    seen += seen_public[x];
  }
  // The hand stops here with two or more simple pairs, or three or more visible copies across its
  // pairs.
  if (simple_pairs >= 2 || seen - 1 >= 2) return;
  const tehai& h = seat_tehai[v];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t x = h.hai[i];
    if (!is_tile_code(x) || a.dora_value[x] <= 0) continue;
    // Any dora in hand that is paired, or that is a single with fewer than three copies seen, ends
    // the check.
    if (naki_held(x) > 1 || (naki_held(x) == 1 && seen_public[x] < 3)) return;
  }
  // The call is skipped when adding 8000 to the seat's score still passes naki_above_all.
  if (naki_above_all(v, static_cast<int64_t>(p.ten) + 8000)) return;
  if (naki_is_simple(t)) return;
  if (naki_held(t) != 2) return;
  naki_call_pon(v, CLAIM_REASON_TOITOI_SIX_PAIRS, 0);
}

// ---- Dragons and winds ----

namespace {

// The dragons and winds plans share this check and differ only in the plan, the tile range and the
// reason tag. A hand that is tenpai by either count is left alone.
void honour_plan_pon(int32_t v, int32_t plan, int32_t lo, int32_t hi, int32_t reason) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (p.claim != CLAIM_NONE || p.ai_yaku != plan) return;
  if (a.shanten_best == 0 || a.shanten_chiitoi == 0 || naki_folding(v)) return;
  if (t < lo || t > hi || naki_held(t) != 2) return;
  naki_call_pon(v, reason, 0);
}

}  // namespace

void ai_naki_sangen_pon(int32_t v) {
  // Only tiles from HAI_HAKU to HAI_CHUN are ponned for this plan.
  honour_plan_pon(v, AI_YAKU_SANGEN, HAI_HAKU, HAI_CHUN, CLAIM_REASON_SANGEN_PON);
}

void ai_naki_suushii_pon(int32_t v) {
  // Codes 31 to 34 are the range this plan pons.
  honour_plan_pon(v, AI_YAKU_SUUSHII, 31, 34, CLAIM_REASON_SUUSHII_PON);
}
