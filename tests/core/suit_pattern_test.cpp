/*
 * Checks the suit pattern table, a key-sorted array mapping nine digit counts of one suit to a
 * packed value of blocks. In that value, triplets count 10000, runs 1000, pairs 100, adjacent
 * partials 10 and one-gap partials 1. Values are compared against an independent exhaustive search
 * (reference_value), a lower_bound lookup (table_value) and the library's suit_pattern_value. The
 * sliced build, called repeatedly after suit_pattern_reset, must give the same image as the fast
 * build. suit_pattern_table_read must refuse a wrong size, disordered keys, values that do not fit
 * their key and digest mismatches, leaving the table in memory as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include <unistd.h>

#include "core/suit_pattern.h"
#include "tests/core/table_fixture.h"

namespace {

// The search exactly as the table is defined: every operation string applied
// from scratch, units digit first, with the tie-break and the stop at score -1.
int reference_value(int key) {
  // The key's leading digit is tile 1 and its units digit tile 9. For example, 123210000 gives
  // c0[1..5] = 1,2,3,2,1 and n = 9.
  int c0[10] = {};
  int n = 0;
  for (int i = 9, k = key; i >= 1; i--, k /= 10) {
    c0[i] = k % 10;
    n += c0[i];
  }
  // Each operation takes at least two tiles, so at most n/2 of them can apply, capped at 5. A key
  // of fewer than two tiles therefore has value 0, as {100000000, 0} expects.
  const int k = std::min(n / 2, 5);
  if (k == 0) return 0;
  int last = 0;
  // last is k fours, e.g. 4444 for k = 4: the highest string of operation digits 0-4 written in
  // decimal.
  for (int i = 0; i < k; i++) last = last * 10 + 4;
  int best = 8, stored = 0;
  auto sets = [](int v) { return v / 10000 + (v % 10000) / 1000; };
  for (int s = 0; s <= last;) {
    int c[10];
    std::memcpy(c, c0, sizeof c);
    int groups = 0, value = 0, score = 8;
    // Digit d of s, units first, chooses the d-th operation. Each operation takes the lowest tiles
    // that fit; sets and partials stop once four groups are made, while pairs never count as
    // groups.
    for (int d = 0, digits = s; d < k; d++, digits /= 10) {
      switch (digits % 10) {
        case 0:
          for (int i = 1; i <= 9; i++)
            if (groups != 4 && c[i] >= 3) { c[i] -= 3; groups++; value += 10000; score -= 2; break; }
          break;
        case 1:
          for (int i = 1; i <= 7; i++)
            if (groups != 4 && c[i] && c[i + 1] && c[i + 2]) {
              c[i]--; c[i + 1]--; c[i + 2]--; groups++; value += 1000; score -= 2; break;
            }
          break;
        case 2:
          for (int i = 1; i <= 9; i++)
            if (c[i] >= 2) { c[i] -= 2; value += 100; score -= 1; break; }
          break;
        case 3:
          for (int i = 1; i <= 8; i++)
            if (groups != 4 && c[i] && c[i + 1]) { c[i]--; c[i + 1]--; groups++; value += 10; score -= 1; break; }
          break;
        case 4:
          for (int i = 1; i <= 7; i++)
            if (groups != 4 && c[i] && c[i + 2]) { c[i]--; c[i + 2]--; groups++; value += 1; score -= 1; break; }
          break;
      }
    }
    // Lower score wins. On a tie with the same number of sets, a larger value % 1000 wins, which
    // means more pairs first (100 each outweighs at most 44 of partials), then more adjacent
    // partials.
    if (score < best) {
      best = score;
      stored = value;
    } else if (score == best && sets(value) == sets(stored) && value % 1000 > stored % 1000) {
      stored = value;
    }
    // Score -1 means four sets and a pair (8 - 8 - 1); no string can do better, so the search
    // stops early.
    if (score == -1) break;
    s++;
    // Base-5 carry kept in decimal digits: 4 goes to 5, and adding 5 makes it 10; 44 goes to 45,
    // then 50, then 100. Five positions cover k up to 5.
    for (int p = 0, w = 1; p <= 4; p++, w *= 10)
      if ((s / w) % 10 == 5) s += 5 * w;
  }
  return stored;
}

int table_value(int key) {
  suit_pattern* end = suit_pattern_table + SUIT_PATTERN_ENTRIES;
  suit_pattern* e =
      std::lower_bound(suit_pattern_table, end, key, [](const suit_pattern& a, int k) { return a.key < k; });
  // -1 marks a key the table lacks, which no expected value in these tests equals.
  return (e != end && e->key == key) ? e->value : -1;
}

struct TempFile {
  // The process id keeps test programs running at once from sharing a file; the destructor deletes
  // it.
  std::string path = (std::filesystem::temp_directory_path() / ("hai_test_" + std::to_string(::getpid()) + ".dat")).string();
  ~TempFile() { std::remove(path.c_str()); }
  void write(const void* data, size_t bytes) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    // A failing ASSERT here returns only from write, not from the calling test.
    ASSERT_NE(nullptr, f);
    std::fwrite(data, 1, bytes, f);
    std::fclose(f);
  }
};

}  // namespace

TEST(SuitPattern, TableHoldsEveryKeyAscending) {
  load_pattern_table();
  EXPECT_EQ(0, suit_pattern_table[0].key);
  EXPECT_EQ(SUIT_PATTERN_LAST_KEY, suit_pattern_table[SUIT_PATTERN_ENTRIES - 1].key);
  // Strictly ascending keys are what lower_bound and the fixed-round search in the shanten tests
  // depend on.
  for (int e = 1; e < SUIT_PATTERN_ENTRIES; e++)
    ASSERT_LT(suit_pattern_table[e - 1].key, suit_pattern_table[e].key) << "entry " << e;
  EXPECT_EQ(SUIT_PATTERN_FILE_BYTES, static_cast<int>(std::filesystem::file_size(runtime_path("data/hai.dat"))));
  EXPECT_EQ(3242800, SUIT_PATTERN_FILE_BYTES);
}

TEST(SuitPattern, KnownValues) {
  load_pattern_table();
  const int cases[][2] = {
      {0, 0},          {100000000, 0},  {200000000, 100}, {300000000, 10000}, {400000000, 10000},
      {110000000, 10}, {101000000, 1},  {111000000, 1000}, {220000000, 200},  {410000000, 10010},
      {311111113, 22000}, {222222200, 4100}, {122100000, 2000}, {123210000, 3000}, {111111111, 3000},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c[1], table_value(c[0])) << "key " << c[0];
    EXPECT_EQ(c[1], suit_pattern_value(c[0])) << "key " << c[0];
  }
}

TEST(SuitPattern, ValuesMatchTheSearchAppliedStringByString) {
  load_pattern_table();
  // Every 53rd entry plus the heaviest keys: the shared-prefix search must not change a value.
  for (int e = 0; e < SUIT_PATTERN_ENTRIES; e += 53)
    ASSERT_EQ(reference_value(suit_pattern_table[e].key), suit_pattern_table[e].value) << "key " << suit_pattern_table[e].key;
  for (int e = SUIT_PATTERN_ENTRIES - 200; e < SUIT_PATTERN_ENTRIES; e++)
    ASSERT_EQ(reference_value(suit_pattern_table[e].key), suit_pattern_table[e].value) << "key " << suit_pattern_table[e].key;
}

TEST(SuitPattern, SlicedBuildTakes8145CallsAndMatchesTheFastBuild) {
  load_pattern_table();
  std::vector<suit_pattern> fast(suit_pattern_table, suit_pattern_table + SUIT_PATTERN_ENTRIES);
  suit_pattern_reset();
  int calls = 0, phase1_calls = 0;
  // suit_pattern_count reaches the full entry count after 39 calls, and suit_pattern_done after
  // 8145. The 9000 cap ends a build that never finishes instead of looping forever.
  while (suit_pattern_done < SUIT_PATTERN_ENTRIES) {
    suit_pattern_table_build();
    calls++;
    if (phase1_calls == 0 && suit_pattern_count >= SUIT_PATTERN_ENTRIES) phase1_calls = calls;
    ASSERT_LE(calls, 9000);
  }
  EXPECT_EQ(39, phase1_calls);
  EXPECT_EQ(8145, calls);
  EXPECT_EQ(SUIT_PATTERN_ENTRIES, suit_pattern_count);
  EXPECT_EQ(0, std::memcmp(fast.data(), suit_pattern_table, SUIT_PATTERN_FILE_BYTES));
  const int32_t sliced_candidate = suit_pattern_candidate;
  // A fast build over the finished sliced one must leave both the candidate state and the table
  // image unchanged.
  suit_pattern_table_build_fast(2);
  EXPECT_EQ(sliced_candidate, suit_pattern_candidate);
  EXPECT_EQ(0, std::memcmp(fast.data(), suit_pattern_table, SUIT_PATTERN_FILE_BYTES));
}

TEST(SuitPattern, FirstSlicesMatchTheLoadedTable) {
  load_pattern_table();
  std::vector<suit_pattern> loaded(suit_pattern_table, suit_pattern_table + SUIT_PATTERN_ENTRIES);
  suit_pattern_reset();
  for (int call = 0; call < 60; call++) suit_pattern_table_build();
  EXPECT_EQ(SUIT_PATTERN_ENTRIES, suit_pattern_count);
  // After 60 calls every key is present but only the first 1100 values are finished, so only those
  // are compared byte for byte and the rest by key.
  EXPECT_EQ(22 * 50, suit_pattern_done);
  EXPECT_EQ(0, std::memcmp(loaded.data(), suit_pattern_table, sizeof(suit_pattern) * suit_pattern_done));
  for (int e = suit_pattern_done; e < SUIT_PATTERN_ENTRIES; e += 997)
    ASSERT_EQ(loaded[e].key, suit_pattern_table[e].key);
  // load_pattern_table will not read again once it has loaded, so the full table is restored here
  // for later tests.
  ASSERT_EQ(1, suit_pattern_table_read(runtime_path("data/hai.dat").c_str()));
}

TEST(SuitPattern, ReadRefusesDamagedFiles) {
  load_pattern_table();
  std::vector<suit_pattern> good(suit_pattern_table, suit_pattern_table + SUIT_PATTERN_ENTRIES);
  TempFile file;

  struct Case {
    const char* what;
    size_t bytes;
    void (*damage)(std::vector<suit_pattern>&);
  };
  const Case cases[] = {
      {"short file", SUIT_PATTERN_FILE_BYTES - 8, nullptr},
      {"empty file", 0, nullptr},
      {"keys out of order", SUIT_PATTERN_FILE_BYTES, [](std::vector<suit_pattern>& t) { std::swap(t[10].key, t[11].key); }},
      {"key with a digit over 4", SUIT_PATTERN_FILE_BYTES, [](std::vector<suit_pattern>& t) { t.back().key = 450000000; }},
      {"value needing more tiles than the key has", SUIT_PATTERN_FILE_BYTES, [](std::vector<suit_pattern>& t) { t[1].value = 10000; }},
  };
  for (const Case& c : cases) {
    std::vector<suit_pattern> image = good;
    if (c.damage) c.damage(image);
    file.write(image.data(), c.bytes);
    // Entry 0's real value is 0 (key 0 in KnownValues), so the reset below restores the table
    // exactly.
    suit_pattern_table[0].value = 12345;  // a marker that a refused read must not touch
    EXPECT_EQ(0, suit_pattern_table_read(file.path.c_str())) << c.what;
    EXPECT_EQ(12345, suit_pattern_table[0].value) << c.what;
    suit_pattern_table[0].value = 0;
  }
  // One byte too many is refused as well.
  std::vector<char> longer(SUIT_PATTERN_FILE_BYTES + 1);
  std::memcpy(longer.data(), good.data(), SUIT_PATTERN_FILE_BYTES);
  file.write(longer.data(), longer.size());
  EXPECT_EQ(0, suit_pattern_table_read(file.path.c_str()));
  EXPECT_EQ(0, suit_pattern_table_read("/nonexistent/hai.dat"));

  // A write followed by a read must round-trip to exactly the loaded table.
  ASSERT_EQ(1, suit_pattern_table_write(file.path.c_str()));
  EXPECT_EQ(SUIT_PATTERN_FILE_BYTES, static_cast<int>(std::filesystem::file_size(file.path)));
  EXPECT_EQ(1, suit_pattern_table_read(file.path.c_str()));
  EXPECT_EQ(0, std::memcmp(good.data(), suit_pattern_table, SUIT_PATTERN_FILE_BYTES));
}

TEST(SuitPattern, TheDigestIsSixtyFourBitFnv1aOfTheImage) {
  // The three short inputs pin the hash algorithm on its own, apart from any table.
  EXPECT_EQ(0xcbf29ce484222325ull, suit_pattern_digest("", 0));
  EXPECT_EQ(0xaf63dc4c8601ec8cull, suit_pattern_digest("a", 1));
  EXPECT_EQ(0x85944171f73967e8ull, suit_pattern_digest("foobar", 6));
  // The one table, however it was built, has the digest the reader expects.
  load_pattern_table();
  EXPECT_EQ(SUIT_PATTERN_DIGEST, suit_pattern_digest(suit_pattern_table, SUIT_PATTERN_FILE_BYTES));
}

// The one-bit changes of a value that a size, order and fit check lets through: the value
// still describes blocks its tiles can hold.
TEST(SuitPattern, OneBitChangesThatStillLookLikeATableAreRefused) {
  load_pattern_table();
  const std::vector<suit_pattern> good(suit_pattern_table, suit_pattern_table + SUIT_PATTERN_ENTRIES);
  // Mirrors a fit check: the value must lie in 0-99999, its blocks may not need more tiles than
  // the key holds, and sets plus partials may not exceed four.
  auto fits = [](int32_t key, int32_t v) {
    int32_t n = 0;
    for (int32_t k = key; k > 0; k /= 10) n += k % 10;
    if (v < 0 || v >= 100000) return false;
    const int32_t sets = v / 10000 + (v % 10000) / 1000, pairs = (v % 1000) / 100, partials = (v % 100) / 10 + v % 10;
    return 3 * sets + 2 * pairs + 2 * partials <= n && sets + partials <= 4;
  };
  struct Flip {
    int32_t entry;
    int32_t bit;
  };
  std::vector<Flip> flips;
  std::mt19937 gen(17);
  while (flips.size() < 120) {
    const int32_t e = static_cast<int32_t>(gen() % SUIT_PATTERN_ENTRIES);
    // Bits 0-16 can push a value past 99999; fits rejects those flips, so only flips that pass the
    // fit check are kept, found by retrying until 120 exist.
    const int32_t bit = static_cast<int32_t>(gen() % 17);
    if (fits(good[e].key, good[e].value ^ (1 << bit))) flips.push_back({e, bit});
  }
  std::vector<suit_pattern> image = good;
  for (const Flip& f : flips) {
    image[f.entry].value ^= 1 << f.bit;
    // Each kept flip passes size, order and fit, so only the digest can catch it.
    ASSERT_NE(SUIT_PATTERN_DIGEST, suit_pattern_digest(image.data(), SUIT_PATTERN_FILE_BYTES))
        << "key " << good[f.entry].key << " bit " << f.bit;
    image[f.entry].value ^= 1 << f.bit;
  }

  // Read from a file, such a table is refused and the one in memory stays as it was.
  TempFile file;
  for (size_t i = 0; i < 3; i++) {
    // Flips 0, 40 and 80 are written to disk, each undone in the image right after writing.
    const Flip& f = flips[i * 40];
    image[f.entry].value ^= 1 << f.bit;
    file.write(image.data(), SUIT_PATTERN_FILE_BYTES);
    image[f.entry].value ^= 1 << f.bit;
    EXPECT_EQ(0, suit_pattern_table_read(file.path.c_str())) << "key " << good[f.entry].key << " bit " << f.bit;
    EXPECT_EQ(0, std::memcmp(good.data(), suit_pattern_table, SUIT_PATTERN_FILE_BYTES));
  }
  file.write(good.data(), SUIT_PATTERN_FILE_BYTES);
  EXPECT_EQ(1, suit_pattern_table_read(file.path.c_str()));
}
