// Rule 430: a pair (or triplet) standing in a suit with runs. Most of its shapes are a pair or
// triplet K, an empty rank G beside it and the single t just beyond the gap (K, G, t read as
// 2,0,1 or 3,0,1): the kanchan K-G-t is given up and the pair kept as a head candidate. Other
// shapes put the pair inside or beside a run of four to seven ranks. An open all-simples hand
// drops the single of 2,2,3 / 2,3,3 / 7,7,8 / 7,8,8, whose partial set would also wait on a
// terminal. A few of its rows write codes 410 and 420.
#include <cstddef>
#include <initializer_list>

#include "ai/base/ai_analysis.h"
#include "ai/base/decision_facts.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_pair/pair_rows.h"
#include "ai/rules_pair/rules_pair.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// Mirroring keeps this value as it is (see neg), so a row that names no K, G or X still names none
// in its mirrored form.
constexpr int8_t NO_TILE = 99;  // a K, G or X the row does not name

// Conditions on single tiles of a row, by offset from t.
enum : int8_t {
  NEED_NOT_ALL_KNOWN,  // seen_self below 4
  NEED_NO_DORA,
  NEED_DORA,
  NEED_LIVE_DORA,      // a dora whose copies are not all known
  NEED_SAFE,           // safe in the seat's own reading
  NEED_DORA_AT_LEVEL,  // a dora when atama_dora_level is not 0
  NEED_SAME_COUNT,     // held as often as the tile at `at2`
};
// One condition on a single tile: what is tested and the offset from t it is read at; at2 is read
// only by NEED_SAME_COUNT, which compares the counts held at the two offsets.
struct tile_need {
  int8_t what;
  int8_t at;
  int8_t at2 = 0;
};
// A fixed list of up to three conditions filled while the row is built at compile time; n counts
// the filled entries, and needs_hold reads only those.
struct tile_needs {
  int8_t n = 0;
  tile_need need[3] = {};
  constexpr tile_needs() = default;
  consteval tile_needs(std::initializer_list<tile_need> list) {
    for (const tile_need& v : list) {
      // A fourth entry goes to row_does_not_parse instead of being stored.
      if (n >= 3) count_notation::row_does_not_parse("more than three needs in a row");
      need[n++] = v;
    }
  }
};

// Which refusals a matched row tests.
enum : int8_t {
  REFUSE_FULL,         // K a dora at level 1+, G no dora at level 2+, red fives at 3, K all known in situation 2
  REFUSE_K_ONLY,       // K a dora at level 1+, K all known in situation 2
  REFUSE_K_AND_G,      // K a dora at level 1+, G no dora at level 2+
  REFUSE_NONE,
  REFUSE_GUARDED_PAIR, // a dora candidate under a guard; a dora pair K under guard 2
};

// Bit n set means a refused tile held n times refuses: 0x1E is bits 1 to 4, so any held copy
// refuses; 0x16 is bits 1, 2 and 4, so a refused tile held exactly three times lets the row stand.
constexpr uint8_t HELD_AT_ALL = 0x1E;        // counts 1-4
constexpr uint8_t HELD_NOT_TRIPLET = 0x16;   // counts 1, 2, 4

// One inline row in its written form: the window of counts around t, the written ranks t may take,
// extra conditions, the offsets that must not be held, and the offsets K, G and X that the
// refusals read. code is the number decide() starts from, 430 unless the row sets 410.
struct run_row {
  count_window window = {};
  uint16_t ranks = rank_span(1, 9);
  tile_needs needs = {};
  held_sum together = {};
  tile_offsets refused = {};
  uint8_t refused_counts = HELD_AT_ALL;
  int8_t refusals = REFUSE_FULL;
  int8_t k = NO_TILE;
  int8_t g = NO_TILE;
  int8_t x = NO_TILE;  // the tile whose red copy is tested; K when not named
  int16_t variant = 0;
  int16_t code = 430;
};

// Negates an offset for the mirrored form but keeps NO_TILE, so a row's missing K, G or X stays
// missing.
constexpr int8_t neg(int8_t o) { return o == NO_TILE ? NO_TILE : static_cast<int8_t>(-o); }

// Row b: the row read from the other end of the suit, variant + SUB_MIRRORED.
constexpr run_row mirrored(const run_row& r) {
  // Starts from a full copy, so what, refused_counts, refusals and code carry over unchanged; only
  // offsets, ranks and the variant are rewritten.
  run_row m = r;
  m.window = mirror(r.window);
  m.ranks = mirrored_ranks(r.ranks);
  // Only the n filled needs are negated; an at2 of 0 stays 0.
  for (int32_t i = 0; i < r.needs.n; i++) {
    m.needs.need[i].at = neg(r.needs.need[i].at);
    m.needs.need[i].at2 = neg(r.needs.need[i].at2);
  }
  m.together = mirrored(r.together);
  m.refused = mirrored(r.refused);
  m.k = neg(r.k);
  m.g = neg(r.g);
  m.x = neg(r.x);
  // Row b keeps row a's variant plus SUB_MIRRORED, so the two forms write different detail codes.
  m.variant = static_cast<int16_t>(r.variant + SUB_MIRRORED);
  return m;
}

