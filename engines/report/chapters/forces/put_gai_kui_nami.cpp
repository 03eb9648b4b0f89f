// The wave force on the piles below the curtain plate in the external-force
// summary: for a wave case the design wave and its kinematics once, then per
// pile row the coefficients, the velocity and drag at both ends of the part
// in the water, the force per pile and the height it acts at.
#include <cmath>

#include "report.h"

namespace {

// Values as the report shows them: rounded half away from zero first.
double shown(double v, int decimals) { return rep_round(v, decimals); }

const char* phase_text(int phase) {
    // Linear theory: under the crest and the trough the horizontal velocity
    // is largest and the acceleration zero, so the inertia term vanishes at
    // the moment the plate's load is taken.
    return phase == 1 ? "波の山の位相：水平流速が最大（港内向き）、加速度 0、抗力のみ"
                      : "波の谷の位相：水平流速が最大（港外向き）、加速度 0、抗力のみ";
}

// The gravity the calculation divides the unit weight of sea water by for
// its density (the report's unit weights take the same 9.81 m/s2).
constexpr double NAMI_G = 9.81;

void put_wave(const Report& rp, FILE* doc, const KuiNami& k) {
    pdt_page(doc, false, "CW_GAI10.PFM");
    pdt_value(doc, 0, "%6.3f", shown(k.H, 3));
    pdt_value(doc, 1, "%6.3f", shown(k.T, 3));
    pdt_value(doc, 2, "%8.3f", shown(k.L, 3));
    pdt_value(doc, 3, "%7.3f", shown(k.h, 3));
    pdt_value(doc, 4, "%+7.3f", shown(k.swl, 3));
    pdt_value(doc, 5, "%8.6f", shown(k.k, 6));
    pdt_value(doc, 6, "%8.6f", shown(k.omega, 6));
    pdt_value(doc, 7, "%s", phase_text(k.phase));
    pdt_value(doc, 8, "%5.3f", shown(k.rho, 3));
    pdt_value(doc, 9, "%6.3f", rp.w0);
    pdt_value(doc, 10, "%4.2f", NAMI_G);
}

void put_row(const Report& rp, FILE* doc, const KuiNami& k) {
    pdt_page(doc, false, "CW_GAI11.PFM");
    const std::string& nm = rp.kozo.kui_nm[k.row < SIK_ROWS ? k.row : 0];
    pdt_value(doc, 0, "%s", nm.c_str());
    pdt_value(doc, 1, "%5.3f", shown(k.b, 3));
    // The H-section takes the coefficients of the rectangle round it.
    pdt_value(doc, 2, "%s", k.h_sec ? "H形鋼（角柱）" : "鋼管（円柱）");
    pdt_value(doc, 3, "%4.2f", shown(k.cd, 2));
    pdt_value(doc, 4, "%4.2f", shown(k.cm, 2));
    pdt_value(doc, 5, "%+7.3f", shown(k.top, 3));
    pdt_value(doc, 6, "%+7.3f", shown(k.btm, 3));
    pdt_value(doc, 7, "%5.3f", shown(std::fabs(k.u1), 3));
    pdt_value(doc, 8, "%5.3f", shown(std::fabs(k.u2), 3));
    pdt_value(doc, 9, "%6.3f", shown(std::fabs(k.f1), 3));
    pdt_value(doc, 10, "%6.3f", shown(std::fabs(k.f2), 3));
    pdt_value(doc, 11, "%8.3f", shown(std::fabs(k.F), 3));
    pdt_value(doc, 12, "%+7.3f", shown(k.zf, 3));
}

}  // namespace

void put_gai_kui_nami(const Report& rp, FILE* doc, int c, double lv) {
    bool first = true;
    for (const KuiNami& k : rp.kui_nami) {
        // The case's own records: its number and its tide.
        if (k.kase != c || std::fabs(k.swl - lv) > 1e-6) continue;
        if (first) put_wave(rp, doc, k);
        first = false;
        put_row(rp, doc, k);
    }
}
