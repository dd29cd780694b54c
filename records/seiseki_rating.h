// Rating and rank of a statistics record: every finished match moves the rating R of each
// character at the table towards the table's mean and by its place, and adds rank points by
// place, which climb the ranks 新人 .. 十段 one at a time.
#pragma once
#include <cstdint>

#include "records/seiseki.h"

constexpr int32_t SEISEKI_DAN_COUNT = SEISEKI_DAN_MAX + 1;

// Rank names, drawn on the first statistics page.
extern const char* const dan_names[SEISEKI_DAN_COUNT];
// Rank points needed to leave each rank upward (rank 19 is never left).
extern const int32_t dan_threshold[SEISEKI_DAN_COUNT];
// Rank points of a 4th place at each rank (a 3rd place gives none).
extern const int32_t dan_point_table[SEISEKI_DAN_COUNT];
// Rank points a record starts with on arriving at each rank, up or down.
extern const int32_t dan_point_arrival[SEISEKI_DAN_COUNT];

// The rank as an index of the tables above: a value outside 0-19 (only a damaged record holds
// one) is taken as 新人, as loading repairs it.
int32_t seiseki_dan_index(int32_t dan);

// The weight of a match by the matches already played, this one included: 1.0 up to 100,
// then 0.2 less per hundred down to 0.2 above 400.
double seiseki_rating_factor(int32_t match_count);

// The change of a rating R for `place` (1-4) at a table whose other three have the mean
// rating `mean`: ((mean - R) / 60 + (2.5 - place) * 20) * k, taken to the nearest integer with
// halves away from zero, judged on its first decimal only.
int32_t seiseki_rating_change(int32_t rating, int32_t place, int32_t mean, double k);

// Rank points for `place` (1-4), then at most one rank up or down. `opponent_level` 0
// (beginner) or 1 (intermediate) scales the points of places 1 and 2.
void seiseki_rank_step(seiseki_record& r, int32_t place, int32_t opponent_level);

// The rating and rank of every row of final_standings, row by row in place order, each row's
// record after the three others' current ratings; a human row (ids 5-7) moves record 4 too,
// by the same place, mean and factor. Part of the match-end recording.
void seiseki_rate_standings_row(int32_t row);
