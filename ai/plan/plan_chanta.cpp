// The outside-hand plan: every set and the pair hold a terminal or an honour. It counts the
// outside blocks, decides whether they are worth aiming at, and keeps the terminal tiles in
// up to four passes from strict to loose. Hands with and without honours share the plan.
#include "ai/base/explain.h"
#include "ai/plan/plan_contract.h"
#include "ai/plan/plan_terms.h"
#include "ai/plan/plans.h"

namespace {

int32_t c(int32_t s, int32_t n) { return plan_c(s, n); }
int32_t tile(int32_t s, int32_t n) { return s * 10 + n; }
bool shows(int32_t s, const count_window& w) { return suit_shows(ai_analysis.tehai_count, s, w); }

// total counts sets, partials and live pairs as blocks; weighted counts a set twice. Two sets, one
// partial and one pair give total 4 and weighted 6.
struct chanta_count {
  int32_t mentsu = 0;
  int32_t koutsu = 0;
  int32_t toitsu_live = 0;
  int32_t toitsu_dead = 0;
  int32_t taatsu_raw = 0;
  int32_t taatsu = 0;
  int32_t total() const { return mentsu + taatsu + toitsu_live; }
  int32_t weighted() const { return taatsu + 2 * mentsu + toitsu_live; }
  int32_t weighted_raw() const { return taatsu_raw + 2 * mentsu + toitsu_live; }
};

bool live_pair(int32_t t) {
  // A pair stays live unless all four copies are in view, or unless a call on that very tile is
  // being evaluated.
  return plan_seen_self(t) < 4 || (ai_naki_eval == 1 && ai_naki_hai == t);
}

chanta_count count_outside_sets(int32_t seat) {
  chanta_count k;
  // Called melds count as sets from the start.
  k.mentsu = seat_player[seat].naki_count;
  for (int32_t t = 31; t <= 37; t++) {
    if (plan_count(t) >= 3) {
      k.mentsu++;
      k.koutsu++;
    } else if (plan_count(t) == 2) {
      (live_pair(t) ? k.toitsu_live : k.toitsu_dead)++;
    }
  }
  int32_t w[HAI_CODES] = {};
  for (int32_t t = 1; t < 30; t++) w[t] = plan_count(t);
  // Runs 1-2-3 and 7-8-9 are taken greedily, up to four rounds per suit, before terminal triplets
  // are looked for among the rest.
  for (int32_t round = 0; round < 4; round++)
    for (int32_t s = 0; s < 3; s++)
      for (int32_t first : {1, 7}) {
        const int32_t t = tile(s, first);
        if (w[t] >= 1 && w[t + 1] >= 1 && w[t + 2] >= 1) {
          k.mentsu++;
          w[t]--, w[t + 1]--, w[t + 2]--;
        }
      }
  for (int32_t s = 0; s < 3; s++)
    for (int32_t n : {1, 9})
      if (w[tile(s, n)] >= 3) {
        k.mentsu++;
        k.koutsu++;
        w[tile(s, n)] -= 3;
      }
  for (int32_t s = 0; s < 3; s++)
    for (int32_t n : {1, 9}) {
      const int32_t t = tile(s, n);
      // Only a leftover of exactly two terminals is a pair, and it is cleared so the partials
      // below cannot reuse it.
      if (w[t] == 2) {
        (live_pair(t) ? k.toitsu_live : k.toitsu_dead)++;
        w[t] = 0;
      }
    }
  struct partial {
    int32_t a, b, missing;
  };
  // Each entry holds two tiles and the missing one that would complete them. They are tried in
  // order 2-3, 7-8, 1-3, 7-9, 1-2, 8-9, and each counts only while its missing tile is not all in
  // view.
  static constexpr partial PARTIALS[6] = {{2, 3, 1}, {8, 7, 9}, {1, 3, 2}, {7, 9, 8}, {1, 2, 3}, {8, 9, 7}};
  for (int32_t s = 0; s < 3; s++)
    for (const partial& p : PARTIALS) {
      const int32_t a = tile(s, p.a), b = tile(s, p.b);
      if (w[a] >= 1 && w[b] >= 1 && plan_seen_self(tile(s, p.missing)) < 4) {
        k.taatsu_raw++;
        w[a]--, w[b]--;
      }
    }
  k.taatsu = k.taatsu_raw;
  // Caps sets plus partials at four. For example, 2 sets and 3 partials become 2 partials, and two
  // live pairs then shrink to 5 - 2 - 2 = 1. When there is room, a dead pair is counted as one
  // live pair.
  if (k.mentsu + k.taatsu > 4) k.taatsu = 4 - k.mentsu;
  if (k.mentsu + k.taatsu + k.toitsu_live > 4) k.toitsu_live = 5 - k.mentsu - k.taatsu;
  else if (k.toitsu_dead > 0) k.toitsu_live++;
  return k;
}

// Terminal triplets with one single beside them whose missing tile is not all on the table.
int32_t koutsu_single() {
  int32_t n = 0;
  for (int32_t s = 0; s < 3; s++) {
    n += shows(s, window("3 1 0 at 1-3")) && plan_seen_public(tile(s, 3)) < 4;
    n += shows(s, window("3 0 1 at 1-3")) && plan_seen_public(tile(s, 2)) < 4;
    n += shows(s, window("0 1 3 at 7-9")) && plan_seen_public(tile(s, 7)) < 4;
    n += shows(s, window("1 0 3 at 7-9")) && plan_seen_public(tile(s, 8)) < 4;
  }
  return n;
}

bool worth_aiming(int32_t seat, const chanta_count& k) {
  const player& p = seat_player[seat];
  // With a value-honour set or a three-colour plan on 1 or 7, total 5 suffices, or total 4 with
  // weighted at least 6.
  const bool help = ai_analysis.yakuhai_sets > 0 ||
                    (p.ai_yaku == AI_YAKU_SANSHOKU && (p.ai_yaku_sub == 1 || p.ai_yaku_sub == 7));
  if (help) return k.total() == 5 || (k.total() == 4 && k.weighted() >= 6);
  // Otherwise each open call lowers the thresholds by 2; with one call, total 5 needs weighted at
  // least 4.
  const int32_t N = p.naki_open;
  return (k.total() == 5 && k.weighted() >= 6 - 2 * N) || (k.total() == 4 && k.weighted() >= 7 - 2 * N) ||
         (k.total() == 4 && k.weighted_raw() >= 7 - 2 * N && k.mentsu >= 2) ||
         (k.total() >= 4 && k.weighted_raw() >= 6) ||
         (k.mentsu + k.taatsu_raw + k.toitsu_live >= 5 && k.mentsu + k.koutsu >= 2 && k.koutsu >= 1) ||
         (k.mentsu == 3 && koutsu_single() >= 1);
}

// ---- Marks ----

void release(int32_t s, int32_t n) {
  // Numbers outside 1-9, such as 10 - n for n = 0, are ignored.
  if (n >= 1 && n <= 9) ai_analysis.may_discard[tile(s, n)] = 1;
}

// A shape read from the 1 releases the tile numbered n; read from the 9, the tile 10 - n.
void release_by(int32_t s, const count_window& w, std::initializer_list<int32_t> ns) {
  if (shows(s, w))
    for (int32_t n : ns) release(s, n);
  if (shows(s, mirror(w)))
    for (int32_t n : ns) release(s, 10 - n);
}

void base_marks() {
  // After a reset, the 1-3 and 7-9 of each suit are locked; the honours are settled by honours_h1
  // or honours_h2.
  ai_may_discard_reset();
  for (int32_t s = 0; s < 3; s++)
    for (int32_t n : {1, 2, 3, 7, 8, 9}) ai_analysis.may_discard[tile(s, n)] = 0;
}

void release_common(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const bool closed = plan_closed(seat);
  for (int32_t s = 0; s < 3; s++) {
    // An open hand with more than four blocks frees a 2, 3, 7 or 8 held more often than its end
    // tile.
    if (!closed && a.block_count > 4) {  // R1
      if (c(s, 2) > c(s, 1)) release(s, 2);
      if (c(s, 3) > c(s, 1)) release(s, 3);
      if (c(s, 7) > c(s, 9)) release(s, 7);
      if (c(s, 8) > c(s, 9)) release(s, 8);
    }
    if (a.block_count > 4) {  // R2
      release_by(s, window("2 2 0 at 1-3"), {2});
      release_by(s, window("2 0 2 at 1-3"), {3});
      release_by(s, window("1 2 1 0 at 1-4"), {2});
      release_by(s, window("1 1 2 0 0 at 1-5"), {3});
    }
    release_by(s, window("1 2 0 0 at 1-4"), {2});  // R3
    release_by(s, window("2 1 0 0 at 1-4"), {1, 2});
    release_by(s, window("1 0 2 0 0 at 1-5"), {3});
    release_by(s, window("2 0 1 0 0 at 1-5"), {1, 3});
    if (closed && a.toitsu_count > 2) {  // R4
      release_by(s, window("0 2 1 0 at 1-4"), {2});
      release_by(s, window("0 1 2 0 at 1-4"), {3});
    }
    // R5: a partial whose other tile is all in sight.
    if (plan_seen_public(tile(s, 2)) == 4) release(s, 3);
    if (plan_seen_public(tile(s, 8)) == 4) release(s, 7);
    if (plan_seen_public(tile(s, 3)) == 4) release(s, 2);
    if (plan_seen_public(tile(s, 7)) == 4) release(s, 8);
  }
}

void release_r6(int32_t total, bool five_absent) {
  if (total <= 4) return;
  for (int32_t s = 0; s < 3; s++) {
    if (five_absent) {
      release_by(s, window("2 1 1 0 0 at 1-5"), {1});
      release_by(s, window("1 2 1 0 0 at 1-5"), {2});
      release_by(s, window("1 1 2 0 0 at 1-5"), {3});
    } else {
      release_by(s, window("2 1 1 0 at 1-4"), {1});
      release_by(s, window("1 2 1 0 at 1-4"), {2});
      release_by(s, window("1 1 2 0 at 1-4"), {3});
    }
  }
}

// R7: at one shanten with a pair, a lone 1 (or 9) goes when a suit shows a spread shape.
void release_r7(int32_t seat, bool dora_guard) {
  const ai_analysis_record& a = ai_analysis;
  if (!plan_closed(seat) || a.shanten_best != 1 || a.toitsu_count <= 0) return;
  if (!hand_shows(a.tehai_count, window("1 0 1 0 1 0 at 1-6, or mirrored")) &&
      !hand_shows(a.tehai_count, window("1 0 1 1 0 at 1-5, or mirrored")))
    return;
  for (int32_t s = 0; s < 3; s++) {
    if (shows(s, window("1 0 0 at 1-3")) && (!dora_guard || a.dora_value[tile(s, 1)] == 0)) release(s, 1);
    if (shows(s, window("0 0 1 at 7-9")) && (!dora_guard || a.dora_value[tile(s, 9)] == 0)) release(s, 9);
  }
}

// R8: the one tile left over at an end once its runs are taken away.
void release_r8(const chanta_count& k) {
  // Applies only with five blocks, or three sets plus exactly one partial or live pair.
  if (!(k.total() == 5 || (k.mentsu == 3 && k.taatsu + k.toitsu_live == 1))) return;
  for (int32_t s = 0; s < 3; s++)
    for (int32_t first : {1, 7}) {
      int32_t x[3] = {c(s, first), c(s, first + 1), c(s, first + 2)};
      for (int32_t i = 0; i < 4 && x[0] >= 1 && x[1] >= 1 && x[2] >= 1; i++) x[0]--, x[1]--, x[2]--;
      // A tile is released only when runs leave exactly one leftover tile in the three and the
      // other two are empty.
      const int32_t ones = (x[0] == 1) + (x[1] == 1) + (x[2] == 1);
      const int32_t zeros = (x[0] == 0) + (x[1] == 0) + (x[2] == 0);
      if (ones == 1 && zeros == 2)
        for (int32_t j = 0; j < 3; j++)
          if (x[j] == 1) release(s, first + j);
    }
}

void honours_h1() {
  for (int32_t t = 31; t <= 37; t++)
    if (plan_count(t) == 2 || plan_count(t) == 3) ai_analysis.may_discard[t] = 0;
}

void honours_h2(int32_t seat) {
  for (int32_t t = 31; t <= 37; t++) {
    if (plan_count(t) == 3) ai_analysis.may_discard[t] = 0;
    // honours_h2 keeps a pair only when it is a value tile with fewer than two public copies;
    // honours_h1 keeps every honour pair and triplet.
    if (plan_count(t) == 2 && plan_is_value_tile(seat, t) && plan_seen_public(t) < 2) ai_analysis.may_discard[t] = 0;
  }
}

}  // namespace

