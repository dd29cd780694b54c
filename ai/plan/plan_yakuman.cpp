// The yakuman plans: three dragons, four winds, all honours, all terminals (and honours), and
// four concealed triplets. Each stands aside for its own target chosen earlier, chooses when
// the members are there and still available, and keeps them.
#include "ai/base/explain.h"
#include "ai/plan/plan_contract.h"
#include "ai/plan/plan_terms.h"
#include "ai/plan/plans.h"
#include "core/tile.h"

namespace {

int32_t c(int32_t s, int32_t n) { return plan_c(s, n); }
int32_t tile(int32_t s, int32_t n) { return s * 10 + n; }

// True when t is the tile recorded in any of the seat's four meld slots, so a meld of kind t
// counts however many copies it holds.
bool melded(int32_t seat, int32_t t) {
  const naki& m = seat_naki[seat];
  for (int32_t j = 0; j < 4; j++)
    if (m.hai[j] == t) return true;
  return false;
}

// A member the seat has not melded whose copies are gone, or nearly.
bool dead_member(int32_t t) {
  // s is what this seat has seen of t and h what it holds; with s = 4 and h = 1 the member is
  // dead, while s = 3 with h = 1 is not.
  const int32_t s = plan_seen_self(t), h = plan_count(t);
  return (s == 4 && h < 2) || (s == 3 && h == 0);
}
// Stricter than dead_member: seeing four needs three in hand, three needs two, two needs one. For
// example, s = 3 and h = 1 is hard but not dead.
bool hard_member(int32_t t) {
  const int32_t s = plan_seen_self(t), h = plan_count(t);
  if (ai_naki_eval == 1 && ai_naki_hai == t && h == 2) return false;  // its pon is being weighed
  return (s == 4 && h < 3) || (s == 3 && h < 2) || (s == 2 && h == 0);
}

// The availability tests over the members not melded: false when one is dead or two are hard.
bool members_available(int32_t seat, int32_t lo, int32_t hi) {
  // Melded members are skipped. The first dead member ends the test, and hard members only reject
  // in pairs: with 35 melded and both 36 and 37 hard, hard reaches 2 and the result is false.
  int32_t hard = 0;
  for (int32_t t = lo; t <= hi; t++) {
    if (melded(seat, t)) continue;
    if (dead_member(t)) return false;
    hard += hard_member(t);
  }
  return hard < 2;
}

// A member not melded, held less than twice, that the seat itself threw earlier.
bool member_in_own_river(int32_t seat, int32_t lo, int32_t hi) {
  const kawa& k = seat_kawa[seat];
  for (int32_t t = lo; t <= hi; t++) {
    // Members held twice or more are skipped, so a discarded copy of a held pair does not block
    // the plan.
    if (melded(seat, t) || plan_count(t) >= 2) continue;
    // The scan stops at 32 entries even when count is larger.
    for (int32_t i = 0; i < k.count && i < 32; i++)
      if (k.hai[i] == t) return true;
  }
  return false;
}

// True when any number suit holds at least one copy each of n, n + 1 and n + 2. Here n runs only
// to 7, so n + 2 stays within 9.
bool has_run() {
  for (int32_t s = 0; s < 3; s++)
    for (int32_t n = 1; n <= 7; n++)
      if (c(s, n) >= 1 && c(s, n + 1) >= 1 && c(s, n + 2) >= 1) return true;
  return false;
}

// Kinds held twice or three times (or three times only).
void keep_sets(int32_t lo_count) {
  // Four copies are never kept here, so a kind held four times stays discardable in every pass.
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && plan_count(t) >= lo_count && plan_count(t) <= 3) ai_analysis.may_discard[t] = 0;
}

// The number suit that holds strictly more concealed tiles than each other (a suit with a
// number meld counts 99); -1 when none does.
int32_t largest_suit(int32_t seat) {
  // Only strict leadership counts. Concealed counts 5, 5, 3 give -1, and two suits with number
  // melds both read 99 and also tie.
  int32_t size[3];
  for (int32_t s = 0; s < 3; s++) size[s] = ai_analysis.suit_count[s];
  const naki& m = seat_naki[seat];
  for (int32_t j = 0; j < 4; j++)
    if (plan_is_number(m.hai[j])) size[m.hai[j] / 10] = 99;
  for (int32_t s = 0; s < 3; s++)
    if (size[s] > size[(s + 1) % 3] && size[s] > size[(s + 2) % 3]) return s;
  return -1;
}

