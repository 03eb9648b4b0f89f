// The segment drawing: each pressure segment as a trapezoid on the base
// line, split by a diagonal into the triangles of the load list and
// numbered (the numbers held for put_hat_numbers), its end values on
// leaders into the value-label band, and its height on the dimension chain.
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "hat_layout.h"

namespace {

struct Seg {
    double y1, p1, y2, p2;
    int xa, xb, ya, yb;
};

HatPiece piece(std::initializer_list<std::pair<int, int>> corners) {
    HatPiece p;
    for (const auto& c : corners) p.x[p.n] = c.first, p.y[p.n] = c.second, ++p.n;
    return p;
}

HatPiece outline(const Seg& s, int B) { return piece({{s.xa, B}, {s.xa, s.ya}, {s.xb, s.yb}, {s.xb, B}}); }

// A load number centred on (x, y), held with the piece it numbers: where it
// can be read is known only when the whole drawing is drawn.
void add_number(HatSegState& st, int x, int y, int d, const HatPiece& p) {
    char t[16];
    rep_snprintf(t, sizeof t, "%d", st.no++);
    const int n = static_cast<int>(std::strlen(t));
    const int q = (d * n * HAT_CS2 / 2) / 2;
    st.numbers.push_back({x + 25, y + q, t, p});
}

// The pieces follow the diagonal: from the lower base corner to the upper
// top corner when the pressure grows downward, else from the upper base
// corner to the lower top corner. Without a diagonal the lower piece is
// the whole outline.
void put_numbers(const Seg& s, bool flat, int B, int d, HatSegState& st) {
    const double a1 = std::fabs(s.p1), a2 = std::fabs(s.p2);
    if (flat) {
        add_number(st, (s.xa + s.xb) / 2, (s.ya + B) / 2, d, outline(s, B));
        return;
    }
    const bool diagonal = a1 >= HAT_EPS;
    if (diagonal) {
        if (a2 > a1)
            add_number(st, (2 * s.xa + s.xb) / 3, (2 * B + s.ya) / 3, d, piece({{s.xa, B}, {s.xa, s.ya}, {s.xb, B}}));
        else
            add_number(st, (2 * s.xa + s.xb) / 3, (B + s.ya + s.yb) / 3, d,
                       piece({{s.xa, B}, {s.xa, s.ya}, {s.xb, s.yb}}));
    }
    if (a2 > a1)
        add_number(st, (s.xa + 2 * s.xb) / 3, (s.ya + s.yb + B) / 3, d,
                   diagonal ? piece({{s.xa, s.ya}, {s.xb, s.yb}, {s.xb, B}}) : outline(s, B));
    else
        add_number(st, (s.xa + 2 * s.xb) / 3, (2 * B + s.yb) / 3, d,
                   diagonal ? piece({{s.xa, B}, {s.xb, s.yb}, {s.xb, B}}) : outline(s, B));
}

// The value labels of segment j: its start value (first labelled segment)
// or the start value of a jump, and its end value.
void put_labels(const Report& rp, FILE* fp, const Hp& list, int j, const Seg& s, bool start, int B, int k,
                int side, const HatSegRules& rules, HatSegState& st) {
    const int d = hat_dir(side);
    const int E = side == 0 ? rp.hat_pos[1] : rp.hat_pos[8];
    if (start) {
        if (std::fabs(s.p1) > HAT_EPS) {
            pzk_l(fp, s.xa, s.ya + 30 * d, s.xa, E + 510 * d, 0, 1);
            if (side == 0)
                put_hat_value(rp, fp, s.xa + rules.start_dx, E + 480, s.p1, k);
            else
                put_hat_value(rp, fp, s.xa + rules.start_dx, s.ya + 30 * d - 30, s.p1, k);
        }
        st.lead_x = s.xa, st.lead_y0 = s.ya + 30 * d, st.lead_y1 = E + 510 * d;
        st.last = s.xa;
        st.first_label = true;
    } else if (j > 0 && std::fabs(s.p1 - list.p[2 * j - 1]) > HAT_EPS) {
        // A jump at the segment's top: its start value just below the
        // upper segment's end label.
        if (std::fabs(s.p1) > HAT_EPS) {
            const int y = side == 0 ? st.lead_y1 - 30 : st.lead_y0 - 30;
            put_hat_value(rp, fp, st.lead_x + 72, y, s.p1, k);
        }
        st.last = st.lead_x + 72;
    }
    if (std::fabs(s.p2) > HAT_EPS) {
        int S = s.yb + 30 * d;
        // Beyond the larger start value of the next segment, so that the
        // leader does not cross the diagram.
        if (j + 1 < list.n && std::fabs(list.p[2 * j + 2]) > std::fabs(s.p2))
            S = hat_sheet_p(rp, B, list.p[2 * j + 2], side) + 30 * d;
        const int xj = s.xb - st.last < HAT_LABEL_GAP ? st.last + HAT_LABEL_GAP : s.xb;
        pzk_l(fp, s.xb, S, s.xb, E, 0, 1);
        pzk_l(fp, s.xb, E, xj, E + 30 * d, 0, 1);
        pzk_l(fp, xj, E + 30 * d, xj, E + 510 * d, 0, 1);
        put_hat_value(rp, fp, xj - 12, side == 0 ? E + 480 : E - 60, s.p2, k);
        st.lead_x = xj, st.lead_y0 = S, st.lead_y1 = E + 510 * d;
        st.last = xj;
    }
}

}  // namespace

void draw_hat_segs(const Report& rp, FILE* fp, const Hp& list, int B, int k, int side, const HatSegRules& rules,
                   HatSegState& st) {
    const int d = hat_dir(side);
    const int n = list.n < SIK_SEG_MAX ? list.n : SIK_SEG_MAX;
    for (int j = 0; j < n; ++j) {
        Seg s{list.y[2 * j], list.p[2 * j], list.y[2 * j + 1], list.p[2 * j + 1], 0, 0, 0, 0};
        s.xa = hat_sheet_x(rp, s.y1), s.xb = hat_sheet_x(rp, s.y2);
        s.ya = hat_sheet_p(rp, B, s.p1, side), s.yb = hat_sheet_p(rp, B, s.p2, side);
        const int t = rules.line_type(rp, s.y1, s.y2, k);
        pzk_l(fp, s.xa, B, s.xa, s.ya, t, 1);
        pzk_l(fp, s.xa, s.ya, s.xb, s.yb, t, 1);
        pzk_l(fp, s.xb, s.yb, s.xb, B, t, 1);
        pzk_l(fp, s.xb, B, s.xa, B, t, 1);
        st.outlines.push_back(outline(s, B));
        const bool flat = list.flat[j] != 0;
        if (k == 0 && rules.numbered(rp, s.y1, s.y2)) {
            if (!flat && std::fabs(s.p1) >= HAT_EPS) {
                if (std::fabs(s.p2) > std::fabs(s.p1))
                    pzk_l(fp, s.xb, B, s.xa, s.ya, 1, 1);
                else
                    pzk_l(fp, s.xa, B, s.xb, s.yb, 1, 1);
            }
            put_numbers(s, flat, B, d, st);
        }
        if (k == 0 || rules.labelled(rp, s.y1, s.y2)) {
            const bool start = k == 0 ? j == 0 : !st.first_label;
            put_labels(rp, fp, list, j, s, start, B, k, side, rules, st);
        }
        draw_hat_dim(rp, fp, s.y1, s.y2, B, side, st.f, j == 0);
    }
}
