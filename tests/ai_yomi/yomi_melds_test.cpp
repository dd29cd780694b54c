// What a seat's melds still allow: naki.yomi_yaku, the tiles it cannot win on, the tiles its
// yaku need, and the yakuman its melds threaten.
#include "tests/ai_support/ai_table.h"

#include "ai/policy/yomi.h"

namespace {

using namespace ai_test;
using YomiMelds = AiTest;

// Seat 1 sits south in the East round: its value tiles are 1z, 2z and the dragons.
constexpr const char* VALUE_TILES_TWICE = "1122556677z";

struct meld_case {
  const char* name;
  const char* melds;
  const char* also_seen;
  int32_t kans_on_table;
  int32_t yomi_yaku;
  const char* no_agari;
  const char* kikenhai;
};

class MeldCases : public AiTest, public ::testing::WithParamInterface<meld_case> {};

TEST_P(MeldCases, YakuLeftNoWinAndNeededTiles) {
  const meld_case& c = GetParam();
  melds(1, c.melds);
  wall(60, c.kans_on_table);
  read_table(1, c.also_seen);
  EXPECT_EQ(c.yomi_yaku, seat_naki[1].yomi_yaku);
  EXPECT_EQ(c.no_agari, marked(1, &yomi::no_agari));
  EXPECT_EQ(c.kikenhai, marked(1, &yomi::kikenhai));
}

std::string value_twice_and(const char* more) { return std::string(VALUE_TILES_TWICE) + more; }

const std::string chanta_seen = value_twice_and("9p");
const std::string sanshoku_seen = value_twice_and("222s");
const std::string ittsu_seen = value_twice_and("777s");
const std::string sanankou_seen = value_twice_and("3333m11p");
const std::string full_pon_seen = value_twice_and("7s");
const std::string yaochuu_three = "111p999s";

INSTANTIATE_TEST_SUITE_P(
    Yomi, MeldCases,
    ::testing::Values(
        // West is no value tile of seat 1: only a value tile can still give it a yaku, so
        // the value tiles are wanted and the tiles with three copies out cannot win.
        meld_case{"OnlyYakuhai", "pon 3z, chi 7p, pon 3m", "", 0, 7, "3m3z", "12567z"},
        meld_case{"Nothing", "pon 3z, chi 7p, pon 3m, chi 4s", "", 0, 99,
                  "123456789m123456789p123456789s1234567z", ""},
        meld_case{"YakuhaiAndTanyao", "chi 2m, chi 5p, chi 3s", yaochuu_three.c_str(), 0, 0, "1p9s", ""},
        meld_case{"OnlyTanyao", "chi 2m, chi 4p, pon 8s", VALUE_TILES_TWICE, 0, 4, "19m19p19s1234567z", ""},
        meld_case{"OnlyToitoi", "pon 1m, pon 5p, pon 8s", VALUE_TILES_TWICE, 0, 24, "1m5p8s", ""},
        // Every 9p out: the 7p and 8p can only join a 7-8-9 run, no longer.
        meld_case{"OnlyChanta", "chi 1m, pon 9p, chi 7s", chanta_seen.c_str(), 0, 22, "456m45678p456s", ""},
        // The circles flush is suspected as well: its suit and the live honour are dangerous.
        meld_case{"OnlyHonitsu", "chi 1p, pon 5p, pon 3z", VALUE_TILES_TWICE, 0, 40, "123456789m123456789s",
                  "123456789p4z"},
        meld_case{"OnlySanshoku", "chi 2m, chi 2p, pon 3z", sanshoku_seen.c_str(), 0, 20, "", "2s"},
        meld_case{"OnlyIttsu", "chi 1s, chi 4s, pon 5m", ittsu_seen.c_str(), 0, 21, "", "7s"},
        meld_case{"OnlySanshokuDoukou", "pon 2m, pon 2p, chi 1s", VALUE_TILES_TWICE, 0, 27, "", "2s"},
        meld_case{"OnlySankantsu", "minkan 1m, minkan 5p, chi 3s", VALUE_TILES_TWICE, 2, 32, "", ""},
        // Two more kans by other seats would end the hand before a third kan of this one.
        meld_case{"SankantsuAfterOtherKans", "minkan 1m, minkan 5p, chi 3s", VALUE_TILES_TWICE, 4, 99,
                  "123456789m123456789p123456789s1234567z", ""},
        meld_case{"SankantsuBesideAPonThatCanGrow", "minkan 1m, minkan 5p, chi 3s, pon 7s", "", 2, 32, "", ""},
        meld_case{"SankantsuBesideAPonWhoseLastCopyIsOut", "minkan 1m, minkan 5p, chi 3s, pon 7s",
                  full_pon_seen.c_str(), 2, 99, "123456789m123456789p123456789s1234567z", ""},
        meld_case{"OnlySanankou", "ankan 1m, chi 3s", sanankou_seen.c_str(), 0, 25, "", ""},
        meld_case{"SanankouBesideTwoOpenMelds", "ankan 1m, chi 3s, pon 9p", VALUE_TILES_TWICE, 0, 99,
                  "123456789m123456789p123456789s1234567z", ""}),
    [](const ::testing::TestParamInfo<meld_case>& c) { return std::string(c.param.name); });

TEST_F(YomiMelds, ASeatWithoutMeldsIsReadAsAnythingGoes) {
  river(1, "1z 9m 5p 3s 7p 2z");
  read_table(1, VALUE_TILES_TWICE);
  EXPECT_EQ(0, seat_naki[1].yomi_yaku);
  EXPECT_EQ("", marked(1, &yomi::no_agari));
  EXPECT_EQ("", marked(1, &yomi::kikenhai));
}

TEST_F(YomiMelds, NoYakuLeftMakesEveryTileSafeUntilTheLastDiscard) {
  melds(1, "pon 3z, chi 7p, pon 3m, chi 4s");
  read_table(1);
  EXPECT_EQ("123456789m123456789p123456789s1234567z", marked(1, &yomi::anpai));
  EXPECT_EQ("3m3z", marked(1, &yomi::anpai_base)) << "four melds: three copies out are safe anyway";
  // The last live tile drawn: a discard now can win by the last-discard yaku.
  wall(122);
  read_table(1);
  EXPECT_EQ("123456789m123456789p123456789s1234567z", marked(1, &yomi::no_agari));
  EXPECT_EQ("3m3z", marked(1, &yomi::anpai));
}

TEST_F(YomiMelds, NeededTilesSafeOrPassedAreNotMarked) {
  melds(1, "chi 2m, chi 2p, pon 3z");
  read_table(1, value_twice_and("222s333s").c_str());
  EXPECT_EQ(20, seat_naki[1].yomi_yaku);
  EXPECT_EQ("23s", marked(1, &yomi::kikenhai));
  flags(1, &yomi::passed, "2s");
  flags(1, &yomi::doujun_furiten, "3s");
  read_table(1, value_twice_and("222s333s").c_str());
  EXPECT_EQ("", marked(1, &yomi::kikenhai));
}

// Only value tiles and an outside hand are left: the seat is taken to wait on a value tile
// only when its early discards held two terminals (an outside hand throws none).
TEST_F(YomiMelds, YakuhaiByEliminationNeedsEarlyTerminalsBeforeAnOutsideHand) {
  melds(1, "chi 1m, chi 7p, pon 9s");
  river(1, "4m 5s 6p 1z");
  read_table(1, "555p");
  EXPECT_EQ(0, seat_naki[1].yomi_yaku);
  EXPECT_EQ("5p", marked(1, &yomi::no_agari)) << "value tiles and chanta left: middles with three out";
  EXPECT_EQ("", marked(1, &yomi::kikenhai));

  river(1, "1s 5s 9m 1z");
  flags(1, &yomi::passed, "2z");  // passing does not stop this reading
  read_table(1, "555p");
  EXPECT_EQ("2567z", marked(1, &yomi::kikenhai)) << "east is safe: it stands in the river";
}

// Three melds that may still make three-colour triplets: not taken to wait on a value tile.
TEST_F(YomiMelds, YakuhaiByEliminationNotWhileTripletsOfOneNumberMayComeTogether) {
  melds(1, "pon 1m, pon 1p, chi 7s");
  river(1, "1s 9m 5s 4p");
  read_table(1);
  EXPECT_EQ("", marked(1, &yomi::kikenhai));
}

// An open hand of two suits mixing edges and middles, no value tile: a live value-tile dora
// is dangerous, even when it has passed the seat.
TEST_F(YomiMelds, OpenMixedHandFearsALiveValueTileDora) {
  dora("4z");  // east is dora
  melds(1, "chi 1m, chi 4p");
  flags(1, &yomi::passed, "1z");
  read_table(1);
  EXPECT_EQ("1z", marked(1, &yomi::kikenhai));
  read_table(1, "1z");
  EXPECT_EQ("1z", marked(1, &yomi::kikenhai)) << "one copy out";
  read_table(1, "11z");
  EXPECT_EQ("", marked(1, &yomi::kikenhai)) << "two copies out";

  // Without a dora among the value tiles the two melds are not enough.
  reset_table();
  melds(1, "chi 1m, chi 4p");
  read_table(1);
  EXPECT_EQ("", marked(1, &yomi::kikenhai));
  // A third meld is.
  melds(1, "pon 9s");
  read_table(1);
  EXPECT_EQ("12567z", marked(1, &yomi::kikenhai));
}

TEST_F(YomiMelds, TwoDragonMeldsMakeTheThirdDragonDangerous) {
  melds(2, "pon 5z, pon 6z");
  read_table(1);
  EXPECT_EQ("7z", marked(2, &yomi::kikenhai));
  for (int s : {0, 1, 3}) EXPECT_EQ("", marked(s, &yomi::kikenhai)) << s;

  read_table(1, "777z");
  EXPECT_EQ("", marked(2, &yomi::kikenhai)) << "three copies out";
  flags(2, &yomi::passed, "7z");
  read_table(1);
  EXPECT_EQ("", marked(2, &yomi::kikenhai)) << "passed";
  seat_yomi[2].passed[37] = 0;
  flags(2, &yomi::doujun_furiten, "7z");
  read_table(1);
  EXPECT_EQ("", marked(2, &yomi::kikenhai)) << "safe";
}

TEST_F(YomiMelds, ThreeWindMeldsMakeTheFourthWindDangerous) {
  melds(3, "pon 1z, pon 2z, pon 3z");
  read_table(1);
  EXPECT_EQ("4z", marked(3, &yomi::kikenhai));
  read_table(1, "444z");
  EXPECT_EQ("", marked(3, &yomi::kikenhai));
}

}  // namespace
