/*
 * Plays whole matches headless and checks them as they go. selfplay_match sets fixed options,
 * seeds the game's random sources and the wall, then runs frames: it advances the clock, ticks the
 * frame, lets the observer read the records, checks the state with selfplay_check_frame, clicks
 * through result panels, and lets seat 0 act. Seat 0 is either the chooser, a scripted player that
 * clicks with its own random choices, or com_seat, which clicks exactly what the AI's hints
 * suggest. The observer hashes decisions and outcomes into a per-match FNV-1a fingerprint and
 * tallies per-seat figures. The remaining functions turn those tallies into text tables and JSON.
 */
#include "tools/selfplay/selfplay.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <sstream>

#include "records/data_file.h"
#include "app/frame.h"
#include "state/settings.h"
#include "app/shell.h"
#include "state/shell_state.h"
#include "ai/base/ai_analysis.h"
#include "core/rule_checks.h"
#include "core/random.h"
#include "core/score.h"
#include "core/tile.h"
#include "state/yaku.h"
#include "game/human.h"
#include "game/kyoku_setup.h"
#include "state/match_state.h"
#include "game/result_scenes.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Set by selfplay_open and cleared by selfplay_close, so opening twice or closing twice does
// nothing.
bool opened = false;

// The sum that selfplay_check_frame expects at every frame: the four scores with their last digit
// dropped, plus 1000 per stick on the table.
constexpr int32_t TOTAL_POINTS = 4 * STARTING_TEN;
// Frames one match may take before it is reported as not ending; each frame advances the headless
// clock by 10.
constexpr int64_t MATCH_FRAME_CAP = 2'000'000;
// A scene that stays unchanged for more than this many frames in a row fails the match as stalled.
constexpr int64_t SCENE_STALL_FRAMES = 20'000;


// Formats a failure with two numbers and the scene and step current at the call; snprintf cuts
// anything past 255 characters.
std::string fail(const char* what, int64_t a = 0, int64_t b = 0) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "%s (%lld, %lld) at scene %d step %d", what, static_cast<long long>(a),
                static_cast<long long>(b), scene_code, scene_step);
  return buf;
}

// Drops the last digit, rounding toward zero: 25,347 becomes 25,340 and -347 becomes -340.
int32_t trunc10(int32_t v) { return v / 10 * 10; }

// ---- The chooser: what a player does with the pointer ----

struct chooser {
  // Seeded per match in selfplay_match, so the same seed repeats the same clicks.
  std::mt19937 rng;
  bool patient = false;  // this decision is left to the time limit
  // Scene code of the decision under way, or -1 when seat 0 has none.
  int32_t decision_scene = -1;
  int32_t decision_id = -1;
  int32_t tx = -1, ty = -1;  // where the pointer is going
  // Frames spent in this decision: the first one tallies a timeout for a patient decision, and
  // more than 400 trigger a right click.
  int32_t waited = 0;

