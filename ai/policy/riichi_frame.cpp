// The riichi decision's frame: the situation computed once, the estimates the rows share,
// and the walk of the chain that lets the first row whose condition holds decide.
#include "ai/policy/riichi_frame.h"

#include <iterator>

#include "ai/base/explain.h"
#include "ai/policy/policy.h"
#include "ai/policy/policy_values.h"
#include "ai/tenpai/tenpai_tiles.h"

namespace {

// The blocks in row order. A new block goes in by its row numbers.
const riichi_row_block* const kChain[] = {
    &riichi_rows_score_race,  &riichi_rows_against,     &riichi_rows_standing,
    &riichi_rows_exchange,    &riichi_rows_character,   &riichi_rows_yakuless,
    &riichi_rows_dealer,      &riichi_rows_fixed_waits, &riichi_rows_big_waits,
    &riichi_rows_late_dama,   &riichi_rows_seven_pairs, &riichi_rows_kokushi,
    &riichi_rows_closing,
};

// The limit by the han of a win of 6 han or more.
int32_t limit_of(int32_t han) {
  // Called only once the han total 6 or more: 6-7 han give 12000, 8-10 give 16000, 11-12 give
  // 24000, and anything higher 32000.
  if (han <= 7) return 12000;
  if (han <= 10) return 16000;
  if (han <= 12) return 24000;
  return 32000;
}

}  // namespace

// Below 6 total han the points double at most `doublings` times, stopping once they reach 8000.
// For example, han 2, ten 26, extra 1 and doublings 1 give 2600, doubled once to 5200.
int32_t riichi_ron_estimate(int32_t han, int32_t ten, int32_t extra, int32_t doublings) {
  const int32_t h = han + extra;
  if (h >= 6) return limit_of(h);
  int32_t v = ten * 100;
  for (int32_t d = 0; d < doublings && v < 8000; d++) v *= 2;
  return v > 8000 ? 8000 : v;
}

int32_t riichi_tsumo_estimate(const ai_tenpai_cand& r, int32_t extra) {
  // Wait type 5 keeps its own points. Seven pairs (type 4) does too, unless exactly 3 extra han
  // are asked for.
  if (r.machi_type == 5) return r.ten_min * 100;
  if (r.machi_type == 4) {
    if (extra != 3) return r.ten_min * 100;
    // Seven pairs with riichi, tsumo and one more han: the limits by the hand's own han. A
    // record without han (no seven-pairs record has fewer than 2) reads as the cheapest.
    if (r.han_min <= 1) return 8000;
    if (r.han_min <= 3) return 12000;
    if (r.han_min <= 6) return 16000;
    if (r.han_min <= 8) return 24000;
    return 32000;
  }
  const int32_t h = r.han_min + extra;
  if (h >= 6) return limit_of(h);
  // Up to 5 han the basic points of each payer times 16 stay far below overflow.
  int32_t v = (r.fu - 10) * 16;
  for (int32_t d = 0; d < h; d++) v *= 2;
  if (v > 0) v = (v + 99) / 100 * 100;
  if (v < 1000) v = 1000;
  return v > 8000 ? 8000 : v;
}

// The comparison is strict, so a tie does not count. With value 8000 and 1 honba the dealer pays
// 4100 and each other seat 2100. When the deciding seat deals, every other seat pays a quarter.
int32_t riichi_tsumo_overtakes(int32_t seat, int32_t value, int32_t pot_ten) {
  const int32_t after = seat_player[seat].ten + value + pot_ten;
  int32_t n = 0;
  for (int32_t x = 0; x < SEATS; x++) {
    if (x == seat) continue;
    const int32_t paid = (x == oya ? value / 2 : value / 4) + honba * 100;
    if (after > seat_player[x].ten - paid) n++;
  }
  return n;
}

// Up to 4 han the extra han doubles the value, capped at 8000, or 12000 for the dealer: 3900
// becomes 7800. Above that, only counts where the next han crosses a limit change: 5 and 10 han
// gain half, 7 and 12 han a third.
int32_t riichi_value_of(const ai_tenpai_cand& r, int32_t dealer) {
  const int32_t v = r.ten_max * 100;
  if (r.han_max <= 4) {
    const int32_t cap = dealer ? 12000 : 8000;
    return v * 2 > cap ? cap : v * 2;
  }
  switch (r.han_max) {
    case 5:
    case 10:
      return v + v / 2;
    case 7:
    case 12:
      return v + v / 3;
    default:
      return v;
  }
}

int32_t riichi_machi_ok(const ai_tenpai_cand& r, int32_t machi_1) {
  using tenpai_tiles::at;
  // Only a single wait (type 1) of fewer than two kinds is examined further; such a wait with no
  // kind at all reads as not ok.
  if (r.machi_type != 1 || r.machi_kinds >= 2) return 1;
  if (r.machi_kinds != 1) return 0;
  if (at(ai_analysis.dora_value, machi_1) > 0) return 1;
  const bool red_five_alone = tenpai_tiles::rank(machi_1) == 5 &&
                              at(ai_analysis.tehai_count, machi_1) == 1 &&
                              at(ai_analysis.aka_held, machi_1) == 1;
  return red_five_alone ? 1 : 0;
}

