// The discard scene: river, rons, riichi completion, claims and their resolution, abortive
// draws and the next seat.
#include "game/scene_discard.h"

#include <cstring>
#include <type_traits>

#include "ai/naki/naki.h"
#include "ai/base/ai_analysis.h"
#include "ai/reading/yomi.h"
#include "ai/tenpai/tenpai.h"
#include "state/settings.h"
#include "state/sound_requests.h"
#include "core/agari.h"
#include "core/rule_checks.h"
#include "core/score.h"
#include "core/shanten.h"
#include "core/tile.h"
#include "game/result_scenes.h"
#include "state/yaku.h"
#include "game/kyoku_setup.h"
#include "state/match_state.h"
#include "game/scene_turn.h"
#include "game/turn.h"
#include "platform/platform.h"
#include "records/seiseki.h"

namespace {

constexpr int32_t KAWA_SLOTS = 32;

bool is_suuhai(int32_t t) { return t > 0 && t < 30 && t % 10 != 0; }

// The claim buttons, whether the list is one entry or several.
template <class T>
int32_t* first_of(T& list) {
  // Chosen at compile time: an array yields a pointer to its first entry and a single int yields
  // its own address, so callers can index from 0 either way.
  if constexpr (std::is_array_v<T>) {
    return list;
  } else {
    return &list;
  }
}
int32_t* buttons() { return first_of(button_list); }
// Entry count of the button list, 1 when it is a single int; the thinning logic below uses it to
// know whether a second button can exist.
constexpr int32_t BUTTONS = sizeof(button_list) / sizeof(int32_t);

void buttons_clear() { std::memset(&button_list, 0, sizeof button_list); }

// Scans seats 1 to SEATS-1 only, skipping seat 0; passing the same claim twice tests a single
// kind.
bool some_com_claims(int32_t c1, int32_t c2) {
  for (int32_t v = 1; v < SEATS; v++)
    if (seat_player[v].claim == c1 || seat_player[v].claim == c2) return true;
  return false;
}

// A tile counts as safe against seat o when that seat's reading marks it in any of anpai, passed
// or suji.
bool safe_against(int32_t o, int32_t t) {
  const yomi& y = seat_yomi[o];
  return y.anpai[t] != 0 || y.passed[t] != 0 || y.suji[t] != 0;
}

// How the discard changes the table's reading of its discarder.
void read_discarder(int32_t s, int32_t t, int32_t aka, int32_t count, int32_t tsumogiri) {
  player& p = seat_player[s];
  bool some_riichi = false;
  bool safe_all = true;
  int32_t danger = 0;
  // Each riichi opponent against whom t is not safe adds danger. For example, at count 12 a plain
  // number tile that is dora, against an opponent still in ippatsu, scores 1 base + 1 ippatsu + 1
  // dora + 1 late = 4.
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == s) continue;
    const player& q = seat_player[o];
    if (q.riichi != 1) continue;
    some_riichi = true;
    if (safe_against(o, t)) continue;
    safe_all = false;
    danger += 1;
    if (count >= 6) {
      if (q.ippatsu != 0) danger++;
      if (ai_analysis.dora_value[t] > 0) danger++;
      if (aka == 1) danger++;
    }
    if (t > 30 && seen_public[t] == 0) danger++;
    if (count >= 12) danger++;
    if (count >= 16) danger += 5;
  }
  // When the discard is safe against every riichi seat, a hand-chosen tile raises fold_suspicion.
  // Two such discards in a row clear tenpai_suspicion. A tsumogiri safe tile tells nothing and is
  // skipped.
  if (some_riichi && safe_all) {
    if (!tsumogiri) {
      p.fold_suspicion++;
      if (++p.safe_discard_run >= 2) {
        p.tenpai_suspicion = 0;
        p.safe_discard_run = 0;
      }
    }
  } else if (some_riichi) {
    p.tenpai_suspicion += danger;
    if (p.fold_suspicion > 0) p.fold_suspicion--;
    p.safe_discard_run = 0;
  } else if (count >= 6) {
    bool safe_each = true;
    for (int32_t o = 0; o < SEATS; o++)
      if (o != s && !safe_against(o, t)) safe_each = false;
    if (safe_each) {
      p.fold_suspicion++;
    } else {
      p.fold_suspicion = 0;
    }
  }
  const naki& m = seat_naki[s];
  // Open melds worth this much value make folding unlikely, so fold_suspicion is dropped.
  if (m.yakuhai_count + m.dora_count >= 4 || m.dora_count >= 3) p.fold_suspicion = 0;
  if (p.riichi != 0 || p.riichi_pending != 0)
    p.tenpai_suspicion = p.fold_suspicion = p.safe_discard_run = 0;
  // A seat with four calls is given a fixed tenpai suspicion of 5 and is never read as folding.
  if (p.naki_count >= 4) {
    p.tenpai_suspicion = 5;
    p.fold_suspicion = 0;
    p.safe_discard_run = 0;
  }
}

