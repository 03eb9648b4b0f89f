// Design conditions of the pile rows: dimensions, length, protrusion and
// the section values above and below the thickness change.
#include "cwdk.h"
#include "kui_elm.h"
#include "p_cwall.h"
#include "p_kuihan.h"

namespace {

// Area and second moment of one row, suffix 1 for the part above the thickness change and 2 for
// the part below. A pipe with t2 = 0 leaves the second pair at 0.
struct sections {
    double a1 = 0, i1 = 0, a2 = 0, i2 = 0;  // m2, m4
};

// Section values of the row as the report prints them: computed and rounded,
// or taken from the catalogue unrounded; both times the section factors.
sections row_sections(cwall_state& st, int r, bool pipe) {
    const gaibu& g = st.g;
    const hich& h = st.r.hich;
    const double f1 = g.kui_teigen1[r], f2 = g.kui_teigen2[r];
    sections s;
    double A = 0, I = 0;
    if (pipe) {
        const bool cat = g.cat_sw[0] != 0;
        auto one = [&](double t, double f, double& a, double& i) {
            if (cat) {
                // The search leaves its hit in st.kt.i_dia and i_t, which the next two lines read,
                // so it must run anew for each thickness. Catalogue values are in cm2 and cm4: 100
                // cm2 / 1e4 gives 0.01 m2.
                if (srch_kt(st.kt, h.d[r], t) != 0) kt_not_found(r, h.n, h.d[r], t);
                a = st.kt.col2[st.kt.i_dia][st.kt.i_t] / 1e4 * f;
                i = st.kt.col3[st.kt.i_dia][st.kt.i_t] / 1e8 * f;
            } else {
                set_I(h.d[r], t, A, I);
                // Rounding comes after the factor, so the result is the rounded product.
                a = rnd_keta(A * f, 6);
                i = rnd_keta(I * f, 8);
            }
        };
        one(h.t1[r], f1, s.a1, s.i1);
        if (h.t2[r] != 0.0) one(h.t2[r], f2, s.a2, s.i2);
        return s;
    }
    if (g.cat_sw[g.hkui_sw] != 0) {
        hk_kui& k = st.hk;
        if (srch_hk(k, h.hh[r], h.hb[r], h.tw[r], h.tf[r]) != 0) hk_not_found(r, h.n, h.hh[r], h.hb[r], h.tw[r], h.tf[r]);
        const double a = k.a[k.i_ser][k.i_size] / 1e4;
        const double i = (h.jiku[r] == 0 ? k.i_x : k.i_y)[k.i_ser][k.i_size] / 1e8;
        s.a1 = a * f1;
        s.i1 = i * f1;
        // An H-section has a single profile here, so both parts start from the same values and
        // differ only by f1 and f2.
        s.a2 = a * f2;
        s.i2 = i * f2;
        return s;
    }
    set_I_h(h.hh[r], h.hb[r], h.tw[r], h.tf[r], h.jiku[r], A, I);
    s.a1 = rnd_keta(A * f1, 6);
    s.i1 = rnd_keta(I * f1, 8);
    s.a2 = rnd_keta(A * f2, 6);
    s.i2 = rnd_keta(I * f2, 8);
    return s;
}

}  // namespace

void p_sekkei_jk(std::FILE* fp, cwall_state& st, const char* label, bool pipe_only) {
    const gaibu& g = st.g;
    const hich& h = st.r.hich;
    const bool pipe = pipe_only || g.hkui_sw == 0;
    sik_put(fp, "%s", label);
    sik_put(fp, "%d %d %d\n", g.sentan_sw, g.dasetu_sw, to_int(g.taiyo_y));
    for (int r = 0; r < h.n; ++r) {
        const sections s = row_sections(st, r, pipe);
        // The protrusion comes from the model of the first case and is 0 while no model exists.
        const double tosyutu = st.kui_kiso.empty() ? 0.0 : st.kui_kiso[0]->elm[r].tosyutu;
        const double width = h.tugite_kan[r] + h.d[r];
        // The text brings its own leading blank because the formats below end in %f%s.
        char joint[64] = " 0.0";
        if (g.tugite_umu[r] == 1) std::snprintf(joint, sizeof joint, " %f", h.tugite[r]);
        if (pipe) {
            // Metres go out as mm, m2 as cm2 and m4 as cm4, so a diameter of 0.5 prints as 500.
            sik_put(fp, "%f %f %f %f %f %f %f %f %f %f %f %d %f %f %f%s\n", h.d[r] * 1000, h.t1[r] * 1000,
                    h.len_net[r], tosyutu, s.i1 * 1e8, s.a1 * 1e4, h.x[r], h.kakudo[r], h.t2[r] * 1000,
                    s.i2 * 1e8, s.a2 * 1e4, h.tugite_kei[r], width, g.kui_teigen1[r], g.kui_teigen2[r],
                    joint);
        } else {
            // This line has 17 values against 16 for a pipe: four dimensions lead, and no second
            // thickness stands before the lower values.
            sik_put(fp, "%f %f %f %f %f %f %f %f %f %f %f %f %d %f %f %f%s\n", h.hh[r] * 1000,
                    h.hb[r] * 1000, h.tw[r] * 1000, h.tf[r] * 1000, h.len_net[r], tosyutu, s.i1 * 1e8,
                    s.a1 * 1e4, h.x[r], h.kakudo[r], s.i2 * 1e8, s.a2 * 1e4, h.tugite_kei[r], width,
                    g.kui_teigen1[r], g.kui_teigen2[r], joint);
        }
    }
}
