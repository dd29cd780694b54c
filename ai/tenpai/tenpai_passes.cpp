// The selection passes of the tenpai-form chooser and its decision. The records scored by
// tenpai_form.cpp are ordered in place by a fixed chain of passes: each lets a record it
// prefers move forward one place per exchange until it leads, and the last pass that brought
// a new tile to the front names the choice (ai_reason_sub) and its explanation lines.
#include <utility>

#include "ai/base/ai_analysis.h"
#include "ai/base/count_window.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/tenpai/tenpai.h"
#include "ai/tenpai/tenpai_tiles.h"
#include "state/settings.h"

using namespace tenpai_tiles;

namespace {

using cand = ai_tenpai_cand;

// Working values of one call; nothing of them outlives it.
struct select_call {
  // The seat being decided for; every per-seat array in this file (seat_player, seat_yomi,
  // seat_naki, seat_tehai, seat_kawa) is indexed with it, and ai_tenpai_form_select sets it only
  // after checking it lies in 0..SEATS-1.
  int32_t seat;
  // Copied straight from the caller and read only by explain_choice, where a 1 with an open hand
  // picks the no-yaku opening line ahead of the other three.
  int32_t no_counted_wait;
  // The points already on the table, added to each win total: honba * 300 + kyoutaku * 1000 + 1000
  // per riichi stick; honba 2, kyoutaku 1 and one stick give 600 + 1000 + 1000 = 2600.
  int32_t pot_ten;
  // Seat wind, round wind and the three dragons, in that order; only pass 32's gate reads it. When
  // seat and round wind are the same tile the entry simply appears twice.
  int32_t yakuhai_list[5];
  // Starts as the seat's naki_turn and is narrowed to 1 only when some scored record discards one
  // of the two kuikae tiles; the safety passes 65 to 83 all require it to be 0.
  int32_t kuikae_candidate;
  // Read by the gates of passes 42 and 43, so an earlier pass's choice can switch those passes
  // off; forced back to 0 at the end when no record differs from the leader.
  int32_t choice_pass;     // code of the last pass that brought another tile to the front
  int32_t pass_start_hai;  // the leader's tile when the current pass began
};
// The one instance; ai_tenpai_form_select resets it with select_call{} before filling it, so no
// value from an earlier decision is seen by the passes.
select_call call;

// The records are reordered in place through this alias, so after the call slot 0 holds the chosen
// record and the table keeps the order the passes left; slots 0 to 13 are the ones visited.
cand* const T = ai_tenpai_table;

// ---- The situation ----

const player& me() { return seat_player[call.seat]; }
// closed and open_hand both test naki_open; a negative count would make both false.
bool closed() { return me().naki_open == 0; }
bool open_hand() { return me().naki_open > 0; }
// The dealer test used by kanchan_gate and pass 24's mangan threshold (120 for the dealer, 80
// otherwise, compared with ten_max).
bool dealer() { return call.seat == oya; }
// These accessors hand out arrays indexed by tile code; the passes read them through at and
// hai_near rather than raw indexing, apart from pass 20's gate.
const int32_t* counts() { return ai_analysis.tehai_count; }
const int32_t* dora() { return ai_analysis.dora_value; }
const int32_t* seen() { return ai_analysis.seen_self; }
const int32_t* aka_unseen() { return ai_analysis.aka_unseen; }
const int32_t* own_anpai() { return seat_yomi[call.seat].anpai; }

// True in any round wind of 2 or more, or in round wind 1 when the seat after the dealer is
// chiicha, so the dealer is the seat just before chiicha.
bool all_last() { return (bakaze == 1 && (oya + 1) % SEATS == chiicha) || bakaze >= 2; }

// Counts only the other seats in riichi; the seat itself never counts, so 0 means no opponent has
// declared.
int32_t riichi_count() {
  int32_t n = 0;
  for (int32_t s = 0; s < SEATS; s++)
    if (s != call.seat && in_riichi(s)) n++;
  return n;
}
// Used as the pressure test by many gates; it stays false for the seat's own riichi.
bool riichi_elsewhere() { return riichi_count() > 0; }

// Strictly higher than each other seat: a tie with anyone returns false, so 30000 against a 30000
// opponent is not first place.
bool ten_above_all_others(int32_t ten) {
  for (int32_t s = 0; s < SEATS; s++)
    if (s != call.seat && ten <= seat_player[s].ten) return false;
  return true;
}
// The seat's score after winning with the record at its best value: ten 25000, ten_max 80 and pot
// 300 give 25000 + 8000 + 300 = 33300.
int32_t win_total(const cand& r) { return me().ten + r.ten_max * 100 + call.pot_ten; }
// Combines win_total and the strict comparison; used by passes 62, 63 and 64.
bool first_place_with(const cand& r) { return ten_above_all_others(win_total(r)); }

// A dora k ranks from t with a copy still unseen.
bool live_dora_near(int32_t t, int32_t k) { return hai_near(dora(), t, k) > 0 && hai_near(seen(), t, k) < 4; }

// ---- The records ----

bool same7(const cand& a, const cand& b) {
  // Equal expected value and equal copies and kinds of the wait in the current, best and worst
  // counts: the strictest tie used by the shape passes.
  return a.value == b.value && a.machi_left == b.machi_left && a.machi_kinds == b.machi_kinds &&
         a.machi_left_max == b.machi_left_max && a.machi_kinds_max == b.machi_kinds_max &&
         a.machi_left_min == b.machi_left_min && a.machi_kinds_min == b.machi_kinds_min;
}
// The looser tie: value, copies and kinds only.
bool same3(const cand& a, const cand& b) {
  return a.value == b.value && a.machi_left == b.machi_left && a.machi_kinds == b.machi_kinds;
}
// same3 plus the same wait type; the single-wait passes 11 to 17 and the kanchan passes 33 and 34
// require it.
bool keys4(const cand& a, const cand& b) { return same3(a, b) && a.machi_type == b.machi_type; }
// A wait of exactly one kind that is also of type 1.
bool single_tanki(const cand& r) { return r.machi_kinds == 1 && r.machi_type == 1; }
bool tanki_or_chiitoi(const cand& r) { return single_tanki(r) || r.machi_type == 4; }
// rank_is holds only for number tiles, so an honour never matches any rank pair here.
bool rank_is(int32_t t, int32_t a, int32_t b) { return is_number(t) && (rank(t) == a || rank(t) == b); }
// Rank 5 + d or 5 - d.
bool rank_around_five(int32_t t, int32_t d) { return rank_is(t, 5 + d, 5 - d); }
// Neighbours of a tile that are dora or an unseen red five make the tile worth keeping.
bool dora_beside(int32_t t) { return hai_near(dora(), t, -1) != 0 || hai_near(dora(), t, 1) != 0; }
// Unlike live_dora_near, neither side test asks how many copies have been seen; any nonzero entry
// beside t counts.
bool aka_beside(int32_t t) { return hai_near(aka_unseen(), t, -1) != 0 || hai_near(aka_unseen(), t, 1) != 0; }

// The two cases where a dora beside the leader is no reason to keep it: an all-simples hand
// that would lose tanyao by keeping the terminal dora beside a 2 or 8, and an open tanyao.
bool dora_side_exception(int32_t h) {
  // Only with rule.kuitan 1 and no terminal or honour in hand or melds: a leader of rank 2 with a
  // dora one rank below, or rank 8 with a dora one rank above.
  const bool a = rule.kuitan == 1 && ai_analysis.yaochuu_count == 0 && ai_analysis.yaochuu_naki == 0 &&
                 ((rank(h) == 2 && hai_near(dora(), h, -1) > 0) || (rank(h) == 8 && hai_near(dora(), h, 1) > 0));
  // Any open hand whose ai_yaku is tanyao and whose leader is a 2 or an 8.
  const bool b = open_hand() && me().ai_yaku == AI_YAKU_TANYAO && rank_is(h, 2, 8);
  return a || b;
}

// The first suit 0-2 that two exchanges would make a flush (12 tiles counted, melds as 3),
// honours counted with the suit or not; -1 when none.
int32_t flush_suit(bool with_honours) {
  // Suits are tried 0, 1, 2 in turn and the first that reaches exactly 12 is returned; 13 or more
  // does not match.
  const naki& m = seat_naki[call.seat];
  const tehai& h = seat_tehai[call.seat];
  for (int32_t s = 0; s < 3; s++) {
    // A suit's codes are s * 10 + 1 to s * 10 + 9; with_honours makes every honour count for every
    // suit.
    auto in = [&](int32_t t) { return (t >= s * 10 + 1 && t <= s * 10 + 9) || (with_honours && is_honour(t)); };
    int32_t n = 0;
    for (int32_t j = 0; j < 4; j++)
      if (in(m.hai[j])) n += 3;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++)
      if (in(h.hai[i])) n++;
    if (n == 12) return s;
  }
  return -1;
}

