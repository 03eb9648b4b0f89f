// Guards and placement rules shared by the per-case pile pages.
#include "pile_pages.h"

#include <cmath>

#include "eng_shell.h"

int pile_rows(const Report& rp) {
    if (rp.kui_hon < 1) return 1;
    return rp.kui_hon > KUI_ROWS ? KUI_ROWS : rp.kui_hon;
}

const Kuh& case_kuh(const Report& rp, int kcase) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.kuh.size())) err_stop("杭の荷重ケースの記録(kuh)が足りません。");
    return rp.kuh[kcase];
}

const Kms* case_kms(const Report& rp, int kcase) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.kms.size())) return nullptr;
    return &rp.kms[kcase];
}

double list_at(const std::vector<double>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0.0;
}

int kms_points(const Kms& k, int r) {
    int n = k.n[r];
    for (const auto* v : {&k.pit[r], &k.dlt[r], &k.mom[r], &k.sen[r], &k.momp[r]}) {
        if (static_cast<int>(v->size()) < n) n = static_cast<int>(v->size());
    }
    return n < 0 ? 0 : n;
}

int mmax_slot(const Kms& k, int r, int n, double x) {
    const std::vector<double>& pit = k.pit[r];
    if (n <= 0) return -1;
    if (pit[0] > x) return -1;
    for (int i = 0; i + 1 < n; ++i) {
        if (pit[i] <= x && x < pit[i + 1]) return i;
    }
    // Below the last point, or at its depth exactly: the row follows the
    // last point. Points out of order fall here too, so the row is never lost.
    return n - 1;
}

const char* extreme_mark(const Report& rp, const Kms& k, int r, double x, double m) {
    // The maximum, unless a moment of the table at or below the ground or
    // the extreme in the ground exceeds it: then it is an extreme only,
    // named by the part it lies in (the first extreme from the head of the
    // section-change rule 1 above the ground; below the moment at the ground
    // of a pile without head shear, a small bend further down).
    const double ground = r < static_cast<int>(rp.kua.size()) ? rp.kua[r].tosyutu : 0.0;
    bool exceeded = ground_extreme_apart(rp, k, r) && std::fabs(k.mgr[r]) > std::fabs(m) + 0.0005;
    const int n = kms_points(k, r);
    for (int i = 0; i < n; ++i)
        exceeded = exceeded || (k.pit[r][i] >= ground - 0.0001 && std::fabs(k.mom[r][i]) > std::fabs(m) + 0.0005);
    if (!exceeded) return "*Mmax";
    return x < ground - 0.0001 ? "*突出部" : "*極値";
}

bool ground_extreme_apart(const Report& rp, const Kms& k, int r) {
    const double ground = r < static_cast<int>(rp.kua.size()) ? rp.kua[r].tosyutu : 0.0;
    return k.mgr_x[r] >= ground - 0.0001 && std::fabs(k.mgr_x[r] - k.mmax_x[r]) >= 0.0001;
}
