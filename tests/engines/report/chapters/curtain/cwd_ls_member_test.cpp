// The member checks of the limit-state curtain-wall chapter on hand-filled
// curtain-wall records: the page order, the ultimate bending and shear
// tables of one or two situations, the crack-width tables of both forms,
// the shear-crack table and the chloride table, and the judgements, which
// pass at equality as the pages print their criteria with "≦".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cwd_ls_fixture.h"

namespace {

using namespace cwd_test;

// Member values of a D22 bar at 150 mm in a 40 cm plate.
Report member_report(int jisin, int hibi, int enka) {
    Report rp = report(0);
    rp.gaibu.hibi_sw = hibi;
    rp.gaibu.enka_sw = enka;
    rp.taiyo_nensu = 50.0;
    rp.gaibu.gcl = 1.3, rp.gaibu.enka_w = 400.0, rp.gaibu.enka_c0 = 4.5, rp.gaibu.enka_dk = 0.5;
    rp.gaibu.enka_lim = 1.2, rp.gaibu.enka_gi = 1.0;
    CwKg& c = rp.cw_kg[0];
    c.jisin = jisin;
    c.b_cm = 100.0, c.h_cm = 40.0, c.d1_cm = 7.0, c.d_cm = 33.0, c.c_cm = 5.9;
    // The layout's As is 1000 / 150 x 3.871 cm2 (not whole bars); the count
    // the record gives beside it is the engine's whole 6.
    c.dia = 22, c.dia2 = 6, c.phi = 22.0, c.pitch = 150.0, c.as = 25.81, c.pw = 0.007821;
    // SD345 and 24 N/mm2 concrete at γs 1.0, γc 1.3: fyd 345.0, f'cd 18.5.
    // hand: Mud = (1 - pw・fyd/1.7/f'cd)・As・fyd・d/γb
    //   = (1 - 0.007821 x 345.0 / 1.7 / 18.5) x 25.81 x 345.0 x 33.0 / 1000 / γb
    //   = 0.914205 x 293.847 / γb = 244.215 (γb 1.1), 268.636 (γb 1.0) kN・m
    c.fck = 24.0, c.fcd[0] = 18.5, c.fcd[1] = 24.0, c.fyk = 345.0, c.fyd[0] = 345.0, c.fyd[1] = 345.0;
    c.gb_m[0] = 1.1, c.gb_m[1] = 1.0, c.mud[0] = 244.215, c.mud[1] = 268.636, c.gi[0] = 1.1, c.gi[1] = 1.0;
    c.rat_m[0] = 0.825, c.rat_m[1] = 0.171;
    c.beta_d = 1.201, c.beta_p = 0.921, c.beta_n = 1.0, c.fvcd_u = 0.585, c.fvcd_s = 0.62;
    c.gb_v[0] = 1.3, c.gb_v[1] = 1.2, c.gb_v[2] = 1.0, c.vcd[0] = 160.5, c.vcd[1] = 170.25, c.vcd[2] = 210.0;
    c.rat_v[0] = 1.028, c.rat_v[1] = 0.209;
    c.k1 = 1.0, c.k2 = 0.95, c.k3 = 1.0, c.n = 200.0 / 28.0, c.k = 0.276543, c.j = 0.907819, c.sse = 160.123;
    c.es = 200.0, c.eps = 150.0e-6, c.w = 0.021234, c.wk = 0.0035, c.wlim = 0.02065;
    c.vcd7 = 147.0, c.rat_v7 = 0.68;
    c.wl = 0.002123, c.dd = 0.612, c.cd = 1.5;
    return rp;
}

Lines member_doc(Report rp) {
    InFolder dir;
    put_siyou(dir, "CW_SIYOU.SIK", goda());
    make_pdt_cwd_ls(rp);
    return body(dir);
}

const Lines WAVE_BENDING = {
        "00    187.500", "01      100.0", "02       40.0", "03        7.0", "04       33.0",
        "05        D22",  // D22 after six blanks
        "06        150", "07  (6本)25.81", "08   0.007821",
        // the strengths Mud is worked from: the ultimate ones in both columns
        "14      345.0", "15       18.5", "09       1.10", "10    244.215", "11       1.10",
        "12      OK   ", "13      0.825",
};

TEST(CwdLsMember, PageOrder) {
    const Lines doc = member_doc(member_report(1, 1, 2));
    const auto head = std::find(doc.begin(), doc.end(), "$M1 部材の検討");
    ASSERT_NE(head, doc.end());
    Lines pages;
    for (auto it = head; it != doc.end() && *it != "$M1 疲労限界状態の検討"; ++it)
        if ((*it)[0] == '$') pages.push_back(*it);
    const Lines expected = {
            "$M1 部材の検討",
            "$1  BLANK00.PFM",
            "$0  CW_DKG03.PFM    CW_DKG03.PZK",
            "$0  CW_DKG04.PFM",
            "$0  CW_DKG05.PFM    CW_DKG05.PZK",
            "$0  CW_DKG07.PFM",
            "$0  CW_DKG08.PFM",
            "$0  CW_DKG25.PFM    CW_DKG25.PZK",
            "$0  CW_DKG26.PFM",
            "$0  CW_DKG27.PFM    CW_DKG27.PZK",
            "$1  CW_DKG17.PFM",
            "$0  BLANK00.PFM",
            "$0  CW_DKG19.PFM",
            "$0  BLANK00.PFM",
            "$0  CW_DKG09.PFM",
            "$0  BLANK00.PFM",
            "$0  CW_DKG11.PFM",
            "$0  BLANK00.PFM",
            "$0  CW_DKG12.PFM",
            "$0  BLANK00.PFM",
    };
    ASSERT_GE(pages.size(), expected.size());
    EXPECT_EQ(Lines(pages.begin(), pages.begin() + expected.size()), expected);
}

TEST(CwdLsMember, UltimateTablesByEarthquake) {
    {
        const Lines doc = member_doc(member_report(0, 1, 1));
        EXPECT_EQ(values_of(doc, "$1  CW_DKG18.PFM"), WAVE_BENDING);
        EXPECT_EQ(values_of(doc, "$0  CW_DKG20.PFM"),
                  (Lines{"00    150.000", "01      1.201", "02      0.921", "03      1.000", "04      0.585",
                         "05       1.30", "06    160.500", "07       1.10", "08     OUT   ", "09      1.028"}));
    }
    const Lines doc = member_doc(member_report(1, 1, 1));
    Lines both = WAVE_BENDING;
    const Lines quake = {"20     44.500", "21      100.0", "22       40.0", "23        7.0", "24       33.0",
                         "25        D22", "26        150", "27  (6本)25.81", "28   0.007821", "34      345.0",
                         "35       18.5", "29       1.00", "30    268.636", "31       1.00", "32      OK   ",
                         "33      0.171"};
    both.insert(both.end(), quake.begin(), quake.end());
    EXPECT_EQ(values_of(doc, "$1  CW_DKG17.PFM"), both);
    const Lines shear = values_of(doc, "$0  CW_DKG19.PFM");
    ASSERT_EQ(shear.size(), 20u);
    EXPECT_EQ(Lines(shear.begin() + 10, shear.end()),
              (Lines{"20     35.600", "21      1.201", "22      0.921", "23      1.000", "24      0.585",
                     "25       1.20", "26    170.250", "27       1.00", "28      OK   ", "29      0.209"}));
}

// Each judgement is OK up to its limit, equality included, and OUT above it.
TEST(CwdLsMember, JudgementsAtTheirLimits) {
    for (const double v : {1.0, 1.0001}) {
        Report rp = member_report(1, 2, 2);
        CwKg& c = rp.cw_kg[0];
        c.rat_m[0] = c.rat_m[1] = v;
        c.rat_v[0] = c.rat_v[1] = v;
        c.w = c.wlim * v;
        c.rat_v7 = v;
        c.cd = rp.gaibu.enka_lim * v;
        const Lines doc = member_doc(rp);
        const char* verdict = v == 1.0 ? "     OK   " : "    OUT   ";
        SCOPED_TRACE(v);
        EXPECT_EQ(values_of(doc, "$1  CW_DKG17.PFM")[14], std::string("12 ") + verdict);
        EXPECT_EQ(values_of(doc, "$1  CW_DKG17.PFM")[30], std::string("32 ") + verdict);
        EXPECT_EQ(values_of(doc, "$0  CW_DKG19.PFM")[8], std::string("08 ") + verdict);
        EXPECT_EQ(values_of(doc, "$0  CW_DKG19.PFM")[18], std::string("28 ") + verdict);
        EXPECT_EQ(values_of(doc, "$0  CW_DKG10.PFM").back(), std::string("16 ") + verdict);
        EXPECT_EQ(values_of(doc, "$0  CW_DKG11.PFM").back(), std::string("09 ") + verdict);
        EXPECT_EQ(values_of(doc, "$0  CW_DKG12.PFM").back(), std::string("17 ") + verdict);
    }
}

TEST(CwdLsMember, CrackWidthForms) {
    const Lines first = member_doc(member_report(1, 1, 1));
    EXPECT_EQ(values_of(first, "$0  CW_DKG09.PFM"),
              (Lines{"00    125.000", "01      1.000", "02        5.9", "03        150", "04       22.0",
                     // n = Es/Ec = 200/28 with the digits k is worked from
                     "05   7.142857", "06   0.276543", "07   0.907819", "08    160.123", "09     200.00",
                     "10   0.000150", "11   0.021234", "12   0.003500", "13   0.020650", "14     OUT   "}));
    EXPECT_EQ(std::count(first.begin(), first.end(), "$0  CW_DKG06.PFM    CW_DKG06.PZK"), 0);
    for (int hibi : {2, 0}) {
        const Lines second = member_doc(member_report(1, hibi, 1));
        EXPECT_EQ(std::count(second.begin(), second.end(), "$0  CW_DKG06.PFM    CW_DKG06.PZK"), 1);
        const Lines v = values_of(second, "$0  CW_DKG10.PFM");
        ASSERT_EQ(v.size(), 17u);
        EXPECT_EQ(v[2], "02      0.950");
        EXPECT_EQ(v[3], "03      1.000");
        EXPECT_EQ(v[15], "15   0.020650");
    }
}

TEST(CwdLsMember, ShearCrackTableHasNoSlot08) {
    const Lines doc = member_doc(member_report(1, 1, 1));
    EXPECT_EQ(values_of(doc, "$0  CW_DKG11.PFM"),
              (Lines{"00    100.000", "01      1.201", "02      0.921", "03      1.000", "04      0.620", "05       1.00",
                     "06    210.000", "07    147.000", "09      OK   "}));
}

TEST(CwdLsMember, ChlorideTable) {
    const Lines without = member_doc(member_report(1, 1, 1));
    for (const char* page : {"$0  CW_DKG12.PFM", "$0  CW_DKG25.PFM    CW_DKG25.PZK", "$0  CW_DKG26.PFM"})
        EXPECT_EQ(std::count(without.begin(), without.end(), page), 0) << page;
    // The plate's own chloride values, by hand (concrete standard): Dd =
    // γc Dk + (w/L)(w/wa)^2 D0 = 1.00 x 0.500 + 0.002123 x (0.21234 /
    // 0.20650)^2 x 400 = 1.397911 cm2/year; Cd = γcl C0 (1 - erf(0.1 c /
    // (2 √(Dd t)))) = 1.30 x 4.500 x (1 - erf(5.9 / (2 √(1.397911 x 50))))
    // = 3.613954 kg/m3, which the printed Dd 1.398 gives as well (3.614);
    // r = 1.00 x 3.614 / 1.200 = 3.012 > 1.0. w, wa and c in the mm their
    // formulas take (0.21234, 0.20650, 59.0), γc on its row under Dk.
    Report with = member_report(1, 1, 2);
    with.cw_kg[0].gc[1] = 1.0, with.cw_kg[0].dd = 1.397911, with.cw_kg[0].cd = 3.613954;
    EXPECT_EQ(values_of(member_doc(with), "$0  CW_DKG12.PFM"),
              (Lines{"00         50", "01    400.000", "02      4.500", "03       1.30", "04      0.500",
                     "18       1.00", "05    160.123", "06     200.00", "07   0.000150", "08    0.21234",
                     "09    0.20650", "10   0.002123", "11       59.0", "12      1.398", "13      3.614",
                     "14      1.200", "15       1.00", "16      3.012", "17     OUT   "}));
    // Without a corrosion limit the ratio has no value and the check fails.
    Report rp = member_report(1, 1, 2);
    rp.gaibu.enka_lim = 0.0;
    const Lines v = values_of(member_doc(rp), "$0  CW_DKG12.PFM");
    ASSERT_EQ(v.size(), 19u);
    EXPECT_EQ(v[17], "16         ―");
    EXPECT_EQ(v[18], "17     OUT   ");
}

// A plate for which no bar passes: the tables show the bar the engine
// checked last, with its OUT verdicts.
TEST(CwdLsMember, NoPassingBar) {
    Report rp = member_report(0, 1, 1);
    CwKg& c = rp.cw_kg[0];
    c.ng = 1;
    c.dia = 32, c.rat_m[0] = 1.35, c.rat_v[0] = 1.6, c.w = 0.03, c.rat_v7 = 1.2;
    const Lines doc = member_doc(rp);
    const Lines bend = values_of(doc, "$1  CW_DKG18.PFM");
    ASSERT_EQ(bend.size(), 16u);
    EXPECT_EQ(bend[5], "05        D32");
    EXPECT_EQ(bend[14], "12     OUT   ");
    EXPECT_EQ(bend[15], "13      1.350");
    EXPECT_EQ(values_of(doc, "$0  CW_DKG20.PFM")[8], "08     OUT   ");
    EXPECT_EQ(values_of(doc, "$0  CW_DKG09.PFM").back(), "14     OUT   ");
    EXPECT_EQ(values_of(doc, "$0  CW_DKG11.PFM").back(), "09     OUT   ");
}

// LIMIT2's sea-side plate: D13 at 150 mm takes 1000 / 150 = 6.67, that is
// 6 whole bars in the metre, As = 6 x π x 12.7^2 / 4 = 6 x 1.267 = 7.60 cm2
// (hand); the As cell says the count it is made of.
TEST(CwdLsMember, AsNamesTheBarCountItTakes) {
    Report rp = member_report(0, 1, 1);
    CwKg& c = rp.cw_kg[0];
    c.dia = 13, c.dia2 = 6, c.phi = 12.7, c.pitch = 150.0, c.as = 7.60;
    const Lines bend = values_of(member_doc(rp), "$1  CW_DKG18.PFM");
    ASSERT_GT(bend.size(), 7u);
    EXPECT_EQ(bend[5], "05        D13");
    EXPECT_EQ(bend[6], "06        150");
    EXPECT_EQ(bend[7], "07  (6本) 7.60");
}

}  // namespace
