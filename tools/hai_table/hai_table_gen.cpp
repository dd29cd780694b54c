// Writes data/hai.dat with the fast builder.
#include <cstdio>

#include "core/suit_pattern.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s path/to/hai.dat\n", argv[0]);
    return 2;
  }
  suit_pattern_table_build_fast();
  if (!suit_pattern_table_write(argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
