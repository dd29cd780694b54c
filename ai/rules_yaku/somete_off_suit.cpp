// Rules 40030, 40100, 40200 and 40220: a hand being coloured in one suit drops what lies
// outside it: a dead honour pair, off-suit tiles of an open hand (also over an earlier choice
// late in the wall), an off-suit single beside five pairs, a stray tile beside a live honour
// dora.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/policy/policy.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "core/tile.h"
#include "state/match_state.h"

namespace {

// A tile counts as off-suit only when yaku_number accepts it and its suit, the tens digit, differs
// from f: with f = 1, code 23 is off-suit and 13 is not.
bool off_suit(int32_t t, int32_t f) { return yaku_number(t) && t / 10 != f; }

// Red is read from the slot, not the tile code, because only some copies of a five carry it.
bool red_slot(int32_t seat, int32_t slot) { return seat_tehai[seat].aka[slot] != 0; }

// The suit an open hand is heading for without a flush plan: three or more tiles of it (a meld
// counts three), at most one of each other suit; the last fitting suit wins. -1 none.
int32_t counted_flush_suit(int32_t seat) {
  // Index 3 collects codes 30 and up, the honours. Example: four suit-0 tiles plus one suit-0 meld
  // give per[0] = 7, and suit 0 fits if suits 1 and 2 hold at most one tile each.
  int32_t per[4] = {0, 0, 0, 0};
  const tehai& h = seat_tehai[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i])) per[h.hai[i] / 10]++;
  const naki& m = seat_naki[seat];
  for (int32_t j = 0; j < 4; j++)
    if (is_tile_code(m.hai[j])) per[m.hai[j] / 10] += 3;
  int32_t found = -1;
  for (int32_t f = 0; f < 3; f++)
    if (per[f] >= 3 && per[(f + 1) % 3] <= 1 && per[(f + 2) % 3] <= 1) found = f;
  return found;
}

}  // namespace

// Acts only once no off-suit tile is left in hand. It then drops a held honour pair whose other
// two copies are already in sight, since seen_self reaches 4, while keeping the shanten and
// guarding dora.
void ai_rule_40030_somete_dead_honour_pair() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  if (p.ai_yaku != AI_YAKU_SOMETE) return;
  const tehai& h = seat_tehai[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (off_suit(h.hai[i], p.ai_yaku_sub)) return;
  const yaku_filter f = {SHANTEN_MODE_KEEP, 1, FRAME_HONOURS | FRAME_GUARD_DORA_ONLY};
  if (const yaku_found hit = yaku_scan(seat, f, [](int32_t, int32_t t) {
        return yaku_honour(t) && yaku_count(t) == 2 && ai_analysis.seen_self[t] == 4;
      }))
    yaku_decide(seat, hit.slot, 40030, 10);
}

