#include "gkt.h"

// Not written yet: the report has no output of this writer.
void make_gkt_zu(Report&) {}
