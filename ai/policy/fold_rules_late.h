// The conditions and steps of the later fold rows (ai/policy/fold_chain.cpp), by family.
// Each is named after the code its row writes; the row holds the mode, code and lines.
#pragma once
#include <cstdint>

#include "ai/policy/fold_frame.h"


// ---- Full folds by danger and threats (fold_full_danger.cpp) ----
bool fold_13786_known_safe_sweep(const fold_situation& sv);
// Each bool condition here takes a const situation; the members returning int32_t take it writable
// and so act as steps.
bool fold_13787_cheap_known_safe_sweep(const fold_situation& sv);
bool fold_13100_top_cheap_dangerous(const fold_situation& sv);
bool fold_13556_top_narrow_cheap(const fold_situation& sv);
bool fold_13151_cheap_dora_discard(const fold_situation& sv);
bool fold_13554_open_no_yaku_no_wait(const fold_situation& sv);
bool fold_13101_top_flush_melded(const fold_situation& sv);
bool fold_13102_top_flush_late(const fold_situation& sv);
bool fold_13103_deal_left_flush_melded(const fold_situation& sv);
bool fold_13105_deal_left_flush_late(const fold_situation& sv);
// 13152 names three conditions: this one, the next, and fold_13152_south_top_late, so the number
// does not identify a single rule.
bool fold_13152_top_cheap_dangerous(const fold_situation& sv);
bool fold_13152_30000_cheap_dangerous(const fold_situation& sv);
bool fold_13832_dealer_riichi_cheap(const fold_situation& sv);
bool fold_13833_dealer_riichi_no_yaku(const fold_situation& sv);
// 13431 is also carried by fold_13431_value_ankans_narrow.
bool fold_13431_one_wait_left(const fold_situation& sv);
bool fold_13114_top_30000_narrow(const fold_situation& sv);
bool fold_13110_deal_left_narrow(const fold_situation& sv);
bool fold_13111_deal_left_furiten(const fold_situation& sv);
bool fold_13117_top_lead_8000(const fold_situation& sv);
// 13121 recurs in fold_13121_dealer_riichi_top_24000.
bool fold_13121_top_lead_10000(const fold_situation& sv);
bool fold_13120_no_yaku_narrow(const fold_situation& sv);
bool fold_13126_all_above_23000_dora(const fold_situation& sv);
bool fold_13131_riichi_from_far_behind(const fold_situation& sv);
bool fold_13501_dealer_riichi_deal_left(const fold_situation& sv);
bool fold_13502_dealer_riichi_early(const fold_situation& sv);
bool fold_13122_threatened_narrow_late(const fold_situation& sv);
bool fold_13123_threatened_narrow(const fold_situation& sv);
bool fold_13124_threatened_furiten_cheap(const fold_situation& sv);
bool fold_13125_top_threatened_furiten(const fold_situation& sv);
bool fold_13132_yakuhai_wait_seen(const fold_situation& sv);
bool fold_13129_riichi_no_wait_left(const fold_situation& sv);
bool fold_13121_dealer_riichi_top_24000(const fold_situation& sv);
// The two 13164 conditions differ only in their closed and open suffixes.
bool fold_13164_two_threats_closed(const fold_situation& sv);
bool fold_13164_two_threats_open(const fold_situation& sv);
bool fold_13144_south_lead_over_pot(const fold_situation& sv);
bool fold_13140_dora_melds_narrow(const fold_situation& sv);
// 13150 recurs in fold_13150_south_top_38000.
bool fold_13150_dora_melds_furiten(const fold_situation& sv);
bool fold_13141_dora_melds_unsafe_narrow(const fold_situation& sv);
// 13161 is shared with fold_13161_s3_top_narrow.
bool fold_13161_dora_melds_unsafe_furiten(const fold_situation& sv);
bool fold_13431_value_ankans_narrow(const fold_situation& sv);
bool fold_13451_value_ankans_furiten(const fold_situation& sv);
bool fold_13461_honour_dora_dangerous(const fold_situation& sv);
bool fold_13462_honour_dora_riichi(const fold_situation& sv);

