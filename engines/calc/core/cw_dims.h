// The curtain-plate dimensions under their own names, read once from the
// slots of `cw_sun` in the order the calculation-input reader fills them
// (c, a, b, d, e, pile deduction, n, haunch), with what the checks, the
// weights and the writers derive from them.
//
// The shapes are vertical sections of the plate normal to its face: heights
// (a, b and for type 5 c) are vertical, widths are measured normal to the
// face, so a width is a thickness of the plate.
//   type 1, 2  slab c thick and a high over a stem b high that tapers from
//              d + 2e at its top to d at its bottom (type 1: d, e from n)
//   type 3     the slab alone: c thick, a high
//   type 4     slab c x a over a stem d + 2e thick and b high, haunches of
//              size f (= n) under the slab, chamfers of size e at the bottom
//   type 5     slab d thick and a high, stem e thick and b high, footing
//              e + 2f thick (f = n) and c high, haunches g at both stem ends
// Any other type code is read as type 3, as the curtain-plate weight does.
#pragma once

#include "gaibu.h"

struct cw_dims_t {
    int type = 3;
    double c = 0, a = 0, b = 0, d = 0, e = 0;
    double kui_d = 0;   // pile value deducted from the weight section
    double n = 0;       // ratio n (type 1), haunch f (types 4 and 5)
    double haunch = 0;  // haunch g (type 5)

    double height = 0;     // vertical extent of the plate (m)
    double thickness = 0;  // depth of the checked strip: the thinnest part (m)
    double width = 0;      // overall extent normal to the face (m)
    bool exists = false;   // the plate has a height
};

// The view of the slots; `type` is `cw_type`.
cw_dims_t cw_dims(int type, const double* cw_sun);
inline cw_dims_t cw_dims(const gaibu& g) { return cw_dims(g.cw_type, g.cw_sun); }
