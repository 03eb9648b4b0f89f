// The allowable-stress connection chapter on hand-filled joint-check
// records: the whole document of one row and one case, then the rules of
// the pages by table of cases (rows, axial kinds, pile kinds, methods,
// judgements, headings, the padding of the case name).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "kfk.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;
using Lines = std::vector<std::string>;

// A push-in case at H.W.L under the wave crest, the row's values distinct.
Kfk push_in_case(int rows) {
    Kfk k;
    k.nm = "H.W.L";
    k.lv = 1.8;
    // jisin, kind and kbn together pick the wording: jisin 0 with kind 1 gives 波圧作用時 and 波の山が作用,
    // and kbn 2 leaves the uplift text blank. Tests that need a trough, an earthquake or uplift
    // overwrite these three.
    k.jisin = 0;
    k.kind = 1;
    k.kbn = 2;
    for (int r = 0; r < rows; ++r) {
        double* v = k.r[r];
        // i1 is the axial kind, and 1 sends the row to CW_KFK02.PFM. i2 set to 1 asks for the
        // footing-end page CW_KFK05.PFM, though the sheet-pile methods leave that page out even
        // then.
        k.i1[r] = 1;
        k.i2[r] = 1;
        v[KFK_SIG_CV] = 1.23, v[KFK_SIG_CH] = 4.56, v[KFK_SIG_CA] = 7.20;
        v[KFK_TAU_V] = 0.50, v[KFK_TAU_VT] = 0.0, v[KFK_TAU_H] = 0.25, v[KFK_TAU_A] = 0.80, v[KFK_TAU_AT] = 0.80;
        v[KFK_P] = 500.0, v[KFK_PT] = 0.0, v[KFK_H] = 100.0, v[KFK_M] = 50.0;
        // DV differs from P on purpose: the case table CW_KFK07.PFM has to print 480.000 and the
        // vertical check page 500.000, so a mix-up of the two forces shows in the whole-document
        // test.
        v[KFK_DV] = 480.0, v[KFK_DH] = 100.0, v[KFK_DM] = 50.0;
        v[KFK_L] = 1000.0, v[KFK_D] = 800.0, v[KFK_EH] = 600.0, v[KFK_EH2] = 300.0, v[KFK_EHT] = 0.0;
        // A and B reach the vertical check pages for H-section piles alone; a pipe row prints D
        // there, 800.0.
        v[KFK_A] = 400.0, v[KFK_B] = 300.0;
    }
    return k;
}

// The defaults describe steel-pipe piles in one or two rows. hkui 1 makes them H-section piles,
// and kozo 1 with kei 2 to 4 selects the sheet-pile methods. The report holds a single push-in
// case, which a test may alter before it calls chapter().
Report structure(int rows, int kozo = 0, int hkui = 0, int kei = 0) {
    Report rp;
    rp.head.pdt_title_txt = "SAMPLE";
    rp.kui_hon = rows;
    rp.kozo_sw = kozo;
    rp.hkui_sw = hkui;
    rp.kei_sw = kei;
    rp.n_case = 8;
    rp.gaibu.fck_jbu = 24.0;
    // A nonzero kozo is tested before the row count, so a sheet-pile structure gets its one name
    // whatever rows says.
    if (kozo != 0) {
        rp.kozo.kui_nm[0] = "鋼管矢板";
    } else if (rows == 2) {
        rp.kozo.kui_nm[0] = "前杭";
        rp.kozo.kui_nm[1] = "後杭";
    } else {
        // The blanks around the name belong to it and come out as they are: CW_KFK09.PFM prints
        // "50   杭 ".
        rp.kozo.kui_nm[0] = " 杭 ";
    }
    // These dimensions are in metres and are printed in millimetres, 0.8 as 800 and 1.0 as 1000.0.
    // The records of push_in_case() are in millimetres already, so the two sets must be kept in
    // step by hand.
    for (int r = 0; r < rows; ++r) {
        rp.kfk_jk.v[KJK_D][r] = 0.8, rp.kfk_jk.v[KJK_L][r] = 1.0, rp.kfk_jk.v[KJK_H][r] = 0.6;
        rp.kfk_jk.v[KJK_HT][r] = 0.4, rp.kfk_jk.v[KJK_H2][r] = 0.3;
    }
    rp.kfk.assign(1, push_in_case(rows));
    // n_kfk is kept equal to the size of kfk; a test that adds or clears records has to set both.
    rp.n_kfk = 1;
    return rp;
}

Lines chapter(Report& rp) {
    // make_pdt_kfk() is given no path, so the folder has to exist before the call and stay until
    // the lines have been read.
    InFolder dir;
    make_pdt_kfk(rp);
    return read_cp932_lines(dir.file("CW_19KFK.PDT"));
}

