// The eccentricity figure of a case: the superstructure outline with the
// positions of the resultant and of the pile rows.
#include "pile_pages.h"

namespace {

constexpr int KGR_CHR = 60;  // character size of the figure

}  // namespace

void make_zm_kgr(Report& rp, FILE* fp, int kcase) {
    get_blk_range(rp, 0, kcase);
    set_blk_scale(rp, 0);
    char name[32];
    rep_snprintf(name, sizeof name, "ZM_KGR%02d.PZK", kcase);
    pdt_fig(fp, false, name);
    FILE* fz = pzk_create(name, name);
    const int hs = pzk_trunc((rp.zm_ymax - rp.zm_ymin) * rp.zm_scale);
    pzk_size(fz, 46, (hs + 5 * KGR_CHR + 600) / 100);
    draw_blk_outline(rp, fz);
    draw_kgr(rp, fz, kcase);
    rep_close(fz, name);
}
