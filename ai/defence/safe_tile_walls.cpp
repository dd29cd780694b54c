// The middle safe-tile rules of the fold: tiles behind walls of located copies, tiles safe or
// suji against everyone, and honours by how many copies are out while the seat's own river is
// still short.
#include "ai/defence/safe_tile_scan.h"

using namespace safe_tile;

namespace {

constexpr const char* KABE_2 = "　間の牌の所在が3枚わかる場合はその牌は通る可能性が高い";
constexpr const char* KABE_3 = "　場に1枚以下の場合、単騎ならそこで待たれる可能性も高い";

// A 2 (rule a) or an 8 (rule b) with at least `min_seen` located and the tile `d` inward fully
// located; with d = 1 also the 3 and 7 pairs of rules below use the same shape.
auto inner_wall(int32_t min_seen, int32_t ra, int32_t a, int32_t d, int32_t b, int32_t want = 4) {
  return [=](int32_t, int32_t t) {
    if (seen(t) < min_seen) return 0;
    if (rank(t) == ra && seen(t, d) == want) return a;
    if (rank(t) == 10 - ra && seen(t, -d) == want) return b;
    return 0;
  };
}

// Walls on both sides of a middle tile.
struct kabe_row {
  int32_t lo, hi, d1, d2;
  bool at_level;
  int32_t rule;
  const char* line;
};
constexpr kabe_row KABE_THREE[] = {
    {2, 8, -1, 1, true, 430, "・捨て牌の左右の牌の所在が4枚わかり"},
    {2, 7, -1, 2, true, 440, "・捨て牌の左の牌と2つ右の牌の所在が4枚わかり"},
    {3, 8, -2, 1, false, 450, "・捨て牌の右の牌と2つ左の牌の所在が4枚わかり"},
};
constexpr kabe_row KABE_TWO[] = {
    {2, 8, -1, 1, false, 460, nullptr},
    {2, 7, -1, 2, false, 470, nullptr},
    {3, 8, -2, 1, false, 480, nullptr},
};

// The wall rules: `exact_two` asks seen_self[t] = 2, else at least 3 (with the lines).
int32_t kabe_rules(const defence_context& c, const kabe_row* rows, bool exact_two) {
  for (int32_t r = 0; r < 3; r++) {
    const kabe_row& k = rows[r];
    for (int32_t L = c.level; L <= c.level + 1; L++) {
      const int32_t want = k.at_level ? c.level : L;
      const hit h = scan(c, [&](int32_t i, int32_t t) {
        return plain(c, i, t, want) && non_red(c, i) && rank(t) >= k.lo && rank(t) <= k.hi &&
               (exact_two ? seen(t) == 2 : seen(t) >= 3) && seen(t, k.d1) == 4 &&
               seen(t, k.d2) == 4;
      });
      if (h.slot < 0) continue;
      if (k.line == nullptr) return choose(c, h.slot, 910 + want, c.dora_guard + k.rule);
      return choose(c, h.slot, 910 + want, c.dora_guard + k.rule, {k.line, KABE_2, KABE_3});
    }
  }
  return DEFENCE_NEXT;
}

// A 1 or 9 with `min_public` copies out that every opponent has as safe or suji.
auto edge_out(int32_t seat, int32_t min_public, bool exact, int32_t rule) {
  return [=](int32_t, int32_t t) {
    if (rank(t) != 1 && rank(t) != 9) return 0;
    if (exact ? pub(t) != min_public : pub(t) < min_public) return 0;
    const bool ok = all_opponents(
        seat, [t](int32_t k) { return anpai(k, t) || passed(k, t) || suji(k, t); });
    return ok ? rule : 0;
  };
}

}  // namespace

