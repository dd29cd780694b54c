// Rules 4110, 4150 and 4160: an open hand aiming at tanyao picks the tile to drop from fixed
// count patterns of one suit: around its 2s and 8s and its red or dora fives, the 2344 (6678)
// pattern and the 233345 (567778) pattern.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/policy/policy.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"

namespace {

// The common gate: an open tanyao plan that is not playing for a formal tenpai.
bool open_tanyao(int32_t seat) {
  const player& p = seat_player[seat];
  return p.ai_flag != AI_FLAG_KEISHIKI_TENPAI && !yaku_closed(seat) &&
         p.ai_yaku == AI_YAKU_TANYAO;
}

enum : int8_t { C_SIX_BLOCKS = 1 };
constexpr yaku_shape_row FIRST_ROW[] = {
    {0, shape("0 1 1 0 1 0 0 any any"), 2, 0, 1, 0},
};
constexpr yaku_shape_row ROWS[] = {
    {0, shape("0 1 1 0 1 0 1 1 0"), 2, 0, 1, 100},
    {0, shape("0 1 1 1 1 0 1 1 0"), 8, 0, 1, 120},
    {0, shape("0 1 1 0 2 1 1 0 any"), 2, 0, 1, 200},
    {0, shape("0 1 1 0 1 1 1 1 any"), 2, 0, 1, 300},
    {0, shape("0 1 1 0 1 3 0 any any"), 2, 0, 1, 500},
    {0, shape("0 1 1 0 1 0 3 0 any"), 2, 0, 1, 500},
    {C_SIX_BLOCKS, shape("0 1 2 0 1 0 0 any any"), 2, 0, 1, 600},
    {C_SIX_BLOCKS, shape("0 1 1 0 1 0 1 any any"), 2, 0, 1, 620},
    {C_SIX_BLOCKS, shape("0 1 1 0 1 2 0 0 any"), 2, 0, 1, 400},
};

// 2 3 _ 5 and 5 _ 7 8 with nothing else near.
constexpr count_window TWO_THREE_FIVE = window("ranks 1-7: 0 1 1 0 1 0 0");
constexpr count_window FIVE_SEVEN_EIGHT = window("ranks 3-9: 0 0 1 0 1 1 0");

// The 3 of 2 3 3 4 5 _ 7 (mirrored: the 7 of 3 _ 5 6 7 7 8).
constexpr yaku_case PAIR_RUN = {window("ranks 1-9: 0 1 2 1 1 0 1 0 0"), 3, 700};
constexpr yaku_case PAIR_RUN_CASES[] = {PAIR_RUN, yaku_mirror(PAIR_RUN, 710)};

}  // namespace

