// Looking for a text in a picture, pixel for pixel as the game's own renderer draws it.
#pragma once
#include <cstdint>

#include "platform/surface.h"

// True when `text`, drawn by the game's text renderer, stands somewhere in `in`; *found_y
// (when given) takes the top of the first place found, row by row.
inline bool find_text(const pf_surface* in, const char* text, int* found_y = nullptr) {
  const int32_t w = pf_text_width(text), h = pf_text_height();
  if (!in || w <= 0 || h <= 0) return false;
  pf_surface* ref = pf_surface_create(w, h);
  pf_text(ref, 0, 0, text);
  bool found = false;
  for (int32_t y = 0; y + h <= in->h && !found; y++)
    for (int32_t x = 0; x + w <= in->w && !found; x++) {
      bool same = true;
      for (int32_t j = 0; j < h && same; j++)
        for (int32_t i = 0; i < w && same; i++) same = pf_pixel(in, x + i, y + j) == pf_pixel(ref, i, j);
      if (same) {
        found = true;
        if (found_y) *found_y = y;
      }
    }
  pf_surface_destroy(ref);
  return found;
}
