// The tile sheets: faces in every size and orientation, the backs and the tinted copies.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/painter/painter.h"

namespace sheets {

namespace {

// Palette for every tile. apply_tint recolours the finished pixels afterwards, so the tinted
// sheets start from these same values.
const Rgb kIvory = rgb8(248, 244, 229);
const Rgb kIvoryLight = rgb8(253, 251, 243);
const Rgb kIvoryShade = rgb8(224, 216, 192);
const Rgb kEdge = rgb8(88, 80, 64);
const Rgb kBack = rgb8(34, 96, 176);
const Rgb kBackDark = rgb8(22, 64, 126);
const Rgb kBackLight = rgb8(92, 148, 218);
const Rgb kInk = rgb8(24, 24, 34);
const Rgb kRed = rgb8(206, 26, 36);
const Rgb kGreen = rgb8(16, 128, 64);
const Rgb kGreenDark = rgb8(8, 84, 40);
const Rgb kBlue = rgb8(26, 70, 168);
const Rgb kOrange = rgb8(232, 140, 28);

// --- Face symbols, drawn upright into the box (0, 0)-(w, h) -----------------------------

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, Rgb c) {
  // A unit circle under translate, rotate and scale becomes the ellipse. cairo keeps the path in
  // device space, so it survives the restore, and the fill uses the caller's state.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  set_color(cr, c);
  cairo_fill(cr);
}

void disc(cairo_t* cr, double cx, double cy, double r, Rgb c) { ellipse(cr, cx, cy, r, r, 0, c); }

// A circle of the circles suit: concentric rings.
void pin_dot(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  // Rings alternate from the outside in: colour at r, ivory at 0.7r, colour at 0.5r. The ivory
  // centre is drawn only when r is at least 5, so dots too small to show it skip it.
  disc(cr, cx, cy, r, c);
  disc(cr, cx, cy, r * 0.7, kIvory);
  disc(cr, cx, cy, r * 0.5, c);
  if (r >= 5) disc(cr, cx, cy, r * 0.16, kIvory);
}

// The one of circles: a large medallion of our own pattern.
void pin_one(cairo_t* cr, double w, double h, bool red) {
  // A radius of 0.48 of the shorter side leaves a small margin. The eight dots sit at 0.66r,
  // between the ivory ring at 0.86r and the centre at 0.44r, and the π/8 offset keeps them off the
  // axes. A red tile turns the outer ring and the dots red; the centre is red either way.
  double cx = w / 2, cy = h / 2, r = 0.48 * std::min(w, h);
  Rgb outer = red ? kRed : kGreen;
  Rgb ring = red ? kRed : kBlue;
  disc(cr, cx, cy, r, outer);
  disc(cr, cx, cy, r * 0.86, kIvory);
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4 + M_PI / 8;
    disc(cr, cx + std::cos(a) * r * 0.66, cy + std::sin(a) * r * 0.66, r * 0.13, ring);
  }
  disc(cr, cx, cy, r * 0.44, kRed);
  disc(cr, cx, cy, r * 0.3, kIvory);
  disc(cr, cx, cy, r * 0.18, kRed);
}

