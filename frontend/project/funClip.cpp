#include "CalTool.h"

namespace CalTool {
namespace {

bool outside(double x, double y, double xmin, double ymin, double xmax, double ymax) {
    return x > xmax || x < xmin || y > ymax || y < ymin;
}

}  // namespace

int16_t funClip(double& xa, double& ya, double& xb, double& yb, double xmin, double ymin, double xmax,
                double ymax) {
    const bool a_out = outside(xa, ya, xmin, ymin, xmax, ymax);
    const bool b_out = outside(xb, yb, xmin, ymin, xmax, ymax);
    if (!a_out && !b_out) return 0;

    // The sides in the order left, top, right, bottom.
    const double sides[4][4] = {{xmin, ymin, xmin, ymax},
                                {xmin, ymax, xmax, ymax},
                                {xmax, ymax, xmax, ymin},
                                {xmax, ymin, xmin, ymin}};
    double px[4], py[4];
    int n = 0;
    for (const auto& s : sides) {
        double x = 0, y = 0;
        if (funIntersect(xa, ya, xb, yb, s[0], s[1], s[2], s[3], x, y) == 0) {
            px[n] = x;
            py[n] = y;
            ++n;
        }
    }
    if (n == 0) return 1;
    if (n == 2) {
        xa = px[0], ya = py[0];
        xb = px[1], yb = py[1];
    } else if (n == 1) {
        if (a_out) {
            xa = px[0], ya = py[0];
        } else if (b_out) {
            xb = px[0], yb = py[0];
        }
    }
    // Three or four points: the segment passes through a corner shared by
    // two sides; it is left as it was.
    return 0;
}

}  // namespace CalTool
