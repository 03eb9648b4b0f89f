#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "cw_dims.h"
#include "cw_genkai.h"
#include "cwdk.h"
#include "tqr_text.h"

namespace {

// Bar list of the search (size, diameter mm). The first two entries are
// placeholders of 1 mm, not real bars: the search never chooses them.
struct bar {
    int size;
    double dia;
};
constexpr bar BARS[] = {{1, 1.0},   {1, 1.0},   {13, 12.7}, {16, 15.9}, {19, 19.1}, {22, 22.2},
                        {25, 25.4}, {29, 28.6}, {32, 31.8}, {35, 34.9}, {38, 38.1}, {41, 41.3}};
constexpr int BAR_FIRST = 2;  // the first real bar, CW_MIN_BAR

std::string face_name(const gaibu& g, const char* plain, const char* with_face, int face) {
    if (g.cw_ryomen_sw == 0) return plain;
    char name[32];
    std::snprintf(name, sizeof name, with_face, face);
    return name;
}

// The record files are outputs of the run in the program folder: a link of
// the name is replaced by the file, never written through.
void write_or_stop(const std::string& name, const std::string& bytes) {
    std::string error;
    if (!eng_write_output(name.c_str(), bytes, &error)) err_stop(error.c_str());
}

void set_case(const gaibu& g, cw_kg& r, double w_load, double e_load, int c) {
    const int t = g.case_choi[c];
    std::strncpy(r.tide_nm, g.choi_nm[t], CW_KG_NM_LEN - 1);
    r.tide_nm[CW_KG_NM_LEN - 1] = '\0';
    r.tide_el = cnv_depth2(g.choi[t], g.ref_el);
    r.tide_idx = t;
    r.kind = g.case_kind[c] - 1;
    r.eq_sw = e_load >= 0.0001 ? 1 : 0;
    r.h = 100.0 * cw_dims(g).thickness;
    r.l = g.cw_hari;
    r.w_air = g.cw_w_air;
    r.kh = g.kh;
    r.inertia = r3(r.h / 100.0 * g.cw_w_air * g.kh);
    r.w_load = w_load;
    r.e_load = e_load;
}

double serviceability_load(const cw_siyou_rec& s) {
    double m = 0.0;
    for (int t = 0; t < TIDE_CNT; ++t) {
        if (s.chk[t] != 1) continue;
        if (s.p_cw[t][0] > m) m = s.p_cw[t][0];
        if (std::fabs(s.p_cw[t][1]) > m) m = std::fabs(s.p_cw[t][1]);
    }
    return m;
}

void design_loads(const gaibu& g, cw_kg& r) {
    r.gf[0] = g.gf_hats[0];
    r.gf[1] = g.gf_jisin[0];
    r.gf[2] = g.gf_hats[2];
    for (int j = 0; j < 3; ++j) {
        r.gb_m[j] = g.gb_mn[j];
        r.gb_v[j] = g.gb_s[j];
        r.gi[j] = g.gi[j];
    }
    r.pd[0] = r.w_load * r.gf[0];
    r.pd[1] = (r.e_load + r.inertia) * r.gf[1];
    r.pd[2] = r.s_load * r.gf[2];
    for (int j = 0; j < 3; ++j) {
        if (j == 1 && r.eq_sw != 1) continue;  // the earthquake load stays unrounded
        r.pd[j] = r3(r.pd[j]);
        r.md[j] = r3(r.pd[j] * 0.5 * r.l * r.l);
        r.sd[j] = r3(r.pd[j] * r.l);
    }
}

void materials(const gaibu& g, cw_kg& r, int face) {
    r.b = 100.0;
    r.c = (face == 0 ? g.cw_cover : g.cw_cover2) / 10.0;
    r.pitch = face == 0 ? g.cw_pitch : g.cw_pitch2;
    r.n_bar = r.pitch > 0.0 ? to_int(1000.0 / r.pitch) : 0;
    r.fck = g.fck_cw;
    r.fyk = g.fyk;
    for (int j = 0; j < 2; ++j) {
        r.gc[j] = g.gm_c[j];
        r.gs[j] = g.gm_s[j];
        r.fcd[j] = rnd_keta(r.fck / r.gc[j], 1);
        r.fyd[j] = rnd_keta(r.fyk / r.gs[j], 1);
        r.fvcd[j] = cw_fvcd(r.fcd[j]);
    }
}

void set_bar(cw_kg& r, const bar& b) {
    r.bar = b.size;
    r.dia = b.dia;
    r.d1 = r.c + 1.0 + std::floor(b.dia / 20.0);
    r.d = r.h - r.d1;
    if (!(r.d > 0.0)) {
        // A plate no thicker than the bar's centroid depth has no section
        // to check: stop rather than carry non-finite ratios.
        char msg[256];
        std::snprintf(msg, sizeof msg, "カーテン版の有効高さが 0 以下です  h=%.1f(cm)  d=%.1f(cm)  (カーテン版の版厚 h が かぶりと鉄筋の図心までの深さの和以下です)",
                      r.h, r.d);
        err_stop(msg);
    }
    // The nominal area of the deformed bar (JIS G 3112), as the working-
    // stress design takes it: 8 bars of D16 are 8 x 1.986 = 15.89 cm2, where
    // the circle of 15.9 mm would give 15.88.
    double area = 0.0;
    if (get_tekkin(b.size, area) != 0) area = PAI * b.dia * b.dia / 4.0 / 100.0;
    r.as = rnd_keta(r.n_bar * area, 2);
}

// The minimum reinforcement of the trial bar (after cw_mu has set its p),
// with the lever arm (1 - p fyd / 1.7 f'cd) d of the bending capacity Mud;
// 1 when the bar's area falls short. A face that no case loads is in
// tension in none.
int ls_minimum(int c, cw_kg& r) {
    if (c < 0 || !(r.md[0] > 0.0 || r.md[1] > 0.0)) {
        r.as_min = cw_as_min{};
        return 0;
    }
    const double z = (1.0 - r.p * r.fyd[0] / 1.7 / r.fcd[0]) * r.d * 10.0;
    r.as_min = cw_as_min_of(r.fck, cw_ec(r.fck), r.fyk, 10.0 * r.h, 10.0 * r.d, z);
    return r.as * 100.0 >= r.as_min.as_min ? 0 : 1;
}

// The smallest bar for which every check passes; with none, the last bar
// stays with its failing ratios and the record is marked failed.
void bar_search(const gaibu& g, cw_kg& r, int c) {
    r.ng = 1;
    for (int k = BAR_FIRST; k < static_cast<int>(std::size(BARS)); ++k) {
        if (BARS[k].size < CW_MIN_BAR) continue;
        set_bar(r, BARS[k]);
        int ng = cw_mu(r);
        ng |= ls_minimum(c, r);
        ng |= cw_vc(r);
        ng |= cw_hibi(g, r);
        ng |= cw_vc7(r);
        ng |= cw_enka(g, r);
        if (ng == 0) {
            r.ng = 0;
            return;
        }
    }
}

std::string csv_lines(const cw_hirou_rec& f, const cw_hirou2_rec& f2) {
    std::string out;
    const int n = f.n < 0 ? 0 : (f.n > HIROU_MAX ? HIROU_MAX : f.n);
    char line[1024];
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < n; ++i) {
            std::snprintf(line, sizeof line,
                          "%f,%f,%f,%f,,%f,%f,%f,%f,%f,%f,%f,%f,%f,,%f,%f,%f,%f\r\n", f.h_in[i],
                          f.p_cw[i][j], f2.l, f2.m[i][j], f2.as, f2.as2, f2.d, f2.d1, f2.b, f2.p,
                          f2.p2, f2.n, f2.k, f2.sig_c[i][j], f2.sig_cf[i][j], f2.sig_s1[i][j],
                          f2.sig_s2[i][j]);
            out += line;
        }
    }
    return out;
}

}  // namespace

void cw_genkai(const gaibu& g, cw_blocks& blk, cw_kg& r, double w_load, double e_load, int c,
               int face) {
    set_case(g, r, w_load, e_load, c);
    cw_nami_siyou(g, blk.siyou);
    r.s_load = serviceability_load(blk.siyou);
    write_or_stop(face_name(g, "CW_SIYOU.SIK", "CW_SIYOU%d.SIK", face), cw_siyou_image(blk.siyou));

    design_loads(g, r);
    materials(g, r, face);
    bar_search(g, r, c);

    cw_hirou_kei(g, blk, r);
    write_or_stop(face_name(g, "CW_HIROU.SIK", "CW_HIROU%d.SIK", face),
                  cw_hirou_image(blk.hirou, blk.hirou2));
    write_or_stop(face_name(g, "CW_HIROU.CSV", "CW_HIROU%d.CSV", face),
                  csv_lines(blk.hirou, blk.hirou2));
}