void draw_pinzu(cairo_t* cr, int n, bool red, double w, double h) {
  if (n == 1) {
    pin_one(cr, w, h, red);
    return;
  }
  // Positions are fractions of the box and c picks the colour; a red tile overrides c for every
  // dot.
  struct P {
    double x, y;
    char c;  // b blue, g green, r red
  };
  std::vector<P> pts;
  double r = 0;
  double m = std::min(w, h);
  // Each layout takes the dot radius as the smaller of a width limit and a height limit; two dots
  // in a 30 x 40 box get min(10.8, 8.8) = 8.8. The default branch serves 9 and every other n.
  switch (n) {
    case 2:
      pts = {{0.5, 0.25, 'g'}, {0.5, 0.75, 'b'}};
      r = std::min(0.36 * w, 0.22 * h);
      break;
    case 3:
      pts = {{0.21, 0.17, 'b'}, {0.5, 0.5, 'r'}, {0.79, 0.83, 'g'}};
      r = std::min(0.2 * w, 0.155 * h);
      break;
    case 4:
      pts = {{0.27, 0.24, 'b'}, {0.73, 0.24, 'g'}, {0.27, 0.76, 'g'}, {0.73, 0.76, 'b'}};
      r = std::min(0.225 * w, 0.2 * h);
      break;
    case 5:
      pts = {{0.23, 0.19, 'b'}, {0.77, 0.19, 'g'}, {0.5, 0.5, 'r'}, {0.23, 0.81, 'g'}, {0.77, 0.81, 'b'}};
      r = std::min(0.19 * w, 0.16 * h);
      break;
    case 6:
      pts = {{0.27, 0.16, 'g'}, {0.73, 0.16, 'g'}, {0.27, 0.52, 'r'},
             {0.73, 0.52, 'r'}, {0.27, 0.84, 'r'}, {0.73, 0.84, 'r'}};
      r = std::min(0.21 * w, 0.14 * h);
      break;
    case 7:
      pts = {{0.19, 0.12, 'g'}, {0.5, 0.22, 'g'}, {0.81, 0.32, 'g'}, {0.3, 0.6, 'r'},
             {0.7, 0.6, 'r'},   {0.3, 0.87, 'r'}, {0.7, 0.87, 'r'}};
      r = std::min(0.17 * w, 0.11 * h);
      break;
    case 8:
      pts = {{0.28, 0.12, 'b'}, {0.72, 0.12, 'b'}, {0.28, 0.37, 'b'}, {0.72, 0.37, 'b'},
             {0.28, 0.63, 'b'}, {0.72, 0.63, 'b'}, {0.28, 0.88, 'b'}, {0.72, 0.88, 'b'}};
      r = std::min(0.21 * w, 0.115 * h);
      break;
    default:
      pts = {{0.2, 0.17, 'b'},  {0.5, 0.17, 'b'},  {0.8, 0.17, 'b'},  {0.2, 0.5, 'r'},  {0.5, 0.5, 'r'},
             {0.8, 0.5, 'r'},   {0.2, 0.83, 'g'},  {0.5, 0.83, 'g'},  {0.8, 0.83, 'g'}};
      r = std::min(0.15 * w, 0.15 * h);
      break;
  }
  (void)m;
  for (const P& p : pts) {
    Rgb c = red ? kRed : (p.c == 'b' ? kBlue : p.c == 'g' ? kGreen : kRed);
    pin_dot(cr, p.x * w, p.y * h, r, c);
  }
}

