#include "cw_genkai.h"
#include "cwdk.h"

double cw_ec(double f) {
    // The engine's concrete table, in kN/mm2 as the crack-width formula takes it.
    return get_ec(f) / 1e6;
}
