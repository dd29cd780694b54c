// The call that makes a one-shanten hand tenpai at once. Every chi or pon that reaches tenpai
// is performed on the live records; the tenpai it leaves is judged by the standing (scores,
// turn, dora, the tile that must go), which accepts or refuses it and may lower the han the
// call must bring; the accepted call with the most live wait tiles is taken. Near the wall's
// end, or aiming at formal tenpai, yaku and han stop mattering.
#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/naki/naki.h"
#include "ai/naki/naki_simulate.h"
#include "ai/naki/naki_terms.h"
#include "ai/policy/policy.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

constexpr const char* LINE_UNSAFE_DORA =
    "・立直に対し通っていないドラを捨てる必要がある、形式テンパイは狙わない";
constexpr const char* LINE_DANGEROUS = "・危険牌を捨てる必要があるので、形式テンパイは狙わない";

bool is_riichi_seat(int32_t s) { return naki_in_riichi(s); }

bool other_riichi(int32_t v) {
  for (int32_t o = 0; o < SEATS; o++)
    if (o != v && is_riichi_seat(o)) return true;
  return false;
}

bool safe_against(int32_t s, int32_t x) {
  return is_tile_code(x) && (seat_yomi[s].anpai[x] == 1 || seat_yomi[s].passed[x] == 1);
}

// Some riichi seat other than v is not known safe against the tile.
bool unsafe_for_riichi(int32_t v, int32_t x) {
  int32_t riichi = 0, safe = 0;
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == v || !is_riichi_seat(o)) continue;
    riichi++;
    safe += safe_against(o, x) ? 1 : 0;
  }
  return riichi != safe;
}

// The seat still deals before the match ends: every seat in the East round; in the South
// round a non-dealer met walking on from the dealer to the last dealer of the round.
bool dealer_turn_ahead(int32_t v) {
  if (bakaze == BAKAZE_TON) return true;
  if (bakaze != BAKAZE_NAN || v == oya) return false;
  const int32_t last = (chiicha + 3) % SEATS;
  int32_t s = oya;
  for (int32_t step = 0; step < SEATS; step++) {
    if (s == v) return true;
    if (s == last) return false;
    s = (s + 1) % SEATS;
  }
  return false;
}

// An honour v holds once that an attentive seat has already thrown: the fifth block is loose.
bool loose_honour_thrown(int32_t v) {
  for (int32_t x = 31; x <= 37; x++) {
    if (ai_analysis.tehai_count[x] != 1) continue;
    for (int32_t k = 1; k < SEATS; k++) {
      const int32_t s = (v + k) % SEATS;
      if (seat_player[s].fold_suspicion > 3) continue;
      const kawa& river = seat_kawa[s];
      for (int32_t i = 0; i < river.count && i < 32; i++)
        if (river.hai[i] == x) return true;
    }
  }
  return false;
}

// The pon needs a pair; not of an honour held three times, nor of a number paired between
// two single neighbours (x, x+1 x+1, x+2 with nothing around them).
bool pon_wanted(int32_t v, int32_t t) {
  if (naki_slots_holding(v, t) < 2) return false;
  if (naki_is_honour(t) && naki_held(t) == 3) return false;
  if (naki_is_number(t) && t % 10 >= 3 && t % 10 <= 7) {
    constexpr int32_t SHAPE[7] = {0, 0, 1, 2, 1, 0, 0};
    bool same = true;
    for (int32_t k = -3; k <= 3; k++) same = same && naki_c(t, k) == SHAPE[k + 3];
    if (same) return false;
  }
  return true;
}

// Red fives in v's hand and melds, and the discard when it is one.
int32_t red_count(int32_t v) {
  int32_t n = naki_offer_aka() == 1 ? 1 : 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    n += seat_tehai[v].hai[i] != 0 && seat_tehai[v].aka[i] == 1 ? 1 : 0;
  for (int32_t j = 0; j < 4; j++)
    n += seat_naki[v].hai[j] != 0 && seat_naki[v].aka[j] > 0 ? 1 : 0;
  return n;
}

