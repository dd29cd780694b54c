// The all-simples plan and the value-tile plan.
//
// Tanyao commits without keeping anything (every tile stays discardable) once the hand has
// few terminals and honours and no shape that needs them; modes 1 and 2 take it later for a
// win that makes first place or carries dora. The value-tile plan keeps a live value pair
// while the hand has no value set yet; mode 0 takes a value-tile hand, mode 1 one that lifts
// the seat at the end of the match, mode 2 one with dora.
#include "ai/base/explain.h"
#include "ai/plan/plan_contract.h"
#include "ai/plan/plan_terms.h"
#include "ai/plan/plans.h"
#include "core/tile.h"
#include "state/settings.h"

namespace {

// The hand counts that every window and suit test in this file reads; ai_plan_yakuhai passes the
// same array directly as a.tehai_count.
const int32_t* counts() { return ai_analysis.tehai_count; }

// ---- Tanyao, mode 2: plans whose own tiles the dora would not improve ----

// The tiles of the sanshoku of n that are there: 3 for a suit with a chi of the run, else 1 per
// run tile held.
int32_t sanshoku_tiles_there(int32_t seat, int32_t n) {
  int32_t total = 0;
  for (int32_t s = 0; s < 3; s++) {
    // A chi meld on the run starting at n counts as all three tiles of that suit, so that suit's
    // hand counts are skipped. Example: a chi of 2-3-4 in suit 0, all of 2, 3 and 4 held in suit
    // 1, and no 4 in suit 2 gives 3 + 3 + 2 = 8 for n = 2.
    if (plan_has_meld(seat, s * 10 + n, NAKI_CHI)) {
      total += 3;
      continue;
    }
    // Each rank adds at most 1 however many copies are held, so the total stays within 0-9.
    for (int32_t k = 0; k < 3; k++) total += plan_c(s, n + k) >= 1;
  }
  return total;
}

// The same count over the runs 1, 4 and 7 of one suit.
int32_t ittsu_tiles_there(int32_t seat, int32_t suit) {
  int32_t total = 0;
  for (int32_t n : {1, 4, 7}) {
    if (plan_has_meld(seat, suit * 10 + n, NAKI_CHI)) {
      total += 3;
      continue;
    }
    for (int32_t k = 0; k < 3; k++) total += plan_c(suit, n + k) >= 1;
  }
  return total;
}

// True when any terminal or honour kind has two or more copies in hand. mode2_declines only asks
// this of a chiitoi plan with five pair kinds.
bool some_yaochuu_held_twice() {
  for (int32_t t : YAOCHUU_KINDS)
    if (plan_count(t) >= 2) return true;
  return false;
}

// Returns true when mode 2 should leave the current plan alone. That happens when the plan is
// complete or nearly complete on its own tiles, when open tanyao is off, when the plan is one of
// the four honour-bound yaku, or when meld dora plus connected tanyao dora come to 2 or less.
bool mode2_declines(int32_t seat) {
  const player& p = seat_player[seat];
  const int32_t yaku = p.ai_yaku, sub = p.ai_yaku_sub;
  if (yaku == AI_YAKU_SANSHOKU && sub >= 1 && sub <= 7) {
    const int32_t there = sanshoku_tiles_there(seat, sub);
    // Runs 1-2-3 and 7-8-9 hold a terminal, so for them 8 of 9 tiles already declines. Example:
    // sub = 7 with 8 there returns true, while sub = 4 with 8 there goes on.
    if (there == 9) return true;
    if ((sub == 1 || sub == 7) && there == 8) return true;
  }
  if (yaku == AI_YAKU_ITTSU && sub >= 0 && sub <= 2) {
    const int32_t there = ittsu_tiles_there(seat, sub);
    if (there == 9) return true;
    // For ittsu, 8 of 9 declines only when the suit's 1 and 9 are both held.
    if (plan_c(sub, 1) >= 1 && plan_c(sub, 9) >= 1 && there == 8) return true;
  }
  if (yaku == AI_YAKU_CHIITOI && ai_analysis.toitsu_kinds == 5 && some_yaochuu_held_twice()) return true;
  if (yaku == AI_YAKU_SOMETE) {
    bool one_suit = true;
    // Only number tiles (codes below 30) are checked against suit sub; honours and codes that are
    // not tiles never break one_suit.
    for (int32_t t : seat_tehai[seat].hai)
      if (is_tile_code(t) && t < 30 && t / 10 != sub) one_suit = false;
    if (one_suit) return true;
  }
  if (rule.kuitan == 0) return true;
  if (yaku == AI_YAKU_KOKUSHI || yaku == AI_YAKU_SANGEN || yaku == AI_YAKU_TSUUIISOU || yaku == AI_YAKU_SUUSHII)
    return true;
  // Example: 1 meld dora and 2 connected dora make 3, which is above 2, so mode 2 goes on to the
  // refusal tests.
  return seat_naki[seat].dora_count + plan_connected_dora_tanyao(seat) <= 2;
}

// ---- Tanyao: hands that need their terminals and honours ----

bool value_pair_seen_at_most_once(int32_t seat) {
  // True for a value tile held exactly twice with at most one copy seen in public.
  for (int32_t t : plan_value_tiles(seat).hai)
    if (plan_count(t) == 2 && plan_seen_public(t) <= 1) return true;
  return false;
}

bool value_pair_is_dora(int32_t seat) {
  for (int32_t t : plan_value_tiles(seat).hai)
    if (plan_count(t) == 2 && plan_is_dora(t)) return true;
  return false;
}

bool open_hand_keeps_value_pair(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  // Any one of these keeps the pair: two live value pairs, a value pair that is dora, or four or
  // more terminals and honours.
  if (a.yakuhai_toitsu_live >= 2 || value_pair_is_dora(seat) || a.yaochuu_count >= 4) return true;
  // 1-2-3 held with the 4 absent, or 7-8-9 held with the 6 absent, in any suit.
  if (hand_shows(counts(), window("1 1 1 0 at 1-4, or mirrored"))) return true;
  static constexpr count_window OPEN_46 = window("0 1 1 0 at 1-4");
  for (int32_t s = 0; s < 3; s++) {
    // The window matches 2-3 held with 1 and 4 absent, and the test needs two or more 4s seen; the
    // mirror matches 7-8 held with 6 and 9 absent and looks at the 6.
    if (suit_shows(counts(), s, OPEN_46) && plan_seen_public(s * 10 + 4) >= 2) return true;
    if (suit_shows(counts(), s, mirror(OPEN_46)) && plan_seen_public(s * 10 + 6) >= 2) return true;
  }
  return false;
}

// 1+ 1+ 1+ 1 1+ 1+ 0 0 at 1-8 whose counts at 1-6 add up to 7 or less (or read from the 9).
bool long_run_from_an_end() {
  static constexpr count_window RUN = window("1+ 1+ 1+ 1 1+ 1+ 0 0 at 1-8, or mirrored");
  for (int32_t s = 0; s < 3; s++) {
    if (suit_shows_from(counts(), s, 1, RUN)) {
      int32_t sum = 0;
      // The pattern needs at least 6 tiles over ranks 1-6, so a sum of 7 or less allows one extra
      // copy at most. Counts 1 1 1 1 2 1 sum to 7 and refuse; 1 2 1 1 2 1 sum to 8 and do not.
      for (int32_t n = 1; n <= 6; n++) sum += plan_c(s, n);
      if (sum <= 7) return true;
    }
    const count_window m = mirror(RUN);
    // The mirrored window is read from its own start rank, and its sum covers ranks 4-9.
    if (suit_shows_from(counts(), s, m.start, m)) {
      int32_t sum = 0;
      for (int32_t n = 4; n <= 9; n++) sum += plan_c(s, n);
      if (sum <= 7) return true;
    }
  }
  return false;
}

// 0 1 1 0 0 at 1-5 with at most two of the 1 in sight (read from the 9: of the 9), counted
// over the suits and both ends.
int32_t edge_partials_with_live_end() {
  static constexpr count_window P = window("0 1 1 0 0 at 1-5");
  int32_t n = 0;
  for (int32_t s = 0; s < 3; s++) {
    if (suit_shows(counts(), s, P) && plan_seen_public(s * 10 + 1) <= 2) n++;
    if (suit_shows(counts(), s, mirror(P)) && plan_seen_public(s * 10 + 9) <= 2) n++;
  }
  return n;
}

// Counts terminal and honour kinds held exactly twice with at most one copy seen in public;
// tanyao_refused refuses only when the count is exactly 2.
int32_t yaochuu_pairs_seen_at_most_once() {
  int32_t n = 0;
  for (int32_t t : YAOCHUU_KINDS) n += plan_count(t) == 2 && plan_seen_public(t) <= 1;
  return n;
}

bool yaochuu_pair_is_dora() {
  for (int32_t t : YAOCHUU_KINDS)
    if (plan_count(t) == 2 && plan_is_dora(t)) return true;
  return false;
}

// True when any other seat's yomi record marks one of the honours 31-37 with kikenhai 1.
bool honour_marked_dangerous(int32_t seat) {
  for (int32_t k = 1; k < SEATS; k++)
    for (int32_t t = 31; t <= 37; t++)
      if (seat_yomi[(seat + k) % SEATS].kikenhai[t] == 1) return true;
  return false;
}

// True for a chi that starts at 4 in a suit whose 1, 2, 3, 7, 8 and 9 are each held in hand.
bool chi_456_with_both_ends(int32_t seat) {
  for (int32_t s = 0; s < 3; s++) {
    if (!plan_has_meld(seat, s * 10 + 4, NAKI_CHI)) continue;
    bool all = true;
    for (int32_t n : {1, 2, 3, 7, 8, 9}) all = all && plan_c(s, n) >= 1;
    if (all) return true;
  }
  return false;
}

int32_t loose_edge_shapes() {
  // Adds up what hand_matches returns for three shapes: 1-2 with 3 and 4 absent, 1 and 3 with 2, 4
  // and 5 absent, and exactly two 1s with 2 and 3 absent, each also mirrored. Every honour held
  // exactly twice adds 1 more.
  int32_t n = hand_matches(counts(), window("1 1 0 0 at 1-4, or mirrored")) +
              hand_matches(counts(), window("1 0 1 0 0 at 1-5, or mirrored")) +
              hand_matches(counts(), window("2 0 0 at 1-3, or mirrored"));
  for (int32_t t = 31; t <= 37; t++) n += plan_count(t) == 2;
  return n;
}

// The tests run in order and the first one that holds refuses; open hands stop at the chi test.
// Example: a closed hand at 1-shanten with yc = 3 is refused at the yc >= 3 test, while one with
// yc = 2 passes it and goes on to the shape tests.
bool tanyao_refused(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const bool closed = plan_closed(seat);
  const int32_t best = a.shanten_best, yc = a.yaochuu_count, blocks = a.block_count;
  if (closed && best == 1 && yc <= 1) return true;
  if (!closed && rule.kuitan == 0) return true;
  if (a.yaochuu_naki > 0) return true;
  if (closed && honour_marked_dangerous(seat)) return true;
  if (!closed && yc >= 3 && value_pair_seen_at_most_once(seat) && open_hand_keeps_value_pair(seat)) return true;
  if (a.yakuhai_toitsu_live >= 2) return true;
  if (closed && best == 1 && yc >= 3) return true;
  if (closed && best == 2 && yc >= 4) return true;
  // Five or more terminals and honours refuse at any shanten, open or closed.
  if (yc >= 5) return true;
  if (!closed) return chi_456_with_both_ends(seat);
  // Closed hands only from here.
  if (hand_shows(counts(), window("1+ 1+ 1+ 0 at 1-4, or mirrored"))) return true;
  for (int32_t t : YAOCHUU_KINDS)
    if (plan_count(t) >= 3) return true;
  if (long_run_from_an_end()) return true;
  if (hand_shows(counts(), window("exactly 1 1 1 1 1 0 1 0 1 at 1-9, or mirrored"))) return true;
  if (hand_shows(counts(), window("exactly 1 1 1 1 1 0 0 1 1 at 1-9, or mirrored"))) return true;
  // Two or more 2-3 or 7-8 partials whose outer end has at most two copies seen.
  if (edge_partials_with_live_end() >= 2) return true;
  if (blocks <= 5) {
    if (hand_shows(counts(), window("1 2 2 1 0 0 at 1-6, or mirrored"))) return true;
    if (hand_shows(counts(), window("1 1 2 1 0 0 at 1-6, or mirrored"))) return true;
    if (hand_shows(counts(), window("1 1 1 1 1 0 0 at 1-7, or mirrored"))) return true;
  }
  // The window reads the same backwards, so it needs no mirror: 2-3 and 7-8 of one suit around two
  // or more 5s.
  if ((blocks <= 5 || yc >= 2) && hand_shows(counts(), window("0 1 1 0 2+ 0 1 1 0 at 1-9"))) return true;
  if (yaochuu_pairs_seen_at_most_once() == 2) return true;
  if (yaochuu_pair_is_dora()) return true;
  if ((best == 1 || blocks == 5) && (hand_shows(counts(), window("2+ 1 0 0 at 1-4, or mirrored")) ||
                                     hand_shows(counts(), window("2+ 0 1 0 0 at 1-5, or mirrored"))))
    return true;
  return loose_edge_shapes() >= 2;
}

// True only for a closed hand holding exactly one copy each of the round wind and the three
// dragons, every one of them dora and none seen in public. Mode 0 then leaves tanyao alone.
bool mode0_four_lone_value_dora(int32_t seat) {
  if (!plan_closed(seat)) return false;
  for (int32_t t : {round_wind_hai(), int32_t{HAI_HAKU}, int32_t{HAI_HATSU}, int32_t{HAI_CHUN}})
    if (plan_count(t) != 1 || !plan_is_dora(t) || plan_seen_public(t) != 0) return false;
  return true;
}

}  // namespace

