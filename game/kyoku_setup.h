// Match and hand set-up, and the wall: kyoku_setup prepares a new match or the next hand,
// rolls the dice and builds and shuffles the 136-tile wall into yama_src.
#pragma once
#include <cstdint>

// option.opponent_level: the COM level of a new match.
enum : int32_t { OPPONENT_BEGINNER = 0, OPPONENT_INTERMEDIATE = 1 };

enum : int32_t { KYOKU_SETUP_NEW_MATCH = 0, KYOKU_SETUP_NEXT_HAND = 1 };

constexpr int32_t YAMA_RAND_INITIAL = 257;
constexpr int32_t STARTING_TEN = 25000;

// The wall's own generator: state = (state * 75 + 74) mod 65537. Never seeded from the clock;
// it carries over from hand to hand and match to match, and only the win checker sets it back
// to YAMA_RAND_INITIAL.
extern int32_t yama_rand_state;
// Advances the wall generator and returns the new state, 0-65536.
int32_t yama_rand();

// mode 0 (KYOKU_SETUP_NEW_MATCH): a new match and its first hand; 1: the next hand (also a
// replayed hand). The caller starts the hand's scenes afterwards.
void kyoku_setup(int32_t mode);

// The wall steps of kyoku_setup, in the order it runs them, open for tests.
// Build order: 136 tiles from yama_rand, each kind four times, no red flags.
void yama_src_build();
// Red fives (only with rule.aka_dora 1): three draws of the general generator, then one copy
// of 5, 15 and 25 each is flagged.
void yama_src_aka_mark();
// First shuffle, by yama_rand.
void yama_src_shuffle_first();
// Second shuffle, by the general generator.
void yama_src_shuffle_second();

// Each score cut toward zero to a multiple of 10, then the seat tie digit from the first
// dealer: + (3 - i) for a score of 0 or more, - i for a negative one.
void ten_tie_digit_apply();

// Resets the wall generator to its start-up state (for tests).
void kyoku_setup_reset();
