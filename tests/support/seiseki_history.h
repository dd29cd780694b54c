// Statistics as play leaves them, for tests of loading and repairing: a random history whose
// figures were added the way the recording adds them, and a check, written apart from the
// loader's repairs, that every figure is one that play can produce.
#pragma once
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "records/seiseki.h"

namespace seiseki_history {

// Splits `total` at random over `n` fields.
inline void split(std::mt19937& gen, int32_t total, int32_t* fields, int32_t n) {
  for (int32_t i = 0; i < n; i++) fields[i] = 0;
  for (int32_t k = 0; k < total; k++) fields[gen() % n]++;
}

inline int32_t upto(std::mt19937& gen, int32_t max) { return max <= 0 ? 0 : static_cast<int32_t>(gen() % (max + 1)); }

// The rank, its points and the rating of a record of `matches` matches.
inline void rank_and_rating(std::mt19937& gen, seiseki_record& r) {
  static const int32_t thresholds[20] = {20,  20,  20,   20,   40,   60,   80,   100,  200,  200,
                                         400, 800, 1200, 1600, 2000, 2400, 2800, 3200, 3600, 4000};
  const int32_t n = r.match_count;
  r.dan = n == 0 ? 0 : upto(gen, n < 19 ? n : 19);
  r.dan_point = n == 0 ? 0 : r.dan == 19 ? upto(gen, 9000) : upto(gen, thresholds[r.dan] - 1);
  r.rating = n == 0 ? 1500 : 1500 + static_cast<int32_t>(gen() % 6001) - 3000;
}

// Fills every record with a history of up to `matches` matches; the human's total is then
// merged from its levels, as the match end does.
inline void fill(std::mt19937& gen, int32_t matches = 300) {
  for (int32_t c = 0; c < SEISEKI_CHARAS; c++) {
    seiseki_record& r = seiseki[c];
    r = seiseki_record{};
    seiseki_riichi[c] = seiseki_riichi_record{};
    if (c == CHARA_HUMAN_ALL) continue;
    // A few records were never played, as most ids are.
    const int32_t n = c % 7 == 3 ? 0 : upto(gen, matches);
    r.match_count = n;
    split(gen, n, r.rank_count, 4);
    r.point_total = n == 0 ? 0 : static_cast<int32_t>(gen() % 4001) - 2000;
    r.tobi_count = upto(gen, n);
    int32_t all_wins = 0;
    for (int32_t d = 0; d < 2; d++) {
      const int32_t hands = n * 4 + upto(gen, 20);
      r.kyoku_count[d] = hands;
      // A hand ends in a draw, a win of the seat, or another seat's win.
      r.ryuukyoku_count[d] = upto(gen, hands / 4);
      r.ryuukyoku_gain_count[d] = upto(gen, r.ryuukyoku_count[d] / 2);
      r.ryuukyoku_no_gain_count[d] = upto(gen, r.ryuukyoku_count[d] / 2);
      r.riichi_count[d] = upto(gen, hands / 3);
      r.naki_count[d] = upto(gen, hands / 3);
      const int32_t wins = upto(gen, hands / 4);
      r.agari_count[d] = wins;
      // The wins that are neither a tsumo nor a ron are nagashi mangan, worth a mangan each.
      r.tsumo_count[d] = upto(gen, wins / 2);
      r.ron_count[d] = upto(gen, wins / 2);
      const int32_t ordinary = r.tsumo_count[d] + r.ron_count[d];
      const int32_t value = 1000 * (1 + upto(gen, 11));  // of each ordinary win
      r.tsumo_ten_total[d] = r.tsumo_count[d] * value;
      r.ron_ten_total[d] = r.ron_count[d] * value;
      r.agari_ten_total[d] = ordinary * value + (wins - ordinary) * 8000;
      r.agari_dora_total[d] = upto(gen, ordinary * 3);
      r.agari_junme_total[d] = ordinary * 11;
      r.houjuu_count[d] = upto(gen, hands / 6);
      r.houjuu_riichi_count[d] = upto(gen, r.houjuu_count[d]);
      r.houjuu_ten_total[d] = r.houjuu_count[d] * 5200;
      // A hand in riichi is closed: its wins and those of open hands are apart, and no win is
      // worth less than the least of the two values above.
      r.riichi_agari_count[d] = upto(gen, std::min(wins, r.riichi_count[d]));
      r.naki_agari_count[d] = upto(gen, std::min(wins - r.riichi_agari_count[d], r.naki_count[d]));
      r.riichi_agari_ten_total[d] = r.riichi_agari_count[d] * std::min(value, 8000);
      r.naki_agari_ten_total[d] = r.naki_agari_count[d] * std::min(value, 8000);
      r.tenpai_count[d] = upto(gen, hands);
      r.tenpai_junme_total[d] = r.tenpai_count[d] * 9;
      split(gen, upto(gen, hands), r.tenpai_order_count[d], 4);

      // Each win by han in its kind's row (open, riichi, dama), closed ones in row 0 too, and
      // the ordinary ones (all but nagashi mangan) by dora.
      const int32_t kind_wins[4] = {0, r.naki_agari_count[d], r.riichi_agari_count[d],
                                    wins - r.naki_agari_count[d] - r.riichi_agari_count[d]};
      for (int32_t kind = 1; kind < 4; kind++) {
        split(gen, kind_wins[kind], r.han_dist[kind][d], 15);
        int32_t* row = r.dora_dist[kind][d];
        split(gen, kind_wins[kind] - upto(gen, kind_wins[kind] < 2 ? kind_wins[kind] : 2), row, 7);
        for (int32_t k = 0; k < 7; k++) row[7] += k * row[k];
        row[7] += upto(gen, row[6] * 3);  // class 6 holds six or more
      }
      for (int32_t h = 0; h < 15; h++) r.han_dist[0][d][h] = r.han_dist[2][d][h] + r.han_dist[3][d][h];
      for (int32_t k = 0; k < 8; k++) r.dora_dist[0][d][k] = r.dora_dist[2][d][k] + r.dora_dist[3][d][k];
      all_wins += wins;
    }
    for (int32_t& y : r.yaku_count) y = upto(gen, all_wins);
    const int32_t deals = n * 4 * 2;
    split(gen, deals, r.haipai_shanten_min_dist, 7);
    split(gen, deals, r.haipai_shanten_normal_dist, 9);
    split(gen, deals, r.haipai_shanten_chiitoi_dist, 7);
    split(gen, deals, r.haipai_shanten_kokushi_dist, 14);
    for (int32_t i = 0; i < 7; i++) r.haipai_shanten_total[0] += i * r.haipai_shanten_min_dist[i];
    for (int32_t i = 0; i < 9; i++) r.haipai_shanten_total[1] += i * r.haipai_shanten_normal_dist[i];
    for (int32_t i = 0; i < 7; i++) r.haipai_shanten_total[2] += i * r.haipai_shanten_chiitoi_dist[i];
    for (int32_t i = 0; i < 14; i++) r.haipai_shanten_total[3] += i * r.haipai_shanten_kokushi_dist[i];
    r.chombo_naki_count = upto(gen, std::min(3, r.kyoku_count[0] + r.kyoku_count[1]));  // a forfeit ends its hand
    r.chombo_agari_count = upto(gen, 3);
    rank_and_rating(gen, r);

    seiseki_riichi_record& q = seiseki_riichi[c];
    for (int32_t d = 0; d < 2; d++) {
      const int32_t riichi = upto(gen, n * 2);
      q.riichi_count[d] = riichi;
      split(gen, riichi, q.rank_count[d], 4);
      split(gen, riichi, q.order_count[d], 4);
      split(gen, riichi, q.machi_shape_count[d], 6);
      q.junme_total[d] = riichi * 8;
      q.machi_left_total[d] = riichi * 4;
      q.furiten_count[d] = upto(gen, riichi / 5);
      split(gen, upto(gen, riichi / 4), q.jihai_tanki_left_count[d], 4);
      split(gen, upto(gen, riichi / 8), q.jihai_tanki_dora_left_count[d], 4);
      const int32_t wins = upto(gen, riichi / 2);
      q.agari_count[d] = wins;
      split(gen, wins, q.machi_shape_agari_count[d], 6);
      q.tsumo_count[d] = upto(gen, wins);
      q.ippatsu_count[d] = upto(gen, wins);
      q.ippatsu_tsumo_count[d] = upto(gen, q.ippatsu_count[d] < q.tsumo_count[d] ? q.ippatsu_count[d] : q.tsumo_count[d]);
    }
  }
  seiseki_human_merge();
  rank_and_rating(gen, seiseki[CHARA_HUMAN_ALL]);
}

template <int N>
int64_t total(const int32_t (&fields)[N]) {
  int64_t s = 0;
  for (int32_t v : fields) s += v;
  return s;
}

// The first figure of the records that no play produces, or "" when every one could be. Play
// adds every figure one event at a time, so a whole holds the sum of its parts exactly; no
// history comes near the limits of 32 bits, so a figure at a limit is damage, not a counter
// that stopped there.
inline std::string first_unplayable() {
  static const int32_t thresholds[20] = {20,  20,  20,   20,   40,   60,   80,   100,  200,  200,
                                         400, 800, 1200, 1600, 2000, 2400, 2800, 3200, 3600, 4000};
  // The human's total: ints 0-387 and the whole riichi record are the sums of records 5-7.
  for (int32_t i = 0; i < 388; i++) {
    int64_t sum = 0;
    for (int32_t c = 5; c <= 7; c++) sum += reinterpret_cast<const int32_t*>(&seiseki[c])[i];
    if (reinterpret_cast<const int32_t*>(&seiseki[4])[i] != sum) {
      return "record 4: int " + std::to_string(i) + " is not the sum of records 5-7";
    }
  }
  for (int32_t i = 0; i < 72; i++) {
    int64_t sum = 0;
    for (int32_t c = 5; c <= 7; c++) sum += reinterpret_cast<const int32_t*>(&seiseki_riichi[c])[i];
    if (reinterpret_cast<const int32_t*>(&seiseki_riichi[4])[i] != sum) {
      return "record 4: riichi int " + std::to_string(i) + " is not the sum of records 5-7";
    }
  }
  for (int32_t c = 0; c < SEISEKI_CHARAS; c++) {
    const seiseki_record& r = seiseki[c];
    const std::string at = "record " + std::to_string(c) + ": ";
    const auto* ints = reinterpret_cast<const int32_t*>(&r);
    for (int32_t i = 0; i < 388; i++) {
      if (i != 5 && ints[i] < 0) return at + "int " + std::to_string(i) + " is negative";
      if (ints[i] == INT32_MAX) return at + "int " + std::to_string(i) + " is at the limit";
    }
    if (r.match_count != total(r.rank_count)) return at + "places do not add up to the matches";
    if (r.tobi_count > r.match_count) return at + "more busts than matches";
    if (r.match_count == 0 && r.point_total != 0) return at + "points without matches";
    int64_t wins_by_han = 0;
    for (int32_t d = 0; d < 2; d++) {
      const std::string role = d == 0 ? "dealer: " : "non-dealer: ";
      if (int64_t{r.agari_count[d]} + r.ryuukyoku_count[d] > r.kyoku_count[d]) {
        return at + role + "more wins and draws than hands";
      }
      if (r.riichi_count[d] > r.kyoku_count[d] || r.naki_count[d] > r.kyoku_count[d] ||
          r.tenpai_count[d] > r.kyoku_count[d]) {
        return at + role + "more riichi, open or tenpai hands than hands";
      }
      if (int64_t{r.ryuukyoku_gain_count[d]} + r.ryuukyoku_no_gain_count[d] > r.ryuukyoku_count[d]) {
        return at + role + "more draws with or without a gain than draws";
      }
      if (int64_t{r.tsumo_count[d]} + r.ron_count[d] > r.agari_count[d]) return at + role + "more tsumo and ron than wins";
      if (r.riichi_agari_count[d] > r.agari_count[d] || r.riichi_agari_count[d] > r.riichi_count[d]) {
        return at + role + "more riichi wins than wins or riichi";
      }
      if (r.naki_agari_count[d] > r.agari_count[d] || r.naki_agari_count[d] > r.naki_count[d]) {
        return at + role + "more open-hand wins than wins or open hands";
      }
      if (int64_t{r.riichi_agari_count[d]} + r.naki_agari_count[d] > r.agari_count[d]) {
        return at + role + "more riichi and open-hand wins than wins";
      }
      if (r.houjuu_riichi_count[d] > r.houjuu_count[d]) return at + role + "more deal-ins in riichi than deal-ins";

      // Sums of what each win, deal-in or tenpai adds; nagashi mangan, neither a tsumo nor a
      // ron, adds its points to the wins' alone and no turn or dora.
      const int64_t ordinary = int64_t{r.tsumo_count[d]} + r.ron_count[d];
      const struct {
        int32_t sum;
        int64_t count;
        const char* what;
      } sums[] = {
          {r.agari_ten_total[d], r.agari_count[d], "win points"},
          {r.tsumo_ten_total[d], r.tsumo_count[d], "tsumo points"},
          {r.ron_ten_total[d], r.ron_count[d], "ron points"},
          {r.agari_dora_total[d], ordinary, "win dora"},
          {r.agari_junme_total[d], ordinary, "win turns"},
          {r.houjuu_ten_total[d], r.houjuu_count[d], "deal-in points"},
          {r.riichi_agari_ten_total[d], r.riichi_agari_count[d], "riichi win points"},
          {r.naki_agari_ten_total[d], r.naki_agari_count[d], "open-hand win points"},
          {r.tenpai_junme_total[d], r.tenpai_count[d], "tenpai turns"},
      };
      for (const auto& f : sums) {
        if (f.count == 0 && f.sum != 0) return at + role + f.what + " without a count";
      }
      if (int64_t{r.tsumo_ten_total[d]} + r.ron_ten_total[d] > r.agari_ten_total[d]) {
        return at + role + "tsumo and ron points above the win points";
      }
      if (int64_t{r.riichi_agari_ten_total[d]} + r.naki_agari_ten_total[d] > r.agari_ten_total[d]) {
        return at + role + "riichi and open-hand win points above the win points";
      }

      const int64_t open = total(r.han_dist[1][d]), riichi = total(r.han_dist[2][d]), dama = total(r.han_dist[3][d]);
      if (open > r.naki_agari_count[d]) return at + role + "more open wins by han than open-hand wins";
      if (riichi > r.riichi_agari_count[d]) return at + role + "more riichi wins by han than riichi wins";
      if (open + riichi + dama > r.agari_count[d]) return at + role + "more wins by han than wins";
      wins_by_han += open + riichi + dama;
      for (int32_t h = 0; h < 15; h++) {
        if (r.han_dist[0][d][h] != int64_t{r.han_dist[2][d][h]} + r.han_dist[3][d][h]) {
          return at + role + "closed wins by han are not riichi plus dama";
        }
      }
      for (int32_t kind = 0; kind < 4; kind++) {
        int64_t counted = 0, least = 0;
        for (int32_t k = 0; k < 7; k++) {
          counted += r.dora_dist[kind][d][k];
          least += int64_t{k} * r.dora_dist[kind][d][k];
        }
        if (counted > total(r.han_dist[kind][d])) return at + role + "more wins by dora than by han";
        if (r.dora_dist[kind][d][7] < least) return at + role + "a dora sum below its wins";
        if (r.dora_dist[kind][d][6] == 0 && r.dora_dist[kind][d][7] != least) {
          return at + role + "a dora sum above its wins, none with six or more";
        }
      }
      for (int32_t k = 0; k < 8; k++) {
        if (r.dora_dist[0][d][k] != int64_t{r.dora_dist[2][d][k]} + r.dora_dist[3][d][k]) {
          return at + role + "closed wins by dora are not riichi plus dama";
        }
      }
    }
    for (int32_t y = 0; y < 100; y++) {
      if (r.yaku_count[y] > wins_by_han) return at + "yaku " + std::to_string(y) + " counted more often than the wins";
    }
    if (r.chombo_naki_count > int64_t{r.kyoku_count[0]} + r.kyoku_count[1]) return at + "more forfeited wins than hands";

    const int64_t deals = total(r.haipai_shanten_min_dist);
    if (deals >= INT32_MAX) return at + "more deals than a count holds";
    if (total(r.haipai_shanten_normal_dist) != deals || total(r.haipai_shanten_chiitoi_dist) != deals ||
        total(r.haipai_shanten_kokushi_dist) != deals) {
      return at + "the starting-hand distributions count different deals";
    }
    int64_t sums[4] = {};
    for (int32_t i = 0; i < 7; i++) sums[0] += int64_t{i} * r.haipai_shanten_min_dist[i];
    for (int32_t i = 0; i < 9; i++) sums[1] += int64_t{i} * r.haipai_shanten_normal_dist[i];
    for (int32_t i = 0; i < 7; i++) sums[2] += int64_t{i} * r.haipai_shanten_chiitoi_dist[i];
    for (int32_t i = 0; i < 14; i++) sums[3] += int64_t{i} * r.haipai_shanten_kokushi_dist[i];
    for (int32_t f = 0; f < 4; f++) {
      if (r.haipai_shanten_total[f] != sums[f]) return at + "a starting-hand shanten sum is off";
    }
    if (r.dan < 0 || r.dan > 19 || r.dan > r.match_count) return at + "rank " + std::to_string(r.dan);
    if (r.dan_point < 0 || (r.dan < 19 && r.dan_point >= thresholds[r.dan]) || (r.match_count == 0 && r.dan_point != 0)) {
      return at + "rank points " + std::to_string(r.dan_point);
    }
    if (r.match_count == 0 ? r.rating != 1500 : (r.rating < 1500 - 1000000 || r.rating > 1500 + 1000000)) {
      return at + "rating " + std::to_string(r.rating);
    }

    const seiseki_riichi_record& q = seiseki_riichi[c];
    const auto* riichi_ints = reinterpret_cast<const int32_t*>(&q);
    for (int32_t i = 0; i < 72; i++) {
      if (riichi_ints[i] < 0) return at + "riichi int " + std::to_string(i) + " is negative";
      if (riichi_ints[i] == INT32_MAX) return at + "riichi int " + std::to_string(i) + " is at the limit";
    }
    for (int32_t d = 0; d < 2; d++) {
      const std::string role = d == 0 ? "dealer: " : "non-dealer: ";
      if (q.riichi_count[d] != total(q.rank_count[d]) || q.riichi_count[d] != total(q.order_count[d]) ||
          q.riichi_count[d] != total(q.machi_shape_count[d])) {
        return at + role + "riichi breakdowns do not add up to the riichi";
      }
      if (q.furiten_count[d] > q.riichi_count[d]) return at + role + "more furiten riichi than riichi";
      if (q.riichi_count[d] == 0 && (q.junme_total[d] != 0 || q.machi_left_total[d] != 0)) {
        return at + role + "riichi turns or waits left without a riichi";
      }
      if (total(q.jihai_tanki_left_count[d]) + total(q.jihai_tanki_dora_left_count[d]) > q.riichi_count[d]) {
        return at + role + "more honour single waits than riichi";
      }
      if (q.agari_count[d] != total(q.machi_shape_agari_count[d])) return at + role + "riichi wins by shape do not add up";
      if (q.agari_count[d] > q.riichi_count[d]) return at + role + "more riichi wins than riichi";
      if (q.tsumo_count[d] > q.agari_count[d] || q.ippatsu_count[d] > q.agari_count[d] ||
          q.ippatsu_tsumo_count[d] > q.ippatsu_count[d] || q.ippatsu_tsumo_count[d] > q.tsumo_count[d]) {
        return at + role + "a kind of riichi win above its whole";
      }
    }
  }
  return "";
}

}  // namespace seiseki_history
