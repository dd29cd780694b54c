// Full folds by danger and threats: the probe kept tenpai, but its discard is not safe enough
// against the riichi, flush or dora-meld threats at the table, and the tenpai is too cheap,
// narrow or furiten to be worth the risk.
#include "ai/policy/fold_late_terms.h"
#include "ai/policy/fold_rules_late.h"

using namespace fold_late;

namespace {

const player& me(const fold_situation& sv) { return seat_player[sv.seat]; }
// The tile code of the probe's record 0, which is the discard every row here judges.
int32_t hai0() { return t0().hai; }

// The tenpai discard is anpai or passed for an opponent about whom at least `threshold`
// codes are known safe. Opponents that gave up the win or whose melds allow no yaku count
// for nothing.
bool safe_tile_sweep(const fold_situation& sv, int32_t threshold) {
  // Each qualifying opponent adds its anpai and passed codes to one union. The discard passes if
  // any of those opponents has it marked. Threshold 32 needs at least 32 codes known safe for that
  // opponent.
  int32_t marked[HAI_CODES] = {};
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    if (seat_player[o].agari_houki != 0 || seat_naki[o].yomi_yaku == 99) continue;
    const yomi& y = seat_yomi[o];
    int32_t n = 0;
    for (int32_t t = 1; t < HAI_CODES; t++) n += (y.anpai[t] == 1 || y.passed[t] == 1) ? 1 : 0;
    if (n < threshold) continue;
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (y.anpai[t] == 1 || y.passed[t] == 1) marked[t] = 1;
  }
  return at(marked, hai0()) == 1;
}

// Unlike live_kikenhai, a seat that gave up the win still counts here.
bool dangerous_discard(const fold_situation& sv) {
  for (int32_t k = 1; k < SEATS; k++)
    if (at(seat_yomi[other(sv, k)].kikenhai, hai0()) == 1) return true;
  return false;
}

// Some live opponent reads the tenpai discard as dangerous.
bool live_kikenhai(const fold_situation& sv) {
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    if (seat_player[o].agari_houki == 0 && at(seat_yomi[o].kikenhai, hai0()) == 1) return true;
  }
  return false;
}

// The three extras require either that the flush suspect has melded, has more than 12 discards (13
// or more), or has 15 or more discards.
enum flush_extra { FLUSH_MELDED, FLUSH_PAST_12, FLUSH_FROM_15 };
bool flush_threat(const fold_situation& sv, flush_extra extra) {
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    const player& q = seat_player[o];
    // An opponent counts only if it has not given up the win, has a positive flush suspicion, and
    // has a fold suspicion of at most 3.
    if (q.agari_houki != 0 || q.flush_suspect <= 0 || q.fold_suspicion > 3) continue;
    const int32_t turn = seat_kawa[o].count;
    if ((extra == FLUSH_MELDED && q.naki_count > 0) || (extra == FLUSH_PAST_12 && turn > 12) ||
        (extra == FLUSH_FROM_15 && turn >= 15))
      return true;
  }
  return false;
}
// The danger test here is against any seat, not only against the flush suspect.
bool flush_tail(const fold_situation& sv) {
  return tenpai_kept(sv) && discard_unsafe(sv) && t0().machi_left <= 2 && cheap_tenpai(sv, 1) &&
         dangerous_discard(sv);
}

// The later thresholds: one meld from the 10th discard, two melds from the 8th, or exactly three
// melds at any turn.
bool meld_turn_a(int32_t o) {
  const int32_t n = seat_player[o].naki_count;
  const int32_t turn = seat_kawa[o].count;
  return (n == 1 && turn >= 10) || (n == 2 && turn >= 8) || n == 3;
}
// The earlier thresholds: one meld from the 8th discard, two from the 6th, or three or more melds.
bool meld_turn_b(int32_t o) {
  const int32_t n = seat_player[o].naki_count;
  const int32_t turn = seat_kawa[o].count;
  return (n == 1 && turn >= 8) || (n == 2 && turn >= 6) || n >= 3;
}

// Carries no bound on waits; each caller adds its own limit on machi_left.
bool cheap_narrow_riichi(const fold_situation& sv) {  // the common tail of rows 12 and 16
  return tenpai_kept(sv) && cheap_tenpai(sv, 1) && sv.tenpai_discard_safe == 0;
}