// The lines from the first `from` on, up to the next page line.
Lines values_after(const Lines& doc, const std::string& from, int nth = 0) {
    auto it = doc.begin();
    // nth counts from 0, and each further search starts one line past the last hit, so nth 1 is
    // the second placing. A missing page gives an empty list, which a caller that indexes the
    // result must rule out.
    for (int i = 0; i <= nth; ++i) {
        it = std::find(i == 0 ? doc.begin() : it + 1, doc.end(), from);
        if (it == doc.end()) return {};
    }
    Lines out;
    // Only a "$" in the first column ends the values; one inside a line, as in "00  σ$Sck$Z", does
    // not. An empty line is kept, since its [0] reads as the null character.
    for (++it; it != doc.end() && (*it)[0] != '$'; ++it) out.push_back(*it);
    return out;
}

// The whole line must match, so "$0  CW_KFK02.PFM" and "$1  CW_KFK02.PFM", the same template
// without and with a new page, are counted apart.
int count(const Lines& doc, const std::string& line) { return static_cast<int>(std::count(doc.begin(), doc.end(), line)); }

TEST(KfkChapter, OneRowOneCaseWholeDocument) {
    Report rp = structure(1);
    const std::string sp16(16, ' ');
    const Lines expected = {
        "杭とﾌｰﾁﾝｸﾞの結合計算",
        "   0   0   0   0   0   0        SAMPLE",
        "$M0 杭とフーチングの結合計算",
        "$0  CW_KFK01.PFM",
        "$M1 設計条件",
        "$1  CW_KFK08.PFM",
        "$0  CW_KFK07.PFM",
        "97  波圧作用時          ",
        // 16 bytes of name and level, padded to 18.
        "98    H.W.L ( +1.800m)  ",
        "99      波の山が作用    ",
        "01     480.000",
        "02     100.000",
        "03      50.000",
        "$0  CW_KFK08.PFM",
        "$0                  CW_KFK.PZK",
        "$0  CW_KFK08.PFM",
        "$0  CW_KFK09.PFM",
        "50   杭 ",
        "01       800",
        "02    1000.0",
        "03     600.0",
        "04     400.0",
        "05     300.0",
        "$0  CW_KFK08.PFM",
        "$0  CW_KFK10.PFM",
        "00  σ$Sck$Z =  24.00 N/mm$U2$Z",
        "01  σ$Sca$Z =   7.20 N/mm$U2$Z",
        "02  τ$Sa$Z  =   0.80 N/mm$U2$Z",
        "03  τ$Sat$Z =   0.80 N/mm$U2$Z",
        "$0  CW_KFK11.PFM",
        "$M1 各検討ケース毎の杭頭部の検討",
        "$1  BLANK00.PFM",
        "$M2 波圧時  H.W.L( +1.800m)  波の山が作用" + sp16,
        "$0  CW_KFK08.PFM",
        "$0  CW_KFK02.PFM",
        "00   鋼管杭 ",
        "01   500.000",
        "02   800.0",
        "03   1.23",
        "04   7.20",
        "05  ≦ ",
        "06  OK ",
        "07   600.0",
        "08   0.50",
        "09   0.80",
        "10  ≦ ",
        "11  OK ",
        "$0  CW_KFK04.PFM",
        "00   100.000",
        "01   800.0",
        "02  1000.0",
        "03    50.000",
        "04   4.56",
        "05   7.20",
        "06  ≦ ",
        "07  OK ",
        "$0  CW_KFK05.PFM",
        "08  背面側の端部",
        "00   100.000",
        "01   300.0",
        "02  1000.0",
        "03   800.0",
        "04   0.25",
        "05   0.80",
        "06  ≦ ",
        "07  OK ",
        "$E",
    };
    EXPECT_EQ(chapter(rp), expected);
}

