/*
 * Shared setup and helpers for the table drawing tests. A global test environment prepares the
 * headless board once per program. TableTest::SetUp resets every state module and then floods the
 * board with kMarker, so any pixel a draw call touches can be found. The builders write tile
 * records straight into the seat arrays, using a short text notation parsed here. The pixel
 * helpers compare board blocks with sheet blocks or with rendered text, and sprite_of gives
 * tile_on_board the sheet rectangle of a tile from its number, orientation and face set.
 */
#include "tests/table/table_fixture.h"

#include <vector>

#include "ai/plan/analyze.h"
#include "ai/reading/yomi.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/sound_requests.h"
#include "draw/table_center.h"
#include "game/table_tick.h"
#include "core/tile.h"
#include "tests/support/headless_board.h"
#include "state/match_state.h"
#include "state/checker_state.h"
#include "platform/platform.h"

namespace {


// The environment is registered during static initialisation, so it is in place before any test
// runs. gtest takes ownership of it, and the pointer exists only for that side effect.
[[maybe_unused]] ::testing::Environment* const table_environment =
    ::testing::AddGlobalTestEnvironment(new HeadlessBoardEnvironment);

struct parsed_tile {
  int32_t hai, aka;
};

// Digits are collected until a suit letter, then each becomes a tile: m adds 0, p adds 10, s adds
// 20 and any other letter adds 30. Digit 0 becomes base + 5 with aka 1. Worked: "0p" gives tile 15
// red, and "11z" gives tile 31 twice. Digits with no letter after them are dropped.
std::vector<parsed_tile> parse(const char* text) {
  std::vector<int32_t> digits;
  std::vector<parsed_tile> out;
  for (const char* p = text; *p; p++) {
    if (*p >= '0' && *p <= '9') {
      digits.push_back(*p - '0');
      continue;
    }
    const int32_t base = *p == 'm' ? 0 : *p == 'p' ? 10 : *p == 's' ? 20 : 30;
    for (int32_t d : digits) out.push_back(d == 0 ? parsed_tile{base + 5, 1} : parsed_tile{base + d, 0});
    digits.clear();
  }
  return out;
}

}  // namespace

// Resets every state module, then paints the whole board with kMarker. Tests call it again by hand
// to start a fresh case inside one test.
void TableTest::SetUp() {
  match_state_reset();
  core_tile_reset();
  settings_reset();
  shell_state_reset();
  sound_requests_reset();
  ai_policy_reset();
  ai_plan_reset();
  agari_checker_reset();
  table_tick_reset();
  pf_fill_rect(board_surface, 0, 0, PF_BOARD_W, PF_BOARD_H, kMarker);
}

// Runs the draw between table_frame and table_frame_finish, so tests see what one whole frame
// leaves behind.
void table_frame_with(void (*draw)()) {
  table_frame();
  draw();
  table_frame_finish();
}

void put_hand(int32_t seat, const char* text, const char* drawn) {
  tehai& h = seat_tehai[seat];
  // All slots are cleared first, so a short text leaves the rest at 0 instead of keeping an
  // earlier hand.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) h.hai[i] = h.aka[i] = 0;
  const std::vector<parsed_tile> tiles = parse(text);
  // At most 13 tiles are taken from the text. Only the first tile of drawn is used, and an empty
  // drawn leaves slot 13 at 0.
  for (size_t i = 0; i < tiles.size() && i < 13; i++) {
    h.hai[i] = tiles[i].hai;
    h.aka[i] = tiles[i].aka;
  }
  const std::vector<parsed_tile> d = parse(drawn);
  if (!d.empty()) {
    h.hai[13] = d[0].hai;
    h.aka[13] = d[0].aka;
  }
}

void put_meld(int32_t seat, int32_t k, int32_t type, int32_t hai, int32_t called_pos, int32_t aka) {
  naki& n = seat_naki[seat];
  n.hai[k] = hai;
  n.type[k] = type;
  n.called_pos[k] = called_pos;
  n.aka[k] = aka;
  // naki_count is recounted from every meld slot with a nonzero tile, so melds can be added in any
  // order and a slot given tile 0 is not counted.
  int32_t count = 0;
  for (int32_t i = 0; i < 4; i++) count += n.hai[i] != 0;
  seat_player[seat].naki_count = count;
}

