// Payments counted from fu and han below the limit hands: each rounded up to 100 and capped
// at mangan, the figures the point table of the help pages shows.
#include <gtest/gtest.h>

#include "core/score.h"

namespace {

TEST(PaymentsFromBase, RonsAndTsumosRoundUpAndStopAtMangan) {
  struct Case {
    int32_t fu, han, dealer, tsumo;
    int64_t ron, from_dealer, from_other;
    int32_t capped;
  };
  const Case cases[] = {
      {30, 1, 0, 0, 1000, 0, 0, 0},       {30, 3, 0, 0, 3900, 0, 0, 0},
      {30, 4, 0, 0, 7700, 0, 0, 0},       {30, 4, 1, 0, 11600, 0, 0, 0},   // base 1920: no mangan
      {60, 3, 0, 0, 7700, 0, 0, 0},       {60, 3, 1, 0, 11600, 0, 0, 0},
      {40, 4, 0, 0, 8000, 0, 0, 1},       {70, 3, 1, 0, 12000, 0, 0, 1},   // base above 2000
      {25, 2, 0, 0, 1600, 0, 0, 0},       {50, 4, 1, 0, 12000, 0, 0, 1},
      {30, 1, 0, 1, 0, 500, 300, 0},      {30, 4, 0, 1, 0, 3900, 2000, 0},
      {20, 2, 1, 1, 0, 700, 400, 0},      {20, 4, 1, 1, 0, 2600, 1300, 0},
      {40, 4, 0, 1, 0, 4000, 2000, 1},    {110, 1, 0, 1, 0, 1800, 900, 0},
  };
  for (const Case& c : cases) {
    const win_payments p = payments_from_base(c.fu, c.han, c.dealer, c.tsumo);
    EXPECT_EQ(c.ron, p.ron) << c.fu << " fu " << c.han << " han";
    EXPECT_EQ(c.from_dealer, p.from_dealer) << c.fu << " fu " << c.han << " han";
    EXPECT_EQ(c.from_other, p.from_other) << c.fu << " fu " << c.han << " han";
    EXPECT_EQ(c.capped, p.capped) << c.fu << " fu " << c.han << " han";
  }
}

}  // namespace
