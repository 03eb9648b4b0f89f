#include "report.h"

namespace {

void row(FILE* fp, const char* label, double v) {
    pdt_page(fp, false, "WS_KJU01.PFM");
    pdt_value(fp, 0, "%s", label);
    pdt_value(fp, 1, "%.3f", v);
}

void rows(FILE* fp, char letter, const std::vector<double>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        char label[32];
        rep_snprintf(label, sizeof label, "%c$S%d$Z (kN/m)", letter, static_cast<int>(i + 1));
        row(fp, label, values[i]);
    }
}

}  // namespace

// The loads of the diagram written just before: the resultant, then the
// labelled curtain-wall weights and pressures in the order drawn, and the
// drag of the waves on one pile below the curtain plate.
void put_load_list(Report& rp, FILE* fp, int kcase) {
    pdt_head(fp, 3, "荷重リスト");
    pdt_page(fp, true, "BLANK00.PFM");
    const Khs k = kcase >= 0 && kcase < static_cast<int>(rp.khs.size()) ? rp.khs[kcase] : Khs{};
    row(fp, "H    (kN)", -k.h);
    row(fp, "V    (kN)", k.v);
    row(fp, "M (kN・m)", -k.m);
    rows(fp, 'p', rp.frmk_p);
    rows(fp, 'q', rp.frmk_q);
    rows(fp, 'f', rp.frmk_f);
}