void put_discard(int32_t seat, int32_t hai, discard_flags f) {
  kawa& k = seat_kawa[seat];
  // The post-increment writes into the old count slot.
  const int32_t i = k.count++;
  // A called discard keeps its tile only in furiten_hai; hai is stored as 0.
  k.hai[i] = f.called ? 0 : hai;
  k.furiten_hai[i] = hai;
  k.aka[i] = f.aka;
  k.called[i] = f.called;
  k.riichi[i] = f.riichi;
  k.tsumogiri[i] = f.tsumogiri;
  k.ron_mark[i] = f.ron_mark;
  k.slide[i] = f.slide;
}

void put_river(int32_t seat, const char* text) {
  int32_t n = 0;
  for (const parsed_tile& t : parse(text)) {
    discard_flags f;
    f.aka = t.aka;
    // n counts from 0, so the 3rd, 6th and 9th tiles are tsumogiri.
    f.tsumogiri = n++ % 3 == 2;
    put_discard(seat, t.hai, f);
  }
}

void put_wall(int32_t break_stack, int32_t draws) {
  std::vector<yama_hai> tiles;
  // Tile numbers 1-37 without the multiples of ten give 34 kinds of four copies each, 136 tiles in
  // all. The first copy of 5, 15 and 25 is red.
  for (int32_t t = 1; t <= 37; t++) {
    if (t % 10 == 0) continue;
    for (int32_t copy = 0; copy < 4; copy++) tiles.push_back({t, t < 30 && t % 10 == 5 && copy == 0 ? 1 : 0});
  }
  // A fixed shuffle, so every run builds the same wall.
  uint32_t state = 12345;
  // Fisher-Yates shuffle driven by a linear congruential step from a fixed seed. The low 8 bits
  // are shifted out before the modulo.
  for (size_t i = tiles.size() - 1; i > 0; i--) {
    state = state * 1103515245u + 12345u;
    const size_t j = (state >> 8) % (i + 1);
    std::swap(tiles[i], tiles[j]);
  }
  // Only the first YAMA_TILES of the shuffled tiles go into the wall.
  for (int32_t j = 0; j < YAMA_TILES; j++) yama[j] = tiles[j];
  yama_break = break_stack;
  yama_pos = 52 + draws;
  // The first 52 + draws positions are zeroed as already taken; for example, draws 3 clears
  // positions 0-54.
  for (int32_t j = 0; j < yama_pos; j++) yama[j] = {0, 0};
  dora_count = 1;
}

void put_round() {
  // Fixed character ids and scores. Adding 3 - s gives seat 0 25003 and seat 3 exactly 24900.
  static const int32_t ids[4] = {5, 12, 23, 15};
  static const int32_t tens[4] = {25000, 18000, 32100, 24900};
  for (int32_t s = 0; s < SEATS; s++) {
    seat_player[s].chara_id = ids[s];
    seat_player[s].ten = tens[s] + 3 - s;
  }
  bakaze = BAKAZE_TON;
  oya = 1;
  chiicha = 0;
  dice_face[0] = 2;
  dice_face[1] = 4;
  dice_rot[0] = 1;
  dice_rot[1] = 3;
}

// A missing sheet fails the match, and a block of zero size matches trivially. The loop stops at
// the first differing pixel.
bool board_matches(int32_t dx, int32_t dy, int32_t sheet_id, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  const pf_surface* s = sheet(sheet_id);
  if (!s) return false;
  for (int32_t y = 0; y < h; y++)
    for (int32_t x = 0; x < w; x++)
      if (pf_pixel(board_surface, dx + x, dy + y) != pf_pixel(s, sx + x, sy + y)) return false;
  return true;
}

