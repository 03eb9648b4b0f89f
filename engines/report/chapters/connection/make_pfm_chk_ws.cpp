#include "gkt.h"

// The tables of the sheet-pile structures: the front pile's vertical force
// only, whatever the number of rows.
void make_pfm_chk_ws(Report& rp) {
    put_chk_unused();
    put_chk_tables(rp.kui_hon, true);
    put_gkt_tables(rp.kui_hon, true);
}
