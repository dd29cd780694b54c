// Four COMs at the table: seat 0 carries out the game's own suggestion with the human's
// clicks; the per-seat statistics; and the behaviour fingerprint.
//
// The fingerprint test compares the decisions of a fixed set of four-COM matches with
// tests/human/selfplay_fingerprint.txt. When a change alters the COMs' play on purpose,
// regenerate the file with
//     tools/selfplay/regenerate_fingerprint.sh
// and say so in the commit message; any other difference is an unintended change of play.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ai/naki/naki.h"
#include "ai/base/ai_analysis.h"
#include "app/frame.h"
#include "state/match_state.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "tools/selfplay/selfplay.h"

namespace {

class SelfPlayCom : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(selfplay_open(&error)) << error;
  }
  void TearDown() override {
    naki_rule_calls_restore();
    selfplay_close();
  }
  static selfplay_options all_com(bool pixels = false) {
    selfplay_options o;
    o.all_com = true;
    o.pixels = pixels;
    return o;
  }
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

TEST_F(SelfPlayCom, DecisionsMatchTheCommittedFingerprint) {
  std::ifstream file(MJ_SOURCE_DIR "/tests/human/selfplay_fingerprint.txt");
  ASSERT_TRUE(file) << "tests/human/selfplay_fingerprint.txt is missing";
  std::stringstream committed;
  committed << file.rdbuf();
  std::string error;
  const std::string now = selfplay_fingerprint(&error);
  ASSERT_FALSE(now.empty()) << error;
  const std::vector<std::string> want = lines_of(committed.str()), got = lines_of(now);
  ASSERT_EQ(want.size(), got.size()) << now;
  std::string differ;
  for (size_t i = 0; i < want.size(); i++)
    if (want[i] != got[i]) differ += "  committed " + want[i] + ", now " + got[i] + "\n";
  EXPECT_TRUE(differ.empty()) << "The COMs play differently:\n"
                              << differ
                              << "If that is intended, run tools/selfplay/regenerate_fingerprint.sh and say so in "
                                 "the commit message.";
}

// Drawing the pictures or not changes no decision, and with pixels the board is really drawn.
TEST_F(SelfPlayCom, PixelWorkChangesNoDecision) {
  selfplay_stats drawn, bare;
  std::string error;
  ASSERT_TRUE(selfplay_match(101, &drawn, &error, all_com(true))) << error;
  // A few frames of the final standings, then the picture.
  auto standings_frames = [] {
    for (int32_t i = 0; i < 20; i++) {
      pf_headless_advance(10);
      paint_frame();
    }
    const pf_surface* board = pf_headless_presented();
    std::vector<uint32_t> px;
    if (board)
      for (int32_t y = 0; y < board->h; y += 5)
        for (int32_t x = 0; x < board->w; x += 5) px.push_back(pf_pixel(board, x, y));
    return px;
  };
  const std::vector<uint32_t> picture = standings_frames();
  EXPECT_GT(std::set<uint32_t>(picture.begin(), picture.end()).size(), 20u) << "the standings were not drawn";

  ASSERT_TRUE(selfplay_match(101, &bare, &error, all_com(false))) << error;
  EXPECT_EQ(standings_frames(), picture) << "without pixel work the last picture stays as it was";
  EXPECT_EQ(drawn.last_fingerprint, bare.last_fingerprint);
  EXPECT_EQ(drawn.frames, bare.frames);
  EXPECT_EQ(drawn.human_clicks, bare.human_clicks);
}