void ai_rule_4110_kuitan_dora_shapes() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS || !open_tanyao(seat)) return;
  const ai_analysis_record& a = ai_analysis;
  if (a.yaochuu_naki > 0) return;
  // A lone 2, 3, 7 or 8 goes first by other rules.
  if (hand_shows(a.tehai_count, window("0 1 0 0 at 1-4, or mirrored")) ||
      hand_shows(a.tehai_count, window("0 0 1 0 0 at 1-5, or mirrored")))
    return;

  const yaku_chain chain = {4110, 0, 0, 1};
  if (yaku_shape_chain(seat, chain, FIRST_ROW) >= 0) return;

  // A dora 2 (8) with three copies in sight: a dead end beside a red or dora five.
  const tehai& h = seat_tehai[seat];
  yaku_found hit = yaku_scan(seat, {SHANTEN_MODE_KEEP, 0}, [&](int32_t, int32_t t) -> int32_t {
    if (a.dora_value[t] == 0 || seen_public[t] != 3) return -1;
    const int32_t s = t / 10;
    if (t % 10 == 2 && suit_shows_from(a.tehai_count, s, 1, TWO_THREE_FIVE) &&
        suit_rank(a.aka_held, s, 5) == 1)
      return 20;
    if (t % 10 == 8 && suit_shows_from(a.tehai_count, s, 3, FIVE_SEVEN_EIGHT) &&
        suit_rank(a.dora_value, s, 5) > 0)
      return 30;
    return -1;
  });
  if (hit) {
    yaku_decide(seat, hit.slot, 4110, hit.which);
    return;
  }
  // The red five itself, beside a dora 2 (8) that keeps the shape.
  hit = yaku_scan(seat, {SHANTEN_MODE_KEEP, 0}, [&](int32_t slot, int32_t t) -> int32_t {
    if (t % 10 != 5 || a.dora_value[t] != 0 || h.aka[slot] != 1) return -1;
    const int32_t s = t / 10;
    if (suit_shows_from(a.tehai_count, s, 1, TWO_THREE_FIVE) && suit_rank(a.dora_value, s, 2) > 0)
      return 40;
    if (suit_shows_from(a.tehai_count, s, 3, FIVE_SEVEN_EIGHT) && suit_rank(a.dora_value, s, 8) > 0)
      return 50;
    return -1;
  });
  if (hit) {
    yaku_decide(seat, hit.slot, 4110, hit.which);
    return;
  }

  if (yaku_shape_chain(seat, chain, ROWS, [&](int32_t) { return a.block_count >= 6; }) >= 0)
    return;

  // The pair's inner neighbour is dead, or the far tile no more alive than it.
  const yaku_filter best = {SHANTEN_MODE_BEST_UKEIRE, 1, FRAME_GUARD_DORA_ONLY};
  hit = yaku_scan_cases(seat, best, PAIR_RUN_CASES, [&](int32_t, int32_t t, int32_t which) {
    const int32_t in = which == 0 ? 1 : -1;
    const int32_t inner = hai_near(a.seen_self, t, in);
    if (inner == 4) return false;
    return hai_near(a.dora_value, t, in) > 0 || hai_near(a.seen_self, t, 3 * in) > inner;
  });
  if (hit) yaku_decide(seat, hit.slot, 4110, PAIR_RUN_CASES[hit.which].variant);
}

namespace {

constexpr yaku_shape_row SHAPE_2344_WIDE[] = {
    {0, shape("0 1 1 2 0 1 1 0 any"), 4, YAKU_ARG, YAKU_ARG, 100},
};
constexpr yaku_shape_row SHAPE_2344[] = {
    {0, shape("0 1 1 2 0 0 any any any"), 4, YAKU_ARG, YAKU_ARG, 0},
    {0, shape("0 1 1 2 0 1 1 1 0"), 4, YAKU_ARG, YAKU_ARG, 200},
};
constexpr yaku_shape_row SHAPE_233345[] = {
    {0, shape("0 1 3 1 1 0 0 any any"), 2, YAKU_ARG, YAKU_ARG, 0},
};

}  // namespace

void ai_rule_4150_kuitan_shape_2344(int32_t shanten_mode, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS || !open_tanyao(seat)) return;
  const yaku_chain chain = {4150, 0, shanten_mode, dora_guard};
  constexpr const char* HEAD = "・2344(6678)の形、食いタン狙いなので、1(9)は受け入れにはならない";
  if (yaku_shape_chain(seat, chain, SHAPE_2344_WIDE) >= 0) {
    yaku_explain(seat, HEAD, "　3(7)をチーすれば両面待ちが作れるが、67(34)の両面待ちと",
                 "　受け入れ箇所が1つ被るので、4(6)を残しておく価値は低い");
    return;
  }
  if (ai_analysis.block_count < 5) return;
  if (yaku_shape_chain(seat, chain, SHAPE_2344) >= 0)
    yaku_explain(seat, HEAD, "　3(7)をチーすれば両面待ちが作れるので、ブロックが少ないうちは残す");
}

void ai_rule_4160_kuitan_shape_233345(int32_t shanten_mode, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS || !open_tanyao(seat)) return;
  if (ai_analysis.block_count <= 4) return;
  const yaku_chain chain = {4160, 0, shanten_mode, dora_guard};
  if (yaku_shape_chain(seat, chain, SHAPE_233345) >= 0)
    yaku_explain(seat, "・233345(567778)の形、5ブロック以上、食いタン狙い",
                 "　4(6)をチーすれば両面待ちは作れるが、2(8)を捨ててしまって",
                 "　ここより他の個所を広くしていった方が、効率が良くなることが多い");
}
