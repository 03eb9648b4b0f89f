#include "report.h"

// Not written yet: the records this reader fills keep their initial values.
void read_kuihan_kkn(Report&) {}
