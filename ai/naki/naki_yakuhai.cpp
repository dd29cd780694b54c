// Claims around value tiles: a value pair ponned for a cheap, fast yaku (and its all-last
// form), a dora pair ponned beside a value set, a chi or pon that keeps the shanten but widens
// the acceptance, a value tile ponned in an open hand, and a further value tile when the extra
// han reach a higher scoring step.
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/naki/naki.h"
#include "ai/naki/naki_call.h"
#include "ai/naki/naki_terms.h"
#include "ai/policy/policy.h"
#include "core/tile.h"
#include "state/settings.h"

namespace {

const int32_t* counts() { return ai_analysis.tehai_count; }

// Under the two-han minimum only a hand sure of two value han may call.
bool two_han_gate_passes(int32_t v) {
  if (!naki_two_han_in_force()) return true;
  const ai_analysis_record& a = ai_analysis;
  if (a.yakuhai_sets >= 2) return true;
  if (a.yakuhai_sets == 1 && a.yakuhai_toitsu_live >= 1) return true;
  if (a.yakuhai_toitsu_live >= 2) return true;
  const int32_t wind = seat_wind_hai(v);
  return naki_double_wind(v) && naki_held(wind) == 2 && seen_public[wind] <= 1;
}

int32_t win_points(int32_t v, int32_t han) { return naki_han_points(han, v == oya ? 1 : 0); }

// The two tiles' copies known to v leave room for a wait: 3 or fewer seen together.
bool live_pair_of_waits(int32_t x, int32_t y) {
  return ai_analysis.seen_self[x] + ai_analysis.seen_self[y] <= 3;
}

bool has_value_set(int32_t v) {
  return ai_analysis.yakuhai_sets > 0 || seat_naki[v].yakuhai_count > 0;
}

}  // namespace

// ---- A value pair for a cheap, fast yaku ----

namespace {

// Dora the hand would keep: every kind held two or more times (once per kind, plus its red
// five), and every number tile held once with a neighbour in the hand.
int32_t kept_dora() {
  const ai_analysis_record& a = ai_analysis;
  int32_t sum = 0;
  for (int32_t x = 1; x <= 37; x++) {
    if (!is_tile_code(x)) continue;
    if (naki_held(x) >= 2) {
      sum += a.dora_value[x] + (a.aka_held[x] == 1 ? 1 : 0);
    } else if (naki_held(x) == 1 && naki_is_number(x) &&
               (naki_c(x, -1) > 0 || naki_c(x, 1) > 0)) {
      sum += a.dora_value[x];
    }
  }
  return sum;
}

}  // namespace

void ai_naki_yakuhai_pair_pon(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (!two_han_gate_passes(v)) return;
  const bool double_wind = naki_is_double_wind_tile(v, t);
  if (!double_wind && a.shanten_best <= 1 && a.ukeire_best >= 12) return;
  if (naki_tenpai_any_form()) return;
  if (p.ai_yaku == AI_YAKU_CHIITOI && p.ai_yaku_sub == 1) return;
  if (p.naki_count >= 3 || p.claim != CLAIM_NONE || naki_folding(v)) return;
  if (p.ai_yaku == AI_YAKU_CHIITOI && a.toitsu_kinds == 5) return;
  if (p.ai_yaku == AI_YAKU_KOKUSHI || p.ai_yaku == AI_YAKU_SUUANKOU) return;
  if (p.naki_open != 0) return;
  if (!naki_is_value_tile(v, t) || naki_held(t) != 2 || a.yakuhai_sets != 0) return;
  if (naki_all_last()) return;
  if (p.ai_agari_first == 0) return;

  const int32_t dora = kept_dora();
  const int64_t ten = p.ten;
  const int64_t pot = naki_pot();
  bool call = false;
  if (p.ai_agari_first == 1 && (a.shape_penchan >= 1 || a.shape_single >= 2)) call = true;
  if (p.ai_agari_first == 1 && a.toitsu_count >= 2) call = true;
  if (double_wind) call = true;
  if (dora >= 2) call = true;
  if (naki_above_all(v, ten - 16000)) call = false;  // far ahead: keep the hand closed
  if (double_wind && dora >= 2) call = true;
  if (dora >= 3) call = true;
  if (a.dora_value[t] > 0) call = true;
  if (ten < 1000) call = true;
  if (p.ai_yaku == AI_YAKU_CHIITOI && a.shanten_best == 2 && a.ukeire_best >= 10) call = true;
  if (a.shanten_best <= 3 && a.shape_single / 2 + a.shape_penchan >= 2) {
    bool all_below_30000 = true;
    for (int32_t o = 0; o < SEATS; o++)
      if (o != v && seat_player[o].ten >= 30000) all_below_30000 = false;
    if (all_below_30000) call = true;
    if (ten >= pot + 24000) call = true;
  }
  if (seen_public[t] == 2) {
    if (v == oya) call = true;
    if (ten + pot + 1000 >= 25000) call = true;
    for (int32_t o = 0; o < SEATS; o++)
      if (o != v && ten + pot + 1000 > seat_player[o].ten) call = true;
  }
  if (!call) return;
  naki_call_pon(v, CLAIM_REASON_YAKUHAI_PAIR_PON, 10);
}

