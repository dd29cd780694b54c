/*
 * Describes where each picture lies on the game's bitmap sheets and builds the full list of
 * rectangles the game copies out of them, each with a label saying who reads it and what it shows.
 * kSheetTable gives each sheet's size by id, and build_read_rects assembles the list from fixed
 * grids and label tables. read_rects caches that list, read_rects_of filters it by sheet, and
 * read_rects_text prints it for the --regions output. The label accessors return a shared empty
 * cell for any index outside their table. The scoring helpers at the end compute the figures shown
 * on the point-table help pages, with payments delegated to payments_from_base.
 */
#include "tools/painter/sheet_layout.h"

#include "core/score.h"

#include <cstdio>
#include <sstream>

namespace sheets {

namespace {

// Row i describes sheet kFirstSheet + i, so sheet_info finds a row by subtraction and the rows
// must stay in id order. Each row gives width and height in pixels.
const SheetInfo kSheetTable[kSheetCount] = {
    {SHEET_DIGITS, 190, 40, "SHEET_DIGITS"},
    {SHEET_BACKGROUND, 90, 160, "SHEET_BACKGROUND"},
    {SHEET_WHITE, 80, 80, "SHEET_WHITE"},
    {SHEET_BOX, 120, 60, "SHEET_BOX"},
    {SHEET_HAI_BACK, 100, 100, "SHEET_HAI_BACK"},
    {SHEET_HAI_LARGE, 380, 500, "SHEET_HAI_LARGE"},
    {SHEET_HAI_MEDIUM, 640, 450, "SHEET_HAI_MEDIUM"},
    {SHEET_HAI_SMALL, 640, 320, "SHEET_HAI_SMALL"},
    {SHEET_HAI_SMALL_BLUE, 640, 320, "SHEET_HAI_SMALL_BLUE"},
    {SHEET_HAI_SMALL_PINK, 640, 320, "SHEET_HAI_SMALL_PINK"},
    {SHEET_KYOKU_GLYPHS, 200, 100, "SHEET_KYOKU_GLYPHS"},
    {SHEET_NAME_PLATE, 320, 400, "SHEET_NAME_PLATE"},
    {SHEET_NAME_PLATE_SIDE, 400, 320, "SHEET_NAME_PLATE_SIDE"},
    {SHEET_MARKERS, 160, 270, "SHEET_MARKERS"},
    {SHEET_CALLOUT, 580, 330, "SHEET_CALLOUT"},
    {SHEET_RESULT, 510, 480, "SHEET_RESULT"},
    {SHEET_TABLES, 650, 240, "SHEET_TABLES"},
    {SHEET_BUTTONS, 310, 160, "SHEET_BUTTONS"},
    {SHEET_BANNERS, 470, 510, "SHEET_BANNERS"},
    {SHEET_HAI_MEDIUM_GREY, 640, 450, "SHEET_HAI_MEDIUM_GREY"},
    {SHEET_HAI_MEDIUM_PINK, 640, 450, "SHEET_HAI_MEDIUM_PINK"},
    {SHEET_HAI_HELP, 320, 210, "SHEET_HAI_HELP"},
    {SHEET_TEN_TABLE, 590, 490, "SHEET_TEN_TABLE"},
};

// Indexed by tile number, where 10 times the suit plus the rank gives the number. Slots 0, 10, 20
// and 30 are empty gaps, so ranks 1 to 9 sit at offsets 1 to 9 and the honours at 31 to 37.
const char* const kTileNames[38] = {
    "",     "1萬", "2萬", "3萬", "4萬", "5萬", "6萬", "7萬", "8萬", "9萬",
    "",     "1筒", "2筒", "3筒", "4筒", "5筒", "6筒", "7筒", "8筒", "9筒",
    "",     "1索", "2索", "3索", "4索", "5索", "6索", "7索", "8索", "9索",
    "",     "東",  "南",  "西",  "北",  "白",  "發",  "中"};

// Example: column 9, row 1 gives tile 15, "5筒", which becomes "赤5筒".
std::string cell_name(int column, int row) {
  int t = face_cell_tile(column, row);
  std::string s = kTileNames[t];
  if (face_cell_red(column)) s = "赤" + s;
  return s;
}

void add(std::vector<ReadRect>& v, int sheet, int x, int y, int w, int h, std::string what) {
  v.push_back({sheet, {x, y, w, h}, std::move(what)});
}

// The reads of a medium face sheet (plain, grey or pink), in every orientation.
void add_medium_faces(std::vector<ReadRect>& v, int sheet, const char* user) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 10; ++c) {
      if (!face_cell_exists(c, r)) continue;
      std::string n = cell_name(c, r);
      add(v, sheet, 32 * c, 52 * r, 32, 52, std::string(user) + ": " + n + " upright, bottom seat");
      add(v, sheet, 32 * c, 208 + 52 * r, 32, 52, std::string(user) + ": " + n + " upside down, top seat");
      add(v, sheet, 320 + 39 * r, 45 * c, 39, 45, std::string(user) + ": " + n + " turned for the right seat");
      add(v, sheet, 476 + 39 * r, 45 * c, 39, 45, std::string(user) + ": " + n + " turned for the left seat");
      // Only the plain medium sheet is also read cut to its top 38 rows, for the revealed dora.
      if (sheet == SHEET_HAI_MEDIUM) {
        add(v, sheet, 32 * c, 52 * r, 32, 38, "revealed dora beside its ura: " + n + " upright, cut face");
        add(v, sheet, 32 * c, 208 + 52 * r, 32, 38, "revealed ura dora on the top side: " + n + " upside down, cut face");
      }
    }
}

