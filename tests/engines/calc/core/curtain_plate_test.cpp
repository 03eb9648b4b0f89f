// The curtain plate as the curtain-wall checks see it: the named view of its
// dimensions for the five curtain types, the section depth that the
// allowable-stress and the limit-state checks take from it, the shear limits
// of the limit-state check, and the curtain-wall records of the sample
// documents recomputed by hand from what tqrcal prints.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "calc_input_util.h"
#include "cw_dims.h"
#include "cw_dkei.h"
#include "cw_genkai.h"
#include "fatal_text.h"
#include "loads_util.h"

namespace {

using calc_test::split_lines;

// One shape per curtain type, the slots in the reader's order (c, a, b, d,
// e, pile deduction, n, haunch); expected by hand from the type's plan
// section as the curtain-wall screen draws it (its "heights" run normal to
// the face from the front face back, its widths along the wall): the front
// slab's thickness a, the extent normal to the face, and whether the plate
// exists.
struct Shape {
    const char* what;
    int type;
    double sun[8];
    double thickness, depth;
    bool exists;
};

const Shape kShapes[] = {
    // Slab 1.2 wide and 0.5 thick, a rib 0.8 deep behind it.
    {"type 1", 1, {1.2, 0.5, 0.8, 0.6, 0.2, 0.8, 10.0, 0.0}, 0.5, 1.3, true},
    // Slab 2.5 x 0.6 with a rib 1.0 deep tapering from 1.0 to 0.5.
    {"type 2", 2, {2.5, 0.6, 1.0, 0.5, 0.25, 0.8, 0.0, 0.0}, 0.6, 1.6, true},
    // A rib of no depth: the slab alone.
    {"type 2 without rib", 2, {2.5, 0.8, 0.0, 0.4, 0.1, 0.8, 0.0, 0.0}, 0.8, 0.8, true},
    // The main sample's plate: 2.5 wide (one pile spacing), 0.8 thick.
    {"type 3", 3, {2.5, 0.8, 0.0, 0.0, 0.0, 1.5, 0.0, 0.0}, 0.8, 0.8, true},
    // No thickness: no plate.
    {"type 3 without thickness", 3, {2.5, 0.0, 0.0, 0.0, 0.0, 0.8, 0.0, 0.0}, 0.0, 0.0, false},
    // Slab 2.4 x 0.5 over a rib 1.2 deep, haunches 0.2.
    {"type 4", 4, {2.4, 0.5, 1.2, 0.4, 0.1, 0.8, 0.2, 0.0}, 0.5, 1.7, true},
    // Front flange 2.0 wide and 0.4 thick, web 0.6 wide and 1.0 deep, back
    // flange 0.3 thick.
    {"type 5", 5, {0.3, 0.4, 1.0, 2.0, 0.6, 0.8, 0.3, 0.2}, 0.4, 1.7, true},
    // A code outside 1 to 5 is the plain slab, as the curtain-plate weight
    // takes it.
    {"type code 0", 0, {3.0, 0.7, 0.0, 0.0, 0.0, 0.8, 0.0, 0.0}, 0.7, 0.7, true},
};

TEST(CurtainDims, TheFiveTypesByTheirPlanSection) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.what);
        const cw_dims_t v = cw_dims(s.type, s.sun);
        EXPECT_DOUBLE_EQ(v.c, s.sun[0]);
        EXPECT_DOUBLE_EQ(v.a, s.sun[1]);
        EXPECT_DOUBLE_EQ(v.b, s.sun[2]);
        EXPECT_DOUBLE_EQ(v.d, s.sun[3]);
        EXPECT_DOUBLE_EQ(v.e, s.sun[4]);
        EXPECT_DOUBLE_EQ(v.kui_d, s.sun[5]);
        EXPECT_DOUBLE_EQ(v.n, s.sun[6]);
        EXPECT_DOUBLE_EQ(v.haunch, s.sun[7]);
        EXPECT_NEAR(v.thickness, s.thickness, 1e-12);
        EXPECT_NEAR(v.depth, s.depth, 1e-12);
        EXPECT_EQ(v.exists, s.exists);
    }
}

