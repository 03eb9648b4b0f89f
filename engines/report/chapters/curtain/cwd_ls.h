// The blocks of the limit-state curtain-wall chapter "CW_nnCWD.PDT": each
// writes its part of one side's sequence into the open document.
#pragma once

#include <cstdio>
#include <string>

#include "eng_shell.h"
#include "report.h"

// The side being written and the form of the document.
struct CwdSide {
    int s = 0;         // 0 sea side (or the only side), 1 land side
    bool two = false;  // the sides are written separately (cw_ryomen_sw 1)
    int level() const { return two ? 2 : 1; }
    // The side as a check's place in the result summary: nothing for one side.
    const char* where() const { return two ? (s == 0 ? "海側" : "陸側") : ""; }
    // "CW_SIYOU.SIK" for one side, "CW_SIYOU<s>.SIK" for two: `base` is the
    // name without ".SIK".
    std::string file(const char* base) const;
};

// "設計条件": design pressures and the serviceability wave table.
void put_cwd_cond(const Report& rp, FILE* fp, const CwdSide& side);
// "設計断面力": the design moments and shears.
void put_cwd_forces(const Report& rp, FILE* fp, const CwdSide& side);
// "部材の検討": ultimate and serviceability member checks.
void put_cwd_member(const Report& rp, FILE* fp, const CwdSide& side);
// "疲労限界状態の検討": the fatigue checks.
void put_cwd_hirou(const Report& rp, FILE* fp, const CwdSide& side);

// A pressure the wave's form does not have.
inline void put_cwd_dash(FILE* fp, int slot) { pdt_value(fp, slot, " ------ "); }

// Hiroi's pressures of wave i in the ten slots from `first`, in the
// serviceability and the fatigue wave tables alike: the crest's δ0, pb, p1,
// p2 when it breaks (brk 1), else its uniform pressure p; its maximum; the
// trough's p1', p2' when it breaks, else its pn; its maximum. W is the
// engine's record of the side (CwSiyou or CwHirou), which hold the same
// fields per wave.
template <class W>
void put_hiroi_pressures(FILE* fp, const W& w, int i, int first) {
    if (w.brk[i][0] == 1) {
        const double crest[] = {w.del0[i], w.pb[i], w.p1[i], w.p2[i]};
        for (int k = 0; k < 4; ++k) pdt_value(fp, first + k, "%8.3f", crest[k]);
        put_cwd_dash(fp, first + 4);
    } else {
        for (int k = 0; k < 4; ++k) put_cwd_dash(fp, first + k);
        pdt_value(fp, first + 4, "%8.3f", w.pb[i]);  // the uniform pressure p
    }
    pdt_value(fp, first + 5, "%8.3f", w.pa[i][0]);
    if (w.brk[i][1] == 1) {
        pdt_value(fp, first + 6, "%8.3f", w.p1d[i]);
        pdt_value(fp, first + 7, "%8.3f", w.p2d[i]);
        put_cwd_dash(fp, first + 8);
    } else {
        put_cwd_dash(fp, first + 6);
        put_cwd_dash(fp, first + 7);
        pdt_value(fp, first + 8, "%8.3f", w.pn[i]);
    }
    pdt_value(fp, first + 9, "%8.3f", w.pa[i][1]);
}
