// Reader of "KUINKR.DAT": eight reals on the first line, then three lines of
// three coefficients.
#include "read_kuinkr.h"

#include "sik_in.h"

Kuinkr read_kuinkr() {
    SikIn in;
    sik_open(in, "KUINKR.DAT");
    Kuinkr k;
    sik_next(in);
    for (double* v : {&k.b, &k.h, &k.i, &k.e, &k.kv, &k.t, &k.g, &k.lim}) *v = sik_d(in);
    for (auto& row : k.a) {
        sik_next(in);
        for (double& v : row) v = sik_d(in);
    }
    sik_done(in);
    return k;
}
