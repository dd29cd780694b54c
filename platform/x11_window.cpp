#include "platform/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

bool x11_of(SDL_Window* window, Display** display, Window* x_window) {
  if (!window) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  *display = info.info.x11.display;
  *x_window = info.info.x11.window;
  return *display != nullptr && *x_window != 0;
}

// The window named by the root's (or a window manager's own) _NET_SUPPORTING_WM_CHECK.
Window supporting_check(Display* display, Window on, Atom check) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window found = 0;
  if (XGetWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      data && type == XA_WINDOW && format == 32 && count == 1) {
    found = *reinterpret_cast<Window*>(data);
  }
  if (data) XFree(data);
  return found;
}

}  // namespace

bool pf_x11_window_manager(SDL_Window* window, bool* present) {
  Display* display = nullptr;
  Window w = 0;
  if (!x11_of(window, &display, &w)) return false;
  // The property may outlive a window manager that quit: its window must name itself too.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  XWindowAttributes root{};
  if (!XGetWindowAttributes(display, w, &root)) return false;
  const Window named = supporting_check(display, root.root, check);
  *present = named != 0 && supporting_check(display, named, check) == named;
  return true;
}

bool pf_x11_window_size(SDL_Window* window, int32_t* w, int32_t* h) {
  Display* display = nullptr;
  Window x_window = 0;
  if (!x11_of(window, &display, &x_window)) return false;
  XWindowAttributes a{};
  if (!XGetWindowAttributes(display, x_window, &a)) return false;
  *w = a.width;
  *h = a.height;
  return true;
}

namespace {

// The frame extents a window manager set on the client (left, right, top, bottom).
bool frame_extents(Display* display, Window w, long extents[4]) {
  const Atom name = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = XGetWindowProperty(display, w, name, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
                   Success &&
               data && type == XA_CARDINAL && format == 32 && count == 4;
  if (found) {
    for (int i = 0; i < 4; i++) {
      extents[i] = reinterpret_cast<long*>(data)[i];
      // A frame thicker than any screen is no frame anyone draws.
      if (extents[i] < 0 || extents[i] > 10000) found = false;
    }
  }
  if (data) XFree(data);
  return found;
}

}  // namespace

bool pf_x11_frame_of(SDL_Window* window, pf_x11_frame* out) {
  Display* display = nullptr;
  Window x_window = 0;
  if (!x11_of(window, &display, &x_window)) return false;
  // The top-level window that holds the client: its ancestor just below the root.
  Window frame = x_window;
  for (;;) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, frame, &root, &parent, &children, &count)) return false;
    if (children) XFree(children);
    if (parent == root || parent == 0) break;
    frame = parent;
  }
  int cx = 0, cy = 0, fx = 0, fy = 0;
  Window child = 0;
  XWindowAttributes a{}, f{};
  if (!XGetWindowAttributes(display, x_window, &a) || !XGetWindowAttributes(display, frame, &f)) return false;
  if (!XTranslateCoordinates(display, x_window, a.root, 0, 0, &cx, &cy, &child)) return false;
  // The extents count only while a manager frames the window: a manager that quit leaves them.
  long extents[4] = {0, 0, 0, 0};
  if (frame != x_window && frame_extents(display, x_window, extents)) {
    out->left = static_cast<int32_t>(extents[0]);
    out->top = static_cast<int32_t>(extents[2]);
    out->x = cx - out->left;
    out->y = cy - out->top;
    return true;
  }
  if (!XTranslateCoordinates(display, frame, a.root, 0, 0, &fx, &fy, &child)) return false;
  // The frame's own X border belongs to it as well.
  out->x = fx - f.border_width;
  out->y = fy - f.border_width;
  out->left = cx - out->x;
  out->top = cy - out->y;
  return true;
}

namespace {

// The window's size hints with this gravity and a fixed size; written only when they change,
// as a manager reads them anew.
void set_hints(Display* display, Window w, int gravity, int32_t width, int32_t height) {
  XSizeHints* hints = XAllocSizeHints();
  if (!hints) return;
  long supplied = 0;
  if (!XGetWMNormalHints(display, w, hints, &supplied)) hints->flags = 0;
  const long wanted = PWinGravity | PMinSize | PMaxSize;
  if ((hints->flags & wanted) != wanted || hints->win_gravity != gravity || hints->min_width != width ||
      hints->max_width != width || hints->min_height != height || hints->max_height != height) {
    hints->flags |= wanted;
    hints->win_gravity = gravity;
    hints->min_width = hints->max_width = width;
    hints->min_height = hints->max_height = height;
    XSetWMNormalHints(display, w, hints);
  }
  XFree(hints);
}

}  // namespace

bool pf_x11_configure(SDL_Window* window, int32_t x, int32_t y, int32_t w, int32_t h, pf_x11_corner corner) {
  Display* display = nullptr;
  Window x_window = 0;
  if (!x11_of(window, &display, &x_window) || w <= 0 || h <= 0) return false;
  set_hints(display, x_window, corner == pf_x11_corner::outer ? NorthWestGravity : StaticGravity, w, h);
  XMoveResizeWindow(display, x_window, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h));
  XFlush(display);
  return true;
}

