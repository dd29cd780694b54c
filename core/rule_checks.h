// Rule tests the match flow asks at fixed moments: whether a seat in riichi may make a closed
// kan of its drawn tile, whether the match ends after this hand, and whether a discard is one
// the last call forbids.
#pragma once
#include <cstdint>

struct player;

// True when the rules forbid the player to throw tile t for the call just made (kuikae: the
// tile called, or the one at the run's far end); false for no tile.
bool kuikae_forbids(const player& p, int32_t t);

// 1 when the closed kan of the tile in the seat's hand slot 13 keeps the waits and the
// meaning of a riichi hand. Uses SEAT_SCRATCH; leaves the seat's waits in machi_list and
// probe values in the shanten globals, agari_blocks and agari_eval.
int32_t riichi_ankan_check(int32_t seat);

// 1 when the match ends after the hand being settled (scores read as ten + ten_delta);
// `win` is 1 when the hand ended in a win, 0 for a draw.
int32_t match_end_check(int32_t win);
