#include "gkt.h"

// The limit-state connection chapter of the sheet-pile structures.
void make_pdt_kfk_ls_ws(Report& rp) { put_kfk_ls(rp, true); }
