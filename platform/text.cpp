// Text in the default font. Lines are kept with their width and, once drawn with pixels,
// their rendering, since the screens measure and draw the same few dozen texts every frame
// (measuring a line shapes it anew); when the cache is full the line unused for longest goes,
// so the lines a screen keeps using stay measured and rendered.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/driver.h"
#include "platform/surface.h"

namespace {

constexpr int FONT_PX = 16;
// The gothic face of the IPA fonts; Debian's alternatives link is the second choice.
const char* const FONT_PATHS[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
};

struct rendered_text {
  int32_t w = 0;
  int32_t h = 0;
  std::vector<uint32_t> px;
};

struct cached_line {
  std::string text;
  int32_t width = 0;     // pf_text_width's answer
  bool drawn = false;    // r holds the rendering
  rendered_text r;
};

TTF_Font* font = nullptr;
// The same face unhinted, for the glyphs the hinting thins to nothing (see pf_text_whole).
TTF_Font* plain = nullptr;
const char* font_path = nullptr;
bool ttf_started = false;
// Most recently drawn first. The index is keyed by the lines' own texts (list nodes never
// move), so a look-up needs no copy of the caller's text.
std::list<cached_line> lines;
std::unordered_map<std::string_view, std::list<cached_line>::iterator> cache;
int64_t renders = 0;

bool open_font() {
  if (font) return true;
  if (!ttf_started) {
    if (TTF_Init() != 0) {
      pf_set_error((std::string("cannot start the font renderer: ") + TTF_GetError()).c_str());
      return false;
    }
    ttf_started = true;
  }
  for (const char* path : FONT_PATHS) {
    font = TTF_OpenFont(path, FONT_PX);
    if (font) {
      font_path = path;
      return true;
    }
  }
  pf_set_error((std::string("cannot open the font ") + FONT_PATHS[0] +
                " (install fonts-ipafont-gothic)").c_str());
  return false;
}

// The advance width of the text in the open font (0 when it cannot be measured).
int32_t measure(const char* utf8) {
  int w = 0, h = 0;
  return TTF_SizeUTF8(font, utf8, &w, &h) == 0 ? w : 0;
}

// The kept line of the text (made the most recently used), measured when it is new. The font
// is open and the text not empty.
cached_line& line_of(const char* utf8) {
  const std::string_view key(utf8);
  auto found = cache.find(key);
  if (found != cache.end()) {
    lines.splice(lines.begin(), lines, found->second);
    return *found->second;
  }
  cached_line line;
  line.text = std::string(key);
  line.width = measure(utf8);
  if (cache.size() >= PF_TEXT_CACHE_LINES) {
    cache.erase(lines.back().text);
    lines.pop_back();
  }
  lines.push_front(std::move(line));
  cache.emplace(lines.front().text, lines.begin());
  return lines.front();
}

constexpr SDL_Color INK = {0, 0, 0, 255};
constexpr SDL_Color PAPER = {255, 255, 255, 255};

// The w x h pixels of a shaded rendering, white where the rendering has none.
std::vector<uint32_t> pixels_of(SDL_Surface* s, int32_t w, int32_t h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h, PF_WHITE);
  SDL_LockSurface(s);
  const SDL_Palette* pal = s->format->palette;
  for (int32_t y = 0; y < h && y < s->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int32_t x = 0; x < w && x < s->w; ++x) {
      uint8_t idx = row[x];
      if (pal && idx < pal->ncolors) {
        const SDL_Color& c = pal->colors[idx];
        px[static_cast<size_t>(y) * w + x] =
            static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
      }
    }
  }
  SDL_UnlockSurface(s);
  return px;
}

const rendered_text* render(const char* utf8) {
  if (!utf8 || !*utf8 || !open_font()) return nullptr;
  cached_line& line = line_of(utf8);
  if (line.drawn) return &line.r;

  SDL_Surface* s = TTF_RenderUTF8_Shaded(font, utf8, INK, PAPER);
  if (!s) return nullptr;
  rendered_text r;
  // The cell is the advance width of the text by the font's line height.
  int w = 0, h = 0;
  TTF_SizeUTF8(font, utf8, &w, &h);
  r.w = w;
  r.h = TTF_FontHeight(font);
  r.px = pixels_of(s, r.w, r.h);
  SDL_FreeSurface(s);
  ++renders;
  line.r = std::move(r);
  line.drawn = true;
  return &line.r;
}

bool open_plain() {
  if (plain) return true;
  if (!open_font()) return false;
  plain = TTF_OpenFont(font_path, FONT_PX);
  if (plain) TTF_SetFontHinting(plain, TTF_HINTING_NONE);
  return plain != nullptr;
}

// The character at utf8[*i], *i moved past it; 0 for a byte that starts no character.
uint32_t next_character(const char* utf8, size_t* i) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8) + *i;
  const size_t n = pf_utf8_sequence_length(p[0]);
  if (n == 1 && p[0] >= 0x80) {
    ++*i;
    return 0;
  }
  uint32_t c = n == 1 ? p[0] : p[0] & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) {
    if ((p[k] & 0xC0) != 0x80) {
      ++*i;
      return 0;
    }
    c = c << 6 | (p[k] & 0x3F);
  }
  *i += n;
  return c;
}

