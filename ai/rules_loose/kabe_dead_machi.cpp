// Rule 120: number tiles that can no longer make a good block: an edge tile behind a wall
// (every copy of a neighbour visible), a tile whose only wait is dead, an iipeikou shape whose
// wait is dead, and an edge penchan or edge kanchan whose wait has only one or two copies left.
// Situation 1 may rework a tenpai choice that has no sure yaku; situation 2 acts with or
// without an earlier choice when the hand has more than five blocks.
#include <array>
#include <iterator>

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_loose/rules_loose.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

constexpr int32_t OFFSETS_MAX = 3;

// One row of the table: its shape (counts around t, its rank and its code), the tiles whose
// copies are all visible to make the wall (any of them), the wait whose known copies decide,
// the tiles that may not be a dora, and the shapes that refuse the row at k 3 or below.
struct row {
  int8_t pass;
  frame_case c;
  int8_t wall[OFFSETS_MAX];  // 0 = none
  int8_t wait;               // 0 = none; seen_self there must be 4 (passes 8-9: k)
  int8_t plain[2];           // offsets that may not be a dora, 0 included when listed
  int8_t plain_n;
  count_window refuse[2];
  int8_t refuse_n;
  int8_t refuse_red;  // with the guard, the red five is refused too
  int8_t danger;      // the danger line follows
  const char* line;
  const char* line_k3;
  const char* line_k2;
};

constexpr row mirror_row(const row& r, int16_t code, const char* line, const char* line_k3 = nullptr,
                         const char* line_k2 = nullptr) {
  row m = r;
  m.c = mirror_case(r.c, code);
  for (int8_t& w : m.wall) w = static_cast<int8_t>(-w);
  m.wait = static_cast<int8_t>(-r.wait);
  for (int8_t& p : m.plain) p = static_cast<int8_t>(-p);
  for (int32_t i = 0; i < r.refuse_n; i++) m.refuse[i] = mirror(r.refuse[i]);
  m.line = line;
  m.line_k3 = line_k3;
  m.line_k2 = line_k2;
  return m;
}

constexpr count_window NONE = window("any");

constexpr row wall_row(int8_t pass, frame_case c, int8_t w0, int8_t w1, int8_t w2,
                       const char* line) {
  return {pass, c, {w0, w1, w2}, 0, {}, 0, {NONE, NONE}, 0, 0, 0, line, nullptr, nullptr};
}
constexpr row wait_row(int8_t pass, frame_case c, int8_t wait, bool danger, const char* line) {
  return {pass, c, {}, wait, {}, 0, {NONE, NONE}, 0, 0, danger ? int8_t{1} : int8_t{0}, line,
          nullptr, nullptr};
}

// The row's counts around t at ranks rank_lo-rank_hi, and its code.
constexpr frame_case at(count_window w, int8_t rank_lo, int8_t rank_hi, int16_t code) {
  return {w, rank_lo, rank_hi, FRAME_VETO_NONE, code};
}

// Row 1: a lone 1 (the 2 not held) behind a wall of 2s or 3s.
constexpr row R1 = wall_row(1, at(window("from t: [1], 0"), 1, 1, 910), 1, 2, 0,
                            "・1枚所持の1。壁があるため、順子にならないので捨ててしまう");
// Row 3: a lone 2 (1, 3 and 4 not held) with a wall of 1s, 3s or 4s.
constexpr row R3 = wall_row(2, at(window("from t-1: 0, [1], 0, 0"), 2, 2, 920), -1, 1, 2,
                            "・1枚所持の2。壁があるため、順子にしにくいので捨ててしまう");
// Row 5: a lone 3-7 beside a wall; with the guard the red five is refused too.
constexpr row R5 = [] {
  row r = wall_row(3, at(window("from t-2: 0, 0, [1], 0, 0"), 3, 7, 950), -1, 1, 0,
                   "・隣に壁があるため、順子にしにくいので捨ててしまう");
  r.refuse_red = 1;
  return r;
}();
// Rows 6 and 7: the 1 (with or without a 2) or the 2 (without a 3) whose 3 is all known.
constexpr row R6 = wait_row(4, at(window("from t: [1|4], any, 0"), 1, 1, 10), 2, true,
                            "・3の待ち牌がないので、1を捨ててしまう");
constexpr row R7 = wait_row(4, at(window("from t: [1|4], 0"), 2, 2, 20), 1, true,
                            "・3の待ち牌がないので、2を捨ててしまう");
