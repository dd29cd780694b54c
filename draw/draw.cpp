/*
 * Builds every sprite from sheet rectangles copied onto the board: nine-slice boxes, fixed-width
 * numbers, tile faces chosen by face set and orientation, and shadow strips. The medium, grey and
 * pink sets share one sheet layout and differ only in the sheet. draw_hai_shadow takes a tile's
 * orientation, face set and position and places its strip by that tile's sprite size.
 */
#include "draw/draw.h"

#include "draw/graphics.h"

namespace {

// Edge piece offset of a nine-slice cell: first, last or middle.
int32_t slice_offset(int32_t i, int32_t n) {
  // A one-cell row or column takes the first piece only.
  if (i == 0) return 0;
  if (i == n - 1) return 40;
  return 20;
}

int32_t medium_sheet(int32_t face_set) {
  switch (face_set) {
    case HAI_FACE_GREY: return SHEET_HAI_MEDIUM_GREY;
    case HAI_FACE_PINK: return SHEET_HAI_MEDIUM_PINK;
    default: return SHEET_HAI_MEDIUM;
  }
}

bool medium_set(int32_t face_set) {
  return face_set == HAI_FACE_MEDIUM || face_set == HAI_FACE_GREY || face_set == HAI_FACE_PINK;
}

}  // namespace

void draw_box(int32_t style, int32_t x, int32_t y, int32_t w, int32_t h) {
  for (int32_t i = 0; i < h; i++)
    for (int32_t j = 0; j < w; j++)
      sheet_copy(SHEET_BOX, style * 60 + slice_offset(j, w), slice_offset(i, h), 20, 20, x + 20 * j, y + 20 * i);
}

void draw_number(int32_t x, int32_t y, int32_t value, int32_t digits) {
  // 64-bit so that up to 18 digits never overflow the place value.
  int64_t p = 1;
  // p = 10^digits, capped at 10^18; for 1234 in six digits, p starts at 1,000,000 and the loop
  // draws 0, 0, 1, 2, 3, 4.
  for (int32_t i = 0; i < digits && i < 18; i++) p *= 10;
  for (int32_t i = 0; i < digits; i++) {
    int64_t character = (value % p) / (p / 10);
    if (character < 0) character = 10;  // the minus sign, wherever a digit comes out negative
    sheet_copy(SHEET_DIGITS, static_cast<int32_t>(10 * character), 0, 10, 15, x + 10 * i, y);
    // Stopping at 10 keeps the divisor p / 10 at least 1.
    if (p > 10) p /= 10;
  }
}

void draw_hai(int32_t orientation, int32_t face_set, int32_t x, int32_t y, int32_t c, int32_t r) {
  if (medium_set(face_set)) {
    const int32_t id = medium_sheet(face_set);
    switch (orientation) {
      case HAI_DIR_BOTTOM: sheet_copy(id, 32 * c, 52 * r, 32, 52, x, y); return;
      case HAI_DIR_RIGHT: sheet_copy(id, 320 + 39 * c, 45 * r, 39, 45, x, y); return;
      case HAI_DIR_TOP: sheet_copy(id, 32 * c, 208 + 52 * r, 32, 52, x, y); return;
      case HAI_DIR_LEFT: sheet_copy(id, 476 + 39 * c, 45 * r, 39, 45, x, y); return;
      // A cut face is the top 38 px of the upright plain medium sprite, raised 14 px; the grey and
      // pink sheets are not used for it.
      case HAI_DIR_CUT_UP: sheet_copy(SHEET_HAI_MEDIUM, 32 * c, 52 * r, 32, 38, x, y - 14); return;
      case HAI_DIR_CUT_DOWN: sheet_copy(SHEET_HAI_MEDIUM, 32 * c, 208 + 52 * r, 32, 38, x, y - 14); return;
      default: return;
    }
  }
  switch (face_set) {
    case HAI_FACE_BACK:
      // Backs ignore column and row, and the cut orientations draw nothing.
      if (orientation == HAI_DIR_BOTTOM || orientation == HAI_DIR_TOP) sheet_copy(SHEET_HAI_BACK, 32, 0, 32, 52, x, y);
      if (orientation == HAI_DIR_RIGHT || orientation == HAI_DIR_LEFT) sheet_copy(SHEET_HAI_BACK, 0, 52, 39, 45, x, y);
      return;
    case HAI_FACE_LARGE:
      switch (orientation) {
        case HAI_DIR_BOTTOM: sheet_copy(SHEET_HAI_LARGE, 38 * c, 62 * r, 38, 62, x, y); return;
        case HAI_DIR_LARGE_LYING: sheet_copy(SHEET_HAI_LARGE, 38 * c, 248 + 62 * r, 38, 62, x, y); return;
        // The turned and top large orientations draw standing backs from the back sheet instead of
        // faces.
        case HAI_DIR_RIGHT: sheet_copy(SHEET_HAI_BACK, 81, 0, 17, 58, x, y); return;
        case HAI_DIR_TOP: sheet_copy(SHEET_HAI_BACK, 0, 0, 32, 52, x, y); return;
        case HAI_DIR_LEFT: sheet_copy(SHEET_HAI_BACK, 64, 0, 17, 58, x, y); return;
        default: return;
      }
    case HAI_FACE_HELP:
      sheet_copy(SHEET_HAI_HELP, 32 * c, 52 * r, 32, 52, x, y);
      return;
    default:
      return;
  }
}

void draw_hai_shadow(int32_t orientation, int32_t face_set, int32_t x, int32_t y) {
  // Every strip is cut from the same spot of the background sheet; only its size and place change.
  auto strip = [](int32_t dx, int32_t dy, int32_t w, int32_t h) { sheet_copy(SHEET_BACKGROUND, 80, 0, w, h, dx, dy); };
  if (medium_set(face_set) || face_set == HAI_FACE_BACK) {
    switch (orientation) {
      case HAI_DIR_BOTTOM:
      case HAI_DIR_TOP:
        // The strip is narrowed to 2 px when its 8-px width would reach the board's right edge.
        strip(x + 32, y + 14, x + 40 >= PF_BOARD_W ? 2 : 8, 38);
        return;
      case HAI_DIR_RIGHT:
      case HAI_DIR_LEFT:
        strip(x + 39, y + 14, x + 47 >= PF_BOARD_W ? 2 : 8, 31);
        return;
      case HAI_DIR_CUT_UP:
      case HAI_DIR_CUT_DOWN:
        // Backs have no cut face, so they get no strip.
        if (face_set != HAI_FACE_BACK) strip(x + 32, y, 8, 38);
        return;
      default:
        return;
    }
  }
  if (face_set == HAI_FACE_LARGE) {
    switch (orientation) {
      case HAI_DIR_BOTTOM: strip(x + 38, y + 44, 10, 18); return;
      case HAI_DIR_LARGE_LYING: strip(x + 38, y + 16, 10, 46); return;
      case HAI_DIR_RIGHT: strip(x + 17, y + 20, 2, 38); return;
      case HAI_DIR_TOP: strip(x + 32, y + 36, 8, 16); return;
      case HAI_DIR_LEFT: strip(x + 17, y + 20, 8, 38); return;
      default: return;
    }
  }
}
