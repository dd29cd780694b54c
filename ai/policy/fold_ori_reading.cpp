// Situational folds, first stretch: the seat is far from a win or its hand is cheap while the
// reading of the table (safe tiles, dangerous tiles, melds, a suspected flush, a riichi) or
// the standing makes defence the better play. The suit test of the flush rules lives here.
#include "ai/policy/fold_late_terms.h"
#include "ai/policy/fold_rules_late.h"

using namespace fold_late;

namespace {

const player& me(const fold_situation& sv) { return seat_player[sv.seat]; }

// Seat order: 0-3 without the deciding seat.
template <typename F>
bool some_seat_in_order(const fold_situation& sv, F&& pred) {
  for (int32_t o = 0; o < SEATS; o++)
    if (o != sv.seat && pred(o)) return true;
  return false;
}
// Next seat on: s + 1, s + 2, s + 3.
template <typename F>
bool some_next_seat(const fold_situation& sv, F&& pred) {
  for (int32_t k = 1; k < SEATS; k++)
    if (pred(other(sv, k))) return true;
  return false;
}

bool honour_single(int32_t t) { return t >= 31 && t <= 37 && ai_analysis.tehai_count[t] == 1; }

bool kiken_by_live_seat(const fold_situation& sv, int32_t t) {
  return some_next_seat(sv, [t](int32_t o) {
    return seat_player[o].agari_houki == 0 && at(seat_yomi[o].kikenhai, t) == 1;
  });
}
bool no_yaku(const fold_situation& sv) { return me(sv).ai_yaku == AI_YAKU_NONE; }
int32_t turn(const fold_situation& sv) { return fold_own_discards(sv); }

}  // namespace

// 1 when the seat would be left with loose tiles of suit k or a loose honour after taking out
// runs, triplets, inner adjacent pairs and pairs of it; with kiken_spare, a leftover single
// that another seat reads as dangerous counts as spare (result 0).
int32_t somete_leftover(int32_t seat, int32_t k, int32_t kiken_spare) {
  // A seat outside the table or a suit outside 0–2 gives 0, so bad input reads as "no leftover"
  // and never pushes a flush rule to fire.
  if (seat < 0 || seat >= SEATS || k < 0 || k > 2) return 0;
  int32_t base[10] = {};
  const tehai& h = seat_tehai[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    // Only suited codes below 30 with a nonzero rank are counted, by rank; for example tile 23
    // with k = 2 adds one to base[3].
    if (t > 0 && t < 30 && t / 10 == k && t % 10 != 0) base[t % 10]++;
  }
  int32_t result = 1;
  // Each of the eight take-out orders starts from a fresh copy of base, and the first order that
  // leaves nothing at all settles the result at 0.
  for (int32_t order = 0; order < 8; order++) {
    int32_t c[10];
    for (int32_t r = 0; r < 10; r++) c[r] = base[r];
    fold_take_out_sets(c, order);
    bool empty = true;
    for (int32_t r = 1; r <= 9; r++) empty = empty && c[r] == 0;
    if (empty) {
      result = 0;
      break;
    }
    // Inside this loop the result can only drop to 0: once any order leaves a single that another
    // seat reads as dangerous, later orders do not raise it again.
    if (kiken_spare == 1)
      for (int32_t r = 1; r <= 9; r++)
        for (int32_t x = 0; x < SEATS; x++)
          if (x != seat && c[r] == 1 && seat_yomi[x].kikenhai[k * 10 + r] == 1) result = 0;
  }
  // The honour check runs last and overrides the suit result: any honour held once gives 1, and
  // under a tanyao plan an honour pair does too, since tanyao cannot use honours.
  for (int32_t t = 31; t <= 37; t++) {
    if (ai_analysis.tehai_count[t] == 1) result = 1;
    if (seat_player[seat].ai_yaku == AI_YAKU_TANYAO && ai_analysis.tehai_count[t] == 2) result = 1;
  }
  return result;
}

