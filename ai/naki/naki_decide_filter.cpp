// The general claim decision, second stage: which runs and pons the plan admits, and the pon
// and the three chis each built on the scratch seat as the plan sees the hand (tiles the plan
// gives up left out), kept when they bring the hand nearer, unless a shape veto says the call
// spoils a better shape. The scratch seat is left with the last evaluation made.
#include "ai/base/count_window.h"
#include "ai/base/yomi_record.h"
#include "ai/naki/naki_decide.h"
#include "ai/naki/naki_terms.h"
#include "core/shanten.h"
#include "core/tile.h"
#include "state/settings.h"

namespace {

int32_t rank_of(int32_t s, int32_t r) { return suit_rank(ai_analysis.tehai_count, s, r); }

bool valid_suit(int32_t s) { return s >= 0 && s <= 2; }

// The plan's view of a hand on the scratch seat: all simples leaves out terminals and
// honours; the flush leaves out the other suits' tiles and the honours held once. Returns the
// tiles left out.
int32_t drop_for_plan(const naki_decision& x) {
  const int32_t yaku = seat_player[x.v].ai_yaku;
  const int32_t suit = seat_player[x.v].ai_yaku_sub;
  tehai& s = seat_tehai[SEAT_SCRATCH];
  int32_t dropped = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = s.hai[i];
    if (!is_tile_code(t)) continue;
    bool drop = false;
    if (yaku == AI_YAKU_TANYAO) drop = naki_is_yaochuu(t);
    if (yaku == AI_YAKU_SOMETE)
      drop = (naki_is_number(t) && t / 10 != suit) ||
             (naki_is_honour(t) && ai_analysis.tehai_count[t] == 1);
    if (drop) {
      s.hai[i] = 0;
      dropped++;
    }
  }
  return dropped;
}

// ---- The tables of admitted calls ----

void clear_runs(naki_decision& x, int32_t s, int32_t lo, int32_t hi) {
  for (int32_t r = lo; r <= hi; r++) x.run_ok[s * 10 + r] = 0;
}
void clear_pons(naki_decision& x, int32_t s, int32_t lo, int32_t hi) {
  for (int32_t r = lo; r <= hi; r++) x.pon_ok[s * 10 + r] = 0;
}
// Every pon cleared but those of v's value tiles.
void only_value_pons(naki_decision& x) {
  for (int32_t k = 1; k < HAI_CODES; k++)
    if (!naki_is_value_tile(x.v, k)) x.pon_ok[k] = 0;
}
// The pons of the terminals and of the winds that are neither v's seat wind nor the round wind.
void clear_terminal_and_guest_wind_pons(naki_decision& x) {
  for (int32_t s = 0; s < 3; s++) x.pon_ok[s * 10 + 1] = x.pon_ok[s * 10 + 9] = 0;
  for (int32_t w = 31; w <= 34; w++)
    if (w != seat_wind_hai(x.v) && w != round_wind_hai()) x.pon_ok[w] = 0;
}

