// Deleting the statistics from the delete page.
#include <algorithm>
#include <iterator>

#include "records/data_file.h"
#include "records/seiseki.h"

namespace {

// The records as they were before a delete, for a write that fails (kept out of the stack).
seiseki_record kept_general[SEISEKI_CHARAS];
seiseki_riichi_record kept_riichi[SEISEKI_CHARAS];

}  // namespace

int32_t seiseki_delete_all() {
  static_assert(sizeof kept_general == sizeof seiseki && sizeof kept_riichi == sizeof seiseki_riichi);
  std::copy(std::begin(seiseki), std::end(seiseki), kept_general);
  std::copy(std::begin(seiseki_riichi), std::end(seiseki_riichi), kept_riichi);
  seiseki_clear();
  if (save_data_file(DATA_FILE_SEISEKI) == 1) return 1;
  // The file still holds the old records; clearing only memory would look like a delete
  // until the next load brings them back.
  std::copy(std::begin(kept_general), std::end(kept_general), seiseki);
  std::copy(std::begin(kept_riichi), std::end(kept_riichi), seiseki_riichi);
  // A file that could not be read keeps its records in the session, which the failed save
  // replaced with the cleared ones: they go back there too.
  if (data_file_in_session(DATA_FILE_SEISEKI) == 1) save_data_file(DATA_FILE_SEISEKI);
  return 0;
}
