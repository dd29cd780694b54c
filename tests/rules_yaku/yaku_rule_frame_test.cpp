// The frame of the yaku-directed rules: the slot filter and its arguments, first-fit scans,
// count cases with their mirrors, shape-row chains, the write, and the shared seat tests.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

TEST_F(AiTest, YakuFilterShantenModesAndDoraGuard) {
  // 2m is a dora; the circles hold the red 5 and a plain 5 beside it. 13 tiles: slot 13 empty.
  dora("1m");
  open_table("1236m0p56p789p19s1z");
  const int32_t red = slot_of(15, 1), plain = slot_of(15, 0);
  ASSERT_GE(red, 0);
  ASSERT_GE(plain, 0);
  acceptance(16, ACCEPTANCE - 4);  // the 6p loses acceptance
  shanten_loss(17);                // the 7p costs shanten
  struct row {
    const char* name;
    int32_t slot;
    yaku_filter f;
    bool want;
  };
  const row rows[] = {
      {"red five, no guard", red, {1, 0}, true},
      {"red five under the guard", red, {1, 1}, false},
      {"the plain five beside it under the guard", plain, {1, 1}, true},
      {"red five, guard on dora only", red, {1, 1, FRAME_GUARD_DORA_ONLY}, true},
      {"a dora, no guard", slot_of(2), {0, 0}, true},
      {"a dora under the guard", slot_of(2), {0, 1}, false},
      {"lost acceptance, mode 1", slot_of(16), {1, 0}, false},
      {"lost acceptance, mode 0", slot_of(16), {0, 0}, true},
      {"lost acceptance, mode -1", slot_of(16), {-1, 0}, true},
      {"lost shanten, mode 0", slot_of(17), {0, 0}, false},
      {"lost shanten, mode -1", slot_of(17), {-1, 0}, true},
      {"an honour", slot_of(31), {0, 0}, false},
      {"an honour with FRAME_HONOURS", slot_of(31), {0, 0, FRAME_HONOURS}, true},
      {"a 9 among ranks 1 and 9", slot_of(29), {0, 0, 0, yaku_ranks({1, 9})}, true},
      {"a 6 among ranks 1 and 9", slot_of(16), {0, 0, 0, yaku_ranks({1, 9})}, false},
      {"the empty slot", 13, {-1, 0, FRAME_ANY_MARK | FRAME_HONOURS}, false},
  };
  for (const row& r : rows) EXPECT_EQ(r.want, yaku_candidate(SEAT, r.slot, r.f)) << r.name;
  ai_analysis.may_discard[21] = 0;
  EXPECT_FALSE(yaku_candidate(SEAT, slot_of(21), {0, 0}));
  EXPECT_TRUE(yaku_candidate(SEAT, slot_of(21), {0, 0, FRAME_ANY_MARK}));
}

TEST_F(AiTest, YakuScanIsFirstFitOverTheFilter) {
  open_table("159m19p5s112233z4z+9s");
  std::vector<int32_t> asked;
  // A bool test: the first candidate that holds, in slot order; the 1m is kept by the plan.
  ai_analysis.may_discard[1] = 0;
  const yaku_found a = yaku_scan(SEAT, {0, 0}, [&](int32_t slot, int32_t t) {
    asked.push_back(t);
    EXPECT_EQ(t, seat_tehai[SEAT].hai[slot]);
    return t % 10 == 9;
  });
  EXPECT_EQ((std::vector<int32_t>{5, 9}), asked);
  EXPECT_EQ(slot_of(9), a.slot);
  EXPECT_EQ(0, a.which);
  // An int test names what matched; -1 everywhere finds nothing.
  const yaku_found b =
      yaku_scan(SEAT, {0, 0}, [](int32_t, int32_t t) { return t == 19 ? 7 : -1; });
  EXPECT_EQ(slot_of(19), b.slot);
  EXPECT_EQ(7, b.which);
  const yaku_found none = yaku_scan(SEAT, {0, 0}, [](int32_t, int32_t) { return -1; });
  EXPECT_FALSE(none);
  EXPECT_EQ(-1, none.slot);
}

constexpr yaku_case ONE_UNDER_RUN = {window("ranks 1-5: 1 1 1 1 0"), 1, 120};
constexpr yaku_case CASES[] = {ONE_UNDER_RUN, yaku_mirror(ONE_UNDER_RUN, 130)};

