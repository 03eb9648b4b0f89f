// What the embedment summaries of both sheet-pile chapters share: the
// opening of the document and the table of one pile row.
#include <cstdio>

#include "sheetpiles.h"

FILE* nir_open(Report& rp, std::string& name) {
    make_pfm_nir(rp);
    char buf[32];
    rep_snprintf(buf, sizeof buf, "CW_%02dNIR.PDT", rp.n_case + 8);
    name = buf;
    FILE* fp = rep_create(name.c_str());
    pdt_title(fp, "根入れ部の検討");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 1, "根入れ部の検討");
    pdt_page(fp, false, "BLANK00.PFM");
    return fp;
}

namespace {

// The required length of every case; the largest of them.
double put_nir_cases(const Report& rp, FILE* fp, const std::function<double(int)>& need, NirSide side,
                     const std::function<bool(int)>& short_of) {
    double m = 0.0;
    for (int c = 0; c < rp.n_case; ++c) {
        const Kuh& k = sp_case(rp, c);
        const double l = need(c);
        pdt_page(fp, false, "WS_NIR01.PFM");
        // A case whose length is only the embedded one is marked as the note says.
        const char* mark = short_of && short_of(c) ? " ※" : "";
        pdt_value(fp, 0, "%s %s %s%s", han_situation(k.jisin), k.nm.c_str(), side(k.jisin, k.kind), mark);
        pdt_value(fp, 1, "%6.3f", l);
        if (m < l) m = l;
    }
    return m;
}

}  // namespace

void put_nir_row(const Report& rp, FILE* fp, int r, const std::function<double(int)>& need, NirSide side,
                 double slack, const std::function<bool(int)>& short_of,
                 const std::function<double(int, double)>& reached) {
    pdt_page(fp, false, "WS_NIR00.PFM");
    const double m = put_nir_cases(rp, fp, need, side, short_of);
    bool any_short = false;
    for (int c = 0; short_of && c < rp.n_case; ++c) any_short = any_short || short_of(c);
    const Kua& a = sp_kua(rp, r);
    const double provided = a.len - a.tosyutu;
    const bool long_enough = provided >= m - slack;
    const bool ok = long_enough && !any_short;
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page(fp, false, "WS_NIR02.PFM");
    pdt_value(fp, 0, "%6.3f", m);
    pdt_value(fp, 1, "%6.3f", provided);
    // The sign is true of the printed lengths: the embedded length of a
    // pile too short for the rule equals its own requirement.
    pdt_value(fp, 2, "%s", !long_enough ? "＜ " : (ok ? "≧ " : "≦ "));
    pdt_value(fp, 3, "%s", ok ? "O.K." : "OUT ");
    set_check_where(rp, check_pile_text(rp.kui_hon, r));
    if (any_short && reached) {
        // The least sum of the short cases governs.
        double least = -1.0;
        for (int c = 0; c < rp.n_case; ++c) {
            if (!short_of(c)) continue;
            const double v = reached(c, provided);
            if (least < 0.0 || v < least) least = v;
        }
        record_check(rp, fp, "矢板の根入れ長", least, rp.gaibu.neire_x, CheckSense::at_least, false, {"", 3, 2});
    } else {
        record_check(rp, fp, "矢板の根入れ長", provided, m, CheckSense::at_least, ok, {"m", 3, 3});
    }
    if (any_short) {
        pdt_page(fp, false, "KU_NEI5.PFM");
        pdt_value(fp, 0, "印の検討ケースは全根入れ長でも地盤が根入れの条件に達しないため、根入れ長が不足する");
    }
}
