// Writes data/hai.dat with the fast builder, once its digest is the one the program expects.
#include <cstdio>

#include "core/suit_pattern.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s path/to/hai.dat\n", argv[0]);
    return 2;
  }
  suit_pattern_table_build_fast();
  // The program refuses any table whose digest differs, so a builder that no longer makes the
  // one table stops the build here instead of every start of the game.
  const uint64_t digest = suit_pattern_digest(suit_pattern_table, SUIT_PATTERN_FILE_BYTES);
  if (digest != SUIT_PATTERN_DIGEST) {
    std::fprintf(stderr, "the built table's digest is %#018llx, not %#018llx\n",
                 static_cast<unsigned long long>(digest), static_cast<unsigned long long>(SUIT_PATTERN_DIGEST));
    return 1;
  }
  if (!suit_pattern_table_write(argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
