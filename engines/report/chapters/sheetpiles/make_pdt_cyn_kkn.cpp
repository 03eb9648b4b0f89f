#include "report.h"

// Not written yet: the report has no output of this writer.
void make_pdt_cyn_kkn(Report&) {}
