// The fourth stretch of the fold's safe-tile rules: one-chance tiles (three copies of a
// neighbour located), honour pairs, lone terminals beside a thin neighbour and lone edge tiles,
// then the test that gives a situational fold up for a promising hand.
#include "ai/defence/safe_tile_scan.h"

using namespace safe_tile;

namespace {

bool one_chance(int32_t t, int32_t d) { return seen(t, d) == 3; }

// Rules 800-830 pass over a lone terminal late in the hand when it is fresh and a neighbour is
// all on the table: someone may be holding on to it for a wait beside that wall.
bool passed_over(int32_t seat, int32_t t) {
  if (seat_kawa[seat].count < 8 || held(t) != 1 || pub(t) != 0) return false;
  const int32_t d = rank(t) == 1 ? 1 : -1;
  return pub(t, d) == 4 || pub(t, 2 * d) == 4;
}

// Lone terminals beside a thin neighbour: for c = 4..1, level passes over tiles held c times;
// the sub code is the bare rule number.
template <class N>
int32_t thin_neighbour_rule(const defence_context& c, int32_t a, int32_t b, N neighbour) {
  for (int32_t n = 4; n >= 1; n--)
    for (int32_t L = c.level; L <= c.level + 1; L++) {
      const hit h = scan(c, [&](int32_t i, int32_t t) {
        if (!plain(c, i, t, L) || held(t) != n || passed_over(c.seat, t)) return 0;
        if (rank(t) == 1 && neighbour(t, 1)) return a;
        if (rank(t) == 9 && neighbour(t, -1)) return b;
        return 0;
      });
      if (h.slot >= 0) return choose(c, h.slot, 910 + L, h.rule);
    }
  return DEFENCE_NEXT;
}

// Lone edge tiles: `either` takes the neighbour one or two ranks inward, else one only.
int32_t lone_edge_family(const defence_context& c, bool either) {
  for (int32_t m = 4; m >= 3; m--)
    for (int32_t n = 4; n >= 1; n--)
      for (int32_t L = c.level; L <= c.level + 1; L++)
        for (int32_t scan_no = 1; scan_no <= 2; scan_no++) {
          const hit h = scan(c, [&](int32_t i, int32_t t) {
            if (!plain(c, i, t, L) || held(t) != n) return 0;
            if (scan_no == 1 && pub(t) > 1) return 0;
            const int32_t r = rank(t);
            if (r != 1 && r != 9) return 0;
            const int32_t d = r == 1 ? 1 : -1;
            const bool thin = either ? (seen(t, d) == m || seen(t, 2 * d) == m) : seen(t, d) == m;
            if (!thin) return 0;
            if (scan_no == 1 && (dora(t, d) != 0 || dora(t, 2 * d) != 0)) return 0;
            return (r == 1 ? 280 : 290) + (scan_no == 2 ? 2 : 0);
          });
          if (h.slot < 0) continue;
          const bool one = h.rule == 280 || h.rule == 282;
          const char* first = one ? "・現物やスジがないため、繋がりにくい難い端の牌1を落とす"
                                  : "・現物やスジがないため、繋がりにくい難い端の牌9を落とす";
          const char* second =
              either ? (one ? "　3の所在が3枚以上わかる。中盤ぐらいまでは1つの判断材料"
                            : "　7の所在が3枚以上わかる。中盤ぐらいまでは1つの判断材料")
                     : (one ? "　隣の牌の2の所在が3枚以上わかる。中盤ぐらいまでは1つの判断材料"
                            : "　隣の牌の8の所在が3枚以上わかる。中盤ぐらいまでは1つの判断材料");
          return choose(c, h.slot, 910 + L, c.dora_guard + h.rule,
                        {first, second, "　これらが現物なら、相手が両面塔子として残りの1枚を持っているから",
                         "　場に出ないとも考えられる。終盤はできるだけ捨てないようにする"});
        }
  return DEFENCE_NEXT;
}

}  // namespace

int32_t defence_stage4_one_chance(const defence_context& c) {
  const bool early = seat_kawa[c.seat].count <= 11;
  if (early) {
    if (level_rule(c, edge_walls(3, 240, 250, one_chance)) != DEFENCE_NEXT) return DEFENCE_CHOSEN;
    if (level_rule(c, edge_walls(2, 260, 270, one_chance)) != DEFENCE_NEXT) return DEFENCE_CHOSEN;
  }
  // Rule 90, whatever the river's length: a non-dora honour pair.
  for (int32_t L = c.level; L <= c.level + 1; L++) {
    const hit h = scan(c, [&](int32_t i, int32_t t) {
      return is_honour(t) && held(t) == 2 && after(i) == L && non_dora(c, t) &&
             kikenhai_free(c.seat, t);
    });
    if (h.slot >= 0)
      return choose(c, h.slot, 910 + L, c.dora_guard + 90,
                    {"・安全に通す牌がないので、ドラでない役牌の対子を落としていく",
                     "　待ちがシャンポンか単騎に限られるので、数牌より通しやすい"});
  }
  if (!early) return DEFENCE_NEXT;
  if (level_rule(c, [](int32_t, int32_t t) {
        if (seen(t) < 3) return 0;
        if (rank(t) == 2 && seen(t, 2) == 3) return 640;
        if (rank(t) == 8 && seen(t, -2) == 3) return 650;
        if (rank(t) == 3 && seen(t, 1) == 3) return 660;
        if (rank(t) == 7 && seen(t, -1) == 3) return 670;
        return 0;
      }) != DEFENCE_NEXT)
    return DEFENCE_CHOSEN;
  if (thin_neighbour_rule(c, 800, 810, [](int32_t t, int32_t d) { return seen(t, d) >= 3; }) !=
      DEFENCE_NEXT)
    return DEFENCE_CHOSEN;
  if (thin_neighbour_rule(c, 820, 830, [](int32_t t, int32_t d) {
        return seen(t, d) >= 3 || seen(t, 2 * d) >= 3;
      }) != DEFENCE_NEXT)
    return DEFENCE_CHOSEN;
  if (lone_edge_family(c, false) != DEFENCE_NEXT) return DEFENCE_CHOSEN;
  return lone_edge_family(c, true);
}

// A situational fold is given up for a hand one step from tenpai with wide acceptance. The
// seven-pairs exception belongs to the same situation (a situational fold with that
// acceptance), so it is read as the other branch of the same test.
int32_t defence_stage4_give_up(const defence_context& c) {
  const player& p = seat_player[c.seat];
  if (p.ai_flag != AI_FLAG_ORI || ai_analysis.ukeire_best < 15) return DEFENCE_NEXT;
  if (ai_analysis.shanten_best <= 1) {
    ai_explain_add(c.seat, "・イーシャンテンで受け入れ牌数が15枚以上ある");
    ai_explain_add(c.seat, "　安全な牌がないので、オリを諦めてテンパイを目指す");
    return DEFENCE_STOP;
  }
  if (p.ai_yaku == AI_YAKU_CHIITOI && ai_analysis.toitsu_kinds == 5) return DEFENCE_STOP;
  return DEFENCE_NEXT;
}