// The two mark passes of the dragon and wind plans: the members (with the sub's extras), then
// the members alone.
void mark_members(int32_t seat, int32_t lo, int32_t hi, const char* first_line, const char* second_line) {
  // Reads ai_yaku_sub, so it must run after ai_plan_commit has stored the sub. If
  // ai_may_discard_accepts rejects both passes, the mask is reset and the plan restricts nothing.
  const int32_t sub = seat_player[seat].ai_yaku_sub;
  for (int32_t pass = 0; pass < 2; pass++) {
    ai_may_discard_reset();
    for (int32_t t = lo; t <= hi; t++)
      if (!melded(seat, t) && plan_count(t) < 4) ai_analysis.may_discard[t] = 0;
    if (pass == 0 && sub == AI_YAKU_TOITOI) keep_sets(2);
    if (pass == 0 && sub == AI_YAKU_SOMETE) {
      const int32_t s = largest_suit(seat);
      if (s >= 0)
        for (int32_t n = 1; n <= 9; n++) ai_analysis.may_discard[tile(s, n)] = 0;
    }
    if (ai_may_discard_accepts(seat)) {
      ai_explain_add(seat, pass == 0 ? first_line : second_line);
      return;
    }
  }
  ai_may_discard_reset();
}

}  // namespace

void ai_plan_sangen(int32_t seat, int32_t /*unused*/) {
  const ai_analysis_record& a = ai_analysis;
  player& p = seat_player[seat];
  // Also gives way to kokushi.
  if (p.ai_yaku == AI_YAKU_SANGEN || p.ai_yaku == AI_YAKU_KOKUSHI) return;
  // A member counts as a set when it is melded or held three times or more.
  auto has_set = [&](int32_t t) { return melded(seat, t) || plan_count(t) >= 3; };
  // When somete is already the plan and only one member is a set, the plan stops if the other two
  // members total at most two tiles and a held number tile lies outside the suit numbered
  // ai_yaku_sub.
  if (p.ai_yaku == AI_YAKU_SOMETE) {
    int32_t sets = 0, others = 0;
    for (int32_t t = 35; t <= 37; t++) sets += has_set(t);
    if (sets == 1) {
      for (int32_t t = 35; t <= 37; t++)
        if (!has_set(t)) others += plan_count(t);
      if (others <= 2)
        for (int32_t t : seat_tehai[seat].hai)
          if (plan_is_number(t) && t / 10 != p.ai_yaku_sub) return;
    }
  }
  // One member with two copies discarded publicly ends the plan.
  for (int32_t t = 35; t <= 37; t++)
    if (!melded(seat, t) && plan_seen_public(t) >= 2) return;
  if (!members_available(seat, 35, 37)) return;
  // DT counts tiles toward the members with a set as 3, DS counts sets and DP counts pairs. For
  // example, 35 as a set, 36 as a pair and 37 absent give DT 5, DS 1, DP 1.
  int32_t DT = 0, DS = 0, DP = 0;
  for (int32_t t = 35; t <= 37; t++) {
    if (has_set(t)) {
      DT += 3;
      DS++;
    } else {
      DT += plan_count(t);
      DP += plan_count(t) == 2;
    }
  }
  // A set plus a single (DT 4, DS + DP 1) stops here; two pairs (DT 4, DP 2) go on.
  if (DT < 5 && DS + DP < 2) return;
  // The case of one set and two singles goes on only for a slow hand: shanten_best of 3 or more
  // with at most three blocks, or with four blocks and some single copy among 31-34.
  if (DT == 5 && DS == 1 && DP == 0) {
    bool wind_single = false;
    for (int32_t t = 31; t <= 34; t++) wind_single = wind_single || plan_count(t) == 1;
    if (!(a.shanten_best >= 3 && (a.block_count <= 3 || (a.block_count == 4 && wind_single)))) return;
  }
  if (member_in_own_river(seat, 35, 37)) return;
  // Without a set, the hand must hold at least one copy of every member.
  if (DS == 0 && !(plan_count(35) >= 1 && plan_count(36) >= 1 && plan_count(37) >= 1)) return;
  if (plan_closed(seat)) {
    int32_t twice = 0, none = 0;
    for (int32_t t = 35; t <= 37; t++) {
      twice += plan_count(t) == 2;
      none += plan_count(t) == 0;
    }
    // For a closed hand with two member pairs and one absent member, five or more kinds held twice
    // (the member pairs included) end the plan.
    if (twice == 2 && none == 1) {
      int32_t kinds = 0;
      for (int32_t t = 1; t < HAI_CODES; t++) kinds += is_tile_code(t) && plan_count(t) >= 2;
      if (kinds >= 5) return;
    }
  }
  // With a member as the only meld and some member held once, exactly four live pairs among codes
  // 1-34 end the plan.
  if (p.naki_count == 1 && (melded(seat, 35) || melded(seat, 36) || melded(seat, 37)) &&
      (plan_count(35) == 1 || plan_count(36) == 1 || plan_count(37) == 1)) {
    int32_t live_pairs = 0;
    for (int32_t t = 1; t <= 34; t++) live_pairs += is_tile_code(t) && plan_count(t) == 2 && plan_seen_self(t) < 4;
    if (live_pairs == 4) return;
  }
  // Near tenpai the members must score 6, with a set counting 3. Two sets pass, and set, pair and
  // single pass, but set and pair (5) stops.
  if (a.shanten_best <= 1) {
    int32_t score = 0;
    for (int32_t t = 35; t <= 37; t++) score += has_set(t) ? 3 : plan_count(t);
    if (score < 6) return;
  }
  // The sub starts as the plan chosen before, so the earlier target is remembered.
  int32_t sub = p.ai_yaku;
  if (sub != AI_YAKU_SOMETE) {
    int32_t L = 0, S = 0;
    for (int32_t t = 1; t < HAI_CODES; t++) {
      if (!is_tile_code(t)) continue;
      // L counts pairs with at most one copy seen publicly, and S counts triplets plus pon or kan
      // melds. Any chi or held run cancels both.
      L += plan_count(t) == 2 && plan_seen_public(t) <= 1;
      S += plan_count(t) >= 3;
    }
    S += plan_pon_kan_melds(seat);
    if (plan_has_chi(seat) || has_run()) L = S = 0;
    if (L + S >= 4 && S >= 1) sub = AI_YAKU_TOITOI;
  }
  // With all three members already sets, no sub is kept.
  if (DS == 3) sub = 0;
  ai_plan_commit(seat, AI_YAKU_SANGEN, sub);
  if (ai_plan_stance_exit(seat)) return;
  mark_members(seat, 35, 37, "・小三元、大三元を狙いつつ、打っていく", "・小三元、大三元を狙いつつ、打っていく");
}