TEST(KfkChapter, TwoRowsRearRowOnANewPageAndEveryCaseOnItsOwn) {
    Report rp = structure(2);
    Kfk second = push_in_case(2);
    // jisin 1 with kind 2 turns the wording into 地震時 and 港内側から作用, so the two cases can be told
    // apart by their headings.
    second.jisin = 1;
    second.kind = 2;
    rp.kfk.push_back(second);
    rp.n_kfk = 2;
    const Lines doc = chapter(rp);
    // The second placing belongs to the second case. Its rear row continues in slots 04 to 06
    // after the front row's 01 to 03.
    EXPECT_EQ(values_after(doc, "$0  CW_KFK06.PFM"), (Lines{"00  前杭", "01  後杭"}));
    EXPECT_EQ(values_after(doc, "$0  CW_KFK07.PFM", 1),
              (Lines{"97  地震時              ", "98    H.W.L ( +1.800m)  ", "99      港内側から作用  ",
                     "01     480.000", "02     100.000", "03      50.000", "04     480.000", "05     100.000",
                     "06      50.000"}));
    EXPECT_EQ(count(doc, "$0  CW_KFK02.PFM"), 2);  // the front rows
    EXPECT_EQ(count(doc, "$1  CW_KFK02.PFM"), 2);  // the rear rows
    // The check pages carry a label of their own, "後  杭" with blanks inside, and not the name 後杭
    // from kui_nm that the tables print.
    EXPECT_EQ(values_after(doc, "$1  CW_KFK02.PFM")[0], "00   後  杭 ");
    EXPECT_EQ(values_after(doc, "$0  CW_KFK02.PFM")[0], "00   前  杭 ");
    // The first case's checks follow its heading; the second starts a page.
    const auto h2 = std::find(doc.begin(), doc.end(), "$M2 地震時  H.W.L( +1.800m)  港内側から作用" + std::string(16, ' '));
    ASSERT_NE(h2, doc.end());
    EXPECT_EQ(*(h2 + 1), "$1  CW_KFK08.PFM");
    // The rear row uses the front row's slots plus ten, 11 to 15, with its name in slot 51.
    EXPECT_EQ(values_after(doc, "$0  CW_KFK09.PFM"),
              (Lines{"50  前杭", "01       800", "02    1000.0", "03     600.0", "04     400.0", "05     300.0",
                     "51  後杭", "11       800", "12    1000.0", "13     600.0", "14     400.0", "15     300.0"}));
}

TEST(KfkChapter, AxialKindChoosesThePage) {
    struct Case {
        int axial;
        const char* page;
    };
    // Kind 1 alone leads to CW_KFK02.PFM; 0 and 3 stand for the values that fall through to the
    // same page as 2.
    for (const Case& c : {Case{1, "$0  CW_KFK02.PFM"}, Case{2, "$0  CW_KFK03.PFM"}, Case{0, "$0  CW_KFK03.PFM"},
                          Case{3, "$0  CW_KFK03.PFM"}}) {
        SCOPED_TRACE(c.axial);
        Report rp = structure(1);
        Kfk& k = rp.kfk[0];
        k.i1[0] = c.axial;
        if (c.axial != 1) {
            // As the engine writes a row without push-in force.
            for (int i : {KFK_SIG_CV, KFK_TAU_V, KFK_TAU_VT, KFK_P, KFK_PT, KFK_EH, KFK_EHT}) k.r[0][i] = 0.0;
        }
        const Lines doc = chapter(rp);
        EXPECT_EQ(count(doc, c.page), 1);
        // The zero force and stress are still judged: 0.00 against 0.80 gives ≦ and OK, so the
        // page is not dropped for want of a load.
        if (c.axial != 1) {
            EXPECT_EQ(values_after(doc, c.page),
                      (Lines{"00   鋼管杭 ", "01     0.000", "02   800.0", "03     0.0", "04   0.00", "05   0.80",
                             "06  ≦ ", "07  OK "}));
        }
    }
}

TEST(KfkChapter, AStressEqualToItsAllowableValueIsOk) {
    struct Case {
        double sig_cv;
        const char* sign;
        const char* verdict;
    };
    // Both sides of the limit 7.20 set in push_in_case(): the equal value passes, and 7.21, one
    // step of the printed precision above, fails.
    for (const Case& c : {Case{7.20, "05  ≦ ", "06  OK "}, Case{7.21, "05  >  ", "06  OUT"}}) {
        SCOPED_TRACE(c.sig_cv);
        Report rp = structure(1);
        rp.kfk[0].r[0][KFK_SIG_CV] = c.sig_cv;
        const Lines v = values_after(chapter(rp), "$0  CW_KFK02.PFM");
        ASSERT_GE(v.size(), 7u);
        EXPECT_EQ(v[5], c.sign);
        EXPECT_EQ(v[6], c.verdict);
    }
}

TEST(KfkChapter, HSectionPilesGiveAandBOnTheVerticalPagesAndDOnTheOthers) {
    for (int axial : {1, 2}) {
        SCOPED_TRACE(axial);
        Report rp = structure(1, 0, 1);
        rp.kfk[0].i1[0] = axial;
        const Lines doc = chapter(rp);
        const Lines v = values_after(doc, axial == 1 ? "$0  CW_KFK02.PFM" : "$0  CW_KFK03.PFM");
        EXPECT_EQ(v[0], "00  H形鋼杭");
        EXPECT_EQ(v[2], "02   400.0");
        // B goes in as slot 20 right after slot 02, which moves the later lines down by one place
        // compared with a pipe pile.
        EXPECT_EQ(v[3], "20   300.0");
        EXPECT_EQ(values_after(doc, "$0  CW_KFK04.PFM")[1], "01   800.0");
        EXPECT_EQ(values_after(doc, "$0  CW_KFK05.PFM")[4], "03   800.0");  // after the edge's name
    }
}