// The outside-hand pon rules; false when the hand refuses every call.
bool chanta_pon_rules(naki_decision& x) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t v = x.v, t = x.t, n = x.n;
  auto c = [&](int32_t k) { return naki_c(t, k); };
  // Inner pairs-and-runs near the ends that an outside hand would have to break.
  if (!naki_is_value_tile(v, t) && naki_closed(v)) {
    int32_t shapes = 0;
    for (int32_t s = 0; s < 3; s++) {
      const int32_t r1 = rank_of(s, 1), r2 = rank_of(s, 2), r3 = rank_of(s, 3), r4 = rank_of(s, 4);
      const int32_t r6 = rank_of(s, 6), r7 = rank_of(s, 7), r8 = rank_of(s, 8), r9 = rank_of(s, 9);
      shapes += r1 == 0 && r2 >= 1 && r3 >= 1 && r4 == 0;
      shapes += r6 == 0 && r7 >= 1 && r8 >= 1 && r9 == 0;
      shapes += r1 == 1 && r2 >= 2 && r3 >= 2 && r4 == 0;
      shapes += r6 == 0 && r7 >= 2 && r8 >= 2 && r9 == 1;
    }
    if (shapes >= 3) return false;
    if (shapes == 2) clear_terminal_and_guest_wind_pons(x);
  }
  const bool no_value = a.yakuhai_sets == 0 && a.yakuhai_toitsu_live <= 1;
  // A terminal pair that is the head of a terminal run.
  if (no_value && naki_is_number(t)) {
    if ((n == 1 && c(0) == 2 && c(1) >= 1 && c(2) >= 1) ||
        (n == 9 && c(-2) >= 1 && c(-1) >= 1 && c(0) == 2))
      x.pon_ok[t] = 0;
  }
  // Chis that would break a pair beside a terminal run.
  if (no_value && naki_is_number(t) && x.d == (v + 3) % SEATS) {
    if ((n == 2 || n == 8) && c(-1) == 1 && c(0) == 2 && c(2) == 1) x.run_ok[t - 1] = 0;
    if (n == 3 && c(-2) == 1 && c(-1) == 1 && c(0) == 2) x.run_ok[t - 2] = 0;
    if (n == 7 && c(0) == 2 && c(1) == 1 && c(2) == 1) x.run_ok[t] = 0;
  }
  // Many blocks but hardly any terminal or honour pair: no terminal or guest-wind pon.
  if (a.block_count >= 5) {
    int32_t pairs = 0;
    for (int32_t h = 31; h <= 37; h++) pairs += a.tehai_count[h] == 2;
    for (int32_t s = 0; s < 3; s++)
      for (int32_t e = 0; e < 2; e++) {
        const int32_t r1 = rank_of(s, e == 0 ? 1 : 9), r2 = rank_of(s, e == 0 ? 2 : 8),
                      r3 = rank_of(s, e == 0 ? 3 : 7);
        if ((r1 == 2 && r2 == 0) || (r1 == 2 && r2 == 1 && r3 == 0) ||
            (r1 == 3 && r2 == 0 && r3 == 1) || (r1 == 3 && r2 == 1 && r3 == 0) ||
            (r1 == 3 && r2 == 1 && r3 == 1))
          pairs++;
      }
    if (pairs <= 1) clear_terminal_and_guest_wind_pons(x);
  }
  return true;
}