// Four single consecutive tiles of pin or sou, the suit's whole holding, neither end read
// as dangerous by another seat, and no loose honour.
int32_t somete_four_run(int32_t seat, int32_t k) {
  // Only suits 1 and 2 are tested; suit 0 always gives 0.
  if (seat < 0 || seat >= SEATS || (k != 1 && k != 2)) return 0;
  for (int32_t t = 31; t <= 37; t++)
    if (ai_analysis.tehai_count[t] == 1) return 0;
  // An exact count of 4 means the run found below is the suit's whole holding, with nothing else
  // of that suit to shed.
  if (ai_analysis.suit_count[k] != 4) return 0;
  // Start ranks 1–6 keep the top end at rank 9 or below; for example k = 1 and k0 = 6 tests 16–19.
  for (int32_t k0 = 1; k0 <= 6; k0++) {
    const int32_t low = k * 10 + k0;
    const int32_t high = low + 3;
    bool run = true;
    for (int32_t t = low; t <= high; t++) run = run && ai_analysis.tehai_count[t] == 1;
    if (!run) continue;
    bool ends_safe = true;
    // Every other seat's danger reading counts here, including seats that have given up, unlike
    // kiken_by_live_seat.
    for (int32_t x = 0; x < SEATS; x++)
      if (x != seat && (seat_yomi[x].kikenhai[low] == 1 || seat_yomi[x].kikenhai[high] == 1))
        ends_safe = false;
    if (ends_safe) return 1;
  }
  return 0;
}

namespace {

// Sub-test 8: the flush suspects in seat order whose suit the seat's own plan does not collect;
// `pred(o, k)` adds the rule's conditions.
template <typename F>
int32_t first_flush_suspect(const fold_situation& sv, F&& pred) {
  const player& p = me(sv);
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == sv.seat) continue;
    const player& q = seat_player[o];
    // flush_suspect holds the suit plus one, so 0 means no suspicion; seats that gave up or have
    // fold_suspicion above 3 are passed over.
    if (q.agari_houki != 0 || q.flush_suspect <= 0 || q.fold_suspicion > 3) continue;
    const int32_t k = q.flush_suspect - 1;
    // A suspect is ignored when the seat itself is collecting that same suit.
    if (p.ai_yaku == AI_YAKU_SOMETE && p.ai_yaku_sub == k) continue;
    // Returns the first matching seat in index order 0–3, or -1 when none matches.
    if (pred(o, k)) return o;
  }
  return -1;
}

bool flush_melds_show_value(int32_t o) {
  // Value shows when meld_value is at least 2, or with three or more calls and no chi; failing
  // both, the answer is whatever meld_no_honour gives.
  if (meld_value(o) >= 2) return true;
  if (seat_player[o].naki_count >= 3 && !meld_has_chi(o)) return true;
  return meld_no_honour(o);
}

bool flush_loose_and_no_four_run(const fold_situation& sv, int32_t k) {
  // Both tests must agree: tiles of the suit are left over even with danger-read singles spared,
  // and no four-run with safe ends covers the suit.
  return somete_leftover(sv.seat, k, 1) == 1 && somete_four_run(sv.seat, k) == 0;
}

}  // namespace

// ---- Situation and reading rules ----

