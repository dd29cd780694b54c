// Rule 150: throw away a single honour, choosing which by its value to the seat (guest wind,
// value tile, double wind), by how many of its copies the seat already knows, and, for guest
// winds, in the order that keeps a pon of it farthest from the seat's own draws.
#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_loose/rules_loose.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

const char* const JIHAI = "・牌効率を重視し、字牌を捨てる";
const char* const THREE_OUT = "・場に3枚出ているので捨ててしまう";
const char* const TWO_OUT = "・場に2枚出ているので捨ててしまう";
const char* const KEEP_OWN_WIND = "・他家に放銃した時に1翻にならない自風を残す";

enum : int32_t {
  BRANCH_FURITEN = 9000,
  BRANCH_DOUBLE_WIND_OF_OTHER = 1000,
  BRANCH_GUEST_WINDS = 2000,
  BRANCH_GREEN = 3000,
  BRANCH_WHITE_RED = 4000,
  BRANCH_ANY = 5000,
};

struct honours {
  int32_t seat;
  int32_t seat_wind;
  int32_t round_wind;
  int32_t dora_guard;
  int32_t value_class;
  int32_t min_known;

  int32_t count(int32_t t) const { return ai_analysis.tehai_count[t]; }
  // Seat wind, round wind, dragon: how many of these the honour is.
  int32_t class_of(int32_t t) const {
    return (t == seat_wind ? 1 : 0) + (t == round_wind ? 1 : 0) + (t >= 35 ? 1 : 0);
  }
  // The slot holds t and t may go: held once or four times, copies known, the dora test
  // skipped once `dora_skip_at` copies are visible.
  bool candidate(int32_t slot, int32_t t, int32_t dora_skip_at = 1) const {
    const ai_analysis_record& a = ai_analysis;
    if (seat_tehai[seat].hai[slot] != t || a.may_discard[t] != 1 || count(t) % 3 != 1) return false;
    if (a.seen_self[t] < min_known) return false;
    return dora_guard != 1 || a.dora_value[t] == 0 || seen_public[t] >= dora_skip_at;
  }
  bool class_fits(int32_t t) const { return class_of(t) == value_class || min_known == 4; }
  // The first slot holding t that the branch may take.
  int32_t first_slot(int32_t t, bool class_test, int32_t dora_skip_at = 1) const {
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++)
      if (candidate(slot, t, dora_skip_at) && (!class_test || class_fits(t))) return slot;
    return -1;
  }
  // Honour kinds held exactly once whose discard keeps the best shanten.
  int32_t keeping_singles() const {
    int32_t n = 0;
    for (int32_t t = 31; t <= 37; t++)
      if (count(t) == 1 && ai_analysis.shanten_after_hai[t] == ai_analysis.shanten_best) n++;
    return n;
  }
  void copies_lines() const {
    if (min_known == 4) ai_explain_add(seat, THREE_OUT);
    if (min_known == 3) ai_explain_add(seat, TWO_OUT);
  }
  void keep_own_wind_line() const {
    if (count(seat_wind) == 1 && count(round_wind) == 0) ai_explain_add(seat, KEEP_OWN_WIND);
  }
};

// The advice the rule gives whenever it gets past its first choice, whether it then chooses
// or not.
void advice_lines(const honours& h) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[h.seat];
  static constexpr count_window EDGE_PAIR = window("1+ 1+ 0 at 1-3, or mirrored");
  bool triplet = false;
  for (int32_t t = 1; t <= 37; t++)
    if (is_tile_code(t) && a.tehai_count[t] >= 3) triplet = true;
  bool value_single = false;
  bool other_single = false;
  for (int32_t t = 31; t <= 37; t++) {
    if (h.count(t) != 1) continue;
    if (t == h.seat_wind || t == h.round_wind || t >= 35) {
      value_single = true;
    } else {
      other_single = true;
    }
  }
  if (p.naki_open == 0 && a.shape_single == 0 && a.toitsu_count == 0 &&
      !hand_shows(a.tehai_count, EDGE_PAIR) && !triplet && value_single && other_single)
    ai_explain_add(h.seat, "・平和が狙えるが、頭がない。頭候補にオタ風を残してもいい");
  if (p.naki_count <= 3 && h.seat_wind == h.round_wind && h.count(h.seat_wind) == 1 &&
      seen_public[h.seat_wind] <= 1)
    ai_explain_add(h.seat, "・ダブ風は刻子にできれば2翻になる。できるだけ残して打っていく");
  bool loose_honour = false;
  for (int32_t t = 31; t <= 37; t++)
    if (h.count(t) == 1 && seen_public[t] <= 1) loose_honour = true;
  if (seat_kawa[h.seat].count > 6 && loose_honour)
    ai_explain_add(h.seat, "・中盤以降、不要な字牌は他家がテンパイになる前に捨ててしまう");
}

}  // namespace

