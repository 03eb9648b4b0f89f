#include "gkt.h"

// Not written yet: the report has no output of this writer.
void put_gkt_case_ws(const Report&, FILE*, int, int) {}
