// Hands written as text, such as "123m456p789s11z": m characters 1-9, p circles 11-19,
// s bamboos 21-29, z honours 31-37 (east, south, west, north, white, green, red).
#pragma once
#include <cstdint>
#include <vector>

inline std::vector<int32_t> hand_codes(const char* text) {
  std::vector<int32_t> digits, codes;
  for (const char* p = text; *p; p++) {
    if (*p >= '0' && *p <= '9') {
      digits.push_back(*p - '0');
    } else {
      const int32_t base = *p == 'm' ? 0 : *p == 'p' ? 10 : *p == 's' ? 20 : 30;
      for (int32_t d : digits) codes.push_back(base + d);
      digits.clear();
    }
  }
  return codes;
}
