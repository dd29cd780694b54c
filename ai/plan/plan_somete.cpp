// The flush plan (half or full): chooses the suit to dye the hand in by a table of rules over
// the block tiles of each suit, and keeps that suit and the honours.
#include "ai/base/explain.h"
#include "ai/plan/plan_contract.h"
#include "ai/plan/plan_terms.h"
#include "ai/plan/plans.h"
#include "core/tile.h"
#include "state/settings.h"

namespace {

int32_t c(int32_t s, int32_t n) { return plan_c(s, n); }
int32_t tile(int32_t s, int32_t n) { return s * 10 + n; }

// The tallies the rules read; index 3 stands for the honours.
struct tallies {
  int32_t seat = 0;
  // Value sets plus value tiles held as pairs.
  int32_t Y = 0;
  // Block tiles per suit, with three added for each meld.
  int32_t B[4] = {};
  // Dora value per suit from block tiles and melds, plus one for each red.
  int32_t D[4] = {};
  // 1 when the number suit has a meld.
  int32_t M[3] = {};
  // 1 when the suit holds a triplet or a run.
  int32_t R[3] = {};
  // Counts isolated pairs and isolated two-number shapes in the suit.
  int32_t P[3] = {};
  // 1 when the suit has an edge or gap-type partial.
  int32_t K[3] = {};
  // Held plus called tiles per suit.
  int32_t N[4] = {};
};

// A held tile is a block tile when held twice or more, or when it is a number tile held once with
// another tile within two numbers. A lone honour never is.
bool block_tile(int32_t t) {
  const int32_t k = plan_count(t);
  if (k >= 2) return true;
  if (k != 1 || !plan_is_number(t)) return false;
  for (int32_t d : {-2, -1, 1, 2})
    if (hai_near(ai_analysis.tehai_count, t, d) >= 1) return true;
  return false;
}

tallies count(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  tallies x;
  x.seat = seat;
  x.Y = a.yakuhai_sets;
  const plan_value_list v = plan_value_tiles(seat);
  for (int32_t i = 0; i < 5; i++) {
    // A tile listed in both of the first two entries is counted once.
    if (i == 0 && v.hai[0] == v.hai[1]) continue;
    x.Y += plan_count(v.hai[i]) == 2;
  }
  const tehai& h = seat_tehai[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!is_tile_code(t) || !block_tile(t)) continue;
    // t / 10 maps codes 1-29 to suits 0-2 and honours 31-37 to 3.
    x.B[t / 10]++;
    x.D[t / 10] += a.dora_value[t] + (h.aka[i] == 1 ? 1 : 0);
  }
  const naki& m = seat_naki[seat];
  for (int32_t j = 0; j < 4; j++) {
    const int32_t t = m.hai[j];
    if (!is_tile_code(t)) continue;
    const int32_t s = t / 10;
    // Each meld adds three block tiles, a kan included.
    x.B[s] += 3;
    int32_t d = 0;
    // Dora from a chi sums its three tiles. A pon counts its tile three times, and any other meld
    // four times.
    if (m.type[j] == NAKI_CHI) d = a.dora_value[t] + hai_count_at(a.dora_value, t + 1) + hai_count_at(a.dora_value, t + 2);
    else if (m.type[j] == NAKI_PON) d = 3 * a.dora_value[t];
    else d = 4 * a.dora_value[t];
    x.D[s] += d + (m.aka[j] > 0 ? 1 : 0);
    // Honour melds never set M.
    if (s < 3) x.M[s] = 1;
  }
  for (int32_t s = 0; s < 3; s++) {
    for (int32_t n = 1; n <= 9; n++) x.R[s] = x.R[s] || c(s, n) >= 3;
    for (int32_t n = 1; n <= 7; n++) x.R[s] = x.R[s] || (c(s, n) >= 1 && c(s, n + 1) >= 1 && c(s, n + 2) >= 1);
    // Counts a pair with both neighbours empty, such as 5-5 with 4 and 6 empty.
    for (int32_t n = 1; n <= 9; n++) x.P[s] += c(s, n) == 2 && c(s, n - 1) == 0 && c(s, n + 1) == 0;
    for (int32_t n = 2; n <= 7; n++) {
      const int32_t p = c(s, n), q = c(s, n + 1);
      // Two neighbouring numbers n and n+1, each held once or twice with both outer neighbours
      // empty, count 2 for 4-4-5-5 and 1 for 4-5 or 4-4-5. The edges 1-2 and 8-9 are not read
      // here.
      if (c(s, n - 1) != 0 || c(s, n + 2) != 0 || p < 1 || p > 2 || q < 1 || q > 2) continue;
      x.P[s] += (p == 2 && q == 2) ? 2 : 1;
    }
    // Set by an edge 1-2 without 3, an edge 8-9 without 7, or any two numbers two apart that are
    // both held. The last case also matches the ends of a held run.
    bool k = (c(s, 1) >= 1 && c(s, 2) >= 1 && c(s, 3) == 0) || (c(s, 8) >= 1 && c(s, 9) >= 1 && c(s, 7) == 0);
    for (int32_t n = 1; n <= 7; n++) k = k || (c(s, n) >= 1 && c(s, n + 2) >= 1);
    x.K[s] = k ? 1 : 0;
    x.N[s] = a.suit_count[s] + a.suit_naki_count[s];
  }
  x.N[3] = a.suit_count[3] + a.suit_naki_count[3];
  return x;
}

