// Whole hands through the turn controller and the discard scene, with a stand-in for the
// deal and draw scenes and a human who always throws the drawn tile and passes every claim. The
// COMs discard by the rules built so far (keeping tenpai when they can) or by the fallbacks; they
// win by tsumo and by ron through the flow.
#include <cstring>
#include <string>

#include "ai/schedule/com_schedule.h"
#include "core/random.h"
#include "tests/turn/turn_fixture.h"

namespace {

struct hand_outcome {
  int end_scene = 0;
  int frames = 0;
  int tsumo = 0;  // 1 when a COM won by tsumo
  int ron = 0;    // 1 when a ron was settled
};

// Deals from the wall the set-up built.
void deal() {
  for (int i = 0; i < YAMA_TILES; i++) yama[i] = yama_src[i];
  for (int s = 0; s < SEATS; s++) {
    std::memset(&seat_tehai[s], 0, sizeof(tehai));
    seat_tehai[s].discard_slot = DISCARD_NONE;
    for (int i = 0; i < 13; i++) {
      const yama_hai& y = yama[13 * ((s - oya + 4) % 4) + i];
      seat_tehai[s].hai[i] = y.hai;
      seat_tehai[s].aka[i] = y.aka;
    }
    tehai_sort(s);
  }
  yama_pos = 52;
  dora_count = 1;
  current_seat = oya;
  scene_code = SCENE_DRAW;
  scene_step = 0;
}

// Plays the hand out from its first draw.
hand_outcome play() {
  hand_outcome out;
  for (out.frames = 1; out.frames < 5000; out.frames++) {
    switch (scene_code) {
      case SCENE_DRAW: {
        // What the draw scene does for the flow: the hand in order, the draw in slot 13.
        const int s = current_seat;
        tehai_sort(s);
        seat_tehai[s].hai[13] = yama[yama_pos].hai;
        seat_tehai[s].aka[13] = yama[yama_pos].aka;
        yama_pos++;
        std::memset(seat_yomi[s].doujun_furiten, 0, sizeof seat_yomi[s].doujun_furiten);
        seat_tehai[s].discard_slot = 13;
        scene_code = SCENE_TURN;
        scene_step = 0;
        break;
      }
      case SCENE_TURN:
        scene_turn();
        if (scene_code == SCENE_AGARI) out.tsumo = 1;
        break;
      case SCENE_HUMAN_TURN:
        seat_tehai[0].discard_slot = 13;
        scene_code = SCENE_DISCARD;
        scene_step = 0;
        break;
      case SCENE_HUMAN_CLAIM:
        // The human passes every claim, as the pass button does.
        scene_code = scene_return;
        ai_hint_claim = CLAIM_NONE;
        break;
      case SCENE_DISCARD:
        scene_discard();
        if (scene_code == SCENE_AGARI) out.ron = 1;
        break;
      default:
        out.end_scene = scene_code;
        return out;
    }
  }
  return out;
}

class FlowTest : public TurnTable {};

// The reason code of a discard names a rule whose registry line is built, or a fallback.
bool from_a_built_rule_or_a_fallback(int32_t r) {
  if (r == 0 || r == AI_REASON_FALLBACK_EDGE || r == AI_REASON_FALLBACK_TSUMOGIRI) return true;
  if (r == AI_REASON_TENPAI) return COM_RULE_INFO[COM_RULE_TENPAI_FORM].built != 0;
  // 910-919 and 920-929 (through its safety scorer) are the defence chooser's.
  if (r >= 910 && r < 930) return COM_RULE_INFO[COM_RULE_DEFENCE].built != 0;
  const std::string prefix = "ai_rule_" + std::to_string(r / 10 * 10) + "_";
  for (int32_t id = 0; id < COM_RULE_COUNT; id++)
    if (std::strncmp(COM_RULE_INFO[id].name, prefix.c_str(), prefix.size()) == 0)
      return COM_RULE_INFO[id].built != 0;
  return false;
}

TEST_F(FlowTest, RandomHandsEndAndKeepEveryTile) {
  option.discard_speed = 5;
  int draws = 0, tenpai_kept = 0;
  for (int seed = 1; seed <= 30; seed++) {
    mj_srand(static_cast<uint32_t>(seed));
    kyoku_setup(KYOKU_SETUP_NEW_MATCH);
    deal();
    const hand_outcome o = play();
    ASSERT_NE(o.end_scene, 0) << "seed " << seed << " never ended";
    if (o.end_scene == SCENE_AGARI) {
      EXPECT_NE(agari.winner, SEAT_HUMAN);  // the human never declares in this driver
      EXPECT_EQ(agari_eval[4].has_yaku, 1);
    }
    if (o.end_scene == SCENE_RYUUKYOKU) {
      draws++;
      EXPECT_EQ(yama_pos, 122);
    }
    // Every COM discard came from a built rule or from the fallbacks.
    for (int s = 1; s < SEATS; s++) {
      const int r = seat_player[s].ai_reason;
      EXPECT_TRUE(from_a_built_rule_or_a_fallback(r)) << r;
      if (r == AI_REASON_TENPAI) tenpai_kept++;
    }
    // No tile appeared or vanished: every tile drawn from the live wall or after a kan is in a
    // hand, a river or a meld (a called discard counted once, in its meld).
    int held = 0, thrown = 0, melded = 0, called = 0;
    for (int s = 0; s < SEATS; s++) {
      for (int i = 0; i < 14; i++) held += seat_tehai[s].hai[i] != 0;
      thrown += seat_kawa[s].count;
      for (int i = 0; i < seat_kawa[s].count; i++) called += seat_kawa[s].called[i] != 0;
      for (int j = 0; j < 4; j++) {
        const int type = seat_naki[s].type[j];
        if (seat_naki[s].hai[j] != 0) melded += type == NAKI_CHI || type == NAKI_PON ? 3 : 4;
      }
    }
    EXPECT_EQ(held + thrown + melded - called, yama_pos + kan_count) << "seed " << seed;
  }
  EXPECT_GT(draws, 0);
  EXPECT_GT(tenpai_kept, 0) << "no COM ever kept tenpai";
}

class StackedHand : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    option.discard_speed = 5;
    mj_srand(7);
    kyoku_setup_reset();  // the same wall (and dora) whichever tests ran before
    kyoku_setup(KYOKU_SETUP_NEW_MATCH);
    oya = 0;
    deal();
    kyoku_interrupted = 1;  // not the first go-around: no tenhou, chiihou or renhou
    hand(0, "159m159p159s1357z");
    hand(3, "159m159p159s2467z");
    yama[52].hai = 37;  // the human's draw, thrown at once
    yama[52].aka = 0;
  }
};

