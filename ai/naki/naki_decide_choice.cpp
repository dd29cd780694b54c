// The general claim decision, last stage: among the pon and the three chis simulated before,
// an ordered list of exits picks at most one. It prefers a pon that carries dora or a red five,
// then a middle chi that does, then the shapes where one particular chi leaves the better
// hand, and last any helpful call by its acceptance and value. The first exit that holds
// writes the call.
#include <cstddef>

#include "ai/base/count_window.h"
#include "ai/base/yomi_record.h"
#include "ai/naki/naki_decide.h"
#include "ai/naki/naki_terms.h"
#include "state/settings.h"

namespace {

// Short names for the candidate indices; each exit row names one of them as the call it writes,
// and the view's ok, score and value arrays are indexed by them.
enum : int8_t {
  PON = NAKI_CAND_PON,
  LO = NAKI_CAND_CHI_LOW,
  MID = NAKI_CAND_CHI_MIDDLE,
  HI = NAKI_CAND_CHI_HIGH
};

// How the reason value is formed: full = thousands x 1000 + 10 + urgent + preamble reason,
// middle = 10 + urgent + preamble reason, short = 10 + urgent.
enum : int8_t { FULL, MIDDLE, SHORT };
// Whether the red five goes in: RED whenever a partner slot is red; PLAIN only when a partner
// five is held as the red copy alone (the meld needs it then anyway).
enum : int8_t { RED, PLAIN };

// What the exits read: the candidates (a candidate that is not ok scores and carries 0), the
// discard and the counts around it.
struct exit_view {
  // The decision the view reads; nothing here changes it, and write_exit only writes to the
  // deciding seat's player record.
  const naki_decision* x;
  // Copies of the candidates made in naki_decide_choose, where a candidate that is not ok gets
  // score and value 0; the all-simples step there may clear more of them before the last exits
  // run.
  int32_t ok[NAKI_CANDS];
  int32_t score[NAKI_CANDS];
  int32_t value[NAKI_CANDS];

  int32_t t() const { return x->t; }
  int32_t n() const { return x->n; }
  bool num() const { return naki_is_number(x->t); }
  // Requires a number tile, so on an honour every range test fails, and with it every row that
  // asks for one.
  bool n_in(int32_t lo, int32_t hi) const { return num() && x->n >= lo && x->n <= hi; }
  int32_t c(int32_t k) const { return naki_c(x->t, k); }
  bool counts(const count_window& w) const {
    // Honours never match a window, because num() is checked first.
    return num() && window_holds(ai_analysis.tehai_count, x->t, w);
  }
  int32_t dv(int32_t k) const { return naki_near(ai_analysis.dora_value, x->t, k); }
  int32_t aka(int32_t k) const { return naki_near(ai_analysis.aka_held, x->t, k); }
  bool dora(int32_t k) const { return dv(k) > 0; }
  // True when the tile k steps from t carries dora value or aka reads 1 for it.
  bool marked(int32_t k) const { return dv(k) > 0 || aka(k) == 1; }
  int32_t sp(int32_t k) const { return naki_near(seen_public, x->t, k); }
  int32_t blocks() const { return ai_analysis.block_count; }
  int32_t plan() const { return seat_player[x->v].ai_yaku; }
  bool tanyao_open() const { return rule.kuitan == 1 && plan() == AI_YAKU_TANYAO; }

