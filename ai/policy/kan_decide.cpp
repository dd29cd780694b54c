// The kan decision: whether a seat declares a closed or an added kan of one tile on its own
// turn, the tile its discard decision chose or, in riichi, the tile it drew. In a fixed order:
// outright refusals, a kan of a tenpai hand that would change its waits, a folding seat moving
// the last draw, a few value cases, a list of refusals, the legality of the kan, and the
// closing reasons to declare. Only the scratch seat and the evaluators' results are written;
// the seat's own hand is put back as it was.
#include <algorithm>
#include <cstring>

#include "ai/base/ai_analysis.h"
#include "ai/base/count_window.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/policy/policy.h"
#include "ai/policy/policy_values.h"
#include "core/agari.h"
#include "core/rule_checks.h"
#include "core/shanten.h"
#include "state/yaku.h"

namespace {

// The hand figures the decision reads.
struct kan_hand {
  int32_t tehai_count[HAI_CODES];
  int32_t dora_value[HAI_CODES];
  int32_t dora_own;
  int32_t yakuhai_sets;
  int32_t shanten_best;
  int32_t block_count;
  int32_t toitsu_count;
  int32_t toitsu_kinds;
};

// Those of the seat's analysis, made for this decision.
void figures_of_analysis(kan_hand& k) {
  const ai_analysis_record& a = ai_analysis;
  std::memcpy(k.tehai_count, a.tehai_count, sizeof k.tehai_count);
  std::memcpy(k.dora_value, a.dora_value, sizeof k.dora_value);
  k.dora_own = a.dora_own;
  k.yakuhai_sets = a.yakuhai_sets;
  k.shanten_best = a.shanten_best;
  k.block_count = a.block_count;
  k.toitsu_count = a.toitsu_count;
  k.toitsu_kinds = a.toitsu_kinds;
}

// A seat in riichi asks right after its draw, with no analysis of its own made this turn:
// the analysis in memory may be another seat's, so the figures are taken from the seat's own
// hand as it stands. The block and pair counts of the best decomposition are read only for a
// hand at one-shanten or worse, and such a riichi hand can make no legal kan, so they stay 0.
void figures_of_hand(int32_t seat, kan_hand& k) {
  std::memset(&k, 0, sizeof k);
  tehai_counts(seat, k.tehai_count);
  const int32_t shown = std::clamp(dora_count, 0, 5);
  for (int32_t i = 0; i < shown; i++) {
    const int32_t x = yama[130 - 2 * i].hai;
    if (is_tile_code(x)) k.dora_value[dora_of_indicator(x)]++;
  }
  const tehai& h = seat_tehai[seat];
  const naki& m = seat_naki[seat];
  k.dora_own = m.dora_count;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i])) k.dora_own += k.dora_value[h.hai[i]] + (h.aka[i] == 1 ? 1 : 0);
  int32_t list[5];
  policy_yakuhai_list(seat, list);
  for (int32_t t : list) {
    if (k.tehai_count[t] >= 3) k.yakuhai_sets++;
    for (int32_t j = 0; j < 4; j++)
      if (m.hai[j] == t && m.type[j] != NAKI_CHI) k.yakuhai_sets++;
  }
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (k.tehai_count[t] >= 2) k.toitsu_kinds++;

  // Normal-form shanten after the best discard.
  tehai& trial = seat_tehai[SEAT_SCRATCH];
  std::memcpy(trial.hai, h.hai, sizeof trial.hai);
  std::memcpy(seat_naki[SEAT_SCRATCH].hai, m.hai, sizeof m.hai);
  std::memcpy(seat_naki[SEAT_SCRATCH].type, m.type, sizeof m.type);
  k.shanten_best = SHANTEN_NOT_COMPUTED;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = trial.hai[i];
    if (!is_tile_code(t)) continue;
    trial.hai[i] = 0;
    shanten_calc(SEAT_SCRATCH);
    trial.hai[i] = t;
    k.shanten_best = std::min(k.shanten_best, shanten_normal);
  }
}