gaibu plate_of(const Shape& s) {
    gaibu g{};
    g.cw_type = s.type;
    for (int i = 0; i < 8; ++i) g.cw_sun[i] = s.sun[i];
    return g;
}

// The allowable-stress check takes the slab's thickness as its depth.
TEST(CurtainDims, TheAllowableStressCheckSeesTheThickness) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.what);
        if (!s.exists) continue;  // no section: stops, below
        gaibu g = plate_of(s);
        g.fck_cw = 24.0;
        g.cw_sa = 180.0;
        g.cw_hari = 1.5;
        g.cw_cover = 90.0;
        g.cw_pitch = 200.0;
        p_ki_case pk{};
        cw_kisnk r{};
        cw_dkei(g, pk, r, CW_NO_LOAD, 10.0, 0);
        EXPECT_NEAR(r.h, 1000.0 * s.thickness, 1e-9);
        EXPECT_NEAR(r.d, 1000.0 * s.thickness - 90.0, 1e-9);
    }
}

class InTempFolder : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(old_, sizeof old_), nullptr);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(old_), 0); }
    tqr::test::TempFolder dir_;
    char old_[4096] = {};
};

// The limit-state check takes the same section, in cm, and the plate's
// inertia force from it: thickness x unit weight x kh.
TEST_F(InTempFolder, TheLimitStateCheckSeesTheThickness) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.what);
        if (!s.exists) continue;
        gaibu g = plate_of(s);
        g.ref_el = 2.0;
        g.cw_kabu = 4.0;
        std::strcpy(g.choi_nm[0], "H.H.W.L.");
        g.case_kind[0] = 1;
        g.cw_hari = 1.5;
        g.cw_w_air = 24.5;
        g.kh = 0.1;
        g.cw_cover = 70.0;
        g.cw_pitch = 125.0;
        g.fck_cw = 24.0;
        g.fyk = 345.0;
        g.fuk = 490.0;
        for (int j = 0; j < 3; ++j) g.gm_c[j] = g.gm_s[j] = 1.0;
        for (int j = 0; j < LS_COL; ++j) g.gf_hats[j] = g.gf_jisin[j] = g.gi[j] = g.gb_mn[j] = g.gb_s[j] = 1.0;
        cw_siyou_rec sy{};
        cw_hirou_rec hr{};
        cw_hirou2_rec hr2{};
        cw_blocks blk{sy, hr, hr2};
        cw_kg r{};
        cw_genkai(g, blk, r, 10.0, 0.0, 0, 0);
        EXPECT_NEAR(r.h, 100.0 * s.thickness, 1e-9);
        EXPECT_NEAR(r.inertia, rnd_keta(s.thickness * 24.5 * 0.1, 3), 1e-12);
    }
}

// A plate no thicker than its cover (allowable stress) or than the bar's
// centroid depth (limit state) has no section: the run stops with the
// numbers instead of carrying non-finite stresses into the result files.
TEST_F(InTempFolder, APlateWithoutEffectiveDepthStops) {
    gaibu g{};
    g.cw_type = 3;
    g.cw_sun[0] = 2.5;   // c, along the wall
    g.cw_sun[1] = 0.08;  // a, the thickness
    g.fck_cw = 24.0;
    g.cw_sa = 180.0;
    g.cw_hari = 1.5;
    g.cw_cover = 90.0;
    g.cw_pitch = 200.0;
    p_ki_case pk{};
    cw_kisnk r{};
    EXPECT_EXIT(cw_dkei(g, pk, r, CW_NO_LOAD, 10.0, 0), testing::ExitedWithCode(1),
                fatal(u8"カーテン版の有効高さが 0 以下です  h=80.0(mm)  d=-10.0(mm)  (カーテン版の版厚 h が かぶり以下です)"));

    // Limit state: h 8 cm, cover 7 cm, d' = 7 + 1 + floor(12.7 / 20) = 8 cm.
    g.cw_cover = 70.0;
    g.fyk = 345.0;
    for (int j = 0; j < 3; ++j) g.gm_c[j] = g.gm_s[j] = 1.0;
    for (int j = 0; j < LS_COL; ++j) g.gf_hats[j] = g.gf_jisin[j] = g.gi[j] = g.gb_mn[j] = g.gb_s[j] = 1.0;
    cw_siyou_rec sy{};
    cw_hirou_rec hr{};
    cw_hirou2_rec hr2{};
    cw_blocks blk{sy, hr, hr2};
    cw_kg k{};
    EXPECT_EXIT(cw_genkai(g, blk, k, 10.0, 0.0, 0, 0), testing::ExitedWithCode(1),
                fatal(u8"カーテン版の有効高さが 0 以下です  h=8.0(cm)  d=0.0(cm)  (カーテン版の版厚 h が かぶりと鉄筋の図心までの深さの和以下です)"));
}