// Worked: the medium face of 5p standing (o 0, column 4, row 1) gives sheet rect (128, 52), 32 x
// 52. Orientations 4 and 5 always read the plain medium sheet, cut to 38 rows and shifted up 14.
// Any orientation and face set not listed returns sheet 0.
sprite_rect sprite_of(int32_t o, int32_t fs, int32_t c, int32_t r) {
  if (fs == HAI_FACE_MEDIUM || fs == HAI_FACE_GREY || fs == HAI_FACE_PINK) {
    const int32_t id = fs == HAI_FACE_GREY ? SHEET_HAI_MEDIUM_GREY : fs == HAI_FACE_PINK ? SHEET_HAI_MEDIUM_PINK : SHEET_HAI_MEDIUM;
    switch (o) {
      case 0: return {id, 32 * c, 52 * r, 32, 52, 0};
      case 1: return {id, 320 + 39 * c, 45 * r, 39, 45, 0};
      case 2: return {id, 32 * c, 208 + 52 * r, 32, 52, 0};
      case 3: return {id, 476 + 39 * c, 45 * r, 39, 45, 0};
      case 4: return {SHEET_HAI_MEDIUM, 32 * c, 52 * r, 32, 38, -14};
      case 5: return {SHEET_HAI_MEDIUM, 32 * c, 208 + 52 * r, 32, 38, -14};
    }
  }
  if (fs == HAI_FACE_BACK) {
    if (o == 0 || o == 2) return {SHEET_HAI_BACK, 32, 0, 32, 52, 0};
    if (o == 1 || o == 3) return {SHEET_HAI_BACK, 0, 52, 39, 45, 0};
  }
  if (fs == HAI_FACE_LARGE) {
    switch (o) {
      case 0: return {SHEET_HAI_LARGE, 38 * c, 62 * r, 38, 62, 0};
      case 10: return {SHEET_HAI_LARGE, 38 * c, 248 + 62 * r, 38, 62, 0};
      case 1: return {SHEET_HAI_BACK, 81, 0, 17, 58, 0};
      case 2: return {SHEET_HAI_BACK, 0, 0, 32, 52, 0};
      case 3: return {SHEET_HAI_BACK, 64, 0, 17, 58, 0};
    }
  }
  if (fs == HAI_FACE_HELP) return {SHEET_HAI_HELP, 32 * c, 52 * r, 32, 52, 0};
  return {0, 0, 0, 0, 0, 0};
}

bool tile_on_board(int32_t o, int32_t fs, int32_t x, int32_t y, int32_t t, int32_t aka, int32_t ox, int32_t oy,
                   int32_t w, int32_t h) {
  // Red tiles use column 9, so red 5p is column 9 of row 1. For orientations 1 and 3, column and
  // row are swapped before the lookup.
  const int32_t c = aka ? 9 : (t - 1) % 10, r = (t - 1) / 10;
  const sprite_rect s = (o == 1 || o == 3) ? sprite_of(o, fs, r, c) : sprite_of(o, fs, c, r);
  // Sheet 0 means no rectangle is known, which is reported as no match.
  if (s.sheet == 0) return false;
  // A width or height of 0 means up to the sprite's edge from the offset; ox 1 on a 32-wide sprite
  // compares 31 columns.
  if (w == 0) w = s.w - ox;
  if (h == 0) h = s.h - oy;
  // The sprite's dy shifts only the board position, never the sheet position.
  return board_matches(x + ox, y + s.dy + oy, s.sheet, s.sx + ox, s.sy + oy, w, h);
}

// Returns a count rather than a yes or no, so tests can assert an exact number of untouched
// pixels.
int32_t marker_pixels(int32_t x0, int32_t y0, int32_t w, int32_t h) {
  int32_t n = 0;
  for (int32_t y = y0; y < y0 + h; y++)
    for (int32_t x = x0; x < x0 + w; x++) n += pf_pixel(board_surface, x, y) == kMarker;
  return n;
}

// Draws the text onto a fresh surface of its measured size and compares it pixel by pixel with the
// board. Text that measures empty fails, and the temporary surface is destroyed before returning.
bool text_on_board(int32_t x0, int32_t y0, const char* utf8) {
  const int32_t w = pf_text_width(utf8), h = pf_text_height();
  if (w <= 0 || h <= 0) return false;
  pf_surface* s = pf_surface_create(w, h);
  pf_text(s, 0, 0, utf8);
  bool same = true;
  for (int32_t y = 0; y < h && same; y++)
    for (int32_t x = 0; x < w && same; x++) same = pf_pixel(s, x, y) == pf_pixel(board_surface, x0 + x, y0 + y);
  pf_surface_destroy(s);
  return same;
}
