/*
 * Scores a win. build_win_hand gathers what every decomposition shares: the tile list, dora, the
 * renhou condition and the winds. score_row judges yaku, han, fu and payments for one row of
 * agari_blocks and agari_eval, and agari_score keeps the best of rows 0-3. Each score_row
 * overwrites the shared results (yaku_flags, agari_han, agari_fu, agari_ten, the yakuhai and dora
 * han in yaku_table, and every seat's ten_delta), so the best row is copied to row 4 and scored
 * last. The rows must already hold decompositions when agari_score runs. The file also settles
 * nagashi mangan and records and charges liability for melds.
 */
#include "core/score.h"

#include <algorithm>
#include <cstring>

#include "state/settings.h"
#include "core/agari.h"
#include "core/rule_checks.h"
#include "core/tile.h"
#include "state/match_state.h"

int32_t yaku_flags[YAKU_ENTRIES];
int32_t agari_han;
int32_t agari_fu;
int32_t fu_raw;
fu_item fu_items[FU_ITEMS];
int32_t agari_limit;
int32_t agari_ten;
int32_t agari_yakuman;

namespace {

// Hand slots 0-12, three tiles for each of four melds, and the winning tile.
constexpr int32_t kMaxTiles = 13 + 12 + 1;
constexpr int32_t kOrphans[13] = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};
constexpr int32_t kDoraIndicators = 5;

// The nine-gates decompositions of one suit, by the extra number k = 1..9.
constexpr int32_t kChuurenRows[9][5] = {
    {9, 101, 104, 107, 201}, {2, 103, 106, 201, 209}, {1, 101, 103, 106, 209},
    {9, 102, 104, 107, 201}, {5, 102, 106, 201, 209}, {1, 101, 104, 106, 209},
    {9, 102, 105, 107, 201}, {8, 102, 105, 201, 209}, {1, 101, 104, 107, 209},
};

// Renhou by level 1-5: the han it applies up to, and the han it becomes.
constexpr int32_t kRenhouUpTo[6] = {0, 4, 5, 7, 10, 12};
// At level 2, for instance, a win of up to 5 han becomes 7 han.
constexpr int32_t kRenhouHan[6] = {0, 5, 7, 10, 12, 13};

// What is the same for every decomposition of one win.
struct win_hand {
  int32_t seat;
  bool tsumo;
  int32_t hai;
  int32_t tiles[kMaxTiles];  // the 14-tile list
  int32_t tile_count;
  int32_t counts[HAI_CODES];  // the list by tile code
  int32_t hai_concealed;      // copies of the winning tile in hand slots 0-12, itself included
  int32_t dora_han;           // dora, ura dora and red fives
  bool kokushi_13;            // slots 0-12 are the thirteen orphans, one each
  bool renhou_candidate;
  int32_t wind_seat;
  int32_t wind_round;
};

bool is_dragon(int32_t t) { return t >= HAI_HAKU && t <= HAI_CHUN; }
bool is_wind(int32_t t) { return t >= HAI_TON && t <= HAI_PEI; }
bool valid_seat(int32_t s) { return s >= 0 && s < SEATS; }

// 3840 becomes 3900; 3900 stays.
int64_t round_up_100(int64_t v) { return (v + 99) / 100 * 100; }

bool any_yaku_but_dora() {
  for (int32_t n = 0; n < YAKU_ENTRIES; n++)
    if (n != YAKU_DORA && yaku_flags[n]) return true;
  return false;
}

void set_dora_han(int32_t han) {
  // Dora han live in the yaku table like any yaku, so every scoring pass sets them before the han
  // are summed.
  yaku_table[YAKU_DORA].han_menzen = han;
  yaku_table[YAKU_DORA].han_naki = han;
}

// Han of one dora tile: each copy in the list, plus the fourth copy of a kan of it.
int32_t dora_hits(const win_hand& w, int32_t dora) {
  // A kan adds only its fourth copy, because the tile list holds three copies of every meld.
  int32_t han = is_tile_code(dora) ? w.counts[dora] : 0;
  const naki& nk = seat_naki[w.seat];
  for (int32_t m = 0; m < 4; m++)
    if (nk.hai[m] == dora && (nk.type[m] == NAKI_MINKAN || nk.type[m] == NAKI_ANKAN)) han++;
  return han;
}

