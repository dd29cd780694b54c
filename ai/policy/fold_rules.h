// The conditions and steps the chain's rows name (ai/policy/fold_chain.cpp), by family. Each
// condition is named after the code its row writes; the row holds the mode, code and lines.
#pragma once
#include <cstdint>

#include "ai/policy/fold_frame.h"

// ---- The frame's steps (fold_frame.cpp) ----
int32_t fold_checkpoint_a(fold_situation& sv);
// Like fold_checkpoint_a, this takes the situation by non-const reference and returns int32_t, so
// it may write to sv where the bool conditions only read it.
int32_t fold_checkpoint_b(fold_situation& sv);

// ---- Group 1, forced rules (fold_forced.cpp) ----
bool fold_997_called_keishiki(const fold_situation& sv);
bool fold_998_called_to_tenpai(const fold_situation& sv);
bool fold_999_called_kuikae_held(const fold_situation& sv);
bool fold_13888_agari_houki(const fold_situation& sv);
// These release and hold members are steps rather than conditions, with an int32_t result and a
// writable situation.
int32_t fold_release_13750_dragons(fold_situation& sv);
int32_t fold_release_13751_winds(fold_situation& sv);
int32_t fold_hold_betaori(fold_situation& sv);
bool fold_13089_suukan_draw(const fold_situation& sv);
bool fold_13090_suukan_draw_four_melds(const fold_situation& sv);
bool fold_901_own_suukantsu(const fold_situation& sv);
bool fold_13002_haitei_any_tenpai(const fold_situation& sv);
bool fold_13000_haitei_dealer_riichi(const fold_situation& sv);
bool fold_13001_haitei_top_lead(const fold_situation& sv);
bool fold_13020_haitei_oorasu_place_kept(const fold_situation& sv);
bool fold_13673_nagashi_certain(const fold_situation& sv);
bool fold_13674_oorasu_dealer_last_draw(const fold_situation& sv);
bool fold_10675_oorasu_second_noten(const fold_situation& sv);

// ---- Group 3, formal-tenpai rules (fold_keishiki.cpp) ----
bool fold_20001_hakoten_risk(const fold_situation& sv);
bool fold_20002_south_dealer_behind(const fold_situation& sv);
// Shares code 20002 with the line above, so the code alone does not pick out the condition.
bool fold_20002_west_dealer_behind(const fold_situation& sv);
bool fold_20301_last_place_ends(const fold_situation& sv);
// The three conditions 20301, 20302 and 20303 carry the same suffix and differ only in their code.
bool fold_20302_last_place_ends(const fold_situation& sv);
bool fold_20303_last_place_ends(const fold_situation& sv);
bool fold_20200_escape_last(const fold_situation& sv);
bool fold_20201_escape_last(const fold_situation& sv);
bool fold_20202_escape_last(const fold_situation& sv);
bool fold_20100_may_fall_last(const fold_situation& sv);
bool fold_20111_may_end_last(const fold_situation& sv);
bool fold_20112_may_end_last(const fold_situation& sv);
bool fold_20121_may_end_last(const fold_situation& sv);
bool fold_20122_may_end_last(const fold_situation& sv);
bool fold_20131_ends_last(const fold_situation& sv);
bool fold_20132_ends_last(const fold_situation& sv);
bool fold_20004_oorasu_dealer_last(const fold_situation& sv);
bool fold_20005_top_may_fall(const fold_situation& sv);
bool fold_20006_tenpai_may_top(const fold_situation& sv);
bool fold_20008_nobody_open(const fold_situation& sv);
bool fold_20010_no_meld_threat(const fold_situation& sv);
bool fold_20000_lone_riichi_ends_late(const fold_situation& sv);
bool fold_250_lone_riichi_ends_early(const fold_situation& sv);
// Reuses code 20001 from fold_20001_hakoten_risk.
bool fold_20001_lone_riichi_pending_late(const fold_situation& sv);
// Reuses 251, which fold_251_oorasu_last_may_end also carries.
bool fold_251_lone_riichi_pending_early(const fold_situation& sv);

// ---- Group 4, wall-end rules (fold_wall_end.cpp) ----
bool fold_wall_end_no_tenpai(const fold_situation& sv);
// Both wall-end members are read-only conditions on a const situation.
bool fold_wall_end_no_win(const fold_situation& sv);
