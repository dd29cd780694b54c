// Pixel surfaces and the drawing primitives every screen uses: blits (copy, AND, OR),
// filled and rounded rectangles, lines and text in the default font. All drawing is done
// in software on 32-bit 0x00RRGGBB pixels, so both drivers produce the same pictures and
// tests can read every pixel back.
#pragma once
#include <cstddef>
#include <cstdint>

// The two back buffers of the game.
constexpr int32_t PF_BOARD_W = 720;
constexpr int32_t PF_BOARD_H = 720;
constexpr int32_t PF_SCREEN_W = 1280;
constexpr int32_t PF_SCREEN_H = 720;
constexpr int32_t PF_SCREEN_BOARD_X = 280;  // where the board sits on the full-screen buffer

// Colours are 0x00RRGGBB; the top byte is always 0.
constexpr uint32_t PF_BLACK = 0x000000;
constexpr uint32_t PF_WHITE = 0xFFFFFF;

struct pf_surface {
  int32_t w;
  int32_t h;
  uint32_t* px;  // w * h pixels, row after row, no padding
};

// A new surface cleared to black; nullptr when w or h is not positive.
pf_surface* pf_surface_create(int32_t w, int32_t h);
void pf_surface_destroy(pf_surface* s);

// Loads a BMP file (24-bit, or any depth the loader knows). nullptr when the file is missing
// or unreadable; pf_last_error() tells why.
pf_surface* pf_surface_load_bmp(const char* path);

// Loads sprite sheet `id` (122-144) from "res/<id>.bmp" in the program's folder
// (pf_base_dir()). nullptr when it is missing.
pf_surface* pf_sheet_load(int32_t id);

// Writes the surface as an RGB PNG; false on failure.
bool pf_save_png(const pf_surface* s, const char* path);

// Raster operations of a blit: the destination pixel becomes the source pixel (copy),
// destination AND source, or destination OR source. A mask (white where the background
// shows, black where the picture goes) is blitted with AND, then the picture (black
// around it) with OR.
enum pf_rop : int32_t { PF_ROP_COPY = 0, PF_ROP_AND = 1, PF_ROP_OR = 2 };

// Blits the w x h block at (sx, sy) of src to (dx, dy) of dst. The block is clipped
// against both surfaces: nothing outside either is read or written, and the pixels of the
// block that fall outside the source leave the destination unchanged. src may be dst.
void pf_blit(pf_surface* dst, int32_t dx, int32_t dy, const pf_surface* src, int32_t sx,
             int32_t sy, int32_t w, int32_t h, pf_rop rop = PF_ROP_COPY);

// Fills the w x h rectangle at (x, y), clipped.
void pf_fill_rect(pf_surface* dst, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t color);

// A rounded rectangle covering the pixels left..right-1, top..bottom-1 (right and bottom
// excluded), whose corners are quarters of an ellipse ew wide and eh high: a 1 px outline
// in `outline` and the inside filled with `fill`. Corner ellipses larger than the
// rectangle are cut to its size; an empty rectangle draws nothing.
void pf_round_rect(pf_surface* dst, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   int32_t ew, int32_t eh, uint32_t outline = PF_BLACK,
                   uint32_t fill = PF_WHITE);

// A 1 px line from (x0, y0) to (x1, y1), both ends included, clipped.
void pf_line(pf_surface* dst, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t color);

// The pixel at (x, y), or 0 outside the surface.
uint32_t pf_pixel(const pf_surface* s, int32_t x, int32_t y);

// Text in the default font (IPAGothic, 16 px): black ink on an opaque white cell whose
// top-left corner is (x, y); the cell is pf_text_width(text) wide and pf_text_height()
// high. The text is UTF-8. Returns the width drawn, 0 for an empty text or when the font
// is not available.
int32_t pf_text(pf_surface* dst, int32_t x, int32_t y, const char* utf8);
int32_t pf_text_width(const char* utf8);
// pf_text_width without keeping the line among those drawn: for texts measured once, such as
// the pieces tried while a long message is wrapped.
int32_t pf_text_measure(const char* utf8);
int32_t pf_text_height();
// The text on a new surface of its own (the caller destroys it) with every glyph whole, for the
// message box: the same pixels as pf_text's cell, but as high as the glyphs reach, since the
// tails of j and y and the underscore hang below pf_text_height(), and with the glyphs the
// hinting thins to nothing at this size (the underscore) drawn from their unhinted outline.
// Not kept among the lines drawn. nullptr for an empty text or when the font is not available.
pf_surface* pf_text_whole(const char* utf8);
// Bytes of the UTF-8 sequence that starts with byte `lead` (a stray byte counts as one).
size_t pf_utf8_sequence_length(unsigned char lead);

// Opens the default font now (it is opened on first use otherwise); false when it cannot
// be opened.
bool pf_font_ready();
