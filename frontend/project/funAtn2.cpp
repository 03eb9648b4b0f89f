#include <cmath>

#include "CalTool.h"

namespace CalTool {

double funAtn2(double x, double y, Frontend_hooks& ui) {
    // The drawing code has always used this value of pi here.
    const double pi = 3.14159265358979;
    if (std::fabs(x) <= 0.001 && std::fabs(y) <= 0.001) {
        ui.message_box("in Function funAtn2 データが不正か座標が近すぎます", App_title,
                       Frontend_hooks::Icon::exclamation);
        return -100;
    }
    double r;
    if (std::fabs(y) > std::fabs(x)) {
        r = pi / 2 - std::atan(x / y);
        if (y < 0) r = r > 0 ? r - pi : r + pi;
    } else {
        r = std::atan(y / x);
        if (x < 0) r = r > 0 ? r - pi : r + pi;
    }
    return r;
}

}  // namespace CalTool
