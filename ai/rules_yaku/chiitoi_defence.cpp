// Rules 23900 and 23910: a closed seven-pairs shape against a riichi keeps its pairs and
// throws its safest single (or, folding, breaks a safe pair), and a hand one tile from tenpai
// in both forms throws one tile of a safe pair.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// Counts the three other seats that are in riichi.
int32_t riichi_count(int32_t seat) {
  int32_t c = 0;
  for (int32_t k = 1; k <= 3; k++) c += yaku_in_riichi((seat + k) % 4) ? 1 : 0;
  return c;
}

bool yaochuu_kind(int32_t t) { return yaku_terminal(t) || yaku_honour(t); }
bool red_slot(int32_t seat, int32_t slot) { return seat_tehai[seat].aka[slot] != 0; }
// True when that opponent has the kind in anpai or passed.
bool safe_for(int32_t o, int32_t t) { return seat_yomi[o].anpai[t] != 0 || seat_yomi[o].passed[t] != 0; }

// Thirteen orphans can no longer be made: a terminal or honour is all out, or two are all
// located.
bool kokushi_closed() {
  // Returns at the first kind with four public copies; otherwise it counts kinds with seen_self at
  // 4.
  int32_t located = 0;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t) || !yaochuu_kind(t)) continue;
    if (seen_public[t] == 4) return true;
    if (ai_analysis.seen_self[t] == 4) located++;
  }
  return located >= 2;
}

// A 1 (9) no opponent can be waiting on: each has it, or the 4 (6), as safe; failing that the
// seat holds every 2 or every 3 (8, 7).
bool end_safe(int32_t seat, int32_t t) {
  // in is +1 for a 1 and -1 for a 9, so t+3*in is the 4 or the 6, and the fallback checks the 2
  // and 3 (or 8 and 7) held four times.
  const int32_t in = t % 10 == 1 ? 1 : -1;
  bool all = true;
  for (int32_t k = 1; k <= 3; k++) {
    const int32_t o = (seat + k) % 4;
    if (!safe_for(o, t) && !safe_for(o, t + 3 * in)) all = false;
  }
  if (all) return true;
  return ai_analysis.tehai_count[t + in] == 4 || ai_analysis.tehai_count[t + 2 * in] == 4;
}

}  // namespace

