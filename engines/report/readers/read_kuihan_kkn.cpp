/*
 * Delegates the whole reading to the shared read_kuihan with KuiMethod::kkn.
 */
#include "kuihan_in.h"

void read_kuihan_kkn(Report& rp) { read_kuihan(rp, KuiMethod::kkn); }
