// Rules 6020-6060: one suit's counts around a candidate show a compact group (a pair, a triplet
// and a pair; two identical runs with a tile beside them; doubled numbers beside a run); the
// one tile that keeps the group from settling into fixed runs goes.
//
// Each rule is a list of loops; a loop scans the slots with its filter and tries its rows on
// each (the written form, then the one read from the other end), so an earlier loop wins, then
// the lower slot, then the first row. Rows are written out as the rule's table has them: some
// tables' second rows are not the reflection of their first.
#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"

namespace {

enum : int8_t {
  FILTER_STANDARD,  // the usual filter, the dora guard always on
  FILTER_SAFE,      // the same, but no other seat needs the tile in place of the plan's mark
  FILTER_STRICT,    // the usual one with the best acceptance whatever the shanten mode
};

// Which veto cells a loop reads at the rule's shanten mode.
enum : int8_t {
  VETO_ALWAYS,
  VETO_IN_MODE_0,          // none at the best-acceptance pass
  VETO_SECOND_IN_MODE_1,   // the first always, the second only at the best-acceptance pass
};

struct run_row {
  yaku_case c;
  int8_t dora_single = 0;  // offset of a cell that must be a dora or the seat's red five
  int8_t live[2] = {0, 0};  // offsets of cells with a copy still unseen
};

struct run_loop {
  int8_t cond;  // 0: always; else the rule's condition number
  int8_t filter;
  int8_t veto;
  run_row rows[2];
  const char* l1;
  const char* l2;
  int8_t row_count = 2;
};

bool row_fits(int32_t t, const run_row& r, int32_t vetoes) {
  if (!yaku_case_holds(t, r.c, vetoes)) return false;
  const ai_analysis_record& a = ai_analysis;
  if (r.dora_single != 0 &&
      hai_near(a.dora_value, t, r.dora_single) <= 0 && hai_near(a.aka_held, t, r.dora_single) != 1)
    return false;
  for (int8_t k : r.live)
    if (k != 0 && hai_near(a.seen_self, t, k) >= 4) return false;
  return true;
}

int32_t vetoes_of(int8_t veto, int32_t shanten_mode) {
  switch (veto) {
    case VETO_IN_MODE_0: return shanten_mode == 0 ? YAKU_VETO_BOTH : YAKU_VETO_NONE;
    case VETO_SECOND_IN_MODE_1: return shanten_mode == 1 ? YAKU_VETO_BOTH : YAKU_VETO_FIRST;
    default: return YAKU_VETO_BOTH;
  }
}

// The loops in order; the first fit writes base + shanten_mode, its row's variant and the
// loop's lines. Returns whether a loop chose.
template <size_t N, class Cond>
bool run_loops(int32_t seat, int32_t base, int32_t shanten_mode, const run_loop (&loops)[N],
               const Cond& cond) {
  for (const run_loop& loop : loops) {
    if (loop.cond != 0 && !cond(loop.cond)) continue;
    yaku_filter f = {shanten_mode, 1};
    if (loop.filter == FILTER_SAFE) f.flags = FRAME_ANY_MARK;
    if (loop.filter == FILTER_STRICT) f.flags = FRAME_UKEIRE_ALWAYS;
    const int32_t vetoes = vetoes_of(loop.veto, shanten_mode);
    const yaku_found hit = yaku_scan(seat, f, [&](int32_t, int32_t t) -> int32_t {
      if (loop.filter == FILTER_SAFE && !yaku_kikenhai_free(seat, t)) return -1;
      for (int32_t i = 0; i < loop.row_count; i++)
        if (row_fits(t, loop.rows[i], vetoes)) return i;
      return -1;
    });
    if (!hit) continue;
    yaku_decide(seat, hit.slot, yaku_reason(base, shanten_mode), loop.rows[hit.which].c.variant,
                loop.l1, loop.l2);
    return true;
  }
  return false;
}
template <size_t N>
bool run_loops(int32_t seat, int32_t base, int32_t shanten_mode, const run_loop (&loops)[N]) {
  return run_loops(seat, base, shanten_mode, loops, [](int32_t) { return false; });
}

constexpr const char* FIX_IIPEIKOU = "　対々和系の役を狙わないのであれば、1枚落として一盃口を確定する";

// Loop 2 of rule 6020 runs only while the hand has another head candidate.
constexpr run_loop LOOPS_6020_FIRST[] = {
    {0, FILTER_STANDARD, VETO_ALWAYS,
     {{yaku_case_at(window("t-2..t+2: 0,2,[3],2,0"), 2, 8, 0, {-3, 3})}},
     "・門前、対子・刻子・対子が繋がっている形", FIX_IIPEIKOU, 1},
};
constexpr run_loop LOOPS_6020_SECOND[] = {
    {0, FILTER_STANDARD, VETO_ALWAYS,
     {{yaku_case_at(window("t-1..t+3: 0,[3],2,2,0"), 1, 7, 100, {-2, 4})},
      {yaku_case_at(window("t-3..t+1: 0,2,2,[3],0"), 3, 9, 110, {-4, 2})}},
     nullptr, FIX_IIPEIKOU},
};

constexpr const char* L4_1 = "・門前、一盃口にドラが1枚くっ付いた形、役牌が確定している";
constexpr const char* L4_2 = "　一盃口よりドラを優先、ドラを残して2順子を確定する";
constexpr const char* L5 = "・門前、一盃口に1枚くっ付いた形。一盃口を確定させる";
constexpr const char* L6_1 = "・門前、一盃口に順子と1枚くっ付いた形";
constexpr const char* L6_2 = "　不要な1枚を落として一盃口を確定し、3順子に固定してしまう";
constexpr const char* L7_1 = "・門前、一盃口に順子とドラ1枚くっ付いた形、役牌が確定";
constexpr const char* L7_2 = "　一盃口よりドラを優先する形で、3順子に固定してしまう";

// Condition 1: a value-tile set already gives the hand a yaku.
constexpr run_loop LOOPS_6030[] = {
    {1, FILTER_SAFE, VETO_IN_MODE_0,
     {{yaku_case_at(window("t-4..t+1: 0,1,2,2,[2],0"), 4, 9, 100, {-5}), -3},
      {yaku_case_at(window("t-1..t+4: 0,[2],2,2,1,0"), 1, 6, 110, {5}), 3}},
     L4_1, L4_2},
    {0, FILTER_SAFE, VETO_IN_MODE_0,
     {{yaku_case_at(window("t-1..t+4: 0,[1],2,2,2,0"), 1, 6, 0, {-2})},
      {yaku_case_at(window("t-4..t+1: 0,2,2,2,[1],0"), 4, 9, 10, {2})}},
     L5, nullptr},
    {0, FILTER_STANDARD, VETO_ALWAYS,
     {{yaku_case_at(window("t-3..t+4: 1,1,0,[1],2,2,2,0"), 5, 6, 200)},
      {yaku_case_at(window("t-4..t+3: 0,2,2,2,[1],0,1,1"), 4, 5, 210)}},
     L5, nullptr},
    {0, FILTER_STANDARD, VETO_ALWAYS,
     {{yaku_case_at(window("t-3..t+4: 0,1,1,[2],2,2,2,0"), 3, 6, 300, {-4, 5})},
      {yaku_case_at(window("t-4..t+3: 0,2,2,2,[2],1,1,0"), 4, 7, 310, {-5, 4})}},
     L6_1, L6_2},
    {1, FILTER_STANDARD, VETO_ALWAYS,
     {{yaku_case_at(window("t-6..t+1: 0,1,1,2,2,2,[2],0"), 6, 9, 320, {-7, 2})},
      {yaku_case_at(window("t-1..t+6: 0,[2],2,2,2,1,1,0"), 1, 4, 330, {-2, 7})}},
     L7_1, L7_2},
    {0, FILTER_STANDARD, VETO_ALWAYS,
     {{yaku_case_at(window("t-6..t+1: 0,2,2,2,1,1,[2],0"), 6, 9, 340, {-7, 2})},
      {yaku_case_at(window("t-1..t+6: 0,[2],1,1,2,2,2,0"), 1, 4, 350, {-2, 7})}},
     L6_1, L6_2},
};

constexpr run_loop LOOPS_6040[] = {
    {0, FILTER_STANDARD, VETO_ALWAYS,
     {{yaku_case_at(window("t-1..t+5: 0,[1|4],0,2,2,2,0"), 1, 5, 0, {-2, 6})},
      {yaku_case_at(window("t-5..t+1: 0,2,2,2,0,[1|4],0"), 5, 9, 10, {-6, 2})}},
     "・門前、一盃口に間を1つ開けて1枚くっ付いた形", "　不要な1枚を落として、一盃口を確定してしまう"},
    {0, FILTER_STANDARD, VETO_ALWAYS,
     {{yaku_case_at(window("t-2..t+5: 0,1,[2],1,2,2,2,0"), 2, 5, 100, {-3, 6})},
      {yaku_case_at(window("t-5..t+2: 0,2,2,2,1,[2],1,0"), 5, 8, 110, {-6, 3})}},
     "・門前、一盃口に順子と1枚くっ付いた形", "　不要な1枚を落として一盃口を確定し、3順子にする"},
};

// "Any count but 1" is 0|2|3|4. Condition 1: an open hand with a value-tile set; condition 2: a
// value-tile set.
constexpr run_loop LOOPS_6050[] = {
    {0, FILTER_STANDARD, VETO_ALWAYS,
     {{yaku_case_at(window("t-1..t+5: 0,[1|4],1,2,2,1,0|2|3|4"), 1, 5, 0, {-2})},
      {yaku_case_at(window("t-5..t+1: 0|2|3|4,1,2,2,1,[1|4],0"), 5, 9, 10, {-6})}},
     nullptr, nullptr},
    {1, FILTER_STANDARD, VETO_ALWAYS,
     {{yaku_case_at(window("t-4..t+2: 0,1,1,2,[2],1,0|2|3|4"), 4, 8, 20, {-5})},
      {yaku_case_at(window("t-2..t+4: 0|2|3|4,1,[2],2,1,1|4,0"), 2, 6, 30, {-3})}},
     nullptr, nullptr},
    {0, FILTER_STANDARD, VETO_ALWAYS,
     {{yaku_case_at(window("t-3..t+5: 0,1,1,[2],1,2,2,1,0"), 3, 5, 100, {-4, 6})},
      {yaku_case_at(window("t-5..t+3: 0,1,2,2,1,[2],1,1,0"), 5, 7, 110, {-6, 4})}},
     nullptr, nullptr},
    {2, FILTER_STANDARD, VETO_ALWAYS,
     {{yaku_case_at(window("t-6..t+2: 0,1,1,2,1,2,[2],1,0"), 6, 8, 120, {-7, 3})},
      {yaku_case_at(window("t-2..t+6: 0,1,[2],2,1,2,1,1,0"), 2, 4, 130, {-3, 7})}},
     nullptr, nullptr},
    {0, FILTER_STANDARD, VETO_ALWAYS,
     {{yaku_case_at(window("t-7..t+1: 0,1,2,2,1,1,1,[2],0"), 7, 9, 140, {-8, 2})},
      {yaku_case_at(window("t-1..t+7: 0,[2],1,1,1,2,2,1,0"), 1, 3, 150, {-2, 8})}},
     nullptr, nullptr},
};

// Cells marked live in the table (a copy still unseen) are listed beside each row.
constexpr run_loop LOOPS_6060[] = {
    {0, FILTER_STANDARD, VETO_SECOND_IN_MODE_1,
     {{yaku_case_at(window("t-1..t+4: 0,[1|4],1,2,2,0"), 1, 5, 0, {-2, 5}), 0, {1, 4}},
      {yaku_case_at(window("t-4..t+1: 0,2,2,1,[1|4],0"), 5, 9, 10, {2, -5}), 0, {-4, -1}}},
     nullptr, nullptr},
    {0, FILTER_STANDARD, VETO_SECOND_IN_MODE_1,
     {{yaku_case_at(window("t-1..t+6: 0,[1|4],1,2,2,0,2|3,0"), 1, 4, 100, {-2, 7}), 0, {1, 4}},
      {yaku_case_at(window("t-6..t+1: 0,2|3,0,2,2,1,[1|4],0"), 6, 9, 110, {2, -7}), 0, {-4, -1}}},
     nullptr, nullptr},
    {0, FILTER_STRICT, VETO_ALWAYS,
     {{yaku_case_at(window("t-3..t+4: 0,1,1,[2],1,2,2,0"), 3, 6, 800, {-4, 5})},
      {yaku_case_at(window("t-4..t+3: 0,2,2,1,[2],1,1,0"), 4, 7, 810, {-5, 4})}},
     nullptr, nullptr},
    {0, FILTER_STRICT, VETO_ALWAYS,
     {{yaku_case_at(window("t-6..t+1: 0,1,1,2,1,2,[2],0"), 6, 9, 820, {-7, 2})},
      {yaku_case_at(window("t-1..t+6: 0,[2],2,1,2,1,1,0"), 1, 4, 830, {-2, 7})}},
     nullptr, nullptr},
    {0, FILTER_STRICT, VETO_ALWAYS,
     {{yaku_case_at(window("t-5..t+2: 0,1,1,2,1,[2],2,0"), 5, 8, 840, {-6, 3})},
      {yaku_case_at(window("t-2..t+5: 0,2,[2],1,2,1,1,0"), 2, 5, 850, {-3, 6})}},
     nullptr, nullptr},
};

}  // namespace

