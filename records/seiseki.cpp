#include "records/seiseki.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "core/shanten.h"
#include "core/tile.h"
#include "records/seiseki_rating.h"
#include "state/match_state.h"

// The file is the records' memory image, field by field in the order of the tables.
static_assert(offsetof(seiseki_record, tenpai_order_count) == 53 * 4);
static_assert(offsetof(seiseki_record, yaku_count) == 61 * 4);
static_assert(offsetof(seiseki_record, haipai_shanten_total) == 161 * 4);
static_assert(offsetof(seiseki_record, haipai_shanten_kokushi_dist) == 188 * 4);
static_assert(offsetof(seiseki_record, chombo_naki_count) == 202 * 4);
static_assert(offsetof(seiseki_record, han_dist) == 204 * 4);
static_assert(offsetof(seiseki_record, dora_dist) == 324 * 4);
static_assert(offsetof(seiseki_record, rating) == 388 * 4);
static_assert(offsetof(seiseki_riichi_record, rank_count) == 16 * 4);
static_assert(offsetof(seiseki_riichi_record, machi_shape_count) == 32 * 4);
static_assert(offsetof(seiseki_riichi_record, jihai_tanki_left_count) == 56 * 4);
static_assert(offsetof(seiseki_riichi_record, jihai_tanki_dora_left_count) == 64 * 4);

seiseki_record seiseki[SEISEKI_CHARAS];
seiseki_riichi_record seiseki_riichi[SEISEKI_CHARAS];

const char* const seiseki_set_names[SEISEKI_CHARAS] = {
    "対局中データ[0]", "対局中データ[1]", "対局中データ[2]", "対局中データ[3]",
    "あなた(総合)",    "あなた(対初心者)", "あなた(対中級者)", "あなた(対上級者)",
    "COM08 (未設定)",  "COM09 (未設定)",  "COM10 (未設定)",  "COM11 (初心者)",
    "COM12 (初心者)",  "COM13 (初心者)",  "COM14 (初心者)",  "COM15 (初心者)",
    "COM16 (初心者)",  "COM17 (未設定)",  "COM18 (未設定)",  "COM19 (未設定)",
    "COM20 (未設定)",  "COM21 (中級者)",  "COM22 (中級者)",  "COM23 (中級者)",
    "COM24 (中級者)",  "COM25 (中級者)",  "COM26 (中級者)",  "COM27 (未設定)",
    "COM28 (未設定)",  "COM29 (未設定)",  "COM30 (未設定)",  "COM31 (未設定)",
    "COM32 (未設定)",  "COM33 (未設定)",  "COM34 (未設定)",  "COM35 (未設定)",
    "COM36 (未設定)",  "COM37 (未設定)",  "COM38 (未設定)",  "COM39 (未設定)",
};

