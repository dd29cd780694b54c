// Rule 61010: whether the seat goes for nagashi mangan (a river of terminals and honours that
// nobody called) and, when it does, which terminal or honour it throws, by safety. The aim is
// kept in player.ai_nagashi_aim, which makes the seat refuse kans. The rule acts over any
// earlier choice; only a tenpai choice worth keeping holds it back.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "state/yaku.h"

namespace {

bool yaochuu_tile(int32_t t) { return yaku_terminal(t) || yaku_honour(t); }

// True in round wind 1 when the seat after the dealer is chiicha, and in every later round wind.
bool all_last() { return (bakaze == 1 && (oya + 1) % 4 == chiicha) || bakaze >= 2; }

template <class Test>
int32_t first_slot(int32_t seat, const Test& test) {
  // Only slots holding a tile code are tested, in slot order, so the lowest passing slot wins; -1
  // when none passes.
  const tehai& h = seat_tehai[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i]) && test(h.hai[i])) return i;
  return -1;
}

// Seen copies from the most down: the first slot whose tile passes with seen_self v.
template <class Test>
int32_t by_seen(int32_t seat, const Test& test) {
  // Counts 4 down to 0 come first. A tile with all four copies seen beats one with three seen even
  // from a later slot; -1 only if no slot passes at any count.
  for (int32_t v = 4; v >= 0; v--) {
    const int32_t slot = first_slot(seat, [&](int32_t t) { return test(t) && ai_analysis.seen_self[t] == v; });
    if (slot >= 0) return slot;
  }
  return -1;
}

}  // namespace

