// Shared set-up of the statistics page tests: the headless board with the sheets, every record
// cleared, the pointer away from every button, a temporary data folder, and a way to read the
// texts of a page back from the board.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

class PagesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path root_;
};

// The board shows exactly `utf8` with its top-left point at (x, y): the same text drawn alone
// matches pixel for pixel, and nothing is drawn in the 8 px after it (so "0.4" is not taken
// for the start of "0.45").
::testing::AssertionResult shows(int32_t x, int32_t y, const char* utf8);
// Some text (any ink) starts in the 16 x 16 cell at (x, y).
bool ink_at(int32_t x, int32_t y);

// Draws the page of `scene` as the frame would.
void draw_page(int32_t scene);

// The human's total after a few matches: three matches, thirty hands with wins of every way,
// deal-ins, riichi, open hands, draws, a yakuman, starting hands and rank 9級.
void put_played_record(int32_t chara);