const int32_t seiseki_chara_listed[SEISEKI_CHARAS] = {
    0, 0, 0, 0, 1, 1, 1, 0, 0, 0,  // 4-6: the human
    0, 1, 1, 1, 1, 1, 1, 0, 0, 0,  // 11-16: beginner COMs
    0, 1, 1, 1, 1, 1, 1, 0, 0, 0,  // 21-26: intermediate COMs
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

void seiseki_clear() {
  std::memset(seiseki, 0, sizeof seiseki);
  std::memset(seiseki_riichi, 0, sizeof seiseki_riichi);
  for (auto& r : seiseki) r.rating = RATING_INITIAL;
}

namespace {

// The most a count or sum keeps. A figure at INT32_MAX holds nothing it can be checked against
// (a counter stopped there would no longer count while its parts go on), and seiseki_add never
// writes it, so it is damage. Lowered by one it is a figure play reaches: the least change, and
// what is held to it stays.
constexpr int64_t kMost = SEISEKI_COUNT_MAX;

// Each repair returns true when it changed a field. Repairs only lower a field, set a whole to
// the sum of its parts or start figures again as a fresh history holds them, and each runs
// after the repairs of every whole it is held to, so one pass settles: a second one finds
// nothing to change.
bool not_above(int32_t& part, int64_t whole) {
  if (part <= whole) return false;
  part = static_cast<int32_t>(whole);
  return true;
}

// A count or a sum of counted things: 0 up to kMost.
bool a_count(int32_t& v) {
  if (v >= 0) return not_above(v, kMost);
  v = 0;
  return true;
}

template <size_t N>
int64_t total(const int32_t (&fields)[N]) {
  int64_t s = 0;
  for (int32_t v : fields) s += v;
  return s;
}

// Parts that share one whole: taken in order, each is held to what the earlier ones left of it.
// `left` is what remains for the next parts.
bool parts_within(int32_t* parts, size_t count, int64_t& left) {
  bool changed = false;
  for (size_t i = 0; i < count; i++) {
    changed |= not_above(parts[i], left < 0 ? 0 : left);
    left -= parts[i];
  }
  return changed;
}

template <size_t N>
bool parts_within(int32_t (&parts)[N], int64_t& left) {
  return parts_within(parts, N, left);
}

bool parts_within(std::initializer_list<int32_t*> parts, int64_t whole) {
  bool changed = false;
  for (int32_t* p : parts) changed |= parts_within(p, 1, whole);
  return changed;
}

// A whole that play adds up from its parts: the parts are first held to what the whole can hold.
template <size_t N>
bool sum_of_parts(int32_t& whole, int32_t (&parts)[N]) {
  int64_t left = kMost;
  bool changed = parts_within(parts, left);
  const auto sum = static_cast<int32_t>(total(parts));
  changed |= whole != sum;
  whole = sum;
  return changed;
}

bool clear(int32_t* fields, size_t count) {
  bool changed = false;
  for (size_t i = 0; i < count; i++) {
    changed |= fields[i] != 0;
    fields[i] = 0;
  }
  return changed;
}

// A dora row's classes 0-6 are wins (at most `wins` of them), each adding its class or more to
// the row's sum, which must stay within `sum_room`. Returns the least sum the classes make.
int64_t dora_classes_within(int32_t* row, int64_t wins, int64_t sum_room, bool& changed) {
  int64_t least = 0;
  for (int32_t c = 0; c < 7; c++) {
    int64_t most = wins;
    if (c > 0 && (sum_room - least) / c < most) most = (sum_room - least) / c;
    changed |= not_above(row[c], most < 0 ? 0 : most);
    wins -= row[c];
    least += int64_t{c} * row[c];
  }
  return least;
}

// The four starting-hand distributions count the same deals, and each shanten sum is its
// distribution weighted by shanten. Distributions that disagree, or more deals than a count can
// hold, cannot be told apart from their damage, so the whole block starts again.
bool repair_haipai(seiseki_record& r) {
  struct form {
    int32_t* dist;
    int32_t size;
    int32_t& total;
  };
  const form forms[4] = {{r.haipai_shanten_min_dist, 7, r.haipai_shanten_total[0]},
                         {r.haipai_shanten_normal_dist, 9, r.haipai_shanten_total[1]},
                         {r.haipai_shanten_chiitoi_dist, 7, r.haipai_shanten_total[2]},
                         {r.haipai_shanten_kokushi_dist, 14, r.haipai_shanten_total[3]}};
  int64_t deals[4] = {}, weighted[4] = {};
  bool fits = true;
  for (int32_t f = 0; f < 4; f++) {
    for (int32_t i = 0; i < forms[f].size; i++) {
      deals[f] += forms[f].dist[i];
      weighted[f] += int64_t{i} * forms[f].dist[i];
    }
    fits &= deals[f] <= kMost && weighted[f] <= kMost;
  }
  if (!fits || deals[0] != deals[1] || deals[1] != deals[2] || deals[2] != deals[3]) {
    bool changed = clear(r.haipai_shanten_total, 4);
    for (const form& f : forms) changed |= clear(f.dist, static_cast<size_t>(f.size));
    return changed;
  }
  bool changed = false;
  for (int32_t f = 0; f < 4; f++) {
    changed |= forms[f].total != weighted[f];
    forms[f].total = static_cast<int32_t>(weighted[f]);
  }
  return changed;
}

// What the hands of one role (0 dealer, 1 non-dealer) add up to.
bool repair_hands(seiseki_record& r, int32_t d) {
  bool changed = false;
  // A hand ends in one win of the seat or one draw, or neither; a riichi, an open hand and a
  // tenpai reached are counted with the hand they end.
  changed |= parts_within({&r.agari_count[d], &r.ryuukyoku_count[d]}, r.kyoku_count[d]);
  for (int32_t* part : {&r.riichi_count[d], &r.naki_count[d], &r.tenpai_count[d]}) {
    changed |= not_above(*part, r.kyoku_count[d]);
  }
  // An exhaustive draw is one with a gain or one without; an abortive one is neither.
  changed |= parts_within({&r.ryuukyoku_gain_count[d], &r.ryuukyoku_no_gain_count[d]}, r.ryuukyoku_count[d]);
  // An ordinary win is a tsumo or a ron; nagashi mangan is neither.
  changed |= parts_within({&r.tsumo_count[d], &r.ron_count[d]}, r.agari_count[d]);
  // A riichi win is a win of a hand in riichi, an open-hand win one of an open hand; a hand in
  // riichi is closed, so a win is one of the two or neither.
  changed |= not_above(r.riichi_agari_count[d], std::min(r.agari_count[d], r.riichi_count[d]));
  changed |= not_above(r.naki_agari_count[d], std::min(r.agari_count[d] - r.riichi_agari_count[d], r.naki_count[d]));
  changed |= not_above(r.houjuu_riichi_count[d], r.houjuu_count[d]);
  return changed;
}

// The winner's figures of one role: each win counts once by han in its kind's row (1 open,
// 2 riichi, 3 dama; row 0 is 2 and 3 together), once by dora in the same row when it is an
// ordinary win, and once for each of its yaku.
bool repair_wins(seiseki_record& r, int32_t e) {
  bool changed = false;
  int64_t left = r.agari_count[e];
  const int64_t open_room = std::min<int64_t>(r.naki_agari_count[e], left);
  int64_t open_left = open_room;
  changed |= parts_within(r.han_dist[1][e], open_left);
  left -= open_room - open_left;
  const int64_t riichi_room = std::min<int64_t>(r.riichi_agari_count[e], left);
  int64_t riichi_left = riichi_room;
  changed |= parts_within(r.han_dist[2][e], riichi_left);
  left -= riichi_room - riichi_left;
  changed |= parts_within(r.han_dist[3][e], left);
  for (int32_t h = 0; h < 15; h++) {
    const int32_t closed = r.han_dist[2][e][h] + r.han_dist[3][e][h];
    changed |= r.han_dist[0][e][h] != closed;
    r.han_dist[0][e][h] = closed;
  }

  // A row's sum is its classes weighted, and more only with wins in class 6 (six dora or
  // more); the closed row adds the riichi and dama sums, which must fit it together.
  int32_t* open = r.dora_dist[1][e];
  int32_t* riichi = r.dora_dist[2][e];
  int32_t* dama = r.dora_dist[3][e];
  const int64_t open_least = dora_classes_within(open, total(r.han_dist[1][e]), kMost, changed);
  const int64_t riichi_least = dora_classes_within(riichi, total(r.han_dist[2][e]), kMost, changed);
  const int64_t dama_least = dora_classes_within(dama, total(r.han_dist[3][e]), kMost - riichi_least, changed);
  auto sum_of_classes = [&changed](int32_t* row, int64_t least) {
    if (row[7] >= least && (row[6] > 0 || row[7] == least)) return;
    row[7] = static_cast<int32_t>(least);
    changed = true;
  };
  sum_of_classes(open, open_least);
  sum_of_classes(riichi, riichi_least);
  changed |= not_above(riichi[7], kMost - dama_least);
  sum_of_classes(dama, dama_least);
  changed |= not_above(dama[7], kMost - riichi[7]);
  for (int32_t c = 0; c < 8; c++) {
    const int32_t closed = riichi[c] + dama[c];
    changed |= r.dora_dist[0][e][c] != closed;
    r.dora_dist[0][e][c] = closed;
  }
  return changed;
}

// A sum that grows only with its count is nothing while the count is 0.
bool nothing_without(int32_t& sum, int64_t count) { return count == 0 && clear(&sum, 1); }

// The points, turns and dora a role's wins, deal-ins and tenpai add, once their counts are repaired.
bool repair_sums(seiseki_record& r, int32_t d) {
  bool changed = false;
  // Nagashi mangan is a win, but neither a tsumo nor a ron, and adds no turn or dora.
  const int64_t ordinary = int64_t{r.tsumo_count[d]} + r.ron_count[d];
  changed |= nothing_without(r.agari_ten_total[d], r.agari_count[d]);
  changed |= nothing_without(r.tsumo_ten_total[d], r.tsumo_count[d]);
  changed |= nothing_without(r.ron_ten_total[d], r.ron_count[d]);
  changed |= nothing_without(r.agari_dora_total[d], ordinary);
  changed |= nothing_without(r.agari_junme_total[d], ordinary);
  changed |= nothing_without(r.houjuu_ten_total[d], r.houjuu_count[d]);
  changed |= nothing_without(r.riichi_agari_ten_total[d], r.riichi_agari_count[d]);
  changed |= nothing_without(r.naki_agari_ten_total[d], r.naki_agari_count[d]);
  changed |= nothing_without(r.tenpai_junme_total[d], r.tenpai_count[d]);
  // A win's points go to all wins and to its tsumo or ron, and to its riichi or open hand.
  changed |= parts_within({&r.tsumo_ten_total[d], &r.ron_ten_total[d]}, r.agari_ten_total[d]);
  changed |= parts_within({&r.riichi_agari_ten_total[d], &r.naki_agari_ten_total[d]}, r.agari_ten_total[d]);
  return changed;
}

bool repair_general(seiseki_record& r) {
  bool changed = false;
  // Counts and sums, everything before the rating but the point total, which is signed.
  auto* ints = reinterpret_cast<int32_t*>(&r);
  for (size_t i = 0; i < offsetof(seiseki_record, rating) / 4; i++) {
    if (i != offsetof(seiseki_record, point_total) / 4) changed |= a_count(ints[i]);
  }
  // The point total is signed, and stops where the counts stop.
  changed |= not_above(r.point_total, kMost);

  // Every finished match adds one place and its points.
  changed |= sum_of_parts(r.match_count, r.rank_count);
  changed |= not_above(r.tobi_count, r.match_count);
  changed |= nothing_without(r.point_total, r.match_count);

  int64_t wins = 0;
  for (int32_t d = 0; d < 2; d++) {
    changed |= repair_hands(r, d);
    changed |= repair_wins(r, d);
    changed |= repair_sums(r, d);
    wins += total(r.han_dist[1][d]) + total(r.han_dist[2][d]) + total(r.han_dist[3][d]);
  }
  // A yaku counts once in a win; a forfeited win once in a hand.
  for (int32_t& y : r.yaku_count) changed |= not_above(y, std::min(wins, kMost));
  changed |= not_above(r.chombo_naki_count, std::min(int64_t{r.kyoku_count[0]} + r.kyoku_count[1], kMost));

  changed |= repair_haipai(r);

  // A match moves the rank by one at most; the points stay within the rank, or it would have
  // moved; nothing moves before the first match.
  if (r.dan < 0 || r.dan > SEISEKI_DAN_MAX) {
    r.dan = 0;
    changed = true;
  }
  changed |= not_above(r.dan, r.match_count);
  if (r.dan_point < 0 || (r.dan < SEISEKI_DAN_MAX && r.dan_point >= dan_threshold[r.dan]) ||
      (r.match_count == 0 && r.dan_point != 0)) {
    r.dan_point = 0;
    changed = true;
  }
  const int64_t swing = static_cast<int64_t>(r.rating) - RATING_INITIAL;
  if ((r.match_count == 0 && swing != 0) || swing > SEISEKI_RATING_SWING_MAX || swing < -SEISEKI_RATING_SWING_MAX) {
    r.rating = RATING_INITIAL;
    changed = true;
  }
  return changed;
}

bool repair_riichi(seiseki_riichi_record& r) {
  bool changed = false;
  auto* ints = reinterpret_cast<int32_t*>(&r);
  for (size_t i = 0; i < sizeof r / 4; i++) changed |= a_count(ints[i]);

  for (int32_t d = 0; d < 2; d++) {
    // Every accepted riichi adds one place, one order and one wait shape. Breakdowns that
    // disagree, or more riichi than the count can hold, cannot be told apart from their damage,
    // so the riichi figures start again.
    const int64_t places = total(r.rank_count[d]);
    if (places > kMost || places != total(r.order_count[d]) || places != total(r.machi_shape_count[d])) {
      for (int32_t* f : {&r.riichi_count[d], &r.junme_total[d], &r.machi_left_total[d], &r.furiten_count[d]}) {
        changed |= clear(f, 1);
      }
      changed |= clear(r.rank_count[d], 4);
      changed |= clear(r.order_count[d], 4);
      changed |= clear(r.machi_shape_count[d], 6);
      changed |= clear(r.jihai_tanki_left_count[d], 4);
      changed |= clear(r.jihai_tanki_dora_left_count[d], 4);
    } else {
      changed |= r.riichi_count[d] != places;
      r.riichi_count[d] = static_cast<int32_t>(places);
    }
    changed |= not_above(r.furiten_count[d], r.riichi_count[d]);
    changed |= nothing_without(r.junme_total[d], r.riichi_count[d]);
    changed |= nothing_without(r.machi_left_total[d], r.riichi_count[d]);
    // An honour single wait is counted once at most per riichi, with or without a dora.
    int64_t left = r.riichi_count[d];
    changed |= parts_within(r.jihai_tanki_left_count[d], left);
    changed |= parts_within(r.jihai_tanki_dora_left_count[d], left);

    // Every riichi win is one of the riichi and adds one wait shape.
    left = r.riichi_count[d];
    changed |= parts_within(r.machi_shape_agari_count[d], left);
    changed |= sum_of_parts(r.agari_count[d], r.machi_shape_agari_count[d]);
    changed |= not_above(r.tsumo_count[d], r.agari_count[d]);
    changed |= not_above(r.ippatsu_count[d], r.agari_count[d]);
    changed |= not_above(r.ippatsu_tsumo_count[d], std::min(r.ippatsu_count[d], r.tsumo_count[d]));
  }
  return changed;
}

constexpr int32_t kHumanLevels[3] = {CHARA_HUMAN_VS_BEGINNER, CHARA_HUMAN_VS_INTERMEDIATE, CHARA_HUMAN_VS_ADVANCED};

// The human level whose figures take the total past what it holds, or -1 when every sum fits:
// at the first place whose sum does not, the level with the largest figure on that side (the
// later of equals). `figure(level, i)` reads place i of a level; the place `signed_at` is a
// signed sum, every other a count.
template <typename Figure>
int32_t level_past_the_limits(size_t places, size_t signed_at, Figure figure) {
  for (size_t i = 0; i < places; i++) {
    int64_t v[3], sum = 0;
    for (int32_t l = 0; l < 3; l++) sum += v[l] = figure(kHumanLevels[l], i);
    const int64_t least = i == signed_at ? INT32_MIN : 0, most = kMost;
    if (sum >= least && sum <= most) continue;
    int32_t worst = 0;
    for (int32_t l = 1; l < 3; l++) {
      if (sum > most ? v[l] >= v[worst] : v[l] <= v[worst]) worst = l;
    }
    return kHumanLevels[worst];
  }
  return -1;
}

// The human's total is the sum of its levels, as the match end merges them, all but its own
// rating and rank. Levels whose sums a count cannot hold cannot all be true (each is repaired,
// so none is at the limit alone), and lowering one figure of a level would break what else the
// level holds to it: the level with the largest share is damaged and starts again.
bool repair_human_total() {
  bool changed = false;
  constexpr size_t counters = offsetof(seiseki_record, rating) / 4;
  constexpr size_t point_total = offsetof(seiseki_record, point_total) / 4;
  // After the ints, the deals, which no int holds but the starting-hand repair counts.
  const auto general = [](int32_t c, size_t i) -> int64_t {
    return i < counters ? reinterpret_cast<const int32_t*>(&seiseki[c])[i] : total(seiseki[c].haipai_shanten_min_dist);
  };
  // A level starts again whole: riichi figures kept without the matches they came from would
  // count riichi for matches the total no longer holds.
  const auto start_again = [](int32_t c) {
    seiseki[c] = seiseki_record{};
    seiseki[c].rating = RATING_INITIAL;
    seiseki_riichi[c] = seiseki_riichi_record{};
  };
  const auto riichi = [](int32_t c, size_t i) -> int64_t { return reinterpret_cast<const int32_t*>(&seiseki_riichi[c])[i]; };
  // A level started again for its riichi takes its points out of the general sums too, which
  // can then fall past what the total holds: both checks run until neither finds a level.
  for (;;) {
    int32_t c = level_past_the_limits(counters + 1, point_total, general);
    if (c < 0) c = level_past_the_limits(sizeof(seiseki_riichi_record) / 4, SIZE_MAX, riichi);
    if (c < 0) break;
    start_again(c);
    changed = true;
  }

  const seiseki_record all = seiseki[CHARA_HUMAN_ALL];
  const seiseki_riichi_record all_riichi = seiseki_riichi[CHARA_HUMAN_ALL];
  seiseki_human_merge();
  changed |= std::memcmp(&all, &seiseki[CHARA_HUMAN_ALL], sizeof all) != 0;
  changed |= std::memcmp(&all_riichi, &seiseki_riichi[CHARA_HUMAN_ALL], sizeof all_riichi) != 0;
  // Its own rank and rating, held to the matches the levels add up to.
  changed |= repair_general(seiseki[CHARA_HUMAN_ALL]);
  return changed;
}

}  // namespace

int32_t seiseki_sanitize() {
  bool changed = false;
  for (int32_t c = 0; c < SEISEKI_CHARAS; c++) {
    if (c == CHARA_HUMAN_ALL) continue;  // the sum of the levels, set once they are repaired
    changed |= repair_general(seiseki[c]);
    changed |= repair_riichi(seiseki_riichi[c]);
  }
  changed |= repair_human_total();
  return changed ? 1 : 0;
}

void seiseki_reset() { seiseki_clear(); }

void seiseki_add(int32_t& field, int64_t amount) {
  const int64_t v = static_cast<int64_t>(field) + amount;
  field = static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, SEISEKI_COUNT_MAX));
}

