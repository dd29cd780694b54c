#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/suit_pattern.h"

#include "core/shanten.h"
#include "core/tile.h"
#include "tests/core/table_fixture.h"

namespace {

struct ShantenCase {
  const char* hand;
  int normal, chiitoi, kokushi;
};

class Shanten : public ::testing::Test {
 protected:
  void SetUp() override { load_pattern_table(); }
};

}  // namespace

// kSkip: the case says nothing about that form.
constexpr int kSkip = -99;

TEST_F(Shanten, ThreeFormsOfConcealedHands) {
  const ShantenCase cases[] = {
      {"123456789m123p11z", -1, 5, 8},       // complete through the east head
      {"123456789m123p1z", 0, 6, 9},         // one east removed: tenpai
      {"19m19p19s12345677z", kSkip, 5, -1},  // thirteen orphans complete
      {"19m19p19s1234567z", kSkip, 6, 0},    // thirteen distinct orphans: tenpai
      {"1122m3344p5566s77z", 3, -1, 10},     // seven distinct pairs
      {"11223344m555666p", -1, 1, 11},       // four pairs and two triplets: 1, not 0
      {"1122334455m6666p", kSkip, 1, 11},    // five pairs and a quadruple
      {"112233m4455p66s12z", 1, 0, 9},       // six pairs and two singles
      {"1122334455m666p", 0, 0, 11},         // 13 tiles: five pairs and a triplet
      {"12345671234567z", 3, -1, 5},         // seven honour pairs
      {"1234567z", 8, 6, 6},                 // honour singles never reduce the normal form
      {"11z", 7, 5, 11},                     // an honour pair counts as a pair
      {"1111z", 6, 5, 11},                   // four copies of an honour count as one triplet
  };
  for (const ShantenCase& c : cases) {
    set_hand_text(0, c.hand);
    shanten_calc(0);
    if (c.normal != kSkip) {
      EXPECT_EQ(c.normal, shanten_normal) << c.hand;
    }
    EXPECT_EQ(c.chiitoi, shanten_chiitoi) << c.hand;
    EXPECT_EQ(c.kokushi, shanten_kokushi) << c.hand;
  }
}

TEST_F(Shanten, FiveCopiesOfATileIsAnOverflow) {
  set_hand_text(0, "123m");
  shanten_calc(0);
  const int blocks = shanten_blocks, pairs = shanten_toitsu;
  set_hand_text(0, "11111m23456p789s");
  shanten_calc(0);
  EXPECT_EQ(8, shanten_normal);
  EXPECT_EQ(6, shanten_chiitoi);
  EXPECT_EQ(13, shanten_kokushi);
  EXPECT_EQ(blocks, shanten_blocks);
  EXPECT_EQ(pairs, shanten_toitsu);
}

TEST_F(Shanten, MeldsCountAsSetsAndRuleOutTheSpecialForms) {
  set_hand_text(2, "123456m789p11z");  // 11 tiles with one meld
  seat_naki[2].hai[0] = 35;
  seat_naki[2].type[0] = NAKI_PON;
  shanten_calc(2);
  EXPECT_EQ(-1, shanten_normal) << "three runs, a pair and a meld: complete";
  EXPECT_EQ(6, shanten_chiitoi);
  EXPECT_EQ(13, shanten_kokushi);

  set_hand_text(2, "1122m3344p5566s7z");
  seat_naki[2].hai[0] = 37;
  seat_naki[2].type[0] = NAKI_ANKAN;
  shanten_calc(2);
  EXPECT_EQ(6, shanten_chiitoi) << "a closed kan also rules out seven pairs";
  EXPECT_EQ(13, shanten_kokushi);
}

TEST_F(Shanten, HeadRecordReplacesRecordZeroOnlyWhenStrictlyLower) {
  // Record 0 reads 7899s as a run (2-shanten, 3 blocks, no pair); the 9s head record
  // reads it as 78 + 99 with the same shanten and 4 blocks, so record 0 stays.
  set_hand_text(0, "123m456p7899s567z");
  shanten_calc(0);
  EXPECT_EQ(2, shanten_normal);
  EXPECT_EQ(3, shanten_blocks);
  EXPECT_EQ(0, shanten_toitsu);
}

TEST_F(Shanten, DrawnTileInSlot13AndHolesAreCounted) {
  set_hand_text(0, "123456789m123p1z");
  seat_tehai[0].hai[13] = 31;  // the drawn tile completes the hand
  shanten_calc(0);
  EXPECT_EQ(-1, shanten_normal);
  seat_tehai[0].hai[4] = 0;  // a hole in the middle is simply not counted
  shanten_calc(0);
  EXPECT_EQ(0, shanten_normal);
}

