/*
 * Draws the rivers, the wall and the centre panel. kawa_walk lays a river's visible discards out
 * in rows. kawa_put then places each tile per seat, pushed out by its slide counter less the lag,
 * in an order chosen so nearer tiles overlap farther ones. The closed wall maps each side's 17
 * stacks to draw indices counted from yama_break, shows dora and ura indicators by their counts,
 * and opens a gap on the side of the break. When option.show_yama is 1, draw_open_yama shows the
 * same tiles face up instead. The centre panel draws the round, sticks, seat boxes, riichi sticks,
 * chiicha marker, dice and call-outs from the match globals.
 */
#include "draw/table_center.h"

#include <cstdlib>

#include "state/settings.h"
#include "state/shell_state.h"
#include "draw/table_sprite.h"
#include "state/match_state.h"

namespace {

// Remainder in 0..m-1 for any sign of a.
int32_t pmod(int32_t a, int32_t m) {
  // Example: pmod(-3, 68) is 65, where % alone would give -3.
  const int32_t r = a % m;
  return r < 0 ? r + m : r;
}

// ---- Rivers ----------------------------------------------------------------------------------

struct kawa_tile {
  int32_t slot;
  int32_t offset;  // along the row, before this tile
  int32_t row;
  int32_t turned;  // the riichi tile, drawn sideways
};

// The visible tiles of a river in slot order with their rows and offsets. The first 18 fill
// three rows of six; every later tile stays in the third row, which keeps growing.
int32_t kawa_walk(int32_t seat, kawa_tile out[32]) {
  const kawa& k = seat_kawa[seat];
  int32_t n = 0, offset = 0;
  bool armed = false;
  for (int32_t slot = 0; slot < 32; slot++) {
    // A riichi tile that was called away passes the sideways mark on to the next discard.
    if (k.riichi[slot] == 1) armed = true;
    if (k.hai[slot] == 0) continue;
    // Example: the seventh visible tile (n 6) opens row 1 at offset 0. The nineteenth (n 18) stays
    // in row 2, at the offset after the eighteenth.
    int32_t row = 2;
    if (n < 18) {
      row = n / 6;
      if (n % 6 == 0) offset = 0;
    }
    out[n] = {slot, offset, row, armed ? 1 : 0};
    // A sideways tile takes 38 px along the row; an upright one takes 31.
    offset += armed ? 38 : 31;
    armed = false;
    n++;
  }
  return n;
}

int32_t kawa_face_set(const kawa& k, int32_t slot) {
  // Grey marks a tsumogiri discard only while the option is on; the pink ron mark shows only while
  // it is off.
  if (option.tsumogiri_color == 1 && k.tsumogiri[slot] == 1) return HAI_FACE_GREY;
  if (option.tsumogiri_color == 0 && k.ron_mark[slot] == 1) return HAI_FACE_PINK;
  return HAI_FACE_MEDIUM;
}

void kawa_put(table_pass pass, int32_t seat, const kawa_tile& kt, int32_t lag) {
  const kawa& k = seat_kawa[seat];
  const int32_t slide = k.slide[kt.slot];
  // s is the slide counter less lag, held at 0. The tile is pushed 2 px per step along its row and
  // 1 px across it.
  const int32_t t = k.hai[kt.slot], aka = k.aka[kt.slot], s = slide > lag ? slide - lag : 0;
  const int32_t fs = kawa_face_set(k, kt.slot);
  const int32_t o = kt.offset, r = kt.row;
  switch (seat) {
    case 0:
      if (kt.turned) tile_put(pass, HAI_DIR_RIGHT, fs, 266 + o + 2 * s, 462 + 38 * r + s, t, aka);
      else tile_put(pass, HAI_DIR_BOTTOM, fs, 266 + o + 2 * s, 455 + 38 * r + s, t, aka);
      return;
    case 1:
      if (kt.turned) tile_put(pass, HAI_DIR_TOP, fs, 475 + 38 * r + s, 405 - o - 2 * s, t, aka);
      else tile_put(pass, HAI_DIR_RIGHT, fs, 468 + 38 * r + s, 412 - o - 2 * s, t, aka);
      return;
    case 2:
      if (kt.turned) tile_put(pass, HAI_DIR_LEFT, fs, 414 - o - 2 * s, 207 - 38 * r - s, t, aka);
      else tile_put(pass, HAI_DIR_TOP, fs, 421 - o - 2 * s, 207 - 38 * r - s, t, aka);
      return;
    default:
      if (kt.turned) tile_put(pass, HAI_DIR_BOTTOM, fs, 213 - 38 * r - s, 257 + o + 2 * s, t, aka);
      else tile_put(pass, HAI_DIR_LEFT, fs, 213 - 38 * r - s, 257 + o + 2 * s, t, aka);
      return;
  }
}

void kawa_layout(table_pass pass, int32_t seat, int32_t lag) {
  if (seat < 0 || seat >= SEATS) return;
  kawa_tile tiles[32];
  const int32_t n = kawa_walk(seat, tiles);
  if (seat == 1) {
    // The right seat's row runs up the screen; tiles further along are drawn first so that
    // nearer ones overlap them. Every bucket is drawn, however long the third row grows.
    int32_t last_bucket = 0;
    // Buckets are 31-px steps of the offset. Offsets 0, 31 and 62 fall in buckets 0, 1 and 2, and
    // a tile after a sideways first tile (offset 38) falls in bucket 1.
    for (int32_t i = 0; i < n; i++)
      if (tiles[i].offset / 31 > last_bucket) last_bucket = tiles[i].offset / 31;
    for (int32_t b = last_bucket; b >= 0; b--)
      for (int32_t i = 0; i < n; i++)
        if (tiles[i].offset / 31 == b) kawa_put(pass, seat, tiles[i], lag);
  } else if (seat == 2) {
    // Row 2 is drawn first, so row 0 comes last and covers it.
    for (int32_t r = 2; r >= 0; r--)
      for (int32_t i = 0; i < n; i++)
        if (tiles[i].row == r) kawa_put(pass, seat, tiles[i], lag);
  } else {
    for (int32_t i = 0; i < n; i++) kawa_put(pass, seat, tiles[i], lag);
  }
}

// ---- Wall ------------------------------------------------------------------------------------

// Table stack of stack i of a side: side 0 holds 0-16, 3 holds 17-33, 2 holds 34-50, 1 51-67.
int32_t table_stack(int32_t side, int32_t i) { return 17 * ((4 - side) % 4) + i; }

// Index in draw order of the tile at that stack and level (0 upper, 1 lower).
int32_t yama_index(int32_t stack, int32_t level) { return pmod(2 * stack + level - 2 * yama_break, YAMA_TILES); }

// 1 when the tile at draw index j is a dora indicator now shown, 2 an ura indicator, else 0.
int32_t revealed_indicator(int32_t j) {
  // Dora indicator k (1-5) sits at even index 132 - 2k, and ura indicator k at odd index 133 - 2k.
  // With dora_count 1 only index 130 shows; with 2, indices 130 and 128.
  if (j >= 122 && j <= 131) {
    if (j % 2 == 0) return (132 - j) / 2 <= dora_count ? 1 : 0;
    return (133 - j) / 2 <= ura_dora_count ? 2 : 0;
  }
  return 0;
}

// The 10-px gap before the dead wall, on the side where the break lies.
int32_t gap_shift(int32_t side, int32_t stack) {
  // No gap is drawn while the wall is being built.
  if (scene_code == SCENE_YAMA_BUILD) return 0;
  const int32_t yb = yama_break;
  bool on_side = false;
  switch (side) {
    case 0: on_side = yb > 7 && yb < 24; break;
    case 3: on_side = yb > 24 && yb < 41; break;
    case 2: on_side = yb > 41 && yb < 58; break;
    default: on_side = yb != 7; break;
  }
  // The gap covers the stacks up to (yama_break + 60) mod 68. With yama_break 10 on side 0, that
  // is pmod(70, 68) = 2, so stacks 0-2 shift 10 px.
  return on_side && stack <= pmod(yb + 60, 68) ? 10 : 0;
}

// The last revealed ura indicator lies in the top side's first stack: its faces move aside.
bool top_first_stack_case() { return ura_dora_count >= 1 && ura_dora_count <= 5 && yama_break == 36 + ura_dora_count; }

void yama_stack(table_pass pass, int32_t side, int32_t i) {
  const int32_t stack = table_stack(side, i);
  const int32_t g = gap_shift(side, stack);
  // Level 1 is drawn before level 0, so the upper tile covers the lower one.
  for (int32_t level = 1; level >= 0; level--) {
    const int32_t j = yama_index(stack, level);
    const yama_hai& e = yama[j];
    if (e.hai == 0) continue;
    int32_t x = 0, y = 0, o = side;
    switch (side) {
      case 0: x = 621 - 31 * i + g; y = 590 + 14 * level; break;
      case 1: x = 614; y = 30 + 31 * i + 14 * level - g; break;
      case 2: x = 67 + 31 * i - g; y = 46 + 14 * level; break;
      default: x = 67; y = 105 + 31 * (16 - i) + 14 * level + g; break;
    }
    const int32_t shown = revealed_indicator(j);
    if (shown == 0) {
      tile_put(pass, o, HAI_FACE_BACK, x, y, 0, 0);
      continue;
    }
    // Without ura indicators, a revealed dora indicator is drawn face up where it lies.
    if (ura_dora_count <= 0) {
      tile_put(pass, o, HAI_FACE_MEDIUM, x, y, e.hai, e.aka);
      continue;
    }
    // With ura indicators shown, the two faces of a pair are pulled apart to be read.
    const bool dora = shown == 1;
    switch (side) {
      case 0:
        if (dora) tile_put(pass, HAI_DIR_CUT_UP, HAI_FACE_MEDIUM, x, y - 3, e.hai, e.aka);
        else tile_put(pass, HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, x, y + 7, e.hai, e.aka);
        break;
      case 1:
        if (dora) tile_put(pass, HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 597, y + 14, e.hai, e.aka);
        else tile_put(pass, HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 635, y - 1, e.hai, e.aka);
        break;
      case 2:
        // Only the top side's first stack needs this shift.
        if (i == 0 && top_first_stack_case()) {
          if (dora) tile_put(pass, HAI_DIR_TOP, HAI_FACE_MEDIUM, x - 20, y + 33, e.hai, e.aka);
          else tile_put(pass, HAI_DIR_TOP, HAI_FACE_MEDIUM, x - 20, y - 19, e.hai, e.aka);
        } else {
          if (dora) tile_put(pass, HAI_DIR_TOP, HAI_FACE_MEDIUM, x, y + 33, e.hai, e.aka);
          else tile_put(pass, HAI_DIR_CUT_DOWN, HAI_FACE_MEDIUM, x, y - 5, e.hai, e.aka);
        }
        break;
      default:
        if (dora) tile_put(pass, HAI_DIR_LEFT, HAI_FACE_MEDIUM, 84, y + 14, e.hai, e.aka);
        else tile_put(pass, HAI_DIR_LEFT, HAI_FACE_MEDIUM, 46, y - 1, e.hai, e.aka);
        break;
    }
  }
}

void yama_layout(table_pass pass, int32_t side) {
  // When option.show_yama is 1, draw_open_yama draws the wall face up, so the closed wall is
  // skipped.
  if (option.show_yama == 1 || side < 0 || side >= 4) return;
  if (side == 3) {
    // Side 3's stack 16 is highest on the screen, so it is drawn first and each lower stack covers
    // the one above it.
    for (int32_t i = 16; i >= 0; i--) yama_stack(pass, side, i);
  } else {
    for (int32_t i = 0; i <= 16; i++) yama_stack(pass, side, i);
  }
}

// ---- Centre panel ----------------------------------------------------------------------------

void glyph(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy) {
  sheet_copy(SHEET_KYOKU_GLYPHS, sx, sy, w, h, dx, dy);
}

// Round and hand, then the sticks line.
void draw_round_and_sticks() {
  if (option.panel_show_kyoku == 1) {
    glyph(20 * bakaze, 0, 20, 20, 332, 334);
    // The hand glyph counts seats from chiicha to oya: oya 1 with chiicha 3 picks glyph 2.
    glyph(80 + 20 * pmod(oya + 4 - chiicha, 4), 0, 20, 20, 350, 334);
    glyph(160, 0, 20, 20, 368, 334);
  }
  auto sticks = [](int32_t icon_x, int32_t x, int32_t count) {
    glyph(icon_x, 0, 10, 20, x, 359);
    // A count under 10 gets a blank glyph in the tens place, and only the last two digits of any
    // count show.
    if (count >= 10) glyph(80 + 10 * ((count / 10) % 10), 20, 10, 20, x + 10, 359);
    else glyph(190, 20, 10, 20, x + 10, 359);
    glyph(80 + 10 * (std::abs(count) % 10), 20, 10, 20, x + 19, 359);
  };
  sticks(180, 329, kyoutaku);
  sticks(190, 362, honba);
}

// One glyph of a seat's score box: digit 0-9, 10 minus, 11 plus.
void score_glyph(int32_t seat, int32_t g, int32_t dx, int32_t dy) {
  const int32_t row = 20 + 20 * seat;
  // Side seats use 20 × 10 glyphs set in two rows of five, so digit 7 comes from x 120 on the
  // second row. Plus is the second row at x 180; minus is the first row there.
  if (seat == 1 || seat == 3) {
    if (g < 10) glyph(80 + 20 * (g % 5), row + 10 * (g / 5), 20, 10, dx, dy);
    else glyph(180, row + (g == 11 ? 10 : 0), 20, 10, dx, dy);
  } else {
    if (g < 10) glyph(80 + 10 * g, row, 10, 20, dx, dy);
    else glyph(g == 11 ? 190 : 180, row, 10, 20, dx, dy);
  }
}

// Position i of the seat's score box: i 0-5 are the digits, the sign of digit i stands one
// step before it.
void score_position(int32_t seat, int32_t i, int32_t a, bool sign, int32_t* x, int32_t* y) {
  switch (seat) {
    // The sign stands where the previous digit would: for seat 0, 342 + 9i equals 351 + 9(i - 1).
    // a shifts the whole box.
    case 0: *x = (sign ? 342 : 351) + 9 * i - a; *y = 412; return;
    case 1: *x = 425; *y = (sign ? 365 : 356) - 9 * i + a; return;
    case 2: *x = (sign ? 368 : 359) - 9 * i + a; *y = 282; return;
    default: *x = 275; *y = (sign ? 338 : 348) + 9 * i - a; return;
  }
}

void draw_score(int32_t seat, int32_t v, bool difference_view, int32_t a) {
  int32_t digit[6];
  int32_t p = 1000000;
  for (int32_t i = 0; i < 6; i++) {
    // digit[0] is the hundred-thousands digit and digit[5] the ones. std::abs keeps the digits of
    // a negative value non-negative.
    digit[i] = std::abs((v % p) / (p / 10));
    p /= 10;
  }
  digit[5] = 0;  // the tie-break digit never shows
  // Leading zeros among digits 0-4 are skipped. 25000 gives digits 0 2 5 0 0 0 and prints from
  // digit 1. Any value between -9 and 9 prints a lone 0.
  int32_t first = 5;
  for (int32_t i = 0; i < 5; i++)
    if (digit[i] != 0) {
      first = i;
      break;
    }
  int32_t x, y;
  score_position(seat, first, a, true, &x, &y);
  // A minus goes before any negative value; a plus appears only in the difference view and never
  // on seat 0.
  if (v < 0) score_glyph(seat, 10, x, y);
  else if (v > 0 && difference_view && seat != 0) score_glyph(seat, 11, x, y);
  for (int32_t i = first; i < 6; i++) {
    score_position(seat, i, a, false, &x, &y);
    score_glyph(seat, digit[i], x, y);
  }
}

void draw_seat_boxes(bool difference_view) {
  // With winds hidden, scores move 15 px (a). With scores hidden, winds move 35 px (b), in a
  // direction set per seat below.
  const int32_t a = option.panel_show_seat_wind == 1 ? 0 : 15;
  const int32_t b = option.panel_show_ten == 1 ? 0 : 35;
  for (int32_t seat = 0; seat < SEATS; seat++) {
    const int32_t id = seat_player[seat].chara_id;
    if (option.panel_show_name == 1) {
      switch (seat) {
        // Name plates are looked up by chara_id: the tens pick the column and the units the row.
        // For example, id 23 reads (160, 60) for seat 0.
        case 0: sheet_copy(SHEET_NAME_PLATE, 80 * (id / 10), 20 * (id % 10), 80, 20, 320, 392); break;
        case 1: sheet_copy(SHEET_NAME_PLATE_SIDE, 20 * (id % 10), 80 * (id / 10), 20, 80, 405, 317); break;
        case 2: sheet_copy(SHEET_NAME_PLATE, 80 * (id / 10), 200 + 20 * (id % 10), 80, 20, 320, 302); break;
        default: sheet_copy(SHEET_NAME_PLATE_SIDE, 200 + 20 * (id % 10), 80 * (id / 10), 20, 80, 295, 317); break;
      }
    }
    if (option.panel_show_seat_wind == 1) {
      static const int32_t wind_x[4] = {315, 425, 385, 275};
      static const int32_t wind_y[4] = {412, 382, 282, 312};
      int32_t x = wind_x[seat], y = wind_y[seat];
      if (seat == 0) x += b;
      if (seat == 1) y -= b;
      if (seat == 2) x -= b;
      if (seat == 3) y += b;
      // The wind glyph's column comes from oya and its row from the seat.
      glyph(20 * oya, 20 + 20 * seat, 20, 20, x, y);
    }
    if (option.panel_show_ten == 1) draw_score(seat, center_score_value(seat, difference_view ? 1 : 0), difference_view, a);
  }
}

void draw_riichi_sticks() {
  static const int32_t x[4] = {320, 453, 320, 257};
  static const int32_t y[4] = {440, 317, 264, 317};
  for (int32_t seat = 0; seat < SEATS; seat++) {
    if (seat_player[seat].riichi_stick != 1) continue;
    // Even seats get the horizontal 80 × 10 stick; odd seats get the vertical 10 × 80 one.
    if (seat % 2 == 0) sheet_copy(SHEET_MARKERS, 0, 260, 80, 10, x[seat], y[seat]);
    else sheet_copy(SHEET_MARKERS, 120, 160, 10, 80, x[seat], y[seat]);
  }
}

void shadow_strip(int32_t x, int32_t y, int32_t w, int32_t h) { sheet_copy(SHEET_BACKGROUND, 80, 0, w, h, x, y); }

void draw_chiicha_marker() {
  if (option.panel_show_chiicha != 1 || chiicha < 0 || chiicha >= SEATS) return;
  static const int32_t x[4] = {206, 511, 474, 169};
  static const int32_t y[4] = {505, 474, 164, 206};
  // The sheet column comes from chiicha and the row from bakaze. A 3-px shadow strip runs down the
  // marker's right edge.
  sheet_copy(SHEET_MARKERS, 40 * chiicha, 40 * bakaze, 40, 40, x[chiicha], y[chiicha]);
  shadow_strip(x[chiicha] + 40, y[chiicha] + 1, 3, 39);
}

void draw_dice() {
  if (option.panel_show_dice != 1 || oya < 0 || oya >= SEATS) return;
  static const int32_t x[4][2] = {{205, 227}, {557, 557}, {473, 495}, {143, 143}};
  static const int32_t y[4][2] = {{546, 546}, {468, 490}, {133, 133}, {200, 222}};
  // Both shadows go down before either die, so no die is covered by a shadow.
  for (int32_t d = 0; d < 2; d++) shadow_strip(x[oya][d] + 20, y[oya][d] + 5, 6, 20);
  for (int32_t d = 0; d < 2; d++)
    sheet_copy(SHEET_MARKERS, 20 * dice_face[d], 160 + 25 * dice_rot[d], 20, 25, x[oya][d], y[oya][d]);
}

struct callout_image {
  int32_t sx, sy, w;
};
// By player.callout 1-10.
constexpr callout_image CALLOUT_IMAGES[11] = {
    {0, 0, 0},     {0, 0, 90},    {90, 0, 90},  {180, 0, 90},  {0, 50, 90},   {90, 50, 90},
    {180, 50, 110}, {270, 0, 140}, {290, 50, 140}, {410, 0, 90}, {430, 50, 150},
};

void draw_callouts() {
  static const int32_t cx[4] = {358, 631, 358, 89};
  static const int32_t cy[4] = {596, 345, 57, 345};
  for (int32_t seat = 0; seat < SEATS; seat++) {
    const int32_t c = seat_player[seat].callout;
    if (c < CALLOUT_RON || c > CALLOUT_NAGASHI) continue;
    const callout_image& im = CALLOUT_IMAGES[c];
    // Each call-out is centred on cx by moving it left by half its width.
    sheet_copy(SHEET_CALLOUT, im.sx, im.sy, im.w, 50, cx[seat] - im.w / 2, cy[seat]);
  }
}

}  // namespace

