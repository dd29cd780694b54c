// The scoring table: each case lays out a win and checks han, fu, points, the yaku
// and every seat's payment.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "state/settings.h"
#include "core/agari.h"
#include "core/score.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "tests/score/score_fixture.h"

namespace {

// Passed to score_win as its tsumo argument.
constexpr int RON = 0, TSUMO = 1;
// Marks rows whose fu_raw is not checked. Every such row is a yakuman row with fu 0.
constexpr int NO_RAW = -1;

// Winning shapes used by several cases.
constexpr const char* kPinfu = "23456m345p67899s";        // 234 56m 345p 678s 99s, waits 4m 7m
// An edge wait adds 2 fu. Closed by ron, 20 + 10 + 2 = 32 raw fu, which rounds up to 40.
constexpr const char* kEdge = "12m456789p34566s";         // 12m edge wait on 3m
// A closed wait won by tsumo gives 20 + 2 + 2 = 24 raw fu, which rounds up to 30.
constexpr const char* kKanchan = "234567m345p5568s";      // 68s closed wait on 7s
// Used in both the renhou and the cap rows, because tanyao and pinfu come with no other yaku.
constexpr const char* kTanyaoPinfu = "234567m345p3466s";  // 34s two-sided on 2s 5s, pair 6s
// Used for renhou because this hand's only yaku is tanyao.
constexpr const char* kTanki6s = "234567m444p3456s";      // single wait on 6s

// Three open dragon triplets shared by the pao rows. With the four concealed tiles of each of
// those rows, the hand holds 13 tiles.
const std::vector<test_meld> kDragonPons = {{NAKI_PON, 35}, {NAKI_PON, 36}, {NAKI_PON, 37}};

// Sets only the riichi flag. Rows that need sticks or a first-turn riichi set riichi_stick and
// seat_kawa themselves.
void riichi(int seat) { seat_player[seat].riichi = 1; }

// One scoring row: a hand laid out for a seat, the setup applied, and the values score_win must
// produce.
struct Case {
  const char* name;
  int seat;
  const char* hand;
  std::vector<test_meld> melds;
  // The winning tile, passed both to put_hand and to score_win.
  int hai;
  int tsumo;
  int from;  // discarder of a ron
  // Runs after put_hand and before score_win, so its settings are in force while the win is
  // scored.
  std::function<void()> setup;
  int han;  // of the best row: han + 13 per yakuman
  int fu;
  // Fu before rounding. Rows without it use NO_RAW.
  int raw;
  int limit;
  // What the win is worth before honba and sticks. The honba row has ten 2000, yet the winner
  // gains 5600 = 2000 + 2 × 300 + 3 × 1000.
  int ten;
  // The flags flags_set must return, in the same order.
  std::vector<int> yaku;
  // Each seat's ten_delta after scoring, honba and sticks included. Payments made only to the
  // table, such as the loser's own riichi stick, are not in it.
  std::array<int, 4> delta;
};

// Rows are grouped by the rule they exercise. Several reuse one hand and differ only in setup, so
// each result pins down that one switch.
const Case kCases[] = {
    // Pinfu, tsumo and the tsumo-pinfu rule.
    {"pinfu ron", 1, kPinfu, {}, 7, RON, 2, [] {}, 1, 30, 30, 0, 1000, {YAKU_PINFU}, {0, 1000, -1000, 0}},
    {"pinfu tsumo counts no tsumo fu", 1, kPinfu, {}, 7, TSUMO, 0, [] {},
     2, 20, 20, 0, 1500, {YAKU_MENZEN_TSUMO, YAKU_PINFU}, {-700, 1500, -400, -400}},
    {"without tsumo pinfu the tsumo is 30 fu and no pinfu", 1, kPinfu, {}, 7, TSUMO, 0, [] { rule.tsumo_pinfu = 0; },
     1, 30, 22, 0, 1100, {YAKU_MENZEN_TSUMO}, {-500, 1100, -300, -300}},
    {"an edge wait is no pinfu", 1, kEdge, {}, 3, RON, 2, [] { riichi(1); },
     1, 40, 32, 0, 1300, {YAKU_RIICHI}, {0, 1300, -1300, 0}},
    {"an edge read beside a two-sided run is pinfu", 1, "12345m456p789s66s", {}, 3, RON, 2, [] {},
     1, 30, 30, 0, 1000, {YAKU_PINFU}, {0, 1000, -1000, 0}},

    // Set fu of a concealed triplet completed by ron.
    {"a run beside the ron tile keeps the triplet concealed", 1, "78999m222678p55s", {}, 9, RON, 2, [] { riichi(1); },
     1, 50, 42, 0, 1600, {YAKU_RIICHI}, {0, 1600, -1600, 0}},
    {"a triplet completed by ron counts as open", 1, "99m222678p55789s", {}, 9, RON, 2, [] { riichi(1); },
     1, 40, 38, 0, 1300, {YAKU_RIICHI}, {0, 1300, -1300, 0}},

    // Sanankou by ron.
    {"no sanankou when the ron completes a triplet", 1, "222345m444p6688s", {}, 26, RON, 2, [] {},
     1, 40, 40, 0, 1300, {YAKU_TANYAO}, {0, 1300, -1300, 0}},
    {"sanankou by ron when the fourth copy sits in a run", 1, "222m444p5666788s", {}, 26, RON, 2, [] {},
     3, 50, 44, 0, 6400, {YAKU_TANYAO, YAKU_SANANKOU}, {0, 6400, -6400, 0}},
    {"no sanankou when the fourth copy of the ron tile sits in a chi", 1, "11m55599p555z", {{NAKI_CHI, 1}}, 1, RON, 2,
     [] {}, 1, 40, 36, 0, 1300, {YAKU_YAKUHAI}, {0, 1300, -1300, 0}},
    {"four concealed triplets won by ron on a shanpon", 1, "222m444p666s7788s", {}, 28, RON, 2, [] {},
     5, 50, 44, LIMIT_MANGAN, 8000, {YAKU_TANYAO, YAKU_TOITOI, YAKU_SANANKOU}, {0, 8000, -8000, 0}},

    // Seven pairs.
    {"seven pairs of honours are tsuuiisou", 1, "1122334455667z", {}, 37, RON, 2, [] {},
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_TSUUIISOU}, {0, 32000, -32000, 0}},
    {"seven pairs of terminals and honours are honroutou", 1, "1199m1199p11s112z", {}, 32, RON, 2, [] {},
     4, 25, 25, 0, 6400, {YAKU_CHIITOITSU, YAKU_HONROUTOU}, {0, 6400, -6400, 0}},
    {"seven pairs of simples", 1, "224466m88p33557s", {}, 27, RON, 2, [] {},
     3, 25, 25, 0, 3200, {YAKU_TANYAO, YAKU_CHIITOITSU}, {0, 3200, -3200, 0}},
    {"half flush seven pairs", 1, "1133557799m112z", {}, 32, RON, 2, [] {},
     5, 25, 25, LIMIT_MANGAN, 8000, {YAKU_CHIITOITSU, YAKU_HONITSU}, {0, 8000, -8000, 0}},

