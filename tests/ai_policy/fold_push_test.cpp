// The push rules and situation folds after checkpoint B: the order of the first rows, the
// thirteen-orphans and flush folds, the all-last standings, the yakuman-threat folds with their
// release, the weak-tenpai folds and the hand-value pushes. Code 4242 marks "unchanged"; where
// none of these rules decides, the later folds do (a riichi alone folds the seat).
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "state/settings.h"
#include "tests/ai_policy/fold_table.h"

namespace {

using namespace ai_test;
using namespace fold_test;

// Seat 1's river: n tiles, none of them an honour or a tile of the hands below.
void own_discards(int32_t n) {
  static const char* const tiles[] = {"8m", "8s", "6m", "6s", "4m", "2s", "8m", "8s",
                                      "6m", "6s", "4m", "2s", "2m", "4s", "7m"};
  std::string text;
  for (int32_t i = 0; i < n; i++) text += std::string(tiles[i]) + " ";
  river(1, text.c_str());
}

// No seat is read as collecting one suit unless a case says so.
void no_flush_reading() {
  for (int32_t s = 0; s < 4; s++) seat_player[s].flush_suspect = 0;
}

struct push_case {
  const char* name;
  std::function<void()> table;
  outcome want;
  std::function<void()> after_reading = no_flush_reading;
};

void check(const push_case& c) {
  reset_table();
  seat(1).ai_fold_reason = 4242;
  c.table();
  EXPECT_EQ(c.want, fold(1, c.after_reading)) << c.name;
}

void all_four(int32_t t0, int32_t t1, int32_t t2, int32_t t3) {
  points(0, t0);
  points(1, t1);
  points(2, t2);
  points(3, t3);
}

const std::string DOUBLE_RIICHI = "・ダブル立直ができるので、和了を考えていく";

TEST_F(AiTest, FoldFirstPushRowsComeInChainOrder) {
  const push_case cases[] = {
      // A quiet table decides before the double riichi chance is weighed.
      {"quiet table at the first discard", [] { hand(1, TENPAI); }, {AI_FLAG_PUSH, 606, {}}},
      {"a riichi: the double riichi chance",
       [] {
         hand(1, TENPAI);
         river(2, "1z 2z!");
       },
       {AI_FLAG_PUSH, 467, {DOUBLE_RIICHI}}},
      {"a riichi after the seat's first discard",
       [] {
         hand(1, TENPAI);
         own_discards(1);
         river(2, "1z 2z!");
       },
       {AI_FLAG_ORI, 10211, {"・他家の立直、オリを前提に打っていく"}}},
      {"far from tenpai, early", [] { hand(1, NOTEN); }, {AI_FLAG_PUSH, 602, {}}},
      {"far from tenpai, 11 discards", [] {
         hand(1, NOTEN);
         own_discards(11);
       },
       {AI_FLAG_PUSH, 4242, {}}},
  };
  for (const push_case& c : cases) check(c);
}

// An open hand of seat 2 showing three dora: the late rule decides from the 12th discard, the
// two-meld rule from the 6th.
TEST_F(AiTest, FoldAgainstAnOpenMangan) {
  const lines_t LATE = {"・他家が満貫以上確定、ノーテン、終盤はオリを考える"};
  const lines_t TWO_MELDS = {"・他家が2鳴き以上で満貫以上確定、ノーテン、オリる"};
  struct mangan_case {
    const char* name;
    int32_t discards;
    const char* melds2;
    outcome want;
  } cases[] = {
      {"12 discards, two melds", 12, "chi 2p, chi 3s", {AI_FLAG_ORI, 10643, LATE}},
      {"12 discards, one meld", 12, "chi 2p", {AI_FLAG_ORI, 10643, LATE}},
      {"11 discards, two melds", 11, "chi 2p, chi 3s", {AI_FLAG_ORI, 10644, TWO_MELDS}},
      {"6 discards, two melds", 6, "chi 2p, chi 3s", {AI_FLAG_ORI, 10644, TWO_MELDS}},
      {"11 discards, one meld", 11, "chi 2p", {AI_FLAG_PUSH, 4242, {}}},
      {"5 discards, two melds", 5, "chi 2p, chi 3s", {AI_FLAG_PUSH, 4242, {}}},
  };
  for (const mangan_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    hand(1, NOTEN);
    own_discards(c.discards);
    melds(2, c.melds2);
    EXPECT_EQ(c.want, fold(1, [] {
                no_flush_reading();
                seat_naki[2].dora_count = 3;
              }))
        << c.name;
  }
}

// Seat 2 has called two runs of circles and is read as collecting them; seat 1 (first by
// points, so no quiet-table push) is far from tenpai at its 10th discard.
TEST_F(AiTest, FoldAgainstASuspectedFlush) {
  const lines_t FLUSH = {"・テンパイ以外、10巡目以降、他家が2鳴き以上・染めている可能性あり",
                         "　染めている色で通っていない牌を捨てるのなら、捨てずにオリを選択"};
  struct flush_case {
    const char* name;
    const char* hand;
    const char* river2;
    outcome want;
  } cases[] = {
      // The circles form two triplets; only the lone east can be given up.
      {"a lone unsafe honour", "111999p159m1357s+1z", "5m", {AI_FLAG_ORI, 10336, FLUSH}},
      {"the honour safe", "111999p159m1357s+1z", "5m 1z", {AI_FLAG_ORI, 10200, {"・2シャンテン以上、ドラ1枚以下", "　他家が副露で染めている可能性がある、オリを選択"}}},
      // The 5p is left over after every order of runs and triplets.
      {"a lone unsafe circle", "111999p5p159m137s+7s", "5m", {AI_FLAG_ORI, 10336, FLUSH}},
      {"the circle passed", "111999p5p159m137s+7s", "5m 5p", {AI_FLAG_ORI, 10200, {"・2シャンテン以上、ドラ1枚以下", "　他家が副露で染めている可能性がある、オリを選択"}}},
      // 12345p falls apart as a run and a partial run: nothing is left to give up.
      {"run and partial run", "12345p1579m1357s+9s", "5m", {AI_FLAG_PUSH, 4242, {}}},
  };
  for (const flush_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    hand(1, c.hand);
    own_discards(10);
    points(1, 30000);
    melds(2, "chi 2p, chi 5p");
    river(2, c.river2);
    EXPECT_EQ(c.want, fold(1, [] {
                no_flush_reading();
                seat_player[2].flush_suspect = 2;  // circles
              }))
        << c.name;
  }
}

TEST_F(AiTest, FoldThirteenOrphansAim) {
  const lines_t TENPAI_LINES = {"・国士無双、テンパイはオリない [暫定処理]",
                                "　和了する必要がない、放銃だけは避けたい状況などは、オリを選択する"};
  const lines_t TOP_FOLDS = {"・他家の立直あり、国士無双狙い、暫定1位なのでオリを選択"};
  const lines_t IISHANTEN_PUSHES = {"・他家1人が立直、国士無双狙い、イーシャンテン以内はオリない"};
  constexpr const char* KOKUSHI_TENPAI = "19m19p19s1234567z+5m";
  constexpr const char* KOKUSHI_IISHANTEN = "19m19p19s12345z5m5p+6z";
  struct kokushi_case {
    const char* name;
    const char* hand;
    int32_t ten1, ten0;
    outcome want;
  } cases[] = {
      {"tenpai, first place", KOKUSHI_TENPAI, 30000, 25000, {AI_FLAG_PUSH, 900, TENPAI_LINES}},
      {"iishanten, first place", KOKUSHI_IISHANTEN, 30000, 25000, {AI_FLAG_ORI, 10902, TOP_FOLDS}},
      {"iishanten, second place", KOKUSHI_IISHANTEN, 30000, 40000,
       {AI_FLAG_PUSH, 903, IISHANTEN_PUSHES}},
  };
  for (const kokushi_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    hand(1, c.hand);
    own_discards(3);
    river(2, "1m 2s!");
    points(1, c.ten1);
    points(0, c.ten0);
    points(2, 24000);
    points(3, 23000);
    EXPECT_EQ(c.want, fold(1, [] {
                no_flush_reading();
                seat(1).ai_yaku = AI_YAKU_KOKUSHI;
              }))
        << c.name;
  }
}

// The all-last dealer in second place: rule 61 takes it unless someone is in riichi while a
// seat leads the dealer by more than 24000; only then is rule 64 reached.
TEST_F(AiTest, FoldAllLastDealerSecond) {
  const lines_t HANEMAN_SAFE = {"・オーラス、親で2位、他家に跳満を放銃してもラスにならない",
                                "　放銃を気にせず、和了を目指していく"};
  const lines_t SECOND = {"・オーラス、親で2位。他家に放銃してもラスになる可能性は低い",
                          "　放銃を気にせずに、1位を狙って打っていく",
                          "　点差を見て、12000点を放銃してもラスにならない場合は勝負する",
                          "　12000点は目安。個々で満貫～倍満程度のラインを決めるといい"};
  struct dealer_case {
    const char* name;
    int32_t top;
    bool riichi;
    outcome want;
  } cases[] = {
      {"a riichi, the top within 24000", 59000, true, {AI_FLAG_PUSH, 61, HANEMAN_SAFE}},
      {"a riichi, the top beyond 24000", 60000, true, {AI_FLAG_PUSH, 64, SECOND}},
      // Without a riichi the earlier rule for a wide lead over last place decides.
      {"no riichi", 60000, false,
       {AI_FLAG_PUSH, 743,
        {"・オーラス、2,3位、他家の立直なし、4位と12000点差以上",
         "　他家が立直する、4位がノーテンっぽい場合は、オリより和了優先で打つ"}}},
  };
  for (const dealer_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    round(1, 1, 0, 0, 2);  // the all-last hand, seat 1 dealing
    hand(1, NOTEN);
    own_discards(11);
    all_four(c.top, 35000, 15000, 8000);
    if (c.riichi) river(2, "1m 2s!");
    EXPECT_EQ(c.want, fold()) << c.name;
  }
}

// Seat 2 melds two dragons; seat 1 holds the third once.
TEST_F(AiTest, FoldAgainstBigDragonsAndItsRelease) {
  const lines_t TENPAI_FOLD = {"・大三元のパオ対象牌は捨てない。テンパイの維持にはこだわらない"};
  const lines_t NOTEN_FOLD = {"・大三元のパオ対象牌は捨てない"};
  reset_table();
  seat(1).ai_fold_reason = 4242;
  melds(2, "pon 5z, pon 6z");
  river(2, "1m");
  points(1, 30000);  // first place: no quiet-table push
  own_discards(3);
  // Tenpai on the red dragon: a full fold.
  hand(1, "123m456p789s111s7z+9m");
  EXPECT_EQ((outcome{AI_FLAG_BETAORI, 13750, TENPAI_FOLD}), fold(1, no_flush_reading));
  // No longer tenpai, the red dragon still live: the full fold holds, nothing is written.
  hand(1, "147m258p369s123z7z+4z");
  EXPECT_EQ((outcome{AI_FLAG_BETAORI, 13750, {}}), fold(1, no_flush_reading));
  // Seat 2 throws the red dragon: the hold is released and no rule folds any more.
  river(2, "1m 7z");
  EXPECT_EQ((outcome{AI_FLAG_PUSH, 13750, {}}), fold(1, no_flush_reading));

  // Not tenpai from the start: a fold for the situation.
  reset_table();
  seat(1).ai_fold_reason = 4242;
  melds(2, "pon 5z, pon 6z");
  river(2, "1m");
  points(1, 30000);
  own_discards(3);
  hand(1, "147m258p369s123z7z+4z");
  EXPECT_EQ((outcome{AI_FLAG_ORI, 10750, NOTEN_FOLD}), fold(1, no_flush_reading));
  // Two copies of the red dragon in hand, or three in view: no fold on it.
  hand(1, "147m258p369s12z77z+4z");
  EXPECT_EQ((outcome{AI_FLAG_PUSH, 10750, {}}), fold(1, no_flush_reading));
  hand(1, "147m258p369s123z7z+4z");
  river(3, "7z 7z");
  river(0, "7z");
  EXPECT_EQ((outcome{AI_FLAG_PUSH, 10750, {}}), fold(1, no_flush_reading));
}

// The all-last hand, seat 1 first with 40000 and a value triplet, two from tenpai; seat 2 in
// riichi just behind. Rule 434 needs two seats that stay behind after the seat deals a mangan
// to them, with honba and the pot counted on both sides: seat 0 trails by 17500.
TEST_F(AiTest, FoldAllLastTopAgainstARiichiJustBehind) {
  struct top_case {
    const char* name;
    int32_t honba, kyoutaku;
    outcome want;
  } cases[] = {
      {"no honba, no sticks", 0, 0, {AI_FLAG_PUSH, 434, {}}},
      // One honba: seat 0 no longer stays behind; the narrow-lead rule decides.
      {"one honba", 1, 0, {AI_FLAG_PUSH, 245, {}}},
      // A stick on the table: seat 0 no longer stays behind, and the riichi seat with the pot
      // now overtakes the seat, so the earlier rule 54 decides.
      {"one stick on the table", 0, 1, {AI_FLAG_PUSH, 54, {}}},
  };
  for (const top_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    round(1, 0, c.honba, c.kyoutaku, 1);
    hand(1, "555z13m46p79s2m8p1z+3z");
    own_discards(3);
    all_four(22500, 40000, 37000, 10000);
    river(2, "1m 2s!");
    EXPECT_EQ(c.want, fold()) << c.name;
  }
}

// Seven pairs waiting on a lone north, seat 2 in riichi: the fold of rule 39 needs exactly 2 han
// at the cheapest wait.
TEST_F(AiTest, FoldCheapSevenPairsAgainstARiichi) {
  const lines_t CHIITOI = {"・他家の立直、テンパイだが期待値が低いため、オリを選択",
                           "　七対子はドラが絡まないと安いため、無理に勝負しない",
                           "　安全牌を捨てテンパイを継続できる間はテンパイを維持する"};
  struct chiitoi_case {
    const char* name;
    const char* indicators;
    outcome want;
  } cases[] = {
      {"two han", "", {AI_FLAG_BETAORI, 13582, CHIITOI}},
      {"a dora pair: four han", "2m", {AI_FLAG_ORI, 10211, {"・他家の立直、オリを前提に打っていく"}}},
  };
  for (const chiitoi_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    dora(c.indicators);
    hand(1, "11m33m55p77p99s22z4z+6z");
    own_discards(3);
    river(2, "1m 2s!");
    const outcome got = fold();
    EXPECT_EQ(c.want, got) << c.name;
    ASSERT_EQ(4, ai_tenpai_table[0].machi_type) << c.name;
  }
}

// Seat 1 aims at all honours (its earlier plan), second by points and 5000 behind the top,
// against one riichi: rule 35 writes its lines only at iishanten.
TEST_F(AiTest, FoldBigHandPushWritesItsLinesOnlyAtIishanten) {
  struct big_case {
    const char* name;
    const char* hand;
    outcome want;
  } cases[] = {
      {"iishanten", IISHANTEN,
       {AI_FLAG_PUSH, 5, {"・2位以下のイーシャンテン", "　字一色が狙えるのでオリない"}}},
      {"tenpai", TENPAI, {AI_FLAG_PUSH, 5, {}}},
  };
  for (const big_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    hand(1, c.hand);
    own_discards(3);
    all_four(30000, 25000, 24000, 23000);
    river(2, "1m 2s!");
    EXPECT_EQ(c.want, fold(1, [] {
                no_flush_reading();
                seat(1).ai_yaku = AI_YAKU_TSUUIISOU;
              }))
        << c.name;
  }
}

// Seat 1 already answers for another seat's pao meld: it keeps pushing even under riichi.
TEST_F(AiTest, FoldPaoLiableSeatPushes) {
  struct pao_case {
    const char* name;
    int32_t holder, slot, liable;
    outcome want;
  } cases[] = {
      {"liable for seat 2's third meld", 2, 2, 1, {AI_FLAG_PUSH, 0, {}}},
      {"liable for seat 0's fourth meld", 0, 3, 1, {AI_FLAG_PUSH, 0, {}}},
      {"another seat liable", 2, 2, 3, {AI_FLAG_ORI, 10211, {"・他家の立直、オリを前提に打っていく"}}},
      {"a second meld does not count", 2, 1, 1, {AI_FLAG_ORI, 10211, {"・他家の立直、オリを前提に打っていく"}}},
  };
  for (const pao_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    hand(1, NOTEN);
    own_discards(3);
    river(3, "1m 2s!");
    EXPECT_EQ(c.want, fold(1, [&] {
                no_flush_reading();
                seat_naki[c.holder].pao_units[c.slot] = 1;
                seat_naki[c.holder].pao_seat[c.slot] = c.liable;
              }))
        << c.name;
  }
}

// The all-last hand, seat 1 third and one from tenpai at its 11th discard, a plain closed hand
// (estimated one han more than a single han: non-dealer payments 500, dealer payments 1000).
// Seat 3 is read as collecting a suit, which keeps the quiet table from deciding first.
TEST_F(AiTest, FoldAllLastTsumoThatReachesTheTop) {
  struct tsumo_case {
    const char* name;
    int32_t oya, chiicha;
    int32_t ten0, ten1, ten2;
    outcome want;
  } cases[] = {
      // 28000 + 500 + 500 + 1000 = 30000; the dealer (seat 0) is compared after paying 1000,
      // the other seat after paying 500.
      {"a non-dealer's tsumo", 0, 1, 30999, 28000, 30400, {AI_FLAG_PUSH, 63, {}}},
      {"... the dealer not overtaken", 0, 1, 31000, 28000, 30400, {AI_FLAG_PUSH, 4242, {}}},
      {"... the other seat not overtaken", 0, 1, 30999, 28000, 30500, {AI_FLAG_PUSH, 4242, {}}},
      {"... short of 30000", 0, 1, 30999, 27999, 30400, {AI_FLAG_PUSH, 4242, {}}},
      // As the dealer: three payments of 1000, each seat compared after paying 1000.
      {"the dealer's tsumo", 1, 2, 30999, 27000, 30999, {AI_FLAG_PUSH, 64, {}}},
      {"... a seat not overtaken", 1, 2, 31000, 27000, 30999, {AI_FLAG_PUSH, 4242, {}}},
  };
  for (const tsumo_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    round(1, c.oya, 0, 0, c.chiicha);
    hand(1, IISHANTEN);
    own_discards(11);
    all_four(c.ten0, c.ten1, c.ten2, 20000);
    EXPECT_EQ(c.want, fold(1, [] {
                no_flush_reading();
                seat_player[3].flush_suspect = 1;
                ai_analysis.ukeire_best = 8;  // a narrow iishanten
              }))
        << c.name;
  }
}

// Every rule row after checkpoint B writes the mode its code's family names, and its lines
// read as explanation lines: a reason line first, continuation lines after it.
TEST(FoldChainTable, CodesAndModesAgreeAfterCheckpointB) {
  int32_t rows = 0;
  for (const fold_row* r = FOLD_CHAIN; r->number != FOLD_CHAIN_END; r++) {
    if (r->number < 5000 || r->step != nullptr) continue;
    rows++;
    const int32_t code = r->code;
    int32_t want = -2;
    if (code >= 0 && code < 1000) want = AI_FLAG_PUSH;
    if (code / 1000 == 10) want = AI_FLAG_ORI;
    if (code / 1000 == 13) want = AI_FLAG_BETAORI;
    if (code / 1000 == 20) want = AI_FLAG_KEISHIKI_TENPAI;
    ASSERT_NE(-2, want) << r->number;
    // Checkpoint B has set mode 0, so a push row may leave the mode as it stands.
    if (want == AI_FLAG_PUSH && r->mode == FOLD_KEEP) continue;
    EXPECT_EQ(want, r->mode) << r->number << " code " << code;
    for (int32_t i = 0; i < FOLD_ROW_LINES && r->lines[i] != nullptr; i++) {
      const std::string line = r->lines[i];
      // The four-melds toitoi fold (10250) continues with lines that begin with plain spaces.
      if (code == 10250 && i > 0) {
        EXPECT_EQ("  ", line.substr(0, 2)) << r->number << " line " << i;
        continue;
      }
      EXPECT_EQ(i == 0 ? "・" : "　", line.substr(0, 3)) << r->number << " line " << i;
    }
  }
  EXPECT_GT(rows, 0);
}

// Random positions: whatever decides, the mode and the code agree. A decision that writes no
// code leaves 4242 with a mode no rule needs a code for.
TEST_F(AiTest, FoldModesAndCodesAgreeOnRandomPositions) {
  std::mt19937 rng(20261212);
  auto pick = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
  const int32_t flags_before[] = {AI_FLAG_PUSH, AI_FLAG_ORI, AI_FLAG_ORI_NO_CHANCE,
                                  AI_FLAG_ORI_NO_DRAW, AI_FLAG_BETAORI, AI_FLAG_KEISHIKI_TENPAI};
  const int32_t plans[] = {0, 4, 22, 23, 24, 40, 70, 72, 74, 75, 79};
  for (int32_t n = 0; n < 1500; n++) {
    reset_table();
    round(pick(3), pick(4), pick(3), pick(2), pick(4));
    wall(40 + pick(83));
    std::vector<int32_t> deck;
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (t % 10 != 0)
        for (int32_t k = 0; k < 4; k++) deck.push_back(t);
    std::shuffle(deck.begin(), deck.end(), rng);
    auto add = [](std::string& text, int32_t t) {
      text.push_back(static_cast<char>('0' + t % 10));
      text.push_back("mpsz"[t / 10]);
    };
    std::string h;
    for (int32_t i = 0; i < 13; i++) add(h, deck[i]);
    h.push_back('+');
    add(h, deck[13]);
    hand(1, h.c_str());
    size_t next = 14;
    for (int32_t s = 0; s < 4; s++) {
      const int32_t len = pick(16);
      const int32_t riichi_at = s != 1 && pick(4) == 0 ? pick(len + 1) : -1;
      std::string r;
      for (int32_t i = 0; i < len; i++) {
        add(r, deck[next++]);
        if (i == riichi_at) r.push_back('!');
        r.push_back(' ');
      }
      river(s, r.c_str());
      points(s, pick(600) * 100 + s);
    }
    // Mostly a seat that pushed last time; sometimes a mode an earlier decision left.
    seat(1).ai_flag = pick(3) == 0 ? flags_before[pick(6)] : AI_FLAG_PUSH;
    seat(1).ai_fold_reason = 4242;
    const int32_t plan = plans[pick(11)];
    int32_t flush[4], dora[4], yakuhai[4];
    for (int32_t s = 0; s < 4; s++) flush[s] = pick(4), dora[s] = pick(4), yakuhai[s] = pick(3);
    const outcome o = fold(1, [&] {
      seat(1).ai_yaku = plan;
      for (int32_t s = 0; s < 4; s++) {
        if (s == 1) continue;
        seat_player[s].flush_suspect = flush[s];
        seat_naki[s].dora_count = dora[s];
        seat_naki[s].yakuhai_count = yakuhai[s];
      }
    });
    const std::string where = "position " + std::to_string(n) + " hand " + h;
    if (o.code == 4242) {
      EXPECT_NE(AI_FLAG_ORI, o.flag) << where;
    } else if (o.code < 1000) {
      EXPECT_TRUE(o.flag == AI_FLAG_PUSH || (o.code == 997 && o.flag == AI_FLAG_KEISHIKI_TENPAI))
          << where << " code " << o.code << " flag " << o.flag;
    } else {
      EXPECT_EQ(o.code / 1000, o.flag) << where << " code " << o.code;
    }
  }
}

// Near the bust line with the bust rule on: folding cannot save the seat, far from tenpai at
// its 3rd discard. Seat 0 deals.
TEST_F(AiTest, FoldNearTheBustLinePushes) {
  const lines_t AT_DRAW = {"・流局ノーテンなら箱ってしまうので、オリない"};
  const lines_t BY_TSUMO = {"・満貫をツモられたら箱ってしまうので、オリない"};
  const lines_t BY_DEALER = {"・親の立直、満貫をツモられたら箱ってしまうので、オリない"};
  struct bust_case {
    const char* name;
    int32_t ten, honba;
    const char* riichi_seats;  // "23": seats 2 and 3 in riichi
    int32_t hakoten;
    outcome want;
  } cases[] = {
      {"under 1000, two riichi", 900, 0, "23", 1, {AI_FLAG_PUSH, 721, AT_DRAW}},
      // Without the rule the later last-place push under 1000 points decides, without a line.
      {"under 1000, the rule off", 900, 0, "23", 0, {AI_FLAG_PUSH, 1, {}}},
      {"one riichi, under 2000", 1900, 0, "2", 1, {AI_FLAG_PUSH, 722, BY_TSUMO}},
      {"one riichi, 2000 less a honba", 2050, 1, "2", 1, {AI_FLAG_PUSH, 722, BY_TSUMO}},
      {"one riichi, 2050", 2050, 0, "2", 1, {AI_FLAG_ORI, 10211, {"・他家の立直、オリを前提に打っていく"}}},
      {"the dealer's riichi, under 3900", 3800, 0, "0", 1, {AI_FLAG_PUSH, 723, BY_DEALER}},
      {"the dealer's riichi, 3900", 3900, 0, "0", 1, {AI_FLAG_ORI, 10211, {"・他家の立直、オリを前提に打っていく"}}},
  };
  for (const bust_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    round(0, 0, c.honba);
    hand(1, NOTEN);
    own_discards(3);
    points(1, c.ten);
    rule.hakoten = c.hakoten;
    for (const char* r = c.riichi_seats; *r != '\0'; r++) river(*r - '0', "1m 2s!");
    EXPECT_EQ(c.want, fold(1, no_flush_reading)) << c.name;
  }
}

// The other yakuman threats of seat 2's melds, seat 1 first by points at its 3rd discard.
TEST_F(AiTest, FoldAgainstHonourYakumanThreats) {
  struct threat_case {
    const char* name;
    const char* melds2;
    const char* hand1;
    int32_t agari_houki2;
    outcome want;
  } cases[] = {
      {"three winds, the fourth held once", "pon 1z, pon 2z, pon 3z", "147m258p369s4z66z9m+7z",
       0, {AI_FLAG_ORI, 10751, {"・大四喜のパオ対象牌は捨てない"}}},
      {"four honour kinds, a fifth held once", "pon 1z, pon 2z, pon 5z, pon 6z",
       "147m258p369s3z999s+1m", 0,
       {AI_FLAG_ORI, 10752, {"・字一色になる可能性のある牌は捨てない"}}},
      {"three dragons shown", "pon 5z, pon 6z, pon 7z", "147m258p369s1234z+9m", 0,
       {AI_FLAG_ORI, 10760, {"・大三元を確定しているものがいる、オリを選択"}}},
      {"three dragons shown, tenpai", "pon 5z, pon 6z, pon 7z", "123m456p789s23s11z+9m", 0,
       {AI_FLAG_BETAORI, 13760, {"・大三元を確定しているものがいる、テンパイ崩してでもオリる"}}},
      {"four winds shown", "pon 1z, pon 2z, pon 3z, pon 4z", "1479m258p369s12p8s+5s", 0,
       {AI_FLAG_ORI, 10761, {}}},
      {"three dragons shown by a seat that gave up its win", "pon 5z, pon 6z, pon 7z",
       "147m258p369s1234z+9m", 1, {AI_FLAG_PUSH, 4242, {}}},
  };
  for (const threat_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    melds(2, c.melds2);
    river(2, "1m");
    hand(1, c.hand1);
    own_discards(3);
    points(1, 30000);
    EXPECT_EQ(c.want, fold(1, [&] {
                no_flush_reading();
                seat(2).agari_houki = c.agari_houki2;
              }))
        << c.name;
  }
}

// Rule 35's lines name each big-hand test that holds; the two open-tanyao tests share a line,
// written once. Seat 1 is second, one from tenpai, against one riichi, with a narrow wait.
TEST_F(AiTest, FoldBigHandLinesAreWrittenOnce) {
  const std::string HEAD = "・2位以下のイーシャンテン";
  const std::string VALUE = "　役牌が確定、ドラ含め4翻以上が狙えるのでオリない";
  const std::string TANYAO = "　食いタン、ドラ含め4翻以上が狙えるのでオリない";
  struct line_case {
    const char* name;
    int32_t yaochuu, yakuhai_sets;
    outcome want;
  } cases[] = {
      {"both tanyao tests", 0, 0, {AI_FLAG_PUSH, 5, {HEAD, TANYAO}}},
      {"the tanyao plan with one terminal", 1, 0, {AI_FLAG_PUSH, 5, {HEAD, TANYAO}}},
      {"a value set as well", 1, 1, {AI_FLAG_PUSH, 5, {HEAD, VALUE, TANYAO}}},
      {"two terminals", 2, 0, {AI_FLAG_ORI, 10211, {"・他家の立直、オリを前提に打っていく"}}},
  };
  for (const line_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    hand(1, IISHANTEN);
    own_discards(3);
    all_four(30000, 25000, 24000, 23000);
    river(2, "1m 2s!");
    EXPECT_EQ(c.want, fold(1, [&] {
                no_flush_reading();
                seat(1).ai_yaku = AI_YAKU_TANYAO;
                ai_analysis.yaochuu_count = c.yaochuu;
                ai_analysis.yaochuu_naki = 0;
                ai_analysis.yakuhai_sets = c.yakuhai_sets;
                ai_analysis.dora_own = 3;
                ai_analysis.ukeire_best = 8;  // too narrow for the earlier value rules
              }))
        << c.name;
  }
}

}  // namespace
