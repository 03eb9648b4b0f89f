// Extent of the superstructure outline, optionally with a buoyancy case's
// water level, for the superstructure figures.
#include <string>

#include "eng_shell.h"
#include "report.h"

namespace {

// Start values the first point always replaces.
constexpr double BLK_RANGE_START = 999.9;

void take(double v, double& lo, double& hi) {
    if (v < lo) lo = v;
    if (v > hi) hi = v;
}

}  // namespace

void get_blk_range(Report& rp, int mode, int kcase) {
    const SikKozo& k = rp.kozo;
    if (k.jbu_n < 0 || k.jbu_n > SIK_JBU_MAX) err_stop("上部工の構成点の数が正しくありません。");
    rp.zm_xmin = rp.zm_ymin = BLK_RANGE_START;
    rp.zm_xmax = rp.zm_ymax = -BLK_RANGE_START;
    for (int i = 0; i < k.jbu_n; ++i) {
        take(k.jbu_x[i], rp.zm_xmin, rp.zm_xmax);
        take(k.jbu_y[i], rp.zm_ymin, rp.zm_ymax);
    }
    if (mode != 1) return;
    if (kcase < 0 || kcase >= static_cast<int>(rp.frk.size())) err_stop("浮力のケースの数が正しくありません。");
    take(rp.frk[kcase].lv, rp.zm_ymin, rp.zm_ymax);
}
