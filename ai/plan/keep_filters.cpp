// The keep filters: after the plans, each may withhold more tiles from the discard rules —
// tiles an opponent needs, a wind for the four-winds draw, honour and number dora, a late
// value tile, one safe tile in reserve, and dora that suit the plan. A filter's change stands
// only while some tile it leaves discardable keeps the best shanten; otherwise it is undone.
#include "ai/base/explain.h"
#include "ai/plan/plan_contract.h"
#include "ai/plan/plan_terms.h"
#include "ai/plan/plans.h"
#include "core/tile.h"
#include "state/settings.h"

namespace {

// Reads the count of suit s, number n from the analysed hand through plan_c.
int32_t c(int32_t s, int32_t n) { return plan_c(s, n); }
// Tile codes are suit times ten plus number, so suit 1, number 5 is 15; the code keeps number
// tiles below 30 and honours at 31-37.
int32_t tile(int32_t s, int32_t n) { return s * 10 + n; }
// Counts k seats on from seat and wraps, so k from 1 to SEATS-1 names each other seat once.
int32_t other(int32_t seat, int32_t k) { return (seat + k) % SEATS; }  // k = 1, 2, 3

// A tile is safe against seat v when v's read marks it as anpai or as passed; a value outside the
// tile codes is never safe.
bool safe_against(int32_t v, int32_t t) {
  return is_tile_code(t) && (seat_yomi[v].anpai[t] == 1 || seat_yomi[v].passed[t] == 1);
}
// True only when every other seat passes safe_against, so one seat without a safe mark keeps the
// tile in play.
bool safe_against_all(int32_t seat, int32_t t) {
  for (int32_t k = 1; k < SEATS; k++)
    if (!safe_against(other(seat, k), t)) return false;
  return true;
}

bool honour_dora_exists() {
  for (int32_t t = 31; t <= 37; t++)
    if (ai_analysis.dora_value[t] > 0) return true;
  return false;
}
// True when each honour is either not dora or is dead: three copies public or all four in this
// seat's view. With no honour dora at all this also returns true.
bool honour_dora_all_dead() {
  for (int32_t t = 31; t <= 37; t++)
    if (!(ai_analysis.dora_value[t] == 0 || plan_seen_public(t) == 3 || plan_seen_self(t) == 4)) return false;
  return true;
}

// A chi from 2-6, or a pon or kan whose code ends in 2-8 (the honours 32-37 count, east not).
bool simple_meld(const naki& m, int32_t j) {
  // The last digit of the meld's tile code is the number that is tested.
  const int32_t n = m.hai[j] % 10;
  return m.type[j] == NAKI_CHI ? (n >= 2 && n <= 6) : (n >= 2 && n <= 8);
}

// A seat whose melds make it a threat: three melds without a chi, a flush read while it is not
// folding, or two melds with no simple one among them.
bool menace(int32_t v) {
  const player& p = seat_player[v];
  const naki& m = seat_naki[v];
  // A meld slot counts only when its tile is positive, so empty slots add nothing to melds, chis
  // or simple.
  int32_t melds = 0, chis = 0, simple = 0;
  for (int32_t j = 0; j < 4; j++) {
    if (m.hai[j] <= 0) continue;
    melds++;
    chis += m.type[j] == NAKI_CHI;
    simple += simple_meld(m, j);
  }
  // This test uses the player's naki_count, not the melds counted above.
  if (p.naki_count >= 3 && chis == 0) return true;
  if (p.flush_suspect > 0 && p.fold_suspicion < 4) return true;
  return melds >= 2 && simple == 0;
}

bool value_dora(int32_t seat) {
  for (int32_t t : plan_value_tiles(seat).hai)
    if (plan_is_dora(t)) return true;
  return false;
}

}  // namespace

// ---- Opponents' tiles ----