void ai_plan_suushii(int32_t seat, int32_t /*unused*/) {
  player& p = seat_player[seat];
  if (p.ai_yaku == AI_YAKU_SUUSHII || p.ai_yaku == AI_YAKU_KOKUSHI) return;
  // The availability tests run before any counting, so one dead wind ends the plan at once.
  if (!members_available(seat, 31, 34)) return;
  if (member_in_own_river(seat, 31, 34)) return;
  int32_t winds = 0;
  // A wind counts when it is melded or held at least twice; three of the four are needed.
  for (int32_t t = 31; t <= 34; t++) winds += melded(seat, t) || plan_count(t) >= 2;
  if (winds < 3) return;
  const int32_t before = p.ai_yaku;
  // This is read before ai_plan_commit overwrites ai_yaku. Only yakuhai, toitoi and somete survive
  // as the sub.
  const int32_t sub = before == AI_YAKU_YAKUHAI || before == AI_YAKU_TOITOI || before == AI_YAKU_SOMETE ? before : 0;
  ai_plan_commit(seat, AI_YAKU_SUUSHII, sub);
  if (ai_plan_stance_exit(seat)) return;
  mark_members(seat, 31, 34, "・四喜を狙いつつ、打っていく", "・小四喜、大四喜を狙いつつ、打っていく");
}