// ---- Full folds by the standings (fold_full_standings.cpp) ----
bool fold_13156_south_mid_narrow(const fold_situation& sv);
// Like the danger family above, these are read-only bool conditions.
bool fold_13157_south_mid_furiten(const fold_situation& sv);
bool fold_13150_south_top_38000(const fold_situation& sv);
bool fold_13551_south_top_narrow(const fold_situation& sv);
bool fold_13251_south_top_two_riichi(const fold_situation& sv);
bool fold_13152_south_top_late(const fold_situation& sv);
bool fold_13153_south_dealer_lone_honour_dora(const fold_situation& sv);
bool fold_13155_south_dealer_top_cheap(const fold_situation& sv);
// Both 13271 conditions share their number and differ in suffix.
bool fold_13271_south_top_cheap(const fold_situation& sv);
bool fold_13271_south_top_narrow(const fold_situation& sv);
bool fold_13160_s3_dealer_top(const fold_situation& sv);
bool fold_13161_s3_top_narrow(const fold_situation& sv);
bool fold_13165_s3_top_cheap(const fold_situation& sv);
bool fold_13261_s3_top_noten_dora_out(const fold_situation& sv);
bool fold_13441_s3_top_noten_melds(const fold_situation& sv);
bool fold_13527_s3_top_noten_late(const fold_situation& sv);
bool fold_13162_s3_dealer_top_late(const fold_situation& sv);
bool fold_13163_s3_dealer_top_riichi(const fold_situation& sv);
bool fold_13167_s3_dealer_top_melds(const fold_situation& sv);
bool fold_13166_s3_dealer_over_riichi(const fold_situation& sv);
bool fold_13170_s3_top_narrow(const fold_situation& sv);
bool fold_13191_s3_top_two_riichi(const fold_situation& sv);
bool fold_13791_s3_mid_cheap(const fold_situation& sv);
bool fold_13792_s3_mid_narrow(const fold_situation& sv);
bool fold_13374_al_second_dealer_ahead(const fold_situation& sv);
bool fold_13562_al_dealer_top_over_pot(const fold_situation& sv);
bool fold_13283_al_dealer_top_wall_end(const fold_situation& sv);
bool fold_13854_al_dealer_riichi_out_of_reach(const fold_situation& sv);
bool fold_13855_al_dealer_ahead_out_of_reach(const fold_situation& sv);
bool fold_13866_al_dealer_over_30000_wall_end(const fold_situation& sv);
bool fold_13676_al_dealer_top_late(const fold_situation& sv);
bool fold_13681_al_third_out_of_reach(const fold_situation& sv);
bool fold_13689_al_lead_8000_over_some(const fold_situation& sv);
bool fold_13531_al_second_top_far(const fold_situation& sv);
bool fold_13741_al_second_calm_dealer_top(const fold_situation& sv);
bool fold_13731_al_dealer_danger_out_of_reach(const fold_situation& sv);
bool fold_13732_al_dora_discard_out_of_reach(const fold_situation& sv);
bool fold_13669_al_second_riichi_not_leader(const fold_situation& sv);

// ---- Situational folds by reading, cheap hands, flush suspects and riichi (fold_ori_reading.cpp) ----
bool fold_10787_one_seat_known_safe(const fold_situation& sv);
// This family mixes bool conditions with one int32_t step and two seat-based helpers.
bool fold_10150_al_second_riichi_16000(const fold_situation& sv);
bool fold_10566_al_second_top_far(const fold_situation& sv);
bool fold_10242_lone_honour_dangerous(const fold_situation& sv);
// 10252 and 10253 each name two conditions in this family.
bool fold_10252_top_lead_melds(const fold_situation& sv);
bool fold_10252_loose_tile_dangerous(const fold_situation& sv);
bool fold_10253_loose_dora_unseen(const fold_situation& sv);
bool fold_10253_top_lead_late(const fold_situation& sv);
bool fold_10254_loose_dora_unsafe(const fold_situation& sv);
bool fold_10264_late_far_deal_left(const fold_situation& sv);
bool fold_10265_east_far_melds(const fold_situation& sv);
bool fold_10454_cheap_far(const fold_situation& sv);
bool fold_10455_cheap_late(const fold_situation& sv);
bool fold_10255_cheap_30000(const fold_situation& sv);
bool fold_10256_cheap_late_ahead(const fold_situation& sv);
bool fold_10257_deal_left_melds_no_yaku(const fold_situation& sv);
bool fold_10233_deal_left_many_melds(const fold_situation& sv);
bool fold_10204_deal_left_threats_closed(const fold_situation& sv);
bool fold_10215_deal_left_dora_out(const fold_situation& sv);
bool fold_10205_east_far(const fold_situation& sv);
bool fold_10207_top_lone_honour_dora(const fold_situation& sv);
bool fold_10200_flush_melded_loose(const fold_situation& sv);
// Unlike the bool conditions around it, this returns int32_t and takes sv writable, so it may
// change the situation.
int32_t fold_10201_flush_melds_valued(fold_situation& sv);
bool fold_10202_flush_discarded_suit(const fold_situation& sv);
bool fold_10211_riichi(const fold_situation& sv);
// somete_leftover and somete_four_run take a seat index and k (plus kiken_spare for the first)
// instead of a situation, so a caller can ask about any seat.
int32_t somete_leftover(int32_t seat, int32_t k, int32_t kiken_spare);
int32_t somete_four_run(int32_t seat, int32_t k);