    // Value tiles and pair fu.
    {"double east pair gives the dealer 4 fu", 0, "234m567p34567s11z", {}, 28, RON, 1, [] { riichi(0); },
     1, 40, 34, 0, 2000, {YAKU_RIICHI}, {2000, -2000, 0, 0}},
    {"double east triplet is two han", 0, "234m567p5789s111z", {}, 25, RON, 1, [] {},
     2, 40, 40, 0, 3900, {YAKU_YAKUHAI}, {3900, -3900, 0, 0}},
    {"small three dragons with value triplets and half flush", 1, "123456m5556667z", {}, 37, RON, 2, [] {},
     7, 50, 50, LIMIT_HANEMAN, 12000, {YAKU_YAKUHAI, YAKU_SHOUSANGEN, YAKU_HONITSU}, {0, 12000, -12000, 0}},

    // Open hands.
    {"open ron without fu scores 30", 1, "567p34567s55s", {{NAKI_CHI, 2}}, 28, RON, 2, [] {},
     1, 30, 20, 0, 1000, {YAKU_TANYAO}, {0, 1000, -1000, 0}},
    {"open tsumo: 20 + 2 rounds to 30", 1, "567p34567s55s", {{NAKI_CHI, 2}}, 28, TSUMO, 0, [] {},
     1, 30, 22, 0, 1100, {YAKU_TANYAO}, {-500, 1100, -300, -300}},
    {"open tanyao needs kuitan", 1, "567p34567s55s", {{NAKI_CHI, 2}}, 28, RON, 2, [] { rule.kuitan = 0; },
     0, 30, 20, 0, 500, {}, {0, 500, -500, 0}},
    {"open junchan and sanshoku", 1, "123p123789s9m", {{NAKI_CHI, 1}}, 9, RON, 2, [] {},
     3, 30, 22, 0, 3900, {YAKU_SANSHOKU, YAKU_JUNCHAN}, {0, 3900, -3900, 0}},
    {"open toitoi honroutou", 2, "99s11122z", {{NAKI_PON, 1}, {NAKI_PON, 19}}, 32, RON, 3, [] {},
     5, 40, 40, LIMIT_MANGAN, 8000, {YAKU_YAKUHAI, YAKU_TOITOI, YAKU_HONROUTOU}, {0, 0, 8000, -8000}},
    {"three kans", 1, "345m7z", {{NAKI_MINKAN, 2}, {NAKI_ANKAN, 15}, {NAKI_MINKAN, 28}}, 37, RON, 2,
     [] { kan_count = 3; }, 2, 60, 56, 0, 3900, {YAKU_SANKANTSU}, {0, 3900, -3900, 0}},