// A stick of the bamboo suit, centred on (cx, cy), leaning `angle` radians.
void sou_stick(cairo_t* cr, double cx, double cy, double len, double wid, double angle, Rgb c) {
  // The stick is drawn upright about the origin and then rotated, so layouts only give a centre
  // and a lean.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  // Joints use the colour taken 40 % of the way to black, and the stripe uses it 55 % of the way
  // to ivory.
  Rgb dark = mix(c, rgb8(0, 0, 0), 0.4);
  rounded_rect_path(cr, -wid / 2, -len / 2, wid, len, wid * 0.45);
  set_color(cr, c);
  cairo_fill(cr);
  // A light stripe down the middle and dark joints.
  set_color(cr, mix(c, kIvory, 0.55));
  // Line widths have floors of 0.6 and 0.7 pixels, so thin sticks keep a visible stripe and
  // visible joints.
  cairo_set_line_width(cr, std::max(0.6, wid * 0.18));
  cairo_move_to(cr, 0, -len / 2 + wid * 0.5);
  cairo_line_to(cr, 0, len / 2 - wid * 0.5);
  cairo_stroke(cr);
  set_color(cr, dark);
  cairo_set_line_width(cr, std::max(0.7, len * 0.07));
  // Three joints at −½, 0 and +½ of (half the length minus 0.3 wid), stroked as one path.
  for (double f : {-0.5, 0.0, 0.5}) {
    double yy = f * (len / 2 - wid * 0.3);
    cairo_move_to(cr, -wid / 2, yy);
    cairo_line_to(cr, wid / 2, yy);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The one of bamboo: a perched bird of our own drawing.
void sou_bird(cairo_t* cr, double w, double h, bool red) {
  // Drawn back to front: tail and tail eyes, then legs and perch, then body and wing over the
  // legs, then crest, head, beak and eye.
  Rgb body = red ? kRed : kGreen;
  Rgb tail = red ? kRed : kBlue;
  // Tail feathers fanning down to the left, eyed at their tips.
  const double px = 0.5 * w, py = 0.6 * h;
  for (int i = 0; i < 3; ++i) {
    // Angles just past π/2 point down and to the left, since y grows downward in cairo; the middle
    // feather takes the body colour.
    double a = M_PI * (0.56 + 0.075 * i);
    double cx = px + std::cos(a) * 0.2 * h, cy = py + std::sin(a) * 0.2 * h;
    ellipse(cr, cx, cy, 0.22 * h, 0.07 * w + 0.5, a, i == 1 ? body : tail);
  }
  for (int i = 0; i < 3; ++i) {
    double a = M_PI * (0.56 + 0.075 * i);
    // The eyes sit 0.36h from the pivot, near the far end of feathers centred at 0.2h with a 0.22h
    // half-length; the added constants keep them visible on tiny tiles.
    disc(cr, px + std::cos(a) * 0.36 * h, py + std::sin(a) * 0.36 * h, 0.045 * w + 0.4, kOrange);
  }
  // Legs and perch.
  set_color(cr, kRed);
  cairo_set_line_width(cr, std::max(0.8, 0.05 * w));
  cairo_move_to(cr, 0.5 * w, 0.7 * h);
  cairo_line_to(cr, 0.46 * w, 0.9 * h);
  cairo_move_to(cr, 0.6 * w, 0.68 * h);
  cairo_line_to(cr, 0.62 * w, 0.9 * h);
  cairo_stroke(cr);
  set_color(cr, kGreenDark);
  cairo_set_line_width(cr, std::max(1.0, 0.06 * h));
  cairo_move_to(cr, 0.3 * w, 0.92 * h);
  cairo_line_to(cr, 0.86 * w, 0.92 * h);
  cairo_stroke(cr);
  // Body, wing and breast.
  ellipse(cr, 0.56 * w, 0.55 * h, 0.3 * w, 0.17 * h, -0.5, body);
  ellipse(cr, 0.63 * w, 0.5 * h, 0.16 * w, 0.08 * h, -0.45, kRed);
  ellipse(cr, 0.5 * w, 0.57 * h, 0.2 * w, 0.1 * h, -0.35, red ? mix(kRed, rgb8(0, 0, 0), 0.3) : kGreenDark);
  // Head with a crest, eye and beak.
  double hx = 0.72 * w, hy = 0.27 * h, hr = 0.14 * w + 0.6;
  cairo_move_to(cr, hx - hr * 0.3, hy - hr * 0.8);
  cairo_line_to(cr, hx - hr * 0.2, hy - hr * 2.0);
  cairo_line_to(cr, hx + hr * 0.6, hy - hr * 0.7);
  cairo_close_path(cr);
  set_color(cr, kRed);
  cairo_fill(cr);
  disc(cr, hx, hy, hr, body);
  cairo_move_to(cr, hx + hr * 0.8, hy - hr * 0.35);
  cairo_line_to(cr, hx + hr * 2.0, hy + hr * 0.1);
  cairo_line_to(cr, hx + hr * 0.8, hy + hr * 0.45);
  cairo_close_path(cr);
  set_color(cr, kOrange);
  cairo_fill(cr);
  disc(cr, hx + hr * 0.25, hy - hr * 0.15, hr * 0.38, kIvory);
  disc(cr, hx + hr * 0.3, hy - hr * 0.15, hr * 0.2, kInk);
}

void draw_souzu(cairo_t* cr, int n, bool red, double w, double h) {
  if (n == 1) {
    sou_bird(cr, w, h, red);
    return;
  }
  struct S {
    double x, y, a;
    bool r;
  };
  std::vector<S> st;
  // Defaults: sticks 0.4h long, so rows centred at 0.26 and 0.74 span 0.06 to 0.46 and 0.54 to
  // 0.94 of the height. wid is the smaller of a width limit and a height limit.
  double len = 0.4 * h, wid = std::min(0.17 * w, 0.13 * h);
  const double t = 0.38;  // lean of the inner sticks of the eight
  switch (n) {
    // The last field marks a stick drawn red on every tile: the centre of 5, the top of 7 and the
    // middle column of 9. A red tile paints all sticks red.
    case 2: st = {{0.5, 0.26, 0, false}, {0.5, 0.74, 0, false}}; break;
    case 3: st = {{0.5, 0.26, 0, false}, {0.28, 0.74, 0, false}, {0.72, 0.74, 0, false}}; break;
    case 4: st = {{0.28, 0.26, 0, false}, {0.72, 0.26, 0, false}, {0.28, 0.74, 0, false}, {0.72, 0.74, 0, false}}; break;
    case 5:
      st = {{0.18, 0.26, 0, false}, {0.82, 0.26, 0, false}, {0.5, 0.5, 0, true},
            {0.18, 0.74, 0, false}, {0.82, 0.74, 0, false}};
      wid = std::min(0.15 * w, 0.13 * h);
      break;
    case 6:
      st = {{0.2, 0.26, 0, false}, {0.5, 0.26, 0, false}, {0.8, 0.26, 0, false},
            {0.2, 0.74, 0, false}, {0.5, 0.74, 0, false}, {0.8, 0.74, 0, false}};
      wid = std::min(0.15 * w, 0.13 * h);
      break;
    case 7:
      st = {{0.5, 0.17, 0, true},   {0.2, 0.5, 0, false},  {0.5, 0.5, 0, false}, {0.8, 0.5, 0, false},
            {0.2, 0.83, 0, false}, {0.5, 0.83, 0, false}, {0.8, 0.83, 0, false}};
      len = 0.28 * h;
      wid = std::min(0.15 * w, 0.1 * h);
      break;
    case 8:
      // The inner pair of each row leans ±t in opposite senses, and the two rows mirror each
      // other.
      st = {{0.12, 0.26, 0, false}, {0.38, 0.26, t, false},  {0.62, 0.26, -t, false}, {0.88, 0.26, 0, false},
            {0.12, 0.74, 0, false}, {0.38, 0.74, -t, false}, {0.62, 0.74, t, false},  {0.88, 0.74, 0, false}};
      len = 0.4 * h;
      wid = std::min(0.13 * w, 0.12 * h);
      break;
    default:
      st = {{0.2, 0.17, 0, false}, {0.5, 0.17, 0, true}, {0.8, 0.17, 0, false},
            {0.2, 0.5, 0, false},  {0.5, 0.5, 0, true},  {0.8, 0.5, 0, false},
            {0.2, 0.83, 0, false}, {0.5, 0.83, 0, true}, {0.8, 0.83, 0, false}};
      len = 0.29 * h;
      wid = std::min(0.15 * w, 0.1 * h);
      break;
  }
  for (const S& s : st) sou_stick(cr, s.x * w, s.y * h, len, wid, s.a, (red || s.r) ? kRed : kGreen);
}

// Index 0 is empty; n from 1 to 9 selects the numeral.
const char* const kKanjiNumerals[10] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

void draw_manzu(cairo_t* cr, int n, bool red, double w, double h, double bold) {
  // The numeral fills the top 40 % at the scale of 四, so all numerals share one size. The lower
  // glyph fits the bottom 54 % with up to 1.3 stretch, leaving a 6 % gap between them.
  draw_glyph_ref(cr, w * 0.08, 0, w * 0.84, h * 0.4, kKanjiNumerals[n], "四", red ? kRed : kInk, bold);
  draw_glyph_fit(cr, 0, h * 0.46, w, h * 0.54, "萬", kRed, bold, 1.3);
}

void draw_honour(cairo_t* cr, int n, double w, double h, double bold) {
  // Indexed by n from 1 to 7; n = 5 is drawn as a frame and never reads the table.
  static const char* const kHonours[8] = {"", "東", "南", "西", "北", "白", "發", "中"};
  if (n == 5) {
    // White dragon: an empty face with a framed border.
    double lw = std::max(1.2, 0.075 * w);
    double mx = 0.12 * w, my = 0.1 * h;
    set_color(cr, kBlue);
    cairo_set_line_width(cr, lw);
    rounded_rect_path(cr, mx, my, w - 2 * mx, h - 2 * my, lw * 1.2);
    cairo_stroke(cr);
    cairo_set_line_width(cr, std::max(0.6, lw * 0.45));
    rounded_rect_path(cr, mx + lw * 1.8, my + lw * 1.8, w - 2 * mx - lw * 3.6, h - 2 * my - lw * 3.6, lw * 0.6);
    cairo_stroke(cr);
    return;
  }
  // n = 6 is drawn green, 7 red and the rest in ink. Every honour uses 東's scale, so all honour
  // glyphs share one size, and they are drawn 15 % bolder than the number tiles.
  Rgb c = n == 6 ? kGreen : n == 7 ? kRed : kInk;
  double mx = 0.02 * w, my = 0.1 * h;
  draw_glyph_ref(cr, mx, my, w - 2 * mx, h - 2 * my, kHonours[n], "東", c, bold * 1.15);
}

// Draws the face symbol of the tile upright into the box (0, 0)-(w, h).
void draw_face_symbol(cairo_t* cr, int tile, bool red, double w, double h, double bold) {
  // Tile codes are suit × 10 + n: 23 gives suit 2 and n 3, which draw_souzu handles. Any suit
  // above 2 goes to draw_honour.
  int suit = tile / 10, n = tile % 10;
  switch (suit) {
    case 0: draw_manzu(cr, n, red, w, h, bold); break;
    case 1: draw_pinzu(cr, n, red, w, h); break;
    case 2: draw_souzu(cr, n, red, w, h); break;
    default: draw_honour(cr, n, w, h, bold); break;
  }
}

// --- Tile bodies -------------------------------------------------------------------------

// The ivory face: lighter towards the top-left corner.
void face_fill(cairo_t* cr, double x, double y, double w, double h) {
  // The gradient runs from the top-left corner to a point 40 % across the bottom edge, so the
  // light end sits at the top-left.
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w * 0.4, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, kIvoryLight.r, kIvoryLight.g, kIvoryLight.b);
  cairo_pattern_add_color_stop_rgb(g, 1, kIvory.r, kIvory.g, kIvory.b);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void back_fill(cairo_t* cr, double x, double y, double w, double h) {
  fill_rect(cr, x, y, w, h, kBack);
  set_color(cr, kBackLight);
  cairo_set_line_width(cr, 1);
  // The 2.5 offsets put the 1-pixel line on pixel centres, so it covers whole pixels without blur.
  rounded_rect_path(cr, x + 2.5, y + 2.5, w - 5, h - 5, 2);
  cairo_stroke(cr);
}

// The edge of a lying tile seen from the front, rows [y, y + h): the upper layer over the
// lower one (ivory over the back colour for a face-up tile).
void edge_band(cairo_t* cr, double x, double y, double w, double h, bool face_up) {
  // The upper layer takes 55 % of the rows, rounded: 12 rows give 7 and 5.
  double upper = std::round(h * 0.55);
  fill_rect(cr, x, y, w, upper, face_up ? kIvoryShade : kBackDark);
  fill_rect(cr, x, y + upper, w, h - upper, face_up ? kBackDark : kIvoryShade);
}

struct FaceParams {
  double margin;  // blank border inside the face
  double bold;    // emboldening of the glyphs
};

// Picks margin and emboldening from the upright face's shorter side: a medium face of 30 x 37
// gives 2.2 and 0.7, and a large standing face of 36 x 50 gives 3 and 0.9.
FaceParams face_params(double face_w, double face_h) {
  double m = std::min(face_w, face_h);
  if (m >= 34) return {3, 0.9};
  if (m >= 29) return {2.2, 0.7};
  return {1.8, 0.55};
}

// A face-up lying tile in the w x h cell at (x, y): the face fills the rows above
// `face_rows` and is turned `quarters` clockwise; the edge band fills the rest.
void lying_face_up(cairo_t* cr, int x, int y, int w, int h, int face_rows, int quarters, int tile, bool red) {
  // Rows from the top: a 1-pixel kEdge border, face_rows − 1 face rows, one kEdge line at
  // face_rows, then the edge band down to the bottom border. For 52 rows with face_rows 38 that is
  // 37 face rows and band rows 39 to 50.
  fill_rect(cr, x, y, w, h, kEdge);
  face_fill(cr, x + 1, y + 1, w - 2, face_rows - 1);
  if (h - face_rows - 2 > 0) edge_band(cr, x + 1, y + face_rows + 1, w - 2, h - face_rows - 2, true);
  double fw = w - 2, fh = face_rows - 1;
  // face_params and the symbol need the upright size, so an odd turn swaps width and height: a 37
  // x 30 face turned 3 times is measured as 30 x 37.
  FaceParams p = face_params(quarters % 2 ? fh : fw, quarters % 2 ? fw : fh);
  double bx = x + 1 + p.margin, by = y + 1 + p.margin, bw = fw - 2 * p.margin, bh = fh - 2 * p.margin;
  // The clip keeps bold strokes inside the face. The two restores close begin_turned first and
  // then begin_cell.
  begin_cell(cr, {x + 1, y + 1, w - 2, face_rows - 1});
  begin_turned(cr, bx, by, bw, bh, quarters);
  if (quarters % 2)
    draw_face_symbol(cr, tile, red, bh, bw, p.bold);
  else
    draw_face_symbol(cr, tile, red, bw, bh, p.bold);
  cairo_restore(cr);
  cairo_restore(cr);
}

// Same rows as lying_face_up, with the back in place of the face and the band's layers swapped.
void lying_face_down(cairo_t* cr, int x, int y, int w, int h, int face_rows) {
  fill_rect(cr, x, y, w, h, kEdge);
  back_fill(cr, x + 1, y + 1, w - 2, face_rows - 1);
  edge_band(cr, x + 1, y + face_rows + 1, w - 2, h - face_rows - 2, false);
}

// A standing tile of the human's hand seen from the front: its top edge above the face.
void standing_face(cairo_t* cr, int x, int y, int w, int h, int tile, bool red) {
  // Top 10 rows: the border, 4 rows of back colour, 5 of ivory shade, then a kEdge line. The face
  // starts at row 11 with h − 12 rows, 50 for a 62-pixel tile, and is never turned.
  const int top = 10;
  fill_rect(cr, x, y, w, h, kEdge);
  fill_rect(cr, x + 1, y + 1, w - 2, 4, kBackDark);
  fill_rect(cr, x + 1, y + 5, w - 2, top - 5, kIvoryShade);
  face_fill(cr, x + 1, y + top + 1, w - 2, h - top - 2);
  double fw = w - 2, fh = h - top - 2;
  FaceParams p = face_params(fw, fh);
  begin_cell(cr, {x + 1, y + top + 1, w - 2, h - top - 2});
  begin_turned(cr, x + 1 + p.margin, y + top + 1 + p.margin, fw - 2 * p.margin, fh - 2 * p.margin, 0);
  draw_face_symbol(cr, tile, red, fw - 2 * p.margin, fh - 2 * p.margin, p.bold);
  cairo_restore(cr);
  cairo_restore(cr);
}

// The top seat's standing tile seen from its back: its top edge (face layer far, back layer
// near) above the back.
void standing_back_front(cairo_t* cr, int x, int y, int w, int h) {
  // Rows 1 to 3 are ivory shade, 4 to 8 back colour, row 9 a kEdge line, and the back starts at
  // row 10.
  const int top = 9;
  fill_rect(cr, x, y, w, h, kEdge);
  fill_rect(cr, x + 1, y + 1, w - 2, 3, kIvoryShade);
  fill_rect(cr, x + 1, y + 4, w - 2, top - 4, kBackDark);
  back_fill(cr, x + 1, y + top + 1, w - 2, h - top - 2);
}

// A side seat's standing tile seen from the side: the top edge, then the end of the tile,
// the face layer towards the seat and the back layer towards the centre.
void standing_side(cairo_t* cr, int x, int y, int w, int h, bool left_seat) {
  const int top = 31;
  fill_rect(cr, x, y, w, h, kEdge);
  // 8 ivory columns on the seat's side and the rest in back colour: 17 pixels wide leaves 7 back
  // columns. The left seat has its ivory on the left, the right seat on the right.
  int ivory_w = 8, back_w = w - 2 - ivory_w;
  int ix = left_seat ? x + 1 : x + 1 + back_w;
  int bx = left_seat ? x + 1 + ivory_w : x + 1;
  // Top edge, lit.
  fill_rect(cr, ix, y + 1, ivory_w, top - 1, kIvoryShade);
  fill_rect(cr, bx, y + 1, back_w, top - 1, kBack);
  // End of the tile, in shade.
  fill_rect(cr, ix, y + top + 1, ivory_w, h - top - 2, mix(kIvoryShade, kEdge, 0.25));
  fill_rect(cr, bx, y + top + 1, back_w, h - top - 2, kBackDark);
  // Drawn last, this kEdge line at row `top` separates the lit top from the shaded end; with top
  // 31 and h 58 the end takes 25 rows.
  fill_rect(cr, x + 1, y + top, w - 2, 1, kEdge);
}

// A small flat face for the open wall and the status panel: the face over a thin edge.
void small_face(cairo_t* cr, int x, int y, int w, int h, int quarters, int tile, bool red) {
  // The bottom holds 3 rows of back colour above the border, with a kEdge line between them and
  // the face; a 39-pixel cell leaves 33 face rows. Margin and bold are fixed here rather than
  // taken from face_params.
  const int edge = 4;
  fill_rect(cr, x, y, w, h, kEdge);
  face_fill(cr, x + 1, y + 1, w - 2, h - edge - 2);
  fill_rect(cr, x + 1, y + h - edge, w - 2, edge - 1, kBackDark);
  double fw = w - 2, fh = h - edge - 2;
  double m = 1.6, bold = 0.5;
  begin_cell(cr, {x + 1, y + 1, w - 2, h - edge - 2});
  begin_turned(cr, x + 1 + m, y + 1 + m, fw - 2 * m, fh - 2 * m, quarters);
  if (quarters % 2)
    draw_face_symbol(cr, tile, red, fh - 2 * m, fw - 2 * m, bold);
  else
    draw_face_symbol(cr, tile, red, fw - 2 * m, fh - 2 * m, bold);
  cairo_restore(cr);
  cairo_restore(cr);
}

void small_back(cairo_t* cr, int x, int y, int w, int h) {
  const int edge = 4;
  fill_rect(cr, x, y, w, h, kEdge);
  // The back fills the top and the thin ivory edge sits below it, the reverse of small_face.
  back_fill(cr, x + 1, y + 1, w - 2, h - edge - 2);
  fill_rect(cr, x + 1, y + h - edge, w - 2, edge - 1, kIvoryShade);
}

// --- Tints -------------------------------------------------------------------------------

enum class Tint { None, Grey, Pink, Blue };

void apply_tint(Sheet& sheet, Tint tint) {
  // Rewrites the finished surface in place: it flushes before touching memory and marks the
  // surface dirty afterwards so cairo rereads it. Magenta pixels are skipped so unused areas keep
  // that colour.
  if (tint == Tint::None) return;
  cairo_surface_flush(sheet.surface);
  unsigned char* data = cairo_image_surface_get_data(sheet.surface);
  int stride = cairo_image_surface_get_stride(sheet.surface);
  for (int y = 0; y < sheet.height; ++y)
    for (int x = 0; x < sheet.width; ++x) {
      auto* p = reinterpret_cast<uint32_t*>(data + y * stride + 4 * x);
      uint32_t v = *p & 0xFFFFFF;
      if (v == kMagenta) continue;
      double r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
      switch (tint) {
        case Tint::Grey: {
          // Grey mixes each channel half with itself and half with 75 % of the luminance: white
          // (255) becomes 127.5 + 95.6 ≈ 223 in every channel.
          double l = 0.3 * r + 0.59 * g + 0.11 * b;
          r = 0.5 * r + 0.5 * l * 0.75;
          g = 0.5 * g + 0.5 * l * 0.75;
          b = 0.5 * b + 0.5 * l * 0.75;
          break;
        }
        // Pink damps green and blue: white becomes (255, 189, 204).
        case Tint::Pink:
          g *= 0.74;
          b *= 0.8;
          break;
        // Blue damps red and green: white becomes (179, 219, 255).
        case Tint::Blue:
          r *= 0.7;
          g *= 0.86;
          break;
        case Tint::None: break;
      }
      // Rounds to the nearest value and clamps each channel to 0 to 255 before packing 0xRRGGBB;
      // the top byte is written as zero.
      auto q = [](double c) { return static_cast<uint32_t>(std::clamp(std::lround(c), 0L, 255L)); };
      *p = (q(r) << 16) | (q(g) << 8) | q(b);
    }
  cairo_surface_mark_dirty(sheet.surface);
}

// --- Sheets ------------------------------------------------------------------------------

void paint_medium(Sheet& s, Tint tint) {
  cairo_t* cr = s.cr;
  // Each existing face cell is painted four times: upright in 32 x 52 cells, turned twice below
  // them from y 208 (4 × 52), then turned 3 and 1 times in 39 x 45 cells from x 320 (10 × 32) and
  // 476 (320 + 4 × 39). face_cell_red takes only the column.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 10; ++c) {
      if (!face_cell_exists(c, r)) continue;
      int t = face_cell_tile(c, r);
      bool red = face_cell_red(c);
      lying_face_up(cr, 32 * c, 52 * r, 32, 52, 38, 0, t, red);
      lying_face_up(cr, 32 * c, 208 + 52 * r, 32, 52, 38, 2, t, red);
      lying_face_up(cr, 320 + 39 * r, 45 * c, 39, 45, 31, 3, t, red);
      lying_face_up(cr, 476 + 39 * r, 45 * c, 39, 45, 31, 1, t, red);
    }
  // The tint runs after every tile is drawn, so it covers the whole sheet except magenta.
  apply_tint(s, tint);
}

void paint_small(Sheet& s, Tint tint) {
  cairo_t* cr = s.cr;
  // The same four copies as paint_medium, using small faces in 40-pixel steps with a 1-pixel gap.
  // The half-turned block starts at 161 (4 × 40 + 1), and the turned ones at x 320 and 481.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 10; ++c) {
      if (!face_cell_exists(c, r)) continue;
      int t = face_cell_tile(c, r);
      bool red = face_cell_red(c);
      small_face(cr, 32 * c, 40 * r, 32, 39, 0, t, red);
      small_face(cr, 32 * c, 161 + 40 * r, 32, 39, 2, t, red);
      small_face(cr, 320 + 40 * r, 32 * c, 39, 32, 3, t, red);
      small_face(cr, 481 + 40 * r, 32 * c, 39, 32, 1, t, red);
    }
  // Only the plain small sheet gets the single back and the dot; its tinted copies leave those
  // places magenta.
  if (s.id == SHEET_HAI_SMALL) {
    small_back(cr, 224, 120, 32, 39);
    // The suji dot sits in the white box of the status panel.
    fill_rect(cr, 630, 310, 10, 10, rgb8(255, 255, 255));
    // The dot's centre is the white box's centre, 5 pixels in from each side.
    disc(cr, 635, 315, 4.2, rgb8(0, 0, 0));
  }
  apply_tint(s, tint);
}