// The reads of a small face sheet: the open wall, the tile-status panel and the win checker.
void add_small_faces(std::vector<ReadRect>& v, int sheet, const char* user) {
  // Rows step by 40 but each read is 39 high. Upside-down faces start at y 161, and the turned
  // copies start at x 320 and x 481 with a step of 40. Example, c 0, r 3: (0, 120), (0, 281),
  // (440, 0), (601, 0).
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 10; ++c) {
      if (!face_cell_exists(c, r)) continue;
      std::string n = cell_name(c, r);
      add(v, sheet, 32 * c, 40 * r, 32, 39, std::string(user) + ": " + n + " upright");
      add(v, sheet, 32 * c, 161 + 40 * r, 32, 39, std::string(user) + ": " + n + " upside down");
      add(v, sheet, 320 + 40 * r, 32 * c, 39, 32, std::string(user) + ": " + n + " turned for the right seat");
      add(v, sheet, 481 + 40 * r, 32 * c, 39, 32, std::string(user) + ": " + n + " turned for the left seat");
    }
}

// Records are added in the order that read_rects_text prints them, and that printer starts a new
// heading whenever the sheet changes. For that reason the grey and pink medium sheets (141, 142)
// are added straight after 128 rather than in id order.
std::vector<ReadRect> build_read_rects() {
  std::vector<ReadRect> v;
  // snprintf cuts any label longer than 159 bytes.
  char buf[160];

  // 122: digits.
  for (int k = 0; k < 10; ++k) {
    std::snprintf(buf, sizeof buf, "fixed-width numbers: small digit %d", k);
    add(v, SHEET_DIGITS, 10 * k, 0, 10, 15, buf);
  }
  add(v, SHEET_DIGITS, 100, 0, 10, 15, "fixed-width numbers: small minus sign");
  add(v, SHEET_DIGITS, 110, 0, 4, 15, "win checker results: decimal point");
  // The two halves are the same 49 × 19 area shifted down by one row.
  add(v, SHEET_DIGITS, 0, 20, 49, 19, "time-limit display: upper half of the frame");
  add(v, SHEET_DIGITS, 0, 21, 49, 19, "time-limit display: lower half of the frame");
  for (int d = 0; d < 10; ++d) {
    std::snprintf(buf, sizeof buf, "time-limit display: large digit %d", d);
    // Example: digit 9 lies at x 158 to 169.
    add(v, SHEET_DIGITS, 50 + 12 * d, 20, 12, 20, buf);
  }

  // 123: table background and the shadow strip, read at every size a shadow takes.
  add(v, SHEET_BACKGROUND, 0, 0, 72, 72, "table background: plain dark green");
  add(v, SHEET_BACKGROUND, 0, 80, 72, 72, "table background: textured mat");
  // Every shadow size is a crop taken from the top-left of one strip at x 80. The widest crop is
  // 10 and the tallest is 46, so all of them fit inside the 90 × 160 sheet.
  const int shadow_sizes[][2] = {{8, 38}, {2, 38}, {8, 31}, {2, 31}, {10, 18},
                                 {10, 46}, {8, 16}, {6, 20}, {3, 39}};
  for (auto& s : shadow_sizes) {
    std::snprintf(buf, sizeof buf, "tile, dice and marker shadows: strip %d x %d", s[0], s[1]);
    add(v, SHEET_BACKGROUND, 80, 0, s[0], s[1], buf);
  }

  // 124: white block.
  add(v, SHEET_WHITE, 0, 0, 72, 72, "white block behind the help, delete, checker and data screens");

  // 125: framed box pieces.
  const char* const kEdge[3] = {"first", "middle", "last"};
  // Each style is a 3 × 3 grid of 20-pixel cells, and the black style sits 60 to the right, which
  // fills the 120-wide sheet.
  for (int style = 0; style < 2; ++style)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        std::snprintf(buf, sizeof buf, "framed box, %s style: %s row, %s column",
                      style == 0 ? "white" : "black", kEdge[i], kEdge[j]);
        add(v, SHEET_BOX, style * 60 + 20 * j, 20 * i, 20, 20, buf);
      }

  // 126: backs.
  add(v, SHEET_HAI_BACK, 0, 0, 32, 52, "top seat's concealed hand: standing tile seen from its back");
  add(v, SHEET_HAI_BACK, 32, 0, 32, 52, "wall stacks and closed kans: lying back");
  add(v, SHEET_HAI_BACK, 0, 52, 39, 45, "side walls and closed kans of the side seats: lying back turned");
  add(v, SHEET_HAI_BACK, 64, 0, 17, 58, "left seat's concealed hand: standing tile seen from the side");
  add(v, SHEET_HAI_BACK, 81, 0, 17, 58, "right seat's concealed hand: standing tile seen from the side");

  // 127: large faces of the human's hand.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 10; ++c) {
      if (!face_cell_exists(c, r)) continue;
      // The second rendering starts at y 248, which is 4 × 62, directly under the standing block.
      add(v, SHEET_HAI_LARGE, 38 * c, 62 * r, 38, 62, "human's hand: " + cell_name(c, r) + " standing");
      add(v, SHEET_HAI_LARGE, 38 * c, 248 + 62 * r, 38, 62,
          "human's hand: " + cell_name(c, r) + " shown or picked (second rendering)");
    }

  // 128, 141, 142: medium faces.
  add_medium_faces(v, SHEET_HAI_MEDIUM, "hands, melds, rivers, dora and help melds");
  add_medium_faces(v, SHEET_HAI_MEDIUM_GREY, "river: tsumogiri discard");
  add_medium_faces(v, SHEET_HAI_MEDIUM_PINK, "river: discard won on; robbed kan");

  // 129-131: small faces.
  add_small_faces(v, SHEET_HAI_SMALL, "open wall, tile-status panel, win checker");
  // (224, 120) is column 7 of row 3, a cell that face_cell_exists reports as empty, so the back
  // never overlaps a face.
  add(v, SHEET_HAI_SMALL, 224, 120, 32, 39, "win checker: tile back for empty and exhausted tiles");
  // The dot fills the sheet's bottom-right 10 × 10 corner.
  add(v, SHEET_HAI_SMALL, 630, 310, 10, 10, "tile-status panel: suji dot");
  add_small_faces(v, SHEET_HAI_SMALL_BLUE, "open wall: tiles the human will draw; status panel: passed tiles");
  add_small_faces(v, SHEET_HAI_SMALL_PINK, "open wall: revealed indicators; status panel: danger; checker: hovered tile");

  // 132: centre panel glyphs.
  const char* const kWinds[4] = {"東", "南", "西", "北"};
  const char* const kNumerals[4] = {"一", "二", "三", "四"};
  for (int i = 0; i < 4; ++i) {
    add(v, SHEET_KYOKU_GLYPHS, 20 * i, 0, 20, 20, std::string("centre panel: round wind ") + kWinds[i]);
    add(v, SHEET_KYOKU_GLYPHS, 80 + 20 * i, 0, 20, 20, std::string("centre panel: hand numeral ") + kNumerals[i]);
  }
  add(v, SHEET_KYOKU_GLYPHS, 160, 0, 20, 20, "centre panel: 局");
  add(v, SHEET_KYOKU_GLYPHS, 180, 0, 10, 20, "centre panel: 1000-point stick icon");
  add(v, SHEET_KYOKU_GLYPHS, 190, 0, 10, 20, "centre panel: 100-point stick icon");
  for (int seat = 0; seat < 4; ++seat) {
    int y = 20 + 20 * seat;
    // The seat's wind counts from the dealer. Adding 4 keeps the left operand of % from going
    // negative. Example: seat 1 with dealer 3 gives (1 − 3 + 4) % 4 = 2, so the wind is 西.
    for (int oya = 0; oya < 4; ++oya) {
      std::snprintf(buf, sizeof buf, "centre panel: seat %d's wind %s when seat %d deals", seat,
                    kWinds[(seat - oya + 4) % 4], oya);
      add(v, SHEET_KYOKU_GLYPHS, 20 * oya, y, 20, 20, buf);
    }
    // Seats 1 and 3 read turned digits, 20 × 10, in two rows of five. Example: seat 1's digit 7 is
    // at (120, 50), while seat 0's digit 7 is at (150, 20).
    bool turned = seat == 1 || seat == 3;
    for (int d = 0; d < 10; ++d) {
      std::snprintf(buf, sizeof buf, "centre panel: seat %d's score digit %d", seat, d);
      if (turned)
        add(v, SHEET_KYOKU_GLYPHS, 80 + 20 * (d % 5), y + 10 * (d / 5), 20, 10, buf);
      else
        add(v, SHEET_KYOKU_GLYPHS, 80 + 10 * d, y, 10, 20, buf);
    }
    std::snprintf(buf, sizeof buf, "centre panel: seat %d's minus sign", seat);
    if (turned) {
      add(v, SHEET_KYOKU_GLYPHS, 180, y, 20, 10, buf);
      std::snprintf(buf, sizeof buf, "centre panel: seat %d's plus sign", seat);
      add(v, SHEET_KYOKU_GLYPHS, 180, y + 10, 20, 10, buf);
    } else {
      add(v, SHEET_KYOKU_GLYPHS, 180, y, 10, 20, buf);
      // The cell at x 190 holds a different glyph on each upright row: the multiplication sign on
      // seat 0's row and the plus sign on seat 2's row.
      if (seat == 0)
        add(v, SHEET_KYOKU_GLYPHS, 190, y, 10, 20, "centre panel: multiplication sign of the sticks line");
      else
        add(v, SHEET_KYOKU_GLYPHS, 190, y, 10, 20, "centre panel: seat 2's plus sign");
    }
  }

  // 133, 134: name plates.
  for (int id = 0; id < 40; ++id) {
    std::string n = chara_label(id);
    std::snprintf(buf, sizeof buf, "centre panel: name plate of character %d ", id);
    add(v, SHEET_NAME_PLATE, 80 * (id / 10), 20 * (id % 10), 80, 20, std::string(buf) + n + ", bottom seat");
    add(v, SHEET_NAME_PLATE, 80 * (id / 10), 200 + 20 * (id % 10), 80, 20, std::string(buf) + n + ", top seat");
    add(v, SHEET_NAME_PLATE_SIDE, 20 * (id % 10), 80 * (id / 10), 20, 80, std::string(buf) + n + ", right seat");
    add(v, SHEET_NAME_PLATE_SIDE, 200 + 20 * (id % 10), 80 * (id / 10), 20, 80,
        std::string(buf) + n + ", left seat");
  }

  // 135: markers.
  for (int wind = 0; wind < 4; ++wind)
    for (int seat = 0; seat < 4; ++seat) {
      std::snprintf(buf, sizeof buf, "first-dealer marker: round wind %s facing seat %d", kWinds[wind], seat);
      add(v, SHEET_MARKERS, 40 * seat, 40 * wind, 40, 40, buf);
    }
  // Dice faces run across the sheet and the quarter turns run down in 25-high rows from y 160, so
  // the last row ends at y 259, just above the riichi stick at y 260.
  for (int rot = 0; rot < 4; ++rot)
    for (int face = 0; face < 6; ++face) {
      std::snprintf(buf, sizeof buf, "dice: face %d turned %d quarters", face + 1, rot);
      add(v, SHEET_MARKERS, 20 * face, 160 + 25 * rot, 20, 25, buf);
    }
  add(v, SHEET_MARKERS, 120, 160, 10, 80, "riichi stick of the right and left seats");
  add(v, SHEET_MARKERS, 0, 260, 80, 10, "riichi stick of the bottom and top seats");
  // Each label records which raster operation the reader applies to that cell.
  add(v, SHEET_MARKERS, 130, 160, 16, 16, "AI arrow and button mark: red picture (OR)");
  add(v, SHEET_MARKERS, 130, 176, 16, 16, "AI arrow and button mark: mask (AND)");
  add(v, SHEET_MARKERS, 130, 192, 16, 16, "AI arrow while folding: light-blue picture (OR)");

  // 136: call-outs, result titles, status legend and captions, result buttons.
  for (int c = 1; c <= 10; ++c) {
    const LabelCell& l = callout_label(c);
    add(v, SHEET_CALLOUT, l.rect.x, l.rect.y, l.rect.w, l.rect.h, std::string("call-out label ") + l.text);
  }
  for (int k = kAbortiveFirst; k <= kAbortiveLast; ++k) {
    const LabelCell& l = abortive_title(k);
    add(v, SHEET_CALLOUT, l.rect.x, l.rect.y, l.rect.w, l.rect.h, std::string("abortive draw title ") + l.text);
  }
  add(v, SHEET_CALLOUT, 280, 140, 70, 40, "exhaustive draw title and abortive draw caption 流局");
  add(v, SHEET_CALLOUT, 350, 140, 70, 40, "false win title 錯和");
  add(v, SHEET_CALLOUT, 420, 100, 140, 80, "tile-status legend 安全牌 たぶん安全 危険牌");
  add(v, SHEET_CALLOUT, 540, 20, 30, 30, "tile-status legend: suji dot sample");
  add(v, SHEET_CALLOUT, 425, 210, 135, 30, "tile-status legend: text スジ程度の安全");
  for (int mode = 2; mode <= 6; ++mode) {
    const LabelCell& l = status_caption(mode);
    add(v, SHEET_CALLOUT, l.rect.x, l.rect.y, l.rect.w, l.rect.h, std::string("tile-status caption ") + l.text);
  }
  add(v, SHEET_CALLOUT, 0, 240, 140, 60, "result button: next hand");
  add(v, SHEET_CALLOUT, 140, 240, 140, 60, "result button: end of match");
  add(v, SHEET_CALLOUT, 280, 240, 140, 60, "result button: next result");

  // 137: result glyphs.
  for (const YakuStrip& s : yaku_strips()) {
    std::snprintf(buf, sizeof buf, "win panel and statistics: yaku %d strip ", s.yaku);
    add(v, SHEET_RESULT, s.x, s.y, 170, 20, std::string(buf) + s.name);
  }
  // Each name's width grows with its character count: 40 for two characters, 60 for three, 80 for
  // four. Each x is the previous x plus the previous width, for example 120 + 60 = 180.
  const struct {
    int x, w;
    const char* name;
  } kLimits[6] = {{0, 40, "満貫"}, {40, 40, "跳満"}, {80, 40, "倍満"}, {120, 60, "三倍満"}, {180, 80, "数え役満"}, {260, 40, "役満"}};
  for (auto& l : kLimits)
    add(v, SHEET_RESULT, l.x, 440, l.w, 20, std::string("win panel: limit name ") + l.name);
  add(v, SHEET_RESULT, 300, 440, 20, 20, "win panel: 符");
  add(v, SHEET_RESULT, 320, 440, 20, 20, "win panel: 翻");
  add(v, SHEET_RESULT, 340, 440, 20, 20, "win panel: 点");
  add(v, SHEET_RESULT, 360, 440, 20, 20, "final standings: 位");
  add(v, SHEET_RESULT, 380, 440, 120, 40, "final standings: title");
  for (int d = 0; d < 10; ++d) {
    std::snprintf(buf, sizeof buf, "result panels: digit %d", d);
    add(v, SHEET_RESULT, 200 + 10 * d, 460, 10, 20, buf);
  }
  add(v, SHEET_RESULT, 300, 460, 10, 20, "result panels: plus sign");
  add(v, SHEET_RESULT, 310, 460, 10, 20, "result panels: minus sign");
  add(v, SHEET_RESULT, 320, 460, 10, 20, "win panel: blank tens digit");
  add(v, SHEET_RESULT, 360, 460, 10, 20, "win panel: riichi sticks glyph");
  add(v, SHEET_RESULT, 370, 460, 10, 20, "win panel: honba glyph");
  add(v, SHEET_RESULT, 330, 470, 10, 10, "score box rule: left end");
  // The rule pieces are 10-wide cells at x 330, 340 and 350. The yaku panel's wider reads take
  // several adjacent cells in one copy.
  add(v, SHEET_RESULT, 340, 470, 10, 10, "score box and yaku panel rule: middle");
  add(v, SHEET_RESULT, 350, 470, 10, 10, "score box rule: right end");
  add(v, SHEET_RESULT, 330, 470, 40, 10, "yaku panel rule: 40-wide left piece");
  add(v, SHEET_RESULT, 340, 470, 20, 10, "yaku panel rule: 20-wide right piece (middle then right end)");
  const char* const kArrows[4] = {"up", "down", "left", "right"};
  // Highlighted arrows sit 80 to the right of the plain ones.
  for (int i = 0; i < 4; ++i) {
    add(v, SHEET_RESULT, 340 + 20 * i, 420, 20, 20, std::string("statistics pages: ") + kArrows[i] + " arrow");
    add(v, SHEET_RESULT, 420 + 20 * i, 420, 20, 20,
        std::string("statistics pages: ") + kArrows[i] + " arrow highlighted");
  }

  // 138: name list and rule tables.
  for (int id = 0; id < 40; ++id) {
    std::snprintf(buf, sizeof buf, "final standings: name of character %d ", id);
    // Names fill four columns of ten, each 100 wide.
    add(v, SHEET_TABLES, 100 * (id / 10), 20 * (id % 10), 100, 20, buf + chara_label(id));
  }
  add(v, SHEET_TABLES, 400, 0, 230, 94, "fu help page: fu of triplets and kans");
  add(v, SHEET_TABLES, 400, 100, 250, 139, "scoring help page: limit hands from 5 han");

  // 139: buttons.
  const struct {
    int x, y, w;
    const char* name;
  } kButtons[8] = {{0, 0, 70, "ロン"},   {70, 0, 70, "チー"},    {140, 0, 70, "ポン"},  {210, 0, 70, "カン"},
                   {0, 80, 70, "ツモ"},  {70, 80, 100, "リーチ"}, {170, 80, 70, "流局"}, {240, 80, 70, "パス"}};
  for (auto& b : kButtons) {
    add(v, SHEET_BUTTONS, b.x, b.y, b.w, 40, std::string("button ") + b.name);
    add(v, SHEET_BUTTONS, b.x, b.y + 40, b.w, 40, std::string("button ") + b.name + " under the mouse");
  }
  add(v, SHEET_BUTTONS, 280, 0, 29, 30, "mouse icon while the panel is hidden");

  // 140: banners.
  for (int i = 0; i < 4; ++i) {
    // Prompts and banners take their rectangles from the label tables, so moving a label there
    // moves its read as well.
    const LabelCell& l = selection_prompt(i);
    add(v, SHEET_BANNERS, l.rect.x, l.rect.y, l.rect.w, l.rect.h, std::string("selection prompt ") + l.text);
  }
  for (int id = 1; id <= kBannerCount; ++id) {
    const LabelCell& l = banner(id);
    std::snprintf(buf, sizeof buf, "banner %d ", id);
    add(v, SHEET_BANNERS, l.rect.x, l.rect.y, l.rect.w, l.rect.h, buf + std::string(l.text));
  }
  for (int k = 0; k < 8; ++k) {
    const LabelCell& l = key_notice(k);
    std::snprintf(buf, sizeof buf, "key notice %d ", k);
    add(v, SHEET_BANNERS, l.rect.x, l.rect.y, l.rect.w, l.rect.h, buf + std::string(l.text));
  }
  add(v, SHEET_BANNERS, 330, 330, 100, 30, "win-forfeited label");

  // 141-142 are above; 143: help faces.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 10; ++c)
      if (face_cell_exists(c, r))
        add(v, SHEET_HAI_HELP, 32 * c, 52 * r, 32, 52, "help pages, example hands: " + cell_name(c, r));

  // 144: point tables.
  add(v, SHEET_TEN_TABLE, 0, 0, 590, 490, "point table help page: points for 4 han and less");
  return v;
}