void ai_rule_6020_iipeikou_pair_triplet_pair(int32_t shanten_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  if (seat_player[seat].ai_yaku == AI_YAKU_TOITOI || !yaku_closed(seat)) return;
  if (run_loops(seat, 6020, shanten_mode, LOOPS_6020_FIRST)) return;
  if (ai_analysis.toitsu_count < 1) return;
  // The second loop's lines depend on its row: the triplet at the low end, or at the high end.
  yaku_filter f = {shanten_mode, 1};
  const yaku_found hit = yaku_scan(seat, f, [](int32_t, int32_t t) -> int32_t {
    for (int32_t i = 0; i < 2; i++)
      if (row_fits(t, LOOPS_6020_SECOND[0].rows[i], YAKU_VETO_BOTH)) return i;
    return -1;
  });
  if (!hit) return;
  yaku_decide(seat, hit.slot, yaku_reason(6020, shanten_mode),
              LOOPS_6020_SECOND[0].rows[hit.which].c.variant,
              hit.which == 0 ? "・門前、刻子・対子・対子が繋がっている形、他に頭候補がある"
                             : "・門前、対子・対子・刻子が繋がっている形、他に頭候補がある",
              FIX_IIPEIKOU);
}

void ai_rule_6030_iipeikou_plus_one(int32_t shanten_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  if (seat_player[seat].ai_yaku == AI_YAKU_SOMETE || !yaku_closed(seat)) return;
  run_loops(seat, 6030, shanten_mode, LOOPS_6030,
            [](int32_t) { return ai_analysis.yakuhai_sets > 0; });
}