void ai_plan_chanta(int32_t seat) {
  if (ai_plan_chanta_excluded(seat)) return;
  const chanta_count k = count_outside_sets(seat);
  // Four partials are too far from outside sets to use the plan.
  if (k.taatsu == 4) return;
  // With four or fewer blocks and at most two sets, any pair or more of a middle 4-6 drops the
  // plan.
  if (k.mentsu + k.toitsu_live + k.toitsu_dead + k.taatsu <= 4 && k.mentsu <= 2) {
    for (int32_t s = 0; s < 3; s++)
      for (int32_t n = 4; n <= 6; n++)
        if (c(s, n) >= 2) return;
  }
  if (!worth_aiming(seat, k)) return;
  // The plan is committed before the stance check, so it stays recorded even when that check stops
  // the marking.
  ai_plan_commit(seat, AI_YAKU_CHANTA, 0);
  if (ai_plan_stance_exit(seat)) return;

  // Passes 1-3 rebuild the marks. Pass 1 guards dora in R7 and uses the narrow R6 windows, pass 2
  // the wide ones and looser honour pairs, and pass 3 adds R8. Pass 4 locks only terminal pairs
  // and honours.
  for (int32_t pass = 1; pass <= 4; pass++) {
    if (pass <= 3) {
      base_marks();
      release_common(seat);
      if (pass == 1) release_r6(k.total(), false);
      if (pass == 2) release_r6(k.total(), true);
      release_r7(seat, pass == 1);
      if (pass == 3) release_r8(k);
      if (pass == 2) honours_h2(seat);
      else honours_h1();
    } else {
      ai_may_discard_reset();
      for (int32_t s = 0; s < 3; s++)
        for (int32_t n : {1, 9})
          if (c(s, n) >= 2) ai_analysis.may_discard[tile(s, n)] = 0;
      honours_h1();
    }
    if (ai_may_discard_accepts(seat)) {
      ai_explain_add(seat, "・全帯ヤオを狙いつつ、打っていく");
      return;
    }
  }
  // No pass kept the best shanten, so every mark is reset, while the committed plan stays.
  ai_may_discard_reset();
}