bool fold_10787_one_seat_known_safe(const fold_situation& sv) {
  // All shanten forms must be at least two away before any seat is examined.
  if (!shanten_all_ge(2)) return false;
  return some_seat_in_order(sv, [](int32_t o) {
    // Seats whose yomi_yaku is 99 never qualify.
    if (seat_naki[o].yomi_yaku == 99) return false;
    int32_t n = 0;
    // A code counts once if it is either anpai or passed for that seat, so 29 or more such codes
    // makes the rule fire.
    for (int32_t t = 1; t < HAI_CODES; t++)
      n += (seat_yomi[o].anpai[t] == 1 || seat_yomi[o].passed[t] == 1) ? 1 : 0;
    return n >= 29;
  });
}
bool fold_10150_al_second_riichi_16000(const fold_situation& sv) {
  // Needs all-last, a non-dealer seat in second place and exactly one riichi at the table.
  if (!policy_all_last() || sv.seat == oya || sv.rank != 2 || sv.riichi_count != 1) return false;
  return some_next_seat(sv, [&sv](int32_t o) {
    // For example, a riichi seat with fold_ten 50000 against an own score of 33000 gives 34000 >
    // 33000, so the rule fires.
    return fold_ten(o) - 16000 > ten(sv) && policy_in_riichi(o);
  });
}
bool fold_10566_al_second_top_far(const fold_situation& sv) {
  if (!policy_all_last() || sv.seat == oya || sv.rank != 2 || sv.riichi_count < 1) return false;
  return some_next_seat(sv, [&sv](int32_t o) {
    // With an own score of 25000 and a pot of 1000, the leader needs a fold_ten above 50000; the
    // riichi may come from any seat.
    return fold_ten(o) - 12000 > ten(sv) + sv.pot_ten + 12000;
  });
}
bool fold_10242_lone_honour_dangerous(const fold_situation& sv) {
  const int32_t y = me(sv).ai_yaku;
  // Chiitoi, somete and kokushi plans are left out, as is any turn before the twelfth.
  if (turn(sv) < 12 || y == AI_YAKU_CHIITOI || y == AI_YAKU_SOMETE || y == AI_YAKU_KOKUSHI)
    return false;
  // Any flush suspicion at another seat blocks this rule entirely.
  if (some_next_seat(sv, [](int32_t o) { return seat_player[o].flush_suspect != 0; })) return false;
  if (!shanten_all_ge(2)) return false;
  // Fires on the first honour held once that a seat still playing for a win reads as dangerous.
  for (int32_t t = 31; t <= 37; t++)
    if (honour_single(t) && kiken_by_live_seat(sv, t)) return true;
  return false;
}
bool fold_10252_top_lead_melds(const fold_situation& sv) {
  // Requires top rank and a lead of at least 8000 over every seat, at least one live call, and two
  // or more away in all forms.
  return turn(sv) >= 12 && sv.rank == 1 && lead_all_ge(sv, 8000) && live_naki_sum(sv) >= 1 &&
         shanten_all_ge(2);
}
bool fold_10252_loose_tile_dangerous(const fold_situation& sv) {
  if (turn(sv) < 12 || sv.rank > 3 || !shanten_all_ge(2) || live_naki_sum(sv) < 2) return false;
  // Every tile code is scanned, suited loose tiles through koritsu_hai and honours held once.
  for (int32_t t = 1; t < HAI_CODES; t++)
    if ((koritsu_hai(t) || honour_single(t)) && kiken_by_live_seat(sv, t)) return true;
  return false;
}
bool fold_10253_loose_dora_unseen(const fold_situation& sv) {
  if (turn(sv) < 12 || sv.rank > 3 || !shanten_all_ge(2) || live_naki_sum(sv) < 2) return false;
  for (int32_t t = 1; t < HAI_CODES; t++)
    if ((koritsu_hai(t) || honour_single(t)) && ai_analysis.dora_value[t] > 0 && seen_public[t] == 0)
      return true;
  return false;
}
bool fold_10253_top_lead_late(const fold_situation& sv) {
  // Only one-away is required here, so at turn 15 even a hand close to tenpai folds.
  return turn(sv) >= 15 && sv.rank == 1 && lead_all_ge(sv, 8000) && shanten_all_ge(1);
}
bool fold_10254_loose_dora_unsafe(const fold_situation& sv) {
  // The three shanten values are checked directly, and fewer than five blocks also exits.
  if (turn(sv) < 15 || ai_analysis.block_count < 5 || ai_analysis.shanten_best < 1 ||
      ai_analysis.shanten_chiitoi < 2 || ai_analysis.shanten_kokushi < 2)
    return false;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    // A red five counts only among suited loose tiles; an honour counts only through dora_value.
    const bool loose_dora =
        (koritsu_hai(t) && (ai_analysis.dora_value[t] > 0 || ai_analysis.aka_held[t] == 1)) ||
        (honour_single(t) && ai_analysis.dora_value[t] > 0);
    // One opponent that still plays for a win, lacks the tile as anpai and has fold_suspicion of 3
    // or less is enough.
    if (loose_dora && some_next_seat(sv, [t](int32_t o) {
          const player& q = seat_player[o];
          return q.agari_houki == 0 && seat_yomi[o].anpai[t] == 0 && q.fold_suspicion <= 3;
        }))
      return true;
  }
  return false;
}

