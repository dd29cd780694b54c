// Group 1 of the fold chain, the forced rules: a call just made, a win given up, the release
// and hold of a full fold, a certain four-kan draw, the last tile of the wall, a certain
// nagashi mangan and two all-last score traps.
#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/policy/fold_rules.h"
#include "ai/policy/policy.h"
#include "ai/policy/policy_values.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "state/yaku.h"

namespace {

// Shorthand for the deciding seat's player record, which every row below reads.
const player& me(const fold_situation& sv) { return seat_player[sv.seat]; }
// The seat k places after the deciding one, wrapping at SEATS; k from 1 to SEATS-1 visits each
// other seat once. With four seats, seat 3 and k = 2 give seat 1.
int32_t other(const fold_situation& sv, int32_t k) { return (sv.seat + k) % SEATS; }

// Both parts are needed: the rule option must be set to 1 and the table's kan count must be
// exactly 4. The three four-kan rows below share this test and differ only in the deciding seat's
// own melds.
bool suukan_draw() { return rule.suukan_sanra == 1 && kan_count == 4; }

// Counts open and closed kans among the seat's four meld slots. A slot whose tile is 0 is empty
// and is skipped whatever its type field holds.
int32_t own_kans(int32_t seat) {
  const naki& m = seat_naki[seat];
  int32_t kans = 0;
  for (int32_t j = 0; j < 4; j++)
    if (m.hai[j] != 0 && (m.type[j] == NAKI_MINKAN || m.type[j] == NAKI_ANKAN)) kans++;
  return kans;
}

// A tenpai discard the probe found, and it is not safe enough to throw at the last tile.
bool unsafe_tenpai_kept(const fold_situation& sv) {
  // The hai > 0 test guards the table that fold_prepare empties before the probe. A seat the probe
  // never ran for reads an empty record 0 and fails here, even if probe_tenpai were set.
  return sv.probe_tenpai == 1 && ai_tenpai_table[0].hai > 0 && sv.tenpai_discard_safe == 0;
}

// The lead is strict against each other seat. With 33000 and a margin of 4000, a seat on 28999 is
// led but a seat on 29000 is not, and the result is false.
bool leads_every_other_by(const fold_situation& sv, int32_t margin) {
  for (int32_t k = 1; k < SEATS; k++)
    if (!(fold_ten(sv.seat) - margin > fold_ten(other(sv, k)))) return false;
  return true;
}

// Another seat's melds show exactly `kinds` of the honours first..last, and the one missing is
// safe against it: its yakuman can no longer be won off the deciding seat.
bool missing_honour_safe(const fold_situation& sv, int32_t first, int32_t last, int32_t kinds) {
  // A meld is matched through the one tile stored in its slot. `missing` ends as the last code in
  // the range that no slot shows. With the dragons (35-37, kinds 2), melds showing 35 and 37 give
  // shown 2 and missing 36, and the test reads anpai[36] of that seat.
  for (int32_t x = 0; x < SEATS; x++) {
    if (x == sv.seat) continue;
    const naki& m = seat_naki[x];
    int32_t shown = 0, missing = 0;
    for (int32_t t = first; t <= last; t++) {
      bool in_melds = false;
      for (int32_t j = 0; j < 4; j++) in_melds = in_melds || m.hai[j] == t;
      if (in_melds)
        shown++;
      else
        missing = t;
    }
    // Only an exact count passes, so `missing` names the single code left out. Any seat that
    // passes is enough to return true.
    if (shown == kinds && seat_yomi[x].anpai[missing] == 1) return true;
  }
  return false;
}

}  // namespace

// naki_turn equal to 1 marks the turn right after the seat's own call. A formal-tenpai mode held
// at that moment is enough for this row.
bool fold_997_called_keishiki(const fold_situation& sv) {
  return me(sv).naki_turn == 1 && me(sv).ai_flag == AI_FLAG_KEISHIKI_TENPAI;
}

// Right after a call, a best shanten of 0 is enough; the seven-pairs and thirteen-orphans counts
// are not consulted.
bool fold_998_called_to_tenpai(const fold_situation& sv) {
  return me(sv).naki_turn == 1 && ai_analysis.shanten_best == 0;
}

// Holds right after a call when a tile still in the hand equals either kuikae entry of the player.
bool fold_999_called_kuikae_held(const fold_situation& sv) {
  const player& p = me(sv);
  if (p.naki_turn != 1) return false;
  const tehai& h = seat_tehai[sv.seat];
  // An empty slot and an unused kuikae entry are both 0: they never match each other.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (h.hai[i] > 0 && (h.hai[i] == p.kuikae_hai[0] || h.hai[i] == p.kuikae_hai[1])) return true;
  return false;
}

// The flag is set by code outside this group; the row only reads it.
bool fold_13888_agari_houki(const fold_situation& sv) { return me(sv).agari_houki == 1; }

// Acts only when the held fold code was written by an earlier decision's row and was 13750. It
// switches the mode to push but always returns FOLD_NEXT, so the later rows still decide this
// turn.
int32_t fold_release_13750_dragons(fold_situation& sv) {
  player& p = seat_player[sv.seat];
  if (p.ai_fold_reason == 13750 && missing_honour_safe(sv, 35, 37, 2)) p.ai_flag = AI_FLAG_PUSH;
  return FOLD_NEXT;
}

// The wind counterpart of the dragon release: three of the four codes 31-34 shown in one seat's
// melds, and the missing one anpai for that seat.
int32_t fold_release_13751_winds(fold_situation& sv) {
  player& p = seat_player[sv.seat];
  if (p.ai_fold_reason == 13751 && missing_honour_safe(sv, 31, 34, 3)) p.ai_flag = AI_FLAG_PUSH;
  return FOLD_NEXT;
}

