// The first safe-tile rules of the fold: honours with every copy located, fully walled
// (no-chance) number tiles, honours safe against everyone or with copies out, terminals whose
// suji partner lies in every river, and suji tiles behind a wall.
#include "ai/defence/safe_tile_scan.h"

using namespace safe_tile;

namespace {

constexpr const char* ALL_FOUR = "・字牌、4枚全て所在がわかる場合、国士無双以外には通る";

// Held n times or four times (the count passes).
bool held_n(int32_t t, int32_t n) { return held(t) == n || held(t) == 4; }

// A 1 or a 9 fully located behind a fully located neighbour: 1 = as a 1, 9 = as a 9, 0 = no.
int32_t terminal_no_chance(int32_t t) {
  if (!is_number(t) || seen(t) != 4) return 0;
  if (rank(t) == 1 && (seen(t, 1) == 4 || seen(t, 2) == 4)) return 1;
  if (rank(t) == 9 && (seen(t, -1) == 4 || seen(t, -2) == 4)) return 9;
  return 0;
}

// The middle no-chance forms: rank band, the two neighbours that must be fully located,
// whether the shanten test is the chooser's level (or the pass's L), the rule numbers with and
// without the pair gate, and the line.
struct middle_row {
  int32_t lo, hi, d1, d2;
  bool at_level;
  int32_t gated_rule, rule;
  const char* line;
};
constexpr middle_row MIDDLE[] = {
    {2, 8, -1, 1, true, 1400, 400, "・捨て牌と左右の牌の所在が4枚わかる場合は確実に通る"},
    {2, 7, -1, 2, true, 1410, 410, "・捨て牌と左と2つ右の牌の所在が4枚わかる場合は確実に通る"},
    {3, 8, -2, 1, false, 1420, 420, "・捨て牌と2つ左と右の牌の所在が4枚わかる場合は確実に通る"},
};

// Rule 1490 (490 without the gate): level passes, count passes.
int32_t terminal_no_chance_rule(const defence_context& c, bool gated) {
  for (int32_t L = c.level; L <= c.level + 1; L++)
    for (int32_t n = 1; n <= 3; n++) {
      if (gated && n >= 2 && !pair_gate_open(c)) break;
      const hit h = scan(c, [&](int32_t i, int32_t t) {
        if (!is_number(t) || after(i) != L || !held_n(t, n)) return 0;
        return terminal_no_chance(t);
      });
      if (h.slot < 0) continue;
      const int32_t sub = c.dora_guard + (gated ? 1490 : 490);
      if (h.rule == 1)
        return choose(c, h.slot, 910 + L, sub,
                      {"・1の所在が4枚全てわかり、2か3の所在も4枚わかる場合は",
                       "　1は国士無双以外には確実に通る"});
      return choose(c, h.slot, 910 + L, sub,
                    {"・9の所在が4枚全てわかり、8か7の所在も4枚わかる場合は",
                     "　9は国士無双以外には確実に通る"});
    }
  return DEFENCE_NEXT;
}

int32_t middle_no_chance_rules(const defence_context& c, bool gated) {
  for (const middle_row& m : MIDDLE)
    for (int32_t L = c.level; L <= c.level + 1; L++)
      for (int32_t n = 1; n <= 3; n++) {
        if (gated && n >= 2 && !pair_gate_open(c)) break;
        const int32_t want = m.at_level ? c.level : L;
        const hit h = scan(c, [&](int32_t i, int32_t t) {
          return is_number(t) && after(i) == want && held_n(t, n) && rank(t) >= m.lo &&
                 rank(t) <= m.hi && seen(t) == 4 && seen(t, m.d1) == 4 && seen(t, m.d2) == 4;
        });
        if (h.slot >= 0)
          return choose(c, h.slot, 910 + want, c.dora_guard + (gated ? m.gated_rule : m.rule),
                        {m.line});
      }
  return DEFENCE_NEXT;
}

// Honours safe against everyone: the opponents' test, whether it must be non-dora, the line.
struct all_safe_row {
  int32_t rule;
  bool weak;  // anpai, passed or suji (else anpai only)
  bool dora_test;
  const char* line;
};
constexpr all_safe_row ALL_SAFE_HONOURS[] = {
    {9000, false, true, "・オリ。ドラでない字牌、全員に通る"},
    {9010, true, true, "・オリ。ドラでない字牌、全員に通るまたは通る可能性が高い"},
    {9020, false, false, "・オリ。字牌、全員に通る"},
    {9030, true, false, "・オリ。字牌、全員に通るまたは通る可能性が高い"},
};

}  // namespace

