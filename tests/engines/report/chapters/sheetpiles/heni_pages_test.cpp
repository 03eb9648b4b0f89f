// The sheet-pile displacement pages on hand-filled result blocks of both
// methods: the load table with its labels counted over the pile rows, the
// bars of terms that do not apply, the judgement against the allowable
// displacement of the situation, and the fixed schematic HENI_Z.PZK.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "sheetpiles.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;
using report_test::written;
using Lines = std::vector<std::string>;

struct Load {
    int kind;
    double d, h, H, f, q;  // file order of a load entry: d, h, H, f, Q
};

template <class Block>
void fill(Block& b, int jisin, const std::vector<Load>& loads) {
    b.jisin = jisin;
    b.rh = 10.0, b.q0 = 12.5;
    b.nload = static_cast<int>(loads.size());
    for (size_t p = 0; p < loads.size(); ++p) {
        const Load& l = loads[p];
        b.load_k[p] = l.kind;
        const double v[5] = {l.d, l.h, l.H, l.f, l.q};
        std::copy(v, v + 5, b.load_v[p]);
    }
    for (int s = 0; s < KUI_STATES; ++s) {
        b.i[s] = 0.0123 - 0.001 * s;
        b.beta[s] = 0.25 + 0.01 * s;
        // The ground terms' section (here the one at Mmax) and the free
        // length's equivalent I_e of its parts, stiffer than the embedded
        // section where the splash zone is sound.
        b.y_beta[s] = b.beta[s], b.y_i[s] = b.i[s];
        b.i_free[s] = 0.0150 - 0.001 * s;
        b.dl1[s] = 1.0, b.dl2[s] = 2.0, b.dl3[s] = 3.0;
        b.yhen[s] = 6.0 + s;  // before corrosion 6.0, after 7.0
    }
    b.h0 = 4.5, b.hsum = 30.0;
}

Report sheet(int rows, int jisin, const std::vector<Load>& loads) {
    Report rp;
    rp.kui_hon = rows, rp.n_kui = rows, rp.n_case = 1;
    rp.es = 2.0;
    rp.gaibu.kui_kan = 1.2;
    rp.gaibu.hen_a0 = 6.0, rp.gaibu.hen_a1 = 7.0;
    // The calculation's allowable of the case: that of its situation.
    rp.khs.assign(1, Khs{});
    rp.khs[0].hen_a = jisin == 0 ? rp.gaibu.hen_a0 : rp.gaibu.hen_a1;
    rp.chn_kui.assign(1, std::vector<ChnKui>(rows));
    rp.kkn_kui.assign(1, std::vector<KknKui>(rows));
    for (int r = 0; r < rows; ++r) {
        fill(rp.chn_kui[0][r], jisin, loads);
        fill(rp.kkn_kui[0][r], jisin, loads);
        for (int s = 0; s < KUI_STATES; ++s) rp.kkn_kui[0][r].res[s][3] = 0.00235;
    }
    return rp;
}

template <class F>
Lines doc_of(F&& write) {
    InFolder dir;
    FILE* fp = rep_create("T.PDT");
    write(fp);
    rep_close(fp, "T.PDT");
    return read_cp932_lines(dir.file("T.PDT"));
}

std::vector<std::string> labels(const Lines& doc) {
    std::vector<std::string> out;
    for (size_t i = 0; i + 1 < doc.size(); ++i)
        if (doc[i] == "$0  HENKEI2.PFM") out.push_back(doc[i + 1].rfind("00  ", 0) == 0 ? doc[i + 1] : "");
    return out;
}

// The value lines after the n-th placing of a template.
Lines values_after(const Lines& doc, const std::string& place, int nth = 0) {
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i] != place || nth-- > 0) continue;
        Lines v;
        for (size_t j = i + 1; j < doc.size() && doc[j][0] != '$'; ++j) v.push_back(doc[j]);
        return v;
    }
    return {};
}

TEST(HeniPages, LabelsCountOnOverThePileRows) {
    // Earthquake kinds 1, 2, 3, 7 share one counter; the second row goes on
    // where the first stopped. Kind 8 gets no label line.
    const Report rp = sheet(2, 1, {{1, 0.5, 5, 10, 0.1, 1}, {7, 0.5, 5, 10, 0.1, 1}, {6, 0.5, 5, 10, 0.1, 1},
                                   {4, 0.5, 5, 10, 0.1, 1}, {5, 0.5, 5, 10, 0.1, 1}, {8, 0.5, 5, 10, 0.1, 1}});
    const Lines doc = doc_of([&](FILE* fp) { put_heni_chn(rp, fp, 0); });
    const std::vector<std::string> expected = {"00  地震力1", "00  地震力2", "00  動水圧1", "00  他外力1",
                                               "00  波圧1",   "",            "00  地震力3", "00  地震力4",
                                               "00  動水圧2", "00  他外力2", "00  波圧2",   ""};
    EXPECT_EQ(labels(doc), expected);
    // The unlabelled load still has its values.
    EXPECT_EQ(values_after(doc, "$0  HENKEI2.PFM", 5).size(), 6u);
}