// Writes only when this pass is still the chosen one, and writes at once, so these lines land
// before explain_choice's opening line; suit_count[3] of 1 or more selects the mixed-flush line,
// otherwise the pure-flush line.
void flush_lines(int32_t code) {
  if (call.choice_pass != code) return;
  if (ai_analysis.suit_count[3] >= 1)
    ai_explain_add(call.seat, "　2枚入れ替えれば染められる。染めていく");
  else
    ai_explain_add(call.seat, "　2枚入れ替えれば清一色。清一色を狙っていく");
}

// A cheap hand only: a closed hand at most 1 han at best, an open hand at most 2.
bool flush_gate(const cand& r0) {
  return (closed() && r0.han_max <= 1) || (open_hand() && r0.han_max <= 2);
}

// Passes 36 to 38: a closed wait without a yaku that is worth keeping dama or riichi.
bool kanchan_gate(const cand& r0) {
  // Number tiles below 30 only, no yaku, at least three copies left, a type 3 wait, the dealer or
  // at least 2 han at best, and not a seat under 1000 points when rule.hakoten is 1.
  const int32_t h = r0.hai;
  return h < 30 && r0.yaku_state == 0 && r0.machi_left >= 3 && r0.machi_type == 3 &&
         (dealer() || r0.han_max >= 2) && !(rule.hakoten == 1 && me().ten < 1000);
}
// Fails for a non-furiten five whose red copy is still unseen, and whenever any opponent is in
// riichi.
bool kanchan_gate_no_aka(const cand& r0) {
  const int32_t h = r0.hai;
  return !(rank(h) == 5 && r0.furiten == 0 && at(aka_unseen(), h) == 1) && !riichi_elsewhere();
}

// Passes 52 and 53: three singles two apart in one suit, a double kanchan (from rank n - 1).
constexpr count_window kDoubleKanchan = window("0 1 0 1 0 1 0");
// Tries each suit and each start from rank 1 to 5; with n = 3 the window covers ranks 2 to 8 and
// wants singles on 3, 5 and 7 with none on 2, 4, 6 and 8.
bool double_kanchan_held() {
  for (int32_t s = 0; s < 3; s++)
    for (int32_t n = 1; n <= 5; n++)
      if (suit_shows_from(counts(), s, n - 1, kDoubleKanchan)) return true;
  return false;
}

// Pass 43: a bare 3-5 or 5-7 holding the red five is kept for the red five's sake.
constexpr count_window kRedFiveGap = window("0 0 1 0 1 0 0");
// Needs the red five of suit s held, then the shape on ranks 1 to 7 (singles on 3 and 5) or on
// ranks 3 to 9 (singles on 5 and 7).
bool red_five_gap_held() {
  for (int32_t s = 0; s < 3; s++)
    if (ai_analysis.aka_held[s * 10 + 5] == 1 &&
        (suit_shows_from(counts(), s, 1, kRedFiveGap) || suit_shows_from(counts(), s, 3, kRedFiveGap)))
      return true;
  return false;
}

// Shapes around the leader's tile t.
constexpr count_window kPairsLeft = window("t-5..t+2: 0, 0, 2, 2, 1, 1, 0, 0");   // 100
// Mirror of kPairsLeft: single t and t+1, pairs on t+2 and t+3, nothing two places further on
// either side; pass 101 moves up the record that discards t+3.
constexpr count_window kPairsRight = window("t-2..t+5: 0, 0, 1, 1, 2, 2, 0, 0");  // 101
// With a leader of rank 2 this is ranks 2 to 8 held singly with no 1 or 9; pass 102 then prefers
// the record discarding t+6, the 8.
constexpr count_window kSevenFrom2 = window("t-1..t+7: 0, 1, 1, 1, 1, 1, 1, 1, 0");
// With a leader of rank 8, ranks 2 to 8 held singly; pass 102's second row prefers the record
// discarding t-6, the 2.
constexpr count_window kSevenTo8 = window("t-7..t+1: 0, 1, 1, 1, 1, 1, 1, 1, 0");
// Pairs on t-3 and t with singles between; the gate also wants a live dora or an unseen red five
// four ranks below t.
constexpr count_window k2112Below = window("t-3..t: 2, 1, 1, 2");
constexpr count_window k2112Above = window("t..t+3: 2, 1, 1, 2");
// Singles on t, t+1, t+2 and four of t+3; pass 90's first block prefers the record discarding t+3
// when same3 and fu match.
constexpr count_window kKanUp = window("t..t+3: 1, 1, 1, 4");
constexpr count_window kKanDown = window("t-3..t: 4, 1, 1, 1");

// Each kan lowers the threshold by one, so with one kan wall_end(118) holds from yama_pos 117.
bool wall_end(int32_t margin) { return yama_pos >= margin - kan_count; }
// Any safety value except exactly 99 passes.
bool not_safe_to_all(const cand& r0) { return r0.safety != 99; }
// An empty record (hai 0) is never counted as safer, whatever its safety field holds.
bool safer(const cand& r0, const cand& rk) { return rk.hai != 0 && rk.safety > r0.safety; }

// ---- The chain ----

// The values a pass's block counter takes, in order; none = one block with the value 0.
struct block_list {
  // Up to six values; only the first count entries are read.
  int32_t value[6];
  int32_t count;
};

struct pass_row {
  // The code a swap writes to choice_pass when code_of is null; codes repeat across rows (5, 6,
  // 13, 33, 102, 103), so the explanation cannot tell such rows apart.
  int32_t code = 0;
  bool (*gate)(const cand& r0) = nullptr;  // tested once on the leader at the pass start
  // Left empty, count is 0 and run_pass runs one block with b = 0.
  block_list blocks = {};
  bool (*block_runs)(const cand& r0, int32_t b) = nullptr;  // may this block run (the leader now)
  // Between the leader r0, the record ra just ahead of the challenger, and the challenger rk.
  bool (*cond)(const cand& r0, const cand& ra, const cand& rk, int32_t b) = nullptr;
  int32_t (*code_of)(const cand& r0, int32_t b) = nullptr;  // the code set; null = `code`
  void (*after)(int32_t code) = nullptr;                    // lines written after the sweeps
};

// Shorthands for the lambda signatures the three function pointers take; they are undefined again
// right after the table.
#define GATE [](const cand& r0) -> bool
#define RUNS [](const cand& r0, int32_t b) -> bool
#define COND [](const cand& r0, const cand& ra, const cand& rk, int32_t b) -> bool
// Blocks run in the listed order and each pushes its own matches forward, so the block run last
// wins: in D5_0 a match for b = 0 ends ahead of a match for b = 5.
#define D5_0 {{5, 4, 3, 2, 1, 0}, 6}
#define D4_0 {{4, 3, 2, 1, 0}, 5}
#define D0_4 {{0, 1, 2, 3, 4}, 5}
#define D5_2 {{5, 4, 3, 2}, 4}
#define AB {{0, 1}, 2}
#define SUITS {{0, 1, 2}, 3}

