// The kan decision: the outright refusals, the waits a kan must keep, the single wait, the
// last-draw moves of a folding seat, the value of a hand without dora or value sets, and the
// kans of a seat in riichi or declaring it.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/policy/policy.h"
#include "state/yaku.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

// The slot of the first copy of tile t in the seat's hand.
int32_t slot_of(int32_t seat, const char* t) {
  const int32_t code = tiles(t).at(0).code;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[seat].hai[i] == code) return i;
  ADD_FAILURE() << t << " not in hand";
  return 13;
}

// The decision, checking that the seat's hand comes back as it went in.
int32_t kan(int32_t seat, int32_t mode) {
  const tehai before = seat_tehai[seat];
  const int32_t result = ai_kan_decide(seat, mode);
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    EXPECT_EQ(before.hai[i], seat_tehai[seat].hai[i]) << "slot " << i;
    EXPECT_EQ(before.aka[i], seat_tehai[seat].aka[i]) << "slot " << i;
  }
  EXPECT_EQ(before.discard_slot, seat_tehai[seat].discard_slot);
  return result;
}

// Seat 1's own turn: its analysis, the plan cleared, the chosen discard in `discard`.
void turn(const char* h, const char* discard) {
  hand(1, h);
  analyze(1);
  seat(1).ai_yaku = AI_YAKU_NONE;
  seat_tehai[1].discard_slot = slot_of(1, discard);
}

void safe_against_all(const char* t) {
  for (int32_t x : {0, 2, 3}) flags(x, &yomi::anpai, t);
}

// 9999m 123p 456p 78s 55z: discarding a 9m leaves 6s-9s, and so does the kan.
constexpr const char* kQuadKeepsWaits = "9999m123p456p78s5z+5z";

class KanDecide : public AiTest {};

TEST_F(KanDecide, ATenpaiHandKansAQuadThatKeepsItsWaits) {
  turn(kQuadKeepsWaits, "9m");
  ASSERT_EQ(0, ai_analysis.shanten_best);
  EXPECT_EQ(1, kan(1, 0));
}

struct refusal {
  const char* name;
  void (*change)();
};

TEST_F(KanDecide, OutrightRefusals) {
  const std::vector<refusal> cases = {
      {"cannot win this hand", [] { seat(1).agari_houki = 1; }},
      {"has just called", [] { seat(1).naki_turn = 1; }},
      {"four melds", [] { seat(1).naki_count = 4; }},
      {"four kans made", [] { wall(60, 4); }},
      {"no draw left", [] { wall(121, 1); }},
      {"aims at nagashi mangan", [] { seat(1).ai_nagashi_aim = 1; }},
      {"a tile held once, without a pon", [] { seat_tehai[1].discard_slot = slot_of(1, "1p"); }},
  };
  for (const refusal& c : cases) {
    reset_table();
    turn(kQuadKeepsWaits, "9m");
    c.change();
    EXPECT_EQ(0, kan(1, 0)) << c.name;
  }
}

// 1111m 23m 456p 789s 9s: without a 1m the hand waits on 1m, 4m and 9s; after the kan of
// 1111m only on 4m. A folding seat at the last draws would move the draw with the kan, but
// the waits come first.
TEST_F(KanDecide, AClosedKanThatChangesTheWaitsIsRefusedBeforeTheLastDraws) {
  turn("1111m23m456p789s9s+9s", "1m");
  ASSERT_EQ(0, ai_analysis.shanten_best);
  seat(1).ai_flag = 10;
  wall(121);
  safe_against_all("9s");
  EXPECT_EQ(0, kan(1, 0));

  reset_table();
  turn(kQuadKeepsWaits, "9m");
  seat(1).ai_flag = 10;
  wall(121);
  safe_against_all("5z");
  EXPECT_EQ(1, kan(1, 0)) << "the same moment with waits the kan keeps";
}

// 5p 234m 678m 234s 1s with a pon of 5p: adding the 5p leaves the 1s wait as it was.
TEST_F(KanDecide, AnAddedKanPassesTheWaitsTest) {
  melds(1, "pon 5p");
  turn("5p234m678m234s+1s", "5p");
  ASSERT_EQ(0, ai_analysis.shanten_best);
  EXPECT_EQ(1, kan(1, 0));
  seat(1).ai_flag = 13;
  EXPECT_EQ(1, kan(1, 0)) << "a tenpai hand kans even in a full fold while nobody is in riichi";
}

// 1111m 234p 567p 789s 5z: after a 1m the hand waits on 5z alone.
TEST_F(KanDecide, ALoneSingleWaitWorthNothingMoreIsKept) {
  turn("1111m234p567p789s+5z", "1m");
  points(1, 26000);
  ai_tenpai_cand& r = chosen_tenpai(1, seat_tehai[1].discard_slot, "5z");
  r.machi_kinds = 1;
  r.machi_type = 1;
  EXPECT_EQ(0, kan(1, 0));
  seat(1).ai_yaku = YAKU_TOITOI;
  EXPECT_EQ(1, kan(1, 0)) << "a toitoi plan wants the kan";
  seat(1).ai_yaku = AI_YAKU_NONE;
  points(1, 24000);
  EXPECT_EQ(1, kan(1, 0)) << "behind everyone";
}

// ---- The last draws of a folding closed hand ----

