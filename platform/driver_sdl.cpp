// The windowed driver on SDL2: one window, a streaming texture for presentation,
// SDL_mixer for sound. Full screen is the desktop's own mode with the 1280 x 720 picture
// scaled to fit, so the display mode never changes and nothing needs restoring after a
// crash.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/surface.h"

namespace {

// A window move ends when no further move has come for this long (SDL reports only the
// moves themselves).
constexpr int64_t MOVE_SETTLE_MS = 300;
// Moves the window system reports after our own placing (showing, moving, leaving full
// screen) arrive a little later; they are not the user's.
constexpr int64_t MOVE_GRACE_MS = 500;
constexpr int SOUND_CHANNEL = 0;

class sdl_driver final : public pf_driver_impl {
 public:
  Uint64 start_ticks = 0;
  bool video = false;
  bool audio = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int32_t texture_w = 0, texture_h = 0;
  bool full = false;
  pf_frame_ticker ticker;
  std::deque<pf_event> queue;
  int64_t move_deadline = -1;
  int64_t moves_ignored_until = 0;   // our own moves and mode switches are not the user's
  int32_t known_x = 0, known_y = 0;  // last position we set or reported
  Mix_Chunk* chunk = nullptr;         // decoded by sound_play for the one play, freed after it
  std::vector<Mix_Chunk*> loaded;     // by handle - 1; nullptr once unloaded

