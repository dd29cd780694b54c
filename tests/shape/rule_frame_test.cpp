// The frame shared by the shape rules: the candidate filter and its departures, the scan
// orders, window cases with their mirrors and vetoes, the decision write and the lines.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_block/compound_table.h"

namespace {

using namespace ai_test;

// Seat 1 analysed, every held tile discardable and every slot at the best shanten and
// acceptance: a case closes what it tests.
using compound_test::open_table;

TEST_F(AiTest, FrameCandidateFilterAndItsDepartures) {
  // Slots: 1m 2m 3m 0p(red, slot 3) 5p 9p 1s 4s 7s 1z 1z 1z 5z 5z.
  dora("1m");  // 2m is a dora
  open_table("123m0p59p147s111z55z");
  ai_analysis.ukeire_after[6] -= 1;      // the 1s lacks the best acceptance
  ai_analysis.shanten_after[7] += 1;     // the 4s lacks the best shanten
  ai_analysis.may_discard[27] = 0;       // the 7s is kept by the plan
  struct row {
    int32_t slot, shanten_mode, dora_guard, edge_band, flags;
    bool want;
  };
  const row rows[] = {
      {0, 1, 1, 5, 0, true},
      {1, 1, 0, 5, 0, true},                       // a dora with no guard
      {1, 1, 1, 5, 0, false},                      // ... refused by the guard
      {1, 1, 0, 5, FRAME_GUARD_ALWAYS, false},     // ... or whatever the guard is
      {3, 1, 1, 5, 0, false},                      // the red five
      {3, 1, 1, 5, FRAME_GUARD_DORA_ONLY, true},   // ... passes a dora-only guard
      {6, 1, 0, 5, 0, false},                      // off the best acceptance
      {6, 0, 0, 5, 0, true},                       // ... fine with shanten_mode 0
      {6, 0, 0, 5, FRAME_UKEIRE_ALWAYS, false},
      {6, 1, 0, 5, FRAME_UKEIRE_NEVER, true},
      {7, 0, 0, 5, 0, false},                      // off the best shanten
      {7, 0, 0, 5, FRAME_NO_SHANTEN, true},
      {8, 0, 0, 5, 0, false},                      // kept by the plan
      {8, 0, 0, 5, FRAME_ANY_MARK, true},
      {9, 0, 0, 5, 0, false},                      // an honour
      {9, 0, 0, 5, FRAME_HONOURS, true},
      {5, 0, 0, 1, 0, true},                       // a 9 in band 1
      {4, 0, 0, 4, 0, false},                      // a 5 outside band 4
      {4, 0, 0, 7, 0, true},                       // a band outside 1-5 is 5
      {9, 0, 0, 1, FRAME_HONOURS, true},           // east's last digit is 1
      {12, 0, 0, 4, FRAME_HONOURS, false},         // white's is 5
  };
  for (const row& r : rows)
    EXPECT_EQ(r.want, frame_candidate(1, r.slot, r.shanten_mode, r.dora_guard, r.edge_band, r.flags))
        << "slot " << r.slot << " flags " << r.flags;
}

TEST_F(AiTest, FrameScanOrders) {
  open_table("159m258p369s11z+5s");
  int32_t order[FRAME_ORDER_MAX];
  auto tiles_in = [&](int32_t kind, int32_t depth) {
    std::vector<int32_t> out;
    const int32_t n = frame_order(1, kind, depth, order);
    for (int32_t i = 0; i < n; i++) out.push_back(seat_tehai[1].hai[order[i]]);
    return out;
  };
  EXPECT_EQ((std::vector<int32_t>{1, 5, 9, 12, 15, 18, 23, 26, 29, 31, 31, 25}),
            tiles_in(SCAN_SLOTS, 5));
  EXPECT_EQ((std::vector<int32_t>{1, 9, 29, 12, 18, 23, 26, 5, 15, 25}),
            tiles_in(SCAN_EDGE_FIRST, 5));
  EXPECT_EQ((std::vector<int32_t>{1, 9, 29, 12, 18}), tiles_in(SCAN_EDGE_FIRST, 2));
  EXPECT_EQ((std::vector<int32_t>{5, 15, 25, 26, 23, 12, 18, 1, 9, 29}),
            tiles_in(SCAN_CENTRE_FIRST, 5));
}

TEST_F(AiTest, FrameScanOrderByRankList) {
  open_table("159m258p369s11z+5s");
  int32_t order[FRAME_ORDER_MAX];
  auto tiles_in = [&](std::vector<int8_t> ranks) {
    std::vector<int32_t> out;
    const int32_t n =
        frame_order_ranks(1, ranks.data(), static_cast<int32_t>(ranks.size()), order);
    for (int32_t i = 0; i < n; i++) out.push_back(seat_tehai[1].hai[order[i]]);
    return out;
  };
  // Ranks 5-2: the fives in slot order, then 4 and 6, 3 and 7, 2 and 8; no 1s, 9s or honours.
  EXPECT_EQ((std::vector<int32_t>{5, 15, 25, 26, 23, 12, 18}), tiles_in({5, 4, 3, 2}));
  EXPECT_EQ((std::vector<int32_t>{23, 26, 5, 15, 25, 12, 18}), tiles_in({3, 4, 5, 2}));
  // A rank named twice, or from both ends, lists its slots once; ranks outside 1-9 take none.
  EXPECT_EQ((std::vector<int32_t>{26, 1, 9, 29}), tiles_in({4, 0, 6, 10, 9, 1}));
  EXPECT_EQ((std::vector<int32_t>{}), tiles_in({}));
}

// A lone edge tile beside a ryanmen, as a scan table writes it: case B is the mirror.
constexpr frame_case LONE_BESIDE_RYANMEN = {window("from t-1: 0, 1|4, 0, 1, 1, 0, 0"), 1, 5,
                                            FRAME_VETO_BELOW_NOT_TRIPLET, 0};
constexpr frame_scan SCAN = {SCAN_EDGE_FIRST, FRAME_BAND_ARG, 0, LONE_BESIDE_RYANMEN,
                             mirror_case(LONE_BESIDE_RYANMEN, 10)};

TEST_F(AiTest, FrameMirrorCase) {
  const frame_case b = SCAN.b;
  EXPECT_EQ(window("t-5..t+1: 0, 0, 1, 1, 0, 1|4, 0"), b.window);
  EXPECT_EQ(5, b.rank_lo);
  EXPECT_EQ(9, b.rank_hi);
  EXPECT_EQ(FRAME_VETO_ABOVE_NOT_TRIPLET, b.veto);
  EXPECT_EQ(10, b.sub);
  EXPECT_EQ(LONE_BESIDE_RYANMEN, mirror_case(b, 0));
}

struct scan_case {
  const char* name;
  const char* hand;
  int32_t edge_band;
  bool use_veto;
  int32_t want_tile;  // 0 = nothing found
  int32_t want_which;
};

bool refuse_sevens(int32_t, int32_t, int32_t t, int32_t) { return t % 10 == 7; }

TEST_F(AiTest, FrameScanFindsCasesInOrder) {
  const scan_case cases[] = {
      {"the lone 1 beside 3 4", "134m 111p 555p 999s 11z", 5, false, 1, 0},
      {"mirrored: the lone 9 beside 6 7", "679m 111p 555p 999s 11z", 5, false, 9, 1},
      {"edge first: the 9 before the 2", "245m 679s 111p 555p 11z", 5, false, 29, 1},
      {"band 1 leaves a 2 alone", "245m 111p 555p 999s 11z", 1, false, 0, -1},
      {"a 1 two below vetoes a lone 3", "1 3 56m 111p 555p 99s 11z", 5, false, 0, -1},
      {"a triplet two below does not", "111 3 56m 111p 555p 9s 1z", 5, false, 3, 0},
      {"without the rule's own veto", "457m 111p 555p 999s 11z", 5, false, 7, 1},
      {"the rule's own veto", "457m 111p 555p 999s 11z", 5, true, 0, -1},
      {"rank 0 below a 1 reads empty whatever the 9 before it", "9m 134p 111s 555s 99s 11z", 5,
       false, 11, 0},
  };
  for (const scan_case& c : cases) {
    reset_table();
    std::string h;
    for (const char* p = c.hand; *p != 0; p++)
      if (*p != ' ') h += *p;
    open_table(h.c_str());
    frame_found f;
    const bool found =
        frame_scan_find(1, SCAN, 1, 0, c.edge_band, f, c.use_veto ? refuse_sevens : nullptr);
    EXPECT_EQ(c.want_tile != 0, found) << c.name;
    EXPECT_EQ(c.want_tile, found ? seat_tehai[1].hai[f.slot] : 0) << c.name;
    EXPECT_EQ(c.want_which, f.which) << c.name;
  }
}

TEST_F(AiTest, FrameScanTakesAVetoWithTheRulesOwnValues) {
  // Fitting candidates in scan order: the 9s (case B) before the 1m (case A) would be wrong;
  // edge first at distance 0 gives 1m then 9s, both lone beside a ryanmen.
  open_table("134m111p555p679s1z");
  std::vector<int32_t> asked;
  int32_t refuse_rank = 1;
  auto veto = [&](int32_t seat, int32_t slot, int32_t t, int32_t which) {
    EXPECT_EQ(1, seat);
    EXPECT_EQ(t, seat_tehai[1].hai[slot]);
    asked.push_back(t * 10 + which);
    return t % 10 == refuse_rank;
  };
  frame_found f;
  ASSERT_TRUE(frame_scan_find(1, SCAN, 1, 0, 5, f, veto));
  EXPECT_EQ(29, seat_tehai[1].hai[f.slot]);
  EXPECT_EQ(1, f.which);
  // Only candidates that fit a case are asked, in order, and the scan stops at the first kept.
  EXPECT_EQ((std::vector<int32_t>{10, 291}), asked);
  asked.clear();
  refuse_rank = 0;  // a changed value is seen by the next find
  ASSERT_TRUE(frame_scan_find(1, SCAN, 1, 0, 5, f, veto));
  EXPECT_EQ(1, seat_tehai[1].hai[f.slot]);
  EXPECT_EQ((std::vector<int32_t>{10}), asked);
  // A veto that refuses everything finds nothing and leaves `found` empty.
  EXPECT_FALSE(frame_scan_find(1, SCAN, 1, 0, 5, f, [](int32_t, int32_t, int32_t, int32_t) {
    return true;
  }));
  EXPECT_EQ(-1, f.slot);
  EXPECT_EQ(-1, f.which);
}

TEST_F(AiTest, FrameDecisionAndLines) {
  open_table("134m111p555p999s11z");
  begin_decision(1);
  frame_decide(1, 2, 901, 3020);
  frame_explain(1, "・牌効率を重視して、端の方から捨てる", "　隣に両面待ちがあるため、受け入れ牌は変わらない");
  frame_explain(1, "・牌効率を重視して、端の方から捨てる");  // an equal line is not added twice
  EXPECT_EQ((decision{901, 3020, 2, 4}), last_decision(1));
  EXPECT_EQ((std::vector<std::string>{"・牌効率を重視して、端の方から捨てる",
                                      "　隣に両面待ちがあるため、受け入れ牌は変わらない"}),
            lines(1));
}

TEST_F(AiTest, FrameDerivedCountsAndOwnDiscards) {
  open_table("134m111p555p999s11z");
  ai_analysis.shape_112 = 1;
  ai_analysis.shape_211111 = 1;
  ai_analysis.shape_112111 = 1;
  ai_analysis.shape_1111_far = 1;
  ai_analysis.shape_1111111_far = 1;
  ai_analysis.shape_103_open = 1;
  ai_analysis.shape_13_open = 2;
  ai_analysis.shape_1301_far = 1;
  EXPECT_EQ(7, fukugou_count());
  ai_analysis.shape_212 = 1;
  ai_analysis.shape_122 = 2;
  ai_analysis.shape_1211 = 1;
  ai_analysis.shape_11111 = 1;
  EXPECT_EQ(5, shuntsu_taatsu_count());

  river(1, "7z 3m^ 9p");  // the 3m was called away: still the seat's own discard
  int32_t flags[HAI_CODES];
  own_discard_flags(1, flags);
  for (int32_t t = 0; t < HAI_CODES; t++)
    EXPECT_EQ(t == 37 || t == 3 || t == 19 ? 1 : 0, flags[t]) << t;
}

TEST_F(AiTest, FrameLiveDoraNear) {
  dora("4p");  // 5p is a dora
  river(2, "5p 5p 5p");
  open_table("4p6p123m456s789s11z+1m");
  EXPECT_TRUE(frame_live_dora_near(14, 1));   // one 5p unseen
  EXPECT_FALSE(frame_live_dora_near(16, 1));  // the 7p is no dora
  river(3, "5p");
  analyze(1);
  EXPECT_FALSE(frame_live_dora_near(14, 1));  // all four 5p known
  EXPECT_FALSE(frame_live_dora_near(19, 1));  // past the suit
}

TEST_F(AiTest, HandTilesWhereAsksEachHeldTileOfTheKindsAsked) {
  hand(1, "123m0p59p147s111z55z");
  std::vector<int32_t> asked;
  const auto odd = [&](int32_t t) {
    asked.push_back(t);
    return t % 2 == 1;
  };
  // Red 5p is 15; the three 1z are asked three times.
  EXPECT_EQ((uint64_t{1} << 1) | (uint64_t{1} << 3) | (uint64_t{1} << 15) | (uint64_t{1} << 19) |
                (uint64_t{1} << 21) | (uint64_t{1} << 27),
            hand_tiles_where(1, false, odd));
  EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 15, 15, 19, 21, 24, 27}), asked);
  asked.clear();
  EXPECT_EQ((uint64_t{1} << 1) | (uint64_t{1} << 3) | (uint64_t{1} << 15) | (uint64_t{1} << 19) |
                (uint64_t{1} << 21) | (uint64_t{1} << 27) | (uint64_t{1} << 31) |
                (uint64_t{1} << 35),
            hand_tiles_where(1, true, odd));
  EXPECT_EQ(14u, asked.size());
  EXPECT_EQ(0u, hand_tiles_where(SEATS, true, odd)) << "no such seat";
}

}  // namespace