// ---- The all-simples part (stage 1): rows of the head kind ----

constexpr head_row PAIR_BELOW = {.window = window("from t-3: 0, 0, 2, [1|4], 0, 0"),
                                 .ranks = rank_set({3, 8}), .head = -1, .guard = {-2, 1},
                                 .level = {-2, 1}, .variant = 980};
// Row 0 at written ranks 3 or 8 is a pair just below t with the two ranks below the pair and the
// two above t empty: 2,2,3 at t = 3, 7,7,8 at t = 8. The mirrored row at 7 or 2 takes 7,8,8 and
// 2,3,3.
constexpr head_row STAGE_1[] = {PAIR_BELOW, mirrored(PAIR_BELOW, 990)};
// Indexed by the row that matched: the written form writes 420, the mirrored one 430, each plus
// shanten_mode in decide.
constexpr int32_t STAGE_1_CODE[] = {420, 430};

// One call of ai_shape_match: its position argument, a nine-rank count vector and the variant
// added to the detail code.
struct run_match {
  int8_t pos;
  shape_vector vector;
  int16_t variant;
};
// Tried in order by matcher_stage; the first call that returns 1 has decided, so an earlier entry
// wins over a later one that would also match.
constexpr run_match STAGE_2[] = {
    {6, shape("0, 2, 1, 1, 1, 1, 0, 0, any"), 980}, {3, shape("0, 2, 1, 1, 1, 1, 0, 0, any"), 980},
    {2, shape("0, 1, 2, 1, 1, 1, 0, 0, any"), 980}, {6, shape("0, 1, 1, 1, 2, 1, 0, 0, any"), 980},
    {2, shape("0, 1, 1, 1, 1, 2, 0, 0, any"), 980}, {5, shape("0, 1, 1, 1, 1, 2, 0, 0, any"), 980},
};
constexpr run_match STAGE_23[] = {
    {1, shape("1, 1, 1, 1, 1, 1, 1, 0, 2"), 800},
    {3, shape("2, 0, 1, 1, 1, 1, 1, 1, 1"), 820},
    {4, shape("1, 1, 1, 1, 1, 1, 1, 0, 2"), 840},
};
// Passed with base 410, so these write code 410 plus the mode, not 430.
constexpr run_match STAGE_27[] = {
    {3, shape("2, 0, 1, 1, 1, 2, 1, 1, 0"), 840},
    {6, shape("2, 0, 1, 1, 1, 2, 1, 1, 0"), 840},
    {3, shape("2, 0, 1, 1, 2, 2, 1, 0, 0"), 860},
    {6, shape("2, 0, 1, 1, 2, 2, 1, 0, 0"), 860},
};

// ---- The inline rows, row a as the table writes it ----

constexpr run_row R3 = {.window = window("from t-5: 0, 2, 1, 3, 0, [1|4], 0|3"),
                        .ranks = rank_span(5, 9),
                        .needs = {{NEED_NOT_ALL_KNOWN, -3}, {NEED_NO_DORA, -1}},
                        .refused = {2}, .k = -2, .g = -1, .variant = 260};
// The shape of R5 with one more need: the empty rank G just below t must be safe in the seat's own
// reading.
constexpr run_row R4 = {.window = window("from t-3: 0, 2, 0, [1|4], 0|3"), .ranks = rank_span(3, 9),
                        .needs = {{NEED_SAFE, -1}}, .refused = {2},
                        .refused_counts = HELD_NOT_TRIPLET, .k = -2, .g = -1, .variant = 0};
// A pair K two below t, an empty G, then t; t+2 refuses only when held once, twice or four times,
// since refused_counts is HELD_NOT_TRIPLET.
constexpr run_row R5 = {.window = window("from t-3: 0, 2, 0, [1|4], 0|3"), .ranks = rank_span(3, 9),
                        .refused = {2}, .refused_counts = HELD_NOT_TRIPLET, .k = -2, .g = -1,
                        .variant = 0};
// A triplet two below t, a single just below, and t itself held twice; no G is named, and only K's
// refusals apply.
constexpr run_row R6 = {.window = window("from t-3: 0, 3, 1, [2], 0|3"), .ranks = rank_span(3, 9),
                        .refused = {2}, .refusals = REFUSE_K_ONLY, .k = -2, .variant = 20};
