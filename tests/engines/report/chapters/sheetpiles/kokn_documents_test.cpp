// The per-case documents and the embedment summary of the ground method on
// hand-filled records: names and titles, the order of the sections, and
// the summary's largest length and judgement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "kokn.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;
using Lines = std::vector<std::string>;

// One free-standing row, a wave crest and an earthquake case from the
// harbour side, with the required lengths before and after corrosion.
Report two_cases(double l0a, double l1a, double l0b, double l1b, double len, double tosyutu) {
    Report rp;
    rp.head.pdt_title_txt = "KOKN";
    rp.kei_sw = 3;
    rp.kozo_sw = 1;
    rp.kui_hon = 1;
    rp.n_case = 2;
    rp.es = 2.0;
    rp.kui_kou_nm[0] = "SKY400";
    rp.fsk.assign(1, Fsk{});
    rp.kuh.resize(2);
    rp.kuh[0].nm = "H.H.W.L", rp.kuh[0].lv = 2.8, rp.kuh[0].jisin = 0, rp.kuh[0].kind = 1;
    rp.kuh[1].nm = "H.W.L", rp.kuh[1].lv = 2.0, rp.kuh[1].jisin = 1, rp.kuh[1].kind = 2;
    rp.kua.assign(1, Kua{});
    rp.kua[0].len = len, rp.kua[0].tosyutu = tosyutu;
    rp.kkn_kui.assign(2, std::vector<KknKui>(1));
    rp.kkn_kui[0][0].l_emb[0] = l0a, rp.kkn_kui[0][0].l_emb[1] = l1a;
    rp.kkn_kui[1][0].l_emb[0] = l0b, rp.kkn_kui[1][0].l_emb[1] = l1b;
    rp.kkn_kui[1][0].jisin = 1;
    // The calculation's allowable displacement of each case.
    rp.khs.assign(2, Khs{});
    rp.khs[0].hen_a = 5.0, rp.khs[1].hen_a = 10.0;
    rp.kou.assign(2, Kou{});
    rp.kour.assign(2, Kou{});
    return rp;
}

TEST(KoknDocuments, OneDocumentPerCaseWithItsSectionsInOrder) {
    InFolder dir;
    Report rp = two_cases(12.0, 12.5, 13.0, 12.0, 25.0, 12.0);
    make_pdt_han_kkn(rp);
    EXPECT_EQ(report_test::pdt_names(dir.file("")), (Lines{"CW_08HAN.PDT", "CW_09HAN.PDT"}));
    EXPECT_TRUE(tqr::test::exists(dir.file("CW_YORK02.PFM")));
    EXPECT_TRUE(tqr::test::exists(dir.file("HENI_Z.PZK")));
    const Lines d0 = read_cp932_lines(dir.file("CW_08HAN.PDT"));
    const Lines d1 = read_cp932_lines(dir.file("CW_09HAN.PDT"));
    EXPECT_EQ(d0.at(0), "矢板の検討 波圧時 H.H.W.L 波の山");
    EXPECT_EQ(d1.at(0), "矢板の検討 地震時 H.W.L 港内側");
    EXPECT_EQ(d0.at(1).substr(24), "        KOKN");
    const auto pos = [&](const std::string& l) { return std::find(d0.begin(), d0.end(), l) - d0.begin(); };
    const long order[] = {pos("$M3 根入れ部の計算"), pos("$M4 基準杭と原型杭との諸元の比較"),
                          pos("$M4 基準杭と原型杭の諸元比"), pos("$M4 基準曲線表より基準杭の各諸量を比例配分"),
                          pos("$M4 換算係数を用いて基準杭の各諸量を原型杭に直す"), pos("$M4 矢板変位量"),
                          pos("$M4 矢板の根入れ長"), pos("$M3 矢板応力の算定")};
    for (size_t i = 0; i + 1 < std::size(order); ++i) EXPECT_LT(order[i], order[i + 1]) << i;
    EXPECT_LT(order[7], static_cast<long>(d0.size()));
    EXPECT_EQ(d0.back(), "$E");
    EXPECT_EQ(d1.back(), "$E");
}

TEST(KoknDocuments, SummaryTakesTheLargestLengthOfEveryCase) {
    InFolder dir;
    // Case 1 needs 12.5 (after corrosion), case 2 13.0 (before); provided 25 - 12 = 13.
    Report rp = two_cases(12.0, 12.5, 13.0, 12.0, 25.0, 12.0);
    make_pdt_nir_kkn(rp);
    EXPECT_EQ(report_test::pdt_names(dir.file("")), (Lines{"CW_10NIR.PDT"}));
    const Lines doc = read_cp932_lines(dir.file("CW_10NIR.PDT"));
    ASSERT_GE(doc.size(), 2u);
    const Lines body(doc.begin() + 2, doc.end());
    // A provided length equal to the largest requirement passes.
    EXPECT_EQ(body, (Lines{"$M1 根入れ部の検討", "$0  BLANK00.PFM", "$0  WS_NIR00.PFM",
                           "$0  WS_NIR01.PFM", "00  波圧時 H.H.W.L 波の山", "01  12.500",
                           "$0  WS_NIR01.PFM", "00  地震時 H.W.L 港内側", "01  13.000",
                           "$0  BLANK00.PFM", "$0  WS_NIR02.PFM", "00  13.000", "01  13.000", "02  ≧ ", "03  O.K."}));
}

TEST(KoknDocuments, SummaryJudgement) {
    struct Case {
        double len, tosyutu;
        const char* sign;
        const char* verdict;
    };
    // 16.4 - 3.4 is 12.999999999999998 in doubles and 25.1 - 12.1 is
    // 13.000000000000002: both are the 13.000 m the page shows and requires.
    const Case cases[] = {{16.4, 3.4, "02  ≧ ", "03  O.K."}, {25.1, 12.1, "02  ≧ ", "03  O.K."},
                          {24.999, 12.0, "02  ＜ ", "03  OUT "}};
    for (const Case& c : cases) {
        InFolder dir;
        Report rp = two_cases(12.0, 12.5, 13.0, 12.0, c.len, c.tosyutu);
        make_pdt_nir_kkn(rp);
        const Lines doc = read_cp932_lines(dir.file("CW_10NIR.PDT"));
        ASSERT_GE(doc.size(), 2u);
        EXPECT_EQ(doc[doc.size() - 2], c.sign) << c.len;
        EXPECT_EQ(doc.back(), c.verdict) << c.len;
    }
}

}  // namespace
