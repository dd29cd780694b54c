// Rule 970: with only the next seat's draw left in the wall, a folding or formal-tenpai seat
// with a closed hand spends a tile it holds four times, which nobody can be waiting on (short
// of thirteen orphans for a terminal or honour).
#include "ai/defence/defence.h"
#include "ai/defence/safe_tile_scan.h"
#include "state/yaku.h"

using namespace safe_tile;

namespace {

// The next seat still on course for nagashi mangan: only terminals and honours thrown, none
// called away, and the yaku in play.
bool next_seat_on_nagashi(int32_t s) {
  if (yaku_table[YAKU_NAGASHI_MANGAN].enabled == 0) return false;
  const kawa& r = seat_kawa[(s + 1) % SEATS];
  const int32_t n = r.count < 0 ? 0 : (r.count > 32 ? 32 : r.count);
  int32_t shown = 0;
  for (int32_t j = 0; j < n; j++) {
    const int32_t t = r.furiten_hai[j];
    if (is_number(t) && rank(t) >= 2 && rank(t) <= 8) return false;
  }
  for (int32_t j = 0; j < 32; j++)
    if (r.hai[j] > 0) shown++;
  return shown == r.count;
}

// Another seat may still hold thirteen orphans.
bool kokushi_open(int32_t s) {
  int32_t located = 0;
  for (int32_t t : YAOCHUU) {
    if (seen_public[t] == 4) return false;
    if (ai_analysis.seen_self[t] == 4) located++;
  }
  if (located >= 2) return false;
  return !all_opponents(s, [](int32_t k) { return seat_player[k].naki_count > 0; });
}

}  // namespace

void ai_rule_970_last_draw_quad_tile() {
  const int32_t s = current_seat;
  if (s < 0 || s >= SEATS || ai_reason != 0 || in_riichi(s)) return;
  const player& p = seat_player[s];
  if (p.naki_open > 0 || p.naki_count == 4 || p.ai_flag / 10 == 0) return;
  if (yama_pos != 121 - kan_count) return;
  const int32_t other_safe = first_slot(s, [s](int32_t, int32_t t) {
    return held(t) < 4 && all_opponents(s, [t](int32_t k) { return anpai_or_passed(k, t); });
  });
  if (other_safe < 0) return;
  if (next_seat_on_nagashi(s)) return;
  const bool kokushi = kokushi_open(s);
  const int32_t slot = first_slot(s, [kokushi](int32_t, int32_t t) {
    if (held(t) != 4) return false;
    return !(kokushi && (is_honour(t) || rank(t) == 1 || rank(t) == 9));
  });
  if (slot >= 0) write(s, slot, 970, 0);
}
