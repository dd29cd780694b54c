// Rule 420: fixing the head. In a nearly complete hand it settles which pair (or triplet) stays
// as the head and discards the tile that settles it: a single beside a pair inside a run-and-pair
// compound, or one tile of a second pair, so that the rest reads as runs and one fixed pair. The
// schedule calls it from many places, strictest first (the head a dora, live dora beside the
// shape kept, a shape broken only when its waits are already in the own river).
#include <cstddef>

#include "ai/base/ai_analysis.h"
#include "ai/base/decision_facts.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_pair/pair_rows.h"
#include "ai/rules_pair/rules_pair.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// ---- Matcher stages ----

constexpr int8_t CURRENT_MODE = -9;  // the call passes the rule's shanten_mode in force

struct head_match {
  int8_t shanten_mode;  // 1 or 0 as passed, or CURRENT_MODE
  int8_t pos;
  shape_vector vector;
  int16_t variant;
};

constexpr head_match STAGE_1[] = {
    {1, 1, shape("1, 1, 0, 1, 2, 0, 0, any, any"), 980},
    {1, 1, shape("1, 1, 3, 1, 0, 0, any, any, any"), 960},
};
constexpr head_match STAGE_4[] = {
    {1, 1, shape("1, 1, 0, 1, 2, 0, 1, 1, 0"), 980},
    {1, 1, shape("1, 1, 0, 1, 2, 0, 1, 1, 1"), 980},
    {1, 1, shape("1, 1, 0, 1, 2, 0, 2, 0, any"), 980},
    {1, 1, shape("1, 1, 0, 1, 2, 0, 3, 0, any"), 980},
    {1, 5, shape("1, 1, 0, 2, 1, 0, any, any, any"), 960},
    {1, 2, shape("3, 2, 1, 0, 0, any, any, any, any"), 920},  // the edge 3,2,1,0,0: lines
};
constexpr int32_t STAGE_4_EDGE_321 = 5;
constexpr head_match STAGE_5[] = {
    {CURRENT_MODE, 3, shape("0, 2, 1, 0, any, any, any, any, any"), 980},
    {CURRENT_MODE, 2, shape("0, 1, 2, 0, any, any, any, any, any"), 980},
    {CURRENT_MODE, 2, shape("0, 1, 1, 0, 1, 2, 0, 0, any"), 980},
};
constexpr head_match STAGE_9[] = {
    {0, 5, shape("2, 2, 1, 1, 2, 0, 0, any, any"), 100},
};
constexpr head_match STAGE_30[] = {
    {CURRENT_MODE, 7, shape("1, 1, 2, 1, 1, 0, 1, 2, 0"), 900},
    {CURRENT_MODE, 8, shape("1, 1, 2, 1, 1, 0, 2, 1, 0"), 900},
    {CURRENT_MODE, 8, shape("0, 1, 1, 2, 1, 1, 0, 1, 2"), 900},
    {CURRENT_MODE, 9, shape("0, 1, 1, 2, 1, 1, 0, 2, 1"), 900},
    {CURRENT_MODE, 6, shape("1, 2, 2, 1, 0, 1, 2, 0, 0"), 920},
    {CURRENT_MODE, 7, shape("1, 2, 2, 1, 0, 2, 1, 0, 0"), 920},
    {CURRENT_MODE, 7, shape("0, 1, 2, 2, 1, 0, 1, 2, 0"), 920},
    {CURRENT_MODE, 8, shape("0, 1, 2, 2, 1, 0, 2, 1, 0"), 920},
};

// ---- Inline stages: row a as the table writes it, row b its mirror ----

// Stage 2 and 3: a single at the end of a run that overlaps a triplet (1,1,3 / 1,3,1 then t).
constexpr head_row R980_SECOND = {.window = window("from t-4: 0, 1, 1, 3, [1|4], 0"),
                                  .ranks = rank_span(4, 9), .head = -1, .guard = {-4, -2, 1},
                                  .furiten = {-2, 1}, .variant = 980};
constexpr head_row R980_THIRD = {.window = window("from t-4: 0, 1, 3, 1, [1|4], 0"),
                                 .ranks = rank_span(4, 9), .head = -2, .guard = {-4, -1, 1},
                                 .furiten = {-4, -1}, .variant = 980};