// The plan filters, the value-tile override and the run-shape pon vetoes; false when the plan
// refuses every call.
bool plan_filters(naki_decision& x) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[x.v];
  const int32_t v = x.v;
  const bool closed = naki_closed(v);
  const bool backing = a.yakuhai_sets >= 1 || a.yakuhai_toitsu_live >= 2;
  switch (p.ai_yaku) {
    case AI_YAKU_TANYAO:
      for (int32_t s = 0; s < 3; s++) {
        x.run_ok[s * 10 + 1] = x.run_ok[s * 10 + 7] = 0;
        x.pon_ok[s * 10 + 1] = x.pon_ok[s * 10 + 9] = 0;
      }
      for (int32_t h = 31; h <= 37; h++) x.pon_ok[h] = 0;
      for (int32_t h = 31; h <= 37; h++)
        if (naki_is_value_tile(v, h)) x.pon_ok[h] = 1;
      if (rule.kuitan == 0 && closed)
        for (int32_t s = 0; s < 3; s++) {
          clear_runs(x, s, 1, 9);
          clear_pons(x, s, 1, 9);
        }
      break;
    case AI_YAKU_YAKUHAI:
      if (!backing) {
        for (int32_t s = 0; s < 3; s++) clear_runs(x, s, 1, 9);
        only_value_pons(x);
      }
      break;
    case AI_YAKU_SANSHOKU:
      for (int32_t s = 0; s < 3; s++)
        for (int32_t r = 1; r <= 7; r++)
          if (r != p.ai_yaku_sub) x.run_ok[s * 10 + r] = 0;
      only_value_pons(x);
      break;
    case AI_YAKU_ITTSU:
      for (int32_t s = 0; s < 3; s++) {
        if (s != p.ai_yaku_sub) {
          clear_runs(x, s, 1, 7);
        } else {
          for (int32_t r : {2, 3, 5, 6}) x.run_ok[s * 10 + r] = 0;
        }
      }
      only_value_pons(x);
      break;
    case AI_YAKU_CHANTA:
      for (int32_t s = 0; s < 3; s++) {
        clear_runs(x, s, 2, 6);
        clear_pons(x, s, 2, 8);
      }
      if (!chanta_pon_rules(x)) return false;
      break;
    case AI_YAKU_TOITOI:
      if (p.ai_yaku_sub == AI_YAKU_SOMETE) {
        // With the half flush: the lowest suit holding a pair or more gives up its calls.
        const tehai& h = seat_tehai[v];
        int32_t lowest = 3;
        for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
          const int32_t k = h.hai[i];
          if (naki_is_number(k) && a.tehai_count[k] >= 2 && k / 10 < lowest) lowest = k / 10;
        }
        if (lowest < 3) {
          clear_runs(x, lowest, 1, 9);
          clear_pons(x, lowest, 1, 9);
        }
      } else {
        for (int32_t s = 0; s < 3; s++) clear_runs(x, s, 1, 9);
      }
      break;
    case AI_YAKU_SOMETE:
      for (int32_t s = 0; s < 3; s++)
        if (s != p.ai_yaku_sub) {
          clear_runs(x, s, 1, 9);
          clear_pons(x, s, 1, 9);
        }
      break;
    case AI_YAKU_TSUUIISOU:
      for (int32_t s = 0; s < 3; s++) {
        clear_runs(x, s, 1, 9);
        clear_pons(x, s, 1, 9);
      }
      break;
    case AI_YAKU_ROUTOU:
      for (int32_t s = 0; s < 3; s++) {
        clear_runs(x, s, 1, 9);
        if (closed) clear_pons(x, s, 2, 8);
      }
      break;
    default:
      break;
  }

  // A value-tile hand with enough behind it may call anything.
  bool value_dora_pair = false;
  for (int32_t k = 31; k <= 37; k++)
    if (naki_is_value_tile(v, k) && a.tehai_count[k] == 2 && a.dora_value[k] > 0)
      value_dora_pair = true;
  const int32_t value = a.yakuhai_sets + a.yakuhai_toitsu_live;
  if (backing &&
      (p.ai_agari_first == 1 || value_dora_pair || (value >= 1 && value + a.dora_own >= 4))) {
    for (int32_t k = 1; k < 30; k++) x.run_ok[k] = k % 10 >= 1 && k % 10 <= 7 ? 1 : 0;
    for (int32_t k = 1; k < HAI_CODES; k++) x.pon_ok[k] = is_tile_code(k) ? 1 : 0;
  }

  // Pons that would break a run around a pair.
  if (p.ai_yaku != AI_YAKU_TOITOI && p.ai_yaku != AI_YAKU_SUUANKOU) {
    for (int32_t s = 0; s < 3; s++) {
      const int32_t b = s * 10;
      auto r = [&](int32_t k) { return rank_of(s, k); };
      if (r(1) == 1 && r(2) == 1 && r(3) == 2) x.pon_ok[b + 3] = 0;
      if (r(9) == 1 && r(8) == 1 && r(7) == 2) x.pon_ok[b + 7] = 0;
      if (rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO) {
        if (r(2) == 1 && r(3) == 1 && r(4) == 2) x.pon_ok[b + 4] = 0;
        if (r(8) == 1 && r(7) == 1 && r(6) == 2) x.pon_ok[b + 6] = 0;
      }
      for (int32_t m = 2; m <= 8; m++)
        if (r(m - 2) == 0 && r(m - 1) == 1 && r(m) == 2 && r(m + 1) == 1 && r(m + 2) == 0 &&
            r(m - 3) == 0 && r(m + 3) == 0)
          x.pon_ok[b + m] = 0;
    }
  }
  return true;
}

// ---- The vetoes ----

// A set of numbers 1-9 (bit n).
constexpr uint16_t ns(int32_t lo, int32_t hi) {
  uint16_t m = 0;
  for (int32_t k = lo; k <= hi; k++) m = static_cast<uint16_t>(m | (1u << k));
  return m;
}
constexpr uint16_t ns_of(int32_t a, int32_t b) {
  return static_cast<uint16_t>((1u << a) | (1u << b));
}