// Modes outside 0-2 return without committing. Every mode that gets through its own gate must also
// pass tanyao_refused before either commit below.
void ai_plan_tanyao(int32_t seat, int32_t mode) {
  const ai_analysis_record& a = ai_analysis;
  player& p = seat_player[seat];
  // A hand already on tanyao, or already holding a value set, is left as it is in every mode.
  if (p.ai_yaku == AI_YAKU_TANYAO || a.yakuhai_sets >= 1) return;
  if (mode == 0) {
    if (mode0_four_lone_value_dora(seat)) return;
  } else if (mode == 1) {
    if (rule.kuitan == 0 || p.ai_yaku == AI_YAKU_KOKUSHI) return;
    // Tanyao's own han plus meld dora plus connected dora. For example 1 + 1 + 1 = 3 han reads
    // 3900 for a non-dealer, and that win must then lift the seat above 30000 and above every
    // other seat.
    const int32_t han = 1 + seat_naki[seat].dora_count + plan_connected_dora_tanyao(seat);
    if (!plan_all_last() || !plan_win_secures_first(seat, plan_han_points(seat, han))) return;
  } else if (mode == 2) {
    if (mode2_declines(seat)) return;
  } else {
    return;
  }
  if (tanyao_refused(seat)) return;

  // A closed hand with one terminal or honour pair to give up: tanyao in mind, not yet for sure.
  if (plan_closed(seat) && a.yaochuu_count == 2 && rule.kuitan == 1 && a.block_count >= 5 && a.toitsu_count >= 2) {
    int32_t pair = 0;
    for (int32_t t : YAOCHUU_KINDS)
      if (plan_count(t) == 2 && a.dora_value[t] == 0) {
        pair = t;
        break;
      }
    bool every_slot_best = pair != 0;
    for (int32_t i = 0; i < TEHAI_SLOTS && pair != 0; i++)
      if (seat_tehai[seat].hai[i] == pair && a.shanten_after[i] != a.shanten_best) every_slot_best = false;
    if (every_slot_best) {
      // A round wind, or a code from HAI_HAKU up, with no copy seen commits with sub 0; any other
      // pair commits with sub 1.
      const bool live_value = (pair == round_wind_hai() || pair >= HAI_HAKU) && plan_seen_public(pair) == 0;
      ai_plan_commit(seat, AI_YAKU_TANYAO, live_value ? 0 : 1);
      ai_explain_add(seat, "・断ヤオを意識しつつ、打っていく");
      ai_explain_add(seat, "　5ブロック以上、ヤオチュウ牌の対子を落とせば断ヤオが狙える");
      ai_may_discard_reset();
      return;
    }
  }
  ai_plan_commit(seat, AI_YAKU_TANYAO, 0);
  ai_explain_add(seat, "・断ヤオを狙いつつ、打っていく");
  if (plan_closed(seat)) ai_explain_add(seat, "　門前は断ヤオより牌効率を重視し、立直を考えてもいい");
  ai_may_discard_reset();
}

