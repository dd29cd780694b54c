// Drawing helpers of the sheet painter: colours, the font, fitted text, framed cells and the
// 24-bit BMP and PNG writers. Everything is drawn with cairo into RGB images; the font is
// loaded straight from its file and drawn unhinted, so the same build paints the same bytes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/painter/sheet_layout.h"

namespace sheets {

struct Rgb {
  double r, g, b;  // 0-1
};

constexpr Rgb rgb8(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

void set_color(cairo_t* cr, Rgb c, double alpha = 1.0);
Rgb mix(Rgb a, Rgb b, double t);  // a * (1 - t) + b * t

// The font everything is written in. `open_font` must succeed before any text is drawn.
bool open_font(const std::string& path);
void close_font();
void use_font(cairo_t* cr, double size);

enum class Align { Left, Center, Right };

struct TextStyle {
  double size = 15;           // font size in pixels; shrunk to fit the box when needed
  Rgb color = {0, 0, 0};
  Align align = Align::Center;
  double pad = 0;             // horizontal padding inside the box
  double bold = 0;            // stroke width added around the glyphs, in pixels
  Rgb outline = {0, 0, 0};
  double outline_width = 0;   // a contrasting outline drawn under the glyphs
  double condense = 1.0;      // horizontal scale applied before fitting
  const char* ref = "国";     // text whose ink is centred vertically in the box
};

// Writes one line of text into the box, vertically centred on the font's em box.
void draw_text(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
               const TextStyle& style);

// Draws the glyphs so that their ink fills the box as far as the aspect allows (at most
// `max_aspect_stretch` wider or narrower than the font draws them), centred.
void draw_glyph_fit(cairo_t* cr, double x, double y, double w, double h, const std::string& text, Rgb color,
                    double bold = 0, double max_aspect_stretch = 1.25);

// Draws the glyphs at the scale that makes the ink of `ref` fill the box (within 1.2 of its
// natural aspect), centred on their own ink: characters of one set keep their sizes.
void draw_glyph_ref(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
                    const std::string& ref, Rgb color, double bold = 0);

// Rectangle helpers.
void fill_rect(cairo_t* cr, double x, double y, double w, double h, Rgb c);
void stroke_rect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double width);
void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double r);

// Restricts drawing to a cell of the sheet; the matching `cairo_restore` ends it.
void begin_cell(cairo_t* cr, const Rect& r);

// Quarter turns about a w x h box at (x, y): after `begin_turned`, drawing into the upright
// box (0, 0)-(uw, uh) lands in the box turned `quarters` times clockwise, where uw x uh is
// w x h for 0 and 2 quarters and h x w for 1 and 3. The matching `cairo_restore` ends it.
// Quarter 1 faces the left seat (text runs downwards), 3 the right seat (upwards).
void begin_turned(cairo_t* cr, double x, double y, double w, double h, int quarters);

// One painted sheet.
struct Sheet {
  int id = 0;
  int width = 0;
  int height = 0;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;

  explicit Sheet(int sheet_id);
  ~Sheet();
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  // Pixel (x, y) as 0xRRGGBB.
  uint32_t pixel(int x, int y);
  // The 24-bit BMP file image, bottom-up rows padded to 4 bytes.
  std::vector<uint8_t> bmp_bytes();
};

constexpr uint32_t kMagenta = 0xFF00FF;

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes);
// Writes the sheet as PNG, each pixel enlarged to scale x scale.
bool write_png(Sheet& sheet, const std::string& path, int scale);

}  // namespace sheets
