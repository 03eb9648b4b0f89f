#include "cwdk.h"
#include "kajyu.h"

// The integration without a shift of the arms. -0.0 is the offset that
// leaves every arm as it is, a zero's sign included (x + -0.0 is x for every
// x; x + 0.0 would turn a rounded -0.0 into +0.0 and a printed moment's sign
// with it).
int sum_hats(int flag, int n, const kj_pair* lev, const kj_pair* prs, kj_pair* frc,
             kj_pair* arm, kj_pair* mom, double* tot_m, double* tot_f) {
    return sum_hats_o(flag, n, lev, prs, frc, arm, mom, -0.0, tot_m, tot_f);
}
