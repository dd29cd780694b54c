// The defence chooser of a folding seat: its gates, the test that keeps a safe enough tenpai
// discard, and the backbone of its chain, the safe-tile stretches with the safety scorer's
// calls between them, as a table walked in order.
#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/defence/defence.h"
#include "ai/defence/defence_chain.h"
#include "ai/policy/policy.h"
#include "state/match_state.h"

namespace {

bool in_riichi(int32_t k) {
  return seat_player[k].riichi == 1 || seat_player[k].riichi_pending == 1;
}

// A call of the scorer in the chain.
enum : int32_t { WHEN_ALWAYS, WHEN_IISHANTEN };  // IISHANTEN: only at shanten_best <= 1
enum : int32_t { GUARD_ARG, GUARD_NONE };        // the chooser's dora_guard, or 0
enum : int32_t { RANGE_LEVELS, RANGE_BEST };     // level .. level + 1, or shanten_best only
enum : int32_t { ARRAY_THREAT, ARRAY_STRONG };   // threat_level or strong_threat_level

struct scorer_call {
  int32_t when, mode, guard, range, array;
  const char* lines[2];
};

struct chain_step {
  const char* name;
  int32_t (*rules)(const defence_context&);  // a stretch of safe-tile rules, or unset
  scorer_call call;                          // when rules is unset
};

constexpr const char* ALL_SAFE = "・オリの対象としている者、全員に対しての現物";
constexpr const char* ALL_SAFE_OR_SUJI = "・オリの対象としている者、全員に対しての現物またはスジ牌";
constexpr const char* IISHANTEN_DORA = "　イーシャンテン、ドラであっても立直者に通るなら捨てる";

constexpr chain_step CHAIN[] = {
    {"stage 1: honours and no-chance tiles", defence_stage1_sure_safe, {}},
    {"scorer 1", nullptr, {WHEN_ALWAYS, 0, GUARD_ARG, RANGE_LEVELS, ARRAY_THREAT, {ALL_SAFE}}},
    {"stage 2: honours safe to all", defence_stage2_honours, {}},
    {"scorer 2",
     nullptr,
     {WHEN_IISHANTEN, 0, GUARD_NONE, RANGE_BEST, ARRAY_THREAT, {ALL_SAFE, IISHANTEN_DORA}}},
    {"stage 2: honour pairs, suji terminals, suji walls", defence_stage2_pairs_and_suji, {}},
    {"scorer 3", nullptr, {WHEN_ALWAYS, 0, GUARD_ARG, RANGE_LEVELS, ARRAY_STRONG, {}}},
    {"stage 3: walls", defence_stage3_walls, {}},
    {"scorer 4",
     nullptr,
     {WHEN_ALWAYS, 1, GUARD_ARG, RANGE_LEVELS, ARRAY_THREAT, {ALL_SAFE_OR_SUJI}}},
    {"scorer 5",
     nullptr,
     {WHEN_ALWAYS, 1, GUARD_ARG, RANGE_LEVELS, ARRAY_STRONG, {ALL_SAFE_OR_SUJI}}},
    {"stage 3: safe or suji to all, late honours", defence_stage3_safe_to_all, {}},
    {"scorer 6",
     nullptr,
     {WHEN_ALWAYS, 0, GUARD_NONE, RANGE_LEVELS, ARRAY_THREAT, {ALL_SAFE, IISHANTEN_DORA}}},
    {"scorer 7", nullptr, {WHEN_ALWAYS, 2, GUARD_ARG, RANGE_LEVELS, ARRAY_THREAT, {}}},
    {"scorer 8", nullptr, {WHEN_ALWAYS, 2, GUARD_ARG, RANGE_LEVELS, ARRAY_STRONG, {}}},
    {"stage 4: one-chance and lone edge tiles", defence_stage4_one_chance, {}},
    {"stage 4: give-up test", defence_stage4_give_up, {}},
    {"scorer 9", nullptr, {WHEN_ALWAYS, 3, GUARD_ARG, RANGE_LEVELS, ARRAY_THREAT, {}}},
    {"scorer 10", nullptr, {WHEN_ALWAYS, 3, GUARD_ARG, RANGE_LEVELS, ARRAY_STRONG, {}}},
    {"stage 5: walls of own copies", defence_stage5_own_walls, {}},
    {"stage 5: give-up test at tenpai", defence_stage5_give_up_tenpai, {}},
    {"stage 5: shielded edges, closed-hand honours", defence_stage5_edges_and_honours, {}},
    {"stage 5: fewest waits", defence_fewest_waits, {}},
};


int32_t call_scorer(const defence_context& c, const scorer_call& s) {
  const int32_t best = ai_analysis.shanten_best;
  if (s.when == WHEN_IISHANTEN && best > 1) return DEFENCE_NEXT;
  const int32_t guard = s.guard == GUARD_ARG ? c.dora_guard : 0;
  const int32_t lo = s.range == RANGE_LEVELS ? c.level : best;
  const int32_t hi = s.range == RANGE_LEVELS ? c.level + 1 : best;
  const bool strong = s.array == ARRAY_STRONG;
  const int32_t* threat = strong ? c.strong_threat_level : c.threat_level;
  if (ai_safety_score(s.mode, guard, lo, hi, threat, strong ? c.strong_count : c.threat_count) == 0)
    return DEFENCE_NEXT;
  for (const char* line : s.lines)
    if (line != nullptr) ai_explain_add(c.seat, line);
  return DEFENCE_CHOSEN;
}

// Acceptable against an opponent when nobody may be waiting on it there.
bool anpai_or_passed(int32_t k, int32_t t) {
  return seat_yomi[k].anpai[t] == 1 || seat_yomi[k].passed[t] == 1;
}

}  // namespace