void ai_plan_tsuuiisou(int32_t seat, int32_t /*unused*/) {
  const player& p = seat_player[seat];
  if (p.ai_yaku == AI_YAKU_TSUUIISOU || p.ai_yaku == AI_YAKU_KOKUSHI) return;
  const naki& m = seat_naki[seat];
  // Any number meld ends the plan, and so does any triplet or run of number tiles in hand.
  for (int32_t j = 0; j < 4; j++)
    if (plan_is_number(m.hai[j])) return;
  for (int32_t t = 1; t < 30; t++)
    if (plan_count(t) >= 3) return;
  if (has_run()) return;
  int32_t dead = 0, hard = 0, sets = 0, pairs = 0;
  for (int32_t t = 31; t <= 37; t++) {
    if (melded(seat, t)) {
      sets++;
      continue;
    }
    dead += dead_member(t);
    hard += hard_member(t);
    sets += plan_count(t) >= 3;
    pairs += plan_count(t) == 2;
  }
  // Up to two dead and three hard members are tolerated. At least four of 31-37 must be sets or
  // pairs, for example two melds and two pairs.
  if (dead > 2 || hard > 3 || sets + pairs < 4) return;
  ai_plan_commit(seat, AI_YAKU_TSUUIISOU, 0);
  if (ai_plan_stance_exit(seat)) return;
  ai_may_discard_reset();
  for (int32_t t = 31; t <= 37; t++)
    if (plan_count(t) < 4 && !(plan_count(t) == 1 && plan_seen_self(t) == 4)) ai_analysis.may_discard[t] = 0;
  if (ai_may_discard_accepts(seat)) {
    ai_explain_add(seat, "・字一色を狙いつつ、打っていく");
    return;
  }
  // Neither mask was accepted, so the restriction is dropped.
  ai_may_discard_reset();
}

