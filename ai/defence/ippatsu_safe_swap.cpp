// Rule 990: a pushing seat facing a riichi that still has ippatsu swaps a discard that is not
// even suji-safe against it for the safest tile that keeps the best shanten.
#include "ai/defence/defence.h"
#include "ai/defence/safe_tile_scan.h"

using namespace safe_tile;

namespace {

bool safe(int32_t o, int32_t t) { return anpai_or_passed(o, t); }
bool covered(int32_t o, int32_t t) { return safe(o, t) || suji(o, t); }

// Against every riichi opponent (none in riichi: holds).
template <class F>
bool vs_riichi(int32_t s, F test) {
  return all_opponents(s, [&](int32_t o) { return !in_riichi(o) || test(o); });
}

enum : int32_t { SHAPE_ISOLATED, SHAPE_OPEN_SIDED, SHAPE_HELD };
bool shape_fits(int32_t t, int32_t shape) {
  if (shape == SHAPE_HELD) return held(t) >= 1;
  if (held(t) != 1) return false;
  if (shape == SHAPE_OPEN_SIDED) return held(t, -1) == 0 || held(t, 1) == 0;
  const bool low = rank(t) >= 2 && held(t, -2) > 0;
  const bool high = rank(t) <= 8 && held(t, 2) > 0;
  return held(t, -1) == 0 && held(t, 1) == 0 && !(low && high);
}

enum : int32_t { VS_ALL_SAFE, VS_ALL_COVERED, VS_RIICHI_SAFE, VS_RIICHI_COVERED };
struct swap_row {
  int32_t sub;
  bool number_only;  // else any tile
  bool dora_guarded;
  int32_t safety;
  int32_t shape;
};
constexpr swap_row ROWS[] = {
    {100, true, false, VS_ALL_SAFE, SHAPE_ISOLATED},
    {110, true, false, VS_ALL_SAFE, SHAPE_OPEN_SIDED},
    {120, false, false, VS_ALL_SAFE, SHAPE_HELD},
    {200, true, true, VS_ALL_COVERED, SHAPE_ISOLATED},
    {210, true, true, VS_ALL_COVERED, SHAPE_OPEN_SIDED},
    {220, true, true, VS_ALL_COVERED, SHAPE_HELD},
    {300, true, true, VS_RIICHI_SAFE, SHAPE_ISOLATED},
    {310, true, true, VS_RIICHI_SAFE, SHAPE_OPEN_SIDED},
    {320, true, true, VS_RIICHI_SAFE, SHAPE_HELD},
    {400, true, true, VS_RIICHI_COVERED, SHAPE_ISOLATED},
    {410, true, true, VS_RIICHI_COVERED, SHAPE_OPEN_SIDED},
    {420, true, true, VS_RIICHI_COVERED, SHAPE_HELD},
};

bool safety_fits(int32_t s, int32_t t, int32_t safety) {
  switch (safety) {
    case VS_ALL_SAFE:
      return all_opponents(s, [t](int32_t o) { return safe(o, t); });
    case VS_ALL_COVERED:
      return all_opponents(s, [t](int32_t o) { return covered(o, t); });
    case VS_RIICHI_SAFE:
      return vs_riichi(s, [t](int32_t o) { return safe(o, t); });
    default:
      return vs_riichi(s, [t](int32_t o) { return covered(o, t); });
  }
}

}  // namespace

// With no slot named (the turn began after a call or the tenpai probe and nothing has chosen
// since) there is no current tile to test, and the rule leaves the turn alone.
void ai_rule_990_ippatsu_safe_swap(int32_t dora_guard) {
  const int32_t s = current_seat;
  if (s < 0 || s >= SEATS) return;
  if (ai_reason == AI_REASON_TENPAI || defensive(ai_reason)) return;
  const player& p = seat_player[s];
  if (p.ai_flag / 10 == 1 || in_riichi(s)) return;
  if (all_opponents(s, [](int32_t o) { return seat_player[o].ippatsu != 1; })) return;
  const int32_t chosen = seat_tehai[s].discard_slot;
  if (chosen < 0 || chosen >= TEHAI_SLOTS) return;
  const int32_t t0 = seat_tehai[s].hai[chosen];
  if (!is_tile_code(t0)) return;
  if (vs_riichi(s, [t0](int32_t o) { return covered(o, t0); })) return;
  if (is_honour(t0) && seen(t0) == 4) return;
  if (all_last() && p.ai_flag == AI_FLAG_PUSH &&
      all_opponents(s, [&p](int32_t o) { return p.ten < seat_player[o].ten; }))
    return;

  const int32_t best = ai_analysis.shanten_best;
  auto keeps = [best](int32_t i) { return ai_analysis.shanten_after[i] == best; };
  bool kokushi_closed = false;
  for (int32_t t : YAOCHUU) kokushi_closed = kokushi_closed || seen_public[t] == 4;
  if (kokushi_closed) {
    int32_t slot = first_slot(s, [&](int32_t i, int32_t t) {
      return keeps(i) && is_honour(t) && held(t) == 1 && pub(t) == 3;
    });
    if (slot >= 0) return write(s, slot, 990, 0);
    slot = first_slot(s, [&](int32_t i, int32_t t) {
      return keeps(i) && is_honour(t) && ai_analysis.may_discard[t] == 1 &&
             (dora_guard == 0 || ai_analysis.dora_value[t] == 0) && held(t) == 1 && pub(t) == 2;
    });
    if (slot >= 0) return write(s, slot, 990, 10);
  }
  for (const swap_row& r : ROWS) {
    const int32_t slot = first_slot(s, [&](int32_t i, int32_t t) {
      if (!keeps(i) || ai_analysis.may_discard[t] != 1) return false;
      if (r.number_only && !is_number(t)) return false;
      if (r.dora_guarded && dora_guard != 0 && ai_analysis.dora_value[t] > 0) return false;
      if (!safety_fits(s, t, r.safety)) return false;
      // A shape names a number tile's neighbours; any tile only needs to be held.
      return (r.number_only || r.shape == SHAPE_HELD) && shape_fits(t, r.shape);
    });
    if (slot >= 0) return write(s, slot, 990, r.sub);
  }
}