// Each entry gives the yaku number, then x, y and the text. The three columns at x 0, 170 and 340
// step down by 20, so the last column ends at x 510, the sheet's width, and the first column ends
// at y 440, where the limit names begin.
const YakuStrip kStrips[] = {
    // Column x 0.
    {3, 0, 0, "門前清自摸和"},
    {0, 0, 20, "立直"},
    {2, 0, 40, "一発"},
    {10, 0, 60, "海底摸月"},
    {11, 0, 80, "河底撈魚"},
    {8, 0, 100, "嶺上開花"},
    {9, 0, 120, "搶槓"},
    {7, 0, 140, "役牌"},
    {5, 0, 160, "平和"},
    {4, 0, 180, "断ヤオ九"},
    {6, 0, 200, "一盃口"},
    {1, 0, 220, "ダブル立直"},
    {23, 0, 240, "七対子"},
    {20, 0, 260, "三色同順"},
    {21, 0, 280, "一気通貫"},
    {22, 0, 300, "混全帯ヤオ九"},
    {24, 0, 320, "対々和"},
    {25, 0, 340, "三暗刻"},
    {27, 0, 360, "三色同刻"},
    {32, 0, 380, "三槓子"},
    {26, 0, 400, "混老頭"},
    {33, 0, 420, "小三元"},
    // Column x 170.
    {42, 170, 0, "二盃口"},
    {40, 170, 20, "混一色"},
    {41, 170, 40, "純全帯ヤオ九"},
    {50, 170, 60, "清一色"},
    {60, 170, 80, "ドラ"},
    {87, 170, 100, "天和"},
    {88, 170, 120, "地和"},
    {72, 170, 140, "四暗刻"},
    {73, 170, 160, "四暗刻単騎"},
    {74, 170, 180, "大三元"},
    {75, 170, 200, "字一色"},
    {78, 170, 220, "緑一色"},
    {70, 170, 240, "国士無双"},
    {71, 170, 260, "国士無双十三門"},
    {84, 170, 280, "四槓子"},
    {76, 170, 300, "小四喜"},
    {77, 170, 320, "大四喜"},
    {79, 170, 340, "清老頭"},
    {85, 170, 360, "九蓮宝燈"},
    {86, 170, 380, "純正九蓮宝燈"},
    {89, 170, 400, "人和"},
    {61, 170, 420, "流し満貫"},
    // Column x 340.
    {62, 340, 0, "十三不搭"},
    {90, 340, 20, "八連荘"},
    {31, 340, 40, "三連刻"},
    {82, 340, 60, "四連刻"},
    {28, 340, 80, "一色三同順"},
    {83, 340, 100, "一色四同順"},
    {29, 340, 120, "三色通貫"},
    {30, 340, 140, "三色連刻"},
    {81, 340, 160, "大車輪"},
    {80, 340, 180, "小車輪"},
    {12, 340, 200, "槓振り"},
};