void ai_keep_somete_guard(int32_t seat) {
  // Snapshots the discard marks so ai_keep_settle can restore them if no discardable tile keeps
  // the best shanten.
  ai_keep_saved saved;
  ai_keep_save(saved);
  // G is not reset for each opponent: once one seat matches, later seats also get their non-anpai
  // honours withheld.
  bool G = false;
  for (int32_t v = 0; v < SEATS; v++) {
    if (v == seat) continue;
    const yomi& y = seat_yomi[v];
    int32_t F[3];
    for (int32_t s = 0; s < 3; s++) {
      int32_t sum = 0;
      // Integer division means F[s] reaches 1 only when the nine no_agari entries of the suit add
      // up to at least 9; eight marked tiles give 8 / 9 = 0.
      for (int32_t n = 1; n <= 9; n++) sum += y.no_agari[tile(s, n)];
      F[s] = sum / 9;
    }
    for (int32_t s = 0; s < 3; s++) {
      // The match needs suit s to fall short while both other suits reach the full count. The
      // suit's tiles that are not anpai to this opponent are then withheld.
      if (F[s] != 0 || F[(s + 1) % 3] != 1 || F[(s + 2) % 3] != 1) continue;
      for (int32_t n = 1; n <= 9; n++)
        if (y.anpai[tile(s, n)] != 1) ai_analysis.may_discard[tile(s, n)] = 0;
      G = true;
    }
    if (G)
      for (int32_t t = 31; t <= 37; t++)
        if (y.anpai[t] != 1) ai_analysis.may_discard[t] = 0;
  }
  // When nothing matched, no marks changed, so the keep id is left alone and there is nothing to
  // settle.
  if (!G) return;
  seat_player[seat].ai_keep_id = AI_KEEP_SOMETE_GUARD;
  seat_player[seat].ai_keep_sub = AI_KEEP_SUB_APPLIED;
  ai_keep_settle(seat, saved, AI_KEEP_SOMETE_GUARD);
}

// Unlike the other filters, this one does not call ai_keep_settle. It weighs acceptance itself so
// that a folding seat is treated more loosely.
void ai_keep_kikenhai(int32_t seat) {
  ai_keep_saved saved;
  ai_keep_save(saved);
  bool kept = false;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    // Only held tiles are checked; a tile is dangerous if any one opponent's read marks it
    // kikenhai.
    if (!is_tile_code(t) || plan_count(t) == 0) continue;
    bool danger = false;
    for (int32_t k = 1; k < SEATS; k++) danger = danger || seat_yomi[other(seat, k)].kikenhai[t] == 1;
    // An honour with all four copies in this seat's view is never withheld, even when it is marked
    // dangerous.
    if (!danger || (plan_is_honour(t) && plan_seen_self(t) >= 4)) continue;
    ai_keep_tile(seat, t, AI_KEEP_KIKENHAI, AI_KEEP_SUB_APPLIED);
    kept = true;
  }
  if (!kept) return;
  // A folding seat only needs something left to throw, whatever its shanten.
  const bool stands = ai_may_discard_accepts(seat) || (plan_folding(seat) && plan_any_held_discardable(seat));
  if (stands) ai_explain_add(seat, "・他家の危険牌を捨てずに手を進めていく");
  else ai_keep_undo(seat, saved, AI_KEEP_KIKENHAI);
}

// ---- The four-winds draw ----

