// Drawing of the match table, called by every match scene once in each frame it draws.
#pragma once
#include <cstdint>

// Draws the whole table into the board: background, walls, rivers, hands, melds, the centre
// panel, call-outs and banners, as the match records stand.
void draw_table();