void ai_rule_40100_somete_off_suit() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  const ai_analysis_record& a = ai_analysis;
  // Over an earlier choice only from the late wall on; over a tenpai choice only without a yaku.
  if (yaku_tenpai_choice()) {
    if (ai_tenpai_table[0].yaku_state >= 1 || !yaku_wall_by(110)) return;
  } else if (yaku_choice_stands() && !yaku_wall_by(110)) {
    return;
  }
  if (p.riichi != 0 || p.riichi_pending != 0 || p.ai_flag == AI_FLAG_KEISHIKI_TENPAI) return;
  if (a.yakuhai_sets >= 1 || yaku_closed(seat)) return;

  // A sub of 3 or more, or no counted suit, ends the rule here.
  const int32_t f = p.ai_yaku == AI_YAKU_SOMETE ? p.ai_yaku_sub : counted_flush_suit(seat);
  if (f < 0 || f > 2) return;
  const int32_t* n = a.tehai_count;
  const int32_t* dora = a.dora_value;
  // Set when any held off-suit tile is itself dora or has dora value one rank below or above it.
  bool dora_near = false;
  for (int32_t t = 1; t < 30; t++)
    if (off_suit(t, f) && n[t] > 0 &&
        (hai_near(dora, t, -1) > 0 || dora[t] > 0 || hai_near(dora, t, 1) > 0))
      dora_near = true;

  // Least shanten lost, then the fewest copies, then the most acceptance kept.
  const tehai& h = seat_tehai[seat];
  // The loop nesting sets the priority. A lower shanten after the discard wins first, then fewer
  // copies held, then higher acceptance, then the earlier slot; only off-suit tiles with
  // may_discard at 1 take part. Returns -1 when none passes test.
  auto search = [&](auto test) -> int32_t {
    for (int32_t s = a.shanten_best; s <= 8; s++)
      for (int32_t c = 1; c <= 4; c++)
        for (int32_t u = a.ukeire_best; u >= 0; u--)
          for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
            const int32_t t = h.hai[slot];
            if (!off_suit(t, f) || a.may_discard[t] != 1 || a.shanten_after[slot] != s ||
                a.ukeire_after[slot] != u || n[t] != c)
              continue;
            if (test(slot, t)) return slot;
          }
    return -1;
  };
  // Subs 0 and 10 and sub 20 add advice lines only when dora_near; the third line also needs no
  // riichi from another seat. Sub 30 adds none.
  auto pick = [&](int32_t slot, int32_t sub) {
    const char* l2 = nullptr;
    const char* l3 = nullptr;
    const bool calm = !yaku_riichi_elsewhere(seat);
    if (sub == 0 || sub == 10) {
      if (dora_near) l2 = "　ドラ付近は残して使えそうなら、染めずに役牌への変化も考える";
      if (dora_near && calm) l3 = "　ドラ付近は残さず、安全なうちに捨ててしまうという考え方でもいい";
    } else if (sub == 20) {
      if (dora_near) l2 = "　ドラは残して使えそうなら、染めずに役牌への変化も考える";
      if (dora_near && calm) l3 = "　ドラは残さず、安全なうちに捨ててしまうという考え方でもいい";
    }
    yaku_decide(seat, slot, 40100, sub, "・副露、染めを目指す。染めている以外の色牌を捨てる", l2, l3);
  };

  bool honour_meld = false;
  for (int32_t j = 0; j < 4; j++)
    if (seat_naki[seat].hai[j] >= 30) honour_meld = true;
  bool honour_pair = false;
  for (int32_t t = HAI_TON; t <= HAI_CHUN; t++)
    if (n[t] >= 2) honour_pair = true;
  // Without an honour meld or honour pair, the hand can still go for a pure flush, so off-suit
  // dora and red fives are shed first with sub 100.
  if (dora_near && !honour_meld && !honour_pair) {
    // A pure flush is in view: the off-suit dora go while they are still safe.
    const int32_t slot = search([&](int32_t i, int32_t t) { return dora[t] > 0 || red_slot(seat, i); });
    if (slot >= 0) {
      yaku_decide(seat, slot, 40100, 100, "・清一色狙い。染めている以外のドラは不要なので捨ててしまう",
                  "　早く捨てる方が安全なため、危険と感じなければ優先的に捨てる");
      return;
    }
  }
  // Only with a yakuhai set or live yakuhai pair are the dora-aware passes tried, each looser than
  // the last: sub 0 keeps clear of dora by one and two ranks, sub 10 by one rank, sub 20 only
  // avoids dora and red tiles themselves.
  if (a.yakuhai_sets + a.yakuhai_toitsu_live > 0) {
    auto clear_of_dora = [&](int32_t i, int32_t t) {
      return hai_near(dora, t, -1) == 0 && dora[t] == 0 && hai_near(dora, t, 1) == 0 &&
             !red_slot(seat, i);
    };
    auto live_dora_two_away = [&](int32_t t) {
      const int32_t r = t % 10;
      // The rank limits keep t - 2 and t + 2 inside the same suit; a dora two away counts only
      // while fewer than four of it are in public view.
      return (r >= 3 && dora[t - 2] > 0 && seen_public[t - 2] < 4) ||
             (r <= 7 && dora[t + 2] > 0 && seen_public[t + 2] < 4);
    };
    int32_t slot = search([&](int32_t i, int32_t t) { return clear_of_dora(i, t) && !live_dora_two_away(t); });
    if (slot >= 0) return pick(slot, 0);
    slot = search(clear_of_dora);
    if (slot >= 0) return pick(slot, 10);
    slot = search([&](int32_t i, int32_t t) { return dora[t] == 0 && !red_slot(seat, i); });
    if (slot >= 0) return pick(slot, 20);
  }
  // Last resort, sub 30: the best off-suit tile by the search order alone.
  const int32_t slot = search([](int32_t, int32_t) { return true; });
  if (slot >= 0) pick(slot, 30);
}

