/*
 * Defines hand and meld records for all six seat slots.
 */
#include "state/tiles.h"

tehai seat_tehai[SEAT_RECORDS];
naki seat_naki[SEAT_RECORDS];
