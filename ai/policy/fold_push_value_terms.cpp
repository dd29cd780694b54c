// Hand-value terms of the later push rules (see fold_push_value_terms.h).
#include "ai/policy/fold_push_value_terms.h"

#include "ai/policy/fold_terms.h"
#include "state/settings.h"

using namespace fold_terms;

bool fold_value_reach(const fold_situation& sv, int32_t value_han, int32_t tanyao_han,
                      bool few_terminals) {
  const ai_analysis_record& a = ai_analysis;
  // The value path needs at least one yakuhai set; then sets, own dora and live yakuhai pairs,
  // less isolated dora, must reach value_han. Otherwise only an allowed open-tanyao plan can pass,
  // counting dora less those lost to it and those isolated.
  if (a.yakuhai_sets >= 1 &&
      a.yakuhai_sets + a.dora_own + a.yakuhai_toitsu_live - sv.dora_isolated >= value_han)
    return true;
  return rule.kuitan == 1 && me(sv).ai_yaku == AI_YAKU_TANYAO &&
         (!few_terminals || a.yaochuu_count <= 1) &&
         a.dora_own - sv.dora_kuitan_lost - sv.dora_isolated >= tanyao_han;
}

int32_t fold_dora_estimate(const fold_situation& sv) {
  const int32_t d = ai_analysis.dora_own - sv.dora_isolated;
  int32_t e;
  // Up to 4 dora the value doubles from 1,000 and stops at 8,000: 0 gives 1,000, 2 gives 4,000,
  // and 3 or 4 give 8,000. A negative count stays at 1,000, and the dealer gets half again, so
  // 8,000 becomes 12,000.
  if (d <= 4) {
    e = 1000;
    for (int32_t i = 0; i < d && e < 8000; i++) e *= 2;
  } else if (d <= 6) {
    e = 12000;
  } else if (d <= 9) {
    e = 16000;
  } else if (d <= 11) {
    e = 24000;
  } else {
    e = 32000;
  }
  return is_dealer(sv) ? e + e / 2 : e;
}

int32_t fold_han_estimate(const fold_situation& sv) {
  const ai_analysis_record& a = ai_analysis;
  const naki& m = seat_naki[sv.seat];
  const int32_t plan = me(sv).ai_yaku;
  // honour_flag marks an honour meld (code above 30) or an honour pair in hand; the chanta, somete
  // and routou checks below read it.
  int32_t honour_flag = 0;
  for (int32_t i = 0; i < 4; i++)
    if (m.hai[i] > 30) honour_flag = 1;
  for (int32_t t = 31; t <= 37; t++)
    if (a.tehai_count[t] >= 2) honour_flag = 1;
  int32_t h = 1;
  switch (plan) {
    case AI_YAKU_CHIITOI:
    case AI_YAKU_TOITOI:
    case AI_YAKU_SOMETE:
      h = 2;
      break;
    case AI_YAKU_KOKUSHI:
    case AI_YAKU_TSUUIISOU:
    case AI_YAKU_SUUSHII:
      h = 13;
      break;
    case AI_YAKU_SUUANKOU:
    case AI_YAKU_SANGEN:
    case AI_YAKU_ROUTOU:
      h = 4;
      break;
    default:
      break;
  }
  // Without honours, a chanta plan counts 2, a somete plan 5, and a routou plan with no simple
  // pair 13. A sangen plan holding all three dragons, counted from melds and concealed triplets,
  // also becomes 13.
  if (plan == AI_YAKU_CHANTA && honour_flag == 0) h = 2;
  if (plan == AI_YAKU_SOMETE && honour_flag == 0) h = 5;
  if (plan == AI_YAKU_SANGEN) {
    int32_t dragons = 0;
    for (int32_t i = 0; i < 4; i++)
      if (m.hai[i] >= 35 && m.hai[i] <= 37) dragons++;
    for (int32_t t = 35; t <= 37; t++)
      if (a.tehai_count[t] >= 3) dragons++;
    if (dragons == 3) h = 13;
  }
  if (plan == AI_YAKU_ROUTOU && honour_flag == 0) {
    bool simple_pair = false;
    for (int32_t t = 1; t <= 29; t++)
      if (t % 10 >= 2 && t % 10 <= 8 && a.tehai_count[t] >= 2) simple_pair = true;
    if (!simple_pair) h = 13;
  }
  // A closed hand adds 1, each yakuhai beyond the first adds 1 (live pairs count half), and each
  // kept dora adds 1; the final minus 1 and the cap at 12 turn the count into an index. A closed
  // default plan with one yakuhai set and two dora gives 1 + 1 + 2 = 4, which is index 3.
  if (me(sv).naki_open == 0) h += 1;
  const int32_t y = a.yakuhai_sets + a.yakuhai_toitsu_live / 2;
  if (y >= 2) h += y - 1;
  h += a.dora_own - sv.dora_isolated;
  if (h >= 1) h -= 1;
  if (h >= 13) h = 12;
  // dora_isolated never exceeds dora_own, so h stays at 0 or more; keep the index in the table
  // all the same.
  return h < 0 ? 0 : h;
}

int32_t fold_tsumo_payment(int32_t h, bool dealer_pays) {
  static constexpr int32_t NON_DEALER[13] = {300,  500,  1300, 2000, 2000, 3000, 3000,
                                             4000, 4000, 4000, 6000, 6000, 8000};
  static constexpr int32_t DEALER[13] = {500,  1000, 2600, 3900, 4000,  6000,  6000,
                                         8000, 8000, 8000, 12000, 12000, 16000};
  // h is clamped into 0-12, so 15 reads the last entries, 8,000 and 16,000.
  const int32_t i = h < 0 ? 0 : (h > 12 ? 12 : h);
  return dealer_pays ? DEALER[i] : NON_DEALER[i];
}

int32_t fold_kinds_and_melds(const fold_situation& sv) {
  int32_t n = me(sv).naki_count;
  // Each held tile kind counts once, however many copies are held, on top of the meld count.
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && ai_analysis.tehai_count[t] > 0) n++;
  return n;
}

int32_t fold_honour_tiles(const fold_situation& sv) {
  int32_t n = 0;
  for (int32_t t = 31; t <= 37; t++) n += ai_analysis.tehai_count[t];
  // Each of the four meld slots whose code is above 30 adds 3 tiles.
  for (int32_t i = 0; i < 4; i++)
    if (seat_naki[sv.seat].hai[i] > 30) n += 3;
  return n;
}

int32_t fold_off_suit_tiles(const fold_situation& sv) {
  // Returns zero for any plan but somete; otherwise counts the suited tiles (codes below 30) whose
  // tens digit differs from ai_yaku_sub.
  if (me(sv).ai_yaku != AI_YAKU_SOMETE) return 0;
  int32_t n = 0;
  const tehai& h = seat_tehai[sv.seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (is_tile_code(t) && t < 30 && t / 10 != me(sv).ai_yaku_sub) n++;
  }
  return n;
}

int32_t fold_dragon_sets(const fold_situation& sv) {
  int32_t n = 0;
  // A dragon pair or triplet in hand counts one, as does each meld slot whose code is 35 or more.
  for (int32_t t = 35; t <= 37; t++)
    if (ai_analysis.tehai_count[t] >= 2) n++;
  for (int32_t i = 0; i < 4; i++)
    if (seat_naki[sv.seat].hai[i] >= 35) n++;
  return n;
}