// ---- Rules with explanation lines ----

bool fold_10264_late_far_deal_left(const fold_situation& sv) {
  return sv.oya_left == 1 && turn(sv) >= 15 && shanten_all_ge(2);
}
bool fold_10265_east_far_melds(const fold_situation& sv) {
  // East round only: no yaku, at most one open meld, some live opponent with an open meld, three
  // or more away, and at most one dora.
  return bakaze == 0 && turn(sv) >= 12 && no_yaku(sv) && me(sv).naki_open <= 1 &&
         some_next_seat(sv, [](int32_t o) {
           return seat_player[o].agari_houki == 0 && seat_player[o].naki_open > 0;
         }) &&
         shanten_all_ge(3) && ai_analysis.dora_own <= 1;
}

// ---- Cheap-hand rules ----

namespace {
bool cheap_child_high(const fold_situation& sv, int32_t discards) {
  // Shared gate for rules 10454 and 10455: a non-dealer seat that is top or holds 30000 or more,
  // with no yaku, at most one own dora and at least five dora unseen.
  return turn(sv) >= discards && sv.seat != oya && (sv.rank == 1 || ten(sv) >= 30000) &&
         no_yaku(sv) && ai_analysis.dora_own <= 1 && ai_analysis.dora_unseen >= 5;
}
}  // namespace
// Rule 10454 needs turn 12 and two away; rule 10455 needs turn 15 and one away.
bool fold_10454_cheap_far(const fold_situation& sv) {
  return cheap_child_high(sv, 12) && shanten_all_ge(2);
}
bool fold_10455_cheap_late(const fold_situation& sv) {
  return cheap_child_high(sv, 15) && shanten_all_ge(1);
}
bool fold_10255_cheap_30000(const fold_situation& sv) {
  return turn(sv) >= 12 && sv.rank <= 2 && ten(sv) >= 30000 && no_yaku(sv) &&
         ai_analysis.dora_own <= 1 && ai_analysis.dora_unseen >= 5 && shanten_all_ge(2);
}
bool fold_10256_cheap_late_ahead(const fold_situation& sv) {
  // Unlike rule 10255, this rule puts no limit on own dora, and rank 3 or 4 can still pass with
  // 30000 or more.
  return turn(sv) >= 15 && (sv.rank <= 2 || ten(sv) >= 30000) && no_yaku(sv) &&
         ai_analysis.dora_unseen >= 5 && shanten_all_ge(1);
}

// ---- Dealer-to-come and score rules ----

