// Riichi rows 98-122: dora and edge waits, early seven pairs, losing positions, waits in
// outside-hand, three-colour and double-run shapes, shanpon on ends and honours, and suji
// traps of the seat's own river. Each row fires on the quiet position changed as it asks, and
// stops firing when one of its conditions is flipped.
#include "ai/base/ai_analysis.h"
#include "state/yaku.h"
#include "tests/ai_policy/riichi_cases.h"

namespace {

using namespace ai_test;
using namespace riichi_cases;

// Seat 1 is the seat under test: the flips move its points, river, melds and plan. Here it sits on
// 20,000 and the next lowest, seat 3, on 24,500, so it is last by 4,500. Row 106's flip puts seat
// 3 on 24,000, a gap of exactly 4,000, and the row stops, so the margin has to be more than 4,000.
void last_by_far() { scores(26000, 20000, 25000, 24500); }

// Each row_case gives a label, the changes to the quiet position, the row expected to decide, the
// reason code and result (1 for riichi, 0 for dama) it should report, its explanation lines, and
// named flips, each of which must stop that row from firing. Several cases share a row number to
// cover its other accepted shapes; a case with no flips only shows that the row fires on that
// shape.
INSTANTIATE_TEST_SUITE_P(
    FixedWaits, RiichiCase,
    ::testing::Values(
        row_case{"row 98: no yaku, one wait kind on a number dora",
                 [] {
                   // The second argument of one_wait goes with the wait shape in these cases: 2
                   // for an edge wait, 3 for a closed one (the value the 'a closed wait' flips
                   // write to machi_type) and 4 for seven pairs.
                   one_wait("7m", 0);
                   // The flips elsewhere use yaku_state 1 for a yaku on only some waits and 2 for
                   // a yaku on every wait, so 0 leaves the hand with no yaku at all, the first
                   // thing this row asks.
                   rec().yaku_state = 0;
                   // Makes the wait tile a dora; the 'no dora' flip clears the same entry and the
                   // row stops.
                   ai_analysis.dora_value[7] = 1;
                 },
                 98, 10168, 1,
                 strings{"・役が無いので、立直してしまう", "　ドラ待ちなので、他の待ちへの変化は考えない"},
                 {{"no dora", [] { ai_analysis.dora_value[7] = 0; }},
                  {"on an honour dora", [] {
                     // Moves the wait to an honour and makes that honour a dora, so the hand still
                     // waits on a dora but no longer on a number tile, which the row's name asks
                     // for; the base entry is left set.
                     waits("6z");
                     ai_analysis.dora_value[36] = 1;
                   }},
                  {"4 wait tiles", [] { rec().machi_left = 4; }}}},
        row_case{"row 99: last, no yaku, one wait kind of 3 tiles, no dora",
                 [] {
                   // Seat 1 on 22,000 is last, 1,000 below seat 3; the 'third' flip drops seat 3
                   // to 21,000, under seat 1, and the row stops.
                   scores(26000, 22000, 25000, 23000);
                   // The wait of row 98 without its dora entry, so row 98 cannot take the hand;
                   // the flips show this row wants a single wait kind and stops on 4 tiles.
                   one_wait("7m", 0);
                   rec().yaku_state = 0;
                 },
                 99, 10169, 1,
                 strings{"・役が無いので、立直してしまう", "　ドラ待ちなので、他の待ちへの変化は考えない"},
                 {{"third", [] { points(3, 21000); }},
                  {"4 wait tiles", [] { rec().machi_left = 4; }},
                  {"two wait kinds", [] { rec().machi_kinds = 2; }}}},
        row_case{"row 100: 2 han on an edge wait",
                 [] {
                   // An edge wait on 3m at 2 han; the flips show the row needs more than 1 han,
                   // more than 2 tiles, the edge shape rather than a closed one, and no other seat
                   // in riichi.
                   one_wait("3m", 2);
                   rec().han_max = 2;
                 },
                 100, 10717, 1,
                 strings{"・他家の立直なし、2翻、待ち牌が3枚以上、ペンチャン待ち",
                         "　待ちを変化させにくい。和了得点アップを目的とし、立直する"},
                 {{"1 han", [] { rec().han_max = 1; }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"a closed wait", [] { rec().machi_type = 3; }},
                  {"another seat in riichi", [] { riichi_at(3); }}}},
        row_case{"row 101: the dealer's 1 han on an edge wait",
                 [] {
                   // Only the dealer may riichi on 1 han here: round(0, 0), which moves the deal
                   // off seat 1, stops the row, and so does seat 1 reaching 30,000.
                   dealer();
                   one_wait("3m", 2);
                 },
                 101, 10168, 1,
                 strings{"・他家の立直なし、親、1翻、待ち牌が3枚以上、ペンチャン待ち",
                         "　待ちを変化させにくい。和了得点アップを目的とし、立直する"},
                 {{"not the dealer", [] { round(0, 0); }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"30,000", [] { points(1, 30000); }}}},
        row_case{"row 102: early 3-han seven pairs on an honour with 2 tiles",
                 [] {
                   // Six discards; the flip to seven stops the row, so it ends after the 6th
                   // discard.
                   turns(6);
                   one_wait("6z", 4);
                   // Row 103's base is this same position without this line, and there row 102
                   // does not decide, so row 102 is tied to the smaller count of 2 tiles.
                   rec().machi_left = 2;
                   // ten_max counts hundreds of points (row 173's dealer case gives 120 for a
                   // 12,000 limit), so 32 is a 3,200-point win; the '2 han' flip shows the row
                   // needs 3 han.
                   rec().han_max = 3;
                   rec().ten_max = 32;
                 },
                 102, 10734, 1,
                 strings{"・他家の立直なし、6巡以内、3翻、七対子",
                         "　ドラ以外の場に1枚出てる字牌待ち、裏ドラを期待して立直する"},
                 {{"the 7th discard", [] { turns(7); }},
                  {"on a 5", [] { waits("5p"); }},
                  {"2 han", [] { rec().han_max = 2; }}}},
        row_case{"row 103: early 3-han seven pairs on an honour with 3 tiles",
                 [] {
                   // Row 102's position with one_wait's own tile count, which the name gives as
                   // three; the honour wait and the 6-discard limit are what the flips change.
                   turns(6);
                   one_wait("6z", 4);
                   rec().han_max = 3;
                   rec().ten_max = 32;
                 },
                 103, 10735, 1,
                 strings{"・他家の立直なし、七対子、3翻、待ち牌数3枚、字牌待ち",
                         "　字牌や端の方の数牌は、早い巡なら他家からの放銃も期待できる",
                         "　他家の牽制と、和了得点をアップさせるために立直する"},
                 {{"on a 5", [] { waits("5p"); }},
                  {"the 7th discard", [] { turns(7); }}}},
        row_case{"row 103: on a 9",
                 [] {
                   // The same early 3-han seven pairs on a terminal; the 'on a 3' flip shows a
                   // middle tile is refused where the 9 is accepted.
                   turns(6);
                   one_wait("9p", 4);
                   rec().han_max = 3;
                   rec().ten_max = 32;
                 },
                 103, 10735, 1,
                 strings{"・他家の立直なし、七対子、3翻、待ち牌数3枚、1,9待ち",
                         "　字牌や端の方の数牌は、早い巡なら他家からの放銃も期待できる",
                         "　他家の牽制と、和了得点をアップさせるために立直する"},
                 {{"on a 3", [] { waits("3p"); }}}},
        row_case{"row 103: on a 2",
                 [] {
                   // On a 2 the row still fires; with no flips this case only adds the 2 to the
                   // waits the row accepts.
                   turns(6);
                   one_wait("2s", 4);
                   rec().han_max = 3;
                   rec().ten_max = 32;
                 },
                 103, 10735, 1,
                 strings{"・他家の立直なし、七対子、3翻、待ち牌数3枚、2,8待ち",
                         "　字牌や端の方の数牌は、早い巡なら他家からの放銃も期待できる",
                         "　他家の牽制と、和了得点をアップさせるために立直する"},
                 {}},
        row_case{"row 104: seven pairs of simples on a dora, no yaku counted",
                 [] {
                   // A seven-pairs hand of middle tiles waiting on the 8s; the flips show the row
                   // stops when the 77s becomes 99s, when terminal melds are counted, when the
                   // dora goes and when only one wait tile is left.
                   rehand("2244m5566p3377s8s+5z");
                   one_wait("8s", 4);
                   rec().machi_left = 2;
                   // yaku_state 0 is set even though the shape is seven pairs, so the row sees a
                   // seven-pairs wait with no yaku counted, as its name says.
                   rec().yaku_state = 0;
                   // The 8s wait is made a dora; the 'no dora' flip clears the same entry.
                   ai_analysis.dora_value[28] = 1;
                 },
                 104, 10563, 1,
                 strings{"・他家の立直なし、役なし、ドラの字牌単騎待ち、待ち牌が2枚以上",
                         "　ヤオチュウ牌が他にあるので、他家への牽制も兼ねて、立直する",
                         "　ヤオチュウ牌が他にない場合は、断ヤオを狙って中張牌を待ってもいい"},
                 {{"a terminal besides", [] {
                     // The dora entry is written again after the new hand, in the same order as
                     // the base, so the 99s pair is the change the row sees.
                     rehand("2244m5566p3399s8s+5z");
                     ai_analysis.dora_value[28] = 1;
                   }},
                  {"a meld of terminals", [] { ai_analysis.yaochuu_naki = 3; }},
                  {"no dora", [] { ai_analysis.dora_value[28] = 0; }},
                  {"1 wait tile", [] { rec().machi_left = 1; }}}},
        row_case{"row 105: 2 han on three waits of 4 tiles by the 10th discard",
                 [] {
                   // Three kinds, 1, 4 and 7 of characters, with 4 live tiles at 2 han; the flips
                   // show the row needs more than 1 han, more than 3 tiles, and no more than 10
                   // discards.
                   waits("147m");
                   rec().machi_kinds = 3;
                   rec().machi_left = 4;
                   rec().han_max = 2;
                 },
                 105, 10573, 1,
                 strings{"・10巡以内、2翻、待ちが4枚以上ある、他家の立直なし", "　和了得点のアップを目的とし、立直してしまう"},
                 {{"the 11th discard", [] { turns(11); }},
                  {"3 wait tiles", [] { rec().machi_left = 3; }},
                  {"1 han", [] { rec().han_max = 1; }}}},
        row_case{"row 106: last by more than 4,000, 2 han on 4 tiles",
                 [] {
                   // Last by 4,500, the margin this row asks for.
                   last_by_far();
                   // Eleven discards, past the 10-discard limit row 105 shows by its flip, so row
                   // 105 does not decide this 2-han, 4-tile hand first.
                   turns(11);
                   waits("147m");
                   rec().machi_kinds = 3;
                   rec().machi_left = 4;
                   // 2 han; the '3 han' flip stops the row.
                   rec().han_max = 2;
                 },
                 106, 10174, 1,
                 strings{"・4位、他家と4000点差以上、2翻、待ち牌が4枚以上、他家の立直なし",
                         "　和了得点のアップを目的とし、立直してしまう"},
                 {{"a seat 4,000 ahead", [] { points(3, 24000); }},
                  {"3 han", [] { rec().han_max = 3; }}}},
        row_case{"row 107: last by more than 4,000, 2 han on 3 tiles from the 11th discard",
                 [] {
                   // The same lead and discard count as row 106.
                   last_by_far();
                   turns(11);
                   waits("147m");
                   rec().machi_kinds = 3;
                   // Three tiles, one fewer than row 106 needs, so row 106 passes; the flip back
                   // to 10 discards stops this row, which starts at the 11th.
                   rec().machi_left = 3;
                   rec().han_max = 2;
                 },
                 107, 10175, 1,
                 strings{"・4位、他家と4000点差以上、2翻、待ち牌が3枚以上、他家の立直なし",
                         "　11巡目以降、和了得点のアップを目的とし、立直してしまう"},
                 {{"the 10th discard", [] { turns(10); }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"another seat in riichi", [] { riichi_at(3); }}}},
        row_case{"row 108: last after a dama win, 1 han on two kinds of 3 tiles",
                 [] {
                   // Last by 4,500 at the quiet discard count and han. The 'a dama win passes
                   // someone' flip puts seat 3 on 20,500, only 500 above seat 1, so a dama win
                   // would lift seat 1 off last and the row stops; the row fires only while a dama
                   // win leaves seat 1 last.
                   last_by_far();
                   waits("147m");
                   rec().machi_kinds = 3;
                   // Three kinds with 3 tiles; the '4 han' flip stops the row, so it is for 3 han
                   // or less.
                   rec().machi_left = 3;
                 },
                 108, 10104, 1,
                 strings{"・4位、3翻以下、待ちが2種以上・3枚以上、12巡以内", "　和了得点のアップを目的とし、立直する"},
                 {{"the 13th discard", [] { turns(13); }},
                  {"a dama win passes someone", [] { points(3, 20500); }},
                  {"4 han", [] { rec().han_max = 4; }}}},
        row_case{"row 109: seven pairs on a 1 whose suji 4 the seat made safe",
                 [] {
                   // Seven pairs on 1p with 2 tiles at 3 han worth 3,200.
                   one_wait("1p", 4);
                   rec().machi_left = 2;
                   rec().han_max = 3;
                   rec().ten_max = 32;
                   // Seat 1's own river marks 4p safe, the suji partner of the 1p wait; with 4s
                   // instead, the same number in another suit, the row stops.
                   flags(1, &yomi::anpai, "4p");
                 },
                 109, 10671, 1,
                 strings{"・1位以外または3万点未満、8巡以内、3翻以上、待ち牌が2枚以上",
                         "　七対子、ドラ以外の1か9待ち、スジ引掛けになっている、立直する"},
                 {{"only 4s safe", [] {
                     // Per the case name, clears the base's safe flag so that only the 4s is left
                     // safe.
                     seat_yomi[1].anpai[14] = 0;
                     flags(1, &yomi::anpai, "4s");
                   }},
                  {"the 9th discard", [] { turns(9); }},
                  {"2 han", [] { rec().han_max = 2; }}}},
        row_case{"row 109: on a 9 with its 6 safe",
                 [] {
                   // A 9 with its suji 6 in the same suit made safe by seat 1, now at 4 han and
                   // 6,400 points.
                   one_wait("9s", 4);
                   rec().machi_left = 2;
                   rec().han_max = 4;
                   rec().ten_max = 64;
                   flags(1, &yomi::anpai, "6s");
                 },
                 109, 10671, 1,
                 strings{"・1位以外または3万点未満、8巡以内、3翻以上、待ち牌が2枚以上",
                         "　七対子、ドラ以外の1か9待ち、スジ引掛けになっている、立直する"},
                 {{"on an 8 with its 5 safe", [] {
                     // An 8 with its suji 5 safe stops the row: only a 1 or 9 wait counts.
                     waits("8s");
                     flags(1, &yomi::anpai, "5s");
                   }}}},
        row_case{"row 110: seven pairs on a dora against a riichi",
                 [] {
                   // Seat 2's riichi is what this row plays against; the flips show the row also
                   // stops with two copies of the wait in sight, without the dora, and with seat 1
                   // leading on 31,000.
                   riichi_at(2);
                   one_wait("7m", 4);
                   // Makes the 7m wait a dora; the 'no dora' flip clears it.
                   ai_analysis.dora_value[7] = 1;
                 },
                 110, 10310, 1,
                 strings{"・1位以外または3万点未満、七対子、ドラ待ち、待ち牌が2枚以上",
                         "　他家が立直、立直者からの放銃を期待して、立直する"},
                 {{"two copies in sight", [] { seen_public[7] = 2; }},
                  {"no dora", [] { ai_analysis.dora_value[7] = 0; }},
                  {"on top at 31,000", [] { scores(26000, 31000, 25000, 23000); }}}},
        row_case{"row 111: an outside hand's edge wait, 3 han on 4 tiles",
                 [] {
                   // Every group holds a terminal or honour, the outside-hand shape, with the edge
                   // wait on 3m; swapping the 99m pair for 55m, opening a meld, or moving the wait
                   // to 4m each stops the row.
                   rehand("12m123p789s111z99m+5z");
                   one_wait("3m", 2);
                   // Four tiles, 3 han and 3,900 points.
                   rec().machi_left = 4;
                   rec().han_max = 3;
                   rec().ten_max = 39;
                 },
                 111, 10561, 1,
                 strings{"・チャンタ系のペンチャン待ち、2,3翻、待ち牌3枚以上", "　待ちを変化させにくい、得点アップのために立直する"},
                 {{"a pair of 5s", [] { rehand("12m123p789s111z55m+5z"); }},
                  {"an open meld", [] { seat(1).naki_open = 1; }},
                  {"a wait on 4", [] { waits("4m"); }}}},
        row_case{"row 111: an outside hand's closed wait",
                 [] {
                   // The same outside hand with a closed wait on 2m; the flip turns the 99m pair
                   // into a third 9m and the row stops.
                   rehand("13m123p789s111z99m+5z");
                   one_wait("2m", 3);
                   rec().machi_left = 4;
                   rec().han_max = 3;
                   rec().ten_max = 39;
                 },
                 111, 10561, 1,
                 strings{"・チャンタ系のカンチャン待ち、2,3翻、待ち牌3枚以上", "　待ちを変化させにくい、得点アップのために立直する"},
                 {{"a fourth set", [] { rehand("13m123p789s111z999m"); }}}},
        row_case{"row 112: a three-colour 1-2-3 on its edge wait",
                 [] {
                   // Row 100 also fits a 2-han edge wait of 3 tiles but stops when another seat is
                   // in riichi, so seat 2's riichi keeps it from deciding before row 112.
                   riichi_at(2);
                   // 1-2-3 runs in circles and bamboos with 1-2 of characters waiting on 3m; each
                   // 'second' flip trades a 5z for another copy of a tile inside those runs, and
                   // the row then stops.
                   rehand("12m123456p123s55z+1z");
                   one_wait("3m", 2);
                   rec().han_max = 2;
                 },
                 112, 10534, 1,
                 strings{"・三色同順のペンチャン待ち、2翻、待ち牌3枚以上", "　待ちが変化しない、得点アップのために立直する"},
                 {{"a second 2s", [] { rehand("12m123456p1223s5z+1z"); }},
                  {"a second 1p", [] { rehand("12m1123456p123s5z+1z"); }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"a closed wait", [] { rec().machi_type = 3; }}}},
        row_case{"row 112: a three-colour 7-8-9 with the circles on the edge",
                 [] {
                   // The same riichi as above, keeping row 100 out of this edge wait too.
                   riichi_at(2);
                   // 7-8-9 in characters and bamboos with 8-9 of circles waiting on 7p.
                   rehand("789m89p789s456s55z+1z");
                   one_wait("7p", 2);
                   rec().han_max = 2;
                 },
                 112, 10534, 1,
                 strings{"・三色同順のペンチャン待ち、2翻、待ち牌3枚以上", "　待ちが変化しない、得点アップのために立直する"},
                 {{"a second 8p", [] { rehand("789m889p789s45s5z+1z"); }}}},
        row_case{"row 113: a three-colour 7-8-9 on its closed wait",
                 [] {
                   // No riichi is needed here: row 100 stops on a closed wait, so it cannot take
                   // this hand first.
                   rehand("79m789p789s234s55z+1z");
                   one_wait("8m", 3);
                   // 2 han; the '3 han' flip stops the row, as do 2 tiles.
                   rec().han_max = 2;
                 },
                 113, 10535, 1,
                 strings{"・三色同順のカンチャン待ち、2翻、待ち牌3枚以上", "　待ちが変化しない、得点アップのために立直する"},
                 {{"a second 7p", [] { rehand("79m7789p789s23s55z+1z"); }},
                  {"3 han", [] { rec().han_max = 3; }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 114: a three-colour 4-5-6 on its closed wait",
                 [] {
                   // 4-5-6 in circles and bamboos with 4-6 of characters around the 5m gap;
                   // stretching the circles to 3-7 or adding a second 4s stops the row, as does 1
                   // han.
                   rehand("46m456p456s111z99m+5z");
                   one_wait("5m", 3);
                   rec().han_max = 2;
                 },
                 114, 10535, 1,
                 strings{"・三色同順のカンチャン待ち、2翻、待ち牌3枚以上", "　待ちが変化しない、得点アップのために立直する"},
                 {{"the circles stretch to 3-7", [] { rehand("46m34567p456s11z+5z"); }},
                  {"a second 4s", [] { rehand("46m456p4456s11z99m+5z"); }},
                  {"1 han", [] { rec().han_max = 1; }}}},
        row_case{"row 114: the gap in the bamboos, 3-4-5",
                 [] {
                   // The gap falls in the bamboos this time: 3-5 around 4s, beside 3-4-5 in the
                   // other suits.
                   rehand("345m345p35s111z99m+5z");
                   one_wait("4s", 3);
                   rec().han_max = 2;
                 },
                 114, 10535, 1,
                 strings{"・三色同順のカンチャン待ち、2翻、待ち牌3枚以上", "　待ちが変化しない、得点アップのために立直する"},
                 {{"the characters stretch to 2-6", [] { rehand("23456m345p35s1z+5z"); }}}},
        row_case{"row 115: a double run 1-2 with its edge wait on 3",
                 [] {
                   // Two 1-2 pairs of characters and a 3m: a double run at the end waiting on 3m.
                   // A third 1m, an 11th discard, 4 tiles or han_max 0 each stop the row, which
                   // leaves han and discards at the quiet values.
                   rehand("11223m456p789s55z+1z");
                   one_wait("3m", 2);
                 },
                 115, 10105, 1,
                 strings{"・端にある一盃口のペンチャン待ち。待ち牌が3枚ある", "　他の待ちに変化させにくいので、立直してしまう"},
                 {{"a third 1m", [] { rehand("111223m456p789s5z+1z"); }},
                  {"the 11th discard", [] { turns(11); }},
                  {"4 wait tiles", [] { rec().machi_left = 4; }},
                  {"no han", [] { rec().han_max = 0; }}}},
        row_case{"row 115: a double run 8-9 with its edge wait on 7",
                 [] {
                   // The mirror at the top of circles: 8-9 twice and a 7p, waiting on 7p; doubling
                   // the 7p stops the row.
                   rehand("78899p123m456s55z+1z");
                   one_wait("7p", 2);
                 },
                 115, 10105, 1,
                 strings{"・端にある一盃口のペンチャン待ち。待ち牌が3枚ある", "　他の待ちに変化させにくいので、立直してしまう"},
                 {{"the 7p twice", [] { rehand("778899p123m456s5z+1z"); }}}},
        row_case{"row 115: a double run around its closed wait on 2",
                 [] {
                   // 1-1-2-3-3 of bamboos waits on the 2s inside the double run.
                   rehand("11233s456p789m55z+1z");
                   one_wait("2s", 3);
                 },
                 115, 10105, 1,
                 strings{"・端にある一盃口のカンチャン待ち。待ち牌が3枚ある", "　他の待ちに変化させにくいので、立直してしまう"},
                 {{"a wait on 5", [] {
                     // The same closed shape moved to 4-5-6 stops the row: the double run must sit
                     // at an end of the suit.
                     rehand("44566s456p789m55z+1z");
                     waits("5s");
                   }}}},
        row_case{"row 116: a double run around a closed wait against a riichi",
                 [] {
                   // Seat 2 in riichi, which the row needs: clearing it stops the row.
                   riichi_at(2);
                   // The 4-5-6 double run that row 115 refuses, on its closed wait 5m at 2 han; a
                   // 7m beside it stops the row, as do 4 tiles.
                   rehand("44566m123p789s55z+1z");
                   one_wait("5m", 3);
                   rec().han_max = 2;
                 },
                 116, 10124, 1,
                 strings{"・1位以外または3万点未満、2翻、待ち牌が3枚、一盃口待ち",
                         "　他家が立直、勝負するにはダマだと安い、オリないなら立直する"},
                 {{"a 7m beside it", [] { rehand("445667m123p789s5z+1z"); }},
                  {"nobody in riichi", [] {
                     // Both the riichi flag and the stick are cleared to take seat 2 out of
                     // riichi.
                     seat(2).riichi = 0;
                     seat(2).riichi_stick = 0;
                   }},
                  {"4 wait tiles", [] { rec().machi_left = 4; }}}},
        row_case{"row 117: a shanpon of two honours",
                 [] {
                   // Pairs of 1z and 2z waiting on either; a half-flush plan, or every copy of one
                   // wait already seen, stops the row.
                   rehand("11z22z123m456p789s+5z");
                   waits("1z2z");
                 },
                 117, 10031, 1,
                 strings{"・染めていない、シャンポン待ち、字牌待ち、立直する",
                         "　変則的な捨て牌になっていない限り、字牌は場に出やすい"},
                 {{"a half-flush plan", [] { seat(1).ai_yaku = YAKU_HONITSU; }},
                  {"the last east in sight", [] { ai_analysis.seen_self[31] = 4; }}}},
        row_case{"row 118: a 9 and an honour",
                 [] { waits("9m2z"); },
                 118, 10039, 1,
                 strings{"・染めていない、シャンポン待ち、ヤオチュウ牌待ち、役なし",
                         "　ヤオチュウ牌は場に出やすく、役がないので立直してしまう"},
                 {{"a 5 for the 9", [] { waits("5m2z"); }},
                  {"a half-flush plan", [] { seat(1).ai_yaku = YAKU_HONITSU; }},
                  {"three waits", [] { waits("9m2z3z"); }},
                  {"the last 9m in sight", [] { ai_analysis.seen_self[9] = 4; }}}},
        row_case{"row 118: east reads as a 1",
                 [] { waits("5m1z"); },
                 118, 10039, 1,
                 strings{"・染めていない、シャンポン待ち、ヤオチュウ牌待ち、役なし",
                         "　ヤオチュウ牌は場に出やすく、役がないので立直してしまう"},
                 {{"south", [] { waits("5m4z"); }}}},
        row_case{"row 119: a shanpon of a 2 and an 8",
                 [] {
                   // A shanpon on 2m and 8p with 3 tiles; down to 2 tiles the row stops.
                   rehand("22m88p123s456s567p+5z");
                   waits("2m8p");
                   rec().machi_left = 3;
                 },
                 119, 10032, 1,
                 strings{"・染めていない、シャンポン待ち、ヤオチュウ牌か2,8待ち",
                         "　ヤオチュウ牌と2,8は比較的場に出やすいので、立直する"},
                 {{"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"a 4 for the 2", [] {
                     // A 4 is neither a terminal nor a 2 or 8, so the row stops.
                     rehand("44m88p123s456s567p+5z");
                     waits("4m8p");
                   }}}},
        row_case{"row 120: behind, a value tile among two waits",
                 [] {
                   // A shanpon on 5m and 5z with 3 tiles; the flip to 3z, named as no value tile
                   // of seat 1, stops it, so the honour must be one of seat 1's value tiles. 3 han
                   // or 2 tiles stop it too.
                   waits("5m5z");
                   rec().machi_left = 3;
                 },
                 120, 10566, 1,
                 strings{"・1位以外または3万点未満、シャンポン待ち、待ち牌が3枚",
                         "　役牌待ちがあるため、待ちを変化させにくいので、立直する"},
                 {{"west, no value tile of seat 1", [] { waits("5m3z"); }},
                  {"3 han", [] { rec().han_max = 3; }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 120: the seat's own wind",
                 [] {
                   // 2z, which the case name calls seat 1's own wind, is taken as a value tile as
                   // well.
                   waits("5m2z");
                   rec().machi_left = 3;
                 },
                 120, 10566, 1,
                 strings{"・1位以外または3万点未満、シャンポン待ち、待ち牌が3枚",
                         "　役牌待ちがあるため、待ちを変化させにくいので、立直する"},
                 {}},
        row_case{"row 121: a shanpon beside two triplets at 40 fu",
                 [] {
                   // Triplets of 1z and 2z with pairs of 3m and 7p, so a self-drawn 3m or 7p makes
                   // a third concealed triplet. The 30 fu flip stops the row, as do breaking a
                   // triplet and 2 tiles.
                   rehand("33m77p111z222z456s+5z");
                   waits("3m7p");
                   rec().machi_left = 3;
                   rec().fu = 40;
                 },
                 121, 10034, 1,
                 strings{"・役なし、シャンポン待ち、待ち牌が3枚、ツモで三暗刻", "　三暗刻に期待するなら、待ちを変化できない、立直する",
                         "　[判断が曖昧なため、ツモっても三暗刻にならない可能性あり]"},
                 {{"30 fu", [] { rec().fu = 30; }},
                  {"one triplet", [] { rehand("33m77p111z22z3z456s+5z"); }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 122: an edge wait on 3 behind a discarded 6",
                 [] {
                   // Seat 1's own river of seven discards ends with 6m, the suji partner of the 3m
                   // edge wait; the 6p flip shows the suit must match, and the 13-tile river takes
                   // the discard count past the row's 12.
                   river(1, "1z 9m 2z 8p 3z 1s 6m");
                   one_wait("3m", 2);
                 },
                 122, 10023, 1,
                 strings{"・他家の立直なし、12巡以内、3翻以下、待ち牌が3枚以上",
                         "　ペンチャン待ち、スジ引掛けがあるので立直してしまう"},
                 {{"no 6m in the river", [] { turns(7); }},
                  {"4 han", [] { rec().han_max = 4; }},
                  {"the 13th discard", [] { river(1, "1z 9m 2z 8p 3z 1s 6m 4z 9p 6z 7z 1p 2p"); }},
                  {"the 6p instead", [] { river(1, "1z 9m 2z 8p 3z 1s 6p"); }}}},
        row_case{"row 122: a closed wait on 5 behind both 2 and 8",
                 [] {
                   // 2m and 8m are both in the river, the two suji partners of 5m; each flip
                   // leaves only one of them and the row stops.
                   river(1, "1z 2m 2z 8m 3z 1s 4z");
                   one_wait("5m", 3);
                 },
                 122, 10023, 1,
                 strings{"・他家の立直なし、12巡以内、3翻以下、待ち牌が3枚以上",
                         "　カンチャン待ち、スジ引掛けがあるので立直してしまう"},
                 {{"only the 2m", [] { river(1, "1z 2m 2z 9m 3z 1s 4z"); }},
                  {"only the 8m", [] { river(1, "1z 3m 2z 8m 3z 1s 4z"); }}}},
        row_case{"row 122: a closed wait on 8 behind a discarded 5, called away",
                 [] {
                   // The '^' marks the 5m as called away, per the case name; it still counts as
                   // the suji partner of the 8m wait, and the 5s flip shows the suit must match.
                   river(1, "1z 9m 2z 5m^ 3z 1s 4z");
                   one_wait("8m", 3);
                 },
                 122, 10023, 1,
                 strings{"・他家の立直なし、12巡以内、3翻以下、待ち牌が3枚以上",
                         "　カンチャン待ち、スジ引掛けがあるので立直してしまう"},
                 {{"a 5s", [] { river(1, "1z 9m 2z 5s 3z 1s 4z"); }}}}));

}  // namespace
