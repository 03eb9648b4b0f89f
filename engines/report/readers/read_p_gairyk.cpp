// Reader of "p_gairyk.sik": the other external forces the user gives, for
// the wave and the earthquake situation, and the point they are drawn from.
#include "report.h"
#include "sik_in.h"

void read_p_gairyk(Report& rp) {
    SikIn in;
    sik_open(in, "p_gairyk.sik");
    Tagai& t = rp.tagai;
    t = Tagai{};
    sik_next(in);
    t.x0 = sik_d(in);
    t.y0 = sik_d(in);
    t.gl = sik_d(in);
    sik_next(in);
    t.n = sik_count(in, "その他外力", sik_i(in), SIK_GAI_MAX);
    for (int p = 0; p < t.n; ++p) {
        for (int q = 0; q < 2; ++q) {
            t.name[p][q] = sik_text_line(in, SIK_GNM_LEN);
            sik_next(in);
            t.v[p][q] = sik_d(in);
            t.x[p][q] = sik_d(in);
            t.h[p][q] = sik_d(in);
            t.y[p][q] = sik_d(in);
        }
    }
    sik_done(in);
}
