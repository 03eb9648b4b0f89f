// The governing side of a pulled pile section.
#include "kuihan_rec.h"

namespace {

double use(double s, double sa) { return sa > 0.0 ? s / sa : (s > 0.0 ? 1e9 : 0.0); }

}  // namespace

PullSide pull_side(double st, double sta_t, double ss, double sba) {
    if (ss > 0.0 && use(ss, sba) > use(st, sta_t)) return {ss, sba, true};
    return {st, sta_t, false};
}