void ai_keep_suufon(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  // The filter runs only before this seat's first discard, with the rule on, the seat not folding
  // and the hand not interrupted.
  if (plan_folding(seat) || rule.suufon_renda == 0 || seat_kawa[seat].count != 0 || kyoku_interrupted != 0) return;
  // A wind equal to this wall tile is never withheld, in either branch.
  const int32_t indicator = yama[130].hai;
  int32_t W = 0;
  if (seat == oya) {
    bool lone_wind = false;
    // The dealer needs a single wind whose public count is not exactly 1.
    for (int32_t t = 31; t <= 34; t++) lone_wind = lone_wind || (plan_count(t) == 1 && plan_seen_public(t) != 1);
    if (!lone_wind) return;
  } else {
    // A non-dealer targets the dealer's first discard. It must be a wind held once. The next two
    // seats after the dealer must have thrown the same wind first, or not have thrown yet.
    W = seat_kawa[oya].count > 0 ? seat_kawa[oya].hai[0] : 0;
    if (W < 31 || W > 34 || plan_count(W) != 1 || W == indicator) return;
    for (int32_t k : {1, 2}) {
      const kawa& r = seat_kawa[(oya + k) % SEATS];
      const int32_t first = r.count > 0 ? r.hai[0] : 0;
      if (first != W && first != 0) return;
    }
  }
  // The hand is worth the draw for the flush, thirteen-orphans or dragon plans, at one shanten or
  // better, or at three shanten with three or more own dora.
  bool worth = seat_player[seat].ai_yaku == AI_YAKU_SOMETE || seat_player[seat].ai_yaku == AI_YAKU_KOKUSHI ||
               seat_player[seat].ai_yaku == AI_YAKU_SANGEN || a.shanten_best <= 1 ||
               (a.shanten_best <= 3 && a.dora_own >= 3);
  // At four shanten or better, a value tile held twice or more that is also dora is enough on its
  // own.
  if (a.shanten_best <= 4)
    for (int32_t t : plan_value_tiles(seat).hai) worth = worth || (plan_count(t) >= 2 && plan_is_dora(t));
  if (!worth) return;
  ai_keep_saved saved;
  ai_keep_save(saved);
  if (seat == oya) {
    // The dealer withholds every single wind except the indicator, not just one.
    for (int32_t t = 31; t <= 34; t++)
      if (plan_count(t) == 1 && t != indicator) ai_analysis.may_discard[t] = 0;
  } else {
    ai_analysis.may_discard[W] = 0;
  }
  seat_player[seat].ai_keep_id = AI_KEEP_SUUFON;
  seat_player[seat].ai_keep_sub = AI_KEEP_SUB_APPLIED;
  if (ai_keep_settle(seat, saved, AI_KEEP_SUUFON))
    ai_explain_add(seat, "・手牌が悪くない場合、四風連打を考慮し、対象の風牌は打牌しない");
}

// ---- Honour dora ----

void ai_keep_dora_jihai_late(int32_t seat, int32_t seen_base, int32_t turn) {
  // seen_base and turn come from the caller. Nothing happens before this seat has made turn
  // discards, or when no honour dora is still live.
  if (plan_folding(seat) || !honour_dora_exists() || seat_kawa[seat].count < turn || honour_dora_all_dead()) return;
  ai_keep_saved saved;
  ai_keep_save(saved);
  // X becomes 1 when any opponent has called value honours or looks like a threat. This raises the
  // public-count cutoff by one; with seen_base 1 a dora seen once stays withheld only when X is 1.
  int32_t X = 0;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t v = other(seat, k);
    if (seat_naki[v].yakuhai_count > 0 || menace(v)) X = 1;
  }
  bool kept = false;
  for (int32_t t = 31; t <= 37; t++) {
    // Only a dora honour held exactly once is a candidate, and one that all other seats have
    // marked safe is let go.
    if (ai_analysis.dora_value[t] <= 0 || plan_count(t) != 1 || plan_seen_self(t) >= 4) continue;
    if (plan_seen_public(t) >= seen_base + X || safe_against_all(seat, t)) continue;
    ai_keep_tile(seat, t, AI_KEEP_DORA_JIHAI_LATE, AI_KEEP_SUB_APPLIED);
    kept = true;
  }
  if (kept && ai_keep_settle(seat, saved, AI_KEEP_DORA_JIHAI_LATE))
    ai_explain_add(seat, "・役牌がドラ、中盤以降からは捨てずに打っていく");
}