  // A value in [0, n) by modulo; n must be positive.
  int32_t roll(int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); }

  // Feeds the event straight into handle_event, stamped with the platform clock.
  static void send(int32_t type, int32_t x, int32_t y, int32_t button) {
    pf_event ev{};
    ev.type = type;
    ev.x = x;
    ev.y = y;
    ev.button = button;
    ev.time_ms = pf_clock_ms();
    handle_event(ev);
  }
  static void move(int32_t x, int32_t y) { send(PF_EVENT_MOUSE_MOVE, x, y, 0); }
  static void click(int32_t x, int32_t y) { send(PF_EVENT_MOUSE_DOWN, x, y, PF_BUTTON_LEFT); }
  // Right click at wherever the pointer already is.
  static void right_click() { send(PF_EVENT_MOUSE_DOWN, mouse_x, mouse_y, PF_BUTTON_RIGHT); }

  // Horizontal centre of hand slot i. Slots 0-12 are 37 pixels apart from x 93, so slot 4 is at 93
  // + 148 + 19 = 260. The drawn slot 13 is placed after a gap of 37 or 52 plus 111 per meld not
  // made; with no melds and the wide gap it is 93 + 52 + 444 + 19 = 608.
  static int32_t slot_x(int32_t i) {
    if (i < 13) return 93 + 37 * i + 19;
    const int32_t g = seat_player[SEAT_HUMAN].drawn_gap_narrow == 1 ? 37 : 52;
    return 93 + g + 111 * (4 - naki_count_of(SEAT_HUMAN)) + 19;
  }

  // Points at (x, y); the click follows on a later frame once the frame has seen the pointer,
  // as the hover of the buttons is kept by the frame's tick.
  bool aim(int32_t x, int32_t y, selfplay_stats* st) {
    // A click needs two calls. The first call moves the pointer and remembers the target. Only
    // when both the game's pointer and the remembered target already equal (x, y) does the click
    // go out, and only then is true returned.
    if (mouse_x != x || mouse_y != y || tx != x || ty != y) {
      tx = x;
      ty = y;
      move(x, y);
      return false;
    }
    click(x, y);
    st->human_clicks++;
    return true;
  }

  static bool has_button(int32_t b) {
    for (int32_t v : button_list)
      if (v == b) return true;
    return false;
  }
  bool has(int32_t b) const { return has_button(b); }
  // Position of button b among the first four entries of button_list, or -1.
  static int32_t index_of(int32_t b) {
    for (int32_t k = 0; k < 4; k++)
      if (button_list[k] == b) return k;
    return -1;
  }

  // In riichi always slot 13. Otherwise the AI's hint slot is taken 3 times in 4 when it is
  // allowed, else a uniform pick among the allowed slots. Slot 13 is returned when no slot
  // qualifies.
  int32_t pick_discard() {
    const tehai& h = seat_tehai[SEAT_HUMAN];
    const player& p = seat_player[SEAT_HUMAN];
    if (p.riichi_stick != 0) return 13;
    const bool refused = option.player_chombo == 0;  // without false moves such a click is refused
    auto allowed = [&](int32_t i) {
      return h.hai[i] != 0 && !(refused && kuikae_forbids(p, h.hai[i]));
    };
    if (ai_hint_slot >= 0 && ai_hint_slot < TEHAI_SLOTS && allowed(ai_hint_slot) && roll(4) != 0) return ai_hint_slot;
    int32_t cand[TEHAI_SLOTS], n = 0;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++)
      if (allowed(i)) cand[n++] = i;
    return n > 0 ? cand[roll(n)] : 13;
  }

  // New decision: a scene of the human's that was not current at the last frame.
  void begin(int32_t code, int32_t limit) {
    decision_scene = code;
    decision_id = roll(1 << 30);
    patient = limit > 0 && roll(25) == 0;
    tx = ty = -1;
    waited = 0;
  }

  // Called once per frame. It keeps or starts the decision for the current scene of seat 0, waits
  // out delays, and sends at most one pointer event.
  void frame(selfplay_stats* st) {
    const int32_t code = scene_code;
    const bool own = code == SCENE_HUMAN_TURN || code == SCENE_HUMAN_RIICHI_SELECT || code == SCENE_HUMAN_KAN_SELECT;
    const bool claim = code == SCENE_HUMAN_CLAIM || code == SCENE_HUMAN_CHI_SELECT || code == SCENE_HUMAN_PON_SELECT;
    if (!own && !claim) {
      decision_scene = -1;
      return;
    }
    // Moving between the claim prompt and its chi or pon selection, or between the scenes of seat
    // 0's own turn, continues the same decision. Any other scene change begins a new one, and the
    // aim always restarts.
    if (code != decision_scene) {
      const bool was_prompt = decision_scene == SCENE_HUMAN_CLAIM || decision_scene == SCENE_HUMAN_CHI_SELECT ||
                              decision_scene == SCENE_HUMAN_PON_SELECT;
      const bool keep = claim && was_prompt;  // a choice inside the same prompt
      // Treats every code from SCENE_HUMAN_TURN to SCENE_HUMAN_KAN_SELECT as part of seat 0's own
      // turn.
      const bool keep_own = own && decision_scene >= SCENE_HUMAN_TURN && decision_scene <= SCENE_HUMAN_KAN_SELECT;
      if (!keep && !keep_own) begin(code, own ? option.time_limit_discard : option.time_limit_naki);
      decision_scene = code;
      tx = ty = -1;
    }
    // No input while the game's scene delay is counting down.
    if (scene_delay > 0) return;
    if (patient) {
      // A patient decision is counted once, on its first frame, and then never clicked, so the
      // game's time limit decides it.
      if (++waited == 1) st->human_timeouts++;
      return;
    }
    // A stuck choice (e.g. a refused pick): go back and decide again.
    if (++waited > 400) {
      right_click();
      waited = 0;
      return;
    }
    const player& p = seat_player[SEAT_HUMAN];
    switch (code) {
      case SCENE_HUMAN_TURN: {
        // Step 0 of the turn scene takes no input yet.
        if (scene_step == 0) return;
        if (p.riichi_stick != 0 && button_list[0] == 0) return;  // the game throws the drawn tile
        int32_t b = 0;
        // Button order: tsumo always when the hint says win and otherwise 1 in 3, then riichi 1 in
        // 2, turn kan 1 in 2, nine-terminals abort 1 in 3. When none is chosen the seat discards.
        if (has(BTN_TSUMO) && (p.hint_tsumo == 1 || roll(3) == 0)) b = BTN_TSUMO;
        else if (has(BTN_RIICHI) && roll(2) == 0) b = BTN_RIICHI;
        else if (has(BTN_TURN_KAN) && roll(2) == 0) b = BTN_TURN_KAN;
        else if (has(BTN_KYUUSHU) && roll(3) == 0) b = BTN_KYUUSHU;
        // A chosen button is only pressed while the panel shows; y 617 is the button row. Wins and
        // riichi are tallied when the click goes out, not when the button is chosen.
        if (b != 0 && panel_visible == 1) {
          int32_t x = 0;
          const int32_t w = human_turn_button_box(index_of(b), &x);
          if (w > 0 && aim(x + w / 2, 617, st)) {
            if (b == BTN_TSUMO) st->human_wins++;
            if (b == BTN_RIICHI) st->human_riichi++;
          }
          return;
        }
        // Sometimes (1 in 8) hides the panel by right click first, and picks a tile on a later
        // frame.
        if (button_list[0] != 0 && panel_visible == 1 && roll(8) == 0) {
          right_click();  // hide the panel, then a tile
          return;
        }
        // A target at y 680 means a discard aim is already under way. That target is kept, because
        // picking again at random each frame would move the pointer every time, so the second call
        // of aim would never come.
        const int32_t slot = (tx >= 0 && ty == 680) ? -1 : pick_discard();
        if (slot >= 0) aim(slot_x(slot), 680, st);
        else aim(tx, ty, st);
        return;
      }
      case SCENE_HUMAN_RIICHI_SELECT:
      case SCENE_HUMAN_KAN_SELECT: {
        if (tx >= 0) {
          aim(tx, ty, st);
          return;
        }
        const tehai& h = seat_tehai[SEAT_HUMAN];
        int32_t cand[TEHAI_SLOTS], n = 0;
        for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
          // Riichi selection takes the slots the game flags in riichi_candidates. Kan selection
          // takes any slot holding one of the three kan candidate tiles.
          const bool ok = code == SCENE_HUMAN_RIICHI_SELECT
                              ? riichi_candidates[i] == 1
                              : h.hai[i] != 0 && (h.hai[i] == kan_candidates[0] || h.hai[i] == kan_candidates[1] ||
                                                  h.hai[i] == kan_candidates[2]);
          if (ok) cand[n++] = i;
        }
        // Nothing to pick: back out of the selection with a right click.
        if (n == 0) {
          right_click();
          return;
        }
        aim(slot_x(cand[roll(n)]), 680, st);
        return;
      }
      case SCENE_HUMAN_CLAIM: {
        if (panel_visible != 1) {
          right_click();
          return;
        }
        if (tx >= 0) {
          aim(tx, ty, st);
          return;
        }
        // k = 4 is the pass button. Ron is taken whenever it is offered. Otherwise, 1 time in 3, a
        // random one of the four positions is chosen, and an empty position falls back to pass.
        int32_t k = 4;  // pass
        if (has(BTN_RON)) k = index_of(BTN_RON);
        else if (button_list[0] != 0 && roll(3) == 0) k = roll(4);
        if (k != 4 && button_list[k] == 0) k = 4;
        // Tallied once per decision: later frames take the tx branch above and never reach this
        // line.
        if (k != 4 && button_list[k] != BTN_RON) st->human_calls++;
        if (k != 4 && button_list[k] == BTN_RON) st->human_wins++;
        int32_t x = 0;
        human_claim_button_box(k, &x);
        // The claim buttons are aimed 35 pixels right of their left edge.
        aim(x + 35, 617, st);
        return;
      }
      case SCENE_HUMAN_CHI_SELECT:
      case SCENE_HUMAN_PON_SELECT: {
        if (tx >= 0) {
          // Clearing the target after the click lets a chi choose its second tile.
          if (aim(tx, ty, st)) tx = ty = -1;
          return;
        }
        const tehai& h = seat_tehai[SEAT_HUMAN];
        const kawa& k = seat_kawa[current_seat];
        // The tile to claim is the last tile in the discarder's river.
        const int32_t t = k.count > 0 ? k.hai[k.count - 1] : 0;
        int32_t cand[13], n = 0;
        for (int32_t i = 0; i < 13; i++) {
          // The slot already chosen as the first tile of the chi cannot be chosen again.
          if (i == chi_first_slot || h.hai[i] == 0) continue;
          const bool ok = code == SCENE_HUMAN_PON_SELECT
                              ? h.hai[i] == t
                              : (h.hai[i] == chi_partner[0] || h.hai[i] == chi_partner[1] ||
                                 h.hai[i] == chi_partner[2] || h.hai[i] == chi_partner[3]);
          if (ok) cand[n++] = i;
        }
        if (n == 0) {
          right_click();
          return;
        }
        aim(slot_x(cand[roll(n)]), 680, st);
        return;
      }
      default: return;
    }
  }
};

