/*
 * Sizes both coordinate arrays alike and starts with no points in use.
 */
#include "cwdk.h"
#include "zhy.h"

void mal_zhy(zhy& r, int count) {
    mal_array(r.x, count, mal_text::mal_zhy);
    mal_array(r.y, count, mal_text::mal_zhy);
    r.n = 0;
}
