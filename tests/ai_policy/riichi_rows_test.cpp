// The riichi decision's first rows: each fires on a small table, and stops firing when one
// of its conditions is flipped; the chain's shape; the frame on a real hand and in the turn.
#include <string>
#include <utility>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/policy/policy.h"
#include "ai/policy/riichi_frame.h"
#include "ai/schedule/discard_decide.h"
#include "ai/tenpai/tenpai.h"
#include "state/settings.h"
#include "state/yaku.h"
#include "tests/ai_policy/riichi_cases.h"

namespace {

using namespace ai_test;
using namespace riichi_cases;

// Seat 1 decides: East round, dealer seat 0, every seat on 25,000, seat 1 on its 8th turn
// with a two-sided wait of 6 tiles for a 1-han 1000-point hand that has a yaku on every wait.
void base() {
  hand(1, "123m456p789s23m55z+9s");
  river(1, "1z 9m 2z 8p 3z 1s 4z");
  // The analysis runs before the record is edited, so every field set below replaces what the
  // analysis computed for the chosen wait.
  analyze(1);
  // r is a reference, so these writes land in the stored record the decision later reads, not in a
  // copy.
  ai_tenpai_cand& r = chosen_tenpai(1, 13, "14m");
  r.yaku_state = 2;
  r.machi_left = 6;
  r.machi_kinds = 2;
  // ten fields are in hundreds of points, as the cases show: 10 is 1,000, 39 is 3,900, 52 is
  // 5,200.
  r.han_max = 1;
  r.ten_max = 10;
  r.han_min = 1;
  r.ten_min = 10;
  r.fu = 30;
  r.machi_type = 0;
}

// Each instance runs one row_case from the list below against the table that base() builds.
class RiichiRow : public AiTest, public ::testing::WithParamInterface<row_case> {};

// One row is fired on base() plus the case's own setup, and its row number, result, reason code
// and log lines are checked. Then each flip is tried alone on a fresh table, and a later row must
// decide.
TEST_P(RiichiRow, FiresAndStopsFiringWithOneConditionFlipped) {
  const row_case& c = GetParam();
  base();
  // The case's setup runs after base(), so it overrides base's round, scores and record fields.
  c.prepare();
  int32_t result = -1;
  // The lambda captures result by reference, so the value assigned inside decide is visible here;
  // the -1 start fails the result check if the call never runs, since every expected result is 0
  // or 1.
  decide(1, [&] { result = ai_riichi_decide(1, 0); });
  EXPECT_EQ(c.row, deciding_row());
  EXPECT_EQ(c.result, result);
  EXPECT_EQ(c.code, seat(1).ai_riichi_reason);
  EXPECT_EQ(c.lines, lines(1));
  for (const flip& f : c.flips) {
    // The table is cleared before each flip, so one flip's change never carries into the next.
    reset_table();
    base();
    c.prepare();
    // The flip comes last, so it changes exactly one condition over the setup that made the row
    // fire.
    f.change();
    // GT rather than NE: flipping a condition must move the decision further down the chain, so no
    // earlier row may take over.
    EXPECT_GT(deciding_row(), c.row) << "flipped: " << f.name;
  }
}

// The first argument picks the round and the second the dealer seat: round(0, 0) is the East round
// and round(0, 1) makes seat 1 the dealer in the cases below.
void south() { round(1, 0); }
// An empty river makes this seat 1's first discard, the setup every double-riichi case uses; the
// flip "the second discard" adds one tile.
void first_discard() { river(1, ""); }
// Seat 1 on 29,000 with base's 1,000 win reaches exactly 30,000, ahead of 27,000; the row 1 flip
// to 28,900 leaves 29,900, just short.
void top_after_dama() { scores(25000, 29000, 26000, 27000); }  // 29,000 + 1,000 = 30,000
// Seat 2 is in riichi; seat 1's 2-han 2,000 hand has no yaku and 3 wait tiles.
void ron_from_the_riichi_seat() {
  // Shared by the three row 9 cases, which differ only in round and in how much seat 2 starts
  // with.
  riichi(2);
  rec().yaku_state = 0;
  rec().han_max = 2;
  rec().ten_max = 20;
  rec().machi_left = 3;
}
const strings kBustLines = {"・オーラス以外、1位以外、待ちが3枚以上、単騎待ち以外",
                            "　立直者から和了できれば、箱らせて1位で終局できる",
                            "　フリテンでない。役がないため、立直してロンを期待する"};

// Each row_case lists its name, setup, expected row, reason code, result, log lines and flips, in
// that order as the checks in the test read them.
INSTANTIATE_TEST_SUITE_P(
    Rows, RiichiRow,
    ::testing::Values(
        row_case{"row 1: South, a dama win tops at 30,000",
                 [] {
                   // The flips show row 1 needs the South round, no other riichi, a yaku on every
                   // wait and 30,000 after the win.
                   south();
                   top_after_dama();
                 },
                 1, 932, 0, strings{"・南場、子、他家の立直なし、和了で3万点以上の暫定1位、立直しない"},
                 {{"East round", [] { round(0, 0); }},
                  {"another seat in riichi", [] { riichi(2); }},
                  {"a yaku on some waits only", [] { rec().yaku_state = 1; }},
                  {"29,900 after the win", [] { points(1, 28900); }}}},
        row_case{"row 2: the all-last dealer tops with a dama win",
                 [] {
                   // Only two flips apply here: a partial yaku and a round that is not the last
                   // hand.
                   all_last_dealer();
                   top_after_dama();
                 },
                 2, 115, 0, strings{"・オーラス、和了で1位、役があるので立直の必要がない"},
                 {{"a yaku on some waits only", [] { rec().yaku_state = 1; }},
                  {"not the last hand", [] { round(1, 1, 0, 0, 0); }}}},
        row_case{"row 3: character 26 tops with a dama win",
                 [] {
                   // Switching to character 6 or 25 moves the decision past row 3, so the row is
                   // tied to character 26.
                   chara(1, 26);
                   top_after_dama();
                 },
                 3, 175, 0,
                 strings{"・子、誰も立直していない", "　和了で3万以上の1位、役があるので立直しない [キャラ特定]"},
                 {{"furiten", [] { rec().furiten = 1; }},
                  {"another seat in riichi", [] { riichi(3); }},
                  {"the human's character 6", [] { chara(1, 6); }},
                  {"character 25", [] { chara(1, 25); }}}},
        row_case{"row 4: character 25 declares at once",
                 [] { chara(1, 25); },
                 4, 10745, 1,
                 strings{"・オーラス以外、待ち牌が3枚以上、フリテンでない、他家の立直なし",
                         "　先制で立直できるなら、役や待ち牌関係なく即立直 [キャラ特性]"},
                 {{"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"furiten", [] { rec().furiten = 1; }},
                  {"the all-last hand", all_last_child},
                  {"another seat in riichi", [] { riichi(2); }},
                  {"character 24", [] { chara(1, 24); }}}},
        row_case{"row 5: double riichi without a yaku on 7 tiles",
                 [] {
                   // No yaku, with 7 wait tiles; the flip to 6 tiles shows 7 is the least row 5
                   // takes.
                   first_discard();
                   rec().yaku_state = 0;
                   rec().machi_left = 7;
                 },
                 5, 10780, 1, strings{"・役なし、待ち牌が7枚以上、ツモを期待してダブル立直する"},
                 {{"a call made this hand", [] { kyoku_interrupted = 1; }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }},
                  {"6 wait tiles", [] { rec().machi_left = 6; }}}},
        row_case{"row 6: double riichi on 6 tiles while renhou counts",
                 [] {
                   // Base's 6 wait tiles are enough here once renhou is enabled; turning renhou
                   // off or dropping to 5 tiles moves the decision on.
                   first_discard();
                   yaku_table[YAKU_RENHOU].enabled = 1;
                 },
                 6, 10781, 1, strings{"・待ち牌が6枚以上、ツモを期待してダブル立直する"},
                 {{"renhou off", [] { yaku_table[YAKU_RENHOU].enabled = 0; }},
                  {"the second discard", [] { river(1, "1z"); }},
                  {"5 wait tiles", [] { rec().machi_left = 5; }}}},
        row_case{"row 7: double riichi on a single honour wait without a yaku",
                 [] {
                   // A single wait on an honour with yaku_state 1 and 2 han; the flips to 5m or
                   // 3p, to 3 han, or to two wait kinds each move the decision past row 7.
                   first_discard();
                   single_wait("1z");
                   rec().yaku_state = 1;
                   rec().han_max = 2;
                 },
                 7, 10482, 1,
                 strings{"・ダブル立直、役なし含む、2翻以下、1,2,8,9,字牌の単騎待ち",
                         "　待ちの変化よりも得点を重視して、ダブル立直してしまう"},
                 {{"a single wait on 5m", [] { waits("5m"); }},
                  {"a single wait on 3p", [] { waits("3p"); }},
                  {"3 han", [] { rec().han_max = 3; }},
                  {"two single waits", [] { rec().machi_kinds = 2; }},
                  {"the all-last hand", all_last_child}}},
        row_case{"row 8: double riichi on a single 9p under 30,000",
                 [] {
                   // Base's yaku_state 2 and 25,000 points stay; raising seat 1 to 30,000 or
                   // moving the wait to 7p stops row 8.
                   first_discard();
                   single_wait("9p");
                   rec().han_max = 2;
                 },
                 8, 10483, 1,
                 strings{"・ダブル立直、3万点未満、2翻以下、1,2,8,9,字牌の単騎待ち",
                         "　待ちの変化よりも得点を重視して、ダブル立直してしまう"},
                 {{"30,000 points", [] { points(1, 30000); }},
                  {"a single wait on 7p", [] { waits("7p"); }},
                  {"3 han", [] { rec().han_max = 3; }}}},
        row_case{"row 9: a ron from the riichi seat busts it and tops the table",
                 [] {
                   // Seat 2 starts on 3,000, so a 2,000 ron from it ends the game; the flip giving
                   // it 5,000 keeps it above zero.
                   scores(28000, 24000, 3000, 27000);
                   ron_from_the_riichi_seat();
                 },
                 9, 10267, 1, kBustLines,
                 {{"the riichi seat keeps 1,000 (5,000 - 4,000)", [] { points(2, 5000); }},
                  {"no bust rule", [] { rule.hakoten = 0; }},
                  {"seat 0 at 29,000 equals the win", [] { points(0, 29000); }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }},
                  {"furiten", [] { rec().furiten = 1; }},
                  {"a plain single wait", [] { single_wait("7m"); }},
                  {"the top seat", [] { scores(23000, 24000, 3000, 22000); }}}},
        row_case{"row 9: the dealer's win is half again",
                 [] {
                   // As dealer, seat 1's win grows by half, so seat 2 starts on 5,000 and still
                   // busts; the flip back to a non-dealer leaves it standing.
                   round(0, 1);
                   scores(28000, 24000, 5000, 27000);
                   ron_from_the_riichi_seat();
                 },
                 9, 10267, 1, kBustLines,
                 {{"not the dealer", [] { round(0, 0); }}}},
        row_case{"row 9: the honba are paid 300 each",
                 [] {
                   // The third argument sets two honba; with them seat 2 busts from 4,500, and
                   // without them it does not.
                   round(0, 0, 2);
                   scores(28000, 24000, 4500, 27000);
                   ron_from_the_riichi_seat();
                 },
                 9, 10267, 1, kBustLines,
                 {{"no honba", [] { round(0, 0, 0); }}}},
        row_case{"row 10: South, last after a dama win, riichi passes someone",
                 [] {
                   // Seat 1 is last on 20,000. The record says 3 han and 3,900 for the cheaper
                   // wait; lowering that to 1 han 1,000 or raising han_max to 4 moves the decision
                   // past row 10.
                   south();
                   scores(25000, 20000, 30000, 27000);
                   rec().machi_left = 4;
                   rec().han_min = 3;
                   rec().ten_min = 39;
                 },
                 10, 10432, 1,
                 strings{"・南場、子、4位、3翻以下、待ちが4枚以上", "　ダマで和了しても4位のままなので、立直する"},
                 {{"4 han", [] { rec().han_max = 4; }},
                  {"the dearest wait 1 han", [] {
                     // Both the han and the points of the cheaper wait are lowered together, so
                     // they stay consistent with each other.
                     rec().han_min = 1;
                     rec().ten_min = 10;
                   }},
                  {"East round", [] { round(0, 0); }},
                  {"3 wait tiles", [] { rec().machi_left = 3; }}}},
        row_case{"row 11: South, riichi makes the top at 30,000",
                 [] {
                   // Seat 0 leads on 28,000 and seat 1 sits on 26,000; setting seat 0 to 25,000
                   // makes seat 1 the leader and stops row 11.
                   south();
                   scores(28000, 26000, 20000, 22000);
                   rec().machi_left = 4;
                   rec().han_min = 3;
                   rec().ten_min = 39;
                 },
                 11, 10232, 1,
                 strings{"・南場、子、1位以外または3万点以下、待ちが4枚以上",
                         "　ダマで和了しても1位になれないが、立直すれば1位。立直する"},
                 {{"already top", [] { points(0, 25000); }},
                  {"3 wait tiles", [] { rec().machi_left = 3; }},
                  {"the dearest wait 1 han", [] {
                     rec().han_min = 1;
                     rec().ten_min = 10;
                   }}}},
        row_case{"row 12: double riichi on 7 tiles in the all-last hand",
                 [] {
                   // The first discard in the all-last hand with 7 wait tiles; lifting seat 0 only
                   // to 25,500 is enough to make a dama win the top and move the decision on.
                   all_last_child();
                   first_discard();
                   scores(27000, 25000, 24000, 23000);
                   rec().machi_left = 7;
                 },
                 12, 10781, 1,
                 strings{"・待ち牌が7枚以上、ツモを期待してダブル立直する", "・オーラス、ダマで和了しても1位にはならない"},
                 {{"the second discard", [] { river(1, "1z"); }},
                  {"6 wait tiles", [] { rec().machi_left = 6; }},
                  {"top after a dama win", [] { points(0, 25500); }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }}}},
        row_case{"row 13: the all-last dealer without a yaku on 3 tiles",
                 [] {
                   // Seat 0 leads on 26,000, and raising the wait count from 3 to 4 also moves the
                   // decision past row 13.
                   all_last_dealer();
                   scores(26000, 24000, 23000, 25000);
                   rec().yaku_state = 0;
                   rec().machi_left = 3;
                 },
                 13, 10723, 1,
                 strings{"・オーラス、親、1位以外、役なし、待ち牌が3枚以上", "　役がないので立直する [暫定処理]"},
                 {{"4 wait tiles", [] { rec().machi_left = 4; }},
                  {"a yaku on some waits", [] { rec().yaku_state = 1; }},
                  {"a plain single wait", [] { single_wait("7m"); }},
                  {"top", [] { scores(23000, 24000, 22000, 21000); }}}},
        row_case{"row 14: all-last child, riichi with tsumo and ura tops at 30,000",
                 [] {
                   // Seat 1 needs tsumo or ura on top of riichi to pass seat 0's 28,000; seat 0 on
                   // 35,000 puts that out of reach.
                   all_last_child();
                   scores(28000, 26000, 20000, 22000);
                   rec().machi_left = 3;
                   rec().han_min = 2;
                   rec().ten_min = 20;
                 },
                 14, 10123, 1,
                 strings{"・オーラス、子、1位以外、待ちが3枚以上", "　ダマで和了しても1位になれないが、立直して",
                         "　自摸・一発・裏ドラがあれば1位の可能性がある。立直する"},
                 {{"2 wait tiles", [] { rec().machi_left = 2; }},
                  {"seat 0 at 35,000", [] { points(0, 35000); }},
                  {"the dealer", all_last_dealer}}},
        row_case{"row 15: all-last fourth passes the riichi seat it wins from",
                 [] {
                   // Seat 1 is last on 15,000 and seat 2, in riichi, is on 24,000; one wait tile
                   // is enough, while none is not.
                   all_last_child();
                   scores(30000, 15000, 24000, 28000);
                   riichi(2);
                   rec().machi_left = 1;
                   rec().han_min = 3;
                   rec().ten_min = 39;
                 },
                 15, 10273, 1,
                 strings{"・オーラス、子の4位、他家が立直している", "　ダマで和了しても4位のままだが、立直して",
                         "　立直者から和了すれば3位以内になれるので、立直する"},
                 {{"nobody in riichi", [] {
                     // Both riichi fields are cleared, so riichi(2) is undone in full.
                     seat(2).riichi = 0;
                     seat(2).riichi_stick = 0;
                   }},
                  {"the riichi seat at 40,000", [] { points(2, 40000); }},
                  {"no wait tile left", [] { rec().machi_left = 0; }}}},
        row_case{"row 16: all-last fourth passes someone with riichi",
                 [] {
                   // Third place on 20,000 can be passed with riichi; raising it to 23,000 moves
                   // the decision on.
                   all_last_child();
                   scores(30000, 15000, 20000, 28000);
                   rec().machi_left = 1;
                   rec().han_min = 3;
                   rec().ten_min = 39;
                 },
                 16, 10234, 1,
                 strings{"・オーラス、子の4位、ダマで和了しても4位のままだが",
                         "　立直して和了できれば3位以内になれる。立直する"},
                 {{"third at 23,000", [] { points(2, 23000); }},
                  {"the dealer", all_last_dealer}}},
        row_case{"row 17: all-last fourth needs tsumo or ura on top of riichi",
                 [] {
                   // At 22,900 row 17 fires, and at 23,000 it does not, so the boundary lies
                   // between the two.
                   all_last_child();
                   scores(30000, 15000, 22900, 28000);
                   rec().machi_left = 1;
                   rec().han_min = 3;
                   rec().ten_min = 39;
                 },
                 17, 10235, 1,
                 strings{"・オーラス、子の4位。ダマで和了しても4位のままだが、立直して",
                         "　自摸・一発・裏ドラがあれば3位以内の可能性がある。立直する"},
                 {{"third at 23,000", [] { points(2, 23000); }}}},
        row_case{"row 18: a ron from the riichi seat on top makes the top",
                 [] {
                   // Seat 2 leads on 30,000 and is in riichi, so a ron from it swings the top to
                   // seat 1.
                   all_last_child();
                   scores(20000, 25000, 30000, 22000);
                   riichi(2);
                   rec().machi_left = 2;
                   rec().han_min = 2;
                   rec().ten_min = 20;
                 },
                 18, 10236, 1,
                 strings{"・オーラス、1位以外、1位が立直している、待ちが2枚以上", "　ダマで和了しても1位になれないが、",
                         "　立直して1位から和了できれば1位になれる。立直する"},
                 {{"the riichi seat at 43,000", [] { points(2, 43000); }},
                  {"seat 0 at 35,000", [] { points(0, 35000); }},
                  {"1 wait tile", [] { rec().machi_left = 1; }}}},
        row_case{"row 19: a riichi tsumo passes all three",
                 [] {
                   // Seat 0 leads on 26,000; raising it to 27,500 moves the decision to row 20,
                   // which the next row 20 case shows.
                   all_last_dealer();
                   scores(26000, 24000, 25000, 23000);
                   rec().machi_left = 3;
                 },
                 19, 10237, 1, strings{"・ダマで和了しても1位は無理。立直して自摸なら1位になる"},
                 {{"seat 0 at 27,500", [] { points(0, 27500); }},
                  {"2 wait tiles on turn 8", [] { rec().machi_left = 2; }},
                  {"not the last hand", [] { round(1, 1); }}}},
        row_case{"row 19: 2 wait tiles from the 15th discard",
                 [] {
                   // 15 discards: 2 wait tiles are enough at this point, while 14 discards, or
                   // turn 8 as in the previous case, are not.
                   all_last_dealer();
                   scores(26000, 24000, 25000, 23000);
                   river(1, "1z 9m 2z 8p 3z 1s 4z 9p 5z 6z 7z 1p 2p 3p 4p");
                   rec().machi_left = 2;
                 },
                 19, 10237, 1, strings{"・ダマで和了しても1位は無理。立直して自摸なら1位になる"},
                 {{"the 14th discard",
                   [] { river(1, "1z 9m 2z 8p 3z 1s 4z 9p 5z 6z 7z 1p 2p 3p"); }}}},
        row_case{"row 20: a riichi tsumo with one han more passes all three",
                 [] {
                   // Seat 0 on 27,500 needs one han more than a plain riichi tsumo; on 31,000 it
                   // is out of reach.
                   all_last_dealer();
                   scores(27500, 24000, 25000, 23000);
                   rec().machi_left = 3;
                 },
                 20, 10239, 1,
                 strings{"・ダマで和了しても1位は無理。運が良ければ1位になれるので立直",
                         "　自摸に一発か裏ドラがあれば1位。確率は低いが駄目元で"},
                 {{"seat 0 at 31,000", [] { points(0, 31000); }}}},
        row_case{"row 21: a riichi tsumo escapes the last place",
                 [] {
                   // Seat 1 last on 10,000 with 3 han at 40 fu; when every other seat is out of
                   // reach, row 21 stops firing.
                   all_last_dealer();
                   scores(30000, 10000, 20000, 28000);
                   rec().machi_left = 1;
                   rec().han_min = 3;
                   rec().fu = 40;
                 },
                 21, 10245, 1,
                 strings{"・ダマで和了しても4位。自摸・一発・裏ドラを期待して立直", "　自摸に一発か裏ドラがあれば、ラスは回避できる"},
                 {{"no wait tile left", [] { rec().machi_left = 0; }},
                  {"everyone out of reach", [] { scores(40000, 10000, 30000, 35000); }}}},
        row_case{"row 23: a 1-han child tops at 30,000",
                 top_after_dama,
                 23, 970, 0, strings{"・子の1翻。和了で暫定1位になるので、得点より和了を優先しダマ"},
                 {{"the 5th discard", [] { river(1, "1z 9m 2z 8p 3z"); }},
                  {"the dealer", [] { round(0, 1); }},
                  {"2 han", [] { rec().han_max = 2; }}}},
        row_case{"row 24: South, a leading 1-han child",
                 [] {
                   // Seat 1 already leads on 26,000 in the South round; seat 0 on 26,500 takes
                   // that lead away.
                   south();
                   scores(25000, 26000, 24000, 23000);
                 },
                 24, 977, 0, strings{"・南場以降、子の1翻、暫定1位、得点より和了を優先しダマ"},
                 {{"second", [] { points(0, 26500); }},
                  {"East round", [] { round(0, 0); }}}},
        row_case{"row 25: a child's 3 han of 5,200 tops",
                 [] {
                   // 5,200 lifts seat 1 from 25,000 above seat 0's 24,000 by more than 3,900
                   // would; the flip to 39 stops row 25.
                   scores(24000, 25000, 23000, 22000);
                   rec().han_max = 3;
                   rec().ten_max = 52;
                 },
                 25, 972, 0, strings{"・40符以上の3翻。和了で暫定1位になるので、得点より和了を優先しダマ"},
                 {{"3,900 at 30 fu", [] { rec().ten_max = 39; }},
                  {"another seat in riichi", [] { riichi(2); }}}},
        row_case{"row 25: the dealer's 3 han of 7,700",
                 [] {
                   // The dealer's 7,700 against 5,800: only the dearer value takes row 25.
                   round(0, 1);
                   scores(24000, 25000, 23000, 22000);
                   rec().han_max = 3;
                   rec().ten_max = 77;
                 },
                 25, 972, 0, strings{"・40符以上の3翻。和了で暫定1位になるので、得点より和了を優先しダマ"},
                 {{"5,800 for the dealer", [] { rec().ten_max = 58; }}}},
        row_case{"row 26: 4 han on top",
                 [] {
                   // Seven pairs, 5 han, 7 han and 5,000 points each move the decision past row
                   // 26.
                   scores(24000, 25000, 23000, 22000);
                   rec().han_max = 4;
                   rec().ten_max = 80;
                 },
                 26, 952, 0,
                 strings{"・4翻、誰も立直していない、立直が無くてもあがれる", "　和了で暫定1位、得点より和了優先、他家の放銃を期待しダマ"},
                 {{"seven pairs", [] { rec().machi_type = 4; }},
                  {"5 han", [] { rec().han_max = 5; }},
                  {"7 han", [] { rec().han_max = 7; }},
                  {"not on top after the win", [] { points(1, 5000); }}}},
        row_case{"row 26: 6 han on top",
                 [] {
                   // No flips: the case only checks that 6 han produces its own first line.
                   scores(24000, 25000, 23000, 22000);
                   rec().han_max = 6;
                   rec().ten_max = 120;
                 },
                 26, 952, 0,
                 strings{"・6翻、誰も立直していない、立直が無くてもあがれる", "　和了で暫定1位、得点より和了優先、他家の放銃を期待しダマ"},
                 {}},
        row_case{"row 26: 9 han on top takes the 8-or-more line",
                 [] {
                   // At 9 han the first line reads as 8 han or more, not the exact han.
                   scores(24000, 25000, 23000, 22000);
                   rec().han_max = 9;
                   rec().ten_max = 160;
                 },
                 26, 952, 0,
                 strings{"・8翻以上、誰も立直していない、立直が無くてもあがれる",
                         "　和了で暫定1位、得点より和了優先、他家の放銃を期待しダマ"},
                 {}},
        row_case{"row 27: South, 4 han",
                 [] {
                   // Seat 1 on 5,000 stays far from the top after the win, the same value row 26's
                   // flip uses, so row 26 cannot take it.
                   south();
                   scores(24000, 5000, 23000, 22000);
                   rec().han_max = 4;
                   rec().ten_max = 80;
                   rec().han_min = 4;
                   rec().ten_min = 80;
                 },
                 27, 953, 0, strings{"・南場、4翻、他家の立直なし、役あり、立直しない"},
                 {{"East round", [] { round(0, 0); }},
                  {"7 han", [] { rec().han_max = 7; }},
                  {"another seat in riichi", [] { riichi(3); }}}},
        row_case{"row 27: South, 6 han",
                 [] {
                   // Row 27's line gives the han exactly up to 6.
                   south();
                   scores(24000, 5000, 23000, 22000);
                   rec().han_max = 6;
                   rec().ten_max = 120;
                   rec().han_min = 6;
                   rec().ten_min = 120;
                 },
                 27, 953, 0, strings{"・南場、6翻、他家の立直なし、役あり、立直しない"}, {}},
        row_case{"row 27: South, 8 han",
                 [] {
                   // At 8 han the line changes to 8 or more.
                   south();
                   scores(24000, 5000, 23000, 22000);
                   rec().han_max = 8;
                   rec().ten_max = 160;
                   rec().han_min = 8;
                   rec().ten_min = 160;
                 },
                 27, 953, 0, strings{"・南場、8翻以上、他家の立直なし、役あり、立直しない"}, {}}));