// Neighbour arithmetic such as t - 2 can leave the code range; the bound check keeps the write
// inside marks.
void clear_mark(int32_t* marks, int32_t t) {
  if (t >= 0 && t < HAI_CODES) marks[t] = 0;
}

// Scores a ron of v on t from s; leaves the result in agari_eval row 4.
void score_ron(int32_t v, int32_t s, int32_t t, int32_t aka) {
  // Relies on the scratch seat having just been filled by discard_complete_with for the same v and
  // t, which every caller does first. chankan is cleared because this is a ron on a discard, not
  // on a kan.
  agari.winner = v;
  agari.houjuu_seat = s;
  agari.tsumo = 0;
  chankan = 0;
  agari_decompose(SEAT_SCRATCH);
  agari_score(v, 0, t, aka);
}

// The abortive-draw kind travels to the result scene through button_hover; the panel is shown at
// once.
void tochuu(int32_t kind) {
  scene_code = SCENE_TOCHUU_RYUUKYOKU;
  scene_step = 0;
  panel_visible = 1;
  button_hover = kind;
}

// Takes one copy of t from the hand: the red copy when `red` is 1, a plain one when 0, any
// when -1. Returns the red flag of the copy taken, or -1 when none is held.
int32_t take_copy(tehai& h, int32_t t, int32_t red) {
  // Scans slots from low to high and takes the first matching copy.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    if (h.hai[i] != t || (red >= 0 && h.aka[i] != red)) continue;
    const int32_t a = h.aka[i];
    h.hai[i] = 0;
    h.aka[i] = 0;
    return a;
  }
  return -1;
}

}  // namespace

// Speed 0 waits 10 frames before the discard, and each speed step shortens the wait by 2; speed 3
// gives 4.
int32_t discard_frame_base() { return 10 - 2 * option.discard_speed; }

int32_t discard_furiten(int32_t v) {
  // machi_calc fills machi_list and machi_count for v's 13-tile hand. The seat is furiten when any
  // wait is in its riichi or same-turn marks, or anywhere in its river's furiten record. At most
  // 13 waits are checked.
  machi_calc(v, 13);
  const kawa& k = seat_kawa[v];
  const yomi& y = seat_yomi[v];
  const int32_t n = k.count < KAWA_SLOTS ? k.count : KAWA_SLOTS;
  for (int32_t i = 0; i < machi_count && i < 13; i++) {
    const int32_t w = machi_list[i];
    if (!is_tile_code(w)) continue;
    if (y.riichi_furiten[w] != 0 || y.doujun_furiten[w] != 0) return 1;
    for (int32_t j = 0; j < n; j++)
      if (k.furiten_hai[j] == w) return 1;
  }
  return 0;
}

int32_t discard_complete_with(int32_t v, int32_t t) {
  tehai& sc = seat_tehai[SEAT_SCRATCH];
  naki& sn = seat_naki[SEAT_SCRATCH];
  // The claimed tile goes into slot 13 as a plain copy, since red does not affect shape. Only tile
  // and type of each meld are copied, so the scratch seat's other meld fields stay zero.
  sc = seat_tehai[v];
  sc.hai[13] = t;
  sc.aka[13] = 0;
  sn = naki{};
  for (int32_t k = 0; k < 4; k++) {
    sn.hai[k] = seat_naki[v].hai[k];
    sn.type[k] = seat_naki[v].type[k];
  }
  shanten_calc(SEAT_SCRATCH);
  // The hand is complete when any of the three forms reaches -1; the scratch seat stays filled for
  // scoring.
  return shanten_normal == -1 || shanten_chiitoi == -1 || shanten_kokushi == -1 ? 1 : 0;
}