void ai_naki_yakuhai_pair_pon_oorasu(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (!two_han_gate_passes(v) || naki_tenpai_any_form()) return;
  if (p.naki_count >= 3 || p.claim != CLAIM_NONE || naki_folding(v)) return;
  if (p.ai_yaku == AI_YAKU_KOKUSHI || p.ai_yaku == AI_YAKU_SUUANKOU) return;
  if (a.yakuhai_sets != 0 || seat_naki[v].yakuhai_count != 0) return;
  if (!naki_is_value_tile(v, t) || naki_held(t) != 2) return;
  if (!naki_all_last()) return;
  const int64_t ten = p.ten;
  if (!naki_above_all(v, ten)) {
    if (naki_below_all(v, ten)) return;  // last: a cheap win does not help
    bool call = naki_leads_someone_narrowly(v);
    for (int32_t o = 0; o < SEATS; o++)
      if (o != v && seat_player[o].ten > ten + naki_pot() + 8000) call = true;
    if (naki_below_all(v, ten - 4000)) call = true;
    if (!call) return;
  }
  naki_call_pon(v, CLAIM_REASON_YAKUHAI_PAIR_PON_OORASU, 10);
}

// ---- A dora pair beside a value set ----

namespace {

struct dora_pair_row {
  int32_t n_lo, n_hi;
  count_window w;
  int32_t sub;
  const char* first_line;  // nullptr: the four-han line alone
};

constexpr dora_pair_row DORA_PAIR_ROWS[] = {
    {2, 2, window("t-1..t+2: 1 2 1 0"), 20, "・1,2,2,3で2がドラ。状況によっては1枚捨ててドラ1になる"},
    {3, 3, window("t-2..t+1: 1 1 2 0"), 30, "・1,2,3,3で3がドラ。状況によっては1枚捨ててドラ1になる"},
    {7, 7, window("t-1..t+2: 0 2 1 1"), 70, "・7,7,8,9で7がドラ。状況によっては1枚捨ててドラ1になる"},
    {8, 8, window("t-2..t+1: 0 1 2 1"), 80, "・7,8,8,9で8がドラ。状況によっては1枚捨ててドラ1になる"},
    {2, 4, window("t-2..t+6: 0 0 2 1 1 1 1 0 0"), 100, nullptr},
    {3, 5, window("t-3..t+5: 0 0 1 2 1 1 1 0 0"), 110, nullptr},
    {5, 7, window("t-5..t+3: 0 0 1 1 1 2 1 0 0"), 120, nullptr},
    {6, 8, window("t-6..t+2: 0 0 1 1 1 1 2 0 0"), 120, nullptr},  // the same sub as the row above
};

}  // namespace

