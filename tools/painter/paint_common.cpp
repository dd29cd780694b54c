/*
 * Implements the painter's drawing helpers on top of cairo and FreeType. open_font loads one face
 * into file-scope state that use_font reads, and through it draw_text, draw_glyph_fit and
 * draw_glyph_ref, so it has to succeed before any text is drawn; close_font frees that state in
 * reverse order. The text helpers only build a glyph path under a temporary transform and hand it
 * to paint_text_path, which strokes and fills it in a fixed order. Sheet owns one RGB24 surface
 * and its context; bmp_bytes reads the surface back pixel by pixel, and write_png enlarges it into
 * a second surface before encoding.
 */
#include "tools/painter/paint_common.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sheets {

namespace {

// These three are created by open_font and freed by close_font; font_face wraps ft_face, so it is
// destroyed first.
FT_Library ft_library = nullptr;
FT_Face ft_face = nullptr;
cairo_font_face_t* font_face = nullptr;

// Appends the low 16 bits least significant byte first, the byte order BMP headers use; put_le32
// builds on it, so 54 becomes the bytes 36 00 00 00.
void put_le16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}

void put_le32(std::vector<uint8_t>& b, uint32_t v) {
  put_le16(b, v & 0xFFFF);
  put_le16(b, v >> 16);
}

// cairo's PNG writer calls this once per chunk with the vector write_png passes as closure, so the
// whole file collects in memory; it never reports an error.
cairo_status_t png_sink(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void set_color(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r * (1 - t) + b.r * t, a.g * (1 - t) + b.g * t, a.b * (1 - t) + b.b * t};
}

// Returns true at once while a face is loaded, so repeated calls share one face. When FreeType
// fails, the library is released again and the globals go back to null.
bool open_font(const std::string& path) {
  if (font_face) return true;
  if (FT_Init_FreeType(&ft_library) != 0) return false;
  if (FT_New_Face(ft_library, path.c_str(), 0, &ft_face) != 0) {
    FT_Done_FreeType(ft_library);
    ft_library = nullptr;
    return false;
  }
  // Outlines only, never hinted: the glyphs are filled as paths.
  font_face = cairo_ft_font_face_create_for_ft_face(ft_face, FT_LOAD_NO_HINTING);
  return cairo_font_face_status(font_face) == CAIRO_STATUS_SUCCESS;
}

void close_font() {
  if (font_face) cairo_font_face_destroy(font_face);
  font_face = nullptr;
  // Let cairo drop its cached scaled fonts before the FreeType face goes away.
  cairo_debug_reset_static_data();
  if (ft_face) FT_Done_Face(ft_face);
  ft_face = nullptr;
  if (ft_library) FT_Done_FreeType(ft_library);
  ft_library = nullptr;
}

// Applies the shared face at `size` to this context. Hinting of outlines and of metrics is off, so
// extents grow in proportion to the size, which draw_text's shrink step relies on.
void use_font(cairo_t* cr, double size) {
  cairo_set_font_face(cr, font_face);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
}

namespace {

// Fills the current path with the style's outline, stroke and fill, then clears it.
void paint_text_path(cairo_t* cr, Rgb color, double bold, Rgb outline, double outline_width) {
  // Round joins keep stroked corners from spiking at sharp glyph points. The outline goes first,
  // then the bold stroke, then the fill, so each layer covers the one before. The outline stroke
  // is 2·outline_width + bold wide and reaches outline_width past the bold stroke: bold 1 with
  // outline 2 gives 2.5 pixels each side against 0.5.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (outline_width > 0) {
    set_color(cr, outline);
    cairo_set_line_width(cr, 2 * outline_width + bold);
    cairo_stroke_preserve(cr);
  }
  set_color(cr, color);
  if (bold > 0) {
    cairo_set_line_width(cr, bold);
    cairo_stroke_preserve(cr);
  }
  cairo_fill(cr);
}

}  // namespace

