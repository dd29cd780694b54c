// The conditions and steps of the push rules and the situation and threat folds that follow
// checkpoint B in the fold chain (ai/policy/fold_chain.cpp), by family. Each condition is
// named after the code its row writes; the row holds the mode, code and lines.
#pragma once
#include <cstdint>

#include "ai/policy/fold_frame.h"

// ---- fold_push_first.cpp ----
bool fold_606_quiet_table(const fold_situation& sv);
// Every bool condition here takes the situation by const reference; only fold_5_behind_big_hand
// takes it by plain reference, and the int32_t helpers return a number rather than a yes or no.
bool fold_601_early_few_melds(const fold_situation& sv);
bool fold_602_early_one_meld(const fold_situation& sv);
bool fold_467_double_riichi(const fold_situation& sv);
bool fold_473_dealer_good_tenpai(const fold_situation& sv);
bool fold_693_early_wide_tenpai(const fold_situation& sv);
// Three conditions share code 673 and differ only by trait 3, 1 and 2, declared in that order;
// since the row carries the code, a match by any of them writes the same 673.
bool fold_673_trait_3_tenpai(const fold_situation& sv);
bool fold_673_trait_1_tenpai(const fold_situation& sv);
bool fold_673_trait_2_tenpai(const fold_situation& sv);
// Two conditions share code 873; the busting variant is declared before the plain one.
bool fold_873_dealer_near_bust_busting(const fold_situation& sv);
bool fold_873_dealer_near_bust(const fold_situation& sv);
bool fold_874_dealer_far_behind_iishanten(const fold_situation& sv);
bool fold_875_south_dealer_last_keeps_tenpai(const fold_situation& sv);
// Returns an int32_t amount from the situation alone, not a yes or no like the conditions around
// it.
int32_t fold_win_value_max(const fold_situation& sv);
// Code 166 also heads fold_166_oorasu_win_tops_yaku_all in the scores family, so 166 alone does
// not tell the two rows apart.
bool fold_166_win_busts_riichi(const fold_situation& sv);

// ---- fold_ori_situation.cpp ----
int32_t fold_flush_danger(const fold_situation& sv, int32_t x);
// With fold_flush_danger, one of the only two int32_t returns of this family; fold_flush_danger
// alone also takes a second argument x beside the situation.
int32_t fold_mangan_loss_count(const fold_situation& sv);
bool fold_10766_mangan_does_not_end(const fold_situation& sv);
bool fold_10466_top_without_value(const fold_situation& sv);
bool fold_10177_second_dealer_riichi(const fold_situation& sv);
bool fold_10336_flush_suit_unsafe(const fold_situation& sv);
bool fold_10526_dora_honour_unseen(const fold_situation& sv);
bool fold_10643_mangan_shown_late(const fold_situation& sv);
bool fold_10644_mangan_shown_two_melds(const fold_situation& sv);
// Code 10567 is shared with fold_10567_second_two_riichi three declarations below.
bool fold_10567_second_no_reversal(const fold_situation& sv);
bool fold_10568_dealer_first_at_draw(const fold_situation& sv);
bool fold_10565_second_mangan_to_last(const fold_situation& sv);
bool fold_10567_second_two_riichi(const fold_situation& sv);
bool fold_13569_dealer_first_tenpai_unsafe(const fold_situation& sv);

// ---- fold_push_kokushi_bust.cpp ----
int32_t fold_dora_expect();
// fold_dora_expect, just above, is the only declaration in this header without a situation
// argument, so its result cannot depend on any fold_situation value.
bool fold_900_kokushi_tenpai(const fold_situation& sv);
bool fold_901_kokushi_far_behind(const fold_situation& sv);
bool fold_10902_kokushi_top_riichi(const fold_situation& sv);
bool fold_903_kokushi_iishanten(const fold_situation& sv);
bool fold_721_bust_at_draw(const fold_situation& sv);
bool fold_722_bust_by_mangan_tsumo(const fold_situation& sv);
// Code 723 is shared by this condition and the next one; the code a row writes does not tell them
// apart.
bool fold_723_bust_by_dealer_mangan(const fold_situation& sv);
bool fold_723_south_dealer_last_tenpai(const fold_situation& sv);
bool fold_724_south_dealer_last_late(const fold_situation& sv);
bool fold_725_south_dealer_far_behind(const fold_situation& sv);
bool fold_775_south_dealer_value_iishanten(const fold_situation& sv);
bool fold_776_south_dealer_dora_expected(const fold_situation& sv);

