#include <iterator>

#include "kork.h"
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

// The signs of the list, under it: one convention for every row and every
// arrow of the diagram, and how its M stands to the eccentricity page's.
const char* const SIGN_LINES[] = {
    "  符号 : H, q, f は港内向き (荷重図の右向き) を正、V, p は下向きを正、",
    "         M は時計回りを正とする ((1) の M = V・e は反時計回りが正)。",
};

}  // namespace

// The loads of the diagram written just before: the resultant, then the
// labelled curtain-wall weights and pressures in the order drawn, and the
// drag of the waves on one pile below the curtain plate, each with the sign
// the diagram draws it by.
void put_load_list(Report& rp, FILE* fp, int kcase) {
    pdt_head(fp, 3, "荷重リスト");
    pdt_page(fp, true, "BLANK00.PFM");
    const Khs k = kcase >= 0 && kcase < static_cast<int>(rp.khs.size()) ? rp.khs[kcase] : Khs{};
    row(fp, "H    (kN)", frmk_listed_h(k));
    row(fp, "V    (kN)", k.v);
    row(fp, "M (kN・m)", frmk_listed_m(k));
    rows(fp, 'p', rp.frmk_p);
    rows(fp, 'q', rp.frmk_q);
    rows(fp, 'f', rp.frmk_f);
    pdt_keep(fp, KORK01_LINES * static_cast<int>(std::size(SIGN_LINES)));
    for (const char* line : SIGN_LINES) {
        pdt_page(fp, false, "CW_KORK01.PFM");
        pdt_value(fp, 0, "%s", line);
    }
}