void discard_take(int32_t s) {
  player& p = seat_player[s];
  tehai& h = seat_tehai[s];
  // A slot outside the hand or an empty one would throw nothing: the last tile goes instead.
  if (h.discard_slot < 0 || h.discard_slot >= TEHAI_SLOTS || h.hai[h.discard_slot] == 0) {
    h.discard_slot = DISCARD_NONE;
    for (int32_t i = TEHAI_SLOTS - 1; i >= 0; i--)
      if (h.hai[i] != 0) {
        h.discard_slot = i;
        break;
      }
    if (h.discard_slot == DISCARD_NONE) return;
  }
  const int32_t slot = h.discard_slot;
  transit_hai = h.hai[slot];
  transit_aka = h.aka[slot];
  h.hai[slot] = 0;
  h.aka[slot] = 0;
  kawa& k = seat_kawa[s];
  // Tsumogiri means the drawn tile in slot 13 was thrown with no call this turn. The mark goes to
  // index k.count, which is where discard_river places the tile next.
  const bool tsumogiri = p.naki_turn == 0 && slot == 13;
  if (tsumogiri && k.count < KAWA_SLOTS) k.tsumogiri[k.count] = 1;
  // A riichi declared with a hand-chosen honour that already has two public copies is flagged for
  // later reading.
  if (p.riichi_pending == 1 && !tsumogiri && transit_hai > 30 && seen_public[transit_hai] >= 2)
    p.riichi_ji_discard = 1;
  h.discard_slot = DISCARD_NONE;
  rinshan = 0;
  for (int32_t v = 0; v < SEATS; v++) {
    player& q = seat_player[v];
    q.hint_ron = q.hint_chi = q.hint_pon = q.hint_minkan = 0;
  }
}

void discard_river(int32_t s) {
  player& p = seat_player[s];
  kawa& k = seat_kawa[s];
  const int32_t t = transit_hai;
  const int32_t count = k.count;
  // A non-tile or a full river leaves the tile out of the river, and no reading or marks are
  // updated.
  if (!is_tile_code(t) || count >= KAWA_SLOTS) return;
  p.ippatsu = 0;
  // The riichi tile is marked sideways. The call-out plays only once per riichi and holds the
  // scene for 16 frames.
  if (p.riichi_pending == 1) {
    k.riichi[count] = 1;
    if (p.riichi_shown == 0) {
      p.callout = CALLOUT_RIICHI;
      p.callout_frames = CALLOUT_FRAMES;
      scene_delay = 16;
      p.riichi_shown = 1;
    }
  }
  const bool tsumogiri = k.tsumogiri[count] != 0;
  // This runs before the tile is stored, so count equals the discard's index, which serves as the
  // turn number inside read_discarder.
  read_discarder(s, t, transit_aka, count, tsumogiri);

  k.hai[count] = t;
  // furiten_hai keeps the tile even after a call zeroes hai at the same index, so furiten survives
  // calls.
  k.furiten_hai[count] = t;
  k.aka[count] = transit_aka;
  k.slide[count] = 8;
  k.count = count + 1;
  k.sort_delay = 10;

  // Kuikae: discarding right after a call the tile the call swapped out forfeits the win.
  if (p.naki_turn == 1 && kuikae_forbids(p, t)) p.agari_houki = 1;
  // A seat that has forfeited its win is read as folded: fold_suspicion is set to 30 and tenpai
  // suspicion is dropped.
  if (p.agari_houki == 1) {
    p.tenpai_suspicion = 0;
    p.fold_suspicion = 30;
    p.safe_discard_run = 0;
  }
  // The swap-call restriction covers only the first discard after a call, so it is cleared here.
  p.kuikae_hai[0] = p.kuikae_hai[1] = 0;
  p.drawn_gap_narrow = 0;

  // A tsumogiri keeps the discarder's passed marks; a hand-chosen tile clears them.
  if (!tsumogiri) std::memset(seat_yomi[s].passed, 0, sizeof seat_yomi[s].passed);
  const int32_t next = (s + 1) % SEATS;
  // The next seat let this tile go. If it has open melds and its first call came at the sixth
  // discard or later, the tile is marked as passed for its calls.
  if (seat_player[next].naki_open > 0 && seat_player[next].first_naki_turn >= 6) {
    seat_yomi[next].naki_passed[t] = 1;
    seat_yomi[next].naki_passed_live[t] = 1;
  }
  // A late-calling discarder throwing a number tile clears its live passed marks on nearby ranks.
  // The rank tests keep t - 2 and t + 2 inside the suit; t = 13 clears 11, 12, 14 and 15.
  if (is_suuhai(t) && p.first_naki_turn >= 6) {
    int32_t* live = seat_yomi[s].naki_passed_live;
    clear_mark(live, t - 1);
    clear_mark(live, t + 1);
    if (t % 10 >= 2) clear_mark(live, t - 2);
    if (t % 10 <= 8) clear_mark(live, t + 2);
  }

  se_request[SE_CUT] = 1;
  yomi_update();
  // Claims are reset here, because the ron tests and the claim chain in the same frame refill
  // them.
  for (int32_t v = 0; v < SEATS; v++) {
    player& q = seat_player[v];
    q.claim = q.claim_aka = q.claim_variant = q.naki_turn = 0;
  }
  ai_hint_claim = CLAIM_NONE;
}

