/*
 * Looks up the weight record of the case's tide level and splits the wall into stretches, the
 * upper one first. Each is drawn as an open box off the inclined pile axis, as wide as its weight
 * is large, with a head and a p label; a second pass over the same stretches adds the dimension
 * lines. The label counter in FrmkState and the list frmk_p carry over between calls, so call
 * order sets the numbering.
 */
#include <cmath>
#include <cstdlib>

#include "frmk_fig.h"

namespace {

struct Axis {
    const Report& rp;
    const FrmkState& st;
    double theta, kua_x, jbu_kmen;
    // The first pile row's axis at level y on the sheet.
    FrmkPt at(double y) const {
        const double x = -kua_x - std::fabs(jbu_kmen - y) * std::tan(theta);
        return {frm_sheet_x(rp, x, st.X0), frm_sheet_y(rp, y)};
    }
    // Steps len at right angles to the inclined axis, rightwards for s = 1 and leftwards for s =
    // -1; at theta 0 the step is purely horizontal.
    FrmkPt out(FrmkPt A, int s, double len) const {
        return {A.x + s * pzk_trunc(std::cos(theta) * len), A.y + s * pzk_trunc(std::sin(theta) * len)};
    }
};

// y1 is the upper level, y2 the lower; dim_lines turns its arrowheads by that order.
struct Stretch {
    double y1, y2, w;
};

// The weight case of the tide level, or null when there is none.
const Dmv* weight_case(const Report& rp, double lv) {
    for (const Dmv& d : rp.dmv) {
        // The comparison is exact, so lv must be the very value the record holds; the first match
        // wins.
        if (d.lv == lv) return &d;
    }
    return nullptr;
}

void head_lines(FILE* fp, FrmkPt B, double theta) {
    // Polar form of a stroke 15 across and 30 along (225 + 900 = 1125), so that adding theta turns
    // the head with the axis.
    const double r = std::sqrt(1125.0), phi = std::acos(15.0 / r);
    pzk_l(fp, B.x, B.y, B.x - pzk_trunc(std::cos(phi + theta) * r), B.y - pzk_trunc(std::sin(phi + theta) * r), 0, 1);
    pzk_l(fp, B.x, B.y, B.x - pzk_trunc(std::cos(M_PI - phi + theta) * r),
          B.y - pzk_trunc(std::sin(M_PI - phi + theta) * r), 0, 1);
}

void dim_lines(const Report& rp, FILE* fp, const Axis& ax, const std::vector<Stretch>& ss, int s, FrmkState& fs) {
    // front() and back() below need at least one stretch, and there is none when neither weight is
    // above zero.
    if (ss.empty()) return;
    const double th = ax.theta;
    const double r = std::sqrt(500.0), phi = std::acos(10.0 / r);
    const int tx = pzk_trunc(std::cos(th) * 50.0), ty = pzk_trunc(std::sin(th) * 50.0);
    const FrmkPt first = ax.out(ax.at(ss.front().y1), s, 300.0), last = ax.out(ax.at(ss.back().y2), s, 300.0);
    pzk_l(fp, first.x, first.y, last.x, last.y, 0, 1);
    const int cs2 = rp.zm_cs2;
    for (const Stretch& st : ss) {
        const FrmkPt C[2] = {ax.out(ax.at(st.y1), s, 300.0), ax.out(ax.at(st.y2), s, 300.0)};
        for (int k = 0; k < 2; ++k) {
            // The strokes run into the stretch: down from its upper end, up from its lower one.
            const int sg = k == 0 ? 1 : -1;
            pzk_l(fp, C[k].x - tx, C[k].y - ty, C[k].x + tx, C[k].y + ty, 0, 1);
            pzk_l(fp, C[k].x, C[k].y, C[k].x + sg * pzk_trunc(std::cos(phi + th) * r),
                  C[k].y + sg * pzk_trunc(std::sin(phi + th) * r), 0, 1);
            pzk_l(fp, C[k].x, C[k].y, C[k].x + sg * pzk_trunc(std::cos(M_PI - phi + th) * r),
                  C[k].y + sg * pzk_trunc(std::sin(M_PI - phi + th) * r), 0, 1);
        }
        char text[32];
        const double c = std::cos(th);
        // Length along the incline, not the level difference: 2 m of level at 60 degrees reads
        // 4.000 m.
        const int len = rep_snprintf(text, sizeof text, "%.3f m", std::fabs(st.y1 - st.y2) / (c != 0.0 ? c : 1.0));
        const int mx = (C[0].x + C[1].x) / 2, my = (C[0].y + C[1].y) / 2;
        // On the left the text has to end 10 units short of the line, so its width comes off
        // first, cs2 / 2 per character.
        const int x = s > 0 ? mx + 10 : mx - 10 - (len * cs2) / 2;
        frmk_text(fs, x, my + cs2 / 2, cs2, text);
    }
}

}  // namespace

