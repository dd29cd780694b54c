// Rules 70020 and 70900: a thirteen-orphans hand throws what it does not need, dead and plain
// simples first, and against a riichi the safest of those tiles.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "core/tile.h"
#include "state/match_state.h"

namespace {

// True for a terminal or an honour, the kinds a thirteen-orphans hand keeps one of, plus one pair.
bool yaochuu_kind(int32_t t) { return yaku_terminal(t) || yaku_honour(t); }

}  // namespace

// A fixed ladder of passes where the first pass that finds a slot decides, with its sub code: 10
// for a lone simple with all four copies seen, 20 for any kind held three or more times, 31/30 for
// lone simples, 41/40 for paired simples and 51/50 for any pair. 31 and 41 try copies that are
// neither dora nor red first, and 51 tries non-dora ones first.
void ai_rule_70020_kokushi_drop_simples() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS || seat_player[seat].ai_yaku != AI_YAKU_KOKUSHI) return;
  const ai_analysis_record& a = ai_analysis;
  const int32_t* n = a.tehai_count;
  // Plain means the kind has no dora value and slot i holds no red copy, so a red five stays
  // longer than a black one.
  auto plain = [&](int32_t i, int32_t t) {
    return a.dora_value[t] == 0 && seat_tehai[seat].aka[i] == 0;
  };
  // Every pass takes only tiles the plan lets go.
  auto pass = [&](auto test) {
    return yaku_first_slot(seat, [&](int32_t i, int32_t t) { return a.may_discard[t] == 1 && test(i, t); });
  };
  // Tries seen counts from 4 down to 0, so among matches the kind with more copies seen goes
  // first: a lone 6 with three seen beats a lone 4 with one seen. Returns -1 when no count
  // matches.
  auto by_seen = [&](auto test) {
    for (int32_t v = 4; v >= 0; v--) {
      const int32_t slot = pass([&](int32_t i, int32_t t) { return a.seen_self[t] == v && test(i, t); });
      if (slot >= 0) return slot;
    }
    return -1;
  };
  // Reports whether a decision was made, so each step below can end the rule; a negative slot
  // means its pass found nothing.
  auto choose = [&](int32_t slot, int32_t sub) {
    if (slot < 0) return false;
    yaku_decide(seat, slot, 70020, sub);
    return true;
  };
  if (choose(pass([&](int32_t, int32_t t) { return yaku_simple(t) && n[t] == 1 && a.seen_self[t] == 4; }), 10))
    return;
  // A kind held three or more times is surplus, since the hand needs at most two of any kind;
  // terminals and honours are included here.
  if (choose(pass([&](int32_t, int32_t t) { return n[t] >= 3; }), 20)) return;
  if (choose(by_seen([&](int32_t i, int32_t t) { return yaku_simple(t) && n[t] == 1 && plain(i, t); }), 31))
    return;
  if (choose(by_seen([&](int32_t, int32_t t) { return yaku_simple(t) && n[t] == 1; }), 30)) return;
  if (choose(by_seen([&](int32_t i, int32_t t) { return yaku_simple(t) && n[t] == 2 && plain(i, t); }), 41))
    return;
  if (choose(by_seen([&](int32_t, int32_t t) { return yaku_simple(t) && n[t] == 2; }), 40)) return;
  if (choose(pass([&](int32_t, int32_t t) { return n[t] == 2 && a.dora_value[t] == 0; }), 51)) return;
  choose(pass([&](int32_t, int32_t t) { return n[t] == 2; }), 50);
}

void ai_rule_70900_kokushi_vs_riichi() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  const ai_analysis_record& a = ai_analysis;
  const int32_t* n = a.tehai_count;
  if (!yaku_riichi_elsewhere(seat) || p.naki_count > 0 || p.ai_yaku != AI_YAKU_KOKUSHI) return;
  // Short of tenpai, a folding seat is left to the defensive rules.
  if (a.shanten_kokushi >= 1 && (p.ai_flag == 11 || p.ai_flag == 12 || p.ai_flag == 13)) return;

  // Counts the terminal or honour kinds held twice or more. With two such pairs one of them is
  // surplus, and the skip test below then lets a paired terminal or honour be scored.
  int32_t yaochuu_pairs = 0;
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && yaochuu_kind(t) && n[t] >= 2) yaochuu_pairs++;
  const tehai& h = seat_tehai[seat];
  int32_t score[TEHAI_SLOTS] = {}, safe[TEHAI_SLOTS] = {};
  int32_t best = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!is_tile_code(t)) continue;
    // A needed terminal or honour stays unless it is surplus.
    if (yaochuu_kind(t) && !(n[t] >= 3 || (n[t] == 2 && yaochuu_pairs >= 2))) continue;
    // Visits the other three seats in turn: seat 2 looks at seats 3, 0 and 1.
    for (int32_t k = 1; k <= 3; k++) {
      const int32_t o = (seat + k) % 4;
      const yomi& y = seat_yomi[o];
      const bool dealer = o == oya;
      // Against a riichi seat the weights are large (dealer/other: anpai 40/30, passed 35/25, suji
      // 25/20). Only anpai and passed count toward safe, and continue skips the small non-riichi
      // weights.
      if (yaku_in_riichi(o)) {
        if (y.anpai[t] != 0) {
          score[i] += dealer ? 40 : 30;
          safe[i]++;
        } else if (y.passed[t] != 0) {
          score[i] += dealer ? 35 : 25;
          safe[i]++;
        } else if (y.suji[t] != 0) {
          score[i] += dealer ? 25 : 20;
        }
        continue;
      }
      if (y.anpai[t] != 0) {
        score[i] += dealer ? 10 : 7;
        safe[i]++;
      } else if (y.passed[t] != 0) {
        score[i] += dealer ? 8 : 6;
        safe[i]++;
      } else if (seat_player[o].fold_suspicion >= 4) {
        score[i] += dealer ? 10 : 7;
        safe[i]++;
      }
      // The suji bonus adds on top of an anpai, passed or fold score, unless kikenhai marks the
      // tile.
      if (y.suji[t] != 0 && y.kikenhai[t] == 0) score[i] += dealer ? 3 : 2;
    }
    if (score[i] > best) best = score[i];
  }
  // 20 equals one suji against a non-dealer riichi; below that nothing is chosen here.
  if (best < 20) return;
  // Takes the first slot at the best score that is either safe against all three seats or neither
  // dora nor red; if every such slot fails, nothing is decided. The sub code is safe*1000+score,
  // so safe 2 with score 65 gives 2065.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!is_tile_code(t) || score[i] != best) continue;
    if (safe[i] == 3 || (a.dora_value[t] == 0 && h.aka[i] == 0)) {
      yaku_decide(seat, i, 70900, safe[i] * 1000 + score[i]);
      return;
    }
  }
}
