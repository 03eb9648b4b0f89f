#include <algorithm>
#include <cmath>

#include "report.h"

namespace {

// A property as its mantissa with three decimals times its power of ten;
// `always` writes the power even when it is 0 (Young's modulus). A value of
// 0 or less has no power of ten and prints plainly.
void put_property(FILE* fp, int key, double v, bool always) {
    const int e = get_exp10(v);
    if (e == 0 && (!always || !(v > 0.0))) {
        pdt_value(fp, key, "%5.3f", v);
    } else {
        pdt_value(fp, key, "%5.3f x 10$U%d$Z", v / std::pow(10.0, e), e);
    }
}

}  // namespace

// Member ends and section properties, one member to a table row.
void put_sgn_member(const Report& rp, FILE* fp) {
    const int n = std::min(rp.frm_nm, static_cast<int>(rp.frm_mem.size()));
    pdt_head(fp, 2, "部材諸元リスト");
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_keep(fp, n + 3);
    pdt_page(fp, false, "WS_SGN03.PFM");
    pdt_hdr(fp, "WS_SGN03.PFM");
    for (int i = 0; i < n; ++i) {
        const FrmMem& m = rp.frm_mem[i];
        pdt_page(fp, false, "WS_SGN04.PFM");
        pdt_value(fp, 1, "%3d", i + 1);
        pdt_value(fp, 2, "%3d", m.ni + 1);
        pdt_value(fp, 3, "%3d", m.nj + 1);
        put_property(fp, 4, m.e, true);
        put_property(fp, 5, m.a, false);
        put_property(fp, 6, m.i, false);
    }
    pdt_hdr_end(fp, 2);
    pdt_page(fp, false, "BLANK00.PFM");
}