void build_win_hand(win_hand& w, int32_t seat, int32_t tsumo, int32_t hai, int32_t aka) {
  w.seat = seat;
  w.tsumo = tsumo != 0;
  w.hai = hai;
  w.tile_count = 0;
  int32_t red = 0;
  const tehai& h = seat_tehai[seat];
  const naki& nk = seat_naki[seat];
  for (int32_t slot = 0; slot < 13; slot++) {
    if (h.hai[slot] == 0) continue;
    w.tiles[w.tile_count++] = h.hai[slot];
    red += h.aka[slot] != 0;
  }
  for (int32_t m = 0; m < 4; m++) {
    const int32_t t = nk.hai[m];
    // A meld's red marker adds at most one, however large it is.
    if (nk.aka[m] > 0) red++;
    if (t == 0 || nk.type[m] == NAKI_ANKAN_ROBBED || nk.type[m] == NAKI_KAKAN_ROBBED) continue;
    // A chi lists t, t+1 and t+2; every other meld lists three copies of t. Robbed kans add no
    // tiles.
    for (int32_t k = 0; k < 3; k++) w.tiles[w.tile_count++] = nk.type[m] == NAKI_CHI ? t + k : t;
  }
  w.tiles[w.tile_count++] = hai;
  red += aka != 0;

  std::memset(w.counts, 0, sizeof w.counts);
  for (int32_t i = 0; i < w.tile_count; i++)
    if (is_tile_code(w.tiles[i])) w.counts[w.tiles[i]]++;

  // The hand before the winning tile; counted rather than read in slot order, which
  // is the same for the sorted hand a winner holds.
  int32_t before[HAI_CODES] = {};
  bool all_valid = true;
  for (int32_t slot = 0; slot < 13; slot++) {
    if (!is_tile_code(h.hai[slot])) all_valid = false;
    else before[h.hai[slot]]++;
  }
  w.kokushi_13 = all_valid;
  for (int32_t t : kOrphans) w.kokushi_13 = w.kokushi_13 && before[t] == 1;
  // Holding two 5s in slots 0-12 and winning on a third gives 3.
  w.hai_concealed = is_tile_code(hai) ? before[hai] + 1 : 0;

  const player& p = seat_player[seat];
  const bool riichi = p.riichi == 1 || p.riichi_pending == 1;
  // At most five indicators exist; a larger count must not read outside the dead wall.
  const int32_t indicators = std::clamp(dora_count, 0, kDoraIndicators);
  w.dora_han = 0;
  // Indicator i is read at wall index 130 - 2i, and its ura indicator at the next index up.
  for (int32_t i = 0; i < indicators; i++) w.dora_han += dora_hits(w, dora_of_indicator(yama[130 - 2 * i].hai));
  if (rule.ura_dora == 1 && riichi)
    for (int32_t i = 0; i < indicators; i++) w.dora_han += dora_hits(w, dora_of_indicator(yama[131 - 2 * i].hai));
  if (rule.aka_dora == 1 && red > 0) w.dora_han += red;

  // Renhou needs a ron by a non-dealer who has not discarded yet, with no call having interrupted
  // the hand.
  w.renhou_candidate = yaku_table[YAKU_RENHOU].enabled > 0 && kyoku_interrupted == 0 && !w.tsumo &&
                       seat != oya && seat_kawa[seat].count == 0;
  w.wind_seat = seat_wind_hai(seat);
  w.wind_round = round_wind_hai();
}

// Limit, points and every seat's payment of the row just valued. A yakuman count
// without stacking becomes 1, which the caller keeps for the row's han.
void row_points(const win_hand& w, int32_t& yakuman, bool open) {
  const int32_t seat = w.seat;
  const bool dealer = seat == oya;
  int64_t ron = 0, from_dealer = 0, from_other = 0;
  agari_limit = 0;

  // Below yakuman, payments_from_base caps payments at mangan. From 5 han on, the mangan payment
  // is scaled by mult/10: a non-dealer 6-han ron gives 8000 × 15 / 10 = 12000.
  if (yakuman == 0) {
    const win_payments pay = payments_from_base(agari_fu, agari_han, dealer ? 1 : 0, w.tsumo ? 1 : 0);
    ron = pay.ron;
    from_dealer = pay.from_dealer;
    from_other = pay.from_other;
    if (pay.capped) agari_limit = LIMIT_MANGAN;
    if (agari_han >= 5) {
      int32_t mult = 10;
      if (agari_han >= 13) {
        // 13 han or more is a sanbaiman unless kazoe yakuman is on, in which case it pays four
        // times mangan.
        agari_limit = rule.kazoe_yakuman == 0 ? LIMIT_SANBAIMAN : LIMIT_KAZOE;
        mult = rule.kazoe_yakuman == 0 ? 30 : 40;
      } else if (agari_han >= 11) {
        agari_limit = LIMIT_SANBAIMAN, mult = 30;
      } else if (agari_han >= 8) {
        agari_limit = LIMIT_BAIMAN, mult = 20;
      } else if (agari_han >= 6) {
        agari_limit = LIMIT_HANEMAN, mult = 15;
      } else {
        agari_limit = LIMIT_MANGAN;
      }
      ron = ron * mult / 10;
      from_dealer = from_dealer * mult / 10;
      from_other = from_other * mult / 10;
    }
  } else {
    if (rule.yakuman_stack == 0) yakuman = 1;
    agari_limit = LIMIT_YAKUMAN;
    if (w.tsumo) {
      // For a dealer winner, from_dealer is what each other seat pays, so a dealer tsumo yakuman
      // collects 3 × 16000.
      from_dealer = yakuman * 16000;
      from_other = yakuman * 8000;
    } else {
      ron = yakuman * (dealer ? 48000 : 32000);
    }
    agari_fu = 0;
    agari_han = 0;
    // Only yakuman-valued flags survive, so any later han sum over yaku_flags counts only yakuman
    // entries.
    for (int32_t n = 0; n < YAKU_ENTRIES; n++) {
      const int32_t han = open ? yaku_table[n].han_naki : yaku_table[n].han_menzen;
      if (yaku_flags[n] && han != YAKU_HAN_YAKUMAN) yaku_flags[n] = 0;
    }
  }

  agari_yakuman = yakuman;
  // Liability of this payment only: a ron that is scored but never taken must leave
  // the meld records intact, or a later tsumo would no longer charge the liable seat.
  const naki& nk = seat_naki[seat];
  const int32_t discarder = agari.houjuu_seat;
  const pao_charge charge = pao_units_charged(nk, yakuman, w.tsumo ? 1 : 0, discarder);
  const int32_t(&units)[4] = charge.units;

  int32_t sticks = kyoutaku;
  for (int32_t s = 0; s < SEATS; s++) sticks += seat_player[s].riichi_stick;
  const int64_t stick_money = 1000 * int64_t(sticks);
  const int64_t h = (agari_later == 0 || rule.honba_first_winner_only == 0) ? honba : 0;

  int64_t delta[SEATS] = {};
  if (!w.tsumo) {
    agari_ten = int32_t(ron);
    delta[seat] = ron + stick_money + 300 * h;
    if (valid_seat(discarder)) delta[discarder] = -ron - 300 * h;
    // Each liability unit moves half of one yakuman ron from the discarder to the liable seat. On
    // a non-dealer single-yakuman ron, both then pay 16000.
    const int64_t half = dealer ? 24000 : 16000;
    for (int32_t m = 0; m < 4; m++) {
      if (units[m] <= 0 || nk.pao_seat[m] == discarder) continue;  // it pays the whole win anyway
      if (valid_seat(discarder)) delta[discarder] += units[m] * half;
      delta[nk.pao_seat[m]] -= units[m] * half;
    }
  } else if (dealer) {
    agari_ten = int32_t(3 * from_dealer);
    delta[seat] = 3 * from_dealer + stick_money + 300 * h;
    for (int32_t s = 0; s < SEATS; s++)
      if (s != seat) delta[s] = -from_dealer - 100 * h;
    for (int32_t m = 0; m < 4; m++) {
      if (units[m] <= 0) continue;
      for (int32_t s = 0; s < SEATS; s++)
        if (s != seat) delta[s] += units[m] * 16000;
      // The liable seat pays a full yakuman per unit, and the others are refunded their share. On
      // a single-yakuman dealer tsumo, the liable seat ends at -16000 + 16000 - 48000 = -48000 and
      // the rest at 0.
      delta[nk.pao_seat[m]] -= units[m] * 48000;
    }
  } else {
    agari_ten = int32_t(from_dealer + 2 * from_other);
    delta[seat] = from_dealer + 2 * from_other + stick_money + 300 * h;
    for (int32_t s = 0; s < SEATS; s++)
      if (s != seat) delta[s] = -(s == oya ? from_dealer : from_other) - 100 * h;
    for (int32_t m = 0; m < 4; m++) {
      if (units[m] <= 0) continue;
      for (int32_t s = 0; s < SEATS; s++)
        if (s != seat) delta[s] += units[m] * (s == oya ? 16000 : 8000);
      delta[nk.pao_seat[m]] -= units[m] * 32000;
    }
  }
  for (int32_t s = 0; s < SEATS; s++) seat_player[s].ten_delta = int32_t(delta[s]);
}

