// The bearing-capacity chapter on hand-filled bearing records: the document
// of a driven row line by line, then the rules that choose the pages (tables
// of cases), the verdict at its limit and the input outside its range.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_lines;
using tqr::test::u8s;

// Spells out runs of blanks in expected lines, where their number matters but is hard to count
// inside a literal.
std::string sp(int n) { return std::string(n, ' '); }

// A driven steel pipe on a sandy bearing layer, pushed in: a cohesive layer
// over a sandy one. Ru = 300 x 35.00 x 1.00 x 0.503 + (160.0 + 150.0) x 2.513
// = 5281.5 + 779.0 = 6060.5 kN, Ra = 6060.5 / 2.5 = 2424.2 kN; the weight
// 0.0274 x 77 x 30 - 0.0274 x 10.1 x 25 = 56.376 kN.
void driven_row(Ksj& k, int r) {
    // These codes pick the pages: sj_kind 0 is push-in and 1 pull-out, sj_soil 0 a sandy and 1 a
    // cohesive bearing layer for driven piles, sj_fsk 1 the one-line weight page, sj_tau 1 the
    // slip-layer table.
    k.sj_kind[r] = 0, k.sj_soil[r] = 0, k.nsou[r] = 2, k.sj_fsk[r] = 0, k.sj_tau[r] = 0;
    // The skin terms follow from the other values: cohesive 5.0 x 30.0 = 150.0 here, sandy 2 x
    // 20.0 x 4.0 = 160.0 in the next layer. The zeros are what the layer table shows as dashes.
    k.sou[r][0] = KsjSou{{5.0, 0.0, 0.0, 30.0, 150.0}, 0};
    k.sou[r][1] = KsjSou{{4.0, 20.0, 160.0, 0.0, 0.0}, 0};
    k.sums[r] = {160.0, 150.0};
    Ksj_tip_driven& tip = k.tip[r];
    // n_mean is the mean of n1 and n2, (40.0 + 30.0) / 2 = 35.0, and ap is the closed 0.8 m
    // circle, 0.503 m2.
    tip.n1 = 40.0, tip.n2 = 30.0, tip.ap = 0.503, tip.n_mean = 35.0, tip.alpha = 1.0;
    k.upper[r] = {0, 77.0, 10.1, 0.0274, 30.0, 25.0, 56.376};
    k.lower[r].w_nom = 56.376;
    // The middle value differs from its neighbours on purpose of use: page CW_SIJ44 prints 55.000,
    // so WeightPages can tell which of the three weights was taken.
    k.weight[r] = {56.376, 55.0, 56.376};
    k.per[r] = {0.8, 2.513};
    // The chapter prints these results as stored and does not work them out again, so a test may
    // change ra or n alone without keeping the rest of the record consistent.
    k.fa[r] = 2.5, k.ru[r] = 6060.5, k.ra[r] = 2424.2, k.n[r] = 1500.0;
}

// Builds one case whose rows are identical copies, so a difference between two rows in a document
// comes from the chapter's own rules or from what the test changed. The codes set here give the
// heading 波圧時 with 波の山が作用.
Ksj wave_case(const char* nm, double lv, int rows) {
    Ksj k;
    k.nm = nm, k.lv = lv, k.jisin = 0, k.kind = 1, k.kbn = 2;
    for (int r = 0; r < rows; ++r) driven_row(k, r);
    return k;
}

// One row of the curtain type on steel pipes, one wave case.
Report one_row(int das = 1) {
    Report rp;
    rp.head.pdt_title_txt = "SAMPLE";
    rp.head.pdt_ymd[0] = 2024, rp.head.pdt_ymd[1] = 5, rp.head.pdt_ymd[2] = 7;
    rp.kozo_sw = 0, rp.hkui_sw = 0, rp.kui_hon = 1;
    rp.gaibu.dasetu_sw = das;
    rp.n_case = 1;
    // ksj holds one record for each case, so its length has to agree with n_case; two_rows keeps
    // the same rule when it changes the count.
    rp.ksj = {wave_case("H.H.W.L", 2.8, 1)};
    return rp;
}

