// The curtain-plate dimensions under their own names, read once from the
// slots of `cw_sun` in the order the calculation-input reader fills them
// (c, a, b, d, e, pile deduction, n, haunch), with what the checks, the
// weights and the writers derive from them.
//
// The shapes are plan sections of the plate around one pile, as the input
// screen draws them: a "height" (a, b and for type 5 c) runs normal to the
// wall's face, from the front face back towards the harbour; a "width" runs
// along the wall. The plate's vertical extent is not among them: it hangs
// from the superstructure bottom down to its own bottom level.
//   type 1, 2  slab c wide and a thick, with a rib b deep behind it around
//              the pile that tapers from d + 2e at the slab to d (type 1:
//              d, e from n)
//   type 3     the slab alone: c wide, a thick, in front of the pile
//   type 4     slab c x a over a rib d + 2e wide and b deep, haunches of
//              size f (= n) at the slab, chamfers of size e at its end
//   type 5     front flange d wide and a thick, web e wide and b deep,
//              back flange e + 2f wide (f = n) and c thick, haunches g
// The checked strip is a horizontal cantilever of the front slab (the front
// flange of type 5), so its depth is a for every type.
// Any other type code is read as type 3, as the curtain-plate weight does.
#pragma once

#include "gaibu.h"

struct cw_dims_t {
    int type = 3;
    double c = 0, a = 0, b = 0, d = 0, e = 0;
    double kui_d = 0;   // pile value deducted from the weight section
    double n = 0;       // ratio n (type 1), haunch f (types 4 and 5)
    double haunch = 0;  // haunch g (type 5)

    double thickness = 0;  // depth of the checked strip: the front slab (m)
    double depth = 0;      // overall extent normal to the face (m)
    bool exists = false;   // the plate has an extent normal to its face
};

// The view of the slots; `type` is `cw_type`.
cw_dims_t cw_dims(int type, const double* cw_sun);
inline cw_dims_t cw_dims(const gaibu& g) { return cw_dims(g.cw_type, g.cw_sun); }