void score_row(const win_hand& w, int32_t row) {
  const int32_t* code = agari_blocks[row];
  agari_eval_row& ev = agari_eval[row];
  const int32_t form = ev.form;
  const bool normal = form == FORM_NORMAL;
  const bool pairs = form == FORM_CHIITOI;
  const int32_t seat = w.seat;
  const int32_t hai = w.hai;
  const bool tsumo = w.tsumo;
  const player& p = seat_player[seat];
  int32_t* const f = yaku_flags;

  // Blocks as codes modulo 1000: a meld reads as a run, triplet, open kan or closed kan.
  int32_t b[5], kind[5], tile[5];
  bool open = false;
  for (int32_t i = 0; i < 5; i++) {
    b[i] = code[i] % 1000;
    kind[i] = b[i] / 100;
    tile[i] = b[i] % 100;
    // Only a closed kan (kind 4) among the melds keeps the hand closed.
    if (code[i] / 1000 == 1 && kind[i] != 4) open = true;
  }
  const bool closed = !open;
  agari.open = open;
  // Flags are cleared for each row, so every row's yaku are judged afresh.
  std::memset(yaku_flags, 0, sizeof yaku_flags);
  int32_t yakuman = 0;

  // Block statistics of a normal row.
  int32_t runs_at[HAI_CODES] = {};  // runs by start, melded ones included
  int32_t sets_at[HAI_CODES] = {};  // triplets and kans by tile
  int32_t run_count = 0, set_count = 0, kans = 0, dragons = 0, winds = 0, honours = 0;
  int32_t suit_blocks[3] = {};
  // Rows are stored sorted and a pair code is below 100, so the pair is always block 0.
  const int32_t pair = normal ? tile[0] : 0;
  if (normal) {
    for (int32_t i = 0; i < 5; i++) {
      const int32_t t = tile[i];
      if (!is_tile_code(t)) continue;
      if (kind[i] == 1) run_count++, runs_at[t]++;
      // Kind 2 is a triplet, 3 an open kan, 4 a closed kan. The pair is counted in dragons, winds
      // and honours too.
      if (kind[i] >= 2) set_count++, sets_at[t]++;
      if (kind[i] >= 3) kans++;
      dragons += is_dragon(t);
      winds += is_wind(t);
      if (t > 30) honours++;
      else suit_blocks[t / 10]++;
    }
  }
  auto all_blocks = [&](auto pred) {
    for (int32_t i = 0; i < 5; i++)
      if (!pred(kind[i], tile[i])) return false;
    return true;
  };
  auto all_tiles = [&](auto pred) {
    for (int32_t i = 0; i < w.tile_count; i++)
      if (!pred(w.tiles[i])) return false;
    return true;
  };
  auto simple = [](int32_t t) { return t < 30 && t % 10 >= 2 && t % 10 <= 8; };
  auto run_has_terminal = [](int32_t t) { return t % 10 == 1 || t % 10 == 7; };

  // Yaku.
  if (p.riichi == 1 || p.riichi_pending == 1) f[YAKU_RIICHI] = 1;
  // Judged when the hand is won: any call since voids a first-turn riichi's double.
  if (f[YAKU_RIICHI] && kyoku_interrupted == 0 && seat_kawa[seat].riichi[0] == 1) {
    f[YAKU_RIICHI] = 0;
    f[YAKU_DOUBLE_RIICHI] = 1;
  }
  if (yaku_table[YAKU_IPPATSU].enabled > 0 && p.ippatsu == 1) f[YAKU_IPPATSU] = 1;
  if (closed && tsumo) f[YAKU_MENZEN_TSUMO] = 1;
  if (rule.kuitan == 1 || closed) {
    if (normal)
      f[YAKU_TANYAO] = all_blocks([&](int32_t k, int32_t t) { return k == 1 ? !run_has_terminal(t) : !is_yaochuu(t); });
    else if (pairs)
      f[YAKU_TANYAO] = all_tiles(simple);
  }
  if (normal && seat_naki[seat].hai[0] == 0 && run_count == 4) {
    bool two_sided = false;
    for (int32_t i = 0; i < 5; i++) {
      if (kind[i] != 1) continue;
      const int32_t s = tile[i];
      // A two-sided reading exists when the winning tile starts a run that does not start at 7, or
      // ends a run that does not start at 1. A run 3-4-5 won on 3 qualifies; a run 7-8-9 won on 7
      // does not.
      if ((s == hai && s % 10 < 7) || (s + 2 == hai && s % 10 > 1)) two_sided = true;
    }
    const bool value_pair = pair == w.wind_seat || pair == w.wind_round || is_dragon(pair);
    if (two_sided && !value_pair) f[YAKU_PINFU] = 1;
  }
  if (normal && closed) {
    for (int32_t i = 1; i < 5; i++)
      for (int32_t j = i + 1; j < 5; j++)
        if (kind[i] == 1 && b[i] == b[j]) f[YAKU_IIPEIKOU] = 1;
  }
  if (normal) {
    int32_t han = 0;
    for (int32_t i = 0; i < 5; i++) {
      if (kind[i] < 2) continue;
      if (tile[i] == w.wind_seat) han++;
      if (tile[i] == w.wind_round || is_dragon(tile[i])) han++;
    }
    // Each seat-wind set and each round-wind or dragon set adds one han, so a set of a wind that
    // is both seat and round wind gives two. The total is written into the yaku table for the han
    // sum below.
    yaku_table[YAKU_YAKUHAI].han_menzen = han;
    yaku_table[YAKU_YAKUHAI].han_naki = han;
    if (han > 0) f[YAKU_YAKUHAI] = 1;
  }
  if (tsumo && rinshan == 1) f[YAKU_RINSHAN] = 1;
  if (!tsumo && chankan == 1) f[YAKU_CHANKAN] = 1;
  if (!f[YAKU_RINSHAN] && !f[YAKU_CHANKAN] && yama_pos == 122 - kan_count) f[tsumo ? YAKU_HAITEI : YAKU_HOUTEI] = 1;
  if (normal) {
    for (int32_t n = 1; n <= 7; n++)
      if (runs_at[n] && runs_at[n + 10] && runs_at[n + 20]) f[YAKU_SANSHOKU] = 1;
    for (int32_t s = 0; s < 30; s += 10)
      if (runs_at[s + 1] && runs_at[s + 4] && runs_at[s + 7]) f[YAKU_ITTSU] = 1;
    f[YAKU_CHANTA] = all_blocks([&](int32_t k, int32_t t) { return k == 1 ? run_has_terminal(t) : is_yaochuu(t); });
  }
  if (pairs) f[YAKU_CHIITOITSU] = 1;
  if (normal && set_count == 4) f[YAKU_TOITOI] = 1;
  if (normal) {
    int32_t concealed = 0;
    bool triplet_on_hai = false;
    for (int32_t i = 0; i < 5; i++) {
      // Codes 200-299 are concealed triplets only, since meld codes start at 1000. Closed kans
      // count from the 1400 range.
      if (code[i] >= 200 && code[i] < 300) {
        concealed++;
        if (code[i] == BLOCK_TRIPLET + hai) triplet_on_hai = true;
      }
      if (code[i] >= BLOCK_ANKAN && code[i] < BLOCK_ANKAN + 100) concealed++;
    }
    // A ron completes the triplet of its own tile in the open, unless the tile's
    // fourth copy shows it may as well have completed a run. That copy must be concealed
    // too: one in a chi is no run the won tile could have joined.
    if (concealed == 4 || (concealed == 3 && tsumo)) f[YAKU_SANANKOU] = 1;
    else if (concealed == 3 && (!triplet_on_hai || w.hai_concealed == 4)) f[YAKU_SANANKOU] = 1;
  }
  if (normal && f[YAKU_TOITOI] && all_blocks([](int32_t, int32_t t) { return is_yaochuu(t); })) {
    f[YAKU_CHANTA] = 0;
    f[YAKU_HONROUTOU] = 1;
  }
  if (pairs && all_tiles(is_yaochuu)) f[YAKU_HONROUTOU] = 1;
  if (normal) {
    for (int32_t n = 1; n <= 9; n++)
      if (sets_at[n] && sets_at[n + 10] && sets_at[n + 20]) f[YAKU_SANSHOKU_DOUKOU] = 1;
    if (yaku_table[YAKU_ISSHOKU_SANJUN].enabled > 0)
      for (int32_t t = 1; t < 30; t++)
        if (runs_at[t] == 3) f[YAKU_ISSHOKU_SANJUN] = 1;
    static constexpr int32_t kSuitOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    if (yaku_table[YAKU_SANSHOKU_TSUUKAN].enabled > 0)
      for (const auto& o : kSuitOrders)
        if (runs_at[o[0] * 10 + 1] && runs_at[o[1] * 10 + 4] && runs_at[o[2] * 10 + 7]) f[YAKU_SANSHOKU_TSUUKAN] = 1;
    if (yaku_table[YAKU_SANSHOKU_RENKOU].enabled > 0)
      for (int32_t n = 1; n <= 7; n++)
        for (const auto& o : kSuitOrders)
          if (sets_at[o[0] * 10 + n] && sets_at[o[1] * 10 + n + 1] && sets_at[o[2] * 10 + n + 2])
            f[YAKU_SANSHOKU_RENKOU] = 1;
    if (yaku_table[YAKU_SANRENKOU].enabled > 0)
      for (int32_t s = 0; s < 30; s += 10)
        for (int32_t n = 1; n <= 7; n++)
          if (sets_at[s + n] && sets_at[s + n + 1] && sets_at[s + n + 2]) f[YAKU_SANRENKOU] = 1;
    if (kans == 3) f[YAKU_SANKANTSU] = 1;
    if (dragons == 3 && is_dragon(pair)) f[YAKU_SHOUSANGEN] = 1;
    for (int32_t s = 0; s < 3; s++)
      if (honours >= 1 && suit_blocks[s] + honours == 5) f[YAKU_HONITSU] = 1;
  }
  if (pairs) {
    int32_t suit_tiles[3] = {}, honour_tiles = 0;
    for (int32_t i = 0; i < w.tile_count; i++) {
      const int32_t t = w.tiles[i];
      if (t > 30) honour_tiles++;
      else if (is_tile_code(t)) suit_tiles[t / 10]++;
    }
    for (int32_t s = 0; s < 3; s++)
      if (honour_tiles >= 1 && suit_tiles[s] + honour_tiles == 14) f[YAKU_HONITSU] = 1;
  }
  if (normal && all_blocks([&](int32_t k, int32_t t) {
        return k == 1 ? run_has_terminal(t) : (t < 30 && (t % 10 == 1 || t % 10 == 9));
      })) {
    f[YAKU_CHANTA] = 0;
    f[YAKU_JUNCHAN] = 1;
  }
  // With four runs sorted into blocks 1-4, two equal adjacent pairs make ryanpeikou, which
  // replaces iipeikou.
  if (normal && closed && run_count == 4 && b[1] == b[2] && b[3] == b[4]) {
    f[YAKU_IIPEIKOU] = 0;
    f[YAKU_RYANPEIKOU] = 1;
  }
  // The suit comes from the pair or from the first tile. A value of 3 marks honours, and a kokushi
  // row never counts as a flush.
  const int32_t flush_suit = normal ? tile[0] / 10 : (w.tile_count > 0 ? w.tiles[0] / 10 : 3);
  const bool flush = flush_suit < 3 && (normal ? all_blocks([&](int32_t, int32_t t) { return t > 0 && t / 10 == flush_suit; })
                                              : pairs && all_tiles([&](int32_t t) { return t > 0 && t / 10 == flush_suit; }));
  if (flush) {
    f[YAKU_HONITSU] = 0;
    f[YAKU_CHINITSU] = 1;
  }

  // Dora: the same for every row of the win.
  set_dora_han(w.dora_han);
  if (w.dora_han > 0) f[YAKU_DORA] = 1;

  // Yakuman.
  if (form == FORM_KOKUSHI) {
    f[YAKU_KOKUSHI] = 1;
    yakuman++;
    if (w.kokushi_13) {
      f[YAKU_KOKUSHI] = 0;
      f[YAKU_KOKUSHI_13] = 1;
      // The thirteen-way kokushi is a double yakuman unless rule.kokushi_13_single is set.
      if (rule.kokushi_13_single == 0) yakuman++;
    }
  }
  if (normal && f[YAKU_TOITOI] && closed && tsumo) {
    f[YAKU_SUUANKOU] = 1;
    yakuman++;
  }
  // Suuankou tanki applies on tsumo or ron when the pair is the winning tile. On a tsumo it
  // replaces the suuankou already counted, and the second yakuman is added only when the rule does
  // not make it single.
  if (normal && f[YAKU_TOITOI] && closed && pair == hai) {
    if (!f[YAKU_SUUANKOU]) yakuman++;
    f[YAKU_SUUANKOU] = 0;
    f[YAKU_SUUANKOU_TANKI] = 1;
    if (rule.suuankou_tanki_single == 0) yakuman++;
  }
  // dragons counts the pair, so three dragon blocks without a dragon pair are three dragon sets.
  if (normal && !f[YAKU_SHOUSANGEN] && dragons == 3) {
    f[YAKU_DAISANGEN] = 1;
    yakuman++;
  }
  if ((normal && honours == 5) || (pairs && all_tiles([](int32_t t) { return t > 30; }))) {
    f[YAKU_TSUUIISOU] = 1;
    yakuman++;
  }
  if (normal && winds == 4 && is_wind(pair)) {
    f[YAKU_SHOUSUUSHII] = 1;
    yakuman++;
  }
  if (normal && !f[YAKU_SHOUSUUSHII] && winds == 4) {
    f[YAKU_DAISUUSHII] = 1;
    yakuman += rule.daisuushii_single == 0 ? 2 : 1;
  }
  if (normal) {
    const bool green = all_blocks([](int32_t k, int32_t t) {
      // The only run allowed starts at 22, and every set and the pair must be one of the listed
      // codes or hatsu.
      return k == 1 ? t == 22 : (t == 22 || t == 23 || t == 24 || t == 26 || t == 28 || t == HAI_HATSU);
    });
    const bool hatsu = !all_blocks([](int32_t, int32_t t) { return t != HAI_HATSU; });
    if (green && (rule.ryuuiisou_no_hatsu != 0 || hatsu)) {
      f[YAKU_RYUUIISOU] = 1;
      yakuman++;
    }
    if (all_blocks([](int32_t k, int32_t t) { return k != 1 && t < 30 && (t % 10 == 1 || t % 10 == 9); })) {
      f[YAKU_CHINROUTOU] = 1;
      yakuman++;
    }
  }
  if (normal && closed && yaku_table[YAKU_SHOUSHARIN].enabled > 0) {
    bool low = true, high = true;
    // These read the counts of codes 11-19, requiring two copies of each number in the range.
    for (int32_t n = 1; n <= 7; n++) low = low && w.counts[10 + n] == 2;
    for (int32_t n = 3; n <= 9; n++) high = high && w.counts[10 + n] == 2;
    if (low || high) {
      f[YAKU_SHOUSHARIN] = 1;
      yakuman++;
    }
  }
  if (normal && closed && yaku_table[YAKU_DAISHARIN].enabled > 0) {
    bool wheel = true;
    for (int32_t n = 2; n <= 8; n++) wheel = wheel && w.counts[10 + n] == 2;
    if (wheel) {
      f[YAKU_DAISHARIN] = 1;
      yakuman++;
    }
  }
  if (normal && yaku_table[YAKU_SUURENKOU].enabled > 0) {
    bool found = false;
    for (int32_t s = 0; s < 30; s += 10)
      for (int32_t n = 1; n <= 6; n++)
        if (sets_at[s + n] && sets_at[s + n + 1] && sets_at[s + n + 2] && sets_at[s + n + 3]) found = true;
    if (found) {
      f[YAKU_SUURENKOU] = 1;
      yakuman++;
    }
  }
  if (normal && yaku_table[YAKU_ISSHOKU_YONJUN].enabled > 0) {
    bool found = false;
    for (int32_t t = 1; t < 30; t++) found = found || runs_at[t] == 4;
    if (found) {
      f[YAKU_ISSHOKU_YONJUN] = 1;
      yakuman++;
    }
  }
  if (normal && kans == 4) {
    f[YAKU_SUUKANTSU] = 1;
    yakuman++;
  }
  // Nine gates is a closed hand: the same shape with a chi or pon is only a flush.
  if (normal && closed && f[YAKU_CHINITSU]) {
    // A closed flush in suit 1 with blocks 19, 111, 114, 117, 211 matches k = 1 with offset 10,
    // and winning on 11 makes it junsei.
    const int32_t offset = flush_suit * 10;
    for (int32_t k = 1; k <= 9; k++) {
      bool match = true;
      for (int32_t i = 0; i < 5; i++) match = match && b[i] == kChuurenRows[k - 1][i] + offset;
      if (!match) continue;
      f[YAKU_CHUUREN] = 1;
      yakuman++;
      if (hai == k + offset) {
        f[YAKU_CHUUREN] = 0;
        f[YAKU_JUNSEI_CHUUREN] = 1;
        if (rule.junsei_chuuren_single == 0) yakuman++;
      }
      break;
    }
  }
  // This is the first draw when no call has interrupted the hand, the win is a tsumo and the seat
  // has not discarded yet.
  const bool first_draw = kyoku_interrupted == 0 && tsumo && seat_kawa[seat].count == 0;
  if (first_draw && seat == oya) {
    f[YAKU_TENHOU] = 1;
    yakuman++;
  }
  if (first_draw && seat != oya) {
    f[YAKU_CHIIHOU] = 1;
    yakuman++;
  }

  // Han.
  agari_han = 0;
  // A yakuman row sums no han here; row_points sets its payments from the yakuman count instead.
  if (yakuman == 0) {
    for (int32_t n = 0; n < YAKU_ENTRIES; n++)
      if (f[n]) agari_han += open ? yaku_table[n].han_naki : yaku_table[n].han_menzen;
  } else {
    set_dora_han(0);  // dora does not count on a yakuman
  }

  // Renhou raises a small win to its level's limit; alone it is no win.
  if (w.renhou_candidate && yakuman == 0 && any_yaku_but_dora()) {
    const int32_t level = yaku_table[YAKU_RENHOU].enabled;
    // At level 2, a 3-han win, dora included, becomes 7 han. A 6-han win exceeds kRenhouUpTo[2] =
    // 5 and keeps its own han and yaku.
    if (level >= 1 && level <= 5 && agari_han <= kRenhouUpTo[level]) {
      agari_han = kRenhouHan[level];
      if (level == 5) yakuman = 1;
      std::memset(yaku_flags, 0, sizeof yaku_flags);
      f[YAKU_RENHOU] = 1;
      set_dora_han(0);
    }
  }

  const int32_t paarenchan = yaku_table[YAKU_PAARENCHAN].enabled;
  // From level 2 on, paarenchan needs no other yaku; at level 1, some yaku besides dora must be
  // present.
  if (paarenchan > 0 && p.agari_streak >= 7 && yakuman == 0 && (paarenchan >= 2 || any_yaku_but_dora())) {
    agari_han = 13;
    std::memset(yaku_flags, 0, sizeof yaku_flags);
    f[YAKU_PAARENCHAN] = 1;
    set_dora_han(0);
    yakuman = 1;
  }

  // Fu.
  fu_item items[FU_ITEMS] = {};
  int32_t item_count = 0;
  auto add_item = [&](int32_t item_kind, int32_t value) {
    if (item_count < FU_ITEMS) items[item_count++] = {item_kind, value};
  };
  int32_t raw = 0;
  agari.machi_kind = 0;
  if (normal) {
    int32_t fu = 20;
    add_item(FU_BASE, 20);
    if (!tsumo && closed) {
      fu = 30;
      add_item(FU_MENZEN_RON, 10);
    }
    if (tsumo && !f[YAKU_PINFU]) {
      fu += 2;
      add_item(FU_TSUMO, 2);
    }
    if (!f[YAKU_PINFU]) {
      for (int32_t i = 0; i < 5; i++) {
        const int32_t c = code[i];
        int32_t machi = 0;
        // Only the first block in row order that can hold the winning tile as a tanki, edge or
        // closed wait adds 2 fu and sets agari.machi_kind, so a pair reading wins over a run
        // reading. A run 1-2-3 won on 3 is penchan, and a run 4-5-6 won on 5 is kanchan.
        if (kind[i] == 0 && c == hai) {
          machi = 1;
        } else if (c >= BLOCK_RUN && c < BLOCK_TRIPLET) {
          const int32_t s = c - BLOCK_RUN;
          if ((s % 10 == 1 && hai == s + 2) || (s % 10 == 7 && hai == s)) machi = 2;
          else if (s + 1 == hai) machi = 3;
        }
        if (machi == 0) continue;
        fu += 2;
        agari.machi_kind = machi;
        add_item(machi == 1 ? FU_TANKI : machi == 2 ? FU_PENCHAN : FU_KANCHAN, 2);
        break;
      }
    }
    auto concealed_run_at = [&](int32_t start) {
      for (int32_t i = 0; i < 5; i++)
        if (code[i] == BLOCK_RUN + start) return true;
      return false;
    };
    for (int32_t i = 0; i < 5; i++) {
      if (kind[i] < 2) continue;
      const int32_t t = tile[i];
      const bool concealed_triplet = code[i] >= BLOCK_TRIPLET && code[i] < BLOCK_TRIPLET + 100;
      const bool closed_kan = code[i] >= BLOCK_ANKAN && code[i] < BLOCK_ANKAN + 100;
      int32_t value = concealed_triplet || closed_kan ? 4 : 2;
      // A ron completing a concealed triplet counts it as open (2 fu), unless a concealed run also
      // holds the winning tile and so could have been the block the tile completed.
      if (concealed_triplet && t == hai && !tsumo) {
        const bool in_run = hai < 30 && (concealed_run_at(hai) || (hai % 10 > 1 && concealed_run_at(hai - 1)) ||
                                         (hai % 10 > 2 && concealed_run_at(hai - 2)));
        if (!in_run) value = 2;
      }
      const int32_t before = value;
      if (is_yaochuu(t)) value *= 2;
      // An open triplet of a simple is 2 fu, a concealed honour triplet 8, and a closed kan of a
      // terminal 4 × 2 × 4 = 32.
      if (kind[i] >= 3) value *= 4;
      fu += value;
      // The item records the block's tile, not its fu. before keeps the concealed/open value from
      // before doubling.
      add_item(closed_kan ? FU_ANKAN : kind[i] == 3 ? FU_MINKAN : before == 4 ? FU_ANKO : FU_MINKO, t);
    }
    const bool seat_pair = pair == w.wind_seat;
    const bool round_pair = pair == w.wind_round;
    if (seat_pair) fu += 2;
    if (round_pair || is_dragon(pair)) fu += 2;
    if (seat_pair || round_pair || is_dragon(pair))
      add_item(FU_PAIR, seat_pair && round_pair ? 0 : seat_pair ? 1 : round_pair ? 2 : 3);
    raw = fu;
    // Fu round up to ten: a raw 32 becomes 40.
    agari_fu = (fu + 9) / 10 * 10;
  } else if (pairs) {
    agari_fu = 25;
    raw = 25;
    add_item(FU_CHIITOI, 25);
  } else {
    agari_fu = 0;
    add_item(FU_KOKUSHI, 0);
  }
  // Only an open ron can reach here with 20 fu, and it is scored at 30.
  if (!tsumo && agari_fu == 20) agari_fu = 30;
  // When tsumo pinfu is off, the pinfu flag is dropped with one han taken off, leaving 22 raw fu
  // and 30 fu.
  if (rule.tsumo_pinfu == 0 && tsumo && f[YAKU_PINFU]) {
    agari_fu = 30;
    agari_han -= 1;
    f[YAKU_PINFU] = 0;
    raw = 22;
    add_item(FU_TSUMO, 2);
  }

  row_points(w, yakuman, open);

  int32_t yaku_han = 0;
  for (int32_t n = 0; n < YAKU_ENTRIES; n++)
    if (f[n] && n != YAKU_DORA) yaku_han += open ? yaku_table[n].han_naki : yaku_table[n].han_menzen;
  // Two han are needed from five honba on when rule.ryanhan_shibari is set; dora never count
  // towards them.
  const int32_t needed = (rule.ryanhan_shibari == 1 && honba >= 5) ? 2 : 1;
  ev.fu = raw;
  // row_points zeroes agari_han on a yakuman, so a double yakuman reads 26 and ranks above any han
  // count.
  ev.han = agari_han + 13 * yakuman;
  ev.ten = agari_ten;
  ev.has_yaku = yaku_han >= needed ? 1 : 0;
  // fu_raw and fu_items are kept only for a row that pays, so a zero-point row leaves the previous
  // ones in place.
  if (agari_ten > 0) {
    fu_raw = raw;
    std::memcpy(fu_items, items, sizeof fu_items);
  }
}

