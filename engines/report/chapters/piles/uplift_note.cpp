// The uplift acts with the trough's case, where it is taken as a temporary
// load and judged with the raised (earthquake) allowables, and with the crest
// that reaches the superstructure bottom, where it comes with the design wave
// itself and is judged with the ordinary allowables of a wave case.
#include "uplift_note.h"

#include "load_cases.h"
#include "kork.h"
#include "report.h"

namespace {


void note(FILE* fp, const char* text) {
    pdt_page(fp, false, "CW_KORK01.PFM");
    pdt_value(fp, 0, "%s", text);
}

}  // namespace

void uplift_note(FILE* fp, int jisin, int kbn, UpliftCheck what) {
    if (jisin != 0) return;
    const bool stress = what == UpliftCheck::stress;
    // The note's two lines stay together on one page.
    if (kbn == UPLIFT_CREST || kbn == UPLIFT_TROUGH) pdt_keep(fp, 2 * KORK01_LINES);
    if (kbn == UPLIFT_CREST) {
        note(fp, stress ? "※ 揚圧力を伴う波の山 : 常時の許容応力度による" : "※ 揚圧力を伴う波の山 : 常時の安全率による");
        note(fp, "   (揚圧力は設計波の山とともに作用する波浪時の荷重であり、割増ししない)");
    } else if (kbn == UPLIFT_TROUGH) {
        note(fp, stress ? "※ 揚圧力を伴う波の谷 : 地震時の許容応力度 (常時の 1.5 倍) による"
                        : "※ 揚圧力を伴う波の谷 : 地震時の安全率による");
        note(fp, "   (波の谷に揚圧力が重なる状態は一時的な荷重として扱う)");
    }
}

const char* uplift_heading(const Report& rp, int kcase) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.kou.size())) return "";
    const Kou& k = rp.kou[kcase];
    return k.jisin == 0 && (k.kbn == UPLIFT_CREST || k.kbn == UPLIFT_TROUGH) ? " (揚圧力が作用)" : "";
}

const char* uplift_title_side(const Report& rp, int kcase, const char* side) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.kou.size())) return side;
    const Kou& k = rp.kou[kcase];
    return k.jisin == 0 && k.kbn == UPLIFT_CREST ? "山+揚圧" : side;
}