// ---- Exclusions ----

bool excluded(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  const int32_t* sc = a.suit_count;
  // Excludes three or more tiles in every number suit.
  if (sc[0] >= 3 && sc[1] >= 3 && sc[2] >= 3) return true;
  for (int32_t s = 0; s < 3; s++)
    if (sc[s] >= 5 && sc[(s + 1) % 3] + sc[(s + 2) % 3] >= 5) return true;
  // Excludes melds in two or more number suits.
  if ((a.suit_naki_count[0] > 0) + (a.suit_naki_count[1] > 0) + (a.suit_naki_count[2] > 0) >= 2) return true;
  if (p.ai_yaku == AI_YAKU_CHIITOI && a.toitsu_kinds == 5 && a.shanten_best == 3) return true;
  if (p.ai_yaku == AI_YAKU_TOITOI && a.shanten_best <= 1 && a.block_count == 5) {
    // For a triplets plan close to ready, T counts melds plus held triplets and L counts live
    // pairs. Three sets with one live pair, or two sets with three, exclude the flush.
    int32_t T = p.naki_count, L = 0;
    for (int32_t t = 1; t < HAI_CODES; t++) {
      if (!is_tile_code(t)) continue;
      T += plan_count(t) >= 3;
      L += plan_count(t) == 2 && plan_seen_public(t) <= 1;
    }
    if ((T == 3 && L == 1) || (T == 2 && L == 3)) return true;
  }
  // Under kuitan with a tanyao plan, a simple dora pair excludes the flush. So do dora and red
  // among the simples worth 3 or more.
  if (rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO) {
    int32_t sum = 0;
    for (int32_t t = 1; t < 30; t++) {
      if (!plan_is_simple(t)) continue;
      if (plan_is_dora(t) && plan_count(t) >= 2) return true;
      if (plan_is_dora(t)) sum += plan_count(t) * a.dora_value[t];
      sum += a.aka_held[t];
    }
    if (sum >= 3) return true;
  }
  // With a value set, three or more own dora or any dora pair excludes the flush.
  if (a.yakuhai_sets > 0) {
    if (a.dora_own >= 3) return true;
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (plan_is_dora(t) && plan_count(t) >= 2) return true;
  }
  int32_t dead_honour_pairs = 0;
  // Two honour pairs for which plan_seen_self reads 4 exclude the flush.
  for (int32_t t = 31; t <= 37; t++) dead_honour_pairs += plan_count(t) == 2 && plan_seen_self(t) == 4;
  return dead_honour_pairs >= 2;
}

