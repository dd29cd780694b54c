// Group 7 of the fold chain, the weak-tenpai folds: the seat can keep tenpai, but the hand is
// cheap or its waits are poor while an opponent is in riichi or shows a dangerous open hand,
// so it folds fully rather than throw a tile that may not pass.
#include "ai/policy/fold_rules_push.h"
#include "ai/policy/fold_terms.h"

using namespace fold_terms;

namespace {

// A cheap tenpai whose discard is not safe enough.
bool weak_gate(const fold_situation& sv) {
  // All three must hold: tenpai can be kept, the discard is unsafe, and cheap_tenpai passes with
  // argument 2.
  return tenpai_kept(sv) && discard_unsafe(sv) && cheap_tenpai(sv, 2);
}

bool dangerous_discard(const fold_situation& sv) {
  // Looks up the candidate tile t0().hai in every opponent's danger reading, whether or not that
  // opponent has given up.
  return some_opp(sv, [](int32_t o) { return seat_yomi[o].kikenhai[t0().hai] != 0; });
}

template <class C>
bool flush_threat(const fold_situation& sv, C c) {
  // An opponent must still be playing for a win, be suspected of collecting a suit with
  // fold_suspicion of 3 or less, and pass the rule's own test c.
  return some_opp(sv, [&](int32_t o) {
    const player& p = seat_player[o];
    return p.agari_houki == 0 && p.flush_suspect > 0 && p.fold_suspicion <= 3 && c(o);
  });
}

bool few_calls(const fold_situation& sv) { return me(sv).naki_count <= 1; }
bool unsafe(const fold_situation& sv) { return sv.tenpai_discard_safe == 0; }

}  // namespace

bool fold_13675_three_melds_one_suit(const fold_situation& sv) {
  return weak_gate(sv) && dangerous_discard(sv) && flush_threat(sv, [](int32_t o) {
           const naki& m = seat_naki[o];
           // Exactly three calls, with the first three entries of m.hai sharing one suit other
           // than 3.
           return seat_player[o].naki_count == 3 && m.hai[0] / 10 != 3 &&
                  m.hai[1] / 10 == m.hai[0] / 10 && m.hai[2] / 10 == m.hai[0] / 10;
         });
}

bool fold_13677_flush_with_value(const fold_situation& sv) {
  return weak_gate(sv) && dangerous_discard(sv) && flush_threat(sv, [](int32_t o) {
           return seat_naki[o].yakuhai_count + seat_naki[o].dora_count >= 2;
         });
}

bool fold_13642_open_dora_early(const fold_situation& sv) {
  return weak_gate(sv) && some_opp(sv, [](int32_t o) {
           const player& p = seat_player[o];
           const naki& m = seat_naki[o];
           const int32_t river = seat_kawa[o].count;
           // Value without yakuhai needs three or more dora; with at least one yakuhai, yakuhai
           // and dora together must reach four.
           const bool value = (m.yakuhai_count == 0 && m.dora_count >= 3) ||
                              (m.yakuhai_count >= 1 && m.yakuhai_count + m.dora_count >= 4);
           // Fewer calls need a longer river; for example two calls with 8 discards qualify, and
           // three calls always do.
           const bool early = (p.naki_count == 1 && river >= 10) ||
                              (p.naki_count == 2 && river >= 8) || p.naki_count == 3;
           return p.agari_houki == 0 && value && early;
         });
}

bool fold_13582_riichi_cheap_few_waits(const fold_situation& sv) {
  // With at most one call, at most two waits left and a discard that is not safe, a cheap_tenpai
  // at level 1 folds against one riichi.
  return sv.riichi_count >= 1 && few_calls(sv) && sv.probe_tenpai == 1 && t0().machi_left <= 2 &&
         cheap_tenpai(sv, 1) && unsafe(sv);
}

bool fold_13383_dealer_riichi_cheap(const fold_situation& sv) {
  return dealer_riichi() && few_calls(sv) && sv.probe_tenpai == 1 && cheap_tenpai(sv, 1) &&
         unsafe(sv);
}

bool fold_13588_two_riichi_cheap(const fold_situation& sv) {
  return sv.riichi_count >= 2 && few_calls(sv) && sv.probe_tenpai == 1 && cheap_tenpai(sv, 1) &&
         unsafe(sv);
}

bool fold_13583_riichi_no_han_few_waits(const fold_situation& sv) {
  // Needs at most four waits left and a han_max of 0, for any seat ranked third or better.
  return sv.riichi_count >= 1 && few_calls(sv) && sv.rank <= 3 && sv.probe_tenpai == 1 &&
         t0().machi_left <= 4 && t0().han_max == 0 && unsafe(sv);
}

bool fold_13684_riichi_open_no_yaku(const fold_situation& sv) {
  return sv.riichi_count >= 1 && me(sv).naki_open > 0 && sv.probe_tenpai == 1 &&
         t0().han_max == 0 && unsafe(sv);
}

bool fold_13582_riichi_cheap_chiitoi(const fold_situation& sv) {
  // Only han_max exactly 2 with machi_type 4 qualifies.
  return sv.riichi_count >= 1 && sv.probe_tenpai == 1 && t0().han_max == 2 &&
         t0().machi_type == 4 && unsafe(sv);
}

bool fold_13543_riichi_furiten_few_waits(const fold_situation& sv) {
  // A furiten wait with at most two tiles left, passing cheap_tenpai at level 2.
  return sv.riichi_count >= 1 && sv.probe_tenpai == 1 && t0().machi_left <= 2 &&
         t0().furiten == 1 && cheap_tenpai(sv, 2) && unsafe(sv);
}

bool fold_13534_dealer_riichi_one_han(const fold_situation& sv) {
  // Requires second place or better and a han_max of at most 1.
  return dealer_riichi() && few_calls(sv) && sv.rank <= 2 && sv.probe_tenpai == 1 && unsafe(sv) &&
         t0().han_max <= 1;
}
