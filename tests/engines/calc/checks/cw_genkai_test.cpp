// Curtain-wall limit-state checks: the section checks, fatigue, the binary
// record files and the cwdk_g block of cwall2.sik.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "cw_genkai.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

// A 50 cm plate with cover 70 mm and a D19 bar (19.1 mm) at 125 mm:
// d' = 7 + 1 + floor(19.1 / 20) = 8 cm, d = 42 cm, 8 bars per metre,
// As = 8 x pi x 19.1^2 / 4 / 100 = 22.92 cm2.
cw_kg d19_section() {
    cw_kg r{};
    r.b = 100.0;
    r.c = 7.0;
    r.h = 50.0;
    r.pitch = 125.0;
    r.n_bar = 8;
    r.bar = 19;
    r.dia = 19.1;
    r.d1 = 8.0;
    r.d = 42.0;
    r.as = 22.92;
    r.p = 0.005457;
    r.fck = 24.0;
    r.fcd[1] = 24.0;
    r.md[2] = 50.0;
    r.gi[2] = 1.0;
    r.gc[1] = 1.0;
    return r;
}

TEST(CwHibi, CrackWidthOfBothEditions) {
    gaibu g{};
    g.hibi_sw = 2;
    cw_kg r = d19_section();
    EXPECT_EQ(cw_hibi(g, r), 0);
    // Ec = 25 at f'ck 24, n = 8; k = sqrt((np)^2 + 2np) - np = 0.255038,
    // j = 0.914987; sigma_se = 50 / 22.92 / j / 42 x 1000 = 56.766 N/mm2.
    EXPECT_DOUBLE_EQ(r.ec, 25.0);
    EXPECT_DOUBLE_EQ(r.k, 0.255038);
    EXPECT_DOUBLE_EQ(r.j, 0.914987);
    EXPECT_DOUBLE_EQ(r.sig_se, 56.766);
    // JSCE Standard Specifications for Concrete Structures (2002), crack width:
    // w = 1.1 k1 k2 k3 {4c + 0.7 (cs - phi)} (sigma_se / Es + eps'csd), where
    // eps'csd, the increase of the width by shrinkage and creep, is in
    // general 150 x 10^-6; k2 = 15 / (24 + 20) + 0.7 = 1.040909, k3 = 1:
    // 1.1 x 1.040909 x (28 + 0.7 x (12.5 - 1.91)) x (56.766 / 200000 +
    // 150e-6) = 40.5479 x 0.00043383 = 0.017591 cm (0.011509 without the
    // shrinkage term).
    EXPECT_DOUBLE_EQ(r.eps_csd, 150.0e-6);
    EXPECT_DOUBLE_EQ(r.k2, 1.040909);
    EXPECT_DOUBLE_EQ(r.k3, 1.0);
    EXPECT_DOUBLE_EQ(r.w, 0.017591);
    EXPECT_DOUBLE_EQ(r.wa, 0.0245);  // 0.0035 x 7

    // Earlier edition: w = k1 {4c + 0.7 (cs - phi)} (sigma_se / Es + eps'csd)
    // = 35.413 x 0.00043383 = 0.015363.
    g.hibi_sw = 1;
    r = d19_section();
    cw_hibi(g, r);
    EXPECT_DOUBLE_EQ(r.w, 0.015363);

    // A width equal to wa fails: with c = 0.0 the allowable width is 0.
    r = d19_section();
    r.md[2] = 0.0;
    r.c = 0.0;
    EXPECT_EQ(cw_hibi(g, r), 1);
}

