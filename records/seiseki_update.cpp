// The recording of each dismissed hand result and of the finished match.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/score.h"
#include "records/seiseki.h"
#include "records/seiseki_rating.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "state/yaku.h"

namespace {

constexpr int32_t kHanClassLimit = 13;  // 13 han or more
constexpr int32_t kHanClassYakuman = 14;
constexpr int32_t kDoraClassLimit = 6;  // six dora or more
constexpr int32_t kDoraSum = 7;         // the last entry of a dora row sums its wins' dora

// Ints of the general record that add up across records: all before rating, dan, dan_point.
constexpr size_t kSeisekiCounters = offsetof(seiseki_record, rating) / sizeof(int32_t);
constexpr size_t kRiichiInts = sizeof(seiseki_riichi_record) / sizeof(int32_t);

bool chara_valid(int32_t c) { return c >= 0 && c < SEISEKI_CHARAS; }

// d of a seat: 0 for the dealer of the hand being recorded (not rotated yet), 1 otherwise.
int32_t role_of(int32_t seat) { return seat == oya ? 0 : 1; }

void add(int32_t& field, int64_t amount) { seiseki_add(field, amount); }

// Figures every hand adds: the hand itself, a draw, the seat's riichi and its open hand.
void hand_played(seiseki_record& r, int32_t d, const player& p, bool draw) {
  add(r.kyoku_count[d], 1);
  if (draw) add(r.ryuukyoku_count[d], 1);
  if (p.riichi == 1) add(r.riichi_count[d], 1);
  if (p.naki_open > 0) add(r.naki_count[d], 1);
}

// Tenpai reached during the hand and forfeited wins, once per hand.
void hand_tail() {
  for (int32_t s = 0; s < SEATS; s++) {
    const player& p = seat_player[s];
    if (!chara_valid(p.chara_id)) continue;
    seiseki_record& r = seiseki[p.chara_id];
    const int32_t d = role_of(s);
    if (p.tenpai_reached == 1) {
      add(r.tenpai_count[d], 1);
      add(r.tenpai_junme_total[d], p.first_tenpai_turn);
    }
    if (p.agari_houki == 1) add(r.chombo_naki_count, 1);
  }
}

void ryuukyoku_record(bool exhaustive) {
  for (int32_t s = 0; s < SEATS; s++) {
    const player& p = seat_player[s];
    if (!chara_valid(p.chara_id)) continue;
    seiseki_record& r = seiseki[p.chara_id];
    const int32_t d = role_of(s);
    hand_played(r, d, p, true);
    if (!exhaustive) continue;
    // A gain at an exhaustive draw is a noten payment received.
    if (p.ten_delta > 0) add(r.ryuukyoku_gain_count[d], 1);
    else add(r.ryuukyoku_no_gain_count[d], 1);
  }
}

int32_t dora_han_of(const player& p) {
  const int32_t n = p.naki_open > 0 ? yaku_table[YAKU_DORA].han_naki : yaku_table[YAKU_DORA].han_menzen;
  return n > 0 ? n : 0;
}

// Every seat's share of one settlement of a win (or nagashi mangan).
void agari_seats_record(bool ordinary) {
  const bool first = agari_later == 0;
  for (int32_t s = 0; s < SEATS; s++) {
    const player& p = seat_player[s];
    if (!chara_valid(p.chara_id)) continue;
    seiseki_record& r = seiseki[p.chara_id];
    const int32_t d = role_of(s);
    const bool gained = p.ten_delta > 0;

    if (first) add(r.kyoku_count[d], 1);
    if (gained) {
      add(r.agari_count[d], 1);
      add(r.agari_ten_total[d], agari_ten);
    }
    if (ordinary && gained) {
      // The win record says how it was won: under pao a tsumo may leave two seats at 0.
      if (agari.tsumo == 1) {
        add(r.tsumo_count[d], 1);
        add(r.tsumo_ten_total[d], agari_ten);
      } else {
        add(r.ron_count[d], 1);
        add(r.ron_ten_total[d], agari_ten);
      }
      add(r.agari_junme_total[d], static_cast<int64_t>(seat_kawa[s].count) + 1);
      add(r.agari_dora_total[d], dora_han_of(p));
    }
    if (agari.tsumo == 0 && agari.houjuu_seat == s) {
      add(r.houjuu_count[d], 1);
      if (p.riichi == 1) add(r.houjuu_riichi_count[d], 1);
      add(r.houjuu_ten_total[d], agari_ten);
    }
    if (p.riichi == 1) {
      if (first) add(r.riichi_count[d], 1);
      if (gained) {
        add(r.riichi_agari_count[d], 1);
        add(r.riichi_agari_ten_total[d], agari_ten);
      }
    }
    if (p.naki_open > 0) {
      if (first) add(r.naki_count[d], 1);
      if (gained) {
        add(r.naki_agari_count[d], 1);
        add(r.naki_agari_ten_total[d], agari_ten);
      }
    }
  }
}

// The winner's yaku, han and dora classes and riichi win.
void winner_record(bool ordinary) {
  const int32_t w = agari.winner;
  if (w < 0 || w >= SEATS) return;
  const player& p = seat_player[w];
  if (!chara_valid(p.chara_id)) return;
  seiseki_record& r = seiseki[p.chara_id];
  seiseki_riichi_record& rr = seiseki_riichi[p.chara_id];
  const int32_t e = role_of(w);

  for (int32_t y = 0; y < SEISEKI_YAKU_SLOTS; y++) add(r.yaku_count[y], yaku_flags[y]);

  const bool yakuman = agari_limit == LIMIT_YAKUMAN;
  int32_t h = agari_han < 0 ? 0 : agari_han > kHanClassLimit ? kHanClassLimit : agari_han;
  if (yakuman) h = kHanClassYakuman;
  // A closed win counts in row 0 and in its riichi or dama row; an open one in row 1.
  int32_t kinds[2] = {1, -1};
  if (p.naki_open == 0) {
    kinds[0] = 0;
    kinds[1] = p.riichi == 1 ? 2 : 3;
  }
  const int32_t dora = yakuman ? 0 : dora_han_of(p);
  const int32_t dora_class = dora > kDoraClassLimit ? kDoraClassLimit : dora;
  for (int32_t kind : kinds) {
    if (kind < 0) continue;
    add(r.han_dist[kind][e][h], 1);
    if (!ordinary) continue;
    add(r.dora_dist[kind][e][dora_class], 1);
    add(r.dora_dist[kind][e][kDoraSum], dora);
  }

  if (p.riichi != 1) return;
  add(rr.agari_count[e], 1);
  if (!ordinary) {
    add(rr.machi_shape_agari_count[e][RIICHI_MACHI_OTHER], 1);
    return;
  }
  int32_t shape = riichi_machi_shape[w];
  if (shape < RIICHI_MACHI_TANKI || shape > RIICHI_MACHI_OTHER) shape = RIICHI_MACHI_OTHER;
  add(rr.machi_shape_agari_count[e][shape], 1);
  if (agari.tsumo == 1) add(rr.tsumo_count[e], 1);
  if (p.ippatsu == 1) {
    add(rr.ippatsu_count[e], 1);
    if (agari.tsumo == 1) add(rr.ippatsu_tsumo_count[e], 1);
  }
}

void match_end_record() {
  for (int32_t row = 0; row < SEATS; row++) {
    const standing& st = final_standings[row];
    if (chara_valid(st.chara_id)) {
      seiseki_record& r = seiseki[st.chara_id];
      add(r.match_count, 1);
      add(r.rank_count[row], 1);
      add(r.point_total, st.points);
    }
    // Each seat is tested once over the four rows, whatever its place.
    const player& p = seat_player[row];
    if (rule.hakoten == 1 && p.ten < 0 && chara_valid(p.chara_id)) add(seiseki[p.chara_id].tobi_count, 1);
    seiseki_rate_standings_row(row);
  }
}

}  // namespace