void ai_plan_routou(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  const int32_t y = p.ai_yaku;
  // Stands aside for its own target, kokushi and the three honour-based yakuman plans.
  if (y == AI_YAKU_ROUTOU || y == AI_YAKU_KOKUSHI || y == AI_YAKU_SANGEN || y == AI_YAKU_TSUUIISOU ||
      y == AI_YAKU_SUUSHII)
    return;
  const naki& m = seat_naki[seat];
  for (int32_t j = 0; j < 4; j++)
    if (m.hai[j] > 0 && (m.type[j] == NAKI_CHI || plan_is_simple(m.hai[j]))) return;
  if (a.shanten_chiitoi <= 0) return;
  // Tells whether any simple number tile is held at least, or exactly, at_least times.
  auto simple_held = [](int32_t at_least, bool exact) {
    for (int32_t t = 1; t < 30; t++)
      if (plan_is_simple(t) && (exact ? plan_count(t) == at_least : plan_count(t) >= at_least)) return true;
    return false;
  };
  if (y == AI_YAKU_CHIITOI && simple_held(2, false)) return;
  bool honour_pair = false;
  for (int32_t t = 31; t <= 37; t++) honour_pair = honour_pair || plan_count(t) >= 2;
  if (y == AI_YAKU_SOMETE && honour_pair) return;
  // True for a 1-1-1 run, or for three consecutive held numbers totalling four such as 2-1-1. With
  // four_isolated, the four-tile case also needs n - 1 and n + 3 unheld.
  auto run_shapes = [](bool four_isolated) {
    for (int32_t s = 0; s < 3; s++)
      for (int32_t n = 1; n <= 7; n++) {
        const int32_t x = c(s, n), yy = c(s, n + 1), z = c(s, n + 2);
        if (x == 1 && yy == 1 && z == 1) return true;
        const bool four = x >= 1 && yy >= 1 && z >= 1 && x + yy + z == 4;
        if (four && (!four_isolated || (c(s, n - 1) == 0 && c(s, n + 3) == 0))) return true;
      }
    return false;
  };
  // A closed hand with a live yakuhai pair keeps its runs: any run shape or a 2-2-2 block ends the
  // plan.
  if (plan_closed(seat) && a.yakuhai_toitsu_live > 0) {
    if (run_shapes(false)) return;
    for (int32_t s = 0; s < 3; s++)
      for (int32_t n = 1; n <= 7; n++)
        if (c(s, n) == 2 && c(s, n + 1) == 2 && c(s, n + 2) == 2) return;
  }
  bool honour_meld = false;
  for (int32_t j = 0; j < 4; j++) honour_meld = honour_meld || plan_is_honour(m.hai[j]);
  // Holding honour value, an unseen simple dora pair is kept instead of this plan.
  if (honour_pair || honour_meld) {
    for (int32_t t = 1; t < 30; t++)
      if (plan_is_simple(t) && plan_count(t) == 2 && plan_is_dora(t) && plan_seen_public(t) == 0) return;
  }
  if (!plan_closed(seat) && a.yakuhai_sets > 0 && run_shapes(true)) return;
  if (a.yakuhai_sets >= 1 && a.shape_11_inner >= 2) return;
  // Beside a yakuhai, any simple dora pair stops the plan. Otherwise, dora value in adjacent held
  // numbers 2-8 is summed, with overlapping pairs counted twice, and a total above 1 stops it.
  if (a.yakuhai_sets > 0 || a.yakuhai_toitsu_live > 0) {
    for (int32_t t = 1; t < 30; t++)
      if (plan_is_simple(t) && plan_count(t) == 2 && plan_is_dora(t)) return;
    int32_t total = 0;
    for (int32_t s = 0; s < 3; s++)
      for (int32_t n = 2; n <= 7; n++) {
        if (c(s, n) == 0 || c(s, n + 1) == 0) continue;
        for (int32_t k : {n, n + 1}) total += a.dora_value[tile(s, k)] * c(s, k) + a.aka_held[tile(s, k)];
      }
    if (total > 1) return;
  }
  if (plan_closed(seat)) {
    // T counts melds plus triplets; a hand near tenpai with at most one of them does not switch.
    int32_t T = p.naki_count;
    for (int32_t t = 1; t < HAI_CODES; t++) T += is_tile_code(t) && plan_count(t) >= 3;
    if (a.shanten_best <= 1 && T <= 1) return;
  }
  // TT and HT count terminal and honour sets, ST counts simple triplets, and TP and HP count live
  // terminal and honour pairs.
  int32_t TT = 0, ST = 0, TP = 0, HP = 0, HT = 0;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t)) continue;
    const int32_t k = plan_count(t);
    const bool live_pair = k == 2 && plan_seen_self(t) < 4;
    if (plan_is_terminal(t)) {
      TT += k >= 3;
      TP += live_pair;
    } else if (plan_is_simple(t)) {
      ST += k >= 3;
    } else {
      HT += k >= 3;
      HP += live_pair;
    }
  }
  for (int32_t j = 0; j < 4; j++) {
    if (m.hai[j] <= 0) continue;
    // Melds reaching here are neither chi nor simple, so a number meld is a terminal set.
    if (plan_is_number(m.hai[j])) TT++;
    else HT++;
  }
  // Any simple triplet ends the plan, and so do fewer than four terminal or honour sets and pairs.
  if (ST != 0 || TT + HT + TP + HP < 4) return;
  // Sub 1 needs no honour set or pair.
  int32_t sub = HT + HP == 0 ? 1 : 0;
  if (sub == 1) {
    int32_t A = 0, B = 0;
    // These are the 1 and 9 of each suit by tile(s, n). A counts ends almost gone and B ends gone
    // with none held. Three nearly gone, or two gone, drop the sub to 0.
    for (int32_t t : {1, 9, 11, 19, 21, 29}) {
      const int32_t seen = plan_seen_public(t), k = plan_count(t);
      A += (k == 0 && seen == 2) || (k == 1 && seen == 3);
      B += k == 0 && seen >= 3;
    }
    if (A >= 3 || (A >= 2 && B == 1) || B >= 2) sub = 0;
  }
  ai_plan_commit(seat, AI_YAKU_ROUTOU, sub);
  if (ai_plan_stance_exit(seat)) return;
  // Pass 0 keeps pairs, triplets and the end and honour kinds with at most two seen publicly. Pass
  // 1 keeps pairs and triplets, and pass 2 triplets only. Only pass 2 adds the explanation line.
  for (int32_t pass = 0; pass < 3; pass++) {
    ai_may_discard_reset();
    keep_sets(pass == 2 ? 3 : 2);
    if (pass == 0)
      for (int32_t t : YAOCHUU_KINDS)
        if (plan_seen_public(t) <= 2 && plan_count(t) < 4) ai_analysis.may_discard[t] = 0;
    if (ai_may_discard_accepts(seat)) {
      if (pass == 2) ai_explain_add(seat, "・混老頭、清老頭を狙いつつ、打っていく");
      return;
    }
  }
  ai_may_discard_reset();
}