struct last_draw_case {
  const char* name;
  const char* hand;
  const char* safe;
  int32_t yama_pos;
  int32_t kans;
  std::vector<int32_t> riichi_seats;
  int32_t ai_flag;
  int32_t expected;
};

TEST_F(KanDecide, AFoldingSeatMovesTheLastDraw) {
  const char* one_quad = "9999m13p58p27s246z+5z";
  const char* two_quads = "9999m2222s246z13p+5z";
  const std::vector<last_draw_case> cases = {
      {"the next draw is the last", one_quad, "5z", 121, 0, {}, 10, 1},
      {"the last after one kan", one_quad, "5z", 120, 1, {}, 10, 1},
      {"no safe tile", one_quad, "", 121, 0, {}, 10, 0},
      {"not folding", one_quad, "5z", 121, 0, {}, 0, 0},
      {"a full fold counts", one_quad, "5z", 121, 0, {}, 13, 1},
      {"two draws left, one quad", one_quad, "5z", 120, 0, {}, 10, 0},
      {"two draws left, two quads and two safe tiles", two_quads, "5z2z", 120, 0, {}, 10, 1},
      {"two draws left, two quads and one safe tile", two_quads, "5z", 120, 0, {}, 10, 0},
      {"two draws left, riichi across and none next", one_quad, "5z", 120, 0, {3}, 10, 1},
      {"two draws left, riichi across and next", one_quad, "5z", 120, 0, {2, 3}, 10, 0},
      {"three draws left, riichi before and none across", one_quad, "5z", 119, 0, {0}, 10, 1},
      {"three draws left, riichi before and across", one_quad, "5z", 119, 0, {0, 3}, 10, 0},
  };
  for (const last_draw_case& c : cases) {
    reset_table();
    for (int32_t x : c.riichi_seats) riichi(x);
    turn(c.hand, "9m");
    wall(c.yama_pos, c.kans);
    seat(1).ai_flag = c.ai_flag;
    safe_against_all(c.safe);
    EXPECT_EQ(c.expected, kan(1, 0)) << c.name;
  }
}

// ---- The value of a hand without dora or value sets ----

// 3333z 123p 456p 78s 55z, well behind with another seat in riichi: only a cheap hand's kan
// stands (the hand's value under 7,700). With neither dora nor a value set the hand counts as
// the cheapest win, 1000, plus the riichi stick on the table.
TEST_F(KanDecide, AHandWithoutDoraOrValueSetsCountsAsTheCheapestWin) {
  riichi(2);
  points(0, 30000);
  points(1, 12000);
  points(2, 30000);
  points(3, 28000);
  turn("3333z123p456p78s5z+5z", "3z");
  ASSERT_EQ(0, ai_analysis.shanten_best);
  EXPECT_EQ(1, kan(1, 0));

  reset_table();
  riichi(2);
  points(0, 30000);
  points(1, 12000);
  points(2, 30000);
  points(3, 28000);
  dora("2z");
  turn("3333z123p456p78s5z+5z", "3z");
  EXPECT_EQ(0, kan(1, 0)) << "four dora: 7,700 and the stick";
}

// ---- Riichi ----

// 999m 123p 456p 78s 55z in riichi draws the fourth 9m; the analysis in memory is another
// seat's.
void riichi_draw(const char* h) {
  hand(2, "19m19p19s1234567z+1m");
  hand(1, h);
  river(1, "1z 2z 3z!");
  analyze(2);
  seat_tehai[1].discard_slot = 13;
}

TEST_F(KanDecide, ASeatInRiichiKansADrawThatKeepsItsWaits) {
  riichi_draw("999m123p456p78s55z+9m");
  ASSERT_NE(4, ai_analysis.tehai_count[9]) << "the analysis is not seat 1's";
  EXPECT_EQ(1, kan(1, 1));
}

TEST_F(KanDecide, ASeatInRiichiKeepsASafeTileWhileNotBehind) {
  riichi_draw("999m123p456p78s55z+9m");
  flags(0, &yomi::anpai, "9m");
  flags(2, &yomi::passed, "9m");
  flags(3, &yomi::anpai, "9m");
  EXPECT_EQ(0, kan(1, 1));
  points(1, 24000);
  EXPECT_EQ(1, kan(1, 1)) << "behind someone";
}

TEST_F(KanDecide, ASeatInRiichiMakesNoKanThatChangesItsWaits) {
  riichi_draw("111m23m456p789s99s+1m");
  EXPECT_EQ(0, kan(1, 1));
}

// The value step is left to seats not yet in riichi: a riichi seat with a tanyao plan and
// five dora (2222m with a 2m dora, a red five) keeps its safe kan tile while not behind.
TEST_F(KanDecide, ASeatInRiichiSkipsTheValueStep) {
  dora("1m");
  riichi_draw("222m345p678p06s88s+2m");
  seat(1).ai_yaku = YAKU_TANYAO;
  safe_against_all("2m");
  EXPECT_EQ(0, kan(1, 1));
}

// With riichi pending the chosen discard is the quad's tile in slot 0, the drawn 5z in slot
// 13: the kan keeps the riichi hand's waits when asked of the 9m.
TEST_F(KanDecide, RiichiPendingAsksAboutTheKanTileWhereItStands) {
  turn(kQuadKeepsWaits, "9m");
  seat(1).riichi_pending = 1;
  ASSERT_EQ(0, seat_tehai[1].discard_slot);
  EXPECT_EQ(1, kan(1, 0));
}

}  // namespace
