/*
 * Checks the per-seat explanation log and its layout. When ai_explain_add writes a text to one
 * seat's ai_explain_log row, it first gives every seat whose log is empty its chara_tag entry as
 * row 0, and ai_explain_count counts tag and text rows alike. ai_explain_clear empties one seat,
 * and ai_explain_layout turns a seat's rows into positioned items. The fixture resets match,
 * settings and plan state before each test, so counts start at zero and the seat ids set here
 * decide every tag.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ai/plan/analyze.h"
#include "ai/base/explain.h"
#include "state/settings.h"
#include "state/match_state.h"

namespace {

class Explain : public ::testing::Test {
 protected:
  void SetUp() override {
    match_state_reset();
    settings_reset();
    ai_plan_reset();
    // Seat 0 gets id 5, which reads "[ PLAYER ]". Ids 12 and 26 read their COM tags, and id 2
    // reads the seat-relative tag from the table below.
    const int ids[4] = {5, 12, 2, 26};
    for (int s = 0; s < 4; s++) seat_player[s].chara_id = ids[s];
  }
  // Copies row i into a std::string, so EXPECT_EQ compares text rather than pointers.
  static std::string line(int seat, int i) { return ai_explain_log[seat][i]; }
};

}  // namespace

TEST_F(Explain, FirstLineGivesEverySeatItsTag) {
  // One add to seat 1 tags all four seats, so seats 0, 2 and 3 end with count 1 (tag only).
  ai_explain_add(1, "・牌効率を重視し、字牌を捨てる");
  EXPECT_EQ("[ PLAYER ]", line(0, 0));
  EXPECT_EQ("[ COM12 ]", line(1, 0));
  EXPECT_EQ("・牌効率を重視し、字牌を捨てる", line(1, 1));
  EXPECT_EQ("[ 対面 ]", line(2, 0));
  EXPECT_EQ("[ COM26 ]", line(3, 0));
  EXPECT_EQ(1, ai_explain_count[0]);
  EXPECT_EQ(2, ai_explain_count[1]);
  EXPECT_EQ("", line(1, 2));
  // A seat's log emptied at its turn gets its tag back with the next line of any seat.
  ai_explain_clear(3);
  ai_explain_add(0, "・x");
  EXPECT_EQ("[ COM26 ]", line(3, 0));
  EXPECT_EQ(1, ai_explain_count[3]);
  // Seat 0 already had its tag, so its new text lands in row 1 and no second tag is written.
  EXPECT_EQ("・x", line(0, 1));
}

TEST_F(Explain, TagTable) {
  const struct {
    int id;
    const char* tag;
  } tags[] = {{0, "[ PLAYER ]"}, {1, "[ 下家 ]"},   {2, "[ 対面 ]"},  {3, "[ 上家 ]"},  {4, "[ PLAYER ]"},
              {7, "[ PLAYER ]"}, {8, "[ 未設定 ]"}, {9, "[ 未設定 ]"}, {10, "[ COM10 ]"}, {39, "[ COM39 ]"}};
  for (const auto& t : tags) EXPECT_STREQ(t.tag, chara_tag[t.id]) << t.id;
  // Tags stay under 12 bytes as sjis_length counts them, which is less than the UTF-8 size of the
  // literals.
  for (int id = 0; id < CHARA_IDS; id++) EXPECT_LT(sjis_length(chara_tag[id]), 12) << id;
}

TEST_F(Explain, ACharacterIdOutsideTheTableGetsTheUnsetTag) {
  // Ids 40 and -1 fall outside the table and read the unset tag, the same one that ids 8 and 9
  // hold.
  seat_player[2].chara_id = 40;
  seat_player[3].chara_id = -1;
  ai_explain_add(0, "・x");
  EXPECT_EQ("[ 未設定 ]", line(2, 0));
  EXPECT_EQ("[ 未設定 ]", line(3, 0));
}

TEST_F(Explain, DuplicatesAreDroppedByteForByte) {
  ai_explain_add(2, "　門前は断ヤオより牌効率を重視し、立直を考えてもいい");
  ai_explain_add(2, "　門前は断ヤオより牌効率を重視し、立直を考えてもいい");
  EXPECT_EQ(2, ai_explain_count[2]);
  ai_explain_add(2, "[ 対面 ]");  // equal to the tag line
  EXPECT_EQ(2, ai_explain_count[2]);
  // One trailing space makes the text differ by a byte, so it is kept as a third row.
  ai_explain_add(2, "　門前は断ヤオより牌効率を重視し、立直を考えてもいい ");
  EXPECT_EQ(3, ai_explain_count[2]);
}

TEST_F(Explain, AFullLogDropsEveryFurtherLine) {
  for (int i = 0; i < 19; i++) ai_explain_add(1, ("・line " + std::to_string(i)).c_str());
  EXPECT_EQ(20, ai_explain_count[1]);
  // A full log refuses the new text; it does not push an old row out.
  ai_explain_add(1, "・one more");
  EXPECT_EQ(20, ai_explain_count[1]);
  for (int i = 0; i < 20; i++) EXPECT_NE("・one more", line(1, i));
  // Clearing does not restore the tag. The next add does, so the text goes to row 1.
  ai_explain_clear(1);
  ai_explain_add(1, "・one more");
  EXPECT_EQ("・one more", line(1, 1));
}

TEST_F(Explain, TextsOf254ShiftJisBytesAreRefused) {
  // 254 bytes is refused before anything is written, not even the tags.
  ai_explain_add(0, std::string(254, 'a').c_str());
  EXPECT_EQ(0, ai_explain_count[0]);
  // 253 bytes is accepted. As the first write it also adds the tag, hence count 2.
  ai_explain_add(0, std::string(253, 'a').c_str());
  EXPECT_EQ(2, ai_explain_count[0]);
  EXPECT_EQ(std::string(253, 'a'), line(0, 1));
  std::string wide;
  for (int i = 0; i < 127; i++) wide += "牌";  // 254 bytes in Shift-JIS, 381 in UTF-8
  EXPECT_EQ(254, sjis_length(wide.c_str()));
  ai_explain_add(0, wide.c_str());
  EXPECT_EQ(2, ai_explain_count[0]);
  // Dropping one kanji (3 UTF-8 bytes, 2 Shift-JIS bytes) and appending one ASCII byte gives 126 ×
  // 2 + 1 = 253 Shift-JIS bytes.
  wide.resize(wide.size() - 3);
  wide += "a";  // 253 bytes
  ai_explain_add(0, wide.c_str());
  EXPECT_EQ(3, ai_explain_count[0]);
  EXPECT_EQ(wide, line(0, 2));
}

TEST_F(Explain, SeatsOutsideTheTableAddNothing) {
  ai_explain_add(4, "・x");
  ai_explain_add(-1, "・x");
  ai_explain_add(0, nullptr);
  for (int s = 0; s < 4; s++) EXPECT_EQ(0, ai_explain_count[s]);
}

TEST_F(Explain, LayoutIsBottomAlignedInItsBand) {
  option.show_ai_explain = 1;
  ai_explain_add(3, "・a");
  ai_explain_add(3, "・b");
  ai_explain_item items[AI_EXPLAIN_LINES];
  for (int ukeire : {1, 0}) {
    option.show_ukeire = ukeire;
    // 400 lies inside the 361..599 band bounded in the next test. The count includes the tag row:
    // tag plus two lines is 3.
    ASSERT_EQ(3, ai_explain_layout(3, 400, items));
    // With show_ukeire on, the bottom row sits 40 higher. Shorter logs stack upward from it, 24
    // apart.
    const int last = ukeire ? 564 : 604;
    EXPECT_EQ(last, items[2].y);
    EXPECT_EQ(last - 24, items[1].y);
    EXPECT_EQ(last - 48, items[0].y);
    for (int i = 0; i < 3; i++) EXPECT_EQ(120, items[i].x);
    EXPECT_STREQ("[ COM26 ]", items[0].text);
    EXPECT_STREQ("・b", items[2].text);
  }
  // A full log starts at the top of its block.
  for (int i = 0; i < 17; i++) ai_explain_add(3, ("・" + std::to_string(i)).c_str());
  option.show_ukeire = 0;
  ASSERT_EQ(20, ai_explain_layout(3, 400, items));
  // A full 20-row log is top-aligned: row 0 sits at 148, and 148 + 19 × 24 = 604 puts row 19 on
  // the same bottom line.
  EXPECT_EQ(40 + 108, items[0].y);
  EXPECT_EQ(604, items[19].y);
}

TEST_F(Explain, LayoutShowsOnlyInTheBandAndWhenSwitchedOn) {
  option.show_ai_explain = 1;
  ai_explain_add(0, "・a");
  ai_explain_item items[AI_EXPLAIN_LINES];
  // Both band edges are excluded: 360 and 600 give no items, while 361 and 599 give the tag and
  // the line.
  EXPECT_EQ(0, ai_explain_layout(0, 360, items));
  EXPECT_EQ(2, ai_explain_layout(0, 361, items));
  EXPECT_EQ(2, ai_explain_layout(0, 599, items));
  EXPECT_EQ(0, ai_explain_layout(0, 600, items));
  EXPECT_EQ(0, ai_explain_layout(4, 400, items));
  option.show_ai_explain = 0;
  EXPECT_EQ(0, ai_explain_layout(0, 400, items));
  // An empty log draws nothing.
  option.show_ai_explain = 1;
  // A cleared log has no tag row until the next add, so there is nothing to draw.
  ai_explain_clear(0);
  EXPECT_EQ(0, ai_explain_layout(0, 400, items));
}