void discard_ron_tests(int32_t s) {
  const int32_t t = transit_hai;
  if (!is_tile_code(t)) return;
  const int32_t pot = agari_pot();
  for (int32_t v = 0; v < SEATS; v++) {
    player& p = seat_player[v];
    // Seats that have forfeited their win, furiten seats, and hands this tile does not complete
    // are skipped before any scoring.
    if (v == s || p.agari_houki != 0) continue;
    if (discard_furiten(v)) continue;
    if (!discard_complete_with(v, t)) continue;
    score_ron(v, s, t, transit_aka);
    if (agari_eval[4].has_yaku == 1) p.claim = CLAIM_RON;
    int32_t take = 1;
    // A yaku-bearing ron is declined only by the flush-chase or standing checks. The dealer and
    // any riichi seat always take it; a decline clears the claim.
    if (agari_eval[4].han == 1 && agari_flush_chase(v)) take = 0;
    take = agari_standing_take(v, take, agari_eval[4].ten, pot, s);
    if (v == oya || p.riichi != 0 || p.riichi_pending != 0) take = 1;
    if (take == 0) p.claim = CLAIM_NONE;
  }
}

void discard_claim_chain(int32_t s) {
  const int32_t t = transit_hai;
  ai_naki_chain(s, t);
  ai_naki_hints(s, t);
  // When the human discarded there are no buttons to offer; otherwise the claim scene opens if any
  // button survives thinning, and returns to this scene afterwards.
  if (s == SEAT_HUMAN) return;
  human_actions_calc(0, s);
  discard_thin_buttons();
  if (buttons()[0] != 0) {
    scene_return = SCENE_DISCARD;
    scene_code = SCENE_HUMAN_CLAIM;
    decision_start_clock = static_cast<int32_t>(pf_clock_ms());
    se_request[SE_NAKI] = 1;
  }
}

void discard_thin_buttons() {
  int32_t* b = buttons();
  // A computer pon or kan beats chi, so a lone chi button is removed.
  if (some_com_claims(CLAIM_KAN, CLAIM_PON) && b[0] == BTN_CHI && (BUTTONS == 1 || b[1] == 0))
    b[0] = 0;
  // A computer ron makes every claim except a human ron pointless, so the list is cleared unless
  // its first button is ron.
  if (some_com_claims(CLAIM_RON, CLAIM_RON) && b[0] != BTN_RON) buttons_clear();
}

