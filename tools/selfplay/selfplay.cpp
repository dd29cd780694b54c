#include "tools/selfplay/selfplay.h"

#include <cstdio>
#include <random>

#include "records/data_file.h"
#include "app/frame.h"
#include "state/settings.h"
#include "app/shell.h"
#include "state/shell_state.h"
#include "core/random.h"
#include "core/tile.h"
#include "game/human.h"
#include "game/kyoku_setup.h"
#include "state/match_state.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

bool opened = false;

constexpr int32_t TOTAL_POINTS = 4 * STARTING_TEN;
constexpr int64_t MATCH_FRAME_CAP = 2'000'000;
constexpr int64_t SCENE_STALL_FRAMES = 20'000;


std::string fail(const char* what, int64_t a = 0, int64_t b = 0) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "%s (%lld, %lld) at scene %d step %d", what, static_cast<long long>(a),
                static_cast<long long>(b), scene_code, scene_step);
  return buf;
}

int32_t trunc10(int32_t v) { return v / 10 * 10; }

// ---- The chooser: what a player does with the pointer ----

struct chooser {
  std::mt19937 rng;
  bool patient = false;  // this decision is left to the time limit
  int32_t decision_scene = -1;
  int32_t decision_id = -1;
  int32_t tx = -1, ty = -1;  // where the pointer is going
  int32_t waited = 0;

