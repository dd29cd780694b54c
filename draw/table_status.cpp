/*
 * Draws three things beside the table from shared match state: per-seat tile-status grids read
 * from seat_yomi, the countdown of the human's decision, and the example hands of the help pages.
 * The status panel draws one block per seat in the mode held in option.hai_status_mode, plus a
 * legend. The countdown turns decision_start_clock and the time-limit options into whole seconds
 * and two sprite digits. Example hands lay the concealed tiles from the left and the melds from a
 * cursor that moves leftwards, all put down through tile_put in the tiles pass.
 */
#include "draw/table_status.h"

#include "ai/base/yomi_record.h"
#include "draw/table_sprite.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "platform/platform.h"

namespace {

// ---- Tile-status panel -------------------------------------------------------------------------

// The sheet a cell's face comes from in this mode, or 0 when the cell shows no face.
int32_t status_face_sheet(int32_t mode, const yomi& y, int32_t t) {
  // In the combined mode the checks run in this order, so a tile with several flags shows only the
  // first sheet that matches: anpai, then passed or no_agari, then kikenhai.
  switch (mode) {
    case HAI_STATUS_ALL:
      if (y.anpai[t] == 1) return SHEET_HAI_SMALL;
      if (y.passed[t] == 1 || y.no_agari[t] == 1) return SHEET_HAI_SMALL_BLUE;
      if (y.kikenhai[t] == 1) return SHEET_HAI_SMALL_PINK;
      return 0;
    case HAI_STATUS_DOUJUN_FURITEN: return y.doujun_furiten[t] == 1 ? SHEET_HAI_SMALL : 0;
    case HAI_STATUS_SUJI: return y.suji[t] == 1 ? SHEET_HAI_SMALL : 0;
    case HAI_STATUS_ANPAI: return y.no_agari[t] == 1 ? SHEET_HAI_SMALL : 0;
    case HAI_STATUS_KIKENHAI: return y.kikenhai[t] == 1 ? SHEET_HAI_SMALL : 0;
    case HAI_STATUS_RIICHI_FURITEN: return y.riichi_furiten[t] == 1 ? SHEET_HAI_SMALL : 0;
    default: return 0;
  }
}

// Cell (r, c) of the block of the seat read: where its face goes, where it comes from, and the
// place of the suji dot.
struct status_cell {
  // Fields: x, y is the destination on screen; sx, sy the source in the sheet; w, h the cell size;
  // dot_x, dot_y where the suji dot goes.
  int32_t x, y, sx, sy, w, h, dot_x, dot_y;
};

// Each block is turned towards its seat, so seats 1 and 3 swap the cell width and height. Example:
// seat 0, r = 1, c = 2 lands at (281, 506) and reads the sheet at (64, 40).
status_cell cell_of(int32_t seat, int32_t r, int32_t c) {
  switch (seat) {
    case 0: return {219 + 31 * c, 468 + 38 * r, 32 * c, 40 * r, 32, 39, 230 + 31 * c, 483 + 38 * r};
    case 1: return {528 + 38 * r, 468 - 31 * c, 320 + 40 * r, 32 * c, 39, 32, 543 + 38 * r, 479 - 31 * c};
    case 2: return {467 - 31 * c, 208 - 38 * r, 32 * c, 161 + 40 * r, 32, 39, 478 - 31 * c, 223 - 38 * r};
    default: return {147 - 38 * r, 220 + 31 * c, 481 + 40 * r, 32 * c, 39, 32, 162 - 38 * r, 231 + 31 * c};
  }
}

void status_block(int32_t seat, int32_t mode) {
  // The side seats 1 and 3 take the last two values swapped, matching their turned cells.
  static const int32_t box[4][4] = {{209, 454, 15, 9}, {514, 210, 9, 15}, {209, 80, 15, 9}, {24, 210, 9, 15}};
  draw_box(0, box[seat][0], box[seat][1], box[seat][2], box[seat][3]);
  const yomi& y = seat_yomi[seat];
  for (int32_t r = 0; r < 4; r++) {
    // Rows 0-2 hold nine cells and row 3 seven, so t = 10r + c + 1 walks codes 1-9, 11-19, 21-29
    // and 31-37 and never a multiple of ten; r = 3, c = 6 gives 37.
    for (int32_t c = 0; c < (r == 3 ? 7 : 9); c++) {
      const int32_t t = 10 * r + c + 1;
      const status_cell cell = cell_of(seat, r, c);
      // The dot is covered by any face, so it shows only on an empty cell.
      if (mode == HAI_STATUS_ALL && y.suji[t] == 1) sheet_copy(SHEET_HAI_SMALL, 630, 310, 10, 10, cell.dot_x, cell.dot_y);
      const int32_t id = status_face_sheet(mode, y, t);
      if (id != 0) sheet_copy(id, cell.sx, cell.sy, cell.w, cell.h, cell.x, cell.y);
    }
  }
}

// ---- Example hands -----------------------------------------------------------------------------

void example_tile(int32_t orientation, int32_t x, int32_t y, int32_t t, int32_t aka) {
  tile_put(PASS_TILES, orientation, HAI_FACE_MEDIUM, x, y, t, aka);
}

// One meld drawn rightwards from x at height y: sideways tiles 38 px at y + 7, upright 31 px.
void example_meld(const naki& nk, int32_t k, int32_t x, int32_t y) {
  // For a chi, nk.hai[k] is the lowest tile of the run, since the called tile is t + called_pos.
  const int32_t t = nk.hai[k], aka = nk.aka[k];
  int32_t cp = nk.called_pos[k];
  // A called_pos outside 0-2 falls back to 0, so the called chi tile stays inside the run and the
  // sideways pon tile stays at index 0-2.
  if (cp < 0 || cp > 2) cp = 0;
  auto lying = [&](int32_t tile, int32_t red) {
    example_tile(HAI_DIR_RIGHT, x, y + 7, tile, red);
    x += 38;
  };
  auto upright = [&](int32_t tile, int32_t red) {
    example_tile(HAI_DIR_BOTTOM, x, y, tile, red);
    x += 31;
  };
  auto back = [&]() {
    draw_hai(HAI_DIR_BOTTOM, HAI_FACE_BACK, x, y, 0, 0);
    x += 31;
  };
  switch (nk.type[k]) {
    case NAKI_CHI: {
      // Example: t = 23 and cp = 1 draws 24 sideways, then 23 and 25 upright. The red flag marks
      // only a number five.
      const int32_t called = t + cp;
      auto red = [&](int32_t tile) { return aka == 1 && tile < 30 && tile % 10 == 5 ? 1 : 0; };
      lying(called, red(called));
      for (int32_t d = 0; d < 3; d++)
        if (t + d != called) upright(t + d, red(t + d));
      return;
    }
    case NAKI_PON: {
      // cp 0 puts the sideways tile at index 2 and cp 2 at index 0. Flag 1 reddens the first
      // upright tile, flag 2 the sideways one.
      const int32_t p = 2 - cp;
      for (int32_t j = 0; j < 3; j++) {
        const int32_t red = (aka == 1 && j == (p == 0 ? 1 : 0)) || (aka == 2 && j == p) ? 1 : 0;
        if (j == p) lying(t, red);
        else upright(t, red);
      }
      return;
    }
    case NAKI_MINKAN:
    case NAKI_KAKAN_ROBBED:
      // The help pages mark no red five in an open kan; a flag still shows on the tile it names:
      // 1 a tile from the hand, 2 the called tile, 3 the added tile.
      lying(t, aka == 2 ? 1 : 0);
      upright(t, aka == 1 ? 1 : 0);
      upright(t, 0);
      upright(t, aka == 3 ? 1 : 0);
      return;
    case NAKI_ANKAN:
    case NAKI_ANKAN_ROBBED:
      back();
      upright(t, 0);
      upright(t, aka == 1 ? 1 : 0);
      back();
      return;
    default:
      return;
  }
}

// The width that the cursor moves left for each meld, which is the meld's width plus 7 px: 38 + 31
// + 31 + 7 = 107, 38 + 3 × 31 + 7 = 138, and 4 × 31 + 7 = 131.
int32_t example_step(int32_t type) {
  switch (type) {
    case NAKI_MINKAN:
    case NAKI_KAKAN_ROBBED: return 138;
    case NAKI_ANKAN:
    case NAKI_ANKAN_ROBBED: return 131;
    default: return 107;
  }
}

}  // namespace