// ---- Seat 0 as a COM: the game's own suggestion, carried out with the human's clicks ----

enum com_plan : int32_t { PLAN_NONE, PLAN_DISCARD, PLAN_TSUMO, PLAN_RIICHI, PLAN_KAN, PLAN_KYUUSHU };

// Seat 0 played as a COM. choose_turn and choose_claim turn the AI's hints into a plan once per
// decision, frame carries the plan out with the same two-step aim as the chooser, and
// check_discard compares each new river tile with the suggested tile.
struct com_seat {
  int32_t plan = PLAN_NONE;
  int32_t plan_slot = DISCARD_NONE;  // the discard (also after riichi)
  int32_t plan_tile = 0;             // the kan tile
  int32_t claim_button = 0;          // the prompt's answer, BTN_PASS when none
  int32_t tx = -1, ty = -1;
  int32_t waited = 0;
  int32_t expected_tile = 0;  // the suggested discard, until it reaches the river
  // River length already compared; a shorter river means a new hand and resets it to 0.
  int32_t river_seen = 0;

  // Seat 0's discards outside riichi must be the suggested tiles.
  void check_discard(selfplay_stats* st) {
    const kawa& k = seat_kawa[SEAT_HUMAN];
    // Clamps the river count to 0-32 before indexing.
    const int32_t n = k.count < 0 ? 0 : k.count > 32 ? 32 : k.count;
    if (n < river_seen) river_seen = 0;
    if (n <= river_seen) return;
    // In riichi the game discards by itself, so only discards made outside riichi count against
    // the hint.
    if (seat_player[SEAT_HUMAN].riichi_stick == 0 && expected_tile != k.furiten_hai[n - 1]) st->hint_off++;
    expected_tile = 0;
    river_seen = n;
  }

  // plan_slot and plan_tile are left as they are; choose_turn writes them before they are read
  // again.
  void forget() {
    plan = PLAN_NONE;
    claim_button = 0;
    tx = ty = -1;
    waited = 0;
  }

  // Same two-call aim as the chooser's, but the target is cleared after the click, so the next aim
  // starts fresh.
  bool aim(int32_t x, int32_t y, selfplay_stats* st) {
    if (mouse_x != x || mouse_y != y || tx != x || ty != y) {
      tx = x;
      ty = y;
      chooser::move(x, y);
      return false;
    }
    chooser::click(x, y);
    st->human_clicks++;
    tx = ty = -1;
    return true;
  }

  static bool slot_has(int32_t i) {
    return i >= 0 && i < TEHAI_SLOTS && seat_tehai[SEAT_HUMAN].hai[i] != 0;
  }
  // The same kuikae refusal test as the chooser's pick_discard: it applies only when false moves
  // are off.
  static bool slot_allowed(int32_t i) {
    if (!slot_has(i)) return false;
    const player& p = seat_player[SEAT_HUMAN];
    const int32_t t = seat_tehai[SEAT_HUMAN].hai[i];
    return !(option.player_chombo == 0 && kuikae_forbids(p, t));
  }
  // The slot of tile t (below 13 unless `drawn`), a plain copy before the red one.
  static int32_t slot_of(int32_t t, int32_t skip, bool drawn) {
    const tehai& h = seat_tehai[SEAT_HUMAN];
    int32_t red = DISCARD_NONE;
    // Example: with 5p in slot 3 as the red copy and in slot 7 as a plain copy, slot 7 is
    // returned. The red slot is returned only when no plain copy exists, and DISCARD_NONE when t
    // is 0 or not found.
    for (int32_t i = 0; i < (drawn ? TEHAI_SLOTS : 13); i++) {
      if (i == skip || t == 0 || h.hai[i] != t) continue;
      if (h.aka[i] == 0) return i;
      if (red == DISCARD_NONE) red = i;
    }
    return red;
  }

  // Priority: tsumo, then the nine-terminals abort, then kan, then riichi, then the discard. Each
  // is chosen only when its button is offered and the matching hint flag is 1. A pending riichi
  // counts as riichi here.
  void choose_turn(selfplay_stats* st) {
    const player& p = seat_player[SEAT_HUMAN];
    const tehai& h = seat_tehai[SEAT_HUMAN];
    const bool riichi = p.riichi_stick != 0 || p.riichi_pending != 0;
    const int32_t hint = ai_hint_slot;
    if (chooser::has_button(BTN_TSUMO) && p.hint_tsumo == 1) {
      plan = PLAN_TSUMO;
    } else if (chooser::has_button(BTN_KYUUSHU) && p.hint_kyuushu == 1) {
      plan = PLAN_KYUUSHU;
    } else if (chooser::has_button(BTN_TURN_KAN) && p.hint_kan == 1 &&
               (riichi ? slot_has(13) : slot_has(hint))) {
      // The kan policy judges the tile of the chosen discard (the drawn tile in riichi).
      plan = PLAN_KAN;
      plan_tile = h.hai[riichi ? 13 : hint];
    } else if (!riichi && chooser::has_button(BTN_RIICHI) && p.hint_riichi == 1 && slot_has(hint) &&
               riichi_candidates[hint] == 1) {
      plan = PLAN_RIICHI;
      plan_slot = hint;
    } else {
      plan = PLAN_DISCARD;
      plan_slot = riichi ? 13 : hint;
    }
    // A kan tile the game does not list as a candidate falls back to the plain discard.
    if (plan == PLAN_KAN && plan_tile != kan_candidates[0] && plan_tile != kan_candidates[1] &&
        plan_tile != kan_candidates[2]) {
      plan = PLAN_DISCARD;
      plan_slot = riichi ? 13 : hint;
    }
    expected_tile = 0;
    if ((plan == PLAN_DISCARD || plan == PLAN_RIICHI) && slot_has(hint)) expected_tile = h.hai[hint];
    // In riichi the drawn tile in slot 13 is the one expected in the river.
    if (plan == PLAN_DISCARD && riichi) expected_tile = h.hai[13];
    if (plan == PLAN_DISCARD && !slot_allowed(plan_slot)) {
      // No usable suggestion: the tile a time-out would throw.
      int32_t forced = 0;
      // human_timeout_slot gives the slot the game would throw on a time-out, so the discard still
      // goes through.
      plan_slot = human_timeout_slot(&forced);
      st->hint_missing++;
    }
  }

  void choose_claim() {
    int32_t want = 0;
    // A claim prompt that returns to the kan scene can only be a robbed kan, so ron is always
    // wanted there.
    if (scene_return == SCENE_KAN) {
      want = BTN_RON;  // a COM robs every kan it can win on
    } else {
      switch (ai_hint_claim) {
        case CLAIM_RON: want = BTN_RON; break;
        case CLAIM_CHI: want = BTN_CHI; break;
        case CLAIM_PON: want = BTN_PON; break;
        case CLAIM_KAN: want = BTN_CLAIM_KAN; break;
        default: break;
      }
    }
    // A wanted button that is not offered becomes pass.
    claim_button = want != 0 && chooser::has_button(want) ? want : BTN_PASS;
  }

