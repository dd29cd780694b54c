// The one-suit pattern table: for every distribution of copies of the numbers
// 1-9 of one suit, the best block composition a fixed first-fit search finds.
// Its image is data/hai.dat.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

struct suit_pattern {
  int32_t key;    // counts of numbers 1..9 as decimal digits, number 1 most significant
  int32_t value;  // triplets*10000 + runs*1000 + pairs*100 + adjacent*10 + gapped
};
static_assert(sizeof(suit_pattern) == 8);

constexpr int32_t SUIT_PATTERN_ENTRIES = 405350;
constexpr int32_t SUIT_PATTERN_FILE_BYTES = SUIT_PATTERN_ENTRIES * 8;  // 3,242,800
constexpr int32_t SUIT_PATTERN_LAST_KEY = 444200000;

extern suit_pattern suit_pattern_table[SUIT_PATTERN_ENTRIES];

// Progress of the sliced builder.
extern int32_t suit_pattern_candidate;
extern int32_t suit_pattern_count;
extern int32_t suit_pattern_done;

// The best value of one key by the first-fit operation search. Shared by both builders.
int32_t suit_pattern_value(int32_t key);

// One slice of the build per call: 50,000 phase-1 candidates, then 50 entries.
// When the last entry is valued the lookup index is made ready.
void suit_pattern_table_build();

// Builds the whole table at once, spread over `threads` threads (0 = all cores).
// Produces the same bytes as the sliced builder.
void suit_pattern_table_build_fast(int32_t threads = 0);

// Digest of a table image: 64-bit FNV-1a over its bytes. Every byte goes through a step that
// is one-to-one in the running value, so any change confined to one byte changes the digest.
uint64_t suit_pattern_digest(const void* image, size_t bytes);
// The table is fully determined, so its digest is a constant. The build refuses to write a
// generated table with any other digest, and the reader refuses any file that differs.
constexpr uint64_t SUIT_PATTERN_DIGEST = 0xb97350dc4ee47171ull;

// Reads data/hai.dat. A file that is not exactly 3,242,800 bytes, whose keys are not
// strictly ascending one-suit patterns, whose values do not fit their key, or whose digest
// is not SUIT_PATTERN_DIGEST, is refused (returns 0, table untouched) so the caller builds
// the table again; so is anything of that name that is not a regular file (a pipe, a folder, a
// device), which is never waited on.
int32_t suit_pattern_table_read(const char* path);
// Writes the table; returns 1 when the whole file was written.
int32_t suit_pattern_table_write(const char* path);

// Prepares the lookup index from suit_pattern_table (done by the builders and the reader).
void suit_pattern_index_build();

// Lookup for shanten, by the base-5 number of the counts (number 1 least significant).
// Each byte holds a suit's blocks as pairs * 25 + complete sets * 5 + partial sets, which
// fits because sets and partials together never pass the four-group limit; that keeps
// the index at 2 MB. suit_pattern_unpack turns a byte into complete sets (bits 0-3),
// partial sets (bits 4-7) and pairs (bits 8-11), which add up field by field over a hand.
constexpr int32_t SUIT_PATTERN_INDEX_SIZE = 1953125;  // 5^9
extern uint8_t suit_pattern_index[SUIT_PATTERN_INDEX_SIZE];
constexpr int32_t suit_pattern_byte(int32_t value) {
  const int32_t sets = value / 10000 + (value % 10000) / 1000;
  const int32_t pairs = (value % 1000) / 100;
  const int32_t partials = (value % 100) / 10 + value % 10;
  return pairs * 25 + sets * 5 + partials;
}
inline constexpr auto suit_pattern_unpack = [] {
  std::array<uint16_t, 200> out{};
  for (int32_t b = 0; b < 200; b++)
    out[b] = static_cast<uint16_t>((b % 25) / 5 | (b % 5) << 4 | (b / 25) << 8);
  return out;
}();

// Clears the table, its index and the builder's progress (for tests).
void suit_pattern_reset();
