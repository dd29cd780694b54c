// Rule 40020: a cheap tenpai two swaps from a flush is broken to colour the hand, over any
// choice made before it.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/policy/policy.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// The claim decision's code for a call that made the hand tenpai (kept by the claim rules).
constexpr int32_t CLAIM_MADE_TENPAI = 20;

// The suit whose tiles and the honours (hand and melds) make twelve, with exactly two
// concealed tiles of the other suits; the last fitting suit wins. -1 none.
int32_t flush_suit() {
  const ai_analysis_record& a = ai_analysis;
  int32_t found = -1;
  for (int32_t f = 0; f < 3; f++) {
    const int32_t own = a.suit_count[f] + a.suit_count[3] + a.suit_naki_count[f] + a.suit_naki_count[3];
    const int32_t others = a.suit_count[(f + 1) % 3] + a.suit_count[(f + 2) % 3];
    if (own == 12 && others == 2) found = f;
  }
  return found;
}

// The edge of the flush suit is a poor shape: a lone 1 (9) with nothing near or its partner
// mostly out, or a lone 2 (8) likewise.
bool flush_edge_weak(int32_t f) {
  const int32_t* n = ai_analysis.tehai_count;
  auto c = [&](int32_t r) { return suit_rank(n, f, r); };
  auto out = [&](int32_t r) { return suit_rank(seen_public, f, r); };
  for (const int32_t e : {1, 9}) {
    const int32_t in = e == 1 ? 1 : -1;  // one rank inward
    if (c(e) == 1 && c(e + in) == 0 && c(e + 2 * in) == 0) return true;
    if (c(e) == 1 && c(e + in) == 0 && out(e + in) >= 3) return true;
    if (c(e) == 0 && c(e + in) == 1 && c(e + 2 * in) == 0 && c(e + 3 * in) == 0) return true;
    if (c(e) == 0 && c(e + in) == 1 && c(e + 2 * in) == 0 && out(e + 2 * in) >= 3) return true;
  }
  return false;
}

int32_t pot() {
  int32_t sticks = 0;
  for (int32_t s = 0; s < SEATS; s++)
    if (seat_player[s].riichi_stick != 0) sticks++;
  return honba * 300 + kyoutaku * 1000 + sticks * 1000;
}

}  // namespace

void ai_rule_40020_somete_break_tenpai() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  const ai_analysis_record& a = ai_analysis;
  const int32_t* n = a.tehai_count;
  const ai_tenpai_cand& rec = ai_tenpai_table[0];
  const bool closed = yaku_closed(seat);
  const bool tenpai_choice = yaku_tenpai_choice();

  if (p.riichi != 0 || p.riichi_pending != 0) return;
  if (a.shanten_best >= 1 || p.naki_count >= 3 || p.ai_flag == AI_FLAG_KEISHIKI_TENPAI) return;
  const int32_t draws_left = 122 - kan_count - yama_pos;
  if (draws_left <= 3) return;
  bool above_someone = false;
  for (int32_t k = 1; k <= 3; k++)
    if (p.ten > seat_player[(seat + k) % 4].ten) above_someone = true;
  if (above_someone && draws_left <= 11) return;
  for (int32_t t = HAI_TON; t <= HAI_CHUN; t++)
    if (n[t] == 1) return;
  const int32_t f = flush_suit();
  if (f < 0) return;
  auto off_suit = [f](int32_t t) { return yaku_number(t) && t / 10 != f; };

  // Right after a call that did not make the hand tenpai, the cheapness tests are skipped.
  if (!(p.naki_turn != 0 && p.ai_claim_reason != CLAIM_MADE_TENPAI)) {
    if (seat_kawa[seat].count >= 15) return;
    if (rec.han_max >= (closed ? 2 : 3)) return;
    if (!closed) {
      // A lone off-suit dora few have seen, not safe by the seat's own reading, stays.
      for (int32_t s = 0; s < 3; s++) {
        if (a.suit_count[s] != 2) continue;
        for (int32_t r = 1; r <= 9; r++) {
          const int32_t t = s * 10 + r;
          if (n[t] == 1 && a.dora_value[t] > 0 && seen_public[t] < 2 &&
              seat_yomi[seat].anpai[t] == 0)
            return;
        }
      }
    }
    if (rec.yaku_state == 2 && rec.machi_left >= 3) {
      const int32_t after = p.ten + rec.ten_max * 100 + pot();
      bool top = after >= 30000;
      for (int32_t k = 1; k <= 3; k++)
        if (after <= seat_player[(seat + k) % 4].ten) top = false;
      if (top) return;
    }
    if (closed && rec.yaku_state == 0 && rec.machi_left >= 3) {
      bool honour_pair = false;
      for (int32_t t = HAI_TON; t <= HAI_CHUN; t++)
        if (n[t] >= 2) honour_pair = true;
      if (honour_pair) {
        if (seat == oya ? rec.han_max >= 1 : rec.han_max >= 2) return;
      } else if (rec.han_max >= 2) {
        return;
      }
    }
    if (flush_edge_weak(f)) return;
    if (yama_pos >= 118 - kan_count || seat_kawa[seat].count >= 13) return;
  }

  if (tenpai_choice && rec.machi_left >= 3 && rec.furiten == 0 &&
      rec.han_max + p.naki_count >= (closed ? 2 : 3))
    return;
  // A closed tenpai with good waits is better declared.
  if (tenpai_choice && closed && rule.ura_dora == 1 && rule.kan_dora == 1 &&
      rec.machi_left >= 5 && rec.furiten == 0)
    return;
  if (p.naki_turn == 0) {
    if (tenpai_choice) {
      if (a.yakuhai_sets > 0 && p.ai_agari_first == 1 && rec.yaku_state >= 1) return;
      if (rec.yaku_state >= 1 && rec.han_max >= 3) return;
    } else {
      for (int32_t t = 1; t < 30; t++) {
        if (!off_suit(t)) continue;
        if (n[t] == 2 && a.dora_value[t] > 0) return;
        const int32_t r = t % 10;
        if (r >= 2 && r <= 7 && n[t] == 1 && n[t + 1] == 1 &&
            (a.dora_value[t] > 0 || a.dora_value[t + 1] > 0))
          return;
      }
    }
  }

  // Off-suit tiles away from dora first; shanten is not looked at.
  const yaku_filter cand = {SHANTEN_MODE_ANY, 1, 0};
  const int32_t* dora = a.dora_value;
  auto no_dora_beside = [&](int32_t t) { return hai_near(dora, t, -1) == 0 && hai_near(dora, t, 1) == 0; };
  auto no_dora_two_away = [&](int32_t t) {
    const int32_t r = t % 10;
    return !(r >= 2 && hai_near(dora, t, -2) > 0) && !(r <= 8 && hai_near(dora, t, 2) > 0);
  };
  yaku_found hit = yaku_scan(seat, cand, [&](int32_t, int32_t t) {
    return off_suit(t) && no_dora_beside(t) && no_dora_two_away(t);
  });
  int32_t sub = 10;
  if (!hit) {
    hit = yaku_scan(seat, cand, [&](int32_t, int32_t t) { return off_suit(t) && no_dora_beside(t); });
    sub = 110;
  }
  if (!hit) {
    hit = yaku_scan(seat, cand, [&](int32_t, int32_t t) { return off_suit(t); });
    sub = 210;
  }
  if (!hit) return;
  yaku_decide(seat, hit.slot, 40020, sub, "・2枚入れ替えれば染められるので、テンパイを崩して染める",
              "　染める判断の基準して、門前1翻以下、副露2翻以下としている");
}
