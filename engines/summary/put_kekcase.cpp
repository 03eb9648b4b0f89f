// The value lines of one case in column b of the result table: situation,
// stress per pile row, pile-head displacement, bearing per pile row.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "rlt.h"

namespace {

const char* const situation_label[KEK_SLOTS] = {
    " 波圧時（波の山が作用） ",
    " 波圧時（波の谷が作用） ",
    "地震時（港外側から作用）",
    "地震時（港内側から作用）",
    "波圧時（波の山と揚圧力）",
};
// By KEKKA_ST_*: a pulled pile whose compression side governs says so.
const char* const stress_kind[KEKKA_ST_KINDS] = {" 圧縮 ", " 引張 ", "引張(圧)"};
const char* const bearing_kind[2] = {"押込み", "引抜き"};

// The two sides of a printed comparison "a sign b", in fields of wa and wb
// columns with at least `decimals` decimals, and as many more (up to six,
// what the result-case file holds) as the printed values need to stand in
// the order of the values themselves: 278.4 against 277.5 is never printed
// "278 ＞ 278". Equal values print equal.
std::string comparison(double a, const char* sign, double b, int wa, int wb, int decimals) {
    auto shown = [](double v, int w, int d) {
        char buf[64];
        rep_snprintf(buf, sizeof buf, "%*.*f", w, d, v);
        return std::string(buf);
    };
    auto order = [](double x, double y) { return x < y ? -1 : (x > y ? 1 : 0); };
    // Each decimal more widens the fields by one column (two for the first,
    // which brings the point).
    auto more = [decimals](int d) { return d - decimals + (decimals == 0 && d > 0 ? 1 : 0); };
    int d = decimals;
    for (; d < 6; ++d) {
        const double pa = std::strtod(shown(a, wa + more(d), d).c_str(), nullptr);
        const double pb = std::strtod(shown(b, wb + more(d), d).c_str(), nullptr);
        if (order(pa, pb) == order(a, b)) break;
    }
    return shown(a, wa + more(d), d) + " " + sign + " " + shown(b, wb + more(d), d);
}

// A ratio or a stress equal to its limit is over the limit; the sign of a
// tie is the one that holds for the equal values.
void put_stress(const Kek& k, int r, int key, FILE* fp) {
    // A pulled pile: the stress of the side that governs and its allowable.
    const bool tension = k.st_kind[r] != KEKKA_ST_COMPRESSION;
    const double a = tension ? k.st_t[r] : k.st_hi[r];
    const double lim = tension ? k.st_ta[r] : k.st_hi_a[r];
    const char* sign = a < lim ? "≦" : (a > lim ? "＞" : "≧");
    // A tensile stress and its allowable with the 0.1 N/mm2 of the stress
    // page ("60.2 ≦ 185.0", as the page's "60.2 < 185.0").
    if (tension) {
        pdt_value(fp, key, " %s ", comparison(a, sign, lim, 5, 5, 1).c_str());
    } else {
        pdt_value(fp, key, "%s ", comparison(a, sign, lim, 6, 5, 3).c_str());
    }
}

// Ra equal to R passes; a safety factor equal to the required one does not.
// Ra with the 0.1 kN of the bearing page, R with its 0.001 kN.
void put_bearing(const Kek& k, int r, int k0, FILE* fp) {
    const int key = k0 + 5 * r;
    pdt_value(fp, key + 6, "%s", bearing_kind[k.sj_kind[r]]);
    pdt_value(fp, key + 7, " Ra =%8.1f", k.sj_ra[r]);
    pdt_value(fp, key + 8, "%sR =%7.3f", k.sj_ra[r] >= k.sj_r[r] ? "  ≧ " : "  ＜ ", k.sj_r[r]);
    pdt_value(fp, key + 9, "安全率");
    const double fs = k.sj_fs[r], fa = k.sj_fa[r];
    const char* sign = fs > fa ? "≧" : (fs < fa ? "＜" : "≦");
    pdt_value(fp, key + 10, "%s ", comparison(fs, sign, fa, 6, 5, 3).c_str());
}

}  // namespace

void put_kekcase(const Rlt& rt, int c, int b, FILE* fp) {
    const Kek& k = rt.kek[c];
    const int k0 = 16 * b;
    pdt_value(fp, k0, "%s", situation_label[kek_slot(k)]);
    for (int r = 0; r < rt.n_kui; ++r) {
        pdt_value(fp, k0 + 2 * r + 1, "%s", stress_kind[k.st_kind[r]]);
        put_stress(k, r, k0 + 2 * r + 2, fp);
    }
    // The first pile row's displacement stands for the head of both rows.
    const double hen = std::fabs(k.hen[0]);
    pdt_value(fp, k0 + 5, "%s", comparison(k.hen_a, hen <= k.hen_a ? "≧" : "＜", hen, 7, 7, 3).c_str());
    for (int r = 0; r < rt.n_kui; ++r) put_bearing(k, r, k0, fp);
}
