/*
 * Shared reads for the claim rules: the discard on offer from the current seat's river, the
 * claimer's value tiles and kans, the pot, all-last and rank, the han-to-points lookup, and two
 * estimates of what an open plan is worth. None of these functions writes state. The ones that
 * take ai_analysis read it as the analysis of whatever seat v they are given.
 */
#include "ai/naki/naki_terms.h"

#include "ai/base/yomi_record.h"
#include "core/tile.h"

// The discard is river slot count - 1. A count outside 1-32 reads 0, and so does a current_seat
// outside the table, so an empty river gives tile 0.
int32_t naki_offer_tile() {
  if (current_seat < 0 || current_seat >= SEATS) return 0;
  const kawa& k = seat_kawa[current_seat];
  return k.count >= 1 && k.count <= 32 ? k.hai[k.count - 1] : 0;
}

int32_t naki_offer_aka() {
  if (current_seat < 0 || current_seat >= SEATS) return 0;
  const kawa& k = seat_kawa[current_seat];
  return k.count >= 1 && k.count <= 32 ? k.aka[k.count - 1] : 0;
}

bool naki_is_value_tile(int32_t v, int32_t t) {
  if (!is_tile_code(t)) return false;
  return t == seat_wind_hai(v) || t == round_wind_hai() || t == HAI_HAKU || t == HAI_HATSU ||
         t == HAI_CHUN;
}

bool naki_double_wind(int32_t v) { return seat_wind_hai(v) == round_wind_hai(); }

bool naki_tenpai_any_form() {
  const ai_analysis_record& a = ai_analysis;
  return a.shanten_best == 0 || a.shanten_chiitoi == 0 || a.shanten_kokushi == 0;
}

int32_t naki_kan_count_of(int32_t v) {
  const naki& m = seat_naki[v];
  int32_t n = 0;
  for (int32_t j = 0; j < 4; j++)
    if (m.hai[j] > 0 && (m.type[j] == NAKI_MINKAN || m.type[j] == NAKI_ANKAN)) n++;
  return n;
}

// Example: honba 2, kyoutaku 1 and one seat with its stick still on the table give 600 + 1000 +
// 1000 = 2600.
int32_t naki_pot() {
  int32_t sticks = 0;
  for (int32_t s = 0; s < SEATS; s++) sticks += seat_player[s].riichi_stick == 1 ? 1 : 0;
  return honba * 300 + kyoutaku * 1000 + sticks * 1000;
}

// South counts only when the dealer sits just before chiicha, which is the round's last deal. West
// or any later wind always counts.
bool naki_all_last() {
  return (bakaze == BAKAZE_NAN && (oya + 1) % SEATS == chiicha) || bakaze >= BAKAZE_SHA;
}

// Ties are not below. With 30000, 25000, 25000 and 20000, each seat on 25000 has one seat below it
// and gets rank 3. Four equal scores give every seat rank 4.
int32_t naki_rank(int32_t v) {
  int32_t below = 0;
  for (int32_t o = 0; o < SEATS; o++)
    if (o != v && seat_player[o].ten < seat_player[v].ten) below++;
  return 4 - below;
}

// score is passed in, so a total after a possible win can be tested. A tie with any other seat
// makes this false, and it makes naki_above_all false as well.
bool naki_below_all(int32_t v, int64_t score) {
  for (int32_t o = 0; o < SEATS; o++)
    if (o != v && !(score < seat_player[o].ten)) return false;
  return true;
}

bool naki_above_all(int32_t v, int64_t score) {
  for (int32_t o = 0; o < SEATS; o++)
    if (o != v && !(score > seat_player[o].ten)) return false;
  return true;
}

bool naki_someone_at_30000(int32_t v) {
  for (int32_t o = 0; o < SEATS; o++)
    if (o != v && seat_player[o].ten >= 30000) return true;
  return false;
}

const int32_t NAKI_HAN_POINTS[2][14] = {
    {0, 1000, 2000, 3900, 7700, 8000, 12000, 12000, 16000, 16000, 16000, 24000, 24000, 32000},
    {0, 1500, 2900, 5800, 11600, 12000, 18000, 18000, 24000, 24000, 24000, 36000, 36000, 48000},
};

