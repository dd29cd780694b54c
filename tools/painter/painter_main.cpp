// painter: paints the game's 23 bitmap sheets.
//
//   painter --out DIR              writes DIR/122.bmp .. DIR/144.bmp (24-bit BMP)
//   painter --contact DIR [--scale N]
//                                  writes every sheet as DIR/<id>.png, enlarged N times (2)
//   painter --regions FILE         writes the list of rectangles the game reads
//   --font FILE                    the font to write with (IPAGothic by default)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/painter/painter.h"

#ifndef MJ_PAINTER_FONT
// The build may define MJ_PAINTER_FONT beforehand to replace this default path, and --font
// replaces either one at run time.
#define MJ_PAINTER_FONT "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
#endif

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: painter [--out DIR] [--contact DIR [--scale N]] [--regions FILE] [--font FILE]\n");
  // Status 2 marks a bad command line, while main returns 1 when the font cannot be opened or a
  // file or folder cannot be written.
  return 2;
}

bool make_dir(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Passing ec keeps create_directories from throwing. Success is judged by whether the folder
  // exists afterwards, so a folder that is already there counts as success.
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace

int main(int argc, char** argv) {
  std::string out_dir, contact_dir, regions_file, font = MJ_PAINTER_FONT;
  int scale = 2;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // An option whose value would run past the end of argv falls through to usage, as does any
    // unknown word. A --scale that is not a number becomes 0 through atoi, and the range check
    // rejects it.
    bool has_value = i + 1 < argc;
    if (a == "--out" && has_value)
      out_dir = argv[++i];
    else if (a == "--contact" && has_value)
      contact_dir = argv[++i];
    else if (a == "--regions" && has_value)
      regions_file = argv[++i];
    else if (a == "--font" && has_value)
      font = argv[++i];
    else if (a == "--scale" && has_value)
      scale = std::atoi(argv[++i]);
    else
      return usage();
  }
  // At least one of the three outputs must be asked for.
  if (out_dir.empty() && contact_dir.empty() && regions_file.empty()) return usage();
  if (scale < 1 || scale > 8) return usage();

  if (!regions_file.empty()) {
    std::string text = sheets::read_rects_text();
    if (!sheets::write_file(regions_file, std::vector<uint8_t>(text.begin(), text.end()))) {
      std::fprintf(stderr, "painter: cannot write %s\n", regions_file.c_str());
      return 1;
    }
  }
  // The rectangle list needs neither the font nor any painting, so a run that asks only for
  // --regions ends here.
  if (out_dir.empty() && contact_dir.empty()) return 0;

  if (!sheets::open_font(font)) {
    std::fprintf(stderr, "painter: cannot open the font %s\n", font.c_str());
    return 1;
  }
  if ((!out_dir.empty() && !make_dir(out_dir)) || (!contact_dir.empty() && !make_dir(contact_dir))) {
    std::fprintf(stderr, "painter: cannot create the output folder\n");
    sheets::close_font();
    return 1;
  }
  int status = 0;
  // The loop stops after the first sheet whose BMP or PNG fails to write. Both writes are still
  // tried for that sheet.
  for (int id = sheets::kFirstSheet; id <= sheets::kLastSheet && status == 0; ++id) {
    sheets::Sheet sheet(id);
    sheets::paint_sheet(sheet);
    std::string name = std::to_string(id);
    if (!out_dir.empty() && !sheets::write_file(out_dir + "/" + name + ".bmp", sheet.bmp_bytes())) {
      std::fprintf(stderr, "painter: cannot write %s/%s.bmp\n", out_dir.c_str(), name.c_str());
      status = 1;
    }
    if (!contact_dir.empty() && !sheets::write_png(sheet, contact_dir + "/" + name + ".png", scale)) {
      std::fprintf(stderr, "painter: cannot write %s/%s.png\n", contact_dir.c_str(), name.c_str());
      status = 1;
    }
  }
  // Every path that opened the font closes it before returning.
  sheets::close_font();
  return status;
}
