// The pile chapter "CW_07KUI.PDT" and the per-case documents on hand-filled
// records: the design conditions by rows, joints and grades, the section
// constants before corrosion, the layer tables after corrosion and the
// case documents' names and titles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;

using Lines = std::vector<std::string>;

// Matches whole lines only, so trailing blanks in a printed value count.
bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

// The value lines that follow the first placing of `page`, up to the next
// line that is not a value line.
Lines values_after(const Lines& doc, const std::string& page) {
    // An empty result means either that the page is not placed or that no value line follows it,
    // so callers check the size before they index.
    Lines out;
    auto it = std::find(doc.begin(), doc.end(), page);
    if (it == doc.end()) return out;
    // The emptiness check comes before the look at the first character, so a blank line ends the
    // block just as a "$" command line does.
    for (++it; it != doc.end() && !it->empty() && (*it)[0] != '$'; ++it) out.push_back(*it);
    return out;
}

// Builds n contiguous layers, each 4 m thick: layer j runs from 3 - 4j to -1 - 4j, so the bottom
// of one is the top of the next (+3 to -1, then -1 to -5).
Kub layers(int n) {
    Kub k;
    k.n = n;
    for (int j = 0; j < n; ++j) {
        k.top.push_back(3.0 - 4.0 * j);
        k.btm.push_back(-1.0 - 4.0 * j);
        k.len.push_back(4.0);
        k.d.push_back(800.0);
        k.t.push_back(14.0);
        k.a.push_back(345.7);
        k.i.push_back(267050.0);
    }
    return k;
}

// A curtain-type structure of steel pipes, 800 x 14 above a joint.
Report piles(int rows) {
    Report rp;
    rp.head.pdt_title_txt = "KUITEST";
    rp.kozo_sw = 0, rp.hkui_sw = 0, rp.kui_hon = rows, rp.kei_sw = 0;
    rp.es = 2.0;
    // The grade names depend on the structure and H-section switches set above, so a test that
    // changes a switch afterwards has to call this again.
    set_kou_nm(rp);
    SikGaibu& g = rp.gaibu;
    g.sentan_sw = 1, g.dasetu_sw = 1;
    SikKozo& k = rp.kozo;
    if (rows == 2) {
        k.kui_nm2[0] = "前  杭", k.kui_nm2[1] = "後  杭";
    } else {
        k.kui_nm2[0] = "鋼管杭";
    }
    for (int r = 0; r < rows; ++r) {
        // Equal types mean that the grade stays the same below the joint; tests set kui_type2 to 2
        // to get a change of grade.
        g.kui_type[r] = g.kui_type2[r] = 1;
        rp.kui_kou_nm[r] = rp.kou_nm400;
        Kua a;
        // The position tells the rows apart in the printed tables: 1.2 for row 0 and 4.2 for row
        // 1.
        a.d = 800, a.t1 = 14, a.len = 30, a.tosyutu = 12, a.kakudo = 0, a.x = 1.2 + 3 * r;
        a.a1 = 345.7, a.i1 = 267050, a.teigen1 = 100;
        // The section below the joint is filled in for each row, although the joint flag is left
        // to the test. A row without a joint must therefore print dashes even with these values
        // present.
        a.t2 = 12, a.a2 = 297.1, a.i2 = 230100, a.tugite = 20, a.teigen2 = 85;
        rp.kua.push_back(a);
        // Row r gets 2 + r layers, so that the two rows' tables reserve different numbers of lines
        // and can be found by them.
        rp.kub.push_back(layers(2 + r));
    }
    rp.fsk.assign(1, Fsk{});
    return rp;
}

// make_pdt_kui takes no path, and the document is read back through dir, so the folder has to be
// set up before this call.
Lines chapter(Report& rp, InFolder& dir) {
    make_pdt_kui(rp);
    return read_cp932_lines(dir.file("CW_07KUI.PDT"));
}

