/*
 * Looks up I, A and D of the element at depth x; a depth beyond the pile's length stops the run.
 */
#include <cstdio>

#include "hni.h"

void get_iad(double x, const kui_elm& r, double& I, double& A, double& D) {
    I = A = D = 0.0;
    char msg[LINE_LEN];
    // Built ahead of the tests because both failures report it.
    std::snprintf(msg, sizeof msg, "最大モーメントの位置が杭長より長くなりました  maxl=%f > %f", x,
                  r.zentyo);
    if (x > r.zentyo) err_stop(msg);
    const int i = kui_elm_at(r, x);
    if (i < 0) err_stop(msg);
    I = r.ii[i];
    A = r.a[i];
    D = r.d[i];
}
