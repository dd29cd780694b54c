/*
 * Builds the riichi test position and runs each row case against it. quiet() loads seat 1's hand,
 * river and tenpai record 0, and then a case's prepare() edits that record, the scores or the
 * round through the helpers here. The test checks which row of the riichi chain decides, and the
 * result, reason code and explain lines of ai_riichi_decide. It then replays the same setup on a
 * reset table for each flip and expects a later row to decide.
 */
#include "tests/ai_policy/riichi_cases.h"

#include "ai/base/explain.h"
#include "ai/policy/policy.h"
#include "ai/policy/riichi_frame.h"

namespace riichi_cases {

using namespace ai_test;

ai_tenpai_cand& rec() { return ai_tenpai_table[0]; }

void scores(int32_t s0, int32_t s1, int32_t s2, int32_t s3) {
  points(0, s0);
  points(1, s1);
  points(2, s2);
  points(3, s3);
}

void waits(const char* w) {
  const int32_t slot = rec().slot;
  for (int32_t& t : ai_tenpai_machi[slot]) t = 0;
  const std::vector<tile_spec> list = tiles(w);
  // At most 13 waits are stored. The row is zeroed first so that a shorter list leaves no old
  // codes: a two-tile list such as "14m" writes two codes and eleven zeros.
  for (size_t i = 0; i < list.size() && i < 13; i++) ai_tenpai_machi[slot][i] = list[i].code;
}

void single_wait(const char* w) {
  waits(w);
  rec().machi_type = 1;
  rec().machi_kinds = 1;
  rec().machi_left = 3;
}

void one_wait(const char* w, int32_t type) {
  single_wait(w);
  rec().machi_type = type;
}

void rehand(const char* hand_text) {
  // hand() and analyze() rebuild the tenpai table, so the record and its waits are copied first
  // and written back afterwards. Only the tile in the kept slot is taken from the new hand.
  const ai_tenpai_cand keep = rec();
  int32_t keep_waits[13];
  for (int32_t i = 0; i < 13; i++) keep_waits[i] = ai_tenpai_machi[keep.slot][i];
  hand(1, hand_text);
  analyze(1);
  chosen_tenpai(1, keep.slot, "");
  rec() = keep;
  rec().hai = seat_tehai[1].hai[keep.slot];
  for (int32_t i = 0; i < 13; i++) ai_tenpai_machi[keep.slot][i] = keep_waits[i];
  seat_tehai[1].discard_slot = keep.slot;
}

void riichi_at(int32_t s) { riichi(s); }

void turns(int32_t n) {
  static const char* const kRiver[] = {"1z", "9m", "2z", "8p", "3z", "1s", "4z", "9p", "6z",
                                       "7z", "1p", "2p", "8s", "7m", "8m", "9s", "7s", "6m"};
  std::string r;
  // n is capped at 18, the length of kRiver.
  for (int32_t i = 0; i < n && i < 18; i++) r += std::string(kRiver[i]) + " ";
  river(1, r.c_str());
}

void all_last_child() { round(1, 3); }
void all_last_dealer() { round(1, 1, 0, 0, 2); }

void dealer() {
  round(0, 1);
  chara(1, 24);
}

void leading() { scores(26000, 31000, 25000, 23000); }

void quiet() {
  scores(26000, 24000, 25000, 23000);
  hand(1, "123m456p789s23m55z+9s");
  turns(7);
  analyze(1);
  ai_tenpai_cand& r = chosen_tenpai(1, 13, "14m");
  r.yaku_state = 2;
  r.machi_left = 2;
  r.machi_kinds = 2;
  r.han_max = 1;
  r.ten_max = 10;
  r.han_min = 1;
  r.ten_min = 10;
  r.fu = 30;
  r.machi_type = 0;
  seat_tehai[1].discard_slot = 13;
}

int32_t deciding_row() {
  const riichi_row* r = riichi_deciding_row(riichi_situation_of(1));
  return r == nullptr ? 0 : r->row;
}

bool row_holds(int32_t n) {
  for (int32_t i = 0; i < riichi_chain_size(); i++) {
    const riichi_row& r = riichi_chain_row(i);
    // A row without a holds function counts as holding. Only the first row numbered n is tested.
    if (r.row == n) return r.holds == nullptr || r.holds(riichi_situation_of(1));
  }
  // No row in the chain has number n, so the test fails here instead of quietly returning false.
  ADD_FAILURE() << "no row " << n;
  return false;
}

TEST_P(RiichiCase, FiresAndStopsFiringWithOneConditionFlipped) {
  const row_case& c = GetParam();
  quiet();
  c.prepare();
  EXPECT_EQ(c.row, deciding_row());
  // The decision as the turn asks for it: the chosen discard's slot stays set.
  current_seat = 1;
  ai_explain_clear(1);
  const int32_t result = ai_riichi_decide(1, 0);
  EXPECT_EQ(c.result, result);
  EXPECT_EQ(c.code, seat(1).ai_riichi_reason);
  EXPECT_EQ(c.lines, lines(1));
  for (const flip& f : c.flips) {
    // Each flip starts from a reset table and repeats quiet() and then prepare(), so flips never
    // stack on one another.
    reset_table();
    quiet();
    c.prepare();
    f.change();
    EXPECT_GT(deciding_row(), c.row) << "flipped: " << f.name;
  }
}

}  // namespace riichi_cases
