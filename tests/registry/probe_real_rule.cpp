// A real definition of an entry the probe registry still marks NOT_BUILT: linking it beside
// the stand-in must fail.
#include <cstdint>

int32_t probe_rule(int32_t a0) { return a0 * 2; }