// Starts from one_row and replaces its case list. With 0 cases the list stays empty, and with
// several the cases share one name and level, so their headings are identical lines.
Report two_rows(int cases, int das = 1) {
    Report rp = one_row(das);
    rp.kui_hon = 2;
    rp.n_case = cases;
    rp.ksj.clear();
    for (int c = 0; c < cases; ++c) rp.ksj.push_back(wave_case("H.W.L", 1.8, 2));
    return rp;
}

// make_pdt_sij is given no path, so the folder object has to exist before the call and live until
// the lines are read. The default name fits a one-case report, since the number in it is the case
// count plus 9.
std::vector<std::string> chapter(Report& rp, const char* name = "CW_10SIJ.PDT") {
    InFolder dir;
    make_pdt_sij(rp);
    return read_lines(dir.file(name));
}

// The placing lines of the document ("$0  NAME" / "$1  NAME").
std::vector<std::string> pages(const std::vector<std::string>& doc) {
    std::vector<std::string> out;
    // The two blanks after the digit are part of the match, which keeps headings such as "$M1" and
    // the closing "$E" out of the list.
    for (const auto& l : doc)
        if (l.rfind("$0  ", 0) == 0 || l.rfind("$1  ", 0) == 0) out.push_back(l);
    return out;
}

// The value lines after the n-th placing of `page` (counted from 0).
std::vector<std::string> slots(const std::vector<std::string>& doc, const std::string& page, int nth = 0) {
    // Finds the page by prefix, so "CW_SIJ05.PFM" also matches a placing line that names a figure
    // file after it. A page placed without values gives an empty list and no failure; only a
    // missing placing is reported.
    std::vector<std::string> out;
    for (size_t i = 0; i < doc.size(); ++i) {
        // The length test comes first because compare throws when its start position lies beyond
        // the end of the string.
        if (doc[i].size() < 4 || doc[i].compare(4, page.size(), page) != 0 || doc[i][0] != '$') continue;
        // Counts down over earlier placings: with nth 1 the first match is passed over and the
        // second one is read.
        if (nth-- > 0) continue;
        // The values of a page end at the next line that starts with "$", be it a placing, a
        // heading or the end mark.
        for (size_t j = i + 1; j < doc.size() && doc[j][0] != '$'; ++j) out.push_back(doc[j]);
        return out;
    }
    ADD_FAILURE() << page << " not placed";
    return out;
}

int placed(const std::vector<std::string>& doc, const std::string& page) {
    int n = 0;
    // Each comparison adds 1 or 0. The position 4 is within range because pages() returns only
    // lines that begin with a four-character mark.
    for (const auto& l : pages(doc)) n += l.compare(4, page.size(), page) == 0;
    return n;
}

// Compares the whole document, so an added, missing or reordered line fails too. The verdict at
// the end is 1500.000 + 56.376 = 1556.376 against Ra 2424.2, hence OK.
TEST(SijChapter, DrivenPushInRowLineByLine) {
    Report rp = one_row();
    const std::vector<std::string> expected = {
        u8s(u8"支持力の検討"),
        "2024   5   7   0   0   0        SAMPLE",
        u8s(u8"$M0 支持力の検討"),
        "$1  BLANK00.PFM",
        u8s(u8"$M1 軸方向押し込み支持力"),
        "$0  CW_SIJ00.PFM    CW_SIJ00.PZK",
        u8s(u8"$M1 軸方向引き抜き支持力"),
        "$1  CW_SIJ01.PFM",
        u8s(u8"$M1 検討ケース毎の支持力の検討"),
        "$1  BLANK00.PFM",
        u8s(u8"$M2 波圧時  H.H.W.L( +2.800m)  波の山が作用") + sp(16),
        "$0  BLANK00.PFM",
        "$0  CW_SIJ02.PFM",
        u8s(u8"00  〔鋼管杭〕軸方向押し込み支持力 (支持層 : 砂質土)"),
        "$0  CW_SIJ03.PFM",
        "00    1", "01    5.000", u8s(u8"02  ───"), u8s(u8"03  ────"), "04   30.000", "05     150.0",
        "$0  CW_SIJ03.PFM",
        "00    2", "01    4.000", "02      20", "03     160.0", u8s(u8"04   ───"), u8s(u8"05  ────"),
        "$0  CW_SIJ04.PFM",
        "00     160.0", "01     150.0",
        "$0  CW_SIJ05.PFM",
        // Ap to four decimals, A with the four its weight was worked from
        u8s(u8"99  )・U"), "00   0.800", "01    0.503", "02  40.0", "03  30.0", "04  35.00", "05    2.513",
        "06   160.0", "07   150.0", "08   6060.5", "09  2.5", "10   2424.2", "30  1.00",
        "$0  CW_SIJ40.PFM",
        "11    0.0274", "12  77.000", "13   30.000", "14  10.100", "15   25.000", "16   56.376",
        "17     0.000", "18    0.000", "19    0.000", "20    0.000", "21   56.376",
        "$0  CW_SIJ24.PFM",
        "00   2424.2", "01  1500.000", "02   56.376", "03  1556.376", u8s(u8"04  ≧ "), "05  OK    ",
        "$E"};
    EXPECT_EQ(chapter(rp), expected);
}

