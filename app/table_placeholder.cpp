// Placeholder until the table drawing is built: the match scenes already call it at the
// moments it must run, so only this body changes.
#include "app/table.h"

void draw_table() {}
