// The general claim decision: a chi or pon for the seat's target plan, and, ahead of the plan,
// for two situations (moving the last draw away from a threat while folding; stopping another
// seat's nagashi mangan). This file holds the entry and the first stage: the situations that
// make the call urgent, then the gates and refusals by standing, speed and plan, in order.
#include "ai/naki/naki_decide.h"

#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/naki/naki.h"
#include "ai/naki/naki_terms.h"
#include "core/tile.h"
#include "state/settings.h"
#include "state/yaku.h"

namespace {

// Safe against every other seat for the count of safe slots: a safe tile, or a seat that is
// taken as folding.
bool safe_slot_tile(int32_t v, int32_t x) {
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == v) continue;
    if (seat_yomi[o].anpai[x] != 1 && seat_player[o].fold_suspicion < 4) return false;
  }
  return true;
}

// Safe to all for the count of safe kinds: a tile that also passed the seat counts.
bool safe_kind(int32_t v, int32_t x) {
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == v) continue;
    const yomi& y = seat_yomi[o];
    if (y.anpai[x] != 1 && y.passed[x] != 1 && seat_player[o].fold_suspicion < 4) return false;
  }
  return true;
}

// The last-draw shift: folding, v calls so that the last live tile is drawn by someone else
// than a seat in riichi or with four melds. Sets urgent and the preamble reason when a chi
// (test A) or a pon (test B) would make the shift.
void last_draw_shift(naki_decision& x) {
  const int32_t v = x.v, t = x.t, n = x.n;
  const int32_t R = naki_draws_left();
  const int32_t L = ((x.d + R) % SEATS + SEATS) % SEATS;  // who draws the last tile now
  const bool threat = naki_in_riichi(L) || seat_player[L].naki_count == 4;
  if (!threat) return;

  const tehai& h = seat_tehai[v];
  int32_t safe_slots = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i]) && safe_slot_tile(v, h.hai[i])) safe_slots++;
  // Safe kinds held, codes 1-29 then 31-37. For the pon a number tile of t's suit within
  // three numbers of t does not count (an honour t has no such tiles).
  bool kind_any = false, kind_for_pon = false;
  for (int32_t k = 1; k < HAI_CODES; k++) {
    if (!is_tile_code(k) || naki_held(k) < 1 || !safe_kind(v, k)) continue;
    kind_any = true;
    const bool near_t = naki_is_number(t) && k / 10 == t / 10 && k % 10 >= n - 3 && k % 10 <= n + 3;
    if (!near_t) kind_for_pon = true;
  }
  auto shift_holds = [&](bool kind) {
    return (R <= 3 && kind) || (R <= 7 && safe_slots >= 2) || (R <= 11 && safe_slots >= 3);
  };
  auto c = [&](int32_t k) { return naki_c(t, k); };

  // A: a chi moves the turn by one seat.
  const int32_t after = (L + 1) % SEATS;
  if (naki_is_number(t) && !naki_in_riichi(after) && seat_player[after].naki_count < 4 &&
      shift_holds(kind_any) && !(c(0) >= 1 || c(-3) >= 1 || c(3) >= 1)) {
    x.urgent = 1;
    x.preamble = NAKI_PREAMBLE_LAST_DRAW;
  }
  // B: a pon may skip seats; L must be the only riichi seat. The neighbour tests read the
  // honour codes as they are (winds and dragons are neighbours), nothing past 31-37.
  bool others_in_riichi = false;
  for (int32_t k = 1; k < SEATS; k++) others_in_riichi |= naki_in_riichi((L + k) % SEATS);
  if (!others_in_riichi && shift_holds(kind_for_pon) &&
      !(c(0) != 2 || (c(-1) >= 1 && c(1) >= 1) || (n >= 3 && c(-2) >= 1 && c(-1) >= 1) ||
        (n <= 7 && c(1) >= 1 && c(2) >= 1))) {
    x.urgent = 1;
    x.preamble = NAKI_PREAMBLE_LAST_DRAW;
  }
}

