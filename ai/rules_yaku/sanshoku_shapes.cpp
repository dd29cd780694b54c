// Rules 20010-20100: a hand aiming at the same run in all three suits drops, in one suit, the
// tile that run does not need: the outer tile of a ryankanchan, a copy of a pair inside or
// beside the run, the surplus copy of a 2 1 1 shape.
#include <algorithm>
#include <span>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"

namespace {

// A count row around the candidate, with its rank span and the cells beyond that refuse it,
// and where the candidate's rank r stands against the target run's lowest rank S:
// from - S + lo to S + hi.
struct run_case {
  yaku_case c;
  int8_t lo;
  int8_t hi;
};

int32_t target_rank(int32_t seat) { return seat_player[seat].ai_yaku_sub; }
bool aims_sanshoku(int32_t seat) { return seat_player[seat].ai_yaku == AI_YAKU_SANSHOKU; }

bool case_fits(int32_t seat, int32_t t, const run_case& rc) {
  const int32_t d = t % 10 - target_rank(seat);
  return d >= rc.lo && d <= rc.hi && yaku_case_holds(t, rc.c);
}

// Slots in order, each tried on the cases in order; found.which is the case's index.
yaku_found scan(int32_t seat, const yaku_filter& f, std::span<const run_case> cases) {
  return yaku_scan(seat, f, [&](int32_t, int32_t t) -> int32_t {
    for (int32_t i = 0; i < static_cast<int32_t>(cases.size()); i++)
      if (case_fits(seat, t, cases[i])) return i;
    return -1;
  });
}

constexpr const char* TAATSU_PAIR_2 = "　対子になっている部分を捨て、三色同順を定めてしまう";

}  // namespace

void ai_rule_20010_sanshoku_ryankanchan(int32_t shanten_mode, int32_t unused) {
  (void)unused;
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  if (!aims_sanshoku(seat) || ai_analysis.shanten_best > 1) return;
  // 1 _ 3 _ 5 whose inner gap is the run's kanchan: the outer tile goes.
  static constexpr run_case LOW = {
      yaku_case_at(window("t-1..t+5: 0,[1],0,1,0,1,0"), 1, 5, 0, {-2, 6}), -2, -2};
  static constexpr run_case HIGH = {
      yaku_case_at(window("t-5..t+1: 0,1,0,1,0,[1],0"), 5, 9, 10, {-6, 2}), 4, 4};
  const yaku_filter f = {shanten_mode, 1};
  const yaku_found hit = yaku_scan(seat, f, [&](int32_t, int32_t t) -> int32_t {
    // The low end only while the kanchan kept still has its middle tile to come.
    if (case_fits(seat, t, LOW) && hai_near(seen_public, t, 3) < 4) return 0;
    if (case_fits(seat, t, HIGH)) return 1;
    return -1;
  });
  if (!hit) return;
  const int32_t reason = hit.which == 0 ? 20010 : yaku_reason(20040, shanten_mode);
  yaku_decide(seat, hit.slot, reason, hit.which == 0 ? LOW.c.variant : HIGH.c.variant,
              "・リャンカンチャン(0,0,1,0,1,0,1,0,0)の形、イーシャンテン",
              "　三色同順に不要な方を捨てて、役を確定してしまう");
}

void ai_rule_20040_sanshoku_pair_run_pair(int32_t shanten_mode, int32_t situation_mode) {
  // Neither argument changes the outcome: always the kept shanten, no further condition.
  (void)shanten_mode;
  (void)situation_mode;
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS || !aims_sanshoku(seat)) return;
  static constexpr run_case CASES[] = {
      {yaku_case_at(window("t-1..t+4: 0,[2],1,1,2,0"), 1, 6, 0, {-2, 5}), 0, 0},
      {yaku_case_at(window("t-4..t+1: 0,2,1,1,[2],0"), 4, 9, 10, {-5, 2}), 2, 2},
  };
  const yaku_filter f = {SHANTEN_MODE_KEEP, 1};
  if (const yaku_found hit = scan(seat, f, CASES))
    yaku_decide(seat, hit.slot, 20040, CASES[hit.which].c.variant);
}

