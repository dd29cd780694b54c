// The defence chooser's working values and the stretches of its safe-tile chain. Everything
// here lives for one call of ai_defence_choose.
#pragma once
#include <cstdint>

struct defence_context {
  int32_t seat;
  int32_t dora_guard;
  int32_t level;  // the first shanten level the rules accept after the discard
  int32_t threat_level[4];
  int32_t threat_count;
  int32_t strong_threat_level[4];  // threat_level without the medium threats (2 and 3)
  int32_t strong_count;
  int32_t turns_left;         // 1-4, a rough count of the seat's own draws left
  int32_t kokushi_possible;   // another seat could still complete thirteen orphans
  int32_t kokushi_plausible;  // ... and it is not judged unlikely
};

// What a stretch of the chain did: nothing (the chain goes on), chose a discard, or gave the
// fold up without a choice (the chain ends, the choice is left to the later rules).
enum : int32_t { DEFENCE_NEXT = 0, DEFENCE_CHOSEN = 1, DEFENCE_STOP = 2 };

// The keep-the-tenpai test over a tenpai choice: true (with its lines) when the tenpai
// discard is safe enough to stand.
bool defence_keep_tenpai(int32_t seat);
// The threat level of every opponent, their count and the strong-only copy. False when the
// seat folds for the situation (mode 10) and nobody is left to fold against.
bool defence_threat_levels(int32_t seat, defence_context& c);
// The two thirteen-orphans flags.
void defence_kokushi_flags(int32_t seat, defence_context& c);
// Own draws left, 1-4, from the wall position.
int32_t defence_turns_left();
// The line that follows the choice of an honour with all four copies located: how likely
// another seat's thirteen orphans still is.
void defence_explain_kokushi(const defence_context& c);

// ---- The safe-tile rules between the scorer calls, in the chain's order ----
// Each stretch runs its rules in order and reports what it did. The rule numbers each holds:
//   stage1_sure_safe          1000-1030, 1490, 1400-1420         (safe_tile_sure.cpp)
//   stage2_honours            490, 400-420, 20, 30, 9000-9030    (safe_tile_sure.cpp)
//   stage2_pairs_and_suji     50, 60, 70, 80, 440, 450           (safe_tile_sure.cpp)
//   stage3_walls              1200, 200-230, 300, 310, 430-450, 1210  (safe_tile_walls.cpp)
//   stage3_safe_to_all        2000-2230, 320, 330, 460-480, 70-90, 1070, 600-710
//   stage4_one_chance         240-292, 90, 640-670, 800-830      (safe_tile_one_chance.cpp)
//   stage4_give_up            the give-up test of a fold for the situation
//   stage5_own_walls          1600-1630, 1700, 1710              (safe_tile_last.cpp)
//   stage5_give_up_tenpai     the give-up test at tenpai
//   stage5_edges_and_honours  1840-1870, 840-890, 2000, 2010
//   fewest_waits              the fewest-waits chooser
int32_t defence_stage1_sure_safe(const defence_context& c);
int32_t defence_stage2_honours(const defence_context& c);
int32_t defence_stage2_pairs_and_suji(const defence_context& c);
int32_t defence_stage3_walls(const defence_context& c);
int32_t defence_stage3_safe_to_all(const defence_context& c);
int32_t defence_stage4_one_chance(const defence_context& c);
int32_t defence_stage4_give_up(const defence_context& c);
int32_t defence_stage5_own_walls(const defence_context& c);
int32_t defence_stage5_give_up_tenpai(const defence_context& c);
int32_t defence_stage5_edges_and_honours(const defence_context& c);
int32_t defence_fewest_waits(const defence_context& c);
// The fewest-waits chooser's score of every hand slot of the seat (int[14]): how many ways
// the tile could still be waited on, from the located copies of it and its neighbours; lower
// is safer, empty slots 0.
void defence_wait_scores(int32_t seat, int32_t* score);
