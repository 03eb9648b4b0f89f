// The curtain-wall weight chapter "CW_05DMV.PDT": the wall's cross-section
// and its area, its dimensioned figure, the vertical force of every tide
// case (above water and submerged) and the seismic horizontal force.
#include <cstdio>

#include "dmv_chapter.h"
#include "eng_shell.h"

namespace {

// Values of a weight case in the record's order.
double area(const Dmv& d) { return d.val[0]; }
double gam(const Dmv& d) { return d.val[4]; }
double gam_w(const Dmv& d) { return d.val[5]; }
double w_air(const Dmv& d) { return d.val[7]; }
double w_wat(const Dmv& d) { return d.val[8]; }
double h_eq(const Dmv& d) { return d.val[10]; }
double kh(const Dmv& d) { return d.val[11]; }

// Prints the area formula of the wall's shape. The slot numbers belong to the $NN marks in
// make_pfm_dmv's templates, so a slot renumbered on one side must follow on the other.
void put_dmv_dim(const Report& rp, FILE* fp) {
    const DmvDims m = dmv_dims(rp);
    // Without a weight case the area slot stays empty rather than show a
    // value the calculation did not give.
    const bool has_area = rp.kozo.n_dmv > 0;
    const int type = rp.gaibu.cw_type;
    struct Slot {
        int key;
        double v;
    };
    // The area goes into its own slot because its number differs from page to page: 9, 7 or 3.
    auto put = [&](const char* page, std::initializer_list<Slot> slots, int area_key) {
        pdt_page(fp, false, page);
        for (const Slot& s : slots) pdt_value(fp, s.key, "%6.3f", s.v);
        if (has_area) pdt_value(fp, area_key, "%6.3f", area(rp.dmv[0]));
    };
    if (type == 5) {
        // Slot 6 is the full width of the bottom flange, the web e plus an overhang g on each
        // side: g 0.3 and e 0.4 give 1.000.
        put("CW_DMV08.PFM", {{1, m.b}, {2, m.d}, {3, m.c}, {4, m.e}, {5, m.a}, {6, 2 * m.g + m.e}, {7, m.h}, {8, m.f}},
            9);
    } else if (type == 4) {
        put("CW_DMV07.PFM", {{1, m.a}, {2, m.b}, {3, 2 * m.e + m.d}, {4, m.c}, {5, m.g}, {8, m.e}, {6, m.f}}, 7);
    } else if (type == 3) {
        put("CW_DMV06.PFM", {{1, m.a}, {2, m.b}}, 3);
    } else {
        // Shapes 1 and 2. Slots 3 and 4 are the two parallel sides of the trapezoid below the top
        // slab: d 0.5 and e 0.2 give 0.500 and 0.900.
        put("CW_DMV00.PFM", {{1, m.a}, {2, m.b}, {3, m.d}, {4, 2 * m.e + m.d}, {5, m.c}, {6, m.f}}, 7);
    }
}

void put_dmv_vert(const Report& rp, FILE* fp) {
    const double top = rp.gaibu.jbu_kmen, bottom = rp.gaibu.cw_kabu;
    for (int i = 0; i < rp.kozo.n_dmv; ++i) {
        const Dmv& d = rp.dmv[i];
        if (i == 0) {
            pdt_head(fp, 2, "カーテンウォール鉛直力");
            pdt_page(fp, false, "BLANK00.PFM");
        }
        // Counts the heading, the blank line and one line for each weight row that will follow, so
        // 3 for a single row and 4 when the tide splits the wall.
        pdt_keep(fp, 2 + (w_air(d) > 0.0 ? 1 : 0) + (w_wat(d) > 0.0 ? 1 : 0));
        pdt_head(fp, 3, "%s時 (%+6.3fm)", d.nm.c_str(), d.lv);
        pdt_page(fp, false, "BLANK00.PFM");
        // A tide inside the wall splits it; otherwise the wall's own limits.
        const bool inside = bottom < d.lv && d.lv < top;
        // With top +3.0 and bottom -1.0, a tide at +1.0 gives a row from +3.0 to +1.0 here and one
        // from +1.0 to -1.0 below. A tide at -2.0 leaves this row the full height.
        if (w_air(d) > 0.0) {
            pdt_page(fp, false, "CW_DMV03.PFM");
            pdt_value(fp, 0, "%+6.3f", top);
            pdt_value(fp, 1, "%+6.3f", inside ? d.lv : bottom);
            pdt_value(fp, 2, "%6.3f", area(d));
            pdt_value(fp, 3, "%6.3f", gam(d));
            pdt_value(fp, 4, "%7.3f", w_air(d));
        }
        if (w_wat(d) > 0.0) {
            pdt_page(fp, false, "CW_DMV04.PFM");
            pdt_value(fp, 0, "%+6.3f", inside ? d.lv : top);
            pdt_value(fp, 1, "%+6.3f", bottom);
            pdt_value(fp, 2, "%6.3f", area(d));
            pdt_value(fp, 3, "%6.3f", gam_w(d));
            pdt_value(fp, 4, "%7.3f", w_wat(d));
        }
        pdt_page(fp, false, "BLANK00.PFM");
    }
}

// The horizontal force is shown once, from case 0, with the unit weight in air and not the
// submerged one. The force itself is the recorded value, not a product formed here.
void put_dmv_horz(const Report& rp, FILE* fp) {
    if (rp.kozo.n_dmv <= 0) return;
    const Dmv& d = rp.dmv[0];
    pdt_head(fp, 2, "カーテンウォール水平力");
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page(fp, false, "CW_DMV05.PFM");
    pdt_value(fp, 1, "%6.3f", area(d));
    pdt_value(fp, 2, "%6.3f", gam(d));
    pdt_value(fp, 3, "%5.3f", kh(d));
    pdt_value(fp, 4, "%7.3f", h_eq(d));
}

}  // namespace

void make_pdt_dmv(Report& rp) {
    // Both checks come before rep_create, since the shape picks the page and the outline, and the
    // case count bounds the indexing of rp.dmv.
    if (rp.gaibu.cw_type < 1 || rp.gaibu.cw_type > 5) err_stop("カーテンウォールの寸法タイプが正しくありません。");
    if (rp.kozo.n_dmv < 0 || rp.kozo.n_dmv > static_cast<int>(rp.dmv.size()))
        err_stop("カーテンウォール重量のケース数が正しくありません。");
    static const char* const name = "CW_05DMV.PDT";
    FILE* fp = rep_create(name);
    pdt_title(fp, "ｶｰﾃﾝｳｫｰﾙ重量の算定");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 1, "カーテンウォール重量の算定");
    DmvFig fig;
    // The order matters: set_dmv_poly fills the vertices, set_dmvs_scale reads vertex 1 for the
    // extent, and make_zm_dmvs needs both results.
    set_dmv_poly(rp, fig);
    put_dmv_dim(rp, fp);
    set_dmvs_scale(rp, fig);
    make_zm_dmvs(rp, fig, fp);
    put_dmv_vert(rp, fp);
    if (rp.n_jisin > 0) put_dmv_horz(rp, fp);
    pdt_end(fp);
    rep_close(fp, name);
}