void draw_hai_status_panel() {
  const int32_t mode = option.hai_status_mode;
  // A mode outside the range draws nothing at all, not even the legend.
  if (mode < HAI_STATUS_ALL || mode > HAI_STATUS_RIICHI_FURITEN) return;
  for (int32_t seat = 0; seat < SEATS; seat++) status_block(seat, mode);
  if (mode == HAI_STATUS_ALL) {
    sheet_copy(SHEET_CALLOUT, 420, 100, 140, 80, 514, 515);
    sheet_copy(SHEET_CALLOUT, 540, 20, 30, 30, 514, 600);
    sheet_copy(SHEET_CALLOUT, 425, 210, 135, 30, 534, 600);
  } else {
    // Each single mode takes its legend strip 30 px lower in the sheet per mode step.
    sheet_copy(SHEET_CALLOUT, 420, 180 + 30 * (mode - 2), 140, 30, 514, 515);
  }
}

// The shown count starts at limit − 1 and falls once per whole second. Example: limit 10 with 2500
// ms gone gives 9 − 2 = 7. After limit seconds the count is held at 0.
int32_t time_limit_seconds_left(int32_t limit) {
  const int64_t elapsed = static_cast<int64_t>(static_cast<int32_t>(pf_clock_ms())) - decision_start_clock;
  // Whole seconds gone, truncated toward zero.
  const int64_t s = (limit - 1) - elapsed / 1000;
  return s < 0 ? 0 : static_cast<int32_t>(s);
}

