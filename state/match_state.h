// Match state records: players, rivers, the wall, round state, the win being settled,
// final standings and the scene variables of the frame-by-frame state machine.
#pragma once
#include <cstdint>

#include "state/tiles.h"

// CALLOUT_NONE is 0, the value each zeroed field takes after match_state_reset.
enum : int32_t {
  CALLOUT_NONE = 0,
  CALLOUT_RON = 1,
  CALLOUT_PON = 2,
  CALLOUT_CHI = 3,
  CALLOUT_KAN = 4,
  CALLOUT_TSUMO = 5,
  CALLOUT_RIICHI = 6,
  CALLOUT_NOTEN = 7,
  CALLOUT_TENPAI = 8,
  CALLOUT_PAO = 9,
  CALLOUT_NAGASHI = 10,
};
constexpr int32_t CALLOUT_FRAMES = 28;

enum : int32_t {
  CLAIM_NONE = 0,
  CLAIM_RON = 1,
  CLAIM_CHI = 2,
  CLAIM_PON = 3,
  CLAIM_KAN = 4,
  CLAIM_NAGASHI = 5,
};

enum : int32_t { BAKAZE_TON = 0, BAKAZE_NAN = 1, BAKAZE_SHA = 2 };

// Abortive-draw kinds, kept in button_hover while SCENE_TOCHUU_RYUUKYOKU shows.
enum : int32_t {
  // These kinds share button_hover with the button codes and are read as draw kinds only while
  // that scene shows.
  TOCHUU_KYUUSHU = 4,        // nine terminals
  TOCHUU_SUUFON = 5,         // four winds
  TOCHUU_SUUKAN = 6,         // four kans
  TOCHUU_SUUCHA_RIICHI = 7,  // four riichi
  TOCHUU_SANCHAHOU = 8,      // triple ron
  TOCHUU_SAN_NAGASHI = 9,    // three nagashi (shown with the triple-ron title)
};

// Banners over the human's hand (banner_id).
enum : int32_t {
  BANNER_NONE = 0,
  BANNER_NO_YAKU = 1,
  BANNER_FURITEN = 2,
  BANNER_DOUJUN = 3,
  BANNER_SAKIZUKE = 4,
  BANNER_NIHAN = 5,
  BANNER_KUIKAE_CHI = 6,
  BANNER_KUIKAE_DISCARD = 7,
  BANNER_KAN_MACHI = 8,
  BANNER_KUIKAE_HOUKI = 9,
  BANNER_CHOMBO_FURITEN = 10,
  BANNER_CHOMBO_NO_YAKU = 11,
  BANNER_CHOMBO_NIHAN = 12,
  BANNER_CHOMBO_FORGIVEN = 13,
};
// Must equal the highest banner code above, 13; adding a banner means changing both.
constexpr int32_t BANNER_LAST = 13;

// Buttons of the human's own turn and of the claim prompt (button_list, button_hover).
enum : int32_t { BTN_TSUMO = 1, BTN_RIICHI = 2, BTN_TURN_KAN = 3, BTN_KYUUSHU = 4 };
// The claim buttons reuse values 1-4 of the turn buttons, so a button_list entry is read against
// the prompt that offered it; no button can be 0, since 0 ends the list.
enum : int32_t { BTN_RON = 1, BTN_CHI = 2, BTN_PON = 3, BTN_CLAIM_KAN = 4, BTN_PASS = 5 };

