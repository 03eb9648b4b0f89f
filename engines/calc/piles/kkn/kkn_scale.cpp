/*
 * Works out the similarity law in logarithms, so powers become multiples.
 */
#include "cwdk.h"
#include "kkn.h"

double kkn_scale(double a, double b, double c) { return rnd_keta(a - b + 2.0 * c, 3); }

kkn_expo kkn_exponents(int type) {
    if (type == KKN_C) return {5, 6, 7, 8};
    return {7, 8, 9, 10};
}