bool has_ink(TTF_Font* f, uint32_t c) {
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  return TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &advance) == 0 && maxx > minx && maxy > miny;
}

// Where the hinting of the 16 px face leaves a glyph no pixel at all although its outline has
// some: the underscore (a bar thinner than a pixel, which the hinter rounds to no height), the
// overline.
bool lost_to_hinting(uint32_t c) { return c && !has_ink(font, c) && open_plain() && has_ink(plain, c); }

// Lays `s` over the paper and ink of `px` (w wide) with its top-left corner at x, the darker
// of the two kept: text is grey ink on white, so a glyph added to a line marks only its own ink.
void darken(std::vector<uint32_t>& px, int32_t w, int32_t h, SDL_Surface* s, int32_t x) {
  const std::vector<uint32_t> glyph = pixels_of(s, s->w, s->h);
  for (int32_t gy = 0; gy < s->h && gy < h; ++gy) {
    for (int32_t gx = 0; gx < s->w; ++gx) {
      if (x + gx < 0 || x + gx >= w) continue;
      uint32_t& p = px[static_cast<size_t>(gy) * w + x + gx];
      p = std::min(p, glyph[static_cast<size_t>(gy) * s->w + gx]);
    }
  }
}

}  // namespace

size_t pf_utf8_sequence_length(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

bool pf_font_ready() { return open_font(); }

int32_t pf_text_height() { return open_font() ? TTF_FontHeight(font) : 0; }

int32_t pf_text_width(const char* utf8) {
  if (!utf8 || !*utf8 || !open_font()) return 0;
  return line_of(utf8).width;
}

int32_t pf_text_measure(const char* utf8) {
  if (!utf8 || !*utf8 || !open_font()) return 0;
  const auto found = cache.find(std::string_view(utf8));
  return found != cache.end() ? found->second->width : measure(utf8);
}

int32_t pf_text(pf_surface* dst, int32_t x, int32_t y, const char* utf8) {
  if (!dst) return 0;
  // Without pixel work only the width is needed: no glyphs are rendered.
  if (!pf_pixel_work()) return pf_text_width(utf8);
  const rendered_text* r = render(utf8);
  if (!r || r->w <= 0) return 0;
  pf_surface view{r->w, r->h, const_cast<uint32_t*>(r->px.data())};
  pf_blit(dst, x, y, &view, 0, 0, r->w, r->h, PF_ROP_COPY);
  return r->w;
}

pf_surface* pf_text_whole(const char* utf8) {
  if (!utf8 || !*utf8 || !open_font()) return nullptr;
  SDL_Surface* line = TTF_RenderUTF8_Shaded(font, utf8, INK, PAPER);
  if (!line) return nullptr;
  // The hinted line as pf_text renders it, as high as its glyphs reach (past the line height
  // where a tail hangs lower), then each glyph the hinting lost, from the unhinted face at its
  // place in the line. Both renderings hang their glyphs from the font's ascent, so their rows
  // meet.
  struct lost_glyph {
    SDL_Surface* s;
    int32_t x;
  };
  std::vector<lost_glyph> lost;
  for (size_t i = 0; utf8[i];) {
    const size_t start = i;
    const uint32_t c = next_character(utf8, &i);
    if (!lost_to_hinting(c)) continue;
    SDL_Surface* g = TTF_RenderGlyph32_Shaded(plain, c, INK, PAPER);
    if (!g) continue;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(plain, c, &minx, &maxx, &miny, &maxy, &advance);
    // A glyph reaching left of its pen is rendered that far right of the surface's edge.
    const int32_t pen = start == 0 ? 0 : measure(std::string(utf8, start).c_str());
    lost.push_back({g, pen - std::max(0, -minx)});
  }
  const int32_t w = measure(utf8);
  int32_t h = std::max<int32_t>(TTF_FontHeight(font), line->h);
  for (const lost_glyph& g : lost) h = std::max<int32_t>(h, g.s->h);
  pf_surface* out = w > 0 ? pf_surface_create(w, h) : nullptr;
  if (out) {
    std::vector<uint32_t> px = pixels_of(line, w, h);
    for (const lost_glyph& g : lost) darken(px, w, h, g.s, g.x);
    std::copy(px.begin(), px.end(), out->px);
  }
  for (const lost_glyph& g : lost) SDL_FreeSurface(g.s);
  SDL_FreeSurface(line);
  return out;
}

int64_t pf_text_render_count() { return renders; }

void pf_text_shutdown() {
  cache.clear();
  lines.clear();
  if (plain) TTF_CloseFont(plain);
  plain = nullptr;
  if (font) TTF_CloseFont(font);
  font = nullptr;
  font_path = nullptr;
  if (ttf_started) TTF_Quit();
  ttf_started = false;
}
