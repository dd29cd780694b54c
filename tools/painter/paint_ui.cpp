// The plain and text sheets: digits, table background, boxes, centre-panel glyphs, name
// plates, markers, call-outs, result glyphs, rule tables, buttons, banners and point tables.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tools/painter/painter.h"

namespace sheets {

namespace {

const Rgb kWhite = rgb8(255, 255, 255);
const Rgb kBlack = rgb8(0, 0, 0);
const Rgb kInk = rgb8(20, 20, 28);
const Rgb kGreyLine = rgb8(120, 120, 120);
const Rgb kRed = rgb8(204, 24, 32);
const Rgb kDarkRed = rgb8(160, 16, 24);
const Rgb kTable = rgb8(14, 94, 54);
const Rgb kShadow = rgb8(6, 46, 26);
const Rgb kGold = rgb8(224, 184, 72);
const Rgb kStickWhite = rgb8(246, 246, 240);

const char* const kWinds[4] = {"東", "南", "西", "北"};

// Formats v in decimal; 16 bytes hold any 32-bit int with its sign and terminator, and the result
// is copied into the returned string before buf goes out of scope.
std::string num(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", v);
  return buf;
}

// --- 122: digits -------------------------------------------------------------------------

void paint_digits(Sheet& s) {
  cairo_t* cr = s.cr;
  TextStyle st;
  st.size = 14;
  st.color = kBlack;
  st.ref = "0";
  st.bold = 0.3;
  // Ten digit cells, each 10 x 15, side by side from x 0: digit k covers x 10k to 10k + 9, so the
  // row ends at x 100.
  for (int k = 0; k < 10; ++k) {
    fill_rect(cr, 10 * k, 0, 10, 15, kWhite);
    draw_text(cr, 10 * k, 0, 10, 15, num(k), st);
  }
  // A white cell at x 100 carries a thin centred horizontal bar.
  fill_rect(cr, 100, 0, 10, 15, kWhite);
  fill_rect(cr, 102, 7, 6, 1.6, kBlack);
  // The decimal point sits on the digits' baseline.
  fill_rect(cr, 110, 0, 4, 15, kWhite);
  fill_rect(cr, 111, 10.5, 2, 2, kBlack);

  // The time-limit frame: only its top row (20) and bottom row (39) differ, since it is
  // drawn twice, one row apart, to make a taller frame.
  const Rgb kClockField = rgb8(18, 18, 22);
  const Rgb kClockRim = rgb8(210, 210, 200);
  fill_rect(cr, 0, 20, 49, 20, kClockField);
  fill_rect(cr, 0, 20, 49, 1, kClockRim);
  fill_rect(cr, 0, 39, 49, 1, kClockRim);
  fill_rect(cr, 0, 20, 1, 20, kClockRim);
  fill_rect(cr, 48, 20, 1, 20, kClockRim);
  fill_rect(cr, 2, 21, 1, 18, rgb8(90, 90, 90));
  fill_rect(cr, 46, 21, 1, 18, rgb8(90, 90, 90));
  TextStyle big;
  big.size = 19;
  big.color = rgb8(255, 214, 70);
  big.ref = "0";
  big.bold = 0.5;
  // Gold digits for the time-limit display, each 12 x 20 on the frame's dark field, starting right
  // after the 49-pixel frame: digit d starts at x 50 + 12d, so 9 starts at 158.
  for (int d = 0; d < 10; ++d) {
    fill_rect(cr, 50 + 12 * d, 20, 12, 20, kClockField);
    draw_text(cr, 50 + 12 * d, 20, 12, 20, num(d), big);
  }
}

// --- 123, 124, 125: background, white block, boxes ----------------------------------------

// A small deterministic generator for the mat's texture.
struct Lcg {
  // The full 32-bit state; unsigned overflow wraps it modulo 2^32. It must be seeded by the
  // caller, as paint_background does with a brace initialiser.
  uint32_t state;
  uint32_t next() {
    // Keeps only bits 8 to 23 of the new state, so next returns 0 to 65535.
    state = state * 1103515245u + 12345u;
    return (state >> 8) & 0xFFFF;
  }
  // Maps next onto 0.0 to 1.0 inclusive.
  double unit() { return next() / 65535.0; }
};

void paint_background(Sheet& s) {
  cairo_t* cr = s.cr;
  // A flat table square at (0, 0) and a darker strip at x 80 are drawn with cairo; the noisy mat
  // is written straight into the pixel buffer below them, at rows 80 to 151.
  fill_rect(cr, 0, 0, 72, 72, kTable);
  fill_rect(cr, 80, 0, 10, 46, kShadow);

  // The mat: felt-like noise that wraps at 72 pixels, so the squares tile seamlessly.
  const int N = 72;
  // A fixed seed makes the texture the same on every run. The lattice values and then the
  // per-pixel grain are drawn from this one generator in that order, so adding or reordering any
  // rng call changes the whole picture.
  Lcg rng{20240611u};
  double field[N][N] = {};
  // Three octaves of value noise with lattice spacings 24, 12 and 6 pixels. Each spacing divides
  // 72, so every octave has a whole number of lattice points across the square (g = 3, 6 or 12).
  const int cells[3] = {24, 12, 6};
  const double amp[3] = {0.45, 0.3, 0.2};
  for (int o = 0; o < 3; ++o) {
    int g = N / cells[o];
    std::vector<double> lattice(g * g);
    // Each lattice point gets a random value in -1 to 1.
    for (double& v : lattice) v = rng.unit() * 2 - 1;
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        double fx = double(x) / cells[o], fy = double(y) / cells[o];
        int x0 = int(fx), y0 = int(fy);
        double tx = fx - x0, ty = fy - y0;
        // Smoothstep easing (3t^2 - 2t^3) flattens the blend near lattice points, so the cell
        // borders do not show.
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        // Indices wrap modulo g, so the right and bottom edges blend back into column and row 0.
        // That makes the texture tile. Example: with spacing 24 and x = 71, x0 = 2, and its right
        // neighbour 3 wraps to lattice column 0, which is the left edge's value.
        auto at = [&](int i, int j) { return lattice[(j % g) * g + (i % g)]; };
        double a = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
        double b = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
        field[y][x] += amp[o] * (a * (1 - ty) + b * ty);
      }
  }
  // Cairo must flush pending drawing before the pixel data is touched directly. mark_dirty
  // afterwards tells cairo the data changed behind its back.
  cairo_surface_flush(s.surface);
  unsigned char* data = cairo_image_surface_get_data(s.surface);
  int stride = cairo_image_surface_get_stride(s.surface);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      double grain = rng.unit() * 2 - 1;
      // The octave amplitudes sum to 0.95, so v stays within about -0.97 to 0.97. The clamps only
      // guard the byte range. Red then spans roughly 10 to 30 around 20.
      double v = 0.7 * field[y][x] + 0.3 * grain;
      int r = std::clamp(int(std::lround(20 + 10 * v)), 0, 255);
      int g = std::clamp(int(std::lround(104 + 24 * v)), 0, 255);
      int b = std::clamp(int(std::lround(62 + 15 * v)), 0, 255);
      // Each pixel is one 32-bit word, 4 bytes per column and stride bytes per row, placed at row
      // 80 + y. Red goes in bits 16 to 23, green in bits 8 to 15 and blue in the low byte.
      auto* p = reinterpret_cast<uint32_t*>(data + (80 + y) * stride + 4 * x);
      *p = (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    }
  cairo_surface_mark_dirty(s.surface);
}

void paint_white(Sheet& s) { fill_rect(s.cr, 0, 0, 72, 72, kWhite); }

void paint_box(Sheet& s) {
  cairo_t* cr = s.cr;
  // Style 0: white field, black rim. Style 1: black field, grey rim. Each style is one
  // 60 x 60 box whose nine 20 x 20 pieces tile to any size.
  fill_rect(cr, 0, 0, 60, 60, kWhite);
  set_color(cr, kBlack);
  cairo_set_line_width(cr, 2);
  // The rim is inset 4 pixels, so each 20 x 20 corner piece holds a full rounded corner.
  rounded_rect_path(cr, 4, 4, 52, 52, 6);
  cairo_stroke(cr);
  fill_rect(cr, 60, 0, 60, 60, kBlack);
  set_color(cr, rgb8(150, 150, 150));
  cairo_set_line_width(cr, 1);
  // The half-pixel offsets centre the 1-pixel line on a pixel row and column, so it renders sharp
  // rather than smeared over two pixels.
  rounded_rect_path(cr, 63.5, 3.5, 53, 53, 5);
  cairo_stroke(cr);
}

// --- 132: centre-panel glyphs (white on black) --------------------------------------------

// The 1000-point (red dot) or 100-point (black dots) stick, upright in a w x h box.
void stick_icon(cairo_t* cr, double x, double y, double w, double h, bool thousand, Rgb field) {
  fill_rect(cr, x, y, w, h, field);
  // The stick is half the box width but never wider than 5. In the 10 x 20 boxes used here that
  // gives sw = 5, centred with 1.5 pixels of margin top and bottom.
  double sw = std::min(w * 0.5, 5.0);
  rounded_rect_path(cr, x + (w - sw) / 2, y + 1.5, sw, h - 3, sw / 2);
  set_color(cr, kStickWhite);
  // fill_preserve keeps the rounded path so the same outline can be stroked in grey.
  cairo_fill_preserve(cr);
  set_color(cr, kGreyLine);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  double cx = x + w / 2;
  if (thousand) {
    set_color(cr, kRed);
    cairo_arc(cr, cx, y + h / 2, sw * 0.32, 0, 2 * M_PI);
    cairo_fill(cr);
  } else {
    set_color(cr, kBlack);
    // Four small dots at fixed fractions of the height; each arc is filled on its own, so the dots
    // never join into one path.
    for (double f : {0.25, 0.42, 0.58, 0.75}) {
      cairo_arc(cr, cx, y + h * f, sw * 0.16, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
}

// A digit, minus, plus or times sign, white on black, upright in a 10 x 20 box.
void panel_char(cairo_t* cr, const std::string& text) {
  TextStyle st;
  st.size = 16;
  st.color = kWhite;
  st.ref = "0";
  st.bold = 0.35;
  if (text == "-") {
    fill_rect(cr, 2, 9.2, 6, 1.6, kWhite);
  } else if (text == "+") {
    fill_rect(cr, 1.5, 9.2, 7, 1.6, kWhite);
    fill_rect(cr, 4.2, 6.5, 1.6, 7, kWhite);
  } else if (text == "x") {
    set_color(cr, kWhite);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 2, 7);
    cairo_line_to(cr, 8, 13);
    cairo_move_to(cr, 8, 7);
    cairo_line_to(cr, 2, 13);
    cairo_stroke(cr);
  } else {
    draw_text(cr, 0, 0, 10, 20, text, st);
  }
}

void paint_kyoku_glyphs(Sheet& s) {
  cairo_t* cr = s.cr;
  fill_rect(cr, 0, 0, 200, 100, kBlack);
  const char* const kNumerals[4] = {"一", "二", "三", "四"};
  for (int i = 0; i < 4; ++i) {
    // The header row is drawn upright, in 20 x 20 cells. The four winds come first, then four
    // numerals from x 80, the 局 glyph at x 160, and the two sticks at x 180 and 190. Each glyph is
    // passed a reference glyph, 東 or 四 or itself, which is the same for a whole group.
    draw_glyph_ref(cr, 20 * i + 2, 2, 16, 16, kWinds[i], "東", kWhite, 0.5);
    draw_glyph_ref(cr, 80 + 20 * i + 2, 2, 16, 16, kNumerals[i], "四", kWhite, 0.5);
  }
  draw_glyph_ref(cr, 162, 2, 16, 16, "局", "局", kWhite, 0.5);
  stick_icon(cr, 180, 0, 10, 20, true, kBlack);
  stick_icon(cr, 190, 0, 10, 20, false, kBlack);

  // Rows 20, 40, 60, 80: the glyphs of seats 0-3, each turned to read from its seat.
  const int kQuarters[4] = {0, 3, 2, 1};
  for (int seat = 0; seat < 4; ++seat) {
    int y = 20 + 20 * seat;
    int q = kQuarters[seat];
    for (int oya = 0; oya < 4; ++oya) {
      begin_turned(cr, 20 * oya, y, 20, 20, q);
      // Seat wind relative to the dealer. Seat 1 with dealer 0 gives index 1 (南), and seat 0 with
      // dealer 1 gives (0 - 1 + 4) % 4 = 3 (北).
      draw_glyph_ref(cr, 2, 2, 16, 16, kWinds[(seat - oya + 4) % 4], "東", kWhite, 0.5);
      cairo_restore(cr);
    }
    // Seats 1 and 3 are turned a quarter, so a 10 x 20 glyph needs a 20 x 10 cell. Their digits
    // fill two rows of five: d = 7 lands at x 120, y + 10. Seats 0 and 2 keep one row of ten
    // 10-wide cells.
    bool side = seat == 1 || seat == 3;
    for (int d = 0; d < 10; ++d) {
      if (side)
        begin_turned(cr, 80 + 20 * (d % 5), y + 10 * (d / 5), 20, 10, q);
      else
        begin_turned(cr, 80 + 10 * d, y, 10, 20, q);
      panel_char(cr, num(d));
      cairo_restore(cr);
    }
    if (side) {
      begin_turned(cr, 180, y, 20, 10, q);
      panel_char(cr, "-");
      cairo_restore(cr);
      begin_turned(cr, 180, y + 10, 20, 10, q);
      panel_char(cr, "+");
      cairo_restore(cr);
    } else {
      begin_turned(cr, 180, y, 10, 20, q);
      panel_char(cr, "-");
      cairo_restore(cr);
      begin_turned(cr, 190, y, 10, 20, q);
      // Only seat 0's row gets the times sign; seats 1 to 3 get a plus in that slot.
      panel_char(cr, seat == 0 ? "x" : "+");
      cairo_restore(cr);
    }
  }
}

// --- 133, 134: name plates ---------------------------------------------------------------

void name_plate(cairo_t* cr, int chara_id) {
  // Upright 80 x 20.
  fill_rect(cr, 0, 0, 80, 20, kBlack);
  TextStyle st;
  st.size = 14;
  st.color = kWhite;
  // pad and bold are passed to draw_text, whose handling of them is not shown here.
  st.pad = 3;
  st.bold = 0.25;
  draw_text(cr, 0, 0, 80, 20, chara_label(chara_id), st);
}

void paint_name_plates(Sheet& s) {
  // The 40 plates fill four columns of ten. Upright copies come first, then copies turned half
  // round 200 pixels lower. Id 23, for example, goes to x 160, y 60 and x 160, y 260.
  for (int id = 0; id < 40; ++id) {
    begin_turned(s.cr, 80 * (id / 10), 20 * (id % 10), 80, 20, 0);
    name_plate(s.cr, id);
    cairo_restore(s.cr);
    begin_turned(s.cr, 80 * (id / 10), 200 + 20 * (id % 10), 80, 20, 2);
    name_plate(s.cr, id);
    cairo_restore(s.cr);
  }
}

void paint_name_plates_side(Sheet& s) {
  for (int id = 0; id < 40; ++id) {
    // Side copies are 20 x 80 cells. Turn 3 fills the left half and turn 1 fills the right half,
    // from x 200, with columns and rows swapped from the upright layout.
    begin_turned(s.cr, 20 * (id % 10), 80 * (id / 10), 20, 80, 3);
    name_plate(s.cr, id);
    cairo_restore(s.cr);
    begin_turned(s.cr, 200 + 20 * (id % 10), 80 * (id / 10), 20, 80, 1);
    name_plate(s.cr, id);
    cairo_restore(s.cr);
  }
}

// --- 135: markers ------------------------------------------------------------------------

void die_face(cairo_t* cr, int x, int y, int face, int rot) {
  // The top of the die (20 x 20) over its front side (20 x 5).
  fill_rect(cr, x, y, 20, 25, rgb8(110, 110, 110));
  fill_rect(cr, x + 1, y + 1, 18, 18, rgb8(252, 252, 250));
  fill_rect(cr, x + 1, y + 20, 18, 4, rgb8(196, 196, 192));
  // kPips[face] lists face + 1 pip centres as fractions of the 18-pixel top. Unused entries stay
  // zero and are never read, because the loop stops at n.
  static const double kPips[6][6][2] = {
      {{0.5, 0.5}},
      {{0.27, 0.27}, {0.73, 0.73}},
      {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}},
      {{0.28, 0.28}, {0.72, 0.28}, {0.28, 0.72}, {0.72, 0.72}},
      {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
      {{0.28, 0.22}, {0.72, 0.22}, {0.28, 0.5}, {0.72, 0.5}, {0.28, 0.78}, {0.72, 0.78}},
  };
  int n = face + 1;
  // Only the pips are turned, so the grey body and the lighter front band stay in place. Rot
  // changes the layout on asymmetric faces such as 2, 3 and 6.
  begin_turned(cr, x + 1, y + 1, 18, 18, rot);
  for (int i = 0; i < n; ++i) {
    double px = kPips[face][i][0] * 18, py = kPips[face][i][1] * 18;
    // The one-pip face gets a single large red pip; all other faces use small black pips.
    double r = n == 1 ? 3.6 : 1.8;
    set_color(cr, n == 1 ? kRed : kBlack);
    cairo_arc(cr, px, py, r, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A riichi stick filling its box: white with a red dot in the middle.
void riichi_stick(cairo_t* cr, int x, int y, int w, int h) {
  fill_rect(cr, x, y, w, h, kGreyLine);
  fill_rect(cr, x + 1, y + 1, w - 2, h - 2, kStickWhite);
  set_color(cr, kRed);
  // The dot radius is 30% of the shorter side, so the dot fits whether the stick lies upright (10
  // x 80) or flat (80 x 10).
  cairo_arc(cr, x + w / 2.0, y + h / 2.0, std::min(w, h) * 0.3, 0, 2 * M_PI);
  cairo_fill(cr);
}

// The AI arrow: a down-pointing arrow with hard edges, since it is drawn through a mask.
bool arrow_inside(int px, int py) {
  // Each pixel is tested at its centre. The shaft spans x 5 to 11 and y 1 to 8; the head is a
  // triangle from y 7 to 15 around x = 8.
  double x = px + 0.5, y = py + 0.5;
  if (y >= 1 && y <= 8 && x >= 5 && x <= 11) return true;  // shaft
  if (y >= 7 && y <= 15) {                                  // head
    // The half-width shrinks linearly from 7.5 at y 7 to 0 at the tip, y 15. Example: row 11 has
    // centre y 11.5, so half = 7.5 * 3.5 / 8 ≈ 3.28, and pixel columns 5 to 10 are inside.
    double half = 7.5 * (15 - y) / 8;
    return std::fabs(x - 8) <= half;
  }
  return false;
}

bool arrow_edge(int px, int py) {
  if (!arrow_inside(px, py)) return false;
  // A pixel is edge when it is inside and has a 4-neighbour outside, or when it lies on the border
  // of the 16 x 16 square. Neighbours at -1 or 16 fall outside the shape, because arrow_inside
  // tests coordinates and not array bounds.
  return !arrow_inside(px - 1, py) || !arrow_inside(px + 1, py) || !arrow_inside(px, py - 1) ||
         !arrow_inside(px, py + 1) || px == 0 || px == 15 || py == 0 || py == 15;
}

void paint_markers(Sheet& s) {
  cairo_t* cr = s.cr;
  const int kQuarters[4] = {0, 3, 2, 1};
  // A 4 x 4 grid of 40-pixel markers, with wind down the rows and seat across the columns. Each
  // marker has a dark and red double rim around a cream face, and its glyph is turned to face its
  // seat.
  for (int wind = 0; wind < 4; ++wind)
    for (int seat = 0; seat < 4; ++seat) {
      int x = 40 * seat, y = 40 * wind;
      fill_rect(cr, x, y, 40, 40, rgb8(70, 12, 12));
      fill_rect(cr, x + 1, y + 1, 38, 38, rgb8(150, 30, 30));
      fill_rect(cr, x + 4, y + 4, 32, 32, rgb8(70, 12, 12));
      fill_rect(cr, x + 5, y + 5, 30, 30, rgb8(250, 244, 226));
      begin_turned(cr, x + 5, y + 5, 30, 30, kQuarters[seat]);
      draw_glyph_ref(cr, 3, 3, 24, 24, kWinds[wind], "東", rgb8(150, 14, 20), 0.9);
      cairo_restore(cr);
    }
  for (int rot = 0; rot < 4; ++rot)
    for (int face = 0; face < 6; ++face) die_face(cr, 20 * face, 160 + 25 * rot, face, rot);
  // One upright (10 x 80) and one flat (80 x 10) riichi stick.
  riichi_stick(cr, 120, 160, 10, 80);
  riichi_stick(cr, 0, 260, 80, 10);

  // Arrows: red picture, mask (white where transparent), light-blue picture.
  const Rgb kArrowRed = rgb8(236, 40, 40), kArrowRedEdge = rgb8(120, 0, 0);
  const Rgb kArrowBlue = rgb8(120, 200, 255), kArrowBlueEdge = rgb8(16, 70, 150);
  for (int py = 0; py < 16; ++py)
    for (int px = 0; px < 16; ++px) {
      bool in = arrow_inside(px, py), edge = arrow_edge(px, py);
      // Each pixel is a 1 x 1 fill, so the three 16 x 16 pictures stack at y 160, 176 and 192 with
      // no anti-aliasing. Outside the arrow the pictures are black. The mask is black inside and
      // white outside.
      fill_rect(cr, 130 + px, 160 + py, 1, 1, in ? (edge ? kArrowRedEdge : kArrowRed) : kBlack);
      fill_rect(cr, 130 + px, 176 + py, 1, 1, in ? kBlack : kWhite);
      fill_rect(cr, 130 + px, 192 + py, 1, 1, in ? (edge ? kArrowBlueEdge : kArrowBlue) : kBlack);
    }
}

// --- 136: call-outs and result titles ------------------------------------------------------

void callout(cairo_t* cr, const LabelCell& l, Rgb text_color) {
  const Rect& r = l.rect;
  fill_rect(cr, r.x, r.y, r.w, r.h, rgb8(150, 110, 30));
  // A vertical gradient from dark brown-grey to near black, inset 2 pixels inside the gold rim.
  // The pattern is destroyed once the fill has used it.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, r.y, 0, r.y + r.h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.18, 0.16, 0.14);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.04, 0.04, 0.04);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, r.x + 2, r.y + 2, r.w - 4, r.h - 4);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  TextStyle st;
  st.size = 34;
  st.color = text_color;
  st.pad = 6;
  st.bold = 1.0;
  // A black outline around the large bold text.
  st.outline = kBlack;
  st.outline_width = 1.5;
  draw_text(cr, r.x, r.y, r.w, r.h, l.text, st);
}

void title_cell(cairo_t* cr, const Rect& r, const std::string& text, double size) {
  fill_rect(cr, r.x, r.y, r.w, r.h, kWhite);
  TextStyle st;
  st.size = size;
  st.color = kInk;
  st.pad = 4;
  st.bold = 0.8;
  draw_text(cr, r.x, r.y, r.w, r.h, text, st);
}

// A small mouse: body, buttons and cable, in a w x h box at (x, y).
void mouse_icon(cairo_t* cr, double x, double y, double w, double h, Rgb ink, Rgb left_button) {
  double bw = w * 0.62, bh = h * 0.72;
  // The body is 62% of the width and 72% of the height, centred across and sitting just above the
  // box's bottom. The cable curves from the body's top centre up toward the top-right of the box.
  double bx = x + (w - bw) / 2, by = y + h - bh - h * 0.04;
  set_color(cr, ink);
  cairo_set_line_width(cr, 1.1);
  cairo_move_to(cr, x + w / 2, by);
  cairo_curve_to(cr, x + w / 2, by - h * 0.15, x + w * 0.75, y + h * 0.12, x + w * 0.7, y + h * 0.02);
  cairo_stroke(cr);
  rounded_rect_path(cr, bx, by, bw, bh, bw * 0.45);
  set_color(cr, kWhite);
  cairo_fill_preserve(cr);
  set_color(cr, ink);
  cairo_stroke(cr);
  // The left button, lit: "click".
  cairo_save(cr);
  rounded_rect_path(cr, bx, by, bw, bh, bw * 0.45);
  // Clipping to the body outline keeps the lit left-button fill inside the rounded corners. save
  // and restore drop the clip before the divider lines are drawn.
  cairo_clip(cr);
  fill_rect(cr, bx, by, bw / 2, bh * 0.42, left_button);
  cairo_restore(cr);
  set_color(cr, ink);
  cairo_move_to(cr, bx, by + bh * 0.42);
  cairo_line_to(cr, bx + bw, by + bh * 0.42);
  // One line across the body at 42% of its height and one down its centre above that line split
  // off the two buttons.
  cairo_move_to(cr, bx + bw / 2, by);
  cairo_line_to(cr, bx + bw / 2, by + bh * 0.42);
  cairo_stroke(cr);
}

void result_button(cairo_t* cr, int x, int y, const char* text) {
  fill_rect(cr, x, y, 140, 60, rgb8(40, 40, 40));
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 60);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.88, 0.9);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, x + 2, y + 2, 136, 56);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The mouse sits in the left part of the button, and the label is centred in the 104 pixels to
  // its right.
  mouse_icon(cr, x + 10, y + 14, 22, 32, kInk, kRed);
  TextStyle st;
  st.size = 20;
  st.color = kInk;
  st.bold = 0.6;
  st.pad = 6;
  draw_text(cr, x + 34, y, 104, 60, text, st);
}

void paint_callout(Sheet& s) {
  cairo_t* cr = s.cr;
  const Rgb kWin = rgb8(255, 86, 70), kCall = rgb8(255, 236, 150), kRiichi = rgb8(255, 170, 60);
  // Colour per call-out index. Entry 0 is never used, because the loop runs c from 1 to 10.
  const Rgb kColours[11] = {kWhite, kWin, kCall, kCall, kCall, kWin, kRiichi,
                            rgb8(190, 190, 190), rgb8(140, 230, 255), rgb8(220, 150, 255), kGold};
  for (int c = 1; c <= 10; ++c) callout(cr, callout_label(c), kColours[c]);

  // Each abortive-draw title comes with its own rect; the two cells after it are placed at fixed
  // positions.
  for (int k = kAbortiveFirst; k <= kAbortiveLast; ++k) title_cell(cr, abortive_title(k).rect, abortive_title(k).text, 24);
  title_cell(cr, {280, 140, 70, 40}, "流局", 24);
  title_cell(cr, {350, 140, 70, 40}, "錯和", 24);

  // The tile-status legend: three swatches in the colours of the small faces.
  fill_rect(cr, 420, 100, 140, 80, kWhite);
  stroke_rect(cr, 420, 100, 140, 80, kBlack, 1);
  const Rgb kSwatch[3] = {rgb8(248, 244, 229), rgb8(174, 210, 229), rgb8(248, 181, 183)};
  const char* const kLegend[3] = {"安全牌", "たぶん安全", "危険牌"};
  TextStyle st;
  st.size = 14;
  st.color = kInk;
  st.align = Align::Left;
  st.bold = 0.3;
  for (int i = 0; i < 3; ++i) {
    // Rows are 24.5 pixels apart inside the 80-high legend box. Each swatch gets a 1-pixel dark
    // rim, and its label sits to its right.
    double y = 104 + 24.5 * i;
    fill_rect(cr, 428, y + 3, 22, 18, rgb8(88, 80, 64));
    fill_rect(cr, 429, y + 4, 20, 16, kSwatch[i]);
    draw_text(cr, 458, y, 98, 24, kLegend[i], st);
  }
  // The suji dot sample: its right part lies under the text picture beside it, so the dot
  // keeps to the left.
  fill_rect(cr, 540, 20, 30, 30, kWhite);
  fill_rect(cr, 540, 20, 30, 1, kBlack);
  fill_rect(cr, 540, 49, 30, 1, kBlack);
  fill_rect(cr, 540, 20, 1, 30, kBlack);
  set_color(cr, kBlack);
  cairo_arc(cr, 550, 35, 4.2, 0, 2 * M_PI);
  cairo_fill(cr);
  for (int mode = 2; mode <= 6; ++mode) {
    const Rect& r = status_caption(mode).rect;
    fill_rect(cr, r.x, r.y, r.w, r.h, kWhite);
    stroke_rect(cr, r.x, r.y, r.w, r.h, kBlack, 1);
    // The captions copy the legend style but are centred and more heavily padded.
    TextStyle cs = st;
    cs.align = Align::Center;
    cs.pad = 12;
    draw_text(cr, r.x, r.y, r.w, r.h, status_caption(mode).text, cs);
  }

  result_button(cr, 0, 240, "次の局へ");
  result_button(cr, 140, 240, "対局終了");
  result_button(cr, 280, 240, "次の結果へ");
}

// --- 137: result glyphs --------------------------------------------------------------------

void result_digit(cairo_t* cr, int x, int y, const std::string& text) {
  fill_rect(cr, x, y, 10, 20, kWhite);
  // The plus and minus are drawn as bars, so they match the panel glyphs. An empty text leaves a
  // plain white cell, which paint_result uses at x 320.
  if (text == "+") {
    fill_rect(cr, x + 1.5, y + 9.2, 7, 1.6, kInk);
    fill_rect(cr, x + 4.2, y + 6.5, 1.6, 7, kInk);
  } else if (text == "-") {
    fill_rect(cr, x + 1.5, y + 9.2, 7, 1.6, kInk);
  } else if (!text.empty()) {
    TextStyle st;
    st.size = 17;
    st.color = kInk;
    st.ref = "0";
    st.bold = 0.45;
    draw_text(cr, x, y, 10, 20, text, st);
  }
}

void arrow_button(cairo_t* cr, int x, int y, int dir, Rgb c) {
  fill_rect(cr, x, y, 20, 20, kWhite);
  // Must be closed by cairo_restore, as at the end. Both the rounded frame and the triangle are
  // drawn in the turned 20 x 20 space.
  begin_turned(cr, x, y, 20, 20, dir);
  // Drawn pointing up, then turned: 0 up, 1 right, 2 down, 3 left.
  rounded_rect_path(cr, 1, 1, 18, 18, 4);
  set_color(cr, c);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 10, 4);
  cairo_line_to(cr, 16, 14);
  cairo_line_to(cr, 4, 14);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void paint_yaku_strip(cairo_t* cr, int x, int y, int yaku) {
  const YakuStrip& strip = yaku_strip_of(yaku);
  fill_rect(cr, x, y, 170, 20, kWhite);
  TextStyle st;
  st.size = 16;
  st.color = kInk;
  st.align = Align::Left;
  st.pad = 3;
  st.bold = 0.35;
  // The han digits of the panel cover the strip from x 122 on, so the name keeps left of it.
  draw_text(cr, x, y, 120, 20, strip.name, st);
}

namespace {

void paint_result(Sheet& s) {
  cairo_t* cr = s.cr;
  // Each strip is drawn at the position stored in that strip.
  for (const YakuStrip& strip : yaku_strips()) paint_yaku_strip(cr, strip.x, strip.y, strip.yaku);

  const struct {
    int x, w;
    const char* name;
  } kLimits[6] = {{0, 40, "満貫"}, {40, 40, "跳満"}, {80, 40, "倍満"}, {120, 60, "三倍満"}, {180, 80, "数え役満"}, {260, 40, "役満"}};
  TextStyle lim;
  lim.size = 17;
  lim.color = kRed;
  lim.bold = 0.5;
  for (auto& l : kLimits) {
    fill_rect(cr, l.x, 440, l.w, 20, kWhite);
    draw_text(cr, l.x, 440, l.w, 20, l.name, lim);
  }
  const char* const kUnits[4] = {"符", "翻", "点", "位"};
  TextStyle unit;
  unit.size = 16;
  unit.color = kInk;
  unit.bold = 0.4;
  for (int i = 0; i < 4; ++i) {
    fill_rect(cr, 300 + 20 * i, 440, 20, 20, kWhite);
    draw_text(cr, 300 + 20 * i, 440, 20, 20, kUnits[i], unit);
  }
  title_cell(cr, {380, 440, 120, 40}, "対局結果", 26);

  // Result digits 0 to 9 span x 200 to 299 on the row below the limit names. The signs and the
  // blank cell follow.
  for (int d = 0; d < 10; ++d) result_digit(cr, 200 + 10 * d, 460, num(d));
  result_digit(cr, 300, 460, "+");
  result_digit(cr, 310, 460, "-");
  result_digit(cr, 320, 460, "");
  stick_icon(cr, 360, 460, 10, 20, true, kWhite);
  stick_icon(cr, 370, 460, 10, 20, false, kWhite);

  // Rule pieces: left end, middle, right end of a thin horizontal rule.
  for (int i = 0; i < 3; ++i) fill_rect(cr, 330 + 10 * i, 470, 10, 10, kWhite);
  const Rgb kRule = rgb8(90, 90, 90);
  fill_rect(cr, 333, 474, 27, 2, kRule);
  fill_rect(cr, 350, 474, 7, 2, kRule);
  fill_rect(cr, 332, 473, 2, 4, kRule);
  fill_rect(cr, 356, 473, 2, 4, kRule);

  const Rgb kLightBlue = rgb8(110, 176, 236), kDarkBlue = rgb8(20, 48, 150);
  // Maps each slot to the quarter turns arrow_button expects, so the four slots read up, down,
  // left, right. Light-blue copies come first from x 340, then dark-blue ones from x 420.
  const int kDirs[4] = {0, 2, 3, 1};  // up, down, left, right
  for (int i = 0; i < 4; ++i) {
    arrow_button(cr, 340 + 20 * i, 420, kDirs[i], kLightBlue);
    arrow_button(cr, 420 + 20 * i, 420, kDirs[i], kDarkBlue);
  }
}

// --- 138, 144: tables --------------------------------------------------------------------

struct Grid {
  cairo_t* cr;
  double x, y;
  std::vector<double> cols;  // column widths
  std::vector<double> rows;  // row heights

  // The left edge of column c is x plus the widths of the columns before it. cx(cols.size()) is
  // the right edge. With widths {50, 45, 45, 45, 45} at x 400, cx(3) = 540.
  double cx(int c) const {
    double v = x;
    for (int i = 0; i < c; ++i) v += cols[i];
    return v;
  }
  // The top edge of row r, summed the same way as cx from the row heights.
  double ry(int r) const {
    double v = y;
    for (int i = 0; i < r; ++i) v += rows[i];
    return v;
  }
  void lines(Rgb c) const {
    set_color(cr, c);
    cairo_set_line_width(cr, 1);
    double w = cx(int(cols.size())) - x, h = ry(int(rows.size())) - y;
    for (size_t i = 0; i <= cols.size(); ++i) {
      // Lines are put on half pixels, so each 1-pixel line covers exactly one pixel column. The
      // last line is moved back 1 pixel so it stays inside the box's last pixel rather than just
      // past it.
      double px = std::floor(cx(int(i))) + 0.5;
      if (i == cols.size()) px -= 1;
      cairo_move_to(cr, px, y);
      cairo_line_to(cr, px, y + h);
    }
    for (size_t j = 0; j <= rows.size(); ++j) {
      double py = std::floor(ry(int(j))) + 0.5;
      if (j == rows.size()) py -= 1;
      cairo_move_to(cr, x, py);
      cairo_line_to(cr, x + w, py);
    }
    cairo_stroke(cr);
  }
  // Cell ranges are half-open: c0..c1 and r0..r1 cover columns c0 to c1 - 1 and rows r0 to r1 - 1,
  // so a span of several cells is one call.
  void shade(int c0, int r0, int c1, int r1, Rgb col) const {
    fill_rect(cr, cx(c0), ry(r0), cx(c1) - cx(c0), ry(r1) - ry(r0), col);
  }
  void text(int c0, int r0, int c1, int r1, const std::string& t, const TextStyle& st) const {
    draw_text(cr, cx(c0), ry(r0), cx(c1) - cx(c0), ry(r1) - ry(r0), t, st);
  }
};

const Rgb kHead = rgb8(226, 236, 248);
const Rgb kRowHead = rgb8(240, 240, 232);

void paint_tables(Sheet& s) {
  cairo_t* cr = s.cr;
  TextStyle name;
  name.size = 14;
  name.color = kInk;
  name.align = Align::Left;
  name.pad = 4;
  name.bold = 0.3;
  for (int id = 0; id < 40; ++id) {
    // The name list uses four columns of ten 100 x 20 rows, the same id layout as the name plates
    // but wider.
    int x = 100 * (id / 10), y = 20 * (id % 10);
    fill_rect(cr, x, y, 100, 20, kWhite);
    draw_text(cr, x, y, 100, 20, chara_label(id), name);
  }

  TextStyle cell;
  cell.size = 13;
  cell.color = kInk;
  cell.bold = 0.25;

  // Fu of triplets and kans.
  fill_rect(cr, 400, 0, 230, 94, kWhite);
  Grid fu{cr, 400, 0, {50, 45, 45, 45, 45}, {23, 23, 24, 24}};
  fu.shade(0, 0, 5, 2, kHead);
  fu.shade(0, 2, 1, 4, kRowHead);
  fu.text(1, 0, 3, 1, "中張牌", cell);
  fu.text(3, 0, 5, 1, "么九牌", cell);
  const char* const kOpen[2] = {"明", "暗"};
  for (int i = 0; i < 4; ++i) fu.text(1 + i, 1, 2 + i, 2, kOpen[i % 2], cell);
  fu.text(0, 2, 1, 3, "刻子", cell);
  fu.text(0, 3, 1, 4, "槓子", cell);
  for (int kan = 0; kan < 2; ++kan)
    for (int i = 0; i < 4; ++i) fu.text(1 + i, 2 + kan, 2 + i, 3 + kan, num(set_fu(kan, i % 2, i / 2)), cell);
  // Grid lines by hand: the heads span two columns and the corner spans two rows.
  set_color(cr, rgb8(110, 110, 110));
  cairo_set_line_width(cr, 1);
  auto hline = [&](double x0, double x1, double y) {
    cairo_move_to(cr, x0, y + 0.5);
    cairo_line_to(cr, x1, y + 0.5);
  };
  auto vline = [&](double x, double y0, double y1) {
    cairo_move_to(cr, x + 0.5, y0);
    cairo_line_to(cr, x + 0.5, y1);
  };
  hline(400, 630, 0);
  // This rule starts at x 450, and the vertical rules at 495 and 585 start at y 23. That leaves
  // the corner cell spanning two rows and each head spanning two columns. The right edge is drawn
  // at 629, inside the 230-wide box.
  hline(450, 630, 23);
  hline(400, 630, 46);
  hline(400, 630, 70);
  hline(400, 630, 93);
  vline(400, 0, 94);
  vline(450, 0, 94);
  vline(540, 0, 94);
  vline(629, 0, 94);
  vline(495, 23, 94);
  vline(585, 23, 94);
  cairo_stroke(cr);

  // Limit hands from 5 han.
  fill_rect(cr, 400, 100, 250, 139, kWhite);
  Grid lim{cr, 400, 100, {60, 70, 60, 60}, {24, 23, 23, 23, 23, 23}};
  lim.shade(0, 0, 4, 1, kHead);
  lim.text(0, 0, 1, 1, "翻数", cell);
  lim.text(1, 0, 2, 1, "役", cell);
  lim.text(2, 0, 3, 1, "子", cell);
  lim.text(3, 0, 4, 1, "親", cell);
  const char* const kHan[5] = {"5", "6,7", "8,9,10", "11,12", "13以上"};
  const char* const kName[5] = {"満貫", "跳満", "倍満", "三倍満", "数え役満"};
  for (int r = 0; r < 5; ++r) {
    lim.text(0, r + 1, 1, r + 2, kHan[r], cell);
    TextStyle red = cell;
    red.color = kDarkRed;
    lim.text(1, r + 1, 2, r + 2, kName[r], red);
    // The second column shows limit_payment for argument 0 and the third for argument 1, under the
    // 子 and 親 heads.
    lim.text(2, r + 1, 3, r + 2, num(limit_payment(0, r)), cell);
    lim.text(3, r + 1, 4, r + 2, num(limit_payment(1, r)), cell);
  }
  lim.lines(rgb8(110, 110, 110));
}

// 0 marks a limit-hand cell, which shows 満貫, and a negative value marks a cell with no score. Any
// other value is printed as a number.
std::string ten_text(int v) {
  if (v == 0) return "満貫";
  if (v < 0) return "なし";
  return num(v);
}

void ten_panel(cairo_t* cr, double x, double y, const char* title, int first_fu, int kind_a, int kind_b,
               const char* note) {
  TextStyle head;
  head.size = 15;
  head.color = kInk;
  head.align = Align::Left;
  head.bold = 0.5;
  draw_text(cr, x, y, 290, 22, title, head);
  // One row per 10 fu from first_fu up to 70 fu. Starting at 30 gives 5 rows, and starting at 20
  // gives 6.
  int rows = (70 - first_fu) / 10 + 1;
  bool two = kind_b >= 0;
  // When kind_b is given, each cell holds two stacked values, so the rows are taller.
  double rh = two ? 34 : 26;
  std::vector<double> rhs(1, 24);
  for (int i = 0; i < rows; ++i) rhs.push_back(rh);
  Grid g{cr, x, y + 24, {50, 60, 60, 60, 60}, rhs};
  g.shade(0, 0, 5, 1, kHead);
  g.shade(0, 1, 1, rows + 1, kRowHead);
  TextStyle cell;
  cell.size = 13;
  cell.color = kInk;
  cell.bold = 0.25;
  TextStyle lim = cell;
  lim.color = kDarkRed;
  const char* const kHan[4] = {"一翻", "二翻", "三翻", "四翻"};
  for (int h = 0; h < 4; ++h) g.text(1 + h, 0, 2 + h, 1, kHan[h], cell);
  for (int r = 0; r < rows; ++r) {
    int fu = first_fu + 10 * r;
    g.text(0, r + 1, 1, r + 2, num(fu) + "符", cell);
    for (int h = 0; h < 4; ++h) {
      int a = ten_table_cell(kind_a, fu, h + 1);
      double cx = g.cx(1 + h), cy = g.ry(r + 1);
      // A limit or empty value fills the whole cell as one centred text, with limits in dark red.
      // Otherwise the kind_a and kind_b values are stacked in two 15-high lines within the 60-wide
      // column.
      if (!two || a <= 0) {
        g.text(1 + h, r + 1, 2 + h, r + 2, ten_text(a), a == 0 ? lim : cell);
      } else {
        int b = ten_table_cell(kind_b, fu, h + 1);
        draw_text(cr, cx, cy + 2, 60, 15, ten_text(a), cell);
        draw_text(cr, cx, cy + 17, 60, 15, ten_text(b), cell);
      }
    }
  }
  g.lines(rgb8(110, 110, 110));
  if (note) {
    TextStyle n = cell;
    n.align = Align::Left;
    n.size = 12;
    // The note goes 2 pixels below the grid's bottom edge.
    draw_text(cr, x, g.ry(rows + 1) + 2, 290, 18, note, n);
  }
}

void paint_ten_table(Sheet& s) {
  cairo_t* cr = s.cr;
  fill_rect(cr, 0, 0, 590, 490, kWhite);
  // The kind numbers select which table ten_table_cell reads. Only the first tsumo panel passes a
  // second kind, which gives the paired values its note describes.
  ten_panel(cr, 0, 0, "子のロンあがり", 30, 0, -1, nullptr);
  ten_panel(cr, 300, 0, "親のロンあがり", 30, 1, -1, nullptr);
  ten_panel(cr, 0, 192, "子のツモあがり", 20, 2, 3, "数値：上は子から、下は親から貰う得点");
  ten_panel(cr, 300, 192, "親のツモあがり", 20, 4, -1, "数値：他家からそれぞれ貰う得点");
}

// --- 139: buttons ------------------------------------------------------------------------

void button(cairo_t* cr, int x, int y, int w, const char* text, bool hover) {
  Rgb ink = hover ? kRed : kBlack;
  // The rim takes the ink colour, so the hover copy gets both a red rim and red text over a warmer
  // gradient.
  fill_rect(cr, x, y, w, 40, ink);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 40);
  if (hover) {
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.96);
    cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.86, 0.84);
  } else {
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.86, 0.88);
  }
  cairo_set_source(cr, g);
  cairo_rectangle(cr, x + 2, y + 2, w - 4, 36);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  TextStyle st;
  st.size = 21;
  st.color = ink;
  st.pad = 5;
  st.bold = 0.8;
  draw_text(cr, x, y, w, 40, text, st);
}