TEST(CwEnka, ChlorideIngressByTheErrorFunction) {
    EXPECT_NEAR(erf_n(1.0), 0.8427, 0.00005);  // erf(1) = 0.8427
    EXPECT_DOUBLE_EQ(erf_n(0.004), 0.0);       // 100 x rounds to 0

    gaibu g{};
    g.enka_sw = 2;
    g.taiyo_y = 100.0;
    g.enka_w = 0.0;  // no crack term: Dd = gamma_c x Dk
    g.enka_dk = 0.1225;
    g.gcl = 1.3;
    g.enka_c0 = 2.0;
    g.enka_lim = 1.2;
    cw_kg r = d19_section();
    r.es = 200.0;
    r.w = 0.01;
    r.wa = 0.0245;
    // Fick's second law, C = gcl C0 (1 - erf(c / (2 sqrt(t Dd)))): the
    // argument is 7 / (2 sqrt(100 x 0.1225)) = 1, so Cd = 1.3 x 2 x (1 - 0.8427).
    // The crack spacing ratio of the same standard, w/l = 3 (sigma_se / Es +
    // eps'csd), takes the shrinkage term too: 3 x (56.766 / 200000 + 150e-6)
    // = 0.001301.
    r.sig_se = 56.766;
    r.eps_csd = CW_EPS_CSD;
    EXPECT_EQ(cw_enka(g, r), 0);
    EXPECT_DOUBLE_EQ(r.wl, 0.001301);
    EXPECT_DOUBLE_EQ(r.dd, 0.1225);
    EXPECT_NEAR(r.cd, 0.408978, 0.000002);
    g.enka_lim = 0.4;
    EXPECT_EQ(cw_enka(g, r), 1);
    // Off: passes and computes nothing.
    g.enka_sw = 1;
    cw_kg off = d19_section();
    EXPECT_EQ(cw_enka(g, off), 0);
    EXPECT_DOUBLE_EQ(off.cd, 0.0);
}

TEST(CwEc, BandsOfTheModulus) {
    EXPECT_DOUBLE_EQ(cw_ec(17.9), 22.0);
    EXPECT_DOUBLE_EQ(cw_ec(18.0), 22.0);
    EXPECT_DOUBLE_EQ(cw_ec(24.0), 25.0);
    EXPECT_DOUBLE_EQ(cw_ec(35.0), 29.5);
    EXPECT_DOUBLE_EQ(cw_ec(75.0), 37.5);
    EXPECT_DOUBLE_EQ(cw_ec(80.0), 38.0);
}

// Three fatigue wave ranks on a 2 m overhang, crest plate loads 60, 50 and
// 45 kN/m2 (shears 120, 100, 90 kN/m), occurring 100, 1000 and 10000 times.
struct Fatigue {
    gaibu g{};
    cw_hirou_rec f{};
    cw_hirou2_rec f2{};
    cw_kg r = d19_section();
    Fatigue() {
        g.fck_cw = 24.0;
        g.fuk = 490.0;
        g.gm_c[2] = 1.3;
        g.gm_s[2] = 1.05;
        g.gi[4] = 1.0;
        g.gb_mn[4] = 1.1;
        g.gb_s[4] = 1.1;
        r.l = 2.0;
        r.n = 8.0;
        r.beta_d = 1.2;
        r.beta_p = 0.8;
        f.n = 3;
        const double F[3] = {60.0, 50.0, 45.0};
        const double n[3] = {100.0, 1000.0, 10000.0};
        for (int i = 0; i < 3; ++i) {
            f.p_cw[i][0] = F[i];
            f.p_cw[i][1] = 0.0;
            f.n_occ[i] = n[i];
        }
    }
};

TEST(CwHirouChk, ShearFatigueDamageSumOfThreeRanks) {
    Fatigue t;
    // Left over from another face: must not survive in the empty trough phase.
    t.f2.vrd[1] = 77.0;
    t.f2.v_ratio[1] = 0.5;
    t.f2.frd[1] = 9.0;
    cw_hirou_chk(t.g, t.f, t.f2, t.r);
    // JSCE fatigue of concrete in shear (this system's formula): f'cd = 24 / 1.3 =
    // 18.5, f_vcd = 0.2 x 18.5^(1/3) = 0.529, Vcd = 1.2 x 0.8 x 0.529 x 100 x 42
    // / 1.1 / 10 = 193.903 kN/m.
    EXPECT_DOUBLE_EQ(t.f2.vcd_f, 193.903);
    EXPECT_DOUBLE_EQ(t.f2.s_max[0], 120.0);
    // N = 10^(11 (1 - S / Vcd)): 15577, 212354, 784069, all below 2,000,000.
    EXPECT_NEAR(t.f2.nv[0][0], 15576.6, 0.5);
    EXPECT_NEAR(t.f2.nv[2][0], 784069.2, 0.5);
    EXPECT_EQ(t.f2.nv_sw[2][0], 1);
    // Equivalent cycles n_i 10^((S - Smax) 11 / Vcd): 100 + 73.352 + 198.664.
    EXPECT_NEAR(t.f2.eqv_sum[0], 372.0155, 0.0005);
    // Vrd = (1 - log10(372.0155) / 11) x 193.903 = 148.590; ratio = 120 /
    // (148.590 / 1.1).
    EXPECT_DOUBLE_EQ(t.f2.vrd[0], 148.59);
    EXPECT_NEAR(t.f2.v_ratio[0], 0.888350, 0.000001);
    // The trough phase has no load: its sums are 0 and its fields cleared.
    EXPECT_DOUBLE_EQ(t.f2.eqv_sum[1], 0.0);
    EXPECT_DOUBLE_EQ(t.f2.vrd[1], 0.0);
    EXPECT_DOUBLE_EQ(t.f2.v_ratio[1], 0.0);
    EXPECT_DOUBLE_EQ(t.f2.frd[1], 0.0);
    // The design moment of the crest is -F l^2 / 2.
    EXPECT_DOUBLE_EQ(t.f2.m[0][0], -120.0);
}

