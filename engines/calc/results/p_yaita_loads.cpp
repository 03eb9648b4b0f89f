// The load entries of a sheet-pile load table, one line each.
#include "p_cwall.h"
#include "p_kuihan.h"

void p_yaita_loads(std::FILE* fp, const trai_t2& t) {
    for (int i = 0; i < t.ld_n; ++i)
        sik_put(fp, "%d %f %f %f %f %f\n", t.ld_kind[i], t.ld_r[i], t.ld_y[i], t.ld_P[i], t.ld_c[i], t.ld_m[i]);
}
