// What the windowed driver asks the X server itself, where SDL's own idea of the window falls
// short: whether a window manager runs, the window's real size, and the frame the window
// manager drew around it. Each answers false when the window is not on X.
#pragma once
#include <cstdint>

struct SDL_Window;
struct SDL_SysWMmsg;

// Sets *present to whether a window manager runs on the window's screen.
bool pf_x11_window_manager(SDL_Window* window, bool* present);
// The size the X server gives the window now (SDL takes the size it asked for as granted).
bool pf_x11_window_size(SDL_Window* window, int32_t* w, int32_t* h);
// The outer window on the desktop: the top-left corner of the frame the window manager put
// around it (of the window itself without one), and where the client area lies inside it.
struct pf_x11_frame {
  int32_t x, y;       // the frame's top-left corner on the desktop
  int32_t left, top;  // the client area's offset in it; 0, 0 without a frame
};
bool pf_x11_frame_of(SDL_Window* window, pf_x11_frame* frame);
// Where the pointer is, relative to the window's top-left corner (outside it too).
bool pf_x11_pointer(SDL_Window* window, int32_t* x, int32_t* y);
// Where the pointer is on the window's screen, and putting it there: SDL moves the pointer when
// it switches a window to or from full screen.
bool pf_x11_pointer_on_screen(SDL_Window* window, int32_t* x, int32_t* y);
void pf_x11_put_pointer(SDL_Window* window, int32_t x, int32_t y);
// Marks `box` as a dialog of `parent` before it is mapped, so that the window manager keeps it
// above its parent, a full-screen parent too, and gives it the focus.
bool pf_x11_set_dialog_of(SDL_Window* box, SDL_Window* parent);

// What an X event SDL passed on (an SDL_SYSWMEVENT) tells of `window` that SDL's own events do
// not. SDL gives a press the place of the last motion it heard of, which is not where a pointer
// at rest stands once the window has moved or changed its size: a press comes with *x, *y where
// the X server saw it, relative to the window. SDL passes over the window's destruction by
// another program.
enum class pf_x11_news { nothing, press, destroyed };
pf_x11_news pf_x11_news_of(const SDL_SysWMmsg* msg, SDL_Window* window, int32_t* x, int32_t* y);

// SDL hides a window before it destroys it and, believing it shown, waits until the X server
// says it is unmapped. A window another program destroyed never will be, whatever SDL came to
// believe of it since: this hands SDL the unmapping it waits for.
void pf_x11_tell_unmapped(SDL_Window* window);

// From now on an X protocol error (a request about a window already gone: a closed message
// box, a frame the window manager dropped) is printed and passed over, where Xlib's default
// would end the program. Called before SDL opens the display: SDL keeps the handler it finds,
// calls it from its own and puts it back when it closes the display, where errors still
// unread arrive last.
void pf_x11_survive_errors();
