// Compiled, not run: a row given as MJ_ROW must parse at compile time (see CMakeLists.txt).
#include "ai/base/count_window.h"

constexpr count_window probe = window(MJ_ROW);