enum pon_veto_when : int8_t {
  PV_ANY,
  PV_TANYAO,    // plan 4
  PV_SOMETE,    // plan 40
  PV_BLOCKS_4,  // block_count 4 or less
  PV_BOUND,     // the block bound (5 or less, 6 for all simples with a loose edge pair)
};

// A held tile that cancels a veto: the offset from t (0 = none). Past the suit's ends it
// reads not held.
struct pon_veto {
  int8_t when;
  uint16_t n;
  count_window counts;
  int8_t unless[2];
};

constexpr pon_veto PON_VETOES[] = {
    {PV_ANY, ns(3, 3), window("t-2..t+2: 1, 1, [2+], 0, 0"), {0, 0}},
    {PV_ANY, ns(7, 7), window("t-2..t+2: 0, 0, [2+], 1, 1"), {0, 0}},
    {PV_TANYAO, ns_of(2, 7), window("t-2..t+3: 0, 0, [3], 1, 0, 0"), {0, 0}},
    {PV_TANYAO, ns_of(3, 8), window("t-3..t+2: 0, 0, 1, [3], 0, 0"), {0, 0}},
    {PV_ANY, ns(2, 7), window("t-2..t+3: 0, 1, [2], 1, 2, 0"), {-3, 0}},
    {PV_ANY, ns(3, 8), window("t-3..t+2: 0, 2, 1, [2], 1, 0"), {3, 0}},
    {PV_ANY, ns(2, 8), window("t-2..t+2: 0, 1, [2], 1, 0"), {0, 0}},
    {PV_ANY, ns(2, 5), window("t-2..t+5: 0, 1, [2], 1, 1, 1, 1, 0"), {-3, 6}},
    {PV_ANY, ns(5, 8), window("t-5..t+2: 0, 1, 1, 1, 1, [2], 1, 0"), {-6, 3}},
    {PV_ANY, ns(2, 7), window("t-2..t+3: 0, 1, [2], 1, 3, 0"), {-3, 4}},
    {PV_ANY, ns(3, 8), window("t-3..t+2: 0, 3, 1, [2], 1, 0"), {-4, 3}},
    {PV_ANY, ns(2, 7), window("t-2..t+3: 0, 1|2, [2], 2, 1|2, 0"), {-3, 4}},
    {PV_ANY, ns(3, 8), window("t-3..t+2: 0, 1|2, 2, [2], 1|2, 0"), {-4, 3}},
    {PV_BLOCKS_4, ns(3, 7), window("t-3..t+3: 0, 2, 1, [2], 1, 2, 0"), {0, 0}},
    {PV_BOUND, ns(3, 8), window("t-3..t+2: 0, 1, 0, [2], 1, 0"), {-4, 3}},
    {PV_BOUND, ns(2, 7), window("t-2..t+3: 0, 1, [2], 0, 1, 0"), {-3, 4}},
    {PV_BOUND, ns(3, 7), window("t-3..t+3: 0, 1, 0, [2], 0, 1, 0"), {-4, 4}},
    {PV_ANY, ns(2, 7), window("t-2..t+3: 0, 1, [2], 1, 1, 0"), {-3, 0}},
    {PV_ANY, ns(3, 8), window("t-3..t+2: 0, 1, 1, [2], 1, 0"), {3, 0}},
    {PV_SOMETE, ns_of(2, 8), window("t-1..t+1: 1, [2], 1"), {0, 0}},
    {PV_SOMETE, ns(3, 3), window("t-2..t: 1, 1, [2]"), {0, 0}},
    {PV_SOMETE, ns(7, 7), window("t..t+2: [2], 1, 1"), {0, 0}},
    {PV_ANY, ns(2, 2), window("t-1..t+7: 1, [2], 1, 1, 1, 1, 1, 1, 1"), {0, 0}},
    {PV_ANY, ns(3, 3), window("t-2..t+6: 1, 1, [2], 1, 1, 1, 1, 1, 1"), {0, 0}},
    {PV_ANY, ns(7, 7), window("t-6..t+2: 1, 1, 1, 1, 1, 1, [2], 1, 1"), {0, 0}},
    {PV_ANY, ns(8, 8), window("t-7..t+1: 1, 1, 1, 1, 1, 1, 1, [2], 1"), {0, 0}},
};

