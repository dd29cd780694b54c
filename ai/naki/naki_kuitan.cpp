// Claims for open all simples: a dora pair fixed by a pon, a 4 or 6 chi'd onto a bare two, the
// first call of a five-block hand, a tenpai hand without a usable win turned into open simples,
// early pair hands of win-first seats, and (for a hand already open) a dora chi that reaches a
// new scoring step.
#include "ai/base/explain.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/naki/naki.h"
#include "ai/naki/naki_call.h"
#include "ai/naki/naki_terms.h"
#include "ai/policy/policy.h"
#include "ai/naki/naki_simulate.h"
#include "core/shanten.h"
#include "core/tile.h"
#include "state/settings.h"

namespace {

const int32_t* counts() { return ai_analysis.tehai_count; }

// A lone 2-3 or 7-8 waiting on a terminal side (1 2 3 4 held 0 1 1 0, or 9 8 7 6), counted over
// the three suits and both ends.
constexpr count_window BARE_EDGE_TWO = window("0 1 1 0 at 1-4, or mirrored");
int32_t bare_edge_twos() { return hand_matches(counts(), BARE_EDGE_TWO); }

// How a terminal stands at an end of a suit, read from either end.
bool some_end_shows(const count_window& w) { return hand_shows(counts(), w); }

bool is_honour_pair_held() {
  for (int32_t x = 31; x <= 37; x++)
    if (naki_held(x) >= 2) return true;
  return false;
}

// Three consecutive numbers of one suit each held two or more times.
bool three_pairs_in_a_row() {
  static constexpr count_window ROW = window("2+ 2+ 2+");
  for (int32_t s = 0; s < 3; s++)
    for (int32_t r = 1; r <= 7; r++)
      if (suit_shows_from(counts(), s, r, ROW)) return true;
  return false;
}

// A shape row: the range of t's rank, the counts around t, the sub and (for a chi) the variant.
struct claim_shape {
  int32_t n_lo, n_hi;
  count_window w;
  int32_t sub;
  int32_t variant;
};

bool rank_in(int32_t n, int32_t lo, int32_t hi) { return n >= lo && n <= hi; }

bool discard_is_red() { return naki_offer_aka() == 1; }

// The discard completes v's hand: v's hand and melds on the scratch seat with t in slot 13.
bool t_completes_hand(int32_t v, int32_t t) {
  naki_scratch_copy(v);
  seat_tehai[SEAT_SCRATCH].hai[13] = t;
  shanten_calc(SEAT_SCRATCH);
  return shanten_normal < 0;
}

// The tenpai form the chooser prefers gives no yaku on any wait, or is furiten.
bool chosen_tenpai_unusable() {
  return ai_tenpai_table[0].yaku_state == 0 || ai_tenpai_table[0].furiten == 1;
}

// The common head of the two rules for a tenpai hand without a usable win.
bool no_yaku_head(int32_t v) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[v];
  return a.shanten_best == 0 && a.toitsu_kinds != 6 && p.claim == CLAIM_NONE &&
         naki_kuitan_gate() && p.ai_yaku != AI_YAKU_KOKUSHI && p.ai_yaku != AI_YAKU_SUUANKOU;
}

bool early_pair_hand_head(int32_t v) {
  const player& p = seat_player[v];
  return p.claim == CLAIM_NONE && p.naki_count == 0 && !naki_riichi_stick_on_table() &&
         !naki_folding(v) && seat_kawa[v].count < 8 && naki_kuitan_gate();
}

}  // namespace

// ---- A dora pair fixed by a pon ----