TEST(HeniPages, ChangSectionOfOneRow) {
    // d < 0 and (3 - d) d^2 / 6 < 0 mark a load the term does not apply to.
    const Report rp = sheet(1, 0, {{5, 0.45, 4.5, 20.0, 0.0861, 1.722}, {4, -1.0, 12.0, 3.0, -1.0, 3.0}});
    const Lines doc = doc_of([&](FILE* fp) { put_heni_chn(rp, fp, 0); });
    const Lines expected = {
        "$M4 矢板変位量",
        "$0  Y_HENI11.PFM    HENI_Z.PZK",
        "$1  HENKEI1.PFM",
        "$H  HENKEI1.PFM",
        "$0  HENKEI2.PFM",
        "00  波圧1",
        "01    20.000",
        "02     4.500",
        "03  10.000",
        "04     0.450",
        "05     0.086",
        "06     1.722",
        "$0  HENKEI2.PFM",
        "00  他外力1",
        "01     3.000",
        "02    12.000",
        "03  10.000",
        "04  ────",
        "05  ────",
        "06     3.000",
        "$0  HENKEI3.PFM",
        "00    12.500",
        "01  1.200",
        "$H  ",
        // Before corrosion: delta 6.0 equals the wave allowance 6.0.
        "$0  Y_HENI31.PFM",
        "99  腐食前",
        "98   200.0",
        "97  10$U2$Z",
        "00   0.250",
        "01   4.500",
        "02    30.000",
        "03     1230000",
        "10     1500000",  // delta2, the free length: its I_e
        "04   1.000",
        "05  10.000",
        "06   2.000",
        "07    12.500",
        "08   3.000",
        "09   6.000",
        "11   ≦ ",
        "12   6.000",
        "13  OK ",
        // After corrosion: 7.0 exceeds it.
        "$0  Y_HENI31.PFM",
        "99  腐食後",
        "98   200.0",
        "97  10$U2$Z",
        "00   0.260",
        "01   4.500",
        "02    30.000",
        "03     1130000",
        "10     1400000",
        "04   1.000",
        "05  10.000",
        "06   2.000",
        "07    12.500",
        "08   3.000",
        "09   7.000",
        "11   ＞ ",
        "12   6.000",
        "13  OUT",
    };
    EXPECT_EQ(doc, expected);
}

TEST(HeniPages, JudgedByTheAllowanceTheCalculationUsed) {
    struct Case {
        int jisin;
        double hen_a;                // the calculation's allowable of the case
        const char *before, *after;  // verdict of delta 6.0 and 7.0
        const char* allowed;
    };
    // Wave allowance 6.0, earthquake allowance 7.0; a wave trough under
    // uplift is judged by the calculation against the earthquake allowance.
    const Case cases[] = {{0, 6.0, "13  OK ", "13  OUT", "12   6.000"},
                          {1, 7.0, "13  OK ", "13  OK ", "12   7.000"},
                          {0, 7.0, "13  OK ", "13  OK ", "12   7.000"}};
    for (const Case& c : cases) {
        Report rp = sheet(1, c.jisin, {});
        rp.khs[0].hen_a = c.hen_a;
        const Lines doc = doc_of([&](FILE* fp) { put_heni_kkn(rp, fp, 0); });
        const Lines s0 = values_after(doc, "$0  Y_HENI4.PFM", 0), s1 = values_after(doc, "$0  Y_HENI4.PFM", 1);
        ASSERT_EQ(s0.size(), 14u) << c.jisin;
        ASSERT_EQ(s1.size(), 14u) << c.jisin;
        EXPECT_EQ(s0[12], c.allowed) << c.jisin;
        EXPECT_EQ(s0[13], c.before) << c.jisin;
        EXPECT_EQ(s1[13], c.after) << c.jisin;
    }
}

TEST(HeniPages, GroundMethodCaseWithoutLoads) {
    // Only the table head, the Q0 line and the two calculation pages per row.
    const Report rp = sheet(2, 0, {});
    const Lines doc = doc_of([&](FILE* fp) { put_heni_kkn(rp, fp, 0); });
    Lines places;
    for (const std::string& l : doc)
        if (l[0] == '$') places.push_back(l);
    const Lines row = {"$1  HENKEI1.PFM", "$H  HENKEI1.PFM", "$0  HENKEI3.PFM", "$H  ", "$0  Y_HENI4.PFM",
                       "$0  Y_HENI4.PFM"};
    Lines expected = {"$M4 矢板変位量", "$0  Y_HENI21.PFM    HENI_Z.PZK"};
    for (int r = 0; r < 2; ++r) expected.insert(expected.end(), row.begin(), row.end());
    EXPECT_EQ(places, expected);
    // i0 0.00235 rad prints in thousandths: 2.350; delta2 takes the free
    // length's I_e.
    const Lines s0 = values_after(doc, "$0  Y_HENI4.PFM", 0);
    const Lines head = {"99  腐食前", "98   200.0", "97  10$U2$Z", "00   1.000", "01   2.350",
                        "02  10.000", "03   2.000", "04    12.500", "05     1500000", "06   3.000",
                        "07   6.000"};
    ASSERT_GE(s0.size(), head.size());
    EXPECT_EQ(Lines(s0.begin(), s0.begin() + static_cast<long>(head.size())), head);
}