// ---- fold_push_oorasu_places.cpp ----
int32_t fold_leader_in_riichi(const fold_situation& sv);
// Takes a by_dealer flag beside the situation, so one declaration serves both cases, chosen per
// call; like fold_leader_in_riichi above, it returns int32_t.
int32_t fold_stay_above_count(const fold_situation& sv, bool by_dealer);
bool fold_726_oorasu_last_no_riichi(const fold_situation& sv);
bool fold_741_oorasu_dealer_last(const fold_situation& sv);
bool fold_743_oorasu_far_above_last(const fold_situation& sv);
bool fold_451_oorasu_dealer_third_leader_riichi(const fold_situation& sv);
bool fold_421_oorasu_third_leader_riichi(const fold_situation& sv);
bool fold_61_oorasu_dealer_second_haneman_safe(const fold_situation& sv);
bool fold_62_oorasu_dealer_third_mangan_safe(const fold_situation& sv);
// Codes 64 and 63 here recur in the score family as fold_64_oorasu_dealer_tsumo_tops and
// fold_63_oorasu_tsumo_tops.
bool fold_64_oorasu_dealer_second(const fold_situation& sv);
bool fold_63_oorasu_second_close_to_top(const fold_situation& sv);
bool fold_763_oorasu_last_dealer_riichi(const fold_situation& sv);
bool fold_764_oorasu_last_dealer_top(const fold_situation& sv);
bool fold_765_oorasu_last_someone_30000(const fold_situation& sv);

// ---- fold_push_oorasu_scores.cpp ----
bool fold_60_oorasu_top_baiman_affordable(const fold_situation& sv);
bool fold_50_oorasu_dealer_last(const fold_situation& sv);
bool fold_251_oorasu_last_may_end(const fold_situation& sv);
bool fold_51_oorasu_noten_may_end_last(const fold_situation& sv);
bool fold_52_oorasu_third_riichi_below(const fold_situation& sv);
bool fold_53_oorasu_third_open_value_below(const fold_situation& sv);
// Codes 166, 167 and 168 follow one another here, and 166 also names fold_166_win_busts_riichi in
// the first family.
bool fold_166_oorasu_win_tops_yaku_all(const fold_situation& sv);
bool fold_167_oorasu_win_tops_wide(const fold_situation& sv);
bool fold_168_oorasu_win_tops_closed(const fold_situation& sv);
// Codes 54 and 55 of this family recur in the hand-value family as fold_54_mangan_chance_* and
// fold_55_dealer_mangan_chance_*.
bool fold_54_oorasu_top_riichi_close(const fold_situation& sv);
bool fold_454_oorasu_top_riichi_iishanten(const fold_situation& sv);
bool fold_434_oorasu_top_riichi_value(const fold_situation& sv);
bool fold_55_oorasu_far_above_someone(const fold_situation& sv);
bool fold_56_oorasu_third_dealer_riichi_top(const fold_situation& sv);
bool fold_57_oorasu_close_to_top(const fold_situation& sv);
bool fold_136_oorasu_last_tenpai_climbs(const fold_situation& sv);
bool fold_238_oorasu_leader_riichi(const fold_situation& sv);
bool fold_239_oorasu_closed_within_mangan(const fold_situation& sv);
bool fold_240_oorasu_open_value_tops(const fold_situation& sv);
bool fold_241_oorasu_dealer_far_above_someone(const fold_situation& sv);
bool fold_242_oorasu_dealer_third_early_tenpai(const fold_situation& sv);
bool fold_243_oorasu_noten_may_end_last(const fold_situation& sv);
bool fold_244_oorasu_top_narrow_no_riichi(const fold_situation& sv);
bool fold_245_oorasu_top_narrow_riichi(const fold_situation& sv);
bool fold_246_oorasu_tenpai_haneman_affordable(const fold_situation& sv);

// ---- fold_ori_yakuman_threat.cpp ----
bool fold_13750_daisangen_tile_tenpai(const fold_situation& sv);
// Each yakuman threat comes as a pair whose codes differ by 3000: the 13xxx one, suffixed tenpai,
// is declared first and the 10xxx one after it.
bool fold_10750_daisangen_tile(const fold_situation& sv);
bool fold_13751_daisuushii_tile_tenpai(const fold_situation& sv);
bool fold_10751_daisuushii_tile(const fold_situation& sv);
bool fold_13752_tsuuiisou_tile_tenpai(const fold_situation& sv);
bool fold_10752_tsuuiisou_tile(const fold_situation& sv);
bool fold_13760_daisangen_shown_tenpai(const fold_situation& sv);
bool fold_10760_daisangen_shown(const fold_situation& sv);
bool fold_13761_daisuushii_shown_tenpai(const fold_situation& sv);
bool fold_10761_daisuushii_shown(const fold_situation& sv);

// ---- fold_ori_weak_tenpai.cpp ----
bool fold_13675_three_melds_one_suit(const fold_situation& sv);
bool fold_13677_flush_with_value(const fold_situation& sv);
bool fold_13642_open_dora_early(const fold_situation& sv);
// Code 13582 is shared with fold_13582_riichi_cheap_chiitoi further down.
bool fold_13582_riichi_cheap_few_waits(const fold_situation& sv);
bool fold_13383_dealer_riichi_cheap(const fold_situation& sv);
bool fold_13588_two_riichi_cheap(const fold_situation& sv);
bool fold_13583_riichi_no_han_few_waits(const fold_situation& sv);
bool fold_13684_riichi_open_no_yaku(const fold_situation& sv);
bool fold_13582_riichi_cheap_chiitoi(const fold_situation& sv);
bool fold_13543_riichi_furiten_few_waits(const fold_situation& sv);
bool fold_13534_dealer_riichi_one_han(const fold_situation& sv);

