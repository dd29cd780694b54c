// Rule 850: an iishanten hand without a head keeps a dora pair of a run-and-pair compound as its
// head and gives up the run tile at the other end, when the hand has a sanshoku or straight in
// prospect, or value of its own and exactly two clean ryanmen.
#include "ai/rules_shape/rules_shape.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// Giving up 1000 points for a riichi stick is out of the question, or would cost a place late
// in the match.
bool no_stick(int32_t seat) {
  const int32_t ten = seat_player[seat].ten;
  if (rule.hakoten == 1 && ten < 1000) return true;
  const bool late = (bakaze == 1 && (oya + 1) % 4 == chiicha) || bakaze >= 2;
  if (!late) return false;
  int32_t below = 0, below_after = 0;
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == seat) continue;
    if (seat_player[o].ten < ten) below++;
    if (seat_player[o].ten < ten - 1000) below_after++;
  }
  const int32_t place = 4 - below, place_after = 4 - below_after;
  return place <= 3 && place != place_after;
}

bool has_value(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  if (seat != oya) {
    bool behind_all = true;
    for (int32_t o = 0; o < SEATS; o++)
      if (o != seat && seat_player[seat].ten + 7700 >= seat_player[o].ten) behind_all = false;
    if (behind_all) return true;
  }
  if (a.yakuhai_sets > 0) return true;
  return rule.kuitan == 1 && a.yaochuu_count == 0 && a.yaochuu_naki == 0;
}

// One end of a suit (ranks 1 2 3, or mirrored 9 8 7) is ready for a run: all three held once,
// or two with the missing one hardly seen; `gap` also admits the middle one missing.
bool end_ready(int32_t suit, bool high, bool gap) {
  static constexpr count_window FULL = window("1 1 1 at 1-3");
  static constexpr count_window EDGE = window("1 1 0 at 1-3");
  static constexpr count_window GAP = window("1 0 1 at 1-3");
  const int32_t* n = ai_analysis.tehai_count;
  auto row = [high](const count_window& w) { return high ? mirror(w) : w; };
  auto seen = [suit, high](int32_t rank) {
    return suit_rank(seen_public, suit, high ? 10 - rank : rank);
  };
  if (suit_shows(n, suit, row(FULL))) return true;
  if (suit_shows(n, suit, row(EDGE)) && seen(3) <= 1) return true;
  return gap && suit_shows(n, suit, row(GAP)) && seen(2) <= 1;
}

bool sanshoku_prospect() {
  for (int32_t high = 0; high <= 1; high++) {
    int32_t suits = 0;
    for (int32_t suit = 0; suit < 3; suit++)
      if (end_ready(suit, high != 0, true)) suits++;
    if (suits == 3) return true;
  }
  return false;
}

bool straight_prospect() {
  static constexpr count_window MIDDLE = window("1 1 1 at 4-6");
  const ai_analysis_record& a = ai_analysis;
  const bool wide = a.yaochuu_count >= 3 || a.yaochuu_naki >= 1;
  for (int32_t suit = 0; suit < 3; suit++) {
    if (!suit_shows(a.tehai_count, suit, MIDDLE)) continue;
    const bool low = end_ready(suit, false, false), high = end_ready(suit, true, false);
    if (low && high) return true;
    if (wide && (low || high) && end_ready(suit, false, true) && end_ready(suit, true, true))
      return true;
  }
  return false;
}

// Bare ryanmen (0 0 1 1 0 0) whose waits are not furiten and not nearly gone.
int32_t clean_ryanmen(int32_t seat) {
  static constexpr count_window RYANMEN = window("0 0 1 1 0 0");
  const int32_t* safe = seat_yomi[seat].anpai;
  int32_t n = 0;
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t j = 2; j <= 7; j++) {
      if (!suit_shows_from(ai_analysis.tehai_count, suit, j - 2, RYANMEN)) continue;
      if (suit_rank(safe, suit, j - 1) == 1 || suit_rank(safe, suit, j + 2) == 1) continue;
      if (suit_rank(seen_public, suit, j - 1) + suit_rank(seen_public, suit, j + 2) > 3) continue;
      n++;
    }
  return n;
}

