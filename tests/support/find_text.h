// Looking for a text in a picture, pixel for pixel as the game's own renderer draws it.
#pragma once
#include <cstdint>

#include "platform/surface.h"

// True when `ref` stands somewhere in `in`; *found_y takes the top of the first place found.
inline bool find_picture(const pf_surface* in, const pf_surface* ref, int* found_y = nullptr) {
  if (!in || !ref) return false;
  for (int32_t y = 0; y + ref->h <= in->h; y++)
    for (int32_t x = 0; x + ref->w <= in->w; x++) {
      bool same = true;
      for (int32_t j = 0; j < ref->h && same; j++)
        for (int32_t i = 0; i < ref->w && same; i++) same = pf_pixel(in, x + i, y + j) == pf_pixel(ref, i, j);
      if (same) {
        if (found_y) *found_y = y;
        return true;
      }
    }
  return false;
}

// `text` as the game's text renderer draws it, in its cell (the caller destroys it); nullptr for
// an empty text or without the font.
inline pf_surface* text_cell(const char* text) {
  const int32_t w = pf_text_width(text), h = pf_text_height();
  if (w <= 0 || h <= 0) return nullptr;
  pf_surface* ref = pf_surface_create(w, h);
  pf_text(ref, 0, 0, text);
  return ref;
}

// True when `text`, drawn by the game's text renderer, stands somewhere in `in`; *found_y
// (when given) takes the top of the first place found, row by row.
inline bool find_text(const pf_surface* in, const char* text, int* found_y = nullptr) {
  pf_surface* ref = in ? text_cell(text) : nullptr;
  const bool found = find_picture(in, ref, found_y);
  pf_surface_destroy(ref);
  return found;
}
