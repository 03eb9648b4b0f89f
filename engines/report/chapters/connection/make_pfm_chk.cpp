#include "gkt.h"

// The load-combination, design-value and dimension tables of the pile
// structures, sized by the pile rows.
void make_pfm_chk(Report& rp) {
    put_chk_unused();
    put_chk_tables(rp.kui_hon, false);
    put_gkt_tables(rp.kui_hon, false);
}
