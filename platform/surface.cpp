/*
 * Keeps surfaces as row-major arrays of 0xRRGGBB pixels, loads them from BMP through SDL, saves
 * them as PNG through libpng, and draws into them in software: blits with copy, AND or OR, fills,
 * rounded rectangles and lines. Every drawing call clips to its destination, so coordinates far
 * outside it draw nothing rather than writing out of bounds. One file-level switch turns pixel
 * work off: the four drawing calls then return at once, while loading, saving and reading pixels
 * still work.
 */
#include "platform/surface.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/platform.h"

namespace {
// While false, pf_blit, pf_fill_rect, pf_round_rect and pf_line return before touching any pixel.
bool pixel_work = true;
}  // namespace

void pf_set_pixel_work(bool on) { pixel_work = on; }
bool pf_pixel_work() { return pixel_work; }

// Sizes of 0 or less give nullptr; the pixels start at 0, and the count is multiplied in size_t so
// that w * h cannot overflow int32_t.
pf_surface* pf_surface_create(int32_t w, int32_t h) {
  if (w <= 0 || h <= 0) return nullptr;
  auto* s = new pf_surface;
  s->w = w;
  s->h = h;
  s->px = new uint32_t[static_cast<size_t>(w) * static_cast<size_t>(h)]();
  return s;
}

// The surface owns its pixel array, which goes with it; null is accepted.
void pf_surface_destroy(pf_surface* s) {
  if (!s) return;
  delete[] s->px;
  delete s;
}

// A null surface or a point off it reads as 0, the same value as black.
uint32_t pf_pixel(const pf_surface* s, int32_t x, int32_t y) {
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  return s->px[static_cast<size_t>(y) * s->w + x];
}

// Each failure stores a reason naming the path in pf_last_error and returns nullptr. The second
// argument 1 hands the file to SDL_LoadBMP_RW to close.
pf_surface* pf_surface_load_bmp(const char* path) {
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  if (!file) {
    pf_set_error((std::string("missing ") + path).c_str());
    return nullptr;
  }
  SDL_Surface* loaded = SDL_LoadBMP_RW(file, 1);
  if (!loaded) {
    pf_set_error((std::string("cannot load ") + path + ": " + SDL_GetError()).c_str());
    return nullptr;
  }
  // RGB888 gives 32-bit pixels; the top byte is masked off below, leaving 0xRRGGBB.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) {
    pf_set_error((std::string("cannot convert ") + path + ": " + SDL_GetError()).c_str());
    return nullptr;
  }
  pf_surface* s = pf_surface_create(rgb->w, rgb->h);
  if (s) {
    SDL_LockSurface(rgb);
    for (int32_t y = 0; y < s->h; ++y) {
      // Rows are stepped by pitch, since SDL may pad each row past w * 4 bytes.
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) +
                                                          static_cast<size_t>(y) * rgb->pitch);
      for (int32_t x = 0; x < s->w; ++x) s->px[static_cast<size_t>(y) * s->w + x] = row[x] & 0xFFFFFF;
    }
    SDL_UnlockSurface(rgb);
  } else {
    pf_set_error((std::string("empty picture in ") + path).c_str());
  }
  SDL_FreeSurface(rgb);
  return s;
}

// Id 3 reads <base folder>res/3.bmp.
pf_surface* pf_sheet_load(int32_t id) {
  std::string path = std::string(pf_base_dir()) + "res/" + std::to_string(id) + ".bmp";
  return pf_surface_load_bmp(path.c_str());
}