constexpr run_row R7 = {.window = window("from t-3: 0, 2, 0, [1|4], 3, 1, 1, 1, 0"),
                        .ranks = rank_span(3, 5), .k = -2, .g = -1, .variant = 980};
constexpr run_row R8 = {.window = window("from t-5: 1, 1, 0, 2, 0, [1|4], 0|3"),
                        .ranks = rank_span(6, 9), .refused = {2}, .k = -2, .g = -1, .variant = 100};
// Differs from R8 only at t-3, held once here and empty there, so the two shapes write variants
// 120 and 100.
constexpr run_row R9 = {.window = window("from t-5: 1, 1, 1, 2, 0, [1|4], 0|3"),
                        .ranks = rank_span(6, 9), .refused = {2}, .k = -2, .g = -1, .variant = 120};
// At t = 9 the window reads ranks 1 to 8 as 0,0,1,2,1,1,2,0: the run 3-7 with pairs on 4 and 7,
// the gap at 8, and t beyond it.
constexpr run_row R10 = {.window = window("from t-8: 0, 0, 1, 2, 1, 1, 2, 0, [1|4], 0|3"),
                         .ranks = rank_span(8, 9), .refused = {2}, .k = -2, .g = -1, .variant = 220};
// Not the mirror: the window stops short of t+8, so a 1 is taken with the suit's 9 held.
constexpr run_row R10_B = {.window = window("from t-1: 0|3, [1|4], 0, 2, 1, 1, 2, 1, 0"),
                           .ranks = rank_span(1, 2), .refused = {-2}, .k = 2, .g = 1, .variant = 230};
// The R3 shape except that t-4 may be held any number of times from one up.
constexpr run_row R11 = {.window = window("from t-5: 0, 1+, 1, 3, 0, [1|4], 0|3"),
                         .ranks = rank_span(5, 9), .refused = {2}, .k = -2, .g = -1, .variant = 280};
constexpr run_row R12 = {.window = window("from t-6: 0, 1, 0, 1, 2, 0, [1|4], 0|3"),
                         .ranks = rank_span(6, 9), .refused = {2}, .k = -2, .g = -1, .variant = 800};
constexpr run_row R13 = {.window = window("from t-4: 0, 3, 2, 0, [1|4], 0|3"),
                         .ranks = rank_span(4, 9), .refused = {2}, .k = -2, .g = -1, .variant = 310};
constexpr run_row R14 = {.window = window("from t-3: 0, 2, 0, [1|4], 0, 1|2, 1|2, 0"),
                         .ranks = rank_span(3, 5), .together = held_sum(2, 3, {2, 3}),
                         .refused = {5}, .k = -2, .g = -1, .variant = 410};
constexpr run_row R15 = {.window = window("from t-3: 0, 2, 0, [2], 1, 1, 0"), .ranks = rank_span(3, 7),
                         .k = -2, .g = -1, .variant = 700};
// Names no K or G and tests no refusal, so only the shape and an unheld t-2 decide it.
constexpr run_row R16 = {.window = window("from t-1: 0, [1], 0, 2, 1, 2, 1, 0"),
                         .ranks = rank_span(1, 4), .refused = {-2}, .refusals = REFUSE_NONE,
                         .variant = 500};
// K sits five below t while X names t-2, so the level-3 red-copy test reads t-2 instead of K.
constexpr run_row R17 = {.window = window("from t-6: 0, 2, 1, 1, 1, 0, [1|4], 0"),
                         .ranks = rank_span(6, 9), .refused = {2}, .k = -5, .g = -1, .x = -2,
                         .variant = 600};
// t+3 and t+4 each take 1 or 2 and must agree: with t+2 held once, 1,1,1 or 1,2,2 above the gap
// fits, 1,1,2 does not.
constexpr run_row R18 = {.window = window("from t-3: 0, 2, 0, [1|4], 0, 1, 1|2, 1|2, 0"),
                         .ranks = rank_span(3, 5), .needs = {{NEED_SAME_COUNT, 3, 4}}, .k = -2,
                         .g = -1, .variant = 620};
constexpr run_row R19 = {.window = window("from t-3: 0, 2, 0, [1|4], 0, 2, 2, 1+"),
                         .ranks = rank_span(3, 5), .k = -2, .g = -1, .variant = 640};
// The shape of R22 plus a live dora at t+4; its stage runs before S22, so that case writes variant
// 640 instead of 620.
constexpr run_row R20 = {.window = window("from t-3: 0, 2, 0, [1|4], 1, 1, 1, 0, 0"),
                         .ranks = rank_span(3, 5), .needs = {{NEED_LIVE_DORA, 4}},
                         .refusals = REFUSE_K_AND_G, .k = -2, .g = -1, .variant = 640};