// Blocks few enough for the vetoes P15-P17: 5 or less, or 6 on all simples while a terminal or
// honour pair stands loose.
bool block_bound(const naki_decision& x) {
  const ai_analysis_record& a = ai_analysis;
  if (a.block_count <= 5) return true;
  if (a.block_count > 6 || seat_player[x.v].ai_yaku != AI_YAKU_TANYAO) return false;
  for (int32_t s = 0; s < 3; s++) {
    if (rank_of(s, 1) == 2 && (rank_of(s, 2) == 0 || rank_of(s, 3) == 0)) return true;
    if (rank_of(s, 9) == 2 && (rank_of(s, 8) == 0 || rank_of(s, 7) == 0)) return true;
  }
  for (int32_t h = 31; h <= 37; h++)
    if (a.tehai_count[h] == 2) return true;
  return false;
}

}  // namespace

bool naki_pon_vetoed(const naki_decision& x) {
  if (x.urgent != 0 || !naki_is_number(x.t)) return false;
  const int32_t yaku = seat_player[x.v].ai_yaku;
  for (const pon_veto& r : PON_VETOES) {
    if ((r.n & (1u << x.n)) == 0) continue;
    bool applies = true;
    switch (r.when) {
      case PV_TANYAO:
        applies = yaku == AI_YAKU_TANYAO;
        break;
      case PV_SOMETE:
        applies = yaku == AI_YAKU_SOMETE;
        break;
      case PV_BLOCKS_4:
        applies = ai_analysis.block_count <= 4;
        break;
      case PV_BOUND:
        applies = block_bound(x);
        break;
      default:
        break;
    }
    if (!applies || !window_holds(ai_analysis.tehai_count, x.t, r.counts)) continue;
    bool cancelled = false;
    for (int8_t k : r.unless) cancelled = cancelled || (k != 0 && naki_c(x.t, k) >= 1);
    if (!cancelled) return true;
  }
  return false;
}

