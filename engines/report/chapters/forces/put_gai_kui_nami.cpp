// The wave force on the piles in the external-force summary: for a wave case
// the design wave and its kinematics once, then per pile row the
// coefficients, the velocity and drag at both ends of the part in the water,
// the force per pile and the height it acts at. A case given by the user
// says whether its own loads or its tide's wave load the piles, and a case
// without a wave height that no pile wave force is included.
#include <cmath>

#include "Design_standards.h"
#include "Half_away.h"
#include "report.h"

namespace {

const char* phase_text(int phase) {
    // Linear theory: under the crest and the trough the horizontal velocity
    // is largest and the acceleration zero, so the inertia term vanishes at
    // the moment the plate's load is taken.
    return phase == NAMI_CREST ? "波の山の位相：水平流速が最大（港内向き）、加速度 0、抗力のみ"
                      : "波の谷の位相：水平流速が最大（港外向き）、加速度 0、抗力のみ";
}

void put_wave(const Report& rp, FILE* doc, const KuiNami& k) {
    pdt_page(doc, false, "CW_GAI10.PFM");
    pdt_value(doc, 0, "%6.3f", half_away::printed(k.H, 3));
    pdt_value(doc, 1, "%6.3f", half_away::printed(k.T, 3));
    pdt_value(doc, 2, "%8.3f", half_away::printed(k.L, 3));
    pdt_value(doc, 3, "%7.3f", half_away::printed(k.h, 3));
    pdt_value(doc, 4, "%+7.3f", half_away::printed(k.swl, 3));
    pdt_value(doc, 5, "%8.6f", half_away::printed(k.k, 6));
    pdt_value(doc, 6, "%8.6f", half_away::printed(k.omega, 6));
    pdt_value(doc, 7, "%s", phase_text(k.phase));
    pdt_value(doc, 8, "%5.3f", half_away::printed(k.rho, 3));
    pdt_value(doc, 9, "%6.3f", rp.w0);
    pdt_value(doc, 10, "%4.2f", standards::GRAVITY);
}

// Where the loaded part begins: linear theory gives no flow above the
// still water level, so without a plate reaching below it the load starts
// there (or at the pile head when the water stands above it).
const char* top_text(int top) {
    if (top == NAMI_TOP_SWL) return "（静水面）";
    return top == NAMI_TOP_HEAD ? "（上部工下面、静水面はその上）" : "（カーテン版下端）";
}

// A note of two lines: with its heading where no drag follows, else under
// the heading of the drag.
void put_note(FILE* doc, const char* line0, const char* line1, bool heading = true) {
    pdt_page(doc, false, heading ? "CW_GAI12.PFM" : "CW_GAI13.PFM");
    pdt_value(doc, 0, "%s", line0);
    pdt_value(doc, 1, "%s", line1);
}

// What the piles of the case take, where it is not the case's own wave:
// false when no drag follows (the note said why).
bool put_source(const Report& rp, FILE* doc, const KuiNami& k) {
    // The plate hangs below the superstructure bottom, or there is none.
    const bool plate = rp.gaibu.jbu_kmen - rp.gaibu.cw_kabu > 0.0001;
    switch (k.src) {
    case NAMI_SRC_TIDE_WAVE: return true;
    case NAMI_SRC_USER_ROWS:
        put_note(doc,
                 plate ? "直接入力の荷重がカーテン版下端より下に及ぶため、その荷重を杭に作用させる"
                       : "直接入力の荷重が上部工下面より下に及ぶため、その荷重を杭に作用させる",
                 "（各杭列の杭幅当り、地盤面まで）。モリソン式の波力は加えない");
        return false;
    case NAMI_SRC_NO_WAVE:
        put_note(doc, "この荷重ケースには波高が与えられていないため、杭に作用する波力は含めない", "");
        return false;
    default: return true;
    }
}

void put_row(const Report& rp, FILE* doc, const KuiNami& k) {
    pdt_page(doc, false, "CW_GAI11.PFM");
    const std::string& nm = rp.kozo.kui_nm[k.row < SIK_ROWS ? k.row : 0];
    pdt_value(doc, 0, "%s", nm.c_str());
    pdt_value(doc, 1, "%5.3f", half_away::printed(k.b, 3));
    // The H-section takes the coefficients of the rectangle round it.
    pdt_value(doc, 2, "%s", k.h_sec ? "H形鋼（角柱）" : "鋼管（円柱）");
    pdt_value(doc, 3, "%4.2f", half_away::printed(k.cd, 2));
    pdt_value(doc, 4, "%4.2f", half_away::printed(k.cm, 2));
    pdt_value(doc, 5, "%+7.3f", half_away::printed(k.top, 3));
    pdt_value(doc, 6, "%+7.3f", half_away::printed(k.btm, 3));
    pdt_value(doc, 7, "%5.3f", half_away::printed(std::fabs(k.u1), 3));
    pdt_value(doc, 8, "%5.3f", half_away::printed(std::fabs(k.u2), 3));
    pdt_value(doc, 9, "%6.3f", half_away::printed(std::fabs(k.f1), 3));
    pdt_value(doc, 10, "%6.3f", half_away::printed(std::fabs(k.f2), 3));
    pdt_value(doc, 11, "%8.3f", half_away::printed(std::fabs(k.F), 3));
    pdt_value(doc, 12, "%+7.3f", half_away::printed(k.zf, 3));
    pdt_value(doc, 13, "%s", top_text(k.top_kind));
}

}  // namespace

void put_gai_kui_nami(const Report& rp, FILE* doc, int c, double lv) {
    bool first = true;
    for (const KuiNami& k : rp.kui_nami) {
        // The case's own records: its number and its tide.
        if (k.kase != c || std::fabs(k.swl - lv) > 1e-6) continue;
        if (first) {
            first = false;
            if (!put_source(rp, doc, k)) return;
            put_wave(rp, doc, k);
            // A user's case whose loads end at the plate bottom.
            if (k.src == NAMI_SRC_TIDE_WAVE) {
                put_note(doc, "直接入力の荷重ケース：荷重がカーテン版下端までのため、杭にはこの潮位の",
                         "設計波による波力を作用させる", false);
            }
        }
        put_row(rp, doc, k);
    }
}