void ai_keep_dora_jihai_lead(int32_t seat) {
  if (!honour_dora_exists()) return;
  // Each other seat must trail by at least 8000. With 30000 points, a rival on 22001 already stops
  // the filter.
  for (int32_t k = 1; k < SEATS; k++)
    if (seat_player[other(seat, k)].ten > seat_player[seat].ten - 8000) return;
  if (plan_folding(seat) || honour_dora_all_dead()) return;
  ai_keep_saved saved;
  ai_keep_save(saved);
  bool kept = false;
  for (int32_t t = 31; t <= 37; t++) {
    // Any held honour dora with no public copy is withheld, single or pair.
    if (ai_analysis.dora_value[t] <= 0 || plan_count(t) == 0 || plan_seen_public(t) != 0 || plan_seen_self(t) >= 4)
      continue;
    ai_keep_tile(seat, t, AI_KEEP_DORA_JIHAI_LEAD, AI_KEEP_SUB_APPLIED);
    kept = true;
  }
  if (kept && ai_keep_settle(seat, saved, AI_KEEP_DORA_JIHAI_LEAD))
    ai_explain_add(seat, "・役牌がドラ、1位で得点がある時は捨てずに打っていく");
}

void ai_keep_dora_jihai_single(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  // Skips the filter when any of the three shanten counts is zero.
  if (plan_folding(seat) || a.shanten_best == 0 || a.shanten_chiitoi == 0 || a.shanten_kokushi == 0) return;
  bool spare = false;
  // With five blocks and a lone, unseen honour dora, spare is set by an isolated single number
  // tile that is not dora or red and has nothing two below or two above it.
  if (a.block_count == 5) {
    bool lone_dora = false;
    for (int32_t t = 31; t <= 37; t++) lone_dora = lone_dora || (plan_is_dora(t) && plan_count(t) == 1 && plan_seen_public(t) == 0);
    if (lone_dora)
      for (int32_t t = 1; t < 30; t++) {
        if (plan_count(t) != 1 || !plan_isolated(t) || plan_dora_or_red(t)) continue;
        if (hai_near(a.tehai_count, t, -2) == 0 && hai_near(a.tehai_count, t, 2) == 0) spare = true;
      }
  }
  // Without spare, a hand near tenpai with pairs lets the honour dora go.
  const bool near_tenpai = (a.shanten_best <= 1 && a.toitsu_count >= 2) ||
                           (a.shanten_best == 1 && a.toitsu_count >= 1 && p.ai_yaku != AI_YAKU_NONE);
  if (!spare && near_tenpai) return;
  bool held_dora = false;
  for (int32_t t = 31; t <= 37; t++) held_dora = held_dora || (plan_is_dora(t) && plan_count(t) >= 1 && plan_seen_public(t) <= 2);
  if (!honour_dora_exists() || !held_dora || honour_dora_all_dead()) return;
  // An open hand on the all-simples plan gives up unless one of its value tiles is dora.
  if (!plan_closed(seat) && p.ai_yaku == AI_YAKU_TANYAO && !value_dora(seat)) return;
  ai_keep_saved saved;
  ai_keep_save(saved);
  bool kept = false;
  // Only a held dora is withheld: a dora not in the hand keeps nothing back.
  if (value_dora(seat))
    for (int32_t t = 31; t <= 37; t++) {
      if (!plan_is_dora(t) || plan_count(t) == 0 || plan_seen_public(t) != 0 || plan_seen_self(t) >= 4) continue;
      if (safe_against_all(seat, t)) continue;
      ai_keep_tile(seat, t, AI_KEEP_DORA_JIHAI_SINGLE, AI_KEEP_SUB_APPLIED);
      kept = true;
    }
  // Settles even when nothing was withheld; a failed settle ends the filter without an
  // explanation.
  if (!ai_keep_settle(seat, saved, AI_KEEP_DORA_JIHAI_SINGLE)) return;
  // The line is written only when something was withheld and ai_flag / 10 is zero.
  if (kept && p.ai_flag / 10 == 0)
    ai_explain_add(seat, a.shanten_best <= 1 ? "・役牌がドラ、対子になるのを期待し、残して打っていく"
                                              : "・役牌がドラ、イーシャンテンまでは捨てずに打っていく");
}

