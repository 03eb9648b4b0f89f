// The water-level symbol: a triangle standing on its tip at the level and
// three shortening strokes below it.
#include <cmath>
#include <cstdio>

#include "report.h"

void draw_level_mark(FILE* fp, int x, int y, double angle) {
    struct Seg {
        int x1, y1, x2, y2;
    };
    const Seg segs[6] = {
        {0, 0, -25, -50}, {-25, -50, 25, -50}, {25, -50, 0, 0},
        {-75, 10, 75, 10}, {-50, 20, 50, 20}, {-25, 30, 25, 30},
    };
    const double c = std::cos(angle), s = std::sin(angle);
    for (const Seg& g : segs) {
        double ax, ay, bx, by;
        trans_pt(x + g.x1, y + g.y1, x, y, c, s, 1.0, x, y, ax, ay);
        trans_pt(x + g.x2, y + g.y2, x, y, c, s, 1.0, x, y, bx, by);
        pzk_l(fp, pzk_trunc(ax), pzk_trunc(ay), pzk_trunc(bx), pzk_trunc(by), 0, 2);
    }
}