// Against an earlier all-triplets plan: the flush must be no farther than the triplets.
bool triplets_nearer(int32_t seat, const tallies& x) {
  const naki& m = seat_naki[seat];
  // E is a distance for the triplets hand, starting at 8. Each pon or kan meld and each held
  // triplet takes off 2, and each pair not seen four times takes off 1 until five sets are
  // counted. A chi lifts E far above any F, so the triplets are then never nearer once a lead suit
  // exists.
  int32_t E = 8, sets = 0;
  for (int32_t j = 0; j < 4; j++) {
    if (m.hai[j] <= 0) continue;
    if (m.type[j] == NAKI_CHI) {
      E = 100;
    } else {
      E -= 2;
      sets++;
    }
  }
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && plan_count(t) >= 3) {
      E -= 2;
      sets++;
    }
  for (int32_t t = 1; t < HAI_CODES && sets < 5; t++)
    if (is_tile_code(t) && plan_count(t) == 2 && plan_seen_self(t) < 4) {
      E -= 1;
      sets++;
    }
  int32_t lead = -1;
  // The lead is the suit with strictly more block tiles than each of the others. With no lead, the
  // flush is dropped.
  for (int32_t s = 0; s < 3 && lead < 0; s++)
    if (x.B[s] > x.B[(s + 1) % 3] && x.B[s] > x.B[(s + 2) % 3]) lead = s;
  if (lead < 0) return true;
  // F is the flush distance: 13 less the lead suit's and the honours' block tiles. It drops by one
  // when F is 4 or more and an honour single is held.
  int32_t F = 13 - x.B[lead] - x.B[3];
  if (F >= 4)
    for (int32_t t = 31; t <= 37; t++)
      if (plan_count(t) == 1) {
        F--;
        break;
      }
  // On a tie, other-suit dora worth 2 or more, red included, favour the triplets.
  if (E == F) {
    const tehai& h = seat_tehai[seat];
    int32_t d = 0;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      const int32_t t = h.hai[i];
      if (plan_is_number(t) && t / 10 != lead && ai_analysis.dora_value[t] > 0)
        d += ai_analysis.dora_value[t] + (h.aka[i] == 1 ? 1 : 0);
    }
    if (d >= 2) return true;
  }
  // For example, two pons and two live pairs give E = 8 - 4 - 2 = 2. A lead of 8 block tiles with
  // 2 honour block tiles gives F = 3, so E < F and the flush is dropped.
  return E < F;
}

// A closed hand skips the flush when a suit with fewer than six block tiles holds a 2+1 shape with
// both outer neighbours empty, such as 5-5-6.
bool closed_shape_elsewhere(const tallies& x) {
  for (int32_t s = 0; s < 3; s++) {
    if (x.B[s] >= 6) continue;
    for (int32_t n = 2; n <= 7; n++) {
      const int32_t p = c(s, n), q = c(s, n + 1);
      if (c(s, n - 1) == 0 && c(s, n + 2) == 0 && ((p == 2 && q == 1) || (p == 1 && q == 2))) return true;
    }
  }
  return false;
}

// ---- The rules ----

struct view {
  const tallies& x;
  // s is the suit tried for the flush; a and b are the other two.
  int32_t s, a, b;
  // True when neither other suit has a meld or a complete set.
  bool Q() const { return x.M[a] == 0 && x.M[b] == 0 && x.R[a] == 0 && x.R[b] == 0; }
  int32_t Pab() const { return x.P[a] + x.P[b]; }
  int32_t Kab() const { return x.K[a] + x.K[b]; }
  int32_t blocks() const { return ai_analysis.block_count; }
  // True when at least five blocks remain after the other suits' pair shapes are taken away, or
  // when there are none.
  bool Pfree() const { return blocks() - Pab() >= 5 || Pab() == 0; }
  // Blocks less the other suits' partial flags must still number at least four. K4P also subtracts
  // their pair shapes.
  bool K4() const { return blocks() - Kab() >= 4; }
  bool K4P() const { return blocks() - Kab() - Pab() >= 4; }
  int32_t Bs3() const { return x.B[s] + x.B[3]; }
  // Counts held tiles only. Every row that reads it also requires no meld in either other suit.
  int32_t others_held() const { return ai_analysis.suit_count[a] + ai_analysis.suit_count[b]; }
  // Neighbouring numbers in the other suits, from 2-3 to 6-7, add 1 when held 1-1 and 2 when held
  // 2-2. Mixed counts add 0, and the outer neighbours are not checked.
  int32_t X() const {
    int32_t n = 0;
    for (int32_t o : {a, b})
      for (int32_t m = 2; m <= 6; m++) {
        const int32_t p = c(o, m), q = c(o, m + 1);
        if (p < 1 || p > 2 || q < 1 || q > 2) continue;
        n += p + q == 2 ? 1 : (p + q == 4 ? 2 : 0);
      }
    return n;
  }
};