// ---- Number dora and late value tiles ----

void ai_keep_dora_suuhai(int32_t seat) {
  if (plan_folding(seat)) return;
  ai_keep_saved saved;
  ai_keep_save(saved);
  const tehai& h = seat_tehai[seat];
  bool kept = false;
  // Walks the hand slots, so the red flag of the actual copy is seen. The count must be 1, so each
  // code is reached at most once.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!plan_is_number(t) || plan_count(t) != 1) continue;
    // Dora value plus one for a red copy must reach 2. A red tile with dora value 1 gives 2 and is
    // kept; a plain one with value 1 is skipped.
    if (ai_analysis.dora_value[t] + (h.aka[i] == 1 ? 1 : 0) < 2) continue;
    ai_keep_tile(seat, t, AI_KEEP_DORA_SUUHAI, AI_KEEP_SUB_APPLIED);
    kept = true;
  }
  if (kept && ai_keep_settle(seat, saved, AI_KEEP_DORA_SUUHAI))
    ai_explain_add(seat, "・ドラ1枚で2翻以上、イーシャンテンまではできるだけ残して打つ");
}

void ai_keep_yakuhai_late(int32_t seat, int32_t seen_base, int32_t turn) {
  const player& p = seat_player[seat];
  if (seat_kawa[seat].count < turn || plan_folding(seat)) return;
  // Under the open-tanyao rule, the all-simples plan skips this filter when open, or when closed
  // with two or more own dora.
  if (rule.kuitan == 1 && p.ai_flag / 10 == 0 && p.ai_yaku == AI_YAKU_TANYAO &&
      (!plan_closed(seat) || ai_analysis.dora_own >= 2))
    return;
  int32_t M[SEATS] = {};
  for (int32_t k = 1; k < SEATS; k++) M[other(seat, k)] = menace(other(seat, k)) ? 1 : 0;
  ai_keep_saved saved;
  ai_keep_save(saved);
  // Withholds t as soon as one opponent neither has it safe nor has seen more than seen_base +
  // M[v] public copies. With seen_base 1 and M 1, two public copies still count as unsafe.
  auto pass = [&](int32_t t, int32_t sub) {
    if (plan_count(t) != 1 || plan_seen_self(t) >= 4) return;
    for (int32_t k = 1; k < SEATS; k++) {
      const int32_t v = other(seat, k);
      if (!(safe_against(v, t) || plan_seen_public(t) > seen_base + M[v])) {
        ai_keep_tile(seat, t, AI_KEEP_YAKUHAI_LATE, sub);
        return;
      }
    }
  };
  // The round wind and the three dragons pass with sub 10; honour dora are checked again with sub
  // 30.
  for (int32_t t : {round_wind_hai(), int32_t{HAI_HAKU}, int32_t{HAI_HATSU}, int32_t{HAI_CHUN}}) pass(t, 10);
  for (int32_t t = 31; t <= 37; t++)
    if (plan_is_dora(t)) pass(t, 30);
  // The settle result is ignored, and this filter writes no explanation.
  ai_keep_settle(seat, saved, AI_KEEP_YAKUHAI_LATE);
}

// ---- One safe tile in reserve ----

