/*
 * Decodes one binary block into per-tide arrays: switches and names tide by tide, then the real
 * values array by array. The structure is cleared only once the block has been loaded in full.
 */
#include "cw_siyou.h"

#include "le_block.h"

namespace {

constexpr int N = CW_SIYOU_TIDES;

}  // namespace

void read_cw_siyou(const char* name, CwSiyou& s) {
    const LeBlock b(name, 0, CW_SIYOU_SIZE);
    s = CwSiyou{};
    for (int i = 0; i < N; ++i) {
        s.chk[i] = b.code(0 + 4 * i, 0, 1, "chk");
        // The engine writes 1 or 2 for a checked tide of the Hiroi form, 0 otherwise.
        s.brk[i][0] = b.code(24 + 8 * i, 0, 2, "brk");
        s.brk[i][1] = b.code(28 + 8 * i, 0, 2, "brk");
        // Names take 20 bytes each: tide 2 starts at 56 + 40 = 96. Four of them end at 136, where
        // lv begins, so the name length and N are tied to the offsets below.
        s.nm[i] = b.text(56 + 20 * i, 20);
    }
    s.hats_sw = b.code(16, 1, 3, "hats_sw");
    b.reals(136, s.lv, N, "lv");
    b.reals(296, s.t, N, "t");
    b.reals(328, s.l, N, "l");
    b.reals(536, s.hb, N, "hb");
    b.reals(568, s.hd, N, "hd");
    b.reals(600, s.alf1, N, "alf1");
    b.reals(632, s.alf2, N, "alf2");
    b.reals(664, s.alf3, N, "alf3");
    b.reals(760, s.eta, N, "eta");
    b.reals(792, s.p1, N, "p1");
    b.reals(824, s.p2, N, "p2");
    b.reals(856, s.p3, N, "p3");
    b.reals(888, s.pn, N, "pn");
    b.reals(952, &s.pa[0][0], 2 * N, "pa");
    b.reals(1024, s.del0, N, "del0");
    b.reals(1056, s.pb, N, "pb");
    b.reals(1120, s.p1d, N, "p1d");
    b.reals(1152, s.p2d, N, "p2d");
}