// ---- The chain ----

class RiichiChain : public AiTest {};

TEST_F(RiichiChain, RowsAscendAndTheLastRowAlwaysDecides) {
  const int32_t n = riichi_chain_size();
  // ASSERT stops the test here, so the indexing below never runs past a short chain.
  ASSERT_GE(n, 205);
  // Entry i holds row i + 1 for the first 27, so riichi_chain_row(21) is row 22.
  for (int32_t i = 0; i < 27; i++)
    EXPECT_EQ(i + 1, riichi_chain_row(i).row) << "rows 1-27 in order";
  // Every number from 1 to 205 once, in order; a row whose code depends on the hand is
  // written as consecutive entries of its number, one per code.
  std::vector<int32_t> twice;
  EXPECT_EQ(1, riichi_chain_row(0).row);
  for (int32_t i = 1; i < n; i++) {
    const riichi_row& a = riichi_chain_row(i - 1);
    const riichi_row& b = riichi_chain_row(i);
    // A repeated number must carry a different code, one per code its hand can give.
    if (a.row == b.row) {
      twice.push_back(b.row);
      EXPECT_NE(a.code, b.code) << b.row;
    } else {
      EXPECT_EQ(a.row + 1, b.row) << i;
    }
  }
  // Each repeated number appears once here, so rows 46, 62 and 63 have exactly two entries each
  // and every other row has one.
  EXPECT_EQ((std::vector<int32_t>{46, 62, 63}), twice);
  const riichi_row& last = riichi_chain_row(n - 1);
  EXPECT_EQ(205, last.row);
  // A null holds is a row with no condition, so reaching it always decides.
  EXPECT_EQ(nullptr, last.holds);
  EXPECT_EQ(999, last.code);
  EXPECT_EQ(0, last.result);
  // The rows without a condition close the seven-pairs branch, the thirteen-orphans branch
  // and the chain.
  std::vector<int32_t> unconditional;
  // Collects every row without a condition, and the check expects only 190, 191 and 205.
  for (int32_t i = 0; i < n; i++)
    if (riichi_chain_row(i).holds == nullptr) unconditional.push_back(riichi_chain_row(i).row);
  EXPECT_EQ((std::vector<int32_t>{190, 191, 205}), unconditional);
}

