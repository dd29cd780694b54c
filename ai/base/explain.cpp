/*
 * Keeps each seat's explanation log and lays it out for display. ai_explain_add first gives every
 * empty log its tag line, then appends the text to the seat's log unless it is already there or
 * the log is full. The clear functions free lines by zeroing each line's first byte, and that byte
 * is all the other functions test to tell a free line from one in use. ai_explain_layout turns the
 * lines in use of one seat into screen positions.
 */
#include "ai/base/explain.h"

#include <cstring>

#include "state/settings.h"
#include "state/match_state.h"
#include "state/checker_state.h"

char ai_explain_log[SEATS][AI_EXPLAIN_LINES][AI_EXPLAIN_LINE_BYTES];
int32_t ai_explain_count[SEATS];

const char* const chara_tag[CHARA_IDS] = {
    "[ PLAYER ]", "[ 下家 ]",   "[ 対面 ]",   "[ 上家 ]",   "[ PLAYER ]", "[ PLAYER ]", "[ PLAYER ]",
    "[ PLAYER ]", "[ 未設定 ]", "[ 未設定 ]", "[ COM10 ]",  "[ COM11 ]",  "[ COM12 ]",  "[ COM13 ]",
    "[ COM14 ]",  "[ COM15 ]",  "[ COM16 ]",  "[ COM17 ]",  "[ COM18 ]",  "[ COM19 ]",  "[ COM20 ]",
    "[ COM21 ]",  "[ COM22 ]",  "[ COM23 ]",  "[ COM24 ]",  "[ COM25 ]",  "[ COM26 ]",  "[ COM27 ]",
    "[ COM28 ]",  "[ COM29 ]",  "[ COM30 ]",  "[ COM31 ]",  "[ COM32 ]",  "[ COM33 ]",  "[ COM34 ]",
    "[ COM35 ]",  "[ COM36 ]",  "[ COM37 ]",  "[ COM38 ]",  "[ COM39 ]",
};

namespace {

// Index of the first "[ 未設定 ]" entry of chara_tag.
constexpr int32_t kUnsetTag = 8;

// A seat whose character id lies outside the table gets the "unset" tag instead of a read
// past its end.
const char* tag_of_seat(int32_t s) {
  const int32_t id = seat_player[s].chara_id;
  return chara_tag[(id >= 0 && id < CHARA_IDS) ? id : kUnsetTag];
}

void copy_line(char* line, const char* text) {
  const size_t n = std::strlen(text);
  // At most AI_EXPLAIN_LINE_BYTES - 1 bytes are copied, so the terminating zero always fits.
  const size_t len = n < static_cast<size_t>(AI_EXPLAIN_LINE_BYTES - 1) ? n : AI_EXPLAIN_LINE_BYTES - 1;
  std::memcpy(line, text, len);
  line[len] = 0;
}

}  // namespace

// Continuation bytes (10xxxxxx) add nothing, so "下家", six UTF-8 bytes, counts 4.
int32_t sjis_length(const char* text) {
  int32_t len = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) {
    if (*p < 0x80)
      len += 1;
    else if ((*p & 0xC0) != 0x80)  // the lead byte of a multi-byte character
      len += 2;
  }
  return len;
}

void ai_explain_add(int32_t seat, const char* text) {
  if (seat < 0 || seat >= SEATS || text == nullptr) return;
  if (ai_explain_count[seat] < 0 || ai_explain_count[seat] > AI_EXPLAIN_LINES - 1) return;
  if (sjis_length(text) >= AI_EXPLAIN_TEXT_LIMIT) return;
  if (agari_checker.running == 1) return;

  // Every seat with an empty log gets its tag, not only the seat being written.
  for (int32_t k = 0; k < SEATS; k++) {
    if (ai_explain_log[k][0][0] != 0) continue;
    // Keep the count in step with the lines in use, even when it drifted.
    if (ai_explain_count[k] < 0 || ai_explain_count[k] >= AI_EXPLAIN_LINES) continue;
    copy_line(ai_explain_log[k][0], tag_of_seat(k));
    ai_explain_count[k]++;
  }
  // The scan covers the tag line as well, so a text equal to the seat's tag is not added.
  for (int32_t i = 0; i < AI_EXPLAIN_LINES; i++)
    if (std::strcmp(ai_explain_log[seat][i], text) == 0) return;
  // The tag line may have filled the last free line.
  if (ai_explain_count[seat] >= AI_EXPLAIN_LINES) return;
  copy_line(ai_explain_log[seat][ai_explain_count[seat]], text);
  ai_explain_count[seat]++;
}

void ai_explain_clear(int32_t seat) {
  if (seat < 0 || seat >= SEATS) return;
  // Only the first byte is cleared; the rest of the line stays but is treated as free.
  for (int32_t i = 0; i < AI_EXPLAIN_LINES; i++) ai_explain_log[seat][i][0] = 0;
  ai_explain_count[seat] = 0;
}

void ai_explain_clear_all() {
  for (int32_t s = 0; s < SEATS; s++) ai_explain_clear(s);
}

int32_t ai_explain_layout(int32_t seat, int32_t mouse_y, ai_explain_item out[AI_EXPLAIN_LINES]) {
  if (seat < 0 || seat >= SEATS) return 0;
  if (option.show_ai_explain == 0 || agari_checker.running == 1) return 0;
  if (!(mouse_y > 360 && mouse_y < 600)) return 0;
  // Each free line moves the block down 24: with 3 lines in use and show_ukeire on, y starts at 17
  // * 24 = 408 and the lines are drawn at 516, 540 and 564.
  int32_t y = option.show_ukeire != 0 ? 0 : 40;
  for (int32_t i = 0; i < AI_EXPLAIN_LINES; i++)
    if (ai_explain_log[seat][i][0] == 0) y += 24;
  int32_t n = 0;
  for (int32_t i = 0; i < AI_EXPLAIN_LINES; i++) {
    if (ai_explain_log[seat][i][0] != 0) out[n++] = {AI_EXPLAIN_X, y + 108, ai_explain_log[seat][i]};
    y += 24;
  }
  return n;
}
