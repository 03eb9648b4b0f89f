/*
 * Builds and integrates the lists of trapezoid pressure segments that the wave and earthquake
 * routines share, and stops the run on values their formulas cannot divide by. A list is filled
 * first, user rows are appended behind it, and the integration comes last, because its totals go
 * into the row after the last segment. Levels are heights above the superstructure bottom,
 * positive upward.
 */
#include "hats_kit.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

// cap must leave room for rows appended later and for the totals row at index n; set_dsiat_u
// passes up.n + 1 with an empty list for this reason.
void kj_fill(kajyu& k, int cap, const hats_segs& segs) {
    mlkajyu(k, cap);
    for (const hats_seg& s : segs) {
        k.lev[k.n] = {s.y1, s.y2};
        k.prs[k.n] = {s.p1, s.p2};
        ++k.n;
    }
}

void kj_add_user(const gaibu& g, kajyu& k, const kajyu& user) {
    for (int j = 0; j < user.n; ++j) {
        k.lev[k.n] = {-cnv_depth(user.lev[j][0], g.ref_el), -cnv_depth(user.lev[j][1], g.ref_el)};
        k.prs[k.n] = user.prs[j];
        ++k.n;
    }
}

void kj_sum(kajyu& k) {
    if (k.lev.empty()) return;
    sum_hats(1, k.n, k.lev.data(), k.prs.data(), k.frc.data(), k.arm.data(), k.mom.data(),
             &k.mom[k.n][0], &k.frc[k.n][0]);
}

void kj_sum_o(kajyu& k, double offset) {
    if (k.lev.empty()) return;
    sum_hats_o(1, k.n, k.lev.data(), k.prs.data(), k.frc.data(), k.arm.data(), k.mom.data(),
               offset, &k.mom[k.n][0], &k.frc[k.n][0]);
}

double kj_clip(hats_segs& segs, double top, double bottom, double keep) {
    hats_segs kept;
    for (const hats_seg& s : segs) {
        if (s.y1 < s.y2) continue;  // out of order: beyond the face
        const double y1 = s.y1 > top ? top : s.y1;
        const double y2 = s.y2 < bottom ? bottom : s.y2;
        // Wholly beyond the face, or touching it at one level only.
        if (y1 < y2 || (y1 == y2 && s.y1 != s.y2)) continue;
        // A segment given with zero height inside the face gets this far and is kept; its levels
        // are unchanged, so neither interpolation below runs on equal levels.
        hats_seg c = s;
        // Both cuts read the uncut s, so the first cannot skew the second: levels 3 to -1 with
        // pressures 10 to 30, clipped to 2 and 0, give 15 and 25.
        if (y1 != s.y1) c.p1 = hats_line(s.y1, s.p1, s.y2, s.p2, y1);
        if (y2 != s.y2) c.p2 = hats_line(s.y1, s.p1, s.y2, s.p2, y2);
        c.y1 = y1;
        c.y2 = y2;
        kept.push_back(c);
    }
    segs = std::move(kept);
    return segs.empty() ? keep : segs.back().p2;
}

hats_segs kj_face(const gaibu& g, hats_segs segs) {
    kj_clip(segs, -g.jbu_ten, 0.0, 0.0);
    return segs;
}

double hats_line(double x1, double y1, double x2, double y2, double x) {
    double y = 0.0;
    hokan1(x1, y1, x2, y2, x, y);
    return r3(y);
}

namespace {

// Where the user mends a value that a wave formula needs above 0, by the
// quantity's name.
const char* hats_hint(const char* what) {
    struct hint {
        const char* what;
        const char* mend;
    };
    static const hint hints[] = {
        {"最高波高", "波条件の波高を見直して下さい"},
        {"波高", "波条件の波高を見直して下さい"},
        {"波長", "波条件の周期Ｔ（波長ＳＷが「波長Ｌ入力」のときは波長Ｌ）を見直して下さい"},
        {"水深 h", "基本条件－条件その１の潮位と形状高さ（ｅ：地盤、ｄ：ﾏｳﾝﾄﾞ天端）を見直して下さい"},
        {"砕波水深", "波条件のhbでの地盤高と基本条件－条件その１の潮位を見直して下さい"},
        {"マウンド上", "基本条件－条件その１の潮位と形状高さ（ｄ：ﾏｳﾝﾄﾞ天端）を見直して下さい"},
        {"η", "波条件の波高と入射角βを見直して下さい"},
        {"引き波", "波条件の波高を見直して下さい"},
        {"動水圧", "基本条件－条件その１の潮位と形状高さ（ｅ：地盤）を見直して下さい"},
    };
    // Matching by prefix lets a caller append a symbol to the quantity: "波長 L" finds "波長".
    for (const hint& h : hints) {
        if (std::strncmp(what, h.what, std::strlen(h.what)) == 0) return h.mend;
    }
    return "波条件と基本条件－条件その１を見直して下さい";
}

}  // namespace

std::string hats_case_name(const gaibu& g, int c) {
    const int kind = g.case_kind[c];
    const char* name = c >= g.nami_cnt ? (kind == 1 ? "地震時 港外側" : "地震時 港内側")
                                       : (kind == 2 || kind == 4 ? "波の谷" : "波の山");
    return std::string(g.choi_nm[g.case_choi[c]]) + " " + name;
}

void hats_need(const gaibu& g, int c, const char* what, double v) {
    // A NaN fails this comparison too and stops the run.
    if (v > 0.0) return;
    char msg[512];
    std::snprintf(msg, sizeof msg, "（波条件）%s：%s が 0 以下のため波圧を計算できません（値 %.3f m）。%s",
                  hats_case_name(g, c).c_str(), what, v, hats_hint(what));
    err_stop(msg);
}
