/*
 * Extends mlkuielm's record with four H-section arrays of cap entries each.
 */
#include "kui_elm.h"

void mlkuielm2(kui_elm& r, int cap) {
    mlkuielm(r, cap);
    for (auto* v : {&r.h_h, &r.h_b, &r.h_tw, &r.h_tf}) mal_array(*v, cap, mal_text::mlkuielm);
}