int32_t yaku(int32_t seat) { return seat_player[seat].ai_yaku; }
bool open(int32_t seat) { return !plan_closed(seat); }
int32_t value_count() { return ai_analysis.yakuhai_sets + ai_analysis.yakuhai_toitsu_live; }
bool early(int32_t seat) { return seat_kawa[seat].count <= 6; }

struct rule_row {
  // gate is checked once per row for the seat, and holds is tried with each suit as the flush
  // suit. Unset entries of lines are null.
  bool (*gate)(int32_t seat);
  bool (*holds)(const view& v);
  const char* lines[3];
};

bool always(int32_t) { return true; }

// Shared by three rows, each adding its own block or dora threshold.
bool rule_11(const view& v) {
  return v.K4() && v.Q() && v.Pab() == 0 && v.Kab() == 1;
}
// Shared by two rows, each adding a dora or value-tile condition.
bool rule_20(const view& v) {
  return v.K4() && v.Q() && v.Pab() == 0 && v.Kab() <= 1 && v.x.N[v.s] + v.x.N[3] >= 10;
}

constexpr const char* ELEVEN = "・染めたい色の面子、対子、塔子の合計枚数が11枚以上ある";
constexpr const char* NO_OTHER_SETS = "　染める牌以外の面子はない、染めを意識して打っていく";
constexpr const char* NO_OTHER_FULL = "　染める牌以外の面子はない、清一色を意識して打っていく";
constexpr const char* FOUR_BLOCKS_KANCHAN = "・染める牌が4ブロック10枚以上、それ以外の色はカンチャンのみ";

