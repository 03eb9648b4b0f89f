#include <cmath>

#include "chk_cw_reach.h"
#include "cwdk.h"
#include "kui_nami.h"
#include "set_tskj.h"

namespace {

// One load on the row, given per metre of depth between two depths: along
// the inclined axis, transverse and, when inclined, axial.
void put_on_row(tskj& pile, double theta, double z1, double z2, double f1, double f2) {
    const double r = theta * 0.01745329252;
    const double cs = std::cos(r), sn = std::sin(r);
    tskj_put(pile, pile.n++, 2, z1 / cs, z2 / cs, f1 * cs * cs, f2 * cs * cs);
    if (std::fabs(sn) > 1e-5) tskj_put(pile, pile.n++, 1, z1 / cs, z2 / cs, f1 * sn * cs, f2 * sn * cs);
}

// The drag of the record in pieces of at most MORISON_PIECE: each a chord
// of the cosh^2 profile, on the side of the plate's load.
void put_drag(tskj& pile, double theta, const kui_nami& n, int phase) {
    const double sign = phase == NAMI_CREST ? -1.0 : 1.0;
    const int m = static_cast<int>(std::ceil((n.z2 - n.z1) / MORISON_PIECE - 1e-9));
    for (int i = 0; i < m; ++i) {
        const double a = n.z1 + (n.z2 - n.z1) * i / m;
        const double b = i + 1 == m ? n.z2 : n.z1 + (n.z2 - n.z1) * (i + 1) / m;
        put_on_row(pile, theta, a, b, sign * nami_drag(n, a), sign * nami_drag(n, b));
    }
}

// The user's loads below the plate bottom, down to the row's ground: the
// pressure over the pile's facing width, negated as every user load is.
void put_user(const gaibu& g, tskj& pile, double theta, const kajyu& u, double ground, double width) {
    const double D = g.cw_kabu;
    for (int i = 0; i < u.n; ++i) {
        double z1 = cnv_depth(u.lev[i][0], g.ref_el), z2 = cnv_depth(u.lev[i][1], g.ref_el);
        double p1 = u.prs[i][0], p2 = u.prs[i][1];
        if (!(z2 > z1)) continue;
        const double a = z1 > D ? z1 : D, b = z2 < ground ? z2 : ground;
        if (b - a <= CW_PLATE_TOL) continue;
        auto at = [&](double z) { return p1 + (z - z1) * (p2 - p1) / (z2 - z1); };
        put_on_row(pile, theta, a, b, -at(a) * width, -at(b) * width);
    }
}

}  // namespace

void set_tskj_nami(const gaibu& g, const inp_rec& r, const std::vector<kui_nami>& nami, int c, int row,
                   tskj& pile) {
    if (g.kozo_sw != 0 || row >= r.hich.n) return;
    // The wave case whose loads the case takes, and the side of a pile
    // load case; earthquake cases take the user's loads only.
    int w = c, side = -1;
    bool wave = c < g.nami_cnt;
    if (c >= g.jbu_case_cnt) {
        const kui_case_rec& k = g.kui_case[c - g.jbu_case_cnt];
        if (k.kind != 1 && k.kind != 4) return;
        w = k.link;
        wave = k.kind == 1;
        side = g.hats_sw == 1 ? k.side : -1;
    } else if (!wave && g.kh == 0.0) {
        return;
    }
    const double theta = r.hich.kakudo[row];
    // The user's rows below the plate bottom stand for the wave on the piles;
    // a user's case that ends at the plate bottom keeps its tide's wave.
    if (nami_user_below(g, r, w) || (!wave && nami_user(r, w))) {
        put_user(g, pile, theta, r.tohen[w][1], r.dosit[row].dep[0], r.hich.d[row]);
        return;
    }
    if (!wave) return;
    const std::size_t e = static_cast<std::size_t>(w) * KUI_ROW_MAX + row;
    if (e >= nami.size() || nami[e].on == 0) return;
    put_drag(pile, theta, nami[e], nami_phase(g, w, side));
}