void ai_plan_suuankou(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  const int32_t y = p.ai_yaku;
  // Needs a closed hand, and stands aside for the listed plans, for routou with sub 1, and when
  // toitsu_kinds is 6.
  if (!plan_closed(seat) || y == AI_YAKU_KOKUSHI || y == AI_YAKU_SANGEN || y == AI_YAKU_TSUUIISOU ||
      y == AI_YAKU_SUUSHII || (y == AI_YAKU_ROUTOU && p.ai_yaku_sub == 1) || a.toitsu_kinds == 6)
    return;
  // A plan already worth enough is kept unless another seat leads. For example, yakuhai with
  // dora_own 1 and one yakuhai set gives value 2, which satisfies value2 and blocks the switch
  // unless some seat leads by at least 3900.
  const int32_t value = a.dora_own + a.yakuhai_sets;
  const bool value1 = (y == AI_YAKU_TANYAO && a.dora_own >= 3) || (y == AI_YAKU_YAKUHAI && value >= 3) ||
                      ((y == AI_YAKU_TOITOI || y == AI_YAKU_SOMETE) && value >= 2);
  const bool value2 = (y == AI_YAKU_TANYAO && a.dora_own >= 2) || (y == AI_YAKU_YAKUHAI && value >= 2) ||
                      ((y == AI_YAKU_TOITOI || y == AI_YAKU_SOMETE) && value >= 1);
  auto someone_ahead_by = [&](int32_t margin) {
    // The seats (seat + k) % SEATS for k from 1 cover each other seat once.
    for (int32_t k = 1; k < SEATS; k++)
      if (seat_player[(seat + k) % SEATS].ten >= p.ten + margin) return true;
    return false;
  };
  if (value1 && !someone_ahead_by(7700)) return;
  if (value2 && !someone_ahead_by(3900)) return;
  // Three consecutive counts each of 1, 2 or 4, summing to 3, 4, 6 or 7 (for example 1-1-1, 2-1-1
  // or 2-2-2), are taken as run material that ends the plan.
  for (int32_t s = 0; s < 3; s++)
    for (int32_t n = 1; n <= 7; n++) {
      const int32_t x = c(s, n), yy = c(s, n + 1), z = c(s, n + 2);
      auto ok = [](int32_t v) { return v == 1 || v == 2 || v == 4; };
      const int32_t sum = x + yy + z;
      if (ok(x) && ok(yy) && ok(z) && (sum == 3 || sum == 4 || sum == 6 || sum == 7)) return;
    }
  if (y == AI_YAKU_SOMETE || (y == AI_YAKU_TOITOI && p.ai_yaku_sub == AI_YAKU_SOMETE)) return;
  int32_t triplets = 0;
  for (int32_t t = 1; t < HAI_CODES; t++) triplets += is_tile_code(t) && plan_count(t) >= 3;
  // At one shanten without dora, needs two sets with two unseen pairs, or three sets with one.
  if (a.shanten_best == 1 && a.dora_own == 0) {
    const int32_t T = p.naki_count + triplets;
    int32_t L = 0;
    for (int32_t t = 1; t < HAI_CODES; t++) L += is_tile_code(t) && plan_count(t) == 2 && plan_seen_public(t) == 0;
    if (!((T >= 2 && L >= 2) || (T >= 3 && L >= 1))) return;
  }
  const naki& m = seat_naki[seat];
  const plan_value_list list = plan_value_tiles(seat);
  int32_t T3 = triplets + p.naki_count, YT = 0, O = 0, V = 0, YP = 0;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t)) continue;
    if (plan_count(t) >= 3 && plan_is_value_tile(seat, t)) YT++;
    if (plan_count(t) != 2) continue;
    // avail is the seen count less the copy under a claim being weighed. Three seen leaves one
    // copy, and two or fewer leave it live.
    const int32_t avail = plan_seen_self(t) - (ai_naki_eval == 1 && ai_naki_hai == t ? 1 : 0);
    const bool one_left = avail == 3, live = avail <= 2;
    O += one_left;
    V += live;
    if ((one_left || live) && plan_is_value_tile(seat, t)) YP++;
  }
  for (int32_t j = 0; j < 4; j++)
    for (int32_t v : list.hai) YT += m.hai[j] > 0 && m.hai[j] == v;
  bool chosen = false;
  if (T3 >= 3 && V >= 1) chosen = true;
  if (T3 >= 2 && V >= 2) chosen = true;
  // This assignment can overwrite an earlier true: with six blocks and no plan, ukeire_best
  // decides, though the test further down can still choose.
  if (a.block_count == 6 && y == AI_YAKU_NONE && T3 >= 1 && V >= 3) chosen = a.ukeire_best < 28;
  // With one set, three live pairs and five or more blocks, the plan needs an isolated gap shape
  // of two held numbers (or shape_penchan_far) to go on.
  if (a.block_count >= 5 && T3 == 1 && V >= 3) {
    bool kept = a.shape_penchan_far > 0;
    for (int32_t s = 0; s < 3 && !kept; s++)
      for (int32_t n = 1; n <= 7 && !kept; n++)
        kept = c(s, n - 1) == 0 && c(s, n) >= 1 && c(s, n + 1) == 0 && c(s, n + 2) >= 1 && c(s, n + 3) == 0 &&
               (c(s, n) == 1 || c(s, n + 2) == 1);
    if (!kept) return;
  }
  if (T3 >= 1 && (V == 4 || (V == 3 && O == 1))) chosen = true;
  if (!chosen) return;

  // Later assignments take precedence: yakuhai, then 25, 26 and 32, and last somete when at most
  // one number suit is in use.
  int32_t sub = 0;
  if (YT >= 1 || YP >= 2) sub = AI_YAKU_YAKUHAI;
  int32_t concealed = triplets, kans = 0;
  for (int32_t j = 0; j < 4; j++) {
    if (m.hai[j] <= 0) continue;
    concealed += m.type[j] == NAKI_ANKAN;
    kans += m.type[j] == NAKI_MINKAN || m.type[j] == NAKI_ANKAN;
  }
  if (concealed >= 3) sub = 25;
  if (plan_sets_all_outside(seat)) sub = 26;
  if (p.naki_count >= 3 && kans >= 3) sub = 32;
  bool used[3] = {};
  // A suit is in use when some number in it is held twice or more or appears in a meld.
  for (int32_t s = 0; s < 3; s++)
    for (int32_t n = 1; n <= 9; n++) used[s] = used[s] || c(s, n) >= 2;
  for (int32_t j = 0; j < 4; j++)
    if (plan_is_number(m.hai[j])) used[m.hai[j] / 10] = true;
  if (used[0] + used[1] + used[2] <= 1) sub = AI_YAKU_SOMETE;
  ai_plan_commit(seat, AI_YAKU_SUUANKOU, sub);
  if (ai_plan_stance_exit(seat)) return;
  for (int32_t pass = 0; pass < 3; pass++) {
    ai_may_discard_reset();
    keep_sets(pass == 2 ? 3 : 2);
    // Pass 0 adds the end and honour kinds for sub 26, or every number of the suits in use for
    // somete.
    if (pass == 0 && sub == 26)
      for (int32_t t : YAOCHUU_KINDS) ai_analysis.may_discard[t] = 0;
    if (pass == 0 && sub == AI_YAKU_SOMETE)
      for (int32_t s = 0; s < 3; s++)
        if (used[s])
          for (int32_t n = 1; n <= 9; n++) ai_analysis.may_discard[tile(s, n)] = 0;
    if (ai_may_discard_accepts(seat)) {
      if (pass == 2) ai_explain_add(seat, "・四暗刻を狙いつつ、打っていく");
      return;
    }
  }
  ai_may_discard_reset();
}
