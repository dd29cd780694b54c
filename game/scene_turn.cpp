// The turn controller: all own-turn decisions of current_seat within one frame.
#include "game/scene_turn.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "ai/plan/analyze.h"
#include "ai/base/explain.h"
#include "ai/policy/policy.h"
#include "ai/reading/yomi.h"
#include "ai/rules_block/rules_block.h"
#include "state/settings.h"
#include "state/sound_requests.h"
#include "core/agari.h"
#include "core/rule_checks.h"
#include "core/score.h"
#include "core/shanten.h"
#include "core/tile.h"
#include "ai/schedule/discard_decide.h"
#include "state/match_state.h"
#include "game/turn.h"
#include "state/checker_state.h"
#include "platform/platform.h"
#include "records/seiseki.h"

namespace {

// While the agari checker runs, scene_turn writes no explanation lines, keeps the old hints and
// leaves before the nine-terminals, kan and scene-change steps.
bool checker_running() { return agari_checker.running != 0; }

// A riichi counts here once it is declared or still pending. It is used to exempt the seat from
// the standing test, to silence the plan lines and to force nine-terminals rule 17.
bool in_riichi(const player& p) { return p.riichi != 0 || p.riichi_pending != 0; }

// Both tests hold when the round wind matches and the dealer is the seat just before chiicha.
bool south_all_last() { return bakaze == BAKAZE_NAN && (oya + 1) % SEATS == chiicha; }
bool west_all_last() { return bakaze == BAKAZE_SHA && (oya + 1) % SEATS == chiicha; }

// Rounds up to the next hundred, so 1950 becomes 2000 and 2000 stays 2000.
int32_t round_up_100(int32_t x) { return x % 100 == 0 ? x : (x / 100 + 1) * 100; }

// ---- Opponent and situation lines ----

void explain_opponent(int32_t seat, int32_t o, const char* prefix) {
  const player& p = seat_player[o];
  char line[AI_EXPLAIN_LINE_BYTES];
  auto add = [&](const char* text) {
    std::snprintf(line, sizeof line, "%s %s", prefix, text);
    ai_explain_add(seat, line);
  };
  // An opponent that has given up its win gets only this line.
  if (p.agari_houki == 1) {
    add("食い替えを行ったので、アガリ放棄になっている");
    return;
  }
  // yomi_yaku picks at most one fixed line; codes not listed add nothing.
  const int32_t yaku = seat_naki[o].yomi_yaku;
  switch (yaku) {
    case 4: add("鳴いた牌から、断ヤオと確定できる"); break;
    case 7: add("鳴いた牌から、役牌と確定できる"); break;
    case 20: add("鳴いた牌から、三色同順と確定できる"); break;
    case 21: add("鳴いた牌から、一気通貫と確定できる"); break;
    case 22: add("鳴いた牌から、チャンタ系と確定できる"); break;
    case 24: add("鳴いた牌から、対々和と確定できる"); break;
    case 25: add("鳴いた牌から、三暗刻と確定できる"); break;
    case 27: add("鳴いた牌から、三色同刻と確定できる"); break;
    case 32: add("鳴いた牌から、三槓子と確定できる"); break;
    case 40: add("鳴いた牌から、染め系と確定できる"); break;
    case 99: add("鳴いた牌から、役がないと確定できる"); break;
    default: break;
  }
  // flush_suspect 1 to 3 indexes the three suit names 0 to 2. It is skipped for yomi_yaku 40,
  // which already gave its own line.
  if (yaku != 40 && p.flush_suspect >= 1 && p.flush_suspect <= 3) {
    static const char* const suit[3] = {"萬子", "筒子", "索子"};
    char text[160];
    std::snprintf(text, sizeof text, "%sから、%sで染めている可能性あり",
                  p.naki_open == 0 ? "捨て牌" : "捨て牌と鳴いた牌", suit[p.flush_suspect - 1]);
    add(text);
  }
  // Both suspicion tests need a value of 4 or more, and each adds two lines.
  if (p.tenpai_suspicion >= 4) {
    add("捨て牌から、テンパイの可能性あり");
    add("他家に通っていない牌を捨てている");
  }
  if (p.fold_suspicion >= 4) {
    add("捨て牌から、オリている可能性が高い");
    add("他家の現物やスジ牌ばかりを捨てている");
  }
}

// Reads ai_analysis, so ai_analyze must have run for this seat first, as scene_turn does.
void explain_situation(int32_t seat) {
  const player& p = seat_player[seat];
  const ai_analysis_record& a = ai_analysis;
  if (p.agari_houki == 1) {
    // A seat with chara_id 0 gets no lines but still stops here.
    if (p.chara_id != 0) {
      ai_explain_add(seat, "・食い替えをしたため、アガリ放棄になっている");
      ai_explain_add(seat, "　形式テンパイでもノーテン扱いとなる。後はひたすらオリる");
    }
    return;
  }
  // These seats get no plan lines at all.
  if (in_riichi(p) || p.naki_count > 3 || (p.ai_yaku == 23 && p.ai_yaku_sub == 1) ||
      p.ai_yaku == 70)
    return;
  // Any ai_flag from 10 to 19 ends the lines here, but only ORI and BETAORI write any.
  if (p.ai_flag / 10 == 1) {
    if (p.ai_flag == AI_FLAG_ORI) {
      ai_explain_add(seat, "・場と得点の状況からオリ。基本的に放銃しないことを優先する");
      ai_explain_add(seat, "　運よくテンパイしたら、その時に勝負するかしないかを考える");
    } else if (p.ai_flag == AI_FLAG_BETAORI) {
      ai_explain_add(seat, "・場と得点の状況から、放銃する可能性が少しでもある牌を捨てるなら");
      ai_explain_add(seat, "　テンパイを崩してでも安全な牌を捨てていく。流局ノーテンを想定");
    }
    return;
  }
  // The block_count tests do not overlap (4 or fewer, exactly 5, 6 or more); the pair-count line
  // is added independently of them.
  if (a.block_count <= 4) ai_explain_add(seat, "・5ブロック未満。受け入れ牌が多くなるように捨て牌を選ぶ");
  if (a.block_count == 5) {
    ai_explain_add(seat, "・5ブロック。受け入れ牌が多くなるように捨て牌を選ぶ");
    if (a.shanten_best >= 1) {
      bool honour_loose = false;  // an honour held 1 or 4 times
      bool honour_single = false;
      for (int32_t t = 31; t <= 37; t++) {
        // A count of 1 or 4 leaves a remainder of 1 modulo 3.
        if (a.tehai_count[t] % 3 == 1) honour_loose = true;
        if (a.tehai_count[t] == 1) honour_single = true;
      }
      if (a.shape_penchan > 0) {
        if (!honour_loose) {
          ai_explain_add(seat, "・ペンチャンなど待ちが悪い搭子がある場合、余裕があるなら");
          ai_explain_add(seat, "　中張牌を残し、両面待ちができればそれらと入れ替えていく");
        }
      } else {
        bool quiet = a.shape_single_far == 0 && !honour_single;
        for (int32_t o = 0; o < SEATS; o++) {
          if (o == seat) continue;
          const player& q = seat_player[o];
          // The line needs every opponent out of riichi, with fold_suspicion of 1 or less and at
          // most two melds.
          if (in_riichi(q) || q.fold_suspicion > 1 || q.naki_count > 2) quiet = false;
        }
        if (quiet) ai_explain_add(seat, "・5ブロックに関係する牌以外は、安全な牌を確保していく");
      }
    }
  }
  if (a.block_count >= 6) ai_explain_add(seat, "・6ブロック以上。繋がらない牌、待ちが悪い対子・搭子を捨てていく");
  if (a.toitsu_count == 3) ai_explain_add(seat, "・頭候補が3つ以上ある場合、2つまで減らした方が牌効率は良くなる");
}

}  // namespace