void ai_rule_23900_chiitoi_safe_discard() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  const ai_analysis_record& a = ai_analysis;
  const int32_t* n = a.tehai_count;
  const int32_t nr = riichi_count(seat);
  // Needs at least one riichi, a closed hand and at least five pair kinds.
  if (nr == 0 || p.naki_count > 0 || a.toitsu_kinds <= 4) return;
  // At one or more shanten for seven pairs, ai_flag 11, 12 or 13 stops the rule.
  if (a.shanten_chiitoi >= 1 && (p.ai_flag == 11 || p.ai_flag == 12 || p.ai_flag == 13)) return;

  auto decide = [&](int32_t slot, int32_t sub, const char* l1, const char* l2 = nullptr,
                    const char* l3 = nullptr) { yaku_decide(seat, slot, 23900, sub, l1, l2, l3); };
  constexpr const char* FULLY_SAFE = "　状況的に全員に対して、完全な安全牌となっている";

  // Passes run in order with subs 400 to 450: an honour held four times, an honour held three
  // times with one public copy, then terminals held four times or held three times with one public
  // copy, each of these needing end_safe.
  if (p.ai_yaku == AI_YAKU_CHIITOI && kokushi_closed()) {
    int32_t slot = yaku_first_slot(seat, [&](int32_t, int32_t t) { return yaku_honour(t) && n[t] == 4; });
    if (slot >= 0) return decide(slot, 400, "・七対子。国士の可能性はない。4枚所持している字牌を捨てる");
    slot = yaku_first_slot(seat, [&](int32_t, int32_t t) {
      return yaku_honour(t) && n[t] == 3 && seen_public[t] == 1;
    });
    if (slot >= 0)
      return decide(slot, 410, "・七対子。国士の可能性はない。3枚所持し場に1枚の字牌を捨てる");
    slot = yaku_first_slot(seat, [&](int32_t, int32_t t) {
      return yaku_terminal(t) && n[t] == 4 && end_safe(seat, t);
    });
    if (slot >= 0) {
      if (seat_tehai[seat].hai[slot] % 10 == 1)
        return decide(slot, 420, "・七対子。国士の可能性はない。4枚所持している1を捨てる", FULLY_SAFE);
      // The 9's branch has the continuation line alone.
      return decide(slot, 430, FULLY_SAFE);
    }
    slot = yaku_first_slot(seat, [&](int32_t, int32_t t) {
      return yaku_terminal(t) && n[t] == 3 && seen_public[t] == 1 && end_safe(seat, t);
    });
    if (slot >= 0) {
      if (seat_tehai[seat].hai[slot] % 10 == 1)
        return decide(slot, 440, "・七対子。国士の可能性はない。場に1枚、3枚所持の1を捨てる", FULLY_SAFE);
      return decide(slot, 450, "・七対子。国士の可能性はない。場に1枚、3枚所持の9を捨てる", FULLY_SAFE);
    }
  }

  // Is the hand worth keeping whole (suji then count against a riichi)?
  bool value = false;
  bool yaochuu_pair = false, simple_pair = false, red_pair = false;
  int32_t pair_suits = 0;
  for (int32_t s = 0; s < 3; s++) {
    bool any = false;
    for (int32_t r = 1; r <= 9; r++) any = any || n[s * 10 + r] == 2;
    pair_suits += any ? 1 : 0;
  }
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t) || n[t] != 2) continue;
    if (a.dora_value[t] > 0) value = true;
    if (yaochuu_kind(t)) yaochuu_pair = true;
    else simple_pair = true;
    // t < 30 keeps honour codes out of the red-pair test.
    if (t % 10 == 5 && t < 30 && a.aka_held[t] == 1) red_pair = true;
  }
  if ((!yaochuu_pair && red_pair) || pair_suits <= 1 || !simple_pair) value = true;

  const tehai& h = seat_tehai[seat];
  // Against a riichi seat: anpai scores 40 or 30, passed 35 or 25, and suji (when value holds) 20
  // or 15, the higher figure for the dealer; safe counts anpai or passed, covered counts any of
  // the three. Against other seats: anpai, passed or fold suspicion of 4 or more scores 9 or 6,
  // and suji on a non-kikenhai kind with value scores 3 or 2.
  int32_t score[TEHAI_SLOTS] = {}, safe[TEHAI_SLOTS] = {}, covered[TEHAI_SLOTS] = {};
  int32_t best = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    // Pair slots are skipped and keep score, safe and covered at 0.
    if (!is_tile_code(t) || n[t] == 2) continue;
    for (int32_t k = 1; k <= 3; k++) {
      const int32_t o = (seat + k) % 4;
      const yomi& y = seat_yomi[o];
      const bool dealer = o == oya;
      if (yaku_in_riichi(o)) {
        if (y.anpai[t] != 0) {
          score[i] += dealer ? 40 : 30;
          safe[i]++;
          covered[i]++;
        } else if (y.passed[t] != 0) {
          score[i] += dealer ? 35 : 25;
          safe[i]++;
          covered[i]++;
        } else if (y.suji[t] != 0 && value) {
          score[i] += dealer ? 20 : 15;
          covered[i]++;
        }
      } else if (y.anpai[t] != 0 || y.passed[t] != 0 || seat_player[o].fold_suspicion >= 4) {
        score[i] += dealer ? 9 : 6;
        safe[i]++;
      } else if (y.suji[t] != 0 && value && y.kikenhai[t] == 0) {
        score[i] += dealer ? 3 : 2;
      }
    }
    if (score[i] > best) best = score[i];
  }
  // Takes a slot safe at all three seats, or one with the top score, covered against every riichi,
  // that is neither dora nor red.
  auto best_safe = [&](int32_t i, int32_t t) {
    return safe[i] == 3 ||
           (score[i] == best && covered[i] == nr && a.dora_value[t] == 0 && !red_slot(seat, i));
  };
  bool any_all_safe = false;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) any_all_safe = any_all_safe || safe[i] == 3;
  // Tries kinds held 4, then 3, then 1 time; pairs are never offered here.
  auto by_copies = [&](auto test) {
    for (const int32_t c : {4, 3, 1}) {
      const int32_t slot = yaku_first_slot(seat, [&](int32_t i, int32_t t) { return n[t] == c && test(i, t); });
      if (slot >= 0) return slot;
    }
    return -1;
  };

  int32_t slot = -1;
  // Only when no slot is safe at all three seats: a non-dora honour with seen_self of at least 3.
  if (!any_all_safe) {
    slot = by_copies([&](int32_t, int32_t t) {
      return yaku_honour(t) && a.dora_value[t] == 0 && a.seen_self[t] >= 3;
    });
    if (slot >= 0)
      return decide(slot, 300, "・七対子。対子を維持し、場に2枚出ているドラ以外の字牌を捨てる",
                    "　場に2枚出ているドラ以外の字牌単騎待ちをする人は少ないので",
                    "　門前の立直には通るのを前提で考え、完全なオリ以外は捨て牌候補");
  }
  slot = by_copies(best_safe);
  if (slot >= 0)
    return decide(slot, safe[slot] * 1000 + score[slot],
                  "・七対子狙い。対子を維持しつつ、最も安全な牌を捨てる");
  // Every riichi seat must have the kind in anpai or passed; against three riichi, dora and red
  // tiles are allowed too.
  auto through_riichi = [&](int32_t i, int32_t t) {
    for (int32_t k = 1; k <= 3; k++) {
      const int32_t o = (seat + k) % 4;
      if (yaku_in_riichi(o) && !safe_for(o, t)) return false;
    }
    return nr == 3 || (a.dora_value[t] == 0 && !red_slot(seat, i));
  };
  slot = by_copies([&](int32_t i, int32_t t) { return a.may_discard[t] == 1 && through_riichi(i, t); });
  if (slot >= 0) return decide(slot, 100, "・七対子狙い。対子を維持しつつ、立直に通る牌を捨てる");
  // With ai_flag from 10 to 19, a pair that passes every riichi is broken.
  if (p.ai_flag / 10 == 1) {
    slot = yaku_first_slot(seat, [&](int32_t i, int32_t t) { return n[t] == 2 && through_riichi(i, t); });
    if (slot >= 0) return decide(slot, 110, "・オリを優先。対子を崩して、立直に通る牌を捨てる");
  }
  // Unlike the by_copies passes, this one also looks at pair slots; the sub gets 200 added.
  slot = yaku_first_slot(seat, best_safe);
  if (slot >= 0)
    return decide(slot, safe[slot] * 1000 + score[slot] + 200,
                  "・七対子狙い。対子を維持しつつ、通りやすそうな牌を捨てる");

  // Safe or suji tiles against each riichi, suji read from its own discards as well.
  bool cover[SEATS][HAI_CODES] = {};
  for (int32_t k = 1; k <= 3; k++) {
    const int32_t o = (seat + k) % 4;
    const yomi& y = seat_yomi[o];
    for (int32_t t = 1; t < HAI_CODES; t++)
      cover[o][t] = is_tile_code(t) && (y.anpai[t] != 0 || y.passed[t] != 0 || y.suji[t] != 0);
    const kawa& kw = seat_kawa[o];
    for (int32_t j = 0; j < kw.count && j < 32; j++) {
      const int32_t d = kw.furiten_hai[j];
      if (!yaku_number(d)) continue;
      const int32_t r = d % 10;
      if (r >= 4 && r <= 6) {
        cover[o][d - 3] = true;
        cover[o][d + 3] = true;
      } else if (r <= 3 && safe_for(o, d + 6)) {
        cover[o][d + 3] = true;
      } else if (r >= 7 && safe_for(o, d - 6)) {
        cover[o][d - 3] = true;
      }
    }
  }
  // Last pass: a non-dora, non-red kind the analysis allows, covered against every riichi; it
  // reuses sub 300, and if nothing fits the rule decides nothing.
  slot = by_copies([&](int32_t i, int32_t t) {
    if (a.may_discard[t] != 1 || a.dora_value[t] != 0 || red_slot(seat, i)) return false;
    for (int32_t k = 1; k <= 3; k++) {
      const int32_t o = (seat + k) % 4;
      if (yaku_in_riichi(o) && !cover[o][t]) return false;
    }
    return true;
  });
  if (slot >= 0) decide(slot, 300, "・七対子を維持しつつ、立直者に対して現物かスジの牌を捨てる");
}

