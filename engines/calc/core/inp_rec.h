// Records of the calculation input that the reader allocates and fills
// besides the settings: the other external forces, the block list, the pile
// arrangement, the soil constants of each pile row and the input parts of the
// two curtain-plate check records. They live until the process ends.
#pragma once

#include <cstddef>
#include <cstdio>

#include "gaibu.h"
#include "kajyu.h"
#include "zhy.h"

// Other external forces; entries 0 (wave time) and 1 (earthquake) are read.
struct gairyk {
    int n{};  // 1 when any V or H of either time is not exactly 0
    char name[GAI_MAX][GAI_NM_LEN]{};
    double v[GAI_MAX]{};  // vertical force V
    double h[GAI_MAX]{};  // horizontal force H
    double x[GAI_MAX]{};  // position x of V
    double y[GAI_MAX]{};  // position y of H
};

// Superstructure blocks; the reader makes the one block "a".
struct brk_name {
    int n{};
    char name[BRK_MAX][BRK_NM_LEN]{};
    double w_air[BRK_MAX]{};  // unit weight in air (kN/m3)
    double w_wat[BRK_MAX]{};  // unit weight in water (kN/m3)
};

// Pile arrangement; per-row fields are indexed by the pile row. Lengths in m,
// angles in degrees (anticlockwise negative).
struct hich {
    int n{};                           // pile rows (= kui_hon)
    double x_sum{};                    // sum of the rows' x
    double x_cen{};                    // centre of the pile group
    double x[KUI_ROW_MAX]{};           // pile head from the superstructure's left end
    double dx[KUI_ROW_MAX]{};          // x_cen - x
    double len[KUI_ROW_MAX]{};         // length including the embedment
    double umekomi[KUI_ROW_MAX]{};     // embedment into the superstructure
    double oshi_h[KUI_ROW_MAX]{};      // effective height in pushing
    double hiki_h[KUI_ROW_MAX]{};      // effective height in pulling
    double len_net[KUI_ROW_MAX]{};     // len - umekomi
    double d[KUI_ROW_MAX]{};           // outer diameter; H-section: B or H by jiku
    double t1[KUI_ROW_MAX]{};          // wall thickness from the head
    double tugite[KUI_ROW_MAX]{};      // joint position - umekomi; 1e38 without
    double t2[KUI_ROW_MAX]{};          // thickness below the joint; 0 without
    double kakudo[KUI_ROW_MAX]{};      // inclination from the vertical
    double oshi_p[KUI_ROW_MAX]{};      // rebar ratio against punching
    double hiki_p[KUI_ROW_MAX]{};      // rebar ratio against pulling out
    double heri[KUI_ROW_MAX]{};        // edge distance (= kui_heri)
    double umekomi_v[KUI_ROW_MAX]{};   // vertical embedment of the pile head
    int tugite_kei[KUI_ROW_MAX]{};     // joint type of the sheet pile, 0 .. 5
    double tugite_kan[KUI_ROW_MAX]{};  // curtain type: kui_kan; else joint gap
    double hh[KUI_ROW_MAX]{};          // H-section height
    double hb[KUI_ROW_MAX]{};          // flange width
    double tw[KUI_ROW_MAX]{};          // web thickness
    double tf[KUI_ROW_MAX]{};          // flange thickness
    int jiku[KUI_ROW_MAX]{};           // H-section axis: 0 B, else H as d
};

// Soil constants of one pile row. dep[n] closes the last layer at the depth
// of elevation -999.0, so the arrays have one slot more than the layers.
struct dosit {
    int n{};                       // layers
    double dep[DOSO_MAX + 1]{};    // depth of the top of the layer
    double atu[DOSO_MAX + 1]{};    // thickness: dep[i + 1] - dep[i]
    double c0[DOSO_MAX + 1]{};     // cohesion at the reference elevation
    double k[DOSO_MAX + 1]{};      // increase of cohesion per metre of depth
    int layer_sw[DOSO_MAX + 1]{};  // skin-friction kind (input - 1); 2 bearing
    int K_sw[DOSO_MAX + 1]{};      // method of K (input - 1)
    double n_in[DOSO_MAX + 1]{};   // N as read
    double n_val[DOSO_MAX + 1]{};  // N used: as read, or from the cohesion
    double kh[DOSO_MAX + 1]{};     // Kh or E0, by K_sw
    double c_el{};                 // reference elevation of the cohesion law
};