void paint_buttons(Sheet& s) {
  cairo_t* cr = s.cr;
  const struct {
    int x, y, w;
    const char* name;
  } kButtons[8] = {{0, 0, 70, "ロン"},  {70, 0, 70, "チー"},    {140, 0, 70, "ポン"},  {210, 0, 70, "カン"},
                   {0, 80, 70, "ツモ"}, {70, 80, 100, "リーチ"}, {170, 80, 70, "流局"}, {240, 80, 70, "パス"}};
  // Each button is drawn twice: the plain copy at its y and the hover copy 40 pixels below. Row 0
  // therefore takes y 0 to 80 and row 80 takes y 80 to 160.
  for (auto& b : kButtons) {
    button(cr, b.x, b.y, b.w, b.name, false);
    button(cr, b.x, b.y + 40, b.w, b.name, true);
  }
  // A small framed mouse icon to the right of the top row, which ends at x 280.
  fill_rect(cr, 280, 0, 29, 30, kBlack);
  fill_rect(cr, 281, 1, 27, 28, kWhite);
  mouse_icon(cr, 285, 2, 19, 26, kInk, kRed);
}

// --- 140: banners ------------------------------------------------------------------------

void banner_cell(cairo_t* cr, const LabelCell& l, Rgb field, Rgb rim, Rgb ink) {
  const Rect& r = l.rect;
  fill_rect(cr, r.x, r.y, r.w, r.h, rim);
  fill_rect(cr, r.x + 2, r.y + 2, r.w - 4, r.h - 4, field);
  TextStyle st;
  st.size = 16;
  st.color = ink;
  st.pad = 7;
  st.bold = 0.45;
  draw_text(cr, r.x, r.y, r.w, r.h, l.text, st);
}

