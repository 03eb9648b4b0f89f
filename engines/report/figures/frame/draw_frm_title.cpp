#include "frm_fig.h"

#include <string>

namespace {

// Side of the load, by jisin x 2 + kind - 1.
const char* const SIDES[4] = {"波の山が作用", "波の谷が作用", "港外側から作用", "港内側から作用"};

std::string case_title(const Report& rp, int kcase, int kind) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.kuh.size())) return "解析モデル図";
    const Kuh& k = rp.kuh[kcase];
    const int side = k.jisin * 2 + k.kind - 1;
    const char* side_text = side >= 0 && side < 4 ? SIDES[side] : "";
    char buf[256];
    rep_snprintf(buf, sizeof buf, kind == 0 ? "モーメント図  %s  %s(%+7.3fm)  %s" : "荷重図  %s  %s(%+7.3fm)  %s",
                  k.jisin == 0 ? "波圧時" : "地震時", k.nm.c_str(), k.lv, side_text);
    return buf;
}

}  // namespace

void draw_frm_title(const Report& rp, FILE* fp, int kcase, int kind) {
    pzk_frame_upright(fp, case_title(rp, kcase, kind).c_str(), 300);
}
