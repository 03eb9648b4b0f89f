#include <cmath>
#include <limits>

#include "jijyu.h"

namespace {

// Level and plumb tolerance of the division.
constexpr double E = 0.00001;

enum Side { PLUMB, OUTWARD, INWARD };
enum Ends { LEVEL, P_LOWER, P_HIGHER };

// One step on the reduced ring R around its top vertex C: P before C, N and
// M after it, PP before P. Positions are R's; a new point goes into wi (and a
// second one into wj), and the positions of R's vertices in that ring follow
// from the position it was inserted after.
struct Step {
    zhy& xy;
    const poi& R;
    poi& wi;
    poi& wj;
    snkk_skk& pieces;
    poi& rest;
    int n;
    int c;
    int last_v = 0;  // R position the new point of wi follows

    int pos(int k) const { return ((c + k) % n + n) % n; }
    int pt(int k) const { return R.p_int[pos(k)]; }
    double x(int id) const { return xy.x[id]; }
    double y(int id) const { return xy.y[id]; }

    // Position in wi of R position p.
    int in_wi(int p) const { return ((p - last_v - 1) % n + n) % n + 1; }

    int new_point(int v, double px, double py) {
        last_v = v;
        return ins_zhy(xy, R, wi, px, py, v);
    }
    int point(double px, double py) { return set_xy(xy, px, py); }
    void rect(int a, int b, int cc, int d) { mov_snkk4(pieces, a, b, cc, d); }
    void tri(int a, int b, int cc) { mov_snkk(pieces, a, b, cc, 0); }
    void rest_R(int ps, int pe) { del_poi(ps, pe, R, rest); }
    void rest_wi(int ps, int pe) { del_poi(ps, pe, wi, rest); }
    void rest_is_wi() {
        rest.p_int = wi.p_int;
        rest.n = wi.n;
    }

    // Results 1 and 2 of the level-cut test (snkk_trr): the ring is not cut
    // at the level of the vertex across the top, only the triangle of the
    // outward side is cut off, down to the level of the side's lower vertex.
    // Where the new point enters the work ring and which part of it is the
    // rest follow from the result (at 2 the whole work ring is the rest).
    // The right side N-M: the point stands below N at M's height.
    void outward_right_alone(int t) {
        const int N = pt(1), M = pt(2);
        const int q = new_point(pos(t == 1 ? 2 : 1), x(N), y(M));
        tri(q, N, M);
        if (t == 1) {
            rest_wi(in_wi(pos(1)), 0);
        } else {
            rest_is_wi();
        }
    }
    // The left side P-C: the point stands below C at P's height.
    void outward_left_alone(int t) {
        const int P = pt(-1), C = pt(0);
        const int q = new_point(pos(t == 1 ? -2 : -1), x(C), y(P));
        tri(P, C, q);
        if (t == 1) {
            rest_wi(0, in_wi(pos(0)));
        } else {
            rest_is_wi();
        }
    }

