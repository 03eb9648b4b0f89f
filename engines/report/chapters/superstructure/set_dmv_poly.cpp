// The outline of the curtain wall's cross-section from its shape type and
// dimensions, and the scale of its figure.
#include "dmv_chapter.h"

DmvDims dmv_dims(const Report& rp) {
    // The result file keeps the engine's order (width c, height a, height b,
    // width d, width e, pile, ratio n, haunch); the engine's weight routine
    // uses the ratio slot as the haunch of shape 4 and as the bottom-flange
    // overhang of shape 5, and the haunch slot as the haunch of shape 5.
    const SikCwSun& s = rp.gaibu.cw_sun;
    DmvDims m;
    m.a = s.c;
    m.b = s.a;
    m.c = s.b;
    m.d = s.d;
    m.e = s.e;
    m.f = s.kui_d;
    m.g = s.n;
    m.h = s.haunch;
    return m;
}

namespace {

struct Poly {
    DmvFig& fig;
    void add(double x, double y) {
        if (fig.dmv_pt_n >= DMV_PT_MAX) return;
        fig.dmv_pt_x[fig.dmv_pt_n] = x;
        fig.dmv_pt_y[fig.dmv_pt_n] = y;
        ++fig.dmv_pt_n;
    }
    double x(int k) const { return fig.dmv_pt_x[k]; }
    double y(int k) const { return fig.dmv_pt_y[k]; }
};

}  // namespace

void set_dmv_poly(const Report& rp, DmvFig& fig) {
    const DmvDims m = dmv_dims(rp);
    const double a = m.a, b = m.b, c = m.c, d = m.d, e = m.e, g = m.g, h = m.h;
    fig.dmv_pt_n = 0;
    fig.dmv_t = 0.0;
    Poly p{fig};
    switch (rp.gaibu.cw_type) {
    case 3: {
        // The rectangle stands one pile diameter above the outline's base;
        // the figure hangs the pile circle below it.
        const double dk = rp.kozo.kui_d[0];
        p.add(0, b + dk);
        p.add(a, b + dk);
        p.add(a, dk);
        p.add(0, dk);
        break;
    }
    case 4: {
        const double t = (a - d - 2 * e) / 2;
        fig.dmv_t = t;
        p.add(0, b + c);
        p.add(a, b + c);
        p.add(a, c);
        p.add(a - t + g, c);
        p.add(p.x(3) - g, c - g);
        p.add(p.x(4), e);
        p.add(p.x(5) - e, 0);
        p.add(p.x(6) - d, 0);
        p.add(p.x(7) - e, e);
        p.add(p.x(8), c - g);
        p.add(p.x(9) - g, c);
        p.add(0, c);
        break;
    }
    case 5: {
        const double top = a + b + c;
        p.add(0, top);
        p.add(d, top);
        p.add(d, top - b);
        p.add(d - (d - e - 2 * h) / 2, p.y(2));
        p.add(p.x(3) - h, p.y(3) - h);
        p.add(p.x(4), a + h);
        p.add(p.x(5) + h, a);
        p.add(p.x(5) + g, a);
        p.add(p.x(7), 0);
        p.add(p.x(5) - e - g, 0);
        p.add(p.x(9), a);
        p.add(p.x(9) + g - h, a);
        p.add(p.x(9) + g, a + h);
        p.add(p.x(12), p.y(4));
        p.add(p.x(13) - h, p.y(3));
        p.add(0, p.y(2));
        break;
    }
    default: {  // shapes 1 and 2
        const double t = (a - d - 2 * e) / 2;
        fig.dmv_t = t;
        p.add(0, b + c);
        p.add(a, b + c);
        p.add(a, c);
        p.add(a - t, c);
        p.add(p.x(3) - e, 0);
        p.add(p.x(4) - d, 0);
        p.add(p.x(5) - e, c);
        p.add(0, c);
        break;
    }
    }
}

void set_dmvs_scale(const Report& rp, DmvFig& fig) {
    const double w = fig.dmv_pt_x[1], h = fig.dmv_pt_y[1];
    // An outline without width or height takes the unit scale: never a
    // division by zero.
    if (w > 0.0 && h > 0.0) {
        const double sw = 2500.0 / w, sh = 2000.0 / h;
        fig.dmvs_scale = sw < sh ? sw : sh;
    } else {
        fig.dmvs_scale = 1.0;
    }
    fig.dmvs_y0 = pzk_trunc(fig.dmvs_scale * h) + (rp.kozo.cw_umu == 0 ? 800 : 600);
}
