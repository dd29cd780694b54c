// Checks the painted bitmap sheets in res/ against the places the game reads them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tools/painter/painter.h"
#include "tools/painter/sheet_layout.h"

namespace {

using namespace sheets;

// A 24-bit BMP read back from a file, as 0xRRGGBB pixels, top row first.
struct Bitmap {
  // Width and height in pixels; both stay 0 until read_bmp succeeds, so a Bitmap that could not be
  // read has no pixels.
  int width = 0;
  int height = 0;
  // Row-major, width * height entries, each 0xRRGGBB with the top byte 0.
  std::vector<uint32_t> pixels;
  // No bounds check: x must lie in [0, width) and y in [0, height), or the index runs past the
  // vector.
  uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// Assembles a little-endian 32-bit value from b[i]..b[i+3]; the top byte is widened to uint32_t
// before the shift by 24 so it never lands in an int's sign bit.
uint32_t le32(const std::vector<uint8_t>& b, size_t i) {
  return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (uint32_t(b[i + 3]) << 24);
}

// Returns an empty vector when the file cannot be opened, which read_bmp rejects as too short and
// the painter test asserts against.
std::vector<uint8_t> read_bytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Reads an uncompressed bottom-up 24-bit BMP; returns false on anything else.
bool read_bmp(const std::string& path, Bitmap& out) {
  std::vector<uint8_t> b = read_bytes(path);
  // 54 bytes is the size of the BMP file header plus the 40-byte info header read below.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  // Per the BMP layout: byte 10 holds the offset of the pixel data, 18 and 22 the width and
  // height, 28 the bits per pixel, and 30 the compression, where 0 means none.
  uint32_t offset = le32(b, 10);
  int32_t w = int32_t(le32(b, 18)), h = int32_t(le32(b, 22));
  int bpp = b[28] | (b[29] << 8);
  // A negative height would mean a top-down file; it is refused here along with any other pixel
  // format.
  if (bpp != 24 || le32(b, 30) != 0 || w <= 0 || h <= 0) return false;
  // Each stored row is padded to a multiple of 4 bytes, e.g. width 190 gives 570 bytes, rounded up
  // to 572.
  size_t row = (size_t(w) * 3 + 3) / 4 * 4;
  // The file must hold every padded row after the offset, otherwise the loop below would read past
  // the buffer.
  if (b.size() < offset + row * h) return false;
  out.width = w;
  out.height = h;
  out.pixels.assign(size_t(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    // Rows are stored bottom-up, so picture row y comes from file row h - 1 - y; within a row each
    // pixel is stored as blue, green, red.
    const uint8_t* p = b.data() + offset + row * (h - 1 - y);
    for (int x = 0; x < w; ++x)
      out.pixels[size_t(y) * w + x] = (uint32_t(p[3 * x + 2]) << 16) | (uint32_t(p[3 * x + 1]) << 8) | p[3 * x];
  }
  return true;
}

// MJ_RUNTIME_DIR comes from the build, so sheet 5 reads <runtime>/res/5.bmp.
std::string res_path(int id) { return std::string(MJ_RUNTIME_DIR) + "/res/" + std::to_string(id) + ".bmp"; }

// Loads each sheet once per test run and hands out references into a static cache indexed by id -
// kFirstSheet. A sheet is marked loaded even when read_bmp fails, so a bad file is tried only once
// and yields an empty Bitmap, which every caller asserts against before indexing.
const Bitmap& sheet_bitmap(int id) {
  static std::vector<Bitmap> cache(kSheetCount);
  static std::vector<bool> loaded(kSheetCount, false);
  int i = id - kFirstSheet;
  if (!loaded[i]) {
    read_bmp(res_path(id), cache[i]);
    loaded[i] = true;
  }
  return cache[i];
}

// --- Sizes and read rectangles ------------------------------------------------------------

TEST(SheetFiles, EverySheetHasItsSize) {
  // Indexed by id - kFirstSheet as {width, height}; each file is checked both against these fixed
  // sizes and against sheet_info, so the layout table and the painted files cannot drift apart.
  const int kSizes[kSheetCount][2] = {{190, 40},  {90, 160},  {80, 80},   {120, 60},  {100, 100}, {380, 500},
                                      {640, 450}, {640, 320}, {640, 320}, {640, 320}, {200, 100}, {320, 400},
                                      {400, 320}, {160, 270}, {580, 330}, {510, 480}, {650, 240}, {310, 160},
                                      {470, 510}, {640, 450}, {640, 450}, {320, 210}, {590, 490}};
  for (int id = kFirstSheet; id <= kLastSheet; ++id) {
    Bitmap bmp;
    ASSERT_TRUE(read_bmp(res_path(id), bmp)) << "sheet " << id;
    EXPECT_EQ(bmp.width, kSizes[id - kFirstSheet][0]) << "sheet " << id;
    EXPECT_EQ(bmp.height, kSizes[id - kFirstSheet][1]) << "sheet " << id;
    EXPECT_EQ(bmp.width, sheet_info(id)->width);
    EXPECT_EQ(bmp.height, sheet_info(id)->height);
  }
}

// Each rectangle must have positive size and stay within its sheet's declared size; the painted
// checks below index pixels without bounds checks and rely on this.
TEST(SheetFiles, ReadRectanglesLieInsideTheirSheets) {
  for (const ReadRect& r : read_rects()) {
    const SheetInfo* info = sheet_info(r.sheet);
    ASSERT_NE(info, nullptr) << r.what;
    EXPECT_TRUE(r.rect.x >= 0 && r.rect.y >= 0 && r.rect.w > 0 && r.rect.h > 0 &&
                r.rect.x + r.rect.w <= info->width && r.rect.y + r.rect.h <= info->height)
        << r.sheet << ": " << r.what;
  }
}

// Magenta marks unpainted background, so any magenta pixel inside a region the game reads counts
// as a hole in the artwork.
TEST(SheetFiles, EveryReadRectangleIsPainted) {
  for (const ReadRect& r : read_rects()) {
    const Bitmap& bmp = sheet_bitmap(r.sheet);
    ASSERT_FALSE(bmp.pixels.empty()) << r.sheet;
    int magenta = 0;
    for (int y = r.rect.y; y < r.rect.y + r.rect.h; ++y)
      for (int x = r.rect.x; x < r.rect.x + r.rect.w; ++x) magenta += bmp.at(x, y) == kMagenta;
    EXPECT_EQ(magenta, 0) << r.sheet << " " << r.rect.x << "," << r.rect.y << ": " << r.what;
  }
}

// The converse of the test above: it marks the union of the sheet's read rectangles, where
// overlaps do no harm, and every pixel outside that union must still be magenta.
TEST(SheetFiles, EverythingNobodyReadsIsMagenta) {
  for (int id = kFirstSheet; id <= kLastSheet; ++id) {
    const Bitmap& bmp = sheet_bitmap(id);
    ASSERT_FALSE(bmp.pixels.empty()) << id;
    std::vector<bool> read(bmp.pixels.size(), false);
    for (const ReadRect& r : read_rects_of(id))
      for (int y = r.rect.y; y < r.rect.y + r.rect.h; ++y)
        for (int x = r.rect.x; x < r.rect.x + r.rect.w; ++x) read[size_t(y) * bmp.width + x] = true;
    int stray = 0;
    for (size_t i = 0; i < read.size(); ++i)
      if (!read[i]) stray += bmp.pixels[i] != kMagenta;
    EXPECT_EQ(stray, 0) << "sheet " << id << " has painted pixels that nobody reads";
  }
}

// Compares the committed region list byte for byte with the text generated from the table; the
// message names the command that regenerates it.
TEST(SheetFiles, CommittedRegionListMatchesTheTable) {
  std::vector<uint8_t> file = read_bytes(MJ_REGIONS_FILE);
  std::string text(file.begin(), file.end());
  EXPECT_EQ(text, read_rects_text()) << "run: painter --regions tools/painter/regions.txt";
}

// --- Spot checks of what lies where -------------------------------------------------------

// A column of pixels at x from y0 to y1 - 1 without magenta.
bool painted_column(const Bitmap& b, int x, int y0, int y1) {
  for (int y = y0; y < y1; ++y)
    if (b.at(x, y) == kMagenta) return false;
  return true;
}

// Counterpart of painted_column: true only when every pixel from y0 to y1 - 1 in column x is
// magenta; an empty range gives true for both.
bool magenta_column(const Bitmap& b, int x, int y0, int y1) {
  for (int y = y0; y < y1; ++y)
    if (b.at(x, y) != kMagenta) return false;
  return true;
}

// Banner id occupies rows 90 + 30 * id up to 30 rows below, e.g. banner 1 is rows 120 to 149 and
// banner 13 rows 480 to 509. The test checks that its first and last columns are painted and that
// the column just past its width is magenta.
TEST(SheetContents, BannersAndKeyNoticesHaveTheirWidths) {
  const Bitmap& b = sheet_bitmap(SHEET_BANNERS);
  const int kWidths[14] = {0, 217, 229, 284, 312, 273, 279, 344, 330, 390, 470, 400, 470, 470};
  for (int id = 1; id <= 13; ++id) {
    int y = 90 + 30 * id;
    EXPECT_TRUE(painted_column(b, 0, y, y + 30)) << "banner " << id;
    EXPECT_TRUE(painted_column(b, kWidths[id] - 1, y, y + 30)) << "banner " << id;
    // The win-forfeited label stands right of banner 8; every other banner ends in magenta.
    if (kWidths[id] < 470 && id != 8) {
      EXPECT_TRUE(magenta_column(b, kWidths[id], y, y + 30)) << "banner " << id;
    }
  }
  EXPECT_TRUE(painted_column(b, 469, 480, 510));  // banner 13 fills all 470 columns
  for (int k = 0; k < 8; ++k) {
    // Key notices stand from x = 320 in 30-row bands at y = 30 * k; even k is 150 wide and odd k
    // 135, so only the odd ones are followed by a magenta column.
    int w = k % 2 ? 135 : 150, y = 30 * k;
    EXPECT_TRUE(painted_column(b, 320, y, y + 30)) << "key notice " << k;
    EXPECT_TRUE(painted_column(b, 320 + w - 1, y, y + 30)) << "key notice " << k;
    if (w < 150) {
      EXPECT_TRUE(magenta_column(b, 320 + w, y, y + 30)) << "key notice " << k;
    }
  }
  EXPECT_TRUE(magenta_column(b, 455, 210, 240));  // key notice 7 is 135 wide
  EXPECT_TRUE(painted_column(b, 454, 210, 240));
}

TEST(SheetContents, YakuStripsLieByYakuNumber) {
  // paint_yaku_strip draws text, so the font must be open before any strip is painted; it is
  // closed again at the end.
  ASSERT_TRUE(open_font(MJ_PAINTER_FONT));
  const Bitmap& b = sheet_bitmap(SHEET_RESULT);
  // Paints each strip alone and finds it in the sheet where the yaku number says.
  auto strip_pixels = [](int yaku) {
    // A fresh sheet with one strip painted at its origin gives the strip's 170 by 20 pixels with
    // nothing around them, for comparison with the spot in the shared sheet.
    Sheet alone(SHEET_RESULT);
    paint_yaku_strip(alone.cr, 0, 0, yaku);
    std::vector<uint32_t> px;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 170; ++x) px.push_back(alone.pixel(x, y));
    return px;
  };
  auto sheet_pixels = [&](int x0, int y0) {
    std::vector<uint32_t> px;
    for (int y = y0; y < y0 + 20; ++y)
      for (int x = x0; x < x0 + 170; ++x) px.push_back(b.at(x, y));
    return px;
  };
  std::vector<uint32_t> riichi = strip_pixels(0);
  EXPECT_EQ(sheet_pixels(0, 20), riichi) << "yaku 0 (立直) is the strip at (0, 20)";
  // The strip at (0, 0) belongs to yaku 3, so it must differ from riichi's strip at (0, 20).
  EXPECT_NE(sheet_pixels(0, 0), riichi);
  EXPECT_NE(strip_pixels(1), riichi) << "ダブル立直 must not look like 立直";
  EXPECT_EQ(sheet_pixels(340, 200), strip_pixels(12)) << "the kanburi strip at (340, 200)";
  EXPECT_EQ(sheet_pixels(170, 420), strip_pixels(61)) << "nagashi mangan at (170, 420)";
  // A number without a strip shows the strip at (0, 0), yaku 3.
  EXPECT_EQ(strip_pixels(13), strip_pixels(3));
  EXPECT_STREQ(yaku_strip_of(0).name, "立直");
  close_font();
}

TEST(SheetContents, EveryYakuOfTheTableHasItsOwnStrip) {
  const int kYaku[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 20, 21, 22, 23, 24, 25,
                       26, 27, 28, 29, 30, 31, 32, 33, 40, 41, 42, 50, 60, 61, 62, 70, 71, 72, 73,
                       74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90};
  std::vector<std::pair<int, int>> places;
  for (int n : kYaku) {
    const YakuStrip& s = yaku_strip_of(n);
    EXPECT_EQ(s.yaku, n);
    places.push_back({s.x, s.y});
  }
  std::sort(places.begin(), places.end());
  EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end()) << "two yaku share a strip";
  // Together with the uniqueness check, the size match means the table holds exactly these yaku
  // and no others.
  EXPECT_EQ(yaku_strips().size(), std::size(kYaku));
}

// The 16 by 16 mask lies at (130, 176), between the pictures at y 160 and 192. Drawing ANDs the
// table colour with the mask and then ORs in the picture: a white mask pixel gives green | 0 =
// green, a black one gives 0 | pic = pic.
TEST(SheetContents, AiArrowThroughItsMaskLeavesTheTableOutside) {
  const Bitmap& b = sheet_bitmap(SHEET_MARKERS);
  const uint32_t kGreen = 0x008000;
  for (int picture_y : {160, 192}) {
    int opaque = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        uint32_t mask = b.at(130 + x, 176 + y), pic = b.at(130 + x, picture_y + y);
        ASSERT_TRUE(mask == 0xFFFFFF || mask == 0x000000) << "the mask is black and white only";
        uint32_t out = (kGreen & mask) | pic;
        if (mask == 0xFFFFFF) {
          EXPECT_EQ(pic, 0u) << "the picture is black where the mask lets the table through";
          EXPECT_EQ(out, kGreen);
        } else {
          ++opaque;
          EXPECT_EQ(out, pic);
          EXPECT_NE(out, kGreen);
        }
      }
    EXPECT_GT(opaque, 60) << "an arrow, not a speck";
    EXPECT_LT(opaque, 200) << "an arrow, not a block";
  }
  // The red arrow is red, the folding arrow light blue.
  uint32_t red = b.at(138, 160 + 11), blue = b.at(138, 192 + 11);
  // At row 11 of each picture, the red arrow's red channel must exceed its green, and the other
  // arrow's blue must exceed its red.
  EXPECT_GT(red >> 16, (red >> 8) & 0xFF);
  EXPECT_GT(blue & 0xFF, blue >> 16);
}

