/*
 * Checks the preparation step of ai_analyze on seat 1 and the helpers that plans call around it.
 * On the seat's own turn, the earlier plan, its marks and the claim block are reset, and the
 * per-slot view is filled from the fresh analysis. A seat in riichi keeps its plan and its marks,
 * and gets no slot view. The fixture plants a seven-pairs plan, a single may_discard entry and 77
 * in every slot-view cell, so each test can tell what the preparation wrote and what it left
 * alone. Later tests cover whether a plan's marking survives, how a keep filter is kept or undone
 * against a saved copy, and the stance exit while folding.
 */
#include <gtest/gtest.h>

#include "ai/plan/analyze.h"
#include "ai/plan/plan_contract.h"
#include "ai/reading/yomi.h"
#include "tests/ai_plan/ai_fixture.h"

namespace {

class Prepare : public AiTable {
 protected:
  void SetUp() override {
    AiTable::SetUp();
    set_hand_text(1, "1235m4569p789s111z");
    seat_player[1].ai_yaku = AI_YAKU_CHIITOI;
    seat_player[1].ai_yaku_sub = 1;
    seat_player[1].ai_claim_block = 1;
    // These are planted values that the preparation must either overwrite or leave in place:
    // may_discard allows only code 5, and every slot-view cell holds 77.
    for (int t = 0; t < HAI_CODES; t++) ai_analysis.may_discard[t] = t == 5 ? 1 : 0;
    for (int r = 0; r < SLOT_VIEW_ROWS; r++)
      for (int i = 0; i < TEHAI_SLOTS; i++) ai_slot_view[1][r][i] = 77;
  }
  // After a reset, every code that is not a multiple of ten may be discarded, and every multiple
  // of ten may not.
  static void expect_may_discard_reset() {
    for (int t = 0; t < HAI_CODES; t++) EXPECT_EQ(t % 10 != 0 ? 1 : 0, ai_analysis.may_discard[t]) << t;
  }
};

}  // namespace

TEST_F(Prepare, OwnTurnResetsThePlanAndShowsTheSlots) {
  // Seat 1 discards code 22 before the analysis, so the last three checks can see that discard
  // reach the public count, the seat's reading and its own seen count.
  discard(1, 22);
  ai_analyze(1, 0);
  const player& p = seat_player[1];
  // The earlier seven-pairs plan and its marking are gone: this hand's east triplet (the round
  // wind) gives the value-tile plan, which keeps nothing once a value set is there.
  EXPECT_EQ(AI_YAKU_YAKUHAI, p.ai_yaku);
  EXPECT_EQ(1, p.ai_yaku_sub);
  EXPECT_EQ(0, p.ai_claim_block);
  expect_may_discard_reset();
  EXPECT_EQ(ai_analysis.block_count, p.ai_block_count);
  EXPECT_EQ(ai_analysis.block_count_raw, p.ai_block_raw);
  EXPECT_EQ(ai_analysis.toitsu_count, p.ai_toitsu_count);
  for (int i = 0; i < TEHAI_SLOTS; i++) {
    EXPECT_EQ(seat_tehai[1].hai[i], ai_slot_view[1][SLOT_VIEW_HAI][i]);
    EXPECT_EQ(ai_analysis.shanten_after[i], ai_slot_view[1][SLOT_VIEW_SHANTEN][i]);
    EXPECT_EQ(ai_analysis.ukeire_after[i], ai_slot_view[1][SLOT_VIEW_UKEIRE][i]);
    EXPECT_EQ(ai_analysis.ukeire_kinds_after[i], ai_slot_view[1][SLOT_VIEW_UKEIRE_KINDS][i]);
    EXPECT_EQ(ai_analysis.connect_of[i], ai_slot_view[1][SLOT_VIEW_CONNECT][i]);
    // After preparation, every slot is marked discardable and both safety rows are zero.
    EXPECT_EQ(1, ai_slot_view[1][SLOT_VIEW_MAY_DISCARD][i]);
    EXPECT_EQ(0, ai_slot_view[1][SLOT_VIEW_SAFETY][i]);
    EXPECT_EQ(0, ai_slot_view[1][SLOT_VIEW_SAFETY2][i]);
  }
  // The opponent reading was brought up to date before the seen counts.
  EXPECT_EQ(1, seen_public[22]);
  EXPECT_EQ(1, seat_yomi[1].anpai[22]);
  EXPECT_EQ(1, ai_analysis.seen_self[22]);
}

TEST_F(Prepare, ASeatInRiichiKeepsPlanAndMarking) {
  for (int field : {0, 1}) {
    // SetUp runs again on each pass, so riichi and riichi_pending are each tested alone from the
    // planted state, not on top of the previous pass.
    SetUp();
    (field == 0 ? seat_player[1].riichi : seat_player[1].riichi_pending) = 1;
    discard(2, 22);
    ai_analyze(1, 0);
    const player& p = seat_player[1];
    EXPECT_EQ(AI_YAKU_CHIITOI, p.ai_yaku);
    EXPECT_EQ(1, p.ai_yaku_sub);
    // The claim block is the one planted value that riichi does not protect.
    EXPECT_EQ(0, p.ai_claim_block) << "cleared also in riichi";
    for (int t = 0; t < HAI_CODES; t++) EXPECT_EQ(t == 5 ? 1 : 0, ai_analysis.may_discard[t]) << t;
    // Slot 0 still holds the planted 77, which shows the slot view was never written.
    EXPECT_EQ(77, ai_slot_view[1][SLOT_VIEW_HAI][0]) << "no slot view in riichi";
    // The analysis itself ran, with the reading.
    EXPECT_EQ(0, ai_analysis.shanten_best);
    EXPECT_EQ(3, ai_analysis.ukeire_best);
    EXPECT_EQ(1, seen_public[22]);
  }
}

