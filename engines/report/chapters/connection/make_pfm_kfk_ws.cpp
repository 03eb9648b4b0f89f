#include "kfk.h"

// The connection templates of the sheet-pile structures: push-in checks only.
void make_pfm_kfk_ws(Report& rp) { put_kfk_pfm(rp, true); }
