// The recording of hand results and finished matches: for each kind of hand, exactly which
// fields of which records move, and nothing else; the match end with its places, rating, rank
// and the human's total.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/score.h"
#include "core/tile.h"
#include "records/seiseki.h"
#include "records/seiseki_rating.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "state/yaku.h"

namespace {

// One int of one record that moved: general record (riichi 0) or riichi record (riichi 1).
struct change {
  // Record index the change was found at; changes() walks every index below SEISEKI_CHARAS, and
  // the expected lists use the seated ids 5, 11, 12 and 13.
  int32_t chara;
  // 1 when the int lies in seiseki_riichi rather than seiseki, so the same index in the two kinds
  // of record never compares equal.
  int32_t riichi;
  // Position of the int inside its record: the byte offset divided by 4, counted the same way by
  // changes() and by the GEN and RII macros.
  int32_t index;
  // Now minus before, widened to 64 bits so that subtracting two int32_t values cannot overflow.
  int64_t delta;
  // Lexicographic order on all four fields; the test sorts both lists with it, so a case may list
  // its expected changes in any order.
  bool operator<(const change& o) const {
    return std::tie(chara, riichi, index, delta) < std::tie(o.chara, o.riichi, o.index, o.delta);
  }
  // Field-by-field equality, which EXPECT_EQ uses when it compares the sorted vectors.
  bool operator==(const change& o) const {
    return chara == o.chara && riichi == o.riichi && index == o.index && delta == o.delta;
  }
};

// Expected change of a general-record field: offsetof gives the byte offset of the named member or
// array element (kyoku_count[1] is one int past kyoku_count[0]), and dividing by 4 matches the
// int32_t walk in changes().
#define GEN(c, field, d) change{c, 0, static_cast<int32_t>(offsetof(seiseki_record, field) / 4), d}
// The same for a field of the riichi record, tagged with riichi 1.
#define RII(c, field, d) change{c, 1, static_cast<int32_t>(offsetof(seiseki_riichi_record, field) / 4), d}

// gtest finds this through argument-dependent lookup, so a failed comparison prints each change as
// its record, kind, int index and signed delta.
void PrintTo(const change& c, std::ostream* out) {
  *out << "chara " << c.chara << (c.riichi ? " riichi" : " general") << " int " << c.index << " " << std::showpos
       << c.delta << std::noshowpos;
}

// Each test starts from reset records and globals with four characters seated; the hand tests
// snapshot both record arrays, run one recording, then compare every int against the snapshot.
class Recording : public ::testing::Test {
 protected:
  // The case loops below also call SetUp by hand, so it must bring every global the recordings
  // read back to the same starting state each time.
  void SetUp() override {
    seiseki_reset();
    match_state_reset();
    core_tile_reset();
    score_reset();
    yaku_table_reset();
    settings_reset();
    // Seat 0 the human against beginners, seat 1 the dealer.
    const int32_t charas[4] = {5, 11, 12, 13};
    // Each seat gets six discards. In every expected win, agari_junme_total is the winner's
    // discard count plus one (the human's 9 discards give 10 in the ron case), and a case changes
    // the count only for its winner.
    for (int32_t s = 0; s < SEATS; s++) {
      seat_player[s].chara_id = charas[s];
      seat_kawa[s].count = 6;
    }
    // Seat 1 (character 11) is the dealer: in the expected lists its per-hand counts fall in index
    // 0 of each pair, and those of the other three characters in index 1.
    oya = 1;
    chiicha = 1;
  }
  // Resets again so that records and win globals set by one test never reach the next.
  void TearDown() override {
    seiseki_reset();
    match_state_reset();
    score_reset();
    yaku_table_reset();
    settings_reset();
  }

  // Taken before play() runs, so the difference afterwards shows only what the recording wrote to
  // the records.
  void snapshot() {
    std::memcpy(before_, seiseki, sizeof seiseki);
    std::memcpy(before_riichi_, seiseki_riichi, sizeof seiseki_riichi);
  }

  // Every int that differs from the snapshot, in record order.
  std::vector<change> changes() const {
    std::vector<change> out;
    for (int32_t c = 0; c < SEISEKI_CHARAS; c++) {
      // Both kinds of record are read as plain int32_t arrays, the same view GEN and RII compute
      // their indices for.
      const auto* now = reinterpret_cast<const int32_t*>(&seiseki[c]);
      const auto* was = reinterpret_cast<const int32_t*>(&before_[c]);
      // Only the first 391 ints of each general record and the first 72 of each riichi record are
      // compared; a write beyond them would go unseen.
      for (int32_t i = 0; i < 391; i++)
        if (now[i] != was[i]) out.push_back({c, 0, i, int64_t{now[i]} - was[i]});
      const auto* rnow = reinterpret_cast<const int32_t*>(&seiseki_riichi[c]);
      const auto* rwas = reinterpret_cast<const int32_t*>(&before_riichi_[c]);
      for (int32_t i = 0; i < 72; i++)
        if (rnow[i] != rwas[i]) out.push_back({c, 1, i, int64_t{rnow[i]} - rwas[i]});
    }
    return out;
  }

