/*
 * Implements the result-test fixture and the helpers that bring a hand into its result scene.
 * SetUp resets the modules the scenes touch, points the data directory at a fresh per-test
 * temporary folder, seeds the random generator and lays out a quiet table, and TearDown removes
 * that folder again. ron_enter and tsumo_enter score a hand as the match flow does and leave
 * SCENE_AGARI at step 0, while ron_claim only marks an additional claimant. frame and run_to_click
 * then drive a result scene one frame at a time until its last step, where a click is accepted.
 */
#include "tests/results/results_fixture.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "ai/reading/yomi.h"
#include "records/data_file.h"
#include "draw/graphics.h"
#include "state/settings.h"
#include "state/sound_requests.h"
#include "core/agari.h"
#include "core/random.h"
#include "core/rule_checks.h"
#include "core/score.h"
#include "core/shanten.h"
#include "core/tile.h"
#include "game/kyoku_setup.h"
#include "state/match_state.h"
#include "game/result_scenes.h"
#include "game/table_tick.h"
#include "app/frame.h"
#include "platform/platform.h"
#include "records/seiseki.h"
#include "tests/core/table_fixture.h"
#include "tests/support/headless_board.h"

// The headless board is started once per suite, not once per test, so every test of a suite shares
// it.
void ResultTest::SetUpTestSuite() { headless_board_start(); }

void ResultTest::TearDownTestSuite() { headless_board_stop(); }

// Each reset runs before the table is laid out below; seiseki_reset clears the statistics that the
// recording tests read back.
void ResultTest::SetUp() {
  load_pattern_table();
  match_state_reset();
  core_tile_reset();
  settings_reset();
  score_reset();
  agari_reset();
  shanten_reset();
  seiseki_reset();
  sound_requests_reset();
  kyoku_setup_reset();
  ai_policy_reset();
  data_file_reset();
  // Suite name, test name and process id together give each test and each concurrent run its own
  // data folder; remove_all first clears anything an earlier run left behind.
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  temp_dir_ = (std::filesystem::temp_directory_path() /
               (std::string("results_") + info->test_suite_name() + "_" + info->name() + "_" +
                std::to_string(::getpid())))
                  .string();
  std::filesystem::remove_all(temp_dir_);
  data_dir_set(temp_dir_.c_str());
  // A fixed seed makes every random draw in a test repeat from run to run.
  mj_srand(4242);

  // Seats 1-3 get character ids 11-13, the record indices the recording tests read.
  for (int32_t s = 0; s < SEATS; s++) seat_player[s].chara_id = s == 0 ? CHARA_HUMAN_VS_BEGINNER : 10 + s;
  oya = chiicha = 0;
  bakaze = BAKAZE_TON;
  scores_set(25000, 25000, 25000, 25000);
  for (int32_t s = 0; s < SEATS; s++) {
    for (int32_t i = 0; i < 5; i++) river_add(s, 31 + s);  // quiet discards: own winds
  }
  yama_pos = 60;
  yama[130].hai = 29;
  yama[131].hai = 34;
  dora_count = 1;
  // No seat has a discard pending when a test starts.
  for (int32_t s = 0; s < SEATS; s++) seat_tehai[s].discard_slot = DISCARD_NONE;
}

void ResultTest::TearDown() { std::filesystem::remove_all(temp_dir_); }

// The raw scores are written first and ten_tie_digit_apply adds each seat's tie digit afterwards,
// so a caller gets scores with the digits in place.
void scores_set(int32_t s0, int32_t s1, int32_t s2, int32_t s3) {
  seat_player[0].ten = s0;
  seat_player[1].ten = s1;
  seat_player[2].ten = s2;
  seat_player[3].ten = s3;
  ten_tie_digit_apply();
}

void river_add(int32_t seat, int32_t hai, int32_t aka) {
  kawa& k = seat_kawa[seat];
  k.hai[k.count] = hai;
  k.aka[k.count] = aka;
  // The discard is also entered as the seat's furiten tile.
  k.furiten_hai[k.count] = hai;
  k.count++;
}

