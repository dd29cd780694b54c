// Sizes of the 23 bitmap sheets, every rectangle the game's drawing code copies out of them,
// and the texts and figures painted into them. Shared by the painter and by its tests, so the
// pictures and the places the game reads can never drift apart.
#pragma once

#include "draw/sheet_ids.h"

#include <string>
#include <vector>

namespace sheets {

// The sheet ids are the game's own.
using ::SHEET_DIGITS, ::SHEET_BACKGROUND, ::SHEET_WHITE, ::SHEET_BOX, ::SHEET_HAI_BACK, ::SHEET_HAI_LARGE,
    ::SHEET_HAI_MEDIUM, ::SHEET_HAI_SMALL, ::SHEET_HAI_SMALL_BLUE, ::SHEET_HAI_SMALL_PINK, ::SHEET_KYOKU_GLYPHS,
    ::SHEET_NAME_PLATE, ::SHEET_NAME_PLATE_SIDE, ::SHEET_MARKERS, ::SHEET_CALLOUT, ::SHEET_RESULT, ::SHEET_TABLES,
    ::SHEET_BUTTONS, ::SHEET_BANNERS, ::SHEET_HAI_MEDIUM_GREY, ::SHEET_HAI_MEDIUM_PINK, ::SHEET_HAI_HELP,
    ::SHEET_TEN_TABLE;

constexpr int kFirstSheet = 122;
constexpr int kLastSheet = 144;
constexpr int kSheetCount = kLastSheet - kFirstSheet + 1;

struct SheetInfo {
  int id;
  int width;
  int height;
  const char* name;
};

// The sheet of resource id `id` (122-144); nullptr for any other id.
const SheetInfo* sheet_info(int id);

struct Rect {
  int x, y, w, h;
};

inline bool rect_contains(const Rect& r, int px, int py) {
  return px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h;
}

// One rectangle that some drawing code of the game copies from a sheet.
struct ReadRect {
  int sheet;
  Rect rect;
  std::string what;  // who reads it and what it shows
};

// Every rectangle read from every sheet, sheet by sheet.
const std::vector<ReadRect>& read_rects();
std::vector<ReadRect> read_rects_of(int sheet);

// The list as text, one rectangle per line: "sheet x y w h  # what".
std::string read_rects_text();

// --- Tile cells -------------------------------------------------------------------------

// A face cell of the tile grid exists for suit rows 0-2 in columns 0-9 (column 9 the red
// five) and for the honours row 3 in columns 0-6.
bool face_cell_exists(int column, int row);

// The tile code and red flag shown by a face cell.
int face_cell_tile(int column, int row);
bool face_cell_red(int column);

// --- Texts ------------------------------------------------------------------------------

// A yaku-name strip: the yaku number, where its strip lies and the name painted on it.
struct YakuStrip {
  int yaku;
  int x, y;
  const char* name;
};
const std::vector<YakuStrip>& yaku_strips();
// The strip of a yaku number; numbers without a strip share the one at (0, 0).
const YakuStrip& yaku_strip_of(int yaku);

struct LabelCell {
  Rect rect;
  const char* text;
};

// Call-out labels by call-out value 1-10 (index 0 unused).
const LabelCell& callout_label(int callout);
// Abortive-draw titles by kind 4-8 (kind 9, three nagashi, shows the image of 8).
const LabelCell& abortive_title(int kind);
constexpr int kAbortiveFirst = 4;
constexpr int kAbortiveLast = 8;
// Instruction and error banners by banner id 1-13.
const LabelCell& banner(int id);
constexpr int kBannerCount = 13;
// The four selection prompts: 0 riichi, 1 chi, 2 pon, 3 kan.
const LabelCell& selection_prompt(int which);
// Key notices 0-7.
const LabelCell& key_notice(int which);
// Captions of the tile-status modes 2-6.
const LabelCell& status_caption(int mode);

// Names on the plates and in the list of the final standings, by character id 0-39.
std::string chara_label(int chara_id);

// --- Figures ----------------------------------------------------------------------------

// A point-table cell, from the game's scoring: the payment, or 0 for a limit hand (満貫)
// and -1 for a cell that cannot occur (なし). `kind`: 0 non-dealer ron, 1 dealer ron, 2 non-dealer tsumo paid by a
// non-dealer, 3 non-dealer tsumo paid by the dealer, 4 dealer tsumo paid by each seat.
int ten_table_cell(int kind, int fu, int han);
// Limit payments for the non-dealer (dealer = 0) or the dealer (1) by limit row 0-4
// (5 han, 6-7, 8-10, 11-12, 13 and more).
int limit_payment(int dealer, int row);
// Fu of a set: kan 0 triplet / 1 kan; concealed 0/1; terminal or honour 0/1.
int set_fu(int kan, int concealed, int yaochuu);

}  // namespace sheets