int32_t defence_stage1_sure_safe(const defence_context& c) {
  const int32_t s = c.seat;
  // Honours with every copy located: only thirteen orphans could still wait on them.
  for (int32_t n = 1; n <= 3; n++) {
    for (int32_t rule : {1000, 1010, 1020, 1030}) {
      const hit h = scan(c, [&](int32_t, int32_t t) {
        if (!is_honour(t) || !held_n(t, n) || seen(t) != 4) return false;
        if ((rule == 1000 || rule == 1010) && !guest_wind(s, t)) return false;
        return (rule == 1010 || rule == 1030) || non_dora(c, t);
      });
      if (h.slot < 0) continue;
      choose(c, h.slot, 910, c.dora_guard + rule, {ALL_FOUR});
      defence_explain_kokushi(c);
      return DEFENCE_CHOSEN;
    }
  }
  if (terminal_no_chance_rule(c, true) != DEFENCE_NEXT) return DEFENCE_CHOSEN;
  return middle_no_chance_rules(c, true);
}

int32_t defence_stage2_honours(const defence_context& c) {
  const int32_t s = c.seat;
  if (terminal_no_chance_rule(c, false) != DEFENCE_NEXT) return DEFENCE_CHOSEN;
  if (middle_no_chance_rules(c, false) != DEFENCE_NEXT) return DEFENCE_CHOSEN;

  // Rule 20: a single honour with two copies out.
  hit h = scan(c, [&](int32_t, int32_t t) {
    return is_honour(t) && held(t) == 1 && seen(t) >= 3 && non_dora(c, t) && kikenhai_free(s, t);
  });
  if (h.slot >= 0) {
    const int32_t t = seat_tehai[s].hai[h.slot];
    if (all_opponents(s, [t](int32_t k) { return anpai(k, t); }))
      return choose(c, h.slot, 910, c.dora_guard + 20, {"・字牌、全員に通っている"});
    if (all_opponents(s, [t](int32_t k) { return anpai_or_passed(k, t); }))
      return choose(c, h.slot, 910, c.dora_guard + 20,
                    {"・字牌、高い確率で全員に通る", "　他家の捨て牌を見逃したものに振る可能性あり"});
    return choose(c, h.slot, 910, c.dora_guard + 20,
                  {"・字牌、場に2枚捨てられているので通しやすい",
                   "　字牌がドラ、他家が染めや対々和っぽい、終盤の立直には非推奨"});
  }

  // Rule 30: seven pairs and thirteen orphans cannot use an honour triplet.
  const int32_t yaku = seat_player[s].ai_yaku;
  if (yaku == AI_YAKU_CHIITOI || yaku == AI_YAKU_KOKUSHI)
    for (int32_t L = c.level; L <= c.level + 1; L++) {
      h = scan(c, [&](int32_t i, int32_t t) {
        return is_honour(t) && held(t) >= 3 && after(i) == L && non_dora(c, t) &&
               kikenhai_free(s, t);
      });
      if (h.slot >= 0)
        return choose(c, h.slot, 910 + L, c.dora_guard + 30,
                      {"・字牌の暗刻を落としていく。比較的通しやすい",
                       "　字牌がドラ、他家が染めや対々和っぽい、終盤の立直には非推奨"});
    }

  for (const all_safe_row& r : ALL_SAFE_HONOURS)
    for (int32_t n = 1; n <= 3; n++) {
      h = scan(c, [&](int32_t, int32_t t) {
        if (!is_honour(t) || !held_n(t, n)) return false;
        if (r.dora_test && !non_dora(c, t)) return false;
        return all_opponents(s, [&](int32_t k) {
          return anpai(k, t) || (r.weak && (passed(k, t) || suji(k, t)));
        });
      });
      if (h.slot >= 0) return choose(c, h.slot, 910, c.dora_guard + r.rule, {r.line});
    }
  return DEFENCE_NEXT;
}

