// The stress-check records of the pile result file between the calculation's
// writer and the report's reader: the writer puts the checks in the file's
// units, the reader takes them back field by field, and both follow the one
// table of the record's fields.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "Kui_strs_record.h"
#include "engine_stop.h"
#include "kernel/report_test_util.h"
#include "kui_strs.h"
#include "kuihan_in.h"
#include "kuihan_rec.h"
#include "p_kuihan.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

constexpr const char* FILE_NAME = "strs.sik";

// Two entries of distinct values in every field, in the check's own units
// (kN, kN/m2, m): a pipe of the front row at its largest moment, an H pile
// of the rear row at the joint, its flange reduced for lateral-torsional
// buckling; each with its axes of buckling (KURODA's pipe: h 6.5 m, 1/beta
// 2.0 + (1.001 - 0.416528)/0.183296 = 5.189 m, one row: 2 (h + 1/beta) in the
// plane, h + 1/beta along the row; HSECTION's H pile: h 4.5 m, 1/beta
// 1.001/0.353840 = 2.829 m, the strong axis in the plane, the weak along).
p_kui_strs two_entries() {
    p_kui_strs s;
    s.n = 2;
    s.grade[0] = {20, 140, 9, 93, 140, 6700, 0.82, 1200000};
    s.grade[1] = {18, 185, 7, 92, 185, 5000, 1.08, 900000};
    for (int p = 0; p < 2; ++p) s.kui[p] = p;
    s.N[0] = 1234.5, s.M[0] = 567.25, s.lk[0] = 12.5, s.r[0] = 0.2785, s.lr[0] = 44.883;
    s.sta[0] = 185000, s.sca[0] = 160500, s.A[0] = 0.029707, s.Z[0] = 0.005766;
    s.sc[0] = 41560, s.sb[0] = 98375, s.hi[0] = 0.837, s.st[0] = 56815, s.sta_t[0] = 185500, s.ss[0] = 139935;
    s.cw_w[0] = 35.75, s.x[0] = 10.5, s.at_joint[0] = 0;
    s.dim[0][0] = 0.8, s.dim[0][1] = 0.011;
    s.N[1] = -310.25, s.M[1] = 402.5, s.lk[1] = 8.75, s.r[1] = 0.1275, s.lr[1] = 68.627;
    s.sta[1] = 152250, s.sca[1] = 121750, s.A[1] = 0.018755, s.Z[1] = 0.004125;
    s.sc[1] = -16540, s.sb[1] = 97580, s.hi[1] = 0.775, s.st[1] = 114120, s.sta_t[1] = 277500, s.ss[1] = 81040;
    s.cw_w[1] = 12.125, s.x[1] = 21.25, s.at_joint[1] = 1;
    s.dim[1][0] = 0.588, s.dim[1][1] = 0.3, s.dim[1][2] = 0.012, s.dim[1][3] = 0.02;
    s.ltb[1] = {0.3, 0.912, 7.329};
    // The sum above the 1/beta layer made of two layers below the ground:
    // 1.500 x 0.201442 + 0.500 x 0.228730 = 0.302163 + 0.114365 = 0.416528.
    s.bl[0] = {6.5, 5.189, 2.0, 0.416528, 0.183296, 23.378, 11.689, 11.689, 2, {1.5, 0.5}, {0.201442, 0.22873}};
    s.bl[1] = {4.5, 2.829, 0.0, 0.0, 0.35384, 14.658, 7.329, 7.329};
    s.r_plane[1] = 0.1855, s.r_row[1] = 0.139;
    return s;
}

