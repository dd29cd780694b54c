// The explanation log: per seat the lines in which the COM explains its decisions, headed by
// the seat's tag, and the layout in which the table shows one seat's log.
#pragma once
#include <cstdint>

#include "core/tile.h"

constexpr int32_t AI_EXPLAIN_LINES = 20;
// Limits are Shift-JIS byte lengths (a non-ASCII character counts 2): a line holds 256 bytes,
// so a text of 254 bytes or more is refused.
constexpr int32_t AI_EXPLAIN_LINE_SJIS = 256;
constexpr int32_t AI_EXPLAIN_TEXT_LIMIT = 254;
// The texts are kept in UTF-8, which can take up to twice the Shift-JIS length; the buffer is
// sized so that any text under the limit fits.
constexpr int32_t AI_EXPLAIN_LINE_BYTES = 2 * AI_EXPLAIN_LINE_SJIS;

// Lines are used from 0 upward without gaps; line 0 of a log in use is the seat's tag.
extern char ai_explain_log[SEATS][AI_EXPLAIN_LINES][AI_EXPLAIN_LINE_BYTES];
extern int32_t ai_explain_count[SEATS];

constexpr int32_t CHARA_IDS = 40;
// The tag of each character id: "[ PLAYER ]", "[ 下家 ]", ... "[ COM39 ]".
extern const char* const chara_tag[CHARA_IDS];

// Shift-JIS length of a UTF-8 text: 1 per ASCII byte, 2 per other character.
int32_t sjis_length(const char* text);

// Appends a line to the seat's log, after giving every seat whose log is empty its tag line.
// Nothing is added for a seat outside 0-3, a full log, a text of 254 bytes or more, an equal
// line already in the log, or while the win checker plays a trial.
void ai_explain_add(int32_t seat, const char* text);
// Empties one seat's log (the start of its turn) or all four (a new hand).
void ai_explain_clear(int32_t seat);
void ai_explain_clear_all();

// Where the table draws a seat's log: each line at (x, y), bottom-aligned so that the last
// line starts at y 564 (604 without the acceptance display), and only while the pointer is in
// the band between board rows 361 and 599.
struct ai_explain_item {
  int32_t x;
  int32_t y;
  const char* text;
};
constexpr int32_t AI_EXPLAIN_X = 120;
int32_t ai_explain_layout(int32_t seat, int32_t mouse_y, ai_explain_item out[AI_EXPLAIN_LINES]);
