/*
 * Decodes two consecutive binary blocks of one file into two structures of per-wave and per-phase
 * values. Both blocks are loaded before either structure is cleared and filled. The first block
 * supplies the wave count, which then bounds the wave indices accepted from the second, so the two
 * must be decoded in that order. The field offsets are fixed numbers, relative to the start of
 * their own block, and bytes between the listed fields are skipped unchecked.
 */
#include "cw_hirou.h"

#include "le_block.h"

namespace {

// Array length in the file, not the number of valid waves. The offsets below depend on it: t
// starts at 696 and l at 856, 160 bytes or 20 doubles apart, so a larger N would run into the next
// field.
constexpr int N = CW_HIROU_MAX;

// All N entries of an array are read, also those from f.n on, so a value that is not finite in an
// unused entry stops the run as well.
void read_first(const LeBlock& b, CwHirou& f) {
    f.n = b.code(0, 0, N, "n");
    f.hats_sw = b.code(4, 1, 3, "hats_sw");
    for (int i = 0; i < N; ++i) {
        // The engine writes 1 or 2 for a wave of the Hiroi form, 0 otherwise.
        f.brk[i][0] = b.code(12 + 8 * i, 0, 2, "brk");
        f.brk[i][1] = b.code(16 + 8 * i, 0, 2, "brk");
    }
    f.lv = b.real(176, "lv");
    b.reals(216, f.h, N, "h");
    b.reals(696, f.t, N, "t");
    b.reals(856, f.l, N, "l");
    b.reals(1336, f.ni, N, "ni");
    b.reals(1536, f.hb, N, "hb");
    b.reals(1696, f.hd, N, "hd");
    b.reals(1856, f.alf1, N, "alf1");
    b.reals(2016, f.alf2, N, "alf2");
    b.reals(2176, f.alf3, N, "alf3");
    b.reals(2656, f.eta, N, "eta");
    b.reals(2816, f.p1, N, "p1");
    b.reals(2976, f.p2, N, "p2");
    b.reals(3136, f.p3, N, "p3");
    b.reals(3296, f.pn, N, "pn");
    b.reals(3616, &f.pa[0][0], 2 * N, "pa");
    b.reals(3944, f.del0, N, "del0");
    b.reals(4104, f.pb, N, "pb");
    b.reals(4424, f.p1d, N, "p1d");
    b.reals(4584, f.p2d, N, "p2d");
}

void phases(const LeBlock& b, size_t off, HirouPh& v, const char* field) { b.reals(off, &v[0][0], 2 * N, field); }

// The two phases of a wave lie side by side as int32: for wave 3, phase 1 the offset is off + 4 *
// 7, which for fail_c is 3056 + 28 = 3084.
void flags(const LeBlock& b, size_t off, int (&v)[N][2], const char* field) {
    for (int i = 0; i < N; ++i)
        for (int t = 0; t < 2; ++t) v[i][t] = b.code(off + 4 * (2 * i + t), 0, 1, field);
}

// The governing wave of a phase indexes the per-wave arrays: one of the
// valid waves (wave 0 when there is none).
void governing(const LeBlock& b, size_t off, int n, int (&v)[2], const char* field) {
    // With n = 5 the indices 0 to 4 pass. Without the special case, n = 0 would give the range
    // 0..-1 and reject even index 0.
    for (int t = 0; t < 2; ++t) v[t] = b.code(off + 4 * t, 0, n > 0 ? n - 1 : 0, field);
}

void read_second(const LeBlock& b, int n, CwHirou2& f) {
    phases(b, 0, f.mom, "mom");
    phases(b, 320, f.shear, "shear");
    f.d = b.real(664, "d");
    f.bw = b.real(680, "bw");
    phases(b, 720, f.sc, "sc");
    phases(b, 1040, f.sc2, "sc2");
    phases(b, 1360, f.ss_out, "ss_out");
    phases(b, 1680, f.ss_in, "ss_in");
    b.reals(2000, f.srd_c, 2, "srd_c");
    b.reals(2016, f.srd_s, 2, "srd_s");
    governing(b, 2032, n, f.imax_c, "imax_c");
    governing(b, 2040, n, f.imax_s, "imax_s");
    phases(b, 2048, f.sri_c, "sri_c");
    phases(b, 2368, f.sri_s, "sri_s");
    f.gm_c = b.real(2688, "gm_c");
    f.fd = b.real(2704, "fd");
    f.k1 = b.real(2712, "k1");
    f.kk = b.real(2720, "kk");
    f.sp = b.real(2728, "sp");
    phases(b, 2736, f.nf_c, "nf_c");
    flags(b, 3056, f.fail_c, "fail_c");
    phases(b, 3216, f.neq_c, "neq_c");
    b.reals(3536, f.sumn_c, 2, "sumn_c");
    b.reals(3552, f.frd, 2, "frd");
    b.reals(3568, f.rat_c, 2, "rat_c");
    f.gm_s = b.real(3584, "gm_s");
    f.fud = b.real(3600, "fud");
    f.alf = b.real(3616, "alf");
    f.kf = b.real(3632, "kf");
    f.ssp = b.real(3640, "ssp");
    phases(b, 3648, f.nf_s, "nf_s");
    flags(b, 3968, f.fail_s, "fail_s");
    phases(b, 4128, f.neq_s, "neq_s");
    b.reals(4448, f.sumn_s, 2, "sumn_s");
    b.reals(4464, f.fsrd, 2, "fsrd");
    b.reals(4480, f.rat_s, 2, "rat_s");
    f.gi = b.real(4496, "gi");
    f.gb = b.real(4504, "gb");
    f.fvcd = b.real(4512, "fvcd");
    f.beta_d = b.real(4520, "beta_d");
    f.beta_p = b.real(4528, "beta_p");
    f.beta_n = b.real(4536, "beta_n");
    f.vcd = b.real(4544, "vcd");
    f.gb_v = b.real(4552, "gb_v");
    phases(b, 4560, f.vri, "vri");
    b.reals(4880, f.vrd, 2, "vrd");
    governing(b, 4896, n, f.imax_v, "imax_v");
    phases(b, 4912, f.nf_v, "nf_v");
    flags(b, 5232, f.fail_v, "fail_v");
    phases(b, 5392, f.neq_v, "neq_v");
    b.reals(5712, f.sumn_v, 2, "sumn_v");
    b.reals(5728, f.vrcd, 2, "vrcd");
    b.reals(5744, f.rat_v, 2, "rat_v");
}

}  // namespace

void read_cw_hirou(const char* name, CwHirou& f, CwHirou2& f2) {
    const LeBlock first(name, 0, CW_HIROU_SIZE);
    // Starts where the first block ends, so offset 0 in read_second is byte CW_HIROU_SIZE of the
    // file.
    const LeBlock second(name, CW_HIROU_SIZE, CW_HIROU2_SIZE);
    f = CwHirou{};
    f2 = CwHirou2{};
    read_first(first, f);
    read_second(second, f.n, f2);
}