// Reads ai_tenpai_table[0], which must already hold the chosen discard's record.
riichi_situation riichi_situation_of(int32_t seat) {
  riichi_situation s{};
  s.seat = seat;
  s.t = &ai_tenpai_table[0];
  s.machi_1 = tenpai_tiles::wait_at(*s.t, 0);
  s.machi_2 = tenpai_tiles::wait_at(*s.t, 1);
  s.machi_3 = tenpai_tiles::wait_at(*s.t, 2);
  policy_yakuhai_list(seat, s.yakuhai_list);
  s.riichi_count = policy_riichi_count(seat);
  const int32_t ten = seat_player[seat].ten;
  // Rank counts only strictly lower scores, so ties share the worse place: 30000 against 25000,
  // 30000 and 35000 is 3rd.
  s.rank = 4;
  for (int32_t x = 0; x < SEATS; x++)
    if (x != seat && seat_player[x].ten < ten) s.rank--;
  s.pot_ten = policy_pot_ten();
  s.riichi_value = riichi_value_of(*s.t, seat == oya ? 1 : 0);
  s.oya_left = policy_oya_left(seat);
  s.dama_total = ten + s.t->ten_max * 100 + s.pot_ten;
  s.oorasu_or_later = policy_all_last() ? 1 : 0;
  s.machi_ok = riichi_machi_ok(*s.t, s.machi_1);
  return s;
}

int32_t riichi_chain_size() {
  int32_t n = 0;
  for (const riichi_row_block* b : kChain) n += b->count;
  return n;
}

// Subtracts each block's count until the index fits, so an index equal to the first block's count
// lands on row 0 of the second block. A negative or too large index gives the last row of the last
// block.
const riichi_row& riichi_chain_row(int32_t i) {
  for (const riichi_row_block* b : kChain) {
    if (i >= 0 && i < b->count) return b->rows[i];
    i -= b->count;
  }
  const riichi_row_block* last = kChain[std::size(kChain) - 1];
  return last->rows[last->count - 1];
}

// A block whose entry test fails is skipped whole; inside a block, a row without a test ends the
// walk.
const riichi_row* riichi_deciding_row(const riichi_situation& s) {
  for (const riichi_row_block* b : kChain) {
    if (b->enters != nullptr && !b->enters(s)) continue;
    for (int32_t i = 0; i < b->count; i++)
      if (b->rows[i].holds == nullptr || b->rows[i].holds(s)) return &b->rows[i];
  }
  return nullptr;
}

namespace riichi_terms {

bool in_own_river(const riichi_situation& s, int32_t t) {
  const kawa& k = seat_kawa[s.seat];
  // The discard count is clamped to 0-32 before it indexes furiten_hai.
  const int32_t n = k.count < 0 ? 0 : (k.count > 32 ? 32 : k.count);
  for (int32_t i = 0; i < n; i++)
    if (k.furiten_hai[i] == t) return true;
  return false;
}

bool suji_trap_in_own_river(const riichi_situation& s, int32_t w) {
  // A 1-3 needs no tile below and a 7-9 none above: for a 2 only the 5 is checked, for a 5 both
  // the 2 and the 8.
  const int32_t n = num(w);
  if (n == 0) return false;
  const bool below = n <= 3 || in_own_river(s, w - 3);
  const bool above = n >= 7 || in_own_river(s, w + 3);
  return below && above;
}

bool a_wait_safe_against(const riichi_situation& s, int32_t x) {
  // All 13 wait slots are scanned; zero entries are empty slots.
  for (int32_t i = 0; i < 13; i++) {
    const int32_t w = tenpai_tiles::wait_at(rec(s), i);
    if (w > 0 && tenpai_tiles::at(seat_yomi[x].anpai, w) == 1) return true;
  }
  return false;
}

bool waits_safe_vs_riichi(const riichi_situation& s) {
  // Each riichi seat counts once if it has made some live wait (fewer than 4 in sight) safe. With
  // no riichi seat and riichi_count 0 the test holds.
  int32_t n = 0;
  for (int32_t x = 0; x < SEATS; x++) {
    if (x == s.seat || !policy_in_riichi(x)) continue;
    for (int32_t i = 0; i < 13; i++) {
      const int32_t w = tenpai_tiles::wait_at(rec(s), i);
      if (w > 0 && tenpai_tiles::at(seat_yomi[x].anpai, w) == 1 && seen(w) < 4) {
        n++;
        break;
      }
    }
  }
  return n == s.riichi_count;
}

void suit_counts(int32_t seat, int32_t out[4]) {
  for (int32_t i = 0; i < 4; i++) out[i] = 0;
  for (int32_t t : seat_tehai[seat].hai)
    if (is_tile_code(t)) out[t / 10]++;
  for (int32_t t : seat_naki[seat].hai)
    if (is_tile_code(t)) out[t / 10] += 3;
}

void hand_counts(int32_t seat, int32_t out[HAI_CODES]) {
  for (int32_t t = 0; t < HAI_CODES; t++) out[t] = 0;
  for (int32_t t : seat_tehai[seat].hai)
    if (is_tile_code(t)) out[t]++;
}

}  // namespace riichi_terms

// An invalid seat, or no deciding row, means dama with no reason code written. Otherwise the code
// is stored and lines are added up to the first empty text, each only when its test is empty or
// holds. mode is unused.
int32_t ai_riichi_decide(int32_t seat, int32_t mode) {
  (void)mode;
  if (seat < 0 || seat >= SEATS) return 0;
  const riichi_situation s = riichi_situation_of(seat);
  const riichi_row* r = riichi_deciding_row(s);
  if (r == nullptr) return 0;
  seat_player[seat].ai_riichi_reason = r->code;
  for (const riichi_line& l : r->lines) {
    if (l.text == nullptr) break;
    if (l.when == nullptr || l.when(s)) ai_explain_add(seat, l.text);
  }
  return r->result;
}