// Weight of the curtain wall above and below the water, hung beside the
// first pile row.
void draw_frmk_dmv(Report& rp, FILE* fp, int kcase, int quake, int side, FrmkState& st) {
    const SikGaibu& g = rp.gaibu;
    double lv = 0.0;
    if (quake == 0) {
        if (kcase < 0 || kcase >= static_cast<int>(rp.ha.size())) return;
        lv = rp.ha[kcase].lv;
    } else {
        if (side < 0 || side >= static_cast<int>(rp.dsa.size())) return;
        lv = rp.dsa[side].lv;
    }
    const Dmv* d = weight_case(rp, lv);
    // Without a weight case of the tide, or with a tide at the superstructure
    // bottom or at or below the curtain wall's bottom, the split of the two
    // weights is not known: none is drawn or listed.
    if (d == nullptr || lv == g.jbu_kmen || !(lv > g.cw_kabu)) {
        pzk_label(fp, " カーテンウォール重量なし");
        return;
    }
    const double w_air = d->val[7], w_wat = d->val[8];
    const bool inside = lv < g.jbu_kmen;
    std::vector<Stretch> ss;
    // With jbu_kmen 1.0, cw_kabu -2.0 and the tide at 0.5, the stretches are 1.0 to 0.5 and 0.5 to
    // -2.0.
    if (w_air > 0.0) ss.push_back({g.jbu_kmen, inside ? lv : g.cw_kabu, w_air});
    if (w_wat > 0.0) ss.push_back({inside ? lv : g.jbu_kmen, g.cw_kabu, w_wat});
    const int s = (quake == 0 || side == 0) ? 1 : -1;
    const Axis ax{rp, st, (rp.kua.empty() ? 0.0 : rp.kua[0].kakudo) * M_PI / 180.0, rp.kua.empty() ? 0.0 : rp.kua[0].x,
                  g.jbu_kmen};
    const int cs2 = rp.zm_cs2;
    for (const Stretch& sw : ss) {
        const double len = sw.w * rp.frmk_cwscale;
        const FrmkPt A1 = ax.at(sw.y1), A2 = ax.at(sw.y2);
        const FrmkPt B1 = ax.out(A1, s, len), B2 = ax.out(A2, s, len);
        pzk_l(fp, A1.x, A1.y, B1.x, B1.y, 0, 1);
        pzk_l(fp, A2.x, A2.y, B2.x, B2.y, 0, 1);
        pzk_l(fp, B1.x, B1.y, B2.x, B2.y, 0, 1);
        head_lines(fp, B2, ax.theta);
        char label[16];
        rep_snprintf(label, sizeof label, "p%d", ++st.p_no);
        frmk_text(st, (B1.x + B2.x) / 2 + 10, (B1.y + B2.y) / 2 + cs2 / 2, cs2, label);
        if (rp.frmk_p.empty() || rp.frmk_p.back() != sw.w) rp.frmk_p.push_back(sw.w);
    }
    dim_lines(rp, fp, ax, ss, s, st);
}