// Slot 0 is empty so that a call-out number indexes the table directly.
const LabelCell kCallouts[11] = {
    {{0, 0, 0, 0}, ""},
    {{0, 0, 90, 50}, "ロン"},
    {{90, 0, 90, 50}, "ポン"},
    {{180, 0, 90, 50}, "チー"},
    {{0, 50, 90, 50}, "カン"},
    {{90, 50, 90, 50}, "ツモ"},
    {{180, 50, 110, 50}, "リーチ"},
    {{270, 0, 140, 50}, "ノーテン"},
    {{290, 50, 140, 50}, "テンパイ"},
    {{410, 0, 90, 50}, "パオ"},
    {{430, 50, 150, 50}, "流し満貫"},
};

// Kind k lies at (((k - 4) % 3) * 140, ((k - 4) / 3) * 40 + 100).
const LabelCell kAbortive[5] = {
    {{0, 100, 140, 40}, "九種九牌"},
    {{140, 100, 140, 40}, "四風連打"},
    {{280, 100, 140, 40}, "四槓算了"},
    {{0, 140, 140, 40}, "四家立直"},
    {{140, 140, 140, 40}, "三家和"},
};

// Banner id lies at y 90 + 30 * id.
const LabelCell kBanners[14] = {
    {{0, 0, 0, 0}, ""},
    {{0, 120, 217, 30}, "役がないので あがれません"},
    {{0, 150, 229, 30}, "フリテンなので あがれません"},
    {{0, 180, 284, 30}, "同順見逃しがあるので あがれません"},
    {{0, 210, 312, 30}, "先付けとなる役がないので あがれません"},
    {{0, 240, 273, 30}, "2翻縛り:2翻ないので あがれません"},
    {{0, 270, 279, 30}, "食い替えになるので チーできません"},
    {{0, 300, 344, 30}, "食い替えになるので その牌は捨てられません"},
    {{0, 330, 330, 30}, "待ち牌の形が変わるので カンはできません"},
    {{0, 360, 390, 30}, "錯和：食い替えをしたので、アガリ放棄となります"},
    {{0, 390, 470, 30}, "フリテンでロンしました。満貫点を払い、同局をやり直します"},
    {{0, 420, 400, 30}, "役がありません。満貫点を払い、同局をやり直します"},
    {{0, 450, 470, 30}, "2翻縛り：2翻ありません。満貫点を払い、同局をやり直します"},
    {{0, 480, 470, 30}, "錯和ですが他家のロンがあり、アガリ優先のため 不問とします"},
};