namespace {

bool reserve_allowed(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  const int32_t turn = seat_kawa[seat].count;
  if (p.ai_yaku == AI_YAKU_CHIITOI || p.ai_yaku == AI_YAKU_KOKUSHI || plan_folding(seat)) return false;
  // A reserve is considered only at one shanten, with five blocks, up to this seat's eleventh
  // discard.
  if (a.shanten_best != 1 || a.block_count != 5 || turn > 11) return false;
  int32_t open_total = 0;
  bool threat = false;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t v = other(seat, k);
    const player& o = seat_player[v];
    open_total += o.naki_open;
    if (o.riichi == 1 || o.riichi_pending == 1 || o.naki_open >= 2) threat = true;
    if (o.naki_open > 0 && seat_naki[v].dora_count > 1) threat = true;
    // From the tenth discard, any opponent with an open call rules the reserve out.
    if (turn >= 10 && o.naki_open > 0) return false;
  }
  if (turn >= 8 && open_total > 1) return false;
  if (open_total > 2 || p.naki_count > 2 || a.shape_penchan != 0) return false;
  for (int32_t k = 1; k < SEATS; k++) {
    const player& o = seat_player[other(seat, k)];
    if (o.riichi == 1 || o.riichi_pending == 1) return false;
  }
  if (hand_shows(a.tehai_count, window("1 2 1 1 0 at 1-5")) || hand_shows(a.tehai_count, window("0 1 1 2 1 at 5-9")))
    return false;
  // honour_singles counts honours held once, and H counts every honour tile held.
  int32_t honour_singles = 0, H = 0;
  for (int32_t t = 31; t <= 37; t++) {
    honour_singles += plan_count(t) == 1;
    H += plan_count(t);
  }
  if (a.shape_single + honour_singles < 2) return false;
  for (int32_t t = 31; t <= 37; t++)
    if (plan_count(t) == 1 && plan_is_dora(t) && plan_seen_public(t) <= 2) return false;
  for (int32_t t = 1; t < 30; t++)
    if (plan_count(t) == 1 && plan_isolated(t) && plan_dora_or_red(t)) return false;
  if (a.ukeire_best < 9) return false;
  if (H == 1 && a.shape_single >= 2) return false;
  if (H == 1 && a.shape_single == 1 && (a.shape_121_far > 0 || a.shape_1111_inner_far > 0)) return false;
  // W counts weak pairs: honour pairs that are not value tiles or already have two public copies,
  // and terminal pairs with no 2 or 3 (8 or 7) beside them. More than one weak pair rules out the
  // reserve.
  if (a.toitsu_kinds <= 4) {
    int32_t W = 0;
    for (int32_t t = 31; t <= 37; t++)
      if (plan_count(t) == 2) W += !plan_is_value_tile(seat, t) || plan_seen_public(t) == 2;
    for (int32_t s = 0; s < 3; s++) {
      W += c(s, 1) == 2 && c(s, 2) == 0 && c(s, 3) == 0;
      W += c(s, 9) == 2 && c(s, 8) == 0 && c(s, 7) == 0;
    }
    if (W > 1) return false;
  }
  if (a.shape_single <= 1)
    for (int32_t s = 0; s < 3; s++)
      for (int32_t n = 1; n <= 7; n++)
        if (suit_shows_from(a.tehai_count, s, n - 1, window("0 2 1 2 0"))) return false;
  if (a.toitsu_count > 1)
    for (int32_t t = 31; t <= 37; t++)
      if (plan_count(t) == 2 && plan_seen_public(t) == 2) return false;
  const tehai& h = seat_tehai[seat];
  // A single that an earlier filter already withheld rules out the reserve, since withholding
  // another tile would leave fewer choices.
  for (int32_t t : h.hai)
    if (is_tile_code(t) && plan_count(t) == 1 && a.may_discard[t] == 0) return false;
  if (threat) return false;
  // B records the last tile whose discard keeps one shanten at the best ukeire. two needs a
  // second, different tile that does the same, so there are at least two such tiles.
  int32_t B = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i]) && a.shanten_after[i] == 1 && a.ukeire_after[i] == a.ukeire_best) B = h.hai[i];
  bool two = false;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i]) && h.hai[i] != B && a.shanten_after[i] == 1 && a.ukeire_after[i] == a.ukeire_best)
      two = true;
  if (!two) return false;
  // Also needs a single honour among the tiles whose discard keeps the best ukeire; this check
  // does not test shanten_after.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (plan_is_honour(h.hai[i]) && plan_count(h.hai[i]) == 1 && a.ukeire_after[i] == a.ukeire_best) return true;
  return false;
}

