// "p_gairyk.sik": the other external forces that the user gives on the
// superstructure, for the wave and the earthquake situation, with the point
// the report draws them from.
#include <cstdio>

#include "eng_num.h"
#include "cwdk.h"
#include "eng_shell.h"
#include "p_cwall.h"

void p_gairyk(const gaibu& g, const zhy& xy, const gairyk& gr) {
    // The report cannot draw its chapter without the file: a failed open
    // stops the run like that of the other result files.
    std::FILE* fp = eng_create("p_gairyk.sik", "wt");
    const double x0 = xy.x.empty() ? 0.0 : xy.x[0];
    const double y0 = xy.y.empty() ? 0.0 : xy.y[0];
    sik_put(fp, "%f %f %f\n", x0, y0, cnv_depth2(g.dosit_ten, g.ref_el));
    const int n = gr.n < 0 ? 0 : gr.n > GAI_MAX / 2 ? GAI_MAX / 2 : gr.n;
    sik_put(fp, "%d\n", n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < 2; ++j) {
            const int k = 2 * i + j;  // entry i: its wave slot, then its earthquake slot
            sik_put(fp, "%s\n", sik_line_name(gr.name[k]).c_str());
            sik_put(fp, "%f %f %f %f\n", gr.v[k], gr.x[k], gr.h[k], gr.y[k]);
        }
    }
    close_result(fp, "p_gairyk.sik");
}
