/*
 * Walks the cumulative lengths down to x; a boundary belongs to the element above it.
 */
#include "kui_elm.h"

int kui_elm_at(const kui_elm& e, double x) {
    double end = 0.0;
    for (int i = 0; i < e.n && i < static_cast<int>(e.hh.size()); ++i) {
        end += e.hh[i];
        if (end >= x) return i;
    }
    return -1;
}
