/*
 * Hands the report to the shared read_kuihan with KuiMethod::frm selected.
 */
#include "kuihan_in.h"

void read_kuihan_frm(Report& rp) { read_kuihan(rp, KuiMethod::frm); }
