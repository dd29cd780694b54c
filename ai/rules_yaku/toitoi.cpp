// Rules 24020 and 24130: an all-triplets hand breaks the right pair or quad once it holds no
// single, and an open hand with one or two sets swaps its tenpai choice for the lone tile whose
// removal leaves a run of pairs.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/policy/policy.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "core/tile.h"
#include "state/match_state.h"

namespace {

bool yaochuu_kind(int32_t t) { return yaku_terminal(t) || yaku_honour(t); }

// A 5 of a suit whose red copy sits in the hand: its pair is worth keeping.
bool red_five_pair(int32_t seat, int32_t t) {
  if (!yaku_number(t) || t % 10 != 5) return false;
  const tehai& h = seat_tehai[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (h.hai[i] == t && h.aka[i] != 0) return true;
  return false;
}

// Sets (pons and kans) by class; chi count nowhere.
struct meld_classes {
  int32_t honour = 0, terminal = 0, simple = 0;
  int32_t suit[3] = {0, 0, 0};
};
meld_classes count_melds(int32_t seat) {
  meld_classes m;
  const naki& n = seat_naki[seat];
  for (int32_t j = 0; j < 4; j++) {
    const int32_t t = n.hai[j];
    if (t <= 0 || n.type[j] == NAKI_CHI) continue;
    if (t > 30) {
      m.honour++;
      continue;
    }
    if (yaku_terminal(t)) m.terminal++;
    else m.simple++;
    m.suit[t / 10]++;
  }
  return m;
}

// Value tiles, and a rank present in all three suits (hand or set), are kept while another
// pair can go; a tile held four times is never kept this way.
void keep_marks(int32_t seat, int32_t keep[HAI_CODES]) {
  for (int32_t t = 0; t < HAI_CODES; t++) keep[t] = 0;
  int32_t values[5];
  yaku_value_list(seat, values);
  for (int32_t v : values) keep[v] = 1;
  const naki& n = seat_naki[seat];
  auto present = [&](int32_t t) {
    if (ai_analysis.tehai_count[t] > 0) return true;
    for (int32_t j = 0; j < 4; j++)
      if (n.hai[j] == t && n.type[j] > NAKI_CHI) return true;
    return false;
  };
  for (int32_t r = 1; r <= 9; r++) {
    if (!present(r) || !present(10 + r) || !present(20 + r)) continue;
    for (int32_t s = 0; s < 3; s++)
      if (ai_analysis.tehai_count[s * 10 + r] != 4) keep[s * 10 + r] = 1;
  }
}

}  // namespace

void ai_rule_24020_toitoi_break_choice() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const int32_t yaku = seat_player[seat].ai_yaku;
  if (yaku != AI_YAKU_TOITOI && yaku != AI_YAKU_SUUANKOU && yaku != AI_YAKU_ROUTOU) return;
  const ai_analysis_record& a = ai_analysis;
  const int32_t* n = a.tehai_count;
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && n[t] == 1) return;

  auto choose = [&](const yaku_found& hit, int32_t sub) {
    if (!hit) return false;
    yaku_decide(seat, hit.slot, 24020, sub);
    return true;
  };
  // Every tile kind, the plan's marks and the best shanten; no acceptance test.
  const yaku_filter plain = {SHANTEN_MODE_KEEP, 0, FRAME_HONOURS};
  const yaku_filter no_dora = {SHANTEN_MODE_KEEP, 1, FRAME_HONOURS | FRAME_GUARD_DORA_ONLY};
  auto pair = [](int32_t, int32_t t) { return yaku_count(t) == 2; };

  // A quad goes first, whatever the plan keeps.
  if (choose(yaku_scan(seat, {SHANTEN_MODE_ANY, 0, FRAME_HONOURS | FRAME_ANY_MARK},
                       [](int32_t, int32_t t) { return yaku_count(t) == 4; }),
             10))
    return;
  if (choose(yaku_scan(seat, no_dora,
                       [&](int32_t, int32_t t) {
                         return yaku_count(t) == 2 && a.seen_self[t] == 4 &&
                                !red_five_pair(seat, t);
                       }),
             110))
    return;

  const meld_classes m = count_melds(seat);
  int32_t yaochuu_tiles = 0;
  bool yaochuu_pair = false;
  bool honour_pair = false;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t) || !yaochuu_kind(t)) continue;
    yaochuu_tiles += n[t];
    if (n[t] == 2) yaochuu_pair = true;
    if (yaku_honour(t) && n[t] >= 2) honour_pair = true;
  }
  // The hand's only terminal or honour is a pair: break it.
  if (m.terminal == 0 && m.honour == 0 && yaochuu_pair && yaochuu_tiles == 2 &&
      choose(yaku_scan(seat, no_dora,
                       [](int32_t, int32_t t) { return yaochuu_kind(t) && yaku_count(t) == 2; }),
             210))
    return;
  int32_t simple_slots = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (yaku_simple(seat_tehai[seat].hai[i])) simple_slots++;
  auto simple_pair = [](int32_t, int32_t t) { return yaku_simple(t) && yaku_count(t) == 2; };
  if (m.simple == 0 && simple_slots == 2) {
    if (choose(yaku_scan(seat, no_dora, simple_pair), 220)) return;
    if (m.honour == 0 && !honour_pair && choose(yaku_scan(seat, plain, simple_pair), 230)) return;
  }

  // One suit holds the rest of the hand's number tiles but a pair: break that pair.
  int32_t suit[3] = {0, 0, 0};
  for (int32_t t = 1; t < 30; t++)
    if (is_tile_code(t)) suit[t / 10] += n[t];
  for (int32_t s = 0; s < 3; s++) {
    const int32_t o1 = (s + 1) % 3, o2 = (s + 2) % 3;
    if (suit[s] < 1 || suit[o1] + suit[o2] != 2 || m.suit[o1] + m.suit[o2] != 0) continue;
    if (choose(yaku_scan(seat, no_dora,
                         [s](int32_t, int32_t t) {
                           return yaku_number(t) && t / 10 != s && yaku_count(t) == 2;
                         }),
               240 + s * 10))
      return;
  }

  int32_t keep[HAI_CODES];
  keep_marks(seat, keep);
  // The pair with the most copies located goes first.
  auto by_seen = [&](const yaku_filter& f, bool guard_keep, bool guard_red, int32_t sub) {
    for (int32_t k = 4; k >= 1; k--) {
      const yaku_found hit = yaku_scan(seat, f, [&](int32_t, int32_t t) {
        return pair(0, t) && a.seen_self[t] == k && !(guard_keep && keep[t] != 0) &&
               !(guard_red && red_five_pair(seat, t));
      });
      if (choose(hit, sub)) return true;
    }
    return false;
  };
  if (by_seen(no_dora, true, true, 310)) return;
  if (by_seen(no_dora, false, true, 410)) return;
  by_seen(plain, false, false, 510);
}