namespace {

// Taatsu-plus-pair compounds standing alone in a suit: the six- and five-rank windows.
int32_t compound_windows() {
  static constexpr count_window SIX[] = {
      window("0 2 0 1 1 1 1 0"), window("0 1 1 1 1 0 2 0"),
      window("0 1 0 2 1 1 1 0"), window("0 1 1 1 2 0 1 0"),
  };
  static constexpr count_window FIVE[] = {
      window("0 2 1 1 1 1 0"), window("0 1 1 1 1 2 0"),
      window("0 1 2 1 1 1 0"), window("0 1 1 1 2 1 0"),
  };
  const int32_t* n = ai_analysis.tehai_count;
  int32_t total = 0;
  for (int32_t s = 0; s < 3; s++) {
    for (int32_t x = 1; x <= 4; x++) {
      if (suit_rank(n, s, x - 2) > 0 || suit_rank(n, s, x + 7) > 0) continue;
      for (const count_window& w : SIX)
        if (suit_shows_from(n, s, x - 1, w)) total++;
    }
    for (int32_t x = 1; x <= 5; x++) {
      if (suit_rank(n, s, x - 2) > 0 || suit_rank(n, s, x + 6) > 0) continue;
      for (const count_window& w : FIVE)
        if (suit_shows_from(n, s, x - 1, w)) total++;
    }
  }
  return total;
}

}  // namespace

void ai_rule_20050_sanshoku_taatsu_pair(int32_t shanten_mode, int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (!aims_sanshoku(seat) || a.toitsu_count < 2 || a.shanten_best > 2) return;
  // Only when the hand has a single such compound.
  if (compound_windows() + a.shape_21 + a.shape_201 >= 2) return;
  if (situation_mode == 1) {
    if (a.shanten_best >= 2) return;
    if (a.shape_21 + a.shape_1212 == 2) shanten_mode = SHANTEN_MODE_BEST_UKEIRE;
  }
  static constexpr run_case PHASE1[] = {
      {yaku_case_at(window("t-1..t+2: 0,[2],1,0"), 1, 9, 0, {-2, 3}), 0, 1},
      {yaku_case_at(window("t-2..t+1: 0,1,[2],0"), 1, 9, 10, {2, -3}), 1, 2},
  };
  static constexpr run_case PHASE2[] = {
      {yaku_case_at(window("t-1..t+3: 0,[2],1,3,0"), 1, 9, 100, {-2, 4}), 0, 0},
      {yaku_case_at(window("t-3..t+1: 0,3,1,[2],0"), 1, 9, 110, {2, -4}), 2, 2},
  };
  static constexpr run_case PHASE3[] = {
      {yaku_case_at(window("t-1..t+3: 0,[2],0,1,0"), 1, 9, 200, {-2, 4}), 0, 0},
      {yaku_case_at(window("t-3..t+1: 0,1,0,[2],0"), 1, 9, 210, {2, -4}), 2, 2},
  };
  const yaku_filter f = {shanten_mode, 1};
  yaku_found hit;
  std::span<const run_case> phase;
  if (a.shape_21 >= 1) {
    phase = PHASE1;
    hit = scan(seat, f, phase);
  }
  if (!hit) {
    if (a.shanten_best == 1 && a.shape_1111_far >= 1) return;
    phase = PHASE2;
    hit = scan(seat, f, phase);
  }
  if (!hit && a.shape_201_far >= 1) {
    phase = PHASE3;
    hit = scan(seat, f, phase);
  }
  if (!hit) return;
  yaku_decide(seat, hit.slot, yaku_reason(20050, shanten_mode),
              yaku_sub(situation_mode, phase[hit.which].c.variant),
              "・搭子と対子が複合した形、リャンシャンテン以内、頭が2つ以上", TAATSU_PAIR_2);
}

