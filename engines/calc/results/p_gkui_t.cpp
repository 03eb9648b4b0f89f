/*
 * Prints the joint records as a title line followed by one block of twelve lines per pair of s and
 * pile row r, with s as the outer index. No line of a block is optional, so its length does not
 * depend on the record's values.
 */
#include <cstdio>

#include "cw_genkai.h"
#include "p_cwall.h"

namespace {

void one(std::FILE* fp, int s, int r, const gkui_t& g) {
    sik_put(fp, "%d %d    #ケース番号\n", s, r);
    sik_put(fp, "%d %d %d %d %d\n", g.gsw[0], g.gsw[1], g.gsw[2], g.gsw[3], g.gsw_hiki);
    sik_put(fp, "%f %f %f %f %f\n", g.ggb[0], g.ggb[1], g.ggb[2], g.ggb[3], g.ggb_hiki);
    sik_put(fp, "%f %f %f %f %f\n", g.ggi[0], g.ggi[1], g.ggi[2], g.ggi[3], g.ggi_hiki);
    sik_put(fp, "%d %d %f\n", 0, g.yoko, g.ggc);
    sik_put(fp, "%f %f %f %f %f\n", g.nd, g.sd, g.md, g.vd[0], g.vd[1]);
    sik_put(fp, "%f %f %f %f %f %f\n", g.fck, g.fcd, g.fpcd, g.fbo1, g.fcd2, g.fbo2);
    sik_put(fp, "%f %f %f %f %f %d\n", g.dk, g.u, g.bk, g.hk, g.u2, g.lsw);
    sik_put(fp, "%f %f %f %f %f %f\n", g.up[0], g.up[1], g.dd[0], g.dd[1], g.pw[0], g.pw[1]);
    sik_put(fp, "%f %f %f %f %f %f %f %f\n", g.bd[0], g.bd[1], g.bp[0], g.bp[1], g.br[0],
                 g.br[1], g.vpcd[0], g.vpcd[1]);
    sik_put(fp, "%f %f\n", g.ln, g.lm);
    sik_put(fp, "%f %f %f %f %f %f\n", g.tauh, g.ah, g.leh, g.hip[0], g.hip[1], g.taua);
}

}  // namespace

void p_gkui_t(std::FILE* fp, const gkui_t* const recs[4], int kui_hon) {
    sik_put(fp, "$gkui_t.h  杭頭部結合計算(限界状態設計法)\n");
    const gkui_t empty{};
    for (int s = 0; s < 2; ++s)
        for (int r = 0; r < kui_hon && r < KUI_ROW_MAX; ++r) {
            // The table holds two slots per s, so s = 1 with r = 0 reads recs[2]. A null slot
            // still prints a block, from the value-initialised record, so the blocks after it keep
            // their place.
            const gkui_t* g = recs[2 * s + r];
            one(fp, s, r, g ? *g : empty);
        }
}