namespace {

struct dora_pon_row {
  int32_t n_lo, n_hi;
  count_window w;
  int32_t sub;
  const char* first_line;  // nullptr: the short line alone
};

constexpr const char* FIX_DORA_LINE = "・鳴いてドラ3を確定させ、食いタンを狙っていく";

constexpr dora_pon_row DORA_PON_ROWS[] = {
    {2, 2, window("t-1..t+2: 1 2 1 0"), 0, "・1,2,2,3で2がドラ。状況によっては1枚捨ててドラ1になる"},
    {8, 8, window("t-2..t+1: 0 1 2 1"), 10, "・7,8,8,9で8がドラ。状況によっては1枚捨ててドラ1になる"},
    {3, 3, window("t-2..t+1: 1 1 2 0"), 100, "・1,2,3,3で3がドラ。状況によっては1枚捨ててドラ1になる"},
    {7, 7, window("t-1..t+2: 0 2 1 1"), 110, "・7,7,8,9で7がドラ。状況によっては1枚捨ててドラ1になる"},
    {2, 2, window("t-1..t+6: 0 2 1 1 1 1 1 0"), 200, nullptr},
    {8, 8, window("t-6..t+1: 0 1 1 1 1 1 2 0"), 210, nullptr},
    {2, 4, window("t-2..t+6: 0 0 2 1 1 1 1 0 0"), 300, nullptr},
    {5, 7, window("t-5..t+3: 0 0 1 1 1 2 1 0 0"), 310, nullptr},
    {3, 5, window("t-3..t+5: 0 0 1 2 1 1 1 0 0"), 400, nullptr},
    {6, 8, window("t-6..t+2: 0 0 1 1 1 1 2 0 0"), 410, nullptr},
};

}  // namespace

void ai_naki_kuitan_dora_pon(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (p.claim != CLAIM_NONE || naki_folding(v)) return;
  if (p.ai_yaku != AI_YAKU_NONE && p.ai_yaku != AI_YAKU_TANYAO) return;
  if (!naki_kuitan_gate()) return;
  if (p.naki_open != 0 || a.shanten_best == 0 || a.shanten_chiitoi < 2 || a.yaochuu_naki != 0 ||
      a.yaochuu_count > 1)
    return;
  if (bare_edge_twos() != 0) return;
  // A terminal already bound into a run stays; the pon would not free it.
  if (some_end_shows(window("1 1 1 0 0 at 1-5, or mirrored")) ||
      some_end_shows(window("1 2 2 1 0 0 at 1-6, or mirrored")) ||
      some_end_shows(window("1 1 1 1 1 1 0 0 at 1-8, or mirrored")))
    return;
  if (!naki_is_number(t) || a.dora_own != 2 || a.dora_value[t] <= 0 || naki_held(t) != 2) return;
  const int32_t n = t % 10;
  for (const dora_pon_row& r : DORA_PON_ROWS) {
    if (!rank_in(n, r.n_lo, r.n_hi) || !window_holds(counts(), t, r.w)) continue;
    naki_call_pon(v, CLAIM_REASON_KUITAN_DORA_PON, r.sub);
    if (r.first_line != nullptr) {
      ai_explain_add(v, r.first_line);
      ai_explain_add(v, "　それなら鳴いてドラ3を確定させ、食いタンを狙っていく");
    } else {
      ai_explain_add(v, FIX_DORA_LINE);
    }
    return;
  }
}

// ---- A 4 or 6 chi'd onto a bare two ----

namespace {

// A lone terminal bound into a run at an end of a suit.
constexpr count_window BOUND_TERMINAL[] = {
    window("1 1|4 1|4 0|3 at 1-4, or mirrored"),
    window("1 2+ 1 0|3 at 1-4, or mirrored"),
    window("1 1 2+ 0|3 at 1-4, or mirrored"),
    window("1 1|4 2+ 1|4 1|4 at 1-5, or mirrored"),
    window("1 2 2 <=1 0 at 1-5, or mirrored"),
    window("1 1 1 1 1 1 0 at 1-7, or mirrored"),
};

constexpr claim_shape CHI_4_6_ROWS[] = {
    {4, 4, window("t-3..t: 0 1 1 0"), 10, 2},
    {4, 4, window("t-3..t+2: 0 1 2 1 1 0"), 20, 2},
    {6, 6, window("t..t+3: 0 1 1 0"), 110, 0},
    {6, 6, window("t-2..t+3: 0 1 1 2 1 0"), 120, 0},
};

}  // namespace

