// The picture of the message box the game draws itself: the caption and the text in the
// game's own font with an OK button. The window system's own boxes draw with fonts of its
// choosing, which on a plain X desktop have no Japanese.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/surface.h"

namespace {

constexpr int32_t MARGIN = 16;
constexpr int32_t LINE_GAP = 4;
constexpr int32_t MIN_TEXT_W = 240;
constexpr int32_t OK_W = 88;
constexpr int32_t OK_H = 30;
constexpr uint32_t RULE_GREY = 0xA0A0A0;

// The text's lines, split at '\n' and each wrapped by characters to at most `width` pixels.
std::vector<std::string> wrap(const std::string& text, int32_t width) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string piece;
    for (size_t i = 0; i < line.size();) {
      const size_t n = std::min(pf_utf8_sequence_length(static_cast<unsigned char>(line[i])), line.size() - i);
      const std::string next = piece + line.substr(i, n);
      if (!piece.empty() && pf_text_measure(next.c_str()) > width) {
        out.push_back(piece);
        piece = line.substr(i, n);
      } else {
        piece = next;
      }
      i += n;
    }
    out.push_back(piece);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

struct surface_free {
  void operator()(pf_surface* s) const { pf_surface_destroy(s); }
};
using line_picture = std::unique_ptr<pf_surface, surface_free>;

// The lines drawn whole (nullptr for an empty one): a path's underscores and the tails of
// j and y hang below the font's line height, where pf_text's cell ends.
std::vector<line_picture> draw_lines(const std::vector<std::string>& lines) {
  std::vector<line_picture> out;
  for (const std::string& l : lines) out.emplace_back(pf_text_whole(l.c_str()));
  return out;
}

}  // namespace

pf_message_picture pf_message_draw(const char* caption, const char* text, int32_t max_w) {
  pf_message_picture pic{nullptr, {0, 0, 0, 0}};
  const std::string title = caption ? caption : "";
  const int32_t text_w = std::max(MIN_TEXT_W, max_w - 2 * MARGIN);
  const std::vector<std::string> lines = wrap(text ? text : "", text_w);
  const std::vector<std::string> titles = wrap(title, text_w);
  int32_t widest = MIN_TEXT_W;
  for (const std::string& l : lines) widest = std::max(widest, pf_text_width(l.c_str()));
  for (const std::string& l : titles) widest = std::max(widest, pf_text_width(l.c_str()));
  const std::vector<line_picture> body = draw_lines(lines);
  const std::vector<line_picture> heads = draw_lines(titles);
  // The lines are spaced by the deepest of them, so no glyph's tail runs into the next line.
  int32_t line_h = pf_text_height();
  for (const auto* drawn : {&body, &heads})
    for (const line_picture& l : *drawn)
      if (l) line_h = std::max(line_h, l->h);
  const int32_t step = line_h + LINE_GAP;
  const int32_t w = std::min(widest, text_w) + 2 * MARGIN;
  const int32_t title_h = static_cast<int32_t>(titles.size()) * step;
  const int32_t body_y = MARGIN + title_h + LINE_GAP + 1 + MARGIN;
  const int32_t ok_y = body_y + static_cast<int32_t>(lines.size()) * step + MARGIN;
  const int32_t h = ok_y + OK_H + MARGIN;

  pic.surface = pf_surface_create(w, h);
  if (!pic.surface) return pic;
  pf_fill_rect(pic.surface, 0, 0, w, h, PF_WHITE);
  int32_t y = MARGIN;
  for (const line_picture& l : heads) {
    if (l) pf_blit(pic.surface, MARGIN, y, l.get(), 0, 0, l->w, l->h);
    y += step;
  }
  pf_line(pic.surface, MARGIN, MARGIN + title_h + LINE_GAP, w - MARGIN - 1, MARGIN + title_h + LINE_GAP, RULE_GREY);
  y = body_y;
  for (const line_picture& l : body) {
    if (l) pf_blit(pic.surface, MARGIN, y, l.get(), 0, 0, l->w, l->h);
    y += step;
  }
  pic.ok = {(w - OK_W) / 2, ok_y, OK_W, OK_H};
  pf_round_rect(pic.surface, pic.ok.x, pic.ok.y, pic.ok.x + OK_W, pic.ok.y + OK_H, 8, 8);
  const char* ok = "OK";
  pf_text(pic.surface, pic.ok.x + (OK_W - pf_text_width(ok)) / 2, pic.ok.y + (OK_H - pf_text_height()) / 2, ok);
  return pic;
}
