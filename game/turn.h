// Names the turn controller and the discard scene share with scenes and subsystems built
// beside them: the abortive-draw kinds, the banner and claim-button ids they set, and the
// entry points of the human's action test, the table drawing and the hover refresh (standing
// as placeholders in turn_placeholders.cpp until those are built).
#pragma once
#include <cstdint>

// Abortive-draw kind, kept in button_hover while SCENE_TOCHUU_RYUUKYOKU shows.
enum : int32_t {
  TOCHUU_KYUUSHU = 4,
  TOCHUU_SUUFON = 5,
  TOCHUU_SUUKAN = 6,
  TOCHUU_SUUCHA_RIICHI = 7,
  TOCHUU_SANCHAHOU = 8,
  TOCHUU_SAN_NAGASHI = 9,
};

// Banner over the hand: a false ron forgiven because another seat's ron comes first.
constexpr int32_t BANNER_CHOMBO_FORGIVEN = 13;

// Claim buttons of the human's prompt.
enum : int32_t { BTN_RON = 1, BTN_CHI = 2, BTN_PON = 3, BTN_CLAIM_KAN = 4 };

// One candidate of the tenpai-form chooser: record 0 is the chosen wait.
struct ai_tenpai_cand {
  int32_t slot;        // the discard; selects the wait list in ai_tenpai_machi
  int32_t machi_left;  // unseen copies of the waits
  int32_t machi_kinds;
  int32_t furiten;     // 1 = furiten
  int32_t machi_type;  // 0 other, 1 single, 2 edge, 3 closed, 4 seven pairs, 5 thirteen orphans
};
extern ai_tenpai_cand ai_tenpai_table[14];
extern int32_t ai_tenpai_machi[14][13];  // waits with slot i discarded, 0-terminated

// The human's legal actions: type 0 claims on seat's last discard, 1 the own turn, 2 robbing
// seat's kan. Fills button_list.
void human_actions_calc(int32_t type, int32_t seat);
// Recomputes what the pointer hovers after the hand changed.
void input_mouse_move();
// Draws the whole table into the board.
void draw_table();
