// The stand-ins of the probe registry, made by the same machinery as every folder's.
#include <cstdint>

int32_t probe_rule(int32_t a0);
void probe_discard_rule(int32_t a0, int32_t a1);

#define MJ_REGISTRY_FILE "tests/registry/probe.def"
#define MJ_REGISTRY_FOLDER_probe
#include "ai/base/registry_stubs.h"