void draw_text(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
               const TextStyle& style) {
  cairo_save(cr);
  double size = style.size;
  double condense = style.condense;
  use_font(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  double avail = w - 2 * style.pad;
  double width = ext.x_advance * condense;
  // Example: avail 40 and width 50 give k = 0.8. Then c = max(0.8, 0.88) = 0.88 condenses
  // horizontally, and the size shrinks by 0.8 / 0.88 ≈ 0.91, so the product is still 0.8 and the
  // new width is about 40. The height only shrinks when k falls below 0.88.
  if (width > avail && width > 0) {
    double k = avail / width;
    // Condense a little first, then shrink.
    double c = std::max(k, 0.88);
    condense *= c;
    size *= k / c;
    use_font(cr, size);
    cairo_text_extents(cr, text.c_str(), &ext);
    width = ext.x_advance * condense;
  }
  // Measured at the final size. The middle of style.ref's ink is put on the box's middle row
  // (y_bearing is negative above the baseline), so every string in one style shares a baseline
  // whatever its own ink.
  cairo_text_extents_t ref;
  cairo_text_extents(cr, style.ref, &ref);
  double baseline = y + h / 2 - (ref.y_bearing + ref.height / 2);
  double left = x + style.pad;
  if (style.align == Align::Center) left = x + (w - width) / 2;
  if (style.align == Align::Right) left = x + w - style.pad - width;
  // The condense scale only holds while the path is built. cairo keeps the path in device space,
  // so the path survives the restore and paint_text_path strokes it with unscaled line widths.
  cairo_save(cr);
  cairo_translate(cr, left, baseline);
  cairo_scale(cr, condense, 1.0);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, text.c_str());
  cairo_restore(cr);
  paint_text_path(cr, style.color, style.bold, style.outline, style.outline_width);
  cairo_restore(cr);
}

void draw_glyph_fit(cairo_t* cr, double x, double y, double w, double h, const std::string& text, Rgb color,
                    double bold, double max_aspect_stretch) {
  cairo_save(cr);
  // Measured at a fixed size of 100 and then scaled straight to the box, so the font size itself
  // never affects the result.
  const double kSize = 100;
  use_font(cr, kSize);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Text without ink, such as a space or an empty string, draws nothing.
  if (ext.width <= 0 || ext.height <= 0) {
    cairo_restore(cr);
    return;
  }
  // The bold stroke adds bold/2 beyond the ink on each side, so it is taken off the box first; at
  // least 1 pixel remains.
  double inner_w = std::max(1.0, w - bold);
  double inner_h = std::max(1.0, h - bold);
  double sx = inner_w / ext.width;
  double sy = inner_h / ext.height;
  double s = std::min(sx, sy);
  // Example: ink 60 x 80, box 30 x 30, stretch 1.25. This gives sx 0.5, sy 0.375 and s 0.375, then
  // fx = min(0.5, 0.469) = 0.469 and fy 0.375, so the glyph widens by 1.25 and still leaves some
  // width unfilled.
  double fx = std::min(sx, s * max_aspect_stretch);
  double fy = std::min(sy, s * max_aspect_stretch);
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_scale(cr, fx, fy);
  // Shifts by the ink's centre rather than the origin, so the ink's middle lands on the box's
  // centre.
  cairo_move_to(cr, -(ext.x_bearing + ext.width / 2), -(ext.y_bearing + ext.height / 2));
  cairo_text_path(cr, text.c_str());
  cairo_restore(cr);
  paint_text_path(cr, color, bold, color, 0);
  cairo_restore(cr);
}

void draw_glyph_ref(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
                    const std::string& ref, Rgb color, double bold) {
  cairo_save(cr);
  // The scale comes from ref's ink, not the text's, so every text drawn with the same ref gets one
  // scale and only its own ink centre decides where it sits.
  use_font(cr, 100);
  cairo_text_extents_t r, e;
  cairo_text_extents(cr, ref.c_str(), &r);
  cairo_text_extents(cr, text.c_str(), &e);
  // If ref has no ink there is no scale, and nothing is drawn.
  if (r.width <= 0 || r.height <= 0) {
    cairo_restore(cr);
    return;
  }
  double sx = std::max(1.0, w - bold) / r.width;
  double sy = std::max(1.0, h - bold) / r.height;
  double s = std::min(sx, sy);
  double fx = std::min(sx, s * 1.2);
  double fy = std::min(sy, s * 1.2);
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_scale(cr, fx, fy);
  cairo_move_to(cr, -(e.x_bearing + e.width / 2), -(e.y_bearing + e.height / 2));
  cairo_text_path(cr, text.c_str());
  cairo_restore(cr);
  paint_text_path(cr, color, bold, color, 0);
  cairo_restore(cr);
}

void fill_rect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  set_color(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

void stroke_rect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double width) {
  set_color(cr, c);
  cairo_set_line_width(cr, width);
  // Inset by half the line width so the stroke lies wholly inside the w x h rectangle.
  cairo_rectangle(cr, x + width / 2, y + width / 2, w - width, h - width);
  cairo_stroke(cr);
}

