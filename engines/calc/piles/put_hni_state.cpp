// Hands the results of a pile analysis to the run state.
#include "cwall_steps.h"
#include "hni.h"

void put_hni_state(cwall_state& st, std::shared_ptr<hni_state> hp) {
    hni_state& h = *hp;
    for (int c = 0; c < st.g.case_cnt; ++c) {
        *st.kui_kiso[c] = h.kui_kiso[c];
        st.kui_kiso[c]->hich = &st.r.hich;
        if (c < static_cast<int>(st.ckuikj.size())) st.ckuikj[c] = &h.ckuikj[c];
        if (c < static_cast<int>(st.ckuikjz.size())) st.ckuikjz[c] = &h.ckuikjz[c];
        if (c < static_cast<int>(st.ckuitwm.size())) st.ckuitwm[c] = &h.ckuitwm[c];
    }
    st.hni = std::move(hp);
}