// Rows are tried in order. The first row whose gate passes and whose test holds for some suit,
// tried 0 to 2, picks that suit.
const rule_row RULES[25] = {
    {always, [](const view& v) { return v.Q() && v.Pfree() && v.Bs3() >= 12; },
     {"・染めたい色の面子、対子、塔子の合計枚数が12枚以上ある", "　染めを意識して打っていく"}},
    {always, [](const view& v) { return v.Q() && v.Pfree() && v.Bs3() >= 11 && v.x.Y >= 1; },
     {ELEVEN, NO_OTHER_SETS, "　状況によっては和了を優先し、染めから役牌に変化させる"}},
    {always, [](const view& v) { return v.Q() && v.Pfree() && v.Bs3() >= 11 && v.x.B[3] >= 1; },
     {"・染めたい色の面子、対子、塔子と字牌の合計枚数が11枚以上ある", NO_OTHER_SETS}},
    {always, [](const view& v) { return v.Q() && v.Pfree() && v.Bs3() >= 11 && v.x.D[v.s] + v.x.D[3] >= 1; },
     {ELEVEN, NO_OTHER_SETS}},
    {always, [](const view& v) { return v.Q() && v.Pfree() && v.x.B[v.s] >= 11; }, {ELEVEN, NO_OTHER_FULL}},
    {[](int32_t seat) { return yaku(seat) == AI_YAKU_NONE && open(seat); },
     [](const view& v) { return v.Q() && v.Pab() <= 1 && v.x.B[v.s] >= 11 && v.x.N[3] == 0; },
     {ELEVEN, NO_OTHER_FULL}},
    {open,
     [](const view& v) {
       // At least five blocks remain after the other suits' pair shapes, with no honours held or
       // called.
       return v.blocks() - v.Pab() >= 5 && v.Q() && v.Pab() <= 1 && v.x.B[v.s] >= 11 && v.x.N[3] == 0;
     },
     {"・染めたい牌の合計枚数が11枚以上、5ブロック以上ある", NO_OTHER_FULL}},
    {open,
     [](const view& v) {
       return v.blocks() - v.Pab() >= 5 && v.Q() && v.Pab() <= 1 && v.x.B[v.s] >= 11 && v.x.N[3] == 0 &&
              v.x.K[v.a] == 0 && v.x.K[v.b] == 0;
     },
     {ELEVEN, "　染める牌以外の面子・塔子がない、清一色を意識して打つ"}},
    // As written: the dora of the first other suit and the pair shapes of the second.
    {open,
     [](const view& v) {
       return v.Q() && v.Pab() <= 1 && v.x.D[v.a] + v.x.P[v.b] <= 1 && v.x.N[v.s] >= 12 && v.x.N[3] == 0;
     },
     {"・染めたい色の合計枚数が12枚以上ある", NO_OTHER_FULL}},
    {always,
     [](const view& v) {
       // Needs no set, pair or partial in the other suits, and neither of them with more block
       // tiles than the flush suit. It also needs four or more blocks, 11 or more block tiles, or
       // two shanten or better.
       return v.Q() && v.Pab() == 0 && v.Kab() == 0 && v.x.B[v.a] <= v.x.B[v.s] && v.x.B[v.b] <= v.x.B[v.s] &&
              (v.blocks() >= 4 || v.x.B[v.s] >= 11 || ai_analysis.shanten_best <= 2);
     },
     {"・染める色以外の色牌のブロックが1つも存在しない", NO_OTHER_SETS}},
    {always, [](const view& v) { return rule_11(v) && v.x.B[v.s] >= 10; },
     {FOUR_BLOCKS_KANCHAN, "　清一色が狙える、とりあえず、染めを意識して打っていく"}},
    {always, [](const view& v) { return rule_11(v) && v.Bs3() >= 10 && v.x.D[v.s] >= 1; },
     {FOUR_BLOCKS_KANCHAN, "　混一色＋ドラが狙える、とりあえず、染めを意識して打っていく"}},
    {[](int32_t) {
       // The gate passes when an honour dora is held twice or more.
       for (int32_t t = 31; t <= 37; t++)
         if (plan_count(t) >= 2 && plan_is_dora(t)) return true;
       return false;
     },
     [](const view& v) { return rule_11(v) && v.Bs3() >= 10; },
     {FOUR_BLOCKS_KANCHAN, "　混一色＋字牌のドラが狙える、とりあえず、染めを意識して打っていく"}},
    {[](int32_t seat) { return yaku(seat) == AI_YAKU_NONE && open(seat) && value_count() == 0; },
     [](const view& v) { return v.K4() && v.x.M[v.a] == 0 && v.x.M[v.b] == 0 && v.Bs3() >= 9; },
     {"・染めを意識して打っていく", "　副露。他の役が望めないので、強引にでも染めていく"}},
    {[](int32_t seat) { return yaku(seat) == AI_YAKU_TANYAO && open(seat) && value_count() == 0; },
     [](const view& v) {
       // Also needs fewer other-suit tiles held than yaochuu_count.
       return v.K4() && v.x.M[v.a] == 0 && v.x.M[v.b] == 0 && v.Bs3() >= 9 &&
              v.others_held() < ai_analysis.yaochuu_count;
     },
     {"・副露、狙える役の中で染めるのが早そうなので染めていく"}},
    {[](int32_t seat) {
       // An open tanyao plan holding a single honour dora with at most one copy in sight.
       if (yaku(seat) != AI_YAKU_TANYAO || !open(seat)) return false;
       for (int32_t t = 31; t <= 37; t++)
         if (plan_count(t) == 1 && plan_is_dora(t) && plan_seen_public(t) <= 1) return true;
       return false;
     },
     [](const view& v) { return v.Q() && v.Bs3() >= 11; },
     {"・副露、染める対象の牌が11枚以上、ドラの字牌を1枚所持", "　字牌のドラを捨てないためにも、断ヤオではなく染めていく"}},
    {early, [](const view& v) { return v.Q() && v.Pab() + v.Kab() <= 1 && v.x.B[v.s] >= 10; },
     {"・6巡目以内、染める色が10枚以上、他の色のブロックは1つ以下", "　染めを意識して打っていく"}},
    {early, [](const view& v) { return v.Pfree() && v.Q() && v.Bs3() >= 11 && v.X() <= 1; },
     {"・染める色のブロック数から他の色のブロック数を引いて5ブロック以上", "　染めを意識して打っていく"}},
    {early, [](const view& v) { return v.Q() && v.Pab() <= 1 && v.Bs3() >= 10 && v.x.Y >= 2; },
     {"　染めたい色牌と字牌の合計枚数が10枚以上、役牌が2組狙える", "・染めを意識して打っていく"}},
    {[](int32_t seat) {
       // Passes with no plan, a value set, or two or more live value pairs.
       return yaku(seat) == AI_YAKU_NONE || ai_analysis.yakuhai_sets >= 1 || ai_analysis.yakuhai_toitsu_live >= 2;
     },
     [](const view& v) { return rule_20(v) && v.x.D[v.s] >= 1; },
     {"・染める牌が4ブロック10枚以上、ドラが1枚以上ある", "　とりあえず、染めを意識して打っていく"}},
    {[](int32_t seat) {
       return yaku(seat) == AI_YAKU_NONE || ai_analysis.yakuhai_sets >= 1 || ai_analysis.yakuhai_toitsu_live >= 2;
     },
     [](const view& v) { return rule_20(v) && value_count() >= 1; },
     {"・染める牌が4ブロック10枚以上、役牌がある", "　とりあえず、染めを意識して打っていく"}},
    {always,
     [](const view& v) {
       // Needs no dora in the other suits and at most two of their tiles held.
       return v.K4() && v.Q() && v.Pab() == 0 && v.x.D[v.a] == 0 && v.x.D[v.b] == 0 && v.others_held() <= 2;
     },
     {"・染める牌が4ブロック以上、他の色の面子・対子・両面待ちがない", "　とりあえず、染めを意識して打っていく"}},
    {always,
     [](const view& v) {
       // As the row above, but pair shapes also count against the four blocks, and the flush suit
       // plus honours total at least 11.
       return v.K4P() && v.Q() && v.x.D[v.a] == 0 && v.x.D[v.b] == 0 && v.others_held() <= 2 &&
              v.x.N[v.s] + v.x.N[3] >= 11;
     },
     {"・染める牌が11枚以上、染める対象の牌で4ブロック以上", "　とりあえず、染めを意識して打っていく"}},
    {[](int32_t seat) { return yaku(seat) == AI_YAKU_NONE && open(seat) && ai_analysis.yakuhai_sets == 0; },
     [](const view& v) { return v.K4P() && v.Q() && v.Pab() == 0 && v.others_held() <= 3; },
     {"・副露、染める牌が4ブロック以上、他の色が3枚以下で面子がない", "　とりあえず、染めを狙って打っていく"}},
    {[](int32_t seat) { return yaku(seat) == AI_YAKU_TOITOI && open(seat) && ai_analysis.yakuhai_sets == 0; },
     [](const view& v) { return v.K4P() && v.Q() && v.others_held() <= 3; },
     {"・副露、染める牌が4ブロック以上、他の色が3枚以下で面子がない",
      "　対々和と染めだと染めた方が和了しやすいので、染めていく"}},
};

