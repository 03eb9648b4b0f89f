/*
 * Zeroes the ground coefficient and beta of an element above the ground.
 */
#include "kui_elm.h"

void kui_elm_dmy(int i, kui_elm& r) {
    r.kk[i] = 0.0;
    r.bt[i] = 0.0;
}
