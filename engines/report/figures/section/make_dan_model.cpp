// The cross-section drawing model: the superstructure outline as a closed
// polygon, then per pile row its axis, edges, head inside the superstructure,
// the curtain plate on the front row of the curtain type, the cut below the
// ground and the joint mark.
#include <cmath>

#include "eng_shell.h"
#include "report.h"

namespace {

struct Pt {
    double x = 0, y = 0;
};

Pt along(Pt p, Pt u, double s) { return {p.x + s * u.x, p.y + s * u.y}; }

// perp(A, B, e): the point e from B perpendicular to A-B. A degenerate A-B
// leaves B itself.
Pt perp(Pt a, Pt b, double e) {
    Pt out = b;
    get_perp_pt(a.x, a.y, b.x, b.y, e, out.x, out.y);
    return out;
}

// cross(line at h, C-D): where the line through C and D meets the level h.
// A line parallel to the level leaves C itself.
Pt level_cross(double h, Pt c, Pt d) {
    Pt out = c;
    get_cross_pt(-100.0, h, 100.0, h, c.x, c.y, d.x, d.y, out.x, out.y);
    return out;
}

class Builder {
public:
    explicit Builder(DanModel& dm) : dm_(dm) {}

    void point(Pt p) {
        if (dm_.dan_pn >= DAN_MAX) err_stop("メモリー(dan_model)を確保できません。");
        dm_.dan_x[dm_.dan_pn] = p.x;
        dm_.dan_y[dm_.dan_pn] = p.y;
        ++dm_.dan_pn;
    }
    void segment(int st, int ed, int kind, int vis) {
        if (dm_.dan_sn >= DAN_MAX) err_stop("メモリー(dan_model)を確保できません。");
        dm_.dan_st[dm_.dan_sn] = st;
        dm_.dan_ed[dm_.dan_sn] = ed;
        dm_.dan_kind[dm_.dan_sn] = kind;
        dm_.dan_vis[dm_.dan_sn] = vis;
        ++dm_.dan_sn;
    }

private:
    DanModel& dm_;
};

void outline(const SikKozo& k, Builder& b) {
    for (int i = 0; i < k.jbu_n; ++i) b.point({k.jbu_x[i], k.jbu_y[i]});
    for (int i = 0; i < k.jbu_n; ++i) b.segment(i, (i + 1) % k.jbu_n, DAN_KIND_EDGE, DAN_VIS_ALL);
}

// The cut level of the drawings that end the piles below the ground: 1 m
// below the ground, or below the first soil layer's top for the sheet-pile
// methods when that lies lower.
double cut_level(const Report& rp) {
    const SikGaibu& g = rp.gaibu;
    if (rp.kei_sw >= 2 && g.jiban > g.dosit_ten) return g.dosit_ten - 1.0;
    return g.jiban - 1.0;
}

double half_width(const Report& rp, int i) {
    const SikKozo& k = rp.kozo;
    if (rp.hkui_sw == 0) return k.kui_d[i] / 2.0;
    return (k.kui_hmuki[i] == 0 ? k.kui_h1[i] : k.kui_h2[i]) / 1000.0 / 2.0;
}

// The plate's extent normal to its face, from its plan section: the slab
// a thick with the rib b behind it (type 5: front flange a, web b and back
// flange c). Type 3 has no rib (its b is read as 0).
double plate_depth(const SikGaibu& g) {
    const SikCwSun& s = g.cw_sun;
    return g.cw_type == 5 ? s.c + s.a + s.b : s.a + s.b;
}

// The segments below the superstructure (shape a), from the pile edge points
// top_l / top_r (P7 / P8, or P13 / P14 under a curtain plate).
void lower_part(Builder& b, int n, int top_l, int top_r) {
    b.segment(n + top_l, n + 5, DAN_KIND_EDGE, DAN_VIS_TIP);
    b.segment(n + 5, n + 6, DAN_KIND_EDGE, DAN_VIS_TIP);
    b.segment(n + 6, n + top_r, DAN_KIND_EDGE, DAN_VIS_TIP);
    b.segment(n + 2, n + 9, DAN_KIND_AXIS, DAN_VIS_CUT);
    b.segment(n + top_l, n + 10, DAN_KIND_EDGE, DAN_VIS_CUT);
    b.segment(n + top_r, n + 11, DAN_KIND_EDGE, DAN_VIS_CUT);
}

void pile_row(const Report& rp, int i, double g, Builder& b, DanModel& dm) {
    const SikKozo& k = rp.kozo;
    const SikGaibu& ga = rp.gaibu;
    const int n = dm.dan_pn;
    const double len = k.kui_len[i] - k.kui_umekomi[i];
    const double r = half_width(rp, i);
    const double alpha = (270.0 - k.kui_kaku[i]) * M_PI / 180.0;
    const Pt u{std::cos(alpha), std::sin(alpha)};  // along the axis, head to tip

    Pt p[22];
    p[0] = {k.jbu_x[0] + k.kui_x[i], k.jbu_y[0]};
    p[1] = along(p[0], u, len);
    p[2] = along(p[0], u, -k.kui_umekomi[i]);
    b.segment(n + 2, n + 1, DAN_KIND_AXIS, DAN_VIS_TIP);
    dm.dan_tip[i] = n + 1;
    p[3] = perp(p[1], p[2], r);
    p[4] = perp(p[1], p[2], -r);
    p[5] = perp(p[2], p[1], -r);
    p[6] = perp(p[2], p[1], r);
    p[7] = level_cross(ga.jbu_kmen, p[3], p[5]);
    p[8] = level_cross(ga.jbu_kmen, p[4], p[6]);
    p[9] = level_cross(g, p[0], p[1]);
    p[10] = level_cross(g, p[7], p[5]);
    p[11] = level_cross(g, p[8], p[6]);
    b.segment(n + 7, n + 3, DAN_KIND_HIDDEN, DAN_VIS_ALL);
    b.segment(n + 3, n + 4, DAN_KIND_HIDDEN, DAN_VIS_ALL);
    b.segment(n + 4, n + 8, DAN_KIND_HIDDEN, DAN_VIS_ALL);

    if (ga.cut_sw == 1) {
        // A levelled head: cut at the lower head corner (the seaward one of
        // the front row, the landward one of the rear row).
        if (i == 0) {
            const double h = p[4].y;
            p[2] = level_cross(h, p[0], p[2]);
            p[3] = level_cross(h, p[3], p[7]);
        } else {
            const double h = p[3].y;
            p[2] = level_cross(h, p[0], p[2]);
            p[4] = level_cross(h, p[4], p[8]);
        }
    }

    int used = 12;
    if (i == 1 || rp.kozo_sw != 0) {
        lower_part(b, n, 7, 8);
    } else if (k.cw_umu != 0) {
        // No curtain plate: the wall's lower edge in front of the pile.
        p[12] = level_cross(ga.cw_kabu, p[7], p[5]);
        const double e = ga.cw_sun.a;  // the slab's thickness
        p[13] = perp(p[7], p[12], -e);
        const Pt q = perp(p[12], p[7], e);
        p[14] = level_cross(ga.jbu_kmen, q, p[13]);
        b.segment(n + 12, n + 13, DAN_KIND_EDGE, DAN_VIS_ALL);
        b.segment(n + 13, n + 14, DAN_KIND_EDGE, DAN_VIS_ALL);
        lower_part(b, n, 7, 8);
        used = 15;
    } else {
        // The curtain plate around the pile down to its bottom.
        p[12] = {p[0].x + (p[1].x - p[0].x) / (p[1].y - p[0].y) * (ga.cw_kabu - k.jbu_y[0]), ga.cw_kabu};
        p[13] = perp(p[0], p[12], -r);
        p[14] = perp(p[0], p[12], r);
        const double w = plate_depth(ga);
        const double e1 = ga.cw_kyori;
        const double e2 = w - ga.cw_kyori;
        p[15] = perp(p[0], p[12], -e1);
        p[16] = perp(p[0], p[12], e2);
        const Pt q1 = perp(p[12], p[0], e1);
        const Pt q2 = perp(p[12], p[0], -e2);
        p[17] = level_cross(ga.jbu_kmen, q1, p[15]);
        p[18] = level_cross(ga.jbu_kmen, q2, p[16]);
        b.segment(n + 17, n + 15, DAN_KIND_EDGE, DAN_VIS_ALL);
        b.segment(n + 15, n + 16, DAN_KIND_EDGE, DAN_VIS_ALL);
        b.segment(n + 16, n + 18, DAN_KIND_EDGE, DAN_VIS_ALL);
        b.segment(n + 7, n + 13, DAN_KIND_HIDDEN, DAN_VIS_ALL);
        b.segment(n + 8, n + 14, DAN_KIND_HIDDEN, DAN_VIS_ALL);
        lower_part(b, n, 13, 14);
        used = 19;
    }

    if (rnd_tani(k.kui_t2[i], 0.001, 0) > 0.0) {
        const int j = used;
        p[j] = along(p[0], u, k.kui_tugite[i] - k.kui_umekomi[i]);
        p[j + 1] = perp(p[0], p[j], -r);
        p[j + 2] = perp(p[0], p[j], r);
        b.segment(n + j + 1, n + j + 2, DAN_KIND_EDGE, DAN_VIS_JOINT);
        used = j + 3;
    }
    for (int q = 0; q < used; ++q) b.point(p[q]);
}

}  // namespace

void make_dan_model(Report& rp) {
    DanModel& dm = rp.dan_model;
    dm = DanModel{};
    Builder b(dm);
    outline(rp.kozo, b);
    const double g = cut_level(rp);
    for (int i = 0; i < rp.kui_hon && i < SIK_ROWS; ++i) pile_row(rp, i, g, b, dm);
}
