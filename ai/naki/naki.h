// COM claim decisions: the chain of claim rules consulted for every seat other than the
// discarder, in one fixed order. Each rule judges the discard in ai_naki_hai for seat v from
// the analysis just built for v; the first that decides writes v's claim fields and every
// later rule stands aside, because each returns at once while v's player.claim is set.
// For the human's seat the outcome only becomes the hints and the suggested call.
//
// What the rules share: ai/naki/naki_terms.h (the discard on offer, counts around it, value
// tiles, standings, the han-to-points table, the worth of an open plan, the nagashi river) and
// ai/naki/naki_simulate.h (the four candidate calls, built on the scratch seat or performed on
// the claimer's live records and put back, the meld's dora and the writing of the chosen call).
#pragma once
#include <array>
#include <cstdint>

// player.ai_claim_reason of each rule.
enum : int32_t {
  CLAIM_REASON_BY_YAKU_PLAN = 10,  // + formal-tenpai flag, + preamble bonus
  CLAIM_REASON_TO_TENPAI = 20,     // + formal-tenpai flag
  CLAIM_REASON_AT_TENPAI = 30,
  CLAIM_REASON_MINKAN_OPEN_HAND = 40,
  CLAIM_REASON_KAN_FOR_SUUKAN = 120,
  CLAIM_REASON_CHI_DORA_FROM_KAMICHA = 200,
  CLAIM_REASON_KUITAN_DORA_PON = 4010,
  CLAIM_REASON_KUITAN_CHI_4_6 = 4020,
  CLAIM_REASON_KUITAN_FIVE_BLOCKS = 4030,
  CLAIM_REASON_NO_YAKU_PON = 4110,
  CLAIM_REASON_NO_YAKU_KUITAN = 4120,
  CLAIM_REASON_KUITAN_FIVE_SIMPLE_PAIRS = 4230,
  CLAIM_REASON_KUITAN_THREE_PAIRS = 4240,
  CLAIM_REASON_YAKUHAI_PAIR_PON = 7010,
  CLAIM_REASON_YAKUHAI_PAIR_PON_OORASU = 7020,
  CLAIM_REASON_YAKUHAI_DORA_PON = 7040,
  CLAIM_REASON_BETTER_UKEIRE = 7050,
  CLAIM_REASON_YAKUHAI_TILE_PON = 7110,
  CLAIM_REASON_EXTRA_YAKUHAI_PON = 7120,
  CLAIM_REASON_ITTSU_CHI_QUICK_WIN = 21010,
  CLAIM_REASON_CHANTA_CHI = 22010,
  CLAIM_REASON_FIVE_PAIRS_PON = 23200,
  CLAIM_REASON_TOITOI_PON = 24120,
  CLAIM_REASON_TOITOI_FOUR_LIVE_PAIRS = 24130,
  CLAIM_REASON_TOITOI_YAKUHAI_PON = 24240,
  CLAIM_REASON_TOITOI_SIX_PAIRS = 24250,
  CLAIM_REASON_BLOCK_NAGASHI = 61900,
  CLAIM_REASON_SANGEN_PON = 74020,
  CLAIM_REASON_SUUSHII_PON = 77020,
  CLAIM_REASON_KAN_SUUKANTSU = 84020,
};

// The rules, in the order of the chain. Every rule takes the claiming seat first.
void ai_naki_kan_for_suukan(int32_t v);
void ai_naki_to_tenpai(int32_t v, int32_t min_han, int32_t formal_tenpai);
void ai_naki_at_tenpai(int32_t v);
// The general decision (ai/naki/naki_decide*.cpp): a chi or pon for v's target plan, or an
// urgent one that moves the last draw away from a threat while folding or stops another seat's
// nagashi mangan. reason_thousands is added x 1000 to the reason of most exits (0 from the
// chain); on_completing 1 lets a call stand after which the hand is already complete; urgent 1
// (the formal-tenpai stance, from the chain) lifts the plan gate, the plan refusals, the plan
// filters and most shape vetoes. A call's reason is reason_thousands x 1000 + 10 + urgent + 1
// for the last-draw shift or 2 for the nagashi block (some exits leave out the thousands, or
// the thousands and the situation); its sub is player.ai_yaku x 100 + the exit's code.
void ai_naki_by_yaku_plan(int32_t v, int32_t reason_thousands, int32_t on_completing,
                          int32_t urgent);
void ai_naki_kuitan_dora_pon(int32_t v);
void ai_naki_kuitan_chi_4_6(int32_t v, int32_t dora_threshold);
void ai_naki_kuitan_five_blocks(int32_t v);
void ai_naki_no_yaku_pon(int32_t v);
void ai_naki_no_yaku_kuitan(int32_t v);
void ai_naki_kuitan_five_simple_pairs(int32_t v);
void ai_naki_kuitan_three_pairs(int32_t v);
void ai_naki_yakuhai_pair_pon(int32_t v);
void ai_naki_yakuhai_pair_pon_oorasu(int32_t v);
void ai_naki_empty(int32_t v);  // holds its place in the order; decides nothing
void ai_naki_yakuhai_dora_pon(int32_t v);
void ai_naki_better_ukeire(int32_t v);
void ai_naki_yakuhai_tile_pon(int32_t v);
void ai_naki_extra_yakuhai_pon(int32_t v);
void ai_naki_ittsu_chi_quick_win(int32_t v);  // the one rule that runs under the skip flag
void ai_naki_chanta_chi(int32_t v);
void ai_naki_five_pairs_pon(int32_t v);
void ai_naki_toitoi_pon(int32_t v);
void ai_naki_toitoi_four_live_pairs(int32_t v);
void ai_naki_toitoi_yakuhai_pon(int32_t v);
void ai_naki_toitoi_six_pairs(int32_t v);
void ai_naki_sangen_pon(int32_t v);
void ai_naki_suushii_pon(int32_t v);
void ai_naki_kan_suukantsu(int32_t v);
void ai_naki_minkan_open_hand(int32_t v);
void ai_naki_chi_dora_from_kamicha(int32_t v);
void ai_naki_block_nagashi(int32_t v);