void paint_large(Sheet& s) {
  cairo_t* cr = s.cr;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 10; ++c) {
      if (!face_cell_exists(c, r)) continue;
      int t = face_cell_tile(c, r);
      bool red = face_cell_red(c);
      // Standing faces fill four rows of 62 pixels, and lying faces with 48 face rows follow from
      // y 248 (4 × 62). Neither kind is turned, and the sheet is never tinted.
      standing_face(cr, 38 * c, 62 * r, 38, 62, t, red);
      lying_face_up(cr, 38 * c, 248 + 62 * r, 38, 62, 48, 0, t, red);
    }
}

void paint_help(Sheet& s) {
  // Only the upright block of the medium sheet, untinted.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 10; ++c)
      if (face_cell_exists(c, r)) lying_face_up(s.cr, 32 * c, 52 * r, 32, 52, 38, 0, face_cell_tile(c, r), face_cell_red(c));
}

void paint_backs(Sheet& s) {
  cairo_t* cr = s.cr;
  // Five single tiles: the standing back, a 32 x 52 face-down tile beside it, a 39 x 45 face-down
  // tile below, and the left and right side views at x 64 and 81 (64 + 17).
  standing_back_front(cr, 0, 0, 32, 52);
  lying_face_down(cr, 32, 0, 32, 52, 38);
  lying_face_down(cr, 0, 52, 39, 45, 31);
  standing_side(cr, 64, 0, 17, 58, true);
  standing_side(cr, 81, 0, 17, 58, false);
}

}  // namespace

void paint_tile_sheet(Sheet& s) {
  // Ids without a case stay as the constructor painted them, magenta throughout.
  switch (s.id) {
    case SHEET_HAI_BACK: paint_backs(s); break;
    case SHEET_HAI_LARGE: paint_large(s); break;
    case SHEET_HAI_MEDIUM: paint_medium(s, Tint::None); break;
    case SHEET_HAI_MEDIUM_GREY: paint_medium(s, Tint::Grey); break;
    case SHEET_HAI_MEDIUM_PINK: paint_medium(s, Tint::Pink); break;
    case SHEET_HAI_SMALL: paint_small(s, Tint::None); break;
    case SHEET_HAI_SMALL_BLUE: paint_small(s, Tint::Blue); break;
    case SHEET_HAI_SMALL_PINK: paint_small(s, Tint::Pink); break;
    case SHEET_HAI_HELP: paint_help(s); break;
    default: break;
  }
}

}  // namespace sheets