void ai_rule_61010_nagashi_aim() {
  const int32_t seat = current_seat;
  // These early returns leave ai_nagashi_aim as it was. Every return after the reset below leaves
  // it 0.
  if (seat < 0 || seat >= SEATS) return;
  if (yaku_table[YAKU_NAGASHI_MANGAN].enabled == 0) return;
  player& p = seat_player[seat];
  // A seat declaring riichi keeps its declaring discard: replacing it could break the tenpai
  // the riichi stands on.
  if (p.riichi != 0 || p.riichi_pending != 0) return;
  p.ai_nagashi_aim = 0;

  const kawa& own = seat_kawa[seat];
  const int32_t discards = own.count;
  // At most 32 river entries are read. A 0 in hai marks a discard that was called, and any simple
  // among the discards also rules nagashi out for the hand.
  for (int32_t i = 0; i < discards && i < 32; i++) {
    if (own.hai[i] == 0) return;  // called away
    if (yaku_simple(own.furiten_hai[i])) return;
  }
  // Far ahead means at least 33000 and more than 4000 above every other seat. Example: 40000
  // against a seat on 36000 gives 40000 <= 40000, so far_ahead is false.
  bool far_ahead = p.ten >= 33000;
  for (int32_t k = 1; k <= 3; k++)
    if (p.ten <= seat_player[(seat + k) % 4].ten + 4000) far_ahead = false;
  if (all_last() && seat == oya && far_ahead) return;
  if (discards < 6) return;

  const ai_analysis_record& a = ai_analysis;
  const ai_tenpai_cand& rec = ai_tenpai_table[0];
  const bool tenpai_choice = yaku_tenpai_choice();
  // Remaining draws per seat, e.g. yama_pos 70 and no kans: (122 - 0 - 70) / 4 = 13.
  const int32_t draws = (122 - kan_count - yama_pos) / 4;
  if (discards < 14) {
    // Before 14 discards, a worthwhile tenpai choice holds the aim back. That is one with a yaku,
    // waits left and no furiten, or a closed one with at least 3 waits and han_max of 2 or more.
    if (tenpai_choice && rec.yaku_state > 0 && rec.machi_left > 0 && rec.furiten == 0) return;
    if (tenpai_choice && p.naki_open == 0 && rec.machi_left >= 3 && rec.han_max >= 2 &&
        rec.furiten == 0)
      return;
    // Example: 9 draws at 8 discards need 2*9/3 + 1 = 7 terminals and honours held.
    if (a.yaochuu_count < (2 * draws) / 3 + (discards < 10 ? 1 : 0)) return;
  } else {
    // Behind everyone in the last hand, yet within reach of someone: the aim is worth it.
    bool behind_all = true, within_reach = false;
    for (int32_t k = 1; k <= 3; k++) {
      const int32_t o_ten = seat_player[(seat + k) % 4].ten;
      // Behind all needs every other seat more than 4000 above. Within reach needs at least one
      // seat less than 10000 above.
      if (p.ten + 4000 >= o_ten) behind_all = false;
      if (p.ten + 10000 > o_ten) within_reach = true;
    }
    const bool exception = all_last() && seat != oya && behind_all && within_reach;
    // From 14 discards the aim is dropped only when all three hold: too few terminals and honours
    // for the draws, a tenpai choice, and no exception.
    if (a.yaochuu_count < draws && tenpai_choice && !exception) return;
  }

  // Set before the choice chain, so yaku_decide runs with the aim on. It is cleared at the end if
  // no stage picks a slot.
  p.ai_nagashi_aim = 1;
  const int32_t* n = a.tehai_count;
  const int32_t* dora = a.dora_value;
  auto may = [&](int32_t t) { return a.may_discard[t] == 1; };
  // A slot of -1 returns false, so the caller's if falls through to the next stage.
  auto choose = [&](int32_t slot, int32_t sub, const char* l3 = nullptr) {
    if (slot < 0) return false;
    yaku_decide(seat, slot, 61010, sub, "・流し満貫を狙って、ヤオチュウ牌を捨てていく",
                "　6巡目以降、残りのツモ回数の2/3程度のヤオチュウ牌があれば考える", l3);
    return true;
  };
  auto anpai_for = [&](int32_t o, int32_t t) { return seat_yomi[o].anpai[t] != 0; };
  auto anpai_all = [&](int32_t t) {
    return anpai_for((seat + 1) % 4, t) && anpai_for((seat + 2) % 4, t) && anpai_for((seat + 3) % 4, t);
  };
  const kawa& prev = seat_kawa[(seat + 3) % 4];
  // -1 when the upper seat's river is empty or its count exceeds 32. Every tile test then fails
  // against it.
  const int32_t prev_last = prev.count > 0 && prev.count <= 32 ? prev.furiten_hai[prev.count - 1] : -1;

  int32_t reserve = 0;
  for (int32_t t = HAI_TON; t <= HAI_CHUN; t++)
    if (n[t] > 0 && a.seen_self[t] == 4) reserve += n[t];
  // Honours whose four copies are all known to this seat count towards reserve. When they cover
  // every remaining draw, one is thrown first, without the may_discard or dora checks.
  if (reserve >= draws &&
      choose(first_slot(seat, [&](int32_t t) { return yaku_honour(t) && a.seen_self[t] == 4; }), 0,
             "　確実に通せる字牌が残りのツモより多ければ、その字牌を捨てる"))
    return;

  const bool riichi = yaku_riichi_elsewhere(seat);
  auto plain_honour = [&](int32_t t) { return yaku_honour(t) && may(t) && dora[t] == 0; };
  auto plain_yaochuu = [&](int32_t t) { return yaochuu_tile(t) && may(t) && dora[t] == 0; };
  if (riichi) {
    // A terminal must be anpai for each seat in riichi. Seats not in riichi are not checked.
    if (choose(first_slot(seat, [&](int32_t t) {
                 if (!yaku_terminal(t) || !may(t)) return false;
                 for (int32_t k = 1; k <= 3; k++) {
                   const int32_t o = (seat + k) % 4;
                   if (yaku_in_riichi(o) && !anpai_for(o, t)) return false;
                 }
                 return true;
               }),
               100, "　他家が立直している、立直者に通っているヤオチュウ牌を捨てる"))
      return;
    if (prev.count > 0 &&
        choose(first_slot(seat, [&](int32_t t) { return yaku_terminal(t) && may(t) && t == prev_last; }),
               110, "　上家が捨てたヤオチュウ牌と同じ牌を捨てる"))
      return;
    if (choose(first_slot(seat, [&](int32_t t) { return yaku_terminal(t) && anpai_all(t); }), 120,
               "　全員に通る1,9を捨てる"))
      return;
    if (choose(first_slot(seat, [&](int32_t t) { return plain_honour(t) && a.seen_self[t] == 4; }), 130,
               "　所在が4枚わかる字牌を捨てる"))
      return;
    if (choose(first_slot(seat, [&](int32_t t) {
                 return plain_honour(t) && n[t] == 2 && seen_public[t] == 1;
               }),
               140))
      return;
    if (choose(first_slot(seat, [&](int32_t t) { return plain_honour(t) && n[t] == 3; }), 150)) return;
    if (choose(first_slot(seat, [&](int32_t t) { return plain_honour(t) && a.seen_self[t] == 3; }), 160))
      return;
    if (choose(by_seen(seat, plain_yaochuu), 170)) return;
    // From 16 discards, any terminal or honour may go, even a dora or one not marked may_discard.
    if (discards >= 16 && choose(by_seen(seat, yaochuu_tile), 180)) return;
  } else {
    // Without riichi, safety is checked only against the next seat, (seat + 1) % 4.
    if (choose(first_slot(seat, [&](int32_t t) {
                 return yaku_terminal(t) && may(t) && dora[t] == 0 && anpai_for((seat + 1) % 4, t);
               }),
               200))
      return;
    if (prev.count > 0 &&
        choose(first_slot(seat, [&](int32_t t) { return yaku_terminal(t) && may(t) && t == prev_last; }),
               210))
      return;
    if (choose(first_slot(seat, [&](int32_t t) { return yaku_terminal(t) && anpai_all(t); }), 220)) return;
    if (choose(first_slot(seat, [&](int32_t t) { return plain_yaochuu(t) && a.seen_self[t] == 3; }), 230))
      return;
    if (choose(first_slot(seat, [&](int32_t t) { return plain_yaochuu(t) && a.seen_self[t] == 4; }), 240))
      return;
    if (choose(by_seen(seat, plain_yaochuu), 250)) return;
    if (discards >= 15 && choose(by_seen(seat, yaochuu_tile), 260)) return;
  }
  // Nothing fits: the aim is given up for this turn.
  p.ai_nagashi_aim = 0;
}