// Mean colour of the face part of a cell, as r, g, b.
std::vector<double> mean_colour(const Bitmap& b, int x0, int y0, int w, int h) {
  std::vector<double> m(3, 0);
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      uint32_t p = b.at(x, y);
      m[0] += p >> 16;
      m[1] += (p >> 8) & 0xFF;
      m[2] += p & 0xFF;
    }
  // Divides each channel sum by the pixel count, giving means in 0 to 255.
  for (double& v : m) v /= w * h;
  return m;
}

TEST(SheetContents, RedFivesAreRedderThanTheirPlainFives) {
  const Bitmap& b = sheet_bitmap(SHEET_HAI_MEDIUM);
  for (int suit = 0; suit < 3; ++suit) {
    // Cells are 32 wide on a 52-row pitch per suit; column 4 holds the plain five and column 9 the
    // red five, compared by how far red exceeds green with a margin of 2.
    std::vector<double> plain = mean_colour(b, 32 * 4, 52 * suit, 32, 38);
    std::vector<double> red = mean_colour(b, 32 * 9, 52 * suit, 32, 38);
    EXPECT_GT(red[0] - red[1], plain[0] - plain[1] + 2) << "suit " << suit;
  }
}

TEST(SheetContents, TintedSheetsShareTheLayoutAndTint) {
  const Bitmap& plain = sheet_bitmap(SHEET_HAI_MEDIUM);
  const Bitmap& grey = sheet_bitmap(SHEET_HAI_MEDIUM_GREY);
  const Bitmap& pink = sheet_bitmap(SHEET_HAI_MEDIUM_PINK);
  for (size_t i = 0; i < plain.pixels.size(); ++i) {
    // The tinted sheets must be magenta in exactly the same pixels as the plain one, i.e. share
    // its layout.
    ASSERT_EQ(plain.pixels[i] == kMagenta, grey.pixels[i] == kMagenta) << i;
    ASSERT_EQ(plain.pixels[i] == kMagenta, pink.pixels[i] == kMagenta) << i;
  }
  // The white dragon's face shows the tint best.
  std::vector<double> p = mean_colour(plain, 32 * 4, 52 * 3 + 4, 32, 30);
  std::vector<double> g = mean_colour(grey, 32 * 4, 52 * 3 + 4, 32, 30);
  std::vector<double> k = mean_colour(pink, 32 * 4, 52 * 3 + 4, 32, 30);
  EXPECT_LT(g[0], p[0] - 15) << "grey is darker";
  EXPECT_LT(std::abs(g[0] - g[2]), std::abs(p[0] - p[2])) << "grey is less coloured";
  EXPECT_GT(k[0] - k[1], 40) << "pink is pink";
  const Bitmap& blue = sheet_bitmap(SHEET_HAI_SMALL_BLUE);
  // The small sheet uses a 40-row pitch, so the same face sits at 40 * 3 + 4 with a shorter height
  // of 26.
  std::vector<double> bl = mean_colour(blue, 32 * 4, 40 * 3 + 4, 32, 26);
  EXPECT_GT(bl[2] - bl[0], 40) << "blue is blue";
}

