/*
 * Looks up the depth of the case's tide; above 0.0001 returns 2, otherwise 1.
 */
#include "cwdk.h"

int get_choi(int c, double& depth, const double* choi, const int* case_choi) {
    depth = choi[case_choi[c]];
    return depth > 0.0001 ? 2 : 1;
}
