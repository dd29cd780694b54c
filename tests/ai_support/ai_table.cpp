/*
 * Builds the shared AI test position in the game's global records from short tile strings, runs
 * the AI's analysis layers on it, and reads the results back for comparison. tiles() turns each
 * string into codes, and hand, melds, river, dora and offer write those codes into seat_tehai,
 * seat_naki, seat_kawa and yama. analyze, read_table, analyze_for_plan and analyze_claim then run
 * the AI layers in a fixed order. decide, claim_of, marked, kept and lines read the outcome. All
 * state is global, so reset_table must come first (AiTest does this in SetUp) and the set-up must
 * come before any analysis.
 */
#include "tests/ai_support/ai_table.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/naki/reset_through_ai.h"
#include "ai/plan/analyze.h"
#include "ai/reading/yomi.h"
#include "core/tile.h"
#include "state/checker_state.h"
#include "state/settings.h"
#include "state/yaku.h"
#include "tests/core/table_fixture.h"

namespace ai_test {

namespace {

// Seats 0 to SEATS-1; hand() checks against SEAT_RECORDS instead.
bool valid_seat(int32_t s) { return s >= 0 && s < SEATS; }

// Strips spaces only, not tabs; an all-space string becomes "", so "  pon 5z " gives "pon 5z".
std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Records a nonfatal failure unless the text holds exactly one tile, and returns the first tile,
// or {0, 0} when there is none.
tile_spec one_tile(const std::string& text) {
  const std::vector<tile_spec> t = tiles(text.c_str());
  EXPECT_EQ(1u, t.size()) << "one tile expected in \"" << text << "\"";
  return t.empty() ? tile_spec{0, 0} : t[0];
}

}  // namespace

// Digits pile up until a suit letter, and every pending digit then takes that suit, so "19m0p"
// gives 1, 9, then {15, 1}. Failures are nonfatal EXPECTs, so parsing carries on after a bad
// character.
std::vector<tile_spec> tiles(const char* text) {
  std::vector<tile_spec> out;
  std::vector<int32_t> digits;
  for (const char* p = text; *p; p++) {
    if (*p >= '0' && *p <= '9') {
      digits.push_back(*p - '0');
      continue;
    }
    if (*p == ' ') continue;
    // Number suits occupy 1-9, 11-19 and 21-29, and honours 31-37; the gap codes 0, 10 and 20 are
    // never produced for a number suit.
    const int32_t base = *p == 'm' ? 0 : *p == 'p' ? 10 : *p == 's' ? 20 : *p == 'z' ? 30 : -1;
    EXPECT_NE(-1, base) << "unknown suit '" << *p << "' in \"" << text << "\"";
    EXPECT_FALSE(digits.empty()) << "a suit without numbers in \"" << text << "\"";
    for (int32_t d : digits) {
      // Honours have no red five, so 0 is checked like any other out-of-range digit.
      if (base == 30) {
        EXPECT_TRUE(d >= 1 && d <= 7) << "honour " << d << "z in \"" << text << "\"";
        out.push_back({30 + d, 0});
      } else if (d == 0) {
        out.push_back({base + 5, 1});
      } else {
        out.push_back({base + d, 0});
      }
    }
    // Clearing the digits keeps each group tied to its own suit letter: in "1m2p" the 1 is not
    // repeated as 1p.
    digits.clear();
  }
  // Digits with no suit letter after them are dropped, with a failure.
  EXPECT_TRUE(digits.empty()) << "numbers without a suit at the end of \"" << text << "\"";
  return out;
}

void reset_table() {
  load_pattern_table();
  reset_records_through_ai();
  // As the hand set-up leaves them for a match: the schedule's checker-only items stay out,
  // and on fresh statistics no seat is known to wait on a single honour in riichi.
  agari_checker.discard_method = CHECKER_DISCARD_AI;
  agari_checker.running = 0;
  for (int32_t& rare : riichi_jihai_tanki_rare) rare = 1;
  bakaze = BAKAZE_TON;
  oya = 0;
  chiicha = 0;
  honba = 0;
  kyoutaku = 0;
  yama_pos = 60;
  kan_count = 0;
  dora_count = 0;
  // Seat 0 holds character 5 and seats 1-3 hold 21, 22 and 23.
  static const int32_t charas[SEATS] = {5, 21, 22, 23};
  for (int32_t s = 0; s < SEATS; s++) {
    seat_player[s].ten = 25000;
    seat_player[s].chara_id = charas[s];
  }
  current_seat = 1;
}

// chiicha is the last parameter, after kyoutaku, and is written with the rest.
void round(int32_t b, int32_t o, int32_t h, int32_t k, int32_t c) {
  bakaze = b;
  oya = o;
  honba = h;
  kyoutaku = k;
  chiicha = c;
}

void wall(int32_t pos, int32_t kans) {
  yama_pos = pos;
  kan_count = kans;
}

// Indicators go into every second wall slot counting down from 130: "9p0s" gives yama[130] = {19,
// 0} and yama[128] = {25, 1}. The ASSERT returns before anything is written when more than five
// are given.
void dora(const char* indicators) {
  const std::vector<tile_spec> t = tiles(indicators);
  ASSERT_LE(t.size(), 5u);
  for (size_t i = 0; i < t.size(); i++) yama[130 - 2 * i] = {t[i].code, t[i].aka};
  dora_count = static_cast<int32_t>(t.size());
}

// Seat is checked against SEAT_RECORDS, not SEATS. Without '+', substr(0, npos) takes the whole
// text as held tiles, and up to 14 are allowed.
void hand(int32_t seat, const char* text) {
  ASSERT_TRUE(seat >= 0 && seat < SEAT_RECORDS);
  std::string s = text;
  const size_t plus = s.find('+');
  const std::vector<tile_spec> held = tiles(s.substr(0, plus).c_str());
  std::vector<tile_spec> drawn;
  if (plus != std::string::npos) drawn = tiles(s.substr(plus + 1).c_str());
  ASSERT_LE(drawn.size(), 1u) << "one drawn tile after '+': " << text;
  ASSERT_LE(held.size(), 13u + (drawn.empty() ? 1u : 0u)) << text;
  tehai& h = seat_tehai[seat];
  // The memset zeroes the whole hand record, and discard_slot is then set to DISCARD_NONE, which
  // the tests show differs from the zeroed value.
  std::memset(&h, 0, sizeof h);
  h.discard_slot = DISCARD_NONE;
  for (size_t i = 0; i < held.size(); i++) {
    h.hai[i] = held[i].code;
    h.aka[i] = held[i].aka;
  }
  // Sorting happens before the drawn tile is placed, so slot 13 keeps it unsorted. With 14 held
  // tiles and no '+', slot 13 joins the sort instead.
  tehai_sort(seat);
  if (!drawn.empty()) {
    h.hai[13] = drawn[0].code;
    h.aka[13] = drawn[0].aka;
  }
}

void melds(int32_t seat, const char* text) {
  ASSERT_TRUE(valid_seat(seat));
  naki& m = seat_naki[seat];
  player& p = seat_player[seat];
  std::stringstream ss(text);
  std::string item;
  // Items are comma-separated, and an optional "<N" names the source seat (read with atoi) before
  // the kind and tile are split at the first space.
  while (std::getline(ss, item, ',')) {
    item = trim(item);
    if (item.empty()) continue;
    int32_t from = -1;
    const size_t lt = item.find('<');
    if (lt != std::string::npos) {
      from = std::atoi(item.c_str() + lt + 1);
      item = trim(item.substr(0, lt));
    }
    const size_t sp = item.find(' ');
    ASSERT_NE(std::string::npos, sp) << "meld \"" << item << "\"";
    const std::string kind = item.substr(0, sp);
    const tile_spec t = one_tile(trim(item.substr(sp + 1)));
    int32_t k = 0;
    while (k < 4 && m.hai[k] != 0) k++;
    ASSERT_LT(k, 4) << "a fifth meld: " << text;
    int32_t type;
    if (kind == "chi") {
      type = NAKI_CHI;
      // A chi is named by its lowest tile, so that tile must be a number tile with digit 7 or
      // less.
      ASSERT_TRUE(t.code < 30 && t.code % 10 <= 7) << "chi from " << t.code;
    } else if (kind == "pon") {
      type = NAKI_PON;
    } else if (kind == "minkan" || kind == "kakan") {
      // A kakan is stored with the same type as a minkan.
      type = NAKI_MINKAN;
    } else if (kind == "ankan") {
      type = NAKI_ANKAN;
    } else {
      // FAIL() returns from the function, so nothing more is written for this or any later meld.
      FAIL() << "unknown meld \"" << kind << "\"";
    }
    // With no "<N", a chi comes from (seat + 3) % SEATS and every other kind from (seat + 2) %
    // SEATS.
    if (from < 0) from = type == NAKI_CHI ? (seat + 3) % SEATS : (seat + 2) % SEATS;
    m.hai[k] = t.code;
    m.aka[k] = t.aka;
    m.type[k] = type;
    // The called tile's place in the meld: a chi takes its lowest tile, the others count the
    // seats from the caller to the discarder.
    m.called_pos[k] = type == NAKI_CHI ? 0 : (from - seat + SEATS) % SEATS - 1;
    // An ankan counts in naki_count but not in naki_open.
    p.naki_count++;
    if (type != NAKI_ANKAN) {
      const bool value_tile = t.code == seat_wind_hai(seat) || t.code == round_wind_hai() ||
                              (t.code >= 35 && t.code <= 37);
      // first_naki_turn is set only when the first open call is not a value tile. If the first
      // call is a pon of a value tile, naki_open is already 1 for every later call, so the field
      // stays unset. The value is the discarder's river count when the meld is written.
      if (p.naki_open == 0 && !value_tile) p.first_naki_turn = seat_kawa[from].count;
      p.naki_open++;
    }
  }
}

void river(int32_t seat, const char* text) {
  ASSERT_TRUE(valid_seat(seat));
  kawa& k = seat_kawa[seat];
  // The river is cleared first, but the player record is not, so riichi flags from an earlier call
  // remain.
  std::memset(&k, 0, sizeof k);
  std::stringstream ss(text);
  std::string item;
  while (ss >> item) {
    bool tsumogiri = false, riichi_tile = false, called = false;
    // Trailing marks are stripped in any order and any number, so "5p!*" is both the riichi tile
    // and a tile thrown from the draw.
    while (!item.empty() && (item.back() == '*' || item.back() == '!' || item.back() == '^')) {
      tsumogiri |= item.back() == '*';
      riichi_tile |= item.back() == '!';
      called |= item.back() == '^';
      item.pop_back();
    }
    const tile_spec t = one_tile(item);
    ASSERT_LT(k.count, 32) << "a full river";
    const int32_t i = k.count++;
    // A called tile leaves its river slot empty, while furiten_hai keeps its code for furiten
    // checks.
    k.hai[i] = called ? 0 : t.code;
    k.aka[i] = called ? 0 : t.aka;
    k.furiten_hai[i] = t.code;
    k.called[i] = called ? 1 : 0;
    k.tsumogiri[i] = tsumogiri ? 1 : 0;
    k.riichi[i] = riichi_tile ? 1 : 0;
    if (riichi_tile) riichi(seat);
  }
}

// Neither setter checks the seat index.
void points(int32_t seat, int32_t ten) { seat_player[seat].ten = ten; }
void chara(int32_t seat, int32_t chara_id) { seat_player[seat].chara_id = chara_id; }
void yaku_switch(int32_t yaku_number, int32_t enabled) {
  ASSERT_TRUE(yaku_number >= 0 && yaku_number < YAKU_ENTRIES);
  // The setting lasts until reset_table, which the tests show restores the yaku.
  yaku_table[yaku_number].enabled = enabled;
}

// Touches only the player record, not the river, and does not check the seat.
void riichi(int32_t s) {
  player& p = seat_player[s];
  p.riichi = 1;
  p.riichi_stick = 1;
  p.riichi_shown = 1;
}

player& seat(int32_t s) { return seat_player[s]; }

void analyze(int32_t s) {
  current_seat = s;
  // The claim context is zeroed so the analysis runs as a turn analysis, not as an evaluation of a
  // discard on offer.
  ai_naki_eval = 0;
  ai_naki_hai = 0;
  ai_analyze(s, 0);
}

void read_table(int32_t s, const char* also_seen) {
  ASSERT_TRUE(valid_seat(s));
  ai_analyze_hand(s);
  yomi_count_visible();
  // Extra copies are added after the visible count, so the count does not overwrite them, and
  // before yomi_update, so the reading sees them.
  for (const tile_spec& t : tiles(also_seen)) {
    seen_public[t.code]++;
    EXPECT_LE(seen_public[t.code], 4) << "more than four copies of " << t.code << " visible";
  }
  // The red fives the seat cannot see, as an earlier analysis of this position left them.
  ai_analyze_discards(s);
  yomi_update();
}

void flags(int32_t s, yomi_array array, const char* text) {
  ASSERT_TRUE(valid_seat(s));
  // Flags are set to 1 and never cleared; "0p" flags code 15, the same entry as a plain 5p.
  for (const tile_spec& t : tiles(text)) (seat_yomi[s].*array)[t.code] = 1;
}

std::string marked(int32_t s, yomi_array array) {
  std::string out;
  if (!valid_seat(s)) return out;
  const int32_t* f = seat_yomi[s].*array;
  // Honour digits stop at HAI_CODES. The result matches tiles() notation, except that a red five
  // shows as its plain five.
  for (int32_t suit = 0; suit < 4; suit++) {
    std::string digits;
    for (int32_t n = 1; n <= 9 && 10 * suit + n < HAI_CODES; n++)
      if (f[10 * suit + n] != 0) digits += static_cast<char>('0' + n);
    if (!digits.empty()) out += digits + "mpsz"[suit];
  }
  // Entries that are no tile carry no meaning; a flag there is a fault worth seeing.
  for (int32_t t : {0, 10, 20, 30})
    if (f[t] != 0) {
      out += '!';
      out += std::to_string(t);
    }
  return out;
}

// Unlike read_table, yomi_update runs here before ai_analyze_discards, and ai_naki_eval /
// ai_naki_hai are left untouched.
void analyze_for_plan(int32_t s) {
  current_seat = s;
  ai_risk_update(s);
  ai_analyze_hand(s);
  yomi_count_visible();
  yomi_update();
  ai_analyze_discards(s);
  seat_player[s].ai_yaku = AI_YAKU_NONE;
  seat_player[s].ai_yaku_sub = 0;
  ai_may_discard_reset();
  ai_explain_clear(s);
}

void every_discard_alike(int32_t seat) {
  // Every real tile code opens, and each gap code is set to 0 even if it was 1 before.
  for (int32_t t = 0; t < HAI_CODES; t++) ai_analysis.may_discard[t] = is_tile_code(t) ? 1 : 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    if (seat_tehai[seat].hai[i] == 0) continue;
    // Only occupied slots copy the best figures; empty slots keep what they held.
    ai_analysis.shanten_after[i] = ai_analysis.shanten_best;
    ai_analysis.ukeire_after[i] = ai_analysis.ukeire_best;
  }
}

