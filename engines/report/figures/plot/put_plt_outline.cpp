/*
 * Turns the section model's uncut segments into plot lines, looking up both end points by index.
 */
#include "report.h"

void put_plt_outline(const Report& rp, FILE* fp, double xo, double yo) {
    const DanModel& dm = rp.dan_model;
    for (int s = 0; s < dm.dan_sn; ++s) {
        // Piles to their tips: the cut edges are left out, joint marks drawn.
        if (dm.dan_vis[s] == DAN_VIS_CUT) continue;
        const int a = dm.dan_st[s];
        const int b = dm.dan_ed[s];
        // Unlike coordinates, plt_dl writes the styles without the factor 100: 200 goes out as
        // 200.
        double st1 = 0, st2 = 0;
        int pen = 1;
        if (dm.dan_kind[s] == DAN_KIND_HIDDEN) {
            st1 = 200;
            st2 = 100;
            pen = 2;
        } else if (dm.dan_kind[s] == DAN_KIND_AXIS) {
            st1 = 300;
            st2 = 100;
            pen = 3;
        }
        // At scale 100, a point 2 m right of dan_xmin lands 20 mm right of xo.
        plt_dl(fp, plt_x(dm, dm.dan_x[a], xo), plt_y(dm, dm.dan_y[a], yo), plt_x(dm, dm.dan_x[b], xo),
               plt_y(dm, dm.dan_y[b], yo), st1, st2, pen);
    }
}