// Row 173 (code 18) declares riichi; every other code of 10000 or more goes with riichi and
// every other code below with dama.
TEST_F(RiichiChain, EveryCodeOf10000OrMoreGoesWithRiichiAndEveryOtherWithDama) {
  for (int32_t i = 0; i < riichi_chain_size(); i++) {
    const riichi_row& r = riichi_chain_row(i);
    // Row 173 is checked apart because its code 18 is below 10000 yet it declares riichi.
    if (r.row == 173) {
      EXPECT_EQ(18, r.code);
      EXPECT_EQ(1, r.result);
      continue;
    }
    // Every other row must keep the rule that a code of 10000 or more goes with riichi.
    EXPECT_EQ(r.code >= 10000 ? 1 : 0, r.result) << "row " << r.row << " code " << r.code;
  }
}

TEST_F(RiichiChain, AHandNoRowTakesStaysDamaAtTheClose) {
  // Seat 0 leads and seat 1 has 2 wait tiles, so no row before the last fires and the close gives
  // code 999.
  base();
  scores(26000, 24000, 25000, 23000);
  rec().machi_left = 2;
  int32_t result = -1;
  decide(1, [&] { result = ai_riichi_decide(1, 0); });
  EXPECT_EQ(0, result);
  EXPECT_EQ(999, seat(1).ai_riichi_reason);
  EXPECT_EQ((strings{"・立直の判断ができなかったため、立直はしない [暫定処理]"}), lines(1));
}