// Row 10: 1 1 2 2 3 whose 3 is all known: the penchan part goes.
constexpr const char* IIPEIKOU_PENCHAN = "・待ち牌がないので、一盃口はあきらめペンチャン部分を落とす";
constexpr row R10 = wait_row(5, at(window("from t-1: 2, [2], 1"), 2, 2, 120), 1, false,
                             IIPEIKOU_PENCHAN);
// Row 12: a 1 whose 2 is all known and not held.
constexpr row R12 = wait_row(6, at(window("from t: [1|4], 0"), 1, 1, 210), 1, true,
                             "・2の待ち牌がないので、1を捨ててしまう");
// Row 14: 1 1 2 3 3 whose 2 is all known: the kanchan part goes.
constexpr const char* IIPEIKOU_KANCHAN = "・待ち牌がないので、一盃口はあきらめ、カンチャン部分を落とす";
constexpr row R14 = wait_row(7, at(window("from t-2: 2, 1, [2], 0, 0"), 3, 3, 330), -1,
                             false, IIPEIKOU_KANCHAN);
// Row 16: the penchan 1 2 whose 3 has k copies known; neither tile a dora.
constexpr row R16 = {8, at(window("from t: [1|4], 1|4, 0"), 1, 1, 410), {}, 2, {0, 1}, 2,
                     {NONE, NONE}, 0, 0, 0, nullptr,
                     "・3の待ち牌が残り1枚しかないので、ペンチャンを落としてしまう",
                     "・3の待ち牌が残り2枚なので、ペンチャンを落としてしまう"};
// Row 18: the edge kanchan 1 3 whose 2 has k copies known; neither tile a dora; at k 3 or
// below refused by a lone 5 beside it or by 3 3 4 5 5.
constexpr row R18 = {9, at(window("from t: [1|4], 0, 1+"), 1, 1, 510), {}, 1, {0, 2}, 2,
                     {window("from t+3: 0, 1, 0, 0"), window("from t+2: 2, 1, 2, 0, 0")}, 2, 0, 0,
                     nullptr, "・2の待ち牌が残り1枚しかないので、1を落としてしまう",
                     "・2の待ち牌が残り2枚なので、1を落としてしまう"};

// The table in its order; rows of one pass test different ranks.
constexpr row ROWS[] = {
    R1,
    mirror_row(R1, 990, "・1枚所持の9。壁があるため、順子にならないので捨ててしまう"),
    R3,
    // The mirror of row 3 writes 920 as well.
    mirror_row(R3, 920, "・1枚所持の8。壁があるため、順子にしにくいので捨ててしまう"),
    R5,
    R6,
    R7,
    mirror_row(R7, 80, "・7の待ち牌がないので、8を捨ててしまう"),
    mirror_row(R6, 90, "・7の待ち牌がないので、9を捨ててしまう"),
    R10,
    mirror_row(R10, 180, IIPEIKOU_PENCHAN),
    R12,
    mirror_row(R12, 290, "・8の待ち牌がないので、9を捨ててしまう"),
    R14,
    mirror_row(R14, 370, IIPEIKOU_KANCHAN),
    R16,
    mirror_row(R16, 490, nullptr, "・7の待ち牌が残り1枚しかないので、ペンチャンを落としてしまう",
               "・7の待ち牌が残り2枚なので、ペンチャンを落としてしまう"),
    R18,
    mirror_row(R18, 590, nullptr, "・8の待ち牌が残り1枚しかないので、9を落としてしまう",
               "・8の待ち牌が残り2枚なので、9を落としてしまう"),
};

// The row, whose case holds at t, holds for t with k known copies of its wait (4 in passes
// 1-7).
bool row_holds(const row& r, int32_t t, int32_t k) {
  if (r.wall[0] != 0) {
    bool wall = false;
    for (int8_t w : r.wall)
      if (w != 0 && hai_near(seen_public, t, w) == 4) wall = true;
    if (!wall) return false;
  }
  if (r.wait != 0 && hai_near(ai_analysis.seen_self, t, r.wait) != k) return false;
  for (int32_t i = 0; i < r.plain_n; i++)
    if (hai_near(ai_analysis.dora_value, t, r.plain[i]) != 0) return false;
  if (k <= 3)
    for (int32_t i = 0; i < r.refuse_n; i++)
      if (window_holds(ai_analysis.tehai_count, t, r.refuse[i])) return false;
  return true;
}

const char* const DANGER_WIDE = "　単騎やシャンポンで待たれている可能性はある";
const char* const DANGER_LOW = "　低いながらも単騎で待たれている可能性はある";