  void button(int32_t b, selfplay_stats* st) {
    // With the panel hidden a right click is sent instead, and the button is aimed at on a later
    // frame.
    if (panel_visible != 1) {
      chooser::right_click();
      return;
    }
    int32_t x = 0;
    const int32_t w = human_turn_button_box(chooser::index_of(b), &x);
    if (w > 0 && aim(x + w / 2, 617, st)) {
      if (b == BTN_TSUMO) st->human_wins++;
      if (b == BTN_RIICHI) st->human_riichi++;
    }
  }

  void frame(selfplay_stats* st) {
    const int32_t code = scene_code;
    const bool own = code == SCENE_HUMAN_TURN || code == SCENE_HUMAN_RIICHI_SELECT || code == SCENE_HUMAN_KAN_SELECT;
    const bool claim = code == SCENE_HUMAN_CLAIM || code == SCENE_HUMAN_CHI_SELECT || code == SCENE_HUMAN_PON_SELECT;
    if (!own && !claim) {
      forget();
      return;
    }
    if (scene_delay > 0) return;
    // A refused click leaves the scene as it was: step back and choose again.
    if (++waited > 400) {
      chooser::right_click();
      forget();
      return;
    }
    const player& p = seat_player[SEAT_HUMAN];
    switch (code) {
      case SCENE_HUMAN_TURN: {
        if (scene_step == 0) return;
        // In riichi with no buttons on offer the game throws the drawn tile itself.
        if ((p.riichi_stick != 0 || p.riichi_pending != 0) && button_list[0] == 0) return;
        // A leftover claim answer means the last decision was a claim, so the turn is planned
        // afresh.
        if (plan == PLAN_NONE || claim_button != 0) {
          forget();
          choose_turn(st);
        }
        switch (plan) {
          case PLAN_TSUMO: button(BTN_TSUMO, st); return;
          case PLAN_KYUUSHU: button(BTN_KYUUSHU, st); return;
          case PLAN_KAN: button(BTN_TURN_KAN, st); return;
          case PLAN_RIICHI: button(BTN_RIICHI, st); return;
          default: aim(chooser::slot_x(plan_slot), 680, st); return;
        }
      }
      case SCENE_HUMAN_RIICHI_SELECT:
        // plan_slot is the riichi discard that choose_turn chose.
        aim(chooser::slot_x(plan_slot), 680, st);
        return;
      case SCENE_HUMAN_KAN_SELECT: {
        // The kan tile may be the drawn tile, so slot 13 is searched too.
        const int32_t i = slot_of(plan_tile, DISCARD_NONE, true);
        if (i == DISCARD_NONE) {
          chooser::right_click();
          return;
        }
        aim(chooser::slot_x(i), 680, st);
        return;
      }
      case SCENE_HUMAN_CLAIM: {
        if (panel_visible != 1) {
          chooser::right_click();
          return;
        }
        if (claim_button == 0) choose_claim();
        // A claim button that has disappeared from the list (index -1) is treated as pass, at
        // position 4.
        const int32_t k = claim_button == BTN_PASS ? 4 : chooser::index_of(claim_button);
        int32_t x = 0;
        human_claim_button_box(k < 0 ? 4 : k, &x);
        // Claims and wins are tallied only when the click goes out.
        if (aim(x + 35, 617, st)) {
          if (claim_button == BTN_RON) st->human_wins++;
          else if (claim_button != BTN_PASS) st->human_calls++;
        }
        return;
      }
      case SCENE_HUMAN_CHI_SELECT: {
        // The two partners of the suggested run: variant 0 takes t+1 t+2, 1 t-1 t+1, 2 t-2 t-1.
        const int32_t t = ai_hint_claim_hai, v = ai_hint_claim_variant;
        // Example: t = 23, variant 1 gives partners 22 and 24.
        const int32_t a = v == 0 ? t + 1 : v == 1 ? t - 1 : t - 2;
        const int32_t b = v == 0 ? t + 2 : v == 1 ? t + 1 : t - 1;
        int32_t i = DISCARD_NONE;
        // The first click takes partner a. The second takes whichever partner the first slot does
        // not hold, never reusing the first slot.
        if (chi_first_slot == DISCARD_NONE) {
          i = slot_of(a, DISCARD_NONE, false);
        } else {
          const int32_t first = seat_tehai[SEAT_HUMAN].hai[chi_first_slot];
          i = slot_of(first == a ? b : a, chi_first_slot, false);
        }
        if (i == DISCARD_NONE) {
          chooser::right_click();
          return;
        }
        aim(chooser::slot_x(i), 680, st);
        return;
      }
      case SCENE_HUMAN_PON_SELECT: {
        const kawa& k = seat_kawa[current_seat];
        // An empty river or a count past 32 gives tile 0, which slot_of never finds, so the seat
        // backs out with a right click.
        const int32_t t = k.count > 0 && k.count <= 32 ? k.hai[k.count - 1] : 0;
        const int32_t i = slot_of(t, DISCARD_NONE, false);
        if (i == DISCARD_NONE) {
          chooser::right_click();
          return;
        }
        aim(chooser::slot_x(i), 680, st);
        return;
      }
      default: return;
    }
  }
};

// Tiles of each code in hands, melds, rivers (tiles not called away) and the wall.
void count_tiles(int32_t c[HAI_CODES], std::string* err) {
  for (int32_t t = 0; t < HAI_CODES; t++) c[t] = 0;
  auto add = [&](int32_t t, const char* where) {
    if (t == 0) return;
    if (!is_tile_code(t)) {
      // Only the first bad tile is reported; later ones are still skipped.
      if (err->empty()) *err = fail(where, t);
      return;
    }
    c[t]++;
  };
  for (int32_t s = 0; s < SEATS; s++) {
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) add(seat_tehai[s].hai[i], "bad hand tile");
    const naki& m = seat_naki[s];
    for (int32_t k = 0; k < 4; k++) {
      const int32_t t = m.hai[k];
      if (t == 0) continue;
      // A chi adds t, t+1 and t+2. A pon and both robbed kinds count three copies of t, and every
      // other meld type counts four.
      switch (m.type[k]) {
        case NAKI_CHI:
          add(t, "bad chi");
          add(t + 1, "bad chi");
          add(t + 2, "bad chi");
          break;
        case NAKI_PON:
        case NAKI_KAKAN_ROBBED:
        case NAKI_ANKAN_ROBBED:
          for (int32_t j = 0; j < 3; j++) add(t, "bad pon");
          break;
        default:
          for (int32_t j = 0; j < 4; j++) add(t, "bad kan");
          break;
      }
    }
    const kawa& r = seat_kawa[s];
    // A called river tile is skipped because the caller's meld already counts it.
    for (int32_t i = 0; i < r.count && i < 32; i++)
      if (r.called[i] == 0) add(r.hai[i], "bad river tile");
  }
  for (const yama_hai& w : yama) add(w.hai, "bad wall tile");
}

// ---- What every seat does: statistics and the fingerprint ----

