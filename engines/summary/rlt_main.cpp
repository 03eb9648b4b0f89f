// Run step of tqrrlt.
#include "eng_shell.h"
#include "rlt.h"

void rlt_main() {
    Rlt rt;
    rlt_main(rt);
}

void rlt_main(Rlt& rt) {
    // The result cases and the chapters whose pages the summary names, with
    // the templates and figures their pages are laid out from (the layout
    // reads them itself, not through the shell), of the report generator's
    // whole commit.
    eng_require_committed({"CW_KEKKA.DAT", "*.pdt", "*.pfm", "*.pzk"}, {"CW_32KEK.PDT"}, "報告書作成用ファイル");
    read_head(rt);
    read_kekka(rt);
    find_pages(rt);
    make_kekpdt(rt);
    make_kekpages(rt);
}

void read_head(Rlt& rt) {
    read_cal_data(rt.head);
    read_timedate(rt.head);
}