bool holds_other_suit(int32_t seat, int32_t s) {
  // Reads only the hand's tiles, not the melds.
  for (int32_t t : seat_tehai[seat].hai)
    if (plan_is_number(t) && t / 10 != s) return true;
  return false;
}

// True with an honour held twice or more, or any honour meld.
bool honour_pair_or_meld(int32_t seat) {
  for (int32_t t = 31; t <= 37; t++)
    if (plan_count(t) >= 2) return true;
  const naki& m = seat_naki[seat];
  for (int32_t j = 0; j < 4; j++)
    if (plan_is_honour(m.hai[j])) return true;
  return false;
}

}  // namespace

void ai_plan_somete(int32_t seat, int32_t /*unused*/) {
  const ai_analysis_record& a = ai_analysis;
  player& p = seat_player[seat];
  if (excluded(seat)) return;
  const tallies x = count(seat);
  // A triplets plan keeps its place when the triplets are nearer, or when no suit leads.
  if (p.ai_yaku == AI_YAKU_TOITOI && triplets_nearer(seat, x)) return;
  if (plan_closed(seat) && closed_shape_elsewhere(x)) return;

  // Once a suit is chosen it stops both the suit loop and the row loop, so the plan is committed
  // once.
  int32_t chosen = -1;
  for (const rule_row& r : RULES) {
    if (!r.gate(seat)) continue;
    for (int32_t s = 0; s < 3 && chosen < 0; s++) {
      const view v{x, s, (s + 1) % 3, (s + 2) % 3};
      if (!r.holds(v)) continue;
      chosen = s;
      ai_plan_commit(seat, AI_YAKU_SOMETE, s);
      for (const char* line : r.lines)
        if (line != nullptr) ai_explain_add(seat, line);
    }
    if (chosen >= 0) break;
  }
  if (chosen < 0) return;

  // With a value set and five blocks, a sequence shape in another suit turns it to value tiles.
  if (a.yakuhai_sets > 0 && a.block_count == 5) {
    // For example, 4-4-5 in another suit, where both numbers are held and their counts total
    // three.
    for (int32_t o : {(chosen + 1) % 3, (chosen + 2) % 3})
      for (int32_t n = 1; n <= 8; n++)
        if (c(o, n) >= 1 && c(o, n + 1) >= 1 && c(o, n) + c(o, n + 1) == 3) {
          ai_plan_commit(seat, AI_YAKU_YAKUHAI, a.yakuhai_sets);
          ai_explain_add(seat, "　状況によっては染めはあきらめ、役牌でのあがりを考える");
          ai_may_discard_reset();
          return;
        }
  }
  if (ai_plan_stance_exit(seat)) return;

  ai_may_discard_reset();
  // The flush suit and every honour are kept first.
  for (int32_t n = 1; n <= 9; n++) ai_analysis.may_discard[tile(chosen, n)] = 0;
  for (int32_t t = 31; t <= 37; t++) ai_analysis.may_discard[t] = 0;
  const bool no_other_suit = !holds_other_suit(seat, chosen);
  const naki& m = seat_naki[seat];
  for (int32_t t = 31; t <= 37; t++) {
    const int32_t k = plan_count(t);
    // Some honours are freed again. This happens when no honour is held or called and no other
    // suit is held; when value or dora melds exist with no other suit held; or for a single honour
    // with plan_seen_self at 4. It also happens for a non-dora single with six or more blocks, or
    // when all four copies are held.
    const bool free = (x.N[3] == 0 && no_other_suit) || (m.yakuhai_count + m.dora_count > 0 && no_other_suit) ||
                      (k == 1 && plan_seen_self(t) == 4) || (a.block_count >= 6 && k == 1 && a.dora_value[t] == 0) ||
                      k == 4;
    if (free) ai_analysis.may_discard[t] = 1;
  }
  // If the marks are accepted, the plan stands without an extra explanation line.
  if (ai_may_discard_accepts(seat)) return;
  ai_may_discard_reset();
  // On the second try, with an honour pair or honour meld, only live dora honour singles are kept.
  if (honour_pair_or_meld(seat))
    for (int32_t t = 31; t <= 37; t++)
      if (plan_count(t) == 1 && plan_seen_public(t) <= 1 && a.dora_value[t] > 0) ai_analysis.may_discard[t] = 0;
  if (ai_may_discard_accepts(seat)) {
    ai_explain_add(seat, "・染めつつ、打っていく");
    return;
  }
  // The plan stays committed; only the marks are cleared.
  ai_may_discard_reset();
}
