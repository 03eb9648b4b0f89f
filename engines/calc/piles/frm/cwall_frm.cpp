#include <memory>

#include "cwall_steps.h"
#include "frm.h"

// The frame method leaves its results in the records of the displacement
// method, where the checks and the writers of both methods find them.
void cwall_frm(cwall_state& st) {
    auto hp = new_hni_state(st);
    cwall_frm_run(*hp);
    put_hni_state(st, hp);
}