int32_t time_limit_seconds_shown(int32_t kind) {
  if (option.time_limit_display == TIME_LIMIT_NEVER) return -1;
  const int32_t limit = kind == TIME_LIMIT_DISCARD ? option.time_limit_discard : option.time_limit_naki;
  if (limit <= 0) return -1;
  const int32_t s = time_limit_seconds_left(limit);
  // The last-seconds mode shows only counts 5 to 0.
  if (!(option.time_limit_display == TIME_LIMIT_ALWAYS || (option.time_limit_display == TIME_LIMIT_LAST_5 && s < 6)))
    return -1;
  return s;
}

void draw_time_limit(int32_t kind) {
  const int32_t s = time_limit_seconds_shown(kind);
  if (s < 0) return;
  const player& p = seat_player[0];
  // The digits move 112 px left for each of the human's melds; the discard position also depends
  // on the width of the gap before the drawn tile.
  const int32_t m = p.naki_count * 112;
  int32_t x = 587 - m;
  if (kind == TIME_LIMIT_DISCARD) x = (p.drawn_gap_narrow == 1 ? 625 : 640) - m;
  sheet_copy(SHEET_DIGITS, 0, 20, 49, 19, x, 661);
  sheet_copy(SHEET_DIGITS, 0, 21, 49, 19, x, 679);
  // Teens are nudged 2 px left. The tens digit is s / 10 % 10, so 7 shows as "07".
  const int32_t n = s >= 10 && s <= 19 ? 2 : 0;
  sheet_copy(SHEET_DIGITS, 50 + 12 * (s / 10 % 10), 20, 12, 20, x + 11 - n, 670);
  sheet_copy(SHEET_DIGITS, 50 + 12 * (s % 10), 20, 12, 20, x + 26 - n, 670);
}

void draw_example_tehai(int32_t x, int32_t y) { draw_example_tehai(x, y, seat_tehai[0], seat_naki[0]); }

void draw_example_tehai(int32_t x, int32_t y, const tehai& h, const naki& nk) {
  // Each meld takes three concealed tiles (93 px), so the drawn tile keeps a 15 px gap after the
  // last of them. Example: with no melds it stands at x + 46 + 372 = x + 418, just after the 13th
  // tile ends at x + 403.
  int32_t empty = 0;
  for (int32_t k = 0; k < 4; k++)
    if (nk.hai[k] == 0) empty++;
  for (int32_t i = 0; i < 13; i++)
    if (h.hai[i] != 0) tile_put(PASS_TILES, HAI_DIR_BOTTOM, HAI_FACE_HELP, x + 31 * i, y, h.hai[i], h.aka[i]);
  if (h.hai[13] != 0) tile_put(PASS_TILES, HAI_DIR_BOTTOM, HAI_FACE_HELP, x + 46 + 93 * empty, y, h.hai[13], h.aka[13]);

  // Melds from the right, meld slot 0 rightmost; the start leaves room for every kan's extra tile.
  int32_t cursor = x + 491;
  // Example: a single pon in slot 0 starts the cursor at x + 496, and its step of 107 draws it at
  // x + 389; the empty slots after it only move the cursor.
  for (int32_t k = 0; k < 4; k++) {
    if (nk.hai[k] == 0) continue;
    cursor += 5;
    if (nk.type[k] == NAKI_MINKAN) cursor += 32;
    if (nk.type[k] == NAKI_ANKAN) cursor += 25;
  }
  for (int32_t k = 0; k < 4; k++) {
    if (nk.hai[k] == 0) {
      cursor -= 107;
      continue;
    }
    cursor -= example_step(nk.type[k]);
    example_meld(nk, k, cursor, y);
  }
}