void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is clamped to half the shorter side so the corner arcs never overlap. The arcs run
  // clockwise from the top-right corner, and the new sub-path keeps cairo from joining them to the
  // previous current point.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Saves before clipping, so the caller's cairo_restore drops the clip together with any state set
// inside the cell.
void begin_cell(cairo_t* cr, const Rect& r) {
  cairo_save(cr);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
}

void begin_turned(cairo_t* cr, double x, double y, double w, double h, int quarters) {
  cairo_save(cr);
  cairo_matrix_t m;
  // Masking with 3 folds any count, negative ones included, into 0 to 3. Example for 1: (u, v)
  // maps to (x + w − v, y + u), so the upright origin lands on the top-right corner and u runs
  // down the right edge.
  switch (quarters & 3) {
    case 0: cairo_matrix_init(&m, 1, 0, 0, 1, x, y); break;
    case 1: cairo_matrix_init(&m, 0, 1, -1, 0, x + w, y); break;
    case 2: cairo_matrix_init(&m, -1, 0, 0, -1, x + w, y + h); break;
    default: cairo_matrix_init(&m, 0, -1, 1, 0, x, y + h); break;
  }
  cairo_transform(cr, &m);
}

Sheet::Sheet(int sheet_id) : id(sheet_id) {
  const SheetInfo* info = sheet_info(sheet_id);
  // An id without layout info gets a 1 x 1 surface.
  width = info ? info->width : 1;
  height = info ? info->height : 1;
  // RGB24 keeps each pixel in a native 32-bit word whose top byte is unused; pixel and apply_tint
  // read that word directly.
  surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  // Magenta fills everything that no drawing code reads.
  cairo_set_source_rgb(cr, 1, 0, 1);
  cairo_paint(cr);
}

Sheet::~Sheet() {
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

// Flushes pending drawing before reading raw memory. Copying the four bytes into a uint32 keeps
// cairo's native word order, and the mask drops the unused top byte.
uint32_t Sheet::pixel(int x, int y) {
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  uint32_t v;
  std::copy_n(data + y * stride + 4 * x, 4, reinterpret_cast<unsigned char*>(&v));
  return v & 0xFFFFFF;
}

std::vector<uint8_t> Sheet::bmp_bytes() {
  // Each row holds 3 bytes per pixel rounded up to a multiple of 4: width 10 gives 30 bytes,
  // rounded to 32, so two zero bytes end each row.
  int row = (3 * width + 3) / 4 * 4;
  uint32_t image_size = static_cast<uint32_t>(row * height);
  std::vector<uint8_t> b;
  b.reserve(54 + image_size);
  // A 14-byte file header and a 40-byte info header make the 54 bytes before the pixels: total
  // size, reserved, pixel offset, header size, width, positive height for bottom-up rows, one
  // plane, 24 bits, no compression, image size, the two resolution fields and zero palette counts.
  b.push_back('B');
  b.push_back('M');
  put_le32(b, 54 + image_size);
  put_le32(b, 0);
  put_le32(b, 54);
  put_le32(b, 40);
  put_le32(b, static_cast<uint32_t>(width));
  put_le32(b, static_cast<uint32_t>(height));
  put_le16(b, 1);
  put_le16(b, 24);
  put_le32(b, 0);
  put_le32(b, image_size);
  put_le32(b, 2835);
  put_le32(b, 2835);
  put_le32(b, 0);
  put_le32(b, 0);
  // The bottom row comes first, as a positive height requires, and each pixel is written blue,
  // green, red.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      uint32_t p = pixel(x, y);
      b.push_back(p & 0xFF);
      b.push_back((p >> 8) & 0xFF);
      b.push_back((p >> 16) & 0xFF);
    }
    for (int pad = 3 * width; pad < row; ++pad) b.push_back(0);
  }
  return b;
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closes the file even after a short write, and reports success only when both the write and the
  // close succeed.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

bool write_png(Sheet& sheet, const std::string& path, int scale) {
  // Scales below 1 are raised to 1. Nearest-neighbour filtering turns each source pixel into a
  // solid scale x scale block instead of a blurred one.
  scale = std::max(1, scale);
  cairo_surface_t* big = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheet.width * scale, sheet.height * scale);
  cairo_t* cr = cairo_create(big);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, sheet.surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::vector<uint8_t> bytes;
  // Encoded into memory first, so the file is only opened once encoding has succeeded.
  bool ok = cairo_surface_write_to_png_stream(big, png_sink, &bytes) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(big);
  return ok && write_file(path, bytes);
}

}  // namespace sheets
