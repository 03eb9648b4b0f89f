/*
 * Runs the frame analysis on one hni_state: fills its case tables from the run state, calls
 * cwall_frm_run, then hands the results back to st.
 */
#include <memory>

#include "cwall_steps.h"
#include "frm.h"
#include "set_tskj.h"

// The frame method leaves its results in the records of the displacement
// method, where the checks and the writers of both methods find them.
void cwall_frm(cwall_state& st) {
    gaibu& g = st.g;
    auto hp = std::make_shared<hni_state>(g, st.kt, st.hk, st.r.hich, st.r.dosit);
    hni_state& h = *hp;
    const tskj_recs recs{st.ld.aid, st.ld.gyo_nami, st.ld.sih, st.ld.soi, st.ld.dsiat[0].get(),
                         st.r.tohen};
    // The callback is stored in h, which outlives this function, so the local recs is captured by
    // copy; st must outlive h.
    h.loads = [&st, recs](int f, tskj& pile, tskj& plate) {
        set_tskj(st.g, st.r.hich, recs, f, pile, plate);
    };
    const int nc = g.case_cnt;
    const ka_case& ka = st.ka_case;
    for (int f = 0; f < nc; ++f) {
        h.ki_kind.push_back(st.p_ki_case->kind[f]);
        h.ki_side.push_back(st.p_ki_case->side[f]);
        h.case_no.push_back(ka.no[f]);
        h.V.push_back(ka.V[f]);
        h.H.push_back(ka.H[f]);
        h.M.push_back(ka.M[f]);
    }
    cwall_frm_run(h);
    for (int f = 0; f < nc; ++f) {
        *st.kui_kiso[f] = h.kui_kiso[f];
        // The assignment above also replaced this pointer, so it is set again to the run's own
        // record.
        st.kui_kiso[f]->hich = &st.r.hich;
        if (f < static_cast<int>(st.ckuikj.size())) st.ckuikj[f] = &h.ckuikj[f];
        if (f < static_cast<int>(st.ckuikjz.size())) st.ckuikjz[f] = &h.ckuikjz[f];
        if (f < static_cast<int>(st.ckuitwm.size())) st.ckuitwm[f] = &h.ckuitwm[f];
    }
    // The ckuikj, ckuikjz and ckuitwm entries point into h; this shared owner keeps them valid.
    st.hni = hp;
}