// Returns the lowest matching slot, slot 13 included; aka -1 matches either flag. The seat is not
// checked.
int32_t first_slot(int32_t seat, int32_t t, int32_t aka) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[seat].hai[i] == t && (aka < 0 || seat_tehai[seat].aka[i] == aka)) return i;
  return -1;
}

// Reads the global ai_analysis, not a seat's record. Since n starts at 1, the gap codes are never
// listed.
std::string kept() {
  std::string out;
  for (int32_t suit = 0; suit < 4; suit++) {
    std::string digits;
    for (int32_t n = 1; n <= 9; n++) {
      const int32_t t = suit * 10 + n;
      if (t < HAI_CODES && ai_analysis.may_discard[t] == 0) digits += static_cast<char>('0' + n);
    }
    if (!digits.empty()) out += digits + "mpsz"[suit];
  }
  return out;
}

ai_tenpai_cand& chosen_tenpai(int32_t s, int32_t slot, const char* waits) {
  // The table is reset before the checks, so even a rejected seat or slot returns an emptied
  // record 0.
  ai_tenpai_table_reset();
  ai_tenpai_cand& r = ai_tenpai_table[0];
  EXPECT_TRUE(valid_seat(s) && slot >= 0 && slot < TEHAI_SLOTS) << "seat " << s << " slot " << slot;
  if (!valid_seat(s) || slot < 0 || slot >= TEHAI_SLOTS) return r;
  r.slot = slot;
  r.hai = seat_tehai[s].hai[slot];
  const std::vector<tile_spec> w = tiles(waits);
  EXPECT_LE(w.size(), 13u) << waits;
  // Waits past the thirteenth are dropped after the failure, and the entry after the last one
  // listed stays 0 from the reset.
  for (size_t i = 0; i < w.size() && i < 13; i++) ai_tenpai_machi[slot][i] = w[i].code;
  return r;
}