// Row 21 asks everything row 22 asks and tries the same tsumo value (a seven-pairs hand's
// tsumo estimate with three han more), so row 21 always decides first.
TEST_F(RiichiChain, RowTwentyTwosSevenPairsHandIsTakenByRowTwentyOne) {
  // A seven-pairs single wait for the all-last dealer, last on 10,000, on the 11th discard.
  base();
  all_last_dealer();
  scores(30000, 10000, 20000, 28000);
  river(1, "1z 9m 2z 8p 3z 1s 4z 9p 5z 6z");
  single_wait("7m");
  rec().machi_type = 4;
  rec().machi_left = 2;
  rec().han_min = 2;
  // The situation is read once, so both checks below judge the same snapshot.
  const riichi_situation s = riichi_situation_of(1);
  // Index 21 is row 22, so its own condition holds on this hand.
  EXPECT_TRUE(riichi_chain_row(21).holds(s)) << "row 22's own condition";
  // Row 21 is found first even though row 22 also holds.
  EXPECT_EQ(21, riichi_deciding_row(s)->row);
}

TEST_F(RiichiChain, TheSameStateGivesTheSameDecisionTwice) {
  base();
  chara(1, 25);
  // Called outside decide here, so the result is taken from the return value alone.
  const int32_t first = ai_riichi_decide(1, 0);
  const std::vector<std::string> once = lines(1);
  // The reason is cleared, so the check below sees a value written by the second call.
  seat(1).ai_riichi_reason = 0;
  EXPECT_EQ(first, ai_riichi_decide(1, 0));
  EXPECT_EQ(10745, seat(1).ai_riichi_reason);
  // The second call's lines are dropped as repeats, so the log stays equal to the first.
  EXPECT_EQ(once, lines(1)) << "the repeated lines are dropped by the log";
}

