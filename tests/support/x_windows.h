// What tests on an X display ask of its windows, as another program would: a window found by its
// caption, the frame a window manager put around it, and a click where the pointer is. Include
// it after the other headers: Xlib's macros (None, Bool, Status) would break them.
#pragma once
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <string>
#include <vector>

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