// Appends without clearing the river and writes no called, tsumogiri or riichi mark.
void offer(int32_t d, const char* tile) {
  ASSERT_TRUE(valid_seat(d));
  const tile_spec t = one_tile(tile);
  kawa& k = seat_kawa[d];
  ASSERT_LT(k.count, 32) << "a full river";
  const int32_t i = k.count++;
  k.hai[i] = t.code;
  k.aka[i] = t.aka;
  k.furiten_hai[i] = t.code;
  current_seat = d;
}

void analyze_claim(int32_t v) {
  ASSERT_TRUE(valid_seat(v));
  // The tile on offer is the last one in current_seat's river, so offer() must come before this.
  // The value is read from k.hai, which river() leaves 0 for a tile marked '^'.
  const kawa& k = seat_kawa[current_seat];
  ASSERT_GT(k.count, 0) << "no discard on offer";
  ai_naki_eval = 1;
  ai_naki_hai = k.hai[k.count - 1];
  ai_analyze(v, 0);
  player& p = seat_player[v];
  // Claim fields are cleared after ai_analyze, so the rule under test starts from zero whatever
  // the analysis wrote.
  p.claim = p.claim_variant = p.claim_aka = 0;
  p.ai_claim_reason = p.ai_claim_reason_sub = 0;
  ai_explain_clear(v);
}

