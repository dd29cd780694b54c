// Every record of the layers up to the AI back to its start state (for tests): the shared
// records, the evaluators' results and the AI's records. The pattern table stays loaded.
// The layers above add their own on top (app/reset_all.h).
#pragma once

void reset_records_through_ai();