// Prompts stack in 30-high rows from y 0, and the first banner starts at y 120, just below them.
const LabelCell kPrompts[4] = {
    {{0, 0, 245, 30}, "立直する捨て牌を選んでください"},
    {{0, 30, 229, 30}, "チーに使う牌を選んでください"},
    {{0, 60, 229, 30}, "ポンに使う牌を選んでください"},
    {{0, 90, 229, 30}, "カンする牌を選んでください"},
};

// Even indexes show each setting's "hidden" notice and the following odd index its "shown" notice,
// all in the column at x 320.
const LabelCell kKeyNotices[8] = {
    {{320, 0, 150, 30}, "ツモ切り：非表示"},   {{320, 30, 135, 30}, "ツモ切り：表示"},
    {{320, 60, 150, 30}, "AIの選択：非表示"},  {{320, 90, 135, 30}, "AIの選択：表示"},
    {{320, 120, 150, 30}, "受け牌数：非表示"}, {{320, 150, 135, 30}, "受け牌数：表示"},
    {{320, 180, 150, 30}, "符の詳細：非表示"}, {{320, 210, 135, 30}, "符の詳細：表示"},
};

// Mode m lies at (420, 180 + 30 * (m - 2)).
const LabelCell kCaptions[5] = {
    {{420, 180, 140, 30}, "同巡内フリテン"},
    {{420, 210, 140, 30}, "スジ程度の安全"},
    {{420, 240, 140, 30}, "安全牌(役読み)"},
    {{420, 270, 140, 30}, "危険牌"},
    {{420, 300, 140, 30}, "立直後フリテン"},
};

