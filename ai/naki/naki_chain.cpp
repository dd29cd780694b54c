// The claim chain: which seats are offered the discard, the two tests that decide whether the
// rules run at all, the rules in their fixed order, and the hints that follow from the result.
#include "ai/naki/naki.h"

#include "ai/naki/naki_simulate.h"
#include "ai/naki/naki_terms.h"
#include "ai/plan/analyze.h"
#include "ai/policy/policy.h"
#include "ai/reading/yomi.h"
#include "ai/tenpai/tenpai.h"
#include "state/match_state.h"

namespace {

// Rules with arguments of their own get them here; the rest take only the seat.
template <void (*F)(int32_t)>
void call_plain(naki_rule_id, int32_t v, int32_t) {
  // Adapts a rule that takes only the seat to naki_rule_fn, dropping the id and the formal-tenpai
  // flag.
  F(v);
}
// Only this rule and the yaku-plan rule receive the formal-tenpai flag that the chain computes.
void call_to_tenpai(naki_rule_id, int32_t v, int32_t formal) { ai_naki_to_tenpai(v, 3, formal); }
void call_by_yaku_plan(naki_rule_id, int32_t v, int32_t formal) {
  ai_naki_by_yaku_plan(v, 0, 0, formal);
}
void call_kuitan_chi_4_6(naki_rule_id, int32_t v, int32_t) { ai_naki_kuitan_chi_4_6(v, 3); }

}  // namespace

