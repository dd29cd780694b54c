// The situation values of one fold decision, computed once before the first rule, and the
// threat test that marks the other seats.
#include <initializer_list>

#include "ai/base/ai_analysis.h"
#include "ai/base/count_window.h"
#include "ai/base/yomi_record.h"
#include "ai/policy/fold_frame.h"
#include "ai/policy/policy_values.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// Per-tile flag of T0's tile; a record without a tile reads "not marked".
int32_t at(const int32_t* per_hai, int32_t t) { return hai_count_at(per_hai, t); }

// Walks the other seats in turn order: at four seats, seat 2 with k = 1, 2, 3 gives 3, 0, 1; k = 0
// would give the seat itself.
int32_t other(int32_t seat, int32_t k) { return (seat + k) % SEATS; }

// The seat's place by score (scores never tie); 4 for everybody while nobody is above the
// starting score.
int32_t rank_of(int32_t seat) {
  // Place is 4 minus the seats strictly below: 32000 against 28000, 24000 and 30000 puts three
  // below, place 1. The all-low test includes the seat itself, so any one seat at 25011 or more
  // turns it off.
  int32_t below = 0;
  bool all_low = true;
  for (int32_t x = 0; x < SEATS; x++) {
    if (x != seat && fold_ten(seat) > fold_ten(x)) below++;
    all_low = all_low && fold_ten(x) < 25011;
  }
  return all_low ? 4 : 4 - below;
}

int32_t discard_safe_all(int32_t seat) {
  // Only a tenpai hand (best shanten 0 or lower) can pass, and only T0's tile is judged; the first
  // other seat that neither has it as anpai or passed nor counts as folded (fold_suspicion 4 or
  // more) or out (agari_houki 1) returns 0.
  if (ai_analysis.shanten_best > 0) return 0;
  const int32_t t = ai_tenpai_table[0].hai;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t x = other(seat, k);
    const player& q = seat_player[x];
    const yomi& y = seat_yomi[x];
    if (at(y.anpai, t) != 1 && at(y.passed, t) != 1 && q.fold_suspicion < 4 && q.agari_houki != 1)
      return 0;
  }
  return 1;
}

int32_t discard_safe(int32_t seat, int32_t rank, int32_t safe_all) {
  // Same tenpai-only rule, but a seat with no riichi stick is harmless outright, so only riichi
  // seats can fail it; every seat is checked rather than stopping at the first.
  if (ai_analysis.shanten_best > 0) return 0;
  const int32_t t = ai_tenpai_table[0].hai;
  int32_t safe = 1;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t x = other(seat, k);
    const player& q = seat_player[x];
    const yomi& y = seat_yomi[x];
    bool harmless =
        q.riichi_stick == 0 || at(y.anpai, t) == 1 || q.fold_suspicion >= 4 || q.agari_houki == 1;
    // Outside first place a suji tile that is no dora also passes, so rank 1 never gets this
    // allowance.
    if (rank >= 2 && at(y.suji, t) == 1 && at(ai_analysis.dora_value, t) == 0) harmless = true;
    if (!harmless) safe = 0;
  }
  // Unless the tile passed every seat in discard_safe_all, a kikenhai mark from any other seat,
  // riichi or not, turns the result to 0 even where that seat was found harmless.
  if (safe_all == 0)
    for (int32_t k = 1; k < SEATS; k++)
      if (at(seat_yomi[other(seat, k)].kikenhai, t) == 1) safe = 0;
  return safe;
}

bool cheap_meld_yaku(int32_t yaku) {
  return yaku == AI_YAKU_TANYAO || yaku == AI_YAKU_YAKUHAI || yaku == AI_YAKU_SANSHOKU ||
         yaku == AI_YAKU_ITTSU;
}

