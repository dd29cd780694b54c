// Liability on a win worth several yakuman: the liable seat answers for no more
// yakuman than the win pays, whatever its meld was charged with when it was fed.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "state/settings.h"
#include "core/agari.h"
#include "core/score.h"
#include "state/match_state.h"
#include "state/tiles.h"
#include "tests/score/score_fixture.h"

namespace {

constexpr int RON = 0, TSUMO = 1;

// How the liable meld came about: the fourth wind as a pon (big four winds only), the
// fourth wind as the fourth kan (four kans too), or the three dragons as kans with a
// fourth kan of 2m fed by another seat (two liable melds, slots 2 and 3).
enum Shape { WINDS, WIND_KANS, DRAGON_KANS };

struct Case {
  const char* name;
  Shape shape;
  int seat;    // the winner; seat 0 deals
  int liable;  // fed the last meld (for DRAGON_KANS the third dragon; seat 2 fed the fourth kan)
  int tsumo;
  int from;    // discarder of a ron
  int stack;   // rule.yakuman_stack
  int single;  // rule.daisuushii_single
  std::array<int, 4> delta;
};

const Case kCases[] = {
    // A non-dealer wins; seat 0 deals and stands by.
    {"single, tsumo", WINDS, 1, 3, TSUMO, 0, 1, 1, {0, 32000, 0, -32000}},
    {"single unstacked, ron off another", WINDS, 1, 3, RON, 2, 0, 1, {0, 32000, -16000, -16000}},
    {"double stacked, tsumo", WINDS, 1, 3, TSUMO, 0, 1, 0, {0, 64000, 0, -64000}},
    {"double stacked, ron off another", WINDS, 1, 3, RON, 2, 1, 0, {0, 64000, -32000, -32000}},
    {"double unstacked, tsumo", WINDS, 1, 3, TSUMO, 0, 0, 0, {0, 32000, 0, -32000}},
    {"double unstacked, ron off the liable", WINDS, 1, 3, RON, 3, 0, 0, {0, 32000, 0, -32000}},
    {"double unstacked, ron off another", WINDS, 1, 3, RON, 2, 0, 0, {0, 32000, -16000, -16000}},
    {"single with kans stacked, ron off another", WIND_KANS, 1, 3, RON, 2, 1, 1, {0, 64000, -32000, -32000}},
    {"single with kans unstacked, tsumo", WIND_KANS, 1, 3, TSUMO, 0, 0, 1, {0, 32000, 0, -32000}},
    {"double with kans stacked, tsumo", WIND_KANS, 1, 3, TSUMO, 0, 1, 0, {0, 96000, 0, -96000}},
    {"double with kans stacked, ron off the liable", WIND_KANS, 1, 3, RON, 3, 1, 0, {0, 96000, 0, -96000}},
    {"double with kans unstacked, tsumo", WIND_KANS, 1, 3, TSUMO, 0, 0, 0, {0, 32000, 0, -32000}},
    {"double with kans unstacked, ron off the liable", WIND_KANS, 1, 3, RON, 3, 0, 0, {0, 32000, 0, -32000}},
    {"double with kans unstacked, ron off another", WIND_KANS, 1, 3, RON, 2, 0, 0, {0, 32000, -16000, -16000}},

    // The dealer wins.
    {"dealer single, ron off another", WINDS, 0, 2, RON, 1, 1, 1, {48000, -24000, -24000, 0}},
    {"dealer double stacked, tsumo", WINDS, 0, 2, TSUMO, 0, 1, 0, {96000, 0, -96000, 0}},
    {"dealer double unstacked, tsumo", WINDS, 0, 2, TSUMO, 0, 0, 0, {48000, 0, -48000, 0}},
    {"dealer double unstacked, ron off another", WINDS, 0, 2, RON, 1, 0, 0, {48000, -24000, -24000, 0}},
    {"dealer single with kans unstacked, ron off the liable", WIND_KANS, 0, 2, RON, 2, 0, 1, {48000, 0, -48000, 0}},
    {"dealer double with kans stacked, ron off another", WIND_KANS, 0, 2, RON, 1, 1, 0, {144000, -72000, -72000, 0}},
    {"dealer double with kans unstacked, tsumo", WIND_KANS, 0, 2, TSUMO, 0, 0, 0, {48000, 0, -48000, 0}},
    {"dealer double with kans unstacked, ron off another", WIND_KANS, 0, 2, RON, 1, 0, 0, {48000, -24000, -24000, 0}},

    // Two liable melds, seat 3's in slot 2 and seat 2's in slot 3. Without stacking one of them
    // answers for the one yakuman: a liable discarder's own, else the earlier slot's.
    {"two melds stacked, tsumo", DRAGON_KANS, 1, 3, TSUMO, 0, 1, 1, {0, 64000, -32000, -32000}},
    {"two melds stacked, ron off the first liable", DRAGON_KANS, 1, 3, RON, 3, 1, 1, {0, 64000, -16000, -48000}},
    {"two melds stacked, ron off the second liable", DRAGON_KANS, 1, 3, RON, 2, 1, 1, {0, 64000, -48000, -16000}},
    {"two melds stacked, ron off a bystander", DRAGON_KANS, 1, 3, RON, 0, 1, 1, {-32000, 64000, -16000, -16000}},
    {"two melds unstacked, tsumo", DRAGON_KANS, 1, 3, TSUMO, 0, 0, 1, {0, 32000, 0, -32000}},
    {"two melds unstacked, ron off a bystander", DRAGON_KANS, 1, 3, RON, 0, 0, 1, {-16000, 32000, 0, -16000}},
    {"two melds unstacked, ron off the first liable", DRAGON_KANS, 1, 3, RON, 3, 0, 1, {0, 32000, 0, -32000}},
    {"two melds unstacked, ron off the second liable", DRAGON_KANS, 1, 3, RON, 2, 0, 1, {0, 32000, -32000, 0}},
    {"dealer two melds stacked, tsumo", DRAGON_KANS, 0, 3, TSUMO, 0, 1, 1, {96000, 0, -48000, -48000}},
    {"dealer two melds stacked, ron off the first liable", DRAGON_KANS, 0, 3, RON, 3, 1, 1, {96000, 0, -24000, -72000}},
    {"dealer two melds stacked, ron off the second liable", DRAGON_KANS, 0, 3, RON, 2, 1, 1, {96000, 0, -72000, -24000}},
    {"dealer two melds stacked, ron off a bystander", DRAGON_KANS, 0, 3, RON, 1, 1, 1, {96000, -48000, -24000, -24000}},
    {"dealer two melds unstacked, tsumo", DRAGON_KANS, 0, 3, TSUMO, 0, 0, 1, {48000, 0, 0, -48000}},
    {"dealer two melds unstacked, ron off the first liable", DRAGON_KANS, 0, 3, RON, 3, 0, 1, {48000, 0, 0, -48000}},
    {"dealer two melds unstacked, ron off the second liable", DRAGON_KANS, 0, 3, RON, 2, 0, 1, {48000, 0, -48000, 0}},
    {"dealer two melds unstacked, ron off a bystander", DRAGON_KANS, 0, 3, RON, 1, 0, 1, {48000, -24000, 0, -24000}},
};

TEST_F(ScoreTest, PaoChargesNoMoreThanTheYakumanPaid) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    rule.yakuman_stack = c.stack;
    rule.daisuushii_single = c.single;
    if (c.shape == WINDS) {
      put_hand(c.seat, "5m", {{NAKI_PON, 31}, {NAKI_PON, 32}, {NAKI_PON, 33}, {NAKI_PON, 34}}, 5);
      pao_record(c.seat, c.liable, 3, NAKI_PON);
    } else if (c.shape == WIND_KANS) {
      put_hand(c.seat, "5m", {{NAKI_ANKAN, 31}, {NAKI_MINKAN, 32}, {NAKI_MINKAN, 33}, {NAKI_MINKAN, 34}}, 5);
      kan_count = 4;
      pao_record(c.seat, c.liable, 3, NAKI_MINKAN);
    } else {
      put_hand(c.seat, "5m", {{NAKI_MINKAN, 35}, {NAKI_MINKAN, 36}, {NAKI_MINKAN, 37}, {NAKI_MINKAN, 2}}, 5);
      kan_count = 4;
      pao_record(c.seat, c.liable, 2, NAKI_MINKAN);
      pao_record(c.seat, 2, 3, NAKI_MINKAN);
    }
    const naki before = seat_naki[c.seat];

    score_win(c.seat, 5, c.tsumo, c.from);

    int sum = 0;
    for (int s = 0; s < 4; s++) {
      EXPECT_EQ(c.delta[s], seat_player[s].ten_delta) << "seat " << s;
      if (s != c.seat) {
        EXPECT_LE(seat_player[s].ten_delta, 0) << "seat " << s << " gains on another's win";
      }
      sum += seat_player[s].ten_delta;
    }
    EXPECT_EQ(0, sum);
    EXPECT_EQ(agari_ten, seat_player[c.seat].ten_delta);
    // Scoring alone, the win possibly never taken, leaves the liability as recorded.
    for (int m = 0; m < 4; m++) {
      EXPECT_EQ(before.pao_units[m], seat_naki[c.seat].pao_units[m]) << "slot " << m;
      EXPECT_EQ(before.pao_seat[m], seat_naki[c.seat].pao_seat[m]) << "slot " << m;
    }
  }
}

}  // namespace