void ai_naki_yakuhai_dora_pon(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (!two_han_gate_passes(v) || p.claim != CLAIM_NONE || naki_folding(v)) return;
  if (p.ai_yaku != AI_YAKU_NONE && p.ai_yaku != AI_YAKU_YAKUHAI) return;
  if (!has_value_set(v) || naki_tenpai_any_form() || a.shanten_chiitoi < 2) return;
  if (!naki_is_number(t) || a.dora_own != 2 || a.dora_value[t] == 0 || naki_held(t) != 2) return;
  if (naki_all_last() &&
      naki_above_all(v, static_cast<int64_t>(p.ten) + (v == oya ? 2900 : 2000) + naki_pot()))
    return;
  const int32_t n = t % 10;
  for (const dora_pair_row& r : DORA_PAIR_ROWS) {
    if (n < r.n_lo || n > r.n_hi || !window_holds(counts(), t, r.w)) continue;
    naki_call_pon(v, CLAIM_REASON_YAKUHAI_DORA_PON, r.sub);
    if (r.first_line != nullptr) {
      ai_explain_add(v, r.first_line);
      ai_explain_add(v, "　それなら鳴いてドラ3を確定させ、あがりを目指していく");
    } else {
      ai_explain_add(v, "・ドラを鳴くことにより、役牌とドラで4翻以上を確定させる");
    }
    return;
  }
}

// ---- Same shanten, more acceptance ----

namespace {

struct ukeire_chi_row {
  int32_t n_lo, n_hi;
  count_window w;
  int32_t wait_a, wait_b;  // offsets of the two waits that must stay live
  int32_t variant;
  int32_t sub;
};

constexpr ukeire_chi_row UKEIRE_CHI_ROWS[] = {
    {3, 8, window("t-3..t+1: 0 1 2 1 0"), -2, 1, 2, 0},
    {5, 9, window("t-4..t: 0 1 2 1 0"), -4, -1, 2, 10},
    {1, 5, window("t..t+4: 0 1 2 1 0"), 1, 4, 0, 20},
    {2, 7, window("t-1..t+3: 0 1 2 1 0"), -1, 2, 0, 30},
    {3, 7, window("t-3..t+2: 0 1 1 1 1 0"), -1, 2, 2, 100},
    {6, 9, window("t-5..t: 0 1 1 1 1 0"), -5, -2, 2, 110},
    {1, 4, window("t..t+5: 0 1 1 1 1 0"), 2, 5, 0, 120},
    {3, 7, window("t-2..t+3: 0 1 1 1 1 0"), -2, 1, 0, 130},
    {3, 8, window("t-2..t+2: 0 2 1 1 0"), -2, 1, 1, 200},
    {2, 7, window("t-2..t+2: 0 1 1 2 0"), -1, 2, 1, 210},
};

// Dora on a bare 1-2 or 9-8 edge, which the hand would let go (a later suit replaces an
// earlier one, the 9 side after the 1 side).
int32_t edge_dora() {
  const ai_analysis_record& a = ai_analysis;
  int32_t edge = 0;
  for (int32_t s = 0; s < 3; s++)
    if (naki_held(s * 10 + 1) == 1 && naki_held(s * 10 + 2) == 1 && naki_held(s * 10 + 3) == 0)
      edge = a.dora_value[s * 10 + 1] + a.dora_value[s * 10 + 2];
  for (int32_t s = 0; s < 3; s++)
    if (naki_held(s * 10 + 9) == 1 && naki_held(s * 10 + 8) == 1 && naki_held(s * 10 + 7) == 0)
      edge = a.dora_value[s * 10 + 9] + a.dora_value[s * 10 + 8];
  return edge;
}

// A 2 1 1 or 1 1 2 shape with both of its waits live, the first find over the suits.
bool live_112_shape() {
  static constexpr count_window S211 = window("0 2 1 1 0");
  static constexpr count_window S112 = window("0 1 1 2 0");
  for (int32_t s = 0; s < 3; s++) {
    for (int32_t m = 1; m <= 6; m++)
      if (suit_shows_from(counts(), s, m - 1, S211) &&
          live_pair_of_waits(s * 10 + m, s * 10 + m + 3))
        return true;
    for (int32_t m = 2; m <= 7; m++)
      if (suit_shows_from(counts(), s, m - 1, S112) &&
          live_pair_of_waits(s * 10 + m - 1, s * 10 + m + 2))
        return true;
  }
  return false;
}

}  // namespace

