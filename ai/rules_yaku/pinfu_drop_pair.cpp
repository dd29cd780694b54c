// Rule 5040: a closed one-shanten hand of exactly two runs, two ryanmen and two pairs keeps one
// pair as the head and breaks the other, so that both ryanmen stay open for pinfu.
#include <array>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/pinfu_blocks.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"

namespace {

constexpr const char* PAIR_LINE = "・イーシャンテン、対子を落とせば平和が狙える";
constexpr const char* ACCEPTANCE_NOTE = "　待ち牌数が多い牌よりも、平和を考慮して捨てる";

int32_t rank_of(int32_t t) { return t % 10; }  // honours too: east 1 .. red 7; a blank pair 0

int32_t first_slot_of(int32_t seat, int32_t t) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (t != 0 && seat_tehai[seat].hai[i] == t) return i;
  return -1;
}

// The record, the stage's first line, then the acceptance note when the slot gives up the best
// acceptance.
void write(int32_t seat, int32_t slot, int32_t reason, int32_t sub, const char* line) {
  yaku_decide(seat, slot, reason, sub, line);
  if (ai_analysis.ukeire_after[slot] != ai_analysis.ukeire_best) yaku_explain(seat, ACCEPTANCE_NOTE);
}

// The low split shape 0,2,0,1,1,2,1,0 read from its pair (ranks 1-3), and its mirror.
constexpr yaku_case SPLIT_LOW = yaku_case_at(window("t-1..t+6: 0,[2],0,1,1,2,1,0"), 1, 3, 100);
constexpr yaku_case SPLIT[] = {SPLIT_LOW, yaku_mirror(SPLIT_LOW, 110)};

// The hand's two pairs of one decomposition, in the order taken; a blanked pair is 0.
using pairs = std::array<int32_t, 2>;

bool is_pair(const pairs& p, int32_t t) { return t != 0 && (p[0] == t || p[1] == t); }

// Stages Y and H: a pair of the kind, its other copies most in sight first (2, 1, then 0).
int32_t honour_pair_slot(int32_t seat, const pairs& p, bool (*kind)(int32_t seat, int32_t t)) {
  for (int32_t seen = 2; seen >= 0; seen--)
    for (int32_t t : p)
      if (t != 0 && kind(seat, t) && ai_analysis.dora_value[t] == 0 && seen_public[t] == seen)
        return first_slot_of(seat, t);
  return -1;
}

bool value_honour(int32_t seat, int32_t t) { return yaku_honour(t) && yaku_value_tile(seat, t); }
bool wind(int32_t, int32_t t) { return t >= HAI_TON && t <= HAI_PEI; }

// Stage R: with red fives among the pairs (and no dora pair), one pair is kept out of the later
// stages so that the red five stays.
void keep_red_pair(pairs& p) {
  const ai_analysis_record& a = ai_analysis;
  if (a.dora_value[p[0]] > 0 || a.dora_value[p[1]] > 0) return;
  const int32_t red = (a.aka_held[p[0]] == 1) + (a.aka_held[p[1]] == 1);
  if (red == 1) {
    for (int32_t& t : p)
      if (a.tehai_count[t] == 2 && a.aka_held[t] == 1) {
        t = 0;
        return;
      }
  } else if (red == 2 && (a.tehai_count[p[0]] >= 3 || a.tehai_count[p[1]] >= 3)) {
    for (int32_t& t : p)
      if (a.tehai_count[t] == 2) {
        t = 0;
        return;
      }
  }
}