// gtest prints a failing claim_record through this operator.
std::ostream& operator<<(std::ostream& os, const claim_record& c) {
  return os << "{claim " << c.claim << ", variant " << c.variant << ", aka " << c.aka << ", reason "
            << c.reason << ", sub " << c.sub << "}";
}

claim_record claim_of(int32_t v) {
  const player& p = seat_player[v];
  return {p.claim, p.claim_variant, p.claim_aka, p.ai_claim_reason, p.ai_claim_reason_sub};
}

std::ostream& operator<<(std::ostream& os, const decision& d) {
  return os << "{reason " << d.reason << ", sub " << d.sub << ", slot " << d.slot << ", tile " << d.tile
            << "}";
}

void begin_decision(int32_t s) {
  current_seat = s;
  ai_reason = AI_REASON_NONE;
  ai_reason_sub = 0;
  seat_tehai[s].discard_slot = DISCARD_NONE;
  ai_explain_clear(s);
}

decision last_decision(int32_t s) {
  decision d;
  d.reason = ai_reason;
  d.sub = ai_reason_sub;
  d.slot = seat_tehai[s].discard_slot;
  // The tile is read only when the slot lies in 0 to TEHAI_SLOTS-1, and is 0 otherwise.
  d.tile = d.slot >= 0 && d.slot < TEHAI_SLOTS ? seat_tehai[s].hai[d.slot] : 0;
  return d;
}

decision decide(int32_t s, const std::function<void()>& f) {
  begin_decision(s);
  f();
  return last_decision(s);
}

std::vector<std::string> lines(int32_t s) {
  std::vector<std::string> out;
  // Entry 0 is skipped; that is the tag line the header excludes.
  for (int32_t i = 1; i < ai_explain_count[s]; i++) out.push_back(ai_explain_log[s][i]);
  return out;
}

}  // namespace ai_test
