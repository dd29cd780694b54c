// The call made while already tenpai: each chi or pon is performed on the live records and
// the tenpai it leaves is compared with the present one; a call is taken when it crosses a
// scoring step, widens the wait, brings a yaku, cures furiten, keeps a flush in reach or the
// standing at the end of the match asks for it.
#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/tenpai_table.h"
#include "ai/naki/naki.h"
#include "ai/naki/naki_simulate.h"
#include "ai/naki/naki_terms.h"
#include "ai/policy/policy.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

constexpr const char* LINE_FIRST_DRAW = "・テンパイ、地和の可能性があるので第1ツモまでは鳴かない";

// The present tenpai, before any call.
struct before_call {
  int32_t ys, fur, val, ml, hmax, tmax;
};

// The chooser on v's hand as it stands, as if it were v's turn. The players' records are put
// back (scoring the waits writes every seat's ten_delta).
before_call evaluate_present(int32_t v) {
  player players[SEATS];
  for (int32_t s = 0; s < SEATS; s++) players[s] = seat_player[s];
  const int32_t saved_seat = current_seat;
  current_seat = v;
  naki_sim_evaluate(0, 1);
  seat_tehai[v].discard_slot = DISCARD_NONE;
  current_seat = saved_seat;
  for (int32_t s = 0; s < SEATS; s++) seat_player[s] = players[s];
  const ai_tenpai_cand& r = ai_tenpai_table[0];
  before_call b{r.yaku_state, r.furiten, r.value, r.machi_left, r.han_max, r.ten_max};
  if (r.yaku_state == 1 && r.han_min > 0 && r.machi_left_min > 0) b.hmax = r.han_min;
  return b;
}

// A rise of han from h0 to h1 that reaches another scoring step (the pairs listed stay on
// the same step: mangan, haneman, baiman, sanbaiman).
bool crosses_step(int32_t h0, int32_t h1) {
  constexpr int32_t SAME[6][2] = {{4, 5}, {6, 7}, {8, 9}, {8, 10}, {9, 10}, {11, 12}};
  for (const auto& s : SAME)
    if (h0 == s[0] && h1 == s[1]) return false;
  return true;
}

// The score is below some other seat's score (score_below) or above some other seat's.
bool some_other(int32_t v, int64_t score, bool score_below) {
  for (int32_t o = 0; o < SEATS; o++)
    if (o != v && (score_below ? score < seat_player[o].ten : score > seat_player[o].ten)) return true;
  return false;
}

// The two guards of the open-flush rule for a pon.
bool flush_pon_guards(int32_t v) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t yaku = seat_player[v].ai_yaku;
  if (yaku == AI_YAKU_SANGEN || yaku == AI_YAKU_TSUUIISOU || yaku == AI_YAKU_SUUSHII ||
      yaku == AI_YAKU_ROUTOU)
    return false;
  for (int32_t s = 0; s < 3; s++) {
    if (a.suit_count[s] != 2) continue;
    // The first suit with two tiles left: dora and red fives there would be thrown away.
    int32_t worth = 0;
    for (int32_t x = s * 10 + 1; x <= s * 10 + 9; x++)
      if (a.tehai_count[x] > 0) worth += a.dora_value[x] + a.aka_held[x];
    if (worth > 1 && a.suit_count[3] + a.suit_naki_count[3] > 0) return false;
    break;
  }
  return true;
}

// The closed-flush rules: 11 tiles of the suit (with honours, or without) and 2 elsewhere.
bool closed_flush(int32_t t, bool with_honours) {
  const ai_analysis_record& a = ai_analysis;
  for (int32_t s = 0; s < 3; s++) {
    const bool suit_of_t = naki_is_number(t) ? t / 10 == s : with_honours;
    if (!suit_of_t) continue;
    const int32_t in_suit = a.suit_count[s] + (with_honours ? a.suit_count[3] : 0);
    const int32_t others = a.suit_count[0] + a.suit_count[1] + a.suit_count[2] - a.suit_count[s];
    if (in_suit == 11 && others == 2 && (with_honours || a.suit_count[3] == 0)) return true;
  }
  return false;
}

}  // namespace

