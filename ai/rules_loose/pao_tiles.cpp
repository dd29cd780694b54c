// Rules 180 and 190: tiles that would make the seat liable (pao) for a big-dragons or big-winds
// win. Rule 180 lets the third dragon go early, before the seat that has called two dragons is
// ready; rule 190 lets a missing dragon or wind go while that seat cannot win on it by ron.
#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_loose/rules_loose.h"
#include "state/match_state.h"

namespace {

// The seat's melds show tile t.
bool melded(int32_t seat, int32_t t) {
  for (int32_t i = 0; i < 4; i++)
    if (seat_naki[seat].hai[i] == t) return true;
  return false;
}
// Kinds among first..last that the seat's melds show.
int32_t melded_kinds(int32_t seat, int32_t first, int32_t last) {
  int32_t n = 0;
  for (int32_t t = first; t <= last; t++)
    if (melded(seat, t)) n++;
  return n;
}

// Held once or four times: the copy that goes leaves no pair behind.
bool held_loose(int32_t t) { return ai_analysis.tehai_count[t] % 3 == 1; }

int32_t first_slot_of(int32_t seat, int32_t t) {
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++)
    if (seat_tehai[seat].hai[slot] == t) return slot;
  return -1;
}

}  // namespace

void ai_rule_180_third_sangenpai(int32_t max_shanten, int32_t max_opp_discards) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  if (ai_analysis.shanten_best > max_shanten) return;
  // A seat far enough ahead of everyone holds on to its tiles.
  bool leads_all = true;
  for (int32_t o = 0; o < SEATS; o++)
    if (o != seat && seat_player[seat].ten - 12000 <= seat_player[o].ten) leads_all = false;
  if (leads_all) return;

  for (int32_t o = 0; o < SEATS; o++) {
    if (o == seat || seat_kawa[o].count > max_opp_discards || melded_kinds(o, 35, 37) != 2)
      continue;
    // The one dragon o has not called, while it is still live and not safe against o.
    int32_t third = 0;
    for (int32_t t = 35; t <= 37 && third == 0; t++)
      if (!melded(o, t) && seen_public[t] < 2 && seat_yomi[o].anpai[t] != 1) third = t;
    // The plan's marks are not asked: the tile is let go while it is still early.
    if (third == 0 || !held_loose(third)) continue;
    frame_decide(seat, first_slot_of(seat, third), 180, 10);
    return;
  }
}

void ai_rule_190_pao_target() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;

  // A tile missing from o's melds that o has just let pass and is not safe against o otherwise.
  auto passed_target = [&](int32_t o, int32_t t) -> int32_t {
    if (melded(o, t) || a.seen_self[t] >= 4 || seat_yomi[o].anpai[t] == 1 ||
        seat_yomi[o].passed[t] != 1)
      return -1;
    if (a.may_discard[t] != 1 || !held_loose(t)) return -1;
    return first_slot_of(seat, t);
  };
  auto choose = [&](int32_t slot, int32_t sub) {
    frame_decide(seat, slot, 190, sub);
    frame_explain(seat, "・パオ対象牌が同順フリテンまたは見逃し状態になっている",
                  "　パオ対象牌を捨ててしまう");
  };

  for (int32_t o = 0; o < SEATS; o++) {
    if (o == seat || melded_kinds(o, 35, 37) != 2) continue;
    for (int32_t t = 35; t <= 37; t++)
      if (const int32_t slot = passed_target(o, t); slot >= 0) return choose(slot, 10);
  }
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == seat || melded_kinds(o, 31, 34) != 3) continue;
    for (int32_t t = 31; t <= 34; t++)
      if (const int32_t slot = passed_target(o, t); slot >= 0) return choose(slot, 20);
  }
}