// Codes that are no tiles (the gaps 10, 20 and 30 between the suits, and anything outside
// 0-37) in a slot read as an empty slot: the result is that of the hand without them.
TEST_F(Shanten, CodesThatAreNoTilesAreSkipped) {
  struct StrayCase {
    const char* hand;
    std::vector<int> strays;  // put into the slots after the hand
    int normal, chiitoi;      // of the hand alone
  };
  const StrayCase cases[] = {
      {"123456789m123p", {10, 10}, 0, 6},    // a pair of 10s would complete four sets
      {"123456789m123p", {20, 20}, 0, 6},
      {"123456789m123p", {30, 30}, 0, 6},
      {"1122m3344p55s", {30, 30}, 3, 1},     // a pair of 30s would make a sixth pair
      {"1122m3344p55s", {10, 20}, 3, 1},
      {"1122m3344p55s4z", {-1}, 3, 1},
      {"1122m3344p55s4z", {38}, 3, 1},
      {"1122m3344p55s4z", {1000}, 3, 1},
      {"111m", {10, 10, 10, 10, 10}, 6, 5},  // five of them are no overflow either
  };
  for (const StrayCase& c : cases) {
    set_hand_text(0, c.hand);
    shanten_calc(0);
    const int blocks = shanten_blocks, pairs = shanten_toitsu, kokushi = shanten_kokushi;
    ASSERT_EQ(c.normal, shanten_normal) << c.hand;
    ASSERT_EQ(c.chiitoi, shanten_chiitoi) << c.hand;
    int slot = 0;
    while (seat_tehai[0].hai[slot] != 0) slot++;
    for (int t : c.strays) seat_tehai[0].hai[slot++] = t;
    shanten_calc(0);
    EXPECT_EQ(c.normal, shanten_normal) << c.hand << " with " << c.strays[0];
    EXPECT_EQ(c.chiitoi, shanten_chiitoi) << c.hand << " with " << c.strays[0];
    EXPECT_EQ(kokushi, shanten_kokushi) << c.hand << " with " << c.strays[0];
    EXPECT_EQ(blocks, shanten_blocks) << c.hand << " with " << c.strays[0];
    EXPECT_EQ(pairs, shanten_toitsu) << c.hand << " with " << c.strays[0];
  }
}

namespace {

// The evaluation written out step by step: eight candidate records, each suit looked up
// with the fixed 30-round search of the table, honours counted directly.
struct Reference {
  int normal, chiitoi, kokushi, blocks, toitsu;
};

int fixed_search(int key) {
  int index = SUIT_PATTERN_ENTRIES / 2, step = SUIT_PATTERN_ENTRIES / 2;
  for (int round = 0; round < 30; round++) {
    step = std::max(step / 2, 1);
    if (key < suit_pattern_table[index].key) {
      index -= step;
    } else if (key > suit_pattern_table[index].key) {
      index += step;
    } else {
      break;
    }
  }
  EXPECT_EQ(key, suit_pattern_table[index].key);
  return suit_pattern_table[index].value;
}

Reference reference_shanten(int seat) {
  int counts[38] = {};
  for (int i = 0; i < 14; i++) counts[seat_tehai[seat].hai[i]]++;
  int m = 0;
  for (int i = 0; i < 4; i++) m += seat_naki[seat].hai[i] != 0;
  std::vector<int> heads;
  int k3 = 0, k4 = 0;
  for (int t = 1; t < 38; t++) {
    if (t % 10 == 0) continue;
    if (counts[t] >= 2) heads.push_back(t);
    if (counts[t] >= 3) k3++;
    if (counts[t] == 4) k4++;
  }
  Reference r{};
  for (size_t rec = 0; rec <= heads.size(); rec++) {
    int c[38];
    std::copy(counts, counts + 38, c);
    int v = 0;
    if (rec > 0) {
      c[heads[rec - 1]] -= 2;
      v = 100;
    }
    for (int s = 0; s < 3; s++) {
      int key = 0;
      for (int n = 1; n <= 9; n++) key = key * 10 + c[s * 10 + n];
      if (key > 0) v += fixed_search(key);
    }
    for (int t = 31; t <= 37; t++) v += c[t] == 2 ? 100 : c[t] >= 3 ? 10000 : 0;
    const int T = v / 10000, R = (v % 10000) / 1000, P = (v % 1000) / 100, A = (v % 100) / 10, G = v % 10;
    int shanten = 8 - 2 * m - 2 * T - 2 * R, groups = m + T + R, extra = 0;
    for (int i = 0; i < A + G; i++) {
      if (groups < 4) { shanten--; groups++; } else { extra++; }
    }
    for (int i = 0; i < P; i++) {
      if (groups < 5) { shanten--; groups++; } else { extra++; }
    }
    if (rec == 0 || shanten < r.normal) {
      r.normal = shanten;
      r.blocks = groups + extra;
      r.toitsu = P;
    }
  }
  r.chiitoi = 6;
  r.kokushi = 13;
  if (m == 0) {
    r.chiitoi -= static_cast<int>(heads.size());
    if (r.chiitoi == 0 && (k3 == 2 || k4 == 1)) r.chiitoi = 1;
    bool doubled = false;
    for (int t : {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37}) {
      if (counts[t] >= 1) r.kokushi--;
      if (counts[t] >= 2) doubled = true;
    }
    if (doubled) r.kokushi--;
  }
  return r;
}

// Random hands for seat 3: 13 tiles on even trials and 14 on odd ones, every fifth trial with
// up to three pons. Every third trial draws from a narrow wall (one suit and three winds), which
// gives the many pairs, triplets and near-complete hands that a full wall seldom deals.
class RandomHands {
 public:
  explicit RandomHands(uint32_t seed) : rng(seed) {
    for (int t = 1; t < 38; t++)
      if (t % 10 != 0)
        for (int c = 0; c < 4; c++) wall_.push_back(t);
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 31, 32, 33})
      for (int c = 0; c < 4; c++) narrow_.push_back(t);
  }

  void deal(int trial) {
    std::shuffle(wall_.begin(), wall_.end(), rng);
    std::shuffle(narrow_.begin(), narrow_.end(), rng);
    const std::vector<int>& source = trial % 3 == 1 ? narrow_ : wall_;
    const int melds = trial % 5 == 0 ? static_cast<int>(rng() % 4) : 0;
    const int tiles = 13 - 3 * melds + static_cast<int>(trial & 1);
    set_hand(3, {});
    for (int i = 0; i < tiles; i++) seat_tehai[3].hai[i == tiles - 1 && (trial & 1) ? 13 : i] = source[i];
    for (int i = 0; i < melds; i++) {
      seat_naki[3].hai[i] = source[40 + i];
      seat_naki[3].type[i] = NAKI_PON;
    }
  }

  std::mt19937 rng;

 private:
  std::vector<int> wall_;
  std::vector<int> narrow_;
};

}  // namespace

