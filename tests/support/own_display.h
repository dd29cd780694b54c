// An X server of the test's own (Xvfb): no other test's window passes over what is compared, and
// the size is the test's choice. Without a window manager, or with one, which frames windows and
// moves and sizes them as it sees fit, as desktops do. Not ok() where Xvfb, or the window manager
// asked for, cannot be started. The screen has 24 bits a pixel unless another depth is asked for
// (16, 30: 10 bits a colour, 8: a palette). Include it after the other headers: Xlib's macros
// (None, Bool, Status) would break them.
#pragma once
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class own_display {
 public:
  // The tests run the game under openbox (EWMH, a frame as wide as it looks), mutter (its frame
  // window is wider than the frame it draws: the extents it tells leave the unseen border out)
  // and twm (no EWMH at all). The others are there to try the game under by hand.
  enum class manager { none, openbox, mutter, twm, metacity, fluxbox, icewm, jwm, xfwm4 };

  own_display(int w, int h, manager wm = manager::none, int depth = 24) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]),
                        screen = std::to_string(w) + "x" + std::to_string(h) + "x" + std::to_string(depth);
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
    if (dpy_ && wm != manager::none && !start_manager(wm)) {
      XCloseDisplay(dpy_);
      dpy_ = nullptr;
    }
  }
  own_display(const own_display&) = delete;
  own_display& operator=(const own_display&) = delete;
  ~own_display() {
    if (dpy_) XCloseDisplay(dpy_);
    for (pid_t pid : {wm_pid_, bus_pid_, pid_}) end(pid);
  }
  bool ok() const { return dpy_ != nullptr; }
  Display* dpy() const { return dpy_; }
  const std::string& name() const { return name_; }

 private:
  struct launch {
    std::vector<const char*> argv;
    // It wants a D-Bus session: one of its own, so that it takes no names on the user's.
    bool bus = false;
    // EWMH: it names its check window on the root once it runs.
    bool names_itself = true;
    // Set for it, over the user's.
    std::vector<std::string> env = {};
  };
  static launch how_to_start(manager wm) {
    // The GNOME ones read the user's settings (fonts, buttons: the frame's size) unless told
    // otherwise; the GTK ones start an accessibility bus that would outlive them. xfwm4's
    // settings daemon, which its bus starts, ends with the bus.
    const std::vector<std::string> gnome = {"GSETTINGS_BACKEND=memory", "NO_AT_BRIDGE=1"};
    switch (wm) {
      case manager::openbox: return {{"openbox", "--sm-disable"}};
      case manager::mutter: return {{"mutter", "--x11", "--sm-disable"}, true, true, gnome};
      case manager::twm: return {{"twm"}, false, false};
      case manager::metacity: return {{"metacity", "--sm-disable"}, true, true, gnome};
      case manager::fluxbox: return {{"fluxbox"}};
      case manager::icewm: return {{"icewm"}};
      case manager::jwm: return {{"jwm"}};
      case manager::xfwm4: return {{"xfwm4", "--sm-client-disable"}, true, true, {"NO_AT_BRIDGE=1"}};
      case manager::none: break;
    }
    return {};
  }

  // Starts the window manager on the display and waits, 20 s at most, until it frames a window
  // mapped now.
  bool start_manager(manager wm) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const launch how = how_to_start(wm);
    std::string bus;
    if (how.bus && !start_bus(until, bus)) return false;
    // No session manager of the user's hears of it either.
    std::vector<std::string> env = environment_without({"DISPLAY", "SESSION_MANAGER"});
    env.push_back("DISPLAY=" + name_);
    if (!bus.empty()) {
      env = without(env, {"DBUS_SESSION_BUS_ADDRESS"});
      env.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus);
    }
    for (const std::string& e : how.env) {
      env = without(env, {e.substr(0, e.find('='))});
      env.push_back(e);
    }
    wm_pid_ = spawn(how.argv, env);
    if (wm_pid_ < 0) return false;
    const Atom check = XInternAtom(dpy_, "_NET_SUPPORTING_WM_CHECK", False);
    while (how.names_itself) {
      if (!manager_runs() || std::chrono::steady_clock::now() >= until) return false;
      const Window named = check_window(DefaultRootWindow(dpy_), check);
      if (named != 0 && check_window(named, check) == named) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return manages_new_windows(until);
  }
  // A session bus of the manager's own: its address is what dbus-daemon prints first.
  bool start_bus(std::chrono::steady_clock::time_point until, std::string& address) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    const std::string print = "--print-address=" + std::to_string(fds[1]);
    bus_pid_ = spawn({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--nosyslog", print.c_str()},
                     environment_without({}), fds[1]);
    close(fds[1]);
    pollfd ready = {fds[0], POLLIN, 0};
    char c = 0;
    while (bus_pid_ > 0 && poll(&ready, 1, left(until)) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') address += c;
    close(fds[0]);
    return !address.empty() && c == '\n';
  }
  // Whether the window manager frames a window mapped now. Some take windows before they are
  // ready for them (openbox names itself first: a window mapped meanwhile is never mapped at
  // all), and twm tells nothing: a probe is mapped again until one is framed and shown. Its place
  // is the user's choice: twm would have the user place it otherwise.
  bool manages_new_windows(std::chrono::steady_clock::time_point until) {
    const Window probe = XCreateSimpleWindow(dpy_, DefaultRootWindow(dpy_), 0, 0, 10, 10, 0, 0, 0);
    XSizeHints hints{};
    hints.flags = USPosition;
    XSetWMNormalHints(dpy_, probe, &hints);
    bool framed = false;
    while (!framed && manager_runs() && std::chrono::steady_clock::now() < until) {
      XUnmapWindow(dpy_, probe);
      XMapWindow(dpy_, probe);
      XSync(dpy_, False);
      for (int i = 0; i < 25 && !framed; i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        XWindowAttributes a;
        if (XQueryTree(dpy_, probe, &root, &parent, &children, &count) && XGetWindowAttributes(dpy_, probe, &a))
          framed = parent != root && a.map_state == IsViewable;
        if (children) XFree(children);
      }
    }
    XDestroyWindow(dpy_, probe);
    XSync(dpy_, False);
    return framed;
  }
  bool manager_runs() {
    if (waitpid(wm_pid_, nullptr, WNOHANG) != wm_pid_) return true;
    wm_pid_ = -1;  // not installed, or it could not start
    return false;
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

  // Starts a program with `env`, its output thrown away (a manager's chatter is no test's
  // business), `pass` open in it. All is made ready before the fork: the child only execs.
  static pid_t spawn(const std::vector<const char*>& argv, const std::vector<std::string>& env, int pass = -1) {
    std::vector<char*> args, envp;
    for (const char* a : argv) args.push_back(const_cast<char*>(a));
    args.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t pid = fork();
    if (pid == 0) {
      if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
      }
      if (pass >= 0) fcntl(pass, F_SETFD, 0);
      execvpe(args[0], args.data(), envp.data());
      _exit(127);
    }
    if (quiet >= 0) close(quiet);
    return pid;
  }
  static std::vector<std::string> without(const std::vector<std::string>& env,
                                          std::initializer_list<std::string_view> names) {
    std::vector<std::string> kept;
    for (const std::string& e : env) {
      const std::string_view name = std::string_view(e).substr(0, e.find('='));
      bool drop = false;
      for (std::string_view n : names) drop = drop || n == name;
      if (!drop) kept.push_back(e);
    }
    return kept;
  }
  static std::vector<std::string> environment_without(std::initializer_list<std::string_view> names) {
    std::vector<std::string> env;
    for (char** e = environ; *e; e++) env.emplace_back(*e);
    return without(env, names);
  }
  static int left(std::chrono::steady_clock::time_point until) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
    return ms > 0 ? static_cast<int>(ms) : 0;
  }
  // Asks it to end; one that does not within 2 s is killed (fluxbox can hang in its handler of
  // SIGTERM). None is left behind.
  static void end(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; i++) {
      if (waitpid(pid, nullptr, WNOHANG) != 0) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }

  pid_t pid_ = -1;
  pid_t wm_pid_ = -1;
  pid_t bus_pid_ = -1;
  std::string name_;
  Display* dpy_ = nullptr;
};
