// The human's hint right after a call: the AI's suggestion never points at a tile the call
// forbids (kuikae not allowed), so following the arrow never costs the win.
#include "ai/schedule/discard_decide.h"
#include "tests/human/human_fixture.h"

namespace {

class HintAfterCall : public HumanTable {
 protected:
  // Seat 3 discards t, the human calls it and the turn controller hands the human the turn.
  static void call_and_turn(const char* hand_text, int t, int kind, int variant) {
    quiet_hands();
    hand(0, hand_text);
    test_discard(3, t);
    current_seat = 3;
    seat_player[0].claim = kind;
    seat_player[0].claim_variant = variant;
    ASSERT_EQ(1, discard_calls(3));
    ASSERT_EQ(0, current_seat);
    scene_delay = 0;
    scene_turn();
    ASSERT_EQ(SCENE_HUMAN_TURN, scene_code);
  }
  // The discard the AI itself chooses for the human's hand as it stands.
  static int ai_choice() {
    ai_analyze(0, 0);
    ai_discard_decide(0);
    return seat_tehai[0].hai[seat_tehai[0].discard_slot];
  }
};

// Every hand keeps a single north (34) beside three sets and a chun triplet: after the call the
// AI would wait on north or on the tile the call forbids, and prefers the honour's wait.
TEST_F(HintAfterCall, NeverPointsAtTheTileTheCallForbids) {
  struct Case {
    const char* what;
    const char* hand;
    int t, kind, variant;
    int kuikae_allowed;
    int ai_pick, hint;
  };
  const Case cases[] = {
      {"chi of the low tile, holding it again", "234m567m777z4z123s", 21, CLAIM_CHI, 0, 0, 21, 34},
      {"chi of the low tile, holding its suji", "234m567m777z4z234s", 21, CLAIM_CHI, 0, 0, 24, 34},
      {"chi of the middle tile, holding it again", "234m567m777z4z456s", 25, CLAIM_CHI, 1, 0, 25, 34},
      {"chi of the high tile, holding it again", "234m567m777z4z789s", 29, CLAIM_CHI, 2, 0, 29, 34},
      {"chi of the high tile, holding its suji", "234m567m777z4z678s", 29, CLAIM_CHI, 2, 0, 26, 34},
      {"pon, holding the third copy", "234m567m777z4z777p", 17, CLAIM_PON, 0, 0, 17, 34},
      {"kuikae allowed: the AI's own choice", "234m567m777z4z123s", 21, CLAIM_CHI, 0, 1, 21, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh table.
    TearDown();
    SetUp();
    rule.kuikae = c.kuikae_allowed;
    option.player_chombo = 1;  // the default: a kuikae discard is taken and forfeits the win
    call_and_turn(c.hand, c.t, c.kind, c.variant);
    const tehai& h = seat_tehai[0];
    const player& p = seat_player[0];
    ASSERT_GE(ai_hint_slot, 0);
    ASSERT_LT(ai_hint_slot, 14);
    const int hint = ai_hint_slot;
    EXPECT_EQ(c.hint, h.hai[hint]);
    EXPECT_EQ(c.ai_pick, ai_choice()) << "the case as meant: the AI itself picks this tile";
    if (c.kuikae_allowed == 0) {
      EXPECT_TRUE(c.ai_pick == p.kuikae_hai[0] || c.ai_pick == p.kuikae_hai[1]) << "the AI's choice is forbidden";
    }

    // Following the arrow discards without a penalty.
    scene_human_turn();  // the turn's first frame
    click(93 + 37 * hint + 5, 680);
    EXPECT_EQ(SCENE_DISCARD, scene_code);
    EXPECT_EQ(hint, h.discard_slot);
    EXPECT_EQ(0, p.agari_houki);
    EXPECT_EQ(0, banner_id);
  }
}

}  // namespace
