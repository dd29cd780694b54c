// The forced rules of the fold chain: a win given up, the release of a full fold held against
// a yakuman, a certain four-kan draw, the last tile, a certain nagashi mangan and the all-last
// score traps. Code 4242 and the mode set before mark what a decision left unchanged.
#include "ai/base/tenpai_table.h"
#include "state/settings.h"
#include "state/yaku.h"
#include "tests/ai_policy/fold_table.h"

namespace {

using namespace ai_test;
using namespace fold_test;

// Where no forced rule decides, the first push rules after checkpoint B write their code: the
// quiet table (606, 602) or, before the seat's first discard, the double riichi chance (467).
const std::string DOUBLE_RIICHI = "・ダブル立直ができるので、和了を考えていく";
// Expected line of both four-kan draw cases.
const std::string SUUKAN = "・四槓算了で流局確定なので、安全な牌を捨てる";
// Shared by the cases that end in AI_FLAG_ORI_NO_DRAW with code 4242 unchanged.
const std::string NO_DRAW_NOTEN = "・残りのツモがない。テンパイでないので、安全な牌を捨てる";
const lines_t HAITEI_DEALER = {"・親が立直、テンパイを崩してでも海底牌を放銃するリスクを回避",
                               "　まだ自分の親が残っているので、ここでは無理をしない"};
const lines_t HAITEI_TOP = {"・1位、2位と4000点差以上ある、他家が立直している",
                            "　海底牌を放銃するリスクよりも、テンパイ崩してでも放銃しない"};
const lines_t HAITEI_PLACE = {"・他家が立直、テンパイを崩してでも海底牌を放銃するリスクを回避",
                              "　オーラス、4位以外、流局ノーテンでも順位の変動がない"};
const lines_t NAGASHI = {"・残りのツモがない、他家が流し満貫を確定。安全な牌を捨てる",
                         "　流局テンパイでも意味がない。振らないことを優先する"};
const lines_t DEALER_LAST = {"・オーラス、親、4位以外、テンパイ、残りのツモがない",
                             "　次局以降、1位になるのは厳しく、4位になる可能性があると判断",
                             "　4位にならないために、安全牌を捨てられるなら捨てて終局にする"};
// Released, the seat is judged by the rest of the chain.
const lines_t HONOUR_MELDS = {"・他家の副露が字牌を3つ以上、混一色か対々和は複合していると考える",
                              "　放銃した時に得点が高かった場合を想定し、オリを選択"};
const lines_t SECOND = {"・オーラス、2位、ノーテン、他家からの立直、点差がある",
                        "　放銃し3位以下になるより、流局なら2位、オリを選ぶ"};

// want holds the expected flag, code and lines; table runs after check's defaults, so it can
// replace them.
struct forced_case {
  const char* name;
  std::function<void()> table;  // the position, seat 1 deciding
  outcome want;
};

// Code 4242 is set first, so an outcome that still holds 4242 shows no rule wrote a code.
void check(const forced_case& c) {
  reset_table();
  seat(1).ai_fold_reason = 4242;
  // Late in a hand every seat has thrown some simple (no nagashi mangan), unless a case says.
  for (int32_t s : {0, 2, 3}) river(s, "5s");
  c.table();
  EXPECT_EQ(c.want, fold()) << c.name;
}

// Every discard of `tiles` keeps the hand tenpai: three triplets, a fourth and a pair.
constexpr const char* ANY_DISCARD_TENPAI = "111m222p333s444z5z+5z";

// wall(60, 4) puts four kans on the table; seat 1's own meld string then decides whether they are
// all its own. Two hand tiles plus four melds make fourteen.
void four_kans(const char* melds_of_seat_1) {
  wall(60, 4);
  hand(1, "5z+6z");
  melds(1, melds_of_seat_1);
}

TEST_F(AiTest, FoldForcedRules) {
  const forced_case cases[] = {
      {"a win given up",
       [] {
         hand(1, TENPAI);
         // A seat that gave up the win folds fully even from tenpai.
         seat(1).agari_houki = 1;
       },
       {AI_FLAG_BETAORI, 13888, {"・アガリ放棄中。テンパイは意味がないので、オリに徹する"}}},
      {"four kans by others",
       [] {
         wall(60, 4);
         hand(1, NOTEN);
       },
       {AI_FLAG_BETAORI, 13089, {SUUKAN}}},
      {"four kans, the rule off",
       [] {
         wall(60, 4);
         hand(1, NOTEN);
         // With suukan_sanra off, no forced rule holds, and the noten hand lands on the quiet
         // table's 602.
         rule.suukan_sanra = 0;
       },
       {AI_FLAG_PUSH, 602, {}}},
      {"four melds, not all kans", [] { four_kans("minkan 1m, ankan 2m, pon 3m, ankan 4m"); },
       {AI_FLAG_BETAORI, 13090, {SUUKAN}}},
      {"four kans of its own", [] { four_kans("minkan 1m, ankan 2m, minkan 3m, ankan 4m"); },
       {AI_FLAG_PUSH, 901, {"・四槓子が確定。オリずに和了を目指して打つ"}}},
      {"the last tile, every discard tenpai",
       [] {
         // wall(122) is the last tile; with every discard keeping tenpai, the safest one is
         // thrown.
         wall(122);
         hand(1, ANY_DISCARD_TENPAI);
       },
       {AI_FLAG_BETAORI, 13002, {"・海底牌、何を捨ててもテンパイ。最も安全なものを捨てる"}}},
      {"one tile before the last",
       [] {
         // One tile before the last, the rule does not hold.
         wall(121);
         hand(1, ANY_DISCARD_TENPAI);
       },
       {AI_FLAG_PUSH, 606, {}}},
      {"the last tile, one discard tenpai",
       [] {
         wall(122);
         // TENPAI has a single tenpai discard, so the every-discard rule fails.
         hand(1, TENPAI);
       },
       {AI_FLAG_PUSH, 606, {}}},
      {"the last tile against the dealer's riichi",
       [] {
         wall(122);
         hand(1, TENPAI);
         // "3z!" marks the riichi tile in seat 0's river.
         river(0, "1z 6p 3z!");
       },
       {AI_FLAG_BETAORI, 13000, HAITEI_DEALER}},
      {"... whose tenpai discard is safe",
       [] {
         wall(122);
         hand(1, TENPAI);
         // Adding the 5m to seat 0's river makes the tenpai discard safe against it, so no fold is
         // forced; seat 1 has not discarded yet, so the double riichi push writes 467.
         river(0, "1z 5m 6p 3z!");
       },
       {AI_FLAG_PUSH, 467, {DOUBLE_RIICHI}}},
      {"... without a deal of its own to come",
       [] {
         round(1, 0, 0, 0, 1);  // South, the deal has passed seat 1
         wall(122);
         hand(1, TENPAI);
         river(0, "1z 6p 3z!");
       },
       {AI_FLAG_PUSH, 467, {DOUBLE_RIICHI}}},
      {"the last tile, far ahead",
       [] {
         wall(122);
         hand(1, TENPAI);
         river(2, "1z 6p 3z!");
         // Seat 1 leads by 10,000, enough for the 4000-point gap.
         points(1, 40000);
         points(0, 30000);
       },
       {AI_FLAG_BETAORI, 13001, HAITEI_TOP}},
      {"the last tile, ahead by less than 4000",
       [] {
         wall(122);
         hand(1, TENPAI);
         river(2, "1z 6p 3z!");
         points(1, 40000);
         // A lead of 3,500 is below 4000, so the rule fails.
         points(0, 36500);
       },
       {AI_FLAG_PUSH, 467, {DOUBLE_RIICHI}}},
      {"the last tile of the all-last, the place kept",
       [] {
         round(1, 3);
         wall(122);
         hand(1, TENPAI);
         river(2, "1z 6p 3z!");
         points(0, 40000);
         // Seat 1 is second, 10,000 above third and 10,000 below first.
         points(1, 30000);
         points(2, 20000);
         points(3, 10000);
       },
       {AI_FLAG_BETAORI, 13020, HAITEI_PLACE}},
      {"... a place that 4000 points would lose",
       [] {
         round(1, 3);
         wall(122);
         hand(1, TENPAI);
         river(2, "1z 6p 3z!");
         points(0, 40000);
         // 23,000 is only 3,000 above third, within the 4000 the case name speaks of, so the place
         // is not kept.
         points(1, 23000);
         points(2, 20000);
         points(3, 10000);
       },
       {AI_FLAG_PUSH, 467, {DOUBLE_RIICHI}}},
      {"nagashi certain for the seat before",
       [] {
         wall(121);
         hand(1, NOTEN);
         // Seat 0's river holds only terminals and honours, while seats 3 and 2 have thrown
         // simples (5s and 2p).
         river(0, "1m 9p 1z 7z");
         river(3, "1m 5s");
         river(2, "2p");
       },
       {AI_FLAG_BETAORI, 13673, NAGASHI}},
      {"a called simple spoils it",
       [] {
         wall(121);
         hand(1, NOTEN);
         // "5p^" marks a called discard in seat 0's river.
         river(0, "1m 5p^ 1z 7z");
         river(3, "1m 5s");
         river(2, "2p");
       },
       {AI_FLAG_ORI_NO_DRAW, 4242, {NO_DRAW_NOTEN}}},
      {"nagashi not played",
       [] {
         wall(121);
         hand(1, NOTEN);
         river(0, "1m 9p 1z 7z");
         river(3, "1m 5s");
         river(2, "2p");
         // With nagashi mangan disabled, the outcome matches the spoiled case.
         yaku_table[YAKU_NAGASHI_MANGAN].enabled = 0;
       },
       {AI_FLAG_ORI_NO_DRAW, 4242, {NO_DRAW_NOTEN}}},
      {"the all-last dealer without a draw",
       [] {
         // South round, seat 1 dealing, first dealer 2: the all-last hand. wall(119) leaves no
         // draw.
         round(1, 1, 0, 0, 2);
         wall(119);
         hand(1, TENPAI);
         points(1, 20000);
         // The top seat is 30,000 ahead of seat 1.
         points(2, 50000);
         points(0, 15000);
         points(3, 15000);
       },
       {AI_FLAG_BETAORI, 13674, DEALER_LAST}},
      {"... with the top within reach",
       [] {
         round(1, 1, 0, 0, 2);
         wall(119);
         hand(1, TENPAI);
         points(1, 20000);
         // At 40,000 the top is 20,000 ahead, within reach, so the dealer keeps pushing.
         points(2, 40000);
         points(0, 15000);
         points(3, 15000);
       },
       {AI_FLAG_PUSH, 606, {}}},
      {"second at the all-last against a riichi",
       [] {
         // All-last with seat 3 dealing; seat 0 is in riichi with "2z!".
         round(1, 3);
         hand(1, NOTEN);
         river(0, "1z 2z!");
         points(0, 40000);
         points(1, 30000);
         points(2, 25000);
         points(3, 20000);
       },
       {AI_FLAG_ORI, 10675, SECOND}},
      {"... tenpai",
       [] {
         round(1, 3);
         // The same position as the previous case but tenpai: the rule holds only for a noten
         // seat.
         hand(1, TENPAI);
         river(0, "1z 2z!");
         points(0, 40000);
         points(1, 30000);
         points(2, 25000);
         points(3, 20000);
       },
       {AI_FLAG_PUSH, 467, {DOUBLE_RIICHI}}},
  };
  // Each case goes through check, which resets the table and the 4242 code first.
  for (const forced_case& c : cases) check(c);
}

// These cases skip check, so no 5s rivers or 4242 are set; each table sets seat 1's held full fold
// and its code.
TEST_F(AiTest, FoldFullFoldAgainstAYakumanIsReleased) {
  const forced_case cases[] = {
      {"two dragons shown, the third safe",
       [] {
         hand(1, NOTEN);
         melds(2, "pon 5z, pon 6z");
         river(2, "7z");
         seat(1).ai_flag = AI_FLAG_BETAORI;
         seat(1).ai_fold_reason = 13750;
       },
       {AI_FLAG_PUSH, 13750, {}}},
      {"the third dragon still live",
       [] {
         hand(1, NOTEN);
         melds(2, "pon 5z, pon 6z");
         // The 1z replaces the 7z, so the third dragon is still unseen and the hold stays.
         river(2, "1z");
         seat(1).ai_flag = AI_FLAG_BETAORI;
         seat(1).ai_fold_reason = 13750;
       },
       {AI_FLAG_BETAORI, 13750, {}}},
      {"three winds shown, the fourth safe",
       [] {
         hand(1, NOTEN);
         melds(3, "pon 1z, pon 2z, pon 3z");
         river(3, "4z");
         seat(1).ai_flag = AI_FLAG_BETAORI;
         seat(1).ai_fold_reason = 13751;
       },
       {AI_FLAG_ORI, 10625, HONOUR_MELDS}},
      {"winds shown under the dragons' code",
       [] {
         hand(1, NOTEN);
         melds(3, "pon 1z, pon 2z, pon 3z");
         river(3, "4z");
         seat(1).ai_flag = AI_FLAG_BETAORI;
         // The winds' melds under the dragons' code 13750 do not release the hold.
         seat(1).ai_fold_reason = 13750;
       },
       {AI_FLAG_BETAORI, 13750, {}}},
      {"dragons shown under the winds' code",
       [] {
         hand(1, NOTEN);
         melds(2, "pon 5z, pon 6z");
         river(2, "7z");
         seat(1).ai_flag = AI_FLAG_BETAORI;
         // The dragons' melds under the winds' code 13751 do not release it either.
         seat(1).ai_fold_reason = 13751;
       },
       {AI_FLAG_BETAORI, 13751, {}}},
  };
  for (const forced_case& c : cases) {
    reset_table();
    c.table();
    EXPECT_EQ(c.want, fold()) << c.name;
  }
}

}  // namespace