// Whether seat x counts as a threat to the deciding seat.
bool threatens(int32_t x) {
  const player& q = seat_player[x];
  const naki& m = seat_naki[x];
  const yomi& y = seat_yomi[x];
  const int32_t* dora = ai_analysis.dora_value;
  bool threat = false;
  // Only these two tests can set the mark; every later test can only clear it, so each overrides
  // those above. A seat with three calls but fold_suspicion 4, for example, ends as no threat.
  if (seat_kawa[x].count >= 10 && q.tenpai_suspicion >= 5) threat = true;
  if (q.naki_count >= 3 || (q.naki_count == 2 && seat_kawa[x].count >= 10)) threat = true;
  if (q.fold_suspicion >= 4) threat = false;
  // Cheap call yaku, no dora among the calls and at most one dora unseen clears the mark.
  if (cheap_meld_yaku(m.yomi_yaku) && m.dora_count == 0 && ai_analysis.dora_unseen <= 1)
    threat = false;
  if (rule.kuitan == 1 && m.yomi_yaku == AI_YAKU_TANYAO && m.dora_count == 0) {
    // An open all-simples hand without dora is cheap unless a simple dora is still out there.
    bool dora_out = false;
    // Codes 2-29 with last digit 2-8 are the simples of the three suits; a dora counts as out only
    // while it isn't anpai against this seat and fewer than four copies are seen.
    for (int32_t t = 2; t <= 29; t++)
      if (t % 10 >= 2 && t % 10 <= 8 && dora[t] > 0 && y.anpai[t] == 0 && seen_public[t] < 4)
        dora_out = true;
    if (!dora_out) threat = false;
  }
  if (q.naki_count == 4 && m.dora_count == 0 && cheap_meld_yaku(m.yomi_yaku)) {
    bool dora_out = false;
    // With four calls the bar is stricter: any tile code, but at most two copies seen.
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (is_tile_code(t) && dora[t] > 0 && y.anpai[t] == 0 && seen_public[t] <= 2) dora_out = true;
    if (!dora_out) threat = false;
  }
  // yomi_yaku 99 clears the mark last, whatever came before.
  if (m.yomi_yaku == 99) threat = false;
  return threat;
}

int32_t threat_test(int32_t seat) {
  int32_t count = 0;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t x = other(seat, k);
    player& q = seat_player[x];
    // A seat that can no longer win keeps the mark it had and is never counted.
    if (q.agari_houki != 0) continue;
    const bool threat = threatens(x);
    // Writes the mark into the other seat's player record as a side effect; only seats that can
    // still win are rewritten.
    q.ai_threat_mark = threat ? 1 : 0;
    count += threat ? 1 : 0;
  }
  return count;
}

// A number tile held once with no copy beside it, and none two ranks away either.
bool lone_number(int32_t t, bool* partner_two_away) {
  const int32_t* c = ai_analysis.tehai_count;
  // Only codes 1-29 pass the range test; the two-away flag is written only when the answer is
  // true, so callers start it at false.
  if (t <= 0 || t >= 30 || c[t] != 1 || hai_near(c, t, -1) != 0 || hai_near(c, t, 1) != 0)
    return false;
  *partner_two_away = hai_near(c, t, -2) != 0 || hai_near(c, t, 2) != 0;
  return true;
}

int32_t dora_isolated_of() {
  const ai_analysis_record& a = ai_analysis;
  int32_t sum = 0;
  for (int32_t t = 1; t < 30; t++) {
    bool partner = false;
    if (!is_tile_code(t) || !lone_number(t, &partner)) continue;
    // A tile with a partner two away stays, unless with five blocks it costs nothing.
    const bool free_throw = a.block_count == 5 && a.shanten_after_hai[t] == a.shanten_best &&
                            a.ukeire_after_hai[t] == a.ukeire_best;
    if (partner && !free_throw) continue;
    // Each counted tile adds its dora value plus 1 when a red copy is held, so a lone dora of
    // value 1 with its red copy adds 2.
    sum += a.dora_value[t] + (a.aka_held[t] == 1 ? 1 : 0);
  }
  // Honours held once add their dora value with no neighbour test.
  for (int32_t t = 31; t <= 37; t++)
    if (a.tehai_count[t] == 1) sum += a.dora_value[t];
  return sum;
}

int32_t dora_kuitan_lost_of() {
  const ai_analysis_record& a = ai_analysis;
  int32_t sum = 0;
  // Terminals and honours count every held copy: two 9s of dora value 1 add 2.
  for (int32_t t : {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37})
    sum += a.dora_value[t] * a.tehai_count[t];
  for (int32_t t = 1; t < 30; t++) {
    // Simples held once with nothing within two ranks either side add dora plus red; unlike
    // dora_isolated_of there is no free-throw exception.
    if (!is_tile_code(t) || t % 10 < 2 || t % 10 > 8 || a.tehai_count[t] != 1) continue;
    bool near = false;
    for (int32_t k : {-2, -1, 1, 2}) near = near || hai_near(a.tehai_count, t, k) != 0;
    if (!near) sum += a.dora_value[t] + (a.aka_held[t] == 1 ? 1 : 0);
  }
  return sum;
}