    // A side that leans inward under the top edge C-N, when the test leaves
    // the level cut: only its triangle up to the top edge is cut off, the new
    // point on the top edge above the side's lower vertex.
    // The left side P-C: the point above P.
    void inward_left_alone() {
        const int P = pt(-1), C = pt(0);
        const int q = new_point(pos(0), x(P), y(C));
        tri(P, C, q);
        rest_wi(in_wi(pos(-1)), 0);
    }
    // The right side N-M: the point above M.
    void inward_right_alone() {
        const int C = pt(0), N = pt(1), M = pt(2);
        const int q = new_point(pos(0), x(M), y(C));
        tri(M, q, N);
        rest_wi(0, in_wi(pos(2)));
    }
};

// x of the line through a and b at height h; not a number for a level line
// (the division's checks then stop the run).
double line_x(const zhy& xy, int a, int b, double h) {
    const double dy = xy.y[b] - xy.y[a];
    if (dy == 0.0) return std::numeric_limits<double>::quiet_NaN();
    return xy.x[a] + (h - xy.y[a]) * (xy.x[b] - xy.x[a]) / dy;
}

void case_a(Step& s) {
    const int pP = s.pos(-1), pC = s.pos(0), pN = s.pos(1);
    const int P = s.pt(-1), C = s.pt(0), N = s.pt(1);
    const bool pc_plumb = std::fabs(s.x(C) - s.x(P)) < E;
    const bool cn_plumb = std::fabs(s.x(N) - s.x(C)) < E;
    if (!pc_plumb && !cn_plumb) {
        s.tri(P, C, N);
        s.rest_R(pP, pN);
    } else if (!pc_plumb) {
        const int q = s.new_point(pC, s.x(C), s.y(P));
        s.tri(P, C, q);
        s.rest_wi(s.in_wi(pP), 0);
    } else if (s.n > 3) {
        const int q = s.new_point(pP, s.x(C), s.y(N));
        s.tri(q, C, N);
        s.rest_wi(0, s.in_wi(pN));
    } else {
        s.tri(P, C, N);
        s.rest_R(pP, pN);
    }
}

void case_b(Step& s) {
    const int pP = s.pos(-1), pC = s.pos(0), pN = s.pos(1), pM = s.pos(2);
    const int P = s.pt(-1), C = s.pt(0), N = s.pt(1), M = s.pt(2);
    const double xP = s.x(P), yP = s.y(P), xC = s.x(C), yC = s.y(C);
    const double xN = s.x(N), xM = s.x(M), yM = s.y(M);

    const Side left = std::fabs(xC - xP) < E ? PLUMB : (xP < xC ? OUTWARD : INWARD);
    const Side right = std::fabs(xN - xM) < E ? PLUMB : (xM > xN ? OUTWARD : INWARD);
    const Ends ends = std::fabs(yP - yM) < E ? LEVEL : (yP < yM ? P_LOWER : P_HIGHER);
    auto XL = [&](double h) { return line_x(s.xy, C, P, h); };
    auto XR = [&](double h) { return line_x(s.xy, N, M, h); };
    auto trr = [&](int i1, int i2, int dir, int second) {
        return snkk_trr(s.xy, s.R, i1, i2, dir, second);
    };

    if (left == PLUMB && right == PLUMB) {
        if (ends == LEVEL) {
            s.rect(P, C, N, M);
            s.rest_R(pP, pM);
        } else if (ends == P_LOWER) {
            const int q = s.new_point(pP, xC, yM);
            s.rect(q, C, N, M);
            s.rest_wi(0, s.in_wi(pM));
        } else {
            const int q = s.new_point(pN, xN, yP);
            s.rect(P, C, N, q);
            s.rest_wi(s.in_wi(pP), 0);
        }
    } else if (left == PLUMB && right == OUTWARD) {
        if (ends == LEVEL) {
            const int p = s.point(xN, yM);
            s.rect(P, C, N, p);
            s.tri(p, N, M);
            s.rest_R(pP, pM);
        } else if (ends == P_LOWER) {
            const int q = s.new_point(pP, xC, yM);
            const int p = s.point(xN, yM);
            s.rect(q, C, N, p);
            s.tri(p, N, M);
            s.rest_wi(0, s.in_wi(pM));
        } else {
            const int t = trr(pP, pN, SNKK_BACKWARD, 1);
            if (t == 0) {
                const int q = s.new_point(pN, XR(yP), yP);
                const int p = s.point(xN, yP);
                s.rect(P, C, N, p);
                s.tri(p, N, q);
                s.rest_wi(s.in_wi(pP), 0);
            } else {
                s.outward_right_alone(t);
            }
        }
    } else if (left == PLUMB && right == INWARD) {
        if (ends == LEVEL && std::fabs(xP - xM) >= E) {
            const int q = s.new_point(pP, xN, yM);
            s.rect(P, C, N, q);
            s.tri(q, N, M);
            s.rest_wi(0, s.in_wi(pM));
        } else if (ends == LEVEL) {
            s.tri(P, C, N);
            s.rest_R(pP, pM);
        } else if (ends == P_LOWER) {
            // Two new points: q1 on the left side, then q2 on the top edge of
            // the ring that holds q1 (C follows q1 there).
            const int q1 = s.new_point(pP, xC, yM);
            const int m1 = s.in_wi(pM);
            const int n1 = s.wi.n;
            const int v2 = s.in_wi(pC);
            const int q2 = ins_zhy(s.xy, s.wi, s.wj, xM, yC, v2);
            auto in_wj = [&](int p) { return ((p - v2 - 1) % n1 + n1) % n1 + 1; };
            s.rect(q1, C, q2, M);
            s.tri(M, q2, N);
            del_poi(in_wj(0), in_wj(m1), s.wj, s.rest);
        } else {
            const int t = trr(pP, pN, SNKK_BACKWARD, 0);
            if (t == 0) {
                const double xq = XR(yP);
                const int q = s.new_point(pN, xq, yP);
                const int p = s.point(xq, yC);
                s.rect(P, C, p, q);
                s.tri(q, p, N);
                s.rest_wi(s.in_wi(pP), 0);
            } else {
                s.inward_right_alone();
            }
        }
    } else if (left == OUTWARD && right == PLUMB) {
        if (ends == LEVEL) {
            const int p = s.point(xC, yM);
            s.rect(p, C, N, M);
            s.tri(P, C, p);
            s.rest_R(pP, pM);
        } else if (ends == P_LOWER) {
            const int t = trr(pC, pM, SNKK_FORWARD, 1);
            if (t == 0) {
                const int q = s.new_point(pP, XL(yM), yM);
                const int p = s.point(xC, yM);
                s.rect(p, C, N, M);
                s.tri(q, C, p);
                s.rest_wi(0, s.in_wi(pM));
            } else {
                s.outward_left_alone(t);
            }
        } else {
            const int q = s.new_point(pN, xN, yP);
            const int p = s.point(xC, yP);
            s.rect(p, C, N, q);
            s.tri(P, C, p);
            s.rest_wi(s.in_wi(pP), 0);
        }
    } else if (left == OUTWARD && right == OUTWARD) {
        if (ends == LEVEL) {
            const int p1 = s.point(xC, yM);
            const int p2 = s.point(xN, yM);
            s.rect(p1, C, N, p2);
            s.tri(P, C, p1);
            s.tri(p2, N, M);
            s.rest_R(pP, pM);
        } else if (ends == P_LOWER) {
            const int t = trr(pC, pM, SNKK_FORWARD, 1);
            if (t == 0) {
                const int q = s.new_point(pP, XL(yM), yM);
                const int p1 = s.point(xN, yM);
                const int p2 = s.point(xC, yM);
                s.rect(p2, C, N, p1);
                s.tri(q, C, p2);
                s.tri(p1, N, M);
                s.rest_wi(0, s.in_wi(pM));
            } else {
                s.outward_left_alone(t);
            }
        } else {
            const int t = trr(pP, pN, SNKK_BACKWARD, 1);
            if (t == 0) {
                const int q = s.new_point(pN, XR(yP), yP);
                const int p1 = s.point(xN, yP);
                const int p2 = s.point(xC, yP);
                s.rect(p2, C, N, p1);
                s.tri(P, C, p2);
                s.tri(p1, N, q);
                s.rest_wi(s.in_wi(pP), 0);
            } else {
                s.outward_right_alone(t);
            }
        }
    } else if (left == OUTWARD && right == INWARD) {
        if (ends == LEVEL && xC < xM) {
            const int p1 = s.point(xC, yP);
            const int p2 = s.point(xM, yC);
            s.rect(p1, C, p2, M);
            s.tri(P, C, p1);
            s.tri(M, p2, N);
        } else {
            s.tri(P, C, N);
            s.tri(P, N, M);
        }
        s.rest_R(pP, pM);
    } else if (left == INWARD && right == PLUMB) {
        if (ends == LEVEL) {
            const int p = s.point(xP, yC);
            if (std::fabs(xP - xM) > E) s.rect(P, p, N, M);
            s.tri(P, C, p);
            s.rest_R(pP, pM);
        } else if (ends == P_LOWER) {
            const int t = trr(pP, pN, SNKK_FORWARD, 0);
            if (t == 0) {
                const double xq = XL(yM);
                const int q = s.new_point(pP, xq, yM);
                const int p = s.point(xq, yC);
                s.rect(q, p, N, M);
                s.tri(q, C, p);
                s.rest_wi(0, s.in_wi(pM));
            } else {
                s.inward_left_alone();
            }
        } else {
            const int q = s.new_point(pN, xN, yP);
            const int p = s.point(xP, yC);
            s.rect(P, p, N, q);
            s.tri(P, C, p);
            s.rest_wi(s.in_wi(pP), 0);
        }
    } else if (left == INWARD && right == OUTWARD) {
        if (ends == LEVEL && xP < xN) {
            const int p1 = s.point(xN, yM);
            const int p2 = s.point(xP, yC);
            s.rect(P, p2, N, p1);
            s.tri(P, C, p2);
            s.tri(p1, N, M);
        } else {
            s.tri(P, C, N);
            s.tri(P, N, M);
        }
        s.rest_R(pP, pM);
    } else {  // inward, inward
        if (ends == LEVEL) {
            const int p1 = s.point(xP, yC);
            const int p2 = s.point(xM, yC);
            s.rect(P, p1, p2, M);
            s.tri(P, C, p1);
            s.tri(M, p2, N);
            s.rest_R(pP, pM);
        } else if (ends == P_HIGHER) {
            const int t = trr(pP, pM, SNKK_FORWARD, 1);
            if (t == 0) {
                const double xq = XL(yM);
                const int q = s.new_point(pP, xq, yM);
                const int p1 = s.point(xq, yC);
                const int p2 = s.point(xM, yC);
                s.rect(q, p1, p2, M);
                s.tri(q, C, p1);
                s.tri(M, p2, N);
                s.rest_wi(0, s.in_wi(pM));
            } else {
                s.inward_left_alone();
            }
        } else {
            const int t = trr(pP, pM, SNKK_BACKWARD, 0);
            if (t == 0) {
                const double xq = XR(yP);
                const int q = s.new_point(pN, xq, yP);
                const int p1 = s.point(xq, yC);
                const int p2 = s.point(xP, yC);
                s.rect(P, p2, p1, q);
                s.tri(P, C, p2);
                s.tri(q, p1, N);
                s.rest_wi(s.in_wi(pP), 0);
            } else {
                s.inward_right_alone();
            }
        }
    }
}

}  // namespace

int s_bun_snkk(zhy& xy, const poi& ring, poi& reduced, poi& wi, poi& wj, snkk_skk& pieces,
               poi& rest) {
    const int top = get_pi(xy, ring, reduced);
    if (reduced.n < 3) {
        // Nothing of area is left: the division ends.
        rest.n = 0;
        return -1;
    }
    Step s{xy, reduced, wi, wj, pieces, rest, reduced.n, top};
    const int C = s.pt(0);
    const int N = s.pt(1);
    if (std::fabs(xy.y[C] - xy.y[N]) < E) {
        case_b(s);
    } else {
        case_a(s);
    }
    return C;
}