// The passes in chain order; a later pass that brings a new tile to the front wins.
constexpr pass_row kPasses[] = {
    // 1-10: the expected value, the fu and the points, then the copies and kinds of the waits.
    {.code = 1, .cond = COND { return rk.value == r0.value && rk.fu > r0.fu; }},
    {.code = 2, .cond = COND { return rk.ten_min > r0.ten_min; }},
    {.code = 3, .cond = COND { return rk.ten_min == r0.ten_min && rk.yaku_state > r0.yaku_state; }},
    {.code = 4, .cond = COND { return rk.value > r0.value; }},
    {.code = 5, .cond = COND { return rk.value == r0.value && rk.machi_left > r0.machi_left; }},
    {.code = 6,
     .cond = COND {
       return rk.value == r0.value && rk.machi_left == r0.machi_left && rk.machi_kinds > r0.machi_kinds;
     }},
    {.code = 5, .cond = COND { return same3(rk, r0) && rk.machi_left_max > r0.machi_left_max; }},
    {.code = 6,
     .cond = COND {
       return same3(rk, r0) && rk.machi_left_max == r0.machi_left_max && rk.machi_kinds_max > r0.machi_kinds_max;
     }},
    {.code = 5,
     .cond = COND {
       return same3(rk, r0) && rk.machi_left_max == r0.machi_left_max &&
              rk.machi_kinds_max == r0.machi_kinds_max && rk.machi_left_min > r0.machi_left_min;
     }},
    {.code = 6,
     .cond = COND {
       return same3(rk, r0) && rk.machi_left_max == r0.machi_left_max &&
              rk.machi_kinds_max == r0.machi_kinds_max && rk.machi_left_min == r0.machi_left_min &&
              rk.machi_kinds_min > r0.machi_kinds_min;
     }},
    // 11: a cheap hand wants copies more than value.
    {.code = 7,
     .gate = GATE { return r0.han_max <= 4; },
     .cond = COND {
       return rk.han_max == r0.han_max && rk.han_min == r0.han_min && rk.machi_left > r0.machi_left &&
              rk.furiten <= r0.furiten;
     }},
    // 12: between equals, discard towards the middle so that the wait sits at the edge.
    {.code = 10,
     .blocks = D4_0,
     .cond = COND {
       return rk.yaku_state >= r0.yaku_state && same7(rk, r0) && rk.fu == r0.fu && rank_is(rk.hai, b + 1, 9 - b);
     }},
    {.code = 9,
     .cond = COND {
       return rk.value == r0.value && rk.machi_left == r0.machi_left && rk.machi_score > r0.machi_score;
     }},
    // 14-15: keep a tile beside a dora, to swap it in when the dora comes.
    {.code = 22,
     .gate = GATE {
       const int32_t h = r0.hai;
       return r0.machi_type >= 1 && r0.machi_type <= 3 && is_number(h) &&
              (live_dora_near(h, -1) || live_dora_near(h, 1) || aka_beside(h)) && !dora_side_exception(h);
     },
     .cond = COND { return same3(rk, r0) && !dora_beside(rk.hai) && !aka_beside(rk.hai); }},
    {.code = 23,
     .gate = GATE {
       const int32_t h = r0.hai;
       return r0.machi_type != 4 && r0.machi_type != 5 && is_number(h) &&
              (live_dora_near(h, -1) || live_dora_near(h, 1)) &&
              !rank_is(h, 1, 9) && !dora_side_exception(h);
     },
     .cond = COND { return same3(rk, r0) && !dora_beside(rk.hai); }},
    // 16: a mangan at the cheapest wait: more copies beat more value.
    {.code = 24,
     .gate = GATE { return r0.ten_max >= (dealer() ? 120 : 80); },
     .cond = COND {
       return rk.yaku_state >= r0.yaku_state && rk.machi_left > r0.machi_left && rk.ten_max >= r0.ten_max &&
              rk.furiten <= r0.furiten;
     }},
    // 17-18: two exchanges from a flush: a single wait outside the suit is thrown later.
    {.code = 95,
     .gate = GATE {
       return (me().ai_yaku == AI_YAKU_SOMETE || (r0.machi_type >= 1 && r0.machi_type <= 3)) && flush_gate(r0);
     },
     .blocks = SUITS,
     .block_runs = RUNS { return b == flush_suit(true); },
     .cond = COND { return rk.hai / 10 != b && rk.machi_type == 1; },
     .after = flush_lines},
    {.code = 96,
     .gate = GATE {
       return !(kyoku_interrupted == 0 && seat_kawa[call.seat].count == 0 && r0.han_max >= 1) && flush_gate(r0);
     },
     .blocks = SUITS,
     .block_runs = RUNS { return b == flush_suit(true); },
     .cond = COND { return rk.hai / 10 != b && rk.machi_type == 1; },
     .after = flush_lines},
    // 19: two triplets: keep waits on pairs, hoping for three concealed triplets.
    {.code = 99,
     .gate = GATE {
       bool all_pairs = true;
       for (int32_t i = 0; i < 3; i++) all_pairs = all_pairs && at(counts(), wait_at(r0, i)) >= 2;
       if (all_pairs) return false;
       int32_t triplets = 0;
       for (int32_t t = 1; t < HAI_CODES; t++) triplets += at(counts(), t) >= 3;
       return triplets >= 2;
     },
     .cond = COND {
       bool pair_wait = false;
       for (int32_t i = 0; i < 3; i++) pair_wait = pair_wait || at(counts(), wait_at(rk, i)) >= 2;
       return rk.yaku_state >= r0.yaku_state && same7(rk, r0) && pair_wait;
     }},
    // 20: three triplets and two live pairs: a tsumo makes four concealed triplets.
    {.code = 98,
     .gate = GATE {
       if (!closed()) return false;
       int32_t triplets = me().naki_count, pairs = 0, left = 0;
       for (int32_t t = 1; t < HAI_CODES; t++) {
         // Codes between the suits are skipped; counts()[t] is read directly here, unlike the at()
         // calls elsewhere.
         if (!is_tile_code(t)) continue;
         // Only an exact 3 counts, added to the seat's naki_count that triplets starts from.
         if (counts()[t] == 3) triplets++;
         if (counts()[t] == 2) {
           pairs++;
           // left sums the unseen copies of both pair tiles: seen 2 and 3 give 2 + 1 = 3, just
           // enough; the check that follows zeroes left, and so shuts the gate, when the leader
           // already has five or more copies, six han at best and a win would put the seat first.
           left += 4 - seen()[t];
         }
       }
       if (r0.machi_left >= 5 && r0.han_max >= 6 &&
           ten_above_all_others(me().ten + r0.ten_max * 100 + call.pot_ten))
         left = 0;
       return triplets == 3 && pairs == 2 && left >= 3;
     },
     .cond = COND { return at(counts(), rk.hai) == 1; }},
    // 21-22: an open hand keeps 2-2-3-3-4-4-shaped pairs for a three-sided wait.
    {.code = 100,
     .gate = GATE {
       const int32_t h = r0.hai;
       const bool rank_ok = me().ai_yaku == AI_YAKU_TANYAO ? rank(h) == 6 : rank(h) >= 5 && rank(h) <= 7;
       return open_hand() && h < 30 && rank_ok && window_holds(counts(), h, kPairsLeft) &&
              hai_near(dora(), h, -3) == 0 && hai_near(own_anpai(), h, 2) == 0 && hai_near(seen_public, h, 1) < 4;
     },
     .cond = COND { return rk.yaku_state >= r0.yaku_state && same7(rk, r0) && r0.hai == rk.hai + 3; }},
    {.code = 101,
     .gate = GATE {
       const int32_t h = r0.hai;
       const bool rank_ok = me().ai_yaku == AI_YAKU_TANYAO ? rank(h) == 4 : rank(h) >= 3 && rank(h) <= 5;
       return open_hand() && h < 30 && rank_ok && window_holds(counts(), h, kPairsRight) &&
              hai_near(dora(), h, 3) == 0 && hai_near(own_anpai(), h, -2) == 0 && hai_near(seen_public, h, -1) < 4;
     },
     .cond = COND { return rk.yaku_state >= r0.yaku_state && same7(rk, r0) && r0.hai == rk.hai - 3; }},
    // 23-24: a run of seven with a dora inside: throw so that a call can swap the dora in.
    {.code = 102,
     .gate = GATE {
       const int32_t h = r0.hai;
       return h < 30 && rank(h) == 2 && window_holds(counts(), h, kSevenFrom2) && live_dora_near(h, 2);
     },
     .cond = COND { return rk.yaku_state >= r0.yaku_state && same7(rk, r0) && r0.hai == rk.hai - 6; }},
    {.code = 102,
     .gate = GATE {
       const int32_t h = r0.hai;
       return h < 30 && rank(h) == 8 && window_holds(counts(), h, kSevenTo8) && live_dora_near(h, -2);
     },
     .cond = COND { return rk.yaku_state >= r0.yaku_state && same7(rk, r0) && r0.hai == rk.hai + 6; }},
    // 25-26: 2-1-1-2 beside a dora: keep the shape that takes the dora in.
    {.code = 103,
     .gate = GATE {
       const int32_t h = r0.hai;
       return h < 30 && rank(h) >= 5 && window_holds(counts(), h, k2112Below) &&
              (live_dora_near(h, -4) || hai_near(aka_unseen(), h, -4) == 1);
     },
     .cond = COND { return rk.yaku_state >= r0.yaku_state && same7(rk, r0) && r0.hai == rk.hai + 3; }},
    {.code = 103,
     .gate = GATE {
       const int32_t h = r0.hai;
       return h < 30 && rank(h) >= 1 && rank(h) <= 5 && window_holds(counts(), h, k2112Above) &&
              (live_dora_near(h, 4) || hai_near(aka_unseen(), h, 4) == 1);
     },
     .cond = COND { return rk.yaku_state >= r0.yaku_state && same7(rk, r0) && r0.hai == rk.hai - 3; }},
    // 27-28: the all-last hand: a win that takes first place wants copies.
    {.code = 8,
     .gate = GATE { return all_last(); },
     .cond = COND {
       const int32_t s = win_total(rk);
       return s >= 30000 && ten_above_all_others(s) &&
              (rk.yaku_state == r0.yaku_state || rk.yaku_state == 2) && rk.machi_left > r0.machi_left &&
              rk.furiten <= r0.furiten;
     }},
    {.code = 74,
     .gate = GATE {
       if (!all_last() || dealer() || !open_hand()) return false;
       auto place = [](int32_t ten) {
         // Others strictly below the given score; equal scores do not count, so a tie places
         // lower.
         int32_t below = 0;
         for (int32_t s = 0; s < SEATS; s++)
           if (s != call.seat && seat_player[s].ten < ten) below++;
         // One plus the number of others not below: with two others below the place is 2.
         return 4 - below;
       };
       const int32_t now = place(me().ten);
       for (int32_t i = 0; i < 14; i++)
         if (T[i].value > 0 && place(win_total(T[i])) != now) return false;
       return true;
     },
     .cond = COND {
       return win_total(rk) >= 30000 && (rk.yaku_state == r0.yaku_state || rk.yaku_state == 2) &&
              rk.machi_left > r0.machi_left && rk.furiten <= r0.furiten;
     }},
    // 29-35: single waits and seven pairs.
    {.code = 13,
     .gate = GATE { return r0.furiten == 1; },
     .cond = COND {
       return rk.machi_kinds == 1 && rk.machi_type == 1 && rk.furiten <= r0.furiten && at(dora(), rk.hai) == 0;
     }},
    {.code = 18,
     .gate = GATE { return tanki_or_chiitoi(r0); },
     .cond = COND {
       return rk.value >= r0.value && rk.machi_left >= r0.machi_left && (rk.machi_type == 1 || rk.machi_type == 4);
     }},
    {.code = 11,
     .gate = GATE { return tanki_or_chiitoi(r0) && at(dora(), first_wait(r0)) == 0; },
     .blocks = D5_0,
     .cond = COND { return keys4(rk, r0) && (b == 5 ? is_honour(rk.hai) : rank_around_five(rk.hai, b)); }},
    {.code = 17,
     .gate = GATE {
       if (ai_analysis.toitsu_count != 0 || !single_tanki(r0)) return false;
       for (int32_t t = 1; t < HAI_CODES; t++)
         if (at(counts(), t) >= 3) return true;
       return false;
     },
     .blocks = D0_4,
     .cond = COND { return keys4(rk, r0) && (rank_around_five(rk.hai, b) || (b == 0 && is_honour(rk.hai))); }},
    {.code = 16,
     .gate = GATE {
       const int32_t h = r0.hai;
       return tanki_or_chiitoi(r0) && (h == 5 || h == 15 || h == 25) && at(aka_unseen(), h) == 0;
     },
     .blocks = D5_0,
     .cond = COND {
       if (!keys4(rk, r0)) return false;
       if (b == 5) return is_honour(rk.hai);
       return rank(rk.hai) >= 3 && rank(rk.hai) <= 7 && rank_around_five(rk.hai, b) &&
              !(rank(rk.hai) == 5 && at(aka_unseen(), rk.hai) == 1);
     }},
    {.code = 12,
     .gate = GATE { return tanki_or_chiitoi(r0) && at(seat_yomi[call.seat].suji, first_wait(r0)) == 0; },
     .blocks = D0_4,
     .cond = COND {
       return keys4(rk, r0) && rank_around_five(rk.hai, b) && at(seat_yomi[call.seat].suji, first_wait(rk)) == 1;
     }},
    {.code = 14,
     .gate = GATE {
       const int32_t w = first_wait(r0);
       return tanki_or_chiitoi(r0) && w == seat_wind_hai(call.seat) && w == round_wind_hai() &&
              at(seen_public, w) <= 1;
     },
     .blocks = D5_0,
     .cond = COND {
       const int32_t w = first_wait(rk);
       const bool wait_ok = rank_is(w, 1, 9) || rank_is(w, 2, 8) || (is_honour(w) && w != round_wind_hai());
       return keys4(rk, r0) && wait_ok && (b == 5 ? is_honour(rk.hai) : rank_around_five(rk.hai, b));
     }},
    // 36-38: a closed wait without a yaku: wait near the edge, or behind a suji.
    {.code = 33,
     .gate = GATE { return closed() && kanchan_gate(r0); },
     .blocks = AB,
     .block_runs = RUNS { return b == 0 ? rank_is(r0.hai, 1, 2) || rank(r0.hai) == 3 : rank(r0.hai) >= 7; },
     .cond = COND {
       if (!keys4(rk, r0) || rk.furiten != 0) return false;
       if (b == 0)
         return rk.hai == r0.hai + 4 &&
                (rank_is(rk.hai, 5, 6) || (rank(rk.hai) == 7 && hai_near(own_anpai(), rk.hai, -6) == 1)) &&
                first_wait(rk) == rk.hai - 3;
       return rk.hai == r0.hai - 4 &&
              (rank_is(rk.hai, 5, 4) || (rank(rk.hai) == 3 && hai_near(own_anpai(), rk.hai, 6) == 1)) &&
              first_wait(rk) == rk.hai + 3;
     }},
    {.code = 33,
     .gate = GATE { return closed() && kanchan_gate(r0) && kanchan_gate_no_aka(r0); },
     .blocks = D5_2,
     .cond = COND { return keys4(rk, r0) && rk.furiten == 0 && rank(first_wait(rk)) == b; }},
    {.code = 34,
     .gate = GATE { return kanchan_gate(r0) && kanchan_gate_no_aka(r0); },
     .blocks = D5_2,
     .cond = COND {
       const int32_t w = first_wait(rk), n = rank(w);
       if (!keys4(rk, r0) || rk.furiten != 0 || !rank_is(w, b, 10 - b)) return false;
       return at(own_anpai(), w) == 1 || (n <= 3 && rk.hai == w + 3) ||
              (n >= 4 && n <= 6 &&
               ((rk.hai == w - 3 && hai_near(own_anpai(), w, 3) == 1) ||
                (rk.hai == w + 3 && hai_near(own_anpai(), w, -3) == 1))) ||
              (n >= 7 && rk.hai == w - 3);
     }},
    // 39-44: furiten, singles without a yaku, single waits, value tiles of an open hand.
    {.code = 13,
     .gate = GATE { return r0.machi_kinds == 1 && (r0.machi_type == 1 || r0.machi_type == 4) && r0.furiten == 1; },
     .cond = COND {
       return rk.yaku_state >= 1 && rk.machi_kinds == 1 && rk.furiten == 0 &&
              (rk.machi_type == 1 || rk.machi_type == 4);
     }},
    {.code = 20,
     .gate = GATE { return r0.furiten == 1; },
     .cond = COND { return rk.value == r0.value && rk.machi_left == r0.machi_left && rk.furiten < r0.furiten; }},
    {.code = 21,
     .gate = GATE { return r0.furiten == 1; },
     .blocks = AB,
     .cond = COND {
       if (b == 0) return rk.machi_left >= 5 && rk.han_max == r0.han_max && rk.furiten < r0.furiten;
       return rk.machi_left > r0.machi_left && rk.han_max == r0.han_max && rk.furiten == 0;
     }},
    {.code = 19,
     .gate = GATE { return r0.yaku_state == 0 && single_tanki(r0); },
     .cond = COND {
       return rk.yaku_state == r0.yaku_state && rk.machi_kinds == r0.machi_kinds && rk.han_max == r0.han_max &&
              rk.han_min == r0.han_min && rk.machi_type == r0.machi_type && rk.machi_left > r0.machi_left;
     }},
    {.code = 30,
     .gate = GATE {
       return (kyoku_interrupted == 1 || seat_kawa[call.seat].count >= 1) && !red_five_gap_held() &&
              r0.machi_kinds == 1 && (r0.machi_type == 2 || r0.machi_type == 3);
     },
     .blocks = AB,
     .block_runs = RUNS { return b == 0 || single_tanki(r0); },
     .cond = COND {
       const bool left_ok = rk.machi_left == r0.machi_left || rk.machi_left >= 3;
       if (b == 0)
         return rk.machi_kinds == r0.machi_kinds && rk.han_max >= r0.han_max && rk.han_min >= r0.han_min && left_ok &&
                rk.machi_type == 1;
       return rk.machi_kinds == r0.machi_kinds && rk.han_max == r0.han_max && rk.han_min == r0.han_min &&
              rk.machi_type == r0.machi_type && rk.value > r0.value && left_ok;
     },
     .code_of = [](const cand& r0, int32_t b) { return b == 0 ? 30 : 31; }},
    {.code = 32,
     .gate = GATE {
       bool value_tile = false;
       for (int32_t t : call.yakuhai_list) value_tile = value_tile || r0.hai == t;
       return open_hand() && value_tile && r0.yaku_state <= 1 && r0.machi_left <= 4;
     },
     .cond = COND { return rk.yaku_state == 2 && rk.han_max >= r0.han_max; }},
    // 45-51: between otherwise equal forms, the safer discard.
    {.code = 42,
     .gate = GATE { return call.choice_pass < 100 && call.choice_pass != 33 && call.choice_pass != 34; },
     .cond = COND {
       return same7(rk, r0) && rk.furiten <= r0.furiten && rk.machi_type == r0.machi_type &&
              rk.machi_score == r0.machi_score && !dora_beside(rk.hai) && !aka_beside(rk.hai) &&
              rk.safety > r0.safety;
     }},
    {.code = 43,
     .gate = GATE { return call.choice_pass < 100 && riichi_elsewhere(); },
     .cond = COND {
       return rk.machi_left == r0.machi_left && rk.han_max == r0.han_max && rk.machi_left_max >= 1 &&
              rk.han_min == r0.han_min && rk.furiten <= r0.furiten && rk.machi_type == r0.machi_type &&
              rk.safety > r0.safety;
     }},
    {.code = 44,
     .gate = GATE { return riichi_elsewhere(); },
     .cond = COND {
       return rk.machi_left == r0.machi_left && rk.han_max == r0.han_max && rk.furiten <= r0.furiten &&
              rk.machi_type == r0.machi_type && rk.safety >= r0.safety + 30;
     }},
    {.code = 45,
     .gate = GATE {
       for (int32_t s = 0; s < SEATS; s++) {
         // The seat itself is skipped; any single opponent meeting the test opens the pass.
         if (s == call.seat) continue;
         const int32_t calls = seat_player[s].naki_count, turn = seat_kawa[s].count;
         // Three or more calls by the tenth discard, or two or more by the twelfth, count as a
         // threat.
         if ((calls >= 3 && turn >= 10) || (calls >= 2 && turn >= 12)) return true;
       }
       return false;
     },
     .cond = COND {
       return rk.machi_left == r0.machi_left && rk.han_max == r0.han_max && rk.machi_left_max >= 1 &&
              rk.han_min == r0.han_min && rk.furiten <= r0.furiten && rk.machi_type == r0.machi_type &&
              rk.safety > r0.safety;
     }},
    // 49, as two passes: the gate of the second fails whenever the first ran.
    {.code = 40,
     .gate = GATE { return r0.machi_kinds == 1 && riichi_elsewhere() && r0.machi_type >= 1 && r0.machi_type <= 4; },
     .cond = COND {
       return rk.value >= r0.value && rk.machi_left >= r0.machi_left && rk.furiten <= r0.furiten &&
              rk.machi_type == r0.machi_type && rk.safety > r0.safety;
     }},
    {.code = 41,
     .gate = GATE { return r0.machi_kinds == 1 && riichi_elsewhere() && !(r0.machi_type >= 1 && r0.machi_type <= 4); },
     .cond = COND {
       return (rank_is(rk.hai, 1, 9) || rank_is(rk.hai, 2, 8)) && rk.value >= r0.value &&
              rk.machi_left >= r0.machi_left && rk.furiten <= r0.furiten && rk.machi_type == r0.machi_type &&
              rk.safety > r0.safety;
     }},
    // 50: a single or seven-pairs wait on a five whose red copy is still out stays the wait.
    {.code = 50,
     .gate = GATE { return rule.aka_dora == 1 && r0.machi_kinds == 1 && (r0.machi_type == 1 || r0.machi_type == 4); },
     .cond = COND {
       return rank(ra.hai) == 5 && (rank_is(rk.hai, 3, 4) || rank_is(rk.hai, 6, 7)) &&
              !(hai_near(own_anpai(), ra.hai, -3) == 1 && hai_near(own_anpai(), ra.hai, 3) == 1) &&
              at(aka_unseen(), ra.hai) == 1 && rk.value == r0.value && rk.machi_left == r0.machi_left &&
              rk.furiten == r0.furiten;
     },
     .code_of = [](const cand& r0, int32_t b) { return r0.machi_type == 1 ? 50 : 51; }},
    {.code = 60,
     .gate = GATE { return riichi_elsewhere() && r0.machi_type != 1 && r0.machi_type != 4; },
     .cond = COND { return keys4(rk, r0) && rk.safety > r0.safety; }},
    // 52-60: shapes and plans.
    {.code = 61,
     .gate = GATE { return !riichi_elsewhere() && double_kanchan_held() && r0.machi_type == 3; },
     .cond = COND {
       // Nearness to the suit's edge: the rank, counted from the nearer end.
       auto e = [](int32_t t) { return t % 10 <= 5 ? t % 10 : 10 - t % 10; };
       return rk.hai < 30 && rk.machi_type == 3 && same3(rk, r0) && rk.furiten <= r0.furiten &&
              rk.machi_type == r0.machi_type && e(ra.hai) < e(rk.hai);
     }},
    {.code = 70,
     .gate = GATE { return !riichi_elsewhere() && double_kanchan_held() && r0.machi_type == 3; },
     .cond = COND {
       const int32_t w = first_wait(rk);
       return rk.hai < 30 && rk.machi_type == 3 && same3(rk, r0) && rk.furiten <= r0.furiten &&
              rk.machi_type == r0.machi_type && rank(w) == 5 && at(aka_unseen(), w) == 1;
     }},
    {.code = 80,
     .gate = GATE {
       return rule.tsumo_pinfu == 1 && r0.machi_type == 0 && r0.fu != 32 && closed() && !riichi_elsewhere();
     },
     .cond = COND { return same3(rk, r0) && rk.machi_type == 0 && rk.fu == 32; }},
    {.code = 81,
     .gate = GATE { return !riichi_elsewhere() && closed() && r0.yaku_state == 0 && r0.machi_kinds == 1; },
     .cond = COND { return rk.yaku_state > r0.yaku_state && rk.machi_kinds >= r0.machi_kinds; }},
    {.code = 90,
     .gate = GATE { return yama_pos < 118 - kan_count && r0.hai >= 1 && r0.hai <= 29; },
     .blocks = AB,
     .block_runs = RUNS {
       const int32_t h = r0.hai;
       if (b == 0) return rank(h) >= 1 && rank(h) <= 6 && window_holds(counts(), h, kKanUp);
       return rank(h) >= 4 && window_holds(counts(), h, kKanDown);
     },
     .cond = COND {
       return rk.yaku_state >= r0.yaku_state && same3(rk, r0) && rk.fu == r0.fu &&
              rk.hai == (b == 0 ? r0.hai + 3 : r0.hai - 3);
     }},
    {.code = 62,
     .gate = GATE { return all_last() && r0.yaku_state != 2 && me().ten >= 30000; },
     .blocks = AB,
     .cond = COND {
       return first_place_with(rk) && rk.yaku_state == 2 && rk.machi_left >= 5 && rk.furiten == 0 &&
              (b == 0 || rk.machi_left > ra.machi_left);
     }},
    {.code = 97,
     .gate = GATE { return r0.han_max <= 1; },
     .blocks = SUITS,
     .block_runs = RUNS { return b == flush_suit(false); },
     .cond = COND { return rk.hai / 10 != b && rk.machi_type == 1; }},
    {.code = 75,
     .gate = GATE { return call.kuikae_candidate == 0 && r0.machi_left == 0; },
     .cond = COND { return safer(r0, rk); }},
    {.code = 104,
     .gate = GATE {
       if (me().ai_yaku != AI_YAKU_TOITOI || !open_hand() || at(counts(), r0.hai) < 2) return false;
       int32_t kinds = 0;
       for (int32_t t = 1; t < HAI_CODES; t++) kinds += at(counts(), t) >= 1;
       return me().naki_count + kinds <= 7;
     },
     .cond = COND {
       return rk.yaku_state >= r0.yaku_state && same3(rk, r0) && rk.han_max == r0.han_max && at(counts(), rk.hai) == 1;
     }},
    // 61-72: score races and the end of the wall put the safest tenpai discard first.
    {.code = 63,
     .gate = GATE {
       if (!all_last()) return false;
       const bool special = single_tanki(r0) || r0.machi_type == 4 || r0.machi_type == 5;
       if (!special) return true;
       bool pressure = riichi_elsewhere() || seat_kawa[call.seat].count >= 13;
       for (int32_t s = 0; s < SEATS; s++)
         if (s != call.seat && seat_player[s].naki_open >= 2) pressure = true;
       return r0.yaku_state == 2 && r0.furiten == 0 && pressure;
     },
     .cond = COND {
       return win_total(rk) >= 30000 && first_place_with(rk) && rk.yaku_state == r0.yaku_state &&
              rk.machi_left == r0.machi_left && rk.machi_kinds == r0.machi_kinds && rk.furiten <= r0.furiten &&
              rk.safety > r0.safety;
     }},
    {.code = 64,
     .gate = GATE {
       for (int32_t s = 0; s < SEATS; s++)
         if (s != call.seat && seat_player[s].riichi_stick == 1) return true;
       return false;
     },
     .cond = COND {
       return win_total(rk) >= 30000 && first_place_with(rk) && rk.yaku_state == r0.yaku_state &&
              rk.machi_left == r0.machi_left && rk.machi_kinds == r0.machi_kinds && rk.furiten <= r0.furiten &&
              rk.safety > r0.safety;
     }},
    {.code = 83,
     .gate = GATE {
       const int32_t n = riichi_count();
       const bool unsafe = (n == 3 && r0.safety != 99) || (n == 2 && r0.safety < 60) || (n == 1 && r0.safety < 30);
       return call.kuikae_candidate == 0 && unsafe && me().ten >= 24000 && seat_kawa[call.seat].count >= 13 &&
              not_safe_to_all(r0) && r0.machi_left <= 4;
     },
     .cond = COND {
       return rk.yaku_state >= r0.yaku_state && (rk.machi_left >= r0.machi_left || rk.machi_left >= 3) &&
              rk.furiten <= r0.furiten && rk.safety > r0.safety;
     }},
    {.code = 65,
     .gate = GATE {
       return call.kuikae_candidate == 0 && not_safe_to_all(r0) && (r0.yaku_state == 0 || r0.furiten == 1) &&
              wall_end(118);
     },
     .cond = COND { return safer(r0, rk); }},
    {.code = 66,
     .gate = GATE {
       return call.kuikae_candidate == 0 && not_safe_to_all(r0) && ten_above_all_others(me().ten) && wall_end(118);
     },
     .cond = COND { return safer(r0, rk); }},
    {.code = 67,
     .gate = GATE {
       return call.kuikae_candidate == 0 && riichi_elsewhere() && r0.safety < 30 * riichi_count() && wall_end(118);
     },
     .cond = COND { return safer(r0, rk) && rk.safety > 30 * riichi_count(); }},
    {.code = 71,
     .gate = GATE {
       bool within_reach = false;
       for (int32_t s = 0; s < SEATS; s++)
         if (s != call.seat && me().ten + 1000 > seat_player[s].ten) within_reach = true;
       return call.kuikae_candidate == 0 && not_safe_to_all(r0) && r0.han_max <= 2 && within_reach && wall_end(117);
     },
     .cond = COND { return safer(r0, rk); }},
    {.code = 72,
     .gate = GATE {
       bool within_reach = false;
       for (int32_t s = 0; s < SEATS; s++)
         if (s != call.seat && me().ten + 1000 > seat_player[s].ten) within_reach = true;
       return call.kuikae_candidate == 0 && not_safe_to_all(r0) && r0.furiten == 1 && within_reach && wall_end(117);
     },
     .cond = COND { return safer(r0, rk); }},
    {.code = 73,
     .gate = GATE {
       return call.kuikae_candidate == 0 && wall_end(118) && not_safe_to_all(r0) &&
              (at(dora(), r0.hai) > 0 || at(ai_analysis.aka_held, r0.hai) == 1);
     },
     .cond = COND { return safer(r0, rk); }},
    {.code = 87,
     .gate = GATE { return call.kuikae_candidate == 0 && not_safe_to_all(r0) && wall_end(118); },
     .cond = COND { return rk.hai != 0 && rk.safety == 99; }},
    {.code = 68,
     .gate = GATE {
       return call.kuikae_candidate == 0 && not_safe_to_all(r0) &&
              (yama_pos == 122 - kan_count || yama_pos == 121 - kan_count);
     },
     .cond = COND { return safer(r0, rk); }},
    {.code = 69,
     .gate = GATE {
       for (int32_t s = 0; s < SEATS; s++)
         if (s != call.seat && !in_riichi(s)) return false;
       return not_safe_to_all(r0) && me().ai_flag / 10 == 1;
     },
     .cond = COND { return safer(r0, rk); }},
};

