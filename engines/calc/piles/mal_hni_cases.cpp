// Case tables of the pile results for the analyses without a superstructure
// (the sheet-pile methods), in the types the checks and writers of every
// method read.
#include "cwall_steps.h"
#include "hni.h"

void mal_hni_cases(hni_state& h, const cwall_state& st) {
    const gaibu& g = st.g;
    const int nc = g.case_cnt;
    mal_array(h.ckuikj, nc, "ckuikj のエリアを確保できません");
    mal_array(h.ckuikjz, nc, "ckuikjz のエリアを確保できません");
    mal_array(h.ckuitwm, nc, "ckuitwm のエリアを確保できません");
    mal_array(h.kui_kiso, nc, "杭常数のエリアを確保できません");
    mal_array(h.vhm, nc, "vhm のエリアを確保できません");
    // No superstructure displacement and no equivalent nodal forces: the
    // writers find zeros.
    for (auto* v : {&h.dx, &h.dy, &h.alpha}) mal_array(*v, nc, "vhm のエリアを確保できません");
    for (auto* v : {&h.touka_v, &h.touka_h, &h.touka_m})
        mal_array(*v, nc, "vhm のエリアを確保できません");
    for (int c = 0; c < nc; ++c) {
        h.ki_kind.push_back(st.p_ki_case->kind[c]);
        h.ki_side.push_back(st.p_ki_case->side[c]);
        h.case_no.push_back(st.ka_case.no[c]);
        h.V.push_back(st.ka_case.V[c]);
        h.H.push_back(st.ka_case.H[c]);
        h.M.push_back(st.ka_case.M[c]);
    }
    for (int r = 0; r < h.hich.n; ++r) h.kui_jyosu[r].case_n = g.jbu_case_cnt;
}
