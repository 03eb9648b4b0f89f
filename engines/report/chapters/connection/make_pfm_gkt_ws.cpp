#include "gkt.h"

// The limit-state connection templates of the sheet-pile structures.
void make_pfm_gkt_ws(Report& rp) {
    make_pfm_chk_ws(rp);
    put_gkt_pages(rp, true);
}