// The hand's value by its dora and value sets. A hand with neither counts as the cheapest
// win, 1000 (1500 for the dealer): nothing in it is worth more.
int32_t kan_value_of(int32_t seat, const kan_hand& k) {
  static constexpr int32_t kByH[14] = {1000,  1000,  2000,  3900,  7700,  8000,  12000,
                                       12000, 16000, 16000, 16000, 24000, 24000, 32000};
  const int32_t h = std::clamp(k.dora_own + k.yakuhai_sets, 0, 13);
  int32_t v = kByH[h];
  if (seat == oya) {
    if (h == 2)
      v = 2900;
    else if (h == 3)
      v = 5800;
    else if (h == 4)
      v = 11600;
    else
      v += v / 2;
  }
  v += honba * 300 + kyoutaku * 1000;
  for (int32_t x = 0; x < SEATS; x++)
    if (x != seat && seat_player[x].riichi_stick == 1) v += 1000;
  return v;
}

bool safe_against_all(int32_t seat, int32_t t, bool or_passed) {
  for (int32_t x = 0; x < SEATS; x++) {
    if (x == seat) continue;
    const yomi& y = seat_yomi[x];
    if (!(y.anpai[t] == 1 || (or_passed && y.passed[t] == 1))) return false;
  }
  return true;
}

template <typename F>
bool each_other_ten(int32_t seat, F f) {
  for (int32_t x = 0; x < SEATS; x++)
    if (x != seat && !f(seat_player[x].ten)) return false;
  return true;
}

bool holds_honour_quad(const kan_hand& k) {
  for (int32_t t = 31; t <= 37; t++)
    if (k.tehai_count[t] == 4) return true;
  return false;
}

// riichi_ankan_check asks about the tile in slot 13: the kan tile is moved there for the
// question and put back.
int32_t ankan_check_at(int32_t seat, int32_t slot) {
  tehai& h = seat_tehai[seat];
  std::swap(h.hai[slot], h.hai[13]);
  std::swap(h.aka[slot], h.aka[13]);
  const int32_t ok = riichi_ankan_check(seat);
  std::swap(h.hai[slot], h.hai[13]);
  std::swap(h.aka[slot], h.aka[13]);
  return ok;
}

// Step 3: the waits of the hand without the kan slot, against those after a closed kan of it.
bool kan_keeps_waits(int32_t seat, int32_t slot) {
  machi_calc(seat, slot);
  int32_t before[13];
  std::memcpy(before, machi_list, sizeof before);

  tehai& sc = seat_tehai[SEAT_SCRATCH];
  naki& sn = seat_naki[SEAT_SCRATCH];
  std::memcpy(sc.hai, seat_tehai[seat].hai, sizeof sc.hai);
  std::memcpy(sn.hai, seat_naki[seat].hai, sizeof sn.hai);
  std::memcpy(sn.type, seat_naki[seat].type, sizeof sn.type);
  const int32_t t = sc.hai[slot];
  if (std::count(sc.hai, sc.hai + TEHAI_SLOTS, t) == 4) {
    for (int32_t& x : sc.hai)
      if (x == t) x = 0;
    for (int32_t j = 0; j < 4; j++)
      if (sn.hai[j] == 0) {
        sn.hai[j] = t;
        sn.type[j] = NAKI_ANKAN;
        break;
      }
  }
  machi_calc(SEAT_SCRATCH, slot);
  return std::memcmp(before, machi_list, sizeof before) == 0;
}

}  // namespace