bool pf_x11_is_on_x(SDL_Window* window) {
  Display* display = nullptr;
  Window x_window = 0;
  return x11_of(window, &display, &x_window);
}

namespace {

int quiet(Display*, XErrorEvent*) { return 0; }

// Whether the X server has the window; asked quietly, as a window gone is an answer here.
bool exists(Display* display, Window w) {
  XSync(display, False);  // earlier requests' errors reach the usual handler
  XErrorHandler usual = XSetErrorHandler(quiet);
  XWindowAttributes a{};
  const Status found = XGetWindowAttributes(display, w, &a);
  XSetErrorHandler(usual);
  return found != 0;
}

struct map_watch {
  Window window;
  bool mapped, destroyed;
};

// Notes the window's map or destruction among the queued events and takes none of them.
Bool note_map(Display*, XEvent* e, XPointer arg) {
  auto* watch = reinterpret_cast<map_watch*>(arg);
  if (e->type == MapNotify && e->xmap.window == watch->window) watch->mapped = true;
  if (e->type == DestroyNotify && e->xdestroywindow.window == watch->window) watch->destroyed = true;
  return False;
}

}  // namespace

bool pf_x11_exists(SDL_Window* window) {
  Display* display = nullptr;
  Window x_window = 0;
  return !x11_of(window, &display, &x_window) || exists(display, x_window);
}

bool pf_x11_map(SDL_Window* window, uint32_t wait_ms) {
  Display* display = nullptr;
  Window x_window = 0;
  if (!x11_of(window, &display, &x_window)) return false;
  XMapRaised(display, x_window);
  XFlush(display);
  const Uint64 until = SDL_GetTicks64() + wait_ms;
  for (;;) {
    map_watch watch = {x_window, false, false};
    XEvent e;
    XCheckIfEvent(display, &e, note_map, reinterpret_cast<XPointer>(&watch));
    if (watch.mapped && !watch.destroyed) return true;
    if (watch.destroyed || !exists(display, x_window) || SDL_GetTicks64() >= until) return false;
    SDL_Delay(2);
  }
}

namespace {

// Where the pointer is over the window, and on its screen. False where the window is not on X,
// and when the pointer is on another screen: then it is over no window of ours.
bool query_pointer(SDL_Window* window, int* win_x, int* win_y, int* root_x, int* root_y) {
  Display* display = nullptr;
  Window x_window = 0;
  if (!x11_of(window, &display, &x_window)) return false;
  Window root = 0, child = 0;
  unsigned int mask = 0;
  return XQueryPointer(display, x_window, &root, &child, root_x, root_y, win_x, win_y, &mask);
}

}  // namespace

bool pf_x11_pointer(SDL_Window* window, int32_t* x, int32_t* y) {
  int win_x = 0, win_y = 0, root_x = 0, root_y = 0;
  if (!query_pointer(window, &win_x, &win_y, &root_x, &root_y)) return false;
  *x = win_x;
  *y = win_y;
  return true;
}

bool pf_x11_pointer_on_screen(SDL_Window* window, int32_t* x, int32_t* y) {
  int win_x = 0, win_y = 0, root_x = 0, root_y = 0;
  if (!query_pointer(window, &win_x, &win_y, &root_x, &root_y)) return false;
  *x = root_x;
  *y = root_y;
  return true;
}

void pf_x11_put_pointer(SDL_Window* window, int32_t x, int32_t y) {
  Display* display = nullptr;
  Window x_window = 0;
  if (!x11_of(window, &display, &x_window)) return;
  XWindowAttributes a{};
  if (!XGetWindowAttributes(display, x_window, &a)) return;
  XWarpPointer(display, 0, a.root, 0, 0, 0, 0, x, y);
  XFlush(display);
}

bool pf_x11_set_dialog_of(SDL_Window* box, SDL_Window* parent) {
  Display* display = nullptr;
  Window x_box = 0, x_parent = 0;
  Display* parent_display = nullptr;
  if (!x11_of(box, &display, &x_box) || !x11_of(parent, &parent_display, &x_parent)) return false;
  XSetTransientForHint(display, x_box, x_parent);
  const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  XChangeProperty(display, x_box, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dialog),
                  1);
  XFlush(display);
  return true;
}

pf_x11_news pf_x11_news_of(const SDL_SysWMmsg* msg, SDL_Window* window, int32_t* x, int32_t* y) {
  Display* display = nullptr;
  Window w = 0;
  if (!msg || msg->subsystem != SDL_SYSWM_X11 || !x11_of(window, &display, &w)) return pf_x11_news::nothing;
  const XEvent& e = msg->msg.x11.event;
  if (e.type == ButtonPress && e.xbutton.window == w) {
    *x = e.xbutton.x;
    *y = e.xbutton.y;
    return pf_x11_news::press;
  }
  if (e.type == DestroyNotify && e.xdestroywindow.window == w) return pf_x11_news::destroyed;
  if (e.type == PropertyNotify && e.xproperty.window == w &&
      e.xproperty.atom == XInternAtom(display, "_NET_FRAME_EXTENTS", False))
    return pf_x11_news::frame;
  return pf_x11_news::nothing;
}

