// Soil columns below the drawing: the front pile's layers on the left, the
// rear pile's on the right, each layer with its boundary, its bottom level
// and its kind with the strength values.
#include <cmath>
#include <cstdio>

#include "report.h"

namespace {

void soil_column(const Report& rp, FILE* fp, const Dst& d, double xl, double xr, double xt) {
    const DanModel& dm = rp.dan_model;
    const double cs = rp.plt_csize;
    double prev = plt_y(dm, d.el[0], 0.0);
    plt_dl(fp, xl, prev, xr, prev, 0, 0, 1);
    char text[96];
    for (int p = 0; p < d.n; ++p) {
        double ym;
        if (p + 1 < d.n) {
            const double yb = plt_y(dm, d.el[p + 1], 0.0);
            plt_dl(fp, xl, yb, xr, yb, 1, 1, 2);
            rep_snprintf(text, sizeof text, "%+8.3f", d.el[p + 1]);
            plt_vj(fp, xt + cs, yb + 0.2 * cs, cs, text);
            ym = (yb + prev) / 2.0;
            prev = yb;
        } else {
            ym = prev - 2.0 * cs;
        }
        if (std::fabs(d.c0[p]) >= 0.0001) {
            plt_vj(fp, xt + 3.0 * cs, ym, cs, "粘性土");
            rep_snprintf(text, sizeof text, "C=%1.3f+%1.3fZ", d.c0[p], d.k[p]);
        } else {
            plt_vj(fp, xt + 3.0 * cs, ym, cs, "砂質土");
            rep_snprintf(text, sizeof text, "N=%1.0f", d.nval[p]);
        }
        plt_vj(fp, xt + 4.0 * cs, ym - 1.2 * cs, cs, text);
    }
}

}  // namespace

void put_plt_soil(const Report& rp, FILE* fp, double x0, double xc) {
    const DanModel& dm = rp.dan_model;
    const double cs = rp.plt_csize;
    const double width = (dm.dan_xmax - dm.dan_xmin) * 1000.0 / dm.dan_scale;
    const double right = x0 + 5.0 + 13.0 * cs + 10.0 + width + 5.0;
    const int rows = static_cast<int>(rp.dst.size()) < rp.kui_hon ? static_cast<int>(rp.dst.size()) : rp.kui_hon;
    // A row without layers has no column. With one pile row its column
    // spans the whole width: there is no rear column to share it with.
    if (rows >= 1 && rp.dst[0].n > 0) soil_column(rp, fp, rp.dst[0], x0, rows >= 2 ? xc - cs / 2.0 : right, x0);
    if (rows >= 2 && rp.dst[1].n > 0) soil_column(rp, fp, rp.dst[1], xc + cs / 2.0, right, xc + 3.0 * cs);
}
