// The frame model of the frame calculation ("frm_sgn.sik"): the file holds it
// once per case; the first case's model is kept.
#include "kuihan_in.h"

void read_frm_sgn(Report& rp) {
    KuiIn in("frm_sgn.sik", "報告書作成用ファイル(FRM_SGN.SIK)が見つかりません。");
    in.next();
    const int nc = in.count("ケース数", KUIHAN_CASE_MAX);
    for (int c = 0; c < nc; ++c) {
        const bool first = c == 0;
        in.next();
        const int nn = in.count("節点数", KUI_LIST_MAX);
        if (first) {
            // Later cases are read past; their counts do not change the
            // tables the first case filled.
            rp.frm_nn = nn;
            in.alloc(rp.frm_node, nn, "frm_node");
        }
        for (int j = 0; j < nn; ++j) {
            in.next();
            if (!first) continue;
            in.i();
            rp.frm_node[j].x = in.m();
            rp.frm_node[j].y = in.m();
            rp.frm_node[j].code = in.i();
        }
        in.next();
        const int nm = in.count("部材数", KUI_LIST_MAX);
        if (first) {
            rp.frm_nm = nm;
            in.alloc(rp.frm_mem, nm, "frm_mem");
        }
        for (int j = 0; j < nm; ++j) {
            in.next();
            if (!first) continue;
            FrmMem& m = rp.frm_mem[j];
            in.i();
            m.ni = in.i();
            m.nj = in.i();
            // The figures look the nodes up by these indexes.
            if (m.ni < 0 || m.ni >= rp.frm_nn) in.bad("部材の節点番号", m.ni, 0, rp.frm_nn - 1);
            if (m.nj < 0 || m.nj >= rp.frm_nn) in.bad("部材の節点番号", m.nj, 0, rp.frm_nn - 1);
            in.r();
            m.a = in.r() / 1e4;
            m.e = in.r();
            m.i = in.r() / 1e8;
        }
    }
    in.done();
}