    // Closed yaku.
    {"ittsu and half flush", 2, "123456789m2225z", {}, 35, RON, 3, [] {},
     5, 50, 42, LIMIT_MANGAN, 8000, {YAKU_ITTSU, YAKU_HONITSU}, {0, 0, 8000, -8000}},
    {"triple triplets with toitoi and sanankou", 1, "22255m22288p222s", {}, 18, RON, 2, [] {},
     7, 50, 44, LIMIT_HANEMAN, 12000, {YAKU_TANYAO, YAKU_TOITOI, YAKU_SANANKOU, YAKU_SANSHOKU_DOUKOU},
     {0, 12000, -12000, 0}},

    {"chanta with a value triplet", 1, "123m789p789s111z9s", {}, 29, RON, 2, [] {},
     3, 40, 40, 0, 5200, {YAKU_YAKUHAI, YAKU_CHANTA}, {0, 5200, -5200, 0}},

    // Local yaku, played only when switched on.
    {"isshoku sanjun makes the run reading the best", 1, "111222333m456p7s", {}, 27, RON, 2,
     [] { yaku_table[YAKU_ISSHOKU_SANJUN].enabled = 1; },
     3, 40, 32, 0, 5200, {YAKU_IIPEIKOU, YAKU_ISSHOKU_SANJUN}, {0, 5200, -5200, 0}},
    {"sanrenkou makes the triplet reading the best", 1, "111222333m456p7s", {}, 27, RON, 2,
     [] { yaku_table[YAKU_SANRENKOU].enabled = 1; },
     4, 50, 48, LIMIT_MANGAN, 8000, {YAKU_SANANKOU, YAKU_SANRENKOU}, {0, 8000, -8000, 0}},
    {"sanshoku tsuukan", 1, "123m456p789s1112z", {}, 32, RON, 2,
     [] { yaku_table[YAKU_SANSHOKU_TSUUKAN].enabled = 1; },
     3, 50, 42, 0, 6400, {YAKU_YAKUHAI, YAKU_SANSHOKU_TSUUKAN}, {0, 6400, -6400, 0}},
    {"sanshoku tsuukan off", 1, "123m456p789s1112z", {}, 32, RON, 2, [] {},
     1, 50, 42, 0, 1600, {YAKU_YAKUHAI}, {0, 1600, -1600, 0}},
    {"sanshoku renkou", 1, "222789m1333p444s", {}, 11, RON, 2,
     [] { yaku_table[YAKU_SANSHOKU_RENKOU].enabled = 1; },
     4, 50, 44, LIMIT_MANGAN, 8000, {YAKU_SANANKOU, YAKU_SANSHOKU_RENKOU}, {0, 8000, -8000, 0}},
    {"isshoku yonjun", 1, "111122223333m5p", {}, 15, RON, 2,
     [] { yaku_table[YAKU_ISSHOKU_YONJUN].enabled = 1; },
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_ISSHOKU_YONJUN}, {0, 32000, -32000, 0}},
    {"suurenkou", 1, "333444555m9p", {{NAKI_PON, 2}}, 19, RON, 2,
     [] { yaku_table[YAKU_SUURENKOU].enabled = 1; },
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_SUURENKOU}, {0, 32000, -32000, 0}},
    {"daisharin", 1, "2233445566778p", {}, 18, RON, 2,
     [] { yaku_table[YAKU_DAISHARIN].enabled = 1; },
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_DAISHARIN}, {0, 32000, -32000, 0}},

    // Dora.
    {"a red five in a pon is one dora", 1, "234678m345s8s", {{NAKI_PON, 15, 2}}, 28, RON, 2, [] {},
     2, 30, 24, 0, 2000, {YAKU_TANYAO, YAKU_DORA}, {0, 2000, -2000, 0}},
    {"an open kan of the dora counts four", 1, "234678m345s8s", {{NAKI_MINKAN, 16}}, 28, RON, 2,
     [] {
       // The second set_indicators list is the ura indicators (see the ura rows below). Here only
       // dora is set, and tanyao 1 + 4 = 5 han reaches mangan. kan_count keeps the kan count in
       // step with the open kan.
       set_indicators({15});
       kan_count = 1;
     },
     5, 30, 30, LIMIT_MANGAN, 8000, {YAKU_TANYAO, YAKU_DORA}, {0, 8000, -8000, 0}},
    {"ura dora counts in riichi", 1, kPinfu, {}, 7, RON, 2,
     [] {
       // Riichi and pinfu give 2 of the row's 4 han, so the dora flag carries the other 2.
       riichi(1);
       set_indicators({31}, {28});
     },
     4, 30, 30, 0, 7700, {YAKU_RIICHI, YAKU_PINFU, YAKU_DORA}, {0, 7700, -7700, 0}},
    {"ura dora do not count without riichi", 1, kPinfu, {}, 7, RON, 2, [] { set_indicators({31}, {28}); },
     1, 30, 30, 0, 1000, {YAKU_PINFU}, {0, 1000, -1000, 0}},

    // Situational yaku.
    {"rinshan at the last tile takes no haitei", 1, "234567m345s6s", {{NAKI_ANKAN, 19}}, 26, TSUMO, 0,
     [] {
       // The row expects rinshan and no haitei flag, though yama_pos is set near the wall's end.
       // 56 raw fu rounds up to 60.
       rinshan = 1;
       kan_count = 1;
       yama_pos = 121;
     },
     2, 60, 56, 0, 4000, {YAKU_MENZEN_TSUMO, YAKU_RINSHAN}, {-2000, 4000, -1000, -1000}},
    {"chankan", 1, kPinfu, {}, 7, RON, 2, [] { chankan = 1; },
     2, 30, 30, 0, 2000, {YAKU_PINFU, YAKU_CHANKAN}, {0, 2000, -2000, 0}},
    {"houtei", 1, kPinfu, {}, 7, RON, 2, [] { yama_pos = 122; },
     2, 30, 30, 0, 2000, {YAKU_PINFU, YAKU_HOUTEI}, {0, 2000, -2000, 0}},
    {"haitei", 1, kKanchan, {}, 27, TSUMO, 0, [] { yama_pos = 122; },
     3, 30, 24, 0, 4000, {YAKU_MENZEN_TSUMO, YAKU_TANYAO, YAKU_HAITEI}, {-2000, 4000, -1000, -1000}},
    {"double riichi is judged when the hand is won", 1, kPinfu, {}, 7, RON, 2,
     [] {
       // A riichi marker on the first discard makes the riichi a double riichi.
       riichi(1);
       seat_kawa[1].riichi[0] = 1;
     },
     3, 30, 30, 0, 3900, {YAKU_DOUBLE_RIICHI, YAKU_PINFU}, {0, 3900, -3900, 0}},
    {"a call since the first-turn riichi leaves a plain riichi", 1, kPinfu, {}, 7, RON, 2,
     [] {
       riichi(1);
       seat_kawa[1].riichi[0] = 1;
       // With the hand interrupted by a call, the same first-turn riichi scores as a plain riichi.
       kyoku_interrupted = 1;
     },
     2, 30, 30, 0, 2000, {YAKU_RIICHI, YAKU_PINFU}, {0, 2000, -2000, 0}},
    {"ippatsu switched off in the yaku table", 1, kPinfu, {}, 7, RON, 2,
     [] {
       riichi(1);
       // The ippatsu flag is set, but the disabled table entry keeps the row at 2 han.
       seat_player[1].ippatsu = 1;
       yaku_table[YAKU_IPPATSU].enabled = 0;
     },
     2, 30, 30, 0, 2000, {YAKU_RIICHI, YAKU_PINFU}, {0, 2000, -2000, 0}},

    // Renhou and paarenchan.
    {"renhou level 1 lifts tanyao alone to mangan", 1, kTanki6s, {}, 26, RON, 0,
     [] {
       // A discard count of 0 for seat 1 means it has not discarded yet, so the ron off the dealer
       // is renhou. Level 1 lifts this tanyao-only hand to 5 han, mangan.
       yaku_table[YAKU_RENHOU].enabled = 1;
       seat_kawa[1].count = 0;
     },
     5, 40, 36, LIMIT_MANGAN, 8000, {YAKU_RENHOU}, {-8000, 8000, 0, 0}},
    {"renhou level 1 leaves a hand worth more to its own yaku", 1, kTanyaoPinfu, {}, 25, RON, 0,
     [] {
       // Tanyao, pinfu and dora reach 5 han here, so the row keeps those yaku and lists no renhou
       // flag.
       yaku_table[YAKU_RENHOU].enabled = 1;
       seat_kawa[1].count = 0;
       set_indicators({25, 22});
     },
     5, 30, 30, LIMIT_MANGAN, 8000, {YAKU_TANYAO, YAKU_PINFU, YAKU_DORA}, {-8000, 8000, 0, 0}},
    {"renhou level 5 is a yakuman", 1, kTanki6s, {}, 26, RON, 0,
     [] {
       // At level 5 renhou pays a yakuman on its own.
       yaku_table[YAKU_RENHOU].enabled = 5;
       seat_kawa[1].count = 0;
     },
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_RENHOU}, {-32000, 32000, 0, 0}},
    {"paarenchan on the eighth straight win", 1, kPinfu, {}, 7, RON, 2,
     [] {
       yaku_table[YAKU_PAARENCHAN].enabled = 1;
       // A streak of 7 makes this the eighth straight win.
       seat_player[1].agari_streak = 7;
     },
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_PAARENCHAN}, {0, 32000, -32000, 0}},
    {"paarenchan at 1 needs another yaku", 1, kEdge, {}, 3, RON, 2,
     [] {
       // At level 1, paarenchan does not count without another yaku. kEdge without riichi has
       // none, so the row keeps 0 han and still pays 40 × 2^2 × 4 = 640, rounded up to 700.
       yaku_table[YAKU_PAARENCHAN].enabled = 1;
       seat_player[1].agari_streak = 7;
     },
     0, 40, 32, 0, 700, {}, {0, 700, -700, 0}},
    {"paarenchan at 2 always applies", 1, kEdge, {}, 3, RON, 2,
     [] {
       // At level 2, paarenchan counts even without another yaku.
       yaku_table[YAKU_PAARENCHAN].enabled = 2;
       seat_player[1].agari_streak = 7;
     },
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_PAARENCHAN}, {0, 32000, -32000, 0}},

    // Limits.
    {"30 fu 4 han below the cap", 1, kTanyaoPinfu, {}, 25, RON, 2,
     [] {
       // 30 fu at 4 han gives a base of 30 × 2^6 = 1920, below 2000, so the ron pays 7700 and is
       // not capped.
       riichi(1);
       set_indicators({4}, {31});
     },
     4, 30, 30, 0, 7700, {YAKU_RIICHI, YAKU_TANYAO, YAKU_PINFU, YAKU_DORA}, {0, 7700, -7700, 0}},
    {"40 fu 4 han capped at mangan", 1, kEdge, {}, 3, RON, 2,
     [] {
       // 40 fu at 4 han gives a base of 2560, above 2000, so the ron is capped at mangan, 8000.
       riichi(1);
       set_indicators({25, 13}, {31, 31});
     },
     4, 40, 32, LIMIT_MANGAN, 8000, {YAKU_RIICHI, YAKU_DORA}, {0, 8000, -8000, 0}},
    {"dealer tsumo haneman", 0, kKanchan, {}, 27, TSUMO, 0,
     [] {
       // 6 han makes haneman: the dealer's tsumo takes 6000 from each of the three seats.
       riichi(0);
       set_indicators({24, 4}, {31, 31});
     },
     6, 30, 24, LIMIT_HANEMAN, 18000, {YAKU_RIICHI, YAKU_MENZEN_TSUMO, YAKU_TANYAO, YAKU_DORA},
     {18000, -6000, -6000, -6000}},
    {"thirteen han is a counted yakuman", 1, "1122334555678m", {}, 9, RON, 2,
     [] {
       // 13 han from ordinary yaku and dora scores as LIMIT_KAZOE. agari_han keeps 13, since only
       // LIMIT_YAKUMAN rows expect 0.
       riichi(1);
       seat_player[1].ippatsu = 1;
       set_indicators({8}, {31});
     },
     13, 30, 30, LIMIT_KAZOE, 32000,
     {YAKU_RIICHI, YAKU_IPPATSU, YAKU_PINFU, YAKU_IIPEIKOU, YAKU_ITTSU, YAKU_CHINITSU, YAKU_DORA},
     {0, 32000, -32000, 0}},
    {"thirteen han without counted yakuman is sanbaiman", 1, "1122334555678m", {}, 9, RON, 2,
     [] {
       riichi(1);
       seat_player[1].ippatsu = 1;
       set_indicators({8}, {31});
       // With counted yakuman off, 13 han stops at sanbaiman, 24000.
       rule.kazoe_yakuman = 0;
     },
     13, 30, 30, LIMIT_SANBAIMAN, 24000,
     {YAKU_RIICHI, YAKU_IPPATSU, YAKU_PINFU, YAKU_IIPEIKOU, YAKU_ITTSU, YAKU_CHINITSU, YAKU_DORA},
     {0, 24000, -24000, 0}},
    {"twenty-five han pays no more and does not overflow", 1, "1122334555678m", {}, 9, RON, 2,
     [] {
       riichi(1);
       seat_player[1].ippatsu = 1;
       // Five dora and five ura indicators push the count to 25 han. The payment still stops at
       // sanbaiman.
       set_indicators({8, 4, 4, 4, 4}, {31, 31, 31, 31, 31});
       rule.kazoe_yakuman = 0;
     },
     25, 30, 30, LIMIT_SANBAIMAN, 24000,
     {YAKU_RIICHI, YAKU_IPPATSU, YAKU_PINFU, YAKU_IIPEIKOU, YAKU_ITTSU, YAKU_CHINITSU, YAKU_DORA},
     {0, 24000, -24000, 0}},

    // Yakuman.
    {"two yakuman stack", 1, "1122555666777z", {}, 32, RON, 2, [] {},
     26, 0, NO_RAW, LIMIT_YAKUMAN, 64000, {YAKU_DAISANGEN, YAKU_TSUUIISOU}, {0, 64000, -64000, 0}},
    {"without stacking two yakuman pay one", 1, "1122555666777z", {}, 32, RON, 2, [] { rule.yakuman_stack = 0; },
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_DAISANGEN, YAKU_TSUUIISOU}, {0, 32000, -32000, 0}},
    {"suuankou by tsumo", 1, "222m444p666s7788s", {}, 28, TSUMO, 0, [] {},
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_SUUANKOU}, {-16000, 32000, -8000, -8000}},
    {"suuankou single wait by ron", 1, "222m444p666888s7s", {}, 27, RON, 2, [] {},
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_SUUANKOU_TANKI}, {0, 32000, -32000, 0}},
    {"suuankou single wait as a double", 1, "222m444p666888s7s", {}, 27, RON, 2,
     [] { rule.suuankou_tanki_single = 0; },
     26, 0, NO_RAW, LIMIT_YAKUMAN, 64000, {YAKU_SUUANKOU_TANKI}, {0, 64000, -64000, 0}},
    {"kokushi", 1, "19m19p19s1234566z", {}, 37, RON, 2, [] {},
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_KOKUSHI}, {0, 32000, -32000, 0}},
    {"thirteen-sided kokushi", 1, "19m19p19s1234567z", {}, 31, RON, 2, [] {},
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_KOKUSHI_13}, {0, 32000, -32000, 0}},
    {"thirteen-sided kokushi as a double", 1, "19m19p19s1234567z", {}, 31, RON, 2,
     [] { rule.kokushi_13_single = 0; },
     26, 0, NO_RAW, LIMIT_YAKUMAN, 64000, {YAKU_KOKUSHI_13}, {0, 64000, -64000, 0}},
    {"pure nine gates", 1, "1112345678999m", {}, 5, RON, 2, [] {},
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_JUNSEI_CHUUREN}, {0, 32000, -32000, 0}},
    {"nine gates needs a closed hand: with a pon it is a flush", 1, "1112345678m", {{NAKI_PON, 9}}, 5, RON, 2, [] {},
     5, 40, 34, LIMIT_MANGAN, 8000, {YAKU_CHINITSU}, {0, 8000, -8000, 0}},
    {"nine gates needs a closed hand: open, it is a flush with a straight", 1, "9p",
     {{NAKI_CHI, 11}, {NAKI_CHI, 14}, {NAKI_CHI, 17}, {NAKI_PON, 11}}, 19, RON, 2, [] {},
     6, 30, 26, LIMIT_HANEMAN, 12000, {YAKU_ITTSU, YAKU_CHINITSU}, {0, 12000, -12000, 0}},
    {"pure nine gates as a double", 1, "1112345678999m", {}, 5, RON, 2, [] { rule.junsei_chuuren_single = 0; },
     26, 0, NO_RAW, LIMIT_YAKUMAN, 64000, {YAKU_JUNSEI_CHUUREN}, {0, 64000, -64000, 0}},
    {"all green", 1, "2222334466688s", {}, 28, RON, 2, [] {},
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_RYUUIISOU}, {0, 32000, -32000, 0}},
    {"all green needs the green dragon when the rule asks", 1, "2222334466688s", {}, 28, RON, 2,
     [] { rule.ryuuiisou_no_hatsu = 0; },
     8, 40, 36, LIMIT_BAIMAN, 16000, {YAKU_TANYAO, YAKU_IIPEIKOU, YAKU_CHINITSU}, {0, 16000, -16000, 0}},
    {"big four winds", 1, "5m222333444z", {{NAKI_PON, 31}}, 5, RON, 2, [] {},
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_DAISUUSHII}, {0, 32000, -32000, 0}},
    {"big four winds as a double", 1, "5m222333444z", {{NAKI_PON, 31}}, 5, RON, 2,
     [] { rule.daisuushii_single = 0; },
     26, 0, NO_RAW, LIMIT_YAKUMAN, 64000, {YAKU_DAISUUSHII}, {0, 64000, -64000, 0}},
    {"little four winds", 1, "567m2223334z", {{NAKI_PON, 31}}, 34, RON, 2, [] {},
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_SHOUSUUSHII}, {0, 32000, -32000, 0}},
    {"all terminals", 1, "999m1119s", {{NAKI_PON, 1}, {NAKI_PON, 19}}, 29, RON, 2, [] {},
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_CHINROUTOU}, {0, 32000, -32000, 0}},
    {"tenhou", 0, kPinfu, {}, 7, TSUMO, 0, [] { seat_kawa[0].count = 0; },
     13, 0, NO_RAW, LIMIT_YAKUMAN, 48000, {YAKU_TENHOU}, {48000, -16000, -16000, -16000}},
    {"chiihou", 1, kPinfu, {}, 7, TSUMO, 0, [] { seat_kawa[1].count = 0; },
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_CHIIHOU}, {-16000, 32000, -8000, -8000}},

    // Honba and sticks.
    {"honba, both riichi sticks and the table's stick go to the winner", 1, kPinfu, {}, 7, RON, 2,
     [] {
       // The winner gains 2000 + 600 honba + 3000 from its own stick, seat 2's stick and the
       // table's stick. Seat 2 pays 2000 + 600; its stick is not in its delta.
       riichi(1);
       seat_player[1].riichi_stick = 1;
       seat_player[2].riichi_stick = 1;
       kyoutaku = 1;
       honba = 2;
     },
     2, 30, 30, 0, 2000, {YAKU_RIICHI, YAKU_PINFU}, {0, 5600, -2600, 0}},
    {"a later winner of a double ron takes no honba", 1, kPinfu, {}, 7, RON, 2,
     [] {
       // A later winner still collects the sticks, 2000 + 3000 = 5000, but no honba, so seat 2
       // pays only 2000.
       riichi(1);
       seat_player[1].riichi_stick = 1;
       seat_player[2].riichi_stick = 1;
       kyoutaku = 1;
       honba = 2;
       agari_later = 1;
     },
     2, 30, 30, 0, 2000, {YAKU_RIICHI, YAKU_PINFU}, {0, 5000, -2000, 0}},
    {"a later winner takes honba when the rule pays every winner", 1, kPinfu, {}, 7, RON, 2,
     [] {
       // When every winner is paid honba, 1000 + 2 × 300 = 1600 moves from seat 2 to seat 1.
       honba = 2;
       agari_later = 1;
       rule.honba_first_winner_only = 0;
     },
     1, 30, 30, 0, 1000, {YAKU_PINFU}, {0, 1600, -1600, 0}},
    {"non-dealer tsumo 30 fu 3 han with a honba", 1, kKanchan, {}, 27, TSUMO, 0,
     [] {
       // 30 fu at 3 han, tsumo: the dealer pays 2000 + 100 and each other seat 1000 + 100, so the
       // winner gains 4300.
       riichi(1);
       honba = 1;
     },
     3, 30, 24, 0, 4000, {YAKU_RIICHI, YAKU_MENZEN_TSUMO, YAKU_TANYAO}, {-2100, 4300, -1100, -1100}},

    // Pao.
    {"big three dragons by tsumo: the feeder pays it all", 1, "234m9p", kDragonPons, 19, TSUMO, 0,
     [] { pao_record(1, 3, 2, NAKI_PON); },
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_DAISANGEN}, {0, 32000, 0, -32000}},
    {"big three dragons by ron from another seat: the two share it", 1, "234m9p", kDragonPons, 19, RON, 2,
     [] { pao_record(1, 3, 2, NAKI_PON); },
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_DAISANGEN}, {0, 32000, -16000, -16000}},
    {"big three dragons by ron from the feeder: it pays alone", 1, "234m9p", kDragonPons, 19, RON, 3,
     [] { pao_record(1, 3, 2, NAKI_PON); },
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_DAISANGEN}, {0, 32000, 0, -32000}},
    {"dealer's big three dragons by tsumo", 0, "234m9p", kDragonPons, 19, TSUMO, 0,
     [] { pao_record(0, 2, 2, NAKI_PON); },
     13, 0, NO_RAW, LIMIT_YAKUMAN, 48000, {YAKU_DAISANGEN}, {48000, 0, -48000, 0}},
    {"four kans with the last open kan fed", 1, "9m", {{NAKI_ANKAN, 2}, {NAKI_MINKAN, 15}, {NAKI_MINKAN, 28}, {NAKI_MINKAN, 23}},
     9, TSUMO, 0,
     [] {
       // Four kans need kan_count at 4. The record makes seat 3 liable for seat 1's meld slot 3,
       // so seat 3 pays the whole tsumo.
       kan_count = 4;
       pao_record(1, 3, 3, NAKI_MINKAN);
     },
     13, 0, NO_RAW, LIMIT_YAKUMAN, 32000, {YAKU_SUUKANTSU}, {0, 32000, 0, -32000}},
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Combines the scoring fixture with one kCases row per test instance.
class ScoreCases : public ScoreTest, public ::testing::WithParamInterface<Case> {};

