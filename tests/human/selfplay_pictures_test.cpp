// Whole matches with every picture drawn in the frame's checking mode: no drawing may change
// the state its picture is drawn from (hands, counters, hover, sounds requested, ...), and a
// frame whose picture state equals the last one drawn must come out as the same board, so the
// frames the game leaves undrawn would have shown nothing new.
#include <gtest/gtest.h>

#include <string>

#include "app/frame.h"
#include "state/match_state.h"
#include "tools/selfplay/selfplay.h"

namespace {

TEST(SelfPlayPixels, DrawingChangesNoStateAndAnUnchangedStateDrawsTheSameBoard) {
  struct Case {
    uint32_t seed;
    bool all_com;
  };
  // Seed 3: the scripted human with the AI's marks and five-second time limits it now and then
  // lets run out; seed 8: four COMs.
  const Case cases[] = {{3, false}, {8, true}};
  for (const Case& c : cases) {
    std::string error;
    ASSERT_TRUE(selfplay_open(&error)) << error;
    frame_set_check(true);
    selfplay_options opt;
    opt.pixels = true;
    opt.all_com = c.all_com;
    selfplay_stats st;
    const int64_t draws = frame_draw_count();
    EXPECT_TRUE(selfplay_match(c.seed, &st, &error, opt)) << c.seed << ": " << error;
    EXPECT_EQ(SCENE_MATCH_END, scene_code);
    EXPECT_STREQ("", frame_check_report()) << "seed " << c.seed;
    EXPECT_GT(frame_draw_count() - draws, st.frames / 2) << "most frames of a match show the table";
    frame_set_check(false);
    selfplay_close();
  }
}

}  // namespace
