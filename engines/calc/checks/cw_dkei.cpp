#include <cmath>
#include <cstdio>
#include <cstring>

#include "cw_dims.h"
#include "cw_dkei.h"
#include "cwdk.h"

namespace {

// Deformed bars in the order they are tried.
constexpr int kBars[] = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};

void governing_case(const gaibu& g, const p_ki_case& pk, int c, cw_kisnk& r) {
    r.case_no = c;
    if (c < 0) {
        // No case loads this face: no tide and no case to name.
        r.case_no = CW_NO_LOAD;
        return;
    }
    std::strncpy(r.choi_nm, g.choi_nm[g.case_choi[c]], CW_KISNK_NM_LEN - 1);
    r.ki_kind = pk.kind[c];
    r.case_kind = g.case_kind[c];
}

// Working-stress section of the bar: cracked section, modular ratio CW_N.
void try_bar(int size, cw_kisnk& r) {
    double area = 0.0;
    get_tekkin(size, area);
    r.bar = size;
    r.bar_area = 100.0 * area;
    r.as = r.bar_area * 1000.0 / r.pitch;
    r.p = r.as / 1000.0 / r.d;
    const double np = CW_N * r.p;
    r.k = std::sqrt(np * np + 2.0 * np) - np;
    r.j = 1.0 - r.k / 3.0;
    r.sig_c = 2.0 * r.M * 1.0e6 / r.k / r.j / 1000.0 / r.d / r.d;
    r.sig_s = r.M * 1.0e6 / r.as / r.j / r.d;
}

// Yield strength of the bars when the document gives none: SD345, the
// deformed bar of marine concrete members (JIS G 3112).
constexpr double FYK_SD345 = 345.0;

// The minimum reinforcement of the trial bar, with the lever arm j d of the
// page's steel stress. A face that no case loads is in tension in none.
void asd_minimum(const gaibu& g, int c, cw_kisnk& r) {
    if (c < 0) {
        r.as_min = cw_as_min{};
        return;
    }
    const double fyk = g.fyk > 0.0 ? g.fyk : FYK_SD345;
    r.as_min = cw_as_min_of(g.fck_cw, get_ec(g.fck_cw) / 1.0e6, fyk, r.h, r.d, r.j * r.d);
}

}  // namespace

void cw_dkei(const gaibu& g, const p_ki_case& pk, cw_kisnk& r, int c, double w, int face) {
    r = cw_kisnk{};
    governing_case(g, pk, c, r);
    r.w = w;
    r.l = g.cw_hari;
    r.M = r.l * r.l * w / 2.0;
    r.S = w * r.l;
    r.h = 1000.0 * cw_dims(g).thickness;
    r.d = r.h - (face == 0 ? g.cw_cover : g.cw_cover2);
    r.pitch = face == 0 ? g.cw_pitch : g.cw_pitch2;
    if (!(r.d > 0.0)) {
        // A plate no thicker than its cover has no section to check.
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, "カーテン版の有効高さが 0 以下です  h=%.1f(mm)  d=%.1f(mm)  (カーテン版の版厚 h が かぶり以下です)",
                      r.h, r.d);
        err_stop(msg);
    }
    cw_allow(g.fck_cw, r.sig_ca, r.tau_a);
    r.sig_sa = g.cw_sa;

    bool found = false;
    for (int size : kBars) {
        if (size < CW_MIN_BAR) continue;
        try_bar(size, r);
        asd_minimum(g, c, r);
        if (r.sig_c < r.sig_ca && r.sig_s < r.sig_sa && r.as >= r.as_min.as_min) {
            found = true;
            break;
        }
    }
    if (!found && r.sig_c < r.sig_ca && r.sig_s < r.sig_sa) {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg,
                      "最大鉄筋(D41)でもカーテン版の最小鉄筋量 %.1f(mm2/m) に足りません  As=%.1f(mm2/m) (版厚を確認してください)",
                      r.as_min.as_min, r.as);
        err_stop(msg);
    }
    if (!found) err_stop("最大鉄筋(D41)でもカーテン版の応力度が許容応力度に収まりません (版厚または鉄筋ピッチを確認してください)");

    // The plate has no shear reinforcement: a shear stress above the beam
    // value fails the check, which the section page shows with the
    // allowable it used.
    r.tau = r.S * 1000.0 / 1000.0 / r.j / r.d;
}
