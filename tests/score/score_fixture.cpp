/*
 * Gives the scoring tests a shared match state and helpers that lay out a win in it. SetUp resets
 * every module, then fixes dealer, round, wall position, rivers and scores. put_hand and
 * set_indicators fill the seat and wall records that score_win passes to agari_decompose and
 * agari_score, and flags_set reads back the yaku flags.
 */
#include "tests/score/score_fixture.h"

#include "state/settings.h"
#include "core/agari.h"
#include "core/score.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "tests/core/table_fixture.h"

void ScoreTest::SetUp() {
  load_pattern_table();
  core_tile_reset();
  match_state_reset();
  settings_reset();
  score_reset();
  agari_reset();
  for (auto& k : seat_kawa) k.count = 5;
  oya = 0;
  chiicha = 0;
  bakaze = BAKAZE_TON;
  yama_pos = 60;
  for (auto& p : seat_player) p.ten = 25000;
}

void put_hand(int seat, const char* hand, const std::vector<test_meld>& melds, int hai) {
  set_hand_text(seat, hand);
  seat_tehai[seat].hai[13] = hai;
  int slot = 0;
  for (const test_meld& m : melds) {
    seat_naki[seat].hai[slot] = m.tile;
    seat_naki[seat].type[slot] = m.type;
    seat_naki[seat].aka[slot] = m.aka;
    slot++;
  }
}

void score_win(int seat, int hai, int tsumo, int from, int aka) {
  agari.winner = seat;
  agari.tsumo = tsumo;
  agari.houjuu_seat = from;
  agari_decompose(seat);
  agari_score(seat, tsumo, hai, aka);
}

void set_indicators(std::initializer_list<int> dora, std::initializer_list<int> ura) {
  int i = 0;
  // Indicator i sits at wall index 130 − 2i and its ura one above, so two dora land at 130 and
  // 128.
  for (int t : dora) yama[130 - 2 * i++].hai = t;
  dora_count = i;
  i = 0;
  for (int t : ura) yama[131 - 2 * i++].hai = t;
}

std::vector<int> flags_set() {
  std::vector<int> out;
  for (int n = 0; n < YAKU_ENTRIES; n++)
    if (yaku_flags[n]) out.push_back(n);
  return out;
}
