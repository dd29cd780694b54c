// Statistics as play leaves them, for tests of loading and repairing: a random history whose
// figures were added the way the recording adds them, and a check, written apart from the
// loader's repairs, that every figure is one that play can produce.
#pragma once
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

// Fills every record with a history of up to `matches` matches.
inline void fill(std::mt19937& gen, int32_t matches = 300) {
  static const int32_t thresholds[20] = {20,  20,  20,   20,   40,   60,   80,   100,  200,  200,
                                         400, 800, 1200, 1600, 2000, 2400, 2800, 3200, 3600, 4000};
  for (int32_t c = 0; c < SEISEKI_CHARAS; c++) {
    seiseki_record& r = seiseki[c];
    r = seiseki_record{};
    // A few records were never played, as most ids are.
    const int32_t n = c % 7 == 3 ? 0 : upto(gen, matches);
    r.match_count = n;
    split(gen, n, r.rank_count, 4);
    r.point_total = static_cast<int32_t>(gen() % 4001) - 2000;
    r.tobi_count = upto(gen, n);
    for (int32_t d = 0; d < 2; d++) {
      const int32_t hands = n * 4 + upto(gen, 20);
      r.kyoku_count[d] = hands;
      r.ryuukyoku_count[d] = upto(gen, hands / 4);
      r.ryuukyoku_gain_count[d] = upto(gen, r.ryuukyoku_count[d] / 2);
      r.ryuukyoku_no_gain_count[d] = upto(gen, r.ryuukyoku_count[d] / 2);
      r.riichi_count[d] = upto(gen, hands / 3);
      r.naki_count[d] = upto(gen, hands / 3);
      const int32_t wins = upto(gen, hands / 4);
      r.agari_count[d] = wins;
      r.tsumo_count[d] = upto(gen, wins / 2);
      r.ron_count[d] = upto(gen, wins / 2);
      r.agari_ten_total[d] = wins * 5000;
      r.tsumo_ten_total[d] = r.tsumo_count[d] * 4000;
      r.ron_ten_total[d] = r.ron_count[d] * 6000;
      r.agari_dora_total[d] = upto(gen, wins * 3);
      r.agari_junme_total[d] = wins * 11;
      r.houjuu_count[d] = upto(gen, hands / 6);
      r.houjuu_riichi_count[d] = upto(gen, r.houjuu_count[d]);
      r.houjuu_ten_total[d] = r.houjuu_count[d] * 5200;
      r.riichi_agari_count[d] = upto(gen, wins);
      r.riichi_agari_ten_total[d] = r.riichi_agari_count[d] * 7000;
      r.naki_agari_count[d] = upto(gen, wins - r.riichi_agari_count[d]);
      r.naki_agari_ten_total[d] = r.naki_agari_count[d] * 3900;
      r.tenpai_count[d] = upto(gen, hands);
      r.tenpai_junme_total[d] = r.tenpai_count[d] * 9;
      split(gen, upto(gen, hands), r.tenpai_order_count[d], 4);
    }
    for (int32_t& y : r.yaku_count) y = upto(gen, n);
    const int32_t deals = n * 4 * 2;
    split(gen, deals, r.haipai_shanten_min_dist, 7);
    split(gen, deals, r.haipai_shanten_normal_dist, 9);
    split(gen, deals, r.haipai_shanten_chiitoi_dist, 7);
    split(gen, deals, r.haipai_shanten_kokushi_dist, 14);
    for (int32_t i = 0; i < 7; i++) r.haipai_shanten_total[0] += i * r.haipai_shanten_min_dist[i];
    for (int32_t i = 0; i < 9; i++) r.haipai_shanten_total[1] += i * r.haipai_shanten_normal_dist[i];
    for (int32_t i = 0; i < 7; i++) r.haipai_shanten_total[2] += i * r.haipai_shanten_chiitoi_dist[i];
    for (int32_t i = 0; i < 14; i++) r.haipai_shanten_total[3] += i * r.haipai_shanten_kokushi_dist[i];
    r.chombo_naki_count = upto(gen, 3);
    r.chombo_agari_count = upto(gen, 3);
    for (int32_t e = 0; e < 2; e++) {
      for (int32_t h = 0; h < 15; h++) {
        r.han_dist[1][e][h] = upto(gen, 5);
        r.han_dist[2][e][h] = upto(gen, 5);
        r.han_dist[3][e][h] = upto(gen, 5);
        r.han_dist[0][e][h] = r.han_dist[2][e][h] + r.han_dist[3][e][h];
      }
      for (int32_t kind = 1; kind < 4; kind++) {
        int32_t* row = r.dora_dist[kind][e];
        for (int32_t k = 0; k < 7; k++) {
          row[k] = upto(gen, 6);
          row[7] += k * row[k];
        }
        row[7] += upto(gen, row[6] * 3);  // class 6 holds six or more
      }
      for (int32_t k = 0; k < 8; k++) r.dora_dist[0][e][k] = r.dora_dist[2][e][k] + r.dora_dist[3][e][k];
    }
    r.dan = n == 0 ? 0 : upto(gen, n < 19 ? n : 19);
    r.dan_point = n == 0 ? 0 : r.dan == 19 ? upto(gen, 9000) : upto(gen, thresholds[r.dan] - 1);
    r.rating = n == 0 ? 1500 : 1500 + static_cast<int32_t>(gen() % 6001) - 3000;

    seiseki_riichi_record& q = seiseki_riichi[c];
    q = seiseki_riichi_record{};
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
}

template <int N>
int64_t total(const int32_t (&fields)[N]) {
  int64_t s = 0;
  for (int32_t v : fields) s += v;
  return s;
}

// The recording stops a figure at the 32-bit limit; from then on its sums no longer hold.
template <int N>
bool stopped(const int32_t (&fields)[N]) {
  for (int32_t v : fields) {
    if (v == INT32_MAX) return true;
  }
  return false;
}
inline bool stopped(int32_t v) { return v == INT32_MAX; }

// `whole` is the sum of its parts, or one of them has stopped at the limit.
inline bool adds_up(int32_t whole, int64_t sum, bool parts_stopped) {
  return whole == sum || stopped(whole) || parts_stopped;
}

// The first figure of the records that no play produces, or "" when every one could be.
inline std::string first_unplayable() {
  static const int32_t thresholds[20] = {20,  20,  20,   20,   40,   60,   80,   100,  200,  200,
                                         400, 800, 1200, 1600, 2000, 2400, 2800, 3200, 3600, 4000};
  for (int32_t c = 0; c < SEISEKI_CHARAS; c++) {
    const seiseki_record& r = seiseki[c];
    const std::string at = "record " + std::to_string(c) + ": ";
    const auto* ints = reinterpret_cast<const int32_t*>(&r);
    for (int32_t i = 0; i < 388; i++) {
      if (i != 5 && ints[i] < 0) return at + "int " + std::to_string(i) + " is negative";
    }
    if (!adds_up(r.match_count, total(r.rank_count), stopped(r.rank_count))) {
      return at + "places do not add up to the matches";
    }
    if (r.tobi_count > r.match_count) return at + "more busts than matches";
    for (int32_t d = 0; d < 2; d++) {
      if (r.ryuukyoku_count[d] > r.kyoku_count[d] || r.riichi_count[d] > r.kyoku_count[d] ||
          r.naki_count[d] > r.kyoku_count[d]) {
        return at + "more draws, riichi or open hands than hands";
      }
      if (r.ryuukyoku_gain_count[d] > r.ryuukyoku_count[d] || r.ryuukyoku_no_gain_count[d] > r.ryuukyoku_count[d]) {
        return at + "more draws with or without a gain than draws";
      }
      if (r.tsumo_count[d] > r.agari_count[d] || r.ron_count[d] > r.agari_count[d] ||
          r.riichi_agari_count[d] > r.agari_count[d] || r.naki_agari_count[d] > r.agari_count[d]) {
        return at + "a kind of win above all wins";
      }
      if (r.houjuu_riichi_count[d] > r.houjuu_count[d]) return at + "more deal-ins in riichi than deal-ins";
    }
    const bool dist_stopped = stopped(r.haipai_shanten_min_dist) || stopped(r.haipai_shanten_normal_dist) ||
                              stopped(r.haipai_shanten_chiitoi_dist) || stopped(r.haipai_shanten_kokushi_dist);
    const int64_t deals = total(r.haipai_shanten_min_dist);
    if (!dist_stopped && (total(r.haipai_shanten_normal_dist) != deals || total(r.haipai_shanten_chiitoi_dist) != deals ||
                          total(r.haipai_shanten_kokushi_dist) != deals)) {
      return at + "the starting-hand distributions count different deals";
    }
    int64_t sums[4] = {};
    for (int32_t i = 0; i < 7; i++) sums[0] += int64_t{i} * r.haipai_shanten_min_dist[i];
    for (int32_t i = 0; i < 9; i++) sums[1] += int64_t{i} * r.haipai_shanten_normal_dist[i];
    for (int32_t i = 0; i < 7; i++) sums[2] += int64_t{i} * r.haipai_shanten_chiitoi_dist[i];
    for (int32_t i = 0; i < 14; i++) sums[3] += int64_t{i} * r.haipai_shanten_kokushi_dist[i];
    for (int32_t f = 0; f < 4; f++) {
      if (!adds_up(r.haipai_shanten_total[f], sums[f], dist_stopped)) return at + "a starting-hand shanten sum is off";
    }
    for (int32_t e = 0; e < 2; e++) {
      for (int32_t h = 0; h < 15; h++) {
        if (!adds_up(r.han_dist[0][e][h], int64_t{r.han_dist[2][e][h]} + r.han_dist[3][e][h],
                     stopped(r.han_dist[2][e][h]) || stopped(r.han_dist[3][e][h]))) {
          return at + "closed wins by han are not riichi plus dama";
        }
      }
      for (int32_t k = 0; k < 8; k++) {
        if (!adds_up(r.dora_dist[0][e][k], int64_t{r.dora_dist[2][e][k]} + r.dora_dist[3][e][k],
                     stopped(r.dora_dist[2][e][k]) || stopped(r.dora_dist[3][e][k]))) {
          return at + "closed wins by dora are not riichi plus dama";
        }
      }
      for (int32_t kind = 0; kind < 4; kind++) {
        int64_t least = 0;
        for (int32_t k = 0; k < 7; k++) least += int64_t{k} * r.dora_dist[kind][e][k];
        if (r.dora_dist[kind][e][7] < least && !stopped(r.dora_dist[kind][e][7]) && !stopped(r.dora_dist[kind][e])) {
          return at + "a dora sum below its wins";
        }
      }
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
    }
    for (int32_t d = 0; d < 2; d++) {
      const bool parts_stopped = stopped(q.rank_count[d]) || stopped(q.order_count[d]) || stopped(q.machi_shape_count[d]);
      if (!adds_up(q.riichi_count[d], total(q.rank_count[d]), parts_stopped) ||
          !adds_up(q.riichi_count[d], total(q.order_count[d]), parts_stopped) ||
          !adds_up(q.riichi_count[d], total(q.machi_shape_count[d]), parts_stopped)) {
        return at + "riichi breakdowns do not add up to the riichi";
      }
      if (q.furiten_count[d] > q.riichi_count[d]) return at + "more furiten riichi than riichi";
      if (!adds_up(q.agari_count[d], total(q.machi_shape_agari_count[d]), stopped(q.machi_shape_agari_count[d]))) {
        return at + "riichi wins by shape do not add up";
      }
      if (q.tsumo_count[d] > q.agari_count[d] || q.ippatsu_count[d] > q.agari_count[d] ||
          q.ippatsu_tsumo_count[d] > q.ippatsu_count[d] || q.ippatsu_tsumo_count[d] > q.tsumo_count[d]) {
        return at + "a kind of riichi win above its whole";
      }
    }
  }
  return "";
}

}  // namespace seiseki_history
