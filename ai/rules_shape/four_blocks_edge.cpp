// Rule 820: a closed iishanten hand of at most four blocks gives up its best-acceptance tile
// when that is a 1, 2, 8 or 9, preferring one whose neighbours the seat has already discarded.
#include "ai/rules_shape/rules_shape.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

const char* const L1 = "・門前、イーシャンテン、4ブロック";
const char* const L2 = "　テンパイまで最も受け入れ牌が多い牌が1,2,8,9なら、それを捨てる";
const char* const L3 = "　テンパイ時にフリテンになる可能性がある牌を優先して選ぶ";

// Shapes other rules handle: with a pair candidate, a pair inside a run.
constexpr count_window PAIR_IN_RUN = window("0 1 2 1 0");
constexpr count_window PAIR_IN_RUN_LONG = window("0 1 2 1 1 1 1 0");
constexpr count_window PAIR_IN_RUN_LONG_HIGH = window("0 1 1 1 1 2 1 0");
// Without one: many-wait compounds, and the kanchan-ryanmen shapes that go with them.
constexpr count_window RUN_OF_FOUR = window("0 1 1 1 1 0");
constexpr count_window SINGLE_TRIPLET[] = {window("0 1 3 0"), window("0 3 1 0")};
constexpr count_window SINGLE_GAP_TRIPLET[] = {window("0 1 0 3 0"), window("0 3 0 1 0")};
constexpr count_window KANCHAN_RYANMEN = window("0 1 0 1 1 0");
constexpr count_window RYANMEN_KANCHAN = window("0 1 1 0 1 0");

// Some suit shows the row with its first held rank s in [s_lo, s_hi] (the row starts at s - 1).
bool some_suit_from(const count_window& w, int32_t s_lo, int32_t s_hi) {
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t s = s_lo; s <= s_hi; s++)
      if (suit_shows_from(ai_analysis.tehai_count, suit, s - 1, w)) return true;
  return false;
}
int32_t count_from(const count_window& w, int32_t s_lo, int32_t s_hi) {
  int32_t n = 0;
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t s = s_lo; s <= s_hi; s++)
      if (suit_shows_from(ai_analysis.tehai_count, suit, s - 1, w)) n++;
  return n;
}

bool steps_aside(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (p.naki_open > 0 || a.shanten_best != 1 || a.block_count >= 5 || a.toitsu_kinds == 5)
    return true;
  bool triplet = false;
  for (int32_t t = 1; t <= 37; t++) {
    if (!is_tile_code(t)) continue;
    if (t > 30 && a.tehai_count[t] == 1) return true;  // a lone honour
    if (a.tehai_count[t] >= 3) triplet = true;
  }
  if (p.ai_yaku == AI_YAKU_CHANTA) return true;
  if (!triplet && a.toitsu_count == 0) return true;
  if (a.toitsu_count >= 1)
    return some_suit_from(PAIR_IN_RUN, 2, 6) || some_suit_from(PAIR_IN_RUN_LONG, 2, 4) ||
           some_suit_from(PAIR_IN_RUN_LONG_HIGH, 1, 3);
  const int32_t k = count_from(RUN_OF_FOUR, 1, 6) + count_from(SINGLE_TRIPLET[0], 1, 8) +
                    count_from(SINGLE_TRIPLET[1], 1, 8) + count_from(SINGLE_GAP_TRIPLET[0], 1, 7) +
                    count_from(SINGLE_GAP_TRIPLET[1], 1, 7);
  return a.shape_112 + k >= 2 &&
         (some_suit_from(KANCHAN_RYANMEN, 1, 5) || some_suit_from(RYANMEN_KANCHAN, 2, 6));
}

// Lone terminals (1 without 2 and 3) and lone 2s (without 1, 3 and 4), with their mirrors, of
// which some have a dora near and some not: the hand keeps them all.
bool mixed_lone_tiles(bool twos) {
  const int32_t* n = ai_analysis.tehai_count;
  const int32_t* dv = ai_analysis.dora_value;
  bool near = false, far = false;
  for (int32_t suit = 0; suit < 3; suit++) {
    for (int32_t side = 0; side <= 1; side++) {
      auto r = [side](int32_t rank) { return side == 0 ? rank : 10 - rank; };
      bool lone;
      bool dora = false;
      if (!twos) {
        lone = suit_rank(n, suit, r(1)) == 1 && suit_rank(n, suit, r(2)) == 0 &&
               suit_rank(n, suit, r(3)) == 0;
        for (int32_t k = 1; k <= 3; k++) dora = dora || suit_rank(dv, suit, r(k)) > 0;
      } else {
        lone = suit_rank(n, suit, r(2)) == 1 && suit_rank(n, suit, r(1)) == 0 &&
               suit_rank(n, suit, r(3)) == 0 && suit_rank(n, suit, r(4)) == 0;
        for (int32_t k = 1; k <= 4; k++) dora = dora || suit_rank(dv, suit, r(k)) > 0;
      }
      if (!lone) continue;
      (dora ? near : far) = true;
    }
  }
  return near && far;
}

}  // namespace

