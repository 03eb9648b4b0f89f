// One document per load case with the pile reactions, springs, moments and
// stresses of that case, in a fixed page order.
#include <cstdio>

#include "eng_shell.h"
#include "report.h"
#include "uplift_note.h"

namespace {

// Direction of a case by kind + 2 x jisin - 1: wave crest, wave trough,
// earthquake from the seaward side, from the harbour side.
const char* const DIRECTIONS[4] = {"波の山", "波の谷", "港外側", "港内側"};

void put_case(Report& rp, FILE* fp, int i) {
    const int n_ha = rp.kozo.n_ha;
    put_kgrk(rp, fp, i);
    if (rp.kei_sw == 1) {
        const bool wave = i < n_ha;
        make_zm_frmk(rp, fp, i, wave ? 0 : 1, wave ? 0 : i - n_ha);
        put_load_list(rp, fp, i);
    }
    put_kbet(rp, fp, i);
    put_khan(rp, fp, i);
    const int rows = rp.kui_hon < 1 ? 1 : (rp.kui_hon > SIK_ROWS ? SIK_ROWS : rp.kui_hon);
    for (int r = 0; r < rows; ++r) {
        if (rp.gaibu.dan_sw == 0) {
            put_kms(rp, fp, i, r);
        } else {
            put_pms(rp, fp, i, r);
        }
        make_zm_mt(rp, fp, i, r);
    }
    if (rp.kei_sw == 1) make_zm_fmd(rp, fp, i);
    if (rp.kh2_sw == 0) {
        put_kork(rp, fp, i);
    } else {
        put_kork_sec(rp, fp, i);
    }
}

}  // namespace

void make_pdt_han(Report& rp) {
    if (rp.n_case < 0 || rp.n_case > static_cast<int>(rp.kuh.size())) err_stop("杭の荷重ケースの記録が足りません。");
    for (int i = 0; i < rp.n_case; ++i) {
        const Kuh& h = rp.kuh[i];
        const int dir = h.kind + 2 * h.jisin - 1;
        if (h.jisin < 0 || h.jisin > 1 || dir < 0 || dir > 3) err_stop("杭の荷重ケースの種別が正しくありません。");
        char name[32];
        rep_snprintf(name, sizeof name, "CW_%02dHAN.PDT", i + 8);
        FILE* fp = rep_create(name);
        pdt_title(fp, "杭反力/応力 %s %s %s", h.jisin == 0 ? "波圧時" : "地震時", h.nm.c_str(),
                  uplift_title_side(rp, i, DIRECTIONS[dir]));
        put_pdt_head(fp, rp.head);
        put_case(rp, fp, i);
        pdt_end(fp);
        rep_close(fp, name);
    }
}
