// Rules 5060, 5070 and 5080: a closed hand aiming at pinfu asks, for each of its tiles, whether
// the other thirteen hold a fixed set of blocks that leads there; among those tiles it drops one
// by copies held (or acceptance) and rank, and names the shape it kept.
//   5060: a run, two ryanmen, a pair and a triplet with a tile beside it (or, failing that, with
//         a tile two ranks away): pinfu once the triplet turns into a run;
//   5070: a run, a ryanmen, a pair and one of two six-tile shapes every useful draw makes pinfu;
//   5080: at two-shanten, a run, a pair, two ryanmen and a two-one, the extra tile a penchan or
//         kanchan end pinfu does not need.
#include <array>

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/pinfu_blocks.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"

namespace {

bool unseen(int32_t t) { return ai_analysis.seen_self[t] < 4; }

// Three of t and one of t + 1 (form 0) or one of t and three of t + 1 (form 1), t of rank 1-8,
// with a run tile still to come: a place whose run tiles are all in sight is passed over.
bool take_triplet_next(pinfu_counts& c, int32_t form) {
  const int32_t lo = form == 0 ? 3 : 1, hi = form == 0 ? 1 : 3;
  const int32_t* seen = ai_analysis.seen_self;
  for (int32_t suit = 0; suit < 30; suit += 10)
    for (int32_t r = 1; r <= 8; r++) {
      const int32_t t = suit + r;
      if (c.n[t] < lo || c.n[t + 1] < hi) continue;
      const bool live = r == 1 ? seen[t + 2] < 4 : r == 8 ? seen[t - 1] < 4
                                                          : seen[t - 1] + seen[t + 2] < 8;
      if (!live) continue;
      c.n[t] -= lo;
      c.n[t + 1] -= hi;
      return true;
    }
  return false;
}

// Three of t and one of t + 2 (form 0) or one and three (form 1), t of rank 1-7, the tile
// between still to come. Form 0 looks no further than the first place its counts fit.
bool take_triplet_gap(pinfu_counts& c, int32_t form) {
  const int32_t lo = form == 0 ? 3 : 1, hi = form == 0 ? 1 : 3;
  for (int32_t suit = 0; suit < 30; suit += 10)
    for (int32_t t = suit + 1; t <= suit + 7; t++) {
      if (c.n[t] < lo || c.n[t + 2] < hi) continue;
      if (!unseen(t + 1)) {
        if (form == 0) return false;
        continue;
      }
      c.n[t] -= lo;
      c.n[t + 2] -= hi;
      return true;
    }
  return false;
}

// The six-tile shapes on which every useful draw gives pinfu: 2,3,3,4,5,7 from a rank 2-4
// (form 0) and 3,5,6,7,7,8 from a rank 1-3 (form 1), their waits still to come and nothing
// joined beyond them.
bool take_any_draw(pinfu_counts& c, int32_t form) {
  static constexpr count_window LOW = window("t-2..t+6: 0,0,[1],2,1,1,0,1,0");
  static constexpr count_window HIGH = window("t-1..t+7: 0,[1],0,1,1,2,1,0,0");
  for (int32_t t = 1; t < 30; t++) {
    const int32_t r = t % 10;
    if (form == 0) {
      if (r < 2 || r > 4 || !window_holds(c.n, t, LOW)) continue;
      if (!unseen(t - 1) || !unseen(t + 2) || !unseen(t + 4)) continue;
      if (r <= 3 && hai_near(c.n, t, 7) != 0) continue;
      c.n[t]--;
      c.n[t + 1] -= 2;
      c.n[t + 2]--;
      c.n[t + 3]--;
      c.n[t + 5]--;
    } else {
      if (r < 1 || r > 3 || !window_holds(c.n, t, HIGH)) continue;
      if (!unseen(t + 1) || !unseen(t + 3) || !unseen(t + 6)) continue;
      if (r >= 2 && hai_near(c.n, t, -2) != 0) continue;
      c.n[t]--;
      c.n[t + 2]--;
      c.n[t + 3]--;
      c.n[t + 4] -= 2;
      c.n[t + 5]--;
    }
    return true;
  }
  return false;
}

// Marks the targets of one pass: the tiles whose discard leaves the set, the special block
// taken by special(counts).
template <size_t N, class Special>
void mark(int32_t seat, const std::array<int8_t, N>& kinds, bool pair_exactly_two,
          const Special& special, int32_t targets[HAI_CODES]) {
  pinfu_mark_targets(seat, kinds, [&](int8_t kind, pinfu_counts& c) {
    switch (kind) {
      case PINFU_RUN: return pinfu_take_run(c);
      case PINFU_RYANMEN: return pinfu_take_ryanmen(c);
      case PINFU_PAIR: return pinfu_take_pair(c, pair_exactly_two);
      default: return special(c);
    }
  }, targets);
}

bool any_target(const int32_t targets[HAI_CODES]) {
  for (int32_t t = 1; t < 30; t++)
    if (targets[t] != 0) return true;
  return false;
}

// Copies 1 to 4, then the rank steps 1/9, 4/6, 3/7, 2/8, 5, then the slots: a target that is no
// dora, not the red five, and keeps the best shanten and the best acceptance.
yaku_found choose_by_copies(int32_t seat, const int32_t targets[HAI_CODES]) {
  static constexpr int8_t STEPS[] = {1, 4, 3, 2, 5};
  const yaku_filter f = {SHANTEN_MODE_BEST_UKEIRE, 1};
  for (int32_t copies = 1; copies <= 4; copies++) {
    const yaku_found hit = yaku_scan_ranks(seat, f, STEPS, [&](int32_t, int32_t t) {
      return targets[t] != 0 && ai_analysis.tehai_count[t] == copies;
    });
    if (hit) return hit;
  }
  return {};
}

// The gates the three rules share: a closed hand with no meld at all, not aiming at a flush.
bool closed_pinfu_hand(int32_t seat) {
  const player& p = seat_player[seat];
  return p.naki_count == 0 && p.ai_yaku != AI_YAKU_SOMETE;
}

}  // namespace