// Tile t stands in every other seat's river (as thrown, called or not).
bool thrown_by_everyone(int32_t seat, int32_t t) {
  for (int32_t k = 1; k < SEATS; k++) {
    const kawa& r = seat_kawa[other(seat, k)];
    bool found = false;
    // Scans at most 32 entries of each river's furiten_hai.
    for (int32_t i = 0; i < r.count && i < 32 && !found; i++) found = r.furiten_hai[i] == t;
    if (!found) return false;
  }
  return true;
}

}  // namespace

void ai_keep_anpai(int32_t seat) {
  if (!reserve_allowed(seat)) return;
  const ai_analysis_record& a = ai_analysis;
  const tehai& h = seat_tehai[seat];
  // K drops to 0 once any terminal or honour kind has all four copies public. Sub 110 runs only
  // then, and K also selects the thirteen-orphans warning.
  int32_t K = 1;
  for (int32_t t : YAOCHUU_KINDS)
    if (plan_seen_public(t) == 4) K = 0;
  ai_keep_saved saved;
  ai_keep_save(saved);
  const int32_t round_wind = round_wind_hai();
  // The subs run from strictest to loosest. Each tries the first matching tile in slot order,
  // keeps it if a discardable tile still keeps the best shanten, and otherwise undoes it and moves
  // on.
  for (int32_t sub : {0, 100, 110, 300, 400}) {
    if (sub == 110 && K != 0) continue;
    int32_t found = 0;
    for (int32_t i = 0; i < TEHAI_SLOTS && found == 0; i++) {
      const int32_t t = h.hai[i];
      if (!is_tile_code(t)) continue;
      const bool at_best = a.shanten_after[i] == a.shanten_best;
      bool ok = false;
      // Sub 0 wants an honour held once with all four copies in this seat's view, whose discard
      // leaves one shanten.
      if (sub == 0) ok = plan_is_honour(t) && plan_count(t) == 1 && plan_seen_self(t) == 4 && a.shanten_after[i] == 1;
      if (sub == 100 || sub == 110) {
        ok = plan_is_terminal(t) && at_best && a.ukeire_after[i] == a.ukeire_best && thrown_by_everyone(seat, t);
        // Sub 100 adds that the terminal is neither dora nor a red copy; sub 110 drops that
        // demand.
        if (sub == 100) ok = ok && a.dora_value[t] == 0 && h.aka[i] == 0;
      }
      if (sub == 300)
        ok = plan_is_honour(t) && plan_count(t) == 1 && plan_seen_self(t) >= 3 && at_best && a.dora_value[t] == 0;
      if (sub == 400)
        ok = t >= 31 && t <= 34 && t != round_wind && plan_count(t) == 1 && plan_seen_self(t) >= 2 && at_best &&
             a.dora_value[t] == 0;
      if (ok) found = t;
    }
    if (found == 0) continue;
    ai_keep_tile(seat, found, AI_KEEP_ANPAI, sub);
    if (ai_may_discard_accepts(seat)) {
      switch (sub) {
        case 0:
          ai_explain_add(seat, "・受けに余裕があるので、安全牌を1枚確保しておく");
          if (K == 1) ai_explain_add(seat, "　場に3枚出ている字牌。国士には放銃する可能性あり");
          break;
        case 100:
          ai_explain_add(seat, "・受けに余裕があるので、安全牌を1枚確保しておく");
          ai_explain_add(seat, "　全員に通っているドラ以外の牌を確保する");
          break;
        case 110:
          ai_explain_add(seat, "・受けに余裕があるので、安全牌を1枚確保しておく");
          ai_explain_add(seat, "　全員に通っている牌を安全牌として確保する");
          break;
        case 300:
          ai_explain_add(seat, "・場に2枚出ている字牌を、安全な牌として確保する");
          ai_explain_add(seat, K == 1 ? "　単騎待ちか国士無双には放銃する可能性あり" : "　単騎待ちには放銃する可能性あり");
          break;
        default:
          ai_explain_add(seat, "・場に1枚出ているオタ風、安全な牌として確保する");
          ai_explain_add(seat, "　安全牌としては他よりマシ程度で、あまり推奨しない");
          break;
      }
      return;
    }
    ai_keep_undo(seat, saved, AI_KEEP_ANPAI);
  }
  // Reached only when no sub was accepted, so the marks end as they were snapshotted.
  ai_keep_undo(seat, saved, AI_KEEP_ANPAI);
}

