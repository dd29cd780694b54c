// Riichi rows 28-66, the reasons against riichi: each row fires on the quiet position changed
// as it asks, and stops firing when one of its conditions is flipped.
#include "ai/base/ai_analysis.h"
#include "ai/policy/policy.h"
#include "ai/policy/riichi_frame.h"
#include "state/settings.h"
#include "tests/ai_policy/riichi_cases.h"

namespace {

using namespace ai_test;
using namespace riichi_cases;

// Sets the furiten mark that rows 29 to 32, 56 and 60 ask for; each of their flips labelled "not
// furiten" clears the same field again.
void furiten() { rec().furiten = 1; }
// Marks the 1m as a safe tile against seat x. The row 46 and row 47 flips labelled "the wait not
// safe" undo it by clearing index 1 of seat 2's anpai, so it is this one entry that the rows read
// as the wait being safe.
void safe_wait_against(int32_t x) { flags(x, &yomi::anpai, "1m"); }
// Seat 1 tops the others (seat 0 second) after a riichi stick of seat 2 and a dama win.
void south_top(int32_t s1) {
  // South round; the flips labelled "the dealer" use round(1, 1), so with 0 here seat 1 is a
  // child.
  round(1, 0);
  // Only seat 1's score varies. In row 48, 45,000 leads seat 2's 25,000 by 20,000; the flip to
  // 41,000, labelled a lead of 16,000, stops the row, so the lead is counted against 25,000 and
  // must be strictly greater.
  scores(20000, s1, 25000, 23000);
  // The riichi stick of seat 2. Rows 47 and 50 label 27,900 as "29,900 after the win", so with
  // this stick on the table a dama win adds 2,000 in their sums.
  riichi_at(2);
}

// Each case gives a name, the change made to the quiet position, the row expected to decide, the
// stored reason, the decision's result (1 only in the two row-46 cases that end in riichi) and the
// log lines. Then come the flips, each of which must stop that row from deciding.
INSTANTIATE_TEST_SUITE_P(
    Against, RiichiCase,
    ::testing::Values(
        row_case{"row 28: no wait tile left",
                 [] { rec().machi_left = 0; },
                 28, 1, 0, strings{"・待ち牌が残ってないので立直はしない"},
                 {{"1 wait tile", [] { rec().machi_left = 1; }}}},
        row_case{"row 29: furiten on 4 tiles",
                 [] {
                   // Row 29 asks for furiten together with 4 or fewer wait tiles.
                   furiten();
                   // 4 is the most row 29 accepts; the flip to 5 lets the hand pass the row.
                   rec().machi_left = 4;
                 },
                 29, 31, 0, strings{"・フリテン、待ち牌が4枚以下なので立直しない"},
                 {{"5 wait tiles", [] { rec().machi_left = 5; }},
                  {"not furiten", [] { rec().furiten = 0; }}}},
        row_case{"row 30: furiten against a riichi",
                 [] {
                   // Rows 30 to 32 start from a furiten hand with 5 wait tiles, because with 4 or
                   // fewer row 29 takes it first, as
                   // RowThirtyTakesTheFuritenHandsRowTwentyNinePasses shows.
                   furiten();
                   rec().machi_left = 5;
                   riichi_at(2);
                 },
                 30, 15, 0,
                 strings{"・他家が立直、フリテンなので立直せず、待ちの変化を期待する",
                         "　待ち牌数が多い、高得点が期待できる場合などは立直してもいい"},
                 {{"nobody in riichi", [] {
                     // Both the riichi mark and its stick are cleared, so no trace of seat 2's
                     // riichi is left for the row to find.
                     seat(2).riichi = 0;
                     seat(2).riichi_stick = 0;
                   }},
                  {"not furiten", [] { rec().furiten = 0; }}}},
        row_case{"row 31: a furiten single wait",
                 [] {
                   // A single wait on 7m. The three flips show what the row needs: furiten,
                   // exactly one wait kind, and a wait type other than 4 (seven pairs).
                   single_wait("7m");
                   furiten();
                   rec().machi_left = 5;
                 },
                 31, 16, 0, strings{"・フリテンの単騎待ち、待ちの変化を待つために立直しない"},
                 {{"not furiten", [] { rec().furiten = 0; }},
                  {"two single waits", [] { rec().machi_kinds = 2; }},
                  {"seven pairs", [] { rec().machi_type = 4; }}}},
        row_case{"row 32: furiten while another seat shows three dora",
                 [] {
                   // The meld counts add up as dora and value sets together: 2 dora plus 1 value
                   // set make the three of the name, and the flip that drops the value set to 0
                   // ("two shown") stops the row.
                   furiten();
                   rec().machi_left = 5;
                   seat_naki[3].dora_count = 2;
                   seat_naki[3].yakuhai_count = 1;
                 },
                 32, 33, 0,
                 strings{"・フリテンになっている、他家が副露でドラ3を確定している",
                         "　状況的に分が悪いので立直はしない。待ちの変化を待つ"},
                 {{"two shown", [] { seat_naki[3].yakuhai_count = 0; }},
                  {"not furiten", [] { rec().furiten = 0; }}}},
        row_case{"row 33: a single wait on a number tile that is no dora",
                 [] { single_wait("7m"); },
                 33, 19, 0, strings{"・ドラ以外の単騎待ちは、待ちが良くなってから立直する"},
                 {{"on an honour", [] { waits("6z"); }},
                  {"on a dora", [] { ai_analysis.dora_value[7] = 1; }},
                  {"two single waits", [] { rec().machi_kinds = 2; }}}},
        row_case{"row 34: a leading child's 1 han with four dora unaccounted for",
                 [] {
                   // Seat 1 on 26,000 leads seat 2's 25,000; the flip that lifts seat 0 to 27,000
                   // leaves it second and stops the row.
                   scores(24000, 26000, 25000, 23000);
                   // The row needs the 10th discard or later: the flip to turns(9) stops it.
                   turns(10);
                   // Four or more dora unaccounted for; 3 stops the row.
                   ai_analysis.dora_unseen = 4;
                 },
                 34, 10, 0,
                 strings{"・子、1位、役あり、1翻、ドラの所在が4枚以上わからない",
                         "　他家のドラポンや立直など、状況によりオリられるように立直しない"},
                 {{"3 dora unaccounted for", [] { ai_analysis.dora_unseen = 3; }},
                  {"second", [] { points(0, 27000); }},
                  {"2 han", [] { rec().han_max = 2; }},
                  {"the 9th discard", [] { turns(9); }},
                  {"the dealer", [] { round(0, 1); }}}},
        row_case{"row 35: a ron busts another seat and tops the table",
                 [] { scores(26000, 25500, 900, 23000); },
                 35, 963, 0,
                 strings{"・誰も立直していない、役がある、和了で1位",
                         "　ロンあがりで箱終局させることができる者がいる、立直しない"},
                 {{"no bust rule", [] { rule.hakoten = 0; }},
                  {"seat 2 keeps 0", [] { points(2, 1000); }},
                  {"not on top after the win", [] { points(0, 27000); }}}},
        row_case{"row 36: shanpon 3-4 linked to a run 5-6-7",
                 [] {
                   // The pairs 33m and 44m with the run 567m give the shanpon 3-4 linked to a run.
                   // The flip "a second 7m" breaks the shape while keeping a 14-tile hand.
                   rehand("3344567m456p789s1z");
                   // Names the 3m and 4m as the waits the row looks at. The other flips (no yaku,
                   // a suji trap on 4m, 3m a dora) follow the exceptions in the row's third log
                   // line.
                   waits("34m");
                 },
                 36, 728, 0,
                 strings{"・連続したシャンポン待ちに順子がくっ付いた形、待ち牌は3-7",
                         "　他家からの放銃は期待しにくい。立直せずに待ちの変化を期待する",
                         "　役がない、待ちがドラ、スジひっかけがある場合は立直でも良い"},
                 {{"no yaku", [] { rec().yaku_state = 0; }},
                  {"a suji trap on 4m", [] { flags(1, &yomi::suji, "4m"); }},
                  {"3m is a dora", [] { ai_analysis.dora_value[3] = 1; }},
                  {"a second 7m", [] { rehand("33445677m456p78s1z"); }}}},
        row_case{"row 36: shanpon 6-7 below a run 3-4-5 in bamboos",
                 [] {
                   // The same shape mirrored: pairs 66s and 77s below the run 345s, which the row
                   // must also recognise in a suit other than characters.
                   rehand("3456677s123m456p9m");
                   waits("67s");
                 },
                 36, 728, 0,
                 strings{"・連続したシャンポン待ちに順子がくっ付いた形、待ち牌は3-7",
                         "　他家からの放銃は期待しにくい。立直せずに待ちの変化を期待する",
                         "　役がない、待ちがドラ、スジひっかけがある場合は立直でも良い"},
                 {{"a suji trap on 7s", [] { flags(1, &yomi::suji, "7s"); }}}},
        row_case{"row 37: a 4-5 shanpon",
                 [] {
                   // The pairs 44m and 55p make the 4-5 shanpon; the 3-5 flip below shows the row
                   // accepts only pairs of 4 and 5.
                   rehand("44m123m55p789p345s+9s");
                   waits("4m5p");
                   // 4 wait tiles is the most the row accepts; the flip to 5 stops it.
                   rec().machi_left = 4;
                 },
                 37, 8, 0,
                 strings{"・4,5,6のシャンポン待ち、立直しない", "　両面待ちなど待ちが良くなってからの立直を考える"},
                 {{"exception a: two triplets and 4 tiles",
                   [] {
                     // Exception a holds only with two triplets (444m and 111z) and exactly 4 wait
                     // tiles; the separate case below shows 3 tiles are not enough.
                     rehand("444m55p789p111z34s+9s");
                     rec().machi_left = 4;
                   }},
                  {"exception b: a suji trap on 5p", [] { flags(1, &yomi::suji, "5p"); }},
                  {"exception c: 2m is safe", [] { flags(1, &yomi::anpai, "2m"); }},
                  {"exception c: 6m is safe", [] { flags(1, &yomi::anpai, "6m"); }},
                  {"exception c: 3p is safe", [] { flags(1, &yomi::anpai, "3p"); }},
                  {"exception c: 7p is safe", [] { flags(1, &yomi::anpai, "7p"); }},
                  {"exception d: no yaku", [] { rec().yaku_state = 0; }},
                  {"exception e: the first discard", [] { turns(0); }},
                  {"5 wait tiles", [] { rec().machi_left = 5; }},
                  {"a 3-5 shanpon", [] {
                     // Pairs of 3 and 5 instead of 4 and 5: the row no longer fires.
                     rehand("33m123m55p789p345s+9s");
                     waits("3m5p");
                   }}}},
        row_case{"row 37: exception a needs 4 wait tiles",
                 [] {
                   // Exception a with only 3 wait tiles does not apply, so row 37 still fires;
                   // raising the count to 4 triggers the exception.
                   rehand("444m55p789p111z34s+9s");
                   waits("4m5p");
                   rec().machi_left = 3;
                 },
                 37, 8, 0,
                 strings{"・4,5,6のシャンポン待ち、立直しない", "　両面待ちなど待ちが良くなってからの立直を考える"},
                 {{"4 wait tiles", [] { rec().machi_left = 4; }}}},
        row_case{"row 37: exception b needs 3 wait tiles",
                 [] {
                   // A suji trap with 2 wait tiles is not enough for exception b; the flip to 3
                   // wait tiles makes the exception apply. The first row-37 case puts its suji
                   // trap on the 5p instead.
                   rehand("44m123m55p789p345s+9s");
                   waits("4m5p");
                   rec().machi_left = 2;
                   // Suji on the 4m, one of the two shanpon waits.
                   flags(1, &yomi::suji, "4m");
                 },
                 37, 8, 0,
                 strings{"・4,5,6のシャンポン待ち、立直しない", "　両面待ちなど待ちが良くなってからの立直を考える"},
                 {{"3 wait tiles", [] { rec().machi_left = 3; }}}},
        row_case{"row 38: pairs three apart around a run",
                 [] {
                   // 22p and 55p are pairs three apart with the run 345p between them; adding a 6p
                   // beside them ("a 6p beside it") or changing the waits to 2p3p stops the row.
                   rehand("223455p123m789s+1z");
                   waits("2p5p");
                 },
                 38, 20, 0, strings{"・待ちの形が良くなることを期待し、立直しない"},
                 {{"a 6p beside it", [] { rehand("2234556p12m789s+1z"); }},
                  {"other waits", [] { waits("2p3p"); }}}},
        row_case{"row 39: a 3-7 shanpon of 3 han at 40 fu",
                 [] {
                   // Seat 0 is lifted to 31,000 here. The flips show what the row asks: no suji
                   // trap on 3m, 40 fu rather than 30, 3 han rather than 2, at most 4 wait tiles,
                   // and a yaku on every wait.
                   points(0, 31000);
                   // The pairs 33m and 77p give the 3-7 shanpon; 999m is a triplet.
                   rehand("33m77p123s456s999m+1z");
                   waits("3m7p");
                   rec().machi_left = 4;
                   rec().han_max = 3;
                   rec().ten_max = 52;
                   rec().fu = 40;
                 },
                 39, 658, 0,
                 strings{"・役あり、3翻、3-7のシャンポン待ち、スジ待ちになっていない",
                         "　得点的にせざるえない場合を除いて、立直するしないの判断が難しい",
                         "　スジ引掛けになっているか、両面待ちになってから立直としている"},
                 {{"a suji trap on 3m", [] { flags(1, &yomi::suji, "3m"); }},
                  {"30 fu", [] { rec().fu = 30; }},
                  {"2 han", [] { rec().han_max = 2; }},
                  {"5 wait tiles", [] { rec().machi_left = 5; }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 40: 3 han on a closed wait",
                 [] {
                   // A single closed wait on 5m at 3 han. The flip moving it to 2m shows the row
                   // only takes waits of 3 to 7, and the flip to 4 wait tiles shows the wait count
                   // it accepts is below 4.
                   single_wait("5m");
                   rec().machi_type = 3;
                   rec().han_max = 3;
                   rec().ten_max = 39;
                 },
                 40, 659, 0,
                 strings{"・3翻、3～7のカンチャン待ち、役がある、立直しない",
                         "　40符以上の3翻は立直の判断が難しい。待ちが悪いので行わない"},
                 {{"4 wait tiles", [] { rec().machi_left = 4; }},
                  {"2 han", [] { rec().han_max = 2; }},
                  {"on a 2", [] { waits("2m"); }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 40: 3 han on an edge wait",
                 [] {
                   // The same row on an edge wait (type 2). Type 0, a two-sided wait, stops it, so
                   // the row takes both closed and edge waits.
                   single_wait("3m");
                   rec().machi_type = 2;
                   rec().han_max = 3;
                   rec().ten_max = 39;
                 },
                 40, 659, 0,
                 strings{"・3翻、ペンチャン待ち、役がある、立直しない",
                         "　40符以上の3翻は立直の判断が難しい。待ちが悪いので行わない"},
                 {{"a two-sided wait", [] { rec().machi_type = 0; }}}},
        row_case{"row 41: bamboos and honours only",
                 [] { rehand("123456789s11z22z+3s"); },
                 41, 22, 0,
                 strings{"・染まっている、待ち牌が4枚以下、立直しない",
                         "　染めで立直する基準は、捨て牌で他家に染めを疑われていない、",
                         "　巡が早い、待ちが良い、どうしても高得点が必要な場合など"},
                 {{"5 wait tiles", [] { rec().machi_left = 5; }},
                  {"a 1m among them", [] { rehand("123456789s11z2z1m+3s"); }}}},
        row_case{"row 41: a meld counts three tiles of its suit",
                 [] {
                   // Only 9 bamboo and 4 honour tiles are in the hand; the chi of 1s supplies the
                   // other three bamboos, so the hand counts as bamboos and honours only.
                   rehand("456789s11z22z+3s");
                   // The meld must be in place before the row reads the suits, which is why it is
                   // added in the setup.
                   melds(1, "chi 1s");
                 },
                 41, 22, 0,
                 strings{"・染まっている、待ち牌が4枚以下、立直しない",
                         "　染めで立直する基準は、捨て牌で他家に染めを疑われていない、",
                         "　巡が早い、待ちが良い、どうしても高得点が必要な場合など"},
                 {{"a chi of circles", [] {
                     // Changing the meld's first tile to 11, a circle tile by the flip's label,
                     // moves the meld out of the bamboo suit and stops the row. This shows the row
                     // counts a meld by the suit of its tiles.
                     seat_naki[1].hai[0] = 11;
                   }}}},
        row_case{"row 43: another seat shows three wind pons",
                 [] {
                   // Three wind pons of seat 2, east, south and west.
                   melds(2, "pon 1z, pon 2z, pon 3z");
                   // The table is read again so that seat 1's reading includes the new melds;
                   // without it the row would see the table as it was before.
                   read_table(1);
                 },
                 43, 422, 0,
                 strings{"　他家が風牌を3つ鳴き、小四喜・大四喜に放銃する可能性がある",
                         "　対象牌をツモった時、回し打ちやオリを選択できるように立直しない"},
                 {{"north is safe against it", [] { flags(2, &yomi::anpai, "4z"); }},
                  {"a fourth wind", [] { melds(2, "pon 4z"); }}}},
        row_case{"row 44: another seat shows four honour pons",
                 [] {
                   // Four honour pons of seat 3 (two winds, two dragons).
                   melds(3, "pon 2z, pon 3z, pon 6z, pon 7z");
                   // Read again for the same reason as in the row 43 case.
                   read_table(1);
                 },
                 44, 423, 0,
                 strings{"　他家が字牌を4つ鳴き、字一色や混老頭に放銃する可能性がある",
                         "　対象牌をツモった時、回し打ちやオリを選択できるように立直しない"},
                 {{"every other honour safe against it", [] { flags(3, &yomi::anpai, "145z"); }},
                  {"a chi among the melds", [] {
                     // Turns the fourth meld into a chi of tile 2, leaving three honour pons,
                     // which stops the row.
                     seat_naki[3].hai[3] = 2;
                     seat_naki[3].type[3] = NAKI_CHI;
                   }}}},
        row_case{"row 45: second, 30,000 behind the top",
                 [] { scores(56000, 24000, 11000, 9000); },
                 45, 832, 0,
                 strings{"・子の2位、1位と3万点以上差がある。誰も立直していない",
                         "　1位はあきらめ2位狙い、得点より和了を優先するためダマ"},
                 {{"exactly 30,000 behind", [] { points(0, 54000); }},
                  {"the dealer", [] { round(0, 1); }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 45: third, 30,000 behind the top",
                 [] { scores(56000, 24000, 25000, 9000); },
                 45, 832, 0,
                 strings{"・子の3位、1位と3万点以上差がある。誰も立直していない",
                         "　1位よりラス回避、得点より和了を優先するためダマ"},
                 {{"another seat in riichi", [] { riichi_at(3); }}}},
        row_case{"row 46: 4 han on a wait safe against the riichi seat stays dama",
                 [] {
                   // Row 46 needs a riichi seat, the wait safe against it and 4 han; the flip to 3
                   // han stops the row.
                   riichi_at(2);
                   safe_wait_against(2);
                   rec().han_max = 4;
                   // The flips of rows 46 to 48 and 59 that set yaku_state to 1 ("a yaku on some
                   // waits") stop those rows, so each of them needs a yaku on every wait.
                   rec().ten_max = 80;
                 },
                 46, 248, 0, strings{"・4翻。待ち牌が立直者の現物、オリている者からの放銃を期待しダマ"},
                 {{"3 han", [] { rec().han_max = 3; }},
                  {"the wait not safe", [] { seat_yomi[2].anpai[1] = 0; }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 46: the discard is a dora: riichi",
                 [] {
                   // Same position as the dama case, but this case ends in riichi with result 1
                   // and reason 10248.
                   riichi_at(2);
                   safe_wait_against(2);
                   rec().han_max = 4;
                   rec().ten_max = 80;
                   // Index 29, the 9s (the tile these cases also call "9s"), is made a dora; this
                   // is the discard of the quiet hand that the case name speaks of.
                   ai_analysis.dora_value[29] = 1;
                 },
                 46, 10248, 1,
                 strings{"　通りそうにない牌やドラを捨てた場合、他家にテンパっているかもと",
                         "　疑われて待ち牌が出難くなる。それなら自摸や裏ドラ期待で立直する"},
                 {{"the wait not safe", [] { seat_yomi[2].anpai[1] = 0; }}}},
        row_case{"row 46: the discard is the only five, the red one: riichi",
                 [] {
                   // The drawn 0s is the red five and the hand's only five, so discarding it has
                   // the same effect as discarding a dora.
                   rehand("123m456p789s23m55z+0s");
                   riichi_at(2);
                   safe_wait_against(2);
                   rec().han_max = 4;
                   rec().ten_max = 80;
                 },
                 46, 10248, 1,
                 strings{"　通りそうにない牌やドラを捨てた場合、他家にテンパっているかもと",
                         "　疑われて待ち牌が出難くなる。それなら自摸や裏ドラ期待で立直する"},
                 {{"the wait not safe", [] { seat_yomi[2].anpai[1] = 0; }}}},
        row_case{"row 47: a dama win tops at 30,000 on a wait safe against the riichi",
                 [] {
                   // 29,500 plus 2,000 after the win (stick included) is 31,500, above 30,000; the
                   // flip to 27,900 ends at 29,900 and stops the row.
                   points(1, 29500);
                   riichi_at(2);
                   safe_wait_against(2);
                 },
                 47, 249, 0, strings{"・待ち牌が立直者の現物、オリている者からの放銃を期待しダマ"},
                 {{"29,900 after the win", [] { points(1, 27900); }},
                  {"the wait not safe", [] { seat_yomi[2].anpai[1] = 0; }},
                  {"the wait's last copy in sight", [] { ai_analysis.seen_self[1] = 4; }}}},
        row_case{"row 48: South, leading by more than 16,000",
                 [] { south_top(45000); },
                 48, 219, 0,
                 strings{"・南場、子で1位、2位と点差があり、役もあるので立直しない",
                         "　役があるので和了でき、状況によってはオリることも考える"},
                 {{"East round", [] { round(0, 0); }},
                  {"the dealer", [] { round(1, 1); }},
                  {"leading by 16,000", [] { points(1, 41000); }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 49: South, leading by more than 12,000 on 4 tiles",
                 [] {
                   // A lead of 15,000 over seat 2's 25,000, above the 12,000 this row asks for;
                   // the flip to 37,000, a lead of exactly 12,000, stops it.
                   south_top(40000);
                   // Row 49 needs 4 or fewer wait tiles; 5 stops it.
                   rec().machi_left = 4;
                 },
                 49, 220, 0,
                 strings{"・南場、子で1位、2位と点差があり、役もあるので立直しない",
                         "　役があるので和了でき、状況によってはオリることも考える"},
                 {{"5 wait tiles", [] { rec().machi_left = 5; }},
                  {"leading by 12,000", [] { points(1, 37000); }}}},
        row_case{"row 50: South, the 15th discard, a dama win tops at 30,000",
                 [] {
                   // 29,500 ends at 31,500 after a dama win with the stick; 27,900 ends at 29,900
                   // and stops the row.
                   south_top(29500);
                   // Seat 0 is raised to 26,000, only 3,500 behind seat 1.
                   points(0, 26000);
                   // The 15th discard or later; turns(14) stops the row.
                   turns(15);
                 },
                 50, 6, 0,
                 strings{"・南場、和了で暫定1位、役もあり、15巡目以降",
                         "　残りツモが少なく、立直しなくても構わない状況なので立直しない"},
                 {{"the 14th discard", [] { turns(14); }},
                  {"East round", [] { round(0, 0); }},
                  {"29,900 after the win", [] { points(1, 27900); }}}},
        row_case{"row 51: South, a child on 33,000 leading by more than 4,000",
                 [] {
                   // 33,500 meets the 33,000 the row asks; the flip to 32,500 does not.
                   south_top(33500);
                   // With seat 0 on 28,000 the lead is 5,500. The flip putting seat 0 on 30,000
                   // leaves a lead of 3,500, which stops the row.
                   points(0, 28000);
                 },
                 51, 7, 0,
                 strings{"・南場、子の1位、立直しなくてもあがれる役がある",
                         "　得点より和了を優先してダマ。状況によってはオリる"},
                 {{"32,500", [] { points(1, 32500); }},
                  {"leading by 3,500", [] { points(0, 30000); }},
                  {"the dealer", [] { round(1, 1); }}}},
        row_case{"row 52: South, third, the top more than 24,000 ahead, a deal to come",
                 [] {
                   // South with seat 0 dealing; the flip round(1, 2) ("no deal to come") stops the
                   // row.
                   round(1, 0);
                   // Seat 1 on 24,000 is third, 26,000 behind the top; 48,000 for seat 0 is
                   // exactly 24,000 ahead and stops the row.
                   scores(50000, 24000, 25000, 23000);
                 },
                 52, 8, 0,
                 strings{"・南場の子、誰も立直していない、3位以内", "　1位と点差があるため、得点より和了優先のダマ",
                         "　親が残っているので、1位は親の配牌次第で考える"},
                 {{"the top 24,000 ahead", [] { points(0, 48000); }},
                  {"2 han", [] { rec().han_max = 2; }},
                  {"no deal to come", [] { round(1, 2); }},
                  {"East round", [] { round(0, 0); }}}},
        row_case{"row 53: South, last, the top more than 16,000 ahead, a dama win passes someone",
                 [] {
                   // South, with no riichi seat on the table.
                   round(1, 0);
                   // Seat 1 is last on 22,000, 18,000 behind the top. The flips place the dama win
                   // at 1,000 with no stick: 23,000 passes seat 3's 22,500 but not the 23,500 of
                   // the flip.
                   scores(40000, 22000, 25000, 22500);
                 },
                 53, 9, 0,
                 strings{"・南場の子、誰も立直していない、現在4位", "　1位と点差があるため、1位よりもラス回避を考える",
                         "　和了で4位の状況を変えられるので、和了を優先しダマ"},
                 {{"the top 16,000 ahead", [] { points(0, 38000); }},
                  {"a dama win passes nobody", [] { points(3, 23500); }}}},
        row_case{"row 54: South, last, a dama win passes someone",
                 [] {
                   // Same shape as row 53 but with the top only 8,000 ahead, so row 53 does not
                   // take the hand first.
                   round(1, 0);
                   // A win of 1,000 lifts 22,000 to 23,000, above seat 3's 22,500. A riichi of
                   // seat 2, or seat 3 dropping to 21,000 so that seat 1 is no longer last, stops
                   // the row.
                   scores(30000, 22000, 25000, 22500);
                 },
                 54, 17, 0,
                 strings{"・南場の子、誰も立直していない、4位",
                         "　ラス回避を考え、暫定でも3位以内になることを優先させる",
                         "　和了すれば4位ではなくなるので、得点より和了優先でダマ"},
                 {{"a dama win passes nobody", [] { points(3, 23500); }},
                  {"another seat in riichi", [] { riichi_at(2); }},
                  {"third", [] { points(3, 21000); }}}},
        row_case{"row 55: all-last top on 29,000, everyone below 30,000, the wall nearly out",
                 [] {
                   // The last hand of the game with seat 1 not dealing, as the name of
                   // all_last_child says.
                   all_last_child();
                   // Seat 1 tops on 29,000 and every score is below 30,000; the flip giving seat 2
                   // exactly 30,000 stops the row.
                   scores(28000, 29000, 25000, 23000);
                   // 110 is the furthest back the row accepts without a kan; the flip to 109
                   // leaves more draws and stops it.
                   wall(110);
                   // This setting matches the flips labelled "a yaku on some waits", under which
                   // rows 45 to 48 do not fire, so none of them takes the hand before row 55.
                   rec().yaku_state = 1;
                 },
                 55, 332, 0,
                 strings{"・オーラス、1位、全員3万未満、残りのツモが3回以下",
                         "　流局テンパイなら1位で終局する可能性があるので、立直しない"},
                 {{"more draws left", [] { wall(109); }},
                  {"28,900", [] {
                     // 28,900 is too little without a riichi seat. Seat 0 is lowered to 28,000 at
                     // the same time so that seat 1 stays on top.
                     points(1, 28900);
                     points(0, 28000);
                   }},
                  {"one riichi and two seats with four melds", [] {
                     // A riichi of seat 2 together with seats 0 and 3 each on four open melds
                     // stops the row, while the next case shows a single non-dealer riichi alone
                     // does not.
                     riichi_at(2);
                     for (int32_t s : {0, 3}) {
                       seat(s).naki_open = 4;
                       seat(s).naki_count = 4;
                     }
                   }},
                  {"a seat on 30,000", [] { points(2, 30000); }},
                  {"not the last hand", [] { round(1, 1); }}}},
        row_case{"row 55: on 28,500 with one riichi seat that is not the dealer",
                 [] {
                   // The threshold drops with a riichi seat: 28,600 holds here and the flip to
                   // 28,400 fails.
                   all_last_child();
                   scores(28000, 28600, 25000, 23000);
                   // After one kan, position 111 still counts as few draws left, while 108 with a
                   // kan is the flip that leaves too many.
                   wall(111, 1);
                   // Seat 2 is not the dealer; adding seat 3's riichi ("the dealer in riichi too")
                   // stops the row.
                   riichi_at(2);
                   rec().yaku_state = 1;
                 },
                 55, 332, 0,
                 strings{"・オーラス、1位、全員3万未満、残りのツモが3回以下",
                         "　流局テンパイなら1位で終局する可能性があるので、立直しない"},
                 {{"the dealer in riichi too", [] { riichi_at(3); }},
                  {"28,400", [] { points(1, 28400); }},
                  {"more draws left after a kan", [] { wall(108, 1); }}}},
        row_case{"row 56: all-last third, the last within 1,000, furiten",
                 [] {
                   // The last hand of the game, seat 1 a child.
                   all_last_child();
                   // Seat 1 is third on 24,000, seat 3 last only 500 behind. The riichi stick
                   // would leave 23,000, below 23,500. With seat 3 on 22,900 (the flip) seat 1
                   // would stay third, and the row does not fire.
                   scores(33000, 24000, 25000, 23500);
                   // Furiten with 5 wait tiles keeps row 29 from taking the hand.
                   furiten();
                   rec().machi_left = 5;
                 },
                 56, 355, 0,
                 strings{"・オーラス、3位、立直すると4位になる、フリテン",
                         "　立直して4位、他家が和了でそのまま4位を避けるため、立直しない"},
                 {{"the last 1,100 behind", [] { points(3, 22900); }},
                  {"not furiten", [] { rec().furiten = 0; }}}},
        row_case{"row 57: all-last third, the top 12,000 ahead and not in riichi",
                 [] {
                   all_last_child();
                   // Seat 1 is third, 16,000 behind the top. Seat 0 on 35,000 is 11,000 ahead and
                   // falls to row 58 instead, so row 57 needs at least 12,000.
                   scores(40000, 24000, 25000, 23000);
                 },
                 57, 116, 0,
                 strings{"・オーラス、2か3位、1位と12000点差以上、1位は立直していない、役あり",
                         "　立直しても1位はオリる可能性が高く、1位からの放銃は期待できない",
                         "　4翻以下、立直してツモっても1位の見込みが薄い、立直しない"},
                 {{"the top in riichi", [] { riichi_at(0); }},
                  {"5 han", [] { rec().han_max = 5; }},
                  {"the top 11,000 ahead (row 58 takes it)", [] { points(0, 35000); }},
                  {"the dealer", all_last_dealer}}},
        row_case{"row 58: all-last third, the top 10,000 ahead, 1 han",
                 [] {
                   // The last hand of the game, seat 1 a child.
                   all_last_child();
                   // 11,000 behind the top fires the row; the flip to 34,000, exactly 10,000,
                   // stops it, so the gap must exceed 10,000. The flip to 2 han shows the row
                   // takes only 1 han.
                   scores(35000, 24000, 25000, 23000);
                 },
                 58, 117, 0,
                 strings{"・オーラス、2か3位、1位と8000点差以上、1位は立直していない",
                         "　立直しても1位はオリる可能性が高く、1位からの放銃は期待できない",
                         "　1翻以下、立直して和了しても1位の見込みが薄い、立直しない"},
                 {{"2 han", [] { rec().han_max = 2; }},
                  {"the top exactly 10,000 ahead", [] { points(0, 34000); }}}},
        row_case{"row 59: all-last third, even a riichi ron does not top the table",
                 [] {
                   // The last hand of the game, seat 1 a child.
                   all_last_child();
                   // Top 9,000 ahead, too little for rows 57 and 58, so the hand reaches row 59.
                   scores(33000, 24000, 25000, 23000);
                   // 4 wait tiles; the flip to 3 stops the row.
                   rec().machi_left = 4;
                 },
                 59, 832, 0,
                 strings{"・オーラス、2か3位、立直して1位からの放銃でも1位は厳しい",
                         "　立直しても1位はオリる可能性が高く、1位からの放銃は期待できない",
                         "　役がある、立直して和了しても1位の見込みが薄い、立直しない"},
                 {{"3 wait tiles", [] { rec().machi_left = 3; }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }},
                  {"a South-round hand before the last", [] { round(1, 1); }}}},
        row_case{"row 60: all-last, furiten, the stick would cost a place",
                 [] {
                   // The last hand of the game, seat 1 a child.
                   all_last_child();
                   // Seat 1 is second on 24,000 because seat 2 is on 20,000. The stick would leave
                   // 23,000, below seat 3's 23,500; on 22,900 (the flip) seat 3 stays behind and
                   // the row stops.
                   scores(33000, 24000, 20000, 23500);
                   furiten();
                   rec().machi_left = 5;
                   // This is the same setting that, by the flips of rows 45 to 48, keeps those
                   // rows from firing.
                   rec().yaku_state = 1;
                 },
                 60, 321, 0, strings{"・オーラス、フリテン、立直すると順位が変わる、立直しない"},
                 {{"the next seat 1,100 behind", [] { points(3, 22900); }},
                  {"not furiten", [] { rec().furiten = 0; }}}},
        row_case{"row 62: one tile from a pure flush",
                 [] {
                   // Thirteen circles with east: the single wait on east (1z) is the tile to
                   // replace, and the flip putting two tiles off the suit stops the row. The wait
                   // is an honour, so the row-33 rule on non-dora number waits does not apply.
                   rehand("111234567899p1z+1s");
                   single_wait("1z");
                 },
                 62, 401, 0, strings{"・1枚入れ替えれば、清一色になる。立直せずに染めれる牌を待つ"},
                 {{"two wait kinds", [] { rec().machi_kinds = 2; }},
                  {"two tiles off the suit", [] { rehand("11123456789p2m3s+1s"); }}}},
        row_case{"row 62: one tile from a half flush, on a dora single wait",
                 [] {
                   // A 9m indicator makes 1m the dora, so the single wait on 1m is a dora wait.
                   // The row-33 flip "on a dora" shows that this keeps row 33 from taking the hand
                   // first.
                   dora("9m");
                   rehand("1m123456789p111z+1s");
                   single_wait("1m");
                 },
                 62, 402, 0, strings{"・1枚入れ替えれば、混一色になる。立直せずに染めれる牌を待つ"},
                 {{"a two-sided wait", [] { rec().machi_type = 0; }},
                  {"two tiles off the suit", [] { rehand("1m12345678p111z9s+1s"); }}}},
        row_case{"row 63: three pairs and two triplets",
                 [] {
                   // Pairs 11m, 22m, 33m and triplets 555p and 777s with a single wait on 9s.
                   rehand("112233m555p777s9s+1z");
                   single_wait("9s");
                   // Index 29 is the 9s. Making the wait a dora keeps row 33 from taking a
                   // non-dora number single first.
                   ai_analysis.dora_value[29] = 1;
                 },
                 63, 34, 0,
                 strings{"・1枚入れ替われば四暗刻、または、三暗刻＋対々和が狙える",
                         "　立直しても裏ドラがなければ安いので、立直せず手替わりを待つ"},
                 {{"9s twice in sight", [] { seen_public[29] = 2; }},
                  {"the 5p triplet a dora", [] { ai_analysis.dora_value[15] = 1; }},
                  {"the discard held twice", [] {
                     // With the 1z drawn onto a held 1z, discarding it breaks a pair, and the row
                     // stops. The 9s dora is set again because rehand starts a fresh hand.
                     rehand("112233m555p777s1z+1z");
                     ai_analysis.dora_value[29] = 1;
                   }},
                  {"a meld besides", [] { seat(1).naki_count = 1; }}}},
        row_case{"row 63: 2 han leave the second line out",
                 [] {
                   // At 2 han the row still fires but logs only its first line.
                   rehand("112233m555p777s9s+1z");
                   single_wait("9s");
                   ai_analysis.dora_value[29] = 1;
                   rec().han_max = 2;
                 },
                 63, 34, 0, strings{"・1枚入れ替われば四暗刻、または、三暗刻＋対々和が狙える"}, {}},
        row_case{"row 63: the discard's copies in sight do not count",
                 [] {
                   rehand("112233m555p777s9s+1z");
                   single_wait("9s");
                   ai_analysis.dora_value[29] = 1;
                   // Index 31 is the discarded 1z. Three copies of it in sight leave the row
                   // firing, whereas two copies of the single wait in sight (the 8s flip) stop it.
                   seen_public[31] = 3;
                 },
                 63, 34, 0,
                 strings{"・1枚入れ替われば四暗刻、または、三暗刻＋対々和が狙える",
                         "　立直しても裏ドラがなければ安いので、立直せず手替わりを待つ"},
                 {{"another single twice in sight", [] {
                     // Moves the single wait to 8s (index 28) with that tile a dora, then puts two
                     // of its copies in sight.
                     rehand("112233m555p777s8s+1z");
                     waits("8s");
                     ai_analysis.dora_value[28] = 1;
                     seen_public[28] = 2;
                   }}}},
        row_case{"row 63: one pair and three triplets",
                 [] {
                   // Triplets 111m, 555p and 777s, the pair 99s, and 45m waiting on 3m and 6m.
                   rehand("111m555p777s99s45m+1z");
                   // The flips show the row stops when the pair is a dora, when 4m is twice in
                   // sight, or when the pair is twice in sight.
                   waits("36m");
                 },
                 63, 135, 0,
                 strings{"・1枚入れ替われば四暗刻が狙える", "　立直しなくても三暗刻であがれるため、立直せず手替わりを待つ"},
                 {{"the pair a dora", [] { ai_analysis.dora_value[29] = 1; }},
                  {"4m twice in sight", [] { seen_public[4] = 2; }},
                  {"the pair twice in sight", [] { seen_public[29] = 2; }}}},
        row_case{"row 64: a three-colour 1-2-3 with 7-8-9 and a pair",
                 [] { rehand("123m123p123s789m11z"); },
                 64, 136, 0, strings{"・1枚入れ替われば、得点が高くなる。立直せずに変化を期待する"},
                 {{"2 han", [] { rec().han_max = 2; }},
                  {"a meld", [] { seat(1).naki_count = 1; }},
                  {"a 4s for the 3s", [] { rehand("123m123p124s789m11z"); }}}},
        row_case{"row 64: a three-colour 7-8-9 with 1-2-3 and a pair",
                 [] { rehand("789m789p789s123m11z"); },
                 64, 136, 0, strings{"・1枚入れ替われば、得点が高くなる。立直せずに変化を期待する"},
                 {{"a 4m for the 3m", [] { rehand("789m789p789s124m11z"); }}}},
        row_case{"row 64: a three-colour 1-2-3 with a terminal triplet and a pair",
                 [] { rehand("123m123p123s111z99s"); },
                 64, 136, 0, strings{"・1枚入れ替われば、得点が高くなる。立直せずに変化を期待する"},
                 {{"a pair of east", [] { rehand("123m123p123s11z99s9p"); }}}},
        // A 14-tile hand leaves three tiles after these two steps (14 - 9 - 2), so rows 65 and
        // 66 only ever fire on a hand of 13 tiles.
        row_case{"row 65: a three-colour 1-2-3, a pair, 1 and 4 of a suit (13 tiles)",
                 [] { rehand("123m123p123s11z14m"); },
                 65, 137, 0, strings{"・1枚入れ替われば、得点が高くなる。立直せずに変化を期待する"},
                 {{"no 4 beside the 1", [] { rehand("123m123p123s11z17m"); }},
                  {"a fourteenth tile", [] { rehand("123m123p123s11z14m+9p"); }}}},
        row_case{"row 66: a three-colour 7-8-9, a pair, 6 and 9 of a suit (13 tiles)",
                 [] { rehand("789m789p789s11z69m"); },
                 66, 137, 0, strings{"・1枚入れ替われば、得点が高くなる。立直せずに変化を期待する"},
                 {{"no 6 beside the 9", [] { rehand("789m789p789s11z59m"); }},
                  {"1 han more", [] { rec().han_max = 2; }}}}));

// ---- Chain order and rows that do not fire as written ----

class RiichiAgainst : public AiTest {};

// A furiten hand with 4 or fewer wait tiles stops at row 29 before row 30 asks about riichi
// seats; with 5 or more it passes row 29 and stays dama at row 30.
TEST_F(RiichiAgainst, RowThirtyTakesTheFuritenHandsRowTwentyNinePasses) {
  // From the quiet position a riichi at seat 2 plus furiten meets the conditions of both rows 29
  // and 30; only the wait count decides which one comes first.
  quiet();
  riichi_at(2);
  furiten();
  rec().machi_left = 4;
  // With 4 wait tiles row 29 decides.
  EXPECT_EQ(29, deciding_row());
  rec().machi_left = 5;
  // With 5 wait tiles row 29 no longer holds, so row 30 decides.
  EXPECT_EQ(30, deciding_row());
}

// Two dragon pons of another seat put at least three copies of each in sight, and the row
// stands aside whenever any dragon shows two; so on a real table it never stops the chain.
// Only copies counted wrongly (below what the melds show) would let it fire.
TEST_F(RiichiAgainst, RowFortyTwoNeverStopsTheChain) {
  // Two dragon pons of seat 2 and a fresh reading of the table, so seat 1 counts the dragons the
  // melds show.
  quiet();
  melds(2, "pon 5z, pon 6z");
  read_table(1);
  // Index 35 is the first dragon ponned, whose pon alone shows three copies.
  ASSERT_GE(seen_public[35], 3);
  // The red dragon (index 37) is not yet safe against seat 2, so that cannot be what keeps row 42
  // from deciding.
  ASSERT_EQ(0, seat_yomi[2].anpai[37]);
  EXPECT_GT(deciding_row(), 42) << "the red dragon is live against seat 2";
  // Lowering each dragon's count in sight to 1, below what the melds show, is the only way here to
  // make row 42 decide.
  for (int32_t t : {35, 36, 37}) seen_public[t] = 1;
  EXPECT_EQ(42, deciding_row()) << "with the dragons' copies out of sight";
  int32_t result = -1;
  // decide runs the riichi decision for seat 1, so that its result, reason and log lines can be
  // checked below.
  decide(1, [&] { result = ai_riichi_decide(1, 0); });
  EXPECT_EQ(0, result);
  EXPECT_EQ(421, seat(1).ai_riichi_reason);
  EXPECT_EQ((strings{"　他家が三元牌を2つ鳴き、パオ対象の牌が残っている",
                     "　パオ対象牌をツモった時、回し打ちやオリを選択できるように立直しない"}),
            lines(1));
  // Marking the red dragon safe against seat 2 stops the row once more, even with the counts still
  // lowered.
  seat_yomi[2].anpai[37] = 1;
  EXPECT_GT(deciding_row(), 42) << "the red dragon safe against seat 2";
}

// Row 54 asks everything row 61 asks (the all-last hand is always a South round or later),
// so row 54 decides every hand row 61 would take.
TEST_F(RiichiAgainst, RowSixtyOnesHandIsTakenByRowFiftyFour) {
  // Seat 1 is last on 22,000 in the last hand, and a dama win of 1,000 passes seat 3's 22,500.
  quiet();
  all_last_child();
  scores(33000, 22000, 25000, 22500);
  // row_holds checks row 61's own condition alone, without running the chain in front of it.
  EXPECT_TRUE(row_holds(61)) << "row 61's own condition";
  // The chain still stops at row 54, which comes earlier and asks everything that row 61 asks.
  EXPECT_EQ(54, deciding_row());
}

}  // namespace