void ai_naki_kuitan_chi_4_6(int32_t v, int32_t dora_threshold) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (p.claim != CLAIM_NONE || naki_folding(v)) return;
  if (p.ai_yaku != AI_YAKU_NONE && p.ai_yaku != AI_YAKU_TANYAO) return;
  if (!naki_kuitan_gate() || p.naki_open != 0) return;
  if (a.shanten_best == 0 || a.shanten_best == 1 || a.shanten_chiitoi < 2) return;
  if (bare_edge_twos() != 1) return;
  if (!naki_is_number(t)) return;
  const int32_t n = t % 10;
  if (n != 4 && n != 6) return;
  int32_t terminals = 0;
  for (int32_t s = 0; s < 3; s++) terminals += naki_held(s * 10 + 1) + naki_held(s * 10 + 9);
  if (terminals >= 2) return;
  for (const count_window& w : BOUND_TERMINAL)
    if (some_end_shows(w)) return;
  if (is_honour_pair_held() || a.yaochuu_naki != 0) return;
  if (p.ai_agari_first == 0) {
    int32_t threshold = dora_threshold;
    if ((bakaze == BAKAZE_TON && p.ten >= 20000) || seen_public[t] >= 3) threshold = 0;
    if (a.dora_own < threshold) return;
  }
  if (three_pairs_in_a_row()) return;
  if (p.ai_agari_first == 0) {
    // A live honour dora held alone is worth keeping closed for.
    for (int32_t x = 31; x <= 37; x++)
      if (naki_held(x) == 1 && a.dora_value[x] > 0 && seen_public[x] == 0) return;
  }
  if (!naki_from_previous(v, current_seat)) return;
  for (const claim_shape& r : CHI_4_6_ROWS) {
    if (!rank_in(n, r.n_lo, r.n_hi) || !window_holds(counts(), t, r.w)) continue;
    naki_call_chi(v, r.variant, CLAIM_REASON_KUITAN_CHI_4_6, r.sub, 0);
    return;
  }
}

// ---- The first call of a five-block hand ----

namespace {

// The first group: chis that settle the runs around the one yaochuu tile.
constexpr claim_shape FIVE_BLOCK_RUNS[] = {
    {7, 7, window("t-6..t+1: 1 1 1 1 1 1 0 0"), 0, 2},
    {4, 4, window("t-3..t+4: 1 1 1 1 1 1 0 0"), 10, 0},
    {3, 3, window("t-1..t+6: 0 0 1 1 1 1 1 1"), 20, 0},
    {6, 6, window("t-4..t+3: 0 0 1 1 1 1 1 1"), 30, 2},
};

// The second group, once a loose terminal is there to let go.
constexpr claim_shape FIVE_BLOCK_BARE[] = {
    {2, 6, window("t-1..t+3: 0 0 1 1 0"), 200, 0},
    {4, 8, window("t-3..t+1: 0 1 1 0 0"), 210, 2},
};

bool loose_yaochuu() {
  return some_end_shows(window("1 1 0 at 1-3, or mirrored")) ||
         some_end_shows(window("1 0 at 1-2, or mirrored")) ||
         some_end_shows(window("1 1+ 1 1 0 at 1-5, or mirrored"));
}

}  // namespace

