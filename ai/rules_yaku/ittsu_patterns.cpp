// Rules 21010 and 21230: whole-suit shapes of a long suit that hold most of 1 to 9, read by the
// shape matcher: which tile keeps the pure straight (or the better hand) in reach, which shapes
// give the straight up, and the 1 2 / 4 5 6 / 7 _ 9 suit that drops its edge wait.
#include "ai/rules_yaku/rules_yaku.h"

#include <array>
#include <iterator>

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// A number suit with more than n concealed tiles.
bool suit_longer_than(int32_t n) {
  for (int32_t s = 0; s < 3; s++)
    if (ai_analysis.suit_count[s] > n) return true;
  return false;
}

// Row conditions (T pairs, B blocks, N shanten, Y terminals and honours in hand and melds).
enum : int8_t {
  ITTSU_T3 = 1,     // the straight plan, T >= 3
  ITTSU_T2,         // the straight plan, T >= 2
  T1,               // T >= 1
  T2,               // T >= 2
  T3,               // T >= 3
  T_IS_2,           // T = 2
  B6,               // B >= 6
  B5_T2,            // B <= 5, T >= 2
  B_IS_6_T_IS_1,    // B = 6, T = 1
  N1,               // N = 1
  N1_T0,            // N = 1, T = 0
  LAST_YAOCHUU,     // T = 1, N = 1, Y = 1
  NOT_LAST_YAOCHUU, // T = 1, N = 1, Y != 1
  KUITAN_PAIR,      // T = 1, two terminals or honours in hand, open tanyao played
};
constexpr int8_t A = YAKU_ARG;  // the rule's own shanten_mode or dora_guard

// Rows 1-44. Columns: condition, shape, discard rank, shanten, guard, variant, may-discard.
constexpr yaku_shape_row FIRST_ROWS[] = {
    {ITTSU_T3, shape("2 1 1 1 0 1 1 1 1"), 1, A, A, 0, 1},
    {ITTSU_T3, shape("1 2 1 1 0 1 1 1 1"), 2, A, A, 20, 1},
    {ITTSU_T3, shape("1 1 1 2 0 1 1 1 1"), 4, A, A, 40, 1},
    {ITTSU_T2, shape("2 0 2 1 1 1 1 0 1"), 3, A, A, 60, 1},
    {0, shape("1 1 1 1 2 1 2 0 1"), 5, 0, A, 40, 1},
    {0, shape("2 1 1 1 1 2 0 1 0"), 1, A, A, 40, 1},
    {0, shape("1 2 1 1 2 0 1 1 0"), 2, A, A, 700, 1},
    {T2, shape("1 0 1 2 1 1 2 1 1"), 7, 0, A, 700, 1},
    {0, shape("1 2 0 2 1 1 0 1 1"), 4, A, A, 700, 1},
    {0, shape("2 1 0 2 1 1 0 1 1"), 4, A, A, 700, 1},
    {0, shape("2 1 0 1 1 1 3 1 1"), 1, A, A, 700, 1},
    {0, shape("1 2 0 2 1 1 1 1 1"), 4, A, A, 720, 1},
    {0, shape("2 2 1 1 1 2 1 0 0"), 2, A, A, 0, 1},
    {0, shape("2 2 1 1 1 2 1 0 0"), 6, 0, A, 20, 1},
    {0, shape("1 1 0 2 1 1 0 2 1"), 4, A, A, 0, 1},
    {0, shape("1 1 0 2 1 1 0 1 2"), 4, A, A, 0, 1},
    {T1, shape("1 1 0 2 1 1 0 1 1"), 4, A, A, 80, 1},
    {T1, shape("2 1 2 1 1 1 1 0 1"), 1, 0, A, 80, 1},
    {0, shape("1 1 2 0 1 3 0 1 1"), 3, A, A, 500, 1},
    {0, shape("1 1 2 0 1 2 1 1 1"), 3, A, A, 520, 1},
    {T2, shape("2 1 1 1 1 2 1 0 0"), 1, A, A, 760, 1},
    {T2, shape("0 2 1 1 1 1 2 1 0"), 2, A, A, 740, 1},
    {T3, shape("2 1 0 2 1 1 1 1 0"), 4, 0, A, 200, 1},
    {T3, shape("1 2 0 2 1 1 1 1 0"), 4, 0, A, 220, 1},
    {B6, shape("1 2 1 2 1 1 1 1 0"), 2, A, A, 780, 1},
    {B6, shape("1 2 1 2 1 1 1 1 0"), 4, A, A, 780, 1},
    {B5_T2, shape("1 1 1 2 1 0 1 1 any"), 4, A, A, 780, 1},
    {B5_T2, shape("1 1 1 1 2 0 1 1 any"), 5, A, A, 780, 1},
    {0, shape("1 2 1 2 1 1 2 1 0"), 2, A, A, 780, 1},
    {B_IS_6_T_IS_1, shape("2 0 1 1 2 1 1 1 1"), 5, A, A, 500, 1},
    {B6, shape("1 1 1 2 2 0 1 1 1"), 4, A, A, 540, 1},
    {B6, shape("1 1 1 2 2 0 1 1 1"), 5, A, A, 540, 1},
    {B6, shape("2 0 2 1 1 1 2 0 0"), 7, A, A, 560, 1},
    {B6, shape("0 2 0 2 1 1 1 2 0"), 8, A, A, 560, 1},
    {B6, shape("0 0 2 0 2 1 1 1 2"), 9, A, A, 560, 1},
    {T2, shape("2 1 1 1 2 1 0 1 0"), 5, 0, A, 180, 0},
    {T2, shape("2 1 0 1 0 1 2 1 1"), 1, 0, A, 80, 1},
    {T3, shape("1 2 0 1 2 0 1 1 1"), 5, 0, A, 400, 1},
    {T3, shape("1 2 0 2 1 0 1 1 1"), 4, 0, A, 420, 1},
    {T3, shape("2 1 0 1 2 0 1 1 1"), 5, 0, A, 440, 1},
    {T3, shape("2 1 0 2 1 0 1 1 1"), 4, 0, A, 460, 1},
    {T3, shape("0 1 1 1 2 1 0 1 2"), 5, 0, A, 100, 1},
    {T2, shape("0 1 1 1 2 1 0 2 1"), 5, 0, A, 120, 1},
    {T2, shape("0 1 1 1 2 1 0 2 1"), 2, 0, A, 160, 0},
};
// Row 42 keeps the straight in reach and fixes a three-sided wait; only it explains itself.
constexpr int32_t THREE_SIDED_ROW = 41;

