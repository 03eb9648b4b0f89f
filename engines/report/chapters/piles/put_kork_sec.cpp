#include "report.h"

// Not written yet: the report has no output of this writer.
void put_kork_sec(const Report&, FILE*, int) {}