// The stages over one decomposition's pairs; true when one chose.
bool choose(int32_t seat, pairs p) {
  const ai_analysis_record& a = ai_analysis;
  const player& pl = seat_player[seat];
  const tehai& h = seat_tehai[seat];

  // Y: a value honour pair.
  if (const int32_t slot = honour_pair_slot(seat, p, value_honour); slot >= 0) {
    const int32_t t = h.hai[slot];
    write(seat, slot, 5040, 0, "・イーシャンテン、役牌を落とせば平和が狙える");
    if (yaku_double_wind(seat, t) && seen_public[t] <= 1)
      yaku_explain(seat, "・ダブ風は刻子になるのを期待し、平和より役牌を選んでも良い");
    return true;
  }

  // N: the pair of 1,1,3,4,5,5,6 (mirrored 4,5,5,6,7,9,9), keeping the ryanmen and one more.
  const yaku_filter best = {SHANTEN_MODE_BEST_UKEIRE, 1};
  if (const yaku_found hit = yaku_scan_cases(seat, best, SPLIT)) {
    yaku_decide(seat, hit.slot, hit.which == 0 ? 5020 : 5040, SPLIT[hit.which].variant);
    if (a.jihai_toitsu >= 2)
      yaku_explain(seat, "・字牌の対子を落としても、平和は狙えるが",
                   "　数牌を落とした方が、受け入れ牌数が多くなる");
    else
      yaku_explain(seat, "・0,2,0,1,1,2,1,0 / 0,1,2,1,1,0,2,0 の形",
                   "　対子部分を落としたら両面待ち+1の受けになるのでここを落とす");
    return true;
  }

  // H: a wind pair (a guest wind, or a value wind that is a dora: stage Y took the others).
  if (const int32_t slot = honour_pair_slot(seat, p, wind); slot >= 0) {
    write(seat, slot, 5040, 10, PAIR_LINE);
    return true;
  }

  keep_red_pair(p);

  // T: a terminal pair, while few terminals and honours are held.
  if (a.yaochuu_count <= 3) {
    for (int32_t t : p) {
      const int32_t r = rank_of(t);
      if (t != 0 && (r == 1 || r == 9) && a.dora_value[t] == 0) {
        write(seat, first_slot_of(seat, t), 5040, 100, PAIR_LINE);
        return true;
      }
    }
  }

  // S: the one pair that sits on the target run of the mixed triple run.
  if (pl.ai_yaku == AI_YAKU_SANSHOKU) {
    const int32_t s = pl.ai_yaku_sub;
    int32_t on_run = 0, which = 0;
    for (int32_t t : p)
      if (yaku_number(t) && rank_of(t) >= s && rank_of(t) <= s + 2) {
        on_run++;
        which = t;
      }
    if (on_run == 1 && a.dora_value[which] == 0) {
      write(seat, first_slot_of(seat, which), 5040, 110, PAIR_LINE);
      return true;
    }
  }

  // M: a middle pair beside an edge pair in a hand of many edges and few centre tiles.
  {
    auto middle = [](int32_t t) { return rank_of(t) >= 2 && rank_of(t) <= 8; };
    auto edge = [](int32_t t) { return rank_of(t) == 1 || rank_of(t) == 9; };
    int32_t edges = 0, centre = 0;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      const int32_t t = h.hai[i];
      if (!is_tile_code(t)) continue;
      if (edge(t)) edges++;
      if (rank_of(t) >= 4 && rank_of(t) <= 6) centre++;
    }
    if (((middle(p[0]) && edge(p[1])) || (middle(p[1]) && edge(p[0]))) && edges >= 4 &&
        centre <= 2) {
      for (int32_t t : p) {
        if (t == 0 || !middle(t) || !yaku_kikenhai_free(seat, t) || a.dora_value[t] != 0) continue;
        for (int32_t i = 0; i < TEHAI_SLOTS; i++)
          if (h.hai[i] == t && h.aka[i] == 0) {
            write(seat, i, 5040, 200, PAIR_LINE);
            return true;
          }
      }
    }
  }

  // E: the edge tile of 1,2,3,4,4 (mirrored 6,6,7,8,9) whose pair is one of the two.
  {
    const bool chanta = pl.ai_yaku == AI_YAKU_CHANTA;
    const bool skip_low = chanta || (pl.ai_yaku == AI_YAKU_SANSHOKU && pl.ai_yaku_sub == 1);
    const bool skip_high = chanta || (pl.ai_yaku == AI_YAKU_SANSHOKU && pl.ai_yaku_sub == 7);
    static constexpr count_window LOW = window("from t: 1, 1, 1, 2");
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      const int32_t t = h.hai[i];
      if (!yaku_number(t) || !yaku_kikenhai_free(seat, t) ||
          a.shanten_after[i] != a.shanten_best || a.dora_value[t] != 0)
        continue;
      if (!skip_low && rank_of(t) == 1 && yaku_row_holds(t, LOW) && is_pair(p, t + 3)) {
        write(seat, i, 5040, 300, PAIR_LINE);
        return true;
      }
      if (!skip_high && rank_of(t) == 9 && yaku_row_holds(t, mirror(LOW)) && is_pair(p, t - 3)) {
        write(seat, i, 5040, 310, PAIR_LINE);
        return true;
      }
    }
  }

  // P1-P3: a pair by rank, edges first: keeping the best acceptance, then with a neighbour
  // held, then any. Number pairs only: stages Y and H took every honour pair but a dora one.
  static constexpr int8_t RANK_STEPS[] = {1, 2, 3, 4, 5};
  enum { BEST, NEIGHBOUR, ANY };
  for (int32_t pass : {BEST, NEIGHBOUR, ANY}) {
    const yaku_filter f = {pass == BEST ? SHANTEN_MODE_BEST_UKEIRE : SHANTEN_MODE_ANY, 1,
                           FRAME_ANY_MARK};
    const yaku_found hit = yaku_scan_ranks(seat, f, RANK_STEPS, [&](int32_t, int32_t t) {
      if (!is_pair(p, t) || !yaku_kikenhai_free(seat, t)) return false;
      return pass != NEIGHBOUR || hai_near(a.tehai_count, t, -1) > 0 || hai_near(a.tehai_count, t, 1) > 0;
    });
    if (!hit) continue;
    if (pass == BEST)
      yaku_decide(seat, hit.slot, 5040, 400, PAIR_LINE);
    else
      write(seat, hit.slot, 5040, pass == NEIGHBOUR ? 30 : 40, PAIR_LINE);
    return true;
  }
  return false;
}

}  // namespace

