// The fold policy's frame: entry, the silent probe, the situation values, the threat marks
// and the two checkpoints.
#include <cstring>

#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "tests/ai_policy/fold_table.h"

namespace {

using namespace ai_test;
using namespace fold_test;

const std::string NO_DRAW_NOTEN = "・残りのツモがない。テンパイでないので、安全な牌を捨てる";

TEST_F(AiTest, FoldRankIsFourForEverySeatWhileNobodyIsAbove25010) {
  struct rank_case {
    int32_t ten[4];
    int32_t rank;  // of seat 1
  } cases[] = {
      {{25010, 25000, 24990, 24000}, 4},   // seat 1 is not top by score, but nobody is above
      {{24000, 25010, 24990, 24980}, 4},   // the top seat of four low scores is 4 as well
      {{24000, 25011, 24990, 24980}, 1},   // one point above the line: the places are real
      {{40000, 30000, 20000, 10000}, 2},
      {{30000, 9000, 20000, 10000}, 4},
  };
  for (const rank_case& c : cases) {
    reset_table();
    hand(1, NOTEN);
    for (int32_t s = 0; s < 4; s++) points(s, c.ten[s]);
    EXPECT_EQ(c.rank, prepare().rank) << c.ten[0] << " " << c.ten[1];
  }
}

TEST_F(AiTest, FoldOfASeatInRiichiWritesNothing) {
  hand(1, TENPAI);
  river(1, "9p 1z!");
  river(2, "1m 2m 3m 4m 5m 6m 7m 8m 9m 1p 2p");
  seat(2).tenpai_suspicion = 9;  // a threat the test would mark
  seat(3).ai_threat_mark = 7;
  seat(2).ai_threat_mark = 5;
  seat(1).ai_flag = AI_FLAG_ORI;
  seat(1).ai_fold_reason = 4242;
  ai_tenpai_table[0].hai = 15;
  seat_tehai[1].discard_slot = 13;
  read_table(1);
  begin_decision(1);
  ai_reason = 77;
  seat_tehai[1].discard_slot = 13;
  ai_fold_decide(1, 0);
  EXPECT_EQ(AI_FLAG_ORI, seat(1).ai_flag);
  EXPECT_EQ(4242, seat(1).ai_fold_reason);
  EXPECT_EQ(5, seat(2).ai_threat_mark);
  EXPECT_EQ(7, seat(3).ai_threat_mark);
  EXPECT_EQ(15, ai_tenpai_table[0].hai);
  EXPECT_EQ(77, ai_reason);
  EXPECT_EQ(13, seat_tehai[1].discard_slot);
  EXPECT_EQ(lines_t{}, lines(1));
  // Riichi declared with this discard counts the same.
  seat(1).riichi = 0;
  seat(1).riichi_pending = 1;
  ai_fold_decide(1, 0);
  EXPECT_EQ(5, seat(2).ai_threat_mark);
  EXPECT_EQ(77, ai_reason);
}

TEST_F(AiTest, FoldThreatMarks) {
  struct mark_case {
    const char* name;
    void (*set)();  // seat 2's state
    int32_t mark;
  } cases[] = {
      {"suspicion 5 after ten discards", [] { seat(2).tenpai_suspicion = 5; }, 1},
      {"suspicion 5 after nine discards",
       [] {
         seat(2).tenpai_suspicion = 5;
         seat_kawa[2].count = 9;
       },
       0},
      {"suspicion 4", [] { seat(2).tenpai_suspicion = 4; }, 0},
      {"three melds", [] { seat(2).naki_count = 3; }, 1},
      {"two melds and ten discards", [] { seat(2).naki_count = 2; }, 1},
      {"two melds and nine discards",
       [] {
         seat(2).naki_count = 2;
         seat_kawa[2].count = 9;
       },
       0},
      {"folding", [] {
         seat(2).naki_count = 3;
         seat(2).fold_suspicion = 4;
       },
       0},
      {"melds that allow no yaku",
       [] {
         seat(2).naki_count = 3;
         seat_naki[2].yomi_yaku = 99;
       },
       0},
      {"cheap melds while at most one dora is unseen",
       [] {
         seat(2).naki_count = 3;
         seat_naki[2].yomi_yaku = AI_YAKU_YAKUHAI;
         ai_analysis.dora_unseen = 1;
       },
       0},
      {"cheap melds with two dora unseen",
       [] {
         seat(2).naki_count = 3;
         seat_naki[2].yomi_yaku = AI_YAKU_YAKUHAI;
         ai_analysis.dora_unseen = 2;
       },
       1},
  };
  for (const mark_case& c : cases) {
    reset_table();
    hand(1, NOTEN);
    river(2, "1m 2m 3m 4m 5m 6m 7m 8m 9m 1p");
    seat(2).ai_threat_mark = 9;
    const fold_situation sv = prepare(1, c.set);
    EXPECT_EQ(c.mark, seat(2).ai_threat_mark) << c.name;
    EXPECT_EQ(c.mark, sv.threat_mark_count) << c.name;
    EXPECT_EQ(0, seat(3).ai_threat_mark) << c.name;
  }
}

TEST_F(AiTest, FoldThreatTestSkipsASeatThatGaveUpTheWin) {
  hand(1, NOTEN);
  seat(2).agari_houki = 1;
  seat(2).naki_count = 4;
  seat(2).ai_threat_mark = 1;
  seat(3).naki_count = 3;
  const fold_situation sv = prepare();
  EXPECT_EQ(1, seat(2).ai_threat_mark);  // kept as it was, and not counted
  EXPECT_EQ(1, seat(3).ai_threat_mark);
  EXPECT_EQ(1, sv.threat_mark_count);
}

TEST_F(AiTest, FoldNeverReadsAnotherSeatsProbe) {
  // Another seat's probe left a record; a seat that is not tenpai must not see it.
  ai_tenpai_table[0] = ai_tenpai_cand{};
  ai_tenpai_table[0].hai = 15;
  ai_tenpai_table[0].yaku_state = 2;
  ai_tenpai_table[0].machi_left = 6;
  hand(1, NOTEN);
  const fold_situation sv = prepare();
  EXPECT_EQ(0, sv.probe_tenpai);
  EXPECT_EQ(0, ai_tenpai_table[0].hai);
  EXPECT_EQ(0, ai_tenpai_table[0].machi_left);
  // A tenpai seat reads its own probe: the 5m it would throw.
  hand(1, TENPAI);
  const fold_situation tenpai = prepare();
  EXPECT_EQ(1, tenpai.probe_tenpai);
  EXPECT_EQ(5, ai_tenpai_table[0].hai);
  EXPECT_EQ(DISCARD_NONE, seat_tehai[1].discard_slot);
  EXPECT_EQ(AI_REASON_TENPAI, ai_reason);
  EXPECT_EQ(1, current_seat);
}

TEST_F(AiTest, FoldTenpaiDiscardSafetyOnlyForTheFourSetsForm) {
  // Seats 0 and 2 have thrown the 2z and the 3z and seat 3 is folding: whichever of the two
  // the probe keeps is safe against everybody.
  for (int32_t s : {0, 2}) river(s, "2z 3z 9m");
  seat(3).fold_suspicion = 4;
  hand(1, "1133m5577p99s11z3z+2z");
  const fold_situation pairs = prepare();
  EXPECT_EQ(1, pairs.probe_tenpai);
  EXPECT_TRUE(ai_tenpai_table[0].hai == 32 || ai_tenpai_table[0].hai == 33);
  EXPECT_EQ(0, pairs.tenpai_discard_safe_all);
  EXPECT_EQ(0, pairs.tenpai_discard_safe);
  // The same safety for a four-sets tenpai counts.
  hand(1, "123m456p789s23s55z+3z");
  const fold_situation sets = prepare();
  EXPECT_EQ(33, ai_tenpai_table[0].hai);
  EXPECT_EQ(1, sets.tenpai_discard_safe_all);
  EXPECT_EQ(1, sets.tenpai_discard_safe);
}

TEST_F(AiTest, FoldTenpaiDiscardSafety) {
  // The probe throws the 5m; seat 0 is in riichi.
  struct safety_case {
    const char* name;
    int32_t ten1;                 // seat 1's score (its rank)
    const char* river0;           // seat 0's river, riichi tile marked
    int32_t fold0, houki0;        // seat 0's fold suspicion and agari_houki
    int32_t all, safe;
  } cases[] = {
      {"a live 5m", 25000, "1z 2z 3z!", 0, 0, 0, 0},
      {"the 5m thrown by the riichi seat", 25000, "1z 5m 3z!", 0, 0, 1, 1},
      {"the riichi seat folding", 25000, "1z 2z 3z!", 4, 0, 1, 1},
      {"the riichi seat gave up the win", 25000, "1z 2z 3z!", 0, 1, 1, 1},
      // Suji of the 2m and the 8m: enough below the top, not for the top seat.
      {"suji at rank 4", 25000, "2m 8m 3z!", 0, 0, 0, 1},
      {"suji at rank 1", 40000, "2m 8m 3z!", 0, 0, 0, 0},
  };
  for (const safety_case& c : cases) {
    reset_table();
    hand(1, TENPAI);
    seat(2).fold_suspicion = seat(3).fold_suspicion = 4;  // harmless to any tile
    points(1, c.ten1);
    river(0, c.river0);
    seat(0).fold_suspicion = c.fold0;
    seat(0).agari_houki = c.houki0;
    const fold_situation sv = prepare();
    ASSERT_EQ(5, ai_tenpai_table[0].hai) << c.name;
    EXPECT_EQ(c.all, sv.tenpai_discard_safe_all) << c.name;
    EXPECT_EQ(c.safe, sv.tenpai_discard_safe) << c.name;
  }
}

TEST_F(AiTest, FoldTenpaiDiscardSafetyTakenBackForADangerousTile) {
  hand(1, TENPAI);
  river(0, "2m 8m 3z!");
  fold_situation sv = prepare();
  ASSERT_EQ(1, sv.tenpai_discard_safe);
  // Seat 3's melds make the 5m dangerous.
  seat_yomi[3].kikenhai[5] = 1;
  fold_situation_fill(1, sv);
  EXPECT_EQ(0, sv.tenpai_discard_safe);
}

TEST_F(AiTest, FoldDealLeftAndPot) {
  struct deal_case {
    int32_t bakaze, oya, chiicha;
    int32_t left;  // for seat 1
  } cases[] = {
      {0, 1, 0, 1},  // East: every seat, the dealer too
      {1, 0, 0, 1},  // South, first dealer 0: the deal comes to seat 1 after seat 0
      {1, 1, 0, 0},  // seat 1 deals now
      {1, 2, 0, 0},  // seat 1 has dealt already
      {1, 3, 0, 0},  // the all-last hand
      {1, 3, 2, 1},  // first dealer 2: the South round ends with seat 1
      {2, 2, 0, 0},  // West
  };
  for (const deal_case& c : cases) {
    reset_table();
    round(c.bakaze, c.oya, 0, 0, c.chiicha);
    hand(1, NOTEN);
    EXPECT_EQ(c.left, prepare().oya_left) << c.bakaze << " " << c.oya << " " << c.chiicha;
  }
  reset_table();
  round(0, 0, 2, 1);
  hand(1, NOTEN);
  river(3, "1z 2z!");
  EXPECT_EQ(2 * 300 + 1000 + 1000, prepare().pot_ten);
}

TEST_F(AiTest, FoldDoraValuesOfLoneTiles) {
  struct dora_case {
    const char* hand;
    const char* indicators;
    int32_t isolated, kuitan_lost;
  } cases[] = {
      {"5m123p456p789p11s9s+2z", "4m", 1, 1},   // a lone dora 5m counts in both
      {"0m123p456p789p11s9s+2z", "4m", 2, 2},   // the red one adds one
      {"0m123p456p789p11s9s+2z", "7z", 1, 1},   // a red five that is no dora
      {"57m123p456p789p11s+2z", "4m", 0, 0},    // a 5m with its partner two away stays
      {"9m123p456p789p11s5s+2z", "8m", 1, 1},   // a lone terminal dora
      {"99m123p456p789p1s5s+2z", "8m", 0, 2},  // a pair of it: only open tanyao loses it
      {"2z123p456p789p11s5s+9m", "1z", 1, 1},   // a lone honour dora
      {"22z123p456p789p11s+9m", "1z", 0, 2},
  };
  for (const dora_case& c : cases) {
    reset_table();
    dora(c.indicators);
    hand(1, c.hand);
    const fold_situation sv = prepare();
    EXPECT_EQ(c.isolated, sv.dora_isolated) << c.hand << " " << c.indicators;
    EXPECT_EQ(c.kuitan_lost, sv.dora_kuitan_lost) << c.hand << " " << c.indicators;
  }
}

// Checkpoints A and B with the mode an earlier decision left (code 4242 marks "unchanged").
TEST_F(AiTest, FoldCheckpoints) {
  struct checkpoint_case {
    const char* name;
    int32_t yama_pos;
    const char* hand;
    int32_t riichi2;  // seat 2 in riichi
    int32_t before, after;
    lines_t lines;
    int32_t code = 4242;  // a push rule after checkpoint B writes its code
  } cases[] = {
      {"no draw left and noten", 119, NOTEN, 0, AI_FLAG_PUSH, AI_FLAG_ORI_NO_DRAW, {NO_DRAW_NOTEN}},
      {"a draw left", 118, IISHANTEN, 0, AI_FLAG_PUSH, AI_FLAG_PUSH, {}, 606},
      {"no draw left, tenpai, formal aim", 119, TENPAI, 0, AI_FLAG_KEISHIKI_TENPAI,
       AI_FLAG_KEISHIKI_TENPAI, {}},
      {"no draw left, tenpai, wall fold", 119, TENPAI, 0, AI_FLAG_ORI_NO_CHANCE, AI_FLAG_PUSH, {},
       606},
      {"formal aim, nobody in riichi", 60, NOTEN, 0, AI_FLAG_KEISHIKI_TENPAI,
       AI_FLAG_KEISHIKI_TENPAI, {}},
      // Cleared, the chain goes on to the riichi fold.
      {"formal aim cleared by a riichi", 60, NOTEN, 1, AI_FLAG_KEISHIKI_TENPAI, AI_FLAG_ORI,
       {"・他家の立直、オリを前提に打っていく"}, 10211},
      {"formal aim kept at tenpai despite a riichi", 60, TENPAI, 1, AI_FLAG_KEISHIKI_TENPAI,
       AI_FLAG_KEISHIKI_TENPAI, {}},
      {"wall fold held", 60, NOTEN, 0, AI_FLAG_ORI_NO_CHANCE, AI_FLAG_ORI_NO_CHANCE, {}},
      {"last-draw fold held", 60, NOTEN, 0, AI_FLAG_ORI_NO_DRAW, AI_FLAG_ORI_NO_DRAW, {}},
      {"wall fold dropped against a riichi", 60, NOTEN, 1, AI_FLAG_ORI_NO_CHANCE, AI_FLAG_ORI,
       {"・他家の立直、オリを前提に打っていく"}, 10211},
      {"situation fold re-decided", 60, NOTEN, 0, AI_FLAG_ORI, AI_FLAG_PUSH, {}, 602},
  };
  for (const checkpoint_case& c : cases) {
    reset_table();
    wall(c.yama_pos);
    hand(1, c.hand);
    if (c.riichi2) river(2, "1z 2z!");
    seat(1).ai_flag = c.before;
    seat(1).ai_fold_reason = 4242;
    EXPECT_EQ((outcome{c.after, c.code, c.lines}), fold()) << c.name;
  }
}

TEST_F(AiTest, FoldHoldsAFullFoldUntilTheProbeKeepsTenpai) {
  hand(1, NOTEN);
  wall(119);  // checkpoint A would otherwise write mode 12 and its line
  seat(1).ai_flag = AI_FLAG_BETAORI;
  seat(1).ai_fold_reason = 13089;
  EXPECT_EQ((outcome{AI_FLAG_BETAORI, 13089, {}}), fold());
  // Tenpai again: the probe turns the hold into a fold for the situation before any rule.
  hand(1, TENPAI);
  seat(1).ai_flag = AI_FLAG_BETAORI;
  prepare();
  EXPECT_EQ(AI_FLAG_ORI, seat(1).ai_flag);
  // ... which the whole decision then re-decides (the quiet table keeps it pushing).
  seat(1).ai_flag = AI_FLAG_BETAORI;
  EXPECT_EQ((outcome{AI_FLAG_PUSH, 606, {}}), fold());
}

TEST_F(AiTest, FoldRightAfterACall) {
  struct call_case {
    const char* name;
    const char* hand;
    int32_t kuikae0, kuikae1;
    int32_t before;
    int32_t flag, code;
  } cases[] = {
      {"formal aim kept first", "123m456p23s55z+7z", 0, 0, AI_FLAG_KEISHIKI_TENPAI,
       AI_FLAG_KEISHIKI_TENPAI, 997},
      {"tenpai pushes", "123m456p23s55z+7z", 0, 0, AI_FLAG_PUSH, AI_FLAG_PUSH, 998},
      {"tenpai leaves a full fold", "123m456p23s55z+7z", 0, 0, AI_FLAG_BETAORI, AI_FLAG_PUSH, 998},
      {"a kuikae tile held", "123m456p23s5z6z+7z", 2, 0, AI_FLAG_ORI_NO_CHANCE, AI_FLAG_PUSH, 999},
      {"the second kuikae tile", "123m456p23s5z6z+7z", 9, 23, AI_FLAG_ORI_NO_CHANCE, AI_FLAG_PUSH,
       999},
      // No kuikae tile: the empty slots (0) are no match for the unused entries (0).
      {"no kuikae tile", "123m456p23s5z6z+7z", 0, 0, AI_FLAG_ORI_NO_CHANCE, AI_FLAG_ORI_NO_CHANCE,
       4242},
  };
  for (const call_case& c : cases) {
    reset_table();
    hand(1, c.hand);
    melds(1, "pon 1z");
    seat(1).naki_turn = 1;
    seat(1).kuikae_hai[0] = c.kuikae0;
    seat(1).kuikae_hai[1] = c.kuikae1;
    seat(1).ai_flag = c.before;
    seat(1).ai_fold_reason = 4242;
    EXPECT_EQ((outcome{c.flag, c.code, {}}), fold()) << c.name;
  }
}

// A row is a rule (a condition with what it writes) or a step of the frame, never both.
TEST_F(AiTest, FoldChainRowsAreRulesOrSteps) {
  for (const fold_row* r = FOLD_CHAIN; r->number != FOLD_CHAIN_END; r++)
    EXPECT_TRUE((r->holds == nullptr) != (r->step == nullptr)) << r->number;
}

}  // namespace