// ---- Situational folds by melds and standings (fold_ori_melds.cpp) ----
bool fold_10262_s3_top_noten_melds(const fold_situation& sv);
// This family mixes const bool conditions with int32_t steps that take the situation writable.
bool fold_10230_far_two_seats_melded(const fold_situation& sv);
bool fold_10231_deal_left_cheap_two_seats_melded(const fold_situation& sv);
// 10246 names three conditions here, along with fold_10246_dealer_top_18000_melds and
// fold_10246_east_child_far_melds.
bool fold_10246_five_melds(const fold_situation& sv);
// 10240 names four members: both six-meld conditions, fold_10240_dora_ankan and
// fold_10240_meld_value_6.
bool fold_10240_six_melds_deal_left(const fold_situation& sv);
bool fold_10240_six_melds_high(const fold_situation& sv);
bool fold_10241_top_six_melds(const fold_situation& sv);
bool fold_10433_everybody_two_melds(const fold_situation& sv);
bool fold_10532_two_threats(const fold_situation& sv);
// 10323, 10673, 10329 and 10529 are steps that return int32_t with a writable situation.
int32_t fold_10323_meld_value_3(fold_situation& sv);
int32_t fold_10673_value_terminal_ankan(fold_situation& sv);
int32_t fold_10329_dora_melds_late(fold_situation& sv);
int32_t fold_10529_top_dora_melds_late(fold_situation& sv);
bool fold_10934_top_three_melds(const fold_situation& sv);
bool fold_10625_honour_triplets(const fold_situation& sv);
bool fold_10250_toitoi_four_melds(const fold_situation& sv);
// Another step with a writable situation, among the bool conditions.
int32_t fold_10277_one_suit_melds(fold_situation& sv);
bool fold_10320_open_dora_3_late(const fold_situation& sv);
bool fold_10321_two_melds_dora_3(const fold_situation& sv);
// A step with a writable situation, sharing 10240 with three bool conditions.
int32_t fold_10240_dora_ankan(fold_situation& sv);
bool fold_10240_meld_value_6(const fold_situation& sv);
bool fold_10441_child_top_18000_melds(const fold_situation& sv);
bool fold_10246_dealer_top_18000_melds(const fold_situation& sv);
// A step returning int32_t, unlike fold_10323_meld_value_3, which it otherwise resembles by name.
int32_t fold_10245_meld_value_3_noted(fold_situation& sv);
bool fold_10246_east_child_far_melds(const fold_situation& sv);
bool fold_10248_threats_no_yaku(const fold_situation& sv);
bool fold_10261_south_dealer_top_24000(const fold_situation& sv);
bool fold_10270_s3_top_noten(const fold_situation& sv);
bool fold_10272_s3_top_three_melds(const fold_situation& sv);
bool fold_10280_al_dealer_top_12000(const fold_situation& sv);
bool fold_10281_al_second_keeps_place(const fold_situation& sv);
bool fold_10782_al_top_threats(const fold_situation& sv);
// Like the others in this family, this is a read-only condition on a const situation.
bool fold_10285_al_dealer_top_noten(const fold_situation& sv);
