/*
 * Renumbers the first n points cyclically so that point a becomes point 0; with n = 4 and a = 1,
 * point 0 moves to 3.
 */
#include <vector>

#include "zhy.h"

void rot_zhy(int n, int a, zhy& xy) {
    if (n <= 0) return;
    const std::vector<double> x(xy.x.begin(), xy.x.begin() + n);
    const std::vector<double> y(xy.y.begin(), xy.y.begin() + n);
    for (int i = 0; i < n; ++i) {
        int k = (n + i - a) % n;
        xy.x[k] = x[i];
        xy.y[k] = y[i];
    }
}
