// The note under an embedment or section-change record whose soil never
// reaches the rule: the calculation then gives the embedded length of the
// pile as its length, which is no required length and must not read as one.
#include "embedment.h"

void put_nei_short_note(std::FILE* fp, const NeiRec& r, NeiPart part, bool one_over_beta) {
    if (!r.short_of_x) return;
    const bool embedment = part == NeiPart::embedment;
    const char* outcome = embedment ? "根入れ長が不足する" : "断面変化位置は求まらない";
    pdt_page(fp, false, "KU_NEI5.PFM");
    if (one_over_beta) {
        pdt_value(fp, 0, "全根入れ長 %.3f m の範囲で 1/β が定まらないため、%s", r.lreq, outcome);
        return;
    }
    // The sum stands at the foot of the table, over all its layers: the
    // soil given, which goes deeper than the pile.
    const double sum = r.layer.empty() ? 0.0 : r.layer.back().sbl;
    double depth = 0.0;
    for (const NeiLayer& l : r.layer) depth += l.li;
    // The slot holds 72 bytes: what is not found is the page's own heading.
    pdt_value(fp, 0, "土層の全層厚 %.3f m でも Σβl = %.2f ＜ %.2f のため、求まらない", depth, sum, r.x);
}
