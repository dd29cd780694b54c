/*
 * Gives each statistics page test a fresh temporary data folder, reset records and settings, and a
 * board filled with one marker colour, then removes that folder afterwards. Tests draw a scene
 * through the handler registered for it and inspect board_surface. shows() checks text by
 * rendering it apart and comparing pixels, and ink_at() finds dark pixels. put_played_record()
 * fills one character's general and riichi records with numbers that add up across fields, so
 * every page has nonzero totals to print.
 */
#include "tests/statistics/pages_fixture.h"

#include <cstdlib>

#include "app/frame.h"
#include "app/screen_clicks.h"
#include "draw/graphics.h"
#include "platform/surface.h"
#include "records/data_file.h"
#include "records/seiseki.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/sound_requests.h"
#include "state/yaku.h"
#include "tests/support/headless_board.h"

namespace {

// Registered during static initialisation so the headless board exists before any test; the
// variable only keeps that call.
[[maybe_unused]] ::testing::Environment* const pages_environment =
    ::testing::AddGlobalTestEnvironment(new HeadlessBoardEnvironment);

// Filled over the whole board before each test, so any pixel a page leaves unpainted keeps this
// colour and shows up in a golden comparison.
constexpr uint32_t kMarker = 0x123456;

}  // namespace

// mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array, and each test
// gets its own folder.
void PagesTest::SetUp() {
  char pattern[] = "/tmp/mj_statistics_XXXXXX";
  // If the folder cannot be made, the ASSERT ends SetUp and gtest skips the test body.
  ASSERT_NE(nullptr, mkdtemp(pattern));
  root_ = pattern;
  data_file_reset();
  data_dir_set((root_ / "data").c_str());
  seiseki_reset();
  match_state_reset();
  settings_reset();
  shell_state_reset();
  sound_requests_reset();
  screen_clicks_reset();
  mouse_x = mouse_y = 0;  // on no button
  pf_fill_rect(board_surface, 0, 0, PF_BOARD_W, PF_BOARD_H, kMarker);
}