// Returns chosen unless it is a valid slot whose tile kuikae_forbids right after a call. The range
// check comes first, so h.hai is read only in range.
int32_t turn_human_hint_slot(int32_t chosen) {
  const player& p = seat_player[SEAT_HUMAN];
  const tehai& h = seat_tehai[SEAT_HUMAN];
  auto forbidden = [&](int32_t t) {
    return p.naki_turn == 1 && kuikae_forbids(p, t);
  };
  if (chosen < 0 || chosen >= TEHAI_SLOTS || !forbidden(h.hai[chosen])) return chosen;
  // Only the human's hint moves; the AI's decision record and every COM's choice stay as
  // they are. Among the legal tiles: fewest steps from ready after the discard, then the
  // most tiles that improve the hand, then no dora, then the least connected tile, then
  // the tile furthest right.
  const ai_analysis_record& a = ai_analysis;
  int32_t best = DISCARD_NONE;
  // The arrays compare lexicographically. For two tiles both 1 from ready, ukeire 20 beats 16; if
  // all else ties, the higher index wins.
  auto worth = [&](int32_t i) {
    const int32_t t = h.hai[i];
    return std::array<int32_t, 5>{-a.shanten_after[i], a.ukeire_after[i], -(a.dora_value[t] + h.aka[i]),
                                  -a.connect_of[i], i};
  };
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    // Empty slots and out-of-range codes are skipped, as are forbidden tiles.
    if (t <= 0 || t >= HAI_CODES || forbidden(t)) continue;
    if (best == DISCARD_NONE || worth(i) > worth(best)) best = i;
  }
  // If no legal tile exists, the original choice is returned.
  return best == DISCARD_NONE ? chosen : best;
}