void ai_rule_820_closed_four_blocks_edge(int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const tehai& h = seat_tehai[seat];
  if (steps_aside(seat)) return;

  // With open tanyao allowed and one terminal or honour left, a lone edge shape goes first.
  if (rule.kuitan == 1 && a.yaochuu_count == 1) {
    static constexpr shape_vector EDGE_PENCHAN = shape("1, 1, 0, then any");
    static constexpr shape_vector LONE_EDGE = shape("1, 0, then any");
    if (ai_shape_match(seat, 0, dora_guard, 1, 820, 200, EDGE_PENCHAN, 1) == 1) return;
    if (ai_shape_match(seat, 0, dora_guard, 1, 820, 220, LONE_EDGE, 1) == 1) return;
  }

  int32_t most = 0;
  for (int32_t s = 0; s < TEHAI_SLOTS; s++)
    if (h.hai[s] != 0 && a.ukeire_after[s] > most) most = a.ukeire_after[s];
  int32_t own[HAI_CODES];
  own_discard_flags(seat, own);

  // A pass over one band (or both), most visible copies first, then fewest held, then slots.
  auto scan = [&](int32_t band_lo, int32_t band_hi, auto&& fits) -> int32_t {
    for (int32_t band = band_lo; band <= band_hi; band++)
      for (int32_t q = 3; q >= 0; q--)
        for (int32_t k = 1; k <= 4; k++)
          for (int32_t s = 0; s < TEHAI_SLOTS; s++) {
            const int32_t t = h.hai[s];
            if (!is_tile_code(t)) continue;
            if (t < 30 && t % 10 != band + 1 && t % 10 != 9 - band) continue;
            if (seen_public[t] != q || a.tehai_count[t] != k) continue;
            if (a.shanten_after[s] != a.shanten_best || a.ukeire_after[s] != most) continue;
            if (dora_guard != 0 && (a.dora_value[t] != 0 || h.aka[s] != 0)) continue;
            if (fits(s, t)) return s;
          }
    return -1;
  };
  auto decide = [&](int32_t s, int32_t sub, bool furiten_line) {
    frame_decide(seat, s, 820, sub);
    frame_explain(seat, L1, L2, furiten_line ? L3 : nullptr);
  };

  const int32_t river_slot = scan(0, 1, [&](int32_t, int32_t t) {
    if (t > 30 || a.may_discard[t] != 1) return false;
    return hai_near(own, t, -2) == 1 || hai_near(own, t, -1) == 1 || hai_near(own, t, 1) == 1 ||
           hai_near(own, t, 2) == 1;
  });
  if (river_slot >= 0) return decide(river_slot, dora_guard, true);
  if (mixed_lone_tiles(false) || mixed_lone_tiles(true)) return;

  // Honour neighbours are the next honour codes; an honour 33-37 near an honour dora stays.
  auto loose = [&](int32_t t, int32_t level) {
    const bool l1 = hai_near(a.tehai_count, t, -1) > 0, r1 = hai_near(a.tehai_count, t, 1) > 0;
    if (level == 1) return !l1 && !r1;
    if (level == 2) return !l1 || !r1;
    return true;
  };
  auto honour_dora_near = [&](int32_t t) {
    if (t < 33) return false;
    for (int32_t k = -2; k <= 2; k++)
      if (hai_near(a.dora_value, t, k) > 0) return true;
    return false;
  };
  for (int32_t band = 0; band <= 1; band++)
    for (int32_t level = 1; level <= 3; level++) {
      const int32_t s = scan(band, band, [&](int32_t, int32_t t) {
        return a.may_discard[t] == 1 && loose(t, level) && !honour_dora_near(t);
      });
      if (s >= 0) return decide(s, 100 + (level - 1) * 10 + dora_guard, false);
    }

  int32_t near_best = 0;
  for (int32_t t = 1; t <= 37; t++)
    if (a.ukeire_after_hai[t] >= a.ukeire_best - 10) near_best++;
  if (near_best >= 2) return;

  for (int32_t band = 0; band <= 1; band++)
    for (int32_t level = 1; level <= 3; level++) {
      const int32_t s = scan(band, band, [&](int32_t, int32_t t) {
        for (int32_t o = 1; o <= 3; o++)
          if (seat_yomi[(seat + o) % 4].kikenhai[t] != 0) return false;
        return loose(t, level) && !honour_dora_near(t);
      });
      if (s >= 0) return decide(s, 200 + (level - 1) * 10 + dora_guard, false);
    }
}
