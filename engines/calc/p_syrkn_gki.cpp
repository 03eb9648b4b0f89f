#include <cstdio>

#include "p_cwall.h"

// The per-case rows come from the equilibrium tables of the load summary,
// which this engine does not build yet; the section then holds no case and
// the spacing of the settings.
void p_syrkn_gki(std::FILE* fp, const gaibu& g) {
    sik_put(fp, "$syrkn_gki.h  kui_mov_vh.h  外力の集計\n");
    sik_put(fp, "%d %f\n", 0, g.kui_kan);
}
