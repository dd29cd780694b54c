#include "game/settlement.h"

#include "ai/reading/yomi.h"
#include "records/data_file.h"
#include "state/settings.h"
#include "state/sound_requests.h"
#include "core/agari.h"
#include "core/rule_checks.h"
#include "core/score.h"
#include "core/shanten.h"
#include "core/tile.h"
#include "state/yaku.h"
#include "game/kyoku_setup.h"
#include "state/match_state.h"
#include "game/result_scenes.h"
#include "records/seiseki.h"

namespace {

void next_hand_start() {
  scene_code = SCENE_YAMA_BUILD;
  scene_step = 0;
}

void streaks_clear() {
  for (int32_t s = 0; s < SEATS; s++) seat_player[s].agari_streak = 0;
}

int32_t riichi_sticks_on_table() {
  int32_t n = 0;
  for (int32_t s = 0; s < SEATS; s++) n += seat_player[s].riichi_stick == 1;
  return n;
}

void ryuukyoku_click() {
  seiseki_update(SEISEKI_EVENT_RYUUKYOKU);
  ten_apply();
  streaks_clear();
  if (match_over == 1) {
    // Sticks still on the table go to nobody.
    final_standings_compute();
    return;
  }
  next_hand_start();
  const int32_t dealer = ((oya % SEATS) + SEATS) % SEATS;
  if (!(seat_player[dealer].ryuukyoku_tenpai == 1 && rule.oya_tenpai_renchan == 1)) oya_rotate();
  kyoutaku += riichi_sticks_on_table();
  honba += 1;
  kyoku_setup(KYOKU_SETUP_NEXT_HAND);
}

void tochuu_click() {
  seiseki_update(SEISEKI_EVENT_TOCHUU_RYUUKYOKU);
  next_hand_start();
  streaks_clear();
  kyoutaku += riichi_sticks_on_table();
  honba += 1;
  kyoku_setup(KYOKU_SETUP_NEXT_HAND);
}

// The winner of the same discard still to be shown, if any: 1 when it was found, scored and
// shown. A claimant that turns out to be furiten is passed over (a furiten ron is never paid);
// one whose hand is not complete or has no yaku ends the search. Claims that will never be
// shown are cleared and the match end is judged again without them, from the win just settled.
int32_t next_ron_show() {
  bool claims_dropped = false;
  const int32_t from = ((current_seat % SEATS) + SEATS) % SEATS;
  for (int32_t i = 1; i < SEATS; i++) {
    const int32_t s = (from + i) % SEATS;
    player& p = seat_player[s];
    if (p.claim != CLAIM_RON) continue;
    if (ron_furiten(s) == 1) {
      p.claim = CLAIM_NONE;
      claims_dropped = true;
      continue;
    }

    int32_t hai, aka;
    if (chankan == 1) {
      hai = kan_hai;
      aka = kan_aka;
    } else {
      const kawa& k = seat_kawa[from];
      const int32_t last = k.count - 1;
      hai = last >= 0 && last < 32 ? k.hai[last] : 0;
      aka = last >= 0 && last < 32 ? k.aka[last] : 0;
    }

    seat_tehai[SEAT_SCRATCH] = seat_tehai[s];
    seat_tehai[SEAT_SCRATCH].hai[13] = hai;
    seat_tehai[SEAT_SCRATCH].aka[13] = aka;
    seat_naki[SEAT_SCRATCH] = seat_naki[s];
    shanten_calc(SEAT_SCRATCH);
    if (chankan == 1 && kan_is_ankan == 1) {
      // Only thirteen orphans may rob a closed kan, and only when the rules allow it.
      shanten_normal = 0;
      shanten_chiitoi = 0;
      if (rule.kokushi_ankan_chankan == 0) shanten_kokushi = 0;
    }
    if (hai == 0 || (shanten_normal != -1 && shanten_chiitoi != -1 && shanten_kokushi != -1)) break;

    // The win just settled stays the one the rest of this click reads if this one fails.
    const agari_result settled = agari;
    const int32_t settled_later = agari_later, settled_ura = ura_dora_count;
    const player& ps = seat_player[s];
    if (rule.ura_dora == 1 && (ps.riichi == 1 || ps.riichi_pending == 1)) ura_dora_count = dora_count;
    agari.winner = s;
    agari.houjuu_seat = from;
    agari.tsumo = 0;
    agari_later = 1;
    agari_decompose(SEAT_SCRATCH);
    agari_score(s, 0, hai, aka);
    if (agari_eval[4].has_yaku != 1) {
      agari = settled;
      agari_later = settled_later;
      ura_dora_count = settled_ura;
      break;
    }

    agari_scene_open_ron(s);
    return 1;
  }

  for (int32_t s = 0; s < SEATS; s++)
    if (seat_player[s].claim == CLAIM_RON) {
      seat_player[s].claim = CLAIM_NONE;
      claims_dropped = true;
    }
  if (claims_dropped) {
    // The earlier judgement waited for these claims; the scores are already applied.
    for (int32_t s = 0; s < SEATS; s++) seat_player[s].ten_delta = 0;
    match_over = match_end_check(scene_code == SCENE_AGARI ? 1 : 0);
  }
  return 0;
}

void agari_click() {
  const bool nagashi = yaku_flags[YAKU_NAGASHI_MANGAN] == 1;
  seiseki_update(nagashi ? SEISEKI_EVENT_NAGASHI : SEISEKI_EVENT_AGARI);
  ten_apply();
  if (nagashi && rule.nagashi_kyoutaku_honba == 0) {
    // The nagashi payment leaves the sticks on the table for the next winner.
    for (int32_t s = 0; s < SEATS; s++)
      if (seat_player[s].riichi_stick == 1) {
        seat_player[s].riichi_stick = 0;
        kyoutaku += 1;
      }
  } else {
    // The winner's payment included them.
    for (int32_t s = 0; s < SEATS; s++) seat_player[s].riichi_stick = 0;
    kyoutaku = 0;
  }

  if (next_ron_show() == 1) return;
  if (nagashi_settle(1) == 1) return;
  if (match_over == 1) {
    final_standings_compute();
    return;
  }
  next_hand_start();

  const int32_t w = agari.winner;
  if (nagashi && rule.nagashi_kyoutaku_honba == 0) {
    honba += 1;
    streaks_clear();
  } else if (oya_agari == 0) {
    honba = w == oya ? honba + 1 : 0;
    for (int32_t s = 0; s < SEATS; s++)
      seat_player[s].agari_streak = s == w ? seat_player[s].agari_streak + 1 : 0;
  } else {
    honba += 1;
    for (int32_t s = 0; s < SEATS; s++)
      seat_player[s].agari_streak = (s == w || s == first_ron_winner) ? seat_player[s].agari_streak + 1 : 0;
  }
  // A dealer tsumo keeps the deal through the winner test; a multiple ron keeps it when the
  // dealer was any of its winners.
  if (oya_agari == 0 && w != oya) oya_rotate();
  kyoku_setup(KYOKU_SETUP_NEXT_HAND);
}

void chombo_click() {
  next_hand_start();
  seiseki_chombo_record();
  ten_apply();
  for (int32_t s = 0; s < SEATS; s++)
    if (seat_player[s].riichi_stick == 1) seat_player[s].ten += 1000;  // sticks are returned
  if (rule.hakoten == 1 && seat_player[SEAT_HUMAN].ten < 0) {
    final_standings_compute();
    return;
  }
  // The same hand again: dealer, honba, round wind, sticks and streaks stay.
  kyoku_setup(KYOKU_SETUP_NEXT_HAND);
}

void match_end_click() {
  seiseki_update(SEISEKI_EVENT_MATCH_END);
  seiseki_human_merge();
  // Not saved: the match stays in the records this run uses and saves next (the first page
  // says so), never replaced by the older file.
  if (save_data_file(DATA_FILE_SEISEKI) == 0) data_file_keep_unsaved(DATA_FILE_SEISEKI);
  scene_code = SCENE_SEISEKI_MATCH;
  scene_step = 0;
  se_request[SE_OK] = 1;
}

}  // namespace