// The same checks as the file is to hold them, converted by hand: stresses
// in N/mm2 (kN/m2 / 1000), the buckling length and radius of gyration in cm
// (m x 100), the area in cm2 (m2 x 1e4), the modulus in cm3 (m3 x 1e6), the
// section's dimensions in mm (m x 1000); the allowable bending stress again
// after the compression side.
Kui_strs_record expected(int p) {
    Kui_strs_record r;
    r.kui = p;
    // The grade line with its limits again at 5 and 6 and its 0 at 7.
    const int kt[2][KUI_STRS_KT] = {{20, 140, 9, 93, 140, 20, 93, 0, 6700}, {18, 185, 7, 92, 185, 18, 92, 0, 5000}};
    for (int i = 0; i < KUI_STRS_KT; ++i) r.kt[i] = kt[p][i];
    if (p == 0) {
        r.N = 1234.5, r.M = 567.25, r.lk = 1250, r.r = 27.85, r.lr = 44.883, r.sta = 185, r.sca = 160.5;
        r.A = 297.07, r.Z = 5766, r.sc = 41.56, r.sb = 98.375;
        r.hi = 0.837, r.st = 56.815, r.sta_t = 185.5, r.ss = 139.935, r.sta_ss = 185;
        r.ka = 0.82, r.kb = 1200000, r.cw_w = 35.75, r.x = 10.5, r.at_joint = 0;
        r.dim[0] = 800, r.dim[1] = 11;
        // A pipe has one radius, r about both axes; no flange, so the
        // lateral-torsional length is the row's.
        r.lk_plane = 2337.8, r.r_plane = 27.85, r.lk_row = 1168.9, r.r_row = 27.85, r.ltb_l = 1168.9;
        r.bl_h = 6.5, r.bl_depth = 5.189, r.bl_top = 2.0, r.bl_sum = 0.416528, r.bl_beta = 0.183296;
        r.bl_l[0] = 1.5, r.bl_b[0] = 0.201442, r.bl_l[1] = 0.5, r.bl_b[1] = 0.22873;
    } else {
        r.N = -310.25, r.M = 402.5, r.lk = 875, r.r = 12.75, r.lr = 68.627, r.sta = 152.25, r.sca = 121.75;
        r.A = 187.55, r.Z = 4125, r.sc = -16.54, r.sb = 97.58;
        // Pulled: the file keeps the ratio of the side that governs, not the
        // combined ratio: tension 114.12 / 277.5 = 0.411, compression
        // 81.04 / 152.25 = 0.532282 (the larger).
        r.hi = 81.04 / 152.25, r.st = 114.12, r.sta_t = 277.5, r.ss = 81.04, r.sta_ss = 152.25;
        r.ka = 1.08, r.kb = 900000, r.cw_w = 12.125, r.x = 21.25, r.at_joint = 1;
        r.dim[0] = 588, r.dim[1] = 300, r.dim[2] = 12, r.dim[3] = 20;
        r.ltb_b = 0.3, r.ltb_awac = 0.912;
        r.lk_plane = 1465.8, r.r_plane = 18.55, r.lk_row = 732.9, r.r_row = 13.9, r.ltb_l = 732.9;
        r.bl_h = 4.5, r.bl_depth = 2.829, r.bl_top = 0.0, r.bl_sum = 0.0, r.bl_beta = 0.35384;
    }
    return r;
}

void write_entries(const p_kui_strs& s, bool kb_only) {
    std::FILE* fp = tqr::text::open(FILE_NAME, "w");
    ASSERT_NE(fp, nullptr);
    for (int p = 0; p < s.n; ++p) p_strs_lines(fp, s, p, kb_only);
    std::fclose(fp);
}

void expect_record(const Kui_strs_record& got, const Kui_strs_record& want, const std::string& what) {
    EXPECT_EQ(got.fifth, want.fifth) << what;
    for (std::size_t i = 0; i < KUI_STRS_FIELDS.size(); ++i) {
        const Kui_strs_field& f = KUI_STRS_FIELDS[i];
        if (kui_strs_integer(f)) EXPECT_EQ(kui_strs_int(got, f), kui_strs_int(want, f)) << what << " field " << i;
        else EXPECT_NEAR(kui_strs_real(got, f), kui_strs_real(want, f), 5e-7) << what << " field " << i;
    }
}