// There are eleven tiles in hand and one pon, so the hai row holds the hand in slots 0 to 10 (from
// code 1 up to 31), and slot 11 already reads 0.
TEST_F(Prepare, MeldsCountAsThreeTilesForTheSlotView) {
  set_hand_text(1, "123m456p78s99s1z");
  meld(1, 14, NAKI_PON);
  ai_analyze(1, 0);
  EXPECT_EQ(1, ai_slot_view[1][SLOT_VIEW_HAI][0]) << "11 tiles and a meld make 14";
  EXPECT_EQ(31, ai_slot_view[1][SLOT_VIEW_HAI][10]);
  EXPECT_EQ(0, ai_slot_view[1][SLOT_VIEW_HAI][11]);
}

TEST_F(Prepare, PlanMarkingStandsOnlyWithATileAtTheBestShanten) {
  set_hand_text(1, "1235m4569p789s111z");
  ai_analyze(1, 0);
  // Slots 3 (5m) and 7 (9p) keep tenpai.
  ai_may_discard_reset();
  ai_analysis.may_discard[5] = 0;
  // The marking stands because code 5 is the only mark, so another tile at the best shanten is
  // still free to be discarded.
  EXPECT_TRUE(ai_plan_marking_stands(1));
  EXPECT_EQ(0, ai_analysis.may_discard[5]);
  // With code 19 kept as well, the check fails and puts may_discard back to the reset state; the
  // commit made just before it keeps plan and sub untouched.
  ai_analysis.may_discard[19] = 0;
  ai_plan_commit(1, AI_YAKU_TOITOI, 3);
  EXPECT_FALSE(ai_plan_marking_stands(1));
  expect_may_discard_reset();
  EXPECT_EQ(AI_YAKU_TOITOI, seat_player[1].ai_yaku) << "the plan stays committed";
  EXPECT_EQ(3, seat_player[1].ai_yaku_sub);
}

// Each filter is settled against a copy saved just before it. The first filter keeps code 5 and
// stands, recording its id and sub. The second filter keeps code 19 and is undone: only its own
// change is reverted, so the mark on code 5 and the earlier plan's mark on code 2 both survive,
// while its id is still recorded with AI_KEEP_SUB_UNDONE.
TEST_F(Prepare, KeepFilterStandsOrIsUndone) {
  set_hand_text(1, "1235m4569p789s111z");
  ai_analyze(1, 0);
  ai_analysis.may_discard[2] = 0;  // an earlier plan's marking
  ai_keep_saved saved;
  ai_keep_save(saved);
  ai_keep_tile(1, 5, AI_KEEP_DORA_SUUHAI, AI_KEEP_SUB_APPLIED);
  EXPECT_TRUE(ai_keep_settle(1, saved, AI_KEEP_DORA_SUUHAI));
  EXPECT_EQ(0, ai_analysis.may_discard[5]);
  EXPECT_EQ(AI_KEEP_DORA_SUUHAI, seat_player[1].ai_keep_id);
  EXPECT_EQ(AI_KEEP_SUB_APPLIED, seat_player[1].ai_keep_sub);

  ai_keep_save(saved);
  ai_keep_tile(1, 19, AI_KEEP_ANPAI, 300);
  EXPECT_FALSE(ai_keep_settle(1, saved, AI_KEEP_ANPAI));
  EXPECT_EQ(1, ai_analysis.may_discard[19]);
  EXPECT_EQ(0, ai_analysis.may_discard[5]) << "the earlier filter's change stays";
  EXPECT_EQ(0, ai_analysis.may_discard[2]);
  EXPECT_EQ(AI_KEEP_ANPAI, seat_player[1].ai_keep_id);
  EXPECT_EQ(AI_KEEP_SUB_UNDONE, seat_player[1].ai_keep_sub);
}

TEST_F(Prepare, StanceExitWhileFoldingFarFromTenpai) {
  set_hand_text(1, "1358m2469p157s135z");
  ai_analyze(1, 0);
  ASSERT_GT(ai_analysis.shanten_best, 1);
  // Far from tenpai, the exit holds only for flags whose tens digit is 1: flags 10 and 13 give
  // true, and flags 0 and 20 give false.
  for (int flag : {0, 10, 13, 20}) {
    seat_player[1].ai_flag = flag;
    EXPECT_EQ(flag / 10 == 1, ai_plan_stance_exit(1)) << flag;
  }
  set_hand_text(1, "1235m4569p789s111z");
  ai_analyze(1, 0);
  seat_player[1].ai_flag = 13;
  // The tenpai hand used by the other tests gets no exit, even with flag 13.
  EXPECT_FALSE(ai_plan_stance_exit(1));
}
