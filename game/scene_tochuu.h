// Kinds of abortive draw, held in button_hover while the abortive-draw scene shows. Nine
// terminals shares the value 4 with the human's kyuushu button, and the kinds follow the order
// of their titles on the call-out sheet.
#pragma once
#include <cstdint>

enum : int32_t {
  TOCHUU_KYUUSHU = 4,
  TOCHUU_SUUFON = 5,
  TOCHUU_SUUKAN = 6,
  TOCHUU_SUUCHA_RIICHI = 7,
  TOCHUU_SANCHAHOU = 8,
  TOCHUU_SAN_NAGASHI = 9,
};