TEST(HeniPages, GroundMethodTroughPrintsEveryTermInItsDirection) {
    // A wave trough pushes the wall seaward: the ground deflection, the
    // cantilever part and the rotation part all point that way, and the top
    // moves by the magnitude of their sum, |-0.176 - 0.166 - 0.640| = 0.982 cm.
    // The slope i0 (0.0064 rad) prints with the direction of δ1.
    Report rp = sheet(1, 0, {});
    KknKui& b = rp.kkn_kui[0][0];
    b.dl1[0] = -0.176, b.dl2[0] = -0.166, b.dl3[0] = -0.640, b.yhen[0] = 0.982;
    b.res[0][3] = 0.0064;
    const Lines doc = doc_of([&](FILE* fp) { put_heni_kkn(rp, fp, 0); });
    const Lines s0 = values_after(doc, "$0  Y_HENI4.PFM", 0);
    ASSERT_GE(s0.size(), 11u);
    EXPECT_EQ(s0[3], "00  -0.176");
    EXPECT_EQ(s0[4], "01  -6.400");
    EXPECT_EQ(s0[6], "03  -0.166");
    EXPECT_EQ(s0[9], "06  -0.640");
    EXPECT_EQ(s0[10], "07   0.982");
}

TEST(HeniPages, SchematicFigureAsDrawn) {
    InFolder dir;
    make_heni_z();
    // The ground symbol, level, at the virtual sea bottom.
    const std::string mark = written([](FILE* fp) { draw_ground_mark2(fp, 2260, 1800, 0.0); });
    const std::string expected = report_test::crlf({
                                     "HENI_Z.PZK  変位図",
                                     "46 30",
                                     "L 2200 1500 3700 1500 0 3",
                                     "K 2260 1485   60   60    0 2",
                                     "設計海底面",
                                     "L 2200 1800 3700 1800 0 3",
                                     "K 2260 1785   60   60    0 2",
                                     "仮想海底面",
                                 }) +
                                 mark +
                                 report_test::crlf({
                                     "L 3300  300 3300 2400 0 3",
                                     "L 3200  300 3200 1800 0 2",
                                     "L 2700  300 3210 1800 0 2",
                                     "P 3300 2200  100 2900 2300  300 2",
                                     "L 2300  225 2300  175 0 3",
                                     "L 2700  225 2700  175 0 3",
                                     "L 3200  225 3200  175 0 3",
                                     "L 3300  225 3300  175 0 3",
                                     "Y 2300  200 2700  200   30   20 2",
                                     "Y 2700  200 3200  200   30   20 2",
                                     "L 3200  200 3300  200 0 1",
                                     "Y 3400  200 3300  200   30   20 1",
                                     "K 2470  170   78   60    0 2",
                                     "δ\\D2",
                                     "K 2920  170   78   60    0 2",
                                     "δ\\D3",
                                     "K 3210  170   78   60    0 2",
                                     "δ\\D1",
                                 });
    EXPECT_EQ(dir.get("HENI_Z.PZK"), expected);
}

TEST(HeniPages, LoadTableTemplates) {
    InFolder dir;
    make_pfm_henkei();
    using report_test::crlf;
    EXPECT_EQ(dir.get("HENKEI1.PFM"), crlf({"HENKEI1.PFM", "3,7,1,0", "8,10,8,8,10,10,10", "3,3,3,3,3,3,3",
                                            ",H,h,R$Sh$Z,   h,(3-d)d$U2$Z,Q", "1011,1011,1011,1011,1011,1011,1011",
                                            "3,3,3,3,3,3,3", ",,,,d= ──,───,", "1010,1010,1010,1010,1010,1010,1010",
                                            "3,3,3,3,3,3,3", ",(kN/m),(m),(m),   R$Sh$Z,6,(kN/m)",
                                            "1110,1110,1110,1110,1110,1110,1110"}));
    EXPECT_EQ(dir.get("HENKEI2.PFM"), crlf({"HENKEI2.PFM", "1,7,1,0", "8,10,8,8,10,10,10", "3,1,1,1,1,1,1",
                                            "$00,$01 ,$02 ,$03 ,$04 ,$05 ,$06 ",
                                            "1111,1111,1111,1111,1111,1111,1111"}));
    EXPECT_EQ(dir.get("HENKEI3.PFM"), crlf({"HENKEI3.PFM", "2", "  Q$S0$Z = ΣQ x $01^^ = $00^^^^^ kN", ""}));
}

}  // namespace
