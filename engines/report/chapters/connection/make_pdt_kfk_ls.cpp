#include "gkt.h"

// The limit-state connection chapter of the pile structures.
void make_pdt_kfk_ls(Report& rp) { put_kfk_ls(rp, false); }