// Seat 0 throws exactly what the turn controller suggested, every seat's tallies add up, and
// the same seeds replay the same fingerprints.
TEST_F(SelfPlayCom, SeatZeroPlaysTheSuggestionAndTheTalliesAddUp) {
  selfplay_stats st;
  std::string error;
  std::vector<uint64_t> prints;
  for (uint32_t seed : {11u, 12u, 13u}) {
    ASSERT_TRUE(selfplay_match(seed, &st, &error, all_com())) << "seed " << seed << ": " << error;
    prints.push_back(st.last_fingerprint);
  }
  EXPECT_EQ(st.hint_missing, 0);
  EXPECT_EQ(st.hint_off, 0);
  EXPECT_GT(st.seat[0].discards, 100);
  EXPECT_GT(st.human_clicks, st.seat[0].discards);  // at least one click per discard, and results

  int64_t wins = 0, deal_ins = 0, tsumo = 0, nagashi = 0, riichi = 0;
  int64_t places[4] = {};
  for (int32_t s = 0; s < SEATS; s++) {
    const selfplay_seat_stats& ss = st.seat[s];
    SCOPED_TRACE(s);
    EXPECT_EQ(ss.hands, st.hands);
    EXPECT_EQ(ss.matches, 3);
    EXPECT_GE(ss.place_sum, 3);
    EXPECT_LE(ss.place_sum, 12);
    EXPECT_LE(ss.wins, ss.hands);
    EXPECT_LE(ss.tsumo_wins, ss.wins);
    EXPECT_LE(ss.fallback, ss.discards);
    int64_t by_reason = 0;
    for (const auto& [code, n] : ss.reasons) by_reason += n;
    EXPECT_EQ(by_reason, ss.discards);
    // Every hand in riichi is tallied under the code that declared it: a riichi code, or 18,
    // the seven-pairs row that declares for the ura dora under a low code.
    int64_t by_riichi_code = 0;
    for (const auto& [code, n] : ss.riichi_reasons) {
      EXPECT_TRUE(code >= 10000 || code == 18) << "dama code " << code << " declared riichi";
      by_riichi_code += n;
    }
    EXPECT_EQ(by_riichi_code, ss.riichi);
    riichi += ss.riichi;
    wins += ss.wins;
    deal_ins += ss.deal_ins;
    tsumo += ss.tsumo_wins;
    nagashi += ss.nagashi;
    EXPECT_LE(ss.nagashi, ss.draws);
    for (int32_t p = 0; p < 4; p++) places[p] += ss.places[p];
  }
  EXPECT_GT(riichi, 0) << "the riichi tallies were never exercised";
  EXPECT_GE(wins + nagashi, st.wins);  // a multiple ron has several winners
  EXPECT_LE(deal_ins, wins - tsumo);
  // Every hand dealt into has one record of the discarder's stance, from the seat that paid.
  ASSERT_EQ(static_cast<int64_t>(st.deal_ins.size()), deal_ins);
  int64_t by_seat[4] = {};
  for (const selfplay_deal_in& d : st.deal_ins) {
    ASSERT_GE(d.seat, 0);
    ASSERT_LT(d.seat, SEATS);
    by_seat[d.seat]++;
    EXPECT_GE(d.turn, 1);
    EXPECT_LE(d.riichi_others, 3);
    if (d.riichi == 1) EXPECT_EQ(d.reason, 0);  // a discard in riichi is not chosen
    else EXPECT_NE(d.reason, 0);
  }
  for (int32_t s = 0; s < SEATS; s++) EXPECT_EQ(by_seat[s], st.seat[s].deal_ins) << s;
  for (int32_t p = 0; p < 4; p++) EXPECT_EQ(places[p], 3) << "place " << p + 1;
  EXPECT_EQ(st.seat[0].place_sum + st.seat[1].place_sum + st.seat[2].place_sum + st.seat[3].place_sum, 30);

  selfplay_stats again;
  ASSERT_TRUE(selfplay_match(12, &again, &error, all_com())) << error;
  EXPECT_EQ(again.last_fingerprint, prints[1]);
  EXPECT_NE(prints[0], prints[1]);
}

// A claim rule that pons every pair: every seat calls, seat 0 through its claim buttons,
// the invariants hold, and the fingerprint sees the change of play.
void pon_every_pair(naki_rule_id, int32_t v, int32_t) {
  player& p = seat_player[v];
  if (p.claim != CLAIM_NONE || ai_naki_hai <= 0 || ai_naki_hai >= HAI_CODES) return;
  if (ai_analysis.tehai_count[ai_naki_hai] < 2) return;
  p.claim = CLAIM_PON;
  p.claim_variant = (current_seat - v + SEATS) % SEATS - 1;
}

TEST_F(SelfPlayCom, AChangedClaimRuleIsCalledThroughSeatZerosButtonsAndChangesTheFingerprint) {
  selfplay_stats plain, ponning;
  std::string error;
  ASSERT_TRUE(selfplay_match(101, &plain, &error, all_com())) << error;
  naki_rule_call[NAKI_RULE_YAKUHAI_PAIR_PON] = pon_every_pair;
  ASSERT_TRUE(selfplay_match(101, &ponning, &error, all_com())) << error;
  naki_rule_calls_restore();

  EXPECT_NE(plain.last_fingerprint, ponning.last_fingerprint);
  // The COMs call by their own rules too; ponning every pair makes every seat call more.
  for (int32_t s = 0; s < SEATS; s++)
    EXPECT_GT(ponning.seat[s].calls, plain.seat[s].calls) << "seat " << s;
  EXPECT_GT(ponning.human_calls, 0);
  EXPECT_EQ(ponning.hint_off, 0);
}

