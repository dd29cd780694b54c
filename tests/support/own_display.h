// An X server of the test's own (Xvfb): no other test's window passes over what is compared, and
// the size is the test's choice. Without a window manager, or with one (openbox, which frames
// windows, and moves and sizes them as it sees fit, as desktops do). Not ok() where Xvfb, or the
// window manager asked for, cannot be started. Include it after the other headers: Xlib's macros
// (None, Bool, Status) would break them.
#pragma once
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

class own_display {
 public:
  enum class manager { none, openbox };

  own_display(int w, int h, manager wm = manager::none) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]), screen = std::to_string(w) + "x" + std::to_string(h) + "x24";
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // Xvfb writes its display number once it takes connections.
    pollfd ready = {fds[0], POLLIN, 0};
    std::string number;
    char c = 0;
    while (poll(&ready, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return;
    name_ = ":" + number;
    dpy_ = XOpenDisplay(name_.c_str());
    // Windows of the program under test come and go: one gone meanwhile is not an error here.
    if (dpy_) XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    if (dpy_ && wm == manager::openbox && !start_openbox()) {
      XCloseDisplay(dpy_);
      dpy_ = nullptr;
    }
  }
  own_display(const own_display&) = delete;
  own_display& operator=(const own_display&) = delete;
  ~own_display() {
    if (dpy_) XCloseDisplay(dpy_);
    for (pid_t pid : {wm_pid_, pid_}) {
      if (pid <= 0) continue;
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  bool ok() const { return dpy_ != nullptr; }
  Display* dpy() const { return dpy_; }
  const std::string& name() const { return name_; }

 private:
  // Starts openbox on the display and waits until it manages it: the root names its check
  // window, which names itself.
  bool start_openbox() {
    wm_pid_ = fork();
    if (wm_pid_ == 0) {
      setenv("DISPLAY", name_.c_str(), 1);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
      _exit(127);
    }
    if (wm_pid_ < 0) return false;
    const Atom check = XInternAtom(dpy_, "_NET_SUPPORTING_WM_CHECK", False);
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         std::chrono::steady_clock::now() < until;) {
      if (waitpid(wm_pid_, nullptr, WNOHANG) == wm_pid_) {
        wm_pid_ = -1;  // not installed, or it could not start
        return false;
      }
      const Window named = check_window(DefaultRootWindow(dpy_), check);
      if (named != 0 && check_window(named, check) == named) return manages_new_windows();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // Whether the window manager frames a window mapped now. It names itself before it is ready
  // for one: a window mapped meanwhile is never mapped at all. A probe is mapped again until
  // one is framed.
  bool manages_new_windows() {
    const Window probe = XCreateSimpleWindow(dpy_, DefaultRootWindow(dpy_), 0, 0, 10, 10, 0, 0, 0);
    bool framed = false;
    for (int tries = 0; tries < 20 && !framed; tries++) {
      XUnmapWindow(dpy_, probe);
      XMapWindow(dpy_, probe);
      XSync(dpy_, False);
      for (int i = 0; i < 25 && !framed; i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(dpy_, probe, &root, &parent, &children, &count)) framed = parent != root;
        if (children) XFree(children);
      }
    }
    XDestroyWindow(dpy_, probe);
    XSync(dpy_, False);
    return framed;
  }
  Window check_window(Window on, Atom check) const {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(dpy_, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        data && type == XA_WINDOW && format == 32 && count == 1) {
      found = *reinterpret_cast<Window*>(data);
    }
    if (data) XFree(data);
    return found;
  }

  pid_t pid_ = -1;
  pid_t wm_pid_ = -1;
  std::string name_;
  Display* dpy_ = nullptr;
};
