// The external-force summary "CW_06GAI.PDT": per load case the forces on
// the superstructure (or the sheet pile) with their totals, the height of
// the resultant for the sheet-pile methods, the curtain wall's own forces,
// and the case's pressure figure.
#include <cmath>

#include "report.h"

namespace {

constexpr int WAVE = 0;
// Elevations of the same tide written by the same engine are equal; the
// tolerance only absorbs the text round trip.
constexpr double SAME_LEVEL = 1e-6;

bool pile_method(const Report& rp) { return rp.kei_sw == 0 || rp.kei_sw == 1; }

// The engine marks a wave crest, or the earthquake from the seaward side,
// with side 1 and the other of the pair with 0.
constexpr int CREST_OR_SEAWARD = 1;

const char* action_text(const Zgai& z) {
    if (z.kind == WAVE) return z.side == CREST_OR_SEAWARD ? "波の山が作用  " : "波の谷が作用  ";
    return z.side == CREST_OR_SEAWARD ? "港外側から作用" : "港内側から作用";
}

// Side of a wave case's figure: 1 when the first segment with a pressure
// at an end has both end pressures at or below 0.
int wave_side(const Report& rp, int c) {
    if (c < 0 || c >= static_cast<int>(rp.hp.size())) return 0;
    const Hp& h = rp.hp[c];
    for (int j = 0; j < h.n && j < SIK_SEG_MAX; ++j) {
        const double p1 = h.p[2 * j], p2 = h.p[2 * j + 1];
        if (p1 != 0.0 || p2 != 0.0) return p1 <= 0.0 && p2 <= 0.0 ? 1 : 0;
    }
    return 0;
}

const Dmv* dmv_at(const Report& rp, double lv) {
    for (const Dmv& d : rp.dmv)
        if (std::fabs(d.lv - lv) < SAME_LEVEL) return &d;
    return nullptr;
}

void put_forces(const Report& rp, FILE* doc, const Zgai& z) {
    pdt_head(doc, 3, "%s", pile_method(rp) ? "上部工に作用する外力" : "鋼管矢板に作用する外力");
    pdt_page(doc, false, "BLANK00.PFM");
    pdt_page(doc, false, "CW_GAI01.PFM");
    const int n = z.n < SIK_FORCE_MAX ? z.n : SIK_FORCE_MAX;
    for (int j = 0; j < n; ++j) {
        // A force without a name is left out of the table, not the totals.
        if (z.name[j].empty()) continue;
        pdt_page(doc, false, "CW_GAI02.PFM");
        pdt_value(doc, 0, "%-s", z.name[j].c_str());
        pdt_value(doc, 1, "%10.3f", z.fv[j]);
        pdt_value(doc, 2, "%10.3f", z.fx[j]);
        pdt_value(doc, 3, "%10.3f", z.fh[j]);
        pdt_value(doc, 4, "%10.3f", z.fy[j]);
    }
    pdt_page(doc, false, "CW_GAI03.PFM");
    for (int t = 0; t < 4; ++t) pdt_value(doc, t, "%10.3f", z.tot[t][0]);
    for (int t = 0; t < 4; ++t) pdt_value(doc, 4 + t, "%10.3f", z.tot[t][1]);
    pdt_value(doc, 8, "幅%6.3f m当たり", rp.kozo.zgai_haba);
    pdt_page(doc, false, "BLANK00.PFM");
}

// Height of the resultant horizontal force, the quotient of the two sums as
// printed (so that the line recomputes); without a horizontal force the
// quotient has no value and shows a dash.
void put_resultant_height(FILE* doc, const Zgai& z) {
    const double m = half_away::printed(std::fabs(z.tot[3][1]), 3), h = half_away::printed(std::fabs(z.tot[1][1]), 3);
    pdt_page(doc, false, "CW_GAI09.PFM");
    pdt_value(doc, 0, "%10.3f", m);
    pdt_value(doc, 1, "%10.3f", h);
    if (h > 0.0)
        pdt_value(doc, 2, "%7.3f", m / h);
    else
        pdt_value(doc, 2, "%s", "―");
}

void put_curtain_weight(const Report& rp, FILE* doc, const Dmv& d) {
    pdt_head(doc, 3, "カーテンウォールに作用する外力");
    pdt_page(doc, false, "BLANK00.PFM");
    pdt_page(doc, false, "CW_GAI04.PFM");
    const double w_air = d.val[7], w_wat = d.val[8];
    if (w_air > 0.0) {
        pdt_page(doc, false, "CW_GAI05.PFM");
        pdt_value(doc, 0, "%6.3f", rp.kozo.zgai_haba);
        pdt_value(doc, 1, "%7.3f", w_air);
        pdt_value(doc, 2, "水上");
    }
    if (w_wat > 0.0) {
        pdt_page(doc, false, "CW_GAI05.PFM");
        pdt_value(doc, 0, "%6.3f", rp.kozo.zgai_haba);
        pdt_value(doc, 1, "%7.3f", w_wat);
        pdt_value(doc, 2, "水中");
    }
}

void put_horizontal(const Report& rp, FILE* doc, const Zgai& z, const Dmv* d) {
    if (z.kind == WAVE) {
        pdt_page(doc, false, "CW_GAI06.PFM");
    } else if (rp.kozo_sw == 0) {
        // The curtain wall's seismic force of the case's tide (the first
        // record when no record is at that tide).
        const Dmv* q = d != nullptr ? d : rp.dmv.empty() ? nullptr : &rp.dmv[0];
        pdt_page(doc, false, "CW_GAI07.PFM");
        pdt_value(doc, 0, "%6.3f", rp.kozo.zgai_haba);
        pdt_value(doc, 1, "%7.3f", q != nullptr ? q->val[10] : 0.0);
    } else {
        pdt_page(doc, false, "CW_GAI08.PFM");
    }
}

}  // namespace

void make_pdt_gai(Report& rp) {
    static const char* const name = "CW_06GAI.PDT";
    FILE* doc = rep_create(name);
    pdt_title(doc, "外力の集計");
    put_pdt_head(doc, rp.head);
    pdt_head(doc, 1, "外力の集計");
    pdt_page(doc, false, "BLANK00.PFM");
    int e = 0;
    for (int c = 0; c < static_cast<int>(rp.zgai.size()); ++c) {
        const Zgai& z = rp.zgai[c];
        pdt_head(doc, 2, "%s  %s(%+6.3fm)  %s", z.kind == WAVE ? "波圧時" : "地震時", z.nm.c_str(), z.lv,
                 action_text(z));
        pdt_page(doc, c != 0, "BLANK00.PFM");
        put_forces(rp, doc, z);
        if (rp.kei_sw > 1) put_resultant_height(doc, z);
        const Dmv* d = rp.kozo_sw == 0 ? dmv_at(rp, z.lv) : nullptr;
        if (d != nullptr) put_curtain_weight(rp, doc, *d);
        put_horizontal(rp, doc, z, d);
        if (z.kind == WAVE && rp.kozo_sw == 0) put_gai_kui_nami(rp, doc, c, z.lv);
        if (z.kind == WAVE) {
            make_zm_hat(rp, doc, c, 1, wave_side(rp, c));
        } else {
            make_zm_hat(rp, doc, e, 3, e);
            ++e;
        }
    }
    pdt_end(doc);
    rep_close(doc, name);
}