// Rows 34-37: an opponent with three dora in its melds, called late enough.
bool dora_melds(const fold_situation& sv, bool turn_a, bool unsafe_for_o) {
  // With unsafe_for_o set, an opponent for whom the discard is anpai in any way is skipped. The
  // other dora-meld seats are still tried.
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    if (seat_player[o].agari_houki != 0 || seat_naki[o].dora_count < 3) continue;
    if (!(turn_a ? meld_turn_a(o) : meld_turn_b(o))) continue;
    if (unsafe_for_o && at(seat_yomi[o].anpai, hai0()) != 0) continue;
    return true;
  }
  return false;
}
// Rows 38-39: an opponent whose melds are all closed kans, two value-tile han among them.
bool value_ankans(const fold_situation& sv) {
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    const player& q = seat_player[o];
    // naki_open equal to 0 together with naki_count different from naki_open means at least one
    // meld and none of them open.
    if (q.agari_houki != 0 || q.naki_open != 0 || q.naki_count == q.naki_open) continue;
    if (seat_naki[o].yakuhai_count < 2 || !meld_turn_b(o)) continue;
    if (at(seat_yomi[o].anpai, hai0()) != 0) continue;
    return true;
  }
  return false;
}
// The furiten flag picks the test: a furiten record, or at most two waits left. Both forms need
// the stricter tenpai_discard_safe_all to be 0.
bool meld_tail(const fold_situation& sv, bool furiten) {
  const ai_tenpai_cand& c = t0();
  return tenpai_kept(sv) && (furiten ? c.furiten == 1 : c.machi_left <= 2) &&
         cheap_tenpai(sv, 1) && sv.tenpai_discard_safe_all == 0;
}

// Rows 40-41: a lone honour dora, at most one copy out, as the tenpai discard.
bool honour_dora_discard(const fold_situation& sv) {
  // Also requires ten or more of the seat's own discards.
  const int32_t t = hai0();
  return fold_own_discards(sv) >= 10 && sv.probe_tenpai == 1 && t >= 31 && t <= 37 &&
         ai_analysis.dora_value[t] > 0 && seen_public[t] <= 1;
}

}  // namespace

// ---- Danger to the tenpai discard ----

bool fold_13786_known_safe_sweep(const fold_situation& sv) {
  // The looser threshold of 29 below is paired with the level-2 cheapness test.
  return tenpai_kept(sv) && discard_unsafe(sv) && safe_tile_sweep(sv, 32);
}
bool fold_13787_cheap_known_safe_sweep(const fold_situation& sv) {
  return tenpai_kept(sv) && discard_unsafe(sv) && cheap_tenpai(sv, 2) && safe_tile_sweep(sv, 29);
}
bool fold_13100_top_cheap_dangerous(const fold_situation& sv) {
  // Needs first place or 33000 or more, plus a discard some seat marks dangerous.
  if (!(sv.rank == 1 || ten(sv) >= 33000) || !dangerous_discard(sv) || !tenpai_kept(sv) ||
      !cheap_tenpai(sv, 1))
    return false;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    if (seat_player[o].agari_houki != 0) continue;
    int32_t marks = 0;
    for (int32_t t = 1; t < HAI_CODES; t++) marks += seat_yomi[o].kikenhai[t] == 1 ? 1 : 0;
    // An honour discard passes against a live opponent whose whole danger list has only one or two
    // codes, whether or not that list holds the discard.
    if (hai0() >= 31 && (marks == 1 || marks == 2)) return true;
    if (at(seat_yomi[o].kikenhai, hai0()) == 1 && seat_naki[o].dora_count >= 3) return true;
  }
  return false;
}
bool fold_13556_top_narrow_cheap(const fold_situation& sv) {
  return sv.riichi_count > 0 && sv.rank == 1 && ten(sv) >= 33000 && tenpai_kept(sv) &&
         t0().machi_left <= 3 && cheap_tenpai(sv, 1) && sv.tenpai_discard_safe == 0;
}
bool fold_13151_cheap_dora_discard(const fold_situation& sv) {
  return sv.riichi_count > 0 && tenpai_kept(sv) && cheap_tenpai(sv, 2) &&
         sv.tenpai_discard_safe == 0 && dora_discard();
}
bool fold_13554_open_no_yaku_no_wait(const fold_situation& sv) {
  // Needs an open hand, no yaku on record 0 (yaku_state 0), no waits left, and a discard that is
  // not safe.
  return me(sv).naki_open > 0 && sv.riichi_count > 0 && tenpai_kept(sv) && t0().yaku_state == 0 &&
         t0().machi_left == 0 && sv.tenpai_discard_safe == 0;
}

// ---- Flush threats ----

