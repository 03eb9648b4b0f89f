// Contents of the eccentricity figure after the outline: dimension lines from
// the origin to the resultant and to each pile row, the origin mark and the
// resultant with its parts.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "pile_pages.h"

namespace {

constexpr int CHR = 60;          // character size
constexpr int PLAIN_MAX = 150;   // a dimension this short gets no arrow heads
constexpr int HEAD_LEN = 50, HEAD_W = 30;

// Text in the dimension lines' own command form (angle written as "0").
void dim_text(FILE* fp, int x, int y, const char* text) {
    rep_printf(fp, "K %4d %4d %4d %4d 0 2\n", x, y, CHR, CHR);
    rep_printf(fp, "%s\n", text);
}

// A label's clearance from a line beside it.
constexpr int GAP = 15;

// Whether a vertical line at one of `xs` runs through the text from x1 to x2.
bool crossed(const std::vector<int>& xs, int x1, int x2) {
    for (int x : xs)
        if (x > x1 - GAP && x < x2 + GAP) return true;
    return false;
}

// One dimension line at height y from xs to xe with its label and its
// extension line; returns the lower end of the extension line. The label
// stands in the middle of the line, or, where the extension line of a lower
// dimension (at one of `lower`) would run through it, at the line's start,
// at its end or beyond its end, whichever is clear.
int draw_dim(const Report& rp, FILE* fp, int xe, int y, const char* label, const std::vector<int>& lower) {
    const int xs = rp.zm_x0;
    const int len = std::abs(xe - xs);
    if (len <= PLAIN_MAX) {
        pzk_l(fp, xs, y, xe, y, 0, 2);
    } else {
        pzk_y(fp, xs, y, xe, y, HEAD_LEN, HEAD_W, 2);
    }
    const int w = static_cast<int>(std::strlen(label)) * CHR / 2;
    const int lo = std::min(xs, xe), hi = std::max(xs, xe);
    int tx = xs + (len - w) / 2;
    for (int x : {tx, lo + GAP, hi - GAP - w, hi + GAP}) {
        if (!crossed(lower, x, x + w)) {
            tx = x;
            break;
        }
    }
    dim_text(fp, tx, y - pzk_trunc(0.2 * CHR), label);
    const int y_end = y + pzk_trunc(0.3 * CHR);
    pzk_l(fp, xe, rp.zm_y0 + 10, xe, y_end, 0, 2);
    return y_end;
}

void draw_origin(const Report& rp, FILE* fp) {
    const int xo = rp.zm_x0 - 2 * CHR;
    const int yo = rp.zm_y0 + CHR;
    pzk_y(fp, xo, yo, rp.zm_x0 - 10, rp.zm_y0 + 10, HEAD_LEN, HEAD_W, 1);
    const int xl = xo - 7 * CHR / 2;
    pzk_l(fp, xo, yo, xl, yo, 0, 2);
    pzk_k(fp, xl + CHR / 2, yo - pzk_trunc(0.2 * CHR), CHR, CHR, 0, 2, "原 点");
}

// The side of the resultant follows the sign of khs.h as the result file
// gives it. Both methods give a wave-crest case the same sign there (only the
// reaction page of the frame calculation flips it for print), so the same
// load leans the same way in the figures of both methods.
double resultant_h(const Khs& k) { return k.h; }

// The resultant at its point on the base, with its parts, each arrow drawn
// from the sign of its value: V downward when positive (the weight), upward
// when negative (an uplift that outweighs it, SAMPLE's -1226.1); H to the
// side its sign gives. A downward resultant comes down onto its point from
// the side H comes from; an upward one leaves its point towards the side
// H goes to. A part of zero is not drawn.
void draw_resultant(const Report& rp, FILE* fp, const Kuh& h, double hp) {
    const int xr = rp.zm_x0 + pzk_trunc(rp.zm_scale * h.x);
    const int right = rp.zm_x0 + pzk_trunc((rp.zm_xmax - rp.zm_xmin) * rp.zm_scale);
    const bool up = h.v < 0.0;
    const bool to_right = hp < 0.0;
    // The side the arrows stand on: where H comes from for a downward
    // resultant, where it goes to for an upward one.
    const bool left_side = to_right != up;
    const int xa = ((left_side ? rp.zm_x0 : right) + xr) / 2;
    const int yt = rp.zm_y0 - pzk_trunc((rp.zm_ymax - rp.zm_ymin) * rp.zm_scale);
    const bool has_h = hp != 0.0, has_v = h.v != 0.0;
    if (!has_v) {
        // No vertical part: the resultant is H alone.
        if (has_h) pzk_y(fp, xa, yt, xr, yt, HEAD_LEN, HEAD_W, 1);
    } else if (!up) {
        // Tails at the top beside the point, heads at the point and below.
        pzk_y(fp, has_h ? xa : xr, yt, xr, rp.zm_y0, HEAD_LEN, HEAD_W, 1);
        if (has_h) pzk_y(fp, xa, yt, xa, rp.zm_y0, HEAD_LEN, HEAD_W, 1);
        if (has_h) pzk_y(fp, xa, yt, xr, yt, HEAD_LEN, HEAD_W, 1);
    } else {
        // Tails at the point, heads up and to the side H goes to.
        pzk_y(fp, xr, rp.zm_y0, has_h ? xa : xr, yt, HEAD_LEN, HEAD_W, 1);
        if (has_h) pzk_y(fp, xr, rp.zm_y0, xr, yt, HEAD_LEN, HEAD_W, 1);
        if (has_h) pzk_y(fp, xr, yt, xa, yt, HEAD_LEN, HEAD_W, 1);
    }
    if (!has_h && !has_v) return;
    // V beside its vertical arrow, clear of its line, on the outer side;
    // H over the horizontal one.
    const int xv = has_h ? (up ? xr : xa) : xr;
    const bool v_left = has_h ? (xv < (up ? xa : xr)) : false;
    if (has_v) pzk_k(fp, v_left ? xv - CHR / 2 - GAP : xv + GAP, (yt + rp.zm_y0) / 2 + CHR / 2, CHR, CHR, 0, 2, "V");
    if (has_h) pzk_k(fp, (xa + xr) / 2 - CHR / 2, yt - pzk_trunc(0.2 * CHR), CHR, CHR, 0, 2, "H");
}

}  // namespace