void ai_naki_kuitan_five_blocks(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (p.claim != CLAIM_NONE || !naki_kuitan_gate() || p.naki_open != 0 || p.naki_count > 1) return;
  for (int32_t j = 0; j < 4; j++) {
    const int32_t m = seat_naki[v].hai[j];
    if (m > 0 && (m % 10 == 1 || m % 10 == 9 || m > 30)) return;
  }
  if (naki_folding(v) || p.ai_flag == AI_FLAG_KEISHIKI_TENPAI) return;
  if (a.shanten_best == 0 || a.yaochuu_count != 1 || a.block_count != 5) return;
  if (p.ai_yaku != AI_YAKU_NONE && p.ai_yaku != AI_YAKU_TANYAO) return;
  if (!naki_is_number(t)) return;
  if (p.ai_risk == 0) {
    const int32_t dora = a.dora_own + a.dora_value[t] + (discard_is_red() ? 1 : 0);
    if (dora < 3 || bare_edge_twos() != 0) return;
  }
  const int32_t n = t % 10;
  const bool from_previous = naki_from_previous(v, current_seat);
  if (from_previous) {
    for (const claim_shape& r : FIVE_BLOCK_RUNS) {
      if (!rank_in(n, r.n_lo, r.n_hi) || !window_holds(counts(), t, r.w)) continue;
      naki_call_chi(v, r.variant, CLAIM_REASON_KUITAN_FIVE_BLOCKS, r.sub, 1);
      return;
    }
    // The middle chi out of a 1 1 2 1 1 run pair, with the side beyond it clean.
    if (n == 4 && window_holds(counts(), t, window("t-3..t+1: 1 1 2 1 1")) &&
        (naki_c(t, 2) == 0 || window_holds(counts(), t, window("t+2..t+4: 1 1 0")))) {
      naki_call_chi(v, 1, CLAIM_REASON_KUITAN_FIVE_BLOCKS, 100, 1);
      return;
    }
    if (n == 6 && window_holds(counts(), t, window("t-1..t+3: 1 1 2 1 1")) &&
        (naki_c(t, -2) == 0 || window_holds(counts(), t, window("t-4..t-2: 0 1 1")))) {
      naki_call_chi(v, 1, CLAIM_REASON_KUITAN_FIVE_BLOCKS, 110, 1);
      return;
    }
  }
  if (!loose_yaochuu()) return;
  if (from_previous) {
    for (const claim_shape& r : FIVE_BLOCK_BARE) {
      if (!rank_in(n, r.n_lo, r.n_hi) || !window_holds(counts(), t, r.w)) continue;
      naki_call_chi(v, r.variant, CLAIM_REASON_KUITAN_FIVE_BLOCKS, r.sub, 1);
      return;
    }
    if (rank_in(n, 3, 7) && window_holds(counts(), t, window("t-2..t+2: 0 1 0 1 0")) &&
        (naki_c(t, -3) == 0 || naki_c(t, 3) == 0)) {
      naki_call_chi(v, 1, CLAIM_REASON_KUITAN_FIVE_BLOCKS, 220, 1);
      return;
    }
  }
  if (naki_held(t) < 2) return;
  if (n == 3 && window_holds(counts(), t, window("t-2..t+4: 1 0 2 0 1 0|3 0"))) {
    naki_write_call(v, NAKI_CAND_PON, CLAIM_REASON_KUITAN_FIVE_BLOCKS, 400);
    return;
  }
  if (n == 7 && window_holds(counts(), t, window("t-4..t+2: 0 0|3 1 0 2 0 1"))) {
    naki_write_call(v, NAKI_CAND_PON, CLAIM_REASON_KUITAN_FIVE_BLOCKS, 410);
    return;
  }
  if (rank_in(n, 2, 8) && window_holds(counts(), t, window("t-1..t+1: 0 2 0")) &&
      (naki_c(t, -2) == 0 || naki_c(t, 2) == 0)) {
    naki_write_call(v, NAKI_CAND_PON, CLAIM_REASON_KUITAN_FIVE_BLOCKS, 300);
    return;
  }
}

// ---- Tenpai without a usable win ----

void ai_naki_no_yaku_pon(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (!no_yaku_head(v)) return;
  bool plain_honour_pair = false;
  for (int32_t x = 31; x <= 37; x++)
    if (naki_held(x) == 2 && a.dora_value[x] == 0) plain_honour_pair = true;
  if (!plain_honour_pair) return;
  if (a.yaochuu_count != 2 || a.yaochuu_naki != 0) return;
  if (naki_held(t) < 2 || !naki_is_simple(t)) return;
  if (!t_completes_hand(v, t)) return;
  if (!chosen_tenpai_unusable()) return;
  naki_call_pon(v, CLAIM_REASON_NO_YAKU_PON, 10);
}

void ai_naki_no_yaku_kuitan(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (!no_yaku_head(v)) return;
  const int32_t value_tiles[5] = {seat_wind_hai(v), round_wind_hai(), HAI_HAKU, HAI_HATSU,
                                  HAI_CHUN};
  for (int32_t x : value_tiles)
    if (naki_held(x) == 2 && a.dora_value[x] > 0 && seen_public[x] <= 1) return;
  if (a.yaochuu_count != 2 || a.yaochuu_naki != 0 || !naki_is_simple(t)) return;
  // The two yaochuu tiles still need about four draws each to go.
  if (yama_pos >= 111 - kan_count) return;
  if (!t_completes_hand(v, t)) return;
  if (!chosen_tenpai_unusable()) return;
  // The general decision judges the call as if the hand were two steps further from tenpai.
  a.shanten_best += 2;
  ai_naki_by_yaku_plan(v, 4, 1, 0);
  a.shanten_best -= 2;
  player& p = seat_player[v];
  if (p.claim != CLAIM_NONE) {
    p.ai_claim_reason = CLAIM_REASON_NO_YAKU_KUITAN;
    p.ai_claim_reason_sub = 0;
  }
}

// ---- Early pair hands of a win-first seat ----