void paint_banners(Sheet& s) {
  cairo_t* cr = s.cr;
  // Four prompt cells on cream, banner ids 1 to kBannerCount in dark red on white, and eight key
  // notices in white on dark grey. Each gets its rect and text from its lookup.
  for (int i = 0; i < 4; ++i) banner_cell(cr, selection_prompt(i), rgb8(255, 250, 222), rgb8(120, 90, 20), kInk);
  for (int id = 1; id <= kBannerCount; ++id) banner_cell(cr, banner(id), kWhite, kDarkRed, kDarkRed);
  for (int k = 0; k < 8; ++k) banner_cell(cr, key_notice(k), rgb8(34, 34, 40), rgb8(170, 170, 170), kWhite);
  banner_cell(cr, {{330, 330, 100, 30}, "アガリ放棄"}, kDarkRed, rgb8(255, 210, 120), kWhite);
}

}  // namespace

void paint_text_sheet(Sheet& s) {
  // Sheet ids with no case here draw nothing.
  switch (s.id) {
    case SHEET_DIGITS: paint_digits(s); break;
    case SHEET_BACKGROUND: paint_background(s); break;
    case SHEET_WHITE: paint_white(s); break;
    case SHEET_BOX: paint_box(s); break;
    case SHEET_KYOKU_GLYPHS: paint_kyoku_glyphs(s); break;
    case SHEET_NAME_PLATE: paint_name_plates(s); break;
    case SHEET_NAME_PLATE_SIDE: paint_name_plates_side(s); break;
    case SHEET_MARKERS: paint_markers(s); break;
    case SHEET_CALLOUT: paint_callout(s); break;
    case SHEET_RESULT: paint_result(s); break;
    case SHEET_TABLES: paint_tables(s); break;
    case SHEET_BUTTONS: paint_buttons(s); break;
    case SHEET_BANNERS: paint_banners(s); break;
    case SHEET_TEN_TABLE: paint_ten_table(s); break;
    default: break;
  }
}

void paint_sheet(Sheet& s) {
  // The tile sheets go to paint_tile_sheet; every other id falls through to paint_text_sheet.
  switch (s.id) {
    case SHEET_HAI_BACK:
    case SHEET_HAI_LARGE:
    case SHEET_HAI_MEDIUM:
    case SHEET_HAI_SMALL:
    case SHEET_HAI_SMALL_BLUE:
    case SHEET_HAI_SMALL_PINK:
    case SHEET_HAI_MEDIUM_GREY:
    case SHEET_HAI_MEDIUM_PINK:
    case SHEET_HAI_HELP: paint_tile_sheet(s); break;
    default: paint_text_sheet(s); break;
  }
}

}  // namespace sheets