// Serviceability block of the limit-state curtain-plate checks, written
// whole as "CW_SIYOU.SIK" (1184 bytes). The reader fills the input fields
// (chk, tide_nm, tide, h_in, h13, h_sw, l_sw, t, l, beta, el_hb); the wave
// routines of the checks fill the rest.
struct cw_siyou_rec {
    int chk[TIDE_CNT]{};
    int hats_sw{};
    int hats_hni{};
    int kind[TIDE_CNT][2]{};
    char tide_nm[TIDE_CNT][SIYOU_NM_LEN]{};
    double tide[TIDE_CNT]{};  // tide elevations
    double el_seabed{};
    double el_mound{};
    double el_jbu{};
    double el_cw{};
    double h_in[TIDE_CNT]{};
    double h13[TIDE_CNT]{};
    int h_sw[TIDE_CNT]{};
    int l_sw[TIDE_CNT]{};
    double t[TIDE_CNT]{};
    double l[TIDE_CNT]{};
    double beta[TIDE_CNT]{};
    double el_hb[TIDE_CNT]{};
    double lambda1{};
    double lambda2{};
    double d[TIDE_CNT]{};
    double h[TIDE_CNT]{};
    double h_dash[TIDE_CNT]{};
    double hb[TIDE_CNT]{};
    double hd[TIDE_CNT]{};
    double alpha1[TIDE_CNT]{};
    double alpha2[TIDE_CNT]{};
    double alpha3[TIDE_CNT]{};
    double alpha2a[TIDE_CNT]{};
    double alpha2b[TIDE_CNT]{};
    double eta[TIDE_CNT]{};
    double p1[TIDE_CNT]{};
    double p2[TIDE_CNT]{};
    double p3[TIDE_CNT]{};
    double pt[TIDE_CNT]{};
    double eta_t[TIDE_CNT]{};
    double p_cw[TIDE_CNT][2]{};
    double el_base{};
    double eta_c[TIDE_CNT]{};
    double p_h[TIDE_CNT]{};
    double eta_t2[TIDE_CNT]{};
    double p1t[TIDE_CNT]{};
    double p2t[TIDE_CNT]{};
};
static_assert(sizeof(cw_siyou_rec) == 1184, "CW_SIYOU.SIK is a fixed image");
// The image's field offsets; the writer puts each field at its offset.
static_assert(offsetof(cw_siyou_rec, chk) == 0);
static_assert(offsetof(cw_siyou_rec, hats_sw) == 16);
static_assert(offsetof(cw_siyou_rec, hats_hni) == 20);
static_assert(offsetof(cw_siyou_rec, kind) == 24);
static_assert(offsetof(cw_siyou_rec, tide_nm) == 56);
static_assert(offsetof(cw_siyou_rec, tide) == 136);
static_assert(offsetof(cw_siyou_rec, el_seabed) == 168);
static_assert(offsetof(cw_siyou_rec, el_mound) == 176);
static_assert(offsetof(cw_siyou_rec, el_jbu) == 184);
static_assert(offsetof(cw_siyou_rec, el_cw) == 192);
static_assert(offsetof(cw_siyou_rec, h_in) == 200);
static_assert(offsetof(cw_siyou_rec, h13) == 232);
static_assert(offsetof(cw_siyou_rec, h_sw) == 264);
static_assert(offsetof(cw_siyou_rec, l_sw) == 280);
static_assert(offsetof(cw_siyou_rec, t) == 296);
static_assert(offsetof(cw_siyou_rec, l) == 328);
static_assert(offsetof(cw_siyou_rec, beta) == 360);
static_assert(offsetof(cw_siyou_rec, el_hb) == 392);
static_assert(offsetof(cw_siyou_rec, lambda1) == 424);
static_assert(offsetof(cw_siyou_rec, lambda2) == 432);
static_assert(offsetof(cw_siyou_rec, d) == 440);
static_assert(offsetof(cw_siyou_rec, h) == 472);
static_assert(offsetof(cw_siyou_rec, h_dash) == 504);
static_assert(offsetof(cw_siyou_rec, hb) == 536);
static_assert(offsetof(cw_siyou_rec, hd) == 568);
static_assert(offsetof(cw_siyou_rec, alpha1) == 600);
static_assert(offsetof(cw_siyou_rec, alpha2) == 632);
static_assert(offsetof(cw_siyou_rec, alpha3) == 664);
static_assert(offsetof(cw_siyou_rec, alpha2a) == 696);
static_assert(offsetof(cw_siyou_rec, alpha2b) == 728);
static_assert(offsetof(cw_siyou_rec, eta) == 760);
static_assert(offsetof(cw_siyou_rec, p1) == 792);
static_assert(offsetof(cw_siyou_rec, p2) == 824);
static_assert(offsetof(cw_siyou_rec, p3) == 856);
static_assert(offsetof(cw_siyou_rec, pt) == 888);
static_assert(offsetof(cw_siyou_rec, eta_t) == 920);
static_assert(offsetof(cw_siyou_rec, p_cw) == 952);
static_assert(offsetof(cw_siyou_rec, el_base) == 1016);
static_assert(offsetof(cw_siyou_rec, eta_c) == 1024);
static_assert(offsetof(cw_siyou_rec, p_h) == 1056);
static_assert(offsetof(cw_siyou_rec, eta_t2) == 1088);
static_assert(offsetof(cw_siyou_rec, p1t) == 1120);
static_assert(offsetof(cw_siyou_rec, p2t) == 1152);