// Rows 45-60 (rows 57 and 58-59 exclude each other by their conditions; row 57 lets a dora go).
constexpr yaku_shape_row LATER_ROWS[] = {
    {0, shape("1 0 1 1 1 1 1 2 0"), 1, A, A, 720, 0},
    {N1, shape("1 1 1 1 0 2 1 1 1"), 1, 1, A, 780, 0},
    {N1, shape("1 1 1 1 0 2 1 1 1"), 4, 1, A, 780, 0},
    {N1_T0, shape("1 0 1 1 2 1 1 1 1"), 1, A, A, 760, 0},
    {N1, shape("1 2 2 1 1 0 1 2 0"), 5, A, A, 800, 1},
    {N1, shape("1 2 2 1 1 0 1 2 0"), 2, A, A, 800, 1},
    {N1, shape("1 2 2 1 1 0 2 1 0"), 5, A, A, 800, 1},
    {N1, shape("1 2 2 1 1 0 2 1 0"), 2, A, A, 800, 1},
    {T_IS_2, shape("1 2 0 1 2 0 1 1 1"), 1, 0, A, 300, 1},
    {T_IS_2, shape("1 2 0 2 1 0 1 1 1"), 1, 0, A, 320, 1},
    {T_IS_2, shape("2 1 0 1 2 0 1 1 1"), 2, 0, A, 340, 1},
    {T_IS_2, shape("2 1 0 2 1 0 1 1 1"), 2, 0, A, 360, 1},
    {LAST_YAOCHUU, shape("1 1 1 1 2 1 1 1 0"), 1, A, 0, 740, 0},
    {NOT_LAST_YAOCHUU, shape("1 1 1 1 2 1 1 1 0"), 1, A, A, 740, 0},
    {NOT_LAST_YAOCHUU, shape("1 1 1 1 2 1 1 1 0"), 4, A, A, 740, 0},
    {KUITAN_PAIR, shape("1 1 1 2 1 1 0 2 1"), 1, A, A, 600, 0},
};

// Shapes in which the straight costs too much: with two pairs the first rank goes at the best
// acceptance, otherwise the second at the best shanten. The plan's marks are not read.
struct give_up_record {
  shape_vector shape;
  int8_t pos_two_pairs;
  int8_t pos_other;
  int16_t variant;
};
constexpr give_up_record GIVE_UP[] = {
    {shape("1 2 0 2 1 1 1 1 0"), 1, 4, 1000},
    {shape("2 1 0 2 1 1 1 1 0"), 2, 4, 1020},
    {shape("1 2 0 1 2 1 1 1 0"), 1, 5, 1040},
    {shape("2 1 0 1 2 1 1 1 0"), 2, 5, 1060},
    {shape("1 2 0 1 1 1 2 1 0"), 1, 7, 1080},
    {shape("2 1 0 1 1 1 2 1 0"), 2, 7, 1100},
    {shape("1 2 0 1 1 1 1 2 0"), 1, 8, 1120},
    {shape("2 1 0 1 1 1 1 2 0"), 2, 8, 1140},
    {shape("0 1 2 0 2 1 1 1 1"), 2, 3, 1160},
    {shape("0 2 1 0 2 1 1 1 1"), 3, 2, 1180},
    {shape("0 1 2 0 1 2 1 1 1"), 2, 3, 1200},
    {shape("0 2 1 0 1 2 1 1 1"), 3, 2, 1220},
    {shape("0 1 2 0 1 1 1 2 1"), 2, 3, 1240},
    {shape("0 2 1 0 1 1 1 2 1"), 3, 2, 1260},
    {shape("0 1 2 0 1 1 1 1 2"), 2, 3, 1280},
    {shape("0 2 1 0 1 1 1 1 2"), 3, 2, 1300},
    {shape("1 1 1 1 2 0 2 1 0"), 1, 7, 1320},
    {shape("1 1 1 1 2 0 1 2 0"), 1, 8, 1340},
    {shape("1 1 1 2 1 0 2 1 0"), 1, 7, 1360},
    {shape("1 1 1 2 1 0 1 2 0"), 1, 8, 1380},
    {shape("1 2 1 1 1 0 2 1 0"), 1, 2, 1400},
    {shape("1 2 1 1 1 0 1 2 0"), 1, 2, 1420},
    {shape("2 1 1 1 1 0 2 1 0"), 2, 1, 1440},
    {shape("2 1 1 1 1 0 1 2 0"), 2, 1, 1460},
};
constexpr int32_t GIVE_UP_COUNT = static_cast<int32_t>(std::size(GIVE_UP));

