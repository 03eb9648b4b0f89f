#include <cmath>

#include "embedment.h"

namespace {

constexpr int Fig_col = 22;

// The layers down to the depth `need`, as the 1/beta table shows them: rows
// of kh exactly 0 have no reaction and are left out.
struct Walk {
    int count = 0;
    double sum_t = 0;   // sum of the thicknesses taken
    double sum_kl = 0;  // sum of kh x thickness
};

template <class Row>
Walk walk_layers(const NeiRec& r, Row&& row) {
    Walk w;
    double sum_l = 0, rest = r.lreq;
    for (size_t i = 0; i < r.layer.size(); ++i) {
        const NeiLayer& l = r.layer[i];
        if (l.khi == 0.0) continue;
        ++w.count;
        sum_l += l.li;
        const double diff = sum_l - r.lreq;
        // The last layer counts down to the depth only.
        const double t = diff < 0 ? l.li : rest;
        rest = std::fabs(diff);
        w.sum_t += t;
        row(static_cast<int>(i), t, l.khi);
        w.sum_kl += t * l.khi;
        if (!(diff < 0)) break;
    }
    return w;
}

// 4EI as a product of mantissas and powers of ten.
void put_four_ei(std::FILE* fp, const NeiRec& r) {
    const double i1 = r.layer.empty() ? 0.0 : r.layer[0].ii;
    const int n_i = get_exp10(i1);
    const int n_e = get_exp10(r.e);
    const double e = r.e / std::pow(10.0, n_e);
    if (n_i != 0)
        pdt_value(fp, 2, "4 x %3.1f x 10$U%d$Z x %5.3f x 10$U%d$Z", e, n_e, i1 / std::pow(10.0, n_i), n_i);
    else
        pdt_value(fp, 2, "   4 x %3.1f x 10$U%d$Z x %5.3f", e, n_e, i1);
}

void put_row(const Report& rp, std::FILE* fp, const NeiRec& r, int p, NeiPart part) {
    const Walk counted = walk_layers(r, [](int, double, double) {});
    // The four head rows, the layers, the total row (more than one layer)
    // and the fifteen lines of the judgement page stay on one page.
    pdt_keep(fp, (counted.count == 1 ? 20 : counted.count + 20) + (r.short_of_x ? 2 : 0));
    pdt_page(fp, false, "WS_NIR03.PFM");
    pdt_value(fp, 0, "%s", rp.kozo.kui_nm[p].c_str());
    pdt_value(fp, 1, "%s  D = %6.1f (mm)", nei_row_label(rp, p).c_str(), r.d * 1000.0);
    const Walk w = walk_layers(r, [fp](int i, double t, double kh) {
        pdt_page(fp, false, "WS_NIR04.PFM");
        pdt_value(fp, 0, "%2d", i + 1);
        pdt_value(fp, 1, "%8.3f", t);
        pdt_value(fp, 2, "%10.1f", kh);
        pdt_value(fp, 3, "%12.3f", t * kh);
    });
    if (w.count > 1) {
        pdt_page(fp, false, "WS_NIR05.PFM");
        pdt_value(fp, 0, "%8.3f", w.sum_t);
        pdt_value(fp, 1, "%12.3f", w.sum_kl);
    }

    // The actual length below the ground: to the pile tip, or to the joint.
    const bool embedment = part == NeiPart::embedment;
    double actual = 0;
    if (p < static_cast<int>(rp.kua.size())) {
        const Kua& k = rp.kua[static_cast<size_t>(p)];
        actual = (embedment ? k.len : k.tugite) - k.tosyutu;
    }
    const double x = embedment ? rp.gaibu.neire_x : rp.gaibu.tugite_x;
    const double required = x * r.lreq;
    // Equal is enough; a pile whose soil never gives 1/beta is too short.
    const bool ok = actual >= required && !r.short_of_x;

    pdt_page_fig(fp, false, "WS_NIR09.PFM", "WS_NIR09.PZK", Fig_col);
    pdt_value(fp, 10, "%12.3f", w.sum_kl);
    pdt_value(fp, 11, "%8.3f", w.sum_t);
    pdt_value(fp, 0, "%8.1f", r.khm);
    pdt_value(fp, 1, "%6.1f", r.d * 1000.0);
    put_four_ei(fp, r);
    pdt_value(fp, 3, "%8.6f", r.beta);
    pdt_value(fp, 4, "%8.3f", actual);
    pdt_value(fp, 6, "%4.2f", x);
    pdt_value(fp, 7, "%8.3f", required);
    pdt_value(fp, 5, "%s", actual >= required ? "≧ " : "＜ ");
    pdt_value(fp, 8, "%s", ok ? "O.K." : "OUT ");
    set_check_where(rp, check_pile_text(rp.kui_hon, p));
    record_check(rp, fp, embedment ? "根入れ長 (1/β)" : "断面変化位置 (1/β)", actual, required, CheckSense::at_least, ok,
                 {"m", 3, 3});
    put_nei_short_note(fp, r, part, true);
}

}  // namespace

void put_nei_one_over_beta(const Report& rp, std::FILE* fp, const NeiTable& t, NeiPart part, bool own_head) {
    const bool embedment = part == NeiPart::embedment;
    if (embedment) {
        if (own_head) pdt_head(fp, 2, "杭の根入れ長の算出");
    } else {
        pdt_head(fp, 2, "杭の断面変化位置の算出");
    }
    pdt_page(fp, !embedment, "BLANK00.PFM");
    pdt_page_fig(fp, false, "WS_NIR01.PFM", "WS_NIR00.PZK", Fig_col);
    pdt_value(fp, 0, "%4.2f", embedment ? rp.gaibu.neire_x : rp.gaibu.tugite_x);
    for (int p = 0; p < rp.kui_hon && p < SIK_ROWS; ++p) {
        if (t.sel[p] < 0) {
            put_nei_no_result(rp, fp, p);
            continue;
        }
        put_row(rp, fp, t.rec[static_cast<size_t>(t.sel[p])][static_cast<size_t>(p)], p, part);
    }
}