  // An urgent decision accepts a helpful call even when its score is 0; otherwise the score must
  // be positive.
  bool live(int32_t c) const { return ok[c] == 1 && (score[c] > 0 || x->urgent == 1); }
  // Ties are allowed: with scores 3, 3, 0, 0, both of the first two candidates are on top.
  // Candidates that are not ok score 0, so they never block a positive score.
  bool score_top(int32_t c) const {
    for (int32_t o = 0; o < NAKI_CANDS; o++)
      if (o != c && score[c] < score[o]) return false;
    return true;
  }
  bool top(int32_t c) const { return ok[c] == 1 && score[c] > 0 && score_top(c); }
  // Strict against every other candidate, including those that are not ok (value 0). With values
  // 1, 1, 0, 0 no candidate passes; with 1, 0, 0, 0 the first one does.
  bool value_above_all(int32_t c) const {
    for (int32_t o = 0; o < NAKI_CANDS; o++)
      if (o != c && !(value[c] > value[o])) return false;
    return true;
  }
  // The same comparison with ties allowed: with values 1, 1, 0, 0 both of the first two candidates
  // pass.
  bool value_at_least_all(int32_t c) const {
    for (int32_t o = 0; o < NAKI_CANDS; o++)
      if (o != c && value[c] < value[o]) return false;
    return true;
  }
};

// One exit. cand is the call to write, code goes into the reason sub value, form picks the reason
// formula, red picks the red-five rule, and holds tests the view. Codes repeat across rows (72, 90
// and 92 each appear twice), so a code alone does not name a row.
struct exit_row {
  int8_t cand;
  int16_t code;
  int8_t form;
  int8_t red;
  bool (*holds)(const exit_view&);
};

// First: pons and middle chis that carry dora or a red five, and a few shapes where one chi
// clearly leaves the better hand.
constexpr exit_row EXITS_FIRST[] = {
    {PON, 21, FULL, RED,
     [](const exit_view& e) {
       // The pon needs a score of 2 or more, no higher score elsewhere, and strictly more value
       // than each other candidate.
       return e.ok[PON] == 1 && e.score[PON] >= 2 && e.score_top(PON) && e.value_above_all(PON);
     }},
    {MID, 23, FULL, RED,
     [](const exit_view& e) {
       // One each of t-1 through t+2, with t-2 and t+3 absent.
       static constexpr count_window A = window("t-2..t+3: 0, 1, [1], 1, 1, 0");
       static constexpr count_window B = window("t-3..t+2: 0, 1, 1, [1], 1, 0");
       // The middle chi must score on top with strictly the highest value, and it still yields
       // when one of the listed shapes holds.
       if (!(e.ok[MID] == 1 && e.score[MID] > 0 && e.score_top(MID) && e.value_above_all(MID)))
         return false;
       return !((e.tanyao_open() && e.ok[HI] == 1 && e.n_in(4, 4)) ||
                (e.tanyao_open() && e.ok[LO] == 1 && e.n_in(6, 6)) ||
                (e.n_in(2, 7) && e.counts(A)) || (e.n_in(3, 8) && e.counts(B)));
     }},
    {PON, 48, FULL, PLAIN,
     [](const exit_view& e) {
       // On a 2: the 1 twice, the 2 three times, the 3 once and no 4. AT_8 is the mirror on an 8.
       static constexpr count_window AT_2 = window("t-1..t+2: 2, [3], 1, 0");
       static constexpr count_window AT_8 = window("t-2..t+1: 0, 1, [3], 2");
       // Unlike exit 21, this pon may tie on value.
       return e.ok[PON] == 1 && e.score[PON] >= 2 && e.score_top(PON) &&
              e.value_at_least_all(PON) &&
              ((e.n_in(2, 2) && e.counts(AT_2)) || (e.n_in(8, 8) && e.counts(AT_8)));
     }},
    {MID, 98, FULL, PLAIN,
     [](const exit_view& e) {
       // For a 5: 3, 4 and 6 held, 2, 7 and 8 absent. The chi 4-5-6 leaves the 3 alone, so that 3
       // must carry no dora or red, and c(-4) also requires no 1.
       static constexpr count_window W = window("t-3..t+3: 0, 1, 1, [0], 1, 0, 0");
       return e.blocks() >= 5 && e.live(MID) && e.n_in(3, 5) && e.counts(W) && !e.marked(-2) &&
              e.c(-4) == 0;
     }},
    {MID, 99, FULL, PLAIN,
     [](const exit_view& e) {
       // Mirror of exit 98 for 5..7: t-1, t+1 and t+2 are held, and the leftover t+2 must be
       // unmarked with t+4 absent.
       static constexpr count_window W = window("t-3..t+3: 0, 0, 1, [0], 1, 1, 0");
       return e.blocks() >= 5 && e.live(MID) && e.n_in(5, 7) && e.counts(W) && !e.marked(2) &&
              e.c(4) == 0;
     }},
    {LO, 94, SHORT, PLAIN,
     [](const exit_view& e) {
       // The all-simples plan on a 6, holding the 7 and 8 but no 9, at most three of them
       // together, with a 5 absent or not dora. The low chi 6-7-8 is written.
       return e.plan() == AI_YAKU_TANYAO && e.n_in(6, 6) && e.c(1) >= 1 && e.c(2) >= 1 &&
              e.c(3) == 0 && e.c(1) + e.c(2) <= 3 && (e.c(-1) == 0 || !e.dora(-1)) && e.live(LO);
     }},
    {HI, 95, SHORT, PLAIN,
     [](const exit_view& e) {
       // Mirror on a 4: the 2 and 3 held, no 1, and a 5 absent or not dora. The high chi 2-3-4 is
       // written.
       return e.plan() == AI_YAKU_TANYAO && e.n_in(4, 4) && e.c(-3) == 0 && e.c(-2) >= 1 &&
              e.c(-1) >= 1 && e.c(-2) + e.c(-1) <= 3 && (e.c(1) == 0 || !e.dora(1)) && e.live(HI);
     }},
};

// A pair of tiles on each side of a gap at t.
constexpr count_window SIDES = window("t-3..t+3: 0, 1, 1, [0], 1, 1, 0");

// Then the shapes that decide between the side chis, and the shapes any helpful chi fits.
constexpr exit_row EXITS_SHAPES[] = {
    {LO, 27, SHORT, PLAIN,
     [](const exit_view& e) {
       // On a 2: 1, 2, 3-3 and 4 held, no 5. The low chi 2-3-4 is taken when the 4 is dora and
       // fewer than three 4s are publicly seen, and the 1 is not dora.
       static constexpr count_window W = window("t-1..t+3: 1, [1], 2, 1, 0");
       return e.n_in(2, 2) && e.counts(W) && !e.dora(-1) && e.dora(2) && e.sp(2) < 3 && e.live(LO);
     }},
    {HI, 27, SHORT, PLAIN,
     [](const exit_view& e) {
       static constexpr count_window W = window("t-3..t+1: 0, 1, 2, [1], 1");
       // Mirror on an 8, with the 6 as the dora partner.
       return e.n_in(8, 8) && e.counts(W) && !e.dora(1) && e.dora(-2) && e.sp(-2) < 3 && e.live(HI);
     }},
    {HI, 72, FULL, RED,
     [](const exit_view& e) {
       // t-2, t-1 and t+1 are held. The high chi takes t-2 and t-1, and marked(-2) asks that the
       // meld carry a dora or red tile.
       static constexpr count_window W = window("t-3..t+2: 0, 1, 1, [0], 1, 0");
       return e.live(HI) && e.blocks() >= 5 && e.n_in(3, 8) && e.counts(W) && e.marked(-2) &&
              e.c(-4) == 0 && e.c(3) == 0;
     }},
    {LO, 70, FULL, RED,
     [](const exit_view& e) {
       // Mirror of exit 72: t-1, t+1 and t+2 are held, and the low chi's partner t+2 must be
       // marked.
       static constexpr count_window W = window("t-2..t+3: 0, 1, [0], 1, 1, 0");
       return e.live(LO) && e.blocks() >= 5 && e.n_in(2, 7) && e.counts(W) && e.marked(2) &&
              e.c(-3) == 0 && e.c(4) == 0;
     }},
    {HI, 92, FULL, RED,
     [](const exit_view& e) {
       // For a 4: 2, 3, 5 and 7 held. The high chi 2-3-4 leaves 5 and 7. It is taken when the 5's
       // dora value plus its aka count does not exceed the 2's dora value.
       static constexpr count_window W = window("t-3..t+4: 0, 1, 1, [0], 1, 0, 1, 0");
       return e.live(HI) && e.blocks() >= 5 && e.n_in(3, 6) && e.counts(W) &&
              e.dv(1) + e.aka(1) <= e.dv(-2) && e.c(-4) == 0 && e.c(5) == 0;
     }},
    {LO, 90, FULL, RED,
     [](const exit_view& e) {
       // Mirror of exit 92: t-3, t-1, t+1 and t+2 are held, with the comparison between t-1 and
       // t+2.
       static constexpr count_window W = window("t-4..t+3: 0, 1, 0, 1, [0], 1, 1, 0");
       return e.live(LO) && e.blocks() >= 5 && e.n_in(4, 7) && e.counts(W) &&
              e.dv(-1) + e.aka(-1) <= e.dv(2) && e.c(-5) == 0 && e.c(4) == 0;
     }},
    {LO, 90, SHORT, RED,
     [](const exit_view& e) {
       // On a 3 holding 4, 5, 6 and 7 but not the 2 or the 8, the chi 3-4-5 leaves 6-7.
       static constexpr count_window W = window("t..t+5: [0], 1, 1, 1, 1, 0");
       return e.live(LO) && e.n_in(1, 5) && e.counts(W);
     }},
    {LO, 91, SHORT, RED,
     [](const exit_view& e) {
       // One each of t-1 to t+2. On a 5 holding 4, 5, 6 and 7, the low chi 5-6-7 leaves 4-5.
       static constexpr count_window W = window("t-2..t+3: 0, 1, [1], 1, 1, 0");
       return e.live(LO) && e.n_in(3, 7) && e.counts(W);
     }},
    {HI, 92, SHORT, RED,
     [](const exit_view& e) {
       // Mirror of the row at 236: four in a row directly below t.
       static constexpr count_window W = window("t-5..t: 0, 1, 1, 1, 1, [0]");
       return e.live(HI) && e.n_in(5, 9) && e.counts(W);
     }},
    {HI, 93, SHORT, RED,
     [](const exit_view& e) {
       // Mirror of exit 91: the high chi takes t-2 and t-1 out of t-2..t+1.
       static constexpr count_window W = window("t-3..t+2: 0, 1, 1, [1], 1, 0");
       return e.live(HI) && e.n_in(3, 7) && e.counts(W);
     }},
    {HI, 81, SHORT, PLAIN,
     [](const exit_view& e) { return e.live(HI) && e.n_in(3, 3) && e.c(-2) >= 1 && e.c(-1) >= 1; }},
    {LO, 81, SHORT, PLAIN,
     [](const exit_view& e) { return e.live(LO) && e.n_in(7, 7) && e.c(1) >= 1 && e.c(2) >= 1; }},
    {HI, 82, SHORT, PLAIN,
     [](const exit_view& e) {
       // A gap at t with a pair on each side. For a 5 with 3, 4, 6 and 7 held, the high chi 3-4-5
       // is taken when more 2s than 8s are publicly seen.
       return e.live(HI) && e.n_in(3, 6) && e.counts(SIDES) && e.sp(-3) > e.sp(3);
     }},
    {LO, 82, SHORT, PLAIN,
     [](const exit_view& e) {
       // The mirror: the low chi when t+3 is the more visible one.
       return e.live(LO) && e.n_in(4, 7) && e.counts(SIDES) && e.sp(-3) < e.sp(3);
     }},
    {HI, 83, SHORT, PLAIN,
     [](const exit_view& e) {
       // The high side wins when either of its partners carries dora or red.
       return e.live(HI) && e.n_in(3, 6) && e.counts(SIDES) && (e.marked(-2) || e.marked(-1));
     }},
    {LO, 83, SHORT, PLAIN,
     [](const exit_view& e) {
       // Reached only when exit 83 for the high side did not hold.
       return e.live(LO) && e.n_in(4, 7) && e.counts(SIDES) && (e.marked(1) || e.marked(2));
     }},
    {HI, 84, SHORT, PLAIN,
     [](const exit_view& e) { return e.live(HI) && e.n_in(3, 6) && e.counts(SIDES) && e.dora(3); }},
    {LO, 84, SHORT, PLAIN,
     [](const exit_view& e) {
       // The low side when the tile three below t is dora.
       return e.live(LO) && e.n_in(4, 7) && e.counts(SIDES) && e.dora(-3);
     }},
    {HI, 85, SHORT, PLAIN,
     [](const exit_view& e) {
       static constexpr count_window W = window("t-3..t+3: 0, 1, 1, [0], 1+, 1+, 0");
       // The high side holds exactly one each of t-2 and t-1, while the low side holds one or more
       // of each.
       return e.live(HI) && e.n_in(3, 6) && e.counts(W);
     }},
    {LO, 85, SHORT, PLAIN,
     [](const exit_view& e) {
       static constexpr count_window W = window("t-3..t+3: 0, 1+, 1+, [0], 1, 1, 0");
       return e.live(LO) && e.n_in(4, 7) && e.counts(W);
     }},
    {HI, 86, SHORT, PLAIN,
     [](const exit_view& e) {
       // Both sides hold one or more of each, so this high row, tried first, wins whenever the
       // high chi is live.
       static constexpr count_window W = window("t-3..t+3: 0, 1+, 1+, [0], 1+, 1+, 0");
       return e.live(HI) && e.n_in(3, 6) && e.counts(W);
     }},
    {LO, 86, SHORT, PLAIN,
     [](const exit_view& e) {
       static constexpr count_window W = window("t-3..t+3: 0, 1+, 1+, [0], 1+, 1+, 0");
       return e.live(LO) && e.n_in(4, 7) && e.counts(W);
     }},
    {HI, 87, SHORT, PLAIN,
     [](const exit_view& e) {
       // t-2 and t-1 once each, with t-4, t-3 and t absent.
       static constexpr count_window W = window("t-4..t: 0, 0, 1, 1, [0]");
       return e.live(HI) && e.n_in(4, 9) && e.counts(W);
     }},
    {LO, 87, SHORT, PLAIN,
     [](const exit_view& e) {
       static constexpr count_window W = window("t..t+4: [0], 1, 1, 0, 0");
       return e.live(LO) && e.n_in(1, 6) && e.counts(W);
     }},
    {MID, 88, SHORT, RED,
     [](const exit_view& e) { return e.live(MID) && e.n_in(2, 8) && e.c(-1) >= 1 && e.c(1) >= 1; }},
    {LO, 72, SHORT, PLAIN,
     [](const exit_view& e) {
       // On a 6 or 7: t-1, t, t+1 twice and t+2 held, t+3 absent, t-1 not dora. The low chi is
       // written.
       static constexpr count_window W = window("t-1..t+3: 1, [1], 2, 1, 0");
       return e.n_in(6, 7) && e.counts(W) && !e.dora(-1) && e.live(LO);
     }},
    {HI, 73, SHORT, PLAIN,
     [](const exit_view& e) {
       // Mirror on a 3 or 4, with the low chi replaced by the high chi.
       static constexpr count_window W = window("t-3..t+1: 0, 1, 2, [1], 1");
       return e.n_in(3, 4) && e.counts(W) && !e.dora(1) && e.live(HI);
     }},
};

// Last, any helpful call by its acceptance and value.
constexpr exit_row EXITS_LAST[] = {
    {HI, 25, FULL, RED,
     [](const exit_view& e) {
       // On a 3, the top-scoring high chi is taken outright; on a 4 it must also tie or lead on
       // value.
       return e.n_in(3, 4) && e.top(HI) && (e.n() == 3 || e.value_at_least_all(HI));
     }},
    {LO, 22, FULL, RED,
     [](const exit_view& e) {
       // On a 7 the top low chi is taken outright; elsewhere it needs to tie or lead on value.
       return e.top(LO) && ((e.num() && e.n() == 7) || e.value_at_least_all(LO));
     }},
    {HI, 24, FULL, RED, [](const exit_view& e) { return e.top(HI) && e.value_at_least_all(HI); }},
    {MID, 40, FULL, PLAIN,
     [](const exit_view& e) {
       static constexpr count_window W = window("t-1..t+4: 1, [2], 2, 0, 1, 0");
       // Outside the all-simples plan, on a 2 holding 1, 2-2, 3-3 and 5 (no 4 or 6), with both the
       // pon and the middle chi helpful and scored, the middle chi is written.
       return e.plan() != AI_YAKU_TANYAO && e.n_in(2, 2) && e.counts(W) && e.ok[PON] == 1 &&
              e.score[PON] > 0 && e.ok[MID] == 1 && e.score[MID] > 0;
     }},
    {MID, 41, FULL, PLAIN,
     [](const exit_view& e) {
       static constexpr count_window W = window("t-4..t+1: 0, 1, 0, 2, [2], 1");
       // Mirror on an 8: 5, 7-7, 8-8 and 9 held, no 4 or 6.
       return e.plan() != AI_YAKU_TANYAO && e.n_in(8, 8) && e.counts(W) && e.ok[PON] == 1 &&
              e.score[PON] > 0 && e.ok[MID] == 1 && e.score[MID] > 0;
     }},
    {PON, 11, FULL, RED,
     [](const exit_view& e) { return e.ok[PON] == 1 && e.score[PON] >= 2 && e.score_top(PON); }},
    {MID, 32, FULL, PLAIN,
     [](const exit_view& e) {
       static constexpr count_window W = window("t-5..t+2: 0, 1, 0, 1, 1, [0], 1, 0");
       // t-4, t-2, t-1 and t+1 held. The middle chi leaves t-4 and t-2, so t-2 must not be dora,
       // and t-6 and t+3 must be absent.
       return e.live(MID) && e.n_in(6, 8) && e.counts(W) && !e.dora(-2) && e.c(-6) == 0 &&
              e.c(3) == 0;
     }},
    {MID, 33, FULL, PLAIN,
     [](const exit_view& e) {
       static constexpr count_window W = window("t-2..t+5: 0, 1, [0], 1, 1, 0, 1, 0");
       // Mirror of exit 32 on 2..4.
       return e.live(MID) && e.n_in(2, 4) && e.counts(W) && !e.dora(2) && e.c(-3) == 0 &&
              e.c(6) == 0;
     }},
    {LO, 30, MIDDLE, RED,
     [](const exit_view& e) {
       static constexpr count_window A = window("t-1..t+2: 1, [0], 1, 1");
       static constexpr count_window B = window("t-1..t+2: 1, [1], 2, 2");
       // The middle reason form: the reason thousands are left out, and the preamble reason is
       // kept.
       return e.blocks() >= 5 && e.n_in(2, 4) && (e.counts(A) || e.counts(B)) &&
              (e.dora(2) || !e.dora(-1)) && e.live(LO);
     }},
    {HI, 31, MIDDLE, RED,
     [](const exit_view& e) {
       static constexpr count_window A = window("t-2..t+1: 1, 1, [0], 1");
       static constexpr count_window B = window("t-2..t+1: 2, 2, [1], 1");
       // Mirror of exit 30 on 6..8.
       return e.blocks() >= 5 && e.n_in(6, 8) && (e.counts(A) || e.counts(B)) &&
              (e.dora(-2) || !e.dora(1)) && e.live(HI);
     }},
    {HI, 54, FULL, PLAIN, [](const exit_view& e) { return e.n_in(3, 3) && e.top(HI); }},
    {LO, 52, FULL, PLAIN, [](const exit_view& e) { return e.n_in(7, 7) && e.top(LO); }},
    {MID, 13, FULL, RED, [](const exit_view& e) { return e.top(MID); }},
    {HI, 15, FULL, RED, [](const exit_view& e) { return e.n_in(3, 4) && e.top(HI); }},
    {LO, 12, FULL, RED, [](const exit_view& e) { return e.top(LO); }},
    {HI, 14, FULL, RED, [](const exit_view& e) { return e.top(HI); }},
};

// Writes the chosen call into the deciding seat's player record: the claim, its variant, the red
// flag and the two reason values.
void write_exit(const naki_decision& x, int32_t cand, int32_t code, int32_t form, int32_t red) {
  player& p = seat_player[x.v];
  int32_t partners[2];
  naki_cand_partners(x.t, cand, partners);
  p.claim = naki_cand_claim(cand);
  p.claim_variant = naki_cand_variant(x.v, x.d, cand);
  p.claim_aka = 0;
  const tehai& h = seat_tehai[x.v];
  for (int32_t pt : partners) {
    // Offsets that give no tile code are skipped.
    if (!is_tile_code(pt)) continue;
    // RED sets the flag when any hand slot holding a partner tile is marked red.
    if (red == RED) {
      for (int32_t i = 0; i < TEHAI_SLOTS; i++)
        if (h.hai[i] == pt && h.aka[i] == 1) p.claim_aka = 1;
    } else if (pt % 10 == 5 && ai_analysis.tehai_count[pt] == 1 && ai_analysis.aka_held[pt] == 1) {
      p.claim_aka = 1;  // the only copy held is the red one
    }
  }
  // For example, thousands 3, urgent 1 and preamble 2 give 3013 in the full form, 13 in the middle
  // form and 11 in the short form.
  const int32_t base = 10 + x.urgent;
  p.ai_claim_reason = form == FULL     ? x.reason_thousands * 1000 + base + x.preamble
                      : form == MIDDLE ? base + x.preamble
                                       : base;
  // For example, ai_yaku 4 with code 88 gives 488.
  p.ai_claim_reason_sub = p.ai_yaku * 100 + code;
}

template <std::size_t N>
bool try_rows(const exit_row (&rows)[N], const exit_view& e) {
  // Rows are tried in table order; the first that holds writes its call, and later rows are never
  // tested.
  for (const exit_row& r : rows)
    if (r.holds(e)) {
      write_exit(*e.x, r.cand, r.code, r.form, r.red);
      return true;
    }
  return false;
}

// With both side chis open on a middle tile, the side toward the less visible
// outer tile, or the side whose partners carry dora or a still unseen red five.
bool low_or_high(const exit_view& e) {
  // Both side chis must be ok and scored positive, on a 4, 5 or 6.
  if (!e.n_in(4, 6) || e.ok[LO] != 1 || e.ok[HI] != 1 || e.score[LO] <= 0 || e.score[HI] <= 0)
    return false;
  // A partner counts when it is held 1 or 4 times, which leaves out pairs and triplets.
  auto m = [&](int32_t k) { return e.c(k) % 3 == 1; };
  const int32_t below = naki_near(ai_analysis.seen_self, e.t(), -3);
  const int32_t above = naki_near(ai_analysis.seen_self, e.t(), 3);
  const bool low_ok = m(1) && m(2), high_ok = m(-2) && m(-1);
  int32_t cand = -1, code = 0;
  // Example: on a 5 with the 2 seen once and the 8 three times, the low chi 5-6-7 (code 60) is
  // taken if the 6 and 7 qualify. If they don't, the chain ends and nothing is written: the high
  // side and the later branches are not tried.
  if (below < above) {
    if (low_ok) cand = LO, code = 60;
  } else if (below > above) {
    if (high_ok) cand = HI, code = 61;
  } else if (e.marked(1) && e.marked(2) && low_ok) {
    cand = LO, code = 62;
  } else if (e.marked(-2) && e.marked(-1) && high_ok) {
    cand = HI, code = 63;
  } else if (e.n() == 6 && naki_near(ai_analysis.aka_unseen, e.t(), -1) == 1 && low_ok) {
    cand = LO, code = 66;
  } else if (e.n() == 4 && naki_near(ai_analysis.aka_unseen, e.t(), 1) == 1 && high_ok) {
    cand = HI, code = 67;
  }
  if (cand < 0) return false;
  write_exit(*e.x, cand, code, FULL, RED);
  return true;
}

}  // namespace

