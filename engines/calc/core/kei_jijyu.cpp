/*
 * Builds the weight record of one block group: each named block is looked up, its ring is cut into
 * triangles and rectangles, and these become rows of the record. Weights, seismic forces and
 * moments are then formed row by row and summed. The piece list is shared by all blocks, so the
 * outline drawn after the loop comes from the last block found.
 */
#include <cstdio>
#include <cstring>
#include <new>

#include "cwdk.h"
#include "eng_shell.h"
#include "jijyu.h"

namespace {

[[noreturn]] void stop_with_name(const char* fmt, const char* name) {
    char msg[160];
    std::snprintf(msg, sizeof msg, fmt, name);
    err_stop(msg);
}

// Resets the record but carries kh across, because weigh multiplies by it; the caller must
// therefore set kh first.
void clear_record(jijyu& rec) {
    const double kh = rec.kh;
    rec = jijyu{};
    rec.kh = kh;
}

// Weights, seismic forces and moments of every piece, rounded where they
// are formed, and the totals.
void weigh(jijyu& rec) {
    rec.W = rec.kW = rec.MW = rec.MkW = 0.0;
    for (int i = 0; i < rec.count; ++i) {
        rec.b[i] = rnd_keta(rec.b[i], 3);
        rec.h[i] = rnd_keta(rec.h[i], 3);
        // For b 2.0, h 1.5 and w0 22.6 a rectangle weighs 67.8 and a triangle 33.9; a subtracted
        // piece turns negative, and its force and moments follow that sign.
        double wt = rec.b[i] * rec.h[i] * rec.w0[i];
        if (rec.shape[i] == SNKK_TRIANGLE) wt /= 2.0;
        wt = rnd_keta(wt, 3);
        if (rec.kind[i] == SNKK_SUBTRACT) wt = -wt;
        rec.wt[i] = wt;
        rec.kw[i] = rnd_keta(wt * rec.kh, 3);
        rec.mw[i] = rnd_keta(wt * rec.x[i], 3);
        rec.mkw[i] = rnd_keta(rec.kw[i] * rec.y[i], 3);
        rec.W += rec.wt[i];
        rec.kW += rec.kw[i];
        rec.MW += rec.mw[i];
        rec.MkW += rec.mkw[i];
    }
}

}  // namespace

void kei_jijyu(const gaibu& g, zhy& xy, const ::an_jy& an_jy, int gi, const ::brk_name& blocks,
               const poi* rings, jijyu& rec, int mode, bnkt& lines, std::FILE* trace) {
    rec.kh = g.kh;
    clear_record(rec);
    snkk_skk pieces;
    try {
        pieces.vertex.reserve(20);
    } catch (const std::bad_alloc&) {
        err_stop("snkk_skk のエリアを確保できません");
    }
    // The free-standing methods measure the seismic lever arms from the ground.
    const int shift = (g.kozo_sw != 0 && g.kei_sw >= 2) ? 1 : 0;
    const poi* last_ring = nullptr;
    for (int k = 0; k < an_jy.b_n[gi]; ++k) {
        const char* name = an_jy.name[gi][k];
        if (blocks.n == 0) stop_with_name("ブロック%sには要素がありません", name);
        int e = 0;
        while (e < blocks.n && std::strcmp(blocks.name[e], name) != 0) ++e;
        if (e == blocks.n) {
            // set_fpxy makes no ring for a block wholly above the water level, so a missing name
            // is normal here.
            if (mode == KEI_JIJYU_SUBMERGED) continue;
            stop_with_name("該当するブロック名称がありません %s", name);
        }
        bun_snkk(xy, rings[e], pieces);
        set_whm(g, an_jy.no[gi], xy, blocks.w_air[e], pieces, rec, shift);
        last_ring = &rings[e];
    }
    if (last_ring != nullptr) {
        brk_outline(xy, pieces, *last_ring, lines);
    } else {
        lines = bnkt{};
    }
    // Must come before weigh, which rounds b and h in place and fills the totals.
    if (mode == KEI_JIJYU_SELF) jijyu_dat(rec, trace);
    weigh(rec);
}