// --- Figures ------------------------------------------------------------------------------

TEST(SheetFigures, PointTablesMatchTheSampleRows) {
  // Non-dealer ron, 30 fu: 1000 2000 3900 7700.
  const int ron30[4] = {1000, 2000, 3900, 7700};
  // Dealer tsumo, 20 fu: none, 700, 1300, 2600.
  const int dealer_tsumo20[4] = {-1, 700, 1300, 2600};
  // Non-dealer tsumo, 30 fu: 300/500, 500/1000, 1000/2000, 2000/3900.
  const int tsumo30[4][2] = {{300, 500}, {500, 1000}, {1000, 2000}, {2000, 3900}};
  // h runs over 1 to 4 han against the sample rows above; -1 marks a combination the table leaves
  // empty.
  for (int h = 1; h <= 4; ++h) {
    EXPECT_EQ(ten_table_cell(0, 30, h), ron30[h - 1]) << h;
    EXPECT_EQ(ten_table_cell(4, 20, h), dealer_tsumo20[h - 1]) << h;
    EXPECT_EQ(ten_table_cell(2, 30, h), tsumo30[h - 1][0]) << h;
    EXPECT_EQ(ten_table_cell(3, 30, h), tsumo30[h - 1][1]) << h;
  }
  EXPECT_EQ(ten_table_cell(2, 20, 1), -1);
  EXPECT_EQ(ten_table_cell(0, 60, 3), 7700);
  EXPECT_EQ(ten_table_cell(1, 30, 4), 11600);
  // 60 fu at 3 han gives a base of 60 * 2^5 = 1920; times 6 for a dealer ron is 11520, rounded up
  // to 11600, the same as 30 fu at 4 han.
  EXPECT_EQ(ten_table_cell(1, 60, 3), 11600);
  EXPECT_EQ(ten_table_cell(0, 40, 4), 0) << "base 2560 is a mangan";
  EXPECT_EQ(ten_table_cell(1, 70, 3), 0) << "base 2240 is a mangan";
  // 70 * 2^4 = 1120, times 4 for a non-dealer ron is 4480, rounded up to 4500.
  EXPECT_EQ(ten_table_cell(0, 70, 2), 4500);
}

