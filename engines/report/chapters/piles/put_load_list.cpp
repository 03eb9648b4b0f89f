#include "report.h"

// Not written yet: the report has no output of this writer.
void put_load_list(Report&, FILE*, int) {}
