/*
 * Prepares a new match or the next hand: kyoku_setup clears per-hand state, rolls the dice from
 * the dealer seat, builds and shuffles the wall in yama_src, then clears the seats' hands, calls
 * and rivers. The wall order depends on two generators. yama_rand keeps its state across hands and
 * lays out the tiles and drives the first shuffle. mj_rand picks the red fives and drives the
 * second shuffle. Every step uses up generator draws, so the order of the calls in kyoku_setup
 * fixes which wall a given generator state produces. A new match also picks opponents, the dealer
 * and starting scores before the shared steps.
 */
#include "game/kyoku_setup.h"

#include <cstddef>
#include <cstring>
#include <utility>

#include "ai/base/explain.h"
#include "ai/reading/yomi.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/sound_requests.h"
#include "core/random.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "game/scene_deal.h"
#include "state/checker_state.h"
#include "records/seiseki.h"

int32_t yama_rand_state = YAMA_RAND_INITIAL;

int32_t yama_rand() {
  // 64-bit so that no state a caller sets can overflow; every state reached from 257 stays in
  // 0-65535 and the result is the same as in 32 bits.
  int64_t next = (static_cast<int64_t>(yama_rand_state) * 75 + 74) % 65537;
  // Only a negative state set from outside gives a negative remainder; adding 65537 brings it back
  // into 0-65536. From the initial 257 the first result is 257 * 75 + 74 = 19349.
  if (next < 0) next += 65537;
  yama_rand_state = static_cast<int32_t>(next);
  return yama_rand_state;
}

void kyoku_setup_reset() { yama_rand_state = YAMA_RAND_INITIAL; }