// Seven-pairs and kokushi rows hold no blocks and are found by their form; a normal row is found
// by its pair.
bool row_in_use(int32_t row) { return agari_eval[row].form != 0 || agari_blocks[row][0] != 0; }

}  // namespace

int64_t base_points(int32_t fu, int32_t han) {
  // Exact up to 48 han; from 5 han on every payment is capped anyway, and a larger
  // exponent would only shift the fu out of 64 bits.
  const int32_t exponent = std::clamp(2 + han, 0, 50);
  // 30 fu and 3 han give 30 << 5 = 960.
  return int64_t(fu) << exponent;
}

win_payments payments_from_base(int32_t fu, int32_t han, int32_t dealer, int32_t tsumo) {
  const int64_t base = base_points(fu, han);
  win_payments pay{};
  auto cap = [&pay](int64_t v, int64_t limit) {
    if (v <= limit) return v;
    pay.capped = 1;
    return limit;
  };
  if (tsumo) {
    // On a tsumo, from_dealer (2 × base) is also what each seat pays a winning dealer; from_other
    // is the base itself.
    pay.from_dealer = round_up_100(cap(2 * base, 4000));
    pay.from_other = round_up_100(cap(base, 2000));
  } else {
    // A base of 960 gives a non-dealer ron of 4 × 960 = 3840, rounded to 3900. A dealer ron takes
    // 6 × base, up to 12000.
    pay.ron = round_up_100(dealer ? cap(6 * base, 12000) : cap(4 * base, 8000));
  }
  return pay;
}

