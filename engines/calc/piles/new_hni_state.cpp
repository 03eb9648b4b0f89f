// The analysis record of the displacement and frame methods, with the member
// loads of the load setting and the case tables of the driver.
#include "cwall_steps.h"
#include "hni.h"
#include "set_tskj.h"

std::shared_ptr<hni_state> new_hni_state(cwall_state& st) {
    gaibu& g = st.g;
    auto hp = std::make_shared<hni_state>(g, st.kt, st.hk, st.r.hich, st.r.dosit);
    hni_state& h = *hp;
    const tskj_recs recs{st.ld.aid, st.ld.gyo_nami, st.ld.sih, st.ld.soi, st.ld.dsiat[0].get(),
                         st.r.tohen};
    h.loads = [&st, recs](int f, tskj& pile, tskj& plate) {
        set_tskj(st.g, st.r.hich, recs, f, pile, plate);
    };
    h.row_loads = [&st](int f, int r, tskj& pile) { set_tskj_nami(st.g, st.r, st.kui_nami, f, r, pile); };
    const ka_case& ka = st.ka_case;
    for (int f = 0; f < g.case_cnt; ++f) {
        h.ki_kind.push_back(st.p_ki_case->kind[f]);
        h.ki_side.push_back(st.p_ki_case->side[f]);
        h.case_no.push_back(ka.no[f]);
        h.V.push_back(ka.V[f]);
        h.H.push_back(ka.H[f]);
        h.M.push_back(ka.M[f]);
    }
    return hp;
}