#undef D5_0
#undef D4_0
#undef D0_4
#undef D5_2
#undef AB
#undef SUITS
#undef COND
#undef GATE
#undef RUNS

// The forward move: every tenpai record ahead of every other, in the order the exchanges leave.
void forward_move() {
  // The swap does not look at T[k]: any positive record trades places with its front neighbour, so
  // after 14 sweeps every positive record is ahead of every record with value 0 or less, though
  // positive records also trade among themselves.
  for (int32_t sweep = 0; sweep < 14; sweep++)
    for (int32_t k = 0; k < 13; k++)
      if (T[k + 1].value > 0) std::swap(T[k], T[k + 1]);
}

// One exchange pass: 14 sweeps per block; a challenger moves up one place per exchange, and a
// new tile at the front names the pass.
void run_pass(const pass_row& p) {
  // Recorded before the gate, so a pass whose gate fails still resets this reference but writes no
  // code.
  call.pass_start_hai = T[0].hai;
  // The gate sees only the leader at the pass start; a later leader is never re-gated.
  if (p.gate != nullptr && !p.gate(T[0])) return;
  // A pass with no block list still runs once, with b = 0.
  const int32_t blocks = p.blocks.count > 0 ? p.blocks.count : 1;
  for (int32_t i = 0; i < blocks; i++) {
    const int32_t b = p.blocks.count > 0 ? p.blocks.value[i] : 0;
    // Unlike the gate, block_runs is asked again for each block against the leader left by the
    // blocks before it.
    if (p.block_runs != nullptr && !p.block_runs(T[0], b)) continue;
    for (int32_t sweep = 0; sweep < 14; sweep++)
      for (int32_t k = 0; k < 13; k++) {
        // cond measures the challenger against the leader T[0], not against ra: with values [1, 3,
        // 5] and pass 4, 3 passes 1, then 5 passes 1 as well, and the next sweep puts 5 first.
        // Records with value 0 or less never move up.
        if (T[k + 1].value <= 0 || !p.cond(T[0], T[k], T[k + 1], b)) continue;
        std::swap(T[k], T[k + 1]);
        // Once set, the code is not taken back within the pass even if a later swap brings the
        // starting tile back; a new leader with the same tile as the starting one sets nothing.
        if (T[0].hai != call.pass_start_hai) call.choice_pass = p.code_of != nullptr ? p.code_of(T[0], b) : p.code;
      }
  }
  // Called with the row's code after every block, only when the gate passed.
  if (p.after != nullptr) p.after(p.code);
}

