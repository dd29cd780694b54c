// Rule 330: pairs two ranks apart in one suit (1,1,_,3,3 up to 7,7,_,9,9) make one kanchan
// twice over. A tile of one pair goes: beside a run, among three such pairs, or where a pair two
// ranks from a run may still grow into a three-sided wait; a hand whose only terminals are a
// pair of 1s (9s) gives that pair up for all simples. Matcher rows come first, then scan
// sections that walk from the suit edges inward (edge_band narrows them).
#include "ai/rules_loose/rules_loose.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/rules_loose/toitsu_scan.h"
#include "state/match_state.h"

namespace {

// ---- Matcher rows ----

enum : int8_t { GATE_NONE, GATE_YAKUHAI_SET, GATE_NO_MIDDLE, GATE_ONLY_PAIR_YAOCHUU };
struct match_row {
  int8_t gate;
  int8_t pos;
  shape_vector v;
  int16_t sub;
};
constexpr shape_vector PAIRS_13 = shape("2,0,2,0,0,any,any,any,any");
constexpr match_row ROWS[] = {
    {GATE_NONE, 3, shape("1,1,3,0,2,0,0,any,any"), 900},
    {GATE_NONE, 5, shape("1,1,3,0,2,0,0,any,any"), 900},
    {GATE_YAKUHAI_SET, 3, PAIRS_13, 920},
    // Without middle material the 3 of 1,1,_,3,3 goes before the 1; with it, the 1 first.
    {GATE_NO_MIDDLE, 3, PAIRS_13, 920},
    {GATE_NONE, 1, PAIRS_13, 920},
    {GATE_NONE, 3, PAIRS_13, 920},
    {GATE_ONLY_PAIR_YAOCHUU, 1, shape("2,0,2,0,1,1,1,0,any"), 200},
};
constexpr const char* ROW_8_LINES[] = {"・断タオを狙って、ヤオチュウ牌の対子を落としていく",
                                       "　断タオが無理な場合は、3面待ちになるかもしれないので",
                                       "　ヤオチュウ牌の対子ではなく、隣の対子(3,7)を落としていく"};

// Middle material: a chi from 2 to 6, a pon or kan of a number 2 to 8, or two tiles of the 4s,
// 5s and 6s in the concealed hand.
bool has_middle(int32_t seat) {
  const naki& m = seat_naki[seat];
  for (int32_t i = 0; i < 4; i++) {
    const int32_t t = m.hai[i];
    if (!is_tile_code(t) || t > 30) continue;
    const int32_t r = t % 10;
    if (m.type[i] == NAKI_CHI ? (r >= 2 && r <= 6) : (r >= 2 && r <= 8)) return true;
  }
  int32_t middle = 0;
  for (int32_t s = 0; s < 3; s++)
    for (int32_t r = 4; r <= 6; r++) middle += suit_rank(ai_analysis.tehai_count, s, r);
  return middle >= 2;
}

bool gate_holds(int32_t seat, int8_t gate) {
  const ai_analysis_record& a = ai_analysis;
  switch (gate) {
    case GATE_YAKUHAI_SET: return a.yakuhai_sets >= 1;
    case GATE_NO_MIDDLE: return !has_middle(seat);
    case GATE_ONLY_PAIR_YAOCHUU: return a.yaochuu_count == 2 && a.yaochuu_naki == 0;
    default: return true;
  }
}

// ---- Scan sections ----

// A section's case as written (its mirror is read from the other end of the suit), its rank
// or its walk: `once` takes the case's ranks in one walk; otherwise walks k = k_lo..k_hi each
// take rank k + 1 as written and 9 - k mirrored. `partner` is the offset of the pair that dora
// level 2 refuses as a dora (0: none).
enum : int8_t { EXTRA_NONE, EXTRA_RED_FIVE, EXTRA_NO_RED_COPY };
struct section {
  toitsu_case a;
  int16_t sub_b;
  bool once;
  bool mirrored;
  int8_t k_lo;
  int8_t k_hi;
  int8_t partner;
  int8_t extra;
};

constexpr section S = {{.window = window("from t-5: 0, 1, 1, 1, 0, [2], 0, 2, 0"), .rank_lo = 5,
                        .rank_hi = 7, .sub = 220},
                       230, true, true, 0, 0, 2, EXTRA_RED_FIVE};
constexpr section T = {{.window = window("from t-1: 0, [2], 0, 2, 1, 1, 1, 0"), .rank_lo = 1,
                        .rank_hi = 4, .veto = {window("from t-2: 1+")}, .sub = 300},
                       310, false, true, 0, 3, 2, EXTRA_NONE};
constexpr section U = {{.window = window("from t-3: 0, 2, 0, [2], 1, 1, 1, 0"), .rank_lo = 3,
                        .rank_hi = 6, .veto = {window("from t-4: 1+")}, .sub = 320},
                       330, false, true, 2, 5, -2, EXTRA_NONE};
constexpr section V = {{.window = window("from t-6: 0, 2, 0, 2, 1, 1, [1], 0"), .rank_lo = 6,
                        .rank_hi = 9, .veto = {window("from t+2: 1+")}, .sub = 340},
                       350, false, true, 5, 8, 0, EXTRA_NONE};
// Section W writes its own reason (690 + shanten_mode) and a detail of 0.
constexpr section W = {{.window = window("from t-3: 0, 2, 0, [2], 0, 2, 0"), .rank_lo = 3,
                        .rank_hi = 7, .veto = {window("from t-4: 1+"), window("from t+4: 1+")},
                        .sub = 0},
                       0, true, false, 0, 0, 0, EXTRA_NONE};
constexpr section X = {{.window = window("from t-1: 0, [2], 0, 2, 0"), .rank_lo = 1,
                        .rank_hi = 7, .veto = {window("from t-2: 1+"), window("from t+4: 1+")},
                        .sub = 0},
                       10, false, true, 0, 6, 2, EXTRA_NO_RED_COPY};
constexpr section Y = {{.window = window("from t-3: 0, 2, 0, [2], 0, 2, 2, 1, 0"), .rank_lo = 3,
                        .rank_hi = 5, .sub = 400},
                       410, true, true, 0, 0, 0, EXTRA_NONE};
constexpr section Z = {{.window = window("from t-3: 0, 2, 0, [2], 0, 1, 2, 2, 0"), .rank_lo = 3,
                        .rank_hi = 4, .sub = 420},
                       430, true, true, 0, 0, 0, EXTRA_NONE};

constexpr const char* S_LINE = "・3面待ちになるかもしれないので、順子の2つ隣にある対子を落とす";
// Section X names its two pairs, the lower first.
constexpr const char* X_LINE[] = {
    "・同じカンチャンが2つある形（1,1,3,3）", "・同じカンチャンが2つある形（2,2,4,4）",
    "・同じカンチャンが2つある形（3,3,5,5）", "・同じカンチャンが2つある形（4,4,6,6）",
    "・同じカンチャンが2つある形（5,5,7,7）", "・同じカンチャンが2つある形（6,6,8,8）",
    "・同じカンチャンが2つある形（7,7,9,9）"};
constexpr const char* X_SECOND = "　門前は1枚捨てて、1ブロック=1面子または1対子として考える";

// The candidate fits the section in walk k (as written 0, mirrored 1, else -1). Both readings
// are tried on a rank that has both (a 5): as written first.
int32_t section_fits(const section& s, const toitsu_case& b, int32_t k, int32_t t,
                     int32_t dora_level) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t r = t % 10;
  for (int32_t which = 0; which <= (s.mirrored ? 1 : 0); which++) {
    if (!s.once && r != (which == 0 ? k + 1 : 9 - k)) continue;
    if (!toitsu_case_holds(t, which == 0 ? s.a : b)) continue;
    const int32_t partner = which == 0 ? s.partner : -s.partner;
    if (dora_level == 2 && partner != 0 && hai_near(a.dora_value, t, partner) > 0) continue;
    // A 5 goes neither when it is the red five's rank of a hand that holds it nor while the red
    // five is still unseen.
    if (s.extra == EXTRA_RED_FIVE && r == 5 && (a.aka_held[t] == 1 || a.aka_unseen[t] == 1))
      continue;
    return which;
  }
  return -1;
}

