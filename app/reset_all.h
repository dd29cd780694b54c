// Every record of every layer back to its start state (for tests): the shared records, the
// evaluators' results, the AI's records, statistics, the scenes' own state and the screens'.
// The pattern table, the data folder and the platform stay as they are.
#pragma once

void reset_all_records();