// ---- Dora that suit the plan ----

void ai_keep_value(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (plan_folding(seat) || a.block_count > 4) return;
  // At four blocks and two or more shanten, sets are counted as called melds, plus runs taken
  // greedily from the low end of each suit, plus leftover triplets. Exactly two sets end the
  // filter; for example, no calls with 123 and 555 give 2.
  if (a.block_count == 4 && a.shanten_best >= 2) {
    int32_t w[HAI_CODES];
    for (int32_t t = 0; t < HAI_CODES; t++) w[t] = plan_count(t);
    int32_t S = p.naki_count;
    for (int32_t s = 0; s < 3; s++)
      for (int32_t n = 1; n <= 7; n++)
        for (int32_t k = 0; k < 4 && w[tile(s, n)] >= 1 && w[tile(s, n + 1)] >= 1 && w[tile(s, n + 2)] >= 1; k++) {
          w[tile(s, n)]--, w[tile(s, n + 1)]--, w[tile(s, n + 2)]--;
          S++;
        }
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (is_tile_code(t) && w[t] >= 3) S++;
    if (S == 2) return;
  }
  // A hand at one shanten or better keeps no dora this way.
  if (a.shanten_best < 2) return;
  ai_keep_saved saved;
  ai_keep_save(saved);
  const int32_t y = p.ai_yaku;
  auto plan_is = [&](std::initializer_list<int32_t> ys) {
    for (int32_t v : ys)
      if (v == y) return true;
    return false;
  };
  const tehai& h = seat_tehai[seat];
  bool kept = false;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!is_tile_code(t)) continue;
    // A flush-plan tile counts as on-suit when its suit digit equals ai_yaku_sub.
    const bool flush_suit = y == AI_YAKU_SOMETE && t < 30 && t / 10 == p.ai_yaku_sub;
    const bool dora = a.dora_value[t] > 0;
    const int32_t n = t % 10;
    bool keep = false;
    if (plan_is_number(t)) {
      if ((n == 1 || n == 2 || n == 8 || n == 9) && dora) keep = plan_is({0, 7, 22}) || flush_suit;
      if ((n == 3 || n == 7) && dora) keep = plan_is({0, 4, 7, 20, 21, 22}) || flush_suit;
      // A middle tile qualifies as dora, or as a single held red copy.
      if (n >= 4 && n <= 6 && (dora || (plan_count(t) == 1 && a.aka_held[t] == 1)))
        keep = plan_is({0, 4, 7, 20, 21}) || flush_suit;
    } else if (dora && plan_seen_self(t) < 4 && plan_seen_public(t) <= 1) {
      keep = plan_is({0, 7, 22});
    }
    if (keep) {
      ai_keep_tile(seat, t, AI_KEEP_VALUE, AI_KEEP_SUB_APPLIED);
      kept = true;
    }
  }
  // Settles only when something was withheld, and writes no explanation.
  if (kept) ai_keep_settle(seat, saved, AI_KEEP_VALUE);
}