// Fatigue wave block of the same checks, first image of "CW_HIROU.SIK"
// (4744 bytes). The reader fills n, tide, h_in, h13, h_sw, l_sw, t, l, beta,
// el_hb, n_occ, lambda1 and lambda2.
struct cw_hirou_rec {
    int n{};
    int hats_sw{};
    int hats_hni{};
    int kind[HIROU_MAX][2]{};
    char pad[4]{};  // keeps the doubles on 8-byte bounds; written as zeros
    double tide{};  // elevation
    double el_seabed{};
    double el_mound{};
    double el_jbu{};
    double el_cw{};
    double h_in[HIROU_MAX]{};
    double h13[HIROU_MAX]{};
    int h_sw[HIROU_MAX]{};
    int l_sw[HIROU_MAX]{};
    double t[HIROU_MAX]{};
    double l[HIROU_MAX]{};
    double beta[HIROU_MAX]{};
    double el_hb[HIROU_MAX]{};
    double n_occ[HIROU_MAX]{};
    double lambda1{};
    double lambda2{};
    double d{};
    double h{};
    double h_dash{};
    double hb[HIROU_MAX]{};
    double hd[HIROU_MAX]{};
    double alpha1[HIROU_MAX]{};
    double alpha2[HIROU_MAX]{};
    double alpha3[HIROU_MAX]{};
    double alpha2a[HIROU_MAX]{};
    double alpha2b[HIROU_MAX]{};
    double eta[HIROU_MAX]{};
    double p1[HIROU_MAX]{};
    double p2[HIROU_MAX]{};
    double p3[HIROU_MAX]{};
    double pt[HIROU_MAX]{};
    double eta_t[HIROU_MAX]{};
    double p_cw[HIROU_MAX][2]{};
    double el_base{};
    double eta_c[HIROU_MAX]{};
    double p_h[HIROU_MAX]{};
    double eta_t2[HIROU_MAX]{};
    double p1t[HIROU_MAX]{};
    double p2t[HIROU_MAX]{};
};
static_assert(sizeof(cw_hirou_rec) == 4744, "CW_HIROU.SIK is a fixed image");
// The image's field offsets; the writer puts each field at its offset.
static_assert(offsetof(cw_hirou_rec, n) == 0);
static_assert(offsetof(cw_hirou_rec, hats_sw) == 4);
static_assert(offsetof(cw_hirou_rec, hats_hni) == 8);
static_assert(offsetof(cw_hirou_rec, kind) == 12);
static_assert(offsetof(cw_hirou_rec, pad) == 172);
static_assert(offsetof(cw_hirou_rec, tide) == 176);
static_assert(offsetof(cw_hirou_rec, el_seabed) == 184);
static_assert(offsetof(cw_hirou_rec, el_mound) == 192);
static_assert(offsetof(cw_hirou_rec, el_jbu) == 200);
static_assert(offsetof(cw_hirou_rec, el_cw) == 208);
static_assert(offsetof(cw_hirou_rec, h_in) == 216);
static_assert(offsetof(cw_hirou_rec, h13) == 376);
static_assert(offsetof(cw_hirou_rec, h_sw) == 536);
static_assert(offsetof(cw_hirou_rec, l_sw) == 616);
static_assert(offsetof(cw_hirou_rec, t) == 696);
static_assert(offsetof(cw_hirou_rec, l) == 856);
static_assert(offsetof(cw_hirou_rec, beta) == 1016);
static_assert(offsetof(cw_hirou_rec, el_hb) == 1176);
static_assert(offsetof(cw_hirou_rec, n_occ) == 1336);
static_assert(offsetof(cw_hirou_rec, lambda1) == 1496);
static_assert(offsetof(cw_hirou_rec, lambda2) == 1504);
static_assert(offsetof(cw_hirou_rec, d) == 1512);
static_assert(offsetof(cw_hirou_rec, h) == 1520);
static_assert(offsetof(cw_hirou_rec, h_dash) == 1528);
static_assert(offsetof(cw_hirou_rec, hb) == 1536);
static_assert(offsetof(cw_hirou_rec, hd) == 1696);
static_assert(offsetof(cw_hirou_rec, alpha1) == 1856);
static_assert(offsetof(cw_hirou_rec, alpha2) == 2016);
static_assert(offsetof(cw_hirou_rec, alpha3) == 2176);
static_assert(offsetof(cw_hirou_rec, alpha2a) == 2336);
static_assert(offsetof(cw_hirou_rec, alpha2b) == 2496);
static_assert(offsetof(cw_hirou_rec, eta) == 2656);
static_assert(offsetof(cw_hirou_rec, p1) == 2816);
static_assert(offsetof(cw_hirou_rec, p2) == 2976);
static_assert(offsetof(cw_hirou_rec, p3) == 3136);
static_assert(offsetof(cw_hirou_rec, pt) == 3296);
static_assert(offsetof(cw_hirou_rec, eta_t) == 3456);
static_assert(offsetof(cw_hirou_rec, p_cw) == 3616);
static_assert(offsetof(cw_hirou_rec, el_base) == 3936);
static_assert(offsetof(cw_hirou_rec, eta_c) == 3944);
static_assert(offsetof(cw_hirou_rec, p_h) == 4104);
static_assert(offsetof(cw_hirou_rec, eta_t2) == 4264);
static_assert(offsetof(cw_hirou_rec, p1t) == 4424);
static_assert(offsetof(cw_hirou_rec, p2t) == 4584);

// Rows of one user load list that the reader accepts: far above the rows of
// the input screen, it bounds a garbage count before anything is allocated.
constexpr int TOHEN_ROW_MAX = 1000;

// The records of one run that the reader fills, owned by the driver and
// passed on by reference. Each member carries the name of its record.
struct inp_rec {
    ::gairyk gairyk{};             // other external forces
    zhy xy;                        // superstructure outline
    poi pxy;                       // block ring of the one block
    ::brk_name brk_name{};         // block list
    ::hich hich{};                 // pile arrangement
    ::dosit dosit[KUI_ROW_MAX]{};  // soil constants per pile row
    kajyu tohen[CASE_MAX][2];      // user loads per case: above, below the bottom
    cw_siyou_rec cw_siyou{};       // serviceability input
    cw_hirou_rec cw_hirou{};       // fatigue input
    std::FILE* chwrite = nullptr;  // trace stream, left open
};