int32_t reset_min_han() { return rule.ryanhan_shibari == 1 && honba >= 5 ? 2 : 1; }

bool above_some(int32_t v, int64_t score) {
  for (int32_t o = 0; o < SEATS; o++)
    if (o != v && score > seat_player[o].ten) return true;
  return false;
}

int64_t round_up_100(int64_t x) { return (x + 99) / 100 * 100; }

// What the standing rules did to one candidate.
enum verdict : int32_t { KEEP, ACCEPT, ACCEPT_RESET, ACCEPT_ONE, REFUSE, END };

}  // namespace

void ai_naki_to_tenpai(int32_t v, int32_t min_han_arg, int32_t formal_tenpai) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t d = current_seat;
  const int32_t t = naki_offer_tile();
  const int32_t n = t % 10;
  const int64_t ten = p.ten;
  const bool all_last = naki_all_last();
  const bool early = !all_last;
  const bool late = yama_pos >= 118 - kan_count;
  const bool open = p.naki_open > 0;
  const int32_t pot = naki_pot();
  const int32_t rank = naki_rank(v);
  const int32_t river_count = seat_kawa[v].count;

  int32_t min_han = min_han_arg;
  int32_t h = formal_tenpai;
  if (p.ai_agari_first == 1 || open || (is_tile_code(t) && a.dora_value[t] > 0) ||
      naki_offer_aka() == 1 || naki_is_value_tile(v, t) || dealer_turn_ahead(v))
    min_han = 1;
  if (rule.ryanhan_shibari == 1 && honba >= 5 && min_han < 2) min_han = 2;

  if (p.claim != CLAIM_NONE || a.shanten_best != 1 || a.shanten_chiitoi == 0) return;
  if (!open && a.block_count == 5 && loose_honour_thrown(v)) return;
  if (!late && p.ai_flag == AI_FLAG_BETAORI) return;
  if (late) h = 1;

  bool other_open = false, others_few_melds = true;
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == v) continue;
    other_open = other_open || seat_player[o].naki_open > 0;
    others_few_melds = others_few_melds && seat_player[o].naki_count < 2;
  }
  const bool riichi_around = other_riichi(v);
  const int32_t red = red_count(v);

  claim_sim_cand cand[NAKI_CANDS] = {};
  constexpr int32_t ORDER[NAKI_CANDS] = {NAKI_CAND_PON, NAKI_CAND_CHI_MIDDLE, NAKI_CAND_CHI_LOW,
                                         NAKI_CAND_CHI_HIGH};
  for (int32_t c : ORDER) {
    const bool P = c == NAKI_CAND_PON, L = c == NAKI_CAND_CHI_LOW;
    const bool M = c == NAKI_CAND_CHI_MIDDLE, Hi = c == NAKI_CAND_CHI_HIGH;
    if (!naki_cand_fits(v, d, t, c)) continue;
    if (P ? !pon_wanted(v, t) : !naki_cand_held(v, t, c)) continue;
    if (naki_probe(v, c) != 1) continue;
    naki_simulate(v, c, NAKI_MARK_RED_FIRST);
    const ai_tenpai_cand r = ai_tenpai_table[0];
    const int64_t own_after = ten + r.ten_max * 100 + pot;
    bool ok = false;
    auto apply = [&](verdict e) {
      switch (e) {
        case ACCEPT:
          ok = true;
          break;
        case ACCEPT_RESET:
          ok = true;
          min_han = reset_min_han();
          break;
        case ACCEPT_ONE:
          ok = true;
          min_han = 1;
          break;
        case REFUSE:
          ok = false;
          break;
        default:
          break;
      }
    };
    bool all_below_30000 = true;
    for (int32_t s = 0; s < SEATS; s++) all_below_30000 = all_below_30000 && seat_player[s].ten < 30000;

    // 1-4: a worthwhile tenpai.
    if (all_last && all_below_30000) apply(ACCEPT);
    if (early && r.yaku_state >= 1 && r.machi_left >= 3 && r.han_max >= min_han) apply(ACCEPT);
    if (early && r.yaku_state == 2 && r.machi_left >= 1 && r.han_max >= min_han &&
        ((r.machi_type == 1 && r.machi_kinds == 1) || r.machi_type == 2 || r.machi_type == 3))
      apply(ACCEPT);
    if (early && naki_draws_left() < 16 && r.yaku_state >= 1 && r.machi_left >= 1 &&
        r.han_max >= min_han)
      apply(ACCEPT);
    // 5, 6: already open, or about to go broke.
    if (early && open) apply(ACCEPT_RESET);
    if (early && rule.hakoten == 1 && ten < 1000) apply(ACCEPT_RESET);
    // 7: four concealed triplets in reach; a pon would spoil it for two han.
    if (P && p.ai_yaku == AI_YAKU_SUUANKOU && r.han_max == 2 && seen_public[t] == 1) return;
    // 8-16: the pot and the standing.
    if (early && pot >= 3000) apply(ACCEPT_RESET);
    if (v == oya && rank == 4) apply(ACCEPT_RESET);
    if (v != oya && naki_above_all(v, own_after) && r.yaku_state == 2 && r.machi_left >= 3)
      apply(ACCEPT_RESET);
    if (rank != 1 && v == oya && naki_above_all(v, own_after) && r.yaku_state == 2 &&
        r.machi_left >= 3)
      apply(ACCEPT_RESET);
    if (bakaze >= 1 && rank == 4 && above_some(v, own_after) && r.yaku_state == 2 &&
        r.machi_left >= 3)
      apply(ACCEPT_RESET);
    if (all_last && own_after >= 30000 && naki_above_all(v, own_after) && r.yaku_state == 2 &&
        r.machi_left >= 3)
      apply(ACCEPT_RESET);
    if (all_last && v != oya && above_some(v, own_after) && r.yaku_state >= 1 &&
        r.machi_left >= 1 && r.furiten == 0)
      apply(ACCEPT);
    if (all_last && v != oya && rank == 4 && r.yaku_state >= 1 && r.machi_left >= 1 &&
        r.furiten == 0) {
      for (int32_t k = 1; k < SEATS; k++) {
        const int32_t s = (v + k) % SEATS;
        if (is_riichi_seat(s) &&
            seat_player[s].ten - static_cast<int64_t>(r.ten_max) * 100 - honba * 300 < own_after) {
          apply(ACCEPT);
          break;
        }
      }
    }
    if (all_last && h == 1 && v == oya && naki_below_all(v, ten)) apply(ACCEPT_ONE);
    // 17: a closed hand does not open itself into furiten.
    if (h == 0 && !open && r.furiten == 1) apply(REFUSE);
    // 18: last place in the last hand, when a tsumo passes someone.
    if (all_last && v != oya && rank == 4 && !open && r.yaku_state >= 1 && r.machi_left >= 1) {
      for (int32_t k = 1; k < SEATS; k++) {
        const int32_t s = (v + k) % SEATS;
        const int64_t win = static_cast<int64_t>(r.ten_max) * 100;
        const int64_t share = round_up_100(s == oya ? win / 2 : win / 4);
        if (seat_player[s].ten - share - honba * 100 < own_after) {
          apply(ACCEPT);
          break;
        }
      }
    }
    // 19-23: early in the hand a good closed hand stays closed for a cheap call.
    if (early && h == 0 && river_count < 7 && p.ai_agari_first == 0 && !open &&
        (P || a.ukeire_best > 14) && a.seen_self[t] < 4 && r.yaku_state != 2 &&
        r.han_max + red < 3)
      apply(REFUSE);
    if (!M && h == 0 && early && river_count < 7 && !open && !riichi_around && !other_open &&
        (!P || a.toitsu_count < 3) && a.ukeire_best > 14 && a.seen_self[t] < 4 &&
        ((a.shape_single == 0 && a.shape_penchan == 0) ||
         (a.shape_single == 1 && a.block_count == 4)) &&
        r.han_max + red < 2)
      apply(REFUSE);
    if (!P && early && river_count < 7 && p.ai_agari_first == 0 && !open && !riichi_around &&
        own_after < 30000 && rank >= 2 && a.ukeire_best > 12 && !(L && n == 7) &&
        !(Hi && n == 3) && r.han_max < 3)
      apply(REFUSE);
    const bool no_dora_here = a.dora_value[t] == 0 && red == 0;
    if (P && early && h == 0 && !open && river_count < 7 &&
        (a.yakuhai_sets > 0 || (a.yaochuu_count == 0 && a.yaochuu_naki == 0)) &&
        a.block_count == 4 && a.seen_self[t] < 4 && r.han_max < 3 && r.machi_kinds == 1 &&
        r.machi_type == 1 && no_dora_here)
      apply(REFUSE);
    if ((L || Hi) && early && h == 0 && river_count < 9 && !open &&
        ((a.yakuhai_sets > 0 && a.toitsu_count > 0) ||
         (a.yaochuu_count == 0 && a.yaochuu_naki == 0)) &&
        a.seen_self[t] < 4 && r.han_max < 3 && r.machi_kinds == 1 && r.machi_type == 1 &&
        no_dora_here)
      apply(REFUSE);
    if ((L || Hi) && rule.kuitan == 1 && early && !open && !riichi_around && river_count < 9 &&
        a.shape_penchan == 0 && a.shape_single == 0 && a.dora_own + a.yakuhai_sets < 2 &&
        a.seen_self[t] + naki_near(a.seen_self, t, L ? 3 : -3) < 4)
      apply(REFUSE);
    // 24, 25: the hand grows late.
    const bool may_push = (rank != 4 || ten >= 20000) && !naki_folding(v);
    if (early && may_push && river_count >= 12 && r.yaku_state > 0 && r.machi_left >= 3)
      apply(ACCEPT_RESET);
    if (early && may_push && river_count >= 15 && r.yaku_state > 0 && r.machi_left > 0)
      apply(ACCEPT_ONE);
    // 26: near the wall's end, with a safe tile to keep the hand going.
    if (late) {
      bool safe_spare = false;
      for (int32_t i = 0; i < TEHAI_SLOTS && !safe_spare; i++) {
        const int32_t x = seat_tehai[v].hai[i];
        if (!is_tile_code(x) || a.shanten_after_hai[x] != 1) continue;
        bool all = true;
        for (int32_t k = 1; k < SEATS; k++) all = all && safe_against((v + k) % SEATS, x);
        safe_spare = all;
      }
      if (safe_spare) apply(ACCEPT_ONE);
    }
    // 27: a big hand.
    if (early && r.yaku_state > 0 && r.machi_left > 0 && r.han_max >= 4) apply(ACCEPT);
    // 28, 29: deep in the hand, with a deal to come or a seat to pass.
    bool deep = river_count >= 7;
    if (deep && L)
      deep = n == 7 || (n == 6 && rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO) ||
             (n < 7 && a.seen_self[t] + naki_near(a.seen_self, t, 3) >= 4);
    if (deep && Hi)
      deep = n == 3 || (n == 4 && rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO) ||
             (n > 3 && a.seen_self[t] + naki_near(a.seen_self, t, -3) >= 4);
    if (deep && (v == oya || dealer_turn_ahead(v) || above_some(v, own_after)))
      apply(ACCEPT_ONE);
    if (river_count >= 13 && (v == oya || dealer_turn_ahead(v))) apply(ACCEPT_ONE);
    // 30: a quiet table and a wide closed hand.
    if (early && river_count < 9 && !riichi_around && others_few_melds && a.shape_penchan == 0 &&
        a.shape_single == 0 && a.ukeire_best > 15 && r.machi_left < 3)
      apply(REFUSE);
    // 31: others are racing.
    if (early && !naki_folding(v) && !others_few_melds) apply(ACCEPT_ONE);
    // 32: the South round's second-to-last dealer's turn, far behind.
    if ((M || L) && bakaze == BAKAZE_NAN && oya == (chiicha + 2) % SEATS &&
        v == (chiicha + 1) % SEATS && river_count < 9 && !open && !riichi_around &&
        others_few_melds && naki_below_all(v, own_after + 8000) && r.han_max < 3 &&
        (r.han_min < 3 || r.machi_left_min == 0))
      apply(REFUSE);
    // 33: a cheap call against a non-dealer's riichi while leading by far.
    bool after_oya_riichi = false;
    for (int32_t k = 1; k < SEATS; k++) after_oya_riichi |= is_riichi_seat((oya + k) % SEATS);
    bool far_ahead = true;
    for (int32_t o = 0; o < SEATS; o++)
      if (o != v && !(seat_player[o].ten < ten - 8000)) far_ahead = false;
    if (early && !is_riichi_seat(oya) && after_oya_riichi && far_ahead && r.han_max < 3 &&
        unsafe_for_riichi(v, r.hai))
      apply(REFUSE);
    // 34, 35: formal tenpai is not worth a dangerous discard.
    if (early && h == 1 && riichi_around &&
        (a.dora_value[r.hai] > 0 || (a.aka_held[r.hai] == 1 && a.tehai_count[r.hai] == 1)) &&
        r.value > 0 && unsafe_for_riichi(v, r.hai)) {
      ai_explain_add(v, LINE_UNSAFE_DORA);
      apply(REFUSE);
    }
    if (early && h == 1 && r.value > 0) {
      bool dangerous = false;
      for (int32_t k = 1; k < SEATS; k++)
        dangerous = dangerous || seat_yomi[(v + k) % SEATS].kikenhai[r.hai] == 1;
      if (dangerous) {
        ai_explain_add(v, LINE_DANGEROUS);
        apply(REFUSE);
      }
    }

    // Acceptance: a yaku and enough han, unless aiming at formal tenpai.
    int32_t threshold = min_han;
    if (M && p.ai_yaku != AI_YAKU_TANYAO) threshold = 1;
    const bool han_ok = r.han_max + red >= threshold ||
                        ((L || Hi) && cand[NAKI_CAND_CHI_MIDDLE].found == 1);
    if (ok && (h == 1 || r.yaku_state > 0) && (h == 1 || han_ok)) {
      cand[c].found = 1;
      cand[c].machi_left = r.machi_left;
      cand[c].han_max = r.han_max;
      cand[c].han_min = r.han_min;
    }
  }

  // The final choice.
  naki_count_meld_dora(v, cand);
  int32_t best_wait = 0, best_han = 0;
  for (const claim_sim_cand& k : cand)
    if (k.found == 1) {
      best_wait = k.machi_left > best_wait ? k.machi_left : best_wait;
      best_han = k.han_max > best_han ? k.han_max : best_han;
    }
  // Equal waits: the han decide instead, the cheapest wait's first, then the dearest's.
  bool same_wait = true, same_han = true, some_hmax = false, some_hmin = false;
  for (const claim_sim_cand& k : cand)
    if (k.found == 1) {
      same_wait = same_wait && k.machi_left == best_wait;
      same_han = same_han && k.han_max == best_han;
      some_hmax = some_hmax || k.han_max > 0;
      some_hmin = some_hmin || k.han_min > 0;
    }
  int32_t mode = 0;  // 1 han_max, 2 han_min
  if (best_wait > 0 && same_wait && some_hmax) mode = 1;
  if (best_han > 0 && same_wait && same_han && some_hmin) mode = 2;
  if (mode != 0)
    for (claim_sim_cand& k : cand)
      if (k.found == 1) k.machi_left = mode == 1 ? k.han_max : k.han_min;
  // Thinning: one record best in everything drops those best in nothing.
  int32_t max_w = 0, max_hx = 0, max_hn = 0;
  for (const claim_sim_cand& k : cand)
    if (k.found == 1) {
      max_w = k.machi_left > max_w ? k.machi_left : max_w;
      max_hx = k.han_max > max_hx ? k.han_max : max_hx;
      max_hn = k.han_min > max_hn ? k.han_min : max_hn;
    }
  int32_t best_in_all = 0;
  for (const claim_sim_cand& k : cand)
    if (k.found == 1 && k.machi_left == max_w && k.han_max == max_hx && k.han_min == max_hn)
      best_in_all++;
  if (best_in_all == 1)
    for (claim_sim_cand& k : cand)
      if (k.found == 1 && k.machi_left != max_w && k.han_max != max_hx && k.han_min != max_hn)
        k.found = 0;
  // 3-4-5-6 with the middle chi alone: the closed hand is better kept.
  const claim_sim_cand& pon = cand[NAKI_CAND_PON];
  const claim_sim_cand& low = cand[NAKI_CAND_CHI_LOW];
  const claim_sim_cand& mid = cand[NAKI_CAND_CHI_MIDDLE];
  const claim_sim_cand& high = cand[NAKI_CAND_CHI_HIGH];
  if (pon.found == 0 && pon.machi_left == 0 && low.found == 0 && low.machi_left == 0 &&
      high.found == 0 && high.machi_left == 0 && mid.found == 1 && mid.machi_left > 0) {
    auto c_ = [&](int32_t k) { return naki_c(t, k); };
    if (n >= 3 && n <= 6 && c_(-1) == 1 && c_(0) == 1 && c_(1) == 1 && c_(2) == 1 &&
        c_(-2) == 0 && c_(3) == 0)
      return;
    if (n >= 4 && n <= 7 && c_(-2) == 1 && c_(-1) == 1 && c_(0) == 1 && c_(1) == 1 &&
        c_(-3) == 0 && c_(2) == 0)
      return;
  }

  auto usable = [&](int32_t c) { return cand[c].found == 1 && (cand[c].machi_left > 0 || h == 1); };
  auto wait_top = [&](int32_t c) {
    for (int32_t o = 0; o < NAKI_CANDS; o++)
      if (o != c && cand[o].machi_left > cand[c].machi_left) return false;
    return true;
  };
  auto dora_top = [&](int32_t c) {
    for (int32_t o = 0; o < NAKI_CANDS; o++)
      if (o != c && cand[o].meld_dora > cand[c].meld_dora) return false;
    return true;
  };
  auto dora_above_all = [&](int32_t c) {
    for (int32_t o = 0; o < NAKI_CANDS; o++)
      if (o != c && cand[o].meld_dora >= cand[c].meld_dora) return false;
    return true;
  };
  auto counts_are = [&](int32_t from, std::initializer_list<int32_t> want) {
    int32_t k = from;
    for (int32_t w : want)
      if (naki_c(t, k++) != w) return false;
    return true;
  };
  auto dv = [&](int32_t k) { return naki_near(a.dora_value, t, k); };
  auto sp = [&](int32_t k) { return naki_near(seen_public, t, k); };
  const int32_t reason = CLAIM_REASON_TO_TENPAI + h;
  auto take = [&](int32_t c, int32_t sub) { naki_write_call(v, c, reason, p.ai_yaku * 100 + sub); };
  const bool number = naki_is_number(t);
  const bool side_for_tanyao =
      rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO && number &&
      ((high.found == 1 && n == 4) || (low.found == 1 && n == 6));
  const bool shape_guard =
      p.ai_yaku != AI_YAKU_TANYAO || a.yaochuu_count + a.yaochuu_naki > 1;

  if (usable(NAKI_CAND_CHI_MIDDLE) && wait_top(NAKI_CAND_CHI_MIDDLE) &&
      dora_above_all(NAKI_CAND_CHI_MIDDLE) && !side_for_tanyao)
    return take(NAKI_CAND_CHI_MIDDLE, 23);
  if (number && n == 2 && counts_are(-1, {1, 1, 2, 1, 0}) && dv(-1) == 0 && dv(2) > 0 &&
      sp(2) < 3 && usable(NAKI_CAND_CHI_LOW))
    return take(NAKI_CAND_CHI_LOW, 27);
  if (number && n == 8 && counts_are(-3, {0, 1, 2, 1, 1}) && dv(1) == 0 && dv(-2) > 0 &&
      sp(-2) < 3 && usable(NAKI_CAND_CHI_HIGH))
    return take(NAKI_CAND_CHI_HIGH, 27);
  if (shape_guard && number && n == 2 && counts_are(-1, {1, 1, 2, 1, 0}) &&
      usable(NAKI_CAND_CHI_MIDDLE))
    return take(NAKI_CAND_CHI_MIDDLE, 26);
  if (shape_guard && number && n == 8 && counts_are(-3, {0, 1, 2, 1, 1}) &&
      usable(NAKI_CAND_CHI_MIDDLE))
    return take(NAKI_CAND_CHI_MIDDLE, 26);
  if (number && (n == 4 || n == 5) && counts_are(-3, {0, 1, 1, 0, 1, 0}) && dv(-2) == 0 &&
      usable(NAKI_CAND_CHI_MIDDLE))
    return take(NAKI_CAND_CHI_MIDDLE, 28);
  if (number && (n == 5 || n == 6) && counts_are(-2, {0, 1, 0, 1, 1, 0}) && dv(2) == 0 &&
      usable(NAKI_CAND_CHI_MIDDLE))
    return take(NAKI_CAND_CHI_MIDDLE, 29);
  if ((n == 3 || n == 4) && usable(NAKI_CAND_CHI_HIGH) && wait_top(NAKI_CAND_CHI_HIGH) &&
      dora_top(NAKI_CAND_CHI_HIGH))
    return take(NAKI_CAND_CHI_HIGH, 25);
  if (usable(NAKI_CAND_CHI_LOW) && wait_top(NAKI_CAND_CHI_LOW) && dora_top(NAKI_CAND_CHI_LOW))
    return take(NAKI_CAND_CHI_LOW, 22);
  if (usable(NAKI_CAND_CHI_HIGH) && wait_top(NAKI_CAND_CHI_HIGH) && dora_top(NAKI_CAND_CHI_HIGH))
    return take(NAKI_CAND_CHI_HIGH, 24);
  if (usable(NAKI_CAND_PON) && wait_top(NAKI_CAND_PON)) return take(NAKI_CAND_PON, 11);
  if (usable(NAKI_CAND_CHI_MIDDLE) && wait_top(NAKI_CAND_CHI_MIDDLE))
    return take(NAKI_CAND_CHI_MIDDLE, 13);
  if ((n == 3 || n == 4) && usable(NAKI_CAND_CHI_HIGH) && wait_top(NAKI_CAND_CHI_HIGH))
    return take(NAKI_CAND_CHI_HIGH, 15);
  if (usable(NAKI_CAND_CHI_LOW) && wait_top(NAKI_CAND_CHI_LOW)) return take(NAKI_CAND_CHI_LOW, 12);
  if (usable(NAKI_CAND_CHI_HIGH) && wait_top(NAKI_CAND_CHI_HIGH))
    return take(NAKI_CAND_CHI_HIGH, 14);
}
