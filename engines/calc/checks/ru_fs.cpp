/*
 * Safety factor by case; pull (hiki nonzero) takes the larger one.
 */
#include "kui_ru_kit.h"

double ru_fs(int sw, int hiki) {
    if (sw == 0) return hiki ? 3.0 : 2.5;
    return hiki ? 2.5 : 1.5;
}