void ai_rule_23910_chiitoi_iishanten_safe() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  const ai_analysis_record& a = ai_analysis;
  const int32_t* n = a.tehai_count;
  if (riichi_count(seat) == 0 || p.naki_count > 0) return;
  // Needs one shanten both at best and for seven pairs.
  if (a.shanten_best != 1 || a.shanten_chiitoi != 1) return;
  if (p.ai_yaku == AI_YAKU_CHIITOI && p.ai_yaku_sub == 1) return;
  // The hand counts as having a yaku with kuitan and no terminals or honours, with a yakuhai set,
  // or with a pair of a value kind that has at most one public copy.
  bool own_yaku = (rule.kuitan == 1 && a.yaochuu_count == 0) || a.yakuhai_sets >= 1;
  int32_t values[5];
  yaku_value_list(seat, values);
  for (const int32_t v : values)
    if (n[v] == 2 && seen_public[v] <= 1) own_yaku = true;
  if (!own_yaku || a.ukeire_best <= 9) return;

  const tehai& h = seat_tehai[seat];
  // Acceptance is tried from ukeire_best down to 10, so the widest is taken first; only pair slots
  // that keep the best shanten qualify, and only when the kind is neither dora nor held red.
  auto scan = [&](auto safe) {
    for (int32_t u = a.ukeire_best; u >= 10; u--)
      for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
        const int32_t t = h.hai[i];
        if (!is_tile_code(t) || n[t] != 2 || a.shanten_after[i] != a.shanten_best ||
            a.ukeire_after[i] != u || a.dora_value[t] != 0 || a.aka_held[t] != 0)
          continue;
        bool all = true;
        for (int32_t k = 1; k <= 3; k++) all = all && safe((seat + k) % 4, t);
        if (all) return i;
      }
    return -1;
  };
  // First pass: each other seat needs anpai on the kind or a fold suspicion of 4 or more.
  int32_t slot = scan([](int32_t o, int32_t t) {
    return seat_yomi[o].anpai[t] != 0 || seat_player[o].fold_suspicion >= 4;
  });
  if (slot >= 0) {
    yaku_decide(seat, slot, 23910, 0, "・イーシャンテンを維持しつつ、安全な牌を捨てる");
    return;
  }
  // Second pass: seats not in riichi pass freely, and riichi seats need anpai.
  slot = scan([](int32_t o, int32_t t) { return !yaku_in_riichi(o) || seat_yomi[o].anpai[t] != 0; });
  if (slot >= 0) yaku_decide(seat, slot, 23910, 10, "・イーシャンテンを維持しつつ、立直者に通る牌を捨てる");
}
