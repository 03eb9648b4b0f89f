// The other-external-forces chapter and the external-force summary on
// hand-filled records: templates byte for byte, the documents' lines, and
// the force figure's arrows. Sheet numbers are hand calculations from the
// pressure figures' layout (X(z) = 3900 - trunc((z - dan_ymin) x scale)).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "gai_figure.h"
#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::PzkCommand;
using report_test::PzkFile;
using tqr::test::u8s;

// The approved copies of the force tables and pages (golden/): five
// columns for the pile methods, four for the sheet-pile ones.
const char* const GAI_PILES = "tests/engines/report/chapters/forces/golden/gai-piles";
const char* const GAI_SHEET_PILES = "tests/engines/report/chapters/forces/golden/gai-sheet-piles";

std::vector<std::string> lines(const InFolder& dir, const char* name) {
    return report_test::read_cp932_lines(dir.file(name));
}

TEST(GaiTemplates, FiveColumnsForThePileMethods) {
    InFolder dir;
    Report rp;
    rp.kei_sw = 1;
    make_pfm_gai(rp);
    for (const char* name : {"CW_GAI01.PFM", "CW_GAI02.PFM", "CW_GAI03.PFM", "CW_GAI09.PFM", "CW_GAI04.PFM",
                             "CW_GAI05.PFM", "CW_GAI06.PFM", "CW_GAI07.PFM", "CW_GAI08.PFM"})
        EXPECT_TRUE(report_test::matches_golden(dir, GAI_PILES, name));
    const auto head = lines(dir, "CW_GAI01.PFM");
    ASSERT_GE(head.size(), 4u);
    EXPECT_EQ(head[1], "2,5,2,0");
}

TEST(GaiTemplates, FourColumnsForTheSheetPileMethods) {
    InFolder dir;
    for (int kei : {2, 3, 4}) {
        SCOPED_TRACE(kei);
        Report rp;
        rp.kei_sw = kei;
        make_pfm_gai(rp);
        for (const char* name : {"CW_GAI01.PFM", "CW_GAI02.PFM", "CW_GAI03.PFM"})
            EXPECT_TRUE(report_test::matches_golden(dir, GAI_SHEET_PILES, name));
        // The head's alignment keeps five codes for four columns.
        const auto head = lines(dir, "CW_GAI01.PFM");
        ASSERT_GE(head.size(), 7u);
        EXPECT_EQ(head[1], "2,4,2,0");
        EXPECT_EQ(head[3], "3,3,3,3,3");
        EXPECT_EQ(head[6], "3,3,3,3,3");
    }
}

// A 10 m deck from +5 down to +2 on a cut pile, the levels of one tide.
Report model() {
    Report rp;
    rp.kei_sw = 0;
    DanModel& dm = rp.dan_model;
    const double pts[4][2] = {{0, 5}, {10, 5}, {10, 2}, {0, 2}};
    for (int i = 0; i < 4; ++i) dm.dan_x[i] = pts[i][0], dm.dan_y[i] = pts[i][1];
    dm.dan_pn = 4;
    for (int s = 0; s < 4; ++s) dm.dan_st[s] = s, dm.dan_ed[s] = (s + 1) % 4;
    dm.dan_sn = 4;
    SikGaibu& g = rp.gaibu;
    g.jbu_ten = 5, g.jbu_kmen = 2, g.cw_kabu = -4, g.jiban = -12, g.mound = -12;
    g.choi_el[0] = 1.5, g.kento_sw0[0] = 1;
    for (int t = 1; t < 4; ++t) g.kento_sw0[t] = 3;
    rp.kozo.jbu_y[0] = 2.0;
    rp.kozo.kui_x[0] = 1.0;
    Tagai& t = rp.tagai;
    t.n = 1;
    t.x0 = 0.0, t.y0 = 2.0, t.gl = -12.0;
    return rp;
}

// The figure state of model(): width 10 m, height 3 m; b = 3110 / 10 =
// 311 < c = 3400 / 3; dan_ymin = 2 - (3400 - 933) / 3 / 311 = -0.6442...;
// the section band trunc(3110 / 50 + 1) x 50 = 3150, so the nine bands
// take 5740 and start at 6100 - (5700 - 5740) / 2 = 6120.
struct Sheet {
    double ymin = 2.0 - (3400.0 - 3.0 * 311.0) / 3.0 / 311.0;
    int X(double z) const { return 3900 - static_cast<int>((z - ymin) * 311.0); }
    int yref = 6120 - (510 + 60 + 800 + 20 + 240 + 100);
    int Y(double x) const { return yref - static_cast<int>(x * 311.0); }
};

