/*
 * Owns the two back buffers and the sheet table, and routes every sheet copy onto the board.
 */
#include "draw/graphics.h"

pf_surface* board_surface;
pf_surface* screen_surface;
pf_surface* sheet_surface[SHEET_COUNT];

pf_surface* sheet(int32_t id) {
  if (id < SHEET_FIRST || id >= SHEET_FIRST + SHEET_COUNT) return nullptr;
  return sheet_surface[id - SHEET_FIRST];
}

void sheet_copy(int32_t id, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy, pf_rop rop) {
  const pf_surface* src = sheet(id);
  if (!src || !board_surface) return;
  pf_blit(board_surface, dx, dy, src, sx, sy, w, h, rop);
}

int32_t init_graphics() {
  if (!screen_surface) screen_surface = pf_surface_create(PF_SCREEN_W, PF_SCREEN_H);
  if (!board_surface) board_surface = pf_surface_create(PF_BOARD_W, PF_BOARD_H);
  int32_t loaded = 1;
  for (int32_t i = 0; i < SHEET_COUNT; i++) {
    // Only null entries are created or loaded, so a second call after a partial failure retries
    // just the missing pieces; one failed sheet does not stop the others loading.
    if (!sheet_surface[i]) sheet_surface[i] = pf_sheet_load(SHEET_FIRST + i);
    if (!sheet_surface[i]) loaded = 0;
  }
  return loaded && board_surface && screen_surface ? 1 : 0;
}

void graphics_release() {
  pf_surface_destroy(board_surface);
  pf_surface_destroy(screen_surface);
  // Every pointer is reset to null, so init_graphics can build everything anew.
  board_surface = screen_surface = nullptr;
  for (pf_surface*& s : sheet_surface) {
    pf_surface_destroy(s);
    s = nullptr;
  }
}