  // Baseline for changes(), filled only by snapshot().
  seiseki_record before_[SEISEKI_CHARAS];
  seiseki_riichi_record before_riichi_[SEISEKI_CHARAS];
};

// A win as the scorer and the settlement leave it for the result click.
struct win {
  // houjuu is the seat that dealt in. The tsumo cases below set it to the winner and the nagashi
  // case sets it to seat 0, and no deal-in is expected in either. later is 1 only on the second
  // win of a double ron.
  int32_t winner, houjuu, tsumo, later;
  // limit is 0 or a LIMIT_ constant; dora is the count the scorer leaves as the dora yaku's han.
  int32_t han, limit, ten, dora;
  std::vector<int32_t> yaku;
  // Point change per seat; win_set reads exactly four entries.
  std::vector<int32_t> ten_delta;
};

void win_set(const win& w) {
  agari.winner = w.winner;
  agari.houjuu_seat = w.houjuu;
  agari.tsumo = w.tsumo;
  agari_later = w.later;
  agari_han = w.han;
  agari_limit = w.limit;
  agari_ten = w.ten;
  // Both the closed and the open han of the dora yaku carry the dora count, and each case's
  // expected agari_dora_total equals it, e.g. 2 in the ron case.
  yaku_table[YAKU_DORA].han_menzen = yaku_table[YAKU_DORA].han_naki = w.dora;
  // Clears every flag first, so the second win of a double ron does not inherit the first win's
  // yaku: character 13 expects no tanyao or pinfu count.
  std::fill(std::begin(yaku_flags), std::end(yaku_flags), 0);
  for (int32_t y : w.yaku) yaku_flags[y] = 1;
  for (int32_t s = 0; s < SEATS; s++) seat_player[s].ten_delta = w.ten_delta[s];
}

// Marks a seat tenpai from the given turn; the expected tenpai_junme_total of that character grows
// by exactly this turn.
void tenpai(int32_t seat, int32_t turn) {
  seat_player[seat].tenpai_reached = 1;
  seat_player[seat].first_tenpai_turn = turn;
}

// One kind of hand: a label for failures, the step that sets up and records the hand, and the full
// list of ints it must move.
struct hand_case {
  const char* name;
  std::function<void()> play;  // sets the hand's end up and makes the click's recording
  std::vector<change> expected;
};

// Every case runs from a fresh SetUp, so a list that leaves a field out also asserts that the
// field did not move.
TEST_F(Recording, EachKindOfHandMovesExactlyItsFields) {
  const hand_case cases[] = {
      {"exhaustive draw: two tenpai seats receive, a riichi, an open hand and a forfeit",
       [] {
         tenpai(0, 8);
         tenpai(3, 5);
         // Character 13's riichi adds riichi_count; character 11's open hand adds naki_count, and
         // character 12's forfeit adds chombo_naki_count.
         seat_player[3].riichi = 1;
         seat_player[1].naki_open = 1;
         seat_player[2].agari_houki = 1;
         // The two tenpai seats gain 1500 each. The gain and no-gain counts follow these signs: in
         // the next case all four seats are tenpai, no ten_delta is set, and nobody counts a gain.
         const int32_t delta[4] = {1500, -1500, -1500, 1500};
         for (int32_t s = 0; s < SEATS; s++) seat_player[s].ten_delta = delta[s];
         seiseki_update(SEISEKI_EVENT_RYUUKYOKU);
       },
       {GEN(5, kyoku_count[1], 1), GEN(5, ryuukyoku_count[1], 1), GEN(5, ryuukyoku_gain_count[1], 1),
        GEN(5, tenpai_count[1], 1), GEN(5, tenpai_junme_total[1], 8),
        GEN(11, kyoku_count[0], 1), GEN(11, ryuukyoku_count[0], 1), GEN(11, naki_count[0], 1),
        GEN(11, ryuukyoku_no_gain_count[0], 1),
        GEN(12, kyoku_count[1], 1), GEN(12, ryuukyoku_count[1], 1), GEN(12, ryuukyoku_no_gain_count[1], 1),
        GEN(12, chombo_naki_count, 1),
        GEN(13, kyoku_count[1], 1), GEN(13, ryuukyoku_count[1], 1), GEN(13, riichi_count[1], 1),
        GEN(13, ryuukyoku_gain_count[1], 1), GEN(13, tenpai_count[1], 1), GEN(13, tenpai_junme_total[1], 5)}},

      {"exhaustive draw with all four tenpai: nobody gains",
       [] {
         // Tenpai turns 3 to 6 by seat, which come back as tenpai_junme_total 3, 4, 5 and 6 for
         // characters 5, 11, 12 and 13.
         for (int32_t s = 0; s < SEATS; s++) tenpai(s, 3 + s);
         seiseki_update(SEISEKI_EVENT_RYUUKYOKU);
       },
       {GEN(5, kyoku_count[1], 1), GEN(5, ryuukyoku_count[1], 1), GEN(5, ryuukyoku_no_gain_count[1], 1),
        GEN(5, tenpai_count[1], 1), GEN(5, tenpai_junme_total[1], 3),
        GEN(11, kyoku_count[0], 1), GEN(11, ryuukyoku_count[0], 1), GEN(11, ryuukyoku_no_gain_count[0], 1),
        GEN(11, tenpai_count[0], 1), GEN(11, tenpai_junme_total[0], 4),
        GEN(12, kyoku_count[1], 1), GEN(12, ryuukyoku_count[1], 1), GEN(12, ryuukyoku_no_gain_count[1], 1),
        GEN(12, tenpai_count[1], 1), GEN(12, tenpai_junme_total[1], 5),
        GEN(13, kyoku_count[1], 1), GEN(13, ryuukyoku_count[1], 1), GEN(13, ryuukyoku_no_gain_count[1], 1),
        GEN(13, tenpai_count[1], 1), GEN(13, tenpai_junme_total[1], 6)}},

      {"abortive draw by four riichi: the hand, the draw and the riichi only",
       [] {
         for (int32_t s = 0; s < SEATS; s++) {
           seat_player[s].riichi = 1;
           tenpai(s, 4);
         }
         // The forfeit and the four tenpai are set but must record nothing in an abortive draw;
         // only the hand, the draw and the riichi are counted.
         seat_player[2].agari_houki = 1;
         seiseki_update(SEISEKI_EVENT_TOCHUU_RYUUKYOKU);
       },
       {GEN(5, kyoku_count[1], 1), GEN(5, ryuukyoku_count[1], 1), GEN(5, riichi_count[1], 1),
        GEN(11, kyoku_count[0], 1), GEN(11, ryuukyoku_count[0], 1), GEN(11, riichi_count[0], 1),
        GEN(12, kyoku_count[1], 1), GEN(12, ryuukyoku_count[1], 1), GEN(12, riichi_count[1], 1),
        GEN(13, kyoku_count[1], 1), GEN(13, ryuukyoku_count[1], 1), GEN(13, riichi_count[1], 1)}},

      {"ron: the human wins open from a seat in riichi",
       [] {
         tenpai(0, 6);
         tenpai(2, 4);
         seat_player[0].naki_open = 1;
         // The seat that deals in is in riichi, which adds houjuu_riichi_count besides
         // houjuu_count and a houjuu_ten_total of 3900.
         seat_player[2].riichi = 1;
         seat_kawa[0].count = 9;
         // Han 4 and dora 2: this open win lands only in row 1 of han_dist and dora_dist, at han 4
         // and dora class 2, and dora_dist slot 7 grows by the dora count, 2.
         win_set({0, 2, 0, 0, 4, 0, 3900, 2, {YAKU_TANYAO, YAKU_YAKUHAI, YAKU_DORA}, {3900, 0, -3900, 0}});
         seiseki_update(SEISEKI_EVENT_AGARI);
       },
       {GEN(5, kyoku_count[1], 1), GEN(5, agari_count[1], 1), GEN(5, agari_ten_total[1], 3900),
        GEN(5, ron_count[1], 1), GEN(5, ron_ten_total[1], 3900), GEN(5, agari_junme_total[1], 10),
        GEN(5, agari_dora_total[1], 2), GEN(5, naki_count[1], 1), GEN(5, naki_agari_count[1], 1),
        GEN(5, naki_agari_ten_total[1], 3900), GEN(5, yaku_count[YAKU_TANYAO], 1),
        GEN(5, yaku_count[YAKU_YAKUHAI], 1), GEN(5, yaku_count[YAKU_DORA], 1), GEN(5, han_dist[1][1][4], 1),
        GEN(5, dora_dist[1][1][2], 1), GEN(5, dora_dist[1][1][7], 2), GEN(5, tenpai_count[1], 1),
        GEN(5, tenpai_junme_total[1], 6),
        GEN(11, kyoku_count[0], 1),
        GEN(12, kyoku_count[1], 1), GEN(12, houjuu_count[1], 1), GEN(12, houjuu_riichi_count[1], 1),
        GEN(12, houjuu_ten_total[1], 3900), GEN(12, riichi_count[1], 1), GEN(12, tenpai_count[1], 1),
        GEN(12, tenpai_junme_total[1], 4),
        GEN(13, kyoku_count[1], 1)}},

      {"tsumo: the dealer in riichi with ippatsu on a closed wait",
       [] {
         tenpai(1, 3);
         seat_player[1].riichi = seat_player[1].ippatsu = 1;
         // Wait shape of each seat; for this riichi win it picks the KANCHAN slot of
         // machi_shape_agari_count in the dealer index.
         riichi_machi_shape[1] = RIICHI_MACHI_KANCHAN;
         seat_kawa[1].count = 7;
         // A closed tsumo by the dealer lands in rows 0 and 2 at index 0 with han class 5; ippatsu
         // and the wait shape go to the riichi record.
         win_set({1, 1, 1, 0, 5, LIMIT_MANGAN, 12000, 2, {YAKU_RIICHI, YAKU_IPPATSU, YAKU_MENZEN_TSUMO, YAKU_DORA},
                  {-4000, 12000, -4000, -4000}});
         seiseki_update(SEISEKI_EVENT_AGARI);
       },
       {GEN(5, kyoku_count[1], 1),
        GEN(11, kyoku_count[0], 1), GEN(11, agari_count[0], 1), GEN(11, agari_ten_total[0], 12000),
        GEN(11, tsumo_count[0], 1), GEN(11, tsumo_ten_total[0], 12000), GEN(11, agari_junme_total[0], 8),
        GEN(11, agari_dora_total[0], 2), GEN(11, riichi_count[0], 1), GEN(11, riichi_agari_count[0], 1),
        GEN(11, riichi_agari_ten_total[0], 12000), GEN(11, yaku_count[YAKU_RIICHI], 1),
        GEN(11, yaku_count[YAKU_IPPATSU], 1), GEN(11, yaku_count[YAKU_MENZEN_TSUMO], 1),
        GEN(11, yaku_count[YAKU_DORA], 1), GEN(11, han_dist[0][0][5], 1), GEN(11, han_dist[2][0][5], 1),
        GEN(11, dora_dist[0][0][2], 1), GEN(11, dora_dist[0][0][7], 2), GEN(11, dora_dist[2][0][2], 1),
        GEN(11, dora_dist[2][0][7], 2), GEN(11, tenpai_count[0], 1), GEN(11, tenpai_junme_total[0], 3),
        RII(11, agari_count[0], 1), RII(11, machi_shape_agari_count[0][RIICHI_MACHI_KANCHAN], 1),
        RII(11, tsumo_count[0], 1), RII(11, ippatsu_count[0], 1), RII(11, ippatsu_tsumo_count[0], 1),
        GEN(12, kyoku_count[1], 1),
        GEN(13, kyoku_count[1], 1)}},

      {"tsumo under pao: the liable human pays it all, still a tsumo; a yakuman has no dora class",
       [] {
         // naki_open of 2 counts as an open hand just as 1 does: naki_count and the open-win
         // fields of character 13 move.
         seat_player[3].naki_open = 2;
         seat_kawa[3].count = 11;
         // Han 13 with LIMIT_YAKUMAN gives han class 14. Dora 1 adds to agari_dora_total but gives
         // dora class 0 and nothing in slot 7. The human's -32000 records no deal-in, since this
         // is a tsumo.
         win_set({3, 3, 1, 0, 13, LIMIT_YAKUMAN, 32000, 1, {YAKU_DAISANGEN}, {-32000, 0, 0, 32000}});
         seiseki_update(SEISEKI_EVENT_AGARI);
       },
       {GEN(5, kyoku_count[1], 1),
        GEN(11, kyoku_count[0], 1),
        GEN(12, kyoku_count[1], 1),
        GEN(13, kyoku_count[1], 1), GEN(13, agari_count[1], 1), GEN(13, agari_ten_total[1], 32000),
        GEN(13, tsumo_count[1], 1), GEN(13, tsumo_ten_total[1], 32000), GEN(13, agari_junme_total[1], 12),
        GEN(13, agari_dora_total[1], 1), GEN(13, naki_count[1], 1), GEN(13, naki_agari_count[1], 1),
        GEN(13, naki_agari_ten_total[1], 32000), GEN(13, yaku_count[YAKU_DAISANGEN], 1),
        GEN(13, han_dist[1][1][14], 1), GEN(13, dora_dist[1][1][0], 1)}},

      {"double ron: the hand, its riichi, tenpai and forfeit once; each win and deal-in apart",
       [] {
         tenpai(0, 5);
         tenpai(3, 7);
         tenpai(1, 9);
         // Character 11 is both tenpai and forfeiting; each is counted once, tenpai in dealer
         // index 0 and the forfeit as chombo_naki_count.
         seat_player[1].agari_houki = 1;
         seat_player[2].riichi = 1;
         seat_player[3].naki_open = 1;
         // First win: a closed ron by the human with no dora, giving dora class 0 in rows 0 and 3
         // and no change to agari_dora_total.
         win_set({0, 2, 0, 0, 2, 0, 2000, 0, {YAKU_TANYAO, YAKU_PINFU}, {2000, 0, -2000, 0}});
         seiseki_update(SEISEKI_EVENT_AGARI);
         // Second win, with later 1: the hand, riichi, tenpai and forfeit are not counted again.
         // Character 12 gets a second deal-in, 2000 + 32000 = 34000. Han 13 with LIMIT_KAZOE stays
         // in class 13, and dora 13 gives class 6 with 13 in slot 7.
         win_set({3, 2, 0, 1, 13, LIMIT_KAZOE, 32000, 13, {YAKU_TOITOI, YAKU_YAKUHAI, YAKU_DORA}, {0, 0, -32000, 32000}});
         seiseki_update(SEISEKI_EVENT_AGARI);
       },
       {GEN(5, kyoku_count[1], 1), GEN(5, agari_count[1], 1), GEN(5, agari_ten_total[1], 2000),
        GEN(5, ron_count[1], 1), GEN(5, ron_ten_total[1], 2000), GEN(5, agari_junme_total[1], 7),
        GEN(5, yaku_count[YAKU_TANYAO], 1), GEN(5, yaku_count[YAKU_PINFU], 1), GEN(5, han_dist[0][1][2], 1),
        GEN(5, han_dist[3][1][2], 1), GEN(5, dora_dist[0][1][0], 1), GEN(5, dora_dist[3][1][0], 1),
        GEN(5, tenpai_count[1], 1), GEN(5, tenpai_junme_total[1], 5),
        GEN(11, kyoku_count[0], 1), GEN(11, tenpai_count[0], 1), GEN(11, tenpai_junme_total[0], 9),
        GEN(11, chombo_naki_count, 1),
        GEN(12, kyoku_count[1], 1), GEN(12, riichi_count[1], 1), GEN(12, houjuu_count[1], 2),
        GEN(12, houjuu_riichi_count[1], 2), GEN(12, houjuu_ten_total[1], 34000),
        GEN(13, kyoku_count[1], 1), GEN(13, naki_count[1], 1), GEN(13, agari_count[1], 1),
        GEN(13, agari_ten_total[1], 32000), GEN(13, ron_count[1], 1), GEN(13, ron_ten_total[1], 32000),
        GEN(13, agari_junme_total[1], 7), GEN(13, agari_dora_total[1], 13), GEN(13, naki_agari_count[1], 1),
        GEN(13, naki_agari_ten_total[1], 32000), GEN(13, yaku_count[YAKU_TOITOI], 1),
        GEN(13, yaku_count[YAKU_YAKUHAI], 1), GEN(13, yaku_count[YAKU_DORA], 1), GEN(13, han_dist[1][1][13], 1),
        GEN(13, dora_dist[1][1][6], 1), GEN(13, dora_dist[1][1][7], 13), GEN(13, tenpai_count[1], 1),
        GEN(13, tenpai_junme_total[1], 7)}},

      {"nagashi mangan in riichi: a win of class 0 with the other wait shape, no tsumo or turn",
       [] {
         tenpai(2, 10);
         seat_player[2].riichi = 1;
         riichi_machi_shape[2] = RIICHI_MACHI_TANKI;
         // Nagashi is recorded with han class 0 in rows 0 and 2, without tsumo_count,
         // agari_junme_total or a deal-in for seat 0. Its TANKI shape goes to the OTHER slot of
         // the riichi record.
         win_set({2, 0, 1, 0, 0, LIMIT_MANGAN, 8000, 0, {YAKU_NAGASHI_MANGAN}, {-2000, -4000, 8000, -2000}});
         seiseki_update(SEISEKI_EVENT_NAGASHI);
       },
       {GEN(5, kyoku_count[1], 1),
        GEN(11, kyoku_count[0], 1),
        GEN(12, kyoku_count[1], 1), GEN(12, agari_count[1], 1), GEN(12, agari_ten_total[1], 8000),
        GEN(12, riichi_count[1], 1), GEN(12, riichi_agari_count[1], 1), GEN(12, riichi_agari_ten_total[1], 8000),
        GEN(12, yaku_count[YAKU_NAGASHI_MANGAN], 1), GEN(12, han_dist[0][1][0], 1), GEN(12, han_dist[2][1][0], 1),
        GEN(12, tenpai_count[1], 1), GEN(12, tenpai_junme_total[1], 10),
        RII(12, agari_count[1], 1), RII(12, machi_shape_agari_count[1][RIICHI_MACHI_OTHER], 1),
        GEN(13, kyoku_count[1], 1)}},

      {"closed yakuman by ron, dama: class 14, dora class 0, the dora sum as the scorer left it",
       [] {
         seat_kawa[0].count = 12;
         // The dealer deals in, so character 11's deal-in lands in index 0. LIMIT_YAKUMAN gives
         // han class 14 and dora class 0, while agari_dora_total still takes the 3.
         win_set({0, 1, 0, 0, 13, LIMIT_YAKUMAN, 32000, 3, {YAKU_KOKUSHI}, {32000, -32000, 0, 0}});
         seiseki_update(SEISEKI_EVENT_AGARI);
       },
       {GEN(5, kyoku_count[1], 1), GEN(5, agari_count[1], 1), GEN(5, agari_ten_total[1], 32000),
        GEN(5, ron_count[1], 1), GEN(5, ron_ten_total[1], 32000), GEN(5, agari_junme_total[1], 13),
        GEN(5, agari_dora_total[1], 3), GEN(5, yaku_count[YAKU_KOKUSHI], 1), GEN(5, han_dist[0][1][14], 1),
        GEN(5, han_dist[3][1][14], 1), GEN(5, dora_dist[0][1][0], 1), GEN(5, dora_dist[3][1][0], 1),
        GEN(11, kyoku_count[0], 1), GEN(11, houjuu_count[0], 1), GEN(11, houjuu_ten_total[0], 32000),
        GEN(12, kyoku_count[1], 1),
        GEN(13, kyoku_count[1], 1)}},

      {"false win of the human: only its count",
       [] {
         // Tenpai is set, but the false win records only chombo_agari_count.
         tenpai(0, 4);
         seiseki_chombo_record();
       },
       {GEN(5, chombo_agari_count, 1)}},
  };

  for (const hand_case& c : cases) {
    // TEST_F runs SetUp once per test, so each case calls it again to start from reset globals
    // before taking its snapshot.
    SetUp();
    snapshot();
    c.play();
    // Both lists are sorted so the comparison ignores order, and a failure message names the case.
    std::vector<change> got = changes(), want = c.expected;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(want, got) << c.name;
  }
}

TEST_F(Recording, SeatsWithoutARecordAreSkipped) {
  // An id outside the records (never in a match) is skipped without touching anything.
  seat_player[2].chara_id = 40;
  seat_player[3].chara_id = -1;
  snapshot();
  seiseki_update(SEISEKI_EVENT_RYUUKYOKU);
  // Only the human and the dealer, the seats with usable ids, may move, and the draw is still
  // recorded for them.
  for (const change& c : changes()) EXPECT_TRUE(c.chara == 5 || c.chara == 11) << ::testing::PrintToString(c);
  EXPECT_EQ(1, seiseki[5].kyoku_count[1]);
}

TEST_F(Recording, ADamagedWaitShapeCountsAsTheOtherShape) {
  seat_player[0].riichi = 1;
  // A shape value outside the constants the other cases use; the win is still counted, in the
  // OTHER slot of the non-dealer index.
  riichi_machi_shape[0] = 9;
  win_set({0, 2, 0, 0, 1, 0, 1000, 0, {YAKU_RIICHI}, {1000, 0, -1000, 0}});
  seiseki_update(SEISEKI_EVENT_AGARI);
  EXPECT_EQ(1, seiseki_riichi[5].machi_shape_agari_count[1][RIICHI_MACHI_OTHER]);
}

// ---- Match end ----

void standings_set(std::initializer_list<standing> rows) {
  // Writes the rows in order into final_standings from index 0. Each row holds a character id, a
  // final score and points, and the row's index is its place, so the first row is 1st.
  int32_t r = 0;
  for (const standing& row : rows) final_standings[r++] = row;
}

TEST_F(Recording, MatchEndCountsPlacesPointsAndBustsPerRow) {
  rule.hakoten = 1;
  // Seat 0 (the human) ends below zero in 4th place; seat 2 wins.
  seat_player[0].ten = -1200;
  seat_player[1].ten = 31000;
  seat_player[2].ten = 52000;
  seat_player[3].ten = 18200;
  // Rows in place order: character 12 first with 42 points, down to the human last with -31.
  standings_set({{12, 52000, 42}, {11, 31000, 11}, {13, 18200, -22}, {5, -1200, -31}});
  seiseki_update(SEISEKI_EVENT_MATCH_END);
  const struct {
    int32_t chara, place, points, tobi;
  } rows[] = {{12, 1, 42, 0}, {11, 2, 11, 0}, {13, 3, -22, 0}, {5, 4, -31, 1}};
  for (const auto& r : rows) {
    const seiseki_record& rec = seiseki[r.chara];
    EXPECT_EQ(1, rec.match_count) << r.chara;
    // Exactly one of the four place counters moves: the one for the row's place.
    for (int32_t p = 0; p < 4; p++) EXPECT_EQ(p + 1 == r.place ? 1 : 0, rec.rank_count[p]) << r.chara;
    EXPECT_EQ(r.points, rec.point_total) << r.chara;
    // Only the human busts: its -1200 is below zero while rule.hakoten is on.
    EXPECT_EQ(r.tobi, rec.tobi_count) << r.chara;
  }
  // Record 4's place and match counts stay 0 at the match end itself; they arrive only through
  // seiseki_human_merge.
  EXPECT_EQ(0, seiseki[4].rank_count[3]) << "not before the merge";
  EXPECT_EQ(0, seiseki[4].match_count);

  // Without the bust rule a negative score is no bust.
  SetUp();
  rule.hakoten = 0;
  seat_player[0].ten = -1200;
  standings_set({{12, 52000, 42}, {11, 31000, 11}, {13, 18200, -22}, {5, -1200, -31}});
  seiseki_update(SEISEKI_EVENT_MATCH_END);
  EXPECT_EQ(0, seiseki[5].tobi_count);
}

// Ratings move by k * ((mean - R) / 60 + bonus), with bonus 30, 10, -10 and -30 by place, applied
// row by row; the mean is taken over the other three ratings as already updated. In the first case
// the 2nd row sees 1530, 1500 and 1500, a mean of 1510, and gets 10.17, so +10.
TEST_F(Recording, RatingsOfTheWorkedCases) {
  struct Case {
    const char* name;
    int32_t before[4];
    // Matches before this one. The factor goes by the count including this match, so 400 before
    // means 401 and k 0.2, and the 1st row there gains 30 * 0.2 = 6.
    int32_t matches_before[4];
    int32_t after[4];
  };
  const Case cases[] = {
      {"four new characters", {1500, 1500, 1500, 1500}, {0, 0, 0, 0}, {1530, 1510, 1490, 1470}},
      {"a winner with 150 matches", {1600, 1500, 1450, 1500}, {149, 0, 0, 0}, {1622, 1510, 1442, 1470}},
      {"more than 400 matches each", {1500, 1500, 1500, 1500}, {400, 420, 500, 1000}, {1506, 1502, 1498, 1494}},
  };
  const int32_t ids[4] = {21, 22, 23, 24};
  // In the second case the winner's 150th match has k 0.8: the others' mean of 1483.33 gives
  // (1483.33 - 1600) / 60 + 30 = 28.06, times 0.8 is 22.44, so +22. The 3rd row then sees 1622,
  // 1510 and 1500 and gets -8.43, so -8.
  for (const Case& c : cases) {
    SetUp();
    for (int32_t r = 0; r < 4; r++) {
      seiseki[ids[r]].rating = c.before[r];
      seiseki[ids[r]].match_count = c.matches_before[r];
      seiseki[ids[r]].rank_count[0] = c.matches_before[r];
      // Places follow r; scores fall by 1000 per place, and the points are 0.
      final_standings[r] = {ids[r], 30000 - 1000 * r, 0};
      seat_player[r].chara_id = ids[r];
    }
    seiseki_update(SEISEKI_EVENT_MATCH_END);
    for (int32_t r = 0; r < 4; r++) EXPECT_EQ(c.after[r], seiseki[ids[r]].rating) << c.name << ", place " << r + 1;
  }
}

TEST_F(Recording, TheHumansTotalTakesTheSamePlaceMeanAndFactor) {
  // The human plays as record 6 (its 3rd match there, 10 over all levels); the total record
  // is rated from its own R against the same mean.
  seiseki[6].rating = 1500;
  // Two earlier matches make this its 3rd, so record 6's factor is 1.0.
  seiseki[6].match_count = 2;
  seiseki[CHARA_HUMAN_ALL].rating = 1620;
  seiseki[CHARA_HUMAN_ALL].dan = 1;
  seiseki[CHARA_HUMAN_ALL].dan_point = 10;
  seiseki[6].dan = 5;
  seiseki[6].dan_point = 0;
  // Level 1 doubles the placing points: a 2nd place gives 30 here, against 15 at level 0 in the
  // rank tests.
  option.opponent_level = 1;
  // The human's record 6 is the 2nd row.
  standings_set({{21, 40000, 0}, {6, 30000, 0}, {22, 20000, 0}, {23, 10000, 0}});
  seiseki_update(SEISEKI_EVENT_MATCH_END);
  // 2nd row: mean (1530 + 1500 + 1500) / 3 = 1510; record 6: 10 / 60 + 10 -> +10;
  // record 4: (1510 - 1620) / 60 + 10 = 8.17 -> +8.
  EXPECT_EQ(1510, seiseki[6].rating);
  EXPECT_EQ(1628, seiseki[CHARA_HUMAN_ALL].rating);
  // A 2nd place against intermediates: 30 points each, by their own rows.
  EXPECT_EQ(5, seiseki[6].dan);
  EXPECT_EQ(30, seiseki[6].dan_point);
  EXPECT_EQ(2, seiseki[CHARA_HUMAN_ALL].dan) << "40 points leave 9級 (threshold 20)";
  EXPECT_EQ(0, seiseki[CHARA_HUMAN_ALL].dan_point);
  EXPECT_EQ(0, seiseki[CHARA_HUMAN_ALL].match_count) << "the counts come with the merge";
}

TEST_F(Recording, RatingChangesRoundOnTheFirstDecimal) {
  struct Case {
    int32_t rating, place, mean;
    double k;
    int32_t change;
  };
  const Case cases[] = {
      {1500, 2, 1650, 0.2, 3},    // 2.5
      {1500, 2, 1647, 0.2, 2},    // 2.49
      {1878, 3, 1500, 0.6, -10},  // -9.78
      {1500, 1, 1500, 1.0, 30},   {1500, 4, 1500, 1.0, -30},
      {1500, 3, 1503, 1.0, -10},  // -9.95: its first decimal is 9
      {1500, 3, 1470, 1.0, -11},  // -10.5: halves go away from zero
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.change, seiseki_rating_change(c.rating, c.place, c.mean, c.k))
        << c.rating << " place " << c.place << " mean " << c.mean << " k " << c.k;
  }
}