constexpr run_row R21_1 = {.window = window("from t-6: 0, 2, 0, 1, 1, 1, [1|4], 0"),
                           .ranks = rank_span(6, 9), .refused = {2}, .k = -5, .g = -4,
                           .variant = 660};
constexpr run_row R21_2 = {.window = window("from t-3: 0, 2, 0, [1|4], 1, 1, 1, 0"),
                           .ranks = rank_span(3, 6), .refused = {5}, .k = -2, .g = -1,
                           .variant = 680};
constexpr run_row R22 = {.window = window("from t-3: 0, 2, 0, [1|4], 1, 1, 1, 0, 0"),
                         .ranks = rank_span(3, 5), .refusals = REFUSE_K_AND_G, .k = -2, .g = -1,
                         .variant = 620};
// Code 410: a pair at the end of a long run.
constexpr run_row R24 = {.window = window("from t: [1], 1, 1, 1, 1, 1, 1, 0, 2"),
                         .ranks = rank_span(1, 1), .needs = {{NEED_DORA, 4}},
                         .refusals = REFUSE_NONE, .variant = 800, .code = 410};
// Rank 3 only: a pair on 1, an empty 2, and 3 through 9 held once each. With atama_dora_level set
// the pair must be a dora.
constexpr run_row R25 = {.window = window("from t-2: 2, 0, [1|4], 1, 1, 1, 1, 1, 1"),
                         .ranks = rank_span(3, 3), .needs = {{NEED_DORA_AT_LEVEL, -2}},
                         .refusals = REFUSE_GUARDED_PAIR, .k = -2, .variant = 800, .code = 410};
// At t = 9: the pair on 1 must be a dora when the level is set, the 3 must be a dora, and the 9
// that goes must not be one.
constexpr run_row R26 = {.window = window("from t-8: 2, 0, 1, 1, 1, 1, 1, 1, [1|4]"),
                         .ranks = rank_span(9, 9),
                         .needs = {{NEED_DORA_AT_LEVEL, -8}, {NEED_DORA, -6}, {NEED_NO_DORA, 0}},
                         .refusals = REFUSE_NONE, .variant = 800, .code = 410};
constexpr run_row R28 = {.window = window("from t-2: 2, 0, [1|4], 1, 1, 1, 0, 0"),
                         .ranks = rank_span(3, 3), .needs = {{NEED_DORA_AT_LEVEL, -2}},
                         .refusals = REFUSE_GUARDED_PAIR, .k = -2, .variant = 700, .code = 410};
// At t = 6: a pair on 1, an empty 2, 3-4-5, then t with 7 and 8 empty; the same three dora needs
// as R26, read at 1, 3 and t.
constexpr run_row R29 = {.window = window("from t-5: 2, 0, 1, 1, 1, [1|4], 0, 0"),
                         .ranks = rank_span(6, 6),
                         .needs = {{NEED_DORA_AT_LEVEL, -5}, {NEED_DORA, -3}, {NEED_NO_DORA, 0}},
                         .refusals = REFUSE_NONE, .variant = 720, .code = 410};
// K = 3 is the triplet three above t, e.g. t = 1 with 3 held once, 4 three times and 5 once;
// K_ONLY refusals read that triplet.
constexpr run_row R30 = {.window = window("from t-1: 0, [1], 0, 1, 3, 1, 0"), .ranks = rank_span(1, 5),
                         .refused = {-2}, .refusals = REFUSE_K_ONLY, .k = 3, .variant = 900};
constexpr run_row R31 = {.window = window("from t-1: 0, [1], 0, 1, 3, 2, 1, 1, 0"),
                         .ranks = rank_span(1, 3), .refused = {-2}, .refusals = REFUSE_K_ONLY,
                         .k = 3, .variant = 920};
constexpr run_row R32 = {.window = window("from t-1: 0, [1], 0, 1|3, 1|3, 1|3, 1|3, 1|3, 1|3, 0"),
                         .ranks = rank_span(1, 2), .together = held_sum(2, 7, {8}),
                         .refused = {-2}, .refusals = REFUSE_K_ONLY, .k = 3, .variant = 940};

// A plain array wrapper, so row arrays can be returned and stored as constexpr values.
template <size_t N>
struct rows_of {
  run_row r[N];
};
// Row a as written and row b its mirror, in that order, so f.row 0 is always the written form.
constexpr rows_of<2> ab(const run_row& a) { return {{a, mirrored(a)}}; }

