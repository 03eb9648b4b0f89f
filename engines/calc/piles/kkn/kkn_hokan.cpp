#include <cmath>

#include "cwdk.h"
#include "kkn.h"

double kkn_hokan(double y_B, double x, double x_B, double dy, double dx) {
    // Both rows the same: the load lies at or below the last row of the table.
    if (std::fabs(dx) < 1e-12) err_stop("標準曲線の荷重の範囲外です");
    return rnd_keta(y_B + (x - x_B) * dy / dx, 3);
}