// The first unrefused candidate of the section (number tile in the band, plan mark, shanten,
// acceptance with shanten_mode 1, no dora, not the red five's slot); -1 when none.
int32_t section_find(int32_t seat, const section& s, int32_t shanten_mode, int32_t dora_level,
                     int32_t edge_band, int32_t& which) {
  const toitsu_case b = mirror_toitsu_case(s.a, s.sub_b);
  const int32_t k_hi = s.once ? 0 : s.k_hi;
  for (int32_t k = s.once ? 0 : s.k_lo; k <= k_hi; k++) {
    const int32_t slot = toitsu_find(
        seat, WALK_SLOTS, shanten_mode, edge_band, 0,
        [&](int32_t, int32_t t) {
          if (s.extra == EXTRA_NO_RED_COPY && ai_analysis.aka_held[t] != 0) return -1;
          return section_fits(s, b, k, t, dora_level);
        },
        which);
    if (slot >= 0) return slot;
  }
  return -1;
}

}  // namespace

void ai_rule_330_toitsu_two_apart(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                                  int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const int32_t yaku = seat_player[seat].ai_yaku;
  if (a.toitsu_kinds <= 1) return;
  if (yaku == AI_YAKU_SUUANKOU || yaku == AI_YAKU_ROUTOU) return;
  if (situation_mode == 1 && a.block_count <= 5) return;
  if (situation_mode == 2 && (a.block_count <= 5 || a.toitsu_count <= 2)) return;

  const int32_t thousands = situation_mode * 1000;
  for (const match_row& r : ROWS) {
    if (!gate_holds(seat, r.gate)) continue;
    if (ai_shape_match(seat, shanten_mode, 1, r.pos, 330, thousands + r.sub, r.v, 1) == 1) {
      if (r.gate == GATE_ONLY_PAIR_YAOCHUU)
        for (const char* l : ROW_8_LINES) ai_explain_add(seat, l);
      return;
    }
  }

  // dora_guard here is a level: only 2 adds the partner-pair refusals.
  const section* const order[] = {&S, &T, &U, &V, &W, &X, &Y, &Z};
  for (const section* s : order) {
    if (s == &W && a.toitsu_count != 3) continue;
    if (s == &X && frame_band(edge_band) < 2) continue;
    int32_t which = -1;
    const int32_t slot = section_find(seat, *s, shanten_mode, dora_guard, edge_band, which);
    if (slot < 0) continue;
    if (s == &W) {
      // The three-pair section writes the reason 690 and no situation thousands; the readers go
      // by the family of a reason, so it is kept.
      frame_decide(seat, slot, 690 + shanten_mode, 0);
      return;
    }
    frame_decide(seat, slot, 330 + shanten_mode, thousands + (which == 0 ? s->a.sub : s->sub_b));
    if (s == &S) ai_explain_add(seat, S_LINE);
    if (s == &X) {
      const int32_t r = seat_tehai[seat].hai[slot] % 10;
      const int32_t lower = which == 0 ? r : r - 2;
      ai_explain_add(seat, X_LINE[lower - 1]);
      ai_explain_add(seat, X_SECOND);
    }
    return;
  }
}