void ai_rule_5040_pinfu_drop_pair() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& pl = seat_player[seat];
  if (pl.naki_count > 0 || pl.ai_yaku == AI_YAKU_SOMETE) return;
  if (a.shanten_best != 1 || a.toitsu_count < 2 || a.shape_triplet >= 1) return;
  if (frame_honour_triplet_held()) return;
  if (a.yakuhai_toitsu_live >= 2) return;
  // A dora value pair with most copies still to come is worth more than pinfu.
  int32_t list[5];
  yaku_value_list(seat, list);
  for (int32_t t : list)
    if (a.tehai_count[t] == 2 && a.dora_value[t] > 0 && seen_public[t] < 2) return;
  if (a.shape_single >= 1) return;
  if (pinfu_suit_shows(window("0 2 3 1 1 0"), 1, 6) || pinfu_suit_shows(window("0 1 1 3 2 0"), 1, 6))
    return;
  if (hand_shows(a.tehai_count, window("1 2 1 3 at 1-4, or mirrored")) ||
      hand_shows(a.tehai_count, window("1 3 1 2 at 1-4, or mirrored")))
    return;

  // Two runs, two ryanmen (with copies of both tiles to come) and two pairs, in every order of
  // the six blocks; each decomposition found gets the stages with its own two pairs.
  static constexpr std::array<int8_t, 6> KINDS = {PINFU_RUN, PINFU_RUN, PINFU_RYANMEN,
                                                  PINFU_RYANMEN, PINFU_PAIR, PINFU_PAIR};
  pinfu_each_order(KINDS, [seat](const std::array<int8_t, 6>& order) {
    pinfu_counts c = pinfu_hand_counts(seat);
    pairs p = {0, 0};
    int32_t taken_pairs = 0;
    for (int8_t kind : order) {
      bool ok = false;
      switch (kind) {
        case PINFU_RUN: ok = pinfu_take_run(c); break;
        case PINFU_RYANMEN: ok = pinfu_take_ryanmen(c, true); break;
        default: ok = pinfu_take_pair(c, false, &p[taken_pairs++]); break;
      }
      if (!ok) return false;
    }
    return choose(seat, p);
  });
}
