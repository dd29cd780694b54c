// How dangerous each opponent is to a folding seat, and the working values the defence chain
// shares: own draws left and the two thirteen-orphans flags.
#include <initializer_list>

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/defence/defence.h"
#include "ai/defence/defence_chain.h"
#include "ai/policy/policy.h"
#include "state/match_state.h"

namespace {

bool in_riichi(int32_t k) {
  return seat_player[k].riichi == 1 || seat_player[k].riichi_pending == 1;
}

// The level for opponent k: one more for the dealer.
int32_t level_for(int32_t k, int32_t base) { return k == oya ? base + 1 : base; }

bool cheap_meld_yaku(int32_t yaku) {
  return yaku == AI_YAKU_TANYAO || yaku == AI_YAKU_YAKUHAI || yaku == AI_YAKU_SANSHOKU ||
         yaku == AI_YAKU_ITTSU;
}

constexpr int32_t YAOCHUU[13] = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};

}  // namespace

bool defence_threat_levels(int32_t seat, defence_context& c) {
  int32_t* lv = c.threat_level;
  for (int32_t k = 0; k < SEATS; k++) lv[k] = THREAT_NONE;
  int32_t opp[3];
  for (int32_t i = 0; i < 3; i++) opp[i] = (seat + 1 + i) % SEATS;
  const auto all_zero = [&] { return lv[0] == 0 && lv[1] == 0 && lv[2] == 0 && lv[3] == 0; };

  for (int32_t k : opp)
    if (in_riichi(k)) lv[k] = level_for(k, THREAT_RIICHI);
  for (int32_t k : opp) {
    if (lv[k] != 0) continue;
    const player& q = seat_player[k];
    const naki& m = seat_naki[k];
    const bool settled = q.naki_count >= 2 || seat_kawa[k].count >= 6;
    const int32_t value_melds = m.yakuhai_count + m.dora_count;
    if (q.naki_count == 4 && !(cheap_meld_yaku(m.yomi_yaku) && m.dora_count == 0) &&
        m.yomi_yaku != 99)
      lv[k] = level_for(k, THREAT_STRONG);
    else if (settled && m.dora_count >= 3)
      lv[k] = level_for(k, THREAT_STRONG);
    else if (settled && value_melds >= (k == oya ? 3 : 4))
      lv[k] = level_for(k, THREAT_STRONG);
    else if (q.tenpai_suspicion >= 7)
      lv[k] = level_for(k, THREAT_STRONG);
    else if (q.tenpai_suspicion >= 4)
      lv[k] = level_for(k, THREAT_MEDIUM);
    else if (q.naki_count == 3)
      lv[k] = level_for(k, THREAT_MEDIUM);
  }
  // Only while nobody stands out: two melds, then a single meld, make a weak threat.
  for (int32_t melds : {2, 1}) {
    if (!all_zero()) break;
    for (int32_t k : opp)
      if (seat_player[k].naki_count == melds) lv[k] = level_for(k, THREAT_WEAK);
  }
  // Nobody above a medium threat: the richest open hand not folding becomes a strong one.
  if (lv[opp[0]] <= 3 && lv[opp[1]] <= 3 && lv[opp[2]] <= 3) {
    bool found = false;
    for (int32_t m = 4; m >= 1 && !found; m--)
      for (int32_t k = 0; k < SEATS && !found; k++) {
        if (k == seat) continue;
        const player& q = seat_player[k];
        if (q.fold_suspicion <= 3 && q.naki_count == m &&
            seat_naki[k].yakuhai_count + seat_naki[k].dora_count >= 3) {
          lv[k] = level_for(k, THREAT_STRONG);
          found = true;
        }
      }
  }
  // A seat that has been folding for a while is no threat, unless it is in riichi or done.
  for (int32_t k : opp) {
    const player& q = seat_player[k];
    if (!in_riichi(k) && q.naki_count < 4 && q.fold_suspicion >= 5) lv[k] = THREAT_NONE;
  }
  if (seat_player[seat].ai_flag == AI_FLAG_ORI) {
    bool nobody = true;
    for (int32_t k : opp) nobody = nobody && (lv[k] == 0 || seat_player[k].fold_suspicion >= 4);
    if (nobody) return false;
  }
  // A fold forced by the wall or a full fold still needs somebody to fold against.
  if (all_zero())
    for (int32_t k : opp) lv[k] = THREAT_WEAK;
  c.threat_count = 0;
  c.strong_count = 0;
  for (int32_t k = 0; k < SEATS; k++) {
    c.strong_threat_level[k] = (lv[k] == 2 || lv[k] == 3) ? 0 : lv[k];
    c.threat_count += lv[k] > 0 ? 1 : 0;
    c.strong_count += c.strong_threat_level[k] > 0 ? 1 : 0;
  }
  return true;
}

void defence_kokushi_flags(int32_t seat, defence_context& c) {
  const ai_analysis_record& a = ai_analysis;
  c.kokushi_possible = 1;
  c.kokushi_plausible = 1;
  int32_t all_seen = 0;
  for (int32_t t : YAOCHUU) {
    if (a.seen_self[t] == 4) all_seen++;
    if (a.tehai_count[t] == 0 && a.seen_self[t] == 4) c.kokushi_possible = 0;
  }
  if (all_seen >= 2) c.kokushi_possible = 0;
  int32_t open = 0, unlikely = 0, short_river = 0;
  for (int32_t i = 1; i < SEATS; i++) {
    const int32_t k = (seat + i) % SEATS;
    const int32_t melds = seat_player[k].naki_count;
    int32_t safe_kinds = 0;
    for (int32_t t : YAOCHUU) safe_kinds += seat_yomi[k].anpai[t] == 1 ? 1 : 0;
    open += melds > 0 ? 1 : 0;
    unlikely += (melds > 0 || (seat_kawa[k].count >= 6 && safe_kinds >= 3)) ? 1 : 0;
    short_river += seat_kawa[k].count <= 6 ? 1 : 0;
  }
  if (open == 3) c.kokushi_possible = 0;
  if (c.kokushi_possible == 0 || unlikely == 3 || short_river == 3) c.kokushi_plausible = 0;
}

int32_t defence_turns_left() {
  if (yama_pos >= 118 - kan_count) return 1;
  if (yama_pos >= 114 - kan_count) return 2;
  if (yama_pos >= 110 - kan_count) return 3;
  return 4;
}

void defence_explain_kokushi(const defence_context& c) {
  if (c.kokushi_possible == 0)
    ai_explain_add(c.seat, "　他のヤオチュウ牌の数から、他家の国士無双はない");
  else if (c.kokushi_plausible == 0)
    ai_explain_add(c.seat, "　他のヤオチュウ牌の数から、他家の国士の可能性は低い");
  else
    ai_explain_add(c.seat, "　他家が国士無双のテンパイなら、放銃するリスクはある");
}
