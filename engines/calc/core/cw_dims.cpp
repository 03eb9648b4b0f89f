#include "cw_dims.h"

namespace {

// A plate counts only when it reaches back from its face.
constexpr double DEPTH_EPS = 0.0001;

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

    v.thickness = v.a;
    switch (v.type) {
    case 1:
    case 2:
    case 4:  // slab and rib
        v.depth = v.a + v.b;
        break;
    case 5:  // front flange, web and back flange
        v.depth = v.a + v.b + v.c;
        break;
    default:  // type 3 reads no b: the slab alone
        v.depth = v.a;
        break;
    }
    v.exists = v.depth > DEPTH_EPS;
    return v;
}
