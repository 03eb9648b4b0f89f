// The checks of one case for the sheet-pile structures: the vertical checks
// only, with the pile's outer diameter.
#include <cstdio>

#include "kfk.h"

void put_kfk_case_ws(const Report& rp, FILE* fp, int c) {
    for (int r = 0; r < rp.kui_hon; ++r) {
        if (r == 0) put_kfk_heading(rp, fp, c);
        put_kfk_vertical(rp, fp, c, r, false);
    }
}