constexpr auto S3_ROWS = ab(R3);
constexpr auto S4_ROWS = ab(R4);
constexpr auto S5_ROWS = ab(R5);
constexpr auto S6_ROWS = ab(R6);
constexpr auto S7_ROWS = ab(R7);
constexpr auto S8_ROWS = ab(R8);
constexpr auto S9_ROWS = ab(R9);
constexpr rows_of<2> S10_ROWS = {{R10, R10_B}};
constexpr auto S11_ROWS = ab(R11);
constexpr auto S12_ROWS = ab(R12);
constexpr auto S13_ROWS = ab(R13);
constexpr auto S14_ROWS = ab(R14);
constexpr auto S15_ROWS = ab(R15);
constexpr auto S16_ROWS = ab(R16);
constexpr auto S17_ROWS = ab(R17);
constexpr auto S18_ROWS = ab(R18);
constexpr auto S19_ROWS = ab(R19);
constexpr auto S20_ROWS = ab(R20);
// Both R21 shapes in one stage, each followed by its mirror; the row index runs 0 to 3 over them.
constexpr rows_of<4> S21_ROWS = {{R21_1, mirrored(R21_1), R21_2, mirrored(R21_2)}};
constexpr auto S22_ROWS = ab(R22);
constexpr auto S24_ROWS = ab(R24);
constexpr auto S25_ROWS = ab(R25);
constexpr auto S26_ROWS = ab(R26);
constexpr auto S28_ROWS = ab(R28);
constexpr auto S29_ROWS = ab(R29);
constexpr auto S30_ROWS = ab(R30);
constexpr auto S31_ROWS = ab(R31);
constexpr auto S32_ROWS = ab(R32);

// One inline stage: its rows, how many there are, the scan settings handed to pair_scan_find, and
// whether the dora guard is dropped.
struct run_stage {
  const run_row* rows;
  int8_t n;
  pair_scan scan;
  int8_t no_dora_test = 0;  // the candidate filter tests no dora at all
};

// N comes from the array type, so n always matches the rows held.
template <size_t N>
constexpr run_stage stage(const rows_of<N>& rows, pair_scan scan, int8_t no_dora_test = 0) {
  return {rows.r, static_cast<int8_t>(N), scan, no_dora_test};
}

constexpr pair_scan KNOWN_BAND_4 = {.known_first = 1, .band = BAND_ENDS, .band_lo = 0, .band_hi = 4};
constexpr pair_scan KNOWN_BAND_3 = {.known_first = 1, .band = BAND_ENDS, .band_lo = 0, .band_hi = 3};
constexpr pair_scan SLOTS = {};
constexpr int32_t DORA_VALUE = FRAME_GUARD_DORA_ONLY;

constexpr run_stage S3 = stage(S3_ROWS, KNOWN_BAND_4);
constexpr run_stage S4 = stage(S4_ROWS, KNOWN_BAND_4);
constexpr run_stage S5 = stage(S5_ROWS, KNOWN_BAND_4);
constexpr run_stage S6 = stage(S6_ROWS, {.known_first = 1, .band = BAND_ENDS, .band_lo = 0,
                                         .band_hi = 4, .flags = FRAME_UKEIRE_NEVER});
constexpr run_stage S7 = stage(S7_ROWS, SLOTS);
constexpr run_stage S8 = stage(S8_ROWS, KNOWN_BAND_4);
constexpr run_stage S9 = stage(S9_ROWS, KNOWN_BAND_4);
constexpr run_stage S10 = stage(S10_ROWS, {.flags = DORA_VALUE});
constexpr run_stage S11 = stage(S11_ROWS, KNOWN_BAND_4);
constexpr run_stage S12 = stage(S12_ROWS, KNOWN_BAND_3);
constexpr run_stage S13 = stage(S13_ROWS, KNOWN_BAND_4);
constexpr run_stage S14 = stage(S14_ROWS, {.known_first = 1, .band = BAND_ENDS, .band_lo = 2, .band_hi = 4});
// Bands 5 and 6 come back to ranks 6/4 and 7/3.
constexpr run_stage S15 = stage(S15_ROWS, {.band = BAND_ENDS, .band_lo = 2, .band_hi = 6});
constexpr run_stage S16 = stage(S16_ROWS, SLOTS);
constexpr run_stage S17 = stage(S17_ROWS, {.known_first = 1, .band = BAND_ENDS, .band_lo = 0,
                                           .band_hi = 3, .flags = DORA_VALUE});
constexpr run_stage S18 = stage(S18_ROWS, {.known_first = 1, .band = BAND_ENDS, .band_lo = 0,
                                           .band_hi = 4, .flags = DORA_VALUE});