// The all-last exception of the nagashi block: v, neither it nor d the dealer, would still be
// above every other seat after paying its share of d's nagashi mangan.
bool stays_first_after_nagashi(const naki_decision& x) {
  if (!naki_all_last() || x.v == oya || x.d == oya) return false;
  const int64_t after = static_cast<int64_t>(seat_player[x.v].ten) - 2000;
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == x.v) continue;
    const int64_t ten = seat_player[o].ten;
    const int64_t line = o == x.d ? ten + 8000 + x.pot : (o == oya ? ten - 4000 : ten - 2000);
    if (!(after > line)) return false;
  }
  return true;
}

// A closed hand one from tenpai may still call for a flush whose suit is nearly complete.
bool strong_flush(int32_t v) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[v];
  if (p.ai_yaku != AI_YAKU_SOMETE || p.ai_yaku_sub < 0 || p.ai_yaku_sub > 2) return false;
  const int32_t s = p.ai_yaku_sub;
  const int32_t tiles = a.suit_count[s] + a.suit_naki_count[s];
  if (tiles >= 11) return true;
  if (tiles < 10) return false;
  for (int32_t h = 31; h <= 37; h++)
    if (a.tehai_count[h] == 1 && a.dora_value[h] > 0 && seen_public[h] <= 1) return true;
  return false;
}

int32_t rank_of(int32_t s, int32_t r) { return suit_rank(ai_analysis.tehai_count, s, r); }

// Plan 4: refusals of shapes the open hand spoils.
bool tanyao_refuses(const naki_decision& x) {
  const int32_t v = x.v, t = x.t;
  if (naki_closed(v)) {
    // Bare edge pairs 2-3 and 7-8 whose outer tile is still live: with two or more of them
    // only the tile remembered last (the 4 or the 6 beside the last found) is worth a call.
    int32_t shapes = 0, remembered = 0;
    for (int32_t s = 0; s < 3; s++) {
      const int32_t b = s * 10;
      if (rank_of(s, 1) == 0 && rank_of(s, 2) == 1 && rank_of(s, 3) == 1 && rank_of(s, 4) == 0 &&
          rank_of(s, 5) == 0 && seen_public[b + 1] <= 2) {
        shapes++;
        remembered = b + 4;
      }
      if (rank_of(s, 5) == 0 && rank_of(s, 6) == 0 && rank_of(s, 7) == 1 && rank_of(s, 8) == 1 &&
          rank_of(s, 9) == 0 && seen_public[b + 9] <= 2) {
        shapes++;
        remembered = b + 6;
      }
    }
    if (shapes >= 2 && t != remembered) return true;
    static constexpr count_window NEAR_ITTSU = window("ranks 1-9: 1, 1, 1, 1, 1, 1, 2, 1, 0");
    for (int32_t s = 0; s < 3; s++) {
      if (naki_is_number(t) && s == t / 10) continue;
      if (suit_shows_from(ai_analysis.tehai_count, s, 1, NEAR_ITTSU) ||
          suit_shows_from(ai_analysis.tehai_count, s, 1, mirror(NEAR_ITTSU)))
        return true;
    }
  }
  static constexpr count_window AT_3 = window("t-2..t+2: 1, 2, [1], 1, 0");
  if (naki_is_number(t) && x.n == 3 && window_holds(ai_analysis.tehai_count, t, AT_3)) return true;
  if (naki_is_number(t) && x.n == 7 && window_holds(ai_analysis.tehai_count, t, mirror(AT_3)))
    return true;
  return false;
}