bool fold_13101_top_flush_melded(const fold_situation& sv) {
  // The four flush rows pair a standing (first place, or a deal left) with one of the three
  // extras.
  return flush_threat(sv, FLUSH_MELDED) && sv.rank == 1 && flush_tail(sv);
}
bool fold_13102_top_flush_late(const fold_situation& sv) {
  return flush_threat(sv, FLUSH_PAST_12) && sv.rank == 1 && flush_tail(sv);
}
bool fold_13103_deal_left_flush_melded(const fold_situation& sv) {
  return flush_threat(sv, FLUSH_MELDED) && sv.oya_left == 1 && flush_tail(sv);
}
bool fold_13105_deal_left_flush_late(const fold_situation& sv) {
  return flush_threat(sv, FLUSH_FROM_15) && sv.oya_left == 1 && flush_tail(sv);
}

// ---- A cheap or weak tenpai against riichi ----

namespace {
// Needs first place or 30000 or more, plus the discard marked dangerous by a live seat.
bool cheap_dangerous_high(const fold_situation& sv) {
  return (sv.rank == 1 || ten(sv) >= 30000) && live_kikenhai(sv) && tenpai_kept(sv) &&
         discard_unsafe(sv) && cheap_tenpai(sv, 1);
}
}  // namespace
bool fold_13152_top_cheap_dangerous(const fold_situation& sv) {
  return cheap_dangerous_high(sv) && sv.rank == 1;
}
// With rank != 1, the shared test can only hold through the 30000 bound. Together the two 13152
// rows cover every case of the shared test.
bool fold_13152_30000_cheap_dangerous(const fold_situation& sv) {
  return cheap_dangerous_high(sv) && sv.rank != 1;
}
bool fold_13832_dealer_riichi_cheap(const fold_situation& sv) {
  // Allows up to four waits, looser than the narrow rows below.
  return dealer_riichi() && t0().machi_left <= 4 && cheap_narrow_riichi(sv);
}
bool fold_13833_dealer_riichi_no_yaku(const fold_situation& sv) {
  // Needs a closed hand, no yaku, han_max 0 and at most three waits.
  return me(sv).naki_open == 0 && dealer_riichi() && tenpai_kept(sv) && t0().yaku_state == 0 &&
         t0().machi_left <= 3 && t0().han_max == 0 && sv.tenpai_discard_safe == 0;
}
bool fold_13431_one_wait_left(const fold_situation& sv) {
  // Passes for any place but fourth, with at most one wait and at most 3 han at the minimum.
  return sv.riichi_count > 0 && sv.rank <= 3 && tenpai_kept(sv) && t0().machi_left <= 1 &&
         t0().han_min <= 3 && sv.tenpai_discard_safe == 0;
}
bool fold_13114_top_30000_narrow(const fold_situation& sv) {
  return sv.riichi_count > 0 && sv.rank == 1 && ten(sv) >= 30000 && t0().machi_left <= 3 &&
         cheap_narrow_riichi(sv);
}
bool fold_13110_deal_left_narrow(const fold_situation& sv) {
  return sv.riichi_count > 0 && sv.oya_left == 1 && t0().machi_left <= 2 && cheap_narrow_riichi(sv);
}
bool fold_13111_deal_left_furiten(const fold_situation& sv) {
  return sv.riichi_count > 0 && sv.oya_left == 1 && t0().furiten == 1 && cheap_narrow_riichi(sv);
}
bool fold_13117_top_lead_8000(const fold_situation& sv) {
  // 13117 needs a lead of 8000 over every seat and at most two waits, with no cheapness test.
  // 13121 needs 40000 and a lead of 10000 over every seat.
  return sv.riichi_count > 0 && sv.rank == 1 && ten(sv) >= 30000 && lead_all(sv, 8000) &&
         tenpai_kept(sv) && t0().machi_left <= 2 && sv.tenpai_discard_safe == 0;
}
bool fold_13121_top_lead_10000(const fold_situation& sv) {
  return sv.riichi_count > 0 && sv.rank == 1 && ten(sv) >= 40000 && lead_all(sv, 10000) &&
         cheap_narrow_riichi(sv);
}
bool fold_13120_no_yaku_narrow(const fold_situation& sv) {
  return sv.riichi_count > 0 && tenpai_kept(sv) && t0().yaku_state == 0 && t0().machi_left <= 2 &&
         sv.tenpai_discard_safe == 0;
}
bool fold_13126_all_above_23000_dora(const fold_situation& sv) {
  // Own score and every other score must be at least 23000. A single seat at 22900 fails the row.
  if (sv.riichi_count == 0 || ten(sv) < 23000) return false;
  for (int32_t k = 1; k < SEATS; k++)
    if (fold_ten(other(sv, k)) < 23000) return false;
  return at(ai_analysis.dora_value, hai0()) > 0 && tenpai_kept(sv) && t0().machi_left <= 2 &&
         cheap_tenpai(sv, 1) && sv.tenpai_discard_safe_all == 0;
}
bool fold_13131_riichi_from_far_behind(const fold_situation& sv) {
  if (sv.riichi_count == 0 || !tenpai_kept(sv) || !cheap_tenpai(sv, 1)) return false;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t j = other(sv, k);
    if (!policy_in_riichi(j)) continue;
    bool far_behind = true;
    for (int32_t x = 0; x < SEATS; x++)
      if (x != j && !(fold_ten(j) + 12000 < fold_ten(x))) far_behind = false;
    // The first riichi seat that is that far behind, and for which the discard is not anpai,
    // decides the row.
    if (far_behind && at(seat_yomi[j].anpai, hai0()) == 0) return true;
  }
  return false;
}
bool fold_13501_dealer_riichi_deal_left(const fold_situation& sv) {
  // 13501 allows han_max up to 1 when a deal is left. 13502 needs han_max 0, and its
  // before_all_last() test takes the place of the deal-left test.
  return sv.oya_left == 1 && sv.riichi_count > 0 && sv.seat != oya && dealer_riichi() &&
         sv.probe_tenpai == 1 && t0().machi_left <= 2 && t0().han_max <= 1 &&
         sv.tenpai_discard_safe == 0;
}
bool fold_13502_dealer_riichi_early(const fold_situation& sv) {
  return before_all_last() && sv.riichi_count > 0 && sv.seat != oya && dealer_riichi() &&
         sv.probe_tenpai == 1 && t0().machi_left <= 2 && t0().han_max == 0 &&
         sv.tenpai_discard_safe == 0;
}