enum naki_rule_id : int32_t {
  NAKI_RULE_KAN_FOR_SUUKAN,
  NAKI_RULE_TO_TENPAI,
  NAKI_RULE_AT_TENPAI,
  NAKI_RULE_BY_YAKU_PLAN,
  NAKI_RULE_KUITAN_DORA_PON,
  NAKI_RULE_KUITAN_CHI_4_6,
  NAKI_RULE_KUITAN_FIVE_BLOCKS,
  NAKI_RULE_NO_YAKU_PON,
  NAKI_RULE_NO_YAKU_KUITAN,
  NAKI_RULE_KUITAN_FIVE_SIMPLE_PAIRS,
  NAKI_RULE_KUITAN_THREE_PAIRS,
  NAKI_RULE_YAKUHAI_PAIR_PON,
  NAKI_RULE_YAKUHAI_PAIR_PON_OORASU,
  NAKI_RULE_EMPTY,
  NAKI_RULE_YAKUHAI_DORA_PON,
  NAKI_RULE_BETTER_UKEIRE,
  NAKI_RULE_YAKUHAI_TILE_PON,
  NAKI_RULE_EXTRA_YAKUHAI_PON,
  NAKI_RULE_ITTSU_CHI_QUICK_WIN,
  NAKI_RULE_CHANTA_CHI,
  NAKI_RULE_FIVE_PAIRS_PON,
  NAKI_RULE_TOITOI_PON,
  NAKI_RULE_TOITOI_FOUR_LIVE_PAIRS,
  NAKI_RULE_TOITOI_YAKUHAI_PON,
  NAKI_RULE_TOITOI_SIX_PAIRS,
  NAKI_RULE_SANGEN_PON,
  NAKI_RULE_SUUSHII_PON,
  NAKI_RULE_KAN_SUUKANTSU,
  NAKI_RULE_MINKAN_OPEN_HAND,
  NAKI_RULE_CHI_DORA_FROM_KAMICHA,
  NAKI_RULE_BLOCK_NAGASHI,
  NAKI_RULE_COUNT,
};

// A rule as the chain calls it: the seat and the seat's formal-tenpai flag; the rule's own
// fixed arguments are supplied by its entry. The id lets one recorder stand in for every rule.
using naki_rule_fn = void (*)(naki_rule_id rule, int32_t v, int32_t formal_tenpai);

struct naki_rule_info {
  naki_rule_id id;
  const char* name;        // the function's name
  int32_t reason;          // its player.ai_claim_reason (the base value); 0 for ai_naki_empty
  int32_t runs_when_held;  // 1 = still called while the seat's skip flag is set
  naki_rule_fn call;       // calls the function itself
};
extern const naki_rule_info NAKI_RULE_INFO[NAKI_RULE_COUNT];

// The calls the chain makes, by rule id; NAKI_RULE_INFO's own by default. Tests swap entries
// for recorders; naki_rule_calls_restore puts the real ones back.
extern std::array<naki_rule_fn, NAKI_RULE_COUNT> naki_rule_call;
void naki_rule_calls_restore();

// The analysis the chain builds for each seat before its rules; ai_analyze by default. Tests
// may wrap it to set the plan fields a case needs; ai_naki_reset puts ai_analyze back.
extern void (*naki_analyze)(int32_t seat, int32_t mode);

// Per seat, the flags of the last chain run: the all-last skip flag (only the ittsu chi may
// still call) and the formal-tenpai flag.
extern int32_t naki_skip_flag[4];
extern int32_t naki_formal_tenpai[4];

// The all-last standing test for seat v on the analysis just built for it: 1 when a closed,
// last-placed non-dealer's estimated win would still leave it below every other seat.
int32_t ai_naki_all_last_skip(int32_t v);
// 1 when v could form any meld with t from its concealed counts (whoever discarded it).
int32_t ai_naki_claimable(int32_t t);

// The chain for the discard t of seat d: every seat other than d that may call is analysed
// and offered the rules in order. Runs only while a live-wall tile remains.
void ai_naki_chain(int32_t d, int32_t t);
// After the chain (and at the last discard, when it did not run): the hint flags of every
// seat and, when d is not the human, the human's suggested call; the human's own claim and
// variant are then cleared, since its real claim comes only from its prompt.
void ai_naki_hints(int32_t d, int32_t t);

// Real rule calls (and the simulated calls' evaluator) back and the flags cleared (for tests).
void ai_naki_reset();