namespace {

enum chi_veto_when : int8_t {
  CV_BASE,     // not urgent, plan neither the outside hand nor the flush
  CV_CHANTA,   // plan 22, not urgent
  CV_FLUSH_C,  // plan 40 with a closed hand or no tile of the other two suits
  CV_FLUSH,    // plan 40
};

// `seen`: an offset from t whose tile must be visible at least once for the veto to hold (0 =
// no such condition).
struct chi_veto {
  int8_t cand;
  int8_t when;
  uint16_t n;
  count_window counts;
  int8_t seen;
};

constexpr int8_t CLO = NAKI_CAND_CHI_LOW, CMID = NAKI_CAND_CHI_MIDDLE, CHI = NAKI_CAND_CHI_HIGH;

constexpr chi_veto CHI_VETOES[] = {
    {CLO, CV_BASE, ns(1, 1), window("t..t+4: [1], 2, 1, 0, 0"), 0},
    {CLO, CV_BASE, ns(6, 6), window("t-1..t+3: 0, [0], 1, 2, 1"), 0},
    {CLO, CV_BASE, ns(1, 1), window("t..t+4: [1], 1, 2, 0, 0"), 0},
    {CLO, CV_BASE, ns(6, 6), window("t-1..t+3: 0, [0], 2, 1, 1"), 0},
    {CLO, CV_CHANTA, ns(7, 7), window("t..t+2: [2+], 1, 1"), 0},
    {CLO, CV_FLUSH_C, ns(1, 2), window("t-1..t+3: 0, [1], 1, 1, 0"), 0},
    {CMID, CV_BASE, ns(2, 2), window("t-1..t+3: 2, [1], 1, 0, 0"), 0},
    {CMID, CV_BASE, ns(8, 8), window("t-3..t+1: 0, 0, 1, [1], 2"), 0},
    {CMID, CV_BASE, ns(4, 4), window("t-3..t+2: 1, 1, 1, [0], 1, 0"), 0},
    {CMID, CV_BASE, ns(6, 6), window("t-2..t+3: 0, 1, [0], 1, 1, 1"), 0},
    {CMID, CV_CHANTA, ns_of(2, 8), window("t-1..t+1: 1, [2+], 1"), 0},
    {CMID, CV_FLUSH_C, ns_of(2, 8), window("t-2..t+2: 0, 1, [1], 1, 0"), 0},
    {CMID, CV_FLUSH, ns(2, 7), window("t-2..t+3: 0, 2, [0], 1, 1, 0"), 0},
    {CMID, CV_FLUSH, ns(2, 6), window("t-2..t+4: 0, 2, [0], 1, 1, 1, 0"), 0},
    {CMID, CV_FLUSH, ns(2, 4), window("t-2..t+6: 0, 2, [0], 1, 1, 1, 1, 1, 0"), 0},
    {CMID, CV_FLUSH, ns(2, 3), window("t-2..t+7: 0, 2, [0], 1, 1, 1, 1, 1, 1, 0"), 0},
    {CMID, CV_FLUSH, ns(3, 8), window("t-3..t+2: 0, 1, 1, [0], 2, 0"), 0},
    {CMID, CV_FLUSH, ns(4, 8), window("t-4..t+2: 0, 1, 1, 1, [0], 2, 0"), 0},
    {CMID, CV_FLUSH, ns(6, 8), window("t-6..t+2: 0, 1, 1, 1, 1, 1, [0], 2, 0"), 0},
    {CMID, CV_FLUSH, ns(7, 8), window("t-7..t+2: 0, 1, 1, 1, 1, 1, 1, [0], 2, 0"), 0},
    {CHI, CV_BASE, ns(4, 4), window("t-3..t+1: 1, 2, 1, [0], 0"), 0},
    {CHI, CV_BASE, ns(9, 9), window("t-4..t: 0, 0, 1, 2, [1]"), 0},
    {CHI, CV_BASE, ns(4, 4), window("t-3..t+1: 1, 1, 2, [0], 0"), 0},
    {CHI, CV_BASE, ns(9, 9), window("t-4..t: 0, 0, 2, 1, [1]"), 0},
    {CHI, CV_CHANTA, ns(3, 3), window("t-2..t: 1, 1, [2+]"), 0},
    {CHI, CV_FLUSH_C, ns(8, 9), window("t-3..t+1: 0, 1, 1, [1], 0"), 0},
    // The chi would leave a closed wait whose tile is already out: the wait counts (t+2 and
    // t+1 for the low chi, t-1 and t-2 for the high chi).
    {CLO, CV_BASE, ns(1, 5), window("t-1..t+5: 0, [0], 2, 1, 1, 0, 0"), 2},
    {CLO, CV_BASE, ns(2, 6), window("t-2..t+4: 0, 0, [1], 1, 2, 0, 0"), 1},
    {CHI, CV_BASE, ns(4, 8), window("t-4..t+2: 0, 0, 2, 1, [1], 0, 0"), -1},
    {CHI, CV_BASE, ns(5, 9), window("t-5..t+1: 0, 0, 1, 1, 2, [0], 0"), -2},
};

}  // namespace

bool naki_chi_vetoed(const naki_decision& x, int32_t cand) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t yaku = seat_player[x.v].ai_yaku;
  const int32_t suit = seat_player[x.v].ai_yaku_sub;
  bool other_suits_empty = true;
  for (int32_t s = 0; s < 3; s++)
    if (s != suit && a.suit_count[s] > 0) other_suits_empty = false;
  for (const chi_veto& r : CHI_VETOES) {
    if (r.cand != cand || (r.n & (1u << x.n)) == 0) continue;
    bool applies = false;
    switch (r.when) {
      case CV_BASE:
        applies = x.urgent == 0 && yaku != AI_YAKU_CHANTA && yaku != AI_YAKU_SOMETE;
        break;
      case CV_CHANTA:
        applies = x.urgent == 0 && yaku == AI_YAKU_CHANTA;
        break;
      case CV_FLUSH_C:
        applies = yaku == AI_YAKU_SOMETE && (naki_closed(x.v) || other_suits_empty);
        break;
      case CV_FLUSH:
        applies = yaku == AI_YAKU_SOMETE;
        break;
      default:
        break;
    }
    if (!applies || !window_holds(a.tehai_count, x.t, r.counts)) continue;
    if (r.seen != 0 && hai_near(seen_public, x.t, r.seen) < 1) continue;
    return true;
  }
  return false;
}

