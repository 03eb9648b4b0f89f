// Run step of tqrrlt.
#include "rlt.h"

void rlt_main() {
    Rlt rt;
    rlt_main(rt);
}

void rlt_main(Rlt& rt) {
    read_head(rt);
    read_kekka(rt);
    find_pages(rt);
    make_kekpdt(rt);
}

void read_head(Rlt& rt) {
    read_cal_data(rt.head);
    read_timedate(rt.head);
}