constexpr run_stage S19 = stage(S19_ROWS, {.known_first = 1, .flags = DORA_VALUE});
constexpr run_stage S20 = stage(S20_ROWS, {.flags = FRAME_GUARD_ALWAYS});
constexpr run_stage S21 = stage(S21_ROWS, KNOWN_BAND_4);
constexpr run_stage S22 = stage(S22_ROWS, {.flags = FRAME_GUARD_ALWAYS});
constexpr run_stage S24 = stage(S24_ROWS, {.flags = DORA_VALUE});
// The last argument sets no_dora_test: these rows carry their own dora needs and refusals, and
// inline_stage hands pair_scan_find a guard of 0.
constexpr run_stage S25 = stage(S25_ROWS, SLOTS, 1);
constexpr run_stage S26 = stage(S26_ROWS, SLOTS, 1);
constexpr run_stage S28 = stage(S28_ROWS, SLOTS, 1);
constexpr run_stage S29 = stage(S29_ROWS, SLOTS, 1);
constexpr run_stage S30 = stage(S30_ROWS, {.band = BAND_ENDS, .band_lo = 0, .band_hi = 4});
constexpr run_stage S31 = stage(S31_ROWS, SLOTS);
constexpr run_stage S32 = stage(S32_ROWS, SLOTS);

// The arguments of one call after the entry function has adjusted shanten_mode; each stage reads
// them from here.
struct run_call {
  int32_t seat;
  int32_t shanten_mode;
  int32_t dora_guard;
  int32_t atama_dora_level;
  int32_t situation_mode;
};

// True when the tile at offset k from t has a positive dora value.
bool dora_at(int32_t t, int32_t k) { return hai_near(ai_analysis.dora_value, t, k) > 0; }

// Every filled need must hold; the first failing one returns false, and an unknown kind makes the
// row never fit.
bool needs_hold(const run_call& c, const run_row& r, int32_t t) {
  const ai_analysis_record& a = ai_analysis;
  for (int32_t i = 0; i < r.needs.n; i++) {
    const tile_need& n = r.needs.need[i];
    switch (n.what) {
      case NEED_NOT_ALL_KNOWN:
        if (hai_near(a.seen_self, t, n.at) >= 4) return false;
        break;
      case NEED_NO_DORA:
        if (dora_at(t, n.at)) return false;
        break;
      case NEED_DORA:
        if (!dora_at(t, n.at)) return false;
        break;
      case NEED_LIVE_DORA:
        if (!frame_live_dora_near(t, n.at)) return false;
        break;
      case NEED_SAFE:
        // Only an anpai value of exactly 1 passes.
        if (hai_near(seat_yomi[c.seat].anpai, t, n.at) != 1) return false;
        break;
      case NEED_DORA_AT_LEVEL:
        // With atama_dora_level 0 this need always passes.
        if (c.atama_dora_level != 0 && !dora_at(t, n.at)) return false;
        break;
      case NEED_SAME_COUNT:
        if (hai_near(a.tehai_count, t, n.at) != hai_near(a.tehai_count, t, n.at2)) return false;
        break;
      default:
        return false;
    }
  }
  return true;
}

// True when the row must not be taken at t. Order: held refused tiles, the K and G dora tests by
// atama_dora_level, the red-five tests at level 3, an all-seen K in situation 2, and the
// guarded-pair tests.
bool refused(const run_call& c, const run_row& r, int32_t t) {
  const ai_analysis_record& a = ai_analysis;
  for (int32_t i = 0; i < r.refused.n; i++)
    if (cell_holds(r.refused_counts, hai_near(a.tehai_count, t, r.refused.at[i]))) return true;
  const bool k_tests = r.refusals == REFUSE_FULL || r.refusals == REFUSE_K_ONLY ||
                       r.refusals == REFUSE_K_AND_G;
  const bool g_tests = r.refusals == REFUSE_FULL || r.refusals == REFUSE_K_AND_G;
  // With level 1 or more, a row whose K is not a dora refuses.
  if (k_tests && c.atama_dora_level >= 1 && !dora_at(t, r.k)) return true;
  if (g_tests && c.atama_dora_level >= 2 && dora_at(t, r.g)) return true;
  // Only at level 3, with red fives in the rules and the full refusal set.
  if (r.refusals == REFUSE_FULL && c.atama_dora_level == 3 && rule.aka_dora == 1) {
    const int32_t x = r.x == NO_TILE ? r.k : r.x;
    // G at rank 5 with no red copy of it seen by the seat refuses: written t = 6 with G = -1, or
    // mirrored t = 4 with G = +1.
    if (t % 10 + r.g == 5 && hai_near(a.aka_seen_self, t, r.g) == 0) return true;
    // X falls back to K when the row names none; a red copy there still unseen refuses.
    if (hai_near(a.aka_unseen, t, x) == 1) return true;
  }
  // In situation 2 with a pair in hand, a K whose four copies the seat has all seen refuses.
  if ((r.refusals == REFUSE_FULL || r.refusals == REFUSE_K_ONLY) && c.situation_mode == 2 &&
      a.toitsu_count >= 1 && hai_near(a.seen_self, t, r.k) == 4)
    return true;
  if (r.refusals == REFUSE_GUARDED_PAIR) {
    // Under any guard a dora candidate refuses; only guard exactly 2 also refuses a dora K.
    if (c.dora_guard >= 1 && a.dora_value[t] > 0) return true;
    if (c.dora_guard == 2 && dora_at(t, r.k)) return true;
  }
  return false;
}

