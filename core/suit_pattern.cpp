#include "core/suit_pattern.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

suit_pattern suit_pattern_table[SUIT_PATTERN_ENTRIES];
int32_t suit_pattern_candidate;
int32_t suit_pattern_count;
int32_t suit_pattern_done;
uint8_t suit_pattern_index[SUIT_PATTERN_INDEX_SIZE];

namespace {

constexpr int32_t kPow10[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// Counts c[1..9] of a key (number 1 is the 10^8 digit). Returns the tile total.
int32_t key_counts(int32_t key, int32_t c[10]) {
  int32_t n = 0;
  c[0] = 0;
  for (int32_t i = 9; i >= 1; i--) {
    c[i] = key % 10;
    key /= 10;
    n += c[i];
  }
  return n;
}

// Counts of numbers 1..9 as nibbles 0..8 of one word, so that each first-fit scan is a
// few bit operations: adding 8 - n to a nibble of 0-4 sets its top bit exactly when it holds n or more.
struct op_state {
  uint64_t c;
  int32_t groups;
  int32_t value;
  int32_t score;
};

constexpr uint64_t kNibbles = 0x111111111ull;
constexpr uint64_t kTopBits = 0x888888888ull;

constexpr uint64_t at_least(uint64_t c, uint64_t n) { return (c + (8 - n) * kNibbles) & kTopBits; }

// Nibble position of the lowest set top bit.
int32_t first_fit(uint64_t mask) { return std::countr_zero(mask) / 4; }

// First-fit application of one block operation; does nothing when nothing fits.
void apply_op(op_state& s, int32_t op) {
  const uint64_t held = at_least(s.c, 1);
  uint64_t fit;
  switch (op) {
    case 0:  // triplet
      if (s.groups == 4 || !(fit = at_least(s.c, 3))) return;
      s.c -= 3ull << (4 * first_fit(fit));
      s.groups++; s.value += 10000; s.score -= 2;
      return;
    case 1:  // run
      if (s.groups == 4 || !(fit = held & (held >> 4) & (held >> 8))) return;
      s.c -= 0x111ull << (4 * first_fit(fit));
      s.groups++; s.value += 1000; s.score -= 2;
      return;
    case 2:  // pair: no group limit
      if (!(fit = at_least(s.c, 2))) return;
      s.c -= 2ull << (4 * first_fit(fit));
      s.value += 100; s.score -= 1;
      return;
    case 3:  // adjacent partial
      if (s.groups == 4 || !(fit = held & (held >> 4))) return;
      s.c -= 0x11ull << (4 * first_fit(fit));
      s.groups++; s.value += 10; s.score -= 1;
      return;
    default:  // gapped partial
      if (s.groups == 4 || !(fit = held & (held >> 8))) return;
      s.c -= 0x101ull << (4 * first_fit(fit));
      s.groups++; s.value += 1; s.score -= 1;
      return;
  }
}

// Leaves of the operation tree: leaf index = sum of op_i * 5^i, op_0 applied first.
// That index order is the order of the operation strings, so each prefix is applied once.
struct leaf_table {
  int8_t score[3125];
  int32_t value[3125];
};

void walk(const op_state& s, int32_t depth, int32_t k, int32_t index, int32_t weight, leaf_table& out) {
  if (depth == k) {
    out.score[index] = static_cast<int8_t>(s.score);
    out.value[index] = s.value;
    return;
  }
  for (int32_t op = 0; op < 5; op++) {
    op_state next = s;
    apply_op(next, op);
    walk(next, depth + 1, k, index + op * weight, weight * 5, out);
  }
}

int32_t complete_sets(int32_t v) { return v / 10000 + (v % 10000) / 1000; }

}  // namespace

int32_t suit_pattern_value(int32_t key) {
  int32_t c[10];
  const int32_t n = key_counts(key, c);
  const int32_t k = std::min(n / 2, 5);
  if (k == 0) return 0;
  op_state start{0, 0, 0, 8};
  for (int32_t i = 1; i <= 9; i++) start.c |= static_cast<uint64_t>(c[i]) << (4 * (i - 1));
  leaf_table leaves;
  walk(start, 0, k, 0, 1, leaves);

  int32_t leaf_count = 1;
  for (int32_t i = 0; i < k; i++) leaf_count *= 5;
  int32_t best = 8;
  int32_t stored = 0;
  for (int32_t i = 0; i < leaf_count; i++) {
    const int32_t score = leaves.score[i];
    const int32_t value = leaves.value[i];
    if (score < best) {
      best = score;
      stored = value;
    } else if (score == best && complete_sets(value) == complete_sets(stored) &&
               value % 1000 > stored % 1000) {
      stored = value;
    }
    if (score == -1) break;
  }
  return stored;
}

void suit_pattern_index_build() {
  std::memset(suit_pattern_index, 0, sizeof suit_pattern_index);
  for (int32_t e = 0; e < SUIT_PATTERN_ENTRIES; e++) {
    int32_t c[10];
    key_counts(suit_pattern_table[e].key, c);
    int32_t code = 0;
    for (int32_t i = 9; i >= 1; i--) code = code * 5 + c[i];
    suit_pattern_index[code] = static_cast<uint8_t>(suit_pattern_byte(suit_pattern_table[e].value));
  }
}

void suit_pattern_table_build() {
  if (suit_pattern_count < SUIT_PATTERN_ENTRIES) {
    for (int32_t i = 0; i < 50000; i++) {
      if (suit_pattern_candidate <= 444444444) {
        int32_t sum = 0;
        int32_t rest = suit_pattern_candidate;
        for (int32_t d = 0; d < 9 && sum <= 14; d++) {
          sum += rest % 10;
          rest /= 10;
        }
        if (sum < 15 && suit_pattern_count < SUIT_PATTERN_ENTRIES) {
          suit_pattern_table[suit_pattern_count].key = suit_pattern_candidate;
          suit_pattern_table[suit_pattern_count].value = 0;
          suit_pattern_count++;
        }
        suit_pattern_candidate++;
        for (int32_t p = 0; p <= 7; p++)
          if ((suit_pattern_candidate / kPow10[p]) % 10 == 5) suit_pattern_candidate += 5 * kPow10[p];
      }
    }
  }
  if (suit_pattern_count >= SUIT_PATTERN_ENTRIES) {
    for (int32_t i = 0; i < 50 && suit_pattern_done < SUIT_PATTERN_ENTRIES; i++) {
      suit_pattern_table[suit_pattern_done].value = suit_pattern_value(suit_pattern_table[suit_pattern_done].key);
      suit_pattern_done++;
    }
    if (suit_pattern_done == SUIT_PATTERN_ENTRIES) suit_pattern_index_build();
  }
}

void suit_pattern_table_build_fast(int32_t threads) {
  // Keys: the numbers whose nine digits are 0-4 with a digit sum of at most 14, ascending.
  int32_t count = 0;
  int32_t digits[9] = {};  // digits[0] is the units digit
  for (int32_t base5 = 0; base5 < SUIT_PATTERN_INDEX_SIZE; base5++) {
    int32_t sum = 0, key = 0;
    for (int32_t d = 8; d >= 0; d--) {
      sum += digits[d];
      key = key * 10 + digits[d];
    }
    if (sum <= 14) suit_pattern_table[count++] = {key, 0};
    for (int32_t d = 0; d < 9; d++) {
      if (++digits[d] < 5) break;
      digits[d] = 0;
    }
  }

  int32_t workers = threads > 0 ? threads : static_cast<int32_t>(std::thread::hardware_concurrency());
  workers = std::max(1, workers);
  // Interleaved chunks balance the heavy entries (10+ tiles) that cluster by key.
  constexpr int32_t kChunk = 256;
  auto work = [](int32_t first_chunk, int32_t stride) {
    for (int32_t begin = first_chunk * kChunk; begin < SUIT_PATTERN_ENTRIES; begin += stride * kChunk) {
      const int32_t end = std::min(begin + kChunk, SUIT_PATTERN_ENTRIES);
      for (int32_t e = begin; e < end; e++) suit_pattern_table[e].value = suit_pattern_value(suit_pattern_table[e].key);
    }
  };
  std::vector<std::thread> pool;
  for (int32_t w = 1; w < workers; w++) pool.emplace_back(work, w, workers);
  work(0, workers);
  for (auto& t : pool) t.join();

  // Leave the progress counters where 39 + 8,107 sliced calls leave them.
  int32_t examined = 39 * 50000;
  suit_pattern_candidate = 0;
  for (int32_t p = 0; examined > 0; p++, examined /= 5) suit_pattern_candidate += (examined % 5) * kPow10[p];
  suit_pattern_count = SUIT_PATTERN_ENTRIES;
  suit_pattern_done = SUIT_PATTERN_ENTRIES;
  suit_pattern_index_build();
}

namespace {

static_assert(std::endian::native == std::endian::little, "data files are little-endian images");

// A stored entry must be a one-suit pattern whose blocks fit within its tiles;
// this keeps a damaged file from reaching the lookup index.
bool entry_is_sound(const suit_pattern& e) {
  if (e.key < 0 || e.key > SUIT_PATTERN_LAST_KEY) return false;
  int32_t c[10];
  int32_t n = key_counts(e.key, c);
  for (int32_t i = 1; i <= 9; i++)
    if (c[i] > 4) return false;
  if (n > 14) return false;
  const int32_t v = e.value;
  if (v < 0 || v >= 100000) return false;
  const int32_t sets = complete_sets(v);
  const int32_t pairs = (v % 1000) / 100;
  const int32_t partials = (v % 100) / 10 + v % 10;
  return 3 * sets + 2 * pairs + 2 * partials <= n && sets + partials <= 4;
}

}  // namespace

uint64_t suit_pattern_digest(const void* image, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(image);
  uint64_t h = 0xcbf29ce484222325ull;
  for (size_t i = 0; i < bytes; i++) {
    h ^= p[i];
    h *= 0x100000001b3ull;
  }
  return h;
}

int32_t suit_pattern_table_read(const char* path) {
  // Without blocking and from a regular file only: a pipe, a folder or a device of that name is
  // no table, and must not stop the start-up.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return 0;
  }
  std::vector<suit_pattern> buffer(SUIT_PATTERN_ENTRIES + 1);
  auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
  const size_t room = sizeof(suit_pattern) * buffer.size();
  size_t got = 0;
  while (got < room) {
    const ssize_t n = ::read(fd, bytes + got, room - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (got != static_cast<size_t>(SUIT_PATTERN_FILE_BYTES)) return 0;
  // Most damage still looks like a table; only the digest tells every wrong value.
  if (suit_pattern_digest(buffer.data(), SUIT_PATTERN_FILE_BYTES) != SUIT_PATTERN_DIGEST) return 0;
  for (int32_t e = 0; e < SUIT_PATTERN_ENTRIES; e++) {
    if (!entry_is_sound(buffer[e])) return 0;
    if (e > 0 && buffer[e].key <= buffer[e - 1].key) return 0;
  }
  std::memcpy(suit_pattern_table, buffer.data(), SUIT_PATTERN_FILE_BYTES);
  suit_pattern_index_build();
  return 1;
}

int32_t suit_pattern_table_write(const char* path) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return 0;
  const size_t put = std::fwrite(suit_pattern_table, 1, SUIT_PATTERN_FILE_BYTES, f);
  const bool closed = std::fclose(f) == 0;
  return put == static_cast<size_t>(SUIT_PATTERN_FILE_BYTES) && closed ? 1 : 0;
}

void suit_pattern_reset() {
  std::memset(suit_pattern_table, 0, sizeof suit_pattern_table);
  std::memset(suit_pattern_index, 0, sizeof suit_pattern_index);
  suit_pattern_candidate = 0;
  suit_pattern_count = 0;
  suit_pattern_done = 0;
}