// The rates of the table and the JSON line, from tallies whose figures are known.
TEST(SelfPlayStats, RatesAreFractionsOfHandsAndTheJsonHoldsEveryKey) {
  selfplay_stats st;
  st.matches = 2;
  st.hands = 200;
  for (selfplay_seat_stats& ss : st.seat) {
    ss.hands = 200;
    ss.matches = 2;
  }
  selfplay_seat_stats& a = st.seat[1];
  a.wins = 42;
  a.tsumo_wins = 10;
  a.deal_ins = 25;
  a.riichi = 34;
  a.calls = 68;
  a.draws = 32;
  a.win_points = 42 * 5650 + 10;  // 5650.24 on average
  a.place_sum = 3;
  a.places[0] = 1;
  a.places[1] = 1;
  a.discards = 30;
  a.fallback = 4;
  a.reasons[99998] = 4;
  a.reasons[10] = 26;
  a.riichi_reasons[10999] = 20;
  a.riichi_reasons[10165] = 14;

  const std::string json = selfplay_stats_json(st);
  EXPECT_EQ(json.find('\n'), std::string::npos) << "one line";
  EXPECT_EQ(json.rfind("{\"seats\": [", 0), 0u) << json;
  const char* seat1 =
      "{\"seat\": 1, \"hands\": 200, \"win\": 0.2100, \"deal_in\": 0.1250, \"riichi\": 0.1700, \"call\": 0.3400, "
      "\"draw\": 0.1600, \"avg_win\": 5650.2, \"avg_place\": 1.500, \"wins\": 42, \"tsumo_wins\": 10, \"nagashi\": 0, "
      "\"places\": [1, 1, 0, 0], \"discards\": 30, \"fallback\": 4, \"reasons\": {\"10\": 26, \"99998\": 4}, "
      "\"riichi_reasons\": {\"10165\": 14, \"10999\": 20}}";
  EXPECT_NE(json.find(seat1), std::string::npos) << json;
  // A seat without wins or matches has zeros, not a division by zero.
  st.seat[2].matches = 0;
  EXPECT_NE(selfplay_stats_json(st).find("{\"seat\": 2, \"hands\": 200, \"win\": 0.0000, \"deal_in\": 0.0000, "
                                         "\"riichi\": 0.0000, \"call\": 0.0000, \"draw\": 0.0000, \"avg_win\": 0.0, "
                                         "\"avg_place\": 0.000"),
            std::string::npos);

  const std::string table = selfplay_stats_table(st);
  EXPECT_NE(table.find("1             0.210    0.125    0.170    0.340    0.160     5650      1.50"), std::string::npos)
      << table;
  EXPECT_NE(table.find("strong        0.210    0.125    0.170    0.340    0.160     5650"), std::string::npos) << table;
  EXPECT_NE(table.find("   99998:        0        4        0        0"), std::string::npos) << table;
  // The riichi codes come after the discard reasons, in code order.
  const size_t riichi_part = table.find("hands in riichi by the code of the riichi decision");
  ASSERT_NE(riichi_part, std::string::npos) << table;
  EXPECT_GT(riichi_part, table.find("   99998:"));
  EXPECT_NE(table.find("   10165:        0       14        0        0\n   10999:        0       20        0        0\n",
                       riichi_part),
            std::string::npos)
      << table;
}

TEST(SelfPlayStats, DealInsAreSplitByStanceFoldCodeAndReasonLargestFirst) {
  selfplay_stats st;
  st.hands = 10;
  // seat, riichi, ai_flag, fold_reason, reason, riichi_others, turn
  const selfplay_deal_in rows[] = {
      {1, 0, 0, 606, 10, 1, 9}, {2, 0, 0, 606, 10, 1, 9}, {3, 0, 0, 606, 150, 0, 12},
      {0, 1, 0, 0, 0, 1, 14},   {2, 0, 13, 13582, 921, 2, 12},
  };
  for (const selfplay_deal_in& d : rows) st.deal_ins.push_back(d);
  const std::string t = selfplay_deal_in_table(st);
  const char* expected =
      "deal-ins 5 (10 hands) by the discarder's stance at the discard\n"
      "stance, other seats in riichi:\n"
      "  push, riichi 1                                    2   40.0%\n"
      "  mode 13, riichi 2                                 1   20.0%\n"
      "  push, riichi 0                                    1   20.0%\n"
      "  riichi, riichi 1                                  1   20.0%\n"
      "stance, fold code, other seats in riichi:\n"
      "  push, fold code 606, riichi 1                     2   40.0%\n"
      "  mode 13, fold code 13582, riichi 2                1   20.0%\n"
      "  push, fold code 606, riichi 0                     1   20.0%\n"
      "  riichi                                            1   20.0%\n"
      "stance, discard reason (not in riichi):\n"
      "  push, reason 10                                   2   40.0%\n"
      "  mode 13, reason 921                               1   20.0%\n"
      "  push, reason 150                                  1   20.0%\n"
      "  riichi                                            1   20.0%\n"
      "stance, discarder's turn:\n"
      "  push, turn 9                                      2   40.0%\n"
      "  mode 13, turn 12                                  1   20.0%\n"
      "  push, turn 12                                     1   20.0%\n"
      "  riichi, turn 14                                   1   20.0%\n";
  EXPECT_EQ(t, expected);
  // No deal-ins: the headings only, no division by zero.
  EXPECT_EQ(selfplay_deal_in_table(selfplay_stats{}),
            "deal-ins 0 (0 hands) by the discarder's stance at the discard\n"
            "stance, other seats in riichi:\n"
            "stance, fold code, other seats in riichi:\n"
            "stance, discard reason (not in riichi):\n"
            "stance, discarder's turn:\n");
}

}  // namespace