// A fatigue wave that puts no load on the plate (first wave height 0, or the
// plate bottom at the superstructure bottom) has a zero steel stress range:
// it never breaks a bar, so its life is unlimited (no division by zero, no
// inf for the record) and it adds no equivalent cycles; the other waves give
// the same sum as without it.
TEST(CwHirouChk, ZeroStressRangeHasUnlimitedLifeAndAddsNoDamage) {
    Fatigue two;
    two.f.n = 2;
    cw_hirou_chk(two.g, two.f, two.f2, two.r);

    Fatigue t;
    t.f.p_cw[2][0] = t.f.p_cw[2][1] = 0.0;
    cw_hirou_chk(t.g, t.f, t.f2, t.r);
    for (int j = 0; j < 2; ++j) {
        EXPECT_DOUBLE_EQ(t.f2.ss_rng[2][j], 0.0);
        EXPECT_EQ(t.f2.ns[2][j], NF_UNLIMITED) << j;
        EXPECT_EQ(t.f2.ns_sw[2][j], 0) << j;
        EXPECT_DOUBLE_EQ(t.f2.eqs[2][j], 0.0) << j;
        EXPECT_DOUBLE_EQ(t.f2.eqs_sum[j], two.f2.eqs_sum[j]) << j;
        EXPECT_DOUBLE_EQ(t.f2.fsrd[j], two.f2.fsrd[j]) << j;
    }
    // A plate without any load: every steel life unlimited, no sum, no ratio.
    Fatigue calm;
    for (int i = 0; i < 3; ++i) calm.f.p_cw[i][0] = 0.0;
    cw_hirou_chk(calm.g, calm.f, calm.f2, calm.r);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(calm.f2.ns[i][0], NF_UNLIMITED) << i;
    EXPECT_DOUBLE_EQ(calm.f2.eqs_sum[0], 0.0);
    EXPECT_DOUBLE_EQ(calm.f2.s_ratio[0], 0.0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isfinite(calm.f2.nc[i][0]) && std::isfinite(calm.f2.nv[i][0]));
}

// -------------------------------------------------------------------------
// The whole face: design loads, bar search, files.

class CwGenkaiFace : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(old_, sizeof old_), nullptr);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(old_), 0); }
    std::string bytes(const std::string& name) {
        std::string b;
        EXPECT_TRUE(tqr::text::read_bytes(dir_.file(name), &b)) << name;
        return b;
    }
    tqr::test::TempFolder dir_;
    char old_[4096] = {};
};

