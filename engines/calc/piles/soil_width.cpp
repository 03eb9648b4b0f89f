#include "kui_elm.h"

// The subgrade reaction acts on the face the pile pushes into the soil. An
// H pile bending about its strong axis pushes a flange face, whose width is
// the flange width, not the depth it bends over; htsk_rout keeps that width
// in t.
double soil_width(const gaibu& g, const kui_elm& r, int i) { return g.hkui_sw != 0 ? r.t[i] : r.d[i]; }
