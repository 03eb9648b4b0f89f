// Water-level symbol: a triangle whose tip touches the level and three
// strokes below it.
#include <cmath>

#include "report.h"

namespace {

struct Mark {
    FILE* fp;
    double x, y, c, s;
    void line(double x1, double y1, double x2, double y2) const {
        double ax, ay, bx, by;
        trans_pt(x1, y1, x, y, c, s, 1.0, x, y, ax, ay);
        trans_pt(x2, y2, x, y, c, s, 1.0, x, y, bx, by);
        plt_dl(fp, ax, ay, bx, by, 0, 0, 1);
    }
};

}  // namespace

void put_plt_level_mark(const Report& rp, FILE* fp, double x, double y, double angle) {
    const double cs = rp.plt_csize;
    const Mark m{fp, x, y, std::cos(angle), std::sin(angle)};
    m.line(x, y, x - 0.4 * cs, y + 0.6 * cs);
    m.line(x - 0.4 * cs, y + 0.6 * cs, x + 0.4 * cs, y + 0.6 * cs);
    m.line(x + 0.4 * cs, y + 0.6 * cs, x, y);
    // The offsets below the level are mm whatever the character size.
    m.line(x - 0.6 * cs, y - 0.5, x + 0.6 * cs, y - 0.5);
    m.line(x - 0.4 * cs, y - 1.0, x + 0.4 * cs, y - 1.0);
    m.line(x - 0.2 * cs, y - 1.5, x + 0.2 * cs, y - 1.5);
}
