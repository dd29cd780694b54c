// The riichi rows' tables of cases: a quiet position that no row before the last one takes,
// and a case per row that changes what the row asks for, decides, and then flips one of its
// conditions at a time to show that the row stops firing (no earlier row takes the hand).
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "ai/base/tenpai_table.h"
#include "ai/policy/riichi_frame.h"
#include "tests/ai_support/ai_table.h"

namespace riichi_cases {

using strings = std::vector<std::string>;

// Record 0 of the tenpai table: the chosen discard the rows read.
ai_tenpai_cand& rec();
void scores(int32_t s0, int32_t s1, int32_t s2, int32_t s3);
// The waits of the chosen discard, replacing those listed ("14m", "2z").
void waits(const char* w);
// One single wait on w with 3 tiles left.
void single_wait(const char* w);
// A wait of one kind on w with 3 tiles left, of type: 2 edge, 3 closed, 4 seven pairs.
void one_wait(const char* w, int32_t type);
// A new hand for seat 1 (and its analysis), keeping the chosen record's fields, its waits and
// the discard slot; the river and the table stay.
void rehand(const char* hand_text);
// The other seat s declares riichi (with its stick on the table).
void riichi_at(int32_t s);
// Seat 1's river holds n discards (its turn number), none of them a tile of the quiet hand's
// waits.
void turns(int32_t n);
// The round is the all-last hand with seat 1 as a child (dealer seat 3), or as its dealer.
void all_last_child();
void all_last_dealer();
// Seat 1 deals the East round; its character has no trait that asks for riichi.
void dealer();
// Seat 1 leads (26,000, 31,000, 25,000, 23,000).
void leading();

// Seat 1 decides in the East round, dealer seat 0, on its 8th turn: 24,000 points in third
// place (26,000, 24,000, 25,000, 23,000), nobody in riichi, the hand 123m 456p 789s 23m 55z
// with 9s drawn and discarded (slot 13), a two-sided wait 1m-4m of 2 tiles, 1 han for 1,000,
// a yaku on every wait, 30 fu. No row takes it before the last one (205).
void quiet();

// The row that decides the seat's riichi now, by its number (0 when none).
int32_t deciding_row();
// Whether the condition of row n (its first entry) holds for seat 1 now, whatever decides.
bool row_holds(int32_t n);

using setup = void (*)();
struct flip {
  const char* name;
  setup change;
};
struct row_case {
  const char* name;
  setup prepare;
  int32_t row;
  int32_t code;
  int32_t result;
  strings lines;
  std::vector<flip> flips;
};
inline std::ostream& operator<<(std::ostream& os, const row_case& c) { return os << c.name; }

// quiet(), c.prepare(), then the decision; each flip on a fresh table after the same steps.
class RiichiCase : public ai_test::AiTest, public ::testing::WithParamInterface<row_case> {};

}  // namespace riichi_cases