gaibu plate_settings() {
    gaibu g{};
    g.pai = 3.141592653589793;
    g.deg_rad = 0.01745329252;
    g.w0 = 10.1;
    g.ref_el = 2.0;
    g.cw_kabu = 4.0;
    g.mound = 10.0;
    g.jiban = 12.0;
    g.hats_sw = 1;
    g.hats_hni = 1;
    g.kijun_sw = 1;
    g.lambda1 = g.lambda2 = 1.0;
    g.choi[1] = 2.0;
    std::strcpy(g.choi_nm[1], "H.W.L.");
    g.case_choi[0] = 1;
    g.case_kind[0] = 1;
    g.cw_type = 3;
    g.cw_sun[0] = 2.5;  // width c, along the wall
    g.cw_sun[1] = 0.5;  // height a of the plan section: the thickness
    g.cw_hari = 2.0;
    g.cw_w_air = 24.5;
    g.kh = 0.1;
    g.cw_cover = 70.0;
    g.cw_pitch = 125.0;
    g.cw_cover2 = 70.0;
    g.cw_pitch2 = 125.0;
    g.fck_cw = 24.0;
    g.fyk = 345.0;
    g.fuk = 490.0;
    g.gm_c[0] = 1.3, g.gm_c[1] = 1.0, g.gm_c[2] = 1.3;
    g.gm_s[0] = 1.0, g.gm_s[1] = 1.0, g.gm_s[2] = 1.05;
    for (int j : {0, 1, 2, 4}) {
        g.gf_hats[j] = 1.0;
        g.gf_jisin[j] = 1.0;
        g.gb_mn[j] = 1.1;
        g.gb_s[j] = 1.3;
        g.gi[j] = 1.0;
    }
    g.hibi_sw = 2;
    g.enka_sw = 1;
    return g;
}

struct Blocks {
    cw_siyou_rec s{};
    cw_hirou_rec f{};
    cw_hirou2_rec f2{};
    cw_blocks b{s, f, f2};
};

TEST_F(CwGenkaiFace, DesignLoadsAndTheSmallestBarThatPasses) {
    gaibu g = plate_settings();
    Blocks k;
    cw_kg r{};
    cw_genkai(g, k.b, r, 30.0, 0.0, 0, 0);
    EXPECT_STREQ(r.tide_nm, "H.W.L.");
    EXPECT_DOUBLE_EQ(r.tide_el, 0.0);
    EXPECT_EQ(r.kind, 0);
    EXPECT_EQ(r.eq_sw, 0);
    EXPECT_DOUBLE_EQ(r.h, 50.0);
    EXPECT_DOUBLE_EQ(r.inertia, 1.225);  // 0.5 x 24.5 x 0.1
    // Wave column: 30 x 1.0; M = 30 x 2^2 / 2 = 60; S = 30 x 2 = 60.
    EXPECT_DOUBLE_EQ(r.pd[0], 30.0);
    EXPECT_DOUBLE_EQ(r.md[0], 60.0);
    EXPECT_DOUBLE_EQ(r.sd[0], 60.0);
    // Without an earthquake the earthquake column keeps only its load.
    EXPECT_DOUBLE_EQ(r.pd[1], 1.225);
    EXPECT_DOUBLE_EQ(r.md[1], 0.0);
    EXPECT_DOUBLE_EQ(r.mud[1], 0.0);
    // The placeholders of 1 mm pass these light loads but are never chosen:
    // the first real bar, D13, is. Hand calculation (this system's formulas):
    // As = 8 x 1.267 = 10.14 cm2 (the nominal area of D13, JIS G 3112),
    // d = 50 - 8 = 42 cm, p = 10.14 / 100 / 42 = 0.002414; Mud = (1 - p x
    // 345 / 1.7 / 18.5) x 10.14 x 345 x 42 / 1.1 / 1000 = 130.034; Vcd =
    // 1.242 x 0.623 x 0.529 x 100 x 42 / 1.3 / 10 = 132.243 with beta_d =
    // (100/42)^(1/4), beta_p = (0.2414)^(1/3).
    EXPECT_EQ(r.ng, 0);
    EXPECT_EQ(r.bar, 13);
    EXPECT_DOUBLE_EQ(r.d1, 8.0);
    EXPECT_DOUBLE_EQ(r.as, 10.14);
    EXPECT_DOUBLE_EQ(r.mud[0], 130.034);
    EXPECT_DOUBLE_EQ(r.vcd[0], 132.243);
    EXPECT_NEAR(r.m_ratio[0], 60.0 / 130.034, 1e-12);
    // The minimum reinforcement holds for D13 (concrete standard: 0.2 % of b
    // d, and As fyk z >= Mcr): As1 = 0.002 x 1000 x 420 = 840 mm2/m; h 0.5
    // m, f'ck 24 (terms as printed, see cw_as_min_test): fbck = k0b k1b ftk =
    // 1.210 x 0.654 x 1.914 = 1.515, Mcr = 1.515 x 1000 x 500^2 / 6 / 10^6 =
    // 63.125 kN.m/m; z = (1 - 0.002414 x 345 / 1.7 / 18.5) x 420 = 408.9 mm
    // (the lever arm of Mud); As2 = 63.125e6 / (345 x 408.9) = 447.5 mm2/m;
    // As,min 840 <= 1014.
    EXPECT_NEAR(r.as_min.as_p, 840.0, 1e-9);
    EXPECT_NEAR(r.as_min.mcr, 63.125, 1e-9);
    EXPECT_NEAR(r.as_min.z, 408.9, 1e-9);
    EXPECT_NEAR(r.as_min.as_cr, 447.5, 1e-9);
    EXPECT_NEAR(r.as_min.as_min, 840.0, 1e-9);

    // With an earthquake load the column is designed: (10 + 1.225) x 1.0,
    // M = 11.225 x 2^2 / 2 = 22.45, S = 22.45.
    cw_kg e{};
    cw_genkai(g, k.b, e, 30.0, 10.0, 0, 0);
    EXPECT_EQ(e.eq_sw, 1);
    EXPECT_DOUBLE_EQ(e.pd[1], 11.225);
    EXPECT_DOUBLE_EQ(e.md[1], 22.45);
    EXPECT_DOUBLE_EQ(e.sd[1], 22.45);
    EXPECT_GT(e.mud[1], 0.0);
    EXPECT_EQ(bytes("CW_SIYOU.SIK").size(), 1184u);
    EXPECT_EQ(bytes("CW_HIROU.SIK").size(), 10504u);
    EXPECT_EQ(bytes("CW_HIROU.CSV"), "");  // no fatigue wave
}

