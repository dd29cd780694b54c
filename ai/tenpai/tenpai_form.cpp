// The tenpai-form chooser: a trial win on every wait of every discard that keeps the hand
// tenpai, one scored record per hand slot, then the selection passes (tenpai_passes.cpp).
#include <cstring>
#include <utility>

#include "ai/base/ai_analysis.h"
#include "ai/base/count_window.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/reading/yomi.h"
#include "ai/tenpai/tenpai.h"
#include "ai/tenpai/tenpai_tiles.h"
#include "core/agari.h"
#include "core/score.h"
#include "core/shanten.h"
#include "state/checker_state.h"
#include "state/settings.h"
#include "state/yaku.h"

using namespace tenpai_tiles;

namespace {

// Wait-position weights of ranks 1-9: the edges are harder to read than the middle.
constexpr int32_t kRankWeight[10] = {0, 5, 4, 3, 2, 1, 2, 3, 4, 5};

// True when tile t is marked in either the anpai table or the passed table of seat s's reading.
bool in_anpai_or_passed(int32_t s, int32_t t) {
  return at(seat_yomi[s].anpai, t) == 1 || at(seat_yomi[s].passed, t) == 1;
}

// Full mode only: is any discard tenpai in some form? Cheaper than the waits of every slot.
bool any_discard_tenpai(int32_t seat) {
  tehai& h = seat_tehai[seat];
  int32_t normal = 8, chiitoi = 6, kokushi = 13;
  // Removes each held tile in turn, reruns shanten_calc on the shortened hand, then puts the tile
  // back, so the hand is unchanged on return. The lowest shanten of each form is kept, and the
  // hand counts as tenpai when any form reaches 0.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    if (h.hai[i] == 0) continue;
    const int32_t t = h.hai[i];
    h.hai[i] = 0;
    shanten_calc(seat);
    h.hai[i] = t;
    if (shanten_normal < normal) normal = shanten_normal;
    if (shanten_chiitoi < chiitoi) chiitoi = shanten_chiitoi;
    if (shanten_kokushi < kokushi) kokushi = shanten_kokushi;
  }
  return normal <= 0 || chiitoi <= 0 || kokushi <= 0;
}

// One trial win: the waiting tile w stands in slot 13, the tile of slot 13 in slot p, and
// the hand is scored as a ron from the seat itself with renhou switched off.
void trial_win(int32_t seat, int32_t p, int32_t w) {
  tehai& h = seat_tehai[seat];
  h.hai[p] = w;
  h.aka[p] = 0;
  // In slot 13 the wait simply replaces the tile. Otherwise the swap leaves the wait in slot 13
  // and moves the old slot-13 tile into p. The caller restores the hand from its saved copy.
  if (p != 13) {
    std::swap(h.hai[p], h.hai[13]);
    std::swap(h.aka[p], h.aka[13]);
  }
  agari.winner = seat;
  agari.houjuu_seat = seat;
  agari.tsumo = 0;
  chankan = 0;
  agari_decompose(seat);
  // The renhou flag is saved and put back after scoring, so no trial win ever counts renhou.
  const int32_t renhou = yaku_table[YAKU_RENHOU].enabled;
  yaku_table[YAKU_RENHOU].enabled = 0;
  agari_score(seat, 0, w, 0);
  yaku_table[YAKU_RENHOU].enabled = renhou;
}