namespace {

// ---- The simulations ----

// The called hand on the scratch seat as the plan sees it, and whether the call helps.
void simulate(naki_decision& x, int32_t cand) {
  const player& p = seat_player[x.v];
  const int32_t t = x.t;
  naki_plan_cand& r = x.cand[cand];
  naki_scratch_call(x.v, t, cand);
  const bool flush_tile = p.ai_yaku == AI_YAKU_SOMETE &&
                          ((naki_is_number(t) && t / 10 == p.ai_yaku_sub) || naki_is_honour(t));
  if ((p.ai_yaku == AI_YAKU_TANYAO && naki_is_simple(t)) || flush_tile)
    r.dropped = drop_for_plan(x) > 0 ? 1 : 0;
  shanten_calc(SEAT_SCRATCH);
  r.ok = shanten_normal < x.p0 ? 1 : 0;
  // A flush tile always helps a flush that is still pushing.
  if (!naki_folding(x.v) && flush_tile) {
    r.ok = 1;
    r.dropped = 1;
  }
  if (x.allow_complete == 0 && shanten_normal < 0) r.ok = 0;
}

}  // namespace

bool naki_decide_simulate(naki_decision& x) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[x.v];
  const int32_t v = x.v, t = x.t;

  // The plan's baseline.
  x.s0 = a.shanten_best;
  naki_scratch_copy(v);
  drop_for_plan(x);
  shanten_calc(SEAT_SCRATCH);
  x.p0 = shanten_normal;
  if (p.ai_yaku == AI_YAKU_TANYAO && naki_is_simple(t) && (rule.hakoten == 0 || p.ten >= 1000)) {
    if ((naki_closed(v) && x.s0 < x.p0) || (a.yaochuu_count <= 1 && x.p0 == 1)) return false;
  }
  if (p.ai_yaku == AI_YAKU_SOMETE && valid_suit(p.ai_yaku_sub) && x.p0 == 1 &&
      a.suit_count[(p.ai_yaku_sub + 1) % 3] + a.suit_count[(p.ai_yaku_sub + 2) % 3] <= 1)
    return false;

  // What the plan admits.
  for (int32_t k = 0; k < 30; k++) x.run_ok[k] = k % 10 >= 1 && k % 10 <= 7 ? 1 : 0;
  for (int32_t k = 0; k < HAI_CODES; k++) x.pon_ok[k] = is_tile_code(k) ? 1 : 0;
  if (x.urgent == 0 && !plan_filters(x)) return false;

  // The pon. An honour held three times is no pon candidate.
  int32_t k = naki_slots_holding(v, t);
  if (naki_is_honour(t) && k == 3) k = 0;
  if (x.pon_ok[t] == 1 && k >= 2) {
    simulate(x, NAKI_CAND_PON);
    if (naki_pon_vetoed(x)) x.cand[NAKI_CAND_PON].ok = 0;
  }

  // The chis, from the seat before v only.
  for (int32_t c = NAKI_CAND_CHI_LOW; c <= NAKI_CAND_CHI_HIGH; c++) {
    if (!naki_cand_fits(v, x.d, t, c) || !naki_cand_held(v, t, c)) continue;
    if (x.run_ok[naki_cand_meld_hai(t, c)] != 1) continue;
    simulate(x, c);
    if (naki_chi_vetoed(x, c)) x.cand[c].ok = 0;
  }

  // Scores and values: the acceptance the hand keeps (4 where the plan left tiles out),
  // and the dora or red fives the meld takes from the hand.
  int32_t ukeire = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[v].hai[i] != 0 && a.ukeire_after[i] > ukeire) ukeire = a.ukeire_after[i];
  for (int32_t c = 0; c < NAKI_CANDS; c++) {
    naki_plan_cand& r = x.cand[c];
    if (r.ok != 1) {
      r.score = r.value = 0;
      continue;
    }
    r.score = r.dropped != 0 ? 4 : ukeire;
    r.value = naki_meld_dora(v, t, c);
  }
  return true;
}