// For example, honba 2, kyoutaku 1 and one stick on the table this hand give 600 + 1000 + 1000 =
// 2600.
int32_t agari_pot() {
  int32_t sticks = 0;
  for (int32_t s = 0; s < SEATS; s++) sticks += seat_player[s].riichi_stick;
  return honba * 300 + kyoutaku * 1000 + sticks * 1000;
}

// Counts suited tiles per suit (code / 10, skipping multiples of 10) and adds 3 for each meld. It
// returns 1 only when a suit totals exactly 12; 13 or 14 does not count.
int32_t agari_flush_chase(int32_t seat) {
  int32_t suit[3] = {};
  const tehai& h = seat_tehai[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (h.hai[i] > 0 && h.hai[i] < 30 && h.hai[i] % 10 != 0) suit[h.hai[i] / 10]++;
  const naki& m = seat_naki[seat];
  for (int32_t k = 0; k < 4; k++)
    if (m.hai[k] > 0 && m.hai[k] < 30) suit[m.hai[k] / 10] += 3;
  return suit[0] == 12 || suit[1] == 12 || suit[2] == 12 ? 1 : 0;
}

// Outside South-last and later winds, for the dealer, or for a seat in riichi, take passes through
// unchanged. Otherwise mine is the score plus win plus pot, compared with each opponent's score
// after paying.
int32_t agari_standing_take(int32_t seat, int32_t take, int32_t w, int32_t pot, int32_t ron_from) {
  const player& p = seat_player[seat];
  if (!(south_all_last() || bakaze >= BAKAZE_SHA) || seat == oya || in_riichi(p)) return take;
  const int64_t mine = static_cast<int64_t>(p.ten) + w + pot;
  int32_t ahead = 0;
  bool ends_match = false;
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == seat) continue;
    int64_t after;
    bool ends;
    if (ron_from < 0) {
      // On a tsumo of w = 4000 with honba 1, the dealer pays 2000 + 100 and each other seat pays
      // 1000 + 100.
      const int32_t pay = round_up_100(o == oya ? w / 2 : w / 4);
      after = static_cast<int64_t>(seat_player[o].ten) - pay - honba * 100;
      ends = after >= 30000;
    } else if (o == ron_from) {
      after = static_cast<int64_t>(seat_player[o].ten) - w - honba * 300;
      ends = after >= 30000;
    } else {
      after = seat_player[o].ten;
      ends = seat_player[o].ten >= 30000;
    }
    if (mine < after) ahead++;
    if (mine < after && ends) ends_match = true;
  }
  // In West-last, the win is declined only if all three opponents stay ahead. Elsewhere, with all
  // three ahead, it is declined when one of them would end at 30000 or more, and otherwise keeps
  // the caller's take. With fewer than three ahead, it is taken.
  if (west_all_last()) return ahead == 3 ? 0 : 1;
  if (ahead == 3) return ends_match ? 0 : take;
  return 1;
}