bool fold_10257_deal_left_melds_no_yaku(const fold_situation& sv) {
  int32_t melds = 0;
  // naki_count is summed over all three other seats without the agari_houki filter.
  for (int32_t k = 1; k < SEATS; k++) melds += seat_player[other(sv, k)].naki_count;
  return sv.oya_left == 1 && turn(sv) >= 12 && melds >= 2 && no_yaku(sv) &&
         ai_analysis.dora_own <= 1 && ai_analysis.dora_unseen >= 5 && shanten_all_ge(2);
}
bool fold_10233_deal_left_many_melds(const fold_situation& sv) {
  return sv.oya_left == 1 && turn(sv) >= 12 && shanten_all_ge(2) && live_naki_sum(sv) >= 4 &&
         ai_analysis.dora_own <= 1;
}
bool fold_10204_deal_left_threats_closed(const fold_situation& sv) {
  return sv.threat_mark_count >= 2 && sv.oya_left == 1 && me(sv).naki_open == 0 &&
         ten(sv) >= 20000 && turn(sv) >= 12 && shanten_all_ge(2) &&
         some_next_seat(sv, [](int32_t o) { return live_naki(o) >= 1; }) &&
         ai_analysis.dora_own <= 1;
}
bool fold_10215_deal_left_dora_out(const fold_situation& sv) {
  return sv.oya_left == 1 && me(sv).naki_open <= 1 && ten(sv) >= 20000 && turn(sv) >= 12 &&
         shanten_all_ge(2) && ai_analysis.dora_own <= 1 && ai_analysis.dora_unseen >= 5;
}
bool fold_10205_east_far(const fold_situation& sv) {
  return bakaze == 0 && ten(sv) >= 20000 && turn(sv) >= 12 && shanten_all_ge(3) &&
         ai_analysis.dora_own <= 1;
}
bool fold_10207_top_lone_honour_dora(const fold_situation& sv) {
  if (sv.rank != 1 || ten(sv) < 30000 || turn(sv) < 12 || !shanten_all_ge(1)) return false;
  // An honour held once that is dora and shown publicly at most once fires the rule.
  for (int32_t t = 31; t <= 37; t++)
    if (honour_single(t) && ai_analysis.dora_value[t] > 0 && seen_public[t] <= 1) return true;
  return false;
}

// ---- Flush suspects ----

bool fold_10200_flush_melded_loose(const fold_situation& sv) {
  if (ai_analysis.dora_own > 1 || !shanten_all_ge(2)) return false;
  return first_flush_suspect(sv, [&sv](int32_t o, int32_t k) {
           // kiken_spare is 0 here, so singles that other seats read as dangerous still count as
           // loose.
           return seat_player[o].naki_count > 0 && somete_leftover(sv.seat, k, 0) == 1;
         }) >= 0;
}
int32_t fold_10201_flush_melds_valued(fold_situation& sv) {
  // Returns FOLD_NEXT when the gate or the suspect search fails; otherwise it returns fire's
  // result with the ORI flag and two explanation lines.
  if (!shanten_all_ge(1)) return FOLD_NEXT;
  const int32_t o = first_flush_suspect(sv, [&sv](int32_t x, int32_t k) {
    return seat_player[x].naki_count > 0 && flush_melds_show_value(x) &&
           flush_loose_and_no_four_run(sv, k);
  });
  if (o < 0) return FOLD_NEXT;
  const naki& m = seat_naki[o];
  const char* first;
  // The branches are checked in this order, so a seat with one yakuhai and one dora takes the
  // first line.
  if (m.yakuhai_count > 0 && m.dora_count > 0)
    first = "・他家が染めている可能性あり、役牌とドラが含まれている";
  else if (m.yakuhai_count >= 2)
    first = "・他家が染めている可能性あり、2翻以上の役牌が含まれている";
  else if (m.dora_count >= 2)
    first = "・他家が染めている可能性あり、ドラが2枚以上含まれている";
  else
    first = "・他家が染めている可能性あり、清一色の可能性もある";
  return fire(sv, AI_FLAG_ORI, 10201,
              {first, "　染まっている場合は和了点が高い可能性があるので、オリを選択"});
}
bool fold_10202_flush_discarded_suit(const fold_situation& sv) {
  if (turn(sv) < 13 || !shanten_all_ge(1)) return false;
  return first_flush_suspect(sv, [&sv](int32_t o, int32_t k) {
           const kawa& r = seat_kawa[o];
           bool discarded = false;
           // The river scan stops at 32 entries even when count is larger, and any discard in the
           // suspect's own suit marks that suit as discarded.
           for (int32_t i = 0; i < r.count && i < 32; i++) {
             const int32_t t = r.furiten_hai[i];
             if (t >= 1 && t <= 29 && t / 10 == k) discarded = true;
           }
           return discarded && flush_loose_and_no_four_run(sv, k);
         }) >= 0;
}

// ---- Riichi ----

bool fold_10211_riichi(const fold_situation& sv) { return sv.riichi_count >= 1; }