// The standard's limits on the shear coefficients and on f_vcd.
TEST(CurtainShear, CoefficientsAndStrengthAreLimited) {
    struct Case {
        const char* what;
        double d, p, beta_d, beta_p;
    } cases[] = {
        // (100 / 15)^(1/4) = 1.607: limited to 1.5.
        {"d = 15 cm", 15.0, 0.002, 1.5, 0.585},
        // (100 / 20)^(1/4) = 1.4953: 1.495, under the limit.
        {"d = 20 cm", 20.0, 0.002, 1.495, 0.585},
        // (100 x 0.04)^(1/3) = 1.587: limited to 1.5; (100 / 60)^(1/4) = 1.136.
        {"p = 4 %", 60.0, 0.04, 1.136, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cw_kg r{};
        r.d = c.d;
        r.p = c.p;
        r.b = 100.0;
        r.fvcd[0] = 0.5;
        r.gb_v[0] = 1.0;
        r.gi[0] = 1.0;
        r.sd[0] = 10.0;
        cw_vc(r);
        EXPECT_DOUBLE_EQ(r.beta_d, c.beta_d);
        // (100 x 0.002)^(1/3) = 0.5848
        EXPECT_DOUBLE_EQ(r.beta_p, c.beta_p);
        // Vcd = beta_d beta_p 1 f_vcd b d / 10 (kN/m, b and d in cm).
        EXPECT_NEAR(r.vcd[0], rnd_keta(c.beta_d * c.beta_p * 0.5 * 100.0 * c.d / 10.0, 3), 1e-9);
    }
    // f_vcd = 0.2 f'cd^(1/3): f'cd 18.5 gives 0.529; f'cd 60 gives 0.783,
    // limited to 0.72.
    EXPECT_DOUBLE_EQ(cw_fvcd(18.5), 0.529);
    EXPECT_DOUBLE_EQ(cw_fvcd(60.0), 0.72);
}

// ---------------------------------------------------------------------------
// The sample documents through tqrcal.

struct CalcRun {
    tqr::test::ProgramFolder pf;
    tqr::test::ProgramFolder::Run out;
    explicit CalcRun(const Project_input& d) {
        pf.add_program("tqrcal");
        pf.add_all_data();
        tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
        out = pf.run("tqrcal");
    }
    std::string bytes(const char* name) const { return tqr::test::read_bytes(pf.file(name)); }
};

// The numbers of the data lines that follow the label line, in order.
// (The labels asked for are plain ASCII prefixes.)
std::vector<std::vector<double>> block_after(const std::string& file, const std::string& label, int lines) {
    std::vector<std::vector<double>> out;
    bool in = false;
    for (const std::string& l : split_lines(file)) {
        if (!in) {
            in = l.rfind(label, 0) == 0;
            continue;
        }
        if (static_cast<int>(out.size()) == lines) break;
        std::istringstream s(l);
        std::vector<double> v;
        std::string tok;
        while (s >> tok) v.push_back(std::strtod(tok.c_str(), nullptr));
        out.push_back(v);
    }
    return out;
}

// Working-stress section of a bar (n = 15, b = 1000 mm): k, j, sigma_c,
// sigma_s for M in kN.m/m.
struct Ws {
    double k, j, sc, ss;
};
Ws working_stress(double M, double as, double d) {
    const double np = 15.0 * as / 1000.0 / d;
    Ws w;
    w.k = std::sqrt(2.0 * np + np * np) - np;
    w.j = 1.0 - w.k / 3.0;
    w.sc = 2.0 * M * 1e6 / (w.k * w.j * 1000.0 * d * d);
    w.ss = M * 1e6 / (as * w.j * d);
    return w;
}

TEST(CurtainSamples, MainSampleByAllowableStress) {
    Project_input doc = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    doc.Design_method = 0;
    CalcRun run(doc);
    ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
    const auto rec = block_after(run.bytes("cwall2.sik"), "$cwdk.h ", 4);
    ASSERT_EQ(rec.size(), 4u);
    ASSERT_GE(rec[0].size(), 8u);
    ASSERT_EQ(rec[1].size(), 5u);
    ASSERT_EQ(rec[2].size(), 5u);
    ASSERT_EQ(rec[3].size(), 5u + 17u);  // the stresses, then the minimum reinforcement
    const double M = rec[0][6], S = rec[0][7];
    const double h = rec[1][0], d = rec[1][1], bar_area = rec[1][3], pitch = rec[1][4];
    // The plate is 0.8 m thick (dimension a): h = 800 mm, d = h - 90.
    EXPECT_DOUBLE_EQ(h, 800.0);
    EXPECT_DOUBLE_EQ(d, 710.0);
    EXPECT_DOUBLE_EQ(pitch, 200.0);
    // Hand calculation from the printed M and the chosen bar (n = 15):
    // As = bar area x 1000 / pitch, p = As / (b d), k = sqrt(2np + (np)^2) - np,
    // j = 1 - k/3, sigma_c = 2M / (k j b d^2), sigma_s = M / (As j d),
    // tau = S / (j b d).
    const double as = bar_area * 1000.0 / pitch;
    const Ws w = working_stress(M, as, d);
    EXPECT_NEAR(rec[2][0], as, 1e-6);
    EXPECT_NEAR(rec[2][2], w.k, 1e-6);
    EXPECT_NEAR(rec[2][3], w.j, 1e-6);
    EXPECT_NEAR(rec[2][4], w.sc, 1e-6);
    EXPECT_NEAR(rec[3][0], w.ss, 1e-6);
    EXPECT_NEAR(rec[3][1], S * 1000.0 / (w.j * 1000.0 * d), 1e-6);
    // Both stresses under their allowable values (sigma_ca, sigma_sa).
    EXPECT_LT(w.sc, rec[3][2]);
    EXPECT_LT(w.ss, rec[3][3]);
    // The minimum reinforcement of the concrete standard: As1 = 0.2 % of
    // 1000 x 710 = 1420 mm2/m; with f'ck 30 and h 0.8 m, fbck = k0b k1b ftk
    // = 1.128 x 0.582 x 2.221 = 1.458 N/mm2 (ftk = 0.23 x 30^(2/3); lch =
    // 90.9 x 28e9 / 2.221e6^2 = 0.516 m; k0b = 1 + 1 / (0.85 + 4.5 x 0.8 /
    // 0.516); k1b = 0.55 / 0.8^(1/4)), Mcr = 1.458 x 1000 x 800^2 / 6 / 10^6
    // = 155.520 kN.m/m, z = j d, As2 = Mcr / (fyk z) = 155.52e6 / (345 j d)
    // (below As1 for any j above 0.45). The bars chosen hold the larger.
    EXPECT_DOUBLE_EQ(rec[3][5], 1420.0);                 // As,min
    EXPECT_DOUBLE_EQ(rec[3][6], 1420.0);                 // As1
    EXPECT_DOUBLE_EQ(rec[3][8], 155.52);                 // Mcr
    EXPECT_DOUBLE_EQ(rec[3][9], 1.458);                  // fbck
    EXPECT_NEAR(rec[3][18], w.j * d, 0.05);              // z
    EXPECT_NEAR(rec[3][7], 155.52e6 / (345.0 * rec[3][18]), 0.05);  // As2
    EXPECT_GE(as, 1420.0);
}

TEST(CurtainSamples, AlongTheWallSampleByLimitState) {
    Project_input doc = loads_test::sample("SOIHA.pxn");
    doc.Design_method = 1;
    CalcRun run(doc);
    ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
    const auto rec = block_after(run.bytes("cwall2.sik"), "$cwdk_g.h ", 19);
    ASSERT_EQ(rec.size(), 19u);
    // Lines after the tide name: 1 case, 2 loads, 3 h l w k, 4 factors,
    // 5 gamma_b, 6 f'ck f'cd, 7 fyk fyd, 8-10 design loads, moments, shears,
    // 11 b c d' d, 12 the bar, 13 Mud, 14 betas, 15 Vcd, 16 crack width,
    // 17 wa Es Ec n.
    const double h = rec[3][0], l = rec[3][1];
    EXPECT_DOUBLE_EQ(h, 70.0);  // the plate is 0.7 m thick (dimension a)
    EXPECT_DOUBLE_EQ(rec[11][0], 100.0);
    const double b = rec[11][0], c = rec[11][1], d1 = rec[11][2], d = rec[11][3];
    EXPECT_NEAR(d, h - d1, 1e-9);
    const double dia = rec[12][1], pitch = rec[12][3], as = rec[12][4], p = rec[12][5];
    const double fcd = rec[6][1], fyd = rec[7][1], fcd_s = rec[6][2];
    const double gb = rec[5][0];
    const double md = rec[9][0], ms = rec[9][2];
    EXPECT_NEAR(md, rnd_keta(rec[8][0] * 0.5 * l * l, 3), 1e-6);
    // Hand calculation: Mud = As fyd d (1 - p fyd / (1.7 f'cd)) / gamma_b
    // (As cm2, fyd N/mm2, d cm: x 1/1000 for kN.m/m).
    const double mud = as * fyd * d * (1.0 - p * fyd / (1.7 * fcd)) / gb / 1000.0;
    EXPECT_NEAR(rec[13][0], mud, 0.0015);
    EXPECT_NEAR(p, as / b / d, 5e-7);
    // Crack width by the 2002 edition of the JSCE concrete standard, the
    // edition SOIHA selects: w = 1.1 k1 k2 k3 (4c + 0.7 (cs - phi)) (sigma_se / Es
    // + eps'csd) with eps'csd = 150 x 10^-6, the standard's general value for
    // the shrinkage and creep of the concrete,
    // k1 = 1, k2 = 15 / (f'cd + 20) + 0.7, k3 = 1 with one bar layer,
    // sigma_se = Ms / (As j d) with k = sqrt((np)^2 + 2np) - np, n = Es / Ec.
    const double k2 = 15.0 / (fcd_s + 20.0) + 0.7;
    EXPECT_NEAR(rec[16][1], k2, 5e-7);
    const double es = rec[17][2], n = rec[17][4];
    const double k = std::sqrt(n * n * p * p + 2.0 * n * p) - n * p;
    const double j = 1.0 - k / 3.0;
    const double sig_se = ms / as / j / d * 1000.0;
    EXPECT_NEAR(rec[16][5], sig_se, 0.002);
    const double w = 1.1 * 1.0 * k2 * 1.0 * (4.0 * c + 0.7 * (pitch / 10.0 - dia / 10.0)) * (sig_se / es / 1000.0 + 150.0e-6);
    EXPECT_DOUBLE_EQ(rec[16][6], 150.0e-6);
    EXPECT_NEAR(rec[16][7], w, 2e-6);
    EXPECT_NEAR(rec[17][1], 0.0035 * c, 1e-9);
}

}  // namespace
