#include "report.h"

// Not written yet: the report has no output of this writer.
void make_zm_fmd(Report&, FILE*, int) {}
