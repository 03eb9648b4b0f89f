// Eccentricity of the resultant on the pile group: headings, the figure and
// the formula page of a case.
#include "pile_pages.h"
#include "uplift_note.h"

namespace {

const char* situation(const Kuh& h) { return h.jisin == 0 ? "波圧時" : "地震時"; }

const char* direction(const Kuh& h) {
    if (h.jisin == 0) return h.kind == 1 ? "波の山が作用" : "波の谷が作用";
    return h.kind == 1 ? "港外側から作用" : "港内側から作用";
}

void put_kgrk_values(const Report& rp, FILE* fp, const Kuh& h) {
    // g = ΣLi / n with its operands, one row (L1 / 1) as two.
    const bool two = pile_rows(rp) == 2;
    pdt_value(fp, 0, "%6.3f", list_at(h.ll, 0));
    if (two) pdt_value(fp, 1, "%6.3f", list_at(h.ll, 1));
    pdt_value(fp, 2, "%3d", rp.n_kui);
    if (two) pdt_value(fp, 3, "%6.3f", h.sum_l);
    pdt_value(fp, 4, "%6.3f", h.g);
    pdt_value(fp, 5, "%9.3f", h.vx);
    // The formula reads "V・x + H・y": the sign goes in front of the magnitude.
    if (h.hy >= 0.0) {
        pdt_value(fp, 6, "+%9.3f", h.hy);
    } else {
        pdt_value(fp, 6, "-%9.3f", -h.hy);
    }
    pdt_value(fp, 7, "%8.3f", h.v);
    pdt_value(fp, 8, "%6.3f", h.x);
    pdt_value(fp, 9, "%6.3f", h.e);
    pdt_value(fp, 10, "%9.3f", h.m);
    // "g - x" with x written in: a negative x turns the minus into a plus.
    if (h.x >= 0.0) {
        pdt_value(fp, 11, "-%6.3f", h.x);
    } else {
        pdt_value(fp, 11, "+%6.3f", -h.x);
    }
    if (h.e >= 0.0) {
        pdt_value(fp, 12, "%6.3f  ", h.e);
    } else {
        pdt_value(fp, 12, "(%6.3f)", h.e);
    }
}

}  // namespace

void put_kgrk(Report& rp, FILE* fp, int kcase) {
    const Kuh& h = case_kuh(rp, kcase);
    if (kcase == 0) {
        pdt_head(fp, 1, "検討ケース毎の杭反力の算定");
        pdt_page(fp, true, "BLANK00.PFM");
    }
    pdt_head(fp, 2, "%s  %s(%+7.3fm)  %s%s", situation(h), h.nm.c_str(), h.lv, direction(h),
             uplift_heading(rp, kcase));
    // The first case stays below the chapter heading; every later case
    // starts a page of its own.
    pdt_page(fp, kcase != 0, "BLANK00.PFM");
    make_zm_kgr(rp, fp, kcase);
    pdt_head(fp, 3, "合力の偏心量");
    pdt_page(fp, false, "CW_KGRK02.PFM");
    put_kgrk_values(rp, fp, h);
}
