// Rule 980, pushing on while dodging: after every other rule, a discard that is not safe
// enough against the dangerous opponents (riichi, rich melds) is swapped for the safest tile
// that keeps the best shanten. Thirteen-orphans and six-pair hands have passes of their own.
#include "ai/base/tenpai_table.h"
#include "ai/defence/defence.h"
#include "ai/defence/safe_tile_scan.h"

using namespace safe_tile;

namespace {

struct dodge {
  int32_t seat;
  int32_t t0;
  int32_t target[4];
};

// Safety levels against the other seats; seats that are not targets count as safe where the
// level looks only at targets.
bool strict(const dodge& d, int32_t t) {
  return all_opponents(d.seat, [t](int32_t k) { return anpai_or_passed(k, t); });
}
bool guarded(const dodge& d, int32_t t) {
  return all_opponents(d.seat, [&](int32_t k) { return d.target[k] == 0 || anpai_or_passed(k, t); });
}
bool suji_level(const dodge& d, int32_t t) {
  return all_opponents(d.seat, [&](int32_t k) {
    return d.target[k] == 0 || anpai_or_passed(k, t) || suji(k, t);
  });
}

// The pass found `slot` (or none): another copy of the chosen tile keeps the choice; anything
// else replaces it. True when the rule is done.
bool take(const dodge& d, int32_t slot, int32_t offset, std::initializer_list<const char*> lines) {
  if (slot < 0) return false;
  if (seat_tehai[d.seat].hai[slot] == d.t0) return true;
  write(d.seat, slot, 980, d.t0 + offset);
  for (const char* line : lines) ai_explain_add(d.seat, line);
  return true;
}

bool any_target(int32_t s, dodge& d) {
  bool any = false;
  for (int32_t k = 0; k < SEATS; k++) {
    d.target[k] = 0;
    const naki& n = seat_naki[k];
    const int32_t rich = n.yakuhai_count + n.dora_count;
    if (in_riichi(k)) d.target[k] = 1;
    if (k != s && n.yakuhai_count >= 1 && rich >= 4) d.target[k] = 1;
    if (k != s && n.dora_count >= 3) d.target[k] = 1;
    if (k == oya && k != s && ((n.yakuhai_count >= 1 && rich >= 3) || n.dora_count >= 2))
      d.target[k] = 1;
    any = any || (k != s && d.target[k] == 1);
  }
  return any;
}

bool flag_in(int32_t flag, std::initializer_list<int32_t> values) {
  for (int32_t v : values)
    if (flag == v) return true;
  return false;
}

// The three safety passes of the short sections over the tiles `fits` allows, with offsets
// base, base + 100, base + 200. True when a pass found a slot (the rule is then done).
template <class F>
bool three_passes(const dodge& d, int32_t base, const char* line, F fits) {
  const int32_t flag = seat_player[d.seat].ai_flag;
  if (take(d, first_slot(d.seat, [&](int32_t, int32_t t) { return fits(t) && strict(d, t); }),
           base, {line}))
    return true;
  if (flag_in(flag, {0, 10, 13}) &&
      take(d, first_slot(d.seat, [&](int32_t, int32_t t) { return fits(t) && guarded(d, t); }),
           base + 100, {line}))
    return true;
  return flag_in(flag, {0, 10}) &&
         take(d, first_slot(d.seat, [&](int32_t, int32_t t) { return fits(t) && suji_level(d, t); }),
              base + 200, {line});
}

void kokushi_section(const dodge& d) {
  int32_t pairs = 0;
  for (int32_t t : YAOCHUU)
    if (held(t) >= 2) pairs++;
  three_passes(d, 9000, "・国士無双、不要牌からできるだけ安全な牌を捨てる", [pairs](int32_t t) {
    const bool unneeded = (is_number(t) && rank(t) >= 2 && rank(t) <= 8) || held(t) >= 3 ||
                          (held(t) >= 2 && pairs >= 2);
    return unneeded && ai_analysis.may_discard[t] == 1;
  });
}

// Six pairs: never from a pair, kinds with more copies located first; a dora only while three
// or four of it are located.
void six_pairs_section(const dodge& d, int32_t dora_guard) {
  for (int32_t v = 4; v >= 1; v--)
    if (three_passes(d, 8000, "・七対子、不要牌からできるだけ安全な牌を捨てる", [&](int32_t t) {
          if (ai_analysis.may_discard[t] != 1 || held(t) == 2 || seen(t) != v) return false;
          return !(dora_guard != 0 && ai_analysis.dora_value[t] > 0 && v < 3);
        }))
      return;
}

// The push flag of the honour push: a seat not folding for good, or a tenpai worth going for.
bool push_flag() {
  const int32_t last = 122 - kan_count;
  if (yama_pos == last) return false;
  const int32_t flag = seat_player[current_seat].ai_flag;
  if (flag == AI_FLAG_PUSH || flag == AI_FLAG_ORI) return true;
  const ai_tenpai_cand& r = ai_tenpai_table[0];
  return ai_analysis.shanten_best == 0 && r.yaku_state >= 1 && r.machi_left >= 1 &&
         r.han_max >= 1 && (yama_pos <= 118 - kan_count || r.furiten == 0);
}

// The shapes of the acceptance passes (number tiles; neighbours past the suit's end count as
// not held).
enum : int32_t { SHAPE_FAR, SHAPE_ALONE, SHAPE_OPEN, SHAPE_ANY_TILE, SHAPE_HONOUR };
bool shape_fits(int32_t t, int32_t shape) {
  if (shape == SHAPE_ANY_TILE) return true;
  if (shape == SHAPE_HONOUR) return is_honour(t);
  if (!is_number(t) || held(t) != 1) return false;
  const bool near = held(t, -1) > 0 || held(t, 1) > 0;
  switch (shape) {
    case SHAPE_FAR:
      return !near && held(t, -2) == 0 && held(t, 2) == 0;
    case SHAPE_ALONE:
      return !near && !(held(t, -2) > 0 && held(t, 2) > 0);
    default:
      return held(t, -1) == 0 || held(t, 1) == 0;
  }
}

enum : int32_t { FAMILY_STRICT, FAMILY_GUARDED, FAMILY_SUJI };
struct acceptance_pass {
  int32_t family, shape, offset;
};
constexpr acceptance_pass ACCEPTANCE[] = {
    {FAMILY_STRICT, SHAPE_FAR, 6000},      {FAMILY_STRICT, SHAPE_ALONE, 6100},
    {FAMILY_STRICT, SHAPE_OPEN, 6200},     {FAMILY_STRICT, SHAPE_ANY_TILE, 6300},
    {FAMILY_GUARDED, SHAPE_ALONE, 5000},   {FAMILY_GUARDED, SHAPE_OPEN, 5100},
    {FAMILY_GUARDED, SHAPE_ANY_TILE, 5200}, {FAMILY_SUJI, SHAPE_HONOUR, 4300},
    {FAMILY_SUJI, SHAPE_ALONE, 4000},      {FAMILY_SUJI, SHAPE_OPEN, 4100},
    {FAMILY_SUJI, SHAPE_ANY_TILE, 4200},
};

void main_section(const dodge& d, int32_t dora_guard) {
  const int32_t s = d.seat, t0 = d.t0;
  const int32_t best = ai_analysis.shanten_best;
  const int32_t flag = seat_player[s].ai_flag;
  if (ai_analysis.shanten_after_hai[t0] == best && suji_level(d, t0)) return;
  if (is_honour(t0) && held(t0) == 1 && ai_analysis.dora_value[t0] == 0) return;

  // Non-targets count as safe here, as in the safety levels.
  const bool t0_safe = all_opponents(s, [&](int32_t k) {
    return d.target[k] == 0 || anpai_or_passed(k, t0);
  });
  const bool risk_ok = !(t0_safe || (is_honour(t0) && seen(t0) == 4) ||
                         flag_in(flag, {AI_FLAG_ORI_NO_CHANCE, AI_FLAG_ORI_NO_DRAW, AI_FLAG_BETAORI}));
  auto keeps = [best](int32_t i) { return ai_analysis.shanten_after[i] == best; };

  bool sure_honours = false;
  for (int32_t t : YAOCHUU) sure_honours = sure_honours || seen_public[t] == 4;
  if (sure_honours &&
      take(d, first_slot(s, [&](int32_t i, int32_t t) {
             return is_honour(t) && keeps(i) && held(t) == 1 && pub(t) == 3;
           }),
           7000, {"・回し打ち。立直に対し、確実に通る字牌を捨てる"}))
    return;

  if (push_flag() && best <= 1 &&
      take(d, first_slot(s, [&](int32_t i, int32_t t) {
             return is_honour(t) && suji_level(d, t) && ai_analysis.may_discard[t] == 1 &&
                    keeps(i) && held(t) == 1 && seen(t) == 3 &&
                    (dora_guard == 0 || ai_analysis.dora_value[t] == 0);
           }),
           7100,
           {"・オリの対象に安全牌であり、場に2枚出ているドラ以外の字牌",
            "　回し打ち。他への七対子や単騎待ちに放銃の可能性はあるが",
            "　イーシャンテン以内は和了できることも考え、捨ててしまう"}))
    return;

  const int32_t lowest = flag / 10 == 0 ? ai_analysis.ukeire_best : 0;
  for (int32_t u = ai_analysis.ukeire_best; u >= lowest; u--)
    for (const acceptance_pass& a : ACCEPTANCE) {
      if (a.family == FAMILY_GUARDED && !flag_in(flag, {0, 10, 13})) continue;
      if (a.family == FAMILY_SUJI && !risk_ok) continue;
      const int32_t slot = first_slot(s, [&](int32_t i, int32_t t) {
        if (ai_analysis.may_discard[t] != 1 || !keeps(i) || ai_analysis.ukeire_after[i] != u)
          return false;
        if (dora_guard != 0 && ai_analysis.dora_value[t] > 0 &&
            (a.family == FAMILY_SUJI || !risk_ok))
          return false;
        if (!shape_fits(t, a.shape)) return false;
        return a.family == FAMILY_STRICT    ? strict(d, t)
               : a.family == FAMILY_GUARDED ? guarded(d, t)
                                            : suji_level(d, t);
      });
      if (take(d, slot, a.offset, {"・回し打ち。立直に対し、最小シャンテン数から危険牌以外を捨てる"}))
        return;
    }
}

}  // namespace