void ai_rule_20060_sanshoku_211_shape() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (!aims_sanshoku(seat) || a.shanten_best > 1 || a.toitsu_count < 2) return;
  // The ranks around the shape are not read.
  static constexpr run_case CASES[] = {
      {yaku_case_at(window("t..t+2: [2],1,1"), 1, 7, 0), 0, 0},
      {yaku_case_at(window("t-2..t: 1,1,[2]"), 3, 9, 10), 2, 2},
  };
  const yaku_filter f = {SHANTEN_MODE_BEST_UKEIRE, 1};
  const yaku_found hit = scan(seat, f, CASES);
  if (!hit) return;
  yaku_decide(seat, hit.slot, 20060, CASES[hit.which].c.variant,
              hit.which == 0 ? "・三色の対象牌に最大待ち牌数となる 2,1,1 の形がある"
                             : "・三色の対象牌に最大待ち牌数となる 1,1,2 の形がある",
              "　他に頭がある、イーシャンテン、2枚所持している牌を捨てる");
}

void ai_rule_20100_sanshoku_target_taatsu_pair(int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const int32_t s = target_rank(seat);
  if (!aims_sanshoku(seat) || (s != 1 && s != 7) || a.shanten_best != 1) return;
  const bool closed = yaku_closed(seat);
  if (situation_mode == 0 && (!closed || a.toitsu_count <= 2)) return;
  if (situation_mode == 1 && (closed || a.yakuhai_sets >= 1)) return;
  // A closed hand keeps the best shanten and no dora goes; an open one takes any number tile
  // the plan allows. No red-five test: the ranks discarded here are never 5.
  const yaku_filter f = closed ? yaku_filter{SHANTEN_MODE_KEEP, 1, FRAME_GUARD_DORA_ONLY}
                               : yaku_filter{SHANTEN_MODE_KEEP, 0, FRAME_NO_SHANTEN};
  const naki& melds = seat_naki[seat];
  auto refused = [&](int32_t t, int32_t other) {
    const int32_t run_low = t / 10 * 10 + s;
    for (int32_t m = 0; m < 4; m++)
      if (melds.type[m] == NAKI_CHI && melds.hai[m] == run_low) return true;  // already called
    // The two tiles the discard leaves: the pair's other copy and the single.
    const int32_t lo = std::min(t % 10, other % 10), hi = std::max(t % 10, other % 10);
    return s == 1 ? (lo == 2 && hi == 3) : (lo == 7 && hi == 8);
  };
  // A pair at rank r with exactly one of the two ranks at k1, k2 held once, the other not held;
  // returns the single's tile, 0 when the shape is not there.
  auto pair_and_single = [](int32_t t, int32_t k1, int32_t k2) -> int32_t {
    const int32_t* n = ai_analysis.tehai_count;
    if (n[t] != 2) return 0;
    const int32_t c1 = hai_near(n, t, k1), c2 = hai_near(n, t, k2);
    if (c1 == 1 && c2 == 0) return t + k1;
    if (c1 == 0 && c2 == 1) return t + k2;
    return 0;
  };
  const yaku_found first = yaku_scan(seat, f, [&](int32_t, int32_t t) -> int32_t {
    const int32_t r = t % 10;
    if (r == s) {
      const int32_t single = pair_and_single(t, 1, 2);
      if (single != 0 && !refused(t, single)) return 0;
    }
    if (r == s + 2) {
      const int32_t single = pair_and_single(t, -2, -1);
      if (single != 0 && !refused(t, single)) return 10;
    }
    return -1;
  });
  const yaku_found hit = first ? first : yaku_scan(seat, f, [&](int32_t, int32_t t) -> int32_t {
    if (t % 10 != s + 1) return -1;
    const int32_t single = pair_and_single(t, -1, 1);
    return single != 0 && !refused(t, single) ? 20 : -1;
  });
  if (!hit) return;
  yaku_decide(seat, hit.slot, 20100, hit.which, "・三色の対象部分が搭子と対子が複合した形",
              TAATSU_PAIR_2);
}
