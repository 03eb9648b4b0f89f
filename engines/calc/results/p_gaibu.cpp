// The settings block: the design conditions as the engine used them, so that
// the report generator need not read the calculation input itself. The
// reader finds every value by its line and place, so the reserved fields keep
// their fixed values and conversions.
#include <cstdio>

#include "cw_dims.h"
#include "cwdk.h"
#include "p_cwall.h"

namespace {

// Line by line: a line is on disk even when a later step stops the run.
void put_line(std::FILE* fp) { std::fflush(fp); }

}  // namespace

void p_gaibu(std::FILE* fp, const gaibu& g) {
    auto el = [&g](double depth) { return cnv_depth2(depth, g.ref_el); };
    const int rows = g.kui_hon;

    sik_put(fp, "$gaibu.h    外部変数の印刷\n");
    put_line(fp);
    sik_put(fp, "%d %f %f %f %f %d %d %d %d %d %d %d %f %f\n", g.kijun_sw, g.kh_chiiki, g.kh_jiban,
            g.kh_juyo, g.kh, g.kh_sw, g.kui_hon, g.kozo_sw, g.kei_sw, g.neire_sw, g.neire_sw2,
            g.hkui_sw, g.neire_x, g.tugite_x);
    put_line(fp);
    // An empty name of the arbitrary tide ends the line in a blank; the
    // reader then finds no ninth field, as it expects.
    sik_put(fp, "%f %f %f %f %d %d %d %d %s\n", el(g.choi[0]), el(g.choi[1]), el(g.choi[2]),
            el(g.choi[3]), g.kento_sw0[0], g.kento_sw0[1], g.kento_sw0[2], g.kento_sw0[3],
            g.choi_nm[3][0] == '\0' ? "" : sik_tok(g.choi_nm[3]).c_str());
    put_line(fp);
    sik_put(fp, "%f %f %f %f %f\n", el(g.jbu_ten), el(g.jbu_kmen), el(g.jbu_kmen_el), el(g.ref_el),
            el(g.el0_dep));
    put_line(fp);
    sik_put(fp, "%f %f %f %f %f %f\n", g.jbu_taka, el(g.cw_kabu), el(g.mound), g.ref_el, el(g.jiban),
            el(g.dosit_ten));
    put_line(fp);
    sik_put(fp, "%f %f %f %f %f %f %f %d %d\n", g.taiyo_y, g.boshoku_rt, g.boshoku_y, 0.0, 0.0, 0.0,
            0.0, g.cw_fsk_sw != 0 ? 1 : 2, g.cs_sw);
    put_line(fp);
    sik_put(fp, "%d %f %f\n", g.hats_sw, 0.0, 0.0);
    put_line(fp);
    const cw_dims_t s = cw_dims(g);
    sik_put(fp, "%d %f %f %f %f %f %f %f %f %f %f %d\n", g.cw_type, g.cw_w_air, g.cw_w_wat, s.c,
            s.a, s.b, s.d, s.e, s.n, g.cw_kyori, s.haunch, g.cw_ryomen_sw);
    put_line(fp);
    sik_put(fp, "%f %f %d %f %f %f %f %f\n", g.fck_jbu, g.fck_cw, g.hen_kjn_sw, 0.0, 0.0,
            g.tugite_teigen, g.hen_a0, g.hen_a1);
    put_line(fp);
    // Then the buckling length option (0 the protrusion alone), which the
    // stress pages name when it is used.
    sik_put(fp, "%d %d %f %d\n", g.dasetu_sw, g.sentan_sw, g.kui_kan, g.zakutu_sw);
    put_line(fp);
    for (int r = 0; r < rows; ++r) {
        sik_put(fp, "%d %f %f %d %d\n", g.kui_type[r], g.sen_n[r], g.hei_n[r], g.kui_type2[r],
                g.tugite_umu[r]);
        put_line(fp);
    }
    sik_put(fp, "%d %f %d %d %d\n", g.nkbr_sri, 0.0, g.sentan_sw, 0, g.cut_sw);
    put_line(fp);
    for (int r = 0; r < rows; ++r) {
        sik_put(fp, "%f %f %d\n", g.nkbr_v1[r], g.nkbr_v2[r], g.neg_f_umu[r]);
        put_line(fp);
    }
    sik_put(fp, "%d %d %f %f %d %d %d %f\n", g.dan_sw, g.cw_jyu_sw, g.lambda1, g.lambda2,
            g.sekkei_sw, 0, 0, 0.0);
    put_line(fp);
}