// ---- Threatened with a narrow, furiten or waitless tenpai ----

namespace {
bool threatened_narrow_cheap(const fold_situation& sv) {
  // Needs a deal left, the deciding seat not the dealer, 25000 or more, at most two waits, and a
  // cheap tenpai.
  return sv.seat != oya && sv.oya_left == 1 && threatened(sv) && ten(sv) >= 25000 &&
         tenpai_kept(sv) && t0().machi_left <= 2 && cheap_tenpai(sv, 1) && discard_unsafe(sv);
}
bool threatened_furiten(const fold_situation& sv) {
  return threatened(sv) && fold_own_discards(sv) >= 10 && tenpai_kept(sv) &&
         t0().machi_left <= 2 && t0().furiten == 1 && ten(sv) >= 25000 && discard_unsafe(sv);
}
}  // namespace
bool fold_13122_threatened_narrow_late(const fold_situation& sv) {
  // Holds only where 13123 also holds, with the added need of twelve or more own discards.
  return fold_own_discards(sv) >= 12 && threatened_narrow_cheap(sv);
}
bool fold_13123_threatened_narrow(const fold_situation& sv) { return threatened_narrow_cheap(sv); }
bool fold_13124_threatened_furiten_cheap(const fold_situation& sv) {
  return threatened_furiten(sv) && cheap_tenpai(sv, 1);
}
bool fold_13125_top_threatened_furiten(const fold_situation& sv) {
  return sv.rank == 1 && threatened_furiten(sv);
}
bool fold_13132_yakuhai_wait_seen(const fold_situation& sv) {
  bool pressure = sv.riichi_count > 0;
  for (int32_t k = 1; k < SEATS; k++)
    if (seat_player[other(sv, k)].naki_count >= 3) pressure = true;
  // Needs an open hand played for yakuhai, at most one own dora, exactly one yaku on record
  // (yaku_state 1), and a discard that is not safe.
  if (!pressure || me(sv).naki_open <= 0 || me(sv).ai_yaku != AI_YAKU_YAKUHAI ||
      ai_analysis.dora_own > 1 || !tenpai_kept(sv) || t0().yaku_state != 1 || !discard_unsafe(sv))
    return false;
  // Only the first two waits are read. A wait that is one of the seat's yakuhai codes and has at
  // least one copy seen in public passes the row.
  for (int32_t i = 0; i < 2; i++) {
    const int32_t w = t0_wait(i);
    for (int32_t v : sv.yakuhai_list)
      if (w == v && at(seen_public, w) >= 1) return true;
  }
  return false;
}
bool fold_13129_riichi_no_wait_left(const fold_situation& sv) {
  // machi_type 1 is left out even when no wait remains.
  return sv.riichi_count > 0 && ten(sv) >= 25000 && tenpai_kept(sv) && t0().machi_left == 0 &&
         t0().machi_type != 1 && sv.tenpai_discard_safe == 0;
}
bool fold_13121_dealer_riichi_top_24000(const fold_situation& sv) {
  return sv.rank == 1 && lead_all(sv, 24000) && sv.seat != oya && dealer_riichi() &&
         tenpai_kept(sv) && sv.tenpai_discard_safe == 0;
}
namespace {
bool two_riichi_or_dora_melds(const fold_situation& sv) {
  // An opponent counts once, either for riichi or for two dora in its melds with at least six
  // discards. Two such opponents are needed.
  if (sv.oya_left != 1) return false;
  int32_t n = 0;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    if (policy_in_riichi(o) || (seat_naki[o].dora_count >= 2 && seat_kawa[o].count >= 6)) n++;
  }
  return n >= 2 && tenpai_kept(sv) && t0().machi_left <= 4 && cheap_tenpai(sv, 1) &&
         discard_unsafe(sv);
}
}  // namespace
// The two 13164 rows split the shared test by whether the deciding hand is open.
bool fold_13164_two_threats_closed(const fold_situation& sv) {
  return me(sv).naki_open == 0 && two_riichi_or_dora_melds(sv);
}
bool fold_13164_two_threats_open(const fold_situation& sv) {
  return me(sv).naki_open != 0 && two_riichi_or_dora_melds(sv);
}
bool fold_13144_south_lead_over_pot(const fold_situation& sv) {
  if (bakaze < 1 || sv.seat == oya || sv.riichi_count == 0 || !tenpai_kept(sv) ||
      t0().machi_left > 2 || sv.tenpai_discard_safe != 0)
    return false;
  // With 45000 and a pot of 2000, no dealer riichi gives x = 10000, so every other seat must be
  // below 33000.
  const int32_t x = dealer_riichi() ? 12000 : 10000;
  for (int32_t k = 1; k < SEATS; k++)
    if (!(ten(sv) - x > fold_ten(other(sv, k)) + sv.pot_ten)) return false;
  return true;
}