std::vector<PzkCommand> force_lines(const PzkFile& f) {
    std::vector<PzkCommand> out;
    for (const auto& c : f.of_kind('L'))
        if (c.v[5] == 6) out.push_back(c);
    return out;
}

bool has(const std::vector<PzkCommand>& cmds, const std::vector<int>& v) {
    return std::any_of(cmds.begin(), cmds.end(), [&](const PzkCommand& c) { return c.v == v; });
}

TEST(GaipChapter, NoForcesNoDocumentAndTheFirstEntryDecides) {
    Report rp = model();
    rp.tagai.n = 0;
    const auto& steps = report_steps();
    const auto it = std::find_if(steps.begin(), steps.end(),
                                 [](const ReportStep& s) { return std::strcmp(s.name, "make_pdt_gaip") == 0; });
    ASSERT_NE(it, steps.end());
    EXPECT_FALSE(it->when(rp));

    InFolder dir;
    rp = model();
    rp.tagai.n = 2;
    rp.tagai.name[0][1] = "防舷材反力";
    rp.tagai.h[1][0] = 10.0;  // only a later entry under waves: not drawn
    rp.tagai.h[0][1] = 20.0, rp.tagai.y[0][1] = 3.0;
    EXPECT_TRUE(it->when(rp));
    make_pdt_gaip(rp);
    const auto doc = report_test::read_lines(dir.file("CW_05GAIP.PDT"));
    ASSERT_EQ(doc.size(), 6u);
    EXPECT_EQ(doc[0], u8s(u8"他外力"));
    EXPECT_EQ(doc[2], u8s(u8"$N1 他外力"));
    EXPECT_EQ(doc[3], "$0  BLNK000.PFM");
    EXPECT_EQ(doc[4], u8s(u8"$N2 地震時"));
    EXPECT_EQ(doc[5], "$1                  ZM_GAI1.PZK");
    const PzkFile f = report_test::parse_pzk(dir.file("ZM_GAI1.PZK"));
    EXPECT_EQ(f.name_line, u8s(u8"ZM_GAI1.PZK    他外力図"));
    EXPECT_EQ(f.cmds[5].text, u8s(u8"《 外 力 図 》"));
    EXPECT_EQ(f.cmds[6].text, u8s(u8"上部工に作用 〔 地震時  防舷材反力 〕 "));
}

TEST(GaipFigure, HorizontalForcesOnlyTakeThePressureBand) {
    InFolder dir;
    Report rp = model();
    rp.tagai.h[0][0] = 40.0, rp.tagai.y[0][0] = 3.0;
    FILE* doc = rep_create("D.PDT");
    make_zm_gai(rp, doc, 0);
    rep_close(doc, "D.PDT");
    EXPECT_DOUBLE_EQ(rp.hat_pmax, 40.0);
    EXPECT_DOUBLE_EQ(rp.hat_pscale, 800.0 / 40.0);
    const Sheet s;
    const PzkFile f = report_test::parse_pzk(dir.file("ZM_GAI0.PZK"));
    const int xi = s.X(3.0), yr = s.Y(0.0);
    // 40 kN/m x 20 = 800 units from the reference line; a positive force
    // has its head at the start.
    const auto fl = force_lines(f);
    EXPECT_TRUE(has(fl, {xi, yr, xi, yr + 800, 0, 6}));
    EXPECT_TRUE(has(fl, {xi, yr, xi + 30, yr + 50, 0, 6}));
    EXPECT_TRUE(has(fl, {xi, yr, xi - 30, yr + 50, 0, 6}));
    // The dimension from the reference elevation +2.0 to +3.0.
    EXPECT_TRUE(has(f.of_kind('Y'), {s.X(2.0), yr + 100, xi, yr + 100, 50, 30, 2}));
    const auto t = f.texts("40.000 kN/m");
    ASSERT_EQ(t.size(), 1u);
    // "40.000 kN/m" is 11 bytes: w = 11 x 60 / 4 = 165.
    EXPECT_EQ(t[0].v, (std::vector<int>{xi - 10, (2 * yr + 800) / 2 + 165, 60, 60, 90, 2}));
}