TEST_F(AiTest, YakuCasesAndTheirMirrors) {
  EXPECT_EQ(window("ranks 5-9: 0 1 1 1 1"), CASES[1].row);
  EXPECT_EQ(9, CASES[1].rank);
  EXPECT_EQ(130, CASES[1].variant);
  EXPECT_EQ(ONE_UNDER_RUN, yaku_mirror(CASES[1], 120));

  open_table("1234m6789p55s115z");
  yaku_found f = yaku_scan_cases(SEAT, {0, 0}, CASES);
  EXPECT_EQ(slot_of(1), f.slot);
  EXPECT_EQ(0, f.which);
  // The rule's veto refuses the 1: the 9 of circles fits the mirrored case.
  std::vector<int32_t> asked;
  f = yaku_scan_cases(SEAT, {0, 0}, CASES, [&](int32_t, int32_t t, int32_t which) {
    asked.push_back(t * 10 + which);
    return which == 0;
  });
  EXPECT_EQ((std::vector<int32_t>{10, 191}), asked);
  EXPECT_EQ(slot_of(19), f.slot);
  EXPECT_EQ(1, f.which);
  // A 2 at rank 1's place: the case names the candidate's rank.
  EXPECT_FALSE(yaku_case_holds(2, ONE_UNDER_RUN));
  // Rows around the candidate, and fixed ranks that an honour never shows.
  EXPECT_TRUE(yaku_row_holds(17, window("from t-1: 1, 1, 1, 1, 0")));
  EXPECT_FALSE(yaku_row_holds(17, window("from t-1: 1, 1, 1, 1, 1")));  // rank 10 reads 0
  EXPECT_FALSE(yaku_row_holds(31, window("ranks 1-2: 0 0")));
  EXPECT_TRUE(yaku_case_holds(25, {window("from t: 2"), 0, 0}));
}

TEST_F(AiTest, YakuShapeChainRowsModesAndConditions) {
  // 6, 7, 9 of characters: [1 0 1 1 0 0 any any any] read from the 9 down.
  open_table("679m111p555p999s1z");
  static constexpr yaku_shape_row ROWS[] = {
      {1, shape("1 0 1 1 0 0 any any any"), 1, 0, 0, 900},
      {0, shape("1 0 2 0 then any"), 1, 0, 0, 400},
      {0, shape("1 0 1 1 0 0 any any any"), 1, YAKU_ARG, YAKU_ARG, 40},
  };
  const yaku_chain chain = {4040, 2000, 1, 1};
  // Row 0 is not tried without its condition; row 1 does not match; row 2 does, mirrored.
  begin_decision(SEAT);
  EXPECT_EQ(2, yaku_shape_chain(SEAT, chain, ROWS));
  EXPECT_EQ(chosen(9, 4041, 2051), last_decision(SEAT));
  begin_decision(SEAT);
  EXPECT_EQ(2, yaku_shape_chain(SEAT, chain, ROWS, [](int32_t cond) { return cond == 2; }));
  begin_decision(SEAT);
  EXPECT_EQ(0, yaku_shape_chain(SEAT, chain, ROWS, [](int32_t cond) { return cond == 1; }));
  EXPECT_EQ(chosen(9, 4040, 2910), last_decision(SEAT));
  // The rule's own mode 0 writes one less, and no guard no unit.
  begin_decision(SEAT);
  EXPECT_EQ(2, yaku_shape_chain(SEAT, {4040, 2000, 0, 0}, ROWS));
  EXPECT_EQ(chosen(9, 4040, 2050), last_decision(SEAT));
  // Nothing matches: -1 and the record untouched.
  open_table("678m111p555p999s1z");
  EXPECT_EQ(decision{}, decide(SEAT, [&] { EXPECT_EQ(-1, yaku_shape_chain(SEAT, chain, ROWS)); }));
}

TEST_F(AiTest, YakuShapeChainRowsGiveTheirOwnMayDiscardFlag) {
  // The 9 of 6, 7, 9 of characters matches; the plan keeps the 9.
  open_table("679m111p555p999s1z");
  ai_analysis.may_discard[9] = 0;
  static constexpr yaku_shape_row SHAPE = {0, shape("1 0 1 1 0 0 any any any"), 1, 0, 0, 40};
  static constexpr yaku_shape_row CHAIN_FLAG[] = {SHAPE};
  static constexpr yaku_shape_row KEEPS[] = {{0, SHAPE.shape, 1, 0, 0, 40, 1}};
  static constexpr yaku_shape_row MARKS_ASIDE[] = {{0, SHAPE.shape, 1, 0, 0, 60, 0}};
  // A row without its own flag takes the chain's.
  EXPECT_EQ(decision{}, decide(SEAT, [] { yaku_shape_chain(SEAT, {4040, 0, 0, 0}, CHAIN_FLAG); }));
  EXPECT_EQ(chosen(9, 4040, 50),
            decide(SEAT, [] { yaku_shape_chain(SEAT, {4040, 0, 0, 0, 0}, CHAIN_FLAG); }));
  // A row's own flag holds whatever the chain says.
  EXPECT_EQ(decision{}, decide(SEAT, [] { yaku_shape_chain(SEAT, {4040, 0, 0, 0, 0}, KEEPS); }));
  EXPECT_EQ(chosen(9, 4040, 70),
            decide(SEAT, [] { yaku_shape_chain(SEAT, {4040, 0, 0, 0, 1}, MARKS_ASIDE); }));
}

