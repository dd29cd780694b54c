// What tests on an X display ask of its windows, as another program would: a window found by its
// caption, the frame a window manager put around it, a click where the pointer is, and its pixels
// read as colours in any visual. Include it after the other headers: Xlib's macros (None, Bool,
// Status) would break them.
#pragma once
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <bit>
#include <span>
#include <string>
#include <vector>

#include "platform/surface.h"

// The window's caption as the window manager reads it (_NET_WM_NAME, UTF-8).
inline std::string window_name(Display* dpy, Window w) {
  Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom net_name = XInternAtom(dpy, "_NET_WM_NAME", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string name;
  if (XGetWindowProperty(dpy, w, net_name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
      data) {
    name.assign(reinterpret_cast<char*>(data), count);
  }
  if (data) XFree(data);
  return name;
}

// The viewable top-level window with this caption, or 0.
inline Window find_window(Display* dpy, const std::string& caption) {
  Window root_return = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root_return, &parent, &children, &count)) return 0;
  for (unsigned int i = 0; i < count && !found; i++) {
    // Under a window manager the client sits inside a frame: look one level down too.
    std::vector<Window> candidates = {children[i]};
    Window r2 = 0, p2 = 0, *inner = nullptr;
    unsigned int n2 = 0;
    if (XQueryTree(dpy, children[i], &r2, &p2, &inner, &n2)) {
      for (unsigned int j = 0; j < n2; j++) candidates.push_back(inner[j]);
      if (inner) XFree(inner);
    }
    for (Window w : candidates) {
      XWindowAttributes a;
      if (window_name(dpy, w) == caption && XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable) {
        found = w;
        break;
      }
    }
  }
  if (children) XFree(children);
  return found;
}

// The frame a window manager put around `w`, or `w` itself without one: its ancestor just below
// the root.
inline Window frame_of(Display* dpy, Window w) {
  for (;;) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &count)) return w;
    if (children) XFree(children);
    if (parent == root || parent == 0) return w;
    w = parent;
  }
}

// A left click where the pointer is, from the X server as a mouse's is, with no move before it.
inline void click_where_the_pointer_is(Display* dpy) {
  XTestFakeButtonEvent(dpy, 1, True, 0);
  XTestFakeButtonEvent(dpy, 1, False, 0);
  XSync(dpy, False);
}

// The pixel values of the window `from` in the rectangle, as its visual holds them.
inline pf_surface* pixel_values(Display* dpy, Window from, int x, int y, int w, int h) {
  XImage* img = XGetImage(dpy, from, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
  if (!img) return nullptr;
  pf_surface* s = pf_surface_create(w, h);
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) s->px[j * w + i] = static_cast<uint32_t>(XGetPixel(img, i, j));
  XDestroyImage(img);
  return s;
}

// A channel of a pixel value, as 8 bits: the top 8 of a wider one (10 bits on a 30-bit screen),
// a narrower one's bits repeated (5 or 6 on a 16-bit screen: white stays white).
inline uint32_t eight_bits(uint32_t value, unsigned long mask) {
  const int bits = std::popcount(mask);
  if (bits == 0) return 0;
  const uint32_t c = static_cast<uint32_t>((value & mask) >> std::countr_zero(mask));
  return bits >= 8 ? c >> (bits - 8) : (c << (8 - bits) | c >> (2 * bits - 8)) & 0xFF;
}

// How many bits of each colour the window's visual holds.
struct shades {
  int red = 8, green = 8, blue = 8;
};
inline shades shades_of(Display* dpy, Window w) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(dpy, w, &a)) return {};
  return {std::popcount(a.visual->red_mask), std::popcount(a.visual->green_mask), std::popcount(a.visual->blue_mask)};
}

// The pixels of the window `from` in the rectangle, as a surface of 0x00RRGGBB colours: each
// value read in the window's visual's own format.
inline pf_surface* grab_from(Display* dpy, Window from, int x, int y, int w, int h) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(dpy, from, &a)) return nullptr;
  pf_surface* s = pixel_values(dpy, from, x, y, w, h);
  if (!s) return nullptr;
  for (uint32_t& p : std::span(s->px, static_cast<size_t>(w) * h))
    p = eight_bits(p, a.visual->red_mask) << 16 | eight_bits(p, a.visual->green_mask) << 8 |
        eight_bits(p, a.visual->blue_mask);
  return s;
}

// What a screen of these shades gives back of the game's pixels: at fewer than 8 bits a colour
// the top bits of each, as drawn into such a screen, read as above.
inline void as_shown(pf_surface* s, const shades& on) {
  if (!s || (on.red >= 8 && on.green >= 8 && on.blue >= 8)) return;
  const auto channel = [](uint32_t v, int bits) { return bits >= 8 ? v : eight_bits(v >> (8 - bits), (1ul << bits) - 1); };
  for (uint32_t& p : std::span(s->px, static_cast<size_t>(s->w) * s->h))
    p = channel(p >> 16 & 0xFF, on.red) << 16 | channel(p >> 8 & 0xFF, on.green) << 8 | channel(p & 0xFF, on.blue);
}