TEST(SheetFigures, LimitAndFuTables) {
  const int kChild[5] = {8000, 12000, 16000, 24000, 32000};
  const int kDealer[5] = {12000, 18000, 24000, 36000, 48000};
  // The dealer's payment is 1.5 times the non-dealer's at each of the five limits.
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(limit_payment(0, r), kChild[r]);
    EXPECT_EQ(limit_payment(1, r), kDealer[r]);
  }
  // Triplets: simple open 2, concealed 4, terminal open 4, concealed 8; kans four times.
  EXPECT_EQ(set_fu(0, 0, 0), 2);
  // Arguments as the cases show: kan, concealed, terminal; each doubles the fu, from 2 up to 32
  // with all three set.
  EXPECT_EQ(set_fu(0, 1, 0), 4);
  EXPECT_EQ(set_fu(0, 0, 1), 4);
  EXPECT_EQ(set_fu(0, 1, 1), 8);
  EXPECT_EQ(set_fu(1, 0, 0), 8);
  EXPECT_EQ(set_fu(1, 1, 0), 16);
  EXPECT_EQ(set_fu(1, 0, 1), 16);
  EXPECT_EQ(set_fu(1, 1, 1), 32);
}

TEST(SheetFigures, TileCellRule) {
  // Cells follow row * 10 + column + 1, e.g. (8, 2) gives 29, except column 9, which holds the red
  // five of its row: (9, 1) gives 15. Row 3 has only columns 0 to 6.
  EXPECT_EQ(face_cell_tile(0, 0), 1);
  EXPECT_EQ(face_cell_tile(8, 2), 29);
  EXPECT_EQ(face_cell_tile(9, 1), 15);
  EXPECT_TRUE(face_cell_red(9));
  EXPECT_EQ(face_cell_tile(6, 3), 37);
  EXPECT_TRUE(face_cell_exists(6, 3));
  EXPECT_FALSE(face_cell_exists(7, 3));
  EXPECT_FALSE(face_cell_exists(9, 3));
  EXPECT_TRUE(face_cell_exists(9, 2));
}

