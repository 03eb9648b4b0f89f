// The outlines of the five curtain-wall shapes, point by point in drawing
// order: the top edge (the front face) first, then clockwise round the
// section.
#include "Curtain_draw.h"
#include "Slope_round.h"

namespace figures {

namespace {

// Types 1 and 2: a slab c wide and a high on a stem b high, tapered from
// d + 2e under the slab to d at the bottom, centred under the slab.
void tapered(Curtain_outline& o, double a, double b, double c, double d, double e) {
    auto& X = o.X;
    auto& Y = o.Y;
    o.n = 8;
    X[0] = 0, Y[0] = a + b;
    X[1] = c, Y[1] = a + b;
    X[2] = c, Y[2] = b;
    X[3] = c - (c - d - 2 * e) / 2, Y[3] = b;
    X[4] = X[3] - e, Y[4] = 0;
    X[5] = X[4] - d, Y[5] = 0;
    X[6] = X[5] - e, Y[6] = b;
    X[7] = 0, Y[7] = b;
}

// Type 3: the slab alone.
void slab(Curtain_outline& o, double a, double b, double c) {
    o.n = 4;
    o.X = {0, c, c, 0};
    o.Y = {a + b, a + b, b, b};
}

// Type 4: a slab c x a on a stem b high with 45-degree haunches f under the
// slab and chamfers e at the bottom, bottom width d, centred.
void haunched(Curtain_outline& o, double a, double b, double c, double d, double e, double f) {
    auto& X = o.X;
    auto& Y = o.Y;
    o.n = 12;
    X[0] = 0, Y[0] = a + b;
    X[1] = c, Y[1] = a + b;
    X[2] = c, Y[2] = b;
    X[3] = c - (c - d - 2 * e - 2 * f) / 2, Y[3] = b;
    X[4] = X[3] - f, Y[4] = b - f;
    X[5] = X[4], Y[5] = e;
    X[6] = X[5] - e, Y[6] = 0;
    X[7] = X[6] - d, Y[7] = 0;
    X[8] = X[7] - e, Y[8] = e;
    X[9] = X[8], Y[9] = b - f;
    X[10] = X[9] - f, Y[10] = b;
    X[11] = 0, Y[11] = b;
}

// Type 5: a slab d x a, a stem e wide and b high with haunches g at both
// ends, on a footing e + 2f wide and c high; all centred on d / 2.
void footed(Curtain_outline& o, double a, double b, double c, double d, double e, double f, double g) {
    auto& X = o.X;
    auto& Y = o.Y;
    o.n = 16;
    X[0] = 0, Y[0] = a + b + c;
    X[1] = d, Y[1] = a + b + c;
    X[2] = d, Y[2] = b + c;
    X[3] = d - (d - e - 2 * g) / 2, Y[3] = b + c;
    X[4] = X[3] - g, Y[4] = b + c - g;
    X[5] = X[4], Y[5] = c + g;
    X[6] = X[5] + g, Y[6] = c;
    X[7] = X[5] + f, Y[7] = c;
    X[8] = X[7], Y[8] = 0;
    X[9] = X[8] - e - 2 * f, Y[9] = 0;
    X[10] = X[9], Y[10] = c;
    X[12] = X[10] + f, Y[12] = c + g;  // point 11 is placed from point 12
    X[11] = X[12] - g, Y[11] = c;
    X[13] = X[12], Y[13] = b + c - g;
    X[14] = X[13] - g, Y[14] = b + c;
    X[15] = 0, Y[15] = b + c;
}

}  // namespace

Curtain_outline curtain_outline(const Curtain_input& in) {
    Curtain_outline o;
    switch (in.type) {
        case 1: {
            double d = 0, e = 0;
            Slope_round(in.a, in.b, in.nf, d, e);
            tapered(o, in.a, in.b, in.c, d, e);
            break;
        }
        case 2: tapered(o, in.a, in.b, in.c, in.d, in.e); break;
        case 3: slab(o, in.a, in.b, in.c); break;
        case 4: haunched(o, in.a, in.b, in.c, in.d, in.e, in.nf); break;
        default: footed(o, in.a, in.b, in.c, in.d, in.e, in.nf, in.g); break;
    }
    return o;
}

}  // namespace figures