// ---- The frame on real hands ----

// A tenpai hand of character 25 on the chooser's own record: the frame reads record 0 and
// the waits of the slot it names.
TEST_F(RiichiChain, TheChoosersRecordDecidesOnARealHand) {
  chara(1, 25);
  river(1, "1z 9m 2z 8p 3z");
  hand(1, "234m456p678s23s99m+1z");
  // The turn scene comes before the analysis and the form decision that read the hand.
  scene_code = SCENE_TURN;
  analyze(1);
  // The form decision must pick tenpai before riichi is judged, and the ASSERTs below stop the
  // test if it does not.
  decide(1, [] { ai_tenpai_form_decide(0, 0); });
  ASSERT_EQ(AI_REASON_TENPAI, ai_reason);
  ASSERT_EQ(31, rec().hai);
  // The situation takes its wait tiles from the record's slot, so these values follow the real
  // hand, not the values base() sets.
  EXPECT_EQ(21, riichi_situation_of(1).machi_1);
  EXPECT_EQ(24, riichi_situation_of(1).machi_2);
  EXPECT_EQ(0, riichi_situation_of(1).machi_3);
  int32_t result = -1;
  decide(1, [&] { result = ai_riichi_decide(1, 0); });
  // Character 25 fires row 4 on the real hand as in the table case, with the same code 10745.
  EXPECT_EQ(1, result);
  EXPECT_EQ(10745, seat(1).ai_riichi_reason);
}

// In the turn's decision a COM whose riichi row fires declares: its riichi is pending.
TEST_F(RiichiChain, AComDeclaresRiichiInItsTurn) {
  chara(1, 25);
  river(1, "1z 9m 2z 8p 3z");
  hand(1, "234m456p678s23s99m+1z");
  scene_code = SCENE_TURN;
  analyze(1);
  // The turn path runs the full discard decision, not ai_riichi_decide alone.
  begin_decision(1);
  ai_discard_decide(1);
  // Riichi stays pending rather than declared, and the discard slot is set in the same decision.
  EXPECT_EQ(1, seat(1).riichi_pending);
  EXPECT_EQ(10745, seat(1).ai_riichi_reason);
  EXPECT_EQ(13, seat_tehai[1].discard_slot);
}

}  // namespace
