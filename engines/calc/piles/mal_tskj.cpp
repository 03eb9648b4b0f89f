/*
 * Sizes the three load arrays alike; a zero or negative m allocates nothing.
 */
#include "tskj.h"

void mal_tskj(tskj& t, int m) {
    const int size = mal_tskj_size(m);
    if (size == 0) return;
    mal_array(t.sw, size, mal_text::mal_tskj_sw);
    mal_array(t.x, size, mal_text::mal_tskj_x);
    mal_array(t.q, size, mal_text::mal_tskj_q);
}