void ten_apply() {
  for (int32_t s = 0; s < SEATS; s++) seat_player[s].ten = seat_player[s].ten / 10 * 10;
  for (int32_t s = 0; s < SEATS; s++) seat_player[s].ten += seat_player[s].ten_delta;
}

void oya_rotate() {
  oya = (oya + 1) % SEATS;
  if (oya == chiicha) bakaze = (bakaze + 1) % 4;
}

void final_standings_compute() {
  scene_code = SCENE_MATCH_END;
  scene_step = 0;
  for (int32_t i = 0; i < SEATS; i++) {
    const player& p = seat_player[(chiicha + i) % SEATS];
    final_standings[i] = {p.chara_id, p.ten, 0};
  }
  // Exchanges only on a strictly lower upper row, so equal scores keep the seat order.
  for (int32_t pass = 0; pass < 4; pass++)
    for (int32_t i = 0; i < 3; i++)
      if (final_standings[i].ten < final_standings[i + 1].ten) {
        const standing t = final_standings[i];
        final_standings[i] = final_standings[i + 1];
        final_standings[i + 1] = t;
      }
  int32_t others = 0;
  for (int32_t i = 0; i < SEATS; i++) {
    standing& r = final_standings[i];
    r.ten = r.ten / 10 * 10;
    if (i == 0) continue;
    r.points = (r.ten < 0 ? r.ten / 1000 : (r.ten + 900) / 1000) - 30;
    others += r.points;
  }
  final_standings[0].points = -others;
  static const int32_t kPlaceBonus[SEATS] = {20, 10, -10, -20};
  for (int32_t i = 0; i < SEATS; i++) final_standings[i].points += kPlaceBonus[i];
}

int32_t ron_furiten(int32_t seat) {
  if (seat < 0 || seat >= SEATS) return 0;
  machi_calc(seat, 13);
  const kawa& k = seat_kawa[seat];
  const yomi& y = seat_yomi[seat];
  const int32_t discards = k.count < 0 ? 0 : k.count > 32 ? 32 : k.count;
  for (int32_t i = 0; i < machi_count && i < 13; i++) {
    const int32_t t = machi_list[i];
    if (t <= 0 || t >= HAI_CODES) continue;
    if (y.riichi_furiten[t] == 1 || y.doujun_furiten[t] == 1) return 1;
    for (int32_t j = 0; j < discards; j++)
      if (k.furiten_hai[j] == t) return 1;
  }
  return 0;
}

void result_left_click() {
  switch (scene_code) {
    case SCENE_RYUUKYOKU:
      if (panel_visible == 1 && scene_step >= RYUUKYOKU_LAST_STEP) ryuukyoku_click();
      break;
    case SCENE_TOCHUU_RYUUKYOKU:
      if (panel_visible == 1 && scene_step >= TOCHUU_LAST_STEP) tochuu_click();
      break;
    case SCENE_AGARI:
      if (panel_visible == 1 && scene_step >= AGARI_LAST_STEP) agari_click();
      break;
    case SCENE_CHOMBO:
      if (panel_visible == 1 && scene_step >= CHOMBO_LAST_STEP) chombo_click();
      break;
    case SCENE_MATCH_END:
      if (scene_step >= MATCH_END_LAST_STEP) match_end_click();
      break;
    default:
      break;
  }
}