TEST_F(CwGenkaiFace, AThickPlateTakesTheMinimumReinforcement) {
    // A 1.0 m plate under the same light load: every check passes with D13,
    // but the minimum does not. d = 100 - 8 = 92 cm for D13 to D19, As1 =
    // 0.002 x 1000 x 920 = 1840 mm2/m: D13 1014 and D16 (8 x 1.986 = 15.89
    // cm2) 1589 fall short, D19 (8 x 2.865 = 22.92 cm2) 2292 holds. The cracking
    // term: fbck = 1.115 x 0.550 x 1.914 = 1.174, Mcr = 195.667 kN.m/m, z =
    // (1 - 0.002491 x 345 / 1.7 / 18.5) x 920 = 894.9 mm, As2 = 195.667e6 /
    // (345 x 894.9) = 633.8.
    gaibu g = plate_settings();
    g.cw_sun[1] = 1.0;
    Blocks k;
    cw_kg r{};
    cw_genkai(g, k.b, r, 30.0, 0.0, 0, 0);
    EXPECT_EQ(r.ng, 0);
    EXPECT_EQ(r.bar, 19);
    EXPECT_DOUBLE_EQ(r.as, 22.92);
    EXPECT_NEAR(r.as_min.as_p, 1840.0, 1e-9);
    EXPECT_NEAR(r.as_min.as_cr, 633.8, 1e-9);
    EXPECT_NEAR(r.as_min.as_min, 1840.0, 1e-9);
}

TEST_F(CwGenkaiFace, NoBarPassesIsAFailedStatus) {
    gaibu g = plate_settings();
    Blocks k;
    cw_kg r{};
    cw_genkai(g, k.b, r, 5000.0, 0.0, 0, 0);
    EXPECT_EQ(r.ng, 1);
    EXPECT_EQ(r.bar, 41);  // the last bar, with its failing ratio
    EXPECT_GT(r.m_ratio[0], 1.0);
}