// The lines that explain each choice; codes 11, 12 and 16 say "single wait" for a single
// wait and "seven pairs" otherwise.
struct pass_lines {
  // Compared with choice_pass; each code appears once in kLines.
  int32_t code;
  // Used when the leader's wait type is 1, or when other has no first line.
  const char* tanki[2];
  const char* other[2];
};
// A choice_pass missing here (95, 96, 97, 99 is present) adds only the opening line; codes 95 and
// 96 get their text from flush_lines instead.
constexpr pass_lines kLines[] = {
    {0, {"　期待値が最も高くなる、テンパイの形を取る", nullptr}, {nullptr, nullptr}},
    {1, {"　期待値が最も高く、符が高くなる", nullptr}, {nullptr, nullptr}},
    {2, {"　最も得点が高くなる形がある", nullptr}, {nullptr, nullptr}},
    {3, {"　最も得点が高くなる形があり、役ありの待ち牌が多い", nullptr}, {nullptr, nullptr}},
    {4, {"　期待値が最も高い", nullptr}, {nullptr, nullptr}},
    {5, {"　期待値、待ち牌が最も多い", nullptr}, {nullptr, nullptr}},
    {6, {"　期待値、待ち牌が最も多く、待ち牌の種類が最も多い", nullptr}, {nullptr, nullptr}},
    {7, {"　最大翻数が4翻以下の場合、期待値よりも最大待ち牌数を重視する", nullptr}, {nullptr, nullptr}},
    {8, {"　オーラス、和了で1位、待ち牌数が最もい多い形を選ぶ", nullptr}, {nullptr, nullptr}},
    {9, {"　期待値、待ち牌、待ち牌の種類が最もいい形、端の方で待つ", nullptr}, {nullptr, nullptr}},
    {10, {"　期待値、待ち牌、待ち牌の種類が最もいい形、端の方で待つ", nullptr}, {nullptr, nullptr}},
    {11, {"　単騎待ち。期待値が同じなら、端の方か字牌で待つ", nullptr}, {"　七対子。期待値が同じなら、端の方か字牌で待つ", nullptr}},
    {12, {"　単騎待ち。期待値が同じなら、スジ引っ掛けを選ぶ", nullptr}, {"　七対子。期待値が同じなら、スジ引っ掛けを選ぶ", nullptr}},
    {13, {"　フリテンでない方を選ぶ", nullptr}, {nullptr, nullptr}},
    {14, {"　ダブ風は2翻になる可能性があり、他家から出難い。他を選ぶ", nullptr}, {nullptr, nullptr}},
    {16, {"　単騎待ち。期待値が同じなら、端の方か字牌で待つ", "　3-7の中なら、赤ドラが残っていたら、5を待ちに選ぶ"}, {"　七対子。期待値が同じなら、端の方か字牌で待つ", "　3-7の中なら、赤ドラが残っていたら、5を待ちに選ぶ"}},
    {17, {"　単騎、頭なし、良待ちへの変化を考え中央に近い牌を残す", nullptr}, {nullptr, nullptr}},
    {18, {"　単騎待ちまたは七対子は、期待値が高いものを選ぶ", nullptr}, {nullptr, nullptr}},
    {19, {"　役なしの単騎待ち。待ちの多いものを選ぶ", nullptr}, {nullptr, nullptr}},
    {20, {"　得点と待ち牌数が同じなら、フリテンでない形を選ぶ", nullptr}, {nullptr, nullptr}},
    {21, {"　最小翻数が同じで待ち牌数が5枚以上なら、フリテンでない形を選ぶ", nullptr}, {nullptr, nullptr}},
    {22, {"　ドラを引いた時に入れ替えられるように、ドラ横の牌は残しておく", "　立直するなら関係ないが、ドラ付近の牌よりドラから離れた牌を選ぶ"}, {nullptr, nullptr}},
    {23, {"　表示ドラを引いた時に入れ替えられるように、ドラ横の牌は残しておく", "　立直するなら関係ないが、ドラ付近の牌よりドラから離れた牌を選ぶ"}, {nullptr, nullptr}},
    {24, {"　最低得点が満貫以上ある、期待値よりも待ちが多いものを選ぶ", nullptr}, {nullptr, nullptr}},
    {30, {"　単騎、ペンチャン、カンチャンの中では単騎待ちを選ぶ", "　単騎待ちは複数面待ち・ドラ単騎待ちなどに変化させやすいため"}, {nullptr, nullptr}},
    {31, {"　単騎、ペンチャン、カンチャンの中では単騎待ちを選ぶ", "　単騎待ちの中から期待値か待ち牌の多いものを選ぶ"}, {nullptr, nullptr}},
    {32, {"　副露、役牌を確定させる形を優先し、それ以外の牌から捨て牌を選ぶ", "　待ちが悪くなっても、次の巡以降で待ちが良くなるのを期待する"}, {nullptr, nullptr}},
    {33, {"　門前、カンチャン待ち、条件が同じなら端の方で待つ", nullptr}, {nullptr, nullptr}},
    {34, {"　門前、カンチャン待ち、スジ引掛けになっている牌を選ぶ", nullptr}, {nullptr, nullptr}},
    {40, {"　期待値や待ち牌数など同じ条件なら安全な牌を捨てる", "　他家が立直している、単騎待ちまたは七対子の形"}, {nullptr, nullptr}},
    {41, {"　期待値や待ち牌数など同じ条件なら安全な牌を捨てる", "　他家が立直している、単騎待ちまたは七対子以外の形"}, {nullptr, nullptr}},
    {42, {"　期待値や待ち牌数など同じ条件なら安全な牌を捨てる", nullptr}, {nullptr, nullptr}},
    {43, {"　他家が立直、最低翻数や待ち牌数など同じ条件なら安全な牌を捨てる", nullptr}, {nullptr, nullptr}},
    {44, {"　最低翻数や待ち牌数など同じ条件なら安全な牌を捨てる", nullptr}, {nullptr, nullptr}},
    {45, {"　他家が副露、最低翻数や待ち牌数など同じ条件なら安全な牌を捨てる", nullptr}, {nullptr, nullptr}},
    {50, {"　単騎待ち、待ち牌数が同じなら4,5,6なら赤ドラ期待で5で待つ", nullptr}, {nullptr, nullptr}},
    {51, {"　七対子、待ち牌数が同じなら4,5,6なら赤ドラ期待で5で待つ", nullptr}, {nullptr, nullptr}},
    {60, {"　期待値や待ち牌数など同じ条件なら安全な牌を捨てる", nullptr}, {nullptr, nullptr}},
    {61, {"　カンチャン待ち、安全な牌より端の方の待ちを優先する", nullptr}, {nullptr, nullptr}},
    {62, {"　オーラスで1位、待ち牌が5枚以上ある場合、それを優先する", nullptr}, {nullptr, nullptr}},
    {63, {"　オーラスで1位、役があり、待ち牌が同じなら安全な牌を選ぶ", nullptr}, {nullptr, nullptr}},
    {64, {"　和了で1位、他家が立直、役があり、待ち牌が同じなら安全な牌を選ぶ", nullptr}, {nullptr, nullptr}},
    {65, {"　残りツモがなくロンあがりできない、最も安全な牌を選ぶ", nullptr}, {nullptr, nullptr}},
    {66, {"　1位、残りツモがない、和了より放銃しないことを優先する", nullptr}, {nullptr, nullptr}},
    {67, {"　残りのツモがない、他家が立直、安全な牌を選ぶ", nullptr}, {nullptr, nullptr}},
    {68, {"　海底牌、または、海底牌の1つ前は最も安全な牌を捨てる", nullptr}, {nullptr, nullptr}},
    {69, {"　4人目の立直、流局で流すため、安全な牌を選ぶ", nullptr}, {nullptr, nullptr}},
    {70, {"　カンチャン待ち、赤ドラが残っている、赤ドラを期待する", nullptr}, {nullptr, nullptr}},
    {71, {"　残りが海底牌の1枚、得点が低い、和了より放銃しない", nullptr}, {nullptr, nullptr}},
    {72, {"　残りが海底牌の1枚、フリテン、最も安全な牌を選ぶ", nullptr}, {nullptr, nullptr}},
    {73, {"　残りツモがない、ドラではない安全な牌を選ぶ", nullptr}, {nullptr, nullptr}},
    {74, {"　オーラス、得点より和了を意識、待ち牌が多いもの", nullptr}, {nullptr, nullptr}},
    {75, {"　テンパイを維持する形で、他家が立直、安全な牌を選ぶ", nullptr}, {nullptr, nullptr}},
    {80, {"　平和の形を選ぶ", nullptr}, {nullptr, nullptr}},
    {81, {"　待ち牌が1種類、他家の立直がない、役がある形を優先して選ぶ", nullptr}, {nullptr, nullptr}},
    {83, {"　13巡目以降、他家が立直、テンパイを維持し安全(そう)な牌を選ぶ", nullptr}, {nullptr, nullptr}},
    {87, {"　残りのツモがない、全員に安全な牌があればそれを選ぶ", nullptr}, {nullptr, nullptr}},
    {90, {"　カンができる形を選んでいる", nullptr}, {nullptr, nullptr}},
    {98, {"　待ち牌が3枚以上ある。ツモで四暗刻になるので、狙っていく", nullptr}, {nullptr, nullptr}},
    {99, {"　ツモり三暗刻を期待する [暫定的な判定、三暗刻にならない場合あり]", nullptr}, {nullptr, nullptr}},
    {100, {"　副露、0,0,2,2,1,1,0,0、3面待ちへの変化を期待し、左端2を捨てる", nullptr}, {nullptr, nullptr}},
    {101, {"　副露、0,0,1,1,2,2,0,0、3面待ちへの変化を期待し、右端2を捨てる", nullptr}, {nullptr, nullptr}},
    {102, {"　2,3,4,5,6,7,8、ドラを入れ替える鳴きができる形になるように捨てる", nullptr}, {nullptr, nullptr}},
    {103, {"　2,1,1,2、2の隣がドラ、ドラを引いた時に入れ替えられる形にする", nullptr}, {nullptr, nullptr}},
    {104, {"　対々和を考え、1枚所持の牌から捨て牌を選ぶ", nullptr}, {nullptr, nullptr}},
};