TEST_F(AiTest, YakuDecideWritesTheRecordThenTheLines) {
  open_table("123m456p789s1122z");
  const decision d = decide(SEAT, [] {
    yaku_decide(SEAT, 4, 4021, 0, "・5ブロック以上、ヤオチュウ牌が1枚なので落としてしまう");
    yaku_explain(SEAT, "・ヤオチュウ牌が1枚だけなので、落として断ヤオを狙う", "　続き");
  });
  EXPECT_EQ((decision{4021, 0, 4, 15}), d);
  EXPECT_EQ((std::vector<std::string>{"・5ブロック以上、ヤオチュウ牌が1枚なので落としてしまう",
                                      "・ヤオチュウ牌が1枚だけなので、落として断ヤオを狙う",
                                      "　続き"}),
            lines(SEAT));
  // Without lines only the record.
  EXPECT_EQ((decision{4120, 90000, 0, 1}),
            decide(SEAT, [] { yaku_decide(SEAT, 0, 4120, yaku_sub(90, 0)); }));
  EXPECT_EQ(std::vector<std::string>{}, lines(SEAT));
  EXPECT_EQ(3641, yaku_sub(3, 640, 1));
  EXPECT_EQ(4081, yaku_reason(4080, 1));
}

TEST_F(AiTest, YakuClosedLooseSingle) {
  struct single_case {
    const char* name;
    const char* hand;
    const char* melds;
    bool want;
  };
  const single_case cases[] = {
      {"an isolated 5", "5m123p456p789s11z", "", true},
      {"a 5 with a 3 two below", "35m123p456p789s11z", "", false},
      {"a 5 with a 7 two above", "57m123p456p789s11z", "", false},
      {"a 5 held twice", "55m123p456p789s11z", "", false},
      {"a lone terminal is no simple", "1m123p456p789s11z", "", false},
      {"a 2 whose 9 of the suit before is no neighbour", "9m2p567p789s11z", "", true},
      {"a lone honour", "123m456p789s115z", "", true},
      {"an honour pair", "123m456p789s1155z", "", false},
      {"an open hand", "5m456p789s111z", "chi 1p", false},
  };
  for (const single_case& c : cases) {
    reset_table();
    if (c.melds[0] != 0) melds(SEAT, c.melds);
    open_table(c.hand);
    EXPECT_EQ(c.want, yaku_closed_loose_single(SEAT)) << c.name;
  }
}

TEST_F(AiTest, YakuWindsAndDangerMarks) {
  // East round, seat 0 deals: seat 1 sits south.
  int32_t list[5];
  yaku_value_list(SEAT, list);
  EXPECT_EQ((std::vector<int32_t>{32, 31, 35, 36, 37}), std::vector<int32_t>(list, list + 5));
  EXPECT_TRUE(yaku_value_tile(SEAT, 32));
  EXPECT_FALSE(yaku_value_tile(SEAT, 33));
  EXPECT_TRUE(yaku_guest_wind(SEAT, 33));
  EXPECT_TRUE(yaku_guest_wind(SEAT, 34));
  EXPECT_FALSE(yaku_guest_wind(SEAT, 31));
  EXPECT_FALSE(yaku_guest_wind(SEAT, 35));
  EXPECT_FALSE(yaku_double_wind(SEAT, 32));
  round(1, 0);  // South round: south is seat 1's double wind
  EXPECT_TRUE(yaku_double_wind(SEAT, 32));
  EXPECT_TRUE(yaku_guest_wind(SEAT, 31));

  flags(SEAT, &yomi::kikenhai, "5m");
  EXPECT_TRUE(yaku_kikenhai_free(SEAT, 5));  // the seat's own reading does not count
  flags(0, &yomi::kikenhai, "5m");
  EXPECT_FALSE(yaku_kikenhai_free(SEAT, 5));
  EXPECT_TRUE(yaku_kikenhai_free(SEAT, 6));
}

TEST_F(AiTest, YakuActingOverAnEarlierChoice) {
  open_table("59m123p456p789s11z");
  begin_decision(SEAT);
  EXPECT_FALSE(yaku_choice_stands());
  EXPECT_FALSE(yaku_choice_is_simple(SEAT));  // slot 14: nothing chosen
  seat_tehai[SEAT].discard_slot = slot_of(5);
  ai_reason = AI_REASON_TENPAI;
  EXPECT_TRUE(yaku_choice_stands());
  EXPECT_TRUE(yaku_tenpai_choice());
  EXPECT_TRUE(yaku_choice_is_simple(SEAT));
  seat_tehai[SEAT].discard_slot = slot_of(9);
  EXPECT_FALSE(yaku_choice_is_simple(SEAT));
  seat_tehai[SEAT].discard_slot = slot_of(31);
  EXPECT_FALSE(yaku_choice_is_simple(SEAT));

  struct wall_case {
    int32_t yama_pos, kan_count;
    bool want;
  };
  const wall_case walls[] = {{110, 0, true}, {111, 0, false}, {108, 2, true}, {109, 2, false}};
  for (const wall_case& w : walls) {
    wall(w.yama_pos, w.kan_count);
    EXPECT_EQ(w.want, yaku_wall_by(110)) << w.yama_pos << " " << w.kan_count;
  }
  ai_tenpai_table_reset();
  ai_tenpai_table[0].yaku_state = 1;
  EXPECT_FALSE(yaku_tenpai_choice_yakuless());
  ai_tenpai_table[0].yaku_state = 0;
  EXPECT_TRUE(yaku_tenpai_choice_yakuless());
}

}  // namespace
