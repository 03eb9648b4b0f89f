#include <memory>

#include "cwall_steps.h"
#include "hni.h"

void cwall_hni(cwall_state& st) {
    auto hp = new_hni_state(st);
    hni_state& h = *hp;
    cwall_hni_run(h);
    // The superstructure displacement where the checks and writers of every
    // method find it.
    for (int f = 0; f < st.g.case_cnt; ++f) {
        st.ka_case.ana[0][f] = h.dx[f];
        st.ka_case.ana[1][f] = h.dy[f];
        st.ka_case.ana[2][f] = h.alpha[f];
    }
    put_hni_state(st, hp);
}
