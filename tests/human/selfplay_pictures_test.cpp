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

struct pictures_case {
  uint32_t seed;
  bool all_com;
};

class SelfPlayPixels : public ::testing::TestWithParam<pictures_case> {};

TEST_P(SelfPlayPixels, DrawingChangesNoStateAndAnUnchangedStateDrawsTheSameBoard) {
  const pictures_case c = GetParam();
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

// Seed 3: the scripted human with the AI's marks and five-second time limits it now and then
// lets run out; seed 8: four COMs.
INSTANTIATE_TEST_SUITE_P(Matches, SelfPlayPixels,
                         ::testing::Values(pictures_case{3, false}, pictures_case{8, true}),
                         [](const ::testing::TestParamInfo<pictures_case>& param) {
                           return param.param.all_com ? std::string("FourComs") : std::string("ScriptedHuman");
                         });

}  // namespace