// The document number is the case count plus 9, padded to two digits: 0 cases give CW_09SIJ.PDT, 1
// gives CW_10SIJ.PDT and 8 give CW_17SIJ.PDT.
TEST(SijChapter, NumberedFromTheCaseCount) {
    for (int cases : {0, 1, 8}) {
        SCOPED_TRACE(cases);
        Report rp = two_rows(cases);
        char name[32];
        std::snprintf(name, sizeof name, "CW_%02dSIJ.PDT", cases + 9);
        const auto doc = chapter(rp, name);
        ASSERT_FALSE(doc.empty());
        EXPECT_EQ(doc.back(), "$E");
        // Without cases the document is the title, the date line, three headings, three placings
        // and the end mark, nine lines.
        if (cases == 0) {
            // Frame and method pages only.
            EXPECT_EQ(doc.size(), 9u);
            EXPECT_EQ(pages(doc), (std::vector<std::string>{"$1  BLANK00.PFM", "$0  CW_SIJ00.PFM    CW_SIJ00.PZK",
                                                            "$1  CW_SIJ01.PFM"}));
        }
    }
}

// Changes only the direction and soil codes of the standard row. The numbers stay those of the
// sandy push-in row, so the test shows which stored value goes to which slot, not that the
// formulas hold.
TEST(SijChapter, DrivenRowModes) {
    struct Mode {
        int kind, soil;
        const char* check_page;
        const char8_t* title;
        std::vector<std::string> check;
    };
    const Mode modes[] = {
        {0, 1, "CW_SIJ06.PFM", u8"〔鋼管杭〕軸方向押し込み支持力 (支持層 : 粘性土)",
         {u8s(u8"99  )・U"), "00   0.800", "01    0.503", "02    2.513", "03     0.0", "04   160.0", "05   150.0",
          "06   6060.5", "07  2.5", "08   2424.2", "30  1.00"}},
        {1, 0, "CW_SIJ07.PFM", u8"〔鋼管杭〕軸方向引き抜き支持力",
         {u8s(u8"99  )・U"), "00   0.800", "01    2.513", "02   160.0", "03   150.0", "04  6060.5"}},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.check_page);
        Report rp = one_row();
        rp.ksj[0].sj_kind[0] = m.kind, rp.ksj[0].sj_soil[0] = m.soil;
        const auto doc = chapter(rp);
        EXPECT_EQ(slots(doc, "CW_SIJ02.PFM"), std::vector<std::string>{"00  " + u8s(m.title)});
        EXPECT_EQ(slots(doc, m.check_page), m.check);
        if (m.kind == 1) {
            // Pull-out: Ra = W + Ru / F on its pages, judged against |P|.
            EXPECT_EQ(placed(doc, "CW_SIJ26.PFM"), 1);
            // Slot 08 is the stored Ra. Worked from the printed terms it would be 56.376 + 6060.5
            // / 2.5 = 2480.576, so this line would change if the chapter began to calculate.
            EXPECT_EQ(slots(doc, "CW_SIJ42.PFM"),
                      (std::vector<std::string>{"05   56.376", "06  6060.5", "07  2.5", "08  2424.2", "13    0.000"}));
            EXPECT_EQ(placed(doc, "CW_SIJ24.PFM"), 0);
            // The force stands alone as 1500.000 here; the pile weight is not added to it as it is
            // on CW_SIJ24.
            EXPECT_EQ(slots(doc, "CW_SIJ32.PFM"),
                      (std::vector<std::string>{"00   2424.2", "01  1500.000", u8s(u8"02  ≧ "), "03  OK    "}));
        }
    }
}

