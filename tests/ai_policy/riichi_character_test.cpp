// Riichi rows 67-97: character riichi, four riichi, hands without a yaku, shanpon waits and
// the dealer's riichi. Each row fires on the quiet position changed as it asks, and stops
// firing when one of its conditions is flipped.
#include "ai/base/ai_analysis.h"
#include "ai/policy/policy.h"
#include "state/settings.h"
#include "state/yaku.h"
#include "tests/ai_policy/riichi_cases.h"

namespace {

using namespace ai_test;
using namespace riichi_cases;

// In every case the decision returns 1. Several rows share a reason code (71 and 82 share 10569,
// 83 and 86 share 10364, 74 and 88 share 10167), so the row number is what tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Character, RiichiCase,
    ::testing::Values(
        row_case{"row 67: character 21 deals the East round on 5 tiles",
                 [] {
                   // round(0, 1) makes seat 1 the East dealer. No chara call is made, so the row
                   // relies on the character the table starts with, and the flips to 22 and 5
                   // remove it.
                   round(0, 1);
                   // Five tiles is the lowest count that fires: the flip to 4 stops the row, and
                   // quiet's 2 tiles would not reach it.
                   rec().machi_left = 5;
                 },
                 67, 10739, 1, strings{"東場の親、待ち牌が5枚以上なら立直する [キャラ特性]"},
                 {{"character 22", [] { chara(1, 22); }},
                  {"the human's character", [] { chara(1, 5); }},
                  {"South round", [] { round(1, 1); }},
                  {"4 wait tiles", [] { rec().machi_left = 4; }},
                  {"not the dealer", [] { round(0, 0); }}}},
        row_case{"row 67: character 33 too",
                 [] {
                   round(0, 1);
                   // Character 33 is a second character the row accepts; its flip shows that 34 is
                   // not.
                   chara(1, 33);
                   rec().machi_left = 5;
                 },
                 67, 10739, 1, strings{"東場の親、待ち牌が5枚以上なら立直する [キャラ特性]"},
                 {{"character 34", [] { chara(1, 34); }}}},
        row_case{"row 68: character 22 without a yaku, behind, in the East round",
                 [] {
                   chara(1, 22);
                   // yaku_state 1 is a yaku on some waits only; the flip back to quiet's 2 (a yaku
                   // on every wait) stops the row. Three tiles is the floor, since the flip to 2
                   // stops it.
                   rec().yaku_state = 1;
                   rec().machi_left = 3;
                 },
                 68, 10238, 1,
                 strings{"・他家の立直なし、東場、1位以外または3万点未満、役がない",
                         "　待ち牌が3枚以上、単騎待ち以外、立直する [COM2の特性]"},
                 {{"character 21", [] { chara(1, 21); }},
                  {"a yaku on every wait", [] { rec().yaku_state = 2; }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"seven pairs", [] { rec().machi_type = 4; }},
                  {"South round", [] { round(1, 0); }},
                  {"on top at 31,000", leading},
                  {"another seat in riichi", [] { riichi_at(2); }}}},
        row_case{"row 68: on an edge wait",
                 [] {
                   // Character 12 also takes row 68. single_wait sets 3 tiles and type 1, and the
                   // type is then set to 2 (an edge wait), which still fires, unlike the
                   // seven-pairs type 4 flip in the case above.
                   chara(1, 12);
                   rec().yaku_state = 0;
                   single_wait("3m");
                   rec().machi_type = 2;
                 },
                 68, 10238, 1,
                 strings{"・他家の立直なし、東場、1位以外または3万点未満、役がない",
                         "　待ち牌が3枚以上、単騎待ち以外、立直する [COM2の特性]"},
                 {}},
        row_case{"row 69: a folding seat declares the fourth riichi",
                 [] {
                   // Riichi from seats 0, 2 and 3 makes seat 1's riichi the fourth.
                   for (int32_t s : {0, 2, 3}) riichi_at(s);
                   // The folding flag is what row 69 asks for: the PUSH and KEISHIKI_TENPAI flips
                   // stop it, while BETAORI in the next case still fires.
                   seat(1).ai_flag = AI_FLAG_ORI;
                 },
                 69, 10888, 1, strings{"・四人立直で場を流すため、立直する [暫定処理]"},
                 {{"four riichi do not abort", [] { rule.suucha_riichi = 0; }},
                  {"pushing", [] { seat(1).ai_flag = AI_FLAG_PUSH; }},
                  {"folding for formal tenpai", [] { seat(1).ai_flag = AI_FLAG_KEISHIKI_TENPAI; }},
                  {"two riichi", [] {
                     // Both fields are cleared because riichi_at sets the seat's stick as well as
                     // its riichi flag; seat 3 alone is taken back out, leaving seats 0 and 2.
                     seat(3).riichi = 0;
                     seat(3).riichi_stick = 0;
                   }}}},
        row_case{"row 69: also the wall-end fold and the full fold",
                 [] {
                   for (int32_t s : {0, 2, 3}) riichi_at(s);
                   seat(1).ai_flag = AI_FLAG_BETAORI;
                 },
                 69, 10888, 1, strings{"・四人立直で場を流すため、立直する [暫定処理]"},
                 {{"four riichi do not abort", [] { rule.suucha_riichi = 0; }}}},
        row_case{"row 70: the dealer without a yaku on 5 tiles",
                 [] {
                   dealer();
                   // yaku_state 0 means no yaku on any wait. The flip to 1 (a yaku on some waits)
                   // already stops the row.
                   rec().yaku_state = 0;
                   rec().machi_left = 5;
                 },
                 70, 10269, 1, strings{"・他家の立直なし、親、役なし、2翻以下、待ち牌が5枚以上は立直する"},
                 {{"a yaku on some waits", [] { rec().yaku_state = 1; }},
                  {"3 han", [] { rec().han_max = 3; }},
                  {"4 wait tiles", [] { rec().machi_left = 4; }},
                  {"not the dealer", [] { round(0, 0); }}}},
        row_case{"row 71: the dealer behind, 2 han on 5 tiles",
                 [] {
                   dealer();
                   // Five tiles at 2 han; the 3-han flip shows 2 is the ceiling. At 24,000 in
                   // third place seat 1 is behind, and leading() moves it to 31,000 on top, which
                   // stops the row.
                   rec().machi_left = 5;
                   rec().han_max = 2;
                 },
                 71, 10569, 1, strings{"・親、1位以外または3万点未満、2翻以下、待ち牌が5枚以上、立直する"},
                 {{"3 han", [] { rec().han_max = 3; }},
                  {"on top at 31,000", leading},
                  {"4 wait tiles", [] { rec().machi_left = 4; }}}},
        row_case{"row 72: 3 han at 30 fu on 5 tiles",
                 [] {
                   // Quiet's ten_max of 10 stands for 1,000 points, so 39 is 3,900, the 3 han 30
                   // fu value. The 40-fu flip breaks the 30-fu condition, and the thirteen-discard
                   // flip goes past what the row allows after quiet's seven.
                   rec().machi_left = 5;
                   rec().han_max = 3;
                   rec().ten_max = 39;
                 },
                 72, 10878, 1,
                 strings{"・他家の立直なし、12巡以内、3翻の平和、待ち牌が5枚以上",
                         "　立直する。3翻の平和＝得点的には最も立直した方が良い形"},
                 {{"40 fu", [] { rec().fu = 40; }},
                  {"the 13th discard", [] { turns(13); }},
                  {"4 wait tiles", [] { rec().machi_left = 4; }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 73: 2 han without a yaku on every wait",
                 [] {
                   // A yaku on some waits only, 3 tiles and 2 han. Each flip lowers one of them: 1
                   // han, a yaku on every wait, or 2 tiles.
                   rec().yaku_state = 1;
                   rec().machi_left = 3;
                   rec().han_max = 2;
                 },
                 73, 10165, 1,
                 strings{"・他家の立直なし、待ち牌が3枚以上、ドラ2枚以上、単騎待ち以外",
                         "　他家への牽制、何より役がないので立直してしまう"},
                 {{"1 han", [] { rec().han_max = 1; }},
                  {"a yaku on every wait", [] { rec().yaku_state = 2; }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 74: 2 han on a stretched single wait",
                 [] {
                   // single_wait gives one kind on 7m. Raising the kinds to 2 while the type stays
                   // single is the stretched single wait the name describes.
                   single_wait("7m");
                   rec().machi_kinds = 2;
                   rec().yaku_state = 1;
                   rec().han_max = 2;
                 },
                 74, 10167, 1,
                 strings{"・他家の立直なし、待ち牌が3枚以上、ドラ2枚以上、延べ単騎待ち",
                         "　他家への牽制、何より役がないので立直してしまう"},
                 {{"1 han", [] { rec().han_max = 1; }},
                  {"a yaku on every wait", [] { rec().yaku_state = 2; }},
                  {"another seat in riichi", [] { riichi_at(3); }}}},
        row_case{"row 75: no yaku on every wait, 5 tiles",
                 [] {
                   // Five tiles without a yaku on every wait, at quiet's 1 han. The 4-tile flip
                   // shows 5 is the floor.
                   rec().yaku_state = 1;
                   rec().machi_left = 5;
                 },
                 75, 10181, 1, strings{"・役なし、待ち牌が5枚以上あるので、立直する"},
                 {{"4 wait tiles", [] { rec().machi_left = 4; }},
                  {"a yaku on every wait", [] { rec().yaku_state = 2; }}}},
        row_case{"row 76: a shanpon of a 9 and an honour",
                 [] {
                   // rehand keeps record 0 but holds the pairs 99m and 11z, which match the waits
                   // 9m and 1z; 3 tiles is needed because the 2-tile flip stops the row.
                   rehand("99m11z123p456p789s+5z");
                   waits("9m1z");
                   rec().machi_left = 3;
                 },
                 76, 10033, 1,
                 strings{"　役なし、シャンポン待ち、ヤオチュウ牌かドラ待ち", "　待ちを変化させにくい、役がないので立直してしまう"},
                 {{"a 5 for the 9", [] {
                     // With 55m in place of 99m the waits are 5m and 1z, which has no end tile, so
                     // row 76 no longer takes the hand.
                     rehand("55m11z123p456p789s+5z");
                     waits("5m1z");
                   }},
                  {"3 han", [] { rec().han_max = 3; }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 76: a dora counts as an end tile",
                 [] {
                   rehand("55m11z123p456p789s+5z");
                   waits("5m1z");
                   // The dora mark is what lets the 5m wait stand in for an end tile. The flip
                   // keeps a single 1z, so no 1z pair remains for the shanpon.
                   ai_analysis.dora_value[5] = 1;
                   rec().machi_left = 3;
                 },
                 76, 10033, 1,
                 strings{"　役なし、シャンポン待ち、ヤオチュウ牌かドラ待ち", "　待ちを変化させにくい、役がないので立直してしまう"},
                 {{"1z held once", [] { rehand("55m1z123p456p789s9m+5z"); }}}},
        row_case{"row 77: a shanpon of a 9 and a 3",
                 [] {
                   // 9m with 3p on 3 tiles. The neighbours 2m and 3m stop row 77, and the next
                   // case shows those neighbours on 4 tiles go to row 78.
                   rehand("99m33p123s456s789p+5z");
                   waits("9m3p");
                   rec().machi_left = 3;
                 },
                 77, 10035, 1,
                 strings{"・役なし、シャンポン待ち、1,2,8,9と3,7の待ち、連番以外",
                         "　待ちを変化させにくい、役がないので立直してしまう"},
                 {{"neighbours 2m and 3m", [] {
                     rehand("22m33m456s789s123p+5z");
                     waits("2m3m");
                   }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"3 han", [] { rec().han_max = 3; }}}},
        row_case{"row 78: neighbours 2m and 3m on 4 tiles",
                 [] {
                   rehand("22m33m456s789s123p+5z");
                   waits("2m3m");
                   // Four tiles fire and 3 do not. The other flip raises seen_self by one entry to
                   // 4, the number the flip name calls the last tile in sight.
                   rec().machi_left = 4;
                 },
                 78, 10036, 1,
                 strings{"・役なし、シャンポン待ち、1,2,8,9と3,7の待ち、待ち牌4枚以上",
                         "　待ちを変化させにくい、役がないので立直してしまう"},
                 {{"3 wait tiles", [] { rec().machi_left = 3; }},
                  {"the last 3m in sight", [] { ai_analysis.seen_self[3] = 4; }}}},
        row_case{"row 79: a shanpon with a 2 on 4 tiles",
                 [] {
                   // 2m with 5p on 4 tiles, at quiet's yaku on every wait. Replacing the 2 with a
                   // 3 or a riichi from another seat stops the row.
                   rehand("22m55p456s789s123p+5z");
                   waits("2m5p");
                   rec().machi_left = 4;
                 },
                 79, 10037, 1,
                 strings{"・シャンポン待ち、待ち牌が4枚、待ちに1,2,8,9が含まれている",
                         "　他家の立直なし、他家への牽制も含め、立直する"},
                 {{"another seat in riichi", [] { riichi_at(2); }},
                  {"3 wait tiles", [] { rec().machi_left = 3; }},
                  {"a 3 for the 2", [] {
                     rehand("33m55p456s789s123p+5z");
                     waits("3m5p");
                   }}}},
        row_case{"row 79: without a yaku",
                 [] {
                   rehand("22m55p456s789s123p+5z");
                   waits("2m5p");
                   rec().machi_left = 4;
                   // With no yaku, the same row and code decide, and only the wording of the
                   // second explain line changes.
                   rec().yaku_state = 0;
                 },
                 79, 10037, 1,
                 strings{"・シャンポン待ち、待ち牌が4枚、待ちに1,2,8,9が含まれている",
                         "　他家の立直なし、他家への牽制も含め、役がないので立直する"},
                 {}},
        row_case{"row 80: two waits, one an honour, on 4 tiles",
                 [] {
                   // The same 5m and 1z hand that fell past row 76 on 3 tiles; on 4 tiles it
                   // reaches row 80. A third wait (2z) or 3 tiles stops it.
                   rehand("55m11z123p456p789s+5z");
                   waits("5m1z");
                   rec().machi_left = 4;
                 },
                 80, 10038, 1,
                 strings{"・シャンポン待ち、待ち牌が4枚、待ちに字牌が含まれている",
                         "　他家の立直なし、他家への牽制も含め、役がないので立直する"},
                 {{"three waits", [] { waits("5m1z2z"); }},
                  {"3 wait tiles", [] { rec().machi_left = 3; }}}},
        row_case{"row 81: a shanpon with a suji trap on its 2",
                 [] {
                   rehand("22m55p456s789s123p+5z");
                   waits("2m5p");
                   // flags sets the suji trap on the 2m wait. The flips clear it, bring a third 2m
                   // into sight, or move it to 5p.
                   flags(1, &yomi::suji, "2m");
                   rec().machi_left = 3;
                 },
                 81, 10565, 1,
                 strings{"・役なし、シャンポン待ち、待ち牌が3枚、他家の立直なし",
                         "　待ちが1,2,8,9でスジ引掛けがあるので、立直する"},
                 {{"no suji trap", [] { seat_yomi[1].suji[2] = 0; }},
                  {"a third 2m in sight", [] { ai_analysis.seen_self[2] = 3; }},
                  {"the trap on the 5p", [] {
                     // This clears the same entry as the no-trap flip before flagging 5p, so only
                     // the 5p trap remains.
                     seat_yomi[1].suji[2] = 0;
                     flags(1, &yomi::suji, "5p");
                   }}}},
        row_case{"row 82: a shanpon with a suji trap on 4 tiles without a yaku on every wait",
                 [] {
                   // 3m and 6p with the trap on 6p, on 4 tiles, with a yaku on some waits only.
                   // Each flip removes one of these conditions.
                   rehand("33m66p123s456s789p+5z");
                   waits("3m6p");
                   flags(1, &yomi::suji, "6p");
                   rec().machi_left = 4;
                   rec().yaku_state = 1;
                 },
                 82, 10569, 1,
                 strings{"・役なしか役なしの待ちを含む、待ち牌が4枚、他家の立直なし",
                         "　シャンポン待ち、スジ引掛けがあるので、立直してしまう"},
                 {{"3 wait tiles", [] { rec().machi_left = 3; }},
                  {"a yaku on every wait", [] { rec().yaku_state = 2; }},
                  {"no suji trap", [] { seat_yomi[1].suji[16] = 0; }}}},
        row_case{"row 83: the dealer's early 3 han on 5 tiles",
                 [] {
                   dealer();
                   // Six discards fire and the seven-discard flip does not. ten_max 58 and fu 40
                   // replace quiet's 10 and 30; the 5-han flip shows the row wants 3 han.
                   turns(6);
                   rec().machi_left = 5;
                   rec().han_max = 3;
                   // Seat 1 keeps quiet's 24,000, and the flip to exactly 30,000 stops the row, so
                   // its limit lies below 30,000.
                   rec().ten_max = 58;
                   rec().fu = 40;
                 },
                 83, 10364, 1,
                 strings{"・親、他家の立直なし、6巡以内、待ち牌が5枚以上、3翻、3万点未満",
                         "　他家への牽制、得点アップを目的とし、立直する",
                         "　3翻、平和があるなら、最低でも得点が倍になるので立直を推奨",
                         "　ないなら得点状況次第。親は得点が1.5倍なので立直した方が良い"},
                 {{"the 7th discard", [] { turns(7); }},
                  {"30,000", [] { points(1, 30000); }},
                  {"5 han", [] { rec().han_max = 5; }}}},
        row_case{"row 84: early 5 han on 7 tiles",
                 [] {
                   // Six discards fire and seven do not. With 7 tiles at 5 han (ten_max 80), the
                   // 6-tile flip shows 7 is the floor.
                   turns(6);
                   rec().machi_left = 7;
                   rec().han_max = 5;
                   rec().ten_max = 80;
                 },
                 84, 10360, 1, strings{"・待ち牌が7枚以上あり、満貫が跳満になるので立直する"},
                 {{"the 7th discard", [] { turns(7); }},
                  {"6 wait tiles", [] { rec().machi_left = 6; }}}},
        row_case{"row 84: early 7 han on 7 tiles",
                 [] {
                   turns(6);
                   rec().machi_left = 7;
                   // At 7 han the same row and code decide, and only the explain line changes to
                   // the next step up in value.
                   rec().han_max = 7;
                   rec().ten_max = 120;
                 },
                 84, 10360, 1, strings{"・待ち牌が7枚以上あり、跳貫が倍満になるので立直する"}, {}},
        row_case{"row 85: 7 han on three kinds of 7 tiles by the 10th discard",
                 [] {
                   // Ten discards fire and eleven do not, with three wait kinds of 7 tiles; two
                   // kinds stop the row.
                   turns(10);
                   rec().machi_left = 7;
                   rec().machi_kinds = 3;
                   rec().han_max = 7;
                   rec().ten_max = 120;
                 },
                 85, 10361, 1, strings{"・待ち牌が3種以上、7枚以上、跳貫が倍満になるので立直する"},
                 {{"two kinds", [] { rec().machi_kinds = 2; }},
                  {"the 11th discard", [] { turns(11); }}}},
        row_case{"row 85: 5 han",
                 [] {
                   turns(10);
                   rec().machi_left = 7;
                   rec().machi_kinds = 3;
                   rec().han_max = 5;
                   rec().ten_max = 80;
                 },
                 85, 10361, 1, strings{"・待ち牌が3種以上、7枚以上、満貫が跳満になるので立直する"}, {}},
        row_case{"row 86: 5 han behind the top by the 8th discard",
                 [] {
                   // Seat 0 at 36,000 stays ahead after a 5-han win worth 80 (8,000): 24,000 +
                   // 8,000 = 32,000. The flip to 31,000 puts seat 1 on top after that win, which
                   // stops the row.
                   points(0, 36000);
                   turns(8);
                   rec().machi_left = 5;
                   rec().han_max = 5;
                   rec().ten_max = 80;
                 },
                 86, 10364, 1,
                 strings{"　1位との点差があるので、満貫を跳満に確定するために立直する",
                         "・5翻、待ち牌が5枚以上、8巡以内、他家の立直なし"},
                 {{"on top after the win", [] { points(0, 31000); }},
                  {"the 9th discard", [] { turns(9); }},
                  {"4 wait tiles", [] { rec().machi_left = 4; }}}},
        row_case{"row 86: 7 han",
                 [] {
                   // At 7 han worth 120 (12,000), seat 1 would reach 36,000, still behind seat 0's
                   // 46,000.
                   points(0, 46000);
                   turns(8);
                   rec().machi_left = 5;
                   rec().han_max = 7;
                   rec().ten_max = 120;
                 },
                 86, 10364, 1,
                 strings{"　1位との点差があるので、跳満を倍満に確定するために立直する",
                         "　7翻、待ち牌が5枚以上、8巡以内、他家の立直なし"},
                 {}},
        row_case{"row 87: the dealer on 25,000 without a yaku, one wait kind of 4 tiles",
                 [] {
                   dealer();
                   // 25,010 still fires while the flip to 25,020 stops the row. One wait kind is
                   // needed, since the two-kind flip stops it, as does having no han.
                   points(1, 25010);
                   rec().yaku_state = 0;
                   rec().machi_left = 4;
                   rec().machi_kinds = 1;
                 },
                 87, 10162, 1,
                 strings{"・親、待ち牌が4枚以上、役がない、12巡以内、25000点以下",
                         "　他家への牽制、得点アップ、役がないので立直する"},
                 {{"25,020", [] { points(1, 25020); }},
                  {"two wait kinds", [] { rec().machi_kinds = 2; }},
                  {"no han", [] { rec().han_max = 0; }},
                  {"the 13th discard", [] { turns(13); }}}},
        row_case{"row 87: a riichi seat, ura dora and ippatsu",
                 [] {
                   dealer();
                   // With seat 2 in riichi, row 87 still decides. Its second explain line then
                   // depends on whether ippatsu is enabled and ura dora is on, which the next
                   // three cases vary.
                   riichi_at(2);
                   rec().yaku_state = 0;
                   rec().machi_left = 4;
                   rec().machi_kinds = 1;
                 },
                 87, 10162, 1,
                 strings{"・親、待ち牌が4枚以上、役がない、12巡以内、25000点以下",
                         "　立直の1翻、一発、裏ドラを期待して立直する"},
                 {}},
        row_case{"row 87: a riichi seat, ura dora without ippatsu",
                 [] {
                   dealer();
                   riichi_at(2);
                   // Only ippatsu is turned off, so the line expects ura dora alone.
                   yaku_table[YAKU_IPPATSU].enabled = 0;
                   rec().yaku_state = 0;
                   rec().machi_left = 4;
                   rec().machi_kinds = 1;
                 },
                 87, 10162, 1,
                 strings{"・親、待ち牌が4枚以上、役がない、12巡以内、25000点以下",
                         "　立直の1翻、裏ドラを期待して立直する"},
                 {}},
        row_case{"row 87: a riichi seat, ippatsu without ura dora",
                 [] {
                   dealer();
                   riichi_at(2);
                   // Only ura dora is off, so the line keeps ippatsu.
                   rule.ura_dora = 0;
                   rec().yaku_state = 0;
                   rec().machi_left = 4;
                   rec().machi_kinds = 1;
                 },
                 87, 10162, 1,
                 strings{"・親、待ち牌が4枚以上、役がない、12巡以内、25000点以下",
                         "　他家からの放銃、一発を期待して立直する"},
                 {}},
        row_case{"row 87: a riichi seat, neither ura dora nor ippatsu",
                 [] {
                   dealer();
                   riichi_at(2);
                   rule.ura_dora = 0;
                   yaku_table[YAKU_IPPATSU].enabled = 0;
                   rec().yaku_state = 0;
                   rec().machi_left = 4;
                   rec().machi_kinds = 1;
                 },
                 87, 10162, 1,
                 strings{"・親、待ち牌が4枚以上、役がない、12巡以内、25000点以下", "　他家からの放銃を期待して立直する"},
                 {}},
        row_case{"row 88: the dealer behind without a yaku on 4 tiles",
                 [] {
                   // Quiet's two wait kinds keep row 87 from taking this hand, which then reaches
                   // row 88. Being on top, thirteen discards or a yaku on some waits stop it.
                   dealer();
                   rec().yaku_state = 0;
                   rec().machi_left = 4;
                 },
                 88, 10167, 1,
                 strings{"・親、1位以外または3万点未満。役がない", "　立直の1翻に、自摸、一発、裏ドラを期待して立直する",
                         "　安くても和了を優先し、次局に期待する"},
                 {{"the 13th discard", [] { turns(13); }},
                  {"on top at 31,000", leading},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 89: the leading dealer without a yaku, one wait kind of 4 tiles",
                 [] {
                   dealer();
                   // At 31,000 on top, seat 1 is past row 87's points limit and outside row 88,
                   // which its on-top flip shows.
                   leading();
                   rec().yaku_state = 0;
                   rec().machi_left = 4;
                   rec().machi_kinds = 1;
                 },
                 89, 10132, 1,
                 strings{"・親、待ちが1種・4枚以上、他家の立直なし、ドラ1枚以上、12巡以内",
                         "　ドラ1枚以上、役がないので立直する、他家がオリてくれるのを期待"},
                 {{"no han", [] { rec().han_max = 0; }},
                  {"another seat in riichi", [] { riichi_at(2); }},
                  {"3 wait tiles", [] { rec().machi_left = 3; }}}},
        row_case{"row 90: the dealer behind without a yaku on 3 tiles",
                 [] {
                   // Three tiles fire and 2 do not; being on top at 31,000 stops the row.
                   dealer();
                   rec().yaku_state = 0;
                   rec().machi_left = 3;
                 },
                 90, 10145, 1,
                 strings{"・親、1位以外または3万点未満、待ちが3枚以上、12巡以内、役なし",
                         "　他家の立直なし、他家がオリてくれるのを期待も含め、立直する"},
                 {{"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"on top at 31,000", leading}}},
        row_case{"row 91: the dealer's early two-sided wait of 4 tiles",
                 [] {
                   dealer();
                   // Quiet's two-sided 1m-4m wait raised to 4 tiles. A shanpon hand, a third wait
                   // via waits("147m") or 3 tiles stops it.
                   rec().machi_left = 4;
                 },
                 91, 10133, 1,
                 strings{"・親、12巡以内、他家の立直なし、待ち牌が4枚以上、複数面待ち", "　複数面待ちなので、立直してしまう"},
                 {{"a shanpon", [] { rehand("11m23m456p789s555z+9s"); }},
                  {"three waits", [] { waits("147m"); }},
                  {"3 wait tiles", [] { rec().machi_left = 3; }}}},
        row_case{"row 92: the dealer behind, no han, a two-sided wait of 4 tiles",
                 [] {
                   dealer();
                   rec().machi_left = 4;
                   // A yaku on some waits only, with no han. Being on top or thirteen discards
                   // stops the row.
                   rec().yaku_state = 1;
                   rec().han_max = 0;
                 },
                 92, 10163, 1,
                 strings{"・親、12巡以内、1位以外または3万点未満、待ち牌が4枚以上",
                         "　他家の立直なし、複数面待ちなので、立直してしまう"},
                 {{"on top at 31,000", leading},
                  {"the 13th discard", [] { turns(13); }}}},
        row_case{"row 93: the dealer behind, a two-sided wait of 3 tiles without a yaku on every wait",
                 [] {
                   dealer();
                   rec().machi_left = 3;
                   // The same as row 92 but on 3 tiles, where row 92's 4-tile floor no longer
                   // holds.
                   rec().yaku_state = 1;
                   rec().han_max = 0;
                 },
                 93, 10173, 1,
                 strings{"・親、12巡以内、1位以外または3万点未満、待ち牌が3枚以上",
                         "　他家の立直なし、複数面待ち、役がないので、立直してしまう"},
                 {{"a yaku on every wait", [] { rec().yaku_state = 2; }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }}}},
        row_case{"row 94: behind, no yaku, a two-sided wait of 4 tiles",
                 [] {
                   // A non-dealer with no yaku, no han and 4 tiles. Thirteen discards, a yaku on
                   // some waits or a shanpon hand stops it.
                   rec().yaku_state = 0;
                   rec().han_max = 0;
                   rec().machi_left = 4;
                 },
                 94, 10166, 1,
                 strings{"・1位以外または3万点未満、12巡以内、他家の立直なし、待ち牌5枚以上",
                         "　役なし、他家への牽制もかねて、一発や裏ドラを期待しての立直"},
                 {{"the 13th discard", [] { turns(13); }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }},
                  {"a shanpon", [] { rehand("11m23m456p789s555z+9s"); }}}},
        row_case{"row 95: behind, 1 han on a two-sided wait of 4 tiles",
                 [] { rec().machi_left = 4; },
                 95, 10134, 1,
                 strings{"・1位以外または3万点未満、他家の立直なし、待ち牌が5枚以上",
                         "　複数面待ち、1翻、得点アップを目的に立直してしまう"},
                 {{"3 han", [] { rec().han_max = 3; }},
                  {"3 wait tiles", [] { rec().machi_left = 3; }},
                  {"another seat in riichi", [] { riichi_at(2); }}}},
        row_case{"row 95: 2 han",
                 [] {
                   rec().machi_left = 4;
                   rec().han_max = 2;
                   // Eleven discards still fire at 2 han, and the explain line carries the han
                   // count.
                   turns(11);
                 },
                 95, 10134, 1,
                 strings{"・1位以外または3万点未満、他家の立直なし、待ち牌が5枚以上",
                         "　複数面待ち、2翻、得点アップを目的に立直してしまう"},
                 {}},
        row_case{"row 96: behind, no yaku, a stretched single wait of 4 tiles",
                 [] {
                   // A stretched single wait (one kind raised to two) on 4 tiles with no yaku. No
                   // han, a yaku on some waits or 3 tiles stops it.
                   single_wait("7m");
                   rec().machi_kinds = 2;
                   rec().machi_left = 4;
                   rec().yaku_state = 0;
                 },
                 96, 10135, 1,
                 strings{"・1位以外または3万点未満、他家の立直なし、待ち牌が4枚以上", "　延べ単騎待ち、役がないので、立直してしまう"},
                 {{"no han", [] { rec().han_max = 0; }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }},
                  {"3 wait tiles", [] { rec().machi_left = 3; }}}},
        row_case{"row 97: no yaku, a single wait on an honour dora",
                 [] {
                   single_wait("6z");
                   // single_wait sets 3 tiles on 6z, and one dora_value entry is marked. The flips
                   // clear that entry, drop to 2 tiles, or move the wait to 7m with a mark of its
                   // own, which shows a number-tile dora does not take row 97.
                   rec().yaku_state = 0;
                   ai_analysis.dora_value[36] = 1;
                 },
                 97, 10667, 1,
                 strings{"・役が無いので、立直してしまう", "　字牌のドラ単騎待ちなので、他の待ちへの変化は考えない"},
                 {{"no dora", [] { ai_analysis.dora_value[36] = 0; }},
                  {"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"on a number dora", [] {
                     waits("7m");
                     ai_analysis.dora_value[7] = 1;
                   }}}}));

}  // namespace