// A run-and-pair compound: the tile t at one end goes, the pair (at `pair`) stays as the head;
// the other tiles of the run (`clean`) must be neither dora nor red; a tile held at a `veto`
// offset joins the compound to more and refuses it.
struct head_case {
  count_window counts;
  int8_t rank_lo;
  int8_t rank_hi;
  int8_t pair;
  int8_t clean[2];
  int8_t veto[2];
  int16_t sub;
};
constexpr head_case mirror_head(const head_case& c, int16_t sub) {
  return {mirror(c.counts),
          static_cast<int8_t>(10 - c.rank_hi),
          static_cast<int8_t>(10 - c.rank_lo),
          static_cast<int8_t>(-c.pair),
          {static_cast<int8_t>(-c.clean[0]), static_cast<int8_t>(-c.clean[1])},
          {static_cast<int8_t>(-c.veto[0]), static_cast<int8_t>(-c.veto[1])},
          sub};
}
constexpr head_case PAIR_TWO_BELOW = {window("from t-3: 0, 2, 1, 1, 0"), 3, 9, -2, {-1, 0},
                                      {-4, 2}, 0};
constexpr head_case PAIR_JUST_BELOW = {window("from t-3: 0, 1, 2, 1, 0"), 3, 9, -1, {-2, 0},
                                       {-4, 2}, 20};
constexpr head_case HEAD_CASES[] = {
    PAIR_TWO_BELOW,
    mirror_head(PAIR_JUST_BELOW, 10),  // pair just above
    PAIR_JUST_BELOW,
    mirror_head(PAIR_TWO_BELOW, 30),  // pair two above
};

}  // namespace

void ai_rule_850_dora_toitsu_as_atama(int32_t code_offset, int32_t unused) {
  (void)unused;
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const tehai& h = seat_tehai[seat];
  if (seat_player[seat].naki_count >= 3 || a.shanten_best != 1 || a.toitsu_count >= 1) return;
  if (rule.ryanhan_shibari == 1 && honba >= 5) return;

  const bool l = no_stick(seat);
  const bool y = has_value(seat);
  const bool s = sanshoku_prospect();
  const bool i = straight_prospect();
  if (!y && !s && !i) return;
  if (!s && !i) {
    if (a.shape_penchan >= 1 || a.shape_single >= 1) return;
    if (clean_ryanmen(seat) != 2) return;
  }

  auto dora_or_red = [&](int32_t t, int32_t k) {
    return hai_near(a.dora_value, t, k) > 0 || hai_near(a.aka_held, t, k) == 1;
  };
  // From the middle of the suit outward: the 5s, then 4 and 6, ... 1 and 9.
  for (int32_t ring = 5; ring >= 1; ring--) {
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
      const int32_t t = h.hai[slot];
      if (!is_tile_code(t) || t > 30) continue;
      const int32_t r = t % 10;
      if (r != ring && r != 10 - ring) continue;
      if (a.may_discard[t] != 1 || a.shanten_after[slot] != a.shanten_best) continue;
      for (const head_case& c : HEAD_CASES) {
        if (r < c.rank_lo || r > c.rank_hi || !window_holds(a.tehai_count, t, c.counts)) continue;
        if (!(hai_near(a.dora_value, t, c.pair) > 0 || l)) continue;
        if (dora_or_red(t, c.clean[0]) || dora_or_red(t, c.clean[1])) continue;
        if (hai_near(a.tehai_count, t, c.veto[0]) > 0 || hai_near(a.tehai_count, t, c.veto[1]) > 0)
          continue;
        frame_decide(seat, slot, 850 + code_offset, c.sub);
        if (!l)
          frame_explain(seat, "・イーシャンテン、頭がない、順子と対子の複合で対子がドラ",
                        "　テンパイまでの受け入れ牌数は悪くなるが、ドラは頭で考える");
        return;
      }
    }
  }
}