// The chain passes each row's index to its rule as the id, so the rows stay in id order. The
// fourth field is 1 only in the ittsu quick-win row, so only that rule still runs for a seat whose
// all-last skip is set.
const naki_rule_info NAKI_RULE_INFO[NAKI_RULE_COUNT] = {
    {NAKI_RULE_KAN_FOR_SUUKAN, "ai_naki_kan_for_suukan", CLAIM_REASON_KAN_FOR_SUUKAN, 0,
     call_plain<ai_naki_kan_for_suukan>},
    {NAKI_RULE_TO_TENPAI, "ai_naki_to_tenpai", CLAIM_REASON_TO_TENPAI, 0, call_to_tenpai},
    {NAKI_RULE_AT_TENPAI, "ai_naki_at_tenpai", CLAIM_REASON_AT_TENPAI, 0,
     call_plain<ai_naki_at_tenpai>},
    {NAKI_RULE_BY_YAKU_PLAN, "ai_naki_by_yaku_plan", CLAIM_REASON_BY_YAKU_PLAN, 0,
     call_by_yaku_plan},
    {NAKI_RULE_KUITAN_DORA_PON, "ai_naki_kuitan_dora_pon", CLAIM_REASON_KUITAN_DORA_PON, 0,
     call_plain<ai_naki_kuitan_dora_pon>},
    {NAKI_RULE_KUITAN_CHI_4_6, "ai_naki_kuitan_chi_4_6", CLAIM_REASON_KUITAN_CHI_4_6, 0,
     call_kuitan_chi_4_6},
    {NAKI_RULE_KUITAN_FIVE_BLOCKS, "ai_naki_kuitan_five_blocks", CLAIM_REASON_KUITAN_FIVE_BLOCKS,
     0, call_plain<ai_naki_kuitan_five_blocks>},
    {NAKI_RULE_NO_YAKU_PON, "ai_naki_no_yaku_pon", CLAIM_REASON_NO_YAKU_PON, 0,
     call_plain<ai_naki_no_yaku_pon>},
    {NAKI_RULE_NO_YAKU_KUITAN, "ai_naki_no_yaku_kuitan", CLAIM_REASON_NO_YAKU_KUITAN, 0,
     call_plain<ai_naki_no_yaku_kuitan>},
    {NAKI_RULE_KUITAN_FIVE_SIMPLE_PAIRS, "ai_naki_kuitan_five_simple_pairs",
     CLAIM_REASON_KUITAN_FIVE_SIMPLE_PAIRS, 0, call_plain<ai_naki_kuitan_five_simple_pairs>},
    {NAKI_RULE_KUITAN_THREE_PAIRS, "ai_naki_kuitan_three_pairs", CLAIM_REASON_KUITAN_THREE_PAIRS,
     0, call_plain<ai_naki_kuitan_three_pairs>},
    {NAKI_RULE_YAKUHAI_PAIR_PON, "ai_naki_yakuhai_pair_pon", CLAIM_REASON_YAKUHAI_PAIR_PON, 0,
     call_plain<ai_naki_yakuhai_pair_pon>},
    {NAKI_RULE_YAKUHAI_PAIR_PON_OORASU, "ai_naki_yakuhai_pair_pon_oorasu",
     CLAIM_REASON_YAKUHAI_PAIR_PON_OORASU, 0, call_plain<ai_naki_yakuhai_pair_pon_oorasu>},
    {NAKI_RULE_EMPTY, "ai_naki_empty", 0, 0, call_plain<ai_naki_empty>},
    {NAKI_RULE_YAKUHAI_DORA_PON, "ai_naki_yakuhai_dora_pon", CLAIM_REASON_YAKUHAI_DORA_PON, 0,
     call_plain<ai_naki_yakuhai_dora_pon>},
    {NAKI_RULE_BETTER_UKEIRE, "ai_naki_better_ukeire", CLAIM_REASON_BETTER_UKEIRE, 0,
     call_plain<ai_naki_better_ukeire>},
    {NAKI_RULE_YAKUHAI_TILE_PON, "ai_naki_yakuhai_tile_pon", CLAIM_REASON_YAKUHAI_TILE_PON, 0,
     call_plain<ai_naki_yakuhai_tile_pon>},
    {NAKI_RULE_EXTRA_YAKUHAI_PON, "ai_naki_extra_yakuhai_pon", CLAIM_REASON_EXTRA_YAKUHAI_PON, 0,
     call_plain<ai_naki_extra_yakuhai_pon>},
    {NAKI_RULE_ITTSU_CHI_QUICK_WIN, "ai_naki_ittsu_chi_quick_win",
     CLAIM_REASON_ITTSU_CHI_QUICK_WIN, 1, call_plain<ai_naki_ittsu_chi_quick_win>},
    {NAKI_RULE_CHANTA_CHI, "ai_naki_chanta_chi", CLAIM_REASON_CHANTA_CHI, 0,
     call_plain<ai_naki_chanta_chi>},
    {NAKI_RULE_FIVE_PAIRS_PON, "ai_naki_five_pairs_pon", CLAIM_REASON_FIVE_PAIRS_PON, 0,
     call_plain<ai_naki_five_pairs_pon>},
    {NAKI_RULE_TOITOI_PON, "ai_naki_toitoi_pon", CLAIM_REASON_TOITOI_PON, 0,
     call_plain<ai_naki_toitoi_pon>},
    {NAKI_RULE_TOITOI_FOUR_LIVE_PAIRS, "ai_naki_toitoi_four_live_pairs",
     CLAIM_REASON_TOITOI_FOUR_LIVE_PAIRS, 0, call_plain<ai_naki_toitoi_four_live_pairs>},
    {NAKI_RULE_TOITOI_YAKUHAI_PON, "ai_naki_toitoi_yakuhai_pon", CLAIM_REASON_TOITOI_YAKUHAI_PON,
     0, call_plain<ai_naki_toitoi_yakuhai_pon>},
    {NAKI_RULE_TOITOI_SIX_PAIRS, "ai_naki_toitoi_six_pairs", CLAIM_REASON_TOITOI_SIX_PAIRS, 0,
     call_plain<ai_naki_toitoi_six_pairs>},
    {NAKI_RULE_SANGEN_PON, "ai_naki_sangen_pon", CLAIM_REASON_SANGEN_PON, 0,
     call_plain<ai_naki_sangen_pon>},
    {NAKI_RULE_SUUSHII_PON, "ai_naki_suushii_pon", CLAIM_REASON_SUUSHII_PON, 0,
     call_plain<ai_naki_suushii_pon>},
    {NAKI_RULE_KAN_SUUKANTSU, "ai_naki_kan_suukantsu", CLAIM_REASON_KAN_SUUKANTSU, 0,
     call_plain<ai_naki_kan_suukantsu>},
    {NAKI_RULE_MINKAN_OPEN_HAND, "ai_naki_minkan_open_hand", CLAIM_REASON_MINKAN_OPEN_HAND, 0,
     call_plain<ai_naki_minkan_open_hand>},
    {NAKI_RULE_CHI_DORA_FROM_KAMICHA, "ai_naki_chi_dora_from_kamicha",
     CLAIM_REASON_CHI_DORA_FROM_KAMICHA, 0, call_plain<ai_naki_chi_dora_from_kamicha>},
    {NAKI_RULE_BLOCK_NAGASHI, "ai_naki_block_nagashi", CLAIM_REASON_BLOCK_NAGASHI, 0,
     call_plain<ai_naki_block_nagashi>},
};

