// Calls the probe registry's entries: with only the stand-ins linked, the NOT_BUILT result of
// probe_rule (a0 + 100) and a discard rule that does nothing.
#include <cstdint>

int32_t probe_rule(int32_t a0);
void probe_discard_rule(int32_t a0, int32_t a1);

int main() {
  probe_discard_rule(1, 2);
  return probe_rule(7) == 107 ? 0 : 1;
}