namespace {

// An image of width x height in the window's visual, its pixels 32 bits each in this machine's
// byte order (Xlib turns them into the server's as it sends them), no pixels of its own yet;
// nullptr where the window is gone or its visual is not one of 32 bits a pixel with a channel for
// each colour: TrueColor, or DirectColor (whose colormap SDL fills with an even ramp).
XImage* image_for(Display* display, Window w, int width, int height) {
  XWindowAttributes a{};
  if (width <= 0 || height <= 0 || !XGetWindowAttributes(display, w, &a) ||
      (a.visual->c_class != TrueColor && a.visual->c_class != DirectColor))
    return nullptr;
  XImage* image = XCreateImage(display, a.visual, static_cast<unsigned>(a.depth), ZPixmap, 0, nullptr,
                               static_cast<unsigned>(width), static_cast<unsigned>(height), 32, width * 4);
  if (image && image->bits_per_pixel != 32) {
    XDestroyImage(image);
    return nullptr;
  }
  if (image) image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  return image;
}

// Every 8-bit value of a channel as `mask` holds it: its bits repeated into a wider channel (up
// to 16 bits; 10: v << 2 | v >> 6), the top ones kept of a narrower one.
void widen(unsigned long mask, uint32_t (&to)[256]) {
  const int shift = std::countr_zero(mask), bits = std::min(std::popcount(mask), 16);
  for (uint32_t v = 0; v < 256; v++) {
    const uint32_t c = bits >= 8 ? (v << 8 | v) >> (16 - bits) : v >> (8 - bits);
    to[v] = mask ? static_cast<uint32_t>((static_cast<unsigned long>(c) << shift) & mask) : 0;
  }
}

}  // namespace

bool pf_x11_takes_pictures(SDL_Window* window) {
  Display* display = nullptr;
  Window w = 0;
  if (!x11_of(window, &display, &w)) return false;
  XImage* image = image_for(display, w, 1, 1);
  if (image) XDestroyImage(image);
  return image != nullptr;
}

bool pf_x11_put_picture(SDL_Window* window, const SDL_Surface* picture) {
  Display* display = nullptr;
  Window w = 0;
  if (!picture || !x11_of(window, &display, &w)) return false;
  XImage* image = image_for(display, w, picture->w, picture->h);
  if (!image) return false;
  uint32_t red[256], green[256], blue[256];
  widen(image->red_mask, red);
  widen(image->green_mask, green);
  widen(image->blue_mask, blue);
  // Every pixel is written below: none is cleared first.
  const size_t count = static_cast<size_t>(picture->w) * static_cast<size_t>(picture->h);
  const std::unique_ptr<uint32_t[]> pixels(new uint32_t[count]);
  for (int y = 0; y < picture->h; y++) {
    const auto* row = static_cast<const uint8_t*>(picture->pixels) + static_cast<ptrdiff_t>(y) * picture->pitch;
    uint32_t* out = pixels.get() + static_cast<ptrdiff_t>(y) * picture->w;
    for (int x = 0; x < picture->w; x++) {
      uint32_t p = 0;
      std::memcpy(&p, row + static_cast<ptrdiff_t>(x) * 4, 4);
      out[x] = red[p >> 16 & 0xFF] | green[p >> 8 & 0xFF] | blue[p & 0xFF];
    }
  }
  image->data = reinterpret_cast<char*>(pixels.get());
  GC gc = XCreateGC(display, w, 0, nullptr);
  XPutImage(display, w, gc, image, 0, 0, 0, 0, static_cast<unsigned>(picture->w), static_cast<unsigned>(picture->h));
  XFreeGC(display, gc);
  XFlush(display);
  image->data = nullptr;  // ours, freed with `pixels`
  XDestroyImage(image);
  return true;
}

void pf_x11_tell_unmapped(SDL_Window* window) {
  Display* display = nullptr;
  Window w = 0;
  if (!x11_of(window, &display, &w)) return;
  XEvent e{};
  e.type = UnmapNotify;
  e.xunmap.display = display;
  e.xunmap.event = w;
  e.xunmap.window = w;
  XPutBackEvent(display, &e);
}

namespace {

int32_t errors_told = 0;

int pass_over(Display* display, XErrorEvent* e) {
  // A few lines say what happened; a run of them would only repeat it.
  if (errors_told < 5) {
    char text[256];
    XGetErrorText(display, e->error_code, text, sizeof text);
    std::fprintf(stderr, "mahjong: X error passed over: %s (request %d, resource 0x%lx)\n", text,
                 static_cast<int>(e->request_code), e->resourceid);
    errors_told++;
  }
  return 0;
}

}  // namespace

void pf_x11_survive_errors() {
  errors_told = 0;
  XSetErrorHandler(pass_over);
}