void agari_score(int32_t seat, int32_t tsumo, int32_t hai, int32_t aka) {
  agari.hai = hai;
  if (!valid_seat(seat)) return;
  win_hand w;
  build_win_hand(w, seat, tsumo, hai, aka);

  int32_t best = -1;
  for (int32_t row = 0; row < 4; row++) {
    if (!row_in_use(row)) continue;
    score_row(w, row);
    if (best < 0) {
      best = row;
      continue;
    }
    const agari_eval_row& r = agari_eval[row];
    const agari_eval_row& c = agari_eval[best];
    // Ties on points fall to han, then to raw fu; a full tie keeps the earlier row.
    if (r.ten > c.ten || (r.ten == c.ten && (r.han > c.han || (r.han == c.han && r.fu > c.fu)))) best = row;
  }
  if (best < 0) return;
  std::copy(agari_blocks[best], agari_blocks[best] + 5, agari_blocks[4]);
  agari_eval[4] = agari_eval[best];
  // Each score_row overwrites the shared globals and ten_delta, so the best row is copied into row
  // 4 and scored again to leave its results there.
  score_row(w, 4);
}

int32_t nagashi_settle(int32_t later) {
  if (yaku_table[YAKU_NAGASHI_MANGAN].enabled == 0) return 0;
  for (int32_t i = 0; i < SEATS; i++) {
    // Seats are tried from the dealer onward, and only the first eligible one is settled per call.
    // Its claim is cleared, so a further call moves on to the next eligible seat.
    const int32_t s = (oya + i) % SEATS;
    player& p = seat_player[s];
    if (p.claim != CLAIM_NAGASHI || p.agari_houki != 0) continue;

    std::memset(yaku_flags, 0, sizeof yaku_flags);
    yaku_flags[YAKU_NAGASHI_MANGAN] = 1;
    agari_fu = 0;
    agari_han = 0;
    agari_limit = LIMIT_MANGAN;
    agari_yakuman = 0;
    agari.tsumo = 1;
    agari.winner = s;
    agari_later = later;
    if (later == 0) first_ron_winner = s;
    if (s == oya) oya_agari = 1;
    p.claim = CLAIM_NONE;

    const bool dealer = s == oya;
    agari_ten = dealer ? 12000 : 8000;
    for (int32_t x = 0; x < SEATS; x++)
      seat_player[x].ten_delta = x == s ? agari_ten : (dealer || x == oya) ? -4000 : -2000;
    if (rule.nagashi_kyoutaku_honba == 1) {
      int32_t sticks = kyoutaku;
      for (int32_t x = 0; x < SEATS; x++) sticks += seat_player[x].riichi_stick;
      const int32_t h = (agari_later == 0 || rule.honba_first_winner_only == 0) ? honba : 0;
      for (int32_t x = 0; x < SEATS; x++)
        seat_player[x].ten_delta += x == s ? 1000 * sticks + 300 * h : -100 * h;
    }
    agari.won[s] = 1;
    scene_code = SCENE_AGARI;
    scene_step = 0;
    match_over = match_end_check(1);
    return 1;
  }
  return 0;
}