// Writes one opening line, then the lines of the chosen pass's entry.
void explain_choice(const cand& r0) {
  const int32_t seat = call.seat;
  // The no-yaku line takes precedence only for an open hand, then an empty wait (machi_left 0),
  // then the plain and furiten lines by the furiten flag.
  if (open_hand() && call.no_counted_wait == 1)
    ai_explain_add(seat, "・テンパイ、役なし");
  else if (r0.machi_left == 0)
    ai_explain_add(seat, "・テンパイ、カラテン");
  else if (r0.furiten == 0)
    ai_explain_add(seat, "・テンパイ");
  else
    ai_explain_add(seat, "・テンパイ、フリテン");
  // The whole table is scanned; with unique codes at most one entry writes.
  for (const pass_lines& l : kLines) {
    if (l.code != call.choice_pass) continue;
    // A non-type-1 wait reads other only where other has text, so codes 11, 12 and 16 alone change
    // wording; for any other code the tanki text serves all waits.
    const char* const* text = r0.machi_type != 1 && l.other[0] != nullptr ? l.other : l.tanki;
    for (int32_t i = 0; i < 2; i++)
      if (text[i] != nullptr) ai_explain_add(seat, text[i]);
  }
}

// A 4 whose 1 has passed a riichi seat cannot be the outside of a two-sided wait on 1-4, so
// it is safer than the 7 it could be swapped for; likewise a 6 whose 9 has passed.
void suji_lines(const cand& r0) {
  // The leader's discard; a rank of 4 uses side 0 and the 7 three ranks up, a rank of 6 uses side
  // 1 and the 3 three ranks down.
  const int32_t h0 = r0.hai;
  for (int32_t side = 0; side < 2; side++) {
    const int32_t want_rank = side == 0 ? 4 : 6;
    const int32_t other = side == 0 ? h0 + 3 : h0 - 3;
    if (rank(h0) != want_rank) continue;
    bool swap_exists = false;
    // Only slots 1 to 13 with a positive value count as a real alternative discard of that tile.
    for (int32_t k = 1; k < 14; k++)
      if (T[k].value > 0 && T[k].hai == other) swap_exists = true;
    if (!swap_exists) continue;
    for (int32_t o = 0; o < SEATS; o++) {
      if (o == call.seat || !in_riichi(o)) continue;
      const int32_t* anpai = seat_yomi[o].anpai;
      // The riichi seat must not have the leader's tile among its anpai, and must have the 1 (side
      // 0) or the 9 (side 1) there.
      if (at(anpai, h0) != 0 || hai_near(anpai, h0, side == 0 ? -3 : 3) != 1) continue;
      if (side == 0) {
        ai_explain_add(call.seat, "・4は1が通っている場合、1と4の両面待ちの可能性はないかフリテン");
        ai_explain_add(call.seat, "　そのため、7よりかは他家が待っているパターンが少なく通りやすい");
      } else {
        ai_explain_add(call.seat, "・6は9が通っている場合、6と9の両面待ちの可能性はないかフリテン");
        ai_explain_add(call.seat, "　そのため、3よりかは他家が待っているパターンが少なく通りやすい");
      }
      // One riichi seat is enough; the lines are written once per side.
      break;
    }
  }
}

}  // namespace