// The row's rank, window and sum hold at t: what the row asks whatever the call's arguments.
bool row_shape_fits(const run_row& r, int32_t t) {
  // Reads no call argument, so stage_fits can test it before any scan.
  return rank_in(r.ranks, t) && window_holds(ai_analysis.tehai_count, t, r.window) &&
         held_sum_holds(t, r.together);
}

bool row_fits(const run_call& c, const run_row& r, int32_t t) {
  // Shape and needs first; the refusals run only on a row that already fits.
  if (!row_shape_fits(r, t) || !needs_hold(c, r, t)) return false;
  return !refused(c, r, t);
}

// The stage's tiles at which some row's shape holds (see pair_stage_fits).
uint64_t stage_fits(int32_t seat, const run_stage& st) {
  // Any row at any tile counts; a zero mask lets inline_stage skip the scan.
  return pair_stage_fits(seat, st, [](const auto& row, int32_t t) { return row_shape_fits(row, t); });
}

// Code is the row's code plus shanten_mode; the detail is situation * 1000 + variant + dora_guard,
// e.g. situation 1, variant 260 and guard 2 give 1262.
void decide(const run_call& c, int32_t slot, int32_t code, int32_t variant) {
  frame_decide(c.seat, slot, code + c.shanten_mode,
               c.situation_mode * 1000 + variant + c.dora_guard);
}

bool inline_stage(const run_call& c, const run_stage& st, int32_t* row = nullptr) {
  // Leaves at once for a seat out of range or a stage with no shape in hand.
  if (c.seat < 0 || c.seat >= SEATS || stage_fits(c.seat, st) == 0) return false;
  pair_found f;
  // Stages set with no_dora_test pass guard 0, so the scan itself tests no dora.
  const int32_t guard = st.no_dora_test != 0 ? 0 : c.dora_guard;
  // The callback's i is the row index within the stage; the slot and row that pair_scan_find
  // returns decide.
  if (!pair_scan_find(c.seat, st.scan, st.n, c.shanten_mode, guard, 5, f,
                      [&](int32_t, int32_t t, int32_t i) { return row_fits(c, st.rows[i], t); }))
    return false;
  const run_row& r = st.rows[f.row];
  decide(c, f.slot, r.code, r.variant);
  // Reports which row decided, so S3's caller can tell the written form (0) from the mirror (1).
  if (row != nullptr) *row = f.row;
  return true;
}

template <size_t N>
bool matcher_stage(const run_call& c, const run_match (&calls)[N], int32_t mode, int32_t guard,
                   int32_t base, int32_t may_discard_only) {
  // Stops at the first call that reports 1.
  for (const run_match& m : calls)
    if (ai_shape_match(c.seat, mode, guard, m.pos, base, c.situation_mode * 1000 + m.variant,
                       m.vector, may_discard_only) == 1)
      return true;
  return false;
}

// The open all-simples part: a single beside a pair at 2-3 or 7-8. The first pass also refuses
// a neighbour that is a dora with copies not yet on the table.
bool all_simples_rows(const run_call& c) {
  // The head rows' refusals read the same seat, mode, guard, level and situation.
  const head_call h = {c.seat, c.shanten_mode, c.dora_guard, c.atama_dora_level, 0,
                       c.situation_mode, nullptr};
  static constexpr pair_scan SCAN = {.known_first = 1, .flags = FRAME_UKEIRE_NEVER};
  // Pass 0 asks head_row_refused for the extra dora refusal; pass 1 retries without it, so a shape
  // held back only by that dora can still be taken.
  for (int32_t pass = 0; pass <= 1; pass++) {
    pair_found f;
    if (!pair_scan_find(c.seat, SCAN, 2, c.shanten_mode, c.dora_guard, 5, f,
                        [&](int32_t, int32_t t, int32_t i) {
                          return head_row_matches(STAGE_1[i], t) &&
                                 !head_row_refused(h, STAGE_1[i], t, true, pass == 0);
                        }))
      continue;
    // Row 0 writes 420 + mode, row 1 writes 430 + mode, with variant 980 or 990.
    decide(c, f.slot, STAGE_1_CODE[f.row], STAGE_1[f.row].variant);
    return true;
  }
  return false;
}

}  // namespace