TEST_F(CwGenkaiFace, BothFacesWriteNamedFilesAndTheCsv) {
    gaibu g = plate_settings();
    g.cw_ryomen_sw = 1;
    Blocks k;
    k.f.n = 1;
    k.f.tide = 0.0;
    k.f.lambda1 = k.f.lambda2 = 1.0;
    k.f.h_in[0] = 2.0;
    k.f.h_sw[0] = 2;
    k.f.l_sw[0] = 2;
    k.f.l[0] = 60.0;
    k.f.el_hb[0] = -10.0;
    k.f.n_occ[0] = 1000.0;
    cw_kg r0{}, r1{};
    cw_genkai(g, k.b, r0, 30.0, 0.0, 0, 0);
    cw_genkai(g, k.b, r1, 20.0, 0.0, 0, 1);
    for (const char* n : {"CW_SIYOU0.SIK", "CW_SIYOU1.SIK"}) EXPECT_EQ(bytes(n).size(), 1184u);
    for (const char* n : {"CW_HIROU0.SIK", "CW_HIROU1.SIK"}) EXPECT_EQ(bytes(n).size(), 10504u);
    const std::string csv = bytes("CW_HIROU1.CSV");
    // One line per wave and phase; the crest line starts with H and F.
    EXPECT_EQ(csv.rfind("2.000000,14.975000,2.000000,-29.950000,,", 0), 0u) << csv;
    size_t lines = 0;
    for (size_t p = csv.find("\r\n"); p != std::string::npos; p = csv.find("\r\n", p + 2))
        ++lines;
    EXPECT_EQ(lines, 2u);
}

// -------------------------------------------------------------------------
// The images field by field at the documented offsets.

int32_t i32(const std::string& b, size_t off) {
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[off + k]);
    return static_cast<int32_t>(v);
}
double f64(const std::string& b, size_t off) {
    uint64_t v = 0;
    for (int k = 7; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[off + k]);
    double d;
    std::memcpy(&d, &v, 8);
    return d;
}

// Documented layout: offset, element count, 'i' int / 'd' double.
struct field {
    size_t off;
    int count;
    char type;
};

// Fills every int and double of a record with its running number: scans the
// documented fields and sets each element through the same offsets in memory.
template <class R>
void number(R& r, const field* fs, int n, int base) {
    char* p = reinterpret_cast<char*>(&r);
    int v = base;
    for (int k = 0; k < n; ++k)
        for (int e = 0; e < fs[k].count; ++e, ++v) {
            if (fs[k].type == 'i') {
                const int x = v;
                std::memcpy(p + fs[k].off + 4 * e, &x, 4);
            } else {
                const double x = v + 0.25;
                std::memcpy(p + fs[k].off + 8 * e, &x, 8);
            }
        }
}

void expect_fields(const std::string& b, size_t at, const field* fs, int n, int base) {
    int v = base;
    for (int k = 0; k < n; ++k)
        for (int e = 0; e < fs[k].count; ++e, ++v) {
            if (fs[k].type == 'i')
                EXPECT_EQ(i32(b, at + fs[k].off + 4 * e), v) << "offset " << fs[k].off;
            else
                EXPECT_EQ(f64(b, at + fs[k].off + 8 * e), v + 0.25) << "offset " << fs[k].off;
        }
}

constexpr field SIYOU[] = {
    {0, 4, 'i'},     {16, 1, 'i'},    {20, 1, 'i'},    {24, 8, 'i'},    {136, 4, 'd'},
    {168, 1, 'd'},   {176, 1, 'd'},   {184, 1, 'd'},   {192, 1, 'd'},   {200, 4, 'd'},
    {232, 4, 'd'},   {264, 4, 'i'},   {280, 4, 'i'},   {296, 4, 'd'},   {328, 4, 'd'},
    {360, 4, 'd'},   {392, 4, 'd'},   {424, 1, 'd'},   {432, 1, 'd'},   {440, 4, 'd'},
    {472, 4, 'd'},   {504, 4, 'd'},   {536, 4, 'd'},   {568, 4, 'd'},   {600, 4, 'd'},
    {632, 4, 'd'},   {664, 4, 'd'},   {696, 4, 'd'},   {728, 4, 'd'},   {760, 4, 'd'},
    {792, 4, 'd'},   {824, 4, 'd'},   {856, 4, 'd'},   {888, 4, 'd'},   {920, 4, 'd'},
    {952, 8, 'd'},   {1016, 1, 'd'},  {1024, 4, 'd'},  {1056, 4, 'd'},  {1088, 4, 'd'},
    {1120, 4, 'd'},  {1152, 4, 'd'},
};

