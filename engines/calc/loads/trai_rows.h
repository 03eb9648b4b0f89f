// The rows of the equilibrium table of one case, shared by set_trai_t and
// set_trai_t2: the two builders differ only in the lever arms of the other
// external force, in the hydrodynamic rows of the earthquake cases and in
// the sheet-pile load table that the second one fills alongside.
#pragma once

#include "kajyu_set.h"

struct trai_env {
    const gaibu& g;
    const zhy& xy;
    const jijyu& c_jijyu;
    const jijyu_p* frk;
    const yat_p* yat;
    const ::gairyk& gairyk;
    kajyu_p* kajyu;
    const dsiat* sea;      // sea-side hydrodynamic record
    const dsiat* harbour;  // harbour-side record (set_trai_t2 only)
    bool sheet;            // set_trai_t2: its rules and the load table t2
};

// Fills trai, kf and (sheet) t2 of case c; t2 must be zeroed.
void trai_rows(const trai_env& env, int c, trai_t& trai, kui_f& kf, trai_t2* t2);