// Scores the complete 14-tile hand into agari_eval[4] and returns 1 when the win is taken with a
// yaku. A COM then moves straight to SCENE_AGARI; the human gets only hint_tsumo.
int32_t turn_tsumo_test(int32_t seat) {
  player& p = seat_player[seat];
  if (p.naki_turn != 0 || p.agari_houki != 0) return 0;
  shanten_calc(seat);
  if (shanten_normal != -1 && shanten_chiitoi != -1 && shanten_kokushi != -1) return 0;
  const tehai& h = seat_tehai[seat];
  agari.winner = seat;
  agari.tsumo = 1;
  agari_later = 0;
  chankan = 0;
  agari_decompose(seat);
  agari_score(seat, 1, h.hai[13], h.aka[13]);

  int32_t take = 1;
  int32_t flush_chase = 0;
  // A one-han win with 12 tiles of one suit is declined, unless the override below applies.
  if (agari_eval[4].han == 1 && agari_flush_chase(seat)) {
    take = 0;
    flush_chase = 1;
  }
  take = agari_standing_take(seat, take, agari_eval[4].ten, agari_pot(), -1);
  // The dealer, a riichi, or the first uninterrupted draw with an empty river always takes the
  // win.
  if (seat == oya || in_riichi(p) || (kyoku_interrupted == 0 && seat_kawa[seat].count == 0))
    take = 1;
  if (take == 0 && flush_chase == 1)
    ai_explain_add(seat, "・和了しても1翻なので、和了せずに清一色(満貫以上)を狙っていく");
  if (take == 1 && agari_eval[4].has_yaku == 1) {
    p.hint_tsumo = 1;
    if (seat != SEAT_HUMAN) {
      scene_code = SCENE_AGARI;
      scene_step = 0;
      panel_visible = 1;
      match_over = match_end_check(1);
    }
    return 1;
  }
  return 0;
}

