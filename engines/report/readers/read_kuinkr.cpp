// Reader of "KUINKR.DAT": eight reals on the first line, then three lines of
// three coefficients, and nothing more.
#include "read_kuinkr.h"

#include "sik_in.h"

Kuinkr read_kuinkr() {
    SikIn in;
    sik_open(in, "KUINKR.DAT");
    Kuinkr k;
    sik_next(in);
    for (double* v : {&k.b, &k.h, &k.i, &k.e, &k.kv, &k.t, &k.g, &k.lim}) *v = sik_d(in);
    // Every line holds exactly its values and the file no line more: a line
    // doubled or left out would shift the matrix without a word.
    sik_end(in);
    for (auto& row : k.a) {
        sik_next(in);
        for (double& v : row) v = sik_d(in);
        sik_end(in);
    }
    sik_done(in, true);
    return k;
}
