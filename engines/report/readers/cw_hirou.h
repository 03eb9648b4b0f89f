// The fatigue blocks of the limit-state curtain-wall check, one per side,
// read from the engine's binary record "CW_HIROU.SIK" (one side) or
// "CW_HIROU0.SIK" / "CW_HIROU1.SIK": the fatigue waves and their pressures
// (`cw_hirou`), then the fatigue results (`cw_hirou2`). Arrays [i][t] are
// wave i and phase t (0 crest, 1 trough).
#pragma once

#include <string>

constexpr int CW_HIROU_MAX = 20;
constexpr size_t CW_HIROU_SIZE = 4744;   // first block
constexpr size_t CW_HIROU2_SIZE = 5760;  // second block

// The fatigue life the engine writes for a wave whose stress range is zero
// (or so small that no double holds its life): unlimited, no damage.
constexpr double CW_NF_UNLIMITED = 1.7976931348623157e308;  // the largest double

using HirouArr = double[CW_HIROU_MAX];
using HirouPh = double[CW_HIROU_MAX][2];

struct CwHirou {
    int n = 0;        // valid waves, 0 to 20
    int hats_sw = 0;  // 1 Goda, any other value Hiroi
    int brk[CW_HIROU_MAX][2] = {};
    double lv = 0;
    HirouArr h = {}, t = {}, l = {}, ni = {}, hb = {}, hd = {}, alf1 = {}, alf2 = {}, alf3 = {};
    HirouArr eta = {}, p1 = {}, p2 = {}, p3 = {}, pn = {};
    HirouPh pa = {};
    HirouArr del0 = {}, pb = {}, p1d = {}, p2d = {};
};

struct CwHirou2 {
    HirouPh mom = {}, shear = {};
    double d = 0, bw = 0;
    // The engine keeps the rebar stresses per bar layer: the crest-tension
    // bars are shown as the crest ([0]), the trough-tension bars as the trough.
    HirouPh sc = {}, sc2 = {}, ss_out = {}, ss_in = {};
    double srd_c[2] = {}, srd_s[2] = {};
    int imax_c[2] = {}, imax_s[2] = {};
    HirouPh sri_c = {}, sri_s = {};
    double gm_c = 0, fd = 0, k1 = 0, kk = 0, sp = 0;
    HirouPh nf_c = {};
    int fail_c[CW_HIROU_MAX][2] = {};
    HirouPh neq_c = {};
    double sumn_c[2] = {}, frd[2] = {}, rat_c[2] = {};
    double gm_s = 0, fud = 0, alf = 0, kf = 0, ssp = 0;
    HirouPh nf_s = {};
    int fail_s[CW_HIROU_MAX][2] = {};
    HirouPh neq_s = {};
    double sumn_s[2] = {}, fsrd[2] = {}, rat_s[2] = {};
    double gi = 0, gb = 0, fvcd = 0, beta_d = 0, beta_p = 0, beta_n = 0, vcd = 0, gb_v = 0;
    HirouPh vri = {};
    double vrd[2] = {};
    int imax_v[2] = {};
    HirouPh nf_v = {};
    int fail_v[CW_HIROU_MAX][2] = {};
    HirouPh neq_v = {};
    double sumn_v[2] = {}, vrcd[2] = {}, rat_v[2] = {};
};

// Reads both blocks of file `name`, replacing all of f and f2. A missing,
// short or damaged file, a wave count above 20 or a governing wave outside
// the waves stops the run with a message naming the file.
void read_cw_hirou(const char* name, CwHirou& f, CwHirou2& f2);
