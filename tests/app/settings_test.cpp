/*
 * Checks the default rule and option records field by field, and checks that settings_reset
 * returns changed globals to their defaults.
 */
#include <gtest/gtest.h>

#include "state/settings.h"

TEST(Settings, RuleDefaultsAreAllOnButTwoHanMinimumAndKuikae) {
  // The record is read as 31 consecutive int32_t fields; only fields 9 and 15 are expected to be
  // 0.
  const int32_t* fields = reinterpret_cast<const int32_t*>(&RULE_DEFAULTS);
  for (int i = 0; i < 31; i++) EXPECT_EQ((i == 9 || i == 15) ? 0 : 1, fields[i]) << "rule field " << i;
}

TEST(Settings, OptionDefaultsByField) {
  const int32_t want[33] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1,
                            3, 1, 1, 2, 0, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  const int32_t* fields = reinterpret_cast<const int32_t*>(&OPTION_DEFAULTS);
  for (int i = 0; i < 33; i++) EXPECT_EQ(want[i], fields[i]) << "option field " << i;
  EXPECT_EQ(3, OPTION_DEFAULTS.discard_speed);
  EXPECT_EQ(1, OPTION_DEFAULTS.opponent_level);
  EXPECT_EQ(0, OPTION_DEFAULTS.background);
}

TEST(Settings, ResetRestoresDefaults) {
  // One field is changed in each of the three records, so the test confirms that the reset covers
  // all three.
  option.discard_speed = 5;
  rule.kuitan = 0;
  window_settings.clean_exit = 1;
  settings_reset();
  EXPECT_EQ(3, option.discard_speed);
  EXPECT_EQ(1, rule.kuitan);
  EXPECT_EQ(0, window_settings.clean_exit);
}