namespace {

// The lone outer tile beside a single and two or three pairs (3 of 3 4 5 5 6 6): its removal
// leaves pairs. Each second case is the first read from the other end of the suit.
constexpr yaku_case RUN_A = {window("from t-1: 0, [1|4], 1, 2, 2, 0"), 0, 10};
constexpr yaku_case RUN_SCAN_1[] = {RUN_A, yaku_mirror(RUN_A, 20)};
constexpr yaku_case INNER_A = {window("from t-2: 0, 2, [1|4], 1, 2, 2, 0"), 0, 110};
constexpr yaku_case RUN_SCAN_2[] = {INNER_A, yaku_mirror(INNER_A, 120)};
constexpr yaku_case LONG_A = {window("from t-1: 0, [1|4], 1, 2, 2, 2, 0"), 0, 210};
constexpr yaku_case RUN_SCAN_3[] = {LONG_A, yaku_mirror(LONG_A, 220)};

}  // namespace

void ai_rule_24130_toitoi_after_tenpai_choice() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  // Only over the tenpai choice, which it replaces.
  if (!yaku_tenpai_choice()) return;
  const player& p = seat_player[seat];
  if (p.riichi != 0 || p.riichi_pending != 0) return;
  if (p.ai_flag == AI_FLAG_KEISHIKI_TENPAI || p.naki_open <= 0 || p.naki_count > 2) return;
  const naki& m = seat_naki[seat];
  for (int32_t j = 0; j < 2; j++)
    if (m.hai[j] >= 1 && m.type[j] == NAKI_CHI) return;
  if (p.naki_count == 1) {
    int32_t kinds = 0;
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (is_tile_code(t) && ai_analysis.tehai_count[t] > 0) kinds++;
    if (kinds >= 7) return;
  }
  const yaku_filter f = {SHANTEN_MODE_KEEP, 1, 0};
  for (std::span<const yaku_case> scan : {std::span<const yaku_case>(RUN_SCAN_1),
                                          std::span<const yaku_case>(RUN_SCAN_2),
                                          std::span<const yaku_case>(RUN_SCAN_3)}) {
    if (const yaku_found hit = yaku_scan_cases(seat, f, scan)) {
      yaku_decide(seat, hit.slot, 24130, scan[hit.which].variant);
      return;
    }
  }
}