void pao_record(int32_t seat, int32_t feeder, int32_t slot, int32_t type) {
  // Only the third and fourth meld slots can complete a liability. The counts below include the
  // meld already stored at slot.
  if (!valid_seat(seat) || (slot != 2 && slot != 3)) return;
  naki& nk = seat_naki[seat];
  const int32_t t = nk.hai[slot];
  int32_t dragon_melds = 0, wind_melds = 0, kan_melds = 0;
  for (int32_t m = 0; m < 4; m++) {
    if (nk.hai[m] == 0) continue;
    dragon_melds += is_dragon(nk.hai[m]);
    wind_melds += is_wind(nk.hai[m]);
    kan_melds += nk.type[m] > NAKI_PON;
  }
  const bool pon_or_kan = type == NAKI_PON || type == NAKI_MINKAN;
  if (rule.pao_daisangen == 1 && pon_or_kan && is_dragon(t) && dragon_melds == 3) {
    nk.pao_units[slot] += 1;
    nk.pao_seat[slot] = feeder;
  }
  if (slot != 3) return;
  if (rule.pao_daisuushii == 1 && pon_or_kan && is_wind(t) && wind_melds == 4) {
    // Units add up on the slot while each matching rule overwrites the feeder. Daisuushii counts
    // two units unless it is a single yakuman.
    nk.pao_units[slot] += rule.daisuushii_single == 1 ? 1 : 2;
    nk.pao_seat[slot] = feeder;
  }
  if (rule.pao_suukantsu == 1 && type == NAKI_MINKAN && kan_melds == 4) {
    nk.pao_units[slot] += 1;
    nk.pao_seat[slot] = feeder;
  }
}

