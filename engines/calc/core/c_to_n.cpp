/*
 * Converts cohesion to an N value: qu_x = 25 and c = 50 give 2.5.
 */
#include "cwdk.h"

double c_to_n(double c, double qu_x) {
    if (!(qu_x >= 0.001)) err_stop("(ERROR) qu=N/X の分母値が0.0のため粘着力からＮ値が計算できません。");
    return qu_x * 0.001 * 2.0 * c;  // qu = 2c
}