// Watches the records after every frame and around every click on a result panel. The hash
// takes only decisions and outcomes (no clock, no frame counts, no addresses), so the same
// seed gives the same hash in every build and with or without pixel work.
struct observer {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  // River tiles already hashed, per seat.
  int32_t river[SEATS] = {};
  // Last meld slots seen, so only changes are hashed.
  int32_t meld_hai[SEATS][4] = {}, meld_type[SEATS][4] = {};
  // This hand so far.
  bool won[SEATS] = {}, dealt_in[SEATS] = {}, riichi[SEATS] = {}, called[SEATS] = {}, nagashi[SEATS] = {};
  // The code of the riichi decision that declared it: a seat in riichi is never asked again,
  // so its last code is the one that declared.
  int32_t riichi_code[SEATS] = {};
  bool exhaustive = false;
  selfplay_deal_in last_discard[SEATS] = {};  // each seat's stance at its latest discard

  // FNV-1a over the four bytes of v, low byte first; -1 mixes four 0xFF bytes.
  void mix(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int32_t i = 0; i < 4; i++, u >>= 8) {
      hash ^= u & 0xFF;
      hash *= 1099511628211ull;
    }
  }

  // New river tiles and melds since the last frame.
  void frame(selfplay_stats* st) {
    for (int32_t s = 0; s < SEATS; s++) {
      const kawa& k = seat_kawa[s];
      const player& p = seat_player[s];
      // Clamps the river count to 0-32, so a bad count cannot index past the river.
      const int32_t n = k.count < 0 ? 0 : k.count > 32 ? 32 : k.count;
      if (n < river[s]) river[s] = 0;  // a new hand
      for (int32_t i = river[s]; i < n; i++) {
        mix(1);
        mix(s);
        mix(k.furiten_hai[i]);  // kept even when the tile is called away
        mix(k.aka[i]);
        mix(k.riichi[i]);
        selfplay_deal_in& d = last_discard[s];
        d.seat = s;
        d.riichi = p.riichi_stick;
        d.ai_flag = p.ai_flag;
        d.fold_reason = p.ai_fold_reason;
        // Discards made in riichi carry no reason of their own and are stored with reason 0.
        d.reason = p.riichi_stick == 0 ? p.ai_reason : 0;
        d.riichi_others = 0;
        for (int32_t x = 0; x < SEATS; x++)
          if (x != s && (seat_player[x].riichi == 1 || seat_player[x].riichi_pending == 1)) d.riichi_others++;
        // Turn number, counted from 1.
        d.turn = i + 1;
        // Outside riichi every discard was chosen by the turn controller, which left its
        // reason with the seat (the discard declaring riichi included).
        if (p.riichi_stick == 0) {
          mix(p.ai_reason);
          selfplay_seat_stats& ss = st->seat[s];
          ss.discards++;
          ss.reasons[p.ai_reason]++;
          if (p.ai_reason == AI_REASON_FALLBACK_EDGE || p.ai_reason == AI_REASON_FALLBACK_TSUMOGIRI) ss.fallback++;
        }
      }
      river[s] = n;
      const naki& m = seat_naki[s];
      for (int32_t j = 0; j < 4; j++) {
        // A slot that was emptied updates the copy but is not hashed.
        if (m.hai[j] == meld_hai[s][j] && m.type[j] == meld_type[s][j]) continue;
        meld_hai[s][j] = m.hai[j];
        meld_type[s][j] = m.type[j];
        if (m.hai[j] == 0) continue;
        mix(2);
        mix(s);
        mix(j);
        mix(m.type[j]);
        mix(m.hai[j]);
      }
    }
  }

  // Before a click that a result panel will take.
  void result(selfplay_stats* st) {
    for (int32_t s = 0; s < SEATS; s++) {
      // Riichi and calls are read at result time, so a riichi declared during the hand counts for
      // it. Its last decision code is kept with it.
      if (seat_player[s].riichi == 1) {
        riichi[s] = true;
        riichi_code[s] = seat_player[s].ai_riichi_reason;
      }
      if (seat_player[s].naki_open > 0) called[s] = true;
    }
    switch (scene_code) {
      case SCENE_AGARI: {
        // Nagashi mangan is tallied as an exhaustive draw under its own tag, 4, not as a win.
        if (yaku_flags[YAKU_NAGASHI_MANGAN] == 1) {
          exhaustive = true;
          mix(4);
          mix(agari.winner);
          if (agari.winner >= 0 && agari.winner < SEATS) nagashi[agari.winner] = true;
          break;
        }
        const int32_t w = agari.winner;
        if (w < 0 || w >= SEATS) break;
        mix(3);
        mix(w);
        // -1 marks a tsumo; otherwise the seat that dealt in is hashed.
        mix(agari.tsumo ? -1 : agari.houjuu_seat);
        mix(agari_ten);
        won[w] = true;
        st->seat[w].win_points += agari_ten;
        if (agari.tsumo) {
          st->seat[w].tsumo_wins++;
        } else if (agari.houjuu_seat >= 0 && agari.houjuu_seat < SEATS) {
          // A seat that deals in to more than one winner in the same hand is recorded as a deal-in
          // only once.
          if (!dealt_in[agari.houjuu_seat]) st->deal_ins.push_back(last_discard[agari.houjuu_seat]);
          dealt_in[agari.houjuu_seat] = true;
        }
        break;
      }
      case SCENE_RYUUKYOKU:
        exhaustive = true;
        mix(5);
        // Each seat's tenpai flag at the draw goes into the hash.
        for (const player& p : seat_player) mix(p.ryuukyoku_tenpai);
        break;
      case SCENE_TOCHUU_RYUUKYOKU:
        mix(6);
        mix(button_hover);
        break;
      case SCENE_CHOMBO:
        mix(7);
        break;
      default:
        break;
    }
  }

  // After that click: once the hand is over, every seat's tallies.
  void after_result(selfplay_stats* st) {
    // Per-seat tallies wait until the scene leaves the result range, so a hand with two winners is
    // counted once.
    if (scene_code >= SCENE_RYUUKYOKU && scene_code <= SCENE_CHOMBO) return;  // another winner
    for (int32_t s = 0; s < SEATS; s++) {
      selfplay_seat_stats& ss = st->seat[s];
      ss.hands++;
      ss.wins += won[s];
      ss.deal_ins += dealt_in[s];
      ss.riichi += riichi[s];
      if (riichi[s]) ss.riichi_reasons[riichi_code[s]]++;
      ss.calls += called[s];
      // Every seat counts each exhaustive draw.
      ss.draws += exhaustive;
      ss.nagashi += nagashi[s];
      won[s] = dealt_in[s] = riichi[s] = called[s] = nagashi[s] = false;
    }
    exhaustive = false;
  }

  // The final standings: places by score, equal scores in seat order from the first dealer.
  void match_end(selfplay_stats* st) {
    mix(8);
    int32_t order[SEATS];
    // Starts from the first dealer. Swaps happen only on a strictly lower score, so equal scores
    // keep that order. With chiicha 2 and all scores equal, places go to seats 2, 3, 0, 1.
    for (int32_t i = 0; i < SEATS; i++) order[i] = (chiicha + i) % SEATS;
    for (int32_t pass = 0; pass < SEATS; pass++)
      for (int32_t i = 0; i + 1 < SEATS; i++)
        if (seat_player[order[i]].ten < seat_player[order[i + 1]].ten) std::swap(order[i], order[i + 1]);
    for (int32_t i = 0; i < SEATS; i++) {
      selfplay_seat_stats& ss = st->seat[order[i]];
      ss.matches++;
      ss.place_sum += i + 1;
      ss.places[i]++;
    }
    for (const player& p : seat_player) mix(p.ten);
  }
};