int32_t discard_ron_resolve(int32_t s) {
  const int32_t t = transit_hai;
  player& human = seat_player[SEAT_HUMAN];
  // A pending false ron by the human is dropped when a computer seat also rons, and a banner shows
  // for 120 frames.
  if (human.claim == CLAIM_RON && human.chombo_pending == 1 && some_com_claims(CLAIM_RON, CLAIM_RON)) {
    human.claim = CLAIM_NONE;
    banner_id = BANNER_CHOMBO_FORGIVEN;
    banner_frames = 120;
  }
  int32_t rons = 0;
  for (int32_t v = 0; v < SEATS; v++) rons += seat_player[v].claim == CLAIM_RON ? 1 : 0;
  if (rule.sancha_hou == 1 && rons == 3) {
    tochuu(TOCHUU_SANCHAHOU);
    return 1;
  }
  // Without double ron only the first claimant in turn order after the discarder keeps its claim.
  if (rule.double_ron == 0) {
    bool kept = false;
    for (int32_t i = 1; i < SEATS; i++) {
      player& q = seat_player[(s + i) % SEATS];
      if (q.claim != CLAIM_RON) continue;
      if (kept) q.claim = CLAIM_NONE;
      kept = true;
    }
  }
  for (int32_t i = 1; i < SEATS; i++) {
    const int32_t v = (s + i) % SEATS;
    player& p = seat_player[v];
    if (p.claim != CLAIM_RON) continue;
    // Only the first claimant is settled here; the others wait for the result screen.
    const bool furiten = discard_furiten(v) == 1;
    // A furiten claimant ends the resolution with no win. The exception is the human with the
    // chombo option on, who goes on to the penalty scene.
    if (furiten && (v != SEAT_HUMAN || option.player_chombo == 0)) return 0;
    if (!is_tile_code(t) || !discard_complete_with(v, t)) return 0;
    first_ron_winner = v;
    agari_later = 0;
    score_ron(v, s, t, transit_aka);
    // The result is 1 whenever the scene changed; scene_discard then stops this frame.
    if (v == SEAT_HUMAN && (furiten || p.chombo_pending == 1)) {
      scene_code = SCENE_CHOMBO;
      scene_step = 0;
      p.claim = CLAIM_NONE;
      panel_visible = 1;
      banner_id = 0;
      return 1;
    }
    if (agari_eval[4].has_yaku == 1) {
      agari_scene_open_ron(v);
      return 1;
    }
    return 0;
  }
  return 0;
}

void discard_riichi_complete(int32_t s) {
  player& p = seat_player[s];
  // Every score is truncated to tens before the deposit, so 25,003 becomes 25,000 and then 24,000
  // for the riichi seat.
  for (int32_t v = 0; v < SEATS; v++) seat_player[v].ten = seat_player[v].ten / 10 * 10;
  p.riichi_stick = 1;
  p.riichi = 1;
  p.riichi_pending = 0;
  p.ippatsu = 1;
  p.ten -= 1000;
  ten_tie_digit_apply();
  std::memset(seat_yomi[s].passed, 0, sizeof seat_yomi[s].passed);

  // The wait as the tenpai chooser sees the 13-tile hand.
  tehai& h = seat_tehai[s];
  const tehai saved = h;
  // The drawn tile moves into the first empty slot of 0-12, so the tenpai chooser sees a 13-tile
  // hand; the whole hand is restored from saved afterwards.
  if (h.hai[13] != 0) {
    for (int32_t i = 0; i < 13; i++) {
      if (h.hai[i] != 0) continue;
      h.hai[i] = h.hai[13];
      h.aka[i] = h.aka[13];
      h.hai[13] = 0;
      h.aka[13] = 0;
      break;
    }
  }
  h.discard_slot = 13;
  yomi_count_visible();
  int32_t own[HAI_CODES] = {};
  std::memset(ai_analysis.aka_seen_self, 0, sizeof ai_analysis.aka_seen_self);
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    if (!is_tile_code(h.hai[i])) continue;
    own[h.hai[i]]++;
    if (h.aka[i] == 1) ai_analysis.aka_seen_self[h.hai[i]]++;
  }
  // What this seat has seen is the public count plus its own copies.
  for (int32_t t = 0; t < HAI_CODES; t++) ai_analysis.seen_self[t] = seen_public[t] + own[t];
  ai_tenpai_form_decide(0, 1);
  h = saved;

  const ai_tenpai_cand& c = ai_tenpai_table[0];
  seiseki_riichi_wait w{};
  w.machi_type = c.machi_type;
  w.machi_kinds = c.machi_kinds;
  w.machi_left = c.machi_left;
  w.furiten = c.furiten;
  // Candidate 0 of the table supplies the recorded wait; a slot outside 0-13 records no wait tile.
  w.machi_hai = c.slot >= 0 && c.slot < 14 ? ai_tenpai_machi[c.slot][0] : 0;
  w.machi_dora = is_tile_code(w.machi_hai) && ai_analysis.dora_value[w.machi_hai] > 0 ? 1 : 0;
  seiseki_riichi_accepted(s, w);
}