// Scene codes: 0-500 menus and settings, 1000-1800 a match, 2000-2900 statistics,
// 3000-3300 help, 4000 the win checker.
enum : int32_t {
  SCENE_TITLE = 0,
  SCENE_DATA_BUILD = 10,
  SCENE_MENU = 100,
  SCENE_RULE = 300,
  SCENE_YAKU_ONOFF = 400,
  SCENE_OPTION = 500,
  SCENE_DEAL = 1000,
  SCENE_YAMA_BUILD = 1010,
  SCENE_DRAW = 1100,
  SCENE_KAN = 1110,
  SCENE_TURN = 1200,
  SCENE_HUMAN_TURN = 1210,
  SCENE_HUMAN_RIICHI_SELECT = 1220,
  SCENE_HUMAN_KAN_SELECT = 1230,
  SCENE_DISCARD = 1300,
  SCENE_HUMAN_CLAIM = 1410,
  SCENE_HUMAN_CHI_SELECT = 1420,
  SCENE_HUMAN_PON_SELECT = 1430,
  SCENE_RYUUKYOKU = 1700,
  SCENE_TOCHUU_RYUUKYOKU = 1710,
  SCENE_AGARI = 1720,
  SCENE_CHOMBO = 1730,
  SCENE_MATCH_END = 1800,
  SCENE_SEISEKI_MATCH = 2000,
  SCENE_SEISEKI_RIICHI = 2100,
  SCENE_SEISEKI_TENPAI = 2200,
  SCENE_SEISEKI_HAIPAI = 2300,
  SCENE_SEISEKI_YAKU1 = 2500,
  SCENE_SEISEKI_YAKU2 = 2510,
  SCENE_SEISEKI_LOCAL_YAKU = 2520,
  SCENE_SEISEKI_HAN_OYA = 2600,
  SCENE_SEISEKI_HAN_KO = 2610,
  SCENE_SEISEKI_DORA = 2620,
  SCENE_SEISEKI_DELETE = 2900,
  SCENE_YAKU_INDEX = 3000,
  SCENE_LOCAL_YAKU_INDEX = 3010,
  // Example: yaku 12 shows as 3112. Yaku numbers must stay below 100 to keep clear of
  // SCENE_RULE_HELP.
  SCENE_YAKU_HELP = 3100,  // + yaku number
  // Nine codes; help_page holds the open topic only on 3202-3204.
  SCENE_RULE_HELP = 3200,  // 3200-3208
  SCENE_GLOSSARY = 3300,
  SCENE_AGARI_CHECKER = 4000,
};

// Per-seat record of 64 int32 fields, each trailing number being the field's int index; the
// static_assert fixes the size, so adding a field fails the build unless another is removed.
struct player {
  // Index into the seiseki records; the recording code skips any seat whose id is outside 0 to
  // SEISEKI_CHARAS - 1.
  int32_t chara_id;               // 0
  int32_t ten;                    // 1
  int32_t ten_delta;              // 2
  int32_t agari_streak;           // 3
  int32_t riichi_stick;           // 4
  // The recording code counts a riichi only when this is exactly 1.
  int32_t riichi;                 // 5
  int32_t riichi_pending;         // 6
  int32_t ippatsu;                // 7
  int32_t riichi_shown;           // 8
  int32_t riichi_ji_discard;      // 9
  // Above 0 marks an open hand: the records count it as naki, and its dora han come from the yaku
  // table's open column.
  int32_t naki_open;              // 10
  int32_t naki_count;             // 11
  int32_t first_naki_turn;        // 12
  int32_t drawn_gap_narrow;       // 13
  int32_t tenpai_suspicion;       // 14
  int32_t fold_suspicion;         // 15
  int32_t safe_discard_run;       // 16
  int32_t tehai_shown;            // 17
  int32_t tehai_down;             // 18
  int32_t ryuukyoku_tenpai;       // 19
  int32_t callout;                // 20
  int32_t callout_frames;         // 21
  int32_t claim;                  // 22
  int32_t claim_variant;          // 23
  int32_t claim_aka;              // 24
  int32_t naki_turn;              // 25
  int32_t spare;                  // 26
  int32_t kuikae_hai[2];          // 27-28
  int32_t ai_flag;                // 29
  int32_t ai_yaku;                // 30
  int32_t ai_yaku_sub;            // 31
  int32_t ai_reason;              // 32
  int32_t ai_reason_sub;          // 33
  int32_t ai_claim_reason;        // 34
  int32_t ai_claim_reason_sub;    // 35
  int32_t ai_keep_id;             // 36
  int32_t ai_keep_sub;            // 37
  int32_t ai_agari_first;         // 38
  int32_t ai_agari_first_reason;  // 39
  int32_t ai_claim_block;         // 40
  int32_t flush_suspect;          // 41
  int32_t ai_fold_reason;         // 42
  int32_t ai_riichi_reason;       // 43
  int32_t ai_threat_mark;         // 44
  // Added to the tenpai turn total only when tenpai_reached is 1.
  int32_t first_tenpai_turn;      // 45
  int32_t tenpai_reached;         // 46
  int32_t ai_toitsu_count;        // 47
  int32_t ai_block_count;         // 48
  int32_t ai_block_raw;           // 49
  int32_t ai_nagashi_aim;         // 50
  // A value of 1 adds to chombo_naki_count once per hand.
  int32_t agari_houki;            // 51
  int32_t chombo_pending;         // 52
  int32_t chombo_ron;             // 53
  int32_t chombo_reason;          // 54
  int32_t ai_risk;                // 55
  int32_t hint_tsumo;             // 56
  int32_t hint_riichi;            // 57
  int32_t hint_kan;               // 58
  int32_t hint_kyuushu;           // 59
  int32_t hint_ron;               // 60
  int32_t hint_chi;               // 61
  int32_t hint_pon;               // 62
  int32_t hint_minkan;            // 63
};
static_assert(sizeof(player) == 64 * 4);