TEST(KuiStrsRecord, TheReaderTakesBackEveryFieldTheWriterPuts) {
    report_test::InFolder dir;
    write_entries(two_entries(), false);
    KuiIn in(FILE_NAME, "missing");
    for (int p = 0; p < 2; ++p) expect_record(read_kui_strs(in), expected(p), "entry " + std::to_string(p));
    in.done(true);
}

// The report's check of a case keeps the record it read, every field in its
// place, the pile number and the repeated allowable stress with them.
TEST(KuiStrsRecord, TheCaseCheckKeepsTheRecordItRead) {
    report_test::InFolder dir;
    write_entries(two_entries(), false);
    KuiIn in(FILE_NAME, "missing");
    Kou k;
    for (int p = 0; p < 2; ++p) kuihan_stress_lines(in, k, p);
    for (int p = 0; p < 2; ++p) expect_record(k.strs[p], expected(p), "entry " + std::to_string(p));
}

// The unused places of the layers of the sum of beta l: a 0 for each
// thickness and each beta.
std::string zero_layers(int n) {
    std::string s;
    for (int i = 0; i < 2 * n; ++i) s += " 0.000000";
    return s;
}

// The lines byte for byte: one blank between values, the grade constants'
// line begun with a blank, the lines ended as every result file's; the last
// section of the sheet-pile methods ends the record with kb alone.
TEST(KuiStrsRecord, TheWriterPutsTheFileLayout) {
    report_test::InFolder dir;
    p_kui_strs one = two_entries();
    one.n = 1;
    const std::string head =
        "0 1234.500000 567.250000 1250.000000 27.850000 44.883000 185.000000 160.500000\r\n"
        "297.070000 5766.000000 41.560000 98.375000\r\n"
        "0.837000 56.815000 185.500000 139.935000 185.000000\r\n"
        " 20 140 9 93 140 20 93 0 6700 0.820000\r\n";
    write_entries(one, false);
    EXPECT_EQ(dir.get(FILE_NAME), head +
                                      "1200000.000000 35.750000 10.500000 0 800.000000 11.000000 0.000000 "
                                      "0.000000 0.000000 0.000000 2337.800000 27.850000 1168.900000 27.850000 "
                                      "1168.900000 6.500000 5.189000 2.000000 0.416528 0.183296 "
                                      "1.500000 0.201442 0.500000 0.228730" +
                                      zero_layers(KUI_STRS_BL_MAX - 2) + "\r\n");
    write_entries(one, true);
    EXPECT_EQ(dir.get(FILE_NAME), head + "1200000.000000\r\n");
}

// The ratio the file keeps of a pulled section is that of the side whose
// verdict it gets, never the combined formula, whose axial term turns it
// negative: an H pile in tension, sc -403.9, sb 1821.5 N/mm2, sigma_ca 5.2,
// sigma_ba 78.8, sigma_ta 140: the combined -403.9/5.2 + 1821.5/78.8 =
// -54.56 was kept, where the tension side 2225.4/140 = 15.896 fails and the
// compression side (1821.5 - 403.9)/78.8 = 17.990 fails more; a pipe whose
// tension side governs, 150/185 = 0.810811; a compressed pile keeps its
// combined ratio.
TEST(KuiStrsRecord, APulledSectionKeepsTheRatioOfTheSideThatGoverns) {
    struct Case {
        double N, sc, sb, sca, sta, sta_t, hi, want;
    };
    const Case cases[] = {
        {-500.0, -403.9, 1821.5, 5.2, 78.8, 140.0, -54.56, 1417.6 / 78.8},
        {-200.0, -50.0, 100.0, 160.0, 185.0, 185.0, 0.5, 150.0 / 185.0},
        {300.0, 50.0, 100.0, 160.0, 185.0, 185.0, 0.853, 0.853},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        report_test::InFolder dir;
        p_kui_strs s = two_entries();
        s.n = 1;
        s.N[0] = c.N, s.sc[0] = c.sc * 1000, s.sb[0] = c.sb * 1000, s.hi[0] = c.hi;
        s.sca[0] = c.sca * 1000, s.sta[0] = c.sta * 1000, s.sta_t[0] = c.sta_t * 1000;
        s.st[0] = std::fabs(c.sc - c.sb) * 1000, s.ss[0] = (c.sc + c.sb) * 1000;
        write_entries(s, false);
        KuiIn in(FILE_NAME, "missing");
        EXPECT_NEAR(read_kui_strs(in).hi, c.want, 5e-7);
    }
}

