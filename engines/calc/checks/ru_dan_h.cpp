#include <cstdio>

#include "kui_ru_kit.h"

ru_dan ru_dan_h(double H, double B, double tw, double tf, bool round3, const kui_elm& elm,
                int row, const char*) {
    ru_dan s;
    const double a = 2.0 * B * tf + (H - 2.0 * tf) * tw;
    s.a1 = s.a2 = round3 ? ru_kit::r3(a) : a;
    const int k = elm.n - 1;
    const auto has = [k](const std::vector<double>& v) { return static_cast<int>(v.size()) > k; };
    const bool dims = has(elm.h_h) && has(elm.h_b) && has(elm.h_tw) && has(elm.h_tf);
    const double h = dims ? elm.h_h[k] : 0.0;
    const double b = dims ? elm.h_b[k] : 0.0;
    s.d_sen = b;
    s.w_sen = h;
    // The tip acts as the closed rectangle H x B.
    s.a = h * b;
    s.u = 2.0 * (h + b);
    if (!(h > 0.0 && b > 0.0)) {
        char msg[160];
        std::snprintf(msg, sizeof msg, "（支持力）杭先端の断面積または周長が0.0です  杭番号:%d", row + 1);
        err_stop(msg);
    }
    s.dim1 = h;
    s.dim2 = b;
    // The steel that carries the negative skin friction is the corroded
    // H-section itself, not the closed rectangle of the tip.
    s.as = ru_kit::area_mm2(2.0 * b * elm.h_tf[k] + (h - 2.0 * elm.h_tf[k]) * elm.h_tw[k]);
    return s;
}