void ai_rule_150_jihai(int32_t dora_guard, int32_t value_class, int32_t min_known,
                       int32_t kuitan_only) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  const honours h = {seat,       31 + (seat - oya + 4) % 4, 31 + bakaze, dora_guard,
                     value_class, min_known};

  bool single = false;
  for (int32_t t = 31; t <= 37; t++)
    if (h.count(t) == 1) single = true;
  if (!single) return;
  if (kuitan_only == 1) {
    // Only a hand that is all simples but for single honours.
    if (p.ai_yaku == AI_YAKU_SOMETE || p.ai_yaku == AI_YAKU_KOKUSHI || rule.kuitan == 0) return;
    for (int32_t s = 0; s < 3; s++)
      if (suit_rank(a.tehai_count, s, 1) > 0 || suit_rank(a.tehai_count, s, 9) > 0) return;
    for (int32_t t = 31; t <= 37; t++)
      if (h.count(t) >= 2) return;
  }
  const int32_t base = dora_guard + 10 * value_class + 100 * min_known;
  auto choose = [&](int32_t slot, int32_t branch) {
    frame_decide(seat, slot, 150, base + branch);
    ai_explain_add(seat, JIHAI);
  };

  // A single honour the seat has already discarded: no wait on it can win by ron.
  if (p.ai_flag / 10 != 1) {
    int32_t own[HAI_CODES];
    own_discard_flags(seat, own);
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
      const int32_t t = seat_tehai[seat].hai[slot];
      if (t < 31 || t > 37 || h.count(t) != 1 || a.may_discard[t] != 1 || a.dora_value[t] != 0 ||
          own[t] != 1)
        continue;
      choose(slot, BRANCH_FURITEN);
      ai_explain_add(seat, "　フリテン回避。既に捨てている1枚所持の字牌は優先的に捨てる");
      return;
    }
  }

  advice_lines(h);

  // The round wind while it is another seat's double wind, before that seat pairs it.
  if (value_class == 1) {
    const int32_t holder = (oya + bakaze) % 4;
    if (seat_yomi[holder].anpai[h.round_wind] != 1 && h.round_wind != h.seat_wind) {
      const int32_t slot = h.first_slot(h.round_wind, false);
      if (slot >= 0) {
        choose(slot, BRANCH_DOUBLE_WIND_OF_OTHER);
        if (seat_kawa[seat].count <= 6 && min_known <= 2) {
          ai_explain_add(seat, "・ダブ風は対象者が1枚でも手牌に残して打つ可能性が高い");
          ai_explain_add(seat, "　2枚になるとポンされるので、その前に捨ててしまう");
        }
        return;
      }
    }
  }

  // The other seats' winds, the next seat's first: a pon of it by the seat far from ours
  // costs us the fewest draws.
  for (int32_t i = 1; i <= 3; i++) {
    const int32_t wind = 31 + (h.seat_wind - 31 + i) % 4;
    const int32_t slot = h.first_slot(wind, true);
    if (slot < 0) continue;
    choose(slot, BRANCH_GUEST_WINDS);
    h.copies_lines();
    if (min_known >= 3 || h.keeping_singles() == 1) return;
    int32_t honours_held = 0;
    bool pairs = false;
    int32_t guest_singles = 0;
    for (int32_t t = 31; t <= 37; t++) {
      honours_held += h.count(t);
      if (h.count(t) >= 2) pairs = true;
      if (t <= 34 && t != h.seat_wind && t != h.round_wind && h.count(t) == 1) guest_singles++;
    }
    if (!pairs && honours_held >= 2) ai_explain_add(seat, "・オタ風から捨てていく");
    if (guest_singles >= 2) {
      ai_explain_add(seat, "・オタ風は自分から右回りの順に捨てていくといい");
      ai_explain_add(seat, "　右回りの順＝ポンされた時に、自分のツモから離れた順");
      ai_explain_add(seat, "　他家が1枚所持を想定し、対子になる前に捨ててしまう");
    }
    return;
  }

  // The green dragon first of the dragons: it is the one an all-green hand needs.
  if (const int32_t slot = h.first_slot(36, true); slot >= 0) {
    choose(slot, BRANCH_GREEN);
    h.copies_lines();
    if (h.keeping_singles() == 1) return;
    h.keep_own_wind_line();
    if (min_known < 4) {
      ai_explain_add(seat, "・他家の緑一色を意識するなら、三元牌は発から捨てる");
      ai_explain_add(seat, "　他家が1枚所持を想定し、対子になる前に捨ててしまう");
    }
    return;
  }

  // White, then red (the hand is sorted, so the first slot of either is the white).
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    const int32_t t = seat_tehai[seat].hai[slot];
    if ((t != 35 && t != 37) || !h.candidate(slot, t) || !h.class_fits(t)) continue;
    choose(slot, BRANCH_WHITE_RED);
    h.copies_lines();
    if (min_known >= 3 || h.keeping_singles() == 1) return;
    h.keep_own_wind_line();
    return;
  }

  // Any honour; the dora test is skipped once two of its copies are visible.
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    const int32_t t = seat_tehai[seat].hai[slot];
    if (t < 31 || t > 37 || !h.candidate(slot, t, 2) || !h.class_fits(t)) continue;
    choose(slot, BRANCH_ANY);
    if (t != h.seat_wind && h.count(h.seat_wind) == 1 && h.seat_wind == h.round_wind)
      ai_explain_add(seat, "・ダブ風はもう1枚引き、ポンして刻子を考え、残しておく");
    h.copies_lines();
    return;
  }
}
