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