constexpr head_row STAGE_2[] = {R980_SECOND, mirrored(R980_SECOND, 990)};
constexpr head_row STAGE_3[] = {R980_THIRD, mirrored(R980_THIRD, 990)};

// Stages 6 to 8: a single just beside a pair, a partial set or a lone pair further on.
constexpr head_row R700 = {.window = window("from t-2: 0, 2, [1|4], 0, 1|2, 1|2, 0"),
                           .ranks = rank_span(2, 5), .head = -1, .refused = {-3},
                           .guard = {-2, 1}, .level = {-2, 1}, .furiten = {-2, 1},
                           .together = held_sum(2, 3, {0, 1, 2, 3}), .variant = 700};
constexpr head_row R720 = {.window = window("from t-1: 0, [1|4], 2, 0, 1|2, 1|2, 0"),
                           .ranks = rank_span(1, 4), .head = 1, .refused = {-2},
                           .guard = {-1, 2}, .level = {-1, 2}, .furiten = {-1, 2},
                           .together = held_sum(3, 4, {0, 1, 2, 3}), .variant = 720};
constexpr head_row R0 = {.window = window("from t-2: 0, 2, [1|4], 0"), .head = -1,
                         .refused = {2}, .refused_at_mode_0 = {-3}, .guard = {-2, 1},
                         .level = {-2, 1}, .furiten = {-2, 1}, .variant = 0};
constexpr head_row STAGE_6[] = {R700, mirrored(R700, 710)};
constexpr head_row STAGE_7[] = {R720, mirrored(R720, 730)};
constexpr head_row STAGE_8[] = {R0, mirrored(R0, 10)};

// Stages 10 to 12: two pairs in a run-and-pair compound; one tile of a pair goes.
constexpr head_row R120_FIRST = {.window = window("from t-2: 0, 0, [2], 2, 1, 1, 2, 0"),
                                 .ranks = rank_span(2, 5), .head = 4, .refused = {6},
                                 .guard = {-1, 2}, .furiten = {-1, 2}, .variant = 120};
constexpr head_row R140_FIRST = {.window = window("from t-5: 0, 0, 2, 2, 1, [1], 2, 0"),
                                 .ranks = rank_span(5, 8), .head = 1, .refused = {3},
                                 .guard = {-1, 2}, .furiten = {-4, -1}, .variant = 140};
constexpr head_row R160_FIRST = {.window = window("from t-5: 0, 1, 1, 2, 1, [2], 2, 0"),
                                 .ranks = rank_span(5, 8), .head = 1, .refused = {3},
                                 .guard = {-1, 2}, .furiten = {-4, -1}, .variant = 160};
constexpr head_row STAGE_10[] = {R120_FIRST, mirrored(R120_FIRST, 130)};
constexpr head_row STAGE_11[] = {R140_FIRST, mirrored(R140_FIRST, 150)};
constexpr head_row STAGE_12[] = {R160_FIRST, mirrored(R160_FIRST, 170)};

// Stages 13 to 17: a single beside a pair with a triplet or runs further on.
constexpr head_row R310 = {.window = window("from t-2: 0, 2, [1|4], 0, 3, 0"),
                           .ranks = rank_span(2, 7), .head = -1, .refused = {-3},
                           .guard = {-2, 1}, .level = {-2, 1}, .furiten = {-2, 1}, .variant = 310};
constexpr head_row R410 = {.window = window("from t-1: 0, [1|4], 2, 0, 3, 0"),
                           .ranks = rank_span(1, 6), .head = 1, .refused = {-2},
                           .guard = {-1, 2}, .level = {-1, 2}, .furiten = {-1, 2}, .variant = 410};
constexpr head_row R510 = {.window = window("from t-2: 0, 2, [1|4], 0, 1+, 1+, 1+, 0"),
                           .ranks = rank_span(2, 5), .head = -1, .refused = {-3, 6},
                           .guard = {-2, 1}, .level = {-2, 1}, .furiten = {-2, 1},
                           .together = held_sum(2, 4, {3, 6}), .variant = 510};
