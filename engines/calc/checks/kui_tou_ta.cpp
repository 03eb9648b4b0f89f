#include "cwdk.h"
#include "kui_tou.h"

namespace {

// Allowable punching shear stress of the footing concrete at the listed
// strengths; linear between neighbouring points.
struct Pt {
    double fck, ta;
};
constexpr Pt kTa[] = {{18.0, 0.8}, {24.0, 0.9}, {30.0, 1.0}, {40.0, 1.1}};

}  // namespace

double kui_tou_ta(double fck) {
    if (fck < 18.0) err_stop("コンクリート基準強度が 18(N/mm2) よりも小さい");
    if (fck > 40.0) err_stop("コンクリート基準強度が 40(N/mm2) よりも大きい");
    constexpr int n = sizeof kTa / sizeof kTa[0];
    for (int i = 0; i + 1 < n; ++i) {
        const Pt& a = kTa[i];
        const Pt& b = kTa[i + 1];
        if (fck < b.fck) return a.ta + (b.ta - a.ta) * (fck - a.fck) / (b.fck - a.fck);
    }
    return kTa[n - 1].ta;
}