TEST(GaipFigure, AVerticalForceScaleAndNegativeForces) {
    InFolder dir;
    Report rp = model();
    // V = -30 at the reference point's x (no dimension), H = -15 at the
    // reference elevation (no dimension); the largest force compared with
    // its sign is 0 ... so one positive vertical force sets the scale.
    rp.tagai.n = 2;
    rp.tagai.v[0][0] = -30.0, rp.tagai.x[0][0] = 0.0;
    rp.tagai.h[0][0] = -15.0, rp.tagai.y[0][0] = 2.0;
    rp.tagai.v[1][1] = 60.0;
    FILE* doc = rep_create("D.PDT");
    make_zm_gai(rp, doc, 0);
    rep_close(doc, "D.PDT");
    const Sheet s;
    // Room for vertical arrows: X(jbu_y[0] = 2.0) - 400.
    const int room = s.X(2.0) - 400;
    EXPECT_DOUBLE_EQ(rp.hat_pmax, 60.0);
    EXPECT_DOUBLE_EQ(rp.hat_pscale, room / 60.0);
    const PzkFile f = report_test::parse_pzk(dir.file("ZM_GAI0.PZK"));
    EXPECT_TRUE(f.of_kind('Y').empty());
    const int xr = s.X(2.0), yr = s.Y(0.0);
    const int ev = xr + static_cast<int>(30.0 * rp.hat_pscale);
    const auto fl = force_lines(f);
    // Vertical: from (xr, yr) away to ev; the head at the far end.
    EXPECT_TRUE(has(fl, {xr, yr, ev, yr, 0, 6}));
    EXPECT_TRUE(has(fl, {ev, yr, ev + 50, yr + 30, 0, 6}));
    EXPECT_TRUE(has(fl, {ev, yr, ev + 50, yr - 30, 0, 6}));
    // Horizontal: 15 x scale toward smaller y, head at its end.
    const int eh = yr - static_cast<int>(15.0 * rp.hat_pscale);
    EXPECT_TRUE(has(fl, {xr, yr, xr, eh, 0, 6}));
    EXPECT_TRUE(has(fl, {xr, eh, xr + 30, eh - 50, 0, 6}));
    EXPECT_EQ(f.texts("-30.000 kN/m").size(), 1u);
}

TEST(GaipFigure, NoForceAboveZeroDrawsSectionAndLevelsOnly) {
    InFolder dir;
    Report rp = model();
    rp.tagai.v[0][0] = -5.0;
    rp.tagai.h[0][0] = -5.0;
    FILE* doc = rep_create("D.PDT");
    make_zm_gai(rp, doc, 0);
    rep_close(doc, "D.PDT");
    EXPECT_DOUBLE_EQ(rp.hat_pscale, 1.0);
    const PzkFile f = report_test::parse_pzk(dir.file("ZM_GAI0.PZK"));
    EXPECT_TRUE(force_lines(f).empty());
    EXPECT_EQ(f.texts(u8s(u8"H.H.W.L.   +1.500")).size(), 1u);
}

Zgai force_case(int kind, int side, double lv) {
    Zgai z;
    z.kind = kind, z.side = side, z.nm = "H.W.L.", z.lv = lv;
    z.n = 3;
    z.name[0] = "自重", z.fv[0] = 100.0, z.fx[0] = 300.0;
    z.name[1] = "", z.fh[1] = 5.0;  // left out of the table
    z.name[2] = "波力", z.fh[2] = 40.0, z.fy[2] = 80.0;
    z.tot[0][0] = 100.0, z.tot[1][0] = 45.0, z.tot[2][0] = 300.0, z.tot[3][0] = 80.0;
    z.tot[0][1] = 250.0, z.tot[1][1] = 112.5, z.tot[2][1] = 750.0, z.tot[3][1] = -200.0;
    return z;
}

Report summary(int kei, int kozo) {
    Report rp = model();
    rp.kei_sw = kei;
    rp.kozo_sw = kozo;
    rp.kozo.zgai_haba = 2.5;
    rp.ha.resize(1);
    rp.hp.resize(1);
    rp.dsa.resize(2);
    // Sides as the engine writes them: 1 crest or seaward, 0 the other.
    rp.zgai = {force_case(0, 0, 1.8), force_case(1, 1, 1.8), force_case(1, 0, 1.8)};
    Dmv d;
    d.lv = 1.8;
    d.val[7] = 0.0, d.val[8] = 55.5, d.val[10] = 12.25;
    rp.dmv = {d};
    return rp;
}

std::vector<std::string> doc_lines(const InFolder& dir) { return report_test::read_lines(dir.file("CW_06GAI.PDT")); }

int count(const std::vector<std::string>& doc, const std::string& line) {
    return static_cast<int>(std::count(doc.begin(), doc.end(), line));
}