// The error_code overload of remove_all reports failure instead of throwing, so a leftover folder
// does not fail the test.
void PagesTest::TearDown() {
  data_file_reset();
  seiseki_reset();
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

::testing::AssertionResult shows(int32_t x, int32_t y, const char* utf8) {
  // Renders the text onto its own surface at the origin and counts the pixels that differ from the
  // board at (x, y). It then requires the next 8 columns to be PF_WHITE, so checking a shorter
  // text where a longer one is drawn fails with "goes on".
  const int32_t w = pf_text_width(utf8), h = pf_text_height();
  // A zero or negative width means no font, and without this check every comparison would
  // trivially pass.
  if (w <= 0) return ::testing::AssertionFailure() << "no font";
  pf_surface* s = pf_surface_create(w, h);
  pf_text(s, 0, 0, utf8);
  int32_t differ = 0;
  for (int32_t yy = 0; yy < h; yy++)
    for (int32_t xx = 0; xx < w; xx++) differ += pf_pixel(s, xx, yy) != pf_pixel(board_surface, x + xx, y + yy);
  pf_surface_destroy(s);
  if (differ != 0) return ::testing::AssertionFailure() << "\"" << utf8 << "\" is not at (" << x << ", " << y << ")";
  // The run-on check stops at PF_BOARD_W, so text ending at the right edge still passes.
  for (int32_t yy = 0; yy < h; yy++)
    for (int32_t xx = x + w; xx < x + w + 8 && xx < PF_BOARD_W; xx++)
      if (pf_pixel(board_surface, xx, y + yy) != PF_WHITE)
        return ::testing::AssertionFailure() << "\"" << utf8 << "\" at (" << x << ", " << y << ") goes on";
  return ::testing::AssertionSuccess();
}

// Scans the 16 by 16 block whose top-left corner is (x, y). A pixel counts as ink when red, green
// and blue are each below 0x80. kMarker has each channel below 0x80, so unpainted board counts as
// ink.
bool ink_at(int32_t x, int32_t y) {
  for (int32_t yy = y; yy < y + 16; yy++)
    for (int32_t xx = x; xx < x + 16; xx++) {
      const uint32_t p = pf_pixel(board_surface, xx, yy);
      if (((p >> 16) & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80 && (p & 0xFF) < 0x80) return true;
    }
  return false;
}

// A scene without a handler fails the test, and the ASSERT returns only from this helper, so the
// caller goes on with an undrawn board.
void draw_page(int32_t scene) {
  scene_code = scene;
  scene_handler handler = scene_handler_of(scene);
  ASSERT_NE(nullptr, handler) << "no page for scene " << scene;
  handler();
}

// Zero-initialises the record first, so every field not set here stays 0.
void put_played_record(int32_t chara) {
  seiseki_record& r = seiseki[chara];
  r = seiseki_record{};
  r.match_count = 3;
  r.rank_count[0] = r.rank_count[1] = r.rank_count[3] = 1;
  r.point_total = 19;
  r.tobi_count = 1;
  r.rating = 1528;
  r.dan = 1;
  r.dan_point = 15;

  // 9 hands as dealer, 21 as non-dealer. Dealer wins: a riichi tsumo of 12000, a riichi ron of
  // 12000 and an open ron of 2900. Non-dealer wins: a nagashi mangan in riichi, a riichi tsumo of
  // 5200, a closed thirteen orphans by ron, an open ron of 1000 and an open tsumo of 3000.
  auto pair = [](int32_t (&f)[2], int32_t dealer, int32_t non_dealer) {
    f[0] = dealer;
    f[1] = non_dealer;
  };
  pair(r.kyoku_count, 9, 21);
  pair(r.agari_count, 3, 5);
  pair(r.tsumo_count, 1, 2);
  pair(r.ron_count, 2, 2);
  // The totals match the wins described above. Dealer: 12000 + 14900 = 26900. Non-dealer: 8200
  // tsumo + 33000 ron + 8000 nagashi = 49200.
  pair(r.agari_ten_total, 26900, 49200);
  pair(r.tsumo_ten_total, 12000, 8200);
  pair(r.ron_ten_total, 14900, 33000);
  pair(r.agari_dora_total, 4, 3);
  pair(r.agari_junme_total, 30, 44);
  pair(r.houjuu_count, 1, 3);
  pair(r.houjuu_riichi_count, 0, 1);
  pair(r.houjuu_ten_total, 5200, 14600);
  pair(r.riichi_count, 2, 4);
  pair(r.riichi_agari_count, 2, 2);
  pair(r.riichi_agari_ten_total, 24000, 13200);
  pair(r.naki_count, 3, 6);
  pair(r.naki_agari_count, 1, 2);
  pair(r.naki_agari_ten_total, 2900, 4000);
  pair(r.ryuukyoku_count, 2, 4);
  pair(r.ryuukyoku_gain_count, 1, 1);
  pair(r.ryuukyoku_no_gain_count, 1, 2);
  pair(r.tenpai_count, 5, 11);
  pair(r.tenpai_junme_total, 48, 112);
  // Each row sums to the tenpai count of the same side, 5 and 11.
  const int32_t order[2][4] = {{2, 1, 1, 1}, {4, 3, 2, 2}};
  for (int32_t d = 0; d < 2; d++)
    for (int32_t k = 0; k < 4; k++) r.tenpai_order_count[d][k] = order[d][k];

  r.yaku_count[YAKU_RIICHI] = 4;
  r.yaku_count[YAKU_IPPATSU] = 1;
  r.yaku_count[YAKU_MENZEN_TSUMO] = 2;
  r.yaku_count[YAKU_TANYAO] = 3;
  r.yaku_count[YAKU_PINFU] = 2;
  r.yaku_count[YAKU_YAKUHAI] = 3;
  r.yaku_count[YAKU_DORA] = 5;
  r.yaku_count[YAKU_HONITSU] = 1;
  r.yaku_count[YAKU_NAGASHI_MANGAN] = 1;
  r.yaku_count[YAKU_KOKUSHI] = 1;
  r.yaku_count[YAKU_SANSHOKU_TSUUKAN] = 1;

  // 31 deals: one more than the hands, for the new deal after a false win.
  const int32_t min_dist[7] = {0, 1, 5, 10, 10, 4, 1};
  const int32_t normal_dist[9] = {0, 1, 4, 9, 10, 5, 2, 0, 0};
  const int32_t chiitoi_dist[7] = {0, 0, 2, 6, 12, 8, 3};
  const int32_t kokushi_dist[14] = {0, 0, 0, 0, 0, 0, 0, 1, 3, 7, 10, 6, 3, 1};
  for (int32_t k = 0; k < 7; k++) r.haipai_shanten_min_dist[k] = min_dist[k];
  for (int32_t k = 0; k < 9; k++) r.haipai_shanten_normal_dist[k] = normal_dist[k];
  for (int32_t k = 0; k < 7; k++) r.haipai_shanten_chiitoi_dist[k] = chiitoi_dist[k];
  for (int32_t k = 0; k < 14; k++) r.haipai_shanten_kokushi_dist[k] = kokushi_dist[k];
  // Each total is the sum of shanten times deals. For example, the normal total is 1·1 + 4·2 + 9·3
  // + 10·4 + 5·5 + 2·6 = 113, and the min total is 107 the same way.
  r.haipai_shanten_total[0] = 107;
  r.haipai_shanten_total[1] = 113;
  r.haipai_shanten_total[2] = 128;
  r.haipai_shanten_total[3] = 309;
  r.chombo_naki_count = 1;
  r.chombo_agari_count = 1;

  // [kind][dealer][class]; kinds 0 closed, 1 open, 2 riichi, 3 dama.
  r.han_dist[0][0][5] = r.han_dist[2][0][5] = 1;
  r.han_dist[0][0][4] = r.han_dist[2][0][4] = 1;
  r.han_dist[1][0][2] = 1;
  r.han_dist[0][1][0] = r.han_dist[2][1][0] = 1;
  r.han_dist[0][1][3] = r.han_dist[2][1][3] = 1;
  r.han_dist[0][1][14] = r.han_dist[3][1][14] = 1;
  r.han_dist[1][1][1] = r.han_dist[1][1][3] = 1;
  r.dora_dist[0][0][2] = r.dora_dist[2][0][2] = 1;
  r.dora_dist[0][0][1] = r.dora_dist[2][0][1] = 1;
  r.dora_dist[0][0][7] = r.dora_dist[2][0][7] = 3;
  r.dora_dist[1][0][1] = 1;
  r.dora_dist[1][0][7] = 1;
  r.dora_dist[0][1][1] = r.dora_dist[2][1][1] = 1;
  r.dora_dist[0][1][7] = r.dora_dist[2][1][7] = 1;
  r.dora_dist[0][1][0] = r.dora_dist[3][1][0] = 1;
  r.dora_dist[1][1][0] = r.dora_dist[1][1][2] = 1;
  r.dora_dist[1][1][7] = 2;

  // The riichi record matches the general one: riichi counts 2 and 4, and each row of places,
  // orders and wait shapes sums to those counts.
  seiseki_riichi_record& q = seiseki_riichi[chara];
  q = seiseki_riichi_record{};
  pair(q.riichi_count, 2, 4);
  pair(q.agari_count, 2, 2);
  pair(q.tsumo_count, 1, 1);
  pair(q.junme_total, 15, 38);
  pair(q.machi_left_total, 9, 14);
  pair(q.ippatsu_count, 1, 0);
  pair(q.ippatsu_tsumo_count, 1, 0);
  pair(q.furiten_count, 0, 1);
  const int32_t places[2][4] = {{1, 1, 0, 0}, {2, 1, 1, 0}};
  const int32_t orders[2][4] = {{2, 0, 0, 0}, {3, 1, 0, 0}};
  const int32_t shapes[2][6] = {{0, 0, 1, 0, 0, 1}, {1, 1, 0, 0, 0, 2}};
  const int32_t shapes_won[2][6] = {{0, 0, 1, 0, 0, 1}, {0, 0, 0, 0, 0, 2}};
  for (int32_t d = 0; d < 2; d++) {
    for (int32_t k = 0; k < 4; k++) {
      q.rank_count[d][k] = places[d][k];
      q.order_count[d][k] = orders[d][k];
    }
    for (int32_t k = 0; k < 6; k++) {
      q.machi_shape_count[d][k] = shapes[d][k];
      q.machi_shape_agari_count[d][k] = shapes_won[d][k];
    }
  }
  q.jihai_tanki_left_count[1][2] = 1;
}