// Scores the waits of hand slot p into record p (machi_list holds them).
void score_record(int32_t seat, int32_t p, int32_t open_meld_held, int32_t& no_counted_wait) {
  ai_tenpai_cand& r = ai_tenpai_table[p];
  const player& pl = seat_player[seat];
  const int32_t* seen = ai_analysis.seen_self;
  int32_t waits[13];
  // The count is capped at 13, the size of both the local waits array and a row of
  // ai_tenpai_machi.
  const int32_t count = machi_count < 13 ? machi_count : 13;
  std::memcpy(waits, machi_list, sizeof waits);

  // Value starts at 1000 and is divided by 1000 in scale_values, so the base becomes 1 and point
  // totals become thousands.
  r.value = 1000;
  bool with_yaku = false, without_yaku = false;
  tehai& h = seat_tehai[seat];
  for (int32_t i = 0; i < count; i++) {
    const int32_t w = waits[i];
    ai_tenpai_machi[p][i] = w;

    tehai saved;
    // trial_win rewrites the hand, so tiles and red flags are saved here and restored at the end
    // of each wait.
    std::memcpy(saved.hai, h.hai, sizeof saved.hai);
    std::memcpy(saved.aka, h.aka, sizeof saved.aka);
    trial_win(seat, p, w);
    const agari_eval_row win = agari_eval[4];
    const int32_t kind = agari.machi_kind;

    // Counting: an open hand counts only the waits that win with a yaku.
    int32_t u = 0;
    // u is the number of unseen copies (4 minus seen). A closed hand counts every wait; an open
    // hand counts only waits with a yaku. Example: two copies unseen at 2000 points adds 4000 to
    // value.
    if (win.has_yaku == 1 || open_meld_held == 0) {
      u = 4 - at(seen, w);
      no_counted_wait = 0;
      if (u > 0) r.machi_kinds++;
      r.machi_left += u;
      if (u > 0) r.value += u * ai_tenpai_wait_points(seat, win.han, win.fu, win.ten);
    }

    // Only waits with a copy still unseen set yaku_state: 2 when every such wait has a yaku, 0
    // when none has, 1 when mixed.
    if (at(seen, w) < 4) {
      if (win.has_yaku == 1)
        with_yaku = true;
      else
        without_yaku = true;
      if (count == 1)
        r.yaku_state = with_yaku ? 2 : 0;
      else
        r.yaku_state = with_yaku && without_yaku ? 1 : with_yaku ? 2 : 0;
    }

    // machi_type holds the kind of the last wait scored, replaced by 4 for a chiitoi form and 5
    // for a kokushi form.
    r.machi_type = kind;
    if (win.form == FORM_CHIITOI) r.machi_type = 4;
    if (win.form == FORM_KOKUSHI) r.machi_type = 5;
    // Fu is cut to tens (34 becomes 30) unless it is 32 or ends in 8.
    r.fu = (win.fu == 32 || win.fu % 10 == 8) ? win.fu : win.fu / 10 * 10;
    if (pl.naki_open == 0 || win.has_yaku == 1) {
      const int32_t left = 4 - at(seen, w);
      // Honours add 6 per unseen copy. Numbers add their rank weight per copy, so two unseen 1s
      // add 10. A 5 whose red copy is unseen adds another 10.
      if (is_honour(w)) {
        r.machi_score += left * 6;
      } else if (is_number(w)) {
        r.machi_score += left * kRankWeight[rank(w)];
        if (rank(w) == 5 && at(ai_analysis.aka_unseen, w) == 1) r.machi_score += 10;
      }
    }

    const int32_t t = win.ten / 100;
    // The first wait seeds both extremes. After it, han_max follows the smallest han and han_min
    // the largest, each with its ten (in hundreds) and the summed copies and kinds of the waits
    // that tie it. Example: waits at 1 and 3 han give han_max 1 and han_min 3.
    if (i == 0) {
      r.han_max = r.han_min = win.han;
      r.ten_max = r.ten_min = t;
      r.machi_left_max = r.machi_left_min = u;
      if (u > 0) r.machi_kinds_max = r.machi_kinds_min = 1;
    } else {
      if (win.han < r.han_max) {
        r.han_max = win.han;
        r.ten_max = t;
        r.machi_left_max = u;
        r.machi_kinds_max = u > 0 ? 1 : 0;
      } else if (win.han == r.han_max) {
        r.machi_left_max += u;
        if (u > 0) r.machi_kinds_max++;
      }
      if (win.han > r.han_min) {
        r.han_min = win.han;
        r.ten_min = t;
        r.machi_left_min = u;
        r.machi_kinds_min = u > 0 ? 1 : 0;
      } else if (win.han == r.han_min) {
        r.machi_left_min += u;
        if (u > 0) r.machi_kinds_min++;
      }
    }
    std::memcpy(h.hai, saved.hai, sizeof saved.hai);
    std::memcpy(h.aka, saved.aka, sizeof saved.aka);
  }

  // Furiten: a wait among the seat's discards or riichi-furiten tiles, or the tile thrown.
  const kawa& k = seat_kawa[seat];
  // The discard count is clamped to 0..32 before scanning furiten_hai.
  const int32_t discards = k.count < 0 ? 0 : (k.count > 32 ? 32 : k.count);
  for (int32_t i = 0; i < 13 && ai_tenpai_machi[p][i] != 0; i++) {
    const int32_t w = ai_tenpai_machi[p][i];
    for (int32_t j = 0; j < discards; j++)
      if (k.furiten_hai[j] == w) r.furiten = 1;
    if (at(seat_yomi[seat].riichi_furiten, w) == 1) r.furiten = 1;
    // A wait equal to the tile this record throws also makes the record furiten.
    if (w == r.hai) r.furiten = 1;
  }

  // Five or more unseen copies in a non-furiten record earn a bonus. Example: machi_left 7 with
  // han_max 2 gives 3 * 500 = 1500.
  if (r.furiten == 0 && r.machi_left >= 5)
    r.value += (r.machi_left - 4) * (r.han_max < 3 ? 500 : r.han_max <= 5 ? 700 : 1100);
  // A closed hand adds 1000 for each han of both extremes.
  if (pl.naki_open == 0) r.value += (r.han_max + r.han_min) * 1000;
  r.safety = ai_tenpai_safety(seat, r.hai);
}

