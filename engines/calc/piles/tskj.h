// Member-load list of a pile (or of the curtain plate): distributed loads by
// kind along the pile axis, as the load builders leave them and the
// protruding-part and frame analyses consume them.
#pragma once

#include <vector>

#include "cwdk.h"
#include "kajyu.h"

// Load kinds: 1 axial linear, 2 transverse linear, 3 distributed moment,
// 4 axial and 5 transverse by the square-root law (q[i] = coefficient C and
// offset y0: intensity C sqrt(s + y0) at s from the load's start).
struct tskj {
    int n = 0;                // loads in use
    std::vector<int> sw;      // kind of each load
    std::vector<kj_pair> x;   // start and end position (m)
    std::vector<kj_pair> q;   // the two values of the load
};

// Room for m loads and five spare entries, all zero; n stays. m <= 0
// allocates nothing.
void mal_tskj(tskj& t, int m);