void ai_naki_kuitan_five_simple_pairs(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (!early_pair_hand_head(v) || p.ai_agari_first != 1) return;
  if (a.shanten_best != 2 || a.shanten_chiitoi == 0 || !naki_is_simple(t)) return;
  int32_t simple_pairs = 0;
  int32_t seen_of_pairs = 0;
  for (int32_t x = 1; x <= 29; x++) {
    if (!naki_is_simple(x)) continue;
    if (naki_held(x) >= 2) simple_pairs++;
    if (x != t && naki_held(x) == 2) seen_of_pairs += seen_public[x];
  }
  if (simple_pairs != 5 || seen_of_pairs > 1) return;
  if (a.yaochuu_count > 3) return;
  bool yaochuu_pair = false;
  for (int32_t x = 1; x <= 37; x++) {
    if (!naki_is_yaochuu(x)) continue;
    if (naki_held(x) >= 3) return;
    if (naki_held(x) == 2) yaochuu_pair = true;
  }
  const tehai& h = seat_tehai[v];
  if (yaochuu_pair) {
    int32_t losing_simples = 0;
    for (int32_t i = 0; i <= 12; i++)
      if (naki_is_simple(h.hai[i]) && a.shanten_after[i] == 3) losing_simples++;
    if (losing_simples == 3) return;
  }
  // Every yaochuu tile can go without a step back.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (naki_is_yaochuu(h.hai[i]) && a.shanten_after[i] == a.shanten_best + 1) return;
  if (some_end_shows(window("1+ 1+ 1+ 0 at 1-4, or mirrored"))) return;
  if (naki_held(t) != 2) return;
  naki_call_pon(v, CLAIM_REASON_KUITAN_FIVE_SIMPLE_PAIRS, 0);
}

void ai_naki_kuitan_three_pairs(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (a.shanten_chiitoi < 2 || !early_pair_hand_head(v)) return;
  if (a.block_count < 5 || a.toitsu_count != 3 || p.ai_agari_first != 1 || !naki_is_simple(t) ||
      a.yaochuu_count != 2)
    return;
  // The two yaochuu tiles are one pair that can be thrown.
  bool pair_to_throw = some_end_shows(window("2 0 0 at 1-3, or mirrored"));
  for (int32_t x = 31; x <= 37; x++)
    if (naki_held(x) == 2) pair_to_throw = true;
  if (!pair_to_throw) return;
  const int32_t value_tiles[5] = {seat_wind_hai(v), round_wind_hai(), HAI_HAKU, HAI_HATSU,
                                  HAI_CHUN};
  for (int32_t x : value_tiles)
    if (naki_held(x) == 2 && seen_public[x] == 0) return;
  for (int32_t x = 1; x <= 37; x++)
    if (naki_is_yaochuu(x) && naki_held(x) == 2 && a.dora_value[x] > 0) return;

  bool motive = false;
  if (a.block_count == 5) {
    static constexpr count_window FOUR_RUN = window("0 1 1 1 1 0");
    static constexpr count_window RUN_WITH_PAIR = window("0 1 2 1 0");
    for (int32_t s = 0; s < 3; s++) {
      for (int32_t m = 3; m <= 4; m++)
        if (suit_shows_from(counts(), s, m - 1, FOUR_RUN)) motive = true;
      for (int32_t m = 3; m <= 5; m++)
        if (suit_shows_from(counts(), s, m - 1, RUN_WITH_PAIR)) motive = true;
    }
  }
  if (a.seen_self[t] == 4) motive = true;
  if (naki_all_last() && naki_rank(v) < 4) {
    bool all_close = true;
    for (int32_t o = 0; o < SEATS; o++)
      if (o != v && !(seat_player[o].ten > static_cast<int64_t>(p.ten) - 1000)) all_close = false;
    if (all_close) motive = true;
  }
  if (!motive) return;

  const bool shape =
      (window_holds(counts(), t, window("t-1..t+1: 0 2 0")) &&
       (naki_c(t, -2) == 0 || naki_c(t, 2) == 0)) ||
      window_holds(counts(), t, window("t-1..t+4: 0 3 1 1 0 0")) ||
      window_holds(counts(), t, window("t-3..t+3: 0 0 1 3 1 0 0")) ||
      window_holds(counts(), t, window("t-4..t+1: 0 0 1 1 3 0"));
  if (!shape) return;
  naki_call_pon(v, CLAIM_REASON_KUITAN_THREE_PAIRS, 0);
}

// ---- A dora chi of an open hand ----

