// The allowable-stress curtain-wall section chapter: for each side the
// engine designed, the overhang's moment and shear, the reinforcement and
// the three stresses against their allowable values.
#include <cstdio>

#include "report.h"

namespace {

// Any kind other than 1 takes the second text: the wave trough, or in an earthquake the action
// from the harbour side.
const char* action_text(const Cwd& c) {
    if (c.jisin == 0) return c.kind == 1 ? "波の山が作用" : "波の谷が作用";
    return c.kind == 1 ? "港外側から作用" : "港内側から作用";
}

// A stress equal to its allowable value passes; `dec` is the decimals the
// page prints both with.
void judge(const Report& rp, FILE* fp, int k, const char* name, double value, double limit, int dec) {
    // The full values are compared, not the printed ones: 9.004 against 9.00 at two decimals
    // prints 9.00 twice and reads OUT.
    const bool ok = value <= limit;
    pdt_value(fp, k, "%s", ok ? "≦ " : ">  ");
    pdt_value(fp, k + 1, "%s", ok ? "OK " : "OUT");
    record_check(rp, fp, name, value, limit, CheckSense::at_most, ok, {"N/mm$U2$Z", dec, dec});
}

// Fills slots $00 to $25 of CW_CWDM0.PFM, so that page must be opened first. The numbers are the
// engine's results, printed without recomputing; judge fills the sign and verdict slots passed
// over here, such as 16 and 17 around the concrete limit in 15.
void values(const Report& rp, FILE* fp, const Cwd& c, const char* side) {
    // The plate's own cases carry no uplift on the deck.
    set_check_where(rp, check_case_text(c.nm, c.jisin, c.kind, UPLIFT_NONE) + side);
    pdt_value(fp, 0, "%s %s(%+7.3fm) %sする場合に発生する", c.jisin == 0 ? "波圧時" : "地震時", c.nm.c_str(),
              c.lv, action_text(c));
    pdt_value(fp, 1, "%7.3f", c.w);
    pdt_value(fp, 2, "%6.3f", c.l);
    pdt_value(fp, 3, "%6.3f", rp.gaibu.kui_kan);
    pdt_value(fp, 4, "%7.3f", c.m);
    pdt_value(fp, 5, "%7.3f", c.s);
    pdt_value(fp, 6, "%2d", c.dia);
    pdt_value(fp, 7, "%5.1f", c.pitch);
    pdt_value(fp, 8, "%5.1f", c.d);
    pdt_value(fp, 9, "%6.2f", c.a1);
    pdt_value(fp, 10, "%6.1f", c.as);
    pdt_value(fp, 11, "%8.6f", c.p);
    pdt_value(fp, 12, "%5.3f", c.k);
    pdt_value(fp, 13, "%5.3f", c.j);
    pdt_value(fp, 14, "%5.2f", c.sc);
    pdt_value(fp, 15, "%5.2f", c.sca);
    judge(rp, fp, 16, "ｶｰﾃﾝｳｫｰﾙ ｺﾝｸﾘｰﾄ応力度", c.sc, c.sca, 2);
    pdt_value(fp, 18, "%5.0f", c.ss);
    pdt_value(fp, 19, "%5.0f", c.ssa);
    judge(rp, fp, 20, "ｶｰﾃﾝｳｫｰﾙ 鉄筋応力度", c.ss, c.ssa, 0);
    pdt_value(fp, 22, "%5.2f", c.tau);
    pdt_value(fp, 23, "%5.2f", c.taua);
    judge(rp, fp, 24, "ｶｰﾃﾝｳｫｰﾙせん断応力度", c.tau, c.taua, 2);
    // The lever-arm lines are built before the call, which prints nothing when the record holds no
    // positive minimum.
    put_cw_as_min(rp, fp, c.as_min, c.as, cw_lever_arm_asd(c.as_min));
}

}  // namespace

void make_pdt_cwd(Report& rp) {
    char name[32];
    // n_case 3 gives CW_15CWD.PDT. The limit-state chapter builds its name the same way, so both
    // name one file for the same case.
    rep_snprintf(name, sizeof name, "CW_%02dCWD.PDT", rp.n_case + 12);
    FILE* fp = rep_create(name);
    pdt_title(fp, "カーテンウォールの断面計算");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 0, "%s", chapter_heading(rp, "カーテンウォールの断面計算", false).c_str());
    if (rp.gaibu.cw_ryomen_sw == 0) {
        pdt_page_fig(fp, true, "CW_CWDM0.PFM", "CW_CWDM0.PZK");
        if (!rp.cwd.empty()) values(rp, fp, rp.cwd[0], "");
    } else {
        pdt_page(fp, false, "BLANK00.PFM");
        static const char* const sides[2] = {"海側", "陸側"};
        // The size bound lets a single record print the sea side alone; the land side is record 1
        // and starts a new page.
        for (int s = 0; s < 2 && s < static_cast<int>(rp.cwd.size()); ++s) {
            pdt_head(fp, 1, "%s", sides[s]);
            pdt_page_fig(fp, s == 1, "CW_CWDM0.PFM", "CW_CWDM0.PZK");
            values(rp, fp, rp.cwd[s], s == 0 ? " 海側" : " 陸側");
        }
    }
    pdt_end(fp);
    rep_close(fp, name);
}