void ai_rule_5060_pinfu_triplet_plus_one() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (!closed_pinfu_hand(seat) || a.shanten_best != 1) return;
  // No gate on the number of isolated singles: which counts would let the rule run is not
  // settled, so it runs at any count (its five blocks leave only the candidate outside them).
  if (!pinfu_honours_one_pair_at_most() || pinfu_dora_honour_pair()) return;
  static constexpr std::array<int8_t, 5> KINDS = {PINFU_RYANMEN, PINFU_RYANMEN, PINFU_RUN,
                                                  PINFU_PAIR, PINFU_SPECIAL};
  const char* shape_line = pinfu_value_pair(seat)
                               ? "・順子x1、両面x2、対子x1、刻子+1の形、平和が狙える形"
                               : "・順子x1、両面x2、対子x1、刻子+1の形x1、平和が狙える形";
  struct step {
    bool (*take)(pinfu_counts&, int32_t);
    int32_t sub;
    const char* line;
  };
  static constexpr step STEPS[] = {
      {take_triplet_next, 0, "　刻子が順子になれば平和が狙えるため、この形にする"},
      {take_triplet_gap, 100, "　カンチャンが入れ替えれば平和が狙えるため、この形にする"},
  };
  for (const step& s : STEPS) {
    int32_t targets[HAI_CODES] = {};
    for (int32_t form = 0; form <= 1; form++)
      mark(seat, KINDS, false, [&](pinfu_counts& c) { return s.take(c, form); }, targets);
    if (!any_target(targets)) continue;
    if (const yaku_found hit = choose_by_copies(seat, targets)) {
      yaku_decide(seat, hit.slot, 5060, s.sub, shape_line, s.line);
      return;
    }
  }
}

void ai_rule_5070_pinfu_any_draw_shape() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (!closed_pinfu_hand(seat) || a.shanten_best != 1) return;
  if (a.shape_single >= 3 || a.shape_single == 0) return;
  if (!pinfu_honours_one_pair_at_most() || pinfu_dora_honour_pair() || pinfu_value_pair(seat))
    return;
  static constexpr std::array<int8_t, 4> KINDS = {PINFU_RYANMEN, PINFU_RUN, PINFU_PAIR,
                                                  PINFU_SPECIAL};
  int32_t targets[HAI_CODES] = {};
  for (int32_t form = 0; form <= 1; form++)
    mark(seat, KINDS, true, [form](pinfu_counts& c) { return take_any_draw(c, form); }, targets);
  if (!any_target(targets)) return;
  if (const yaku_found hit = choose_by_copies(seat, targets))
    yaku_decide(seat, hit.slot, 5070, 0, "・順子x1、両面x1、対子x1、0012110100 or 0010112100x1",
                "　何処に牌が入っても平和になるので、この形にする");
}

void ai_rule_5080_pinfu_drop_penchan_kanchan() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (!closed_pinfu_hand(seat) || a.block_count == 6 || a.shanten_best != 2) return;
  if (a.shape_single >= 3 || (a.shape_penchan == 0 && a.shape_single == 0)) return;
  if (a.toitsu_count != 2) return;
  // The hand must hold a bare kanchan, and a terminal or honour pair.
  if (!pinfu_suit_shows(window("0 1 0 1 0"), 1, 7)) return;
  bool yaochuu_pair = false;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t)) continue;
    const int32_t n = a.tehai_count[t];
    if (yaku_terminal(t) ? n >= 2 : yaku_honour(t) && n == 2) yaochuu_pair = true;
  }
  if (!yaochuu_pair || pinfu_value_pair(seat)) return;
  if (pinfu_shows_run_with_two_one() || pinfu_shows_double_two_one() ||
      pinfu_shows_long_run_pair())
    return;
  static constexpr std::array<int8_t, 5> KINDS = {PINFU_RYANMEN, PINFU_RYANMEN, PINFU_RUN,
                                                  PINFU_PAIR, PINFU_SPECIAL};
  int32_t targets[HAI_CODES] = {};
  for (int32_t form = 0; form <= 1; form++)
    mark(seat, KINDS, false, [form](pinfu_counts& c) { return pinfu_take_two_one(c, form); },
         targets);
  if (!any_target(targets)) return;
  // Acceptance first, at any level; then the rank steps 1/9, 2/8, 3/7, 4/6, 5; singles only.
  static constexpr int8_t STEPS[] = {1, 2, 3, 4, 5};
  const yaku_filter f = {SHANTEN_MODE_KEEP, 1};
  for (int32_t u = a.ukeire_best; u >= 0; u--) {
    const yaku_found hit = yaku_scan_ranks(seat, f, STEPS, [&](int32_t slot, int32_t t) {
      return targets[t] != 0 && a.ukeire_after[slot] == u && a.tehai_count[t] == 1;
    });
    if (!hit) continue;
    yaku_decide(seat, hit.slot, 5080, 0, "・順子x1、対子x1、両面待ちx2、対子と両面待ちの複合x1 がある形",
                a.shape_penchan >= 1 ? "　平和に不要なペンチャンを落として平和を狙っていく"
                                     : "　平和に不要なカンチャンを落として平和を狙っていく");
    return;
  }
}