  int32_t roll(int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); }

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
  static void right_click() { send(PF_EVENT_MOUSE_DOWN, mouse_x, mouse_y, PF_BUTTON_RIGHT); }

  static int32_t slot_x(int32_t i) {
    if (i < 13) return 93 + 37 * i + 19;
    const int32_t g = seat_player[SEAT_HUMAN].drawn_gap_narrow == 1 ? 37 : 52;
    return 93 + g + 111 * (4 - naki_count_of(SEAT_HUMAN)) + 19;
  }

  // Points at (x, y); the click follows on a later frame once the frame has seen the pointer,
  // as the hover of the buttons is kept by the drawing.
  bool aim(int32_t x, int32_t y, selfplay_stats* st) {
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

  bool has(int32_t b) const {
    for (int32_t v : button_list)
      if (v == b) return true;
    return false;
  }
  static int32_t index_of(int32_t b) {
    for (int32_t k = 0; k < 4; k++)
      if (button_list[k] == b) return k;
    return -1;
  }

  int32_t pick_discard() {
    const tehai& h = seat_tehai[SEAT_HUMAN];
    const player& p = seat_player[SEAT_HUMAN];
    if (p.riichi_stick != 0) return 13;
    const bool kuikae_rule = rule.kuikae == 0 && option.player_chombo == 0;
    auto allowed = [&](int32_t i) {
      return h.hai[i] != 0 && !(kuikae_rule && (h.hai[i] == p.kuikae_hai[0] || h.hai[i] == p.kuikae_hai[1]));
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

  void frame(selfplay_stats* st) {
    const int32_t code = scene_code;
    const bool own = code == SCENE_HUMAN_TURN || code == SCENE_HUMAN_RIICHI_SELECT || code == SCENE_HUMAN_KAN_SELECT;
    const bool claim = code == SCENE_HUMAN_CLAIM || code == SCENE_HUMAN_CHI_SELECT || code == SCENE_HUMAN_PON_SELECT;
    if (!own && !claim) {
      decision_scene = -1;
      if (code >= SCENE_RYUUKYOKU && code <= SCENE_CHOMBO && panel_visible == 1) click(360, 300);
      return;
    }
    if (code != decision_scene) {
      const bool was_prompt = decision_scene == SCENE_HUMAN_CLAIM || decision_scene == SCENE_HUMAN_CHI_SELECT ||
                              decision_scene == SCENE_HUMAN_PON_SELECT;
      const bool keep = claim && was_prompt;  // a choice inside the same prompt
      const bool keep_own = own && decision_scene >= SCENE_HUMAN_TURN && decision_scene <= SCENE_HUMAN_KAN_SELECT;
      if (!keep && !keep_own) begin(code, own ? option.time_limit_discard : option.time_limit_naki);
      decision_scene = code;
      tx = ty = -1;
    }
    if (scene_delay > 0) return;
    if (patient) {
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
        if (scene_step == 0) return;
        if (p.riichi_stick != 0 && button_list[0] == 0) return;  // the game throws the drawn tile
        int32_t b = 0;
        if (has(BTN_TSUMO) && (p.hint_tsumo == 1 || roll(3) == 0)) b = BTN_TSUMO;
        else if (has(BTN_RIICHI) && roll(2) == 0) b = BTN_RIICHI;
        else if (has(BTN_TURN_KAN) && roll(2) == 0) b = BTN_TURN_KAN;
        else if (has(BTN_KYUUSHU) && roll(3) == 0) b = BTN_KYUUSHU;
        if (b != 0 && panel_visible == 1) {
          int32_t x = 0;
          const int32_t w = human_turn_button_box(index_of(b), &x);
          if (w > 0 && aim(x + w / 2, 617, st)) {
            if (b == BTN_TSUMO) st->human_wins++;
            if (b == BTN_RIICHI) st->human_riichi++;
          }
          return;
        }
        if (button_list[0] != 0 && panel_visible == 1 && roll(8) == 0) {
          right_click();  // hide the panel, then a tile
          return;
        }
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
          const bool ok = code == SCENE_HUMAN_RIICHI_SELECT
                              ? riichi_candidates[i] == 1
                              : h.hai[i] != 0 && (h.hai[i] == kan_candidates[0] || h.hai[i] == kan_candidates[1] ||
                                                  h.hai[i] == kan_candidates[2]);
          if (ok) cand[n++] = i;
        }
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
        int32_t k = 4;  // pass
        if (has(BTN_RON)) k = index_of(BTN_RON);
        else if (button_list[0] != 0 && roll(3) == 0) k = roll(4);
        if (k != 4 && button_list[k] == 0) k = 4;
        if (k != 4 && button_list[k] != BTN_RON) st->human_calls++;
        if (k != 4 && button_list[k] == BTN_RON) st->human_wins++;
        int32_t x = 0;
        human_claim_button_box(k, &x);
        aim(x + 35, 617, st);
        return;
      }
      case SCENE_HUMAN_CHI_SELECT:
      case SCENE_HUMAN_PON_SELECT: {
        if (tx >= 0) {
          if (aim(tx, ty, st)) tx = ty = -1;
          return;
        }
        const tehai& h = seat_tehai[SEAT_HUMAN];
        const kawa& k = seat_kawa[current_seat];
        const int32_t t = k.count > 0 ? k.hai[k.count - 1] : 0;
        int32_t cand[13], n = 0;
        for (int32_t i = 0; i < 13; i++) {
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

// Tiles of each code in hands, melds, rivers (tiles not called away) and the wall.
void count_tiles(int32_t c[HAI_CODES], std::string* err) {
  for (int32_t t = 0; t < HAI_CODES; t++) c[t] = 0;
  auto add = [&](int32_t t, const char* where) {
    if (t == 0) return;
    if (!is_tile_code(t)) {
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
    for (int32_t i = 0; i < r.count && i < 32; i++)
      if (r.called[i] == 0) add(r.hai[i], "bad river tile");
  }
  for (const yama_hai& w : yama) add(w.hai, "bad wall tile");
}

}  // namespace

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
      if (h.aka[i] != 0 && (h.aka[i] != 1 || h.hai[i] % 10 != 5)) return fail("red flag", s, i);
    }
    for (int32_t k = 0; k < 4; k++)
      if (seat_naki[s].type[k] < NAKI_CHI || seat_naki[s].type[k] > NAKI_KAKAN_ROBBED) return fail("meld type", s, k);
  }
  // Points and sticks: the scores without their tie digits, with the sticks on the table.
  if (scene_code != SCENE_MATCH_END) {
    // A riichi stick of this hand lies on the table until the settlement adds it to kyoutaku.
    int64_t total = 1000 * static_cast<int64_t>(kyoutaku);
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
    if (total != 136 && !(total == 135 && shorts == 1 && short_code == transit_hai))
      return fail("tiles not accounted for", total, short_code);
  }
  return {};
}

bool selfplay_open(std::string* error) {
  if (opened) return true;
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

bool selfplay_match(uint32_t seed, selfplay_stats* st, std::string* error) {
  // The same settings whatever files the run-time folder holds.
  settings_reset();
  option.discard_speed = 5;
  option.show_ai_choice = static_cast<int32_t>(seed % 2);
  option.time_limit_discard = seed % 3 == 0 ? 5 : 0;
  option.time_limit_naki = seed % 3 == 0 ? 5 : 0;
  option.player_chombo = seed % 5 == 0 ? 1 : 0;
  rule.kuikae = seed % 4 == 0 ? 1 : 0;
  mj_srand(seed);
  yama_rand_state = static_cast<int32_t>(1 + seed % 65536);
  chooser ch;
  ch.rng.seed(seed * 2654435761u + 1);

  side_menu_open = 0;
  scene_code = SCENE_YAMA_BUILD;
  scene_step = 0;
  kyoku_setup(KYOKU_SETUP_NEW_MATCH);
  st->matches++;
  st->hands++;
  int32_t last_scene = scene_code;
  int64_t same_scene = 0;
  for (int64_t f = 0; f < MATCH_FRAME_CAP; f++) {
    pf_headless_advance(10);
    paint_frame();
    st->frames++;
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
    if (scene_code == SCENE_MATCH_END) return true;
    std::string err = selfplay_check_frame();
    if (!err.empty()) {
      *error = "seed " + std::to_string(seed) + ": " + err;
      return false;
    }
    ch.frame(st);
    if (scene_code == SCENE_MENU || scene_code < SCENE_DEAL) {
      *error = fail("left the match", scene_code);
      return false;
    }
  }
  *error = fail("the match did not end");
  return false;
}