void ai_rule_980_mawashi_uchi(int32_t dora_guard) {
  const int32_t s = current_seat;
  if (s < 0 || s >= SEATS) return;
  const int32_t chosen = seat_tehai[s].discard_slot;
  if (chosen < 0 || chosen >= TEHAI_SLOTS || !is_tile_code(seat_tehai[s].hai[chosen])) return;
  const player& p = seat_player[s];
  if (in_riichi(s)) return;
  if (p.ai_yaku == AI_YAKU_CHIITOI && ai_analysis.toitsu_kinds <= 5) return;
  if (p.ten < 1000) return;
  if (all_last() && p.ai_flag / 10 == 0 &&
      all_opponents(s, [&p](int32_t k) { return p.ten < seat_player[k].ten; }))
    return;
  if (p.naki_open > 0 && p.ai_yaku == AI_YAKU_SOMETE && ai_analysis.shanten_best == 0 &&
      p.ai_yaku_sub >= 0 && p.ai_yaku_sub <= 2) {
    const int32_t a = ai_analysis.suit_count[(p.ai_yaku_sub + 1) % 3];
    const int32_t b = ai_analysis.suit_count[(p.ai_yaku_sub + 2) % 3];
    if ((a == 0 && b == 2) || (a == 2 && b == 0)) return;
  }
  dodge d{};
  d.seat = s;
  d.t0 = seat_tehai[s].hai[chosen];
  if (!any_target(s, d)) return;
  if (ai_reason == AI_REASON_TENPAI) return;

  if (p.ai_yaku == AI_YAKU_KOKUSHI) {
    kokushi_section(d);
    return;
  }
  if (ai_analysis.toitsu_kinds == 6) {
    six_pairs_section(d, dora_guard);
    return;
  }
  main_section(d, dora_guard);
}