// A mutable copy of the table's call pointers, filled once at static initialisation. Entries may
// be replaced, and naki_rule_calls_restore and ai_naki_reset copy the table back.
std::array<naki_rule_fn, NAKI_RULE_COUNT> naki_rule_call = [] {
  std::array<naki_rule_fn, NAKI_RULE_COUNT> a{};
  for (int32_t i = 0; i < NAKI_RULE_COUNT; i++) a[i] = NAKI_RULE_INFO[i].call;
  return a;
}();

// Held as a pointer so the analysis step can be swapped. ai_naki_reset points it back at
// ai_analyze.
void (*naki_analyze)(int32_t seat, int32_t mode) = ai_analyze;

// Per-seat results of the last chain. Both arrays are zeroed at the start of every chain and by
// reset, and are set only for seats that reach the rule loop.
int32_t naki_skip_flag[4];
int32_t naki_formal_tenpai[4];

void naki_rule_calls_restore() {
  for (int32_t i = 0; i < NAKI_RULE_COUNT; i++) naki_rule_call[i] = NAKI_RULE_INFO[i].call;
}

// Returns 1 only when v is a closed non-dealer in the last hand, some seat is at 30000, and v has
// a plan worth at least one han. In addition, v must be strictly last, some seat must be less than
// 7700 above it, and even the plan's win plus the pot must pass nobody. Example: with v at 20000,
// a seat at 22000 and e plus pot equal to 1500, v reaches 21500, which stays below 22000.
int32_t ai_naki_all_last_skip(int32_t v) {
  if (v < 0 || v >= SEATS) return 0;
  const player& p = seat_player[v];
  if (!naki_all_last() || v == oya || p.naki_open != 0) return 0;
  if (!naki_someone_at_30000(v)) return 0;
  int32_t f = naki_plan_han(v);
  if (f <= 0) return 0;
  f += naki_plan_dora_kept(v);
  const int64_t e = naki_han_points(f < 1 ? 1 : f, 0);  // the dora kept are never negative

  const int64_t ten = p.ten;
  bool last = true;
  bool within_7700 = false;
  bool passes_nobody = true;
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == v) continue;
    const int64_t other = seat_player[o].ten;
    // A tie is not strictly below, so v is not counted as last.
    if (!(ten < other)) last = false;
    if (other < ten + 7700) within_7700 = true;
    if (!(ten + e + naki_pot() < other)) passes_nobody = false;
  }
  return last && within_7700 && passes_nobody ? 1 : 0;
}

