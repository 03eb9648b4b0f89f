#include <cmath>

#include "hat_layout.h"

int hat_sheet_p(const Report& rp, int B, double p, int side) {
    return pzk_trunc(B + hat_dir(side) * std::trunc(std::fabs(p) * rp.hat_pscale));
}

std::string hat_value_text(const Report& rp, double p, int k) {
    char buf[64];
    if (k == 0)
        rep_snprintf(buf, sizeof buf, "p=%7.3f kN/m\\U2", std::fabs(p));
    else
        // The load per metre of height on the curtain wall of the summary's width.
        rep_snprintf(buf, sizeof buf, "p=%7.3f kN/m", std::fabs(p) * rp.kozo.zgai_haba);
    return buf;
}

void put_hat_value(const Report& rp, FILE* fp, int x, int y, double p, int k) {
    pzk_k(fp, x, y, HAT_CS1, HAT_CS1, 90, 2, "%s", hat_value_text(rp, p, k).c_str());
}
