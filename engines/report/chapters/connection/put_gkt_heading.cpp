// The parts of the per-row limit-state check pages that the pile structures
// and the sheet-pile structures share: the row's heading and label, the
// punching and pull-out shear page, the slots of the embedment page against
// axial force, the check number and the judgement.
#include <cmath>
#include <cstdio>
#include <string>

#include "gkt.h"

namespace {

const char* pile_label(const Report& rp, int row) {
    if (row >= 1) return " [後  杭]";
    if (rp.kui_hon > 1) return " [前  杭]";
    if (rp.kozo_sw != 0) return " [鋼管矢板]";
    return rp.hkui_sw == 0 ? " [鋼管杭]" : " [H形鋼杭]";
}

// The axial design force of the embedment check: the larger in magnitude
// of V+ and V-, V- on a tie, as the check takes it.
int axial_force(const Report& rp, const GktRow& g) {
    if (rp.kj_org.empty()) return KJV_V_PLUS;
    const KjOrigin* o = rp.kj_org[0].o[g.situation][g.row];
    return std::fabs(o[KJV_V_PLUS].value) > std::fabs(o[KJV_V_MINUS].value) ? KJV_V_PLUS : KJV_V_MINUS;
}

}  // namespace

bool GktRow::on(int check) const { return i[GKI_SW + check] == 1; }

bool gkt_row(const Report& rp, int situation, int row, GktRow& out) {
    if (rp.gkt.empty() || situation < 0 || situation > 1 || row < 0 || row >= SIK_ROWS) return false;
    out.i = rp.gkt[0].i[situation][row];
    out.s = rp.gkt[0].s[situation][row];
    out.situation = situation;
    out.row = row;
    return true;
}

void put_gkt_heading(const Report& rp, FILE* fp, int situation, int row) {
    set_check_where(rp, std::string(situation == 0 ? "波圧作用時" : "地震時") + check_row_text(rp.kui_hon, row));
    if (row == 0) {
        pdt_head(fp, 2, "%s", situation == 0 ? "波圧作用時" : "地震時");
        // The earthquake checks start a page; the wave checks follow the heading.
        pdt_page(fp, situation == 1, "BLANK00.PFM");
        pdt_page(fp, false, "CW_GKT08.PFM");
    } else {
        pdt_page(fp, true, "CW_GKT08.PFM");
    }
    pdt_value(fp, 0, "%s", pile_label(rp, row));
}

void put_gkt_number(FILE* fp, int n) { pdt_value(fp, 99, " %d)", n); }

void put_gkt_judge(const Report& rp, FILE* fp, const char* name, double value, double limit,
                   const CheckPrint& print) {
    const bool out = value > limit;  // a tie is OK
    pdt_value(fp, 20, "%s", out ? ">  " : "≦ ");
    pdt_value(fp, 21, "%s", out ? "OUT" : "OK ");
    record_check(rp, fp, name, value, limit, CheckSense::at_most, !out, print);
}

void put_gkt_shear(const Report& rp, FILE* fp, const GktRow& g, bool pull, int n) {
    const double* s = g.s;
    const int k = pull ? 1 : 0;  // the primed (pull-out) value follows the punching value
    const int check = pull ? GKC_PULL : GKC_PUNCH;
    pdt_page(fp, false, rp.hkui_sw == 0 ? "CW_GKT04.PFM" : "CW_GKT11.PFM");
    put_gkt_number(fp, n);
    pdt_value(fp, 98, "%s", pull ? "引き抜きせん断" : "押し抜きせん断");
    pdt_value(fp, 1, "%5.2f", s[GKS_DEPTH + k]);
    pdt_value(fp, 2, "%5.2f", s[GKS_BETA_D + k]);
    pdt_value(fp, 3, "%8.6f", s[GKS_P_RATIO + k]);
    pdt_value(fp, 4, "%5.2f", s[GKS_BETA_P + k]);
    pdt_value(fp, 5, "%5.2f", s[GKS_D]);
    pdt_value(fp, 6, "%8.4f", s[GKS_U]);
    pdt_value(fp, 7, "%5.2f", s[GKS_BETA_R + k]);
    pdt_value(fp, 8, "%5.1f", s[GKS_FCK]);
    pdt_value(fp, 9, "%5.2f", s[GKS_GM]);
    pdt_value(fp, 10, "%6.1f", s[GKS_FCD]);
    pdt_value(fp, 11, "%6.1f", s[GKS_FPCD]);
    pdt_value(fp, 12, "%8.4f", s[GKS_UP + k]);
    pdt_value(fp, 13, "%5.2f", s[GKS_GB + check]);
    pdt_value(fp, 14, "%8.1f", s[GKS_VPCD + k]);
    pdt_value(fp, 15, "%5.2f", s[GKS_GI + check]);
    pdt_value(fp, 16, "%8.3f", s[GKS_SD + k]);
    pdt_value(fp, 17, "%5.2f", s[GKS_RATIO + k]);
    pdt_value(fp, 30, "%5.3f", s[GKS_A]);
    pdt_value(fp, 31, "%5.3f", s[GKS_B]);
    put_gkt_judge(rp, fp, pull ? "杭頭 引抜きせん断" : "杭頭 押抜きせん断", s[GKS_RATIO + k], 1.0, {"", 2, 1});
    put_gkt_origin(rp, fp, g, "S$Sd$Z", pull ? KJV_V_MINUS : KJV_V_PLUS);
}

void put_gkt_embed_slots(const Report& rp, FILE* fp, const GktRow& g, bool with_h) {
    const double* s = g.s;
    pdt_value(fp, 1, "%5.2f", s[GKS_D]);
    // A steel pipe's perimeter is the perimeter of the loaded area.
    pdt_value(fp, 2, "%8.4f", rp.hkui_sw == 0 ? s[GKS_U] : s[GKS_PSI_H]);
    pdt_value(fp, 3, "%5.1f", s[GKS_FCK]);
    pdt_value(fp, 9, "%5.2f", s[GKS_GM]);
    pdt_value(fp, 4, "%6.1f", s[GKS_FBOD]);
    pdt_value(fp, 5, "%8.3f", s[GKS_P]);
    pdt_value(fp, 6, "%5.2f", s[GKS_GB + GKC_EMB_AXIAL]);
    pdt_value(fp, 7, "%6.3f", s[GKS_L_AXIAL]);
    pdt_value(fp, 8, "%6.3f", s[GKS_L]);
    if (with_h) {
        pdt_value(fp, 30, "%6.3f", s[GKS_A]);
        pdt_value(fp, 31, "%6.3f", s[GKS_B]);
        pdt_value(fp, 32, "%6.1f", s[GKS_FVCD]);
        pdt_value(fp, 33, "%6.1f", s[GKS_FCD]);
    }
    put_gkt_judge(rp, fp, "杭頭 埋込長 (軸力)", s[GKS_L_AXIAL], s[GKS_L], {"m", 3, 3});
    put_gkt_origin(rp, fp, g, "P", axial_force(rp, g));
}