// The zero-sized cell returned for any index outside a table.
const LabelCell kNone = {{0, 0, 0, 0}, ""};

}  // namespace

// Returns null outside the id range. read_rects_text dereferences the result without a check, so
// every record must name a sheet in this range.
const SheetInfo* sheet_info(int id) {
  if (id < kFirstSheet || id > kLastSheet) return nullptr;
  return &kSheetTable[id - kFirstSheet];
}

const std::vector<ReadRect>& read_rects() {
  // Built on the first call only; every later call returns the same vector.
  static const std::vector<ReadRect> rects = build_read_rects();
  return rects;
}

std::vector<ReadRect> read_rects_of(int sheet) {
  std::vector<ReadRect> out;
  // Copies the matching records, keeping their build order.
  for (const ReadRect& r : read_rects())
    if (r.sheet == sheet) out.push_back(r);
  return out;
}

std::string read_rects_text() {
  std::ostringstream os;
  os << "# Every rectangle the game copies out of its bitmap sheets.\n"
        "# sheet x y width height  # who reads it and what it shows\n";
  // No sheet id is 0, so the first record always prints a heading with the sheet's id, name and
  // size.
  int last = 0;
  for (const ReadRect& r : read_rects()) {
    if (r.sheet != last) {
      os << "\n# " << r.sheet << " " << sheet_info(r.sheet)->name << " " << sheet_info(r.sheet)->width << " x "
         << sheet_info(r.sheet)->height << "\n";
      last = r.sheet;
    }
    os << r.sheet << " " << r.rect.x << " " << r.rect.y << " " << r.rect.w << " " << r.rect.h << "  # " << r.what
       << "\n";
  }
  return os.str();
}