int32_t discard_calls(int32_t s) {
  int32_t c = -1;
  int32_t kind = CLAIM_NONE;
  // Pon claimants are searched first, then kan, each in turn order from the discarder. Chi comes
  // only from the next seat and only when neither is found.
  for (int32_t want : {CLAIM_PON, CLAIM_KAN}) {
    for (int32_t i = 1; i < SEATS && c < 0; i++)
      if (seat_player[(s + i) % SEATS].claim == want) {
        c = (s + i) % SEATS;
        kind = want;
      }
    if (c >= 0) break;
  }
  if (c < 0 && seat_player[(s + 1) % SEATS].claim == CLAIM_CHI) {
    c = (s + 1) % SEATS;
    kind = CLAIM_CHI;
  }
  if (c < 0) return 0;

  kawa& river = seat_kawa[s];
  if (river.count <= 0 || river.count > KAWA_SLOTS) return 0;
  const int32_t t = river.hai[river.count - 1];
  const int32_t a = river.aka[river.count - 1];
  player& p = seat_player[c];
  naki& m = seat_naki[c];
  tehai& h = seat_tehai[c];
  int32_t k = 0;
  while (k < 4 && m.hai[k] != 0) k++;
  if (!is_tile_code(t) || k == 4) return 0;
  const int32_t variant = p.claim_variant;
  // The chi variant is the called tile's position in the run, and the meld stores the lowest tile.
  // A variant of 1 on 14 makes 13-14-15, stored as 13.
  if (kind == CLAIM_CHI && (!is_suuhai(t) || variant < 0 || variant > 2)) return 0;

  if (kind == CLAIM_CHI) {
    m.hai[k] = t - variant;
    m.type[k] = NAKI_CHI;
    m.aka[k] = a;  // a red five from the hand marks it below, as it is taken
  } else {
    m.hai[k] = t;
    m.type[k] = kind == CLAIM_PON ? NAKI_PON : NAKI_MINKAN;
    // A red called tile marks the meld 2; taking a red copy from the hand below overwrites this
    // with 1.
    m.aka[k] = a == 1 ? 2 : 0;
  }
  m.called_pos[k] = variant;
  m.slide[k] = 17;

  if (kind == CLAIM_PON) {
    int32_t taken = 0;
    if (p.claim_aka == 1 && take_copy(h, t, 1) == 1) {
      m.aka[k] = 1;
      taken++;
    }
    while (taken < 2 && take_copy(h, t, 0) == 0) taken++;
    while (taken < 2) {
      const int32_t got = take_copy(h, t, -1);
      if (got < 0) break;
      if (got == 1) m.aka[k] = 1;
      taken++;
    }
  } else if (kind == CLAIM_KAN) {
    for (int32_t n = 0; n < 3; n++)
      if (take_copy(h, t, -1) == 1) m.aka[k] = 1;
  } else {
    for (int32_t pos = 0; pos < 3; pos++) {
      if (pos == variant) continue;
      const int32_t x = m.hai[k] + pos;
      // The red five goes in when the claim asks for it; otherwise plain copies first, and
      // the red one only when it is the hand's only copy.
      const int32_t first = p.claim_aka == 1 && x % 10 == 5 ? 1 : 0;
      int32_t got = take_copy(h, x, first);
      if (got < 0) got = take_copy(h, x, 1 - first);
      if (got == 1) m.aka[k] = 1;
    }
  }

  if (kind == CLAIM_PON) {
    p.kuikae_hai[0] = t;
    p.kuikae_hai[1] = 0;
  } else if (kind == CLAIM_CHI) {
    p.kuikae_hai[0] = t;
    // Chi forbids the called tile, plus the tile at the far end of the run. Calling 14 with 15-16
    // (variant 0) forbids 14 and 17.
    p.kuikae_hai[1] = variant == 0 && t % 10 < 7 ? t + 3 : variant == 2 && t % 10 > 3 ? t - 3 : 0;
  }
  // The river slot is emptied and marked as called; furiten_hai still holds the tile.
  river.hai[river.count - 1] = 0;
  river.called[river.count - 1] = 1;
  panel_visible = 1;
  button_hover = 0;
  buttons_clear();

  if (p.naki_open == 0) {
    const int32_t first = m.hai[0];
    // first_naki_turn is set on the first open call, unless the first meld slot holds the seat
    // wind, the round wind or a code from 35 to 37.
    if (first != seat_wind_hai(c) && first != round_wind_hai() && !(first >= 35 && first <= 37))
      p.first_naki_turn = seat_kawa[c].count;
  }
  p.naki_open++;
  p.naki_count++;
  // A pon or chi goes straight to a discard with naki_turn set, so that discard is never tsumogiri
  // and the swap-call check applies. A kan goes to the kan scene instead.
  if (kind != CLAIM_KAN) {
    p.drawn_gap_narrow = 1;
    p.naki_turn = 1;
  }
  p.callout = kind == CLAIM_PON ? CALLOUT_PON : kind == CLAIM_KAN ? CALLOUT_KAN : CALLOUT_CHI;
  p.callout_frames = CALLOUT_FRAMES;
  scene_delay = 20;
  // The offset grows by the seats the turn skipped; with SEATS at 4, a call by seat 2 on seat 0
  // adds 2.
  yama_turn_offset = (yama_turn_offset + s + 4 - c) % SEATS;
  scene_code = kind == CLAIM_KAN ? SCENE_KAN : SCENE_TURN;
  scene_step = 0;
  p.claim = CLAIM_NONE;
  tehai_sort(s);
  tehai_sort(c);
  pao_record(c, s, k, kind == CLAIM_PON ? 1 : kind == CLAIM_KAN ? 2 : 0);
  current_seat = c;
  // Marks the hand as interrupted, which blocks the four-winds check in discard_next_seat.
  kyoku_interrupted = 1;
  for (int32_t v = 0; v < SEATS; v++) seat_player[v].ippatsu = 0;
  for (int32_t x = 1; x < HAI_CODES; x++) seat_yomi[c].doujun_furiten[x] = 0;
  ai_hint_claim = CLAIM_NONE;
  yomi_update();
  return 1;
}

