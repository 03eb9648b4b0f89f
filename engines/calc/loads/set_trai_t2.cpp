/*
 * Fills the balance table, pile loads and segment table of each case for the sheet-pile analysis,
 * with separate sea and harbour records.
 */
#include <new>

#include "eng_shell.h"
#include "kajyu_set.h"
#include "trai_rows.h"

void set_trai_t2(const gaibu& g, const zhy& xy, const jijyu& c_jijyu, const jijyu_p frk[],
                 const yat_p yat[], const gairyk& gairyk, kajyu_p kajyu[], const dsiat_p dsiat[2],
                 trai_t_p trai[], kui_f_p kf[], trai_t2_p t2[]) {
    const trai_env env{g,      xy,   c_jijyu, frk, yat, gairyk, kajyu, dsiat[0].get(),
                       dsiat[1].get(), true};
    for (int c = 0; c < g.case_cnt; ++c) {
        // trai_rows adds to nseg, in_n and load_code, so each case needs a fresh,
        // value-initialised table.
        t2[c].reset(new (std::nothrow) trai_t2{});
        if (!t2[c]) err_stop("矢板の荷重表（trai_t2）のエリアを確保できません");
        trai_rows(env, c, *trai[c], *kf[c], t2[c].get());
        dsiat_kui(g, *t2[c]);
    }
}