// The rows of pass p are ROWS[PASS_FIRST[p]] up to ROWS[PASS_FIRST[p + 1]] (the table is in
// pass order).
constexpr int32_t PASSES = 9;
static_assert([] {
  for (size_t i = 1; i < std::size(ROWS); i++)
    if (ROWS[i].pass < ROWS[i - 1].pass || ROWS[i].pass > PASSES) return false;
  return true;
}());
constexpr std::array<int32_t, PASSES + 2> PASS_FIRST = [] {
  std::array<int32_t, PASSES + 2> first{};
  int32_t i = 0;
  for (int32_t p = 1; p <= PASSES + 1; p++) {
    while (i < static_cast<int32_t>(std::size(ROWS)) && ROWS[i].pass < p) i++;
    first[p] = i;
  }
  return first;
}();

// One pass over the slots with the rows of pass `pass`, in table order for each slot.
bool run_pass(int32_t seat, int32_t pass, int32_t k, int32_t dora_guard, int32_t situation_mode) {
  // Where each row's case holds; a pass none of whose cases holds anywhere takes nothing.
  uint64_t held[std::size(ROWS)] = {};
  uint64_t any = 0;
  for (int32_t i = PASS_FIRST[pass]; i < PASS_FIRST[pass + 1]; i++)
    any |= held[i] = frame_case_tiles(seat, ROWS[i].c);
  if (any == 0) return false;
  const tehai& h = seat_tehai[seat];
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    const int32_t t = h.hai[slot];
    if (!is_tile_code(t) || t > 30) continue;
    const int32_t rank = t % 10;
    for (int32_t i = PASS_FIRST[pass]; i < PASS_FIRST[pass + 1]; i++) {
      const row& r = ROWS[i];
      if (rank < r.c.rank_lo || rank > r.c.rank_hi || ((held[i] >> t) & 1) == 0) continue;
      const int32_t flags =
          FRAME_NO_SHANTEN | FRAME_UKEIRE_NEVER | (r.refuse_red != 0 ? 0 : FRAME_GUARD_DORA_ONLY);
      if (!frame_candidate(seat, slot, 0, dora_guard, 5, flags) || !row_holds(r, t, k)) continue;
      frame_decide(seat, slot, 120, situation_mode * 1000 + dora_guard + r.c.sub);
      if (pass >= 8) {
        frame_explain(seat, k == 3 ? r.line_k3 : (k == 2 ? r.line_k2 : nullptr));
      } else {
        frame_explain(seat, r.line, r.danger != 0 ? (seen_public[t] <= 1 ? DANGER_WIDE : DANGER_LOW)
                                                  : nullptr);
      }
      return true;
    }
  }
  return false;
}

}  // namespace

void ai_rule_120_kabe_dead_machi(int32_t dora_guard, int32_t seen_threshold,
                                 int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  const int32_t turn = seat_kawa[seat].count;

  if (seen_threshold == 2 &&
      (turn >= 12 || p.naki_open > 0 || a.yakuhai_sets >= 1 ||
       (rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO) || p.ai_yaku == AI_YAKU_SOMETE))
    return;
  // Situation 0 never runs over a choice (the schedule sees to it); 1 and 2 may.
  if (ai_reason == AI_REASON_TENPAI && seen_threshold < 4) return;
  if (frame_pair_plan(seat) || p.ai_yaku == AI_YAKU_KOKUSHI) return;
  if (p.ai_yaku == AI_YAKU_CHANTA && p.naki_open > 0 && a.block_count <= 5 && seen_threshold < 4)
    return;
  if (p.ai_flag / 10 == 1 || p.ai_flag == 20 || turn >= 15) return;
  if (situation_mode == 1) {
    // Only over a tenpai choice without a yaku on every wait; a cheap one only at threshold 3+.
    if (ai_reason != AI_REASON_TENPAI || ai_tenpai_table[0].yaku_state == 2) return;
    if (ai_tenpai_table[0].han_max >= 2 && seen_threshold <= 2) return;
  }
  if (situation_mode == 2 && a.block_count_raw <= 5) return;

  for (int32_t pass = 1; pass <= 7; pass++)
    if (run_pass(seat, pass, 4, dora_guard, situation_mode)) return;
  if (a.block_count <= 4 || seen_threshold == 4) return;
  for (int32_t k = 4; k >= seen_threshold; k--) {
    if (run_pass(seat, 8, k, dora_guard, situation_mode)) return;
    if (run_pass(seat, 9, k, dora_guard, situation_mode)) return;
  }
}