TEST(GaiChapter, TheCasesOfACurtainTypeStructure) {
    InFolder dir;
    Report rp = summary(0, 0);
    make_pdt_gai(rp);
    const auto doc = doc_lines(dir);
    ASSERT_GE(doc.size(), 8u);
    EXPECT_EQ(doc[0], u8s(u8"外力の集計"));
    EXPECT_EQ(doc[2], u8s(u8"$M1 外力の集計"));
    EXPECT_EQ(doc[3], "$0  BLANK00.PFM");
    EXPECT_EQ(doc[4], u8s(u8"$M2 波圧時  H.W.L.(+1.800m)  波の谷が作用  "));
    EXPECT_EQ(doc[5], "$0  BLANK00.PFM");
    EXPECT_EQ(doc[6], u8s(u8"$M3 上部工に作用する外力"));
    EXPECT_EQ(count(doc, u8s(u8"$M2 地震時  H.W.L.(+1.800m)  港外側から作用")), 1);
    EXPECT_EQ(count(doc, u8s(u8"$M2 地震時  H.W.L.(+1.800m)  港内側から作用")), 1);
    EXPECT_EQ(count(doc, "$1  BLANK00.PFM"), 2);
    // Two named forces per case; the unnamed one only in the totals.
    EXPECT_EQ(count(doc, "$0  CW_GAI02.PFM"), 6);
    EXPECT_EQ(count(doc, u8s(u8"00  自重")), 3);
    EXPECT_EQ(count(doc, "03       5.000"), 0);
    EXPECT_EQ(count(doc, "01     45.000"), 0);
    EXPECT_EQ(count(doc, "01      45.000"), 3);
    EXPECT_EQ(count(doc, u8s(u8"08  幅 2.500 m当たり")), 3);
    // No resultant height for the pile methods.
    EXPECT_EQ(count(doc, "$0  CW_GAI09.PFM"), 0);
    // The curtain wall: nothing above water, the part in water only.
    EXPECT_EQ(count(doc, u8s(u8"02  水上")), 0);
    EXPECT_EQ(count(doc, u8s(u8"02  水中")), 3);
    EXPECT_EQ(count(doc, "01   55.500"), 3);
    EXPECT_EQ(count(doc, "$0  CW_GAI06.PFM"), 1);
    EXPECT_EQ(count(doc, "$0  CW_GAI07.PFM"), 2);
    EXPECT_EQ(count(doc, "01   12.250"), 2);
    // The figures: the wave case's curtain-wall figure, then the two
    // earthquake sides numbered 0 and 1.
    EXPECT_EQ(count(doc, "$1                  ZM_HATC0.PZK"), 1);
    EXPECT_EQ(count(doc, "$1                  ZM_DSAC0.PZK"), 1);
    EXPECT_EQ(count(doc, "$1                  ZM_DSAC1.PZK"), 1);
    EXPECT_EQ(count(doc, u8s(u8"$N3 動水圧図 - 港内側")), 1);
    const auto it = std::find(doc.begin(), doc.end(), "$1                  ZM_DSAC1.PZK");
    ASSERT_NE(it, doc.begin());
    EXPECT_EQ(*(it - 1), u8s(u8"$N3 動水圧図 - 港内側"));
    EXPECT_EQ(doc.back(), "$E");
}

TEST(GaiChapter, SheetPileMethodsAndCasesWithoutACurtainWallRecord) {
    InFolder dir;
    Report rp = summary(3, 1);
    rp.zgai[1].tot[1][1] = 0.0;  // no horizontal force: the height has no value
    make_pdt_gai(rp);
    const auto doc = doc_lines(dir);
    EXPECT_EQ(count(doc, u8s(u8"$M3 鋼管矢板に作用する外力")), 3);
    EXPECT_EQ(count(doc, "$0  CW_GAI09.PFM"), 3);
    // h = |-200| / 112.5 = 1.7778 -> 1.778.
    EXPECT_EQ(count(doc, "00     200.000"), 3);
    EXPECT_EQ(count(doc, "02    1.778"), 2);
    EXPECT_EQ(count(doc, u8s(u8"02  ―")), 1);
    // Free-standing: no curtain-wall block, CW_GAI08 for the earthquake.
    EXPECT_EQ(count(doc, "$0  CW_GAI04.PFM"), 0);
    EXPECT_EQ(count(doc, "$0  CW_GAI08.PFM"), 2);

    // A curtain type whose weight cases lie at another tide: no block.
    rp = summary(0, 0);
    rp.dmv[0].lv = 2.8;
    make_pdt_gai(rp);
    EXPECT_EQ(count(doc_lines(dir), "$0  CW_GAI04.PFM"), 0);
}

}  // namespace
