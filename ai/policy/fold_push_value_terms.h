// Hand-value terms of the later push rules: whether value tiles or open tanyao reach a han
// target, rough hand values from dora and from the plan, and the plan quantities the
// big-hand tests read. Defined in fold_push_value_terms.cpp.
#pragma once
#include <cstdint>

#include "ai/policy/fold_frame.h"

// Value tiles (or, where allowed, an open-tanyao plan) reach `value_han` (`tanyao_han`) with
// the dora expected to stay; `few_terminals` also asks the tanyao plan for at most one
// terminal or honour.
bool fold_value_reach(const fold_situation& sv, int32_t value_han, int32_t tanyao_han,
                      bool few_terminals);
// A hand value from the dora kept, half again for the dealer.
int32_t fold_dora_estimate(const fold_situation& sv);
// An index 0-12 into the tsumo payments from the plan, the value tiles and the dora kept.
int32_t fold_han_estimate(const fold_situation& sv);
// What each loser pays on a tsumo of index h: by a non-dealer payer, and by a dealer payer
// (or by anyone for a dealer's win).
int32_t fold_tsumo_payment(int32_t h, bool dealer_pays);
int32_t fold_kinds_and_melds(const fold_situation& sv);
int32_t fold_honour_tiles(const fold_situation& sv);
int32_t fold_off_suit_tiles(const fold_situation& sv);
int32_t fold_dragon_sets(const fold_situation& sv);
