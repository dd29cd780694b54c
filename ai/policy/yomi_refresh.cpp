// Hands the reading's refresh to the tenpai chooser, which sits below this library.
#include "ai/base/yomi_record.h"
#include "ai/policy/yomi.h"

namespace {

void refresh() {
  yomi_count_visible();
  yomi_update();
}

// Set before main: every program links the project's libraries whole.
[[maybe_unused]] const bool installed = (yomi_refresh = &refresh, true);

}  // namespace