// Applies only with the rule on, the hand uninterrupted and the seat's river empty. It needs
// exactly nine distinct kinds from the thirteen listed.
int32_t turn_kyuushu_decide(int32_t seat) {
  if (rule.kyuushu_kyuuhai != 1 || kyoku_interrupted != 0 || seat_kawa[seat].count != 0) return 0;
  static const int32_t kinds[13] = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};
  const player& p = seat_player[seat];
  const ai_analysis_record& a = ai_analysis;
  int32_t c[HAI_CODES];
  tehai_counts(seat, c);
  int32_t held = 0;
  for (int32_t t : kinds) held += c[t] > 0 ? 1 : 0;
  if (held != 9) return 0;

  const int32_t ten = p.ten;
  const bool dealer = seat == oya;
  // Starts at 1, and each numbered rule overwrites decide in order, so later rules win. Rule 6 can
  // restore 1 after the score rules, and rule 17 has the last word.
  int32_t decide = 1;
  // 1. Honours.
  int32_t h = 0;
  for (int32_t t = 31; t <= 37; t++) h += c[t] > 0 ? 1 : 0;
  if (h == 7) decide = 0;
  if (bakaze == BAKAZE_TON && !dealer && h >= 6) decide = 0;
  // 2-5. Scores.
  bool all_far_above = true, some_far_above = false, some_24000 = false, last = true;
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == seat) continue;
    const int32_t x = seat_player[o].ten;
    if (!(x > ten + 12000)) all_far_above = false;
    if (x > ten + 32000) some_far_above = true;
    if (x >= ten + 24000) some_24000 = true;
    if (!(x >= ten)) last = false;
  }
  // For example, at 8000 points with every opponent above 20000, the abort is turned down.
  if (ten < 10000 && all_far_above) decide = 0;
  if (some_far_above) decide = 0;
  if (!dealer && some_24000 && last) decide = 0;
  if (dealer && ten >= 50000) decide = 0;
  // 6. A missing kind already visible twice.
  for (int32_t t : kinds)
    if (c[t] == 0 && seen_public[t] >= 2) decide = 1;
  // 7.
  if (a.shanten_chiitoi == 1) decide = 0;
  // 8. Value tiles.
  if (a.shanten_best <= 3) {
    // The seat wind, the round wind and the three codes 35 to 37.
    const int32_t value[5] = {seat_wind_hai(seat), round_wind_hai(), 35, 36, 37};
    for (int32_t t : value) {
      if (c[t] >= 3) decide = 1;
      if (c[t] == 2 && seen_public[t] == 0) decide = 1;
    }
  }
  // 9. Dragons.
  for (int32_t third = 37; third >= 35; third--) {
    bool pairs = true;
    for (int32_t t = 35; t <= 37; t++)
      if (t != third && !(c[t] >= 2 && seen_public[t] <= 1)) pairs = false;
    if (pairs && c[third] >= 1 && seen_public[third] == 0) decide = 0;
  }
  if (c[35] + c[36] + c[37] >= 6 && seen_public[35] <= 1 && seen_public[36] <= 1 &&
      seen_public[37] <= 1)
    decide = 0;
  // 10. Winds.
  int32_t wind_pairs = 0;
  bool winds_unseen = true;
  for (int32_t t = 31; t <= 34; t++) {
    if (c[t] >= 2 && seen_public[t] < 2) wind_pairs++;
    if (seen_public[t] > 1) winds_unseen = false;
  }
  if (wind_pairs >= 3 && winds_unseen) decide = 0;
  // 11. Honour pairs.
  int32_t honour_pairs = 0;
  for (int32_t t = 31; t <= 37; t++)
    if (c[t] >= 2 && seen_public[t] < 2) honour_pairs++;
  if (honour_pairs >= 4) decide = 0;
  // 12. Terminal and honour pairs.
  int32_t kind_pairs = 0;
  for (int32_t t : kinds)
    if (c[t] >= 2 && seen_public[t] < 2) kind_pairs++;
  if (kind_pairs >= 4) decide = 0;
  // 13.
  if (h == 7) decide = 0;
  // 14-16. A hand worth playing.
  if (p.ai_yaku != 0 && p.ai_yaku != AI_YAKU_YAKUHAI) {
    decide = 0;
    ai_explain_add(seat, "・何かの役が狙える。九種九牌で流さず、和了を目指す");
  }
  if (a.yakuhai_sets >= 1 && a.dora_own >= 3) {
    bool dora_pair = false;
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (c[t] >= 2 && a.dora_value[t] > 0) dora_pair = true;
    if (dora_pair) {
      decide = 0;
      ai_explain_add(seat, "・役牌の暗刻とドラ3枚以上、九種九牌で流さず、和了を目指す");
    }
  }
  if (a.shanten_chiitoi == 1) {
    decide = 0;
    ai_explain_add(seat, "・七対子、イーシャンテン。九種九牌で流さず、七対子を狙う");
  }
  // 17. Someone else declared riichi: abort whatever the hand.
  for (int32_t o = 0; o < SEATS; o++)
    if (o != seat && in_riichi(seat_player[o])) decide = 1;
  // 1 means abort (or hint the abort), 0 means play on.
  return decide;
}