constexpr head_row R610 = {.window = window("from t-1: 0, [1|4], 2, 0, 1+, any, 1+, 0"),
                           .ranks = rank_span(1, 4), .head = 1, .refused = {-2},
                           .guard = {-1, 2}, .level = {-1, 2}, .furiten = {-1, 2},
                           .together = held_sum(3, 5, {2, 3, 6}), .variant = 610};
constexpr head_row R600 = {.window = window("from t-1: 0, [1|4], 3, 1, 1, 0, 0"),
                           .ranks = rank_span(1, 5), .head = 1, .refused = {-2},
                           .guard = {-1, 2}, .furiten = {-1, 2}, .variant = 600};
constexpr head_row STAGE_13[] = {R310, mirrored(R310, 320)};
constexpr head_row STAGE_14[] = {R410, mirrored(R410, 420)};
constexpr head_row STAGE_15[] = {R510, mirrored(R510, 520)};
constexpr head_row STAGE_16[] = {R610, mirrored(R610, 620)};
constexpr head_row STAGE_17[] = {R600, mirrored(R600, 610)};

// Stages 18 to 21: 2,2,1,1, 1,3,2 and 1,2,3 compounds.
constexpr head_row R900 = {.window = window("from t-2: 0, 2, [2], 1, 1, 0"),
                           .ranks = rank_span(2, 7), .head = -1, .guard = {-2, 1},
                           .furiten = {-2, 1}, .variant = 900};
constexpr head_row R920 = {.window = window("from t-1: 0, [2], 3, 1, 0"), .ranks = rank_span(1, 7),
                           .head = 1, .refused = {-2}, .guard = {-1, 2}, .furiten = {-1, 2},
                           .variant = 920};
constexpr head_row R940 = {.window = window("from t-1: 0, [1], 3, 2, 0"), .ranks = rank_span(1, 7),
                           .head = 1, .refused = {-2}, .guard = {-1, 2}, .furiten = {0, 3},
                           .variant = 940};
constexpr head_row R960 = {.window = window("from t-2: 0, 1, [2], 3, 0"), .ranks = rank_span(2, 8),
                           .head = 1, .refused = {-3}, .guard = {-1, 2}, .furiten = {-1, 2},
                           .variant = 960};
constexpr head_row STAGE_18[] = {R900, mirrored(R900, 910)};
constexpr head_row STAGE_19[] = {R920, mirrored(R920, 930)};
constexpr head_row STAGE_20[] = {R940, mirrored(R940, 950)};
constexpr head_row STAGE_21[] = {R960, mirrored(R960, 960)};  // both write 960

// Stages 22 to 25: a run of four and a pair; the rank of row a is k + 4 (or k + 1) in band k.
// Stage 22 swaps in a dora still to come at the far end of the run.
constexpr head_row R120_SWAP = {.window = window("from t-4: 0, 1|4, 1|4, 1|4, [1|4], 2, 0"),
                                .head = 1, .refused = {-5, 3}, .guard = {-4, -1, 2},
                                .furiten = {-4, -1, 2}, .dora_to_come = {-4}, .variant = 120};
constexpr head_row R140_SECOND = {.window = window("from t-1: 0, [1|4], 1, 1, 1, 2, 0"),
                                  .head = 4, .refused = {6}, .guard = {-1, 2, 5},
                                  .furiten = {-1, 2, 5}, .variant = 140};
// Not the reflection of row 140: it refuses a tile held beyond the candidate, not the pair.
constexpr head_row R150_SECOND = {.window = window("from t-5: 0, 2, 1, 1, 1, [1|4], 0"),
                                  .head = -4, .refused = {2}, .guard = {-5, -2, 1},
                                  .furiten = {-5, -2, 1}, .variant = 150};
constexpr head_row R160_SECOND = {.window = window("from t-4: 0, 1|4, 1|4, 1|4, [1|4], 2, 0"),
                                  .head = 1, .refused = {-5, 3}, .guard = {-4, -1, 2},
                                  .furiten = {-4, -1, 2}, .variant = 160};