// The new discard stays displaced while the human decides on it and on the win screen.
bool kawa_slide_held() {
  if (scene_code == SCENE_HUMAN_CLAIM || scene_code == SCENE_HUMAN_CHI_SELECT ||
      scene_code == SCENE_HUMAN_PON_SELECT || scene_code == SCENE_AGARI)
    return true;
  // A ron claim by any seat also holds the slide.
  for (int32_t s = 0; s < SEATS; s++)
    if (seat_player[s].claim == CLAIM_RON) return true;
  return false;
}

void draw_kawa(int32_t seat) { kawa_layout(PASS_TILES, seat, 0); }

void draw_kawa_lagging(int32_t seat, int32_t lag) { kawa_layout(PASS_TILES, seat, lag); }

void draw_kawa_shadows(int32_t seat) { kawa_layout(PASS_SHADOWS, seat, 0); }

void draw_yama(int32_t side) { yama_layout(PASS_TILES, side); }

void draw_yama_shadows(int32_t side) { yama_layout(PASS_SHADOWS, side); }

void draw_open_yama() {
  if (option.show_yama != 1) return;
  // The tints are skipped while dealing and while building the wall.
  const bool tinted = scene_code != SCENE_DEAL && scene_code != SCENE_YAMA_BUILD;
  for (int32_t side = 0; side < 4; side++) {
    for (int32_t i = 0; i <= 16; i++) {
      const int32_t stack = table_stack(side, i);
      const int32_t g = gap_shift(side, stack);
      const int32_t aside = side == 2 && i == 0 && top_first_stack_case() ? 20 : 0;
      for (int32_t level = 0; level <= 1; level++) {
        const int32_t j = yama_index(stack, level);
        const int32_t t = yama[j].hai;
        if (t == 0) continue;
        int32_t id = SHEET_HAI_SMALL;
        if (tinted) {
          // Revealed indicators are drawn pink. Tiles with index above 51 and below 122 -
          // kan_count whose index mod 4 equals yama_turn_offset are drawn blue.
          if (revealed_indicator(j) != 0) id = SHEET_HAI_SMALL_PINK;
          else if (j > 51 && j < 122 - kan_count && j % 4 == yama_turn_offset) id = SHEET_HAI_SMALL_BLUE;
        }
        // The sheet column comes from hai_cell_column and the row from t / 10.
        const int32_t c = hai_cell_column(t, yama[j].aka), r = t / 10;
        switch (side) {
          case 0: sheet_copy(id, 32 * c, 40 * r, 32, 39, 621 - 31 * i + g, level == 0 ? 588 : 626); break;
          case 1: sheet_copy(id, 320 + 40 * r, 32 * c, 39, 32, level == 0 ? 598 : 636, 57 + 31 * i - g); break;
          case 2: sheet_copy(id, 32 * c, 161 + 40 * r, 32, 39, 67 + 31 * i - g - aside, level == 0 ? 87 : 49); break;
          default: sheet_copy(id, 481 + 40 * r, 32 * c, 39, 32, level == 0 ? 83 : 45, 625 - 31 * i + g); break;
        }
      }
    }
  }
}

int32_t center_score_value(int32_t seat, int32_t difference_view) {
  if (seat < 0 || seat >= SEATS) return 0;
  const int32_t ten = seat_player[seat].ten;
  if (seat == 0 || difference_view == 0) return ten;
  // Other seats show their lead over seat 0, with both scores cut to tens: 31000 against 25000
  // gives 6000. Integer division truncates toward zero, so a negative score is cut toward zero
  // too.
  return ten / 10 * 10 - seat_player[0].ten / 10 * 10;
}

bool center_panel_hovered() {
  // The hover area is the panel rectangle, x 270-450 and y 277-437. It counts only while scores
  // are shown.
  return option.panel_show_ten == 1 && mouse_x >= 270 && mouse_x <= 450 && mouse_y >= 277 && mouse_y <= 437;
}

void draw_center_panel() {
  draw_box(1, 270, 277, 9, 8);
  draw_round_and_sticks();
  // The difference view shows while the panel is hovered or while score_hover_frames is above 0.
  draw_seat_boxes(center_panel_hovered() || score_hover_frames > 0);
  draw_riichi_sticks();
  draw_chiicha_marker();
  draw_dice();
  draw_callouts();
}