// The face grid is 10 columns by 4 rows. Row 3 holds only the seven honours in columns 0 to 6, and
// in rows 0 to 2 column 9 is the red five.
bool face_cell_exists(int column, int row) {
  if (row < 0 || row > 3 || column < 0 || column > 9) return false;
  return row < 3 || column < 7;
}

// Column c maps to rank c + 1, except column 9, which maps to 5. Example: (9, 2) gives 25 (5索),
// and (6, 3) gives 37 (中).
int face_cell_tile(int column, int row) { return 10 * row + (column == 9 ? 5 : column + 1); }

bool face_cell_red(int column) { return column == 9; }

const std::vector<YakuStrip>& yaku_strips() {
  // A copy of kStrips, built once, in table order.
  static const std::vector<YakuStrip> strips(std::begin(kStrips), std::end(kStrips));
  return strips;
}

// An unknown yaku never fails: it gets the strip at (0, 0), which is yaku 3 in kStrips, or the
// first strip if no strip sits there.
const YakuStrip& yaku_strip_of(int yaku) {
  for (const YakuStrip& s : yaku_strips())
    if (s.yaku == yaku) return s;
  for (const YakuStrip& s : yaku_strips())
    if (s.x == 0 && s.y == 0) return s;
  return yaku_strips().front();
}