constexpr head_row R180 = {.window = window("from t-1: 0, [1|4], 2, 1|4, 1|4, 1|4, 0"),
                           .head = 1, .refused = {-2, 6}, .guard = {-1, 2, 5},
                           .furiten = {-1, 2, 5}, .variant = 180};
constexpr head_row STAGE_22[] = {R120_SWAP, mirrored(R120_SWAP, 130)};
constexpr head_row STAGE_23[] = {R140_SECOND, R150_SECOND};
constexpr head_row STAGE_24[] = {R160_SECOND, mirrored(R160_SECOND, 170)};
constexpr head_row STAGE_25[] = {R180, mirrored(R180, 190)};

// Stages 26 to 29: two pairs around runs, one tile of a pair goes.
constexpr head_row R860 = {.window = window("from t-3: 0, 2, 1, [2], 1, 0"),
                           .ranks = rank_span(3, 8), .head = -2, .refused = {-4}, .level = {-1},
                           .furiten = {-1, 2}, .variant = 860};
constexpr head_row R520 = {.window = window("from t-3: 0|3, 2, 1, [2], 1, 0|3"),
                           .ranks = rank_span(3, 8), .head = -2, .refused_not_triplet = {3},
                           .level = {-1}, .furiten = {-1, 2}, .variant = 520};
constexpr head_row R540 = {.window = window("from t-3: 0|3, 2, 1, [2], 1, 1, 1, 1, 0"),
                           .ranks = rank_span(3, 5), .head = -2, .refused = {6}, .level = {-1},
                           .variant = 540};
constexpr head_row R560 = {.window = window("from t-6: 0|3, 2, 1, 1, 1, 1, [2], 1, 0"),
                           .ranks = rank_span(6, 8), .head = -5, .refused = {3}, .variant = 560};
constexpr head_row STAGE_26[] = {R860, mirrored(R860, 870)};
constexpr head_row STAGE_27[] = {R520, mirrored(R520, 530)};
constexpr head_row STAGE_28[] = {R540, mirrored(R540, 550)};
constexpr head_row STAGE_29[] = {R560, mirrored(R560, 570)};

// How a stage walks the hand and which candidate filter it uses.
struct head_stage {
  const head_row* rows;
  int8_t n;
  pair_scan scan;
  int8_t edge = 0;             // the caller's edge band applies
  int8_t adjusted = 0;         // acceptance with the two-pair adjustment
  int8_t known_head_test = 1;  // situation 2 refuses a head all of whose copies are known
  int8_t open_tanyao_five = 0; // an open all-simples hand keeps its 5s
  const char* line = nullptr;
};

constexpr pair_scan KNOWN_BAND = {.known_first = 1, .band = BAND_ENDS, .band_lo = 0, .band_hi = 4};
constexpr pair_scan KNOWN_BAND_ACCEPT = {.known_first = 1, .band = BAND_ENDS, .band_lo = 0,
                                         .band_hi = 4, .flags = FRAME_UKEIRE_ALWAYS};
constexpr pair_scan KNOWN = {.known_first = 1};
constexpr pair_scan SLOTS = {};
constexpr pair_scan SLOTS_NO_ACCEPT = {.flags = FRAME_UKEIRE_NEVER};
constexpr pair_scan SLOTS_ACCEPT = {.flags = FRAME_UKEIRE_ALWAYS};
constexpr pair_scan RUN_OF_FOUR_SWAP = {.band = BAND_RANK, .band_lo = 0, .band_hi = 4,
                                        .rank_base = 4, .flags = FRAME_GUARD_ALWAYS};
constexpr pair_scan RUN_OF_FOUR_FAR = {.band = BAND_RANK, .band_lo = 0, .band_hi = 4, .rank_base = 4};
constexpr pair_scan RUN_OF_FOUR_NEAR = {.band = BAND_RANK, .band_lo = 0, .band_hi = 4, .rank_base = 1};

template <size_t N>
constexpr head_stage stage(const head_row (&rows)[N], pair_scan scan, int8_t edge) {
  return {rows, static_cast<int8_t>(N), scan, edge};
}