// code_thousands becomes the thousands part of ai_reason_sub; silent 1 suppresses explain_choice
// but not flush_lines or suji_lines.
void ai_tenpai_form_select(int32_t code_thousands, int32_t silent, int32_t no_counted_wait) {
  const int32_t seat = current_seat;
  // An out-of-range seat returns before anything is touched: the table, discard_slot and ai_reason
  // keep their earlier values.
  if (seat < 0 || seat >= SEATS) return;
  // Clears choice_pass to 0 and every other field before this decision.
  call = select_call{};
  call.seat = seat;
  call.no_counted_wait = no_counted_wait;
  // honba 1 and kyoutaku 0 with no sticks give 300.
  call.pot_ten = honba * 300 + kyoutaku * 1000;
  for (int32_t s = 0; s < SEATS; s++) call.pot_ten += 1000 * seat_player[s].riichi_stick;
  const int32_t list[5] = {seat_wind_hai(seat), round_wind_hai(), HAI_HAKU, HAI_HATSU, HAI_CHUN};
  for (int32_t i = 0; i < 5; i++) call.yakuhai_list[i] = list[i];

  // Right after a call the tiles it may not throw stay out of the safety passes' reach.
  const player& p = seat_player[seat];
  // naki_turn is 1 right after a call; any other value is kept as it stands, and a nonzero value
  // closes the gates that test for 0.
  call.kuikae_candidate = p.naki_turn;
  if (call.kuikae_candidate == 1) {
    call.kuikae_candidate = 0;
    // Every slot is checked; a match needs a discard tile, one of the two kuikae tiles and a
    // nonzero fu.
    for (const cand& r : ai_tenpai_table)
      if (r.hai != 0 && (r.hai == p.kuikae_hai[0] || r.hai == p.kuikae_hai[1]) && r.fu != 0)
        call.kuikae_candidate = 1;
  }

  // The forward move must come first: passes only move positive records, and the first pass starts
  // from the leader it leaves.
  forward_move();
  for (const pass_row& row : kPasses) run_pass(row);

  // T[0] is read after all passes, so it is the record the chain left in front.
  const cand& r0 = T[0];
  bool real_choice = false;
  for (int32_t k = 1; k < 14; k++)
    if (T[k].value != 0 && !(T[k].value == r0.value && T[k].hai == r0.hai)) real_choice = true;
  // With no alternative the explanation falls back to code 0's line.
  if (!real_choice) call.choice_pass = 0;

  // A leader without a tile (an empty slot 13) or without a wait at all is no decision.
  if (r0.hai != 0 && r0.value > 0) {
    // Tells the hand which slot to throw; only a leader with a tile and a positive value gets
    // here.
    seat_tehai[seat].discard_slot = r0.slot;
    ai_reason = AI_REASON_TENPAI;
    // code_thousands 2 and choice_pass 33 give 2033.
    ai_reason_sub = code_thousands * 1000 + call.choice_pass;
    if (silent != 1) explain_choice(r0);
  }
  // Runs whether or not a decision was written or silent was 1.
  suji_lines(r0);
}
