// The frame results of the frame calculation ("frm_dat.sik"), every case
// and pile row, and the figure scale values from them.
#include "kuihan_in.h"

void read_frm_dat(Report& rp) {
    {
        KuiIn in("frm_dat.sik", "報告書作成用ファイル(FRM_DAT.SIK)が見つかりません。");
        if (rp.kui_hon < 1 || rp.kui_hon > KUI_ROWS) in.bad("杭列数", rp.kui_hon, 1, KUI_ROWS);
        in.next();
        const int nc = in.count("ケース数", KUIHAN_CASE_MAX);
        in.end();
        // The frame lists and figures take a case for every case of the pile
        // result file.
        if (nc < rp.n_case) in.bad("ケース数", nc, rp.n_case, KUIHAN_CASE_MAX);
        in.alloc(rp.frm_res, nc, "frm_res");
        for (FrmCase& fc : rp.frm_res) {
            for (int r = 0; r < rp.kui_hon; ++r) {
                FrmRes& f = fc[r];
                in.next();
                f.x1 = in.m();
                f.y1 = in.m();
                f.x2 = in.m();
                f.y2 = in.m();
                in.end();
                in.next();
                f.n = in.count("点数", KUI_LIST_MAX);
                in.end();
                for (auto* v : {&f.s, &f.res2, &f.res3, &f.mom, &f.sen}) in.alloc(*v, f.n, "frm_res");
                for (int j = 0; j < f.n; ++j) {
                    in.next();
                    f.s[j] = in.m();
                    f.res2[j] = in.r();
                    f.res3[j] = in.r();
                    f.mom[j] = in.r();
                    f.sen[j] = in.r();
                    in.end();
                }
                in.next();
                f.m1 = in.r();
                f.s1 = in.m();
                f.m2 = in.r();
                f.s2 = in.m();
                in.end();
            }
        }
        // Every line holds exactly its values and the file no line more: a
        // doubled line would shift the lists and shorten the figures.
        in.done(true);
    }
    get_frm_max(rp);
}
