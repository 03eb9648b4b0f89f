// The buoyancy figure of one tide case: the outline, the division of the
// submerged part, its element numbers and the water line with its level.
#include <cstdio>

#include "blk_chapter.h"

namespace {

// Character size of the level text.
constexpr int FRKV_CS = 60;

void draw_frkv_level(const Report& rp, FILE* fp, double lv) {
    const int y = blk_sheet_y(rp, lv);
    const int w = pzk_trunc((rp.zm_xmax - rp.zm_xmin) * rp.zm_scale);
    const int xr = rp.zm_x0 + w + FRKV_CS * 8 / 2 + 350;
    pzk_l(fp, rp.zm_x0 - 200, y, xr, y, 0, 2);
    pzk_k(fp, xr - FRKV_CS * 7 / 2, y - pzk_trunc(FRKV_CS * 0.2), FRKV_CS, FRKV_CS, 0, 2, "%+6.3f", lv);
    draw_level_mark(fp, xr - FRKV_CS * 8 / 2 - 75, y, 0.0);
}

}  // namespace

void make_zm_frkv(Report& rp, FILE* doc, int kcase) {
    const Frk& f = rp.frk[kcase];
    get_blk_range(rp, 1, kcase);
    set_blk_scale(rp, 1);
    char name[32];
    rep_snprintf(name, sizeof name, "ZM_FRKV%1d.PZK", kcase);
    pdt_fig(doc, false, name);
    FILE* fp = pzk_create(name, name);
    pzk_size(fp, 46, blk_fig_lines(rp));
    draw_blk_outline(rp, fp);
    draw_blk_elem(rp, fp, f.blk);
    draw_blk_no(rp, fp, f.blk);
    draw_frkv_level(rp, fp, f.lv);
    rep_close(fp, name);
}