// The give-up records as shape rows: with two pairs (first rank, best acceptance) or not
// (second rank, best shanten); the rule's dora_guard, plan marks aside.
consteval std::array<yaku_shape_row, GIVE_UP_COUNT> give_up_rows(bool two_pairs) {
  std::array<yaku_shape_row, GIVE_UP_COUNT> rows{};
  for (int32_t i = 0; i < GIVE_UP_COUNT; i++) {
    const give_up_record& r = GIVE_UP[i];
    rows[i] = {0, r.shape, two_pairs ? r.pos_two_pairs : r.pos_other,
               static_cast<int8_t>(two_pairs ? SHANTEN_MODE_BEST_UKEIRE : SHANTEN_MODE_KEEP), A,
               r.variant, 0};
  }
  return rows;
}
constexpr std::array<yaku_shape_row, GIVE_UP_COUNT> GIVE_UP_TWO_PAIRS = give_up_rows(true);
constexpr std::array<yaku_shape_row, GIVE_UP_COUNT> GIVE_UP_OTHER = give_up_rows(false);

}  // namespace

void ai_rule_21010_ittsu_patterns(int32_t shanten_mode, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (p.ai_yaku == AI_YAKU_SOMETE || !suit_longer_than(6)) return;

  const int32_t t = a.toitsu_count, b = a.block_count, n = a.shanten_best;
  const int32_t y = a.yaochuu_count + a.yaochuu_naki;
  const bool straight = p.ai_yaku == AI_YAKU_ITTSU;
  auto row_holds = [&](int32_t cond) {
    switch (cond) {
      case ITTSU_T3: return straight && t >= 3;
      case ITTSU_T2: return straight && t >= 2;
      case T1: return t >= 1;
      case T2: return t >= 2;
      case T3: return t >= 3;
      case T_IS_2: return t == 2;
      case B6: return b >= 6;
      case B5_T2: return b <= 5 && t >= 2;
      case B_IS_6_T_IS_1: return b == 6 && t == 1;
      case N1: return n == 1;
      case N1_T0: return n == 1 && t == 0;
      case LAST_YAOCHUU: return t == 1 && n == 1 && y == 1;
      case NOT_LAST_YAOCHUU: return t == 1 && n == 1 && y != 1;
      case KUITAN_PAIR: return t == 1 && a.yaochuu_count == 2 && rule.kuitan == 1;
      default: return false;
    }
  };

  const yaku_chain chain = {21010, 0, shanten_mode, dora_guard};
  const int32_t first = yaku_shape_chain(seat, chain, FIRST_ROWS, row_holds);
  if (first >= 0) {
    if (first == THREE_SIDED_ROW)
      yaku_explain(seat, "・一気通貫を狙える形は残し、3面待ちを確定させる");
    return;
  }
  // A far single says the suit's shape is not what the later rows read.
  if (a.shape_single_far >= 1) return;
  if (yaku_shape_chain(seat, chain, LATER_ROWS, row_holds) >= 0) return;

  if (!straight) return;
  if (yaku_shape_chain(seat, chain, t == 2 ? GIVE_UP_TWO_PAIRS : GIVE_UP_OTHER) >= 0)
    yaku_explain(seat, "・一気通貫を狙うと牌効率が悪いので、一気通貫はあきらめる");
}

void ai_rule_21230_ittsu_give_up_penchan(int32_t shanten_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  if (seat_player[seat].naki_count > 0) return;
  const int32_t* n = ai_analysis.tehai_count;
  if (n[1] + n[9] + n[11] + n[19] + n[21] + n[29] == 0 || !suit_longer_than(6)) return;
  // The edge wait 1 2, the run 4 5 6 and the closed wait 7 _ 9 (mirrored: 1 _ 3, 4 5 6, 8 9).
  static constexpr shape_vector PENCHAN_RUN_KANCHAN = shape("1 1 0 1 1 1 1 0 1");
  if (ai_shape_match(seat, shanten_mode, 1, 1, 21230, 0, PENCHAN_RUN_KANCHAN, 1) == 1)
    yaku_explain(seat, "・同種色牌7枚、ペンチャン＋456の順子＋カンチャンの形",
                 "　一気通貫をあきらめ、ペンチャンを落としていく");
}
