/*
 * Fills the report through the shared read_kuihan under KuiMethod::hni.
 */
#include "kuihan_in.h"

void read_kuihan_hni(Report& rp) { read_kuihan(rp, KuiMethod::hni); }
