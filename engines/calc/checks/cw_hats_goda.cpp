#include "cw_nami.h"

void cw_hats_goda(const gaibu& g, cw_hirou_rec& f, int i) {
    cw_nami::goda(g, f, i, {f.tide, f.d, f.h, f.h_dash});
}
