/*
 * Draws the learning screens' pieces onto the board surface: a white page, texts placed by their
 * top-left corner, and example hands. help_figure builds fresh local tehai and naki records from
 * its lists and hands them to draw_example_tehai, so no seat's records are read or changed.
 */
#include "learn/help_draw.h"

#include "draw/graphics.h"
#include "draw/table_status.h"
#include "state/tiles.h"

void help_clear() {
  for (int32_t row = 0; row < 10; row++)
    for (int32_t col = 0; col < 10; col++) sheet_copy(SHEET_WHITE, 0, 0, 72, 72, 72 * col, 72 * row);
}

void help_text(int32_t x, int32_t y, const char* text) { pf_text(board_surface, x, y, text); }

void help_lines(int32_t x, int32_t y, int32_t step, std::initializer_list<const char*> lines) {
  for (const char* line : lines) {
    help_text(x, y, line);
    y += step;
  }
}

void help_figure(int32_t x, int32_t y, std::initializer_list<int32_t> hand, int32_t drawn,
                 std::initializer_list<help_meld> melds, int32_t red_slot) {
  // The figure's own records: drawing a page leaves every seat's as it was.
  tehai h{};
  naki nk{};

  int32_t slot = 0;
  // Entries past the thirteenth are ignored. A shorter list leaves the remaining slots at 0 from
  // the value-initialised record.
  for (int32_t t : hand)
    if (slot < 13) h.hai[slot++] = t;
  // Slot 13 is always written, so a drawn value of 0 leaves it empty.
  h.hai[13] = drawn;
  if (red_slot >= 0 && red_slot < 13) h.aka[red_slot] = 1;
  int32_t k = 0;
  for (const help_meld& m : melds) {
    // At most four melds are copied; any further ones are dropped.
    if (k >= 4) break;
    nk.hai[k] = m.hai;
    nk.type[k] = m.type;
    nk.called_pos[k] = m.called_pos;
    k++;
  }
  draw_example_tehai(x, y, h, nk);
}