TEST_F(StackedHand, ComWinsByTsumo) {
  hand(1, "234m456p678s345s2p");
  hand(2, "159m159p159s2467z");
  yama[53].hai = 12;  // seat 1 draws its 2p
  const hand_outcome o = play();
  EXPECT_EQ(o.end_scene, SCENE_AGARI);
  EXPECT_EQ(o.tsumo, 1);
  EXPECT_EQ(agari.winner, 1);
  EXPECT_EQ(agari.tsumo, 1);
}

TEST_F(StackedHand, ComWinsByRonOnATenpaiDiscard) {
  hand(1, "234m456p678s2345s");   // draws the 6p and keeps tenpai by throwing the 2s
  hand(2, "234m345p678p34s66s");  // waits on 2s and 5s, all simples
  yama[53].hai = 16;
  const hand_outcome o = play();
  EXPECT_EQ(o.end_scene, SCENE_AGARI);
  EXPECT_EQ(o.ron, 1);
  EXPECT_EQ(agari.winner, 2);
  EXPECT_EQ(agari.houjuu_seat, 1);
  EXPECT_EQ(agari.hai, 22);
  EXPECT_EQ(seat_player[1].ai_reason, AI_REASON_TENPAI);
}

TEST_F(StackedHand, ComWinsByRonOnAnHonourDiscard) {
  hand(1, "234m456p679s234s1z");  // a lone honour: the honour rule throws it
  hand(2, "345m345p678p11z55s");  // waits on the east (the round wind) and the 5s
  yama[53].hai = 15;              // seat 1 draws a 5p, two from tenpai, and throws the east
  const hand_outcome o = play();
  EXPECT_EQ(o.end_scene, SCENE_AGARI);
  EXPECT_EQ(o.ron, 1);
  EXPECT_EQ(agari.winner, 2);
  EXPECT_EQ(agari.houjuu_seat, 1);
  EXPECT_EQ(agari.hai, 31);
  EXPECT_EQ(seat_player[1].ai_reason, 150);
}

TEST_F(StackedHand, ComWinsByRonOnARuleDiscard) {
  // Draws a 9s: of the two lone tiles the 2m goes, keeping tenpai on 3s, 6s and 9s.
  hand(1, "2m456p789p345s678s");
  hand(2, "34m345p678p345s55p");  // pinfu and tanyao, waits on the 2m and the 5m
  yama[53].hai = 29;
  const hand_outcome o = play();
  EXPECT_EQ(o.end_scene, SCENE_AGARI);
  EXPECT_EQ(o.ron, 1);
  EXPECT_EQ(agari.winner, 2);
  EXPECT_EQ(agari.houjuu_seat, 1);
  EXPECT_TRUE(from_a_built_rule_or_a_fallback(seat_player[1].ai_reason));
  EXPECT_LT(seat_player[1].ai_reason, AI_REASON_FALLBACK_EDGE);
}

}  // namespace
