// The weight figure "ZM_BLKV.PZK": the superstructure outline, its division
// into weight elements and the element numbers. It stands below the page
// text: no frame, no title.
#include <cstdio>
#include <cstring>

#include "blk_chapter.h"

namespace {

// Character size of the element numbers.
constexpr int BLK_NO_CS = 50;

}  // namespace

void draw_blk_elem(const Report& rp, FILE* fp, const Blk& b) {
    // The count is held as a real: kept within the table before it becomes an int.
    const int nl = b.nl > 0.0 ? (b.nl < SIK_BLK_MAX ? static_cast<int>(b.nl) : SIK_BLK_MAX) : 0;
    for (int i = 0; i < nl; ++i)
        pzk_l(fp, blk_sheet_x(rp, b.sx[i]), blk_sheet_y(rp, b.sy[i]), blk_sheet_x(rp, b.ex[i]),
              blk_sheet_y(rp, b.ey[i]), 1, 2);
}

void draw_blk_no(const Report& rp, FILE* fp, const Blk& b) {
    // The lever arm and the centroid height are measured from outline point
    // 0 (the reference point of the weights), which need not be the corner
    // of the extent: the offset keeps each number inside its element.
    const SikKozo& k = rp.kozo;
    const double ox = k.jbu_n > 0 ? k.jbu_x[0] - rp.zm_xmin : 0.0;
    const double oy = k.jbu_n > 0 ? k.jbu_y[0] - rp.zm_ymin : 0.0;
    for (int i = 0; i < b.n && i < SIK_BLK_MAX; ++i) {
        const int cx = rp.zm_x0 + pzk_trunc(rp.zm_scale * (b.x[i] + ox));
        const int cy = rp.zm_y0 - pzk_trunc(rp.zm_scale * (b.zg[i] + oy));
        char no[16];
        rep_snprintf(no, sizeof no, "%d", i + 1);
        const int len = static_cast<int>(std::strlen(no));
        rep_printf(fp, "K %4d %4d %4d %4d 0 2\n%s\n", cx - len * BLK_NO_CS / 2 / 2, cy + BLK_NO_CS / 2, BLK_NO_CS,
                     BLK_NO_CS, no);
    }
}

int blk_fig_lines(const Report& rp) { return (pzk_trunc((rp.zm_ymax - rp.zm_ymin) * rp.zm_scale) + 600) / 100; }

void make_zm_blkv(Report& rp, FILE* doc) {
    static const char* const name = "ZM_BLKV.PZK";
    pdt_fig(doc, false, name);
    FILE* fp = pzk_create(name, "zm_blkv.pzk");
    pzk_size(fp, 46, blk_fig_lines(rp));
    draw_blk_outline(rp, fp);
    draw_blk_elem(rp, fp, rp.blk[0]);
    draw_blk_no(rp, fp, rp.blk[0]);
    rep_close(fp, name);
}
