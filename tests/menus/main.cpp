#include "screens_fixture.h"

// The headless platform and the sheets are shared by every test of the program.
static ::testing::Environment* const platform_environment =
    ::testing::AddGlobalTestEnvironment(new HeadlessBoardEnvironment);