// gtest runs SetUp before each row, so settings changed by one row's setup are not carried into
// the next.
TEST_P(ScoreCases, ScoresTheWin) {
  const Case& c = GetParam();
  put_hand(c.seat, c.hand, c.melds, c.hai);
  c.setup();
  score_win(c.seat, c.hai, c.tsumo, c.from);

  // agari_eval[4] is checked as the best row: its han and its ten must match the case.
  EXPECT_EQ(c.han, agari_eval[4].han);
  // Yakuman rows leave agari_han at 0, and every other row, counted yakuman included, keeps its
  // han.
  EXPECT_EQ(c.limit == LIMIT_YAKUMAN ? 0 : c.han, agari_han);
  EXPECT_EQ(c.fu, agari_fu);
  // Yakuman rows carry no raw fu, so fu_raw is checked only when the row gives one.
  if (c.raw != NO_RAW) {
    EXPECT_EQ(c.raw, fu_raw);
  }
  EXPECT_EQ(c.limit, agari_limit);
  EXPECT_EQ(c.ten, agari_ten);
  // The total ten and the best row's ten must agree.
  EXPECT_EQ(c.ten, agari_eval[4].ten);
  // The vector comparison also checks order, so each row lists its yaku in the order flags_set
  // returns them.
  EXPECT_EQ(c.yaku, flags_set());
  for (int s = 0; s < 4; s++) EXPECT_EQ(c.delta[s], seat_player[s].ten_delta) << "seat " << s;
}

// Test names may hold only letters, digits and underscores, so every other character becomes an
// underscore.
INSTANTIATE_TEST_SUITE_P(Table, ScoreCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           // The index prefix keeps names unique even when two row names map to
                           // the same text: row 0, "pinfu ron", becomes "0_pinfu_ron".
                           std::string name = std::to_string(param.index) + "_";
                           for (const char* p = param.param.name; *p; p++)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

}  // namespace
