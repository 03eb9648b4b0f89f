#include "hats_kit.h"

#include <cstdio>
#include <utility>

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
        hats_seg c = s;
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

void hats_need(const char* routine, const char* what, double v) {
    if (v > 0.0) return;
    char msg[160];
    std::snprintf(msg, sizeof msg, "(%s) %s が０以下のため波圧を計算できません  値=%f", routine, what, v);
    err_stop(msg);
}