int32_t naki_han_points(int32_t h, int32_t dealer) {
  const int32_t i = h < 0 ? 0 : (h > 13 ? 13 : h);
  return NAKI_HAN_POINTS[dealer != 0 ? 1 : 0][i];
}

// Example: a flush plan with no honour pair and one value set. The first switch gives 2, the
// missing pair raises it to 5, and the set adds 1, so the result is 6.
int32_t naki_plan_han(int32_t v) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t yaku = seat_player[v].ai_yaku;
  int32_t f = 0;
  switch (yaku) {
    case AI_YAKU_TANYAO:
    case AI_YAKU_SANSHOKU:
    case AI_YAKU_ITTSU:
    case AI_YAKU_CHANTA:
      f = 1;
      break;
    case AI_YAKU_TOITOI:
    case AI_YAKU_SOMETE:
      f = 2;
      break;
    default:
      break;
  }
  bool honour_pair = false;
  for (int32_t t = 31; t <= 37; t++)
    if (a.tehai_count[t] >= 2) honour_pair = true;
  if (!honour_pair) {
    if (yaku == AI_YAKU_CHANTA) f = 2;  // a pure outside hand
    if (yaku == AI_YAKU_SOMETE) f = 5;  // a full flush
  }
  switch (yaku) {
    case AI_YAKU_TANYAO:
    case AI_YAKU_YAKUHAI:
    case AI_YAKU_SANSHOKU:
    case AI_YAKU_ITTSU:
    case AI_YAKU_CHANTA:
    case AI_YAKU_TOITOI:
    case AI_YAKU_SOMETE:
      f += a.yakuhai_sets;
      break;
    default:
      break;
  }
  if (yaku == AI_YAKU_YAKUHAI && a.yakuhai_sets == 0) {
    bool double_wind_pair = false;
    for (int32_t t = 31; t <= 34; t++)
      if (a.tehai_count[t] == 2 && seen_public[t] < 2 && t == seat_wind_hai(v) &&
          t == round_wind_hai())
        double_wind_pair = true;
    f += double_wind_pair ? 2 : 1;
  }
  return f;
}

// Losses are counted per hand slot, so a dora held twice is lost twice. The five loop visits 5, 15
// and 25, one per suit. Each held red five costs the outside hand one, and costs the flush one
// when it lies outside ai_yaku_sub's suit.
int32_t naki_plan_dora_kept(int32_t v) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t yaku = seat_player[v].ai_yaku;
  const int32_t suit = seat_player[v].ai_yaku_sub;
  const tehai& h = seat_tehai[v];
  int32_t lost = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!is_tile_code(t)) continue;
    const bool single_honour = naki_is_honour(t) && a.tehai_count[t] == 1;
    switch (yaku) {
      case AI_YAKU_TANYAO:
        if (naki_is_yaochuu(t)) lost += a.dora_value[t];
        break;
      case AI_YAKU_CHANTA:
        if ((naki_is_number(t) && t % 10 >= 4 && t % 10 <= 6) || single_honour)
          lost += a.dora_value[t];
        break;
      case AI_YAKU_TOITOI:
        if (a.tehai_count[t] == 1) lost += a.dora_value[t] + (a.aka_held[t] == 1 ? 1 : 0);
        break;
      case AI_YAKU_SOMETE:
        if ((naki_is_number(t) && t / 10 != suit) || single_honour) lost += a.dora_value[t];
        break;
      default:
        break;
    }
  }
  for (int32_t five = 5; five <= 25; five += 10) {
    if (a.aka_held[five] != 1) continue;
    if (yaku == AI_YAKU_CHANTA) lost++;
    if (yaku == AI_YAKU_SOMETE && five / 10 != suit) lost++;
  }
  return a.dora_own - lost;
}

bool naki_nagashi_river(int32_t d) {
  if (d < 0 || d >= SEATS) return false;
  const kawa& k = seat_kawa[d];
  const int32_t n = k.count < 0 ? 0 : (k.count > 32 ? 32 : k.count);
  for (int32_t i = 0; i < n; i++) {
    if (!naki_is_yaochuu(k.furiten_hai[i])) return false;
    if (k.hai[i] == 0) return false;  // called away
  }
  return true;
}