// Plan 22: the outside-hand refusals.
bool chanta_refuses(const naki_decision& x) {
  const int32_t v = x.v, t = x.t;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[v];
  if (naki_closed(v) && a.yakuhai_sets == 0) {
    for (int32_t s = 0; s < 3; s++) {
      if (rank_of(s, 1) == 0 && rank_of(s, 2) == 1 && rank_of(s, 3) == 1 && rank_of(s, 4) == 1)
        return true;
      if (rank_of(s, 6) == 1 && rank_of(s, 7) == 1 && rank_of(s, 8) == 1 && rank_of(s, 9) == 0)
        return true;
    }
  }
  if (p.ai_agari_first != 0 || p.naki_count != 0) return false;
  bool honour_pair = false;
  for (int32_t h = 31; h <= 37; h++) honour_pair |= a.tehai_count[h] >= 2;
  // Terminal blocks at one end: 1-2-3, or 1-3 or 1-2 whose missing tile is still live; the
  // high end read the same way from 9.
  auto end_blocks = [&](int32_t e1, int32_t e2, int32_t e3) {
    int32_t n = 0;
    for (int32_t s = 0; s < 3; s++) {
      const int32_t r1 = rank_of(s, e1), r2 = rank_of(s, e2), r3 = rank_of(s, e3);
      if ((r1 >= 1 && r2 >= 1 && r3 >= 1) ||
          (r1 >= 1 && r3 >= 1 && r2 == 0 && seen_public[s * 10 + e2] < 4) ||
          (r1 >= 1 && r2 >= 1 && r3 == 0 && seen_public[s * 10 + e3] < 4))
        n++;
    }
    return n;
  };
  const bool full = end_blocks(1, 2, 3) == 3 || end_blocks(9, 8, 7) == 3;
  const int32_t backing = a.dora_own + a.yakuhai_sets + a.yakuhai_toitsu_live;
  const int32_t seen_t = is_tile_code(t) ? a.seen_self[t] : 0;
  if (!full)
    return ((!honour_pair && a.dora_own == 0) || (honour_pair && backing <= 1)) && seen_t != 4;
  return honour_pair && backing == 0 && seen_t < 4;
}

// Plan 24: the all-triplets refusals.
bool toitoi_refuses(const naki_decision& x) {
  const int32_t v = x.v, t = x.t;
  const ai_analysis_record& a = ai_analysis;
  if (naki_closed(v)) {
    int32_t pairs = 0, sets = 0;
    bool value = naki_is_value_tile(v, t);
    bool all_simple = true, all_yaochuu = true;
    for (int32_t k = 1; k < HAI_CODES; k++) {
      if (!is_tile_code(k)) continue;
      const int32_t held = a.tehai_count[k];
      if (held == 2) pairs++;
      if (held >= 3) sets++;
      if (held < 2) continue;
      if (a.dora_value[k] > 0 || a.aka_held[k] == 1) value = true;
      if (held >= 3 && naki_is_value_tile(v, k)) value = true;
      if (naki_is_simple(k))
        all_yaochuu = false;
      else
        all_simple = false;
    }
    if ((all_simple && rule.kuitan == 1) || all_yaochuu) value = true;
    if (pairs == 4 && sets == 1 && !value) return true;
  }
  const bool open_tanyao = rule.kuitan == 1 && a.yaochuu_count + a.yaochuu_naki == 0;
  return a.yakuhai_sets == 0 && !open_tanyao && naki_held(t) == 3;
}

// Plan 72: four concealed triplets opened only for a win worth it or a last pair.
bool suuankou_refuses(const naki_decision& x) {
  const int32_t v = x.v, t = x.t;
  const ai_analysis_record& a = ai_analysis;
  const int64_t ten = seat_player[v].ten;
  bool allowed = naki_all_last() && naki_above_all(v, ten + (v == oya ? 2900 : 2000) + x.pot);
  if (!allowed) {
    bool passes_one = false;
    for (int32_t o = 0; o < SEATS; o++)
      if (o != v && ten + 3900 + x.pot > seat_player[o].ten) passes_one = true;
    int32_t single_dora = 0;
    const tehai& h = seat_tehai[v];
    for (int32_t i = 0; i < TEHAI_SLOTS; i++)
      if (is_tile_code(h.hai[i]) && a.tehai_count[h.hai[i]] == 1)
        single_dora += a.dora_value[h.hai[i]] + (h.aka[i] == 1 ? 1 : 0);
    const bool worth = a.dora_own - single_dora >= 1 || a.yakuhai_sets >= 1 ||
                       a.yakuhai_toitsu_live >= 2 ||
                       (rule.kuitan == 1 && a.yaochuu_count == 0 && a.yaochuu_naki == 0);
    allowed = passes_one && worth;
  }
  if (allowed || naki_is_value_tile(v, t)) return false;
  return naki_held(t) != 2 || (is_tile_code(t) ? a.seen_self[t] : 0) < 4;
}

}  // namespace

