#include "gkt.h"

// The limit-state connection templates of the pile structures.
void make_pfm_gkt(Report& rp) {
    make_pfm_chk(rp);
    put_gkt_pages(rp, false);
}