// True once a result panel is showing and its scene has reached its last step, which is when a
// click is taken.
bool result_click_taken() {
  if (panel_visible != 1) return false;
  switch (scene_code) {
    case SCENE_RYUUKYOKU: return scene_step >= RYUUKYOKU_LAST_STEP;
    case SCENE_TOCHUU_RYUUKYOKU: return scene_step >= TOCHUU_LAST_STEP;
    case SCENE_AGARI: return scene_step >= AGARI_LAST_STEP;
    case SCENE_CHOMBO: return scene_step >= CHOMBO_LAST_STEP;
    default: return false;
  }
}

}  // namespace

// Returns an empty string when the state passes every check, otherwise the message of the first
// check that fails.
std::string selfplay_check_frame() {
  // Records in range.
  if (scene_code < SCENE_DEAL || scene_code > SCENE_MATCH_END) return fail("scene outside a match", scene_code);
  if (bakaze < 0 || bakaze > BAKAZE_SHA) return fail("round wind", bakaze);
  if (oya < 0 || oya >= SEATS || chiicha < 0 || chiicha >= SEATS) return fail("dealer", oya, chiicha);
  if (current_seat < 0 || current_seat >= SEATS) return fail("current seat", current_seat);
  if (honba < 0 || honba > 200 || kyoutaku < 0 || kyoutaku > 200) return fail("sticks", honba, kyoutaku);
  if (kan_count < 0 || kan_count > 4) return fail("kan count", kan_count);
  if (dora_count < 0 || dora_count > 5) return fail("dora count", dora_count);
  if (yama_pos < 0 || yama_pos > 122) return fail("wall position", yama_pos);
  if (scene_delay < 0 || scene_step < 0) return fail("scene counters", scene_delay, scene_step);
  // Button codes must stay in 0-4.
  for (int32_t b : button_list)
    if (b < 0 || b > 4) return fail("button", b);
  for (int32_t s = 0; s < SEATS; s++) {
    const player& p = seat_player[s];
    const tehai& h = seat_tehai[s];
    if (p.claim < CLAIM_NONE || p.claim > CLAIM_NAGASHI) return fail("claim", s, p.claim);
    if (p.riichi < 0 || p.riichi > 1 || p.riichi_stick < 0 || p.riichi_stick > 1) return fail("riichi", s, p.riichi);
    if (h.discard_slot < 0 || h.discard_slot > DISCARD_NONE) return fail("discard slot", s, h.discard_slot);
    if (seat_kawa[s].count < 0 || seat_kawa[s].count > 32) return fail("river count", s, seat_kawa[s].count);
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      // A red flag may only be 1, and only on a five (code % 10 == 5).
      if (h.aka[i] != 0 && (h.aka[i] != 1 || h.hai[i] % 10 != 5)) return fail("red flag", s, i);
    }
    for (int32_t k = 0; k < 4; k++)
      if (seat_naki[s].type[k] < NAKI_CHI || seat_naki[s].type[k] > NAKI_KAKAN_ROBBED) return fail("meld type", s, k);
  }
  // Points and sticks: the scores without their tie digits, with the sticks on the table.
  if (scene_code != SCENE_MATCH_END) {
    // A riichi stick of this hand lies on the table until the settlement adds it to kyoutaku.
    int64_t total = 1000 * static_cast<int64_t>(kyoutaku);
    // Example: kyoutaku 1, one seat with its stick still out and four truncated scores summing to
    // TOTAL_POINTS - 2000 make the check pass.
    for (int32_t s = 0; s < SEATS; s++) total += trunc10(seat_player[s].ten) + 1000 * seat_player[s].riichi_stick;
    if (total != TOTAL_POINTS) return fail("points not conserved", total, kyoutaku);
  }
  // Every tile: once the deal is done and until the hand is settled. A tile between the wall
  // or hand and its destination is held only in transit_hai.
  if (scene_code >= SCENE_DRAW && scene_code < SCENE_RYUUKYOKU) {
    std::string err;
    int32_t c[HAI_CODES];
    count_tiles(c, &err);
    if (!err.empty()) return err;
    int32_t total = 0, short_code = 0, shorts = 0;
    for (int32_t t = 1; t < HAI_CODES; t++) {
      if (!is_tile_code(t)) continue;
      total += c[t];
      if (c[t] > 4) return fail("fifth copy", t, c[t]);
      if (c[t] < 4) {
        short_code = t;
        shorts += 4 - c[t];
      }
    }
    // Either all 136 tiles are found, or 135 with exactly one copy missing, of the code held in
    // transit_hai.
    if (total != 136 && !(total == 135 && shorts == 1 && short_code == transit_hai))
      return fail("tiles not accounted for", total, short_code);
  }
  return {};
}

bool selfplay_open(std::string* error) {
  if (opened) return true;
  // On failure every step undoes what it started, so the function can be called again.
  if (!pf_start(PF_DRIVER_HEADLESS)) {
    *error = "the headless platform did not start";
    return false;
  }
  pf_set_base_dir(MJ_RUNTIME_DIR "/");
  data_dir_set(MJ_RUNTIME_DIR "/data");
  int32_t exit_code = 0;
  if (!shell_open(&exit_code)) {
    *error = "the program did not start";
    pf_stop();
    return false;
  }
  opened = true;
  return true;
}

void selfplay_close() {
  if (!opened) return;
  shell_discard();
  shell_reset();
  pf_stop();
  opened = false;
}