void scale_values(int32_t seat) {
  const int32_t* dora = ai_analysis.dora_value;
  for (ai_tenpai_cand& r : ai_tenpai_table) r.value /= 1000;
  // A dora single with its last copy out is worth half.
  for (ai_tenpai_cand& r : ai_tenpai_table)
    if (r.machi_left == 1 && (r.machi_type == 1 || r.machi_type == 4) && at(dora, first_wait(r)) > 0)
      r.value /= 2;
  for (ai_tenpai_cand& r : ai_tenpai_table)
    if (r.machi_kinds >= 2 && r.machi_type == 1) r.machi_type = 0;
  // A single-kind wait of type 1 on a dora, with two or more copies left and no furiten, gains a
  // fifth (10 becomes 12).
  for (ai_tenpai_cand& r : ai_tenpai_table)
    if (r.machi_left >= 2 && r.machi_kinds == 1 && r.machi_type == 1 && r.furiten == 0 &&
        at(dora, first_wait(r)) > 0)
      r.value += r.value / 5;
  const bool closed = seat_player[seat].naki_open == 0;
  // Non-furiten records grow by half in a closed hand (12 becomes 18), or double in an open hand
  // whose waits have a yaku.
  for (ai_tenpai_cand& r : ai_tenpai_table) {
    if (r.furiten != 0) continue;
    if (closed)
      r.value += r.value / 2;
    else if (r.yaku_state == 1 || r.yaku_state == 2)
      r.value *= 2;
  }
}

}  // namespace

int32_t ai_tenpai_wait_points(int32_t seat, int32_t han, int32_t fu, int32_t ten) {
  const player& p = seat_player[seat];
  // An open hand, or a seat under 1000 points with hakoten on, uses the trial win's own points.
  if (p.naki_open > 0 || (p.ten < 1000 && rule.hakoten == 1)) return ten;
  const bool dealer = seat == oya;
  if (han >= 12) return dealer ? 48000 : 32000;
  if (han >= 10) return dealer ? 36000 : 24000;
  if (han >= 7) return dealer ? 24000 : 16000;
  if (han >= 5) return dealer ? 17500 : 11500;
  // Riichi estimate: one more han for the riichi itself.
  const int32_t f = fu % 10 == 0 ? fu : (fu / 10 + 1) * 10;
  int32_t e = f * 4 * (dealer ? 6 : 4);
  for (int32_t i = 0; i < han + 1; i++) e *= 2;
  e = (e + 99) / 100 * 100;
  const int32_t low = dealer ? 1500 : 1000, high = dealer ? 12000 : 8000;
  return e < low ? low : e > high ? high : e;
}