constexpr field HIROU[] = {
    {0, 1, 'i'},     {4, 1, 'i'},     {8, 1, 'i'},     {12, 40, 'i'},   {176, 1, 'd'},
    {184, 1, 'd'},   {192, 1, 'd'},   {200, 1, 'd'},   {208, 1, 'd'},   {216, 20, 'd'},
    {376, 20, 'd'},  {536, 20, 'i'},  {616, 20, 'i'},  {696, 20, 'd'},  {856, 20, 'd'},
    {1016, 20, 'd'}, {1176, 20, 'd'}, {1336, 20, 'd'}, {1496, 1, 'd'},  {1504, 1, 'd'},
    {1512, 1, 'd'},  {1520, 1, 'd'},  {1528, 1, 'd'},  {1536, 20, 'd'}, {1696, 20, 'd'},
    {1856, 20, 'd'}, {2016, 20, 'd'}, {2176, 20, 'd'}, {2336, 20, 'd'}, {2496, 20, 'd'},
    {2656, 20, 'd'}, {2816, 20, 'd'}, {2976, 20, 'd'}, {3136, 20, 'd'}, {3296, 20, 'd'},
    {3456, 20, 'd'}, {3616, 40, 'd'}, {3936, 1, 'd'},  {3944, 20, 'd'}, {4104, 20, 'd'},
    {4264, 20, 'd'}, {4424, 20, 'd'}, {4584, 20, 'd'},
};

constexpr field HIROU2[] = {
    {0, 40, 'd'},    {320, 40, 'd'},  {640, 1, 'd'},   {648, 1, 'd'},   {656, 1, 'd'},
    {664, 1, 'd'},   {672, 1, 'd'},   {680, 1, 'd'},   {688, 1, 'd'},   {696, 1, 'd'},
    {704, 1, 'd'},   {712, 1, 'd'},   {720, 40, 'd'},  {1040, 40, 'd'}, {1360, 40, 'd'},
    {1680, 40, 'd'}, {2000, 2, 'd'},  {2016, 2, 'd'},  {2032, 2, 'i'},  {2040, 2, 'i'},
    {2048, 40, 'd'}, {2368, 40, 'd'}, {2688, 1, 'd'},  {2696, 1, 'd'},  {2704, 1, 'd'},
    {2712, 1, 'd'},  {2720, 1, 'd'},  {2728, 1, 'd'},  {2736, 40, 'd'}, {3056, 40, 'i'},
    {3216, 40, 'd'}, {3536, 2, 'd'},  {3552, 2, 'd'},  {3568, 2, 'd'},  {3584, 1, 'd'},
    {3592, 1, 'd'},  {3600, 1, 'd'},  {3608, 1, 'd'},  {3616, 1, 'd'},  {3624, 1, 'd'},
    {3632, 1, 'd'},  {3640, 1, 'd'},  {3648, 40, 'd'}, {3968, 40, 'i'}, {4128, 40, 'd'},
    {4448, 2, 'd'},  {4464, 2, 'd'},  {4480, 2, 'd'},  {4496, 1, 'd'},  {4504, 1, 'd'},
    {4512, 1, 'd'},  {4520, 1, 'd'},  {4528, 1, 'd'},  {4536, 1, 'd'},  {4544, 1, 'd'},
    {4552, 1, 'd'},  {4560, 40, 'd'}, {4880, 2, 'd'},  {4896, 2, 'i'},  {4904, 1, 'd'},
    {4912, 40, 'd'}, {5232, 40, 'i'}, {5392, 40, 'd'}, {5712, 2, 'd'},  {5728, 2, 'd'},
    {5744, 2, 'd'},
};

template <size_t N>
constexpr int cnt(const field (&)[N]) {
    return static_cast<int>(N);
}