// Per frame, a delay frame only ticks the table. Otherwise the order is: reset hints and
// explanations, test the tsumo, take the riichi-COM shortcut, analyse and decide the discard, set
// the nine-terminals and kan hints, then pick the next scene.
void scene_turn() {
  if (scene_delay > 0) {
    scene_delay--;
    table_frame();
    return;
  }
  const int32_t seat = current_seat;
  // An out-of-range seat returns without even a table frame.
  if (seat < 0 || seat >= SEATS) return;
  player& p = seat_player[seat];
  tehai& h = seat_tehai[seat];
  const bool com = seat != SEAT_HUMAN;

  if (!checker_running()) {
    ai_explain_clear(seat);
    p.hint_tsumo = p.hint_riichi = p.hint_kan = p.hint_kyuushu = 0;
    explain_opponent(seat, (seat + 3) % SEATS, "[上家]");
    explain_opponent(seat, (seat + 2) % SEATS, "[対面]");
    explain_opponent(seat, (seat + 1) % SEATS, "[下家]");
  }

  const int32_t tsumo = turn_tsumo_test(seat);
  // A COM's taken tsumo has already switched the scene.
  if (tsumo && com) return;

  // A COM in riichi only asks for a kan of its draw and discards it.
  if (com && p.riichi_stick == 1) {
    // The draw is the discard. A kan replaces SCENE_DISCARD with SCENE_KAN after a 20-frame delay.
    h.discard_slot = 13;
    scene_code = SCENE_DISCARD;
    scene_step = 0;
    if (ai_kan_decide(seat, 1) == 1) {
      p.callout = CALLOUT_KAN;
      p.callout_frames = CALLOUT_FRAMES;
      scene_delay = 20;
      scene_code = SCENE_KAN;
      scene_step = 0;
    }
    if (!checker_running()) table_frame();
    return;
  }

  // The call evaluation is cleared, so the analysis treats this as an own-turn hand.
  ai_naki_eval = 0;
  ai_naki_hai = 0;
  ai_analyze(seat, 0);
  explain_situation(seat);
  seiseki_tenpai_progress(seat, ai_analysis.shanten_best);

  ai_discard_decide(seat);
  ai_rule_500_decision_lines(seat);

  // The checker stops here with scene_code unchanged.
  if (checker_running()) return;

  // The nine-terminals hint needs no tsumo or riichi hint; a kan hint also clears the riichi hint.
  if (turn_kyuushu_decide(seat) == 1 && p.hint_tsumo == 0 && p.hint_riichi == 0)
    p.hint_kyuushu = 1;
  if (p.hint_tsumo == 0 && p.hint_kyuushu == 0 && ai_kan_decide(seat, 0) == 1) {
    p.hint_riichi = 0;
    p.hint_kan = 1;
  }

  scene_code = SCENE_DISCARD;
  scene_step = 0;
  if (!com) {
    // No hint slot while a tsumo is on offer; the human's choice then comes from SCENE_HUMAN_TURN.
    ai_hint_slot = tsumo ? DISCARD_NONE : turn_human_hint_slot(h.discard_slot);
    scene_code = SCENE_HUMAN_TURN;
    scene_step = 0;
    decision_start_clock = static_cast<int32_t>(pf_clock_ms());
    match_mouse_move();
    human_actions_calc(1, 0);
    yomi_count_visible();
    yomi_update();
    table_frame();
    return;
  }
  // A COM that would abort shows its hand and enters the abortive-draw scene.
  if (p.hint_kyuushu == 1) {
    scene_code = SCENE_TOCHUU_RYUUKYOKU;
    scene_step = 0;
    panel_visible = 1;
    button_hover = TOCHUU_KYUUSHU;
    p.tehai_shown = 1;
    se_request[SE_OPEN] = 1;
    table_frame();
    return;
  }
  // The kan decision is asked again here. A kan drops any pending riichi.
  if (ai_kan_decide(seat, 0) == 1) {
    p.riichi_pending = 0;
    p.callout = CALLOUT_KAN;
    p.callout_frames = CALLOUT_FRAMES;
    scene_delay = 20;
    scene_code = SCENE_KAN;
    scene_step = 0;
  }
  table_frame();
}