int32_t defence_stage3_walls(const defence_context& c) {
  if (level_rule(c, edge_out(c.seat, 3, true, 1200)) != DEFENCE_NEXT) return DEFENCE_CHOSEN;
  if (level_rule(c, edge_walls(3, 200, 210, walled)) != DEFENCE_NEXT) return DEFENCE_CHOSEN;
  if (level_rule(c, inner_wall(3, 2, 300, 1, 310)) != DEFENCE_NEXT) return DEFENCE_CHOSEN;
  if (kabe_rules(c, KABE_THREE, false) != DEFENCE_NEXT) return DEFENCE_CHOSEN;
  if (level_rule(c, edge_out(c.seat, 2, false, 1210),
                 {"・全員に安全牌かスジ相当に安全な牌で、場に2枚出ている1,9",
                  "　序盤に2,8を捨てているため、1,9が比較的安全と判断している可能性もあり",
                  "　そういった場合や、地獄単騎待ちであった場合には放銃のリスクはある"}) !=
      DEFENCE_NEXT)
    return DEFENCE_CHOSEN;
  return level_rule(c, edge_walls(2, 220, 230, walled));
}

namespace {

// Honour rows of the late-honour rules while the seat's river is at most ten tiles.
enum : int32_t { H_GUEST_NOT_RIICHI_WIND, H_GUEST, H_NOT_ROUND, H_ALL };
struct honour_row {
  int32_t rule, which, held, pub;  // pub -1: any
  const char* lines[3];
};
constexpr honour_row LATE_HONOURS[] = {
    {1070, H_GUEST_NOT_RIICHI_WIND, 2, -1,
     {"・安全に通す牌がないので、ドラでないオタ風の対子を落としていく",
      "　待ちがシャンポンか単騎に限られるので、数牌より通しやすい",
      "　対象牌が複数ある場合、テンパイでなさそうな者のオタ風から捨てる"}},
    {80, H_GUEST, 1, 1,
     {"・安全に通す牌がないので、ドラでないオタ風の対子を落としていく",
      "　場に1枚も出ていない1,2枚所持のオタ風よりかは",
      "　場に1枚出ている1,2枚所持のオタ風の方が放縦する可能性は低い"}},
    {80, H_GUEST, 2, -1,
     {"・安全に通す牌がないので、ドラでないオタ風の対子を落としていく",
      "　待ちがシャンポンか単騎に限られるので、数牌より通しやすい"}},
    {90, H_NOT_ROUND, 1, 1,
     {"・安全に通す牌がないので、ドラでない字牌の対子を落としていく",
      "　場に1枚も出ていない1,2枚所持の字牌よりかは",
      "　場に1枚出ている1,2枚所持の字牌の方が放縦する可能性は低い"}},
    {90, H_NOT_ROUND, 2, -1,
     {"・安全に通す牌がないので、ドラでない字牌の対子を落としていく",
      "　待ちがシャンポンか単騎に限られるので、数牌より通しやすい"}},
    {90, H_ALL, 1, 1,
     {"・安全に通す牌がないので、ドラでない役牌の対子を落としていく",
      "　場に1枚も出ていない1,2枚所持の字牌よりかは",
      "　場に1枚出ている1,2枚所持の字牌の方が放縦する可能性は低い"}},
    {90, H_ALL, 2, -1,
     {"・安全に通す牌がないので、ドラでない役牌の対子を落としていく",
      "　待ちがシャンポンか単騎に限られるので、数牌より通しやすい"}},
};

bool honour_taken(int32_t seat, int32_t which, int32_t t) {
  switch (which) {
    case H_GUEST_NOT_RIICHI_WIND:
      if (!guest_wind(seat, t)) return false;
      return all_opponents(seat, [t](int32_t k) { return !(in_riichi(k) && seat_wind(k) == t); });
    case H_GUEST:
      return guest_wind(seat, t);
    case H_NOT_ROUND:
      return t != 31 + bakaze;
    default:
      return true;
  }
}

// A level pass over honours (non-dora, kikenhai-free) with the test given.
template <class F>
int32_t honour_level_rule(const defence_context& c, int32_t rule, F test,
                          std::initializer_list<const char*> lines) {
  for (int32_t L = c.level; L <= c.level + 1; L++) {
    const hit h = scan(c, [&](int32_t i, int32_t t) {
      return is_honour(t) && after(i) == L && non_dora(c, t) && kikenhai_free(c.seat, t) &&
             test(t);
    });
    if (h.slot >= 0) return choose(c, h.slot, 910 + L, c.dora_guard + rule, lines);
  }
  return DEFENCE_NEXT;
}

// Each opponent gives anpai, or also (weak) folded; returns how many give suji (-1 = not all).
int32_t suji_everyone(int32_t seat, int32_t t) {
  int32_t n = 0;
  for (int32_t i = 1; i < SEATS; i++) {
    const int32_t k = (seat + i) % SEATS;
    if (suji(k, t)) n++;
    if (!(anpai(k, t) || suji(k, t) || folded(k))) return -1;
  }
  return n;
}

}  // namespace