// Plays one match with seed `seed` and adds its counts to *st. It returns false with *error set
// when a check fails, a scene stalls, the match leaves its scenes or the frame cap is reached.
bool selfplay_match(uint32_t seed, selfplay_stats* st, std::string* error, const selfplay_options& opt) {
  // The same settings whatever files the run-time folder holds. Four COMs play without time
  // limits or false moves, by the default rules.
  settings_reset();
  option.discard_speed = 5;
  // The scripted player's runs vary their options by seed. Seed 15, for example, shows the AI
  // choice, has 5-unit time limits, allows false moves and leaves kuikae off.
  if (!opt.all_com) {
    option.show_ai_choice = static_cast<int32_t>(seed % 2);
    option.time_limit_discard = seed % 3 == 0 ? 5 : 0;
    option.time_limit_naki = seed % 3 == 0 ? 5 : 0;
    option.player_chombo = seed % 5 == 0 ? 1 : 0;
    rule.kuikae = seed % 4 == 0 ? 1 : 0;
  }
  pf_headless_set_pixels(opt.pixels);
  // Without pixels no frame draws at all: the game's state advances in the tick alone.
  frame_set_drawing(opt.pixels);
  mj_srand(seed);
  // The wall generator's states 0-65535 form one cycle and 65536 is its fixed point, which would
  // draw the same tile forever: the one seed in 65536 that would start there takes 0 instead,
  // the state no other seed starts from.
  yama_rand_state = static_cast<int32_t>((1 + seed % 65536) % 65536);
  chooser ch;
  // A separate stream from mj_srand, so the scripted player's clicks do not disturb the game's own
  // random numbers.
  ch.rng.seed(seed * 2654435761u + 1);
  com_seat com;
  observer obs;

  side_menu_open = 0;
  scene_code = SCENE_YAMA_BUILD;
  scene_step = 0;
  // The first hand is counted here: last_scene starts as SCENE_YAMA_BUILD, so entering it is never
  // seen as a change.
  kyoku_setup(KYOKU_SETUP_NEW_MATCH);
  st->matches++;
  st->hands++;
  int32_t last_scene = scene_code;
  int64_t same_scene = 0;
  // Order per frame: advance and tick, let the observer read, count scene changes, stop at the
  // match end, check the state, answer result panels, then act for seat 0.
  for (int64_t f = 0; f < MATCH_FRAME_CAP; f++) {
    pf_headless_advance(10);
    paint_frame();
    st->frames++;
    obs.frame(st);
    // Wins, draws, chombo and hands are counted once, on entering their scene.
    if (scene_code != last_scene) {
      if (scene_code == SCENE_AGARI) st->wins++;
      if (scene_code == SCENE_RYUUKYOKU || scene_code == SCENE_TOCHUU_RYUUKYOKU) st->draws++;
      if (scene_code == SCENE_CHOMBO) st->chombo++;
      if (scene_code == SCENE_YAMA_BUILD) st->hands++;
      last_scene = scene_code;
      same_scene = 0;
    } else if (++same_scene > SCENE_STALL_FRAMES) {
      *error = fail("the scene stalls", same_scene);
      return false;
    }
    if (scene_code == SCENE_MATCH_END) {
      obs.match_end(st);
      // The hash is stored only for a match that reaches its end.
      st->last_fingerprint = obs.hash;
      return true;
    }
    std::string err = selfplay_check_frame();
    if (!err.empty()) {
      *error = "seed " + std::to_string(seed) + ": " + err;
      return false;
    }
    if (result_click_taken()) {
      obs.result(st);
      // The observer reads the result before this click and tallies after it, so after_result sees
      // the scene the click leads to.
      chooser::click(360, 300);
      obs.after_result(st);
    }
    if (opt.all_com) {
      com.check_discard(st);
      com.frame(st);
    } else {
      ch.frame(st);
    }
    // Returning to the menu or to a scene before the deal ends the run with an error.
    if (scene_code == SCENE_MENU || scene_code < SCENE_DEAL) {
      *error = fail("left the match", scene_code);
      return false;
    }
  }
  *error = fail("the match did not end");
  return false;
}

// Plays count matches on consecutive seeds, calling `before` with each seed first. All of them add
// into the same *st, and the first failure stops the run.
bool selfplay_matches(uint32_t first_seed, long count, selfplay_stats* st, std::string* error,
                      const selfplay_options& opt, const std::function<void(uint32_t)>& before) {
  for (long m = 0; m < count; m++) {
    const uint32_t seed = first_seed + static_cast<uint32_t>(m);
    if (before) before(seed);
    std::string why;
    if (!selfplay_match(seed, st, &why, opt)) {
      *error = "match " + std::to_string(m + 1) + " (seed " + std::to_string(seed) + "): " + why;
      return false;
    }
  }
  return true;
}

// The seeds of the fingerprint: a handful of whole four-COM matches, a few seconds in all.
std::vector<uint32_t> selfplay_fingerprint_seeds() { return {101, 202, 303, 404, 505, 606, 707, 808}; }

// One line per seed with its match hash in 16 hex digits, then an "all" line that folds the eight
// bytes of each hash, low byte first, into one FNV-1a hash. Any failed match returns an empty
// string with *error set.
std::string selfplay_fingerprint(std::string* error) {
  std::string out;
  uint64_t all = 14695981039346656037ull;
  char line[64];
  for (uint32_t seed : selfplay_fingerprint_seeds()) {
    selfplay_stats st;
    selfplay_options opt;
    opt.all_com = true;
    if (!selfplay_match(seed, &st, error, opt)) return {};
    std::snprintf(line, sizeof line, "%u %016llx\n", seed, static_cast<unsigned long long>(st.last_fingerprint));
    out += line;
    for (int32_t i = 0; i < 8; i++) {
      all ^= (st.last_fingerprint >> (8 * i)) & 0xFF;
      all *= 1099511628211ull;
    }
  }
  std::snprintf(line, sizeof line, "all %016llx\n", static_cast<unsigned long long>(all));
  return out + line;
}

namespace {

// Strong human play, for comparison.
struct reference_figure {
  const char* key;
  double value;
};
// Kept in the order of seat_figures' first six values, so index i of both names the same figure.
constexpr reference_figure REFERENCE[] = {
    {"win", 0.21}, {"deal_in", 0.125}, {"riichi", 0.17}, {"call", 0.34}, {"draw", 0.16}, {"avg_win", 5650},
};

// A zero or negative denominator gives 0 rather than dividing.
double rate(int64_t n, int64_t d) { return d > 0 ? static_cast<double>(n) / static_cast<double>(d) : 0.0; }

// The figures of one seat in REFERENCE's order, then the average placement.
void seat_figures(const selfplay_seat_stats& ss, double out[7]) {
  out[0] = rate(ss.wins, ss.hands);
  out[1] = rate(ss.deal_ins, ss.hands);
  out[2] = rate(ss.riichi, ss.hands);
  out[3] = rate(ss.calls, ss.hands);
  out[4] = rate(ss.draws, ss.hands);
  out[5] = rate(ss.win_points, ss.wins);
  out[6] = rate(ss.place_sum, ss.matches);
}

}  // namespace