namespace {

// True for a value tile that is dora and held two or more times; ai_plan_yakuhai lets this take a
// hand away from open tanyao.
bool value_dora_held_twice(int32_t seat) {
  for (int32_t t : plan_value_tiles(seat).hai)
    if (plan_count(t) >= 2 && plan_is_dora(t)) return true;
  return false;
}

// Value tiles held exactly twice that can still come (a double wind counted once).
int32_t live_value_pairs(int32_t seat) {
  int32_t n = 0;
  for (int32_t t = 31; t <= 37; t++) {
    if (!plan_is_value_tile(seat, t) || plan_count(t) != 2) continue;
    // plan_value_tiles can list a double wind twice, but this loop walks codes 31-37 once each. A
    // pair counts while seen_self is under 4, or when it is the tile under call evaluation.
    n += plan_seen_self(t) < 4 || (ai_naki_eval == 1 && ai_naki_hai == t);
  }
  return n;
}

// True when any number tile is held once with neither neighbour held.
bool lone_number_single() {
  for (int32_t t = 1; t < 30; t++)
    if (plan_count(t) == 1 && plan_isolated(t)) return true;
  return false;
}

// Keeps the live value pairs while the hand has no value set; the plan stands either way.
void mark_value_pairs(int32_t seat) {
  // The reset comes first so that only the pairs below end up marked 0 (not discardable). With a
  // value set already in hand, nothing is kept.
  ai_may_discard_reset();
  if (ai_analysis.yakuhai_sets == 0)
    for (int32_t t : plan_value_tiles(seat).hai)
      if (plan_count(t) == 2 && plan_seen_self(t) < 4) ai_analysis.may_discard[t] = 0;
  ai_plan_marking_stands(seat);
}

// Each test that holds overwrites sub, so the last passing test decides the value. S sets and L
// live pairs give S + L/2; for example S = 0 and L = 3 give 1.
bool mode0_choose(int32_t seat, int32_t& sub) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  const int32_t S = a.yakuhai_sets, L = live_value_pairs(seat);
  bool chosen = false;
  auto choose = [&](int32_t v) {
    chosen = true;
    sub = v;
  };
  if (seat_naki[seat].yakuhai_count > 0) choose(seat_naki[seat].yakuhai_count);
  if (S >= 1) choose(S);
  // One set or live pair is enough when the seat's own dora bring S + L + dora_own to 3.
  if (S + L >= 1 && S + L + a.dora_own >= 3) choose(S + L / 2);
  if (S + L >= 2) choose(S + L / 2);
  if (p.ai_agari_first == 1 && S + L >= 1) choose(S + L / 2);
  // Example: one kyoutaku and three honba make 1000 + 900 = 1900, which passes.
  if (kyoutaku * 1000 + honba * 300 >= 1900 && S + L >= 1) choose(S + L / 2);
  // S is 0 here, so L / 2 equals the S + L/2 the other tests use.
  if (ai_naki_eval == 1 && S == 0 && L >= 1 && plan_is_value_tile(seat, ai_naki_hai) && plan_count(ai_naki_hai) == 2 &&
      plan_seen_self(ai_naki_hai) == 4)
    choose(L / 2);
  if (plan_win_passes_a_seat(seat, 1000) && S + L >= 1) choose(S + L / 2);
  return chosen;
}

}  // namespace

