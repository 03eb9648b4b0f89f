#include "cw_dims.h"

#include <algorithm>
#include <initializer_list>

namespace {

// A part of the plate counts only when it has a height.
constexpr double HEIGHT_EPS = 0.0001;

struct part {
    double height, thin, wide;  // its height, thinnest and widest horizontal section
};

void set_extent(cw_dims_t& v, std::initializer_list<part> parts) {
    bool first = true;
    for (const part& p : parts) {
        if (!(p.height > HEIGHT_EPS)) continue;
        v.thickness = first ? p.thin : std::min(v.thickness, p.thin);
        v.width = first ? p.wide : std::max(v.width, p.wide);
        first = false;
    }
    if (first) {
        // No part has a height: the plate is absent, its first width still
        // describes the wall's lower edge.
        v.thickness = v.width = v.type == 5 ? v.d : v.c;
    }
}

}  // namespace

cw_dims_t cw_dims(int type, const double* s) {
    cw_dims_t v;
    v.type = (type == 1 || type == 2 || type == 4 || type == 5) ? type : 3;
    v.c = s[0];
    v.a = s[1];
    v.b = s[2];
    v.d = s[3];
    v.e = s[4];
    v.kui_d = s[5];
    v.n = s[6];
    v.haunch = s[7];

    // The checked strip spans horizontally under the largest plate load,
    // which may act at any height: its depth is the thinnest section.
    switch (v.type) {
    case 1:
    case 2:  // the taper runs between d + 2e and d
        v.height = v.a + v.b;
        set_extent(v, {{v.a, v.c, v.c},
                       {v.b, std::min(v.d, v.d + 2.0 * v.e), std::max(v.d, v.d + 2.0 * v.e)}});
        break;
    case 4: {  // the chamfers are corners of the stem, its section is d + 2e
        v.height = v.a + v.b;
        const double stem = v.d + 2.0 * v.e;
        set_extent(v, {{v.a, v.c, v.c}, {v.b, stem, std::max(stem, stem + 2.0 * v.n)}});
        break;
    }
    case 5: {
        v.height = v.a + v.b + v.c;
        const double foot = v.e + 2.0 * v.n;
        set_extent(v, {{v.a, v.d, v.d},
                       {v.b, v.e, std::max(v.e, v.e + 2.0 * v.haunch)},
                       {v.c, foot, foot}});
        break;
    }
    default:
        v.height = v.a;
        set_extent(v, {{v.a, v.c, v.c}});
        break;
    }
    v.exists = v.height > HEIGHT_EPS;
    return v;
}