namespace {

// The record of a seat's character; null for an id outside the records (never in a match).
seiseki_record* record_of_seat(int32_t seat) {
  const int32_t c = seat_player[seat].chara_id;
  return (c >= 0 && c < SEISEKI_CHARAS) ? &seiseki[c] : nullptr;
}

seiseki_riichi_record* riichi_record_of_seat(int32_t seat) {
  const int32_t c = seat_player[seat].chara_id;
  return (c >= 0 && c < SEISEKI_CHARAS) ? &seiseki_riichi[c] : nullptr;
}

int32_t role_of(int32_t seat) { return seat == oya ? 0 : 1; }

}  // namespace

void seiseki_haipai_record() {
  for (int32_t s = 0; s < SEATS; s++) {
    seiseki_record* r = record_of_seat(s);
    if (!r) continue;
    shanten_calc(s);
    const int32_t n = shanten_normal, p = shanten_chiitoi, k = shanten_kokushi;
    int32_t least = n < p ? n : p;
    if (k < least) least = k;
    seiseki_add(r->haipai_shanten_total[0], least);
    seiseki_add(r->haipai_shanten_total[1], n);
    seiseki_add(r->haipai_shanten_total[2], p);
    seiseki_add(r->haipai_shanten_total[3], k);
    if (n >= 0 && n <= 8) seiseki_add(r->haipai_shanten_normal_dist[n], 1);
    if (p >= 0 && p <= 6) seiseki_add(r->haipai_shanten_chiitoi_dist[p], 1);
    if (k >= 0 && k <= 13) seiseki_add(r->haipai_shanten_kokushi_dist[k], 1);
    if (least >= 0 && least <= 6) seiseki_add(r->haipai_shanten_min_dist[least], 1);
  }
}

