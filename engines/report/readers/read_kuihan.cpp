// The pile result file "KUIHAN.SIK" in the layout of the calculation method,
// top to bottom in one pass.
#include "kuihan_in.h"

void read_kuihan(Report& rp, KuiMethod m) {
    KuiIn in("KUIHAN.SIK", "報告書作成用ファイル(KUIHAN.SIK)が見つかりません。");
    kuihan_head(in, rp, m);
    in.alloc(rp.kuh, rp.n_case, "kuh");
    in.alloc(rp.kba, rp.n_case, "kba");
    in.alloc(rp.khs, rp.n_case, "khs");
    in.alloc(rp.kms, rp.n_case, "kms");
    const bool piles = m == KuiMethod::hni || m == KuiMethod::frm;
    for (int c = 0; c < rp.n_case; ++c) {
        kuihan_case_head(in, rp, c);
        if (piles) {
            kuihan_kba(in, rp, c);
        } else {
            kuihan_sheet_tables(in, rp, m, c);
        }
        kuihan_khs(in, rp, m, c);
        kuihan_kms(in, rp, m, c);
    }
    kuihan_kou(in, rp, m);
    kuihan_ksj(in, rp);
    kuihan_fsm(in, rp);
    in.done();
}
