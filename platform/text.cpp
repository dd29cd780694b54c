// Text in the default font. Lines are kept with their width and, once drawn with pixels,
// their rendering, since the screens measure and draw the same few dozen texts every frame
// (measuring a line shapes it anew); when the cache is full the line unused for longest goes,
// so the lines a screen keeps using stay measured and rendered.
#include <SDL.h>
#include <SDL_ttf.h>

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
    if (font) return true;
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

const rendered_text* render(const char* utf8) {
  if (!utf8 || !*utf8 || !open_font()) return nullptr;
  cached_line& line = line_of(utf8);
  if (line.drawn) return &line.r;

  const SDL_Color ink = {0, 0, 0, 255};
  const SDL_Color paper = {255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Shaded(font, utf8, ink, paper);
  if (!s) return nullptr;
  rendered_text r;
  // The cell is the advance width of the text by the font's line height.
  int w = 0, h = 0;
  TTF_SizeUTF8(font, utf8, &w, &h);
  r.w = w;
  r.h = TTF_FontHeight(font);
  r.px.assign(static_cast<size_t>(r.w) * r.h, PF_WHITE);
  SDL_LockSurface(s);
  const SDL_Palette* pal = s->format->palette;
  for (int32_t y = 0; y < r.h && y < s->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int32_t x = 0; x < r.w && x < s->w; ++x) {
      uint8_t idx = row[x];
      if (pal && idx < pal->ncolors) {
        const SDL_Color& c = pal->colors[idx];
        r.px[static_cast<size_t>(y) * r.w + x] =
            static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
      }
    }
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  ++renders;
  line.r = std::move(r);
  line.drawn = true;
  return &line.r;
}

}  // namespace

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

int64_t pf_text_render_count() { return renders; }

void pf_text_shutdown() {
  cache.clear();
  lines.clear();
  if (font) TTF_CloseFont(font);
  font = nullptr;
  if (ttf_started) TTF_Quit();
  ttf_started = false;
}