void ai_rule_40200_somete_five_pairs() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  // Needs a closed hand on the flush plan with five kinds of pair.
  if (p.ai_yaku != AI_YAKU_SOMETE || p.naki_count != 0 || ai_analysis.toitsu_kinds != 5) return;
  const int32_t f = p.ai_yaku_sub;
  int32_t ones = 0, twos = 0;
  for (int32_t t = 1; t < 30; t++) {
    if (!off_suit(t, f)) continue;
    if (ai_analysis.tehai_count[t] == 1) ones++;
    if (ai_analysis.tehai_count[t] == 2) twos++;
  }
  // Both an off-suit single and an off-suit pair must be held, or the rule stays out.
  if (ones == 0 || twos == 0) return;
  // No shanten test: the single goes whatever it costs the four-sets reading.
  auto single = [f](int32_t, int32_t t) { return off_suit(t, f) && yaku_count(t) == 1; };
  yaku_found hit = yaku_scan(seat, {SHANTEN_MODE_ANY, 1, 0}, single);
  int32_t sub = 10;
  if (!hit) {
    // The second pass drops the filter's second field to 0 and marks the choice with sub 110.
    hit = yaku_scan(seat, {SHANTEN_MODE_ANY, 0, 0}, single);
    sub = 110;
  }
  if (hit) yaku_decide(seat, hit.slot, 40200, sub);
}

void ai_rule_40220_somete_stray_tile() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  if (yaku_choice_stands() || p.riichi != 0 || p.riichi_pending != 0 || p.naki_count != 0) return;
  const tehai& h = seat_tehai[seat];
  int32_t per[4] = {0, 0, 0, 0};
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i])) per[h.hai[i] / 10]++;
  // Exactly one honour, eleven tiles of one suit and two of another: fourteen tiles in all.
  const bool shape = per[3] == 1 && ((per[0] == 11 && (per[1] == 2 || per[2] == 2)) ||
                                     (per[1] == 11 && (per[0] == 2 || per[2] == 2)) ||
                                     (per[2] == 11 && (per[0] == 2 || per[1] == 2)));
  if (!shape) return;
  bool live_honour_dora = false;
  for (int32_t t = HAI_TON; t <= HAI_CHUN; t++)
    if (ai_analysis.tehai_count[t] == 1 && ai_analysis.dora_value[t] > 0 && seen_public[t] < 2)
      live_honour_dora = true;
  if (!live_honour_dora) return;
  // The eleven-tile suit; suit 0 is taken when neither suit 1 nor suit 2 holds eleven.
  const int32_t main = per[1] == 11 ? 1 : per[2] == 11 ? 2 : 0;
  // Any off-suit dora or red five among the stray tiles stops the rule, so those are kept.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (off_suit(t, main) && (ai_analysis.dora_value[t] > 0 || h.aka[i] != 0)) return;
  }
  // No shanten test.
  if (const yaku_found hit = yaku_scan(seat, {SHANTEN_MODE_ANY, 0, 0},
                                       [main](int32_t, int32_t t) { return off_suit(t, main); }))
    yaku_decide(seat, hit.slot, 40220, 0);
}
