// What the windowed driver asks the X server itself, where SDL's own idea of the window falls
// short: whether a window manager runs, the window's real size, and the frame the window
// manager drew around it. Each answers false when the window is not on X.
#pragma once
#include <cstdint>

struct SDL_Window;
struct SDL_SysWMmsg;
struct SDL_Surface;

// Sets *present to whether a window manager runs on the window's screen.
bool pf_x11_window_manager(SDL_Window* window, bool* present);
// The size the X server gives the window now (SDL takes the size it asked for as granted).
bool pf_x11_window_size(SDL_Window* window, int32_t* w, int32_t* h);
// The outer window on the desktop, as the window manager itself gives it: the client area less
// the frame extents the manager sets (_NET_FRAME_EXTENTS), which leave out the invisible borders
// some managers draw around their frames; where it sets none, the top-level window that holds the
// client (its X border included); without a frame, the window itself.
struct pf_x11_frame {
  int32_t x, y;       // the outer window's top-left corner on the desktop
  int32_t left, top;  // the client area's offset from it; 0, 0 without a frame
};
bool pf_x11_frame_of(SDL_Window* window, pf_x11_frame* frame);
// Asks for the window at (x, y) with a client area of w x h (the only size the user cannot
// change either), in one request that the window manager reads by the window's gravity. With
// `outer` the outer window's corner, title bar included, goes there (NorthWest gravity);
// with `client` the client area's own corner does (Static gravity), a title bar or border lying
// off the screen where the place is the screen's corner. The gravity stays the window's: a
// manager reads it when it acts, and frames a window mapped later by it too. No waiting for the
// window manager: it acts on the requests in their order.
enum class pf_x11_corner { outer, client };
bool pf_x11_configure(SDL_Window* window, int32_t x, int32_t y, int32_t w, int32_t h, pf_x11_corner corner);
// Whether the window is on X.
bool pf_x11_is_on_x(SDL_Window* window);
// False once the X server no longer has the window (another program may destroy it at any
// time); true off X, where nobody but the game destroys it.
bool pf_x11_exists(SDL_Window* window);
// Maps the window and waits until the X server shows it, or until it is destroyed or `wait_ms`
// have passed; true once shown. The events seen stay queued for SDL. SDL's own showing would
// wait for ever on a window destroyed before it was shown.
bool pf_x11_map(SDL_Window* window, uint32_t wait_ms);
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
// another program, and over the frame extents a window manager sets (a moment after it placed
// the window: the outer window's place changes with them).
enum class pf_x11_news { nothing, press, destroyed, frame };
pf_x11_news pf_x11_news_of(const SDL_SysWMmsg* msg, SDL_Window* window, int32_t* x, int32_t* y);

// SDL makes a window's framebuffer only in a visual whose pixel format it knows: none of 10 bits
// a colour (a 30-bit screen). There the picture is put into the window by these, in the window's
// own visual. Whether the window's visual takes such a picture: one of 32 bits a pixel with a
// channel for each colour (TrueColor, DirectColor), not a screen of 8 bits.
bool pf_x11_takes_pictures(SDL_Window* window);
// Puts `picture` (0x00RRGGBB pixels, SDL_PIXELFORMAT_RGB888) into the window at its corner, each
// channel widened to the visual's (8 bits repeated into 10, so white stays white). False where
// the window is not on X, is gone, or does not take pictures.
bool pf_x11_put_picture(SDL_Window* window, const SDL_Surface* picture);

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