bool naki_decide_gates(naki_decision& x, int32_t v, int32_t reason_thousands,
                       int32_t allow_complete, int32_t urgent) {
  x = naki_decision{};
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  if (p.claim != CLAIM_NONE) return false;
  x.v = v;
  x.d = current_seat;
  x.t = naki_offer_tile();
  x.t_red = naki_offer_aka();
  x.n = x.t % 10;
  x.reason_thousands = reason_thousands;
  x.allow_complete = allow_complete;
  x.urgent = urgent;
  x.pot = naki_pot();
  if (!is_tile_code(x.t) || x.d < 0 || x.d >= SEATS || x.d == v) return false;
  const int32_t t = x.t, n = x.n;
  const int64_t ten = p.ten;
  const int32_t yaku = p.ai_yaku;
  const bool closed = naki_closed(v);
  const bool all_last = naki_all_last();
  const int32_t dv_t = a.dora_value[t];
  auto c = [&](int32_t k) { return naki_c(t, k); };

  // Folding: only a call that moves the last draw away from a threat.
  if (naki_folding(v)) {
    last_draw_shift(x);
    if (x.urgent == 0) return false;
  }
  // Another seat's nagashi mangan near the end of the wall.
  if (yaku_table[YAKU_NAGASHI_MANGAN].enabled == 1 && naki_is_yaochuu(t) &&
      yama_pos >= 107 - kan_count && naki_nagashi_river(x.d) && !stays_first_after_nagashi(x)) {
    x.urgent = 1;
    x.preamble = NAKI_PREAMBLE_NAGASHI;
    ai_explain_add(v, "・他家の流し満貫を阻止するため、鳴きを考える");
  }
  if (naki_tenpai_any_form()) return false;
  // One from tenpai.
  if (a.shanten_best == 1) {
    if (closed && !strong_flush(v)) return false;
    if (!closed && yaku != AI_YAKU_NONE && yaku != AI_YAKU_TANYAO && yaku != AI_YAKU_SOMETE)
      return false;
  }
  // A plan to call for.
  if (yaku == AI_YAKU_CHIITOI || yaku == AI_YAKU_KOKUSHI) return false;
  if (x.urgent == 0 && yaku == AI_YAKU_NONE) return false;
  // Early slow hands.
  if (!all_last && closed) {
    const int32_t far = p.chara_id == 15 || p.chara_id == 25 ? 4 : 3;
    if (yaku == AI_YAKU_TANYAO && rule.kuitan == 1 && a.dora_own <= 1 && a.shanten_best >= far)
      return false;
    if (yaku == AI_YAKU_YAKUHAI && a.shanten_best >= 4 && a.dora_own + a.yakuhai_sets <= 1)
      return false;
  }
  // Last place in the last hand: an open win that leaves v last is no use.
  if (all_last && v != oya && closed && naki_below_all(v, ten) && naki_someone_at_30000(v)) {
    const int32_t han = naki_plan_han(v);
    if (han > 0 &&
        naki_below_all(v, ten + naki_han_points(han + naki_plan_dora_kept(v), 0) + x.pot)) {
      ai_explain_add(v, "・オーラス、子の4位、門前");
      ai_explain_add(v, "　鳴いてしまうと和了しても4位の可能性が高いので、鳴かない");
      return false;
    }
  }
  // The point gap: a cheap open win is refused where the standings need a closed one. Each
  // test below, when it holds, sets the verdict it names; the others leave it as it stands.
  const bool plan_4_7_20_21 = yaku == AI_YAKU_TANYAO || yaku == AI_YAKU_YAKUHAI ||
                              yaku == AI_YAKU_SANSHOKU || yaku == AI_YAKU_ITTSU;
  if (x.urgent == 0 && p.ai_agari_first == 0 && closed && plan_4_7_20_21) {
    const int32_t wind = seat_wind_hai(v);
    int32_t e = a.yakuhai_sets + a.yakuhai_toitsu_live +
                (a.tehai_count[wind] == 2 && naki_double_wind(v) && seen_public[wind] < 2 ? 1 : 0);
    if (e < 1) e = 1;
    e += a.dora_own + dv_t + x.t_red;
    if (e > 12) e = 12;
    bool allowed = e >= 3;
    bool someone_close = false;
    for (int32_t o = 0; o < SEATS; o++)
      if (o != v && seat_player[o].ten < ten + 8000 + x.pot) someone_close = true;
    if (!all_last && someone_close && naki_is_value_tile(v, t) && seen_public[t] == 2)
      allowed = true;
    if (v != oya && naki_above_all(v, ten + naki_han_points(e, 0) + x.pot)) allowed = true;
    if (!all_last && v != oya && naki_below_all(v, ten + 12000 + x.pot)) allowed = false;
    if (e >= 4 || dv_t + x.t_red >= 2) allowed = true;
    if (!allowed) {
      ai_explain_add(v, "・点差があるので、得点が低い和了よりも、門前(立直)で考える");
      return false;
    }
  }
  // Slow closed calls without value.
  if (x.urgent == 0 && closed && (yaku == AI_YAKU_TANYAO || yaku == AI_YAKU_YAKUHAI) &&
      a.block_count <= 4 && a.yakuhai_sets == 0 && a.dora_own + dv_t + x.t_red <= 1 &&
      a.yakuhai_toitsu_live <= 2) {
    if (naki_is_value_tile(v, t)) {
      const bool double_wind_t = t == seat_wind_hai(v) && naki_double_wind(v);
      if (!double_wind_t && p.ai_agari_first == 0 && seen_public[t] == 1) return false;
    } else if (!(a.seen_self[t] == 4 || a.shanten_best <= 3)) {
      return false;
    }
  }
  // An urgent call skips the plan refusals.
  if (x.urgent == 1) return true;
  // Far from tenpai without dora.
  if (closed && a.shanten_best >= 5 && !naki_above_all(v, ten) && naki_is_number(t) &&
      a.dora_own + dv_t + x.t_red <= 1)
    return false;
  // A closed value-tile plan calling a plain tile may end on a two-pair wait half of
  // which has no yaku.
  const bool backing = a.yakuhai_sets >= 1 || a.yakuhai_toitsu_live >= 2;
  if (closed && yaku == AI_YAKU_YAKUHAI && !backing && a.yakuhai_sets == 0 &&
      !naki_is_value_tile(v, t)) {
    ai_explain_add(v, "・門前、役牌と役牌以外のシャンポン待ちになる可能性があるので鳴かない");
    return false;
  }
  // The plans' own refusals.
  switch (yaku) {
    case AI_YAKU_TANYAO:
      if (tanyao_refuses(x)) return false;
      break;
    case AI_YAKU_SANSHOKU:
      if (naki_is_number(t) && (c(0) >= 1 || n < p.ai_yaku_sub || n > p.ai_yaku_sub + 2))
        return false;
      break;
    case AI_YAKU_ITTSU:
      if (naki_is_number(t) && (c(0) >= 1 || t / 10 != p.ai_yaku_sub)) return false;
      break;
    case AI_YAKU_CHANTA:
      if (chanta_refuses(x)) return false;
      break;
    case AI_YAKU_TOITOI:
      if (toitoi_refuses(x)) return false;
      break;
    case AI_YAKU_SUUANKOU:
      if (suuankou_refuses(x)) return false;
      break;
    case AI_YAKU_SUUSHII:
      if (p.ai_yaku_sub == 0) return false;
      break;
    default:
      break;
  }
  return true;
}

void ai_naki_by_yaku_plan(int32_t v, int32_t reason_thousands, int32_t on_completing,
                          int32_t urgent) {
  if (v < 0 || v >= SEATS) return;
  naki_decision x;
  if (!naki_decide_gates(x, v, reason_thousands, on_completing, urgent)) return;
  if (!naki_decide_simulate(x)) return;
  naki_decide_choose(x);
}