TEST(SijChapter, OneSlipRowSwitchesTheMethodPagesOfTheDocument) {
    Report rp = two_rows(2);
    // Only the last row of the last case has the slip layer, yet the method pages at the front
    // must change, so the rows of every case have to be looked at before those pages are written.
    rp.ksj[1].sj_tau[1] = 1;
    const auto doc = chapter(rp, "CW_11SIJ.PDT");
    const auto p = pages(doc);
    ASSERT_GE(p.size(), 3u);
    EXPECT_EQ(p[1], "$0  CW_SIJ50.PFM");
    EXPECT_EQ(p[2], "$1  CW_SIJ51.PFM");
    // Each row chooses its own table head; the second row starts a page.
    std::vector<std::string> heads;
    for (const auto& l : p)
        if (l.find("CW_SIJ02") != std::string::npos || l.find("CW_SIJ52") != std::string::npos) heads.push_back(l);
    EXPECT_EQ(heads, (std::vector<std::string>{"$0  CW_SIJ02.PFM", "$1  CW_SIJ02.PFM", "$0  CW_SIJ02.PFM",
                                               "$1  CW_SIJ52.PFM"}));
    // Placings count through cases and rows in order, so index 3 is the second row of the second
    // case, the one with the slip layer. Index 1 below is the second row of the first case.
    EXPECT_EQ(slots(doc, "CW_SIJ05.PFM", 3)[0], u8s(u8"99  + Στi・Li )・U"));
    EXPECT_EQ(slots(doc, "CW_SIJ02.PFM", 1)[0], u8s(u8"00  〔後　杭〕軸方向押し込み支持力 (支持層 : 砂質土)"));
    // The later case starts its own page.
    const auto it = std::find(doc.begin(), doc.end(), u8s(u8"$M2 波圧時  H.W.L( +1.800m)  波の山が作用") + sp(16));
    ASSERT_NE(it, doc.end());
    // Both cases have the same heading text, so the search for the second has to start one line
    // after the first.
    const auto second = std::find(it + 1, doc.end(), *it);
    ASSERT_NE(second, doc.end());
    EXPECT_EQ(*(second + 1), "$1  BLANK00.PFM");
}

// The limit is tested on the value before rounding: 0.0001 is still printed although it shows as
// 0, while 0.00009 turns into dashes. The dashes cover the value and its skin term together.
TEST(SijChapter, LayerValuesAtTheDashLimit) {
    Report rp = one_row();
    Ksj& k = rp.ksj[0];
    k.sou[0][0] = KsjSou{{2.0, 0.0001, 0.0, 0.0001, 0.0}, 0};
    k.sou[0][1] = KsjSou{{3.0, 0.00009, 0.0, 0.00009, 0.0}, 0};
    const auto doc = chapter(rp);
    EXPECT_EQ(slots(doc, "CW_SIJ03.PFM", 0),
              (std::vector<std::string>{"00    1", "01    2.000", "02       0", "03       0.0", "04    0.000",
                                        "05       0.0"}));
    EXPECT_EQ(slots(doc, "CW_SIJ03.PFM", 1),
              (std::vector<std::string>{"00    2", "01    3.000", u8s(u8"02  ───"), u8s(u8"03  ────"),
                                        u8s(u8"04   ───"), u8s(u8"05  ────")}));
}