constexpr head_stage S2 = stage(STAGE_2, KNOWN_BAND_ACCEPT, 1);
constexpr head_stage S3 = stage(STAGE_3, KNOWN_BAND_ACCEPT, 1);
constexpr head_stage S6 = stage(STAGE_6, KNOWN_BAND, 1);
constexpr head_stage S7 = stage(STAGE_7, KNOWN_BAND, 1);
constexpr head_stage S8 = stage(STAGE_8, KNOWN_BAND, 1);
constexpr head_stage S10 = {STAGE_10, 2, SLOTS_NO_ACCEPT, 0, 0, 0};
constexpr head_stage S11 = {STAGE_11, 2, SLOTS_NO_ACCEPT, 0, 0, 0};
constexpr head_stage S12 = {STAGE_12, 2, SLOTS_NO_ACCEPT, 0, 0, 0};
constexpr head_stage S13 = stage(STAGE_13, KNOWN, 1);
constexpr head_stage S14 = stage(STAGE_14, KNOWN, 1);
constexpr head_stage S15 = stage(STAGE_15, KNOWN, 1);
constexpr head_stage S16 = stage(STAGE_16, KNOWN, 1);
constexpr head_stage S17 = stage(STAGE_17, KNOWN, 1);
constexpr head_stage S18 = stage(STAGE_18, SLOTS, 1);
constexpr head_stage S19 = stage(STAGE_19, SLOTS_NO_ACCEPT, 1);
constexpr head_stage S20 = stage(STAGE_20, SLOTS_NO_ACCEPT, 1);
constexpr head_stage S21 = stage(STAGE_21, SLOTS_ACCEPT, 1);
constexpr head_stage S22 = {STAGE_22, 2, RUN_OF_FOUR_SWAP, 0, 0, 1, 1,
                            "・頭を確定する。ドラを引いた時に入れ替えられるように捨てる"};
constexpr head_stage S23 = stage(STAGE_23, RUN_OF_FOUR_NEAR, 1);
constexpr head_stage S24 = stage(STAGE_24, RUN_OF_FOUR_FAR, 1);
constexpr head_stage S25 = stage(STAGE_25, RUN_OF_FOUR_NEAR, 1);
// Stage 27's bands 5 and 6 come back to ranks 6/4 and 7/3; band 7 takes ranks 8/2, last.
constexpr head_stage S26 = {STAGE_26, 2,
                            {.band = BAND_ENDS, .band_lo = 1, .band_hi = 4, .flags = FRAME_UKEIRE_NEVER},
                            0, 1};
constexpr head_stage S27 = {STAGE_27, 2,
                            {.band = BAND_ENDS, .band_lo = 2, .band_hi = 7, .flags = FRAME_UKEIRE_NEVER},
                            0, 1};
constexpr head_stage S28 = {STAGE_28, 2, SLOTS_NO_ACCEPT, 0, 1};
constexpr head_stage S29 = stage(STAGE_29, SLOTS, 0);

struct fix_call {
  head_call head;
  int32_t edge_band;
};

void decide(const fix_call& c, int32_t slot, int32_t variant) {
  frame_decide(c.head.seat, slot, 420 + c.head.shanten_mode,
               c.head.situation_mode * 1000 + variant + c.head.dora_guard);
}

template <size_t N>
bool matcher_stage(const fix_call& c, const head_match (&calls)[N], int32_t* which = nullptr) {
  for (size_t i = 0; i < N; i++) {
    const head_match& m = calls[i];
    const int32_t mode = m.shanten_mode == CURRENT_MODE ? c.head.shanten_mode : m.shanten_mode;
    if (ai_shape_match(c.head.seat, mode, 1, m.pos, 420, c.head.situation_mode * 1000 + m.variant,
                       m.vector, 1) == 1) {
      if (which != nullptr) *which = static_cast<int32_t>(i);
      return true;
    }
  }
  return false;
}

// The stage's tiles at which some row's shape holds (see pair_stage_fits).
uint64_t stage_fits(int32_t seat, const head_stage& st) {
  return pair_stage_fits(seat, st, [](const auto& row, int32_t t) { return head_row_matches(row, t); });
}

