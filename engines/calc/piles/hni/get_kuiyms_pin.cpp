/*
 * Builds the pinned-head profile through kuiyms, passing no point records or case cells to fill.
 */
#include "hni.h"

void get_kuiyms_pin(const gaibu& g, int mode, const tskj& kj, const kui_elm& G, const tmat& t,
                    double N, double S, double M, kui_ms& ms, double tugite, kuiyms_out& o) {
    kuiyms(g, mode, false, kj, G, t, N, S, M, ms, tugite, o, nullptr, 0);
}
