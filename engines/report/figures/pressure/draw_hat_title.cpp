#include "hat_layout.h"

namespace {

const char* const TWELVE_BLANKS = "            ";

// What the figure shows the pressure acting on. The dynamic water pressure
// of the superstructure's figure reaches the superstructure only where the
// water level stands above its underside (the chapter says so before the
// figure); below it, what the figure's pressure acts on is the curtain wall
// (of the curtain type) under the deck.
// The wave chapter's figure of a case whose pressure never reaches the
// superstructure (the page before it says "上部工に波圧は作用しない": no
// force record of the superstructure) shows what acts below it, on the
// curtain wall of the curtain type.
const char* hat_target(const Report& rp, int kind, int side, int a) {
    if (rp.kei_sw != 0 && rp.kei_sw != 1) return TWELVE_BLANKS;
    const char* const curtain = rp.kozo_sw == 0 ? "カーテンウォールに作用" : TWELVE_BLANKS;
    if (kind == 0) {
        const bool deck = a < 0 || a >= static_cast<int>(rp.hgm.size()) || rp.hgm[a].n > 0;
        return deck || rp.kozo_sw != 0 ? "上部工に作用" : curtain;
    }
    if (kind != 2) return curtain;
    const bool deck = side >= 0 && side < static_cast<int>(rp.dsa.size()) && rp.dsa[side].lv >= rp.gaibu.jbu_kmen;
    if (!deck) return curtain;
    return rp.kozo_sw == 0 ? "上部工・カーテンウォールに作用" : "上部工に作用";
}

}  // namespace

void draw_hat_title(const Report& rp, FILE* fp, int a, int kind, int side) {
    const char* target = hat_target(rp, kind, side, a);
    if (kind == 0 || kind == 1) {
        static const Ha none;
        const Ha& h = a >= 0 && a < static_cast<int>(rp.ha.size()) ? rp.ha[a] : none;
        char sub[256];
        rep_snprintf(sub, sizeof sub, "%s 〔 %s時 ( %+6.3fm ) %sが作用 〕", target, h.nm.c_str(), h.lv,
                      h.kind == 1 ? "波の山" : "波の谷");
        pzk_frame_turned(fp, "《 波 圧 強 度 図 》", sub);
        return;
    }
    static const Dsa none;
    const Dsa& d = side >= 0 && side < static_cast<int>(rp.dsa.size()) ? rp.dsa[side] : none;
    pzk_frame_turned(fp, "《 動 水 圧 図 》");
    pzk_k(fp, 260, 4960, 100, 100, 90, 2, "%s 〔 %s時 ( %+6.3fm ) %sから作用 〕", target, d.nm.c_str(), d.lv,
          side == 0 ? "港外側" : "港内側");
}
