#include <cmath>

#include "embedment.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int Fig_col = 22;  // the figure name after six blanks

// Sigma beta l that the layers give over the first `depth` metres of the
// embedment, the layers taken from the top.
double beta_l_within(const NeiRec& r, double depth) {
    double top = 0.0, sum = 0.0;
    for (const NeiLayer& l : r.layer) {
        sum += l.bi * std::fmin(l.li, std::fmax(depth - top, 0.0));
        top += l.li;
    }
    return sum;
}

// The embedment the pile has against the one the layer rule requires;
// equal is enough. Where the soil never reaches the rule there is no
// required length to compare with: the record's length is then the pile's
// own, and "18.700 >= 18.700 OUT" with a ratio of 1.000 read as a pile at
// its limit. The page says the requirement is not found, and the verdict
// is the rule itself: the sum of beta l the pile's embedment reaches
// against X, whose ratio X / sum tells how far the pile falls short.
void put_embedment_check(const Report& rp, std::FILE* fp, const NeiRec& r, int p) {
    const double len = p < static_cast<int>(rp.kua.size()) ? rp.kua[static_cast<size_t>(p)].len : 0.0;
    const double actual = len - r.l0;
    const char* where = check_pile_text(rp.kui_hon, p);
    if (r.short_of_x) {
        pdt_page(fp, false, "KU_NEI7.PFM");
        pdt_value(fp, 0, "%8.3f", len);
        pdt_value(fp, 1, "%8.3f", r.l0);
        pdt_value(fp, 2, "%8.3f", actual);
        pdt_value(fp, 5, "%s", "OUT ");
        const double reached = beta_l_within(r, actual);
        record_check_at(rp, fp, where, "根入れ長 (層の条件)", reached, r.x, CheckSense::at_least, false, {"", 3, 2});
        return;
    }
    const bool enough = actual >= r.lreq;
    pdt_page(fp, false, "KU_NEI6.PFM");
    pdt_value(fp, 0, "%8.3f", len);
    pdt_value(fp, 1, "%8.3f", r.l0);
    pdt_value(fp, 2, "%8.3f", actual);
    pdt_value(fp, 3, "%s", enough ? "≧ " : "＜ ");
    pdt_value(fp, 4, "%8.3f", r.lreq);
    pdt_value(fp, 5, "%s", enough ? "O.K." : "OUT ");
    // The layer rule holds for the pile, not for a load case.
    record_check_at(rp, fp, where, "根入れ長 (層の条件)", actual, r.lreq, CheckSense::at_least, enough, {"m", 3, 3});
}

// The table of one pile row and its length and depth page.
void put_row(const Report& rp, std::FILE* fp, const NeiRec& r, int p, NeiPart part) {
    const int n = static_cast<int>(r.layer.size());
    // Title, two head rows, the layers, the total, the nine text lines of
    // the length page, the four of the embedment judgement (and the note of a pile the soil never holds to the
    // rule) stay on one page.
    pdt_keep(fp, n + 13 + (part == NeiPart::embedment ? 4 : 0) + (r.short_of_x ? 2 : 0));
    pdt_page(fp, false, "KU_NEI1.PFM");
    pdt_value(fp, 99, "%s  D = %6.1f (mm)", nei_row_label(rp, p).c_str(), r.d * 1000.0);
    for (int i = 0; i < n; ++i) {
        const NeiLayer& l = r.layer[static_cast<size_t>(i)];
        pdt_page(fp, false, "KU_NEI2.PFM");
        pdt_value(fp, 0, "%4d", i + 1);
        pdt_value(fp, 1, "%8.3f", l.li);
        pdt_value(fp, 2, "%8.1f", l.khi);
        pdt_value(fp, 3, "%10.0f", l.ii * 100000000.0);  // m4 to cm4
        pdt_value(fp, 4, "%8.6f", l.bi);
        pdt_value(fp, 5, "%10.6f", l.sbl);
    }
    pdt_page(fp, false, "KU_NEI3.PFM");
    pdt_value(fp, 0, "%8.3f", r.lreq);

    // L from the superstructure bottom; its depth along the inclined pile.
    const double theta = std::fabs(rp.kozo.kui_kaku[p]);
    const double len = r.l0 + r.lreq;
    const double lv = len * std::cos(theta * Pi / 180.0);
    const double jbu_kmen = rp.gaibu.jbu_kmen;
    pdt_page(fp, false, part == NeiPart::embedment ? "KU_NEI4.PFM" : "KU_TUGI.PFM");
    pdt_value(fp, 0, "%8.3f", r.l0);
    pdt_value(fp, 1, "%8.3f", jbu_kmen);
    pdt_value(fp, 2, "%8.3f", r.lreq);
    if (theta < 0.0001)
        pdt_value(fp, 3, "%8.3f = %8.3f m", len, jbu_kmen - lv);
    else
        pdt_value(fp, 3, "%8.3f x cos(%5.2f) =%8.3f m", len, theta, jbu_kmen - lv);
    if (part == NeiPart::embedment) put_embedment_check(rp, fp, r, p);
    put_nei_short_note(fp, r, part, false);
}

}  // namespace

void put_nei_layer_sum(const Report& rp, std::FILE* fp, const NeiTable& t, NeiPart part, bool own_head) {
    const bool embedment = part == NeiPart::embedment;
    if (embedment) {
        if (own_head) pdt_head(fp, 2, "杭の根入れ長の算出");
    } else {
        pdt_head(fp, 2, "杭の断面変化位置の算出");
    }
    pdt_page_fig(fp, !embedment, "KU_NEI0.PFM", "KU_NEI0.PZK", Fig_col);
    // E and X of the method page come from the file's first record.
    if (!t.rec.empty() && !t.rec[0].empty()) {
        const NeiRec& first = t.rec[0][0];
        pdt_value(fp, 0, "%6.1f", first.e / 1000000.0);  // kN/m2 to kN/mm2
        pdt_value(fp, 1, "%4.2f", first.x);
    }
    pdt_value(fp, 99, "%s", embedment ? "杭の根入れ長" : "断面変化位置");
    for (int p = 0; p < rp.kui_hon && p < SIK_ROWS; ++p) {
        if (t.sel[p] < 0) {
            put_nei_no_result(rp, fp, p);
            continue;
        }
        put_row(rp, fp, t.rec[static_cast<size_t>(t.sel[p])][static_cast<size_t>(p)], p, part);
    }
}