TEST_F(Shanten, AgreesWithTheStepByStepEvaluationOnRandomHands) {
  RandomHands hands(7);
  for (int trial = 0; trial < 20000; trial++) {
    hands.deal(trial);
    shanten_calc(3);
    const Reference want = reference_shanten(3);
    ASSERT_EQ(want.normal, shanten_normal) << "trial " << trial;
    ASSERT_EQ(want.chiitoi, shanten_chiitoi) << "trial " << trial;
    ASSERT_EQ(want.kokushi, shanten_kokushi) << "trial " << trial;
    ASSERT_EQ(want.blocks, shanten_blocks) << "trial " << trial;
    ASSERT_EQ(want.toitsu, shanten_toitsu) << "trial " << trial;
  }
}

// The shanten of every tile drawn into one slot, in one call, is what shanten_calc gives for
// each of those hands: on random hands of 13 and 14 tiles (melds, holes and four-copy kinds
// included, with the narrow wall's many pairs), every slot emptied in turn, every code drawn.
TEST_F(Shanten, EachDrawnTileAgreesWithTheWholeCalculation) {
  RandomHands hands(11);
  for (int trial = 0; trial < 3000; trial++) {
    hands.deal(trial);
    if (trial % 7 == 3) seat_tehai[3].hai[hands.rng() % 13] = 20;  // a stray code reads as a hole
    for (int slot = 0; slot < TEHAI_SLOTS; slot++) {
      int32_t each[HAI_CODES];
      shanten_normal_each_tile(3, slot, each);
      const int kept = seat_tehai[3].hai[slot];
      for (int g = 0; g < HAI_CODES; g++) {
        seat_tehai[3].hai[slot] = g;
        shanten_calc(3);
        const int want = is_tile_code(g) ? shanten_normal : 8;
        ASSERT_EQ(want, each[g]) << "trial " << trial << " slot " << slot << " tile " << g;
      }
      seat_tehai[3].hai[slot] = kept;
    }
  }
}

// A kind held four times cannot be drawn: its entry is the overflow, as is every entry of a
// hand that already holds five of a kind.
TEST_F(Shanten, EachDrawnTileOfAFullKindIsAnOverflow) {
  set_hand_text(0, "1111m234p567789s");
  int32_t each[HAI_CODES];
  shanten_normal_each_tile(0, 13, each);
  EXPECT_EQ(8, each[1]);
  EXPECT_EQ(0, each[2]) << "four sets and 12m";
  set_hand_text(0, "11111m234p567s");
  shanten_normal_each_tile(0, 13, each);
  for (int g = 0; g < HAI_CODES; g++) EXPECT_EQ(8, each[g]) << g;
}
