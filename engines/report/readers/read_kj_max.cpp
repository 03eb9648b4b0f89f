// Reader of the design values at the pile heads, KJ_MAX.DAT.
#include "kj_max.h"

KjMax read_kj_max() {
    SikIn in;
    sik_open(in, "KJ_MAX.DAT");
    KjMax m;
    for (auto& line : m.v) {
        sik_next(in);
        for (double& v : line) v = kj_real(in);
    }
    sik_close(in);
    return m;
}
