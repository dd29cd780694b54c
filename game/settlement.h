// The settlement at the end of a hand: the click on a result panel applies the score
// changes, moves the riichi sticks, counts honba, rotates the dealer and the round wind,
// records the statistics, shows the next winner of a multiple ron, and starts the next hand
// or ends the match. The click on the final standings records the match and saves it.
#pragma once
#include <cstdint>


// The left click while a result scene (1700, 1710, 1720, 1730, 1800) is current; the input
// dispatch calls it. A click before the scene's last step or while the panel is hidden does
// nothing.
void result_left_click();

// Every score loses its tie digit (cut toward zero to a multiple of 10), then gains its
// ten_delta.
void ten_apply();
// The deal passes to the next seat; back at the first dealer the round wind moves on.
void oya_rotate();
// Ranks the four seats by score into final_standings (equal scores in seat order from the
// first dealer) with their result points, and switches to SCENE_MATCH_END.
void final_standings_compute();
// 1 when one of the seat's waits is in its own river or marked as furiten for it.
int32_t ron_furiten(int32_t seat);
