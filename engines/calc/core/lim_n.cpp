#include "cwdk.h"

void lim_n(int i, double* N, int kijun_sw, int dasetu_sw) {
    double& v = N[i];
    if (kijun_sw != 1 && dasetu_sw == 3) {
        // Inner excavation by the fishing-port rules.
        if (v < 0.5) v = 0.5;
        if (v > 4.0) v = 4.0;
    } else if (v > 100.0) {
        v = 100.0;
    }
}