int32_t discard_suukan_abort() {
  if (rule.suukan_sanra != 1) return 0;
  int32_t total = 0;
  bool one_seat = false;
  for (int32_t v = 0; v < SEATS; v++) {
    int32_t n = 0;
    for (int32_t k = 0; k < 4; k++)
      if (seat_naki[v].hai[k] != 0 &&
          (seat_naki[v].type[k] == NAKI_MINKAN || seat_naki[v].type[k] == NAKI_ANKAN))
        n++;
    total += n;
    if (n == 4) one_seat = true;
  }
  // Four kans spread over two or more seats abort the hand; four kans in one seat do not.
  if (total != 4 || one_seat) return 0;
  tochuu(TOCHUU_SUUKAN);
  return 1;
}

int32_t discard_suucha_riichi_abort() {
  if (rule.suucha_riichi != 1) return 0;
  for (int32_t v = 0; v < SEATS; v++)
    if (seat_player[v].riichi_stick != 1) return 0;
  tochuu(TOCHUU_SUUCHA_RIICHI);
  return 1;
}

void discard_next_seat(int32_t s) {
  current_seat = (s + 1) % SEATS;
  // Each kan shortens the live wall by one, so the exhaustive draw comes at 122 minus the kan
  // count.
  if (yama_pos == 122 - kan_count) {
    scene_code = SCENE_RYUUKYOKU;
    scene_step = 0;
    // Nagashi mangan: rivers of terminals and honours only, none of them called. Without the
    // yaku such rivers are nothing special and the draw is an ordinary one.
    const bool nagashi = yaku_table[YAKU_NAGASHI_MANGAN].enabled != 0;
    int32_t candidates = 0;
    for (int32_t v = 0; v < SEATS; v++) {
      player& p = seat_player[v];
      // Forfeited seats keep their claim untouched and can never qualify.
      if (p.agari_houki != 0) continue;
      p.claim = CLAIM_NONE;
      if (!nagashi) continue;
      const kawa& k = seat_kawa[v];
      const int32_t n = k.count < KAWA_SLOTS ? k.count : KAWA_SLOTS;
      bool clean = true;
      for (int32_t i = 0; i < n; i++)
        if (k.called[i] != 0 || (is_suuhai(k.hai[i]) && k.hai[i] % 10 >= 2 && k.hai[i] % 10 <= 8))
          clean = false;
      if (clean) {
        p.claim = CLAIM_NAGASHI;
        candidates++;
      }
    }
    if (rule.sancha_hou == 1 && candidates >= 3) {
      tochuu(TOCHUU_SAN_NAGASHI);
      return;
    }
    // Without double ron only the first qualifying seat counted from the dealer keeps its claim.
    if (rule.double_ron == 0) {
      bool kept = false;
      for (int32_t i = 0; i < SEATS; i++) {
        player& p = seat_player[(oya + i) % SEATS];
        if (p.claim != CLAIM_NAGASHI) continue;
        if (kept) p.claim = CLAIM_NONE;
        kept = true;
      }
    }
    nagashi_settle(0);
    return;
  }
  scene_code = SCENE_DRAW;
  scene_step = 0;
  // Four winds abort only in an uninterrupted first round in which every river holds exactly one
  // tile, all of them the same wind as seat 0's. tochuu then overrides the draw scene set just
  // above.
  if (rule.suufon_renda == 1 && kyoku_interrupted == 0) {
    const int32_t w = seat_kawa[0].hai[0];
    bool four = w >= 31 && w <= 34;
    for (int32_t v = 0; v < SEATS; v++)
      if (seat_kawa[v].count != 1 || seat_kawa[v].hai[0] != w) four = false;
    if (four) tochuu(TOCHUU_SUUFON);
  }
}

