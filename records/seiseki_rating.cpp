/*
 * Computes each character's rating and rank after a match. Four tables, indexed by rank 0-19, hold
 * the points needed to rise, the 4th-place cost and the points given on arrival at a rank.
 * seiseki_rating_change gives the rating move, scaled by a weight that shrinks as more matches are
 * played. seiseki_rank_step adds place points and then moves at most one rank.
 * seiseki_rate_standings_row reads final_standings and the global seiseki records one row at a
 * time, so rows rated earlier in the match already hold their new ratings when later rows take
 * their mean.
 */
#include "records/seiseki_rating.h"

#include <cstdint>

#include "state/match_state.h"
#include "state/settings.h"

const char* const dan_names[SEISEKI_DAN_COUNT] = {
    "新人", "9級", "8級", "7級", "6級", "5級", "4級", "3級", "2級", "1級",
    "初段", "二段", "三段", "四段", "五段", "六段", "七段", "八段", "九段", "十段",
};

// Example: at 5級 (index 5) a record needs 60 points to reach 4級.
const int32_t dan_threshold[SEISEKI_DAN_COUNT] = {
    20, 20, 20, 20, 40, 60, 80, 100, 200, 200, 400, 800, 1200, 1600, 2000, 2400, 2800, 3200, 3600, 4000,
};

// Nothing is lost below 2級; from there each rank costs 15 more.
const int32_t dan_point_table[SEISEKI_DAN_COUNT] = {
    0, 0, 0, 0, 0, 0, 0, 0, -15, -30, -45, -60, -75, -90, -105, -120, -135, -150, -165, -180,
};

// Half the rank's threshold from 2級 up, so a fresh rank is neither lost nor left at once.
const int32_t dan_point_arrival[SEISEKI_DAN_COUNT] = {
    0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000,
};

// Any value outside 0-SEISEKI_DAN_MAX maps to 0, so a table lookup can never leave the array.
int32_t seiseki_dan_index(int32_t dan) { return dan >= 0 && dan <= SEISEKI_DAN_MAX ? dan : 0; }

double seiseki_rating_factor(int32_t match_count) {
  if (match_count <= 100) return 1.0;
  if (match_count <= 200) return 0.8;
  if (match_count <= 300) return 0.6;
  if (match_count <= 400) return 0.4;
  return 0.2;
}

int32_t seiseki_rating_change(int32_t rating, int32_t place, int32_t mean, double k) {
  // Example: R 1500, mean 1560, place 1, k 1.0 gives 60/60 + 1.5*20 = 31; place 4 with k 0.8 gives
  // (1 - 30) * 0.8 = -23.2, which stays -23.
  double x = ((static_cast<double>(mean) - rating) / 60.0 + (2.5 - place) * 20.0) * k;
  // Rounded on the first decimal alone: 2.5 gives 3, 2.49 gives 2, -9.78 gives -10.
  if (static_cast<int64_t>(x * 10) % 10 >= 5) x += 1;
  // The int64 cast truncates toward zero, so a negative x has a negative remainder and needs this
  // separate test.
  if (static_cast<int64_t>(x * 10) % 10 <= -5) x -= 1;
  // Truncation toward zero finishes the rounding: 2.5 became 3.5 and ends as 3.
  return static_cast<int32_t>(x);
}

void seiseki_rank_step(seiseki_record& r, int32_t place, int32_t opponent_level) {
  // A damaged rank must not index the tables.
  r.dan = seiseki_dan_index(r.dan);
  // Any level other than 1 counts as 0, so 1st place earns 30 or 60 points and 2nd place earns 15
  // or 30.
  const int32_t level = opponent_level == 1 ? 1 : 0;
  switch (place) {
    case 1: seiseki_add(r.dan_point, 30 * (level + 1)); break;
    case 2: seiseki_add(r.dan_point, 15 * (level + 1)); break;
    // Example: a 4th place at 初段 (index 10) costs 45 points.
    case 4: seiseki_add(r.dan_point, dan_point_table[r.dan]); break;
    default: break;
  }
  if (r.dan_point < 0) {
    // At 新人 there is no lower rank, so the points are left as they are.
    if (r.dan > 0) {
      r.dan--;
      r.dan_point = dan_point_arrival[r.dan];
    }
  } else if (r.dan < SEISEKI_DAN_MAX && r.dan_point >= dan_threshold[r.dan]) {
    r.dan++;
    r.dan_point = dan_point_arrival[r.dan];
  }
}

namespace {

// Ids outside the table give null, so callers skip the row instead of indexing past seiseki.
seiseki_record* record_of(int32_t chara) { return chara >= 0 && chara < SEISEKI_CHARAS ? &seiseki[chara] : nullptr; }

bool human_chara(int32_t chara) { return chara >= CHARA_HUMAN_VS_BEGINNER && chara <= CHARA_HUMAN_VS_ADVANCED; }

}  // namespace

void seiseki_rate_standings_row(int32_t row) {
  if (row < 0 || row >= SEATS) return;
  const int32_t c = final_standings[row].chara_id;
  seiseki_record* r = record_of(c);
  if (!r) return;
  const int32_t place = row + 1;

  // The others' ratings as they stand now: rows above were rated already this match.
  int64_t others = 0;
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == row) continue;
    const seiseki_record* ro = record_of(final_standings[o].chara_id);
    // A seat with no record counts as RATING_INITIAL, so the divisor stays three.
    others += ro ? ro->rating : RATING_INITIAL;
  }
  // The sum is held in int64 to avoid overflow, and the division truncates: 1500 + 1600 + 1710 =
  // 4810 gives a mean of 1603.
  const auto mean = static_cast<int32_t>(others / 3);
  const double k = seiseki_rating_factor(r->match_count);

  seiseki_record& all = seiseki[CHARA_HUMAN_ALL];
  seiseki_add(r->rating, seiseki_rating_change(r->rating, place, mean, k));
  // The shared record uses this row's mean and this character's factor k, not a factor from its
  // own match count.
  if (human_chara(c)) seiseki_add(all.rating, seiseki_rating_change(all.rating, place, mean, k));

  seiseki_rank_step(*r, place, option.opponent_level);
  if (human_chara(c)) seiseki_rank_step(all, place, option.opponent_level);
}
