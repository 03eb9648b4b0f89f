// The pressures the user listed for an earthquake side, drawn with the
// segment drawing over the first list and then the second, with one running
// state for both.
#include <cmath>

#include "dsa_draw.h"
#include "dsa_lists.h"

namespace {

// The value of the last label the first list wrote on a curtain-wall
// figure, following the label rules of the segment drawing; false when it
// wrote none.
bool last_label(const Report& rp, const Hp& list, const HatSegRules& rules, double& value) {
    bool started = false, any = false;
    const int n = list.n < SIK_SEG_MAX ? list.n : SIK_SEG_MAX;
    for (int j = 0; j < n; ++j) {
        const double y1 = list.y[2 * j], y2 = list.y[2 * j + 1], p1 = list.p[2 * j], p2 = list.p[2 * j + 1];
        if (!rules.labelled(rp, y1, y2)) continue;
        const bool jump = j > 0 && std::fabs(p1 - list.p[2 * j - 1]) > HAT_EPS;
        if ((!started || jump) && std::fabs(p1) > HAT_EPS) value = p1, any = true;
        started = true;
        if (std::fabs(p2) > HAT_EPS) value = p2, any = true;
    }
    return any;
}

}  // namespace

void draw_dsa_lists(const Report& rp, FILE* fp, int B, int k, int side, const HatSegRules& rules) {
    if (side < 0 || side >= static_cast<int>(rp.dp.size())) return;
    const Hp& first = rp.dp[side].list[0];
    const Hp& second = rp.dp[side].list[1];
    HatSegState st;
    draw_hat_segs(rp, fp, first, B, k, side, rules, st);
    // On a curtain-wall figure whose first label came from the first list,
    // the second list's first entry has no previous entry of its own: its top
    // value is written when it differs from the last label written, as at a
    // jump, 72 units below the most recent leader.
    double last = 0.0;
    if (k == 1 && st.first_label && second.n > 0 && rules.labelled(rp, second.y[0], second.y[1]) &&
        last_label(rp, first, rules, last) && std::fabs(second.p[0] - last) > HAT_EPS) {
        if (std::fabs(second.p[0]) > HAT_EPS) {
            const int y = side == 0 ? st.lead_y1 - 30 : st.lead_y0 - 30;
            put_hat_value(rp, fp, st.lead_x + 72, y, second.p[0], k);
        }
        st.last = st.lead_x + 72;
    }
    draw_hat_segs(rp, fp, second, B, k, side, rules, st);
    put_hat_numbers(fp, st);
}
