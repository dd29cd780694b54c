// The frame of the statistics pages and the figure styles of their texts.
#include <cstdarg>
#include <cstdio>

#include "draw/choice_line.h"
#include "draw/graphics.h"
#include "platform/surface.h"
#include "records/pages/page_draw.h"
#include "records/pages/seiseki_pages.h"

int32_t seiseki_view_chara = CHARA_HUMAN_ALL;
int32_t seiseki_deleted = SEISEKI_DELETE_OFFERED;

namespace seiseki_page {

void text(int32_t x, int32_t y, const std::string& utf8) { pf_text(board_surface, x, y, utf8.c_str()); }

std::string format(const char* fmt, ...) {
  char buf[256];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  return buf;
}

int32_t viewed_index() { return ((seiseki_view_chara % SEISEKI_CHARAS) + SEISEKI_CHARAS) % SEISEKI_CHARAS; }
const seiseki_record& viewed() { return seiseki[viewed_index()]; }
const seiseki_riichi_record& viewed_riichi() { return seiseki_riichi[viewed_index()]; }

int64_t ratio(int64_t num, int64_t den, int64_t scale) { return den > 0 ? num * scale / den : 0; }

std::string f1(int64_t num, int64_t den) { return format("%8.2f", static_cast<double>(ratio(num, den, 100)) / 100.0); }

std::string f2(const char* fmt, int64_t count, int64_t total) {
  const double share = total != 0 ? static_cast<double>(count) * 100.0 / static_cast<double>(total) : 0.0;
  return format(fmt, static_cast<int>(total != 0 ? count : 0), share);
}

std::string f3(int64_t count, int64_t wins) {
  if (wins <= 0) return format("%5d ( 0.00％)", static_cast<int>(count));
  return format("%5d (%5.2f％)", static_cast<int>(count), static_cast<double>(count * 100) / static_cast<double>(wins));
}

std::string f4(const char* fmt, const char* none, int64_t num, int64_t den) {
  if (den == 0) return none;
  return format(fmt, static_cast<double>(num) / static_cast<double>(den));
}

}  // namespace seiseki_page

namespace {

struct arrow {
  int32_t x, y;          // where it is drawn
  int32_t cell_x;        // its light cell in the sheet's arrow row; the dark one is 80 px right
  int32_t right, bottom;  // its highlight box from (x, y), bounds included
};

// The right and down arrows light up only to x 700 and y 700, short of their click boxes.
constexpr arrow kLeft = {15, 340, 380, 35, 360};
constexpr arrow kUp = {350, 15, 340, 370, 35};
constexpr arrow kRight = {685, 340, 400, 700, 360};
constexpr arrow kDown = {350, 685, 360, 370, 700};
constexpr int32_t kArrowRowY = 420;
constexpr int32_t kArrowSize = 20;
constexpr int32_t kHighlightShift = 80;

void draw_arrow(const arrow& a) {
  const bool lit = pointer_in_box(a.x, a.y, a.right, a.bottom) != 0;
  sheet_copy(SHEET_RESULT, a.cell_x + (lit ? kHighlightShift : 0), kArrowRowY, kArrowSize, kArrowSize, a.x, a.y);
}

}  // namespace

void seiseki_draw_frame(const char* title, bool up_arrow, bool down_arrow) {
  pf_fill_rect(board_surface, 0, 0, PF_BOARD_W, PF_BOARD_H, PF_WHITE);
  seiseki_page::text(90, 40, title);
  seiseki_page::text(90, 70, seiseki_set_names[seiseki_page::viewed_index()]);
  draw_arrow(kLeft);
  draw_arrow(kRight);
  if (up_arrow) draw_arrow(kUp);
  if (down_arrow) draw_arrow(kDown);
}
