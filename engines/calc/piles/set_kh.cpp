#include <cmath>
#include <cstdio>

#include "kui_elm.h"

// The lateral reaction of a batter pile is weaker when the pile leans away
// from the load (theta > 0) and stronger when it leans into it.
double set_kh(double theta, double K) {
    const double at = std::fabs(theta);
    if (!(at <= 30.0)) {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, "(set_kh) 杭の傾斜角が０から３０度の範囲にありません [%f]", at);
        err_stop(msg);
    }
    double f;
    if (theta >= 0.0) {
        if (theta <= 10.0) f = 1.0 - 0.026 * theta;
        else if (theta <= 20.0) f = 0.98 - 0.024 * theta;
        else f = 0.84 - 0.017 * theta;
    } else {
        if (at <= 10.0) f = 1.0 + 0.034 * at;
        else if (at <= 20.0) f = 0.95 + 0.039 * at;
        else f = 0.71 + 0.051 * at;
    }
    return K * f;
}