namespace {

struct dora_chi_row {
  int32_t n_lo, n_hi;
  count_window w;
  int32_t dora_free_at;  // offset of the tile that must not be a dora
  int32_t has_wait;
  int32_t wait_at;       // offset of the wait that must stay alive
  int32_t sub;
  int32_t variant;
};

constexpr dora_chi_row DORA_CHI_ROWS[] = {
    {7, 9, window("t-7..t+1: 0 1 0 1 1 1 1 0 0"), -6, 1, -2, 0, 2},
    {4, 6, window("t-4..t+3: 0 1 0 1 1 1 1 0"), -3, 1, 1, 10, 0},
    {1, 3, window("t-1..t+7: 0 0 1 1 1 1 0 1 0"), 6, 1, 2, 100, 0},
    {4, 6, window("t-3..t+4: 0 1 1 1 1 0 1 0"), 3, 1, -1, 110, 2},
    {7, 9, window("t-7..t+1: 0 1 1 1 1 1 1 0 0"), -6, 0, 0, 200, 2},
    {1, 3, window("t-1..t+7: 0 0 1 1 1 1 1 1 0"), 6, 0, 0, 210, 0},
};

// The veto of each row: a tile beyond the shape that would make the chi break a block.
bool dora_chi_vetoed(int32_t sub, int32_t t) {
  const int32_t n = t % 10;
  switch (sub) {
    case 0:
    case 200:
      return n >= 8 && naki_c(t, -8) > 0;
    case 10:
      return (n <= 5 && naki_c(t, 4) > 0) || (n >= 5 && naki_c(t, -5) > 0);
    case 100:
    case 210:
      return n <= 2 && naki_c(t, 8) > 0;
    case 110:
      return (n <= 5 && naki_c(t, 5) > 0) || (n >= 5 && naki_c(t, -4) > 0);
    default:
      return false;
  }
}

}  // namespace

void ai_naki_chi_dora_from_kamicha(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (!naki_is_number(t)) return;
  const int32_t n = t % 10;
  if (p.ai_yaku == AI_YAKU_TANYAO && (n == 1 || n == 9)) return;
  const int32_t red = discard_is_red() ? 1 : 0;
  if (a.dora_value[t] <= 0 && red == 0) return;
  if (p.claim != CLAIM_NONE || naki_folding(v) || !naki_kuitan_gate() || p.naki_open <= 0) return;
  int32_t before = 0;
  if (a.yakuhai_sets == 0) {
    if (p.ai_yaku != AI_YAKU_TANYAO) return;
    before = a.dora_own + 1;
  } else {
    before = a.yakuhai_sets + a.dora_own;
  }
  const int32_t after = before + a.dora_value[t] + red;
  if (naki_same_scoring_step(before, after)) return;
  if (!naki_from_previous(v, current_seat)) return;
  for (const dora_chi_row& r : DORA_CHI_ROWS) {
    if (!rank_in(n, r.n_lo, r.n_hi) || !window_holds(counts(), t, r.w)) continue;
    if (naki_near(a.dora_value, t, r.dora_free_at) != 0) continue;
    if (r.has_wait != 0 && (naki_near(a.seen_self, t, r.wait_at) >= 4 ||
                            naki_near(a.kawa_own, t, r.wait_at) != 0))
      continue;
    if (dora_chi_vetoed(r.sub, t)) continue;
    naki_call_chi(v, r.variant, CLAIM_REASON_CHI_DORA_FROM_KAMICHA, r.sub, 0);
    return;
  }
  // A pair and a triplet one apart: the discard between them makes a run.
  if ((p.ai_yaku != AI_YAKU_TANYAO && p.ai_yaku != AI_YAKU_YAKUHAI) || a.toitsu_count != 1 ||
      !rank_in(n, 2, 8))
    return;
  const int32_t lo = naki_c(t, -1), hi = naki_c(t, 1);
  if (naki_c(t, -2) != 0 || naki_c(t, 0) != 0 || naki_c(t, 2) != 0) return;
  if (!((lo == 2 && hi == 3) || (lo == 3 && hi == 2))) return;
  if (naki_near(a.dora_value, t, -1) != 0) return;
  if ((n >= 3 && naki_c(t, -3) > 0) || (n <= 7 && naki_c(t, 3) > 0)) return;
  naki_call_chi(v, 1, CLAIM_REASON_CHI_DORA_FROM_KAMICHA, 300, 1);
}
