/*
 * Prepares a pile element table with eight equally long arrays and a zeroed head.
 */
#include "kui_elm.h"

namespace {

void clear_head(kui_elm& r) {
    r.n = r.sentan = r.jiban_no = 0;
    r.tosyutu = r.zentyo = r.kui_a = r.min_d = 0.0;
}

}  // namespace

void mlkuielm(kui_elm& r, int cap) {
    for (auto* v : {&r.e, &r.d, &r.t, &r.a, &r.ii, &r.hh, &r.kk, &r.bt}) {
        mal_array(*v, cap, mal_text::mlkuielm);
    }
    // Swapping with an empty vector also releases the memory, which clear() would keep.
    for (auto* v : {&r.h_h, &r.h_b, &r.h_tw, &r.h_tf}) std::vector<double>().swap(*v);
    clear_head(r);
}
