// A pressure figure: its caption and placing line in the chapter's
// document, then the turned sheet with the cut section, the levels and the
// pressure drawing of the wave case or the earthquake side.
#include <cmath>

#include "hat_layout.h"

namespace {

// Indexed by kind, so the order must keep the wave figures at 0 and 1 and the earthquake ones at 2
// and 3.
const char* const HAT_NAMES[4] = {"ZM_HATJ%1d.PZK", "ZM_HATC%1d.PZK", "ZM_DSAJ%1d.PZK", "ZM_DSAC%1d.PZK"};

// Entry j keeps its two end pressures at 2j and 2j+1; one end above HAT_EPS in size is enough.
bool any_pressure(const Hp& list) {
    for (int j = 0; j < list.n && j < SIK_SEG_MAX; ++j)
        if (std::fabs(list.p[2 * j]) > HAT_EPS || std::fabs(list.p[2 * j + 1]) > HAT_EPS) return true;
    return false;
}

bool has_entries(const Report& rp, int side) {
    if (side < 0 || side >= static_cast<int>(rp.dp.size())) return false;
    return rp.dp[side].list[0].n > 0 || rp.dp[side].list[1].n > 0;
}

// Whether the figure has a pressure to draw: without one only the frame,
// section and levels are drawn.
bool has_pressure(const Report& rp, int a, int kind, int side) {
    // Written as a negation so that a NaN maximum also counts as no pressure. The maximum comes
    // from set_hat_pscale, which must have run.
    if (!(rp.hat_pmax > 0.0)) return false;
    // The maximum spans all wave cases, so this case can still be empty.
    if (kind == 0 || kind == 1) return a >= 0 && a < static_cast<int>(rp.hp.size()) && any_pressure(rp.hp[a]);
    if (side >= 0 && side < static_cast<int>(rp.dsa.size())) {
        const Dsa& s = rp.dsa[side];
        // The curve's largest value, at the full depth r[5]: depth 4 with coefficient 0.5 gives 2
        // * 0.5 * 2 = 2.
        if (s.r[5] > 0.0 && std::fabs(2.0 * s.r[9] * std::sqrt(s.r[5])) > HAT_EPS) return true;
    }
    return has_entries(rp, side) && (any_pressure(rp.dp[side].list[0]) || any_pressure(rp.dp[side].list[1]));
}

void draw_pressure(const Report& rp, FILE* fp, int a, int B, int kind, int side) {
    const bool piles = rp.kei_sw == 0 || rp.kei_sw == 1;
    if (kind == 0 || kind == 1) {
        if (piles)
            draw_hat_kui(rp, fp, a, B, kind, side);
        else
            draw_hat_ws(rp, fp, a, B, kind, side);
        return;
    }
    const int k = kind - 2;
    // One non-empty list is enough to choose the list drawings over the curve-only ones.
    if (has_entries(rp, side)) {
        if (piles)
            draw_dsa_kui2(rp, fp, a, B, k, side);
        else
            draw_dsa_ws2(rp, fp, a, B, k, side);
    } else {
        if (piles)
            draw_dsa_kui(rp, fp, a, B, k, side);
        else
            draw_dsa_ws(rp, fp, a, B, k, side);
    }
}

}  // namespace

void make_zm_hat(Report& rp, FILE* doc, int a, int kind, int side) {
    // Leaves before the caption is written and before kind indexes HAT_NAMES.
    if (kind < 0 || kind > 3) return;
    const bool wave = kind == 0 || kind == 1;
    if (wave)
        pdt_caption(doc, 3, "波圧強度図");
    else
        pdt_caption(doc, 3, "動水圧図 - %s", side == 0 ? "港外側" : "港内側");
    char name[32];
    rep_snprintf(name, sizeof name, HAT_NAMES[kind], a);
    pdt_fig(doc, true, name);

    char name_line[64];
    rep_snprintf(name_line, sizeof name_line, "%s    %s", name, wave ? "波圧強度図" : "動水圧図");
    FILE* fp = pzk_create(name, name_line);
    pzk_size(fp, 46, 64);
    // The order matters: the layout sets the band widths both scales divide, and set_hat_scale
    // needs the extent from get_dan_range, then shifts hat_pos.
    set_hat_layout(rp, side);
    draw_hat_title(rp, fp, a, kind, side);
    get_dan_range(rp.dan_model, 1);
    set_hat_scale(rp, side);
    set_hat_pscale(rp, side, kind);

    // Read only now, since set_hat_scale has rewritten hat_pos. The base is the pressure band's
    // edge nearer the section, from which pressures grow outward.
    const int edge = side == 0 ? rp.hat_pos[6] : rp.hat_pos[2];
    const int level_start = side == 0 ? rp.hat_pos[8] : rp.hat_pos[1];
    const int base = side == 0 ? rp.hat_pos[3] : rp.hat_pos[6];
    draw_dan_rot(rp, fp, 1, edge);
    draw_hat_level(rp, fp, level_start, side);
    if (has_pressure(rp, a, kind, side)) draw_pressure(rp, fp, a, base, kind, side);
    rep_close(fp, name);
}
