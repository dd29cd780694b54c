// Golden screenshots: the board is compared pixel for pixel with a PNG committed under
// tests/table/golden/. Run the tests with MJ_UPDATE_GOLDEN=1 to write the pictures anew when the
// art or the layout changes on purpose; a mismatch leaves the picture drawn under the build's
// tests/table/actual/ to look at.
#pragma once

// Fails the test when the board differs from golden/<name>.png (or, with MJ_UPDATE_GOLDEN set,
// writes it).
void expect_board_golden(const char* name);
