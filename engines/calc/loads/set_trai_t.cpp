/*
 * Fills the balance table and pile loads of each case, without the segment table.
 */
#include "kajyu_set.h"
#include "trai_rows.h"

void set_trai_t(const gaibu& g, const zhy& xy, const jijyu& c_jijyu, const jijyu_p frk[],
                const yat_p yat[], const gairyk& gairyk, kajyu_p kajyu[], const dsiat* dsiat,
                trai_t_p trai[], kui_f_p kf[]) {
    // With sheet false, quake_rows uses this one dsiat for both sides and only flips its sign.
    const trai_env env{g, xy, c_jijyu, frk, yat, gairyk, kajyu, dsiat, nullptr, false};
    for (int c = 0; c < g.case_cnt; ++c) trai_rows(env, c, *trai[c], *kf[c], nullptr);
}