int32_t rank_after_4000_of(int32_t seat) {
  int32_t below = 0;
  for (int32_t k = 1; k < SEATS; k++)
    below += fold_ten(seat) - 4000 > fold_ten(other(seat, k)) ? 1 : 0;
  return 4 - below;
}

bool every_other(int32_t seat, bool (*test)(int32_t seat, int32_t x)) {
  for (int32_t k = 1; k < SEATS; k++)
    if (!test(seat, other(seat, k))) return false;
  return true;
}

int32_t keishiki_allowed_of(int32_t seat, const fold_situation& sv) {
  const int32_t ten = fold_ten(seat);
  const auto leads_4000 = [](int32_t s, int32_t x) { return fold_ten(s) - 4000 > fold_ten(x); };
  const auto trails_4000 = [](int32_t s, int32_t x) { return fold_ten(s) + 4000 < fold_ten(x); };
  // The dealer ahead of every other seat, by `margin` points.
  const auto dealer_leads = [](int32_t margin) {
    for (int32_t y = 0; y < SEATS; y++)
      if (y != oya && !(fold_ten(oya) - margin > fold_ten(y))) return false;
    return true;
  };
  // This first test applies in every hand: first place above 33000 and more than 4000 ahead of
  // each other seat gives 0; every test after it is reached only in all last.
  if (sv.rank == 1 && ten > 33000 && every_other(seat, leads_4000)) return 0;
  if (!policy_all_last()) return 1;
  // trails_4000 means this seat is more than 4000 behind each other seat; with that, a dealer at
  // 33000 or more and 4000 clear of everyone gives 0.
  if (fold_ten(oya) >= 33000 && dealer_leads(4000) && every_other(seat, trails_4000)) return 0;
  // Against a dealer in riichi, leading any one other seat by more than 4000 is enough for 0.
  if (policy_in_riichi(oya))
    for (int32_t k = 1; k < SEATS; k++)
      if (leads_4000(seat, other(seat, k))) return 0;
  // Like the dealer test above, but with the dealer merely first (margin 0), and only with at most
  // one riichi.
  if (sv.riichi_count <= 1 && fold_ten(oya) >= 33000 && dealer_leads(0) &&
      every_other(seat, trails_4000))
    return 0;
  return 1;
}

int32_t lone_tiles_free_of(int32_t seat) {
  const tehai& h = seat_tehai[seat];
  const ai_analysis_record& a = ai_analysis;
  // Walks the seat's own slots; tiles the analysis lets it discard are skipped, and any other lone
  // number without a partner two away, or honour held once, gives 0.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!is_tile_code(t) || a.may_discard[t] != 0) continue;
    bool partner = false;
    if (lone_number(t, &partner) && !partner) return 0;
    if (t > 30 && a.tehai_count[t] == 1) return 0;
  }
  return 1;
}

}  // namespace

void fold_situation_fill(int32_t seat, fold_situation& sv) {
  // Order matters: discard_safe reads rank and the all-seat result, and keishiki_allowed_of reads
  // rank and riichi_count from sv, so those are filled first.
  sv.rank = rank_of(seat);
  sv.tenpai_discard_safe_all = discard_safe_all(seat);
  sv.tenpai_discard_safe = discard_safe(seat, sv.rank, sv.tenpai_discard_safe_all);
  sv.riichi_count = policy_riichi_count(seat);
  // threat_test also rewrites ai_threat_mark on the other seats, not only sv.
  sv.threat_mark_count = threat_test(seat);
  sv.pot_ten = policy_pot_ten();
  sv.oya_left = policy_oya_left(seat);
  sv.dora_isolated = dora_isolated_of();
  sv.dora_kuitan_lost = dora_kuitan_lost_of();

  sv.rank_after_4000 = rank_after_4000_of(seat);
  sv.keishiki_allowed = keishiki_allowed_of(seat, sv);
  sv.lone_tiles_free = lone_tiles_free_of(seat);
  // The count restarts at 0; only seats in riichi or with four calls get a sure_tenpai entry of 1,
  // and the other entries are left as they are.
  sv.sure_tenpai_count = 0;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t x = other(seat, k);
    if (policy_in_riichi(x) || seat_player[x].naki_count == 4) {
      sv.sure_tenpai[x] = 1;
      sv.sure_tenpai_count++;
    }
  }
}
