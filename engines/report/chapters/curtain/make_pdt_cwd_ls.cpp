// The limit-state curtain-wall section chapter: for the one side, or for
// the sea side and then the land side, the design conditions, the section
// forces, the member checks and the fatigue checks the engine made.
#include <cstdio>

#include "cwd_ls.h"

std::string CwdSide::file(const char* base) const {
    char name[32];
    if (two) {
        rep_snprintf(name, sizeof name, "%s%d.SIK", base, s);
    } else {
        rep_snprintf(name, sizeof name, "%s.SIK", base);
    }
    return name;
}

namespace {

void put_side(const Report& rp, FILE* fp, const CwdSide& side) {
    put_cwd_cond(rp, fp, side);
    put_cwd_forces(rp, fp, side);
    put_cwd_member(rp, fp, side);
    put_cwd_hirou(rp, fp, side);
}

}  // namespace

void make_pdt_cwd_ls(Report& rp) {
    const bool two = rp.gaibu.cw_ryomen_sw != 0;
    // The engine writes one record per designed side; without it there is
    // nothing true to print.
    if (rp.cw_kg.size() < (two ? 2u : 1u)) err_stop("報告書作成用ファイル(CWALL2.SIK)にカーテンウォールの断面計算結果がありません。");
    char name[32];
    rep_snprintf(name, sizeof name, "CW_%02dCWD.PDT", rp.n_case + 12);
    FILE* fp = rep_create(name);
    pdt_title(fp, "カーテンウォールの断面計算");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 0, "%s", chapter_heading(rp, "カーテンウォールの断面計算", true).c_str());
    pdt_page(fp, true, "BLANK00.PFM");
    if (!two) {
        put_side(rp, fp, CwdSide{0, false});
    } else {
        static const char* const names[2] = {"海側", "陸側"};
        for (int s = 0; s < 2; ++s) {
            pdt_head(fp, 1, "%s", names[s]);
            pdt_page(fp, s == 1, "BLANK00.PFM");
            put_side(rp, fp, CwdSide{s, true});
        }
    }
    pdt_end(fp);
    rep_close(fp, name);
}