// A chain of early returns, then the stages in fixed order; the first stage that decides ends the
// call, so an earlier stage wins over any later one that would also match.
void ai_rule_430_toitsu_in_shuntsu(int32_t shanten_mode, int32_t dora_guard,
                                   int32_t atama_dora_level, int32_t situation_mode) {
  const int32_t seat = current_seat;  // the schedule has tested the choice and riichi
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  const bool open = pair_open_hand(seat);

  // Without a dora level, three or more pairs end this rule.
  if (atama_dora_level == 0 && a.toitsu_count >= 3) return;
  if (a.shape_single_far >= 3) return;
  if (a.shanten_best >= 2 && a.block_count <= 4) return;
  // When one of these loose discards is available, this rule writes nothing.
  if (pair_loose_terminal_may_go() || pair_loose_two_may_go() || pair_lone_honour_may_go()) return;
  if (situation_mode == 1 && a.shanten_best >= 2 && a.shape_121_far != 1) return;
  // Situation 2 goes on only with value in hand: a yakuhai set, or open tanyao as the aim with no
  // terminal pair held; then acceptance is no longer asked.
  if (situation_mode == 2) {
    const bool value = a.yakuhai_sets >= 1 ||
                       (rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO && !pair_terminal_pair_held());
    if (!value) return;
    shanten_mode = 0;
  }
  if (situation_mode == 3 && a.toitsu_count >= 3) return;
  if ((situation_mode == 0 || situation_mode == 1) &&
      a.shape_pair_open - a.shape_201 + a.jihai_toitsu - a.yakuhai_toitsu_live >= 2)
    return;
  // At one-shanten with no guard, two or more isolated singles from 1 to 9 end the rule.
  if (a.shanten_best == 1 && dora_guard == 0 && pair_isolated_singles(1, 9) >= 2) return;
  // Near tenpai with at most two pairs, the best-acceptance test is dropped.
  if (a.shanten_best <= 1 && a.toitsu_count <= 2) shanten_mode = 0;

  // Built after the resets above, so the stages see the adjusted shanten_mode.
  run_call c = {seat, shanten_mode, dora_guard, atama_dora_level, situation_mode};
  const bool tanyao_open = open && p.ai_yaku == AI_YAKU_TANYAO;
  // Open tanyao only: the 2-3 / 7-8 head rows, then the STAGE_2 matches; both run before the head
  // reset below, with the mode as set so far.
  if (tanyao_open && a.shape_21 > 0 && all_simples_rows(c)) return;
  if (tanyao_open && matcher_stage(c, STAGE_2, c.shanten_mode, 1, 430, 1)) return;

  // A single pair beside a partial set: the pair is the head whatever the acceptance.
  if (a.shanten_best <= 2) {
    // One pair beside at most one counted inner or far partial set: that pair is taken as the head
    // and the mode is 0 for every later stage.
    if ((a.toitsu_count - a.shape_21_inner == 1 && a.shape_21_inner <= 1) ||
        (a.toitsu_count - a.shape_201_far == 1 && a.shape_201_far <= 1 && a.shape_pair_far == 0))
      c.shanten_mode = 0;
  }

  // Filled by inline_stage only when S3 decides.
  int32_t row = -1;
  // S3 reports its row so the explanation names the side that is kept.
  if (inline_stage(c, S3, &row)) {
    if (row == 0)
      frame_explain(seat, "・0,2,1,3,0,1,0 の形、1,0,3のカンチャン部分がドラでない",
                    "　左端2を落とした方が牌効率は良いが、一盃口を期待して右端の方を選ぶ");
    else
      frame_explain(seat, "・0,1,0,3,1,2,0 の形、1,0,3のカンチャン部分がドラでない",
                    "　右端2を落とした方が牌効率は良いが、一盃口を期待して左端の方を選ぶ");
    // S3 has decided; no later stage may write a second decision.
    return;
  }
  // The first stage to decide ends the call; S20 runs before S22 over the same shape, so a live
  // dora at t+4 writes 640 rather than 620.
  for (const run_stage* st : {&S4, &S5, &S6, &S7, &S8, &S9, &S10, &S11, &S12, &S13, &S14, &S15,
                              &S16, &S17, &S18, &S19, &S20, &S21, &S22})
    if (inline_stage(c, *st)) return;
  // The plan's discard marks are not consulted here, and the code is always 430 + 0.
  if (a.shanten_best == 1 && atama_dora_level == 0 &&
      matcher_stage(c, STAGE_23, 0, dora_guard, 430, 0))
    return;
  // The code-410 rows of a pair at the end of a long run, each with its own dora needs.
  if (inline_stage(c, S24) || inline_stage(c, S25) || inline_stage(c, S26)) return;
  // Only without a dora level.
  if (atama_dora_level == 0 && matcher_stage(c, STAGE_27, c.shanten_mode, dora_guard, 410, 1))
    return;
  // The last stages in order; if none decides, the call returns having written nothing.
  for (const run_stage* st : {&S28, &S29, &S30, &S31, &S32})
    if (inline_stage(c, *st)) return;
}