const LabelCell& callout_label(int callout) {
  // Slot 0 is unreachable through this check, so every valid call-out gets a real cell.
  return callout >= 1 && callout <= 10 ? kCallouts[callout] : kNone;
}

const LabelCell& abortive_title(int kind) {
  return kind >= kAbortiveFirst && kind <= kAbortiveLast ? kAbortive[kind - kAbortiveFirst] : kNone;
}

const LabelCell& banner(int id) { return id >= 1 && id <= kBannerCount ? kBanners[id] : kNone; }

const LabelCell& selection_prompt(int which) { return which >= 0 && which < 4 ? kPrompts[which] : kNone; }

const LabelCell& key_notice(int which) { return which >= 0 && which < 8 ? kKeyNotices[which] : kNone; }

const LabelCell& status_caption(int mode) { return mode >= 2 && mode <= 6 ? kCaptions[mode - 2] : kNone; }

std::string chara_label(int chara_id) {
  // Ids 4 to 7 give あなた. Ids 11 to 16 and 21 to 26 give "COM" and two digits, for example 12 gives
  // "COM12". Every other id gives 未設定.
  if (chara_id >= 4 && chara_id <= 7) return "あなた";
  if ((chara_id >= 11 && chara_id <= 16) || (chara_id >= 21 && chara_id <= 26)) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "COM%02d", chara_id);
    return buf;
  }
  return "未設定";
}

// Kind 0 is a non-dealer ron and kind 1 a dealer ron. Kind 2 is the non-dealer share of a
// non-dealer tsumo, kind 3 the dealer's share of that tsumo, and kind 4 the from_dealer share of a
// dealer tsumo. The result is −1 for an impossible cell or an unknown kind, and 0 when the payment
// is capped.
int ten_table_cell(int kind, int fu, int han) {
  // A 20-fu hand is a tsumo pinfu: it needs a second han.
  if (fu == 20 && han == 1) return -1;
  // The figures are the game's own payments.
  const int dealer = kind == 1 || kind == 4, tsumo = kind >= 2;
  const win_payments pay = payments_from_base(fu, han, dealer, tsumo);
  // A capped payment returns 0 even for an unknown kind, because this check comes before the
  // switch.
  if (pay.capped) return 0;
  switch (kind) {
    case 0: case 1: return static_cast<int>(pay.ron);
    case 2: return static_cast<int>(pay.from_other);
    case 3: case 4: return static_cast<int>(pay.from_dealer);
    default: return -1;
  }
}

// Row 0 pays one mangan and rows 1 to 4 pay 1.5, 2, 3 and 4 times that. A mangan is 12000 for the
// dealer and 8000 otherwise. Example: dealer, row 1 gives 12000 × 15 / 10 = 18000. Rows outside 0
// to 4 give 0.
int limit_payment(int dealer, int row) {
  static const int kMultiplier[5] = {10, 15, 20, 30, 40};
  if (row < 0 || row > 4) return 0;
  int mangan = dealer ? 6 * 2000 : 4 * 2000;
  return mangan * kMultiplier[row] / 10;
}

// The base is 2 for an open set and 4 for a concealed one, doubled for terminals or honours and
// multiplied by 4 for a kan. Example: a concealed terminal kan gives 4 × 2 × 4 = 32.
int set_fu(int kan, int concealed, int yaochuu) {
  int fu = concealed ? 4 : 2;
  if (yaochuu) fu *= 2;
  if (kan) fu *= 4;
  return fu;
}

}  // namespace sheets
