// How the pile result files print a case: its tide, side, uplift and
// earthquake flags.
#include <cmath>

#include "cwdk.h"
#include "p_cwall.h"
#include "p_kuihan.h"

double kh_el(const gaibu& g, double depth) { return cnv_depth2(depth, g.ref_el); }

// Kinds 1 and 3, the crests, give side 1; every other kind gives 2.
int kh_side(const gaibu& g, int c) {
    const int k = g.case_kind[c];
    return k == 1 || k == 3 ? 1 : 2;
}

int kh_uplift(const gaibu& g, int c) {
    const int k = g.case_kind[c];
    // Crest uplift is tested first and only for wave cases, so it wins over the tide's trough
    // switch.
    if (c < g.nami_cnt && g.case_up[c] == 1) return UPLIFT_CREST;
    return g.yoatu_sw[g.case_choi[c]] == 1 && (k == 2 || k == 4) ? UPLIFT_TROUGH : UPLIFT_NONE;
}

// Moment as V times e; with V near zero the stored M is used instead. V 200 and e 0.5 give 100.
double kh_ve(const ka_case& ka, int c) { return std::fabs(ka.V[c]) > 0.00001 ? ka.V[c] * ka.e[c] : ka.M[c]; }

int kh_jisin(const gaibu& g, int c) { return c >= g.nami_cnt ? 1 : 0; }

void p_chk_head(std::FILE* fp, const gaibu& g, int c, int last) {
    const int t = g.case_choi[c];
    sik_put(fp, "%s %f %d %d %d\n", sik_tok(g.choi_nm[t]).c_str(), kh_el(g, g.choi[t]), kh_jisin(g, c),
            kh_side(g, c), last);
}