TEST(KuiChapter, DocumentFrameAndOneRowConditions) {
    struct Case {
        int kozo_sw, hkui_sw;
        const char* head;
        const char* kind;  // key 00
        const char* section_page;
        // The one row of a curtain type is a row of piles, named "杭の種類",
        // "杭の弾性係数"; a free-standing wall's is its sheet piles'. A
        // driven H-section is no steel pipe.
        const char* conditions;
        const char* drive;
    };
    const Case cases[] = {
        {0, 0, "$M1 鋼管杭の諸元", "00   鋼管杭 : SKK400", "$0  CW_KSHO5.PFM", "$0  CW_KSH12.PFM", "03   打込み鋼管"},
        {0, 1, "$M1 H形鋼杭の諸元", "00   H形鋼杭 : SHK400M", "$0  CW_KSH25.PFM", "$0  CW_KSH12.PFM", "03   打込みH形鋼杭"},
        {1, 0, "$M1 鋼管矢板の諸元", "00   鋼管矢板 : SKY400", "$0  CW_KSHO5.PFM", "$0  CW_KSH10.PFM", "03   打込み鋼管"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        InFolder dir;
        Report rp = piles(1);
        rp.kozo_sw = c.kozo_sw, rp.hkui_sw = c.hkui_sw;
        // The switches have just changed, so the names are rebuilt first and the row's copy is
        // taken again after that; the copy made in piles() would still hold the old grade.
        set_kou_nm(rp);
        rp.kui_kou_nm[0] = rp.kou_nm400;
        // Only the year is set; the other date fields show up as zeros in the second line.
        rp.head.pdt_ymd[0] = 2024;
        const Lines doc = chapter(rp, dir);
        ASSERT_GE(doc.size(), 10u);
        EXPECT_EQ(doc[0], "杭の諸元");
        EXPECT_EQ(doc[1], "2024   0   0   0   0   0        KUITEST");
        const Lines head = {"$M0 杭反力の算定", "$1  BLANK00.PFM", c.head, "$0  BLANK00.PFM", "$M2 設計条件",
                            "$0  BLANK00.PFM", c.conditions};
        // Skips the two title lines and compares the seven lines after them, in order.
        EXPECT_EQ(Lines(doc.begin() + 2, doc.begin() + 9), head);
        // One row: key 01 is written although no row has a joint.
        EXPECT_EQ(values_after(doc, c.conditions),
                  (Lines{c.kind, "01     (" + rp.kou_nm400 + (rp.kou_nm400.size() < 6 ? std::string(6 - rp.kou_nm400.size(), ' ') : "") + ")",
                         "02   自  由", c.drive, "04   2.000 x 10$U5$Z         (N/mm$U2$Z)  "}));
        EXPECT_TRUE(has(doc, c.section_page));
        const Lines tail = {"$N3 腐食速度図", "$1                  ZM_FSK.PZK", "$M1 杭反力の算定", "$1  CW_KSHO1.PFM",
                            "$0  CW_KSHO4.PFM", "$0  CW_KSHO8.PFM", "$E"};
        EXPECT_EQ(Lines(doc.end() - 7, doc.end()), tail);
    }
}

TEST(KuiChapter, KeyOneOfTwoRowsByGradesAndJoints) {
    struct Case {
        const char* what;
        int joint0, joint1, type2_0, type2_1;
        const char* page;
        std::string key01;  // empty: no key 01 line
    };
    // One row's part of key 01 is 15 bytes wide: 7 blanks and "(SKK490)" make 15, and a row with
    // nothing to show is all blanks.
    const std::string b15(15, ' ');
    const Case cases[] = {
        {"no joint", 0, 0, 1, 1, "$0  CW_KSHO0.PFM", ""},
        {"joints of one grade", 1, 1, 1, 1, "$0  CW_KSHO6.PFM", "01  " + b15 + b15},
        {"front row changes grade", 1, 0, 2, 1, "$0  CW_KSHO6.PFM", "01         (SKK490)" + b15},
        {"rear row changes grade", 0, 1, 1, 2, "$0  CW_KSHO6.PFM", "01  " + b15 + "       (SKK490)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InFolder dir;
        Report rp = piles(2);
        rp.gaibu.tugite_umu[0] = c.joint0, rp.gaibu.tugite_umu[1] = c.joint1;
        // A second grade is printed only for a row that has a joint and whose lower type differs
        // from its upper one.
        rp.gaibu.kui_type2[0] = c.type2_0, rp.gaibu.kui_type2[1] = c.type2_1;
        const Lines doc = chapter(rp, dir);
        const Lines v = values_after(doc, c.page);
        ASSERT_GE(v.size(), 2u);
        EXPECT_EQ(v[0], "00   前杭 : SKK400  後杭 : SKK400 ");
        // Without a joint the line after key 00 is already key 02, which proves that key 01 is
        // left out and not merely blank.
        EXPECT_EQ(v[1], c.key01.empty() ? std::string("02   自  由") : c.key01);
    }
    // A seven-byte grade name lengthens its part by one byte, it is not cut.
    InFolder dir;
    Report rp = piles(2);
    rp.hkui_sw = 1;
    set_kou_nm(rp);
    rp.gaibu.tugite_umu[0] = 1, rp.gaibu.kui_type2[0] = 2;
    const Lines v = values_after(chapter(rp, dir), "$0  CW_KSHO6.PFM");
    ASSERT_GE(v.size(), 2u);
    EXPECT_EQ(v[1], "01         (SHK490M)" + b15);
}

TEST(KuiChapter, TipAndDriving) {
    struct Case {
        int sentan, dasetu;
        const char* tip;
        const char* drive;
    };
    // The installation in the check list's words.
    for (const Case& c : {Case{1, 1, "02   自  由", "03   打込み鋼管"}, Case{2, 2, "02   ヒンジ", "03   中掘り鋼管 (道路橋)"},
                          Case{3, 3, "02   ヒンジ", "03   中掘り鋼管 (漁港)"}}) {
        SCOPED_TRACE(c.sentan);
        InFolder dir;
        Report rp = piles(2);
        // Tip values 2 and 3 both print as a hinge, while the three driving values each have their
        // own text.
        rp.gaibu.sentan_sw = c.sentan, rp.gaibu.dasetu_sw = c.dasetu;
        const Lines doc = chapter(rp, dir);
        EXPECT_TRUE(has(doc, c.tip));
        EXPECT_TRUE(has(doc, c.drive));
    }
}

TEST(KuiChapter, SectionConstantsWithAJointInOneRow) {
    InFolder dir;
    Report rp = piles(2);
    // Only the rear row gets a joint, so one page shows both forms. The rear row's keys are the
    // front row's plus 20, as in 05 and 25.
    rp.gaibu.tugite_umu[1] = 1;
    const Lines v = values_after(chapter(rp, dir), "$0  CW_KSHO7.PFM");
    const Lines expected = {
        "50  前  杭",
        "01     800.0", "02    30.000", "03    12.000", "04     0.000", "05     1.200", "06      14.0", "07     345.7",
        "08    267050", "13     100.0",
        // The front row has no joint: dashes, no second reduction.
        "09  ────", "10  ────", "11  ────", "12  ────",
        "51  後  杭",
        "21     800.0", "22    30.000", "23    12.000", "24     0.000", "25     4.200", "26      14.0", "27     345.7",
        "28    267050", "33     100.0",
        "29      12.0", "30     297.1", "31    230100", "32    20.000", "34      85.0",
    };
    // Compares the whole block, so the order of the keys and the absence of key 14 for the front
    // row are checked too.
    EXPECT_EQ(v, expected);
}

TEST(KuiChapter, LayerTablesReserveTheirLines) {
    InFolder dir;
    Report rp = piles(2);
    const Lines doc = chapter(rp, dir);
    // Row 0 has 2 layers: 2 + 6 with the heading; row 1 has 3: 3 + 4.
    auto first = std::find(doc.begin(), doc.end(), "$R   8");
    ASSERT_NE(first, doc.end());
    EXPECT_EQ(Lines(first, first + 6), (Lines{"$R   8", "$0  BLANK00.PFM", "$M2 各層での杭の諸定数 (腐食後)",
                                              "$0  BLANK00.PFM", "$0  CW_KSHO2.PFM", "00   〔前  杭〕"}));
    auto second = std::find(doc.begin(), doc.end(), "$R   7");
    ASSERT_NE(second, doc.end());
    // The second row's table has no heading, so its page follows the reservation directly.
    EXPECT_EQ(*(second + 1), "$0  CW_KSHO2.PFM");
    // A layer: Z = 2 x 267050 / (800 / 10) = 6676.25 -> 6676.
    EXPECT_EQ(Lines(first + 6, first + 14),
              (Lines{"$0  CW_KSHO3.PFM", "00   1層( +3.000～ -1.000)", "03     4.000", "04    800.00", "05     14.00",
                     "06     345.7", "07      267050", "08      6676"}));
}

TEST(KuiChapter, OneDocumentPerCaseWithItsTitle) {
    InFolder dir;
    Report rp = piles(1);
    // Ten cases with eight wave cases first: indices 0 to 7 are waves, 8 and 9 earthquakes.
    rp.n_case = 10;
    rp.kozo.n_ha = 8;
    for (int i = 0; i < 10; ++i) {
        Kuh h;
        h.nm = i < 8 ? "H.W.L." : "L.W.L.";
        h.jisin = i < 8 ? 0 : 1;
        // Alternates 1 and 2, which selects crest or trough for waves and the seaward or harbour
        // side for earthquakes.
        h.kind = 1 + i % 2;
        rp.kuh.push_back(h);
    }
    make_pdt_kui(rp);
    const auto names = report_test::pdt_names(dir.file(""));
    for (int i = 0; i < 10; ++i) {
        char name[32];
        // File numbers start at 8, so case 0 is CW_08HAN and case 9 is CW_17HAN.
        std::snprintf(name, sizeof name, "CW_%02dHAN.PDT", i + 8);
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::find(names.begin(), names.end(), name) != names.end());
        const Lines doc = read_cp932_lines(dir.file(name));
        ASSERT_GE(doc.size(), 3u);
        static const char* const titles[] = {"杭反力/応力 波圧時 H.W.L. 波の山", "杭反力/応力 波圧時 H.W.L. 波の谷",
                                             "杭反力/応力 地震時 L.W.L. 港外側", "杭反力/応力 地震時 L.W.L. 港内側"};
        // Waves use titles 0 and 1, earthquakes 2 and 3; case 9 gives 2 + 1 = 3.
        EXPECT_EQ(doc[0], titles[(i < 8 ? 0 : 2) + i % 2]);
        EXPECT_EQ(doc.back(), "$E");
    }
    // Number 18 would belong to an eleventh case.
    EXPECT_FALSE(tqr::test::exists(dir.file("CW_18HAN.PDT")));
}

TEST(KuiChapter, RecordsShortOfTheRowsStop) {
    Report rp = piles(1);
    rp.kui_hon = 2;  // no second row behind it
    // The exit happens in a child process, so the test goes on afterwards; the empty pattern
    // accepts any message.
    EXPECT_EXIT(make_pdt_kui(rp), ::testing::ExitedWithCode(1), "");
    Report rp2 = piles(1);
    // The count says one case while kuh is still empty; the case documents are called directly
    // here.
    rp2.n_case = 1;  // no case record
    EXPECT_EXIT(make_pdt_han(rp2), ::testing::ExitedWithCode(1), "");
}

}  // namespace