namespace {

// player fields 4-21 (riichi_stick .. callout_frames) and 25-51 (naki_turn .. agari_houki).
void player_hand_fields_clear(player& p) {
  // Both ranges are half-open: claim and chombo_pending themselves, and every field between claim
  // and naki_turn, keep their values. Reordering player's fields changes what gets cleared.
  auto* bytes = reinterpret_cast<unsigned char*>(&p);
  std::memset(bytes + offsetof(player, riichi_stick), 0,
              offsetof(player, claim) - offsetof(player, riichi_stick));
  std::memset(bytes + offsetof(player, naki_turn), 0,
              offsetof(player, chombo_pending) - offsetof(player, naki_turn));
  p.ten_delta = 0;
}

// Seat 0 gets the fixed character for the level. Seats 1-3 draw from the six ids starting at base,
// redrawing until all three differ, which always ends because six choices cover three seats.
void opponents_choose() {
  int32_t human, base;
  if (option.opponent_level == OPPONENT_BEGINNER) {
    human = CHARA_HUMAN_VS_BEGINNER;
    base = CHARA_COM_BEGINNER;
  } else if (option.opponent_level == OPPONENT_INTERMEDIATE) {
    human = CHARA_HUMAN_VS_INTERMEDIATE;
    base = CHARA_COM_INTERMEDIATE;
  } else {
    return;  // no other level can be chosen on the option screen
  }
  seat_player[0].chara_id = human;
  seat_player[1].chara_id = base + mj_rand() % 6;
  do {
    seat_player[2].chara_id = base + mj_rand() % 6;
  } while (seat_player[2].chara_id == seat_player[1].chara_id);
  do {
    seat_player[3].chara_id = base + mj_rand() % 6;
  } while (seat_player[3].chara_id == seat_player[1].chara_id ||
           seat_player[3].chara_id == seat_player[2].chara_id);
}

void hand_round_state_clear() {
  dora_count = ura_dora_count = kyoku_interrupted = kan_count = kan_is_ankan = 0;
  score_hover_frames = 0;
  tenpai_order = deal_step = 0;
}

// Each die value is 0-5. Example: oya 0, dice 2 and 3 give break seat (0+1+5)%4 = 2 with base 34;
// with dice[2] 1 and dice_face[1] 0, yama_break = (34+5+1+4+0)%68 = 44.
void dice_roll() {
  dice[0] = mj_rand() % 6;
  dice[1] = mj_rand() % 6;
  dice[2] = mj_rand() % 6;
  dice_face[1] = mj_rand() % 6;
  yama_break_seat = (oya + 1 + dice[0] + dice[1]) % 4;
  static const int32_t break_base[4] = {0, 51, 34, 17};
  yama_break = (break_base[yama_break_seat] + dice[0] + dice[1] + dice[2] + 4 + dice_face[1]) % 68;
  dice_face[0] = dice[2];
  dice[3] = dice_face[1];
  dice_rot[0] = mj_rand() % 4;
  dice_rot[1] = mj_rand() % 4;
}

void hand_turn_state_set() {
  current_seat = oya;
  yama_pos = 52;
  // Dealer 0 gives offset 0, dealer 1 gives 3, dealer 3 gives 1.
  yama_turn_offset = (4 - oya) % 4;
  transit_hai = transit_aka = 0;
  button_hover = 0;
  std::memset(button_list, 0, sizeof button_list);
}

void interaction_state_clear() {
  std::memset(riichi_candidates, 0, sizeof riichi_candidates);
  std::memset(kan_candidates, 0, sizeof kan_candidates);
  chi_first_slot = DISCARD_NONE;
  banner_id = banner_frames = 0;
  ai_hint_slot = DISCARD_NONE;
  ai_hint_claim = ai_hint_claim_variant = ai_hint_claim_hai = 0;
  std::memset(agari.won, 0, sizeof agari.won);
  oya_agari = 0;
  rinshan = 0;
  scene_delay = 0;
  for (int32_t& r : voice_request) r = 0;
}

// Clears yama, not yama_src, so it can run after the wall steps. discard_slot is set after the
// memset because 0 is a real slot.
void seats_clear() {
  std::memset(yama, 0, sizeof yama);
  for (int32_t s = 0; s < SEATS; s++) {
    std::memset(&seat_tehai[s], 0, sizeof(tehai));
    seat_tehai[s].discard_slot = DISCARD_NONE;
    naki& n = seat_naki[s];
    std::memset(n.hai, 0, sizeof n.hai);
    std::memset(n.aka, 0, sizeof n.aka);
    std::memset(n.type, 0, sizeof n.type);
    std::memset(n.riichi_ankan, 0, sizeof n.riichi_ankan);
    std::memset(n.pao_units, 0, sizeof n.pao_units);
    std::memset(n.pao_seat, 0, sizeof n.pao_seat);
    std::memset(n.called_pos, 0, sizeof n.called_pos);
    std::memset(n.slide, 0, sizeof n.slide);
    n.dora_count = 0;  // yakuhai_count and yomi_yaku are the opponent reading's to recompute
    std::memset(&seat_kawa[s], 0, sizeof(kawa));
  }
  ai_policy_reset();  // every seat's opponent reading and the visible counts
  ai_explain_clear_all();
  agari_checker.discard_method = CHECKER_DISCARD_AI;
  agari_checker.running = 0;
}

// A seat's player makes riichi on a single wait on a fresh honour (three copies unseen) in
// under 5% of its riichi. 64-bit so that no counter read from the file can overflow.
void jihai_tanki_rare_update() {
  // The rate is an integer percent, so truncation decides the edge: 1 fresh in 21 riichi is 100/21
  // = 4 and counts as rare, while 1 in 20 is 5 and does not. A character with no riichi on record,
  // or an id outside the records, gets rate 0 and so the flag 1.
  for (int32_t s = 0; s < SEATS; s++) {
    const int32_t c = seat_player[s].chara_id;
    int64_t rate = 0;
    if (c >= 0 && c < SEISEKI_CHARAS) {
      const seiseki_riichi_record& r = seiseki_riichi[c];
      const int64_t n = static_cast<int64_t>(r.riichi_count[0]) + r.riichi_count[1];
      if (n >= 1) {
        const int64_t fresh =
            static_cast<int64_t>(r.jihai_tanki_left_count[0][3]) + r.jihai_tanki_left_count[1][3];
        rate = fresh * 100 / n;
      }
    }
    riichi_jihai_tanki_rare[s] = rate < 5 ? 1 : 0;
  }
}

}  // namespace