int32_t defence_stage2_pairs_and_suji(const defence_context& c) {
  const int32_t s = c.seat;
  // Rule 50: an honour pair with one copy out.
  hit h = scan(c, [&](int32_t, int32_t t) {
    return is_honour(t) && held(t) == 2 && seen(t) >= 3 && non_dora(c, t) && kikenhai_free(s, t);
  });
  if (h.slot >= 0)
    return choose(c, h.slot, 910, c.dora_guard + 50,
                  {"・オリの選択。場に1枚出て、2枚所持しているドラではない字牌",
                   "　他家の待ちが単騎しかないので、数牌と比べて通しやすい",
                   "　捨て牌がバラバラ、場に0-1枚しか出ていない字牌での立直は",
                   "　七対子の字牌待ちの可能性も考え、捨てる優先順位を下げても良い"});
  // Rule 60: an honour triplet.
  h = scan(c, [&](int32_t, int32_t t) {
    return is_honour(t) && held(t) >= 3 && non_dora(c, t) && kikenhai_free(s, t);
  });
  if (h.slot >= 0) return choose(c, h.slot, 910, c.dora_guard + 60);

  // Rules 70 and 80: a fully located terminal whose suji partner every opponent has thrown.
  auto partner_thrown = [](int32_t k, int32_t partner) {
    const kawa& r = seat_kawa[k];
    for (int32_t j = 0; j < r.count && j < 32; j++)
      if (r.furiten_hai[j] == partner) return true;
    return false;
  };
  for (int32_t L = c.level; L <= c.level + 1; L++) {
    h = scan(c, [&](int32_t i, int32_t t) {
      if (!is_number(t) || after(i) != L || seen(t) != 4) return 0;
      if (rank(t) == 1 &&
          all_opponents(s, [&](int32_t k) { return anpai(k, t) || partner_thrown(k, t + 3); }))
        return 70;
      if (rank(t) == 9 &&
          all_opponents(s, [&](int32_t k) { return anpai(k, t) || partner_thrown(k, t - 3); }))
        return 80;
      return 0;
    });
    if (h.slot >= 0) return choose(c, h.slot, 910 + L, c.dora_guard + h.rule);
  }

  // Rules 440 and 450: a wall on one side, the suji partner safe against all on the other.
  for (int32_t L = c.level; L <= c.level + 1; L++) {
    h = scan(c, [&](int32_t i, int32_t t) {
      if (!is_number(t) || after(i) != L || !non_dora(c, t) || !non_red(c, i) || seen(t) < 3)
        return 0;
      const int32_t r = rank(t);
      if (r >= 2 && r <= 6 && seen(t, -1) == 4 &&
          all_opponents(s, [t](int32_t k) { return anpai_or_passed(k, t, 3); }))
        return 440;
      if (r >= 4 && r <= 8 && seen(t, 1) == 4 &&
          all_opponents(s, [t](int32_t k) { return anpai_or_passed(k, t, -3); }))
        return 450;
      return 0;
    });
    if (h.slot >= 0) return choose(c, h.slot, 910 + L, c.dora_guard + h.rule);
  }
  return DEFENCE_NEXT;
}
