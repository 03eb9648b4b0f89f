#include "frm_fig.h"

#include <string>

#include "uplift_note.h"

namespace {

// Side of the load, by jisin x 2 + kind - 1; a wave case with the uplift
// names it with its side, as the summary's "山+揚圧" and the pages'
// "(揚圧力が作用)" do, in as few characters as the longest title needs to
// stay inside the frame ("モーメント図  波圧時  H.H.W.L( +2.800m)  ...").
const char* const SIDES[4] = {"波の山が作用", "波の谷が作用", "港外側から作用", "港内側から作用"};
const char* const SIDES_UPLIFT[2] = {"波の山+揚圧力が作用", "波の谷+揚圧力が作用"};

std::string case_title(const Report& rp, int kcase, int kind) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.kuh.size())) return "解析モデル図";
    const Kuh& k = rp.kuh[kcase];
    const int side = k.jisin * 2 + k.kind - 1;
    const bool uplift = uplift_heading(rp, kcase)[0] != '\0';
    const char* side_text = side >= 0 && side < 4 ? (uplift && side < 2 ? SIDES_UPLIFT[side] : SIDES[side]) : "";
    char buf[256];
    rep_snprintf(buf, sizeof buf, kind == 0 ? "モーメント図  %s  %s(%+7.3fm)  %s" : "荷重図  %s  %s(%+7.3fm)  %s",
                  k.jisin == 0 ? "波圧時" : "地震時", k.nm.c_str(), k.lv, side_text);
    return buf;
}

}  // namespace

void draw_frm_title(const Report& rp, FILE* fp, int kcase, int kind) {
    pzk_frame_upright(fp, case_title(rp, kcase, kind).c_str(), 300);
}
