// The shared table of the AI's tests. A test writes a position from short strings (round,
// wall, dora indicators, and per seat the hand, melds, river, points, character, riichi),
// calls one decision function, and compares the decision record, the policy fields of the
// seat's player record and the exact explanation lines.
//
//   ai_test::hand(1, "23m456p789p234s11s+9m");
//   ai_test::melds(2, "pon 5z, chi 7p");
//   ai_test::river(2, "1z 9m* 5p! 3s^");
//   ai_test::analyze(1);
//   const auto d = ai_test::decide(1, [] { ai_rule_100_isolated_suuhai(0, 0, 0, 0, 0); });
//   EXPECT_EQ((ai_test::decision{100, 0, 13, 9}), d);
//   EXPECT_EQ((std::vector<std::string>{"・..."}), ai_test::lines(1));
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "state/match_state.h"

namespace ai_test {

// A tile as written in the strings: its code and whether it is the red five.
struct tile_spec {
  int32_t code;
  int32_t aka;
};
// "23m0p11z" -> 2m, 3m, red 5p, east, east: digits then their suit letter (m, p, s, z); 0 is
// the red five of its suit, 1z-7z east, south, west, north, white, green, red. Fails the test
// on anything else.
std::vector<tile_spec> tiles(const char* text);

// Every record of the AI and the layers below it as the hand set-up of a match on fresh
// statistics leaves them (the win checker's discard method on the AI, so the schedule's
// checker-only items stay out; every seat seldom waits on a single honour in riichi),
// nothing shuffled: East round, dealer and first dealer seat 0, no honba or sticks, the live
// wall at yama_pos 60 with no kan, no dora indicator, rules and options at their defaults,
// each seat 25,000 points, the human (character 5) at seat 0 and the COMs 21, 22, 23 at
// seats 1-3, seat 1 on turn. Loads the pattern table.
void reset_table();

// Round wind (0 East, 1 South, 2 West), dealer, honba, riichi sticks on the table, first dealer.
void round(int32_t bakaze, int32_t oya, int32_t honba = 0, int32_t kyoutaku = 0, int32_t chiicha = 0);
// The next draw's wall position and the kans made so far.
void wall(int32_t yama_pos, int32_t kan_count = 0);
// The dora indicators shown, in order ("5m", "9p2z", "0s" for a red five).
void dora(const char* indicators);
// The concealed hand: the tiles before '+' sorted into slots 0.., the tile after '+' in slot
// 13 (the drawn or claimed tile). Replaces the hand; melds stay.
void hand(int32_t seat, const char* text);
// The seat's melds, comma-separated: "pon 5z", "chi 7p" (7-8-9p), "minkan 3m", "ankan 2s",
// "kakan 4p"; "chi 0p" is 5-6-7p with the red five, "pon 0m" a pon holding it. A meld may end
// in "<N": taken from seat N (default: a chi from the previous seat, others from the seat
// opposite). Sets naki_count, naki_open and first_naki_turn as the calls would.
void melds(int32_t seat, const char* text);
// The seat's river in order, tiles separated by spaces: a trailing * marks a tile thrown from
// the draw, ! the riichi tile (the seat then is in riichi from it), ^ a tile another seat
// called (its slot then shows nothing, as on the table).
void river(int32_t seat, const char* text);
void points(int32_t seat, int32_t ten);
void chara(int32_t seat, int32_t chara_id);
// A yaku switched on or off as on the yaku screen (yaku_table[yaku].enabled), by its number.
void yaku_switch(int32_t yaku_number, int32_t enabled);
// Riichi accepted: riichi, riichi_stick and riichi_shown set (mark its tile with ! in river).
void riichi(int32_t seat);
// The seat's player record, for the policy fields and flags a test sets or reads.
player& seat(int32_t s);

// The hand analysis of the seat on its turn: current_seat = seat, then ai_analyze.
void analyze(int32_t seat);

// The opponent reading as an analysis of `seat` (the deciding seat) on this position leaves
// it: that seat's dora values and its view of the unseen red fives, the visible count, then
// yomi_update. `also_seen` adds copies visible beyond what the table shows ("5555p": every
// 5p out), before the update.
void read_table(int32_t seat = 1, const char* also_seen = "");
// One of a seat's reading arrays, by member: &yomi::passed, &yomi::riichi_furiten, ...
using yomi_array = int32_t (yomi::*)[HAI_CODES];
// Sets the array's flag for each tile listed, as the match flow would have ("3m4p 1z"); the
// flow-kept arrays (riichi_furiten, doujun_furiten, passed, naki_passed, naki_passed_live)
// survive read_table.
void flags(int32_t seat, yomi_array array, const char* tiles);
// The tiles whose flag is set in the seat's array, written as the tile strings are
// ("19m5p1234567z"; "" when none), for comparison with a literal.
std::string marked(int32_t seat, yomi_array array);
// What a target-yaku plan or keep filter reads, without running the policies, plans and
// filters: current_seat = seat, the hand analysis with the visible count and the opponent
// reading (the claim context ai_naki_eval / ai_naki_hai is left as the test set it); then the
// seat's plan (ai_yaku, ai_yaku_sub) cleared, may_discard reset and the seat's log emptied.
// The test then sets the stance, reading arrays or an earlier plan and calls one plan.
void analyze_for_plan(int32_t seat);
// The tile kinds whose may_discard is 0, written as in the hand strings ("19m5z"); the gap
// codes 0, 10, 20 and 30 are left out. "" when every kind may be discarded.
std::string kept();
// For rules tested apart from the analysis' per-discard figures: every tile kind may be
// discarded and every occupied slot of the seat keeps the best shanten and acceptance.
void every_discard_alike(int32_t seat);
// The first slot of the seat holding tile t (with red flag `aka`, unless aka is -1); -1 when
// none does.
int32_t first_slot(int32_t seat, int32_t t, int32_t aka = -1);

// The tenpai record of the chosen discard, as the tenpai-form chooser leaves it in position
// 0, written directly for the deciders that read it: the candidate table emptied, record 0
// naming the seat's hand slot `slot` and its tile, the waits of that slot listed ("14m",
// "1z"), every other field 0 for the test to set.
ai_tenpai_cand& chosen_tenpai(int32_t seat, int32_t slot, const char* waits);

// ---- Claims ----

// A discard on offer to the claim rules: the tile ("3m", "0p" for the red five) is appended to
// seat d's river and d is on turn (current_seat), as in the discard scene's chain step.
void offer(int32_t d, const char* tile);
// The analysis the claim chain builds for seat v before its rules: the claim context set to
// the discard on offer (ai_naki_eval 1, ai_naki_hai), ai_analyze(v), then v's claim fields and
// explanation log cleared. current_seat stays the discarder. The test then sets the policy
// fields (ai_yaku, ai_flag, ...) it wants the rule to see and calls one rule.
void analyze_claim(int32_t v);
// The claim fields of a seat.
struct claim_record {
  int32_t claim = 0;
  int32_t variant = 0;
  int32_t aka = 0;
  int32_t reason = 0;
  int32_t sub = 0;
  bool operator==(const claim_record&) const = default;
};
std::ostream& operator<<(std::ostream& os, const claim_record& c);
claim_record claim_of(int32_t v);

// The decision record: reason, detail, chosen slot and the tile in it (0 when none).
struct decision {
  int32_t reason = 0;
  int32_t sub = 0;
  int32_t slot = 14;
  int32_t tile = 0;
  bool operator==(const decision&) const = default;
};
std::ostream& operator<<(std::ostream& os, const decision& d);

// The start of one decision of the seat: current_seat = seat, the decision record cleared
// (no slot chosen) and the seat's explanation log emptied.
void begin_decision(int32_t seat);
// The decision record as it stands now, for the seat.
decision last_decision(int32_t seat);
// begin_decision, f(), then the decision record.
decision decide(int32_t seat, const std::function<void()>& f);
// The seat's explanation lines after its tag line, in order, in UTF-8.
std::vector<std::string> lines(int32_t seat);

// A test on the shared table: reset_table() before each test.
class AiTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_table(); }
};

}  // namespace ai_test