  bool start() override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      pf_set_error((std::string("no display: ") + SDL_GetError()).c_str());
      return false;
    }
    video = true;
    start_ticks = SDL_GetTicks64();
    // Sound is optional: without an audio device the game plays silently.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        Mix_AllocateChannels(1);
        audio = true;
      } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
    return true;
  }

  void stop() override {
    sound_stop();
    for (Mix_Chunk*& c : loaded) {
      if (c) Mix_FreeChunk(c);
      c = nullptr;
    }
    if (audio) {
      Mix_CloseAudio();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      audio = false;
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    video = false;
    SDL_Quit();
  }

  int64_t clock_ms() override { return static_cast<int64_t>(SDL_GetTicks64() - start_ticks); }

  bool window_open(const char* caption, int32_t x, int32_t y) override {
    if (window) {
      pf_set_error("the window is already open");
      return false;
    }
    window = SDL_CreateWindow(caption, x, y, PF_BOARD_W, PF_BOARD_H, SDL_WINDOW_HIDDEN);
    if (!window) {
      pf_set_error((std::string("cannot create the window: ") + SDL_GetError()).c_str());
      return false;
    }
    // No vsync: the frame clock is the 10 ms tick, not the display's refresh.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
      pf_set_error((std::string("cannot draw into the window: ") + SDL_GetError()).c_str());
      SDL_DestroyWindow(window);
      window = nullptr;
      return false;
    }
    known_x = x;
    known_y = y;
    // The game reads keys, never text: with text input on, an input method could take
    // the letter keys for itself.
    SDL_StopTextInput();
    return true;
  }

  void window_show() override {
    if (!window) return;
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    // A window manager may take the creation position as that of its frame; once the
    // window is mapped, place the client area itself where it was asked to be, so a saved
    // position gives back the same place on the next start.
    SDL_PumpEvents();
    SDL_SetWindowPosition(window, known_x, known_y);
    moves_ignored_until = clock_ms() + MOVE_GRACE_MS;
  }

  bool window_position(int32_t* x, int32_t* y) override {
    if (!window) return false;
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(window, &wx, &wy);
    if (x) *x = wx;
    if (y) *y = wy;
    return true;
  }

  void window_move(int32_t x, int32_t y) override {
    if (!window) return;
    known_x = x;
    known_y = y;
    SDL_SetWindowPosition(window, x, y);
    moves_ignored_until = clock_ms() + MOVE_GRACE_MS;
  }

  bool fullscreen_available() override {
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (display < 0) display = 0;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.w >= PF_SCREEN_W &&
        mode.h >= PF_SCREEN_H) {
      return true;
    }
    int modes = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < modes; ++i) {
      if (SDL_GetDisplayMode(display, i, &mode) == 0 && mode.w == PF_SCREEN_W &&
          mode.h == PF_SCREEN_H) {
        return true;
      }
    }
    return false;
  }

  bool set_fullscreen(bool on) override {
    if (!window) return false;
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      pf_set_error((std::string("cannot switch the screen mode: ") + SDL_GetError()).c_str());
      return false;
    }
    full = on;
    if (!on) SDL_SetWindowSize(window, PF_BOARD_W, PF_BOARD_H);
    move_deadline = -1;
    moves_ignored_until = clock_ms() + MOVE_GRACE_MS;
    return true;
  }

  bool fullscreen() override { return full; }

  int32_t displays(pf_rect* out, int32_t max) override {
    const int count = SDL_GetNumVideoDisplays();
    if (count <= 0) return 0;
    for (int i = 0; i < count && i < max; i++) {
      SDL_Rect r;
      if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) r = {0, 0, 0, 0};
      out[i] = {r.x, r.y, r.w, r.h};
    }
    return count;
  }

  pf_viewport viewport(int ow, int oh) const {
    return pf_fit_client(ow, oh, full ? PF_SCREEN_W : PF_BOARD_W, full ? PF_SCREEN_H : PF_BOARD_H);
  }

  void present(const pf_surface* s) override {
    if (!renderer) return;
    if (!texture || texture_w != s->w || texture_h != s->h) {
      if (texture) SDL_DestroyTexture(texture);
      texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                  s->w, s->h);
      if (!texture) return;
      texture_w = s->w;
      texture_h = s->h;
    }
    SDL_UpdateTexture(texture, nullptr, s->px, s->w * static_cast<int>(sizeof(uint32_t)));
    repaint();
  }

  // Shows the picture last presented, fitted to the window as it is now. The game presents
  // only when its picture changes, so the window system's own needs (the window uncovered,
  // resized or switched to full screen) are met here from the picture kept.
  void repaint() {
    if (!renderer || !texture) return;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    pf_viewport v = viewport(ow, oh);
    SDL_Rect dst = {static_cast<int>(std::lround(v.vx)), static_cast<int>(std::lround(v.vy)),
                    static_cast<int>(std::lround(texture_w * v.scale)),
                    static_cast<int>(std::lround(texture_h * v.scale))};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_RenderPresent(renderer);
  }

  // Window coordinates (points) to client coordinates.
  void map_mouse(int wx, int wy, int32_t* cx, int32_t* cy) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    pf_window_to_client(viewport(ww, wh), wx, wy, cx, cy);
  }

  static int32_t map_key(SDL_Keycode k) {
    switch (k) {
      case SDLK_ESCAPE: return PF_KEY_ESCAPE;
      case SDLK_RETURN:
      case SDLK_KP_ENTER: return PF_KEY_ENTER;
      case SDLK_LEFT: return PF_KEY_LEFT;
      case SDLK_RIGHT: return PF_KEY_RIGHT;
      case SDLK_UP: return PF_KEY_UP;
      case SDLK_DOWN: return PF_KEY_DOWN;
      default:
        if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
        return 0;
    }
  }

  void push(pf_event ev) {
    ev.time_ms = clock_ms();
    // Like a window system, keep only the newest of a run of pointer moves.
    if (ev.type == PF_EVENT_MOUSE_MOVE && !queue.empty() &&
        queue.back().type == PF_EVENT_MOUSE_MOVE) {
      queue.back() = ev;
      return;
    }
    queue.push_back(ev);
  }

  void translate(const SDL_Event& e) {
    pf_event ev{};
    switch (e.type) {
      case SDL_QUIT:
        ev.type = PF_EVENT_CLOSE;
        push(ev);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        ev.type = PF_EVENT_MOUSE_MOVE;
        map_mouse(e.motion.x, e.motion.y, &ev.x, &ev.y);
        push(ev);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
        ev.type = PF_EVENT_MOUSE_DOWN;
        ev.button = e.button.button == SDL_BUTTON_LEFT ? PF_BUTTON_LEFT : PF_BUTTON_RIGHT;
        map_mouse(e.button.x, e.button.y, &ev.x, &ev.y);
        push(ev);
        break;
      case SDL_KEYDOWN:
        ev.key = map_key(e.key.keysym.sym);
        if (!ev.key) break;
        ev.type = PF_EVENT_KEY_DOWN;
        ev.alt = (e.key.keysym.mod & KMOD_ALT) ? 1 : 0;
        ev.repeat = e.key.repeat ? 1 : 0;
        push(ev);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) repaint();
        if (e.window.event == SDL_WINDOWEVENT_MOVED && !full) {
          bool by_user = clock_ms() >= moves_ignored_until &&
                         (e.window.data1 != known_x || e.window.data2 != known_y);
          known_x = e.window.data1;
          known_y = e.window.data2;
          if (by_user) move_deadline = clock_ms() + MOVE_SETTLE_MS;
        }
        break;
      default:
        break;
    }
  }

  void drain() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e);
  }

  void wait_event(pf_event* ev) override {
    for (;;) {
      drain();
      int64_t now = clock_ms();
      if (move_deadline >= 0 && now >= move_deadline) {
        move_deadline = -1;
        pf_event end{};
        end.type = PF_EVENT_MOVE_END;
        push(end);
      }
      if (!queue.empty()) {
        *ev = queue.front();
        queue.pop_front();
        return;
      }
      if (ticker.due(now)) {
        ticker.take(now);
        ev->type = PF_EVENT_FRAME;
        ev->time_ms = now;
        return;
      }
      int64_t wait = ticker.wait_ms(now);
      if (move_deadline >= 0) wait = std::min(wait, move_deadline - now);
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, static_cast<int>(std::max<int64_t>(wait, 1)))) translate(e);
    }
  }

  void message_box(const char* caption, const char* text) override {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr) != 0) {
      SDL_Log("%s: %s", caption, text);
    }
  }

  // The chunk holds its own copy of the samples, converted to the output's format: the
  // image is not read again.
  Mix_Chunk* decode(const uint8_t* image, size_t size) {
    if (!audio || size > static_cast<size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(image, static_cast<int>(size));
    if (!rw) return nullptr;
    return Mix_LoadWAV_RW(rw, 1);
  }

  bool sound_play(const uint8_t* image, size_t size) override {
    Mix_Chunk* next = decode(image, size);
    if (!next) return false;
    sound_stop();
    chunk = next;
    return Mix_PlayChannel(SOUND_CHANNEL, chunk, 0) >= 0;
  }

  int32_t sound_load(const uint8_t* image, size_t size) override {
    Mix_Chunk* c = decode(image, size);
    if (!c) return 0;
    loaded.push_back(c);
    return static_cast<int32_t>(loaded.size());
  }

  Mix_Chunk* loaded_chunk(int32_t sound) const {
    return sound > 0 && static_cast<size_t>(sound) <= loaded.size() ? loaded[sound - 1] : nullptr;
  }

  bool sound_play_loaded(int32_t sound) override {
    Mix_Chunk* c = loaded_chunk(sound);
    if (!c) return false;
    sound_stop();
    return Mix_PlayChannel(SOUND_CHANNEL, c, 0) >= 0;
  }

  void sound_unload(int32_t sound) override {
    Mix_Chunk* c = loaded_chunk(sound);
    if (!c) return;
    if (Mix_GetChunk(SOUND_CHANNEL) == c) Mix_HaltChannel(SOUND_CHANNEL);
    Mix_FreeChunk(c);
    loaded[sound - 1] = nullptr;
  }

  void sound_stop() override {
    if (!audio) return;
    Mix_HaltChannel(SOUND_CHANNEL);
    if (chunk) Mix_FreeChunk(chunk);
    chunk = nullptr;
  }
};

}  // namespace

pf_driver_impl* pf_make_windowed_driver() { return new sdl_driver; }
