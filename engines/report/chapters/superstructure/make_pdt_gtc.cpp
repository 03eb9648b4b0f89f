// Rigid-body check of the superstructure: the rigidity condition
// 6EI / (Kv t^3) > n / 1.5 and the coefficients of the equilibrium equations,
// as the calculation computed them.
#include "read_kuinkr.h"
#include "report.h"

namespace {

// The condition is strict: a rigidity equal to its limit does not pass.
bool rigid(const Kuinkr& k) { return k.g > k.lim; }

void put_gtc_values(const Report& rp, FILE* fp, const Kuinkr& k) {
    pdt_value(fp, 0, "%6.3f", k.b);
    pdt_value(fp, 1, "%6.3f", k.h);
    pdt_value(fp, 2, "%7.3f", k.i);
    pdt_value(fp, 3, "%5.1f", k.e / 1000000.0);  // the page shows E in 10^6 kN/m2
    pdt_value(fp, 4, "%9.2f", k.kv);
    pdt_value(fp, 5, "%6.3f", k.t);
    pdt_value(fp, 6, "%8.3f", k.g);
    pdt_value(fp, 7, "%5.3f", k.lim);
    pdt_value(fp, 8, "%s", rigid(k) ? "＞ " : "≦ ");
    pdt_value(fp, 9, "%s", rigid(k) ? "OK " : "OUT");
    set_check_where(rp, "");
    record_check(rp, fp, "上部工の剛体条件", k.g, k.lim, CheckSense::at_least, rigid(k), {"", 3, 3});
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) pdt_value(fp, 20 + 3 * r + c, "%11.3f", k.a[r][c]);
    }
}

}  // namespace

void make_pdt_gtc(Report& rp) {
    // Read whole before the document exists: a missing or short file leaves
    // no half-written chapter behind.
    const Kuinkr k = read_kuinkr();
    FILE* fp = rep_create("CW_31GTC.PDT");
    pdt_title(fp, "上部工剛体チェック");
    put_pdt_head(fp, rp.head);
    pdt_caption(fp, 0, "上部工剛体チェック");
    pdt_page(fp, true, "CW_GTC0.PFM");
    put_gtc_values(rp, fp, k);
    pdt_end(fp);
    rep_close(fp, "CW_31GTC.PDT");
}