void ai_rule_6040_iipeikou_gap_tile(int32_t shanten_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  if (seat_player[seat].ai_yaku == AI_YAKU_SOMETE || !yaku_closed(seat)) return;
  run_loops(seat, 6040, shanten_mode, LOOPS_6040);
}

void ai_rule_6050_shape_1233(int32_t shanten_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  // Open hands and every plan included.
  run_loops(seat, 6050, shanten_mode, LOOPS_6050, [seat](int32_t cond) {
    const bool sets = ai_analysis.yakuhai_sets > 0;
    return cond == 1 ? !yaku_closed(seat) && sets : sets;
  });
}

void ai_rule_6060_shape_1122(int32_t shanten_mode, int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  // With a head to spare, or many blocks, acceptance does not decide.
  if ((a.toitsu_count == 2 && a.block_count >= 6) || a.toitsu_count >= 3 ||
      (a.toitsu_count >= 2 && a.shanten_best == 1))
    shanten_mode = SHANTEN_MODE_KEEP;
  if (!yaku_closed(seat)) return;
  if (situation_mode == 1 && a.block_count <= 5) return;
  if (a.block_count >= 5 && a.toitsu_count == 1) {
    // 1,1,2,2,3,4 with no 5 or 6: a 2 goes (mirrored 6,7,8,8,9,9: an 8).
    static constexpr yaku_shape_row ROWS[] = {
        {0, shape("2 2 1 1 0 0 any any any"), 2, SHANTEN_MODE_KEEP, 1, 900},
    };
    if (yaku_shape_chain(seat, {6060, 0, SHANTEN_MODE_KEEP, 1}, ROWS) >= 0) return;
  }
  run_loops(seat, 6060, shanten_mode, LOOPS_6060);
}
