// Terms the later fold rules share (the full folds by danger and standings, the situational
// folds): the probe's chosen wait, the seat's scores against the others, the melds of the
// other seats. Everything reads the decision's globals; nothing here writes.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "ai/base/ai_analysis.h"
#include "ai/base/count_window.h"
#include "ai/base/explain.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/policy/fold_frame.h"
#include "ai/policy/policy.h"
#include "ai/policy/policy_values.h"
#include "state/match_state.h"

namespace fold_late {

inline int32_t other(const fold_situation& sv, int32_t k) { return (sv.seat + k) % SEATS; }
inline int32_t ten(const fold_situation& sv) { return fold_ten(sv.seat); }

// A per-tile entry, "not set" for anything that is no tile code.
inline int32_t at(const int32_t* per_hai, int32_t t) { return hai_count_at(per_hai, t); }

// ---- The probe's chosen wait (record 0) ----
inline const ai_tenpai_cand& t0() { return ai_tenpai_table[0]; }
inline bool tenpai_kept(const fold_situation& sv) { return sv.probe_tenpai == 1 && t0().hai > 0; }
inline bool discard_unsafe(const fold_situation& sv) {
  return (sv.riichi_count > 0 && sv.tenpai_discard_safe == 0) ||
         (sv.riichi_count == 0 && sv.tenpai_discard_safe_all == 0);
}
// No wait of the choice is worth more than n han (n + 1 for an open hand).
inline bool cheap_tenpai(const fold_situation& sv, int32_t n) {
  const int32_t k = seat_player[sv.seat].naki_open > 0 ? 1 : 0;
  return t0().han_min - k <= n;
}
// The i-th wait (0 or 1) of the choice; 0 when there is none.
inline int32_t t0_wait(int32_t i) {
  const int32_t slot = t0().slot;
  return slot >= 0 && slot < TEHAI_SLOTS ? ai_tenpai_machi[slot][i] : 0;
}
inline bool dora_discard() {
  const int32_t t = t0().hai;
  return at(ai_analysis.dora_value, t) > 0 ||
         (at(ai_analysis.tehai_count, t) == 1 && at(ai_analysis.aka_held, t) == 1);
}
// What the choice would collect at its dearest wait.
inline int32_t win_estimate() {
  const int32_t han = t0().han_min;
  if (han <= 3) {
    const int32_t v = t0().ten_min * 100 * 4;
    return v >= 8000 ? 8000 : v;
  }
  if (han <= 5) return 12000;
  if (han <= 8) return 16000;
  if (han <= 10) return 24000;
  return 32000;
}

// ---- The table ----
inline bool threatened(const fold_situation& sv) {
  return sv.riichi_count > 0 || sv.threat_mark_count >= 2;
}
inline bool dealer_riichi() { return policy_in_riichi(oya); }
inline bool dealer_calm() { return !policy_in_riichi(oya); }
inline bool south_3() { return bakaze == 1 && (oya + 2) % SEATS == chiicha; }
inline bool before_all_last() { return bakaze == 0 || (bakaze == 1 && (oya + 1) % SEATS != chiicha); }

// ten - d above (lead_all, lead_some) or at least (lead_all_ge) the other seats' scores.
inline bool lead_all(const fold_situation& sv, int32_t d) {
  for (int32_t k = 1; k < SEATS; k++)
    if (!(ten(sv) - d > fold_ten(other(sv, k)))) return false;
  return true;
}
inline bool lead_some(const fold_situation& sv, int32_t d) {
  for (int32_t k = 1; k < SEATS; k++)
    if (ten(sv) - d > fold_ten(other(sv, k))) return true;
  return false;
}
inline bool lead_all_ge(const fold_situation& sv, int32_t d) {
  for (int32_t k = 1; k < SEATS; k++)
    if (!(ten(sv) - d >= fold_ten(other(sv, k)))) return false;
  return true;
}
// The dealer more than d ahead of each of the three seats other than the dealer.
inline bool dealer_leads_by(int32_t d) {
  for (int32_t k = 1; k < SEATS; k++)
    if (!(fold_ten(oya) - d > fold_ten((oya + k) % SEATS))) return false;
  return true;
}

// ---- The deciding seat's hand ----
inline bool shanten_all_ge(int32_t n) {
  return ai_analysis.shanten_best >= n && ai_analysis.shanten_chiitoi >= n &&
         ai_analysis.shanten_kokushi >= n;
}
// A number tile held once with nothing within two ranks of it.
inline bool koritsu_hai(int32_t t) {
  const int32_t* c = ai_analysis.tehai_count;
  return t > 0 && t < 30 && t % 10 != 0 && c[t] == 1 && hai_near(c, t, -1) == 0 &&
         hai_near(c, t, 1) == 0 && hai_near(c, t, -2) == 0 && hai_near(c, t, 2) == 0;
}

// ---- The other seats' melds ----
inline int32_t live_naki(int32_t o) {
  return seat_player[o].agari_houki == 0 ? seat_player[o].naki_count : 0;
}
inline int32_t live_naki_sum(const fold_situation& sv) {
  int32_t n = 0;
  for (int32_t k = 1; k < SEATS; k++) n += live_naki(other(sv, k));
  return n;
}
// Value-tile melds (a double wind counting 2) and dora in the melds.
inline int32_t meld_value(int32_t o) { return seat_naki[o].yakuhai_count + seat_naki[o].dora_count; }
// Called late enough to be tenpai: 1 meld from the 10th discard, 2 from the 8th, or 3 or
// more (exactly 3 with `three_exact`).
inline bool naki_late(int32_t o, bool three_exact = false) {
  const int32_t n = seat_player[o].naki_count;
  const int32_t turn = seat_kawa[o].count;
  return (n == 1 && turn >= 10) || (n == 2 && turn >= 8) || (three_exact ? n == 3 : n >= 3);
}
inline bool meld_has_chi(int32_t o) {
  for (int32_t i = 0; i < 4; i++)
    if (seat_naki[o].hai[i] != 0 && seat_naki[o].type[i] == NAKI_CHI) return true;
  return false;
}
// Every meld slot of o (empty ones included) holds a number tile or nothing.
inline bool meld_no_honour(int32_t o) {
  for (int32_t i = 0; i < 4; i++)
    if (seat_naki[o].hai[i] > 29) return false;
  return true;
}

// A step row that decides: the mode, the code, then the lines in order.
inline int32_t fire(const fold_situation& sv, int32_t mode, int32_t code,
                    std::initializer_list<const char*> lines) {
  player& p = seat_player[sv.seat];
  p.ai_flag = mode;
  p.ai_fold_reason = code;
  for (const char* l : lines)
    if (l != nullptr) ai_explain_add(sv.seat, l);
  return FOLD_END;
}

}  // namespace fold_late