// Reads ai_analysis.tehai_count, so naki_analyze must run first. A pair allows a pon. A number
// tile allows a chi when it holds two tiles making a run with t, and the rank guards keep that run
// within 1-9. Example: t = 15 with 13 and 14 held matches the first run test.
int32_t ai_naki_claimable(int32_t t) {
  if (t <= 0 || t >= HAI_CODES) return 0;
  const int32_t* c = ai_analysis.tehai_count;
  if (c[t] >= 2) return 1;
  if (!naki_is_number(t)) return 0;
  const int32_t n = t % 10;
  auto held = [&](int32_t k) { return hai_count_at(c, t + k) >= 1; };
  if (n >= 3 && held(-2) && held(-1)) return 1;
  if (n >= 2 && n <= 8 && held(-1) && held(1)) return 1;
  if (n <= 7 && held(1) && held(2)) return 1;
  return 0;
}

void ai_naki_chain(int32_t d, int32_t t) {
  for (int32_t v = 0; v < SEATS; v++) naki_skip_flag[v] = naki_formal_tenpai[v] = 0;
  // The last discard of the hand can be ronned but never called.
  if (yama_pos >= 122 - kan_count) return;
  for (int32_t v = 0; v < SEATS; v++) {
    const player& p = seat_player[v];
    // Skips the discarder, seats that gave up winning, seats with four melds, and seats in riichi
    // or declaring it.
    if (v == d || p.agari_houki != 0 || p.naki_count >= 4 || p.riichi_pending != 0 ||
        p.riichi != 0)
      continue;
    ai_naki_eval = 1;
    ai_naki_hai = t;
    // The analysis runs for each eligible seat before the claimable test, because that test reads
    // the analysis.
    naki_analyze(v, 0);
    int32_t skip = ai_naki_all_last_skip(v);
    if (!ai_naki_claimable(t)) continue;
    int32_t formal = 0;
    // In formal tenpai the skip is dropped, so every rule runs for this seat.
    if (p.ai_flag == AI_FLAG_KEISHIKI_TENPAI) {
      formal = 1;
      skip = 0;
    }
    naki_skip_flag[v] = skip;
    naki_formal_tenpai[v] = formal;
    // The loop keeps going after a rule writes a claim. Rules such as ai_naki_block_nagashi return
    // at once when claim is already set.
    for (int32_t i = 0; i < NAKI_RULE_COUNT; i++) {
      if (skip != 0 && NAKI_RULE_INFO[i].runs_when_held == 0) continue;
      naki_rule_call[i](static_cast<naki_rule_id>(i), v, formal);
    }
  }
}

void ai_naki_hints(int32_t d, int32_t t) {
  for (int32_t s = 0; s < SEATS; s++) {
    player& p = seat_player[s];
    switch (p.claim) {
      case CLAIM_RON:
        p.hint_ron = 1;
        break;
      case CLAIM_CHI:
        p.hint_chi = 1;
        break;
      case CLAIM_PON:
        p.hint_pon = 1;
        break;
      case CLAIM_KAN:
        p.hint_minkan = 1;
        break;
      default:
        break;
    }
  }
  // When the human discarded, nothing is copied and the human's claim is left as it is.
  if (d == SEAT_HUMAN) return;
  player& human = seat_player[SEAT_HUMAN];
  // A chi can only come from the seat before the human.
  if (human.claim != CLAIM_CHI || d == 3) {
    // A chi is copied only when the discard came from seat 3. Any other claim is always copied.
    ai_hint_claim = human.claim;
    ai_hint_claim_variant = human.claim_variant;
    ai_hint_claim_hai = t;
  }
  // Clearing the human seat's claim after the copy leaves the AI's choice for that seat only as a
  // hint.
  human.claim = CLAIM_NONE;
  human.claim_variant = 0;
}

// Undoes every swap: the rule pointers, the analysis and the simulation evaluator, and zeroes the
// per-seat flags.
void ai_naki_reset() {
  naki_rule_calls_restore();
  naki_analyze = ai_analyze;
  naki_sim_evaluate = ai_tenpai_form_decide;
  for (int32_t v = 0; v < SEATS; v++) naki_skip_flag[v] = naki_formal_tenpai[v] = 0;
}

// The empty rule holds its place in the chain and never decides.
void ai_naki_empty(int32_t) {}