void ai_naki_at_tenpai(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  if (p.claim != CLAIM_NONE || p.ai_flag == AI_FLAG_BETAORI || a.shanten_best != 0) return;
  if (kyoku_interrupted == 0 && seat_kawa[v].count == 0) {
    // An earthly win on the first draw is still possible.
    ai_explain_add(v, LINE_FIRST_DRAW);
    return;
  }
  const before_call b = evaluate_present(v);
  if (p.ai_yaku == AI_YAKU_SUUANKOU && b.ys <= 1) return;

  const int32_t d = current_seat;
  const int32_t t = naki_offer_tile();
  const int32_t n = t % 10;
  const int64_t ten = p.ten;
  const int32_t pot = naki_pot();
  const bool all_last = naki_all_last();
  const bool open = p.naki_open > 0;
  const bool dead_or_broke = b.ys == 0 || (rule.hakoten == 1 && ten < 1000);
  claim_sim_cand cand[NAKI_CANDS] = {};
  bool flush = false;

  for (int32_t c = 0; c < NAKI_CANDS; c++) {
    if (!naki_cand_fits(v, d, t, c)) continue;
    if (c == NAKI_CAND_PON ? naki_held(t) < 2 : !naki_cand_held(v, t, c)) continue;
    naki_simulate(v, c, NAKI_MARK_FIRST_SLOT);
    const ai_tenpai_cand r = ai_tenpai_table[0];
    const bool pon = c == NAKI_CAND_PON;
    bool ok = false;
    // 1: a yaku where there was none, the wait kept at a quarter.
    if (b.ys == 0 && r.yaku_state > 0 && r.machi_left > 0 && r.machi_left >= b.ml / 4 &&
        r.han_max >= b.hmax)
      ok = true;
    // 2, 3: an open hand crossing a scoring step, or widening its wait.
    if (open && r.yaku_state > 0 && r.machi_left >= b.ml && r.han_max > b.hmax &&
        crosses_step(b.hmax, r.han_max))
      ok = true;
    if (open && r.yaku_state > 0 && r.machi_left > b.ml && r.machi_left >= 4 &&
        r.han_max >= b.hmax)
      ok = true;
    // 4-7: worth more.
    if (r.yaku_state == 2 && r.value > b.val && r.machi_left >= 3 && r.han_max >= b.hmax &&
        !(b.hmax >= 4 && r.han_max == b.hmax) && crosses_step(b.hmax, r.han_max) && b.hmax < 13)
      ok = true;
    if (pon && r.yaku_state == 2 && r.value > b.val && r.han_max >= b.hmax + 2 &&
        r.machi_type == 1 && !(b.hmax == 8 && r.han_max == 10) && b.hmax < 13)
      ok = true;
    if (r.yaku_state == 2 && r.machi_left >= b.ml + 2 && r.machi_left >= 4 &&
        r.han_max == b.hmax &&
        (r.han_max == 4 || r.han_max == 6 || r.han_max == 8 || r.han_max == 9 ||
         r.han_max == 11 || r.han_max >= 13))
      ok = true;
    if (b.hmax < 3 && r.yaku_state > 0 && r.machi_left >= 3 && r.han_max >= b.hmax + 2) ok = true;
    // 8-11: refusals.
    if (b.ys > 0 && naki_above_all(v, ten) && r.machi_left <= b.ml && r.han_max < 3) ok = false;
    if (b.ys > 0 && r.value < b.val) ok = false;
    if (r.furiten == 1) ok = false;
    if (!pon && b.ys == 2 && b.ml > 0 && r.han_max == b.hmax && r.machi_kinds == 1 &&
        r.machi_type == 1)
      ok = false;
    // 12, 13: furiten cured.
    if (r.yaku_state >= b.ys && r.yaku_state > 0 && r.value >= b.val &&
        (r.machi_left >= b.ml || r.machi_left > 1) && r.furiten == 0 && b.fur == 1)
      ok = true;
    if (p.ai_agari_first == 1 && (open || b.ml < 5) && b.fur == 1 && r.yaku_state > 0 &&
        r.machi_type == 1)
      ok = true;
    // 14-16.
    if (b.ys > 0 && b.fur == 0 && r.yaku_state > 0 && r.furiten == 1) ok = false;
    if (rule.ryanhan_shibari == 1 && honba >= 5 && r.han_max < 2) ok = false;
    if (all_last) {
      bool passes = false;
      for (int32_t o = 0; o < SEATS; o++)
        if (o != v && static_cast<int64_t>(seat_player[o].ten) - r.ten_min * 100 - honba * 300 <
                          ten + r.ten_min * 100 + pot)
          passes = true;
      if (!(passes && r.machi_left_min > 0 && r.furiten == 0)) ok = false;
    }
    // 17-19: a flush within reach.
    if (open && (!pon || flush_pon_guards(v)) &&
        (b.hmax == 0 || r.machi_left > b.ml || r.machi_type == 1)) {
      for (int32_t s = 0; s < 3; s++) {
        const int32_t tiles = a.suit_count[s] + a.suit_naki_count[s] + a.suit_count[3] +
                              a.suit_naki_count[3];
        if (tiles == 11 && (naki_is_honour(t) || (naki_is_number(t) && t / 10 == s))) {
          ok = flush = true;
          break;
        }
      }
    }
    if (!open && dead_or_broke && closed_flush(t, true)) ok = flush = true;
    if (!open && dead_or_broke && naki_is_number(t) && closed_flush(t, false)) ok = flush = true;
    // 20, 21: the last hand's standing.
    const int64_t own_now = ten + b.tmax * 100 + pot;
    if (all_last && naki_above_all(v, own_now) && b.ys > 0 && r.machi_left <= b.ml && b.fur == 0)
      ok = false;
    if (all_last && some_other(v, ten, false) && some_other(v, own_now, true) &&
        b.ys > 0 && b.fur == 0 && r.machi_left < b.ml)
      ok = false;
    // 22: the discard after the call would be a swap the rules forbid.
    if (rule.kuikae == 0) {
      bool swap = r.hai == t;
      if (c == NAKI_CAND_CHI_LOW && n < 7 && r.hai == t + 3) swap = true;
      if (c == NAKI_CAND_CHI_HIGH && n > 3 && r.hai == t - 3) swap = true;
      if (swap) ok = false;
    }
    if (ok) {
      cand[c].found = 1;
      cand[c].machi_left = flush ? 1 : r.machi_left;
    }
  }

  naki_count_meld_dora(v, cand);
  auto best_wait = [&](int32_t c) {
    if (cand[c].found == 0 || cand[c].machi_left <= 0) return false;
    for (int32_t o = 0; o < NAKI_CANDS; o++)
      if (o != c && cand[o].machi_left > cand[c].machi_left) return false;
    return true;
  };
  auto most_dora = [&](int32_t c) {
    for (int32_t o = 0; o < NAKI_CANDS; o++)
      if (o != c && cand[o].meld_dora > cand[c].meld_dora) return false;
    return true;
  };
  struct branch {
    int32_t sub, cand;
    bool needs_dora, three_or_four;
  };
  constexpr branch BRANCHES[] = {
      {21, NAKI_CAND_PON, true, false},       {23, NAKI_CAND_CHI_MIDDLE, true, false},
      {25, NAKI_CAND_CHI_HIGH, true, true},   {22, NAKI_CAND_CHI_LOW, true, false},
      {24, NAKI_CAND_CHI_HIGH, true, false},  {11, NAKI_CAND_PON, false, false},
      {13, NAKI_CAND_CHI_MIDDLE, false, false}, {15, NAKI_CAND_CHI_HIGH, false, true},
      {12, NAKI_CAND_CHI_LOW, false, false},  {14, NAKI_CAND_CHI_HIGH, false, false},
  };
  for (const branch& br : BRANCHES) {
    if (br.three_or_four && n != 3 && n != 4) continue;
    if (!best_wait(br.cand) || (br.needs_dora && !most_dora(br.cand))) continue;
    naki_write_call(v, br.cand, CLAIM_REASON_AT_TENPAI, p.ai_yaku * 100 + br.sub);
    return;
  }
}
