/*
 * Test helpers that paint one frame onto the headless board and read it back pixel by pixel: a
 * text is compared against the same text drawn on a fresh white surface, a tile or picture against
 * a region of a sprite sheet, and an area against plain white. Tile faces sit on 32 x 52 cells,
 * ten to a row. The contact sheet works only while MJ_HELP_CONTACT_DIR names a directory:
 * contact_sheet_add stores a half-size copy of the board with its label in a file-scope list, and
 * contact_sheet_write lays the stored copies out four to a row, saves them as one PNG and empties
 * the list.
 */
#include "tests/help/help_board.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/frame.h"
#include "draw/graphics.h"
#include "state/help_state.h"
#include "state/match_state.h"
#include "state/shell_state.h"

void show_page(int32_t scene, int32_t page, int32_t mx, int32_t my) {
  scene_code = scene;
  help_page = page;
  mouse_x = mx;
  mouse_y = my;
  paint_frame();
}

bool board_has_text(int32_t x, int32_t y, const char* text) {
  // The text is drawn alone on a white surface of its own size, so it matches only where the board
  // shows it on white with nothing else inside that box.
  const int32_t w = pf_text_width(text), h = pf_text_height();
  if (w <= 0 || h <= 0) return false;
  pf_surface* s = pf_surface_create(w, h);
  pf_fill_rect(s, 0, 0, w, h, PF_WHITE);
  pf_text(s, 0, 0, text);
  // The bounds check starts `same`, so an out-of-board box is false and its pixels are never read.
  bool same = x >= 0 && y >= 0 && x + w <= PF_BOARD_W && y + h <= PF_BOARD_H;
  for (int32_t j = 0; same && j < h; j++)
    for (int32_t i = 0; same && i < w; i++) same = pf_pixel(board_surface, x + i, y + j) == pf_pixel(s, i, j);
  pf_surface_destroy(s);
  return same;
}

bool board_has_sheet_block(int32_t x, int32_t y, int32_t sheet_id, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  const pf_surface* src = sheet(sheet_id);
  if (!src) return false;
  for (int32_t j = 0; j < h; j++)
    for (int32_t i = 0; i < w; i++)
      if (pf_pixel(board_surface, x + i, y + j) != pf_pixel(src, sx + i, sy + j)) return false;
  return true;
}

bool board_has_help_tile(int32_t x, int32_t y, int32_t t, int32_t aka) {
  // Example: t = 15 plain gives column 4, row 1, the cell at (128, 52); red gives column 9 of the
  // same row, (288, 52).
  const int32_t column = aka ? 9 : (t - 1) % 10, row = (t - 1) / 10;
  return board_has_sheet_block(x, y, SHEET_HAI_HELP, 32 * column, 52 * row, 32, 52);
}

bool board_has_medium_tile(int32_t x, int32_t y, int32_t t) {
  return board_has_sheet_block(x, y, SHEET_HAI_MEDIUM, 32 * ((t - 1) % 10), 52 * ((t - 1) / 10), 32, 52);
}

bool board_is_white(int32_t x, int32_t y, int32_t w, int32_t h) {
  for (int32_t j = 0; j < h; j++)
    for (int32_t i = 0; i < w; i++)
      if (pf_pixel(board_surface, x + i, y + j) != PF_WHITE) return false;
  return true;
}

namespace {

// Thumbnails are kThumb pixels square, averaged from the first 2 * kThumb rows and columns of the
// board.
constexpr int32_t kThumb = PF_BOARD_W / 2;
// Height of the white label band above each thumbnail.
constexpr int32_t kLabel = 22;
constexpr int32_t kColumns = 4;
std::vector<std::pair<std::string, std::vector<uint32_t>>> thumbs;

const char* contact_dir() {
  // An empty value counts as unset.
  const char* dir = std::getenv("MJ_HELP_CONTACT_DIR");
  return dir && *dir ? dir : nullptr;
}

// Each thumbnail pixel is the mean of a 2 x 2 block of the board.
std::vector<uint32_t> halved_board() {
  std::vector<uint32_t> px(static_cast<size_t>(kThumb) * kThumb);
  for (int32_t y = 0; y < kThumb; y++)
    for (int32_t x = 0; x < kThumb; x++) {
      uint32_t r = 0, g = 0, b = 0;
      for (int32_t d = 0; d < 4; d++) {
        // d from 0 to 3 takes offsets (0,0), (1,0), (0,1), (1,1); each channel of the 0xRRGGBB
        // pixel is summed, then divided by 4 with truncation, e.g. red 255, 255, 0, 0 gives 127.
        const uint32_t p = pf_pixel(board_surface, 2 * x + d % 2, 2 * y + d / 2);
        r += (p >> 16) & 0xFF;
        g += (p >> 8) & 0xFF;
        b += p & 0xFF;
      }
      px[static_cast<size_t>(y) * kThumb + x] = ((r / 4) << 16) | ((g / 4) << 8) | (b / 4);
    }
  return px;
}

}  // namespace

void contact_sheet_add(const std::string& label) {
  if (contact_dir()) thumbs.emplace_back(label, halved_board());
}

void contact_sheet_write(const char* name) {
  if (!contact_dir() || thumbs.empty()) return;
  // Rows round up: five thumbnails make (5 + 3) / 4 = 2 rows.
  const int32_t rows = (static_cast<int32_t>(thumbs.size()) + kColumns - 1) / kColumns;
  const int32_t cell_w = kThumb + 8, cell_h = kThumb + kLabel + 8;
  pf_surface* s = pf_surface_create(kColumns * cell_w + 8, rows * cell_h + 8);
  // Grey background shows as the 8-pixel gaps between cells.
  pf_fill_rect(s, 0, 0, s->w, s->h, 0x808080);
  for (size_t i = 0; i < thumbs.size(); i++) {
    const int32_t x = 8 + cell_w * static_cast<int32_t>(i % kColumns), y = 8 + cell_h * static_cast<int32_t>(i / kColumns);
    pf_fill_rect(s, x, y, kThumb, kLabel, PF_WHITE);
    pf_text(s, x + 4, y + 3, thumbs[i].first.c_str());
    for (int32_t j = 0; j < kThumb; j++)
      for (int32_t k = 0; k < kThumb; k++)
        s->px[static_cast<size_t>(y + kLabel + j) * s->w + x + k] = thumbs[i].second[static_cast<size_t>(j) * kThumb + k];
  }
  pf_save_png(s, (std::string(contact_dir()) + "/" + name + ".png").c_str());
  pf_surface_destroy(s);
  // Emptying the list makes the next contact_sheet_add start a new sheet.
  thumbs.clear();
}
