// Riichi rows 156-205: the late dama rows, the seven-pairs branch (172-190), thirteen orphans
// (191), the rows for riichi opponents and the close. Each row fires on the quiet position
// changed as it asks, and stops firing when one of its conditions is flipped.
#include "ai/base/ai_analysis.h"
#include "ai/policy/policy.h"
#include "state/settings.h"
#include "tests/ai_policy/riichi_cases.h"

namespace {

using namespace ai_test;
using namespace riichi_cases;

// Sets a seven-pairs wait (shape 4) with 2 han and 1,600 points as both the dearest and the
// cheapest win, and 25 fu; ten values count hundreds, so 16 is 1,600. Cases that need a dearer
// hand raise han_max and ten_max after this call and leave the minimums at 2 han.
void seven_pairs_on(const char* w) {
  one_wait(w, 4);
  rec().han_max = 2;
  rec().ten_max = 16;
  rec().han_min = 2;
  rec().ten_min = 16;
  rec().fu = 25;
}
// Seat 1 leads on 26,000, 1,000 ahead of seat 2 and under 30,000.
void first() { scores(24000, 26000, 25000, 23000); }
// Seat 2 is in riichi and has made the 1m wait safe.
void riichi_safe_wait() {
  riichi_at(2);
  // Seat 2's river makes 1m safe against its riichi; row 192's 'the wait not safe' flip clears the
  // same entry.
  flags(2, &yomi::anpai, "1m");
}

// The same case form as the fixed-wait rows; every row up to 171 here expects dama, and the
// seven-pairs rows mix dama and riichi.
INSTANTIATE_TEST_SUITE_P(
    Late, RiichiCase,
    ::testing::Values(
        row_case{"row 156: a leading child's 1 han while a deal is to come",
                 first,
                 156, 472, 0,
                 strings{"・子、他家の立直なし、1翻、親が残っている、役あり", "　立直後に親の立直や、他家にドラポンされるなど、",
                         "　場の状況が悪くなることを考え、立直はしない", "　立直することにより、一発・自摸・裏ドラ次第では",
                         "　満貫になることもあるので、待ちがよければ立直でも良い"},
                 {{"2 han at the dearest wait", [] { rec().han_min = 2; }},
                  {"second", [] { points(1, 24500); }},
                  {"the dealer", [] { round(0, 1); }}}},
        row_case{"row 156: second, but on 30,000",
                 [] { scores(40000, 30000, 25000, 23000); },
                 156, 472, 0,
                 strings{"・子、他家の立直なし、1翻、親が残っている、役あり", "　立直後に親の立直や、他家にドラポンされるなど、",
                         "　場の状況が悪くなることを考え、立直はしない", "　立直することにより、一発・自摸・裏ドラ次第では",
                         "　満貫になることもあるので、待ちがよければ立直でも良い"},
                 {{"29,900", [] { points(1, 29900); }}}},
        row_case{"row 157: a single wait on a dora with a yaku",
                 [] {
                   // One wait kind on the dora 7m with the quiet yaku state; the flips show the
                   // row needs more than 1 tile, a single kind and a yaku on every wait, since
                   // yaku_state 1 stops it.
                   single_wait("7m");
                   ai_analysis.dora_value[7] = 1;
                 },
                 157, 20, 0,
                 strings{"・他家の立直なし、役がある、ドラ単騎待ち", "　立直をしたらオリている相手からは、ドラは出ないと考える",
                         "　ドラ単騎待ち立直を用いる場合は主に、大きく負けて得点が必要、",
                         "　役なし、他家が立直(放銃を期待)、七対子(裏ドラ2の可能性)など"},
                 {{"1 wait tile", [] { rec().machi_left = 1; }},
                  {"two wait kinds", [] { rec().machi_kinds = 2; }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 158: a leading child with a live honour dora",
                 [] {
                   // Seat 1 leads, which the 'second' flip undoes.
                   first();
                   rec().han_max = 2;
                   rec().han_min = 2;
                   // Marks a dora entry that the 'two copies in sight' flip counts as seen twice;
                   // with the quiet count that honour stays live, and with two seen the row stops.
                   ai_analysis.dora_value[36] = 1;
                 },
                 158, 122, 0,
                 strings{"・子、1位、他家の立直なし、役あり、字牌がドラで場に1枚以下",
                         "　他家の字牌待ちを考えた場合、字牌を引いた際に捨てない選択肢が",
                         "　できるように、ダマでも和了できる場合は立直はしない",
                         "　2,3翻で待ちが良く、得点に期待できる場合は立直した方が良い"},
                 {{"two copies in sight", [] { ai_analysis.seen_self[36] = 2; }},
                  {"second", [] { points(1, 24500); }},
                  {"no yaku", [] { rec().yaku_state = 0; }}}},
        row_case{"row 159: the leading dealer from the 10th discard with a live honour dora",
                 [] {
                   // The dealer, leading, from the 10th discard: the 9th-discard flip stops the
                   // row, as does clearing the honour dora.
                   dealer();
                   first();
                   turns(10);
                   rec().han_max = 2;
                   rec().han_min = 2;
                   ai_analysis.dora_value[36] = 1;
                 },
                 159, 121, 0,
                 strings{"・10巡以降、1位、他家の立直なし、役あり、字牌がドラで場に1枚以下",
                         "　他家の字牌待ちを考えた場合、字牌を引いた際に捨てない選択肢が",
                         "　できるように、ダマでも和了できる場合は立直はしない",
                         "　2,3翻で待ちが良く、得点に期待できる場合は立直した方が良い"},
                 {{"the 9th discard", [] { turns(9); }},
                  {"no honour dora", [] { ai_analysis.dora_value[36] = 0; }}}},
        row_case{"row 160: seven pairs without dora while an honour dora is unseen",
                 [] {
                   // Seven pairs on 5p while an honour elsewhere is dora; holding a dora, seeing
                   // one copy of that honour, or leaving the seven-pairs shape stops the row.
                   seven_pairs_on("5p");
                   ai_analysis.dora_value[36] = 1;
                 },
                 160, 152, 0,
                 strings{"・七対子、テンパイ、ドラなし、字牌がドラで場に出ていない",
                         "　ドラを引いた時に待ちを変えられるように立直しない"},
                 {{"a dora held", [] { ai_analysis.dora_own = 1; }},
                  {"one copy in sight", [] { seen_public[36] = 1; }},
                  {"not seven pairs", [] { rec().machi_type = 0; }}}},
        row_case{"row 161: another seat shows three dora and has made a wait safe",
                 [] {
                   // Seat 3's open melds show three dora; two stop the row.
                   seat_naki[3].dora_count = 3;
                   // Seat 3's river makes 4m safe, and the 'wait not safe' flip clears that entry,
                   // so the row needs a wait tile seat 3 has already made safe.
                   flags(3, &yomi::anpai, "4m");
                 },
                 161, 142, 0,
                 strings{"・他家が副露でドラ3確定してる、その捨て牌に待ち牌がある",
                         "　役あり、他家がドラ3に対しオリて、待ち牌を捨てるのを期待しダマ"},
                 {{"two dora shown", [] { seat_naki[3].dora_count = 2; }},
                  {"the wait not safe", [] { seat_yomi[3].anpai[4] = 0; }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 162: a closed wait whose dama win tops at 30,000",
                 [] {
                   // 29,500 plus a 1,000-point dama win (ten_max 10) reaches 30,500, over 30,000;
                   // from 28,900 the win reaches only 29,900, and the flip's name hands that case
                   // to row 163.
                   points(1, 29500);
                   one_wait("5m", 3);
                   rec().han_max = 2;
                   rec().ten_max = 10;
                 },
                 162, 783, 0,
                 strings{"・他家の立直なし、カンチャン待ち、役あり、和了で暫定1位",
                         "　待ちが悪い、和了れば優位な状況で場が進むので立直しない"},
                 {{"29,900 after the win (row 163)", [] { points(1, 28900); }},
                  {"two wait kinds", [] { rec().machi_kinds = 2; }}}},
        row_case{"row 163: leading on a closed wait while a deal is to come",
                 [] {
                   // Leading with a closed wait at 2 han; dropping to second or gaining a second
                   // wait kind stops the row.
                   first();
                   one_wait("5m", 3);
                   rec().han_max = 2;
                 },
                 163, 776, 0,
                 strings{"・他家の立直なし、カンチャン待ち、役あり、親が残っている",
                         "　立直しない。するなら待ちが両面待ちになってから行いたい"},
                 {{"second", [] { points(1, 24500); }},
                  {"two wait kinds", [] { rec().machi_kinds = 2; }}}},
        row_case{"row 165: 5 han whose dama win tops at 30,000",
                 [] {
                   // 5 han worth 8,000 with 3 tiles; raising seat 0 to 33,000 is enough to keep
                   // the win from putting seat 1 on top, and 2 tiles also stop the row.
                   rec().machi_left = 3;
                   rec().han_max = 5;
                   rec().ten_max = 80;
                 },
                 165, 26, 0,
                 strings{"・和了で3万以上の暫定1位、他家の立直なし、4翻以上、待ち牌3枚以上",
                         "　とりあえず優位な得点状況を作る。役があるので、立直しない"},
                 {{"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"not on top after the win", [] { points(0, 33000); }}}},
        row_case{"row 166: a child leading by more than 12,000",
                 [] {
                   // Seat 1 on 38,000 leads seat 2 by 13,000; the flip to 37,000 leaves exactly
                   // 12,000 and stops the row, so the lead must be more than 12,000.
                   scores(20000, 38000, 25000, 23000);
                   rec().han_max = 2;
                 },
                 166, 106, 0,
                 strings{"・他家の立直なし、子、役あり、1位、2位と12000点差以上",
                         "　得点があるので場を進めることを優先する、立直しない"},
                 {{"leading by 12,000", [] { points(1, 37000); }},
                  {"the dealer", [] { round(0, 1); }}}},
        row_case{"row 167: a child second, the top more than 16,000 ahead, a deal to come",
                 [] { scores(41000, 24000, 23000, 22000); },
                 167, 125, 0,
                 strings{"・他家の立直なし、子、役あり、2位、1位と16000点差以上",
                         "　得点は親での和了次第と考え、場を進める。立直しない"},
                 {{"the top 16,000 ahead", [] { points(0, 40000); }},
                  {"third", [] { points(2, 24500); }}}},
        row_case{"row 168: the leading South-round dealer's 3 han",
                 [] {
                   // South round with seat 1 dealing; the flip to round(0, 1) keeps the deal and
                   // changes only the round.
                   round(1, 1);
                   chara(1, 24);
                   // Seat 1 leads on 28,000 by 2,000.
                   scores(26000, 28000, 25000, 23000);
                   rec().machi_left = 3;
                   rec().han_max = 3;
                   // 3 han worth 5,800 with 3 tiles; 2 tiles stop the row.
                   rec().ten_max = 58;
                 },
                 168, 25, 0,
                 strings{"・南場、他家の立直なし、3翻以上、待ちが3枚以上", "　暫定1位、状況次第でオリも選択できるように、立直しない"},
                 {{"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"East round", [] { round(0, 1); }}}},
        row_case{"row 168: second, on top after the win",
                 [] {
                   round(1, 1);
                   chara(1, 24);
                   // Seat 1 is second, 1,000 under seat 0, but 28,000 plus the 5,800 win is
                   // 33,800, over seat 0's 29,000; with seat 0 on 34,000 seat 1 stays behind and
                   // the row stops.
                   scores(29000, 28000, 25000, 23000);
                   rec().machi_left = 3;
                   rec().han_max = 3;
                   rec().ten_max = 58;
                 },
                 168, 25, 0,
                 strings{"・南場、他家の立直なし、3翻以上、待ちが3枚以上", "　和了することで暫定1位になるので、立直しない"},
                 {{"not on top after the win", [] { points(0, 34000); }}}},
        row_case{"row 169: the South-round dealer leading by more than 8,000",
                 [] {
                   round(1, 1);
                   chara(1, 24);
                   // Seat 1 on 34,000 leads seat 2 by 9,000; at 33,000 the lead is 8,000 and the
                   // row stops, so it must be more than 8,000.
                   scores(20000, 34000, 25000, 23000);
                 },
                 169, 136, 0,
                 strings{"・状況により、オリを選択できるように立直はせずに進める", "　南場以降で1位、2位と8000点差以上、役がある"},
                 {{"leading by 8,000", [] { points(1, 33000); }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 170: the South-round dealer leading on 30,500",
                 [] {
                   round(1, 1);
                   chara(1, 24);
                   // Seat 1's 1,000-point riichi stick would bring 30,500 down to 29,500, below
                   // 30,000; on 31,000 it would keep 30,000 and the row stops, as it does when
                   // seat 2 leads on 31,000.
                   scores(20000, 30500, 25000, 23000);
                 },
                 170, 4, 0, strings{"・立直をすると供託点で、3万点を切ってしまうので立直しない"},
                 {{"31,000", [] { points(1, 31000); }},
                  {"second", [] { points(2, 31000); }}}},
        row_case{"row 171: a South-round child whose dama win tops, a riichi on the table",
                 [] {
                   round(1, 0);
                   riichi_at(2);
                   // Seat 1 leads on 29,500 with seat 2 in riichi; the flip to 27,900 is named for
                   // a dama win ending at 29,900, under 30,000, and stops the row.
                   scores(26000, 29500, 25000, 23000);
                 },
                 171, 325, 0,
                 strings{"・南場、子、1位、役あり", "　暫定1位、状況次第でオリも選択できるように、立直しない",
                         "　点差次第では追加点を狙って、待ちが良いなら立直でも良い"},
                 {{"29,900 after the win", [] { points(1, 27900); }},
                  {"the dealer", [] { round(1, 1); }}}},
        // ---- Seven pairs ----
        row_case{"row 173: seven pairs on a dora, 5 han: riichi for the ura dora",
                 [] {
                   // Seat 0 leads on 36,000. An 8,000 dama win takes seat 1 from 24,000 to 32,000,
                   // still below; a doubled 16,000 takes it to 40,000, past it. The flips check
                   // both ends: on 41,000 seat 0 stays out of reach even doubled, and on 31,000
                   // the dama win already passes.
                   scores(36000, 24000, 25000, 23000);
                   seven_pairs_on("7m");
                   rec().han_max = 5;
                   rec().ten_max = 80;
                   // yaku_state 1 keeps row 157 out; with a yaku on every wait it would take this
                   // dora wait first, as the test below shows.
                   rec().yaku_state = 1;
                   ai_analysis.dora_value[7] = 1;
                 },
                 173, 18, 1,
                 strings{"・子、七対子、ドラ待ち、5翻、待ち牌が3枚", "　点差があるので、裏ドラ(倍満)を期待して立直する"},
                 {{"no ura dora", [] { rule.ura_dora = 0; }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"even a doubled win stays below the top", [] { points(0, 41000); }},
                  {"a dama win passes everyone", [] { points(0, 31000); }}}},
        row_case{"row 173: the dealer's limit is 12,000",
                 [] {
                   dealer();
                   // The dealer's 12,000 (ten_max 120) doubled takes seat 1 from 24,000 to 48,000,
                   // past seat 0's 47,000, while the dama win ends at 36,000; with seat 1 a child
                   // on the same numbers the row stops.
                   scores(47000, 24000, 25000, 23000);
                   seven_pairs_on("7m");
                   rec().han_max = 5;
                   rec().ten_max = 120;
                   rec().yaku_state = 1;
                   ai_analysis.dora_value[7] = 1;
                 },
                 173, 18, 1,
                 strings{"・子、七対子、ドラ待ち、5翻、待ち牌が3枚", "　点差があるので、裏ドラ(倍満)を期待して立直する"},
                 {{"not the dealer", [] { round(0, 0); }}}},
        row_case{"row 174: seven pairs on a dora's last tile",
                 [] {
                   seven_pairs_on("7m");
                   // Only the last copy of the dora is live; the row keeps dama and stops without
                   // the dora.
                   rec().machi_left = 1;
                   ai_analysis.dora_value[7] = 1;
                 },
                 174, 10, 0,
                 strings{"・他家の立直なし、七対子、ドラ待ち、立直しない", "　立直するとオリられ、オリている相手からはドラはでないと考える",
                         "　他家が立直なら放銃を期待、点差があれば裏ドラ期待で立直する"},
                 {{"no dora", [] { ai_analysis.dora_value[7] = 0; }}}},
        row_case{"row 175: early seven pairs on a 2 of 3 tiles, behind",
                 [] {
                   // Six discards and a 2s wait; the 7th-discard flip moves the case to row 177,
                   // per its name, and a 5 stops the row.
                   turns(6);
                   seven_pairs_on("2s");
                 },
                 175, 10120, 1,
                 strings{"・他家の立直なし、6巡以内、1位以外または3万点未満", "　七対子、待ち牌が1,2,8,9、待ちが3枚",
                         "　早い巡の立直は安全牌が少なく、他家は数牌を端の方から捨てやすい",
                         "　他家からの放銃と裏ドラを期待して立直してしまう"},
                 {{"the 7th discard (row 177)", [] { turns(7); }},
                  {"on a 5", [] { waits("5p"); }}}},
        row_case{"row 176: early seven pairs on a 9 the seat made safe, 2 tiles",
                 [] {
                   // Early seven pairs on 9p with 2 tiles.
                   turns(6);
                   seven_pairs_on("9p");
                   rec().machi_left = 2;
                   // Seat 1's own river marks the 9p safe; clearing that entry, a 7th discard or a
                   // single tile stops the row.
                   flags(1, &yomi::anpai, "9p");
                 },
                 176, 10150, 1,
                 strings{"・他家の立直なし、6巡以内、1位以外または3万点未満", "　七対子、待ち牌が1,9、待ちが2枚以上",
                         "　スジ引掛けになっている、他家からの放銃を期待して立直する"},
                 {{"the 9p not safe", [] { seat_yomi[1].anpai[19] = 0; }},
                  {"the 7th discard", [] { turns(7); }},
                  {"1 wait tile", [] { rec().machi_left = 1; }}}},
        row_case{"row 177: seven pairs on a 2 of 3 tiles, behind",
                 [] { seven_pairs_on("2s"); },
                 177, 10121, 1,
                 strings{"・他家の立直なし、1位以外または3万点未満", "　七対子、待ちが1,2,8,9,字牌で3枚",
                         "　これらの牌は比較的、場に出やすいので放銃を期待して立直する"},
                 {{"leading on 31,000", [] { scores(26000, 31000, 25000, 23000); }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 178: seven pairs on an honour's last tile",
                 [] {
                   // One tile of the honour left; 2 tiles, or seat 2 in riichi, stop the row.
                   seven_pairs_on("6z");
                   rec().machi_left = 1;
                 },
                 178, 10125, 1,
                 strings{"・他家の立直なし、七対子、場に2枚出ている字牌の単騎待ち",
                         "　待ち牌が1枚しかなく、王牌にある可能性もあるので、非推奨",
                         "　2枚出ているため、警戒されにくく、他家からの放銃が期待できる",
                         "　[絶対にやらないより、稀にでもした方が良いと考え、実装している]"},
                 {{"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"another seat in riichi", [] { riichi_at(2); }}}},
        row_case{"row 179: the leading South-round dealer on a dora against a riichi",
                 [] {
                   // South round, seat 1 dealing and leading on 31,000 while seat 2 is in riichi,
                   // so the row does not ask seat 1 to be behind; with 2 tiles row 187 takes it.
                   round(1, 1);
                   chara(1, 24);
                   riichi_at(2);
                   scores(26000, 31000, 25000, 23000);
                   seven_pairs_on("7m");
                   ai_analysis.dora_value[7] = 1;
                 },
                 179, 10671, 1,
                 strings{"・他家が立直している、七対子、ドラ待ち、待ちが3枚ある",
                         "　オリないのであれば、立直者からの放銃や裏ドラを期待し立直する"},
                 {{"2 wait tiles (row 187)", [] { rec().machi_left = 2; }}}},
        row_case{"row 180: seven pairs without dora against a riichi, a dora unseen",
                 [] {
                   // Seat 2 in riichi, seven pairs on 5p and a dora elsewhere with no copy seen;
                   // holding a dora, one copy in sight or the riichi ending stops the row.
                   riichi_at(2);
                   seven_pairs_on("5p");
                   ai_analysis.dora_value[17] = 1;
                 },
                 180, 110, 0,
                 strings{"・七対子、ドラが無い、表ドラが場に1枚も出ていない", "　ドラをツモって、ドラ待ちになるのを期待し、立直しない"},
                 {{"a dora held", [] { ai_analysis.dora_own = 1; }},
                  {"the dora in sight", [] { seen_public[17] = 1; }},
                  {"nobody in riichi", [] {
                     seat(2).riichi = 0;
                     seat(2).riichi_stick = 0;
                   }}}},
        row_case{"row 181: five pairs in a row",
                 [] {
                   // Pairs of 2 to 6 of characters, five in a row, beside a 7p pair; six in a row,
                   // or the 7m seen twice, stop the row.
                   rehand("2233445566m77p6z+1s");
                   seven_pairs_on("6z");
                   rec().machi_left = 2;
                 },
                 181, 11, 0, strings{"・七対子、1枚入れ替わると二盃口が狙える、立直しない"},
                 {{"six pairs in a row", [] { rehand("112233445566m6z+1s"); }},
                  {"the 7m twice in sight", [] { ai_analysis.seen_self[7] = 2; }}}},
        row_case{"row 182: three pairs in a row and two more",
                 [] {
                   // Three pairs in a row in characters and two touching pairs in circles; parting
                   // the circles to 5-5-9-9 stops the row, as does seeing both outer tiles twice.
                   rehand("223344m5566p77s6z+1s");
                   seven_pairs_on("6z");
                   rec().machi_left = 2;
                 },
                 182, 12, 0, strings{"・七対子、1枚入れ替わると二盃口が狙える、立直しない"},
                 {{"both outer tiles twice in sight", [] {
                     ai_analysis.seen_self[14] = 2;
                     ai_analysis.seen_self[17] = 2;
                   }},
                  {"the two pairs apart", [] { rehand("223344m5599p77s6z+1s"); }}}},
        row_case{"row 183: three pairs in a row and two with an unseen gap",
                 [] {
                   // 2-3-4 pairs in characters and 5-5-7-7 of circles with the 6p gap unseen; one
                   // copy of the gap in sight, or the characters broken to 2-4-5, stop the row.
                   rehand("223344m5577p99s6z+1s");
                   seven_pairs_on("6z");
                   rec().machi_left = 2;
                 },
                 183, 13, 0, strings{"・七対子、1枚入れ替わると二盃口が狙える、立直しない"},
                 {{"the gap tile in sight", [] { seen_public[16] = 1; }},
                  {"no three pairs in a row", [] { rehand("224455m5577p99s6z+1s"); }}}},
        row_case{"row 184: seven pairs on a 5 behind a 2 and an 8 of the river",
                 [] {
                   // Seat 1's river holds 2p and 8p, both suji partners of the 5p wait; a 9p in
                   // place of the 8p, the 5p itself safe, or 2 tiles stop the row.
                   river(1, "1z 2p 2z 8p 3z 1s 4z");
                   seven_pairs_on("5p");
                 },
                 184, 10610, 1, strings{"・七対子、待ちが3枚、スジ引掛けになっているので立直する"},
                 {{"a 9p for the 8p", [] { river(1, "1z 2p 2z 9p 3z 1s 4z"); }},
                  {"the 5p safe", [] { flags(1, &yomi::anpai, "5p"); }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 184: on a 3 behind a 6",
                 [] {
                   // 3s behind 6s in the river; a 6p in place of it stops the row.
                   river(1, "1z 6s 2z 8p 3z 1s 4z");
                   seven_pairs_on("3s");
                 },
                 184, 10610, 1, strings{"・七対子、待ちが3枚、スジ引掛けになっているので立直する"},
                 {{"a 6p for the 6s", [] { river(1, "1z 6p 2z 8p 3z 1s 4z"); }}}},
        row_case{"row 185: a leading child on 28,400",
                 [] {
                   // Seat 1 leads on 28,400, and the 1,600 win brings it to 30,000; at 28,300 the
                   // win ends at 29,900 and the row stops, as it does when seat 0 takes the lead
                   // on 28,500.
                   scores(24000, 28400, 25000, 23000);
                   seven_pairs_on("5p");
                 },
                 185, 210, 0,
                 strings{"・七対子、1位、和了で3万以上になる", "　七対子は待ちが悪いので、理由がないのなら立直はしない",
                         "　立直する理由は得点が必要、スジ引掛けがある、字牌待ちなど"},
                 {{"28,300", [] { points(1, 28300); }},
                  {"second", [] { points(0, 28500); }}}},
        row_case{"row 185: the pot lowers the mark",
                 [] {
                   // One honba: seat 1 on 28,100 still reaches the mark, though 28,300 fails
                   // without honba; the flip to round(0, 0, 0) removes it and the row stops.
                   round(0, 0, 1);
                   scores(24000, 28100, 25000, 23000);
                   seven_pairs_on("5p");
                 },
                 185, 210, 0,
                 strings{"・七対子、1位、和了で3万以上になる", "　七対子は待ちが悪いので、理由がないのなら立直はしない",
                         "　立直する理由は得点が必要、スジ引掛けがある、字牌待ちなど"},
                 {{"no honba", [] { round(0, 0, 0); }}}},
        row_case{"row 185: the dealer on 27,600",
                 [] {
                   // The dealer on 27,600 passes while 27,500 fails, so the dealer's win counts as
                   // 2,400 here, one and a half times the 1,600 that seven_pairs_on records.
                   dealer();
                   scores(24000, 27600, 25000, 23000);
                   seven_pairs_on("5p");
                 },
                 185, 210, 0,
                 strings{"・七対子、1位、和了で3万以上になる", "　七対子は待ちが悪いので、理由がないのなら立直はしない",
                         "　立直する理由は得点が必要、スジ引掛けがある、字牌待ちなど"},
                 {{"27,500", [] { points(1, 27500); }}}},
        row_case{"row 186: seven pairs on an honour of 2 tiles",
                 [] {
                   // An honour wait of 2 tiles; moving it to a 5 stops the row.
                   seven_pairs_on("6z");
                   rec().machi_left = 2;
                 },
                 186, 10110, 1, strings{"・七対子、待ちが字牌で2枚以上ある、立直する"},
                 {{"on a 5", [] { waits("5p"); }}}},
        row_case{"row 187: seven pairs on a dora of 2 tiles against a riichi",
                 [] {
                   riichi_at(2);
                   seven_pairs_on("7m");
                   rec().machi_left = 2;
                   ai_analysis.dora_value[7] = 1;
                   // Two copies in sight keep row 110 out, which stops on that count, so row 187
                   // decides; a single tile stops it.
                   seen_public[7] = 2;
                 },
                 187, 10111, 1,
                 strings{"・他家の立直あり、七対子、待ちがドラで2枚以上ある",
                         "　オリるつもりが無いのなら、立直者からの放銃を期待し立直する"},
                 {{"1 wait tile", [] { rec().machi_left = 1; }}}},
        row_case{"row 188: seven pairs on 2 tiles",
                 [] {
                   // A plain seven-pairs wait of 2 tiles keeps dama; 3 tiles stop the row.
                   seven_pairs_on("5p");
                   rec().machi_left = 2;
                 },
                 188, 309, 0,
                 strings{"・七対子、待ちが2枚以下、立直しない", "　立直はできれば3枚待ちが望ましい。2枚以下は何か理由が欲しい",
                         "　理由としては、スジ引掛けがある、ドラ待ち、字牌待ちなど"},
                 {{"3 wait tiles", [] { rec().machi_left = 3; }}}},
        row_case{"row 189: last by 8,000 on a 2, against a riichi",
                 [] {
                   riichi_at(2);
                   // Seat 1 is last on 20,000, 9,000 below third-placed seat 3; seat 3 on 28,000
                   // leaves exactly 8,000 and stops the row, so the gap must be more than 8,000.
                   scores(40000, 20000, 30000, 29000);
                   seven_pairs_on("2s");
                 },
                 189, 10161, 1,
                 strings{"・子、4位、3位とは8000点差以上、待ちが1,2,8,9,字牌で3枚",
                         "　得点的にダマであがっても仕方ないので、立直する"},
                 {{"a seat within 8,000", [] { points(3, 28000); }},
                  {"on a 5", [] { waits("5p"); }},
                  {"the dealer", [] { round(0, 1); }}}},
        row_case{"row 190: a seven-pairs hand no row takes",
                 [] { seven_pairs_on("5p"); },
                 190, 777, 0, strings{"・立直の判断ができなかったため、立直はしない [暫定処理]"}, {}},
        row_case{"row 191: thirteen orphans",
                 [] {
                   // Shape 5 marks thirteen orphans; at 13 han and 32,000 the row keeps dama with
                   // seat 2 in riichi, and no flip applies.
                   riichi_at(2);
                   one_wait("1m", 5);
                   rec().han_max = 13;
                   rec().ten_max = 320;
                 },
                 191, 6, 0,
                 strings{"　国士無双は翻数的にも得点的にも、立直をする必要がない",
                         "　早い巡や、捨て牌で国士無双を疑われない場合は、立直も考える"},
                 {}},
        // ---- Riichi opponents and the close ----
        row_case{"row 192: a riichi, the wait safe against it, 1 han on 5 tiles",
                 [] {
                   // Seat 2 in riichi with the 1m safe and 5 tiles at the quiet han; the wait not
                   // safe, 3 han, or 4 tiles (row 193) stop the row.
                   riichi_safe_wait();
                   rec().machi_left = 5;
                 },
                 192, 10429, 1,
                 strings{"・他家の立直あり、2翻以下、待ちが5枚以上", "　翻数が低く、待ちは悪くないので、オリないなら立直する",
                         "　待ち牌が立直者の現物、他家からの放銃を期待しダマでもいい"},
                 {{"the wait not safe", [] { seat_yomi[2].anpai[1] = 0; }},
                  {"3 han", [] { rec().han_max = 3; }},
                  {"4 wait tiles (row 193)", [] { rec().machi_left = 4; }}}},
        row_case{"row 193: two kinds of 4 tiles",
                 [] {
                   // The same with 4 tiles; a single wait kind or 3 han stop it.
                   riichi_safe_wait();
                   rec().machi_left = 4;
                 },
                 193, 10430, 1,
                 strings{"・他家の立直あり、2翻以下、待ちが2種以上・4枚以上",
                         "　待ちは微妙だが、翻数が低いので、オリないなら立直する",
                         "　待ち牌が立直者の現物、他家からの放銃を期待しダマでもいい"},
                 {{"one wait kind", [] { rec().machi_kinds = 1; }},
                  {"3 han", [] { rec().han_max = 3; }}}},
        row_case{"row 194: 3 han on a wait safe against the riichi",
                 [] {
                   // 3 han worth 3,900 keeps dama against the riichi; 2 han or a yaku on only some
                   // waits stop the row.
                   riichi_safe_wait();
                   rec().han_max = 3;
                   rec().ten_max = 39;
                 },
                 194, 28, 0,
                 strings{"・他家の立直あり、3翻以上", "　立直者の捨て牌に待ち牌があり、他からも放銃が期待できる",
                         "　立直者以外でオリている者からの放銃も期待し、立直しない"},
                 {{"2 han", [] { rec().han_max = 2; }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 194: the seat plus 1,000 and the pot would top the table",
                 [] {
                   // Seat 1 on 24,000 passes seat 0 on 25,500 once the 1,000 and the pot are
                   // added, but not seat 0 on 26,000, which stops the row.
                   riichi_safe_wait();
                   scores(25500, 24000, 25000, 23000);
                 },
                 194, 28, 0,
                 strings{"・他家の立直あり、3翻以上", "　立直者の捨て牌に待ち牌があり、他からも放銃が期待できる",
                         "　立直者以外でオリている者からの放銃も期待し、立直しない"},
                 {{"seat 0 on 26,000", [] { points(0, 26000); }}}},
        row_case{"row 194: on 30,000",
                 [] {
                   riichi_safe_wait();
                   // Seat 1 on 30,500 keeps dama against the riichi; 29,900 stops the row.
                   scores(40000, 30500, 25000, 23000);
                 },
                 194, 28, 0,
                 strings{"・他家の立直あり、3翻以上", "　立直者の捨て牌に待ち牌があり、他からも放銃が期待できる",
                         "　立直者以外でオリている者からの放銃も期待し、立直しない"},
                 {{"29,900", [] { points(1, 29900); }}}},
        row_case{"row 196: a riichi, the wait safe, no yaku on every wait, 3 tiles",
                 [] {
                   // A yaku on only some waits and 3 tiles; 2 tiles, or all copies of the wait
                   // seen, stop the row.
                   riichi_safe_wait();
                   rec().yaku_state = 1;
                   rec().machi_left = 3;
                 },
                 196, 10029, 1,
                 strings{"・他家の立直あり、役がない待ちを含む、待ち牌が3枚以上", "　オリるつもりがないのなら、立直する"},
                 {{"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"the wait's last copy in sight", [] { ai_analysis.seen_self[1] = 4; }}}},
        row_case{"row 197: a riichi, no wait safe against it, 3 tiles",
                 [] {
                   // Seat 2 in riichi with no wait tile in its river; marking 4m safe for seat 2,
                   // or 2 tiles, stop the row.
                   riichi_at(2);
                   rec().machi_left = 3;
                 },
                 197, 10030, 1,
                 strings{"・他家が立直、立直者の捨て牌に待ち牌がない", "　オリる気がない、手牌が良い、役がないなどは立直する"},
                 {{"the wait safe", [] { flags(2, &yomi::anpai, "4m"); }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 197: one of two riichi seats without a safe wait",
                 [] {
                   // Seats 2 and 3 both in riichi and only seat 2 has made a wait safe; the row
                   // fires because seat 3 has not, and stops once seat 3 makes 4m safe too.
                   riichi_safe_wait();
                   riichi_at(3);
                   points(0, 28000);
                   rec().machi_left = 3;
                 },
                 197, 10030, 1,
                 strings{"・他家が立直、立直者の捨て牌に待ち牌がない", "　オリる気がない、手牌が良い、役がないなどは立直する"},
                 {{"both made a wait safe", [] { flags(3, &yomi::anpai, "4m"); }}}},
        row_case{"row 198: the East-round dealer late, no yaku on every wait, 4 tiles",
                 [] {
                   // East-round dealer on the 13th discard with three kinds of 4 tiles and a yaku
                   // on only some waits; the South round, a yaku on every wait, or 3 tiles stop
                   // the row.
                   dealer();
                   turns(13);
                   waits("147m");
                   rec().machi_kinds = 3;
                   rec().machi_left = 4;
                   rec().yaku_state = 1;
                 },
                 198, 10559, 1, strings{"東場の親、待ち牌が4枚以上、役がないので立直する"},
                 {{"South round", [] { round(1, 1); }},
                  {"a yaku on every wait", [] { rec().yaku_state = 2; }},
                  {"3 wait tiles", [] { rec().machi_left = 3; }}}},
        row_case{"row 201: 20,000 points late on a two-sided wait of 3 tiles",
                 [] {
                   // Seat 1 on 20,000 late with 3 tiles; 20,100 stops the row, so 20,000 is the
                   // highest score it takes. A shanpon or 4 han stop it too.
                   points(1, 20000);
                   turns(13);
                   rec().machi_left = 3;
                 },
                 201, 10858, 1,
                 strings{"・他家の立直なし、3翻以下、待ち牌が3枚以上、2万点以下",
                         "　両面・多面待ちで他の待ちに変化させにくいため、立直してしまう"},
                 {{"20,100", [] { points(1, 20100); }},
                  {"a shanpon", [] { rehand("11m44m456p789s55z+9s"); }},
                  {"4 han", [] { rec().han_max = 4; }}}},
        row_case{"row 201: three waits, a shanpon among them",
                 [] {
                   // A shanpon alone stops the row, but with a third wait beside it the row fires;
                   // cutting back to two waits stops it again.
                   points(1, 20000);
                   turns(13);
                   rehand("11m44m456p789s55z+9s");
                   waits("14m5z");
                   rec().machi_kinds = 3;
                   rec().machi_left = 3;
                 },
                 201, 10858, 1,
                 strings{"・他家の立直なし、3翻以下、待ち牌が3枚以上、2万点以下",
                         "　両面・多面待ちで他の待ちに変化させにくいため、立直してしまう"},
                 {{"two waits", [] {
                     waits("14m");
                     rec().machi_kinds = 2;
                   }}}},
        row_case{"row 202: behind, no yaku on every wait, 3 tiles",
                 [] {
                   // A yaku on only some waits and 3 tiles; a yaku on every wait, or an honour
                   // single wait, stop the row.
                   rec().yaku_state = 1;
                   rec().machi_left = 3;
                 },
                 202, 10239, 1,
                 strings{"・親、1位以外または3万点未満、待ち牌が3枚以上、単騎待ち以外",
                         "　他家の立直なし、役がない、フリテンでない、立直する", "　他家への牽制、得点アップを考え、立直で押していく"},
                 {{"a yaku on every wait", [] { rec().yaku_state = 2; }},
                  {"on an honour single wait", [] { single_wait("6z"); }}}},
        row_case{"row 203: South, everyone below 30,000, a dama win below 25,000",
                 [] {
                   // South round, seat 1 a child on 23,000 and every seat under 30,000; seat 0 on
                   // 30,000, the East round, or ten_max 20, a 2,000 win that takes seat 1 to
                   // 25,000, stop the row.
                   round(1, 0);
                   scores(26000, 23000, 25500, 25200);
                   turns(13);
                   rec().machi_left = 3;
                 },
                 203, 10269, 1,
                 strings{"・南場、子、全員3万点未満、和了しても25000点未満",
                         "　待ち牌が3枚以上、フリテンでない、他家の立直なし",
                         "　1位になるには3万点以上必要、得点アップを目的に立直する"},
                 {{"a seat on 30,000", [] { points(0, 30000); }},
                  {"24,000 after the win", [] { rec().ten_max = 20; }},
                  {"East round", [] { round(0, 0); }}}},
        row_case{"row 204: nobody in riichi, 3 live tiles, not a single wait",
                 [] { rec().machi_left = 3; },
                 204, 10999, 1,
                 strings{"・立直の判断ができなかったので、立直する [暫定処理]",
                         "・他家の立直なし、待ちが4枚以上、単騎待ち以外、フリテンでない"},
                 {{"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"a single wait on an honour", [] { single_wait("6z"); }}}},
        row_case{"row 205: what no row takes stays dama",
                 [] {},
                 205, 999, 0, strings{"・立直の判断ができなかったため、立直はしない [暫定処理]"}, {}}));

// ---- Chain order, the branches and rows that earlier rows always take ----

class RiichiLate : public AiTest {};

// A seven-pairs wait has at most three unseen copies, so a furiten seven-pairs hand always
// stops at row 29 before the branch; only a record with more wait tiles than the tile set
// holds would reach row 172.
TEST_F(RiichiLate, RowTwentyNineTakesTheFuritenSevenPairsBeforeRowOneSeventyTwo) {
  quiet();
  first();
  seven_pairs_on("5p");
  // Makes the hand furiten; row 172 holds on it, yet row 29 decides.
  rec().furiten = 1;
  EXPECT_TRUE(row_holds(172));
  EXPECT_EQ(29, deciding_row());
  // Five wait tiles get the hand past row 29, and the chain then reaches row 172.
  rec().machi_left = 5;
  EXPECT_EQ(172, deciding_row());
  // Seat 1 decides: row 172 keeps dama and stores reason 8.
  const int32_t result = ai_riichi_decide(1, 0);
  EXPECT_EQ(0, result);
  EXPECT_EQ(8, seat(1).ai_riichi_reason);
}

// A seven-pairs hand has a yaku on every wait, so on a dora wait of 2 or more tiles row 157
// takes it when nobody is in riichi, and rows 141 or 142 (or 110) take it against a riichi:
// row 173 only decides a record without the yaku.
TEST_F(RiichiLate, RowOneSeventyThreesDoraWaitIsTakenEarlierWithTheYaku) {
  quiet();
  scores(36000, 24000, 25000, 23000);
  seven_pairs_on("7m");
  rec().han_max = 5;
  rec().ten_max = 80;
  ai_analysis.dora_value[7] = 1;
  EXPECT_TRUE(row_holds(173));
  EXPECT_EQ(157, deciding_row());
  // A riichi at seat 3 moves the decision to row 110.
  riichi_at(3);
  EXPECT_EQ(110, deciding_row());
  // Two copies in sight stop row 110, as its own flip shows, and row 141 takes over.
  seen_public[7] = 2;
  EXPECT_EQ(141, deciding_row());
}

// The seven-pairs branch ends at row 190 whatever is left; a thirteen-orphans hand stops at
// row 191 with dama; neither reaches the rows after them.
TEST_F(RiichiLate, TheBranchesEndTheirOwnChains) {
  quiet();
  // A two-kind wait on 3p and 6p with 3 tiles is a plain hand that runs on to row 204.
  waits("36p");
  rec().machi_left = 3;
  ASSERT_EQ(204, deciding_row()) << "a plain hand goes on to the closing rows";
  // machi_type 4 sends the same record into the seven-pairs branch, which ends at row 190; 5 goes
  // to row 191.
  rec().machi_type = 4;
  EXPECT_EQ(190, deciding_row());
  rec().machi_type = 5;
  EXPECT_EQ(191, deciding_row());
  // With seat 2 in riichi the seven-pairs hand still ends at row 190, and only the plain shape
  // reaches row 197.
  riichi_at(2);
  rec().machi_type = 4;
  EXPECT_EQ(190, deciding_row()) << "row 197 is not for seven pairs";
  rec().machi_type = 0;
  EXPECT_EQ(197, deciding_row());
}

// Row 54 asks what row 164 asks; row 75 takes every hand of row 195; row 90 takes every hand
// of rows 199 and 200.
TEST_F(RiichiLate, RowsOneSixtyFourOneNinetyFiveOneNinetyNineAndTwoHundredAreTakenEarlier) {
  quiet();
  round(1, 0);
  // South round, seat 1 a child on 22,000; row 164 holds, but row 54 decides first.
  scores(30000, 22000, 25000, 22500);
  EXPECT_TRUE(row_holds(164));
  EXPECT_EQ(54, deciding_row());

  // reset_table and quiet start each block from the same position, so the earlier block's changes
  // do not carry over.
  reset_table();
  quiet();
  // Row 192's riichi position with a yaku on only some waits; row 195 holds, but row 75 takes it.
  riichi_at(2);
  flags(2, &yomi::anpai, "1m");
  rec().yaku_state = 1;
  rec().machi_left = 5;
  EXPECT_TRUE(row_holds(195));
  EXPECT_EQ(75, deciding_row());

  reset_table();
  quiet();
  // East round with seat 1 dealing, no yaku and a 3m single wait of 3 tiles.
  round(0, 1);
  chara(1, 24);
  rec().yaku_state = 0;
  rec().machi_left = 3;
  single_wait("3m");
  // Setting machi_type 2 after single_wait gives the shape row 199 asks and 0 gives row 200's; row
  // 90 takes both.
  rec().machi_type = 2;
  EXPECT_TRUE(row_holds(199));
  EXPECT_EQ(90, deciding_row());
  rec().machi_type = 0;
  EXPECT_TRUE(row_holds(200));
  EXPECT_EQ(90, deciding_row());
}

// The last two rows: riichi on 3 live tiles of a wait that is no single wait while nobody is
// in riichi, dama for everything else.
TEST_F(RiichiLate, RowTwoHundredFourAgainstTwoHundredFive) {
  // Each entry names a change to the quiet position and the row that must decide after it.
  struct c {
    const char* name;
    void (*change)();
    int32_t row;
  };
  const c cases[] = {
      {"3 tiles", [] { rec().machi_left = 3; }, 204},
      {"2 tiles", [] { rec().machi_left = 2; }, 205},
      {"a closed wait on 5 of 3 tiles", [] {
         // single_wait and then machi_type 3 make a closed wait on 5m; the row counts it as no
         // single wait and fires, unlike the honour single wait below.
         single_wait("5m");
         rec().machi_type = 3;
       }, 204},
      {"an honour single wait of 3 tiles", [] { single_wait("6z"); }, 205},
  };
  // Each entry runs from a freshly reset quiet table, so one entry's change never reaches the
  // next.
  for (const c& x : cases) {
    reset_table();
    quiet();
    x.change();
    EXPECT_EQ(x.row, deciding_row()) << x.name;
    // Seat 1 decides: row 204 answers riichi with reason 10999, row 205 dama with 999.
    const int32_t result = ai_riichi_decide(1, 0);
    EXPECT_EQ(x.row == 204 ? 1 : 0, result) << x.name;
    EXPECT_EQ(x.row == 204 ? 10999 : 999, seat(1).ai_riichi_reason) << x.name;
  }
}

}  // namespace