std::string selfplay_stats_table(const selfplay_stats& st) {
  std::ostringstream o;
  char buf[256];
  std::snprintf(buf, sizeof buf, "%-10s %8s %8s %8s %8s %8s %8s %9s\n", "seat", "win", "deal_in", "riichi", "call",
                "draw", "avg_win", "avg_place");
  o << buf;
  for (int32_t s = 0; s < SEATS; s++) {
    double f[7];
    seat_figures(st.seat[s], f);
    std::snprintf(buf, sizeof buf, "%-10d %8.3f %8.3f %8.3f %8.3f %8.3f %8.0f %9.2f\n", s, f[0], f[1], f[2], f[3], f[4],
                  f[5], f[6]);
    o << buf;
  }
  std::snprintf(buf, sizeof buf, "%-10s %8.3f %8.3f %8.3f %8.3f %8.3f %8.0f %9s\n", "strong", REFERENCE[0].value,
                REFERENCE[1].value, REFERENCE[2].value, REFERENCE[3].value, REFERENCE[4].value, REFERENCE[5].value,
                "-");
  o << buf;
  // Every seat's hands rise together in after_result, so seat 0's count stands for all.
  o << "hands per seat " << st.seat[0].hands << "; discards outside riichi by reason (code: count, per seat):\n";
  // The union of codes over all seats, so each row has one column per seat and a 0 where a seat
  // never used the code.
  std::map<int32_t, bool> codes;
  for (const selfplay_seat_stats& ss : st.seat)
    for (const auto& [code, n] : ss.reasons) codes[code] = true;
  for (const auto& [code, unused] : codes) {
    std::snprintf(buf, sizeof buf, "  %6d:", code);
    o << buf;
    for (const selfplay_seat_stats& ss : st.seat) {
      const auto it = ss.reasons.find(code);
      std::snprintf(buf, sizeof buf, " %8lld", static_cast<long long>(it == ss.reasons.end() ? 0 : it->second));
      o << buf;
    }
    o << "\n";
  }
  o << "  fallback:";
  for (const selfplay_seat_stats& ss : st.seat) {
    std::snprintf(buf, sizeof buf, " %8lld", static_cast<long long>(ss.fallback));
    o << buf;
  }
  o << "\n";
  o << "hands in riichi by the code of the riichi decision (code: count, per seat):\n";
  codes.clear();
  for (const selfplay_seat_stats& ss : st.seat)
    for (const auto& [code, n] : ss.riichi_reasons) codes[code] = true;
  for (const auto& [code, unused] : codes) {
    std::snprintf(buf, sizeof buf, "  %6d:", code);
    o << buf;
    for (const selfplay_seat_stats& ss : st.seat) {
      const auto it = ss.riichi_reasons.find(code);
      std::snprintf(buf, sizeof buf, " %8lld", static_cast<long long>(it == ss.riichi_reasons.end() ? 0 : it->second));
      o << buf;
    }
    o << "\n";
  }
  return o.str();
}

namespace {

// "riichi", "push" or "mode NN" (a fold mode, or formal tenpai) for a deal-in's stance.
std::string deal_in_stance(const selfplay_deal_in& d) {
  if (d.riichi) return "riichi";
  if (d.ai_flag == 0) return "push";
  return "mode " + std::to_string(d.ai_flag);
}

// One block of the deal-in table: the counts of `key` over the deal-ins, largest first, at most
// `top` lines.
void deal_in_block(std::ostringstream& o, const selfplay_stats& st, const char* title, size_t top,
                   const std::function<std::string(const selfplay_deal_in&)>& key) {
  std::map<std::string, int64_t> n;
  for (const selfplay_deal_in& d : st.deal_ins) n[key(d)]++;
  std::vector<std::pair<int64_t, std::string>> rows;
  for (const auto& [k, c] : n) rows.emplace_back(-c, k);
  std::sort(rows.begin(), rows.end());
  o << title << ":\n";
  char buf[160];
  for (size_t i = 0; i < rows.size() && i < top; i++) {
    std::snprintf(buf, sizeof buf, "  %-44s %6lld  %5.1f%%\n", rows[i].second.c_str(),
                  static_cast<long long>(-rows[i].first),
                  100.0 * rate(-rows[i].first, static_cast<int64_t>(st.deal_ins.size())));
    o << buf;
  }
}

}  // namespace

// Four views of the same deal-ins, each limited to its top lines.
std::string selfplay_deal_in_table(const selfplay_stats& st) {
  std::ostringstream o;
  o << "deal-ins " << st.deal_ins.size() << " (" << st.hands << " hands) by the discarder's stance at the discard\n";
  deal_in_block(o, st, "stance, other seats in riichi", 20, [](const selfplay_deal_in& d) {
    return deal_in_stance(d) + ", riichi " + std::to_string(d.riichi_others);
  });
  deal_in_block(o, st, "stance, fold code, other seats in riichi", 25, [](const selfplay_deal_in& d) {
    return d.riichi ? std::string("riichi")
                    : deal_in_stance(d) + ", fold code " + std::to_string(d.fold_reason) + ", riichi " +
                          std::to_string(d.riichi_others);
  });
  deal_in_block(o, st, "stance, discard reason (not in riichi)", 30, [](const selfplay_deal_in& d) {
    return d.riichi ? std::string("riichi") : deal_in_stance(d) + ", reason " + std::to_string(d.reason);
  });
  deal_in_block(o, st, "stance, discarder's turn", 20, [](const selfplay_deal_in& d) {
    return deal_in_stance(d) + ", turn " + std::to_string(d.turn);
  });
  return o.str();
}

// One JSON object ending in "}}". main inserts its extra fields before the last character, so they
// land in the outer object.
std::string selfplay_stats_json(const selfplay_stats& st) {
  std::ostringstream o;
  char buf[512];
  o << "{\"seats\": [";
  for (int32_t s = 0; s < SEATS; s++) {
    const selfplay_seat_stats& ss = st.seat[s];
    double f[7];
    seat_figures(ss, f);
    std::snprintf(buf, sizeof buf,
                  "%s{\"seat\": %d, \"hands\": %lld, \"win\": %.4f, \"deal_in\": %.4f, \"riichi\": %.4f, "
                  "\"call\": %.4f, \"draw\": %.4f, \"avg_win\": %.1f, \"avg_place\": %.3f, \"wins\": %lld, "
                  "\"tsumo_wins\": %lld, \"nagashi\": %lld, \"places\": [%lld, %lld, %lld, %lld], \"discards\": %lld, \"fallback\": %lld, "
                  "\"reasons\": {",
                  s == 0 ? "" : ", ", s, static_cast<long long>(ss.hands), f[0], f[1], f[2], f[3], f[4], f[5], f[6],
                  static_cast<long long>(ss.wins), static_cast<long long>(ss.tsumo_wins), static_cast<long long>(ss.nagashi),
                  static_cast<long long>(ss.places[0]), static_cast<long long>(ss.places[1]),
                  static_cast<long long>(ss.places[2]), static_cast<long long>(ss.places[3]),
                  static_cast<long long>(ss.discards), static_cast<long long>(ss.fallback));
    o << buf;
    bool first = true;
    for (const auto& [code, n] : ss.reasons) {
      o << (first ? "" : ", ") << '"' << code << "\": " << n;
      first = false;
    }
    o << "}, \"riichi_reasons\": {";
    first = true;
    for (const auto& [code, n] : ss.riichi_reasons) {
      o << (first ? "" : ", ") << '"' << code << "\": " << n;
      first = false;
    }
    o << "}}";
  }
  o << "], \"matches\": " << st.matches << ", \"hands\": " << st.hands << ", \"reference\": {";
  // Writes the reference figures with their keys, in REFERENCE's order.
  for (size_t i = 0; i < std::size(REFERENCE); i++) {
    std::snprintf(buf, sizeof buf, "%s\"%s\": %g", i == 0 ? "" : ", ", REFERENCE[i].key, REFERENCE[i].value);
    o << buf;
  }
  o << "}}";
  return o.str();
}
