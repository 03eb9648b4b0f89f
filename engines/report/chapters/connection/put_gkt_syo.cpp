// The design values at the pile heads: per pile row H, V+, V- and M of the
// wave-pressure situation and, with earthquake cases, of the earthquake.
#include "gkt.h"
#include "kj_max.h"

namespace {

void situation(const Report& rp, FILE* fp, const char* title, const double* v) {
    pdt_page(fp, false, "GKT_SYO1.PFM");
    pdt_value(fp, 99, "%s", title);
    for (int r = 0; r < rp.kui_hon; ++r) {
        const double* p = v + 4 * r;  // V+, H, M, V-
        pdt_page(fp, false, "GKT_SYO2.PFM");
        pdt_value(fp, 0, "%s", rp.kozo.kui_nm[r].c_str());
        pdt_value(fp, 1, "%10.3f", p[1]);
        pdt_value(fp, 2, "%10.3f", p[0]);
        pdt_value(fp, 3, "%10.3f", p[3]);
        pdt_value(fp, 4, "%10.3f", p[2]);
    }
    pdt_page(fp, false, "BLANK00.PFM");
}

}  // namespace

void put_gkt_syo(const Report& rp, FILE* fp) {
    const KjMax m = read_kj_max();
    situation(rp, fp, "[波圧作用時]", m.v[0]);
    if (rp.n_jisin > 0) situation(rp, fp, "[地震時]", m.v[2]);
}