void seiseki_update(int32_t seiseki_event) {
  switch (seiseki_event) {
    case SEISEKI_EVENT_RYUUKYOKU:
      ryuukyoku_record(true);
      hand_tail();
      break;
    case SEISEKI_EVENT_TOCHUU_RYUUKYOKU:
      ryuukyoku_record(false);
      break;
    case SEISEKI_EVENT_AGARI:
    case SEISEKI_EVENT_NAGASHI: {
      const bool ordinary = seiseki_event == SEISEKI_EVENT_AGARI;
      agari_seats_record(ordinary);
      winner_record(ordinary);
      // A hand settled in several clicks (a multiple ron, a second nagashi mangan) is still
      // one hand: its tenpai and forfeits are counted at its first settlement only.
      if (agari_later == 0) hand_tail();
      break;
    }
    case SEISEKI_EVENT_MATCH_END:
      match_end_record();
      break;
    default:
      break;
  }
}

void seiseki_human_merge() {
  seiseki_record& all = seiseki[CHARA_HUMAN_ALL];
  const int32_t rating = all.rating, dan = all.dan, dan_point = all.dan_point;
  all = seiseki[CHARA_HUMAN_VS_BEGINNER];
  all.rating = rating;
  all.dan = dan;
  all.dan_point = dan_point;
  seiseki_riichi[CHARA_HUMAN_ALL] = seiseki_riichi[CHARA_HUMAN_VS_BEGINNER];

  auto* total = reinterpret_cast<int32_t*>(&all);
  auto* riichi_total = reinterpret_cast<int32_t*>(&seiseki_riichi[CHARA_HUMAN_ALL]);
  for (int32_t c : {CHARA_HUMAN_VS_INTERMEDIATE, CHARA_HUMAN_VS_ADVANCED}) {
    const auto* part = reinterpret_cast<const int32_t*>(&seiseki[c]);
    for (size_t i = 0; i < kSeisekiCounters; i++) add(total[i], part[i]);
    const auto* riichi_part = reinterpret_cast<const int32_t*>(&seiseki_riichi[c]);
    for (size_t i = 0; i < kRiichiInts; i++) add(riichi_total[i], riichi_part[i]);
  }
}