// river_add must run first, because the ron tile is read from the discarder's last river entry; on
// an empty river the index would be -1.
void ron_enter(int32_t winner, int32_t from, const char* hand, const naki* melds) {
  set_hand_text(winner, hand);
  if (melds) seat_naki[winner] = *melds;
  const kawa& k = seat_kawa[from];
  const int32_t t = k.hai[k.count - 1], a = k.aka[k.count - 1];
  current_seat = from;
  // Scoring runs on the scratch seat, a copy of the winner's hand with the ron tile put in slot
  // 13, so the winner's own hand stays at 13 tiles until the scene moves the tile.
  seat_tehai[SEAT_SCRATCH] = seat_tehai[winner];
  seat_tehai[SEAT_SCRATCH].hai[13] = t;
  seat_naki[SEAT_SCRATCH] = seat_naki[winner];
  agari.winner = winner;
  agari.houjuu_seat = from;
  first_ron_winner = winner;
  agari.tsumo = 0;
  agari_later = 0;
  chankan = 0;
  agari_decompose(SEAT_SCRATCH);
  agari_score(winner, 0, t, a);
  // A hand without yaku fails the test here, and the helper returns before the scene is entered.
  ASSERT_EQ(1, agari_eval[4].has_yaku) << hand;
  scene_code = SCENE_AGARI;
  scene_step = 0;
  // Only the first winner's claim is cleared; seats marked by ron_claim keep CLAIM_RON.
  seat_player[winner].claim = CLAIM_NONE;
  agari.won[winner] = 1;
  panel_visible = 1;
  if (winner == oya) oya_agari = 1;
  // Whether the match ends is decided now, at entry, and is kept in match_over for the click.
  match_over = match_end_check(1);
}

void tsumo_enter(int32_t winner, const char* hand) {
  set_hand_text(winner, hand);
  current_seat = winner;
  const int32_t t = seat_tehai[winner].hai[13];
  agari.winner = winner;
  agari.houjuu_seat = winner;
  agari.tsumo = 1;
  agari_later = 0;
  chankan = 0;
  agari_decompose(winner);
  agari_score(winner, 1, t, 0);
  ASSERT_EQ(1, agari_eval[4].has_yaku) << hand;
  scene_code = SCENE_AGARI;
  scene_step = 0;
  panel_visible = 1;
  match_over = match_end_check(1);
}

void ron_claim(int32_t seat, const char* hand) {
  set_hand_text(seat, hand);
  seat_player[seat].claim = CLAIM_RON;
}

void frame() {
  switch (scene_code) {
    // Only the five result scenes are accepted, so a test that has already clicked on into the
    // next hand fails instead of ticking a scene this helper doesn't handle.
    case SCENE_RYUUKYOKU:
    case SCENE_TOCHUU_RYUUKYOKU:
    case SCENE_AGARI:
    case SCENE_CHOMBO:
    case SCENE_MATCH_END:
      break;
    default:
      FAIL() << "not a result scene: " << scene_code;
  }
  // The scene's part of a frame: its tick, its picture, the end of the table's frame.
  const scene_parts parts = scene_parts_of(scene_code);
  parts.tick();
  // The picture is drawn for a scene that is not on the table, or when table_frame_taken reports
  // the table's frame; table_frame_finish closes the frame in every case.
  if (!parts.table || table_frame_taken()) parts.draw();
  table_frame_finish();
}

int32_t last_step(int32_t scene) {
  switch (scene) {
    case SCENE_RYUUKYOKU: return RYUUKYOKU_LAST_STEP;
    case SCENE_TOCHUU_RYUUKYOKU: return TOCHUU_LAST_STEP;
    case SCENE_AGARI: return AGARI_LAST_STEP;
    case SCENE_CHOMBO: return CHOMBO_LAST_STEP;
    case SCENE_MATCH_END: return MATCH_END_LAST_STEP;
    // Any other scene gets -1, so run_to_click would loop no frames for it and then fail its
    // assert.
    default: return -1;
  }
}

void run_to_click() {
  const int32_t last = last_step(scene_code);
  // The loop stops at 400 frames, and the assert afterwards names the scene whose step never
  // reached its last value.
  for (int32_t i = 0; i < 400 && scene_step < last; i++) frame();
  ASSERT_EQ(last, scene_step) << "scene " << scene_code;
}
