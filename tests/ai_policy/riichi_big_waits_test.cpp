// Riichi rows 123-155: dear hands on many tiles, wide waits, the first discard, edge and
// closed waits without a yaku, early riichi, honour single waits, seven pairs on a dora
// against a riichi, the all-last stick, and two-tile waits. Each row fires on the quiet
// position changed as it asks, and stops firing when one of its conditions is flipped.
#include "ai/base/ai_analysis.h"
#include "state/settings.h"
#include "tests/ai_policy/riichi_cases.h"

namespace {

using namespace ai_test;
using namespace riichi_cases;

// Three waits: no two-sided number wait for the rows that ask for one.
void three_waits(int32_t left) {
  // The two counts are assigned after waits("147m"), so they are the values each row sees even if
  // waits() records counts of its own; a row that wants other counts has to set them after calling
  // this helper.
  waits("147m");
  // Three kinds on a 1-4-7 wait keep every row that uses this helper off any condition asking for
  // one kind; the callers pass only the tile count, such as 7 for row 124 and 9 for row 125.
  rec().machi_kinds = 3;
  rec().machi_left = left;
}

// Each row_case becomes one parameter of RiichiCase: a label, the setup applied to the quiet
// position, the row expected to decide, two further values passed as given, the expected reason
// lines, and a list of named flips, each of which must on its own stop the row.
INSTANTIATE_TEST_SUITE_P(
    BigWaits, RiichiCase,
    ::testing::Values(
        row_case{"row 123: an East-round child's 5 han on 7 tiles",
                 [] {
                   // Seven tiles is the lowest count the row accepts: the "6 wait tiles" flip
                   // stops it, matching the "7 or more" in its first reason line.
                   rec().machi_left = 7;
                   // The "30,000" flip puts seat 1 at exactly 30,000, which is not under the
                   // 30,000 the reason line asks for, so the row stops there.
                   rec().han_max = 5;
                   rec().ten_max = 80;
                 },
                 123, 10171, 1,
                 strings{"・東場、子、3万点未満、5翻、待ちが7枚以上", "　待ち牌が多く、立直により満貫が跳満になるので立直する"},
                 {{"30,000", [] { points(1, 30000); }},
                  {"6 wait tiles", [] { rec().machi_left = 6; }},
                  {"6 han", [] {
                     // This flip also moves seat 0 to 36,000, so it is the pair of changes, 6 han
                     // with that score, that must stop row 123.
                     rec().han_max = 6;
                     points(0, 36000);
                   }}}},
        row_case{"row 123: 7 han",
                 [] {
                   // At 7 han the same row still decides, but with the second reason line speaking
                   // of haneman becoming baiman rather than mangan becoming haneman, so the row's
                   // text depends on the han value.
                   rec().machi_left = 7;
                   rec().han_max = 7;
                   rec().ten_max = 120;
                 },
                 123, 10171, 1,
                 strings{"・東場、子、3万点未満、7翻、待ちが7枚以上", "　待ち牌が多く、立直により跳満が倍満になるので立直する"},
                 {}},
        row_case{"row 124: the East-round dealer's 5 han on 7 tiles",
                 [] {
                   // Unlike the child's row 123, whose 7-han case still fires, the dealer's row
                   // 124 stops at 7 han, as the first flip shows.
                   dealer();
                   turns(11);
                   three_waits(7);
                   rec().han_max = 5;
                   rec().ten_max = 120;
                 },
                 124, 10172, 1,
                 strings{"・東場、親、3万点未満、5翻、待ちが7枚以上", "　待ち牌が多く、立直により満貫が跳満になるので立直する"},
                 {{"7 han", [] { rec().han_max = 7; }},
                  {"6 wait tiles", [] { rec().machi_left = 6; }}}},
        row_case{"row 125: behind before the all-last hand on 9 tiles",
                 [] { three_waits(9); },
                 125, 10174, 1,
                 strings{"・オーラス以外、1位以外または3万点未満、待ちが9枚以上", "　待ち牌が多いので自摸あがりに期待、立直する"},
                 {{"8 wait tiles", [] { rec().machi_left = 8; }}}},
        row_case{"row 126: the first discard on 5 tiles",
                 [] {
                   // The first discard is the only turn the row takes: turns(1) stops it, as do a
                   // call made this hand or a count of 4 tiles.
                   turns(0);
                   three_waits(5);
                 },
                 126, 10002, 1, strings{"・ダブル立直、待ち牌が5枚以上、立直する"},
                 {{"the second discard", [] { turns(1); }},
                  {"a call made this hand", [] { kyoku_interrupted = 1; }},
                  {"4 wait tiles", [] { rec().machi_left = 4; }}}},
        row_case{"row 127: seven pairs on the first discard",
                 [] {
                   // Only the turn is flipped here, so the seven-pairs case is tied to the first
                   // discard alone.
                   turns(0);
                   one_wait("5p", 4);
                 },
                 127, 10012, 1,
                 strings{"・七対子、ダブル立直の2翻に拘って立直する", "　自摸や裏ドラ次第によって、ダブル立直の2翻で得点に",
                         "　大きく影響する可能性がある。待ちを厳選するより即立直"},
                 {{"the second discard", [] { turns(1); }}}},
        row_case{"row 127: thirteen orphans on the first discard",
                 [] {
                   turns(0);
                   // Seat 0 is put in riichi so that the position has the early riichi the reason
                   // lines speak of; the row still fires with it.
                   riichi_at(0);
                   one_wait("5z", 5);
                   // The han and value are raised to the dearest level, and a call made this hand
                   // is the one flip that stops the row.
                   rec().han_max = 13;
                   rec().ten_max = 320;
                 },
                 127, 10012, 1,
                 strings{"・国士無双、待ちがヤオチュウ牌なので立直してしまう",
                         "　序盤の立直に対し、他家がヤオチュウ牌を捨てる捨てないは",
                         "　やってみないとわからない。それなら牽制も含め、立直する"},
                 {{"a call made this hand", [] { kyoku_interrupted = 1; }}}},
        row_case{"row 128: early, no yaku, an edge wait",
                 [] {
                   // Turn 6 is the last turn the row takes: the flip to turn 7 hands the same
                   // position to row 145, per its label.
                   turns(6);
                   one_wait("3m", 2);
                   // yaku_state 0 means no wait gives a yaku; the flip to 1, labelled as a yaku on
                   // some waits, stops the row, and 2 tiles falls under the 3 the row asks for.
                   rec().yaku_state = 0;
                 },
                 128, 10124, 1,
                 strings{"・6巡以内、他家の立直なし、役なし、待ちが3枚以上、ペンチャン待ち",
                         "　待ちを変えにくい、他家への牽制、何より役がないので立直する"},
                 {{"the 7th discard (row 145)", [] { turns(7); }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 129: no yaku, a closed wait on 7",
                 [] {
                   // A closed wait on 7 fires, while the same wait on 5, a machi_type of 2
                   // (labelled an edge wait) or another seat in riichi each stops the row.
                   one_wait("7m", 3);
                   rec().yaku_state = 0;
                 },
                 129, 10026, 1, strings{"・カンチャン待ち、待ち牌3枚以上、役がないので立直する"},
                 {{"on 5", [] { waits("5m"); }},
                  {"an edge wait", [] { rec().machi_type = 2; }},
                  {"another seat in riichi", [] { riichi_at(3); }}}},
        row_case{"row 131: behind, no yaku, furiten on 5 tiles",
                 [] {
                   // Furiten is set yet the row still fires, since its conditions are about place,
                   // han, tile count and having no yaku.
                   three_waits(5);
                   rec().yaku_state = 0;
                   // The "top" flip gives seat 1 the lead at 24,000, the "4 han" flip goes past
                   // the 3 han the row allows, and a yaku on some waits also stops it.
                   rec().furiten = 1;
                 },
                 131, 10445, 1,
                 strings{"・オーラス以外、1位以外、3翻以下、待ちが5枚以上、役なし",
                         "　得点アップを目的に立直する、役あり40符以上3翻は状況次第"},
                 {{"top", [] { scores(23000, 24000, 22000, 21000); }},
                  {"4 han", [] { rec().han_max = 4; }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 132: 20,000 points on 7 tiles",
                 [] {
                   // 20,000 is the highest score the row takes: one step up to 20,100 stops it,
                   // matching the "20,000 or below" in its reason line.
                   points(1, 20000);
                   turns(13);
                   three_waits(7);
                 },
                 132, 10405, 1, strings{"・2万点以下、待ちが7枚以上、得点アップを目的に立直する"},
                 {{"20,100", [] { points(1, 20100); }},
                  {"6 wait tiles", [] { rec().machi_left = 6; }}}},
        row_case{"row 133: the leading dealer's 2 han on 6 tiles",
                 [] {
                   dealer();
                   // Row 133 asks for the dealer in the lead; the other flips show 3 han and 5
                   // tiles each stop it, and round(0, 0) is the flip its label calls not the
                   // dealer.
                   leading();
                   turns(11);
                   three_waits(6);
                   // Two han with 40 fu is the value the row fires on here.
                   rec().han_max = 2;
                   rec().fu = 40;
                 },
                 133, 10406, 1,
                 strings{"・親、他家の立直なし、2翻以上、待ちが6枚以上", "　他家への牽制も兼ねて、得点アップを目的に立直する"},
                 {{"3 han", [] { rec().han_max = 3; }},
                  {"5 wait tiles", [] { rec().machi_left = 5; }},
                  {"not the dealer", [] { round(0, 0); }}}},
        row_case{"row 134: behind, 2 han on 6 tiles",
                 [] {
                   // Row 134 is the behind seat's version of row 133: 1 han, 5 tiles or another
                   // seat in riichi each stop it.
                   turns(11);
                   three_waits(6);
                   rec().han_max = 2;
                 },
                 134, 10407, 1,
                 strings{"・他家の立直なし、1位以外または3万点未満、2翻、待ちが6枚以上",
                         "　他家への牽制も兼ねて、得点アップを目的に立直する"},
                 {{"1 han", [] { rec().han_max = 1; }},
                  {"5 wait tiles", [] { rec().machi_left = 5; }},
                  {"another seat in riichi", [] { riichi_at(2); }}}},
        row_case{"row 135: early, two kinds of 5 tiles",
                 [] {
                   // three_waits supplies three kinds, which meets the "2 kinds or more" of the
                   // reason line; dropping to one kind stops the row, as do turn 7 and 4 tiles.
                   turns(6);
                   three_waits(5);
                 },
                 135, 10051, 1,
                 strings{"・6巡以内、他家の立直なし、3翻以下、待ちが2種以上・5枚以上",
                         "　他家への牽制も兼ねて、得点アップを目的に立直する"},
                 {{"the 7th discard", [] { turns(7); }},
                  {"one wait kind", [] { rec().machi_kinds = 1; }},
                  {"4 wait tiles", [] { rec().machi_left = 4; }}}},
        row_case{"row 136: East round, behind now, 5 tiles",
                 [] { three_waits(5); },
                 136, 10005, 1,
                 strings{"・東場、他家の立直なし、3翻以下、待ち牌が5枚以上", "　得点アップを目的に、立直する"},
                 {{"on top now", [] { scores(23000, 24000, 22000, 21000); }},
                  {"South round", [] { round(1, 0); }},
                  {"4 han", [] { rec().han_max = 4; }}}},
        row_case{"row 136: the present score, not the score after a win",
                 [] {
                   // Seat 0 leads with 24,500 against seat 1's 24,000, so seat 1 is behind by 500;
                   // any win would lift seat 1 above seat 0, yet the row still fires, showing it
                   // reads the present standings.
                   scores(24500, 24000, 22000, 21000);
                   // The flip lowers seat 0 to 23,900, leaving seat 1 on top by 100, and the row
                   // stops.
                   three_waits(5);
                 },
                 136, 10005, 1,
                 strings{"・東場、他家の立直なし、3翻以下、待ち牌が5枚以上", "　得点アップを目的に、立直する"},
                 {{"top by 100", [] { points(0, 23900); }}}},
        row_case{"row 137: early, 5 han on 5 tiles, behind",
                 [] {
                   // Row 137 takes up to 5 han with 80 as the value, early and on 5 tiles; turn 7
                   // or 4 tiles stops it.
                   turns(6);
                   three_waits(5);
                   rec().han_max = 5;
                   rec().ten_max = 80;
                 },
                 137, 10106, 1,
                 strings{"・6巡以内、1位以外または3万点未満、5翻以下、待ちが5枚以上",
                         "　他家の立直なし、他家への牽制・得点アップを目的に立直する"},
                 {{"the 7th discard", [] { turns(7); }},
                  {"4 wait tiles", [] { rec().machi_left = 4; }}}},
        row_case{"row 138: early, a single wait on an honour",
                 [] {
                   // Turn 6 with an honour single wait fires; the flips show the row stops at turn
                   // 7, when that honour is a dora, or with two single waits.
                   turns(6);
                   single_wait("6z");
                 },
                 138, 10017, 1,
                 strings{"・他家の立直なし、字牌の単騎待ち、待ち牌が3枚、6巡以内",
                         "　早い巡の立直は他家が字牌を捨てやすい傾向があるので立直する"},
                 {{"the 7th discard", [] { turns(7); }},
                  {"the honour a dora", [] { ai_analysis.dora_value[36] = 1; }},
                  {"two single waits", [] { rec().machi_kinds = 2; }}}},
        row_case{"row 139: a single wait on an honour while another seat calls only simples",
                 [] {
                   // Seat 2's chi and pon are both of simples, the case the reason lines describe
                   // as a possible open tanyao.
                   single_wait("6z");
                   // Each tile flip rewrites one tile of seat 2's melds into the terminal or
                   // honour its label names; any such meld, or turning open tanyao off, stops the
                   // row, as does a count of 2 tiles.
                   melds(2, "chi 2p, pon 5s");
                 },
                 139, 10318, 1,
                 strings{"・他家の立直なし、字牌の単騎待ち、待ち牌が3枚",
                         "　他家に中張牌のみ鳴いているものがおり、もし食いタンだったら",
                         "　字牌は不要牌なので場に捨てる可能性がある。それを期待し立直する"},
                 {{"no open tanyao", [] { rule.kuitan = 0; }},
                  {"a chi of 7-8-9", [] { seat_naki[2].hai[0] = 17; }},
                  {"a chi of 1-2-3", [] { seat_naki[2].hai[0] = 11; }},
                  {"a pon of 9m", [] { seat_naki[2].hai[1] = 9; }},
                  {"a pon of an honour", [] { seat_naki[2].hai[1] = 33; }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 139: the simples caller may sit anywhere",
                 [] {
                   // Seat 2's honour pon does not qualify, while seat 0's chi of simples does, so
                   // the row looks for a simples-only caller at any seat.
                   single_wait("6z");
                   melds(2, "pon 1z");
                   // The flip turns seat 0's chi into the 7-8-9 of its label, which leaves no seat
                   // calling only simples, and the row stops.
                   melds(0, "chi 3s");
                 },
                 139, 10318, 1,
                 strings{"・他家の立直なし、字牌の単騎待ち、待ち牌が3枚",
                         "　他家に中張牌のみ鳴いているものがおり、もし食いタンだったら",
                         "　字牌は不要牌なので場に捨てる可能性がある。それを期待し立直する"},
                 {{"seat 0's chi of 7-8-9", [] { seat_naki[0].hai[0] = 27; }}}},
        row_case{"row 140: no yaku, a single wait on a dora, nobody in riichi",
                 [] {
                   // The dora flag is set on the same tile as the single wait; 4 han, a yaku on
                   // some waits or 2 tiles each stop the row.
                   single_wait("7m");
                   rec().yaku_state = 0;
                   ai_analysis.dora_value[7] = 1;
                 },
                 140, 10018, 1,
                 strings{"・役なし、ドラの単騎待ち、待ち牌が3枚", "　立直するとドラは他家から放銃は期待できなくなるが",
                         "　他家への牽制も込め、自摸あがりを期待で立直する"},
                 {{"4 han", [] { rec().han_max = 4; }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 140: against a riichi",
                 [] {
                   // With seat 2 in riichi the same row still fires, and only the third reason
                   // line changes, now expecting a deal-in from the other seats as well.
                   riichi_at(2);
                   single_wait("7m");
                   rec().yaku_state = 0;
                   ai_analysis.dora_value[7] = 1;
                 },
                 140, 10018, 1,
                 strings{"・役なし、ドラの単騎待ち、待ち牌が3枚", "　立直するとドラは他家から放銃は期待できなくなるが",
                         "　他家からの放銃、自摸あがりを期待して立直する"},
                 {}},
        row_case{"row 141: East round, leading, seven pairs on a dora against a riichi",
                 [] {
                   // Seat 1 leads and seat 2 is in riichi; the South round, 2 tiles or clearing
                   // the dora flag each stop row 141, so in the East round it fires even for the
                   // leader.
                   leading();
                   riichi_at(2);
                   one_wait("7m", 4);
                   ai_analysis.dora_value[7] = 1;
                 },
                 141, 10668, 1,
                 strings{"・東場、他家の立直、七対子、待ち牌がドラで3枚ある", "　立直者からの放銃を期待し、立直する"},
                 {{"South round", [] { round(1, 0); }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"no dora", [] { ai_analysis.dora_value[7] = 0; }}}},
        row_case{"row 142: South round, behind, seven pairs on a dora in sight twice",
                 [] {
                   // In the South round the leader is not taken: the "leading" flip stops row 142,
                   // while the behind seat fires with the dora seen twice.
                   round(1, 0);
                   riichi_at(2);
                   one_wait("7m", 4);
                   ai_analysis.dora_value[7] = 1;
                   seen_public[7] = 2;
                 },
                 142, 10668, 1,
                 strings{"・南場、1位以外または3万点未満、七対子、待ち牌がドラで3枚", "　立直者からの放銃を期待し、立直する"},
                 {{"leading", leading},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 145: a child behind, no yaku, an edge wait by the 10th discard",
                 [] {
                   // The default turn is one the row accepts; turn 11 stops it, so the 10th
                   // discard is the last, per the label.
                   one_wait("3m", 2);
                   rec().yaku_state = 0;
                 },
                 145, 10125, 1,
                 strings{"・他家の立直なし、1位以外または3万点未満、2翻以下、待ちが3枚以上",
                         "　ペンチャン待ち、待ちを変えにくい、得点アップを目的に立直する"},
                 {{"the 11th discard", [] { turns(11); }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 146: 2 han on a closed wait on 2",
                 [] {
                   // Both han bounds are 2; raising only han_min to 3 stops the row, and so does
                   // moving the closed wait from 2 to 3.
                   one_wait("2m", 3);
                   rec().han_max = 2;
                   rec().han_min = 2;
                 },
                 146, 10675, 1,
                 strings{"・他家の立直なし、2翻、待ちが3枚以上、2,8のカンチャン待ち",
                         "　待ちを変えにくい、得点アップ、何より役がないので立直する"},
                 {{"3 han at the dearest wait", [] { rec().han_min = 3; }},
                  {"on 3", [] { waits("3m"); }}}},
        row_case{"row 147: no yaku, a closed wait on 5 whose 8 the seat made safe",
                 [] {
                   // The safe 8m marks the outer tile of the 5 wait as safe for seat 1, the
                   // furiten case the reason lines describe.
                   one_wait("5m", 3);
                   rec().yaku_state = 0;
                   flags(1, &yomi::anpai, "8m");
                 },
                 147, 10025, 1,
                 strings{"・カンチャン待ち、待ち牌3枚以上、役がない、他家の立直なし",
                         "　カンチャン待ちの右側が入り、両面待ちになってもフリテン",
                         "　待ちの変化を見込みにくいので、立直してしまう"},
                 {{"the 8p safe instead", [] {
                     // The flip first clears the flag the setup set, then flags 8p, so it tests
                     // the other suit alone and not both tiles together.
                     seat_yomi[1].anpai[8] = 0;
                     flags(1, &yomi::anpai, "8p");
                   }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 148: no yaku, a closed wait on 6 whose 3 the seat made safe",
                 [] {
                   // The same as row 147 on the other side: the safe tile is the 3 below the 6
                   // wait.
                   one_wait("6s", 3);
                   rec().yaku_state = 0;
                   flags(1, &yomi::anpai, "3s");
                 },
                 148, 10025, 1,
                 strings{"・カンチャン待ち、待ち牌3枚以上、役がない、他家の立直なし",
                         "　カンチャン待ちの左側が入り、両面待ちになってもフリテン",
                         "　待ちの変化を見込みにくいので、立直してしまう"},
                 {{"the 3p safe instead", [] {
                     // Clearing comes first here too, so only 3p is left safe when the flip runs.
                     seat_yomi[1].anpai[23] = 0;
                     flags(1, &yomi::anpai, "3p");
                   }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 149: a closed wait on 3 with a suji trap",
                 [] {
                   // The suji flag on the 3m wait is what lets this closed wait fire; clearing it
                   // or going to 4 han stops the row.
                   one_wait("3m", 3);
                   flags(1, &yomi::suji, "3m");
                 },
                 149, 10026, 1, strings{"・カンチャン待ち、待ち牌3枚以上、スジまたはスジ相当なので立直する"},
                 {{"no suji trap", [] { seat_yomi[1].suji[3] = 0; }},
                  {"4 han", [] { rec().han_max = 4; }},
                  {"on 5", [] {
                     // A closed wait on 5 with the same suji flag does not fire, so the row is
                     // limited to waits like the 3 and not every closed wait.
                     waits("5m");
                     flags(1, &yomi::suji, "5m");
                   }}}},
        row_case{"row 150: the East-round dealer on a closed wait on 7",
                 [] {
                   // The East-round dealer on a closed 7 fires; leaving the dealer seat, a wait on
                   // 5 or 2 tiles each stop it.
                   dealer();
                   one_wait("7m", 3);
                 },
                 150, 10026, 1,
                 strings{"・東場の親、カンチャン待ち、3翻以下、待ち牌3枚以上",
                         "　待ちが2,3,7,8のどれか。他の待ちに変化させにくいので立直する"},
                 {{"not the dealer", [] { round(0, 0); }},
                  {"on 5", [] { waits("5m"); }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 150: a South-round dealer behind",
                 [] {
                   // Seat 1 is the South-round dealer here; the flip gives seat 1 the lead at
                   // 31,000, and the row stops, matching "not the provisional top" in its reason
                   // line.
                   round(1, 1);
                   chara(1, 24);
                   one_wait("7m", 3);
                 },
                 150, 10026, 1,
                 strings{"・親、暫定1位ではない、カンチャン待ち、3翻以下、待ち牌3枚以上",
                         "　待ちが2,3,7,8のどれか。他の待ちに変化させにくいので立直する"},
                 {{"leading", [] { scores(26000, 31000, 25000, 23000); }}}},
        row_case{"row 151: all-last, a riichi win tops and the stick costs no place",
                 [] {
                   // Seat 0 leads with 27,000 against seat 1's 24,000; a riichi win valued at 20
                   // is enough to top, while 15 is not, which the first flip shows.
                   all_last_child();
                   scores(27000, 24000, 22000, 21000);
                   rec().ten_max = 20;
                   rec().yaku_state = 1;
                 },
                 151, 10028, 1,
                 strings{"・オーラス、1位以外または3万点未満、和了で1位、待ちが2枚以上",
                         "　立直棒を出すことで順位が変わらない、役がないので立直する"},
                 {{"a riichi win short of the top", [] { rec().ten_max = 15; }},
                  {"the stick would cost a place", [] {
                     // A riichi stick of 1,000 takes seat 1 from 24,000 to 23,000, below 23,100
                     // and 23,500, so putting it out would cost a place; with the default 22,000
                     // and 21,000 it costs none.
                     points(2, 23500);
                     points(3, 23100);
                   }},
                  {"1 wait tile", [] { rec().machi_left = 1; }}}},
        row_case{"row 152: no yaku, a shanpon of a 9 and a 1, one copy of each in sight",
                 [] {
                   // Both waits are terminals held as pairs; one 1p in sight is the condition, and
                   // clearing it stops the row.
                   rehand("99m11p123s456s567m+5z");
                   waits("9m1p");
                   seen_public[11] = 1;
                   rec().yaku_state = 0;
                 },
                 152, 10429, 1,
                 strings{"・他家の立直なし、シャンポン待ち、待ちがヤオチュウ牌で各1枚",
                         "　オリるつもりがないのなら、役がないので立直する",
                         "　待ちが少ないので立直せず、状況次第ではオリを選択してもいい"},
                 {{"no 1p in sight", [] { seen_public[11] = 0; }},
                  {"a 2 for the 1", [] {
                     // Replacing the 1p pair with 2p, and moving the seen copy to match, stops the
                     // row, so a simple among the waits fails it.
                     rehand("99m22p123s456s567m+5z");
                     waits("9m2p");
                     seen_public[12] = 1;
                   }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 153: no yaku, 2 han, two kinds of 2 tiles, one a 2",
                 [] {
                   // Both waits have one copy in sight; clearing the 5p copy, dropping to 1 han or
                   // moving the 2 to a 3 each stop the row.
                   waits("2m5p");
                   seen_public[2] = 1;
                   seen_public[15] = 1;
                   rec().yaku_state = 0;
                   rec().han_max = 2;
                 },
                 153, 10430, 1,
                 strings{"・他家の立直なし、待ちが2種・2枚、どちらかが字牌,1,2,8,9待ち",
                         "　ドラ2以上、オリるつもりがないのなら、役がないので立直する",
                         "　待ちが少ないので立直せず、状況次第ではオリを選択してもいい"},
                 {{"no 5p in sight", [] { seen_public[15] = 0; }},
                  {"1 han", [] { rec().han_max = 1; }},
                  {"a 3 for the 2", [] {
                     waits("3m5p");
                     seen_public[3] = 1;
                   }}}},
        row_case{"row 154: no yaku, a closed wait on 2 of 2 tiles, its 5 safe",
                 [] {
                   // machi_left is assigned after one_wait, so the row sees 2 tiles and not the 3
                   // passed to one_wait; the safe 5m forms the suji trap with the 2.
                   one_wait("2m", 3);
                   rec().machi_left = 2;
                   rec().yaku_state = 0;
                   flags(1, &yomi::anpai, "5m");
                 },
                 154, 10431, 1,
                 strings{"・他家の立直なし、待ちが2枚、待ちが2、カンチャン待ち", "　スジ引掛けになっており、何より役がないので立直する",
                         "　待ちが少ないので立直せず、状況次第ではオリを選択してもいい"},
                 {{"the 5p safe instead", [] {
                     // Clearing the setup's flag before flagging 5p leaves only the other suit's 5
                     // safe, and the row stops; 1 tile also stops it.
                     seat_yomi[1].anpai[5] = 0;
                     flags(1, &yomi::anpai, "5p");
                   }},
                  {"1 wait tile", [] { rec().machi_left = 1; }}}},
        row_case{"row 155: no yaku, a closed wait on 8 of 2 tiles, its 5 safe",
                 [] {
                   // As in row 154, the count is lowered to 2 after one_wait, and the safe 5p
                   // forms the trap with the 8 wait.
                   one_wait("8p", 3);
                   rec().machi_left = 2;
                   rec().yaku_state = 0;
                   flags(1, &yomi::anpai, "5p");
                 },
                 155, 10432, 1,
                 strings{"・他家の立直なし、待ちが2枚、待ちが8、カンチャン待ち", "　スジ引掛けになっており、何より役がないので立直する",
                         "　待ちが少ないので立直せず、状況次第ではオリを選択してもいい"},
                 {{"the 5m safe instead", [] {
                     // The flag set by the setup is cleared before 5m is flagged, so the flip
                     // tests the wrong-suit 5 alone; another seat in riichi also stops the row.
                     seat_yomi[1].anpai[15] = 0;
                     flags(1, &yomi::anpai, "5m");
                   }},
                  {"another seat in riichi", [] { riichi_at(3); }}}}));

// ---- Rows that earlier rows always take ----

class RiichiBigWaits : public AiTest {};

// Rows 130 and 144 ask for no more than row 73 does on a hand that is not furiten, and a
// furiten edge or closed wait of one kind stops at row 31: neither row ever decides.
TEST_F(RiichiBigWaits, RowsOneThirtyAndOneFortyFoursHandsAreTakenEarlier) {
  // row_holds only checks that a row's conditions are met, while deciding_row names the row that
  // wins; each step below shows row 130 or 144 holding while a lower-numbered row decides.
  quiet();
  single_wait("8m");
  rec().machi_type = 3;
  rec().yaku_state = 1;
  rec().han_max = 2;
  rec().han_min = 2;
  EXPECT_TRUE(row_holds(130));
  EXPECT_EQ(73, deciding_row());
  // On a furiten hand with 3 tiles row 29 decides, and once the count reaches 5 row 31 does, so
  // neither tile count reaches row 130.
  rec().furiten = 1;
  EXPECT_TRUE(row_holds(130));
  EXPECT_EQ(29, deciding_row());
  rec().machi_left = 5;
  EXPECT_EQ(31, deciding_row());
  // Furiten is cleared and the count restored before switching to machi_type 2, so the hand
  // matches row 144 and not row 130.
  rec().furiten = 0;
  rec().machi_left = 3;
  rec().machi_type = 2;
  EXPECT_TRUE(row_holds(144));
  EXPECT_EQ(73, deciding_row());
}

// Below 10,000 a seat is always behind, so row 141 (East round) or row 142 (later rounds)
// takes every hand of row 143.
TEST_F(RiichiBigWaits, RowOneFortyThreesHandIsTakenByRowOneFortyOneOrOneFortyTwo) {
  quiet();
  // At 9,000 seat 1 is behind whatever the other scores are, which meets the behind condition of
  // both row 141 and row 142.
  points(1, 9000);
  riichi_at(2);
  single_wait("7m");
  // machi_type is assigned after single_wait, so 4 is the value the rows see.
  rec().machi_type = 4;
  ai_analysis.dora_value[7] = 1;
  seen_public[7] = 2;
  EXPECT_TRUE(row_holds(143));
  EXPECT_EQ(141, deciding_row());
  // Only the round changes here; the same hand moves from row 141 to row 142 while row 143 still
  // holds.
  round(1, 0);
  EXPECT_TRUE(row_holds(143));
  EXPECT_EQ(142, deciding_row());
}

}  // namespace