TEST(CwImages, EveryFieldAtItsOffset) {
    cw_siyou_rec s{};
    number(s, SIYOU, cnt(SIYOU), 1);
    std::strcpy(s.tide_nm[0], "H.H.W.L.");
    std::strcpy(s.tide_nm[3], "任意潮位");
    const std::string a = cw_siyou_image(s);
    ASSERT_EQ(a.size(), 1184u);
    expect_fields(a, 0, SIYOU, cnt(SIYOU), 1);
    EXPECT_EQ(a.substr(56, 20), std::string("H.H.W.L.") + std::string(12, '\0'));
    EXPECT_EQ(a.substr(56 + 60, 20), std::string("任意潮位") + std::string(12, '\0'));
    EXPECT_EQ(a.substr(76, 40), std::string(40, '\0'));

    cw_hirou_rec f{};
    cw_hirou2_rec f2{};
    number(f, HIROU, cnt(HIROU), 1);
    number(f2, HIROU2, cnt(HIROU2), 5000);
    std::memset(f.pad, 0x5a, sizeof f.pad);  // whatever memory holds: written as zeros
    const std::string b = cw_hirou_image(f, f2);
    ASSERT_EQ(b.size(), 10504u);
    expect_fields(b, 0, HIROU, cnt(HIROU), 1);
    EXPECT_EQ(b.substr(172, 4), std::string(4, '\0'));
    expect_fields(b, 4744, HIROU2, cnt(HIROU2), 5000);
}

// -------------------------------------------------------------------------
// The cwdk_g block.

std::string cwdk_g_text(const gaibu& g, const cw_kg* a, const cw_kg* b) {
    char buf[16384] = {};
    std::FILE* fp = fmemopen(buf, sizeof buf, "w");
    const cw_kg* recs[2] = {a, b};
    p_cwdk_g(fp, g, recs);
    std::fclose(fp);
    return buf;
}

int count_lines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

TEST(PCwdkG, LinesPerFaceAndTheChlorideLine) {
    gaibu g{};
    cw_kg r{};
    std::strcpy(r.tide_nm, "H.W.L.");
    r.bar = 19;
    r.dia = 19.1;
    r.n_bar = 8;
    r.pitch = 125.0;
    r.as = 22.92;
    r.p = 0.005457;
    const std::string one = cwdk_g_text(g, &r, nullptr);
    EXPECT_EQ(one.rfind("$cwdk_g.h  カーテンウオールの断面計算：限界状態設計法\nH.W.L.\n0 0 0 0.000000\n", 0),
              0u);
    EXPECT_EQ(count_lines(one), 1 + 19);
    EXPECT_NE(one.find("\n19 19.100000 8 125.000000 22.920000 0.0054570\n"), std::string::npos);

    g.enka_sw = 2;
    g.enka_lim = 1.2;
    g.gi[2] = 1.0;
    r.cd = 0.408978;
    g.cw_ryomen_sw = 1;
    const std::string two = cwdk_g_text(g, &r, &r);
    EXPECT_EQ(count_lines(two), 1 + 2 * 20);
    EXPECT_NE(two.find("\n1.200000 0.000000 0.000000 0.000000 0.000000 0.408978 1.000000 0.000000\n"),
              std::string::npos);

    // No bar passed: the bar line carries the failed status last.
    r.ng = 1;
    g.cw_ryomen_sw = 0;
    EXPECT_NE(cwdk_g_text(g, &r, nullptr).find("\n19 19.100000 8 125.000000 22.920000 0.0054570 1\n"),
              std::string::npos);
}

// The tide name has a line of its own: an empty name (or a missing second
// face record) must still give the reader a name line, and a name beginning
// with "$" must not be taken for a label line and skipped.
TEST(PCwdkG, TideNameLineIsNeverEmptyNorALabel) {
    gaibu g{};
    g.cw_ryomen_sw = 1;
    cw_kg r{};
    const std::string head = "$cwdk_g.h  カーテンウオールの断面計算：限界状態設計法\n";
    const std::string empty = cwdk_g_text(g, &r, nullptr);
    EXPECT_EQ(empty.rfind(head + "　\n0 0 0 0.000000\n", 0), 0u);
    EXPECT_EQ(count_lines(empty), 1 + 2 * 19);
    EXPECT_EQ(empty.find("\n\n"), std::string::npos);

    std::strcpy(r.tide_nm, "$任意");
    EXPECT_EQ(cwdk_g_text(g, &r, &r).rfind(head + " $任意\n0 0 0 0.000000\n", 0), 0u);
    // Blanks stay: the reader takes the whole line for the name.
    std::strcpy(r.tide_nm, "任意 潮位");
    EXPECT_EQ(cwdk_g_text(g, &r, &r).rfind(head + "任意 潮位\n0 0 0 0.000000\n", 0), 0u);
}

}  // namespace
