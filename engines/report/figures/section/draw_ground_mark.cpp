// The ground symbol: nine hatch strokes in three groups and three sloped
// lines between each pair of groups, drawn along a line through (x, y).
#include <cmath>
#include <cstdio>

#include "report.h"

namespace {

struct Seg {
    double x1, y1, x2, y2;
};

// The fifteen lines before turning, hatching on the side of +y.
int ground_lines(int x, int y, Seg out[15]) {
    int n = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double xs = x + 100 * i + 20 * j;
            out[n++] = {xs, static_cast<double>(y), xs - 20, static_cast<double>(y + 50)};
        }
    const double phi = std::atan(0.4);
    const double d = 60.0 * std::sin(phi);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            out[n++] = {static_cast<double>(pzk_trunc(x + 100 * i + 40 - 10 * j * std::sin(phi))),
                        static_cast<double>(pzk_trunc(y + 10 * j * std::cos(phi))),
                        static_cast<double>(pzk_trunc(x + 100 * i + 100 - (10 * j + d) * std::sin(phi))),
                        static_cast<double>(pzk_trunc(y + (10 * j + d) * std::cos(phi)))};
        }
    return n;
}

// Each point turned about (x, y) by the angle, then, when `quarter`, a
// quarter turn more.
void put_turned(FILE* fp, int x, int y, double angle, bool quarter) {
    Seg segs[15];
    const int n = ground_lines(x, y, segs);
    const double c = std::cos(angle), s = std::sin(angle);
    auto turn = [&](double px, double py, int& ox, int& oy) {
        double ux, uy;
        trans_pt(px, py, x, y, c, s, 1.0, x, y, ux, uy);
        if (quarter) trans_pt(ux, uy, x, y, 0.0, 1.0, 1.0, x, y, ux, uy);
        ox = pzk_trunc(ux);
        oy = pzk_trunc(uy);
    };
    for (int i = 0; i < n; ++i) {
        int ax, ay, bx, by;
        turn(segs[i].x1, segs[i].y1, ax, ay);
        turn(segs[i].x2, segs[i].y2, bx, by);
        pzk_l(fp, ax, ay, bx, by, 0, 2);
    }
}

}  // namespace

void draw_ground_mark(FILE* fp, int x, int y, double angle) { put_turned(fp, x, y, angle, true); }

void draw_ground_mark2(FILE* fp, int x, int y, double angle) { put_turned(fp, x, y, angle, false); }