void scene_discard() {
  if (scene_delay > 0) {
    scene_delay--;
    table_frame();
    return;
  }
  const int32_t s = current_seat;
  // An invalid current seat skips even the table frame.
  if (s < 0 || s >= SEATS) return;
  const int32_t f = discard_frame_base();
  const int32_t step = ++scene_step;
  // The discard runs as a timeline: with speed 0, f is 10, giving take at 11, river and claims at
  // 12, resolution at 15, four-kan check at 16, four-riichi check at 19 and next seat at 20.
  if (step == f + 1) discard_take(s);
  if (step == f + 2) {
    discard_river(s);
    discard_ron_tests(s);
    discard_claim_chain(s);
  }
  if (step == f + 5) {
    if (discard_ron_resolve(s)) return;
    const int32_t t = transit_hai;
    if (is_tile_code(t)) {
      // Once no ron is taken, every other seat records the tile as passed.
      for (int32_t v = 0; v < SEATS; v++)
        if (v != s) seat_yomi[v].passed[t] = 1;
    }
    // A delayed kan dora is turned over now if the indicators lag one behind the kan count plus
    // one.
    if (rule.kan_dora == 1 && rule.kan_dora_immediate == 0 && kan_count >= 1 &&
        dora_count - 1 != kan_count) {
      dora_count = kan_count + 1;
      se_request[SE_DORA] = 1;
    }
    // Riichi completes only after ron resolution, so a ron on the declaring tile happens before
    // the stick is paid.
    if (seat_player[s].riichi_pending == 1) discard_riichi_complete(s);
    if (is_tile_code(t)) {
      for (int32_t v = 0; v < SEATS; v++) {
        // Riichi seats become permanently furiten on the tile. Every seat gets same-turn furiten,
        // which scene_draw clears on that seat's next draw.
        if (seat_player[v].riichi_stick == 1) seat_yomi[v].riichi_furiten[t] = 1;
        seat_yomi[v].doujun_furiten[t] = 1;
      }
    }
    yomi_update();
    if (discard_calls(s)) return;
  }
  // A triggered abort changes the scene and resets scene_step, so this scene's later steps never
  // run.
  if (step == f + 6) discard_suukan_abort();
  if (step == f + 9) discard_suucha_riichi_abort();
  if (step == f + 10) {
    discard_next_seat(s);
    if (scene_code == SCENE_AGARI) return;  // a nagashi mangan was settled
  }
  table_frame();
}
