// Run step of tqrchk: the run header and the calculation input in, the input
// check list out.
#include <cstdio>

#include "chk.h"

void chk_main() {
    Chk ck;
    chk_main(ck);
}

void chk_main(Chk& ck) {
    read_cal_data(ck.head);
    read_cal(ck);
    read_timedate(ck.head);
    read_hko_name(ck);
    write_chklst(ck);
    count_chklst(ck);
    make_chkpdt(ck);
}

void read_hko_name(Chk& ck) {
    // An installed file: without it the grade names of H-section piles are
    // unknown, so its absence stops the run like any missing input.
    ck.Hko_flag = read_hko_sw(39);
}