bool defence_keep_tenpai(int32_t seat) {
  const int32_t slot = seat_tehai[seat].discard_slot;
  const int32_t t = slot >= 0 && slot < TEHAI_SLOTS ? seat_tehai[seat].hai[slot] : 0;
  if (!is_tile_code(t)) return false;
  bool all = true, riichi_somewhere = false;
  for (int32_t i = 1; i < SEATS; i++) {
    const int32_t k = (seat + i) % SEATS;
    all = all && (anpai_or_passed(k, t) || seat_player[k].fold_suspicion >= 4);
    riichi_somewhere = riichi_somewhere || in_riichi(k);
  }
  if (all) {
    ai_explain_add(seat, "・テンパイを維持しつつ、全員に安牌を捨てることができる");
    ai_explain_add(seat, "　通っていない者は捨て牌からオリている可能性が高いと判断");
    return true;
  }
  if (!riichi_somewhere) return false;
  for (int32_t i = 1; i < SEATS; i++) {
    const int32_t k = (seat + i) % SEATS;
    const player& q = seat_player[k];
    const bool ok = in_riichi(k) ? seat_yomi[k].anpai[t] == 1
                                 : anpai_or_passed(k, t) || q.fold_suspicion >= 4 ||
                                       (q.tenpai_suspicion == 0 && q.naki_count <= 2);
    if (!ok) return false;
  }
  ai_explain_add(seat, "・テンパイを維持しつつ、立直者に対して安牌を捨てることができる");
  return true;
}

// A defensive discard rule for a folding seat; the schedule calls it for current_seat, never
// for a seat in riichi, and also over an earlier choice (its gates below say which it keeps).
void ai_defence_choose(int32_t dora_guard, int32_t level) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  if (p.ai_flag == AI_FLAG_PUSH) return;
  if (ai_reason % 1000 / 100 == 9) return;  // a defensive choice stands
  if (p.ai_flag == AI_FLAG_KEISHIKI_TENPAI) return;
  if (ai_reason == AI_REASON_TENPAI && defence_keep_tenpai(seat)) return;
  // Only a full fold breaks a tenpai choice, or a tenpai with a yaku.
  if (ai_reason == AI_REASON_TENPAI && p.ai_flag != AI_FLAG_BETAORI) return;
  if (ai_analysis.shanten_best <= 0 && ai_tenpai_table[0].yaku_state > 0 &&
      p.ai_flag != AI_FLAG_BETAORI)
    return;
  // The schedule's second call, one level up, only repeats what the first found.
  if (level == ai_analysis.shanten_best + 1) return;

  defence_context c{};
  c.seat = seat;
  c.dora_guard = dora_guard;
  c.level = level;
  if (!defence_threat_levels(seat, c)) return;
  defence_kokushi_flags(seat, c);
  c.turns_left = defence_turns_left();

  for (const chain_step& s : CHAIN) {
    const int32_t r = s.rules != nullptr ? s.rules(c) : call_scorer(c, s.call);
    if (r != DEFENCE_NEXT) return;
  }
  ai_explain_add(seat, "・候補となる安全牌がないため、普通に打っていく");
}