// A mode that a release step has already turned into AI_FLAG_PUSH no longer matches here. Any
// other held full fold ends the walk with its mode and code left as they stood.
int32_t fold_hold_betaori(fold_situation& sv) {
  return me(sv).ai_flag == AI_FLAG_BETAORI ? FOLD_END : FOLD_NEXT;
}

// The three four-kan rows split the deciding seat by its melds: fewer than four calls; four calls
// with fewer than four own kans; or all four own kans.
bool fold_13089_suukan_draw(const fold_situation& sv) {
  return suukan_draw() && me(sv).naki_count < 4;
}

bool fold_13090_suukan_draw_four_melds(const fold_situation& sv) {
  return suukan_draw() && me(sv).naki_count == 4 && own_kans(sv.seat) < 4;
}

bool fold_901_own_suukantsu(const fold_situation& sv) {
  return suukan_draw() && own_kans(sv.seat) == 4;
}

// Holds at the last tile only when every occupied slot has a shanten_after of 0. A single slot
// whose discard leaves the hand off tenpai fails the row.
bool fold_13002_haitei_any_tenpai(const fold_situation& sv) {
  if (!fold_wall_exhausted()) return false;
  const tehai& h = seat_tehai[sv.seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (h.hai[i] != 0 && ai_analysis.shanten_after[i] != 0) return false;
  return true;
}

// Needs a deal left, the deciding seat not the dealer, the dealer in riichi, and a probe discard
// that is not safe enough.
bool fold_13000_haitei_dealer_riichi(const fold_situation& sv) {
  return fold_wall_exhausted() && sv.oya_left == 1 && sv.riichi_count > 0 && sv.seat != oya &&
         policy_in_riichi(oya) && unsafe_tenpai_kept(sv);
}

// For example, 37500 against 33000, 30000 and 19500 passes the lead test, since 33500 exceeds each
// of them. A score of 37000 against the same seats would fail on the 33000 seat.
bool fold_13001_haitei_top_lead(const fold_situation& sv) {
  return fold_wall_exhausted() && sv.riichi_count > 0 && sv.rank == 1 &&
         fold_ten(sv.seat) >= 33000 && leads_every_other_by(sv, 4000) && unsafe_tenpai_kept(sv);
}

// rank_after_4000 equal to rank means a 4000-point loss would not change the place. Fourth place
// is excluded outright.
bool fold_13020_haitei_oorasu_place_kept(const fold_situation& sv) {
  return policy_all_last() && fold_wall_exhausted() && sv.rank != 4 && sv.riichi_count > 0 &&
         unsafe_tenpai_kept(sv) && sv.rank_after_4000 == sv.rank;
}

// Seats are tried from the one three places on down to the next one. The wall position must exceed
// 122 - kan_count - k, so the farthest seat qualifies one position before the middle one.
bool fold_13673_nagashi_certain(const fold_situation& sv) {
  if (yaku_table[YAKU_NAGASHI_MANGAN].enabled != 1) return false;
  for (int32_t k = 3; k >= 1; k--) {
    const int32_t x = other(sv, k);
    if (!(yama_pos > 122 - kan_count - k)) continue;
    const kawa& r = seat_kawa[x];
    bool simple = false;
    // The scan stops at the record's count and never reads past 32 entries. Code 15 (last digit 5)
    // counts as simple; 19 (digit 9) and 31 (above 29) do not.
    for (int32_t i = 0; i < r.count && i < 32; i++) {
      const int32_t t = r.furiten_hai[i];
      simple = simple || (t >= 1 && t <= 29 && t % 10 >= 2 && t % 10 <= 8);
    }
    // The first qualifying seat whose discards hold no such tile returns true. A seat with no
    // discards at all also returns true.
    if (!simple) return true;
  }
  return false;
}

// The three flags are each set by any other seat, and they may come from different seats. With
// 30000 and a pot of 1000: a seat below 26000 sets above_one, one above 55000 sets far_behind_one,
// and one above 13000 sets reachable_by_one.
bool fold_13674_oorasu_dealer_last_draw(const fold_situation& sv) {
  if (!policy_all_last() || !fold_no_draw_left() || sv.seat != oya || sv.probe_tenpai != 1)
    return false;
  const int32_t ten = fold_ten(sv.seat);
  bool above_one = false, far_behind_one = false, reachable_by_one = false;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = fold_ten(other(sv, k));
    above_one = above_one || ten - 4000 > o;
    far_behind_one = far_behind_one || ten + sv.pot_ten + 24000 < o;
    reachable_by_one = reachable_by_one || ten - 8000 < o + sv.pot_ten + 8000;
  }
  return above_one && far_behind_one && reachable_by_one;
}

// v is 12000 against the dealer and 8000 otherwise. With 30000 against a non-dealer on 24000 and
// no pot, the 6000 lead exceeds 4000 and 22000 < 32000, so the row holds.
bool fold_10675_oorasu_second_noten(const fold_situation& sv) {
  if (!policy_all_last() || sv.rank != 2 || sv.riichi_count < 1 || fold_tenpai_any()) return false;
  const int32_t ten = fold_ten(sv.seat);
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t x = other(sv, k);
    const int32_t v = x == oya ? 12000 : 8000;
    if (ten > fold_ten(x) + 4000 && ten - sv.pot_ten - v < fold_ten(x) + sv.pot_ten + v)
      return true;
  }
  return false;
}
