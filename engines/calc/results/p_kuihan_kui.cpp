// "kuihan.sik" of the pile methods, around their own per-case blocks.
#include <cstdio>

#include "cwall_steps.h"
#include "p_cwall.h"
#include "p_kuihan.h"

void p_kuihan_kui(std::FILE* fp, cwall_state& st, p_case_blk head_forces, p_case_blk profiles) {
    p_gaibu(fp, st.g);
    p_case_kui(fp, st);
    // The frame method passes through here too, so its file carries this displacement-method label
    // as well.
    p_sekkei_jk(fp, st, "$変形法による杭反力　　　設計条件\n", false);
    p_kakuso(fp, st, "$各層での杭の諸常数\n", true, false);
    sik_put(fp, "$***********  検討パターン毎の杭反力データ  *******\n");
    for (int c = 0; c < st.ka_case.n; ++c) {
        p_kui_ecc(fp, st, c);
        p_kui_elm_l(fp, st, c);
        p_k1234(fp, st, c);
        head_forces(fp, st, c);
        profiles(fp, st, c);
    }
    // The check sections stand after the case loop because each runs through the cases itself;
    // inside it they would repeat per case.
    p_kui_strs_sec(fp, st, "$ 杭の応力を求める \n");
    p_shiji(fp, st);
    p_neg_f_sec(fp, st);
}
