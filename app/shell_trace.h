// A seam for tests and benchmarks: when a hook is set, the shell names each step of its
// work as it runs it (the parts of a frame, the sound players, the shut-down), so a test
// can check their order.
#pragma once

extern void (*shell_trace_hook)(const char* step);

inline void shell_trace(const char* step) {
  if (shell_trace_hook) shell_trace_hook(step);
}