void draw_kgr(const Report& rp, FILE* fp, int kcase) {
    const Kuh& h = case_kuh(rp, kcase);
    const int rows = pile_rows(rp);
    int y_end = rp.zm_y0 + 10;
    std::vector<int> ends;
    for (int k = 0; k <= rows; ++k) ends.push_back(rp.zm_x0 + pzk_trunc(rp.zm_scale * (k == 0 ? h.x : list_at(h.ll, k - 1))));
    for (int k = 0; k <= rows; ++k) {
        const double d = k == 0 ? h.x : list_at(h.ll, k - 1);
        char label[40];
        if (k == 0) {
            rep_snprintf(label, sizeof label, "x=%6.3f", h.x);
        } else {
            rep_snprintf(label, sizeof label, "L%1d=%6.3f", k, d);
        }
        const int xe = rp.zm_x0 + pzk_trunc(rp.zm_scale * d);
        const int y = rp.zm_y0 + pzk_trunc(CHR * 1.5 * (k + 1)) + 10;
        y_end = draw_dim(rp, fp, xe, y, label, std::vector<int>(ends.begin() + k + 1, ends.end()));
    }
    pzk_l(fp, rp.zm_x0, rp.zm_y0 + 10, rp.zm_x0, y_end, 0, 2);
    draw_origin(rp, fp);
    const double hp = kcase < static_cast<int>(rp.khs.size()) ? resultant_h(rp.khs[kcase]) : 0.0;
    draw_resultant(rp, fp, h, hp);
}