TEST(KfkChapter, SheetPileMethodsHaveTheVerticalChecksOnly) {
    for (int kei : {2, 3, 4}) {
        SCOPED_TRACE(kei);
        // hkui is 1 as well, to show that the sheet-pile structure overrides it: the label is 鋼管矢板
        // and slot 02 holds D.
        Report rp = structure(1, 1, 1, kei);
        const Lines doc = chapter(rp);
        EXPECT_EQ(count(doc, "$0  CW_KFK04.PFM"), 0);
        EXPECT_EQ(count(doc, "$0  CW_KFK05.PFM"), 0);
        const Lines v = values_after(doc, "$0  CW_KFK02.PFM");
        EXPECT_EQ(v[0], "00  鋼管矢板");
        EXPECT_EQ(v[2], "02   800.0");  // D, never A and B
        EXPECT_EQ(v[3], "03   1.23");
        EXPECT_EQ(values_after(doc, "$0  CW_KFK09.PFM")[0], "50  鋼管矢板");
    }
}

TEST(KfkChapter, EdgeFlagAddsTheFootingEndPage) {
    Report rp = structure(1);
    // Clearing i2 is the single change from the whole-document case, where the same page appears.
    rp.kfk[0].i2[0] = 0;
    EXPECT_EQ(count(chapter(rp), "$0  CW_KFK05.PFM"), 0);
}

// The page names the edge the pile pushes against: the footing's force on
// the pile H < 0 (harbour-ward) presses the seaward concrete, H > 0 the
// harbour-side concrete.
TEST(KfkChapter, FootingEndPageNamesTheEdge) {
    for (const auto& c : {std::pair<double, const char*>{-100.0, "08  前面側の端部"}, {100.0, "08  背面側の端部"}}) {
        Report rp = structure(1);
        // H keeps its 100.0 in both cases, so the edge is shown to follow the sign of DH.
        rp.kfk[0].r[0][KFK_DH] = c.first;
        EXPECT_EQ(values_after(chapter(rp), "$0  CW_KFK05.PFM")[0], c.second) << c.first;
    }
}

TEST(KfkChapter, UpliftTextOnlyWithTheUpliftFlag) {
    for (int kbn : {1, 2}) {
        Report rp = structure(1);
        rp.kfk[0].kind = 2;
        rp.kfk[0].kbn = kbn;
        const Lines doc = chapter(rp);
        // The uplift text is eight double-byte characters, 16 bytes in CP932, so 16 blanks keep
        // the heading equally long without it.
        const std::string tail = kbn == 1 ? "（揚圧力が作用）" : std::string(16, ' ');
        EXPECT_EQ(count(doc, "$M2 波圧時  H.W.L( +1.800m)  波の谷が作用" + tail), 1) << kbn;
    }
}

TEST(KfkChapter, CaseNameIsPaddedToEighteenBytes) {
    struct Case {
        const char* nm;
        double lv;
        const char* line;
    };
    // "%s (%+7.3fm)" of the name: 14 bytes get 4 blanks; a kanji name counts
    // two bytes a character (15 bytes, 3 blanks); 19 and 31 bytes none.
    for (const Case& c : {Case{"ABC", 1.0, "98    ABC ( +1.000m)    "}, Case{"満潮", 1.0, "98    満潮 ( +1.000m)   "},
                          Case{"ABCDEFGH", -2.5, "98    ABCDEFGH ( -2.500m)"},
                          Case{"任意潮位の名前ＡＢ", 0.0, "98    任意潮位の名前ＡＢ ( +0.000m)"}}) {
        SCOPED_TRACE(c.nm);
        Report rp = structure(1);
        rp.kfk[0].nm = c.nm;
        rp.kfk[0].lv = c.lv;
        // Slot 97 comes first on this page, which puts the case name at index 1.
        const Lines v = values_after(chapter(rp), "$0  CW_KFK07.PFM");
        ASSERT_GE(v.size(), 2u);
        EXPECT_EQ(v[1], c.line);
    }
}

TEST(KfkChapter, WithoutRecordsNoAllowableTable) {
    Report rp = structure(2);
    rp.kfk.clear();
    rp.n_kfk = 0;
    const Lines doc = chapter(rp);
    EXPECT_EQ(count(doc, "$0  CW_KFK10.PFM"), 0);
    EXPECT_EQ(count(doc, "$0  CW_KFK07.PFM"), 0);
    // The dimension table takes its values from kfk_jk and so remains, while the allowable
    // stresses come from the records and go with them.
    EXPECT_EQ(count(doc, "$0  CW_KFK09.PFM"), 1);
    EXPECT_EQ(count(doc, "$M1 各検討ケース毎の杭頭部の検討"), 1);
    EXPECT_EQ(doc.back(), "$E");
}

}  // namespace