int32_t defence_stage3_safe_to_all(const defence_context& c) {
  const int32_t s = c.seat;
  // Safe against everyone, honours too; no kikenhai test. Two scans per level: anpai for
  // all, then anpai or folded for each.
  for (bool red_test : {true, false})
    for (int32_t L = c.level; L <= c.level + 1; L++)
      for (bool or_folded : {false, true}) {
        const hit h = scan(c, [&](int32_t i, int32_t t) {
          return after(i) == L && non_dora(c, t) && (!red_test || non_red(c, i)) &&
                 all_opponents(s, [&](int32_t k) { return anpai(k, t) || (or_folded && folded(k)); });
        });
        const int32_t rule = (red_test ? 2000 : 2020) + (or_folded ? 10 : 0);
        if (h.slot >= 0) return choose(c, h.slot, 910 + L, c.dora_guard + rule);
      }
  // Suji against everyone, the fewest suji opponents first.
  for (bool red_test : {true, false})
    for (int32_t L = c.level; L <= c.level + 1; L++)
      for (int32_t m = 1; m <= 3; m++) {
        const hit h = scan(c, [&](int32_t i, int32_t t) {
          return after(i) == L && non_dora(c, t) && (!red_test || non_red(c, i)) &&
                 suji_everyone(s, t) == m;
        });
        if (h.slot >= 0)
          return choose(c, h.slot, 910 + L, c.dora_guard + (red_test ? 2100 : 2200) + 10 * m);
      }
  if (level_rule(c, inner_wall(2, 2, 320, 1, 330)) != DEFENCE_NEXT) return DEFENCE_CHOSEN;
  if (kabe_rules(c, KABE_TWO, true) != DEFENCE_NEXT) return DEFENCE_CHOSEN;

  const int32_t discards = seat_kawa[s].count;
  if (discards <= 6 &&
      honour_level_rule(c, 70, [](int32_t t) { return held(t) == 1 && seen(t) == 2; },
                        {"・安全に通す牌がないので、場に1枚出ている字牌を落とす"}) != DEFENCE_NEXT)
    return DEFENCE_CHOSEN;
  if (discards <= 10)
    for (const honour_row& r : LATE_HONOURS) {
      const auto test = [&](int32_t t) {
        return honour_taken(s, r.which, t) && held(t) == r.held && (r.pub < 0 || pub(t) == r.pub);
      };
      const int32_t got = r.lines[2] != nullptr
                              ? honour_level_rule(c, r.rule, test, {r.lines[0], r.lines[1], r.lines[2]})
                              : honour_level_rule(c, r.rule, test, {r.lines[0], r.lines[1]});
      if (got != DEFENCE_NEXT) return DEFENCE_CHOSEN;
    }
  // Walls two ranks inward, and one rank inward from a 3 or 7.
  if (level_rule(c, [](int32_t, int32_t t) {
        if (seen(t) < 3) return 0;
        if (rank(t) == 2 && seen(t, 2) == 4) return 600;
        if (rank(t) == 8 && seen(t, -2) == 4) return 610;
        if (rank(t) == 3 && seen(t, 1) == 4) return 620;
        if (rank(t) == 7 && seen(t, -1) == 4) return 630;
        return 0;
      }) != DEFENCE_NEXT)
    return DEFENCE_CHOSEN;
  return level_rule(c, inner_wall(3, 3, 700, 2, 710));
}