// Each mode that commits then marks the pairs to keep, except when mode 0's stance exit returns
// first. sets_sub halves the live pairs: 1 set and 3 live pairs give 1 + 1 = 2.
void ai_plan_yakuhai(int32_t seat, int32_t mode) {
  const ai_analysis_record& a = ai_analysis;
  player& p = seat_player[seat];
  if (p.ai_yaku == AI_YAKU_YAKUHAI) return;
  // An open-tanyao hand with one live value pair and no value dora stays tanyao.
  if (rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO && a.yakuhai_sets == 0 && a.yakuhai_toitsu_live == 1 &&
      !value_dora_held_twice(seat))
    return;
  const int32_t sets_sub = a.yakuhai_sets + a.yakuhai_toitsu_live / 2;
  if (mode == 0) {
    if (p.ai_yaku != AI_YAKU_NONE) return;
    // A closed hand left to tanyao instead: two terminals or honours, none called, six or more
    // blocks, open tanyao on, no 2-3 or 7-8 edge partial and no isolated number single.
    if (plan_closed(seat) && a.yaochuu_count == 2 && a.yaochuu_naki == 0 && a.block_count >= 6 && rule.kuitan == 1 &&
        !hand_shows(a.tehai_count, window("0 1 1 0 0 at 1-5, or mirrored")) && !lone_number_single())
      return;
    int32_t sub = 0;
    if (!mode0_choose(seat, sub)) return;
    ai_plan_commit(seat, AI_YAKU_YAKUHAI, sub);
    if (ai_plan_stance_exit(seat)) return;
    mark_value_pairs(seat);
  } else if (mode == 1) {
    if (p.ai_yaku == AI_YAKU_KOKUSHI) return;
    if (a.yakuhai_sets < 1 && a.yakuhai_toitsu_live < 2) return;
    // Example: sets_sub 1 and 2 meld dora make 3 han, which reads 3900 for a non-dealer and 5800
    // for the dealer.
    const int32_t han = sets_sub + seat_naki[seat].dora_count;
    if (!plan_all_last() || !plan_win_passes_a_seat(seat, plan_han_points(seat, han))) return;
    ai_plan_commit(seat, AI_YAKU_YAKUHAI, sets_sub);
    mark_value_pairs(seat);
  } else if (mode == 2) {
    const int32_t yaku = p.ai_yaku;
    if (yaku == AI_YAKU_CHIITOI && a.toitsu_kinds == 5 && a.yakuhai_sets == 0) return;
    if (yaku == AI_YAKU_KOKUSHI || yaku == AI_YAKU_SANGEN || yaku == AI_YAKU_TSUUIISOU || yaku == AI_YAKU_SUUSHII)
      return;
    if (yaku == AI_YAKU_ROUTOU && p.ai_yaku_sub == 1) return;
    bool chosen = false;
    if (a.yakuhai_toitsu_live >= 1) {
      for (int32_t t : plan_value_tiles(seat).hai)
        if (plan_is_dora(t) && plan_count(t) == 2 && plan_seen_public(t) <= 1) chosen = true;
    }
    if (a.yakuhai_sets >= 1 || a.yakuhai_toitsu_live >= 2) {
      const int32_t v = a.yakuhai_sets + seat_naki[seat].dora_count + plan_connected_dora_yakuhai(seat);
      // v adds sets, meld dora and connected dora. A value of 4 or more always chooses; 3 chooses
      // for the dealer, or when 3900 more points passes some seat.
      if (v >= 4 || (v >= 3 && (seat == oya || plan_win_passes_a_seat(seat, 3900)))) chosen = true;
    }
    if (!chosen) return;
    ai_plan_commit(seat, AI_YAKU_YAKUHAI, sets_sub);
    mark_value_pairs(seat);
  }
}