bool naki_decide_choose(naki_decision& x) {
  // Zero-initialised, so every slot starts not ok with score and value 0 before the copy below.
  exit_view e{};
  e.x = &x;
  for (int32_t c = 0; c < NAKI_CANDS; c++) {
    e.ok[c] = x.cand[c].ok == 1 ? 1 : 0;
    e.score[c] = e.ok[c] != 0 ? x.cand[c].score : 0;
    e.value[c] = e.ok[c] != 0 ? x.cand[c].value : 0;
  }
  if (try_rows(EXITS_FIRST, e)) return true;
  // Runs between the first and the shape tables, so its choice takes precedence over every shape
  // row.
  if (low_or_high(e)) return true;
  if (try_rows(EXITS_SHAPES, e)) return true;
  // All simples: on a 4 with the 2 held the high chi keeps the hand of simples; on a 6 with the
  // 8 held the low chi does.
  if (e.tanyao_open()) {
    // Exactly one 2 held. The low and middle candidates are removed from the view, which changes
    // only the last exits, through their top and value comparisons.
    if (e.n_in(4, 4) && e.c(-2) == 1 && e.ok[HI] == 1) {
      e.ok[LO] = e.ok[MID] = 0;
      e.score[LO] = e.score[MID] = e.value[LO] = e.value[MID] = 0;
    }
    // On a 6 with exactly one 8 held, only the low chi is left among the chis.
    if (e.n_in(6, 6) && e.c(2) == 1 && e.ok[LO] == 1) {
      e.ok[MID] = e.ok[HI] = 0;
      e.score[MID] = e.score[HI] = e.value[MID] = e.value[HI] = 0;
    }
  }
  // False when no exit holds, which leaves the player record untouched.
  return try_rows(EXITS_LAST, e);
}