// Per-seat river: eight parallel 32-slot rows indexed by discard order, then count, the number of
// discards; a win's turn is recorded as count + 1.
struct kawa {
  int32_t hai[32];
  int32_t aka[32];
  int32_t furiten_hai[32];
  int32_t called[32];
  int32_t riichi[32];
  int32_t tsumogiri[32];
  int32_t ron_mark[32];
  int32_t slide[32];
  int32_t count;
  int32_t sort_delay;
};
static_assert(sizeof(kawa) == 258 * 4);

struct yama_hai {
  int32_t hai;
  int32_t aka;
};
static_assert(sizeof(yama_hai) == 8);
// The full 136-tile set, one yama_hai per tile, used by both yama and yama_src.
constexpr int32_t YAMA_TILES = 136;

// The win being settled: winner and houjuu_seat are seat numbers, and houjuu_seat is read only
// when tsumo is 0.
struct agari_result {
  int32_t won[4];
  int32_t winner;
  int32_t houjuu_seat;
  int32_t hai;
  int32_t tsumo;
  int32_t open;
  int32_t machi_kind;  // 1 single, 2 edge, 3 closed, 0 none
};
static_assert(sizeof(agari_result) == 10 * 4);

// One row of the final table. Rows are in place order, so row 0 is first place and the recording
// adds 1 to rank_count[row].
struct standing {
  int32_t chara_id;
  int32_t ten;
  int32_t points;
};
static_assert(sizeof(standing) == 3 * 4);

extern player seat_player[SEATS];
extern kawa seat_kawa[SEATS];
extern yama_hai yama[YAMA_TILES];
extern yama_hai yama_src[YAMA_TILES];
extern agari_result agari;
extern standing final_standings[SEATS];

// Round state.
extern int32_t bakaze;  // round wind: BAKAZE_TON .. BAKAZE_SHA
// The records compare each seat to this to choose the dealer (0) or non-dealer (1) column.
extern int32_t oya;     // dealer seat
extern int32_t chiicha;
extern int32_t honba;
extern int32_t kyoutaku;
extern int32_t dora_count;
extern int32_t ura_dora_count;
extern int32_t kan_count;
extern int32_t kan_is_ankan;
extern int32_t kyoku_interrupted;
extern int32_t match_over;
extern int32_t yama_pos;
extern int32_t yama_break_seat;
extern int32_t yama_break;
extern int32_t dice[4];
extern int32_t dice_face[2];
extern int32_t dice_rot[2];
extern int32_t deal_step;
extern int32_t yama_turn_offset;
extern int32_t current_seat;
extern int32_t transit_hai;
extern int32_t transit_aka;
extern int32_t tenpai_order;
// Per seat; the win record treats any value outside RIICHI_MACHI_TANKI to RIICHI_MACHI_OTHER as
// OTHER.
extern int32_t riichi_machi_shape[4];
// 0 at a hand's first settlement and nonzero at each later settlement of the same hand, so
// per-hand counts are taken only at 0.
extern int32_t agari_later;
extern int32_t oya_agari;
extern int32_t first_ron_winner;
extern int32_t chankan;
extern int32_t kan_hai;
extern int32_t kan_aka;
extern int32_t kan_is_kakan;
extern int32_t ankan_robbable;
extern int32_t rinshan;
extern int32_t riichi_jihai_tanki_rare[4];

// Scene variables.
extern int32_t scene_code;
extern int32_t scene_step;
extern int32_t scene_delay;
extern int32_t scene_return;
extern int32_t panel_visible;
extern int32_t button_list[4];  // offered buttons in order, 0 = end of list
extern int32_t button_hover;
extern int32_t banner_id;
extern int32_t banner_frames;

// Interaction state of the human's turn and prompts.
extern int32_t riichi_candidates[14];
extern int32_t kan_candidates[3];
extern int32_t chi_partner[4];
extern int32_t chi_first_slot;
extern int32_t ai_hint_slot;
extern int32_t ai_hint_claim;
extern int32_t ai_hint_claim_variant;
extern int32_t ai_hint_claim_hai;
extern int32_t decision_start_clock;  // monotonic ms when the human's current decision began
extern int32_t side_menu_open;

// Resets every match record to its zero state (for tests).
void match_state_reset();
