#include "records/seiseki.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/shanten.h"
#include "core/tile.h"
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

void seiseki_sanitize() {
  // The rank names the rank's row of the name and threshold tables.
  for (auto& r : seiseki) {
    if (r.dan < 0 || r.dan > SEISEKI_DAN_MAX) r.dan = 0;
  }
}

void seiseki_reset() { seiseki_clear(); }

void seiseki_add(int32_t& field, int64_t amount) {
  int64_t v = static_cast<int64_t>(field) + amount;
  if (v > INT32_MAX) v = INT32_MAX;
  if (v < INT32_MIN) v = INT32_MIN;
  field = static_cast<int32_t>(v);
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
