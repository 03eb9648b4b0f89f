// Page 直接入力: the direct-input loads of the load cases that have rows,
// each labelled with its tide level and situation.
#include <vector>

#include "chk.h"

namespace {

enum Situation { CREST, TROUGH, SEA_SIDE, HARBOUR_SIDE };

struct LoadCase {
    int tide;
    Situation kind;
};

const char* situation_text(Situation s) {
    switch (s) {
        case CREST: return "波の山";
        case TROUGH: return "波の谷";
        case SEA_SIDE: return "港外側";
        default: return "港内側";
    }
}

// The load cases in the order in which the input holds their loads: the
// wave cases tide by tide, then the earthquake pair of the tide level that
// is studied in earthquake (the last one when several are).
std::vector<LoadCase> load_cases(const Chk& ck) {
    std::vector<LoadCase> list;
    int quake_tide = -1;
    for (int t = 0; t < CHK_TIDES; ++t) {
        if (ck.Tide_case[t] != 1 && ck.Tide_case[t] != 2) continue;
        list.push_back({t, CREST});
        if (ck.Wave_back[t] == 1) list.push_back({t, TROUGH});
        if (ck.Tide_case[t] == 2) quake_tide = t;
    }
    if (quake_tide >= 0) {
        list.push_back({quake_tide, SEA_SIDE});
        list.push_back({quake_tide, HARBOUR_SIDE});
    }
    return list;
}

}  // namespace

void chk_chokusetsu(FILE* fp, const Chk& ck) {
    bool any = false;
    for (int c = 0; c < ck.GPow_n; ++c) any = any || ck.GPow_rows[c] > 0;
    if (!any) return;

    const std::vector<LoadCase> cases = load_cases(ck);
    chk_page(fp, "@-2", "【直接入力】");
    for (int c = 0; c < ck.GPow_n; ++c) {
        if (ck.GPow_rows[c] <= 0) continue;
        // A load case the tide settings do not account for keeps an empty label.
        if (c < static_cast<int>(cases.size())) {
            chk_putf(fp, " ◎ %s %s", ck.Tide_names[cases[c].tide].c_str(), situation_text(cases[c].kind));
        } else {
            chk_putf(fp, " ◎ %s %s", "", "");
        }
        chk_put(fp, "");
        chk_put(fp, "       x1(m)    q1(kN/m$U2$Z)       x2(m)    q2(kN/m$U2$Z)");
        for (int k = 0; k < ck.GPow_rows[c]; ++k) {
            chk_putf(fp, "    %8.3f     %8.3f    %8.3f     %8.3f", ck.GPow_x1[c][k], ck.GPow_q1[c][k], ck.GPow_x2[c][k],
                     ck.GPow_q2[c][k]);
        }
        chk_put(fp, "");
    }
}