// One inline stage; `dora_not_all_shown` is stage 8's first pass.
bool inline_stage(const fix_call& c, const head_stage& st, bool dora_not_all_shown = false) {
  const head_call& h = c.head;
  if (h.seat < 0 || h.seat >= SEATS || stage_fits(h.seat, st) == 0) return false;
  const ai_analysis_record& a = ai_analysis;
  const bool tanyao_open =
      pair_open_hand(h.seat) && seat_player[h.seat].ai_yaku == AI_YAKU_TANYAO;
  pair_found f;
  const bool found = pair_scan_find(
      h.seat, st.scan, st.n, h.shanten_mode, h.dora_guard, st.edge != 0 ? c.edge_band : 5, f,
      [&](int32_t slot, int32_t t, int32_t i) {
        const head_row& r = st.rows[i];
        if (!head_row_matches(r, t)) return false;
        if (st.adjusted != 0 && h.shanten_mode == 1) {
          // The single between the two pairs hardly seen: the two-pair form counts one more.
          // A slot's acceptance never exceeds the best, so such a slot is never taken here;
          // kept as the rule reads.
          const int32_t between = r.level.at[0];
          const int32_t adj = a.toitsu_count >= 2 && hai_near(seen_public, t, between) <= 1 ? 1 : 0;
          if (a.ukeire_after[slot] - adj != a.ukeire_best) return false;
        }
        if (st.open_tanyao_five != 0 && t % 10 == 5 && tanyao_open) return false;
        return !head_row_refused(h, r, t, st.known_head_test != 0, dora_not_all_shown);
      });
  if (!found) return false;
  decide(c, f.slot, st.rows[f.row].variant);
  if (st.line != nullptr) frame_explain(h.seat, st.line);
  return true;
}

// Counters of the run-and-pair shapes; with two pairs and exactly one of these the head is not
// settled here.
int32_t run_pair_shapes(int32_t edge_band) {
  const ai_analysis_record& a = ai_analysis;
  return (edge_band <= 2 ? a.shape_21_inner : a.shape_21) + a.shape_21111 + a.shape_12111 +
         a.shape_1131 + a.shape_11121111 + a.shape_123 + a.shape_132 + a.shape_2211 +
         a.shape_1212 + a.shape_1212111 + a.shape_1211112 + a.shape_1111212 + a.shape_111102111;
}

// The sanshoku plan's run n, n+1, n+2 read as n and n+2 with the middle missing, held three
// times together.
bool sanshoku_kanchan(int32_t n) {
  static constexpr count_window KANCHAN = window("0 1+ 0 1+ 0");
  for (int32_t suit = 0; suit < 3; suit++) {
    if (!suit_shows_from(ai_analysis.tehai_count, suit, n - 1, KANCHAN)) continue;
    if (suit_rank(ai_analysis.tehai_count, suit, n) + suit_rank(ai_analysis.tehai_count, suit, n + 2) == 3)
      return true;
  }
  return false;
}

// A number tile held once and isolated that is a dora or the red five, or an honour held once
// that is a dora.
bool isolated_dora_single() {
  const ai_analysis_record& a = ai_analysis;
  for (int32_t t = 1; t <= 29; t++)
    if (pair_isolated_single(t) && (a.dora_value[t] > 0 || a.aka_held[t] == 1)) return true;
  for (int32_t t = 31; t <= 37; t++)
    if (a.tehai_count[t] == 1 && a.dora_value[t] > 0) return true;
  return false;
}

}  // namespace

