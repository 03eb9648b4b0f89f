/*
 * Reads one pile result file through the shared read_kuihan, as KuiMethod::chn.
 */
#include "kuihan_in.h"

void read_kuihan_chn(Report& rp) { read_kuihan(rp, KuiMethod::chn); }