// A file of a run before the checked section was recorded ends the fifth
// line after the joint's code: the record reads with no section (zeros); a
// line that names only part of the section is damaged and stops the run at
// the first value missing.
TEST(KuiStrsRecord, AnEarlierFifthLineReadsWithoutTheSection) {
    const std::string head =
        "1 -310.250000 402.500000 875.000000 12.750000 68.627000 152.250000 121.750000\n"
        "187.550000 4125.000000 -16.540000 97.580000\n"
        "0.775000 114.120000 277.500000 81.040000 152.250000\n"
        " 18 185 7 92 185 18 92 0 5000 1.080000\n";
    {
        report_test::InFolder dir;
        dir.put(FILE_NAME, head + "900000.000000 12.125000 21.250000 1\n");
        KuiIn in(FILE_NAME, "missing");
        Kui_strs_record want = expected(1);
        want.hi = 0.775;  // as this file has it
        want.fifth = KUI_STRS_NO_SECTION;
        for (double& d : want.dim) d = 0;
        want.ltb_b = want.ltb_awac = 0;
        want.lk_plane = want.r_plane = want.lk_row = want.r_row = want.ltb_l = 0;
        want.bl_h = want.bl_depth = want.bl_top = want.bl_sum = want.bl_beta = 0;
        for (double& d : want.bl_l) d = 0;
        for (double& d : want.bl_b) d = 0;
        expect_record(read_kui_strs(in), want, "earlier fifth line");
    }
    {
        // One before the axes of buckling were recorded ends after the
        // flange: the axes read as zeros.
        report_test::InFolder dir;
        dir.put(FILE_NAME, head + "900000.000000 12.125000 21.250000 1 588.000000 300.000000 12.000000 20.000000 "
                                  "0.300000 0.912000\n");
        KuiIn in(FILE_NAME, "missing");
        Kui_strs_record want = expected(1);
        want.hi = 0.775;  // as this file has it
        want.fifth = KUI_STRS_NO_AXES;
        want.lk_plane = want.r_plane = want.lk_row = want.r_row = want.ltb_l = 0;
        want.bl_h = want.bl_depth = want.bl_top = want.bl_sum = want.bl_beta = 0;
        expect_record(read_kui_strs(in), want, "fifth line without the axes");
    }
    {
        // One before the layers of the sum of beta l were recorded ends
        // after the 1/beta layer's beta: the layers read as zeros, and the
        // page prints the sum without them.
        report_test::InFolder dir;
        dir.put(FILE_NAME, head + "900000.000000 12.125000 21.250000 1 588.000000 300.000000 12.000000 20.000000 "
                                  "0.300000 0.912000 1465.800000 18.550000 732.900000 13.900000 732.900000 "
                                  "4.500000 2.829000 0.000000 0.000000 0.353840\n");
        KuiIn in(FILE_NAME, "missing");
        Kui_strs_record want = expected(1);
        want.hi = 0.775;  // as this file has it
        want.fifth = KUI_STRS_NO_LAYERS;
        const Kui_strs_record got = read_kui_strs(in);
        expect_record(got, want, "fifth line without the layers");
        EXPECT_TRUE(buckle_axes(got).layers.empty());
    }
    report_test::InFolder dir;
    dir.put(FILE_NAME, head + "900000.000000 12.125000 21.250000 1 588.000000 300.000000\n");
    const auto read = tqr::test::read_catching_stop([] {
        KuiIn in(FILE_NAME, "missing");
        read_kui_strs(in);
    });
    EXPECT_FALSE(read.accepted);
    EXPECT_NE(read.message.find(tqr::test::u8s(u8"(strs.sik)の 5 行目の 7 番目の値がありません。")), std::string::npos)
        << read.message;
}

}  // namespace