void ai_naki_better_ukeire(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (!two_han_gate_passes(v) || p.claim != CLAIM_NONE || naki_folding(v)) return;
  if (seat_kawa[v].count >= 15 || !has_value_set(v) || a.shanten_best != 1) return;
  if (!hand_shows(counts(), window("1 1 0 1 1 0 0 at 1-7, or mirrored"))) return;
  const int32_t edge = edge_dora();

  bool call = p.ai_agari_first == 1;
  const bool all_last = naki_all_last();
  if ((bakaze == BAKAZE_TON || (bakaze == BAKAZE_NAN && !all_last)) && a.dora_own - edge >= 2)
    call = true;
  if (all_last) {
    int32_t han = a.yakuhai_sets + a.dora_own - edge;
    han = han < 1 ? 1 : (han > 13 ? 13 : han);
    if (naki_above_all(v, static_cast<int64_t>(p.ten) + win_points(v, han) + naki_pot()))
      call = true;
  }
  if (!call) return;

  if (naki_from_previous(v, current_seat) && naki_is_number(t)) {
    const int32_t n = t % 10;
    for (const ukeire_chi_row& r : UKEIRE_CHI_ROWS) {
      if (n < r.n_lo || n > r.n_hi || !window_holds(counts(), t, r.w)) continue;
      if (naki_near(a.seen_self, t, r.wait_a) + naki_near(a.seen_self, t, r.wait_b) > 3) continue;
      naki_call_chi(v, r.variant, CLAIM_REASON_BETTER_UKEIRE, r.sub, 1);
      ai_explain_add(v, "・シャンテン数は変わらないが、受け入れ牌数が良くなるのでチーする");
      return;
    }
  }
  if (naki_held(t) < 2 || a.shape_112 == 0) return;
  if (!live_112_shape() || naki_held(t) != 2) return;
  naki_call_pon(v, CLAIM_REASON_BETTER_UKEIRE, 300);
  ai_explain_add(v, "・シャンテン数は変わらないが、受け入れ牌数が良くなるのでポンする");
}

// ---- Value tiles of an open hand ----

// A closed hand never gets this far: the value-tile plan's own pon of a closed pair (win-first,
// early, two to four from tenpai) would come after the closed-hand return and so is left out.
void ai_naki_yakuhai_tile_pon(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  if (!naki_is_value_tile(v, t) || !two_han_gate_passes(v) || p.claim != CLAIM_NONE) return;
  if (p.naki_count >= 3 || p.naki_open == 0 || naki_tenpai_any_form()) return;
  if (a.yakuhai_sets != 0 && !naki_is_double_wind_tile(v, t)) return;
  if (naki_folding(v) || naki_held(t) != 2) return;
  naki_call_pon(v, CLAIM_REASON_YAKUHAI_TILE_PON, 10);
}

void ai_naki_extra_yakuhai_pon(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  int32_t han = a.yakuhai_sets + seat_naki[v].dora_count;
  if (han > 13) han = 13;
  const int32_t after =
      han + (naki_is_double_wind_tile(v, t) ? 2 : 1) + (a.dora_value[t] > 0 ? a.dora_value[t] : 0);
  const int32_t points = win_points(v, han);
  if (!naki_is_value_tile(v, t) || p.claim != CLAIM_NONE || p.naki_count >= 2 ||
      p.naki_open == 0 || naki_tenpai_any_form() || a.yakuhai_sets == 0 || naki_folding(v))
    return;
  if (naki_all_last() && naki_above_all(v, static_cast<int64_t>(p.ten) + points + naki_pot()))
    return;
  bool call = false;
  if (han == 1 && after >= 3) call = true;
  if (han == 2 || han == 3) call = true;
  if (han >= 4) {
    if (naki_same_scoring_step(han, after)) return;
    call = true;
  }
  if (p.ai_yaku == AI_YAKU_SOMETE) {
    for (int32_t x = 1; x <= 29; x++)
      if (naki_held(x) > 0 && x / 10 != p.ai_yaku_sub) call = true;
  }
  if (!call || naki_held(t) != 2) return;
  naki_call_pon(v, CLAIM_REASON_EXTRA_YAKUHAI_PON, 10);
}
