/*
 * Fills a Report by hand with a two-row structure: levels, superstructure and wall first, then
 * each row's pile values, then an empty soil record per row.
 */
#include "curtain_section.h"

namespace report_test {

namespace {

constexpr int ROWS = 2;

void levels_superstructure_and_wall(Report& rp) {
    SikGaibu& g = rp.gaibu;
    g.jbu_ten = 6.0, g.jbu_kmen = 3.0, g.cw_kabu = -5.0, g.jiban = -12.0, g.mound = -12.0, g.dosit_ten = -12.0;
    g.choi_el[0] = 2.8, g.choi_el[1] = 1.8, g.kento_sw0[0] = 1, g.kento_sw0[1] = 2;
    g.kento_sw0[2] = g.kento_sw0[3] = 3;
    g.cw_sun.c = 0.8, g.cw_kyori = 0.4, g.kui_type[0] = g.kui_type2[0] = 2, g.kui_type[1] = g.kui_type2[1] = 2;
    SikKozo& k = rp.kozo;
    // The outline runs (0,3), (0,6), (6,6), (6,3); its heights must agree with jbu_kmen and
    // jbu_ten above.
    const double x[4] = {0, 0, 6, 6}, y[4] = {3, 6, 6, 3};
    k.jbu_n = 4;
    for (int i = 0; i < 4; ++i) k.jbu_x[i] = x[i], k.jbu_y[i] = y[i];
    k.cw_umu = 1;
}

void pile_rows(Report& rp, double joint_depth) {
    SikKozo& k = rp.kozo;
    for (int r = 0; r < ROWS; ++r) {
        // The rows stand at 1.2 and 1.2 + 3.6 = 4.8. Reaching 1.0 above the bottom at 3.0, a pile
        // runs from 4.0 down to -30.0.
        k.kui_x[r] = 1.2 + 3.6 * r, k.kui_len[r] = 34.0, k.kui_umekomi[r] = 1.0, k.kui_d[r] = 0.8;
        k.kui_t1[r] = 14.0, k.kui_t2[r] = 12.0, k.kui_tugite[r] = joint_depth;
    }
}

}  // namespace

Report two_row_curtain_section(double joint_depth) {
    Report rp;
    rp.kozo_sw = 0;
    rp.kui_hon = ROWS;
    rp.kou_nm400 = "SKK400", rp.kou_nm490 = "SKK490";
    rp.kui_kou_nm[0] = rp.kui_kou_nm[1] = "SKK490";
    levels_superstructure_and_wall(rp);
    pile_rows(rp, joint_depth);
    rp.dst.assign(ROWS, Dst{});
    return rp;
}

}  // namespace report_test
