// The section of the ground coefficient: per pile row the chart it is read
// from and a one-row table of the soil range, N or its rate, and the
// coefficient.
#include "kokn.h"
#include "ws_chart.h"

namespace {

struct KhkskcText {
    const char* heading;
    const char* n_head;
    const char* symbol;
    const char* unit;
};

const KhkskcText KC_TEXT = {"横抵抗定数の算出(kc)", "N        値", "k$Sc$Z", "(kN/m$U2.5$Z)"};
const KhkskcText KS_TEXT = {"横抵抗定数の算出(ks)", "N値の増加率", "k$Ss$Z", "(kN/m$U3.5$Z)"};

// Top of the first soil layer and bottom of the last layer of the row (0
// where the file gave no layers).
double soil_top(const Report& rp, int r) {
    return r < static_cast<int>(rp.dst.size()) && rp.dst[r].n > 0 ? rp.dst[r].el[0] : 0.0;
}
double soil_bottom(const Report& rp, int r) {
    if (r >= static_cast<int>(rp.kub.size())) return 0.0;
    const Kub& k = rp.kub[r];
    return k.n > 0 && static_cast<int>(k.btm.size()) >= k.n ? k.btm[k.n - 1] : 0.0;
}

}  // namespace

void put_khkskc(const Report& rp, FILE* fp) {
    const bool c_type = kokn_c_type(rp);
    const KhkskcText& t = c_type ? KC_TEXT : KS_TEXT;
    const WsChart& ch = c_type ? WS_KC_CHART : WS_KS_CHART;
    pdt_head(fp, 1, "%s", t.heading);
    pdt_page(fp, true, "BLANK00.PFM");
    for (int r = 0; r < sp_rows(rp); ++r) {
        const std::string chart = c_type ? make_ws_kc(rp, 0, r) : make_ws_ks(rp, 0, r);
        pdt_fig(fp, false, chart.c_str());
        pdt_page(fp, false, "KHKSKC1.PFM");
        pdt_value(fp, 0, "%s", t.n_head);
        pdt_value(fp, 1, "%s", t.symbol);
        pdt_value(fp, 2, "%s", t.unit);
        const KknKui& k = kkn_block(rp, 0, r);
        pdt_page(fp, false, "KHKSKC2.PFM");
        pdt_value(fp, 1, "%7.3f～%7.3f", soil_top(rp, r), soil_bottom(rp, r));
        if (rp.gaibu.cs_sw == 0) {
            pdt_value(fp, 2, "──────");
        } else {
            pdt_value(fp, 2, "%12.1f", k.*ch.abscissa);
        }
        pdt_value(fp, 4, "%12.1f", k.kcs);
    }
}