int32_t ai_tenpai_safety(int32_t seat, int32_t t) {
  int32_t safety = 0;
  bool riichi_elsewhere = false;
  // For each opponent only the first matching case scores. Tiles marked in a riichi seat's anpai
  // or passed tables score most, then its suji, then a seat with fold_suspicion 4 or more, then
  // the anpai/passed and suji of seats with no riichi stick.
  for (int32_t s = 0; s < SEATS; s++) {
    if (s == seat) continue;
    const player& p = seat_player[s];
    const bool dealer = s == oya;
    const bool riichi = in_riichi(s);
    riichi_elsewhere = riichi_elsewhere || riichi;
    if (riichi && in_anpai_or_passed(s, t))
      safety += dealer ? 40 : 30;
    else if (riichi && at(seat_yomi[s].suji, t) == 1)
      safety += dealer ? 20 : 15;
    else if (p.fold_suspicion >= 4)
      safety += dealer ? 8 : 6;
    else if (p.riichi_stick == 0 && in_anpai_or_passed(s, t))
      safety += dealer ? 6 : 5;
    else if (p.riichi_stick == 0 && at(seat_yomi[s].suji, t) == 1)
      safety += dealer ? 4 : 3;
  }

  const int32_t n = rank(t);
  // Position bonus: honours 5, plus 5 or 8 more when two or three copies are publicly seen.
  // Numbers score 3, 2 or 1 from the edges inward.
  if (is_honour(t)) {
    safety += 5;
    if (seen_public[t] == 2) safety += 5;
    if (seen_public[t] == 3) safety += 8;
  } else if (n == 1 || n == 9) {
    safety += 3;
  } else if (n == 2 || n == 8) {
    safety += 2;
  } else if (n == 3 || n == 7) {
    safety += 1;
  } else if (n == 4 || n == 6) {
    // A 4 whose 1 is safe (a 6 whose 9 is) cannot be the outside of a two-sided wait on it.
    const int32_t partner = n == 4 ? -3 : 3;
    bool all = true;
    for (int32_t s = 0; s < SEATS; s++) {
      if (s == seat) continue;
      const int32_t* anpai = seat_yomi[s].anpai;
      // With a riichi at the table, only riichi seats must have the partner tile safe and t itself
      // not in anpai. Without one, every opponent must have the partner tile safe.
      if (riichi_elsewhere)
        all = all && (!in_riichi(s) || (hai_near(anpai, t, partner) == 1 && at(anpai, t) == 0));
      else
        all = all && hai_near(anpai, t, partner) == 1;
    }
    if (all) safety += riichi_elsewhere ? 2 : 3;
  }

  // A dora or a held red tile loses 8 (floored at 0); any other tile gains 2. Example: non-dealer
  // riichi anpai 30 + honour 5 + 2 = 37.
  if (at(ai_analysis.dora_value, t) != 0 || at(ai_analysis.aka_held, t) == 1)
    safety = safety <= 8 ? 0 : safety - 8;
  else
    safety += 2;

  bool safe_to_all = true;
  for (int32_t s = 0; s < SEATS; s++)
    if (s != seat && !in_anpai_or_passed(s, t)) safe_to_all = false;
  // A tile marked in every opponent's anpai or passed tables scores 99, and any score over 100
  // becomes 98, so 99 stays unique to that case.
  if (safe_to_all) safety = 99;
  if (safety > 100) safety = 98;
  return safety;
}

void ai_tenpai_form_decide(int32_t code_thousands, int32_t silent) {
  const int32_t seat = current_seat;
  // The table is reset before the seat check, so an out-of-range seat leaves it empty.
  ai_tenpai_table_reset();
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];

  // In turn mode the chooser is skipped when a rule has already chosen or the seat is in riichi.
  if (silent == 0 && ai_reason != AI_REASON_NONE) return;
  if (silent == 0 && in_riichi(seat)) return;
  if (agari_checker.running == 1 && ai_analysis.shanten_best >= 2 && ai_analysis.shanten_chiitoi >= 2 &&
      ai_analysis.shanten_kokushi >= 2)
    return;
  if (silent == 0 && !any_discard_tenpai(seat)) return;

  // The reading is refreshed before the safety scores read it.
  yomi_count_visible();
  yomi_update();
  int32_t open_meld_held = 0;
  const naki& m = seat_naki[seat];
  // Any meld other than a closed kan marks the hand as open for counting.
  for (int32_t j = 0; j < 4; j++)
    if (m.hai[j] > 0 && m.type[j] != NAKI_ANKAN) open_meld_held = 1;
  int32_t no_counted_wait = 1;

  const tehai& h = seat_tehai[seat];
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    ai_tenpai_cand& r = ai_tenpai_table[slot];
    // Empty slots get no record, but slot 13 always gets machi_calc.
    if (h.hai[slot] == 0 && slot != 13) {
      r.slot = DISCARD_NONE;
      continue;
    }
    machi_calc(seat, slot);
    r.slot = slot;
    r.hai = h.hai[slot];
    if (machi_count > 0) score_record(seat, slot, open_meld_held, no_counted_wait);
  }

  // Early in the hand a tenpai with nothing to win on is not worth keeping.
  int32_t left = 0;
  for (const ai_tenpai_cand& r : ai_tenpai_table) left += r.machi_left;
  // With 8 or fewer discards and no unseen wait copy in any record, the chooser stops before
  // selection. It explains why only in SCENE_TURN.
  if (seat_kawa[seat].count <= 8 && left == 0) {
    if (scene_code == SCENE_TURN) {
      if (p.naki_open > 0 && no_counted_wait == 1)
        ai_explain_add(seat, "・テンパイ、役なし");
      else
        ai_explain_add(seat, "・テンパイ、カラテン");
      ai_explain_add(seat, "　早い巡はテンパイの維持より、崩してでも役を作り和了を目指す");
    }
    return;
  }

  // Values are scaled before selection, because the passes compare the scaled values.
  scale_values(seat);
  ai_tenpai_form_select(code_thousands, silent, no_counted_wait);
}