// Truncation runs first, so calling this every hand never stacks digits; division truncates toward
// zero, so -25 becomes -20. Example: chiicha 1 and all at 25000 give seat 1 25003, seat 2 25002,
// seat 3 25001, seat 0 25000. Equal scores in the tens are thus ordered by seat order from
// chiicha, and negatives keep that order by subtracting.
void ten_tie_digit_apply() {
  for (int32_t s = 0; s < SEATS; s++) seat_player[s].ten = seat_player[s].ten / 10 * 10;
  for (int32_t i = 0; i < SEATS; i++) {
    player& p = seat_player[(chiicha + i) % SEATS];
    if (p.ten >= 0) {
      p.ten += 3 - i;
    } else {
      p.ten -= i;
    }
  }
}

// Rejected draws (codes ending in 0, or a code already placed four times) still advance yama_rand,
// so the result depends only on the state at entry. The loop ends only while YAMA_TILES is at most
// four times the number of usable codes.
void yama_src_build() {
  int32_t placed[HAI_CODES] = {};
  int32_t n = 0;
  while (n < YAMA_TILES) {
    const int32_t t = yama_rand() % HAI_CODES;
    if (t % 10 == 0 || placed[t] >= 4) continue;
    placed[t]++;
    yama_src[n].hai = t;
    yama_src[n].aka = 0;
    n++;
  }
}

// All three picks are drawn before any scan, which fixes the mj_rand order. k[s] selects the
// (k+1)-th copy in array order: k[1] = 2 flags the third 15. The flag stays with its tile through
// the later shuffles.
void yama_src_aka_mark() {
  if (rule.aka_dora != 1) return;
  int32_t k[3];
  for (int32_t s = 0; s < 3; s++) k[s] = mj_rand() % 4;
  for (int32_t s = 0; s < 3; s++) {
    const int32_t five = s * 10 + 5;
    int32_t earlier = 0;
    for (int32_t i = 0; i < YAMA_TILES; i++) {
      if (yama_src[i].hai != five) continue;
      if (earlier == k[s]) {
        yama_src[i].aka = 1;
        break;
      }
      earlier++;
    }
  }
}

void yama_src_shuffle_first() {
  // Fisher-Yates: position i-1 swaps with a draw from 0 to i-1, so with 136 tiles the last swap is
  // between positions 1 and 0.
  for (int32_t i = YAMA_TILES; i >= 2; i--) std::swap(yama_src[i - 1], yama_src[yama_rand() % i]);
}

void yama_src_shuffle_second() {
  for (int32_t i = YAMA_TILES; i >= 2; i--) std::swap(yama_src[i - 1], yama_src[mj_rand() % i]);
}

void kyoku_setup(int32_t mode) {
  if (mode == KYOKU_SETUP_NEW_MATCH) {
    opponents_choose();
    kyoutaku = honba = bakaze = 0;
    // oya must be set before dice_roll, which reads it, and before chiicha copies it.
    oya = mj_rand() % 4;
    hand_round_state_clear();
    match_over = 0;
    key_notice = key_notice_frames = 0;
    chiicha = oya;
    dice_roll();
    hand_turn_state_set();
    for (int32_t s = 0; s < SEATS; s++) {
      seat_player[s].ten = STARTING_TEN;
      seat_player[s].agari_streak = 0;
      player_hand_fields_clear(seat_player[s]);
    }
    // Runs after the starting scores so the tie digits apply to them.
    ten_tie_digit_apply();
    interaction_state_clear();
  } else {
    hand_round_state_clear();
    dice_roll();
    hand_turn_state_set();
    for (int32_t s = 0; s < SEATS; s++) player_hand_fields_clear(seat_player[s]);
    ten_tie_digit_apply();
    interaction_state_clear();
  }
  yama_build_progress = 0;
  yama_src_build();
  yama_src_aka_mark();
  yama_src_shuffle_first();
  yama_src_shuffle_second();
  seats_clear();
  jihai_tanki_rare_update();
}