pao_charge pao_units_charged(const naki& nk, int32_t yakuman, int32_t tsumo, int32_t discarder) {
  int32_t order[4], n = 0;
  // On a ron, the discarder's own liable melds come first, so their units use up the yakuman count
  // before other liable seats; row_points then moves no money for them.
  for (int32_t m = 0; m < 4; m++)
    if (tsumo == 0 && nk.pao_seat[m] == discarder) order[n++] = m;
  for (int32_t m = 0; m < 4; m++)
    if (tsumo != 0 || nk.pao_seat[m] != discarder) order[n++] = m;
  pao_charge charge{};
  int32_t unpaid = yakuman;
  for (int32_t m : order) {
    const int32_t recorded = valid_seat(nk.pao_seat[m]) ? nk.pao_units[m] : 0;
    // Each meld's units are capped at the yakuman still unpaid. With one yakuman and two liable
    // melds of one unit each, only the first in order is charged.
    charge.units[m] = std::max(0, std::min(recorded, unpaid));
    unpaid -= charge.units[m];
  }
  return charge;
}

void score_reset() {
  std::memset(yaku_flags, 0, sizeof yaku_flags);
  agari_han = agari_fu = fu_raw = agari_limit = agari_ten = agari_yakuman = 0;
  std::memset(fu_items, 0, sizeof fu_items);
  // Also restores the yaku table, whose yakuhai and dora han each scoring pass rewrites.
  yaku_table_reset();
}
