// An X server of the test's own (Xvfb), without a window manager: no other test's window passes
// over what is compared, and the size is the test's choice. Not ok() where Xvfb cannot be
// started. Include it after the other headers: Xlib's macros (None, Bool, Status) would break
// them.
#pragma once
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

class own_display {
 public:
  own_display(int w, int h) {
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
  }
  own_display(const own_display&) = delete;
  own_display& operator=(const own_display&) = delete;
  ~own_display() {
    if (dpy_) XCloseDisplay(dpy_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool ok() const { return dpy_ != nullptr; }
  Display* dpy() const { return dpy_; }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
  Display* dpy_ = nullptr;
};
