/*
 * Sizes a ring's index array for count entries and marks the ring empty.
 */
#include "cwdk.h"
#include "zhy.h"

void mal_poi(poi& r, int count) {
    mal_array(r.p_int, count, mal_text::mal_poi);
    r.n = 0;
}