// ---- Dora and value-tile melds ----

bool fold_13140_dora_melds_narrow(const fold_situation& sv) {
  // The dora-meld rows differ in timing and in the opponent's anpai: the deal-left pair uses the
  // later turn table for any opponent. The other pair uses the earlier table but only counts
  // opponents for whom the discard is not anpai.
  return sv.oya_left == 1 && dora_melds(sv, true, false) && meld_tail(sv, false);
}
bool fold_13150_dora_melds_furiten(const fold_situation& sv) {
  return sv.oya_left == 1 && dora_melds(sv, true, false) && meld_tail(sv, true);
}
bool fold_13141_dora_melds_unsafe_narrow(const fold_situation& sv) {
  return dora_melds(sv, false, true) && meld_tail(sv, false);
}
bool fold_13161_dora_melds_unsafe_furiten(const fold_situation& sv) {
  return dora_melds(sv, false, true) && meld_tail(sv, true);
}
bool fold_13431_value_ankans_narrow(const fold_situation& sv) {
  return value_ankans(sv) && meld_tail(sv, false);
}
bool fold_13451_value_ankans_furiten(const fold_situation& sv) {
  return value_ankans(sv) && meld_tail(sv, true);
}

// ---- An honour dora as the tenpai discard ----

bool fold_13461_honour_dora_dangerous(const fold_situation& sv) {
  // Applies only with no riichi at the table. A live opponent with no flush suspicion must mark
  // the discard dangerous.
  if (!honour_dora_discard(sv) || sv.riichi_count != 0) return false;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    const player& q = seat_player[o];
    if (q.agari_houki == 0 && q.flush_suspect == 0 && seat_yomi[o].kikenhai[hai0()] == 1)
      return true;
  }
  return false;
}
bool fold_13462_honour_dora_riichi(const fold_situation& sv) {
  if (!honour_dora_discard(sv) || sv.riichi_count == 0) return false;
  // A last-placed dealer from the South round on throws it when every riichi seat is safe on it.
  bool safe_for_riichi = true;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t j = other(sv, k);
    if (policy_in_riichi(j) && seat_yomi[j].anpai[hai0()] != 1) safe_for_riichi = false;
  }
  // Outside that one exception, the row holds whenever a riichi is present.
  return !(bakaze >= 1 && sv.seat == oya && sv.rank == 4 && safe_for_riichi);
}