// Writes 8-bit RGB rows, red taken from bits 16 to 23. libpng reports errors by jumping back to
// the setjmp below, which frees its structures and closes the file; the row buffer exists before
// that point, so the error path's ordinary return still destroys it. A failed fclose makes the
// whole save fail.
bool pf_save_png(const pf_surface* s, const char* path) {
  if (!s || !path) return false;
  FILE* f = std::fopen(path, "wb");
  if (!f) {
    pf_set_error((std::string("cannot write ") + path).c_str());
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(f);
    return false;
  }
  std::vector<uint8_t> row(static_cast<size_t>(s->w) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    pf_set_error((std::string("cannot write ") + path).c_str());
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(s->w), static_cast<png_uint_32>(s->h), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int32_t y = 0; y < s->h; ++y) {
    const uint32_t* src = s->px + static_cast<size_t>(y) * s->w;
    for (int32_t x = 0; x < s->w; ++x) {
      row[x * 3 + 0] = static_cast<uint8_t>(src[x] >> 16);
      row[x * 3 + 1] = static_cast<uint8_t>(src[x] >> 8);
      row[x * 3 + 2] = static_cast<uint8_t>(src[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

// The source is clipped first, then the destination; each negative origin moves the other origin
// and cuts the width by the same amount: dx -3 with w 10 becomes dx 0, sx + 3 and w 7.
void pf_blit(pf_surface* dst, int32_t dx_in, int32_t dy_in, const pf_surface* src,
             int32_t sx_in, int32_t sy_in, int32_t w_in, int32_t h_in, pf_rop rop) {
  if (!dst || !src || w_in <= 0 || h_in <= 0 || !pixel_work) return;
  // 64-bit arithmetic: far-off coordinates must clip, not overflow.
  int64_t dx = dx_in, dy = dy_in, sx = sx_in, sy = sy_in, w = w_in, h = h_in;
  int64_t shift;
  // Clip against the source.
  if (sx < 0) { shift = -sx; sx = 0; dx += shift; w -= shift; }
  if (sy < 0) { shift = -sy; sy = 0; dy += shift; h -= shift; }
  w = std::min<int64_t>(w, src->w - sx);
  h = std::min<int64_t>(h, src->h - sy);
  // Clip against the destination.
  if (dx < 0) { shift = -dx; dx = 0; sx += shift; w -= shift; }
  if (dy < 0) { shift = -dy; dy = 0; sy += shift; h -= shift; }
  w = std::min<int64_t>(w, dst->w - dx);
  h = std::min<int64_t>(h, dst->h - dy);
  // Nothing is left once either clip leaves no width or height.
  if (w <= 0 || h <= 0) return;

  // Within one surface a block moved down is copied from its last row up, and one moved
  // right within the same rows from its last pixel left, so no pixel is read after it
  // was overwritten.
  bool same = dst == src;
  bool rows_up = same && dy > sy;
  bool pixels_left = same && dy == sy && dx > sx;
  for (int64_t i = 0; i < h; ++i) {
    int64_t r = rows_up ? h - 1 - i : i;
    uint32_t* d = dst->px + (dy + r) * dst->w + dx;
    const uint32_t* s = src->px + (sy + r) * src->w + sx;
    switch (rop) {
      case PF_ROP_COPY:
        // memmove copes with overlap within a row in either direction, so COPY needs no pixel
        // order of its own.
        std::memmove(d, s, static_cast<size_t>(w) * sizeof(uint32_t));
        break;
      case PF_ROP_AND:
        if (pixels_left) {
          for (int64_t x = w - 1; x >= 0; --x) d[x] &= s[x];
        } else {
          for (int64_t x = 0; x < w; ++x) d[x] &= s[x];
        }
        break;
      case PF_ROP_OR:
        if (pixels_left) {
          for (int64_t x = w - 1; x >= 0; --x) d[x] |= s[x];
        } else {
          for (int64_t x = 0; x < w; ++x) d[x] |= s[x];
        }
        break;
    }
  }
}

// The rectangle is cut to the surface in 64 bits, so x + w past INT32_MAX cannot wrap; x -5 and w
// 10 fill columns 0 to 4.
void pf_fill_rect(pf_surface* dst, int32_t x_in, int32_t y_in, int32_t w_in, int32_t h_in,
                  uint32_t color) {
  if (!dst || w_in <= 0 || h_in <= 0 || !pixel_work) return;
  int64_t x0 = std::max<int64_t>(x_in, 0), y0 = std::max<int64_t>(y_in, 0);
  int64_t x1 = std::min<int64_t>(static_cast<int64_t>(x_in) + w_in, dst->w);
  int64_t y1 = std::min<int64_t>(static_cast<int64_t>(y_in) + h_in, dst->h);
  if (x0 >= x1 || y0 >= y1) return;
  for (int64_t y = y0; y < y1; ++y) {
    std::fill(dst->px + y * dst->w + x0, dst->px + y * dst->w + x1, color);
  }
}

namespace {

// Drops pixels off the surface silently; the rounded rectangle and the line rely on it to clip.
void put_pixel(pf_surface* s, int64_t x, int64_t y, uint32_t color) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return;
  s->px[y * s->w + x] = color;
}

}  // namespace

// right and bottom are exclusive, and ew and eh are the corner ellipse's width and height, clamped
// to the shape and halved into radii. Each row's inside span decides the pixels, and the spans of
// the rows above and below decide which of them are outline.
void pf_round_rect(pf_surface* dst, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   int32_t ew, int32_t eh, uint32_t outline, uint32_t fill) {
  if (!dst || !pixel_work) return;
  int64_t w = static_cast<int64_t>(right) - left, h = static_cast<int64_t>(bottom) - top;
  if (w <= 0 || h <= 0) return;
  // A shape far larger than any surface is still drawn right, but its rows are only
  // computed where they can land.
  double rx = static_cast<double>(std::clamp<int64_t>(ew, 0, w)) / 2.0;
  double ry = static_cast<double>(std::clamp<int64_t>(eh, 0, h)) / 2.0;

  // Row span [first, last] of the shape in row y (0-based inside the shape): a pixel is
  // inside when its centre lies inside the rectangle with elliptic corners.
  auto span = [&](int64_t y, int64_t* first, int64_t* last) {
    *first = 0;
    *last = w - 1;
    // Without a radius the shape is a plain rectangle and every row is full.
    if (rx <= 0.0 || ry <= 0.0) return;
    double fy = static_cast<double>(y) + 0.5;
    // ey is how deep the row's centre lies in the top or bottom corner zone, 0 in the middle band.
    // With rx = ry = 4, row 0 has ey 3.5 and reach 1.94, so lo = ceil(1.56) = 2 and the row covers
    // x 2 to w - 3.
    double ey = fy < ry ? ry - fy : (fy > h - ry ? fy - (h - ry) : 0.0);
    if (ey <= 0.0) return;
    double t = 1.0 - (ey / ry) * (ey / ry);
    double reach = t > 0.0 ? rx * std::sqrt(t) : 0.0;  // how far out of the corner zone
    // Leftmost pixel x with (rx - (x + 0.5)) <= reach.
    int64_t lo = static_cast<int64_t>(std::ceil(rx - reach - 0.5 - 1e-9));
    lo = std::max<int64_t>(lo, 0);
    *first = lo;
    *last = w - 1 - lo;
  };

  // Only rows and columns that land on the surface are visited, so a huge shape costs no more than
  // its visible part.
  int64_t y_from = std::max<int64_t>(0, -static_cast<int64_t>(top));
  int64_t y_to = std::min<int64_t>(h, static_cast<int64_t>(dst->h) - top);
  for (int64_t y = y_from; y < y_to; ++y) {
    int64_t first, last;
    span(y, &first, &last);
    if (first > last) continue;
    int64_t up_first = 1, up_last = 0, down_first = 1, down_last = 0;  // empty spans
    // The top and bottom rows keep the empty neighbour spans, so every pixel in them is outline.
    if (y > 0) span(y - 1, &up_first, &up_last);
    if (y < h - 1) span(y + 1, &down_first, &down_last);
    int64_t py = top + y;
    int64_t x_from = std::max<int64_t>(first, -static_cast<int64_t>(left));
    int64_t x_to = std::min<int64_t>(last, static_cast<int64_t>(dst->w) - 1 - left);
    for (int64_t x = x_from; x <= x_to; ++x) {
      // The outline is every inside pixel with a 4-neighbour outside the shape.
      bool edge = x == first || x == last || x < up_first || x > up_last || x < down_first ||
                  x > down_last;
      put_pixel(dst, left + x, py, edge ? outline : fill);
    }
  }
}

// Integer Bresenham for every direction with one error term, both ends drawn; (0,0) to (3,1) plots
// (0,0), (1,0), (2,1) and (3,1). Pixels off the surface are skipped one at a time, so the loop
// runs the line's full length even where none of it lands.
void pf_line(pf_surface* dst, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t color) {
  if (!dst || !pixel_work) return;
  int64_t x = x0, y = y0;
  int64_t adx = std::llabs(static_cast<int64_t>(x1) - x0);
  // Kept negative, so one error sum weighs both axes against each other.
  int64_t ady = -std::llabs(static_cast<int64_t>(y1) - y0);
  int64_t stepx = x0 < x1 ? 1 : -1, stepy = y0 < y1 ? 1 : -1;
  int64_t err = adx + ady;
  for (;;) {
    put_pixel(dst, x, y, color);
    if (x == x1 && y == y1) break;
    int64_t e2 = 2 * err;
    if (e2 >= ady) { err += ady; x += stepx; }
    if (e2 <= adx) { err += adx; y += stepy; }
  }
}