// k is 1.0 up to 100 matches and falls by 0.2 at each further hundred, staying at 0.2 from 401 on.
TEST_F(Recording, TheFactorFallsByHundredsOfMatches) {
  const std::pair<int32_t, double> cases[] = {{1, 1.0},   {100, 1.0}, {101, 0.8}, {200, 0.8}, {201, 0.6},
                                              {300, 0.6}, {301, 0.4}, {400, 0.4}, {401, 0.2}, {5000, 0.2}};
  for (const auto& [matches, k] : cases) EXPECT_DOUBLE_EQ(k, seiseki_rating_factor(matches)) << matches;
}

// Placing points scale with the level (a 1st gives 30 against beginners and 60 against
// intermediates), while a 4th takes the rank's dan_point_table value unscaled. Reaching the
// threshold promotes to the next rank at its arrival points; going below zero drops to the rank
// below at that rank's arrival points.
TEST_F(Recording, RankStepsAtTheirBoundaries) {
  struct Case {
    const char* name;
    int32_t dan, point, place, level;
    int32_t dan_after, point_after;
  };
  const Case cases[] = {
      {"新人 1st vs intermediate: 60 points, 9級 from 0", 0, 0, 1, 1, 1, 0},
      {"新人 2nd vs beginner: 15 points, no promotion", 0, 0, 2, 0, 0, 15},
      {"新人 1 short of 20 after a 2nd", 0, 4, 2, 0, 0, 19},
      {"exactly the threshold promotes", 0, 5, 2, 0, 1, 0},
      {"3級 to 2級 arrives at 100", 7, 99, 2, 0, 8, 100},
      {"2級 with 10 points, 4th: -5 drops to 3級 with 0", 8, 10, 4, 0, 7, 0},
      {"2級 with 15 points, 4th: 0 stays", 8, 15, 4, 1, 8, 0},
      {"1級 with 190, 1st vs intermediate: 初段 with 200", 9, 190, 1, 1, 10, 200},
      {"初段 with 30, 4th: -15 drops to 1級 with 100", 10, 30, 4, 0, 9, 100},
      {"3rd place never moves", 12, 599, 3, 1, 12, 599},
      {"ranks 0-7 lose nothing in 4th", 5, 0, 4, 0, 5, 0},
      {"十段 keeps climbing without promotion", 19, 5000, 1, 1, 19, 5060},
      {"十段 vs beginner", 19, 5000, 1, 0, 19, 5030},
      {"十段 with 100, 4th: -80 drops to 九段 with 1800", 19, 100, 4, 0, 18, 1800},
      {"新人 below zero (damaged) stays", 0, -40, 3, 0, 0, -40},
      {"a rank above the table is taken as 新人", 25, 100, 4, 0, 1, 0},
      {"a rank below the table is taken as 新人", -3, 0, 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    // A zeroed record, so only dan and dan_point affect the step.
    seiseki_record r{};
    r.dan = c.dan;
    r.dan_point = c.point;
    // For example, 初段 with 30 takes -45 to reach -15 and drops to 1級 at its arrival value of 100.
    seiseki_rank_step(r, c.place, c.level);
    EXPECT_EQ(c.dan_after, r.dan) << c.name;
    EXPECT_EQ(c.point_after, r.dan_point) << c.name;
  }
}

// The four tables indexed by rank 0 to 19: names, promotion thresholds, fourth-place points, and
// the points a rank starts with after a change.
TEST_F(Recording, TheRankTables) {
  const char* const names[20] = {"新人", "9級", "8級", "7級", "6級", "5級", "4級", "3級", "2級", "1級",
                                 "初段", "二段", "三段", "四段", "五段", "六段", "七段", "八段", "九段", "十段"};
  const int32_t thresholds[20] = {20, 20, 20, 20, 40, 60, 80, 100, 200, 200,
                                  400, 800, 1200, 1600, 2000, 2400, 2800, 3200, 3600, 4000};
  const int32_t fourth[20] = {0, 0, 0, 0, 0, 0, 0, 0, -15, -30, -45, -60, -75, -90, -105, -120, -135, -150, -165, -180};
  const int32_t arrival[20] = {0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000};
  for (int32_t d = 0; d < 20; d++) {
    EXPECT_STREQ(names[d], dan_names[d]);
    EXPECT_EQ(thresholds[d], dan_threshold[d]) << d;
    EXPECT_EQ(fourth[d], dan_point_table[d]) << d;
    EXPECT_EQ(arrival[d], dan_point_arrival[d]) << d;
  }
}

// The merge sums records 5, 6 and 7 into CHARA_HUMAN_ALL and replaces what the total held, e.g. 7
// + 8 + 1 = 16 kyoku. The total keeps its own rating, dan and dan_point, and its riichi record is
// rebuilt the same way.
TEST_F(Recording, TheMergeSumsTheHumansLevelsButKeepsTheTotalsOwnRank) {
  seiseki[CHARA_HUMAN_ALL].rating = 1620;
  seiseki[CHARA_HUMAN_ALL].dan = 3;
  seiseki[CHARA_HUMAN_ALL].dan_point = 40;
  seiseki[CHARA_HUMAN_ALL].kyoku_count[0] = 500;  // replaced
  seiseki[5].kyoku_count[0] = 7;
  seiseki[6].kyoku_count[0] = 8;
  seiseki[7].kyoku_count[0] = 1;
  seiseki[5].dora_dist[3][1][7] = 5;
  seiseki[6].dora_dist[3][1][7] = 6;
  seiseki[5].rating = 1400;
  seiseki[6].dan = 7;
  seiseki[6].dan_point = 99;
  seiseki_riichi[CHARA_HUMAN_ALL].riichi_count[0] = 50;
  seiseki_riichi[5].jihai_tanki_dora_left_count[1][3] = 2;
  seiseki_riichi[6].jihai_tanki_dora_left_count[1][3] = 9;
  seiseki_human_merge();
  const seiseki_record& all = seiseki[CHARA_HUMAN_ALL];
  EXPECT_EQ(16, all.kyoku_count[0]);
  EXPECT_EQ(11, all.dora_dist[3][1][7]);
  EXPECT_EQ(1620, all.rating);
  EXPECT_EQ(3, all.dan);
  EXPECT_EQ(40, all.dan_point);
  // The 50 is replaced by the sum of the parts, none of which set it.
  EXPECT_EQ(0, seiseki_riichi[CHARA_HUMAN_ALL].riichi_count[0]);
  EXPECT_EQ(11, seiseki_riichi[CHARA_HUMAN_ALL].jihai_tanki_dora_left_count[1][3]);
  EXPECT_EQ(7, seiseki[5].kyoku_count[0]) << "the parts stay";
}

// After a match against beginners, record 5 and record 4 grow by the same counts; record 6
// stays as it was.
TEST_F(Recording, AMatchAgainstBeginnersGrowsTheBeginnerAndTotalRecordsAlike) {
  // Record 6 holds three earlier matches, all 3rd places, and 30 non-dealer hands.
  seiseki[6].match_count = seiseki[6].rank_count[2] = 3;
  seiseki[6].kyoku_count[1] = 30;
  // Merges first so the total equals the sum of its parts before the match.
  seiseki_human_merge();
  const seiseki_record six = seiseki[6];
  const seiseki_record all_before = seiseki[CHARA_HUMAN_ALL];

  tenpai(0, 6);
  win_set({0, 2, 0, 0, 2, 0, 2000, 0, {YAKU_TANYAO}, {2000, 0, -2000, 0}});
  seiseki_update(SEISEKI_EVENT_AGARI);
  // Clears the win's point changes so the abortive draw is recorded without them.
  for (int32_t s = 0; s < SEATS; s++) seat_player[s].ten_delta = 0;
  seiseki_update(SEISEKI_EVENT_TOCHUU_RYUUKYOKU);
  standings_set({{5, 27000, 17}, {11, 25000, 5}, {12, 24000, -6}, {13, 24000, -16}});
  seiseki_update(SEISEKI_EVENT_MATCH_END);
  seiseki_human_merge();

  // Record 5 is touched in this test only through the match, so its first 388 ints must equal how
  // far the total grew over the match.
  const auto* five = reinterpret_cast<const int32_t*>(&seiseki[5]);
  const auto* all = reinterpret_cast<const int32_t*>(&seiseki[CHARA_HUMAN_ALL]);
  const auto* was = reinterpret_cast<const int32_t*>(&all_before);
  for (int32_t i = 0; i < 388; i++) EXPECT_EQ(five[i], all[i] - was[i]) << "int " << i;
  // Record 6 is not played, so it must stay the same byte for byte.
  EXPECT_EQ(0, std::memcmp(&six, &seiseki[6], sizeof six));
  // Three matches from record 6 plus this one.
  EXPECT_EQ(4, seiseki[CHARA_HUMAN_ALL].match_count);
  // The 30 hands from record 6 plus this match's two non-dealer hands.
  EXPECT_EQ(2, seiseki[CHARA_HUMAN_ALL].kyoku_count[1] - 30);
}

}  // namespace
