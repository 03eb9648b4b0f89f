/*
 * Sums the corroded pile's weight element by element from the head, with w0 taken off below s_w.
 */
#include "kui_ru_kit.h"

double ru_jiju1(const gaibu& g, const kui_elm& elm, double s_w) {
    const double dry = RU_W_STEEL;
    const double wet = RU_W_STEEL - g.w0;
    double w = 0.0;
    double s = 0.0;
    for (int i = 0; i < elm.n; ++i) {
        const double li = elm.hh[i];
        const double ai = elm.a[i];
        if (s + li <= s_w) {
            w += dry * ai * li;
        } else if (s <= s_w) {
            // The water line cuts the element.
            w += dry * ai * (s_w - s) + wet * ai * (li - (s_w - s));
        } else {
            w += wet * ai * li;
        }
        s += li;
    }
    return w;
}