int32_t ai_kan_decide(int32_t seat, int32_t mode) {
  if (seat < 0 || seat >= SEATS) return 0;
  const player& p = seat_player[seat];
  const tehai& h = seat_tehai[seat];
  const naki& m = seat_naki[seat];
  kan_hand k;
  if (mode == 1)
    figures_of_hand(seat, k);
  else
    figures_of_analysis(k);

  // 1. The candidate.
  const int32_t ds = h.discard_slot;
  const int32_t slot =
      mode == 0 && ds >= 0 && ds < TEHAI_SLOTS && is_tile_code(h.hai[ds]) ? ds : 13;
  const int32_t kan_tile = h.hai[slot];
  if (!is_tile_code(kan_tile)) return 0;
  bool kakan_possible = false;
  for (int32_t j = 0; j < 4; j++)
    if (m.hai[j] == kan_tile && m.type[j] == NAKI_PON) kakan_possible = true;
  const bool quad = k.tehai_count[kan_tile] == 4;
  if (!quad && !kakan_possible) return 0;
  const bool kan_safe_all = kakan_possible && safe_against_all(seat, kan_tile, false);

  // 2. Outright refusals.
  if (p.agari_houki == 1 || p.naki_turn == 1 || p.naki_count == 4 || kan_count == 4 ||
      yama_pos == 122 - kan_count || p.ai_nagashi_aim == 1)
    return 0;

  const bool own_riichi = policy_in_riichi(seat);
  const bool other_riichi = policy_riichi_count(seat) > 0;
  const int32_t ten = p.ten;
  const bool dora_or_red = k.dora_value[kan_tile] > 0 || h.aka[slot] == 1;

  // 3. A tenpai hand keeps its waits.
  if (!own_riichi && k.shanten_best <= 0 && !kan_keeps_waits(seat, slot)) return 0;

  // 4. A lone single wait that is worth nothing more.
  {
    bool anyone_riichi = own_riichi || other_riichi;
    bool above_someone = false;
    for (int32_t x = 0; x < SEATS; x++)
      if (x != seat && ten > seat_player[x].ten) above_someone = true;
    const ai_tenpai_cand& t0 = ai_tenpai_table[0];
    if (k.shanten_best == 0 && quad && k.dora_value[kan_tile] == 0 && p.ai_yaku != YAKU_TOITOI &&
        p.ai_yaku != YAKU_SUUANKOU && !anyone_riichi && above_someone && t0.machi_kinds == 1 &&
        t0.machi_type == 1)
      return 0;
  }

  // 5. A folding closed hand moves the last draw away from a dangerous seat.
  int32_t safe_count = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i]) && h.hai[i] != kan_tile && safe_against_all(seat, h.hai[i], true))
      safe_count++;
  if ((quad || kan_safe_all) && p.naki_open == 0 && !own_riichi && p.ai_flag / 10 == 1 &&
      safe_count >= 1) {
    int32_t quads = 0;
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (k.tehai_count[t] == 4) quads++;
    const auto riichi_at = [&](int32_t d) { return policy_in_riichi((seat + d) % SEATS); };
    if (yama_pos == 121 - kan_count) return 1;
    if (yama_pos == 120 - kan_count && safe_count >= 2 && quads >= 2) return 1;
    if (yama_pos == 120 - kan_count && riichi_at(2) && !riichi_at(1)) return 1;
    if (yama_pos == 119 - kan_count && riichi_at(3) && !riichi_at(2)) return 1;
  }

  // 6. Value. A seat already in riichi skips it: its plan was chosen before the riichi, and
  // its kans are decided below, with the riichi legality test, like every other riichi kan.
  if (p.riichi != 1 && k.shanten_best == 0 && !other_riichi && dora_or_red) {
    if (p.ai_yaku == YAKU_TANYAO && (k.dora_own == 5 || k.dora_own == 7)) return 1;
    if (p.ai_yaku == YAKU_YAKUHAI && k.yakuhai_sets >= 1 &&
        (k.yakuhai_sets + k.dora_own == 6 || k.yakuhai_sets * k.dora_own == 8))
      return 1;
  }

  // 7. Refusals.
  const int32_t kan_value = kan_value_of(seat, k);
  const int32_t y = p.ai_yaku;
  const int32_t vd = k.yakuhai_sets + k.dora_own;
  int32_t list[5];
  policy_yakuhai_list(seat, list);
  const bool value_tile = std::find(list, list + 5, kan_tile) != list + 5;
  if (y == YAKU_CHIITOITSU) return 0;
  if (y != YAKU_TOITOI && k.shanten_best >= 1 && k.block_count >= 5 && k.toitsu_count == 0)
    return 0;
  if (p.ai_flag / 10 == 1 && k.shanten_best >= 1) return 0;
  if (y == YAKU_DAISANGEN || y == YAKU_TSUUIISOU || y == YAKU_DAISUUSHII) return 0;
  if (y != YAKU_TOITOI && y != YAKU_SUUANKOU && k.toitsu_kinds == 5) return 0;
  if (!own_riichi && ten >= 30000 && each_other_ten(seat, [&](int32_t t) { return ten > t; }))
    return 0;
  if (each_other_ten(seat, [&](int32_t t) { return ten + kan_value > t; }) && holds_honour_quad(k))
    return 0;
  if (p.naki_open > 0 && ten + kan_value >= 30000 &&
      each_other_ten(seat, [&](int32_t t) { return ten + kan_value > t; }) &&
      k.tehai_count[kan_tile] == 1)
    return 0;
  if (!own_riichi && value_tile && quad && k.dora_value[kan_tile] > 0 && (vd == 5 || vd == 7))
    return 0;
  if (kakan_possible && !own_riichi && dora_or_red && k.yakuhai_sets >= 1 && (vd == 5 || vd == 7))
    return 0;
  if (kakan_possible && !own_riichi && dora_or_red && k.yakuhai_sets == 0 &&
      (k.dora_own == 4 || k.dora_own == 6))
    return 0;

  // 8. Legality. With riichi declared or pending the kan must keep the riichi hand's waits and
  // meaning, asked of the kan tile wherever it stands in the hand.
  bool legal = false;
  if (own_riichi) {
    legal = ankan_check_at(seat, slot) == 1;
  } else if (quad) {
    if (k.shanten_best == 0) {
      legal = ankan_check_at(seat, slot) == 1;
    } else {
      // An isolated quad: an honour, or a number with nothing held within two ranks of it.
      legal = true;
      if (kan_tile < 30)
        for (int32_t d : {-2, -1, 1, 2})
          if (hai_near(k.tehai_count, kan_tile, d) > 0) legal = false;
    }
  } else if (k.tehai_count[kan_tile] == 1) {
    legal = kakan_possible;
  }
  if (!legal) return 0;

  // 9. The decision.
  int32_t result = 0;
  if (own_riichi) {
    const bool behind = !each_other_ten(seat, [&](int32_t t) { return !(ten < t); });
    if (safe_against_all(seat, kan_tile, true) && !behind) return 0;
    result = 1;
  }
  const bool number = kan_tile < 30;
  const auto some_riichi_seat = [&](auto f) {
    for (int32_t d = 1; d < SEATS; d++) {
      const int32_t x = (seat + d) % SEATS;
      if (policy_in_riichi(x) && f(x)) return true;
    }
    return false;
  };
  const bool far_behind = each_other_ten(seat, [&](int32_t t) { return ten + 8000 < t; });
  if (k.shanten_best <= 1 && !other_riichi) result = 1;
  if (number && k.shanten_best <= 0 && p.ai_flag != AI_FLAG_BETAORI &&
      some_riichi_seat([&](int32_t x) { return seat_yomi[x].anpai[kan_tile] != 1; }))
    result = 1;
  if (number && k.shanten_best == 0 && k.dora_value[kan_tile] > 0) result = 1;
  if (ten <= 10000) result = 1;
  if (p.ai_flag == AI_FLAG_PUSH && other_riichi && !holds_honour_quad(k)) result = 1;
  if (k.shanten_best == 0 && other_riichi && number && is_tile_code(h.hai[13]) &&
      some_riichi_seat([&](int32_t x) { return seat_yomi[x].anpai[h.hai[13]] != 1; }))
    result = 1;
  if (k.shanten_best == 0 && far_behind && kan_value < 7700) result = 1;
  if (k.shanten_best <= 1 && far_behind && !other_riichi && kan_value < 7700) result = 1;
  if (k.shanten_best <= 2 && seat_kawa[seat].count <= 6 && far_behind && !other_riichi &&
      kan_value < 7700)
    result = 1;
  if (policy_all_last() && each_other_ten(seat, [&](int32_t t) { return ten - 900 < t; }))
    result = 1;
  return result;
}