// ---- fold_push_hand_value.cpp ----
bool fold_386_tenpai_four_han_wide(const fold_situation& sv);
// Code 386 is shared by fold_386_tenpai_four_han_wide above and
// fold_386_tenpai_three_han_three_melds below.
bool fold_383_tenpai_three_han_last(const fold_situation& sv);
bool fold_384_tenpai_three_han_tops(const fold_situation& sv);
bool fold_385_tenpai_three_han_all_under_30000(const fold_situation& sv);
bool fold_386_tenpai_three_han_three_melds(const fold_situation& sv);
bool fold_460_second_someone_busting(const fold_situation& sv);
bool fold_461_third_someone_busting(const fold_situation& sv);
bool fold_465_closed_tenpai_three_kinds(const fold_situation& sv);
bool fold_466_closed_tenpai_four_kinds(const fold_situation& sv);
bool fold_468_dealer_closed_tenpai(const fold_situation& sv);
bool fold_463_three_calls_tenpai(const fold_situation& sv);
bool fold_560_dealer_tenpai_four_han(const fold_situation& sv);
bool fold_561_dealer_tenpai_three_han(const fold_situation& sv);
// The next two conditions share code 562, the six-han one first.
bool fold_562_tenpai_six_han(const fold_situation& sv);
bool fold_562_tenpai_four_han(const fold_situation& sv);
bool fold_2_wide_iishanten(const fold_situation& sv);
bool fold_3_iishanten_two_dora(const fold_situation& sv);
bool fold_23_iishanten_value_tiles(const fold_situation& sv);
bool fold_24_iishanten_tanyao_dora(const fold_situation& sv);
bool fold_25_iishanten_flush_value(const fold_situation& sv);
bool fold_26_iishanten_pure_flush(const fold_situation& sv);
// Code 8 names these two and fold_8_oorasu_tenpai_tops in the score family, three conditions in
// all.
bool fold_8_east_iishanten_value_tiles(const fold_situation& sv);
bool fold_8_east_iishanten_tanyao(const fold_situation& sv);
// Code 38 is shared by the value-tile and the tanyao variant.
bool fold_38_east_dealer_value_tiles(const fold_situation& sv);
bool fold_38_east_dealer_tanyao(const fold_situation& sv);
bool fold_4_dealer_closed_value_tile(const fold_situation& sv);
bool fold_524_dealer_closed_good_shape(const fold_situation& sv);
bool fold_525_dealer_closed_with_plan(const fold_situation& sv);
bool fold_234_low_score_big_hand(const fold_situation& sv);
bool fold_5_flush_mangan_against_riichi(const fold_situation& sv);
bool fold_344_quiet_value_few_dora_out(const fold_situation& sv);
bool fold_345_quiet_value_no_dora_out(const fold_situation& sv);
bool fold_74_behind_mangan_chance(const fold_situation& sv);
// Codes 55 and 54 each cover a value-tile and a tanyao variant here, besides the oorasu conditions
// carrying the same codes.
bool fold_55_dealer_mangan_chance_value_tiles(const fold_situation& sv);
bool fold_55_dealer_mangan_chance_tanyao(const fold_situation& sv);
bool fold_54_mangan_chance_value_tiles(const fold_situation& sv);
bool fold_54_mangan_chance_tanyao(const fold_situation& sv);
// Takes the situation by plain reference, unlike every other declaration here, so it may change sv
// and cannot be called with a const one; it returns int32_t.
int32_t fold_5_behind_big_hand(fold_situation& sv);
bool fold_push_route_36(const fold_situation& sv);

// ---- fold_push_score.cpp ----
bool fold_1_last_under_1000(const fold_situation& sv);
bool fold_231_last_under_2000(const fold_situation& sv);
bool fold_232_last_under_3000_quiet(const fold_situation& sv);
bool fold_0_pao_liable(const fold_situation& sv);
bool fold_6_oorasu_dora_win_tops(const fold_situation& sv);
bool fold_63_oorasu_tsumo_tops(const fold_situation& sv);
bool fold_64_oorasu_dealer_tsumo_tops(const fold_situation& sv);
bool fold_7_oorasu_safe_lead_dora_tops(const fold_situation& sv);
bool fold_8_oorasu_tenpai_tops(const fold_situation& sv);
bool fold_358_oorasu_top_open_threat_iishanten(const fold_situation& sv);
bool fold_359_oorasu_top_open_threat_tenpai(const fold_situation& sv);
bool fold_761_oorasu_dealer_tenpai_last_quiet(const fold_situation& sv);
bool fold_9_east_dealer_tsumo_busts(const fold_situation& sv);
bool fold_10_dealer_last_far_behind_riichi(const fold_situation& sv);
// Code 58 is shared by this condition and the next.
bool fold_58_south_dealer_last_iishanten(const fold_situation& sv);
bool fold_58_south_2_dealer_far_behind(const fold_situation& sv);
bool fold_59_south_3_dealer_behind(const fold_situation& sv);
