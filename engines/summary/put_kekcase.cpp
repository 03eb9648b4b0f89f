// The value lines of one case in column b of the result table: situation,
// stress per pile row, pile-head displacement, bearing per pile row.
#include <cmath>
#include <cstdio>

#include "rlt.h"

namespace {

const char* const situation_label[KEK_SLOTS] = {
    " 波圧時（波の山が作用） ",
    " 波圧時（波の谷が作用） ",
    "地震時（港外側から作用）",
    "地震時（港内側から作用）",
};
const char* const stress_kind[2] = {" 圧縮 ", " 引張 "};
const char* const bearing_kind[2] = {"押込み", "引抜き"};

// A ratio or a stress equal to its limit is over the limit.
void put_stress(const Kek& k, int r, int key, FILE* fp) {
    if (k.st_kind[r] == 0) {
        pdt_value(fp, key, k.st_hi[r] < k.st_hi_a[r] ? "%6.3f ≦ %5.3f " : "%6.3f ＞ %5.3f ", k.st_hi[r], k.st_hi_a[r]);
    } else {
        pdt_value(fp, key, k.st_t[r] < k.st_ta[r] ? " %5.0f ≦ %5.0f " : " %5.0f ＞ %5.0f ", k.st_t[r], k.st_ta[r]);
    }
}

// Ra equal to R passes; a safety factor equal to the required one does not.
void put_bearing(const Kek& k, int r, int k0, FILE* fp) {
    const int key = k0 + 5 * r;
    pdt_value(fp, key + 6, "%s", bearing_kind[k.sj_kind[r]]);
    pdt_value(fp, key + 7, " Ra =%8.3f", k.sj_ra[r]);
    pdt_value(fp, key + 8, "%sR =%7.3f", k.sj_ra[r] >= k.sj_r[r] ? "  ≧ " : "  ＜ ", k.sj_r[r]);
    pdt_value(fp, key + 9, "安全率");
    pdt_value(fp, key + 10, k.sj_fs[r] > k.sj_fa[r] ? "%6.3f ≧ %5.3f " : "%6.3f ＜ %5.3f ", k.sj_fs[r], k.sj_fa[r]);
}

}  // namespace

void put_kekcase(const Rlt& rt, int c, int b, FILE* fp) {
    const Kek& k = rt.kek[c];
    const int k0 = 16 * b;
    pdt_value(fp, k0, "%s", situation_label[2 * k.jisin + k.kind - 1]);
    for (int r = 0; r < rt.n_kui; ++r) {
        pdt_value(fp, k0 + 2 * r + 1, "%s", stress_kind[k.st_kind[r]]);
        put_stress(k, r, k0 + 2 * r + 2, fp);
    }
    // The first pile row's displacement stands for the head of both rows.
    const double hen = std::fabs(k.hen[0]);
    pdt_value(fp, k0 + 5, hen <= k.hen_a ? "%7.3f ≧ %7.3f" : "%7.3f ＜ %7.3f", k.hen_a, hen);
    for (int r = 0; r < rt.n_kui; ++r) put_bearing(k, r, k0, fp);
}