void seiseki_tenpai_progress(int32_t seat, int32_t shanten_best) {
  player& pl = seat_player[seat];
  if (pl.tenpai_reached != 0) return;
  pl.first_tenpai_turn = seat_kawa[seat].count + 1;
  if (shanten_best > 0) return;
  pl.tenpai_reached = 1;
  seiseki_record* r = record_of_seat(seat);
  // The set-up clears the order each hand and a seat is counted once, so it stays 0-3.
  if (r && tenpai_order >= 0 && tenpai_order < 4) seiseki_add(r->tenpai_order_count[role_of(seat)][tenpai_order], 1);
  tenpai_order++;
}

int32_t seiseki_riichi_machi_shape(int32_t machi_type, int32_t machi_kinds) {
  switch (machi_type) {
    case 1:
    case 2:
    case 3:
      return machi_kinds == 1 ? machi_type - 1 : RIICHI_MACHI_OTHER;
    case 4:
    case 5:
      return machi_type - 1;
    default:
      return RIICHI_MACHI_OTHER;
  }
}

void seiseki_riichi_accepted(int32_t seat, const seiseki_riichi_wait& wait) {
  const int32_t d = role_of(seat);
  const int32_t shape = seiseki_riichi_machi_shape(wait.machi_type, wait.machi_kinds);
  riichi_machi_shape[seat] = shape;
  seiseki_riichi_record* r = riichi_record_of_seat(seat);
  if (!r) return;

  seiseki_add(r->riichi_count[d], 1);
  seiseki_add(r->junme_total[d], seat_kawa[seat].count);
  seiseki_add(r->machi_left_total[d], wait.machi_left);
  if (wait.furiten == 1) seiseki_add(r->furiten_count[d], 1);

  // Place by the score before the stick was paid; a tie goes to the seat nearer the first dealer.
  const int64_t before = static_cast<int64_t>(seat_player[seat].ten) + 1000;
  int32_t place = 4;
  for (int32_t o = 0; o < SEATS; o++) {
    if (o != seat && before >= seat_player[o].ten) place--;
  }
  for (int32_t i = 0; i < SEATS; i++) {
    const int32_t o = (chiicha + i) % SEATS;
    if (o == seat) break;
    if (seat_player[o].ten == before) place++;
  }
  seiseki_add(r->rank_count[d][place - 1], 1);

  int32_t earlier = 0;
  for (int32_t o = 0; o < SEATS; o++) {
    if (o != seat && seat_player[o].riichi_stick == 1) earlier++;
  }
  seiseki_add(r->order_count[d][earlier], 1);

  seiseki_add(r->machi_shape_count[d][shape], 1);

  if (wait.machi_type == 1 && wait.machi_hai > 30 && wait.machi_left >= 0 && wait.machi_left <= 3) {
    if (wait.machi_dora) {
      seiseki_add(r->jihai_tanki_dora_left_count[d][wait.machi_left], 1);
    } else {
      seiseki_add(r->jihai_tanki_left_count[d][wait.machi_left], 1);
    }
  }
}

void seiseki_chombo_record() {
  seiseki_record* r = record_of_seat(SEAT_HUMAN);
  if (r) seiseki_add(r->chombo_agari_count, 1);
}
