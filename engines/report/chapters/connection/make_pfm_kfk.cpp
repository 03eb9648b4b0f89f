#include "kfk.h"

// The connection templates of the pile structures.
void make_pfm_kfk(Report& rp) { put_kfk_pfm(rp, false); }