TEST(SijChapter, VerdictAtItsLimit) {
    struct Case {
        double ra;
        int row;
        int cw;
        std::string sign, verdict;
    };
    // S = 1500 + 56.376 = 1556.376 kN (with the plate weight 10.0 on row 0: 1566.376).
    const Case cases[] = {
        {1556.376, 0, 0, u8s(u8"04  ≧ "), "05  OK    "}, {1556.375, 0, 0, "04  < ", "05  OUT   "},
        {1566.376, 0, 1, u8s(u8"04  ≧ "), "05  OK    "}, {1566.375, 0, 1, "04  <  ", "05  OUT   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ra);
        Report rp = one_row();
        rp.gaibu.cw_jyu_sw = c.cw;
        rp.ksj[0].ra[0] = c.ra;
        // The plate weight is filled in for every case of the table. With cw_jyu_sw 0 it must not
        // count, which is why the limit stays at 1556.376 there.
        rp.ksj[0].cw[0].wc = 10.0;
        const auto doc = chapter(rp);
        // Sign and verdict are the fifth and sixth value lines on both pages; CW_SIJ30 adds the
        // plate weight after them.
        const auto v = slots(doc, c.cw ? "CW_SIJ30.PFM" : "CW_SIJ24.PFM");
        ASSERT_GE(v.size(), 6u);
        EXPECT_EQ(v[4], c.sign);
        EXPECT_EQ(v[5], c.verdict);
    }
    // Pull-out against |P|: a tie is OK, 0.001 kN more is OUT.
    for (double p : {-2424.2, -2424.201}) {
        Report rp = one_row();
        rp.ksj[0].sj_kind[0] = 1, rp.ksj[0].n[0] = p;
        const auto v = slots(chapter(rp), "CW_SIJ32.PFM");
        ASSERT_EQ(v.size(), 4u);
        // The threshold lies between the two forces of the loop and only picks the expected text:
        // -2424.2 is the tie, -2424.201 the overload.
        EXPECT_EQ(v[2], p > -2424.2005 ? u8s(u8"02  ≧ ") : "02  <  ");
        EXPECT_EQ(v[3], p > -2424.2005 ? "03  OK    " : "03  OUT   ");
    }
}

TEST(SijChapter, CurtainPlateOnlyOnTheFirstRow) {
    struct Case {
        double theta;
        const char* page;
    };
    for (const Case& c : {Case{0.0, "CW_SIJ25.PFM"}, Case{-5.0, "CW_SIJ31.PFM"}}) {
        SCOPED_TRACE(c.page);
        Report rp = two_rows(1);
        rp.gaibu.cw_jyu_sw = 1;
        rp.kozo.kui_kaku[0] = c.theta;
        // A different angle on the second row, so that slot 06 would read 3.000 if the plate page
        // took its angle from the wrong row.
        rp.kozo.kui_kaku[1] = 3.0;
        for (int r = 0; r < 2; ++r) {
            // Both rows get plate data, so its absence on the second row is the chapter's choice.
            // The weight follows from the other values: 0.5 x 24.0 x 8.0 - 0.5 x 10.1 x 6.0 = 96.0
            // - 30.3 = 65.7.
            rp.ksj[0].cw[r] = {.area = 0.5, .w_air = 24.0, .h = 8.0, .w0 = 10.1, .hw = 6.0, .wc = 65.7};
        }
        const auto doc = chapter(rp);
        EXPECT_EQ(placed(doc, "CW_SIJ25.PFM") + placed(doc, "CW_SIJ31.PFM"), 1);
        const auto v = slots(doc, c.page);
        ASSERT_EQ(v.size(), 7u);
        EXPECT_EQ(v[0], "00   0.500");
        EXPECT_EQ(v[5], "05   65.700");
        // The angle is printed without its sign, -5.0 as 5.000.
        EXPECT_EQ(v[6], c.theta == 0.0 ? "06   0.000" : "06   5.000");
        // Row 0 adds Wc (1500 + 56.376 + 65.7 = 1622.076), row 1 does not.
        const auto j0 = slots(doc, "CW_SIJ30.PFM");
        ASSERT_EQ(j0.size(), 7u);
        EXPECT_EQ(j0[3], "03  1622.076");
        EXPECT_EQ(j0[6], "06   65.700");
        const auto j1 = slots(doc, "CW_SIJ24.PFM");
        ASSERT_EQ(j1.size(), 6u);
        EXPECT_EQ(j1[3], "03  1556.376");
    }
}

// The free-standing wall carries no plate: with cw_jyu_sw 1 its first row is
// judged on the page that shows every term of the sum.
TEST(SijChapter, FreeStandingRowWithThePlateSwitchShowsEveryTerm) {
    Report rp = one_row();
    rp.kozo_sw = 1;
    rp.gaibu.cw_jyu_sw = 1;
    const auto doc = chapter(rp);
    EXPECT_EQ(slots(doc, "CW_SIJ02.PFM")[0], u8s(u8"00  〔鋼管矢板〕軸方向押し込み支持力 (支持層 : 砂質土)"));
    // The plate switch alone would suggest the plate page, but neither it nor the short judgement
    // page may appear. The plate weight was left unset, so the sum below stays 1500 + 56.376.
    EXPECT_EQ(placed(doc, "CW_SIJ24.PFM"), 0);
    EXPECT_EQ(placed(doc, "CW_SIJ25.PFM"), 0);
    const auto v = slots(doc, "CW_SIJ30.PFM");
    ASSERT_EQ(v.size(), 7u);
    EXPECT_EQ(v[3], "03  1556.376");
    EXPECT_EQ(v[6], "06    0.000");
}

TEST(SijChapter, WeightPages) {
    Report rp = one_row();
    rp.ksj[0].upper[0].joint = 1;
    EXPECT_EQ(slots(chapter(rp), "CW_SIJ41.PFM").size(), 11u);
    // The joint flag from the step above is still set, so this also shows that sj_fsk 1 takes
    // precedence over it.
    rp.ksj[0].sj_fsk[0] = 1;
    EXPECT_EQ(slots(chapter(rp), "CW_SIJ44.PFM"), std::vector<std::string>{"00   55.000"});
}

// With installation method 2, sj_soil holds the tip treatment instead of the soil kind, and each
// code selects its own tip page. qd is printed as stored: code 3 shows 200 and N 40.0, a product
// of 8000, beside 6000.0.
TEST(SijChapter, RoadBridgeTipTreatments) {
    struct Case {
        int code;
        const char* page;
        std::vector<std::string> values;
    };
    // Tip values: Ap 0.385, qd 6000.0, N 40.0 (qu for method 5), a 2.5, B 0.
    const Case cases[] = {
        {1, "CW_SIJ11.PFM", {"00  40.0", "01   2.500", "02  6000.0"}},
        {2, "CW_SIJ12.PFM", {u8s(u8"00   (先端砂層) "), "01  150", "02  40.0", "03  6000.0"}},
        {3, "CW_SIJ12.PFM", {u8s(u8"00   (先端砂礫層) "), "01  200", "02  40.0", "03  6000.0"}},
        {4, "CW_SIJ13.PFM", {"00  6000.0"}},
        {5, "CW_SIJ14.PFM", {"00    40.0", "01  6000.0"}},
        {6, "CW_SIJ15.PFM", {"00  6000.0"}},
        {9, "CW_SIJ15.PFM", {"00  6000.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Report rp = one_row(2);
        Ksj& k = rp.ksj[0];
        k.sj_soil[0] = c.code;
        Ksj_tip_bored& tip = k.tip_bored[0];
        tip.ap = 0.385, tip.qd = 6000.0, tip.soil = 40.0, tip.ratio = 2.5;
        // The capture has to enclose the chapter call, as code 9 is expected to write to stderr
        // and codes up to 6 to stay silent. Code 9 still yields a full document, with the page of
        // code 6.
        testing::internal::CaptureStderr();
        const auto doc = chapter(rp);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.empty(), c.code <= 6) << err;
        EXPECT_EQ(slots(doc, c.page), c.values);
        EXPECT_EQ(slots(doc, "CW_SIJ02.PFM"),
                  (std::vector<std::string>{u8s(u8"01  Ni・Li"), u8s(u8"02  0.5・Cai・Li"),
                                            u8s(u8"00  〔鋼管杭〕軸方向押し込み支持力")}));
        EXPECT_EQ(slots(doc, "CW_SIJ05.PFM"), std::vector<std::string>{"99  )"});
        // 0.385 comes from tip_bored; the driven tip of the same row holds 0.503, so reading the
        // wrong record would show here.
        EXPECT_EQ(slots(doc, "CW_SIJ07.PFM")[1], "01    0.385");
    }
}

// A force of -900 is listed as 900.000 on CW_SIJ32 for both directions. The plate switch is on,
// yet the judgement pages that add weights are not used; the plate enters on the Ra page instead,
// subtracted for push-in and added for pull-out.
TEST(SijChapter, FishingPortRowsAreJudgedAgainstTheAbsoluteForce) {
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        Report rp = two_rows(1, 3);
        rp.gaibu.cw_jyu_sw = 1;
        for (int r = 0; r < 2; ++r) {
            rp.ksj[0].sj_kind[r] = kind;
            rp.ksj[0].n[r] = -900.0;
            rp.ksj[0].cw[r].wc = 12.5;
        }
        const auto doc = chapter(rp);
        EXPECT_EQ(placed(doc, "CW_SIJ24.PFM") + placed(doc, "CW_SIJ30.PFM"), 0);
        EXPECT_EQ(placed(doc, "CW_SIJ32.PFM"), 2);
        EXPECT_EQ(slots(doc, "CW_SIJ32.PFM")[1], "01   900.000");
        EXPECT_EQ(slots(doc, "CW_SIJ02.PFM")[0],
                  u8s(kind == 0 ? u8"00  〔前  杭〕軸方向押し込み支持力" : u8"00  〔前  杭〕軸方向引き抜き支持力"));
        const char* ra_page = kind == 0 ? "CW_SIJ07.PFM" : "CW_SIJ08.PFM";
        // Serves as slot number and as index into the value lines, which works only while the page
        // prints its slots from 00 upward without a gap.
        const int plate_key = kind == 0 ? 7 : 4;
        // The plate term on row 0 only, ten blanks on row 1.
        const auto v0 = slots(doc, ra_page, 0), v1 = slots(doc, ra_page, 1);
        char key[4];
        std::snprintf(key, sizeof key, "%02d", plate_key);
        EXPECT_EQ(v0[plate_key], std::string(key) + (kind == 0 ? "  - 12.500" : "  + 12.500"));
        // Ten blanks are the width of the term they replace, "  - 12.500".
        EXPECT_EQ(v1[plate_key], std::string(key) + sp(10));
        if (kind == 0) {
            EXPECT_EQ(placed(doc, "CW_SIJ05.PFM    CW_SIJ05.PZK"), 2);
            EXPECT_EQ(slots(doc, "CW_SIJ05.PFM").back(), u8s(u8"99  )・ψ} - W"));
        } else {
            EXPECT_EQ(slots(doc, "CW_SIJ06.PFM").back(), u8s(u8"99  )・ψ + W"));
        }
    }
}

// The layer table places one page for each layer and keeps counting, so the eighteenth placing
// carries number 18.
TEST(SijChapter, MoreThanSixteenLayers) {
    Report rp = one_row();
    rp.ksj[0].nsou[0] = 18;
    for (int i = 0; i < 18; ++i) rp.ksj[0].sou[0][i] = KsjSou{{1.0, 10.0, 20.0, 0.0, 0.0}, 0};
    const auto doc = chapter(rp);
    EXPECT_EQ(placed(doc, "CW_SIJ03.PFM"), 18);
    EXPECT_EQ(slots(doc, "CW_SIJ03.PFM", 17)[0], "00   18");
}

TEST(SijChapter, InstallationMethodOutsideItsRange) {
    Report rp = one_row(7);
    testing::internal::CaptureStderr();
    const auto doc = chapter(rp);
    const std::string err = testing::internal::GetCapturedStderr();
    // rfind with position 0 tests the beginning of the text, so the message must open with the
    // word warning on a line of its own.
    EXPECT_EQ(err.rfind("warning\n", 0), 0u) << err;
    // The fishing-port formula's pages.
    EXPECT_EQ(pages(doc)[1], "$0  CW_SIJ00.PFM    CW_SIJ00.PZK");
    // This placing tells the set apart from the driven one, whose first method page has the same
    // line but whose CW_SIJ01 is placed with "$1".
    EXPECT_EQ(pages(doc)[2], "$0  CW_SIJ01.PFM");
    EXPECT_EQ(placed(doc, "CW_SIJ32.PFM"), 1);
}

// A direction code other than 0 or 1 is reported on stderr and then handled as pull-out, with the
// driven pull-out page and the judgement against |P|.
TEST(SijChapter, PushOrPullOutsideItsRangeIsAPullOutRow) {
    Report rp = one_row();
    rp.ksj[0].sj_kind[0] = 4;
    testing::internal::CaptureStderr();
    const auto doc = chapter(rp);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(placed(doc, "CW_SIJ07.PFM"), 1);
    EXPECT_EQ(placed(doc, "CW_SIJ32.PFM"), 1);
}

}  // namespace
