// "設計断面力" of one side: Mmax = P・l²/2 and Smax = P・l of the ultimate
// wave case, the earthquake and the serviceability state.
#include "cwd_ls.h"

void put_cwd_forces(const Report& rp, FILE* fp, const CwdSide& side) {
    const CwKg& c = rp.cw_kg[side.s];
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_head(fp, side.level(), "設計断面力");
    pdt_page(fp, false, c.jisin == 1 ? "CW_DKG13.PFM" : "CW_DKG14.PFM");
    // The earthquake lines are written also for the page without them.
    pdt_value(fp, 5, "%7.3f", c.p_u);
    pdt_value(fp, 12, "%7.3f", c.p_e);
    pdt_value(fp, 14, "%7.3f", c.p_s);
    pdt_value(fp, 16, "%5.3f", c.l_cw);
    pdt_value(fp, 17, "%7.3f", c.md[0]);
    pdt_value(fp, 18, "%7.3f", c.vd[0]);
    pdt_value(fp, 19, "%7.3f", c.md[1]);
    pdt_value(fp, 20, "%7.3f", c.vd[1]);
    pdt_value(fp, 21, "%7.3f", c.md[2]);
    pdt_value(fp, 22, "%7.3f", c.vd[2]);
}
