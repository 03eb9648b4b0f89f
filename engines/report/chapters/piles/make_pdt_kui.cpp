// The pile chapter "CW_07KUI.PDT" of the displacement and frame methods:
// the pile data pages, the corrosion-rate figure, the frame model, the
// allowable stresses; then one document per load case.
#include <cstdio>

#include "report.h"

void make_pdt_kui(Report& rp) {
    static const char* const name = "CW_07KUI.PDT";
    FILE* fp = rep_create(name);
    pdt_title(fp, "杭の諸元");
    put_pdt_head(fp, rp.head);
    put_ksho(rp, fp);
    pdt_caption(fp, 3, "腐食速度図");
    pdt_fig(fp, true, "ZM_FSK.PZK");
    make_zm_fsk(rp);
    if (rp.kei_sw == 1) {
        make_zm_frmd(rp, fp);
        put_sgn_node(rp, fp);
        put_sgn_member(rp, fp);
    }
    pdt_head(fp, 1, "杭反力の算定");
    pdt_page(fp, true, "CW_KSHO1.PFM");
    pdt_page(fp, false, "CW_KSHO4.PFM");
    pdt_page(fp, false, "CW_KSHO8.PFM");
    pdt_end(fp);
    rep_close(fp, name);
    make_pdt_han(rp);
}
