// Ground symbol: the report figures' pattern of hatch strokes and sloped
// lines, built in symbol units about (x, y) and scaled to plot mm.
#include <cmath>

#include "report.h"

namespace {

constexpr double GROUND_MARK_SCALE = 0.042;  // plot mm per symbol unit

struct Ground {
    FILE* fp;
    double x, y, c, s;
    void point(double dx, double dy, double& px, double& py) const {
        double tx, ty;
        trans_pt(x + dx, y + dy, x, y, c, s, GROUND_MARK_SCALE, x, y, tx, ty);
        trans_pt(tx, ty, x, y, 0.0, 1.0, 1.0, x, y, px, py);
    }
    void line(double dx1, double dy1, double dx2, double dy2) const {
        double ax, ay, bx, by;
        point(dx1, dy1, ax, ay);
        point(dx2, dy2, bx, by);
        plt_dl(fp, ax, ay, bx, by, 0, 0, 1);
    }
};

}  // namespace

void put_plt_ground_mark(FILE* fp, double x, double y, double angle) {
    const Ground g{fp, x, y, std::cos(angle), std::sin(angle)};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double a = 100.0 * i + 20.0 * j;
            g.line(a, 0.0, a - 20.0, -50.0);
        }
    }
    const double phi = std::atan(0.4);
    const double d = 60.0 * std::sin(phi);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            g.line(100.0 * i + 40.0 - 10.0 * j * std::sin(phi), -10.0 * j * std::cos(phi),
                   100.0 * i + 100.0 - (10.0 * j + d) * std::sin(phi), -(10.0 * j + d) * std::cos(phi));
        }
    }
}