TEST(SheetFigures, NamesFollowTheCharacters) {
  // Characters 5 and 6 both get the same label, 11 to 26 get COM plus their number, and 0 and 17
  // are unset.
  EXPECT_EQ(chara_label(5), "あなた");
  EXPECT_EQ(chara_label(6), "あなた");
  EXPECT_EQ(chara_label(11), "COM11");
  EXPECT_EQ(chara_label(26), "COM26");
  EXPECT_EQ(chara_label(0), "未設定");
  EXPECT_EQ(chara_label(17), "未設定");
}

// --- The painter itself -------------------------------------------------------------------

TEST(Painter, PaintsTheSameBytesEveryRun) {
  namespace fs = std::filesystem;
  // The process id keeps concurrent runs from sharing a folder; removing it first clears anything
  // left by an earlier run with the same id.
  fs::path base = fs::temp_directory_path() / ("mj_painter_test_" + std::to_string(getpid()));
  fs::remove_all(base);
  std::string a = (base / "a").string(), b = (base / "b").string();
  for (const std::string& dir : {a, b}) {
    // Quotes the painter path and the output folder so paths with spaces survive the shell.
    std::string cmd = std::string("\"") + MJ_PAINTER_PATH + "\" --out \"" + dir + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  for (int id = kFirstSheet; id <= kLastSheet; ++id) {
    std::string name = std::to_string(id) + ".bmp";
    std::vector<uint8_t> first = read_bytes(a + "/" + name), second = read_bytes(b + "/" + name);
    ASSERT_FALSE(first.empty()) << name;
    EXPECT_EQ(first, second) << name;
    // Beyond matching itself, the painter's output must equal the sheets in the runtime folder, so
    // the committed files are exactly what the painter makes.
    EXPECT_EQ(first, read_bytes(res_path(id))) << name << " differs from the build's copy";
  }
  fs::remove_all(base);
}

TEST(Painter, RefusesBadArguments) {
  std::string cmd = std::string("\"") + MJ_PAINTER_PATH + "\" --bogus >/dev/null 2>&1";
  // An unknown option must give a nonzero exit status; output is discarded so the test log stays
  // clean.
  EXPECT_NE(std::system(cmd.c_str()), 0);
  // A font file that does not exist must also make the painter fail, even with a valid output
  // folder.
  cmd = std::string("\"") + MJ_PAINTER_PATH + "\" --out /tmp/x --font /nonexistent.ttf >/dev/null 2>&1";
  EXPECT_NE(std::system(cmd.c_str()), 0);
}

}  // namespace
