/*
 * Defines the per-seat reading records and the publicly visible tile counts.
 */
#include "ai/base/yomi_record.h"

yomi seat_yomi[SEATS];
int32_t seen_public[HAI_CODES];
int32_t seen_public_aka[HAI_CODES];