void ai_rule_420_fix_atama(int32_t shanten_mode, int32_t dora_guard, int32_t atama_dora_level,
                           int32_t furiten_check, int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;  // the schedule has tested the choice and riichi
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  const bool open = pair_open_hand(seat);
  edge_band = frame_band(edge_band);

  if (atama_dora_level == 0 && a.toitsu_count >= 3) return;
  if (a.shape_single_far >= 3 || a.block_count >= 6) return;
  if (pair_loose_terminal_may_go() || pair_loose_two_may_go() || pair_lone_honour_may_go()) return;
  if (!open && a.yakuhai_toitsu_live > 0) return;
  if (a.shape_112_open >= 1 || a.shape_13_open != 0 || a.shape_103_open != 0) return;
  if (a.toitsu_count == 2 && isolated_dora_single()) return;
  if ((situation_mode == 0 || situation_mode == 1) && a.toitsu_count >= 2) {
    bool two_pairs = (!open && a.toitsu_count == 2) || (open && p.ai_yaku != AI_YAKU_YAKUHAI) ||
                     (open && p.ai_yaku == AI_YAKU_YAKUHAI &&
                      (a.yakuhai_sets != 0 || a.toitsu_count - a.yakuhai_toitsu_live == 2));
    if (!open && p.ai_yaku == AI_YAKU_SANSHOKU && sanshoku_kanchan(p.ai_yaku_sub)) two_pairs = false;
    if (two_pairs && run_pair_shapes(edge_band) == 1) return;
  }
  if (open && a.yakuhai_sets == 0 && a.yakuhai_toitsu_live > 0 &&
      a.toitsu_count > a.yakuhai_toitsu_live + 1)
    return;
  if (a.shanten_best == 1 && dora_guard == 0 && pair_isolated_singles(1, 9) >= 2) return;
  if ((situation_mode == 0 || situation_mode == 1) && (a.shape_pair_far >= 1 || a.shape_2101 >= 1))
    return;
  if (situation_mode == 1 && a.shanten_best >= 2 && a.shape_121_far != 1) return;
  if (situation_mode == 2) {
    const bool value = a.yakuhai_sets >= 1 ||
                       (rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO && !pair_terminal_pair_held()) ||
                       (open && p.ai_yaku == AI_YAKU_YAKUHAI && a.yakuhai_sets == 0 &&
                        a.toitsu_count == 2);
    if (!value) return;
    shanten_mode = 0;
  }
  if (a.shanten_best <= 2 && a.toitsu_count <= 1) shanten_mode = 0;
  int32_t own_kawa_mark[HAI_CODES];
  own_discard_flags(seat, own_kawa_mark);

  const fix_call c = {{seat, shanten_mode, dora_guard, atama_dora_level, furiten_check,
                       situation_mode, own_kawa_mark},
                      edge_band};

  if (matcher_stage(c, STAGE_1)) return;
  if (inline_stage(c, S2) || inline_stage(c, S3)) return;
  int32_t which = -1;
  if (matcher_stage(c, STAGE_4, &which)) {
    if (which == STAGE_4_EDGE_321)
      frame_explain(seat, "・端 3,2,1,0,0 の形。0,2,1,0 の形の中から頭を確定させる場合、",
                    "　この形を両面待ちにして頭を確保した方が、効率が良くなることが多い");
    return;
  }
  if (rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO && open && matcher_stage(c, STAGE_5)) return;
  if (a.shape_21 > 0) {
    if (inline_stage(c, S6) || inline_stage(c, S7)) return;
    if (inline_stage(c, S8, true) || inline_stage(c, S8)) return;
  }
  if (matcher_stage(c, STAGE_9)) return;
  if (inline_stage(c, S10) || inline_stage(c, S11) || inline_stage(c, S12)) return;
  if (a.shape_21 > 0) {
    if (inline_stage(c, S13) || inline_stage(c, S14) || inline_stage(c, S15) ||
        inline_stage(c, S16))
      return;
  }
  if (inline_stage(c, S17)) return;
  if (shanten_mode == 0 && a.shape_2211 > 0 && atama_dora_level == 0 && inline_stage(c, S18))
    return;
  if (a.shape_132 > 0 && (inline_stage(c, S19) || inline_stage(c, S20))) return;
  if (a.shape_123 > 0 && a.toitsu_count == 1 && inline_stage(c, S21)) return;
  if (a.shape_single_far == 0) {
    if (inline_stage(c, S22) || inline_stage(c, S23) || inline_stage(c, S24)) return;
  }
  if (atama_dora_level == 0 && inline_stage(c, S25)) return;
  if (inline_stage(c, S26) || inline_stage(c, S27) || inline_stage(c, S28) ||
      inline_stage(c, S29))
    return;
  if (furiten_check == 0 && atama_dora_level == 0) matcher_stage(c, STAGE_30);
}
