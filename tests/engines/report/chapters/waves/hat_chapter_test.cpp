// The wave pressure chapter on hand-filled report records: the document of
// a Goda crest line by line, the choice of the formula page for every
// formula, crest or trough and standard, and the blocks that depend on a
// value (given wave length, beta at 45 degrees, loads or none).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hat_pages.h"
#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"
#include "test_support.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;

// The value goes into gaibu.kijun_sw and picks between page variants: a kind 2 crest places
// CW_HCYK.PFM for PORT and CW_HCYG.PFM for FISHING.
constexpr int PORT = 1, FISHING = 2;
// Stored in Ha::kind, which sets both the formula page and the heading's wording, 波の山 for CREST
// and 波の谷 for TROUGH.
constexpr int CREST = 1, TROUGH = 2;

// One wave case of the given formula; every formula slot k holds
// 10 + k + k/1000, so that a value in the wrong slot shows.
Report one_case(int hats_kind, int kind, int kijun) {
    Report rp;
    rp.head.pdt_title_txt = "SAMPLE";
    // Only year, month and day are filled; the three zeros after them in the second line of HEAD
    // are the parts left unset.
    rp.head.pdt_ymd[0] = 2024, rp.head.pdt_ymd[1] = 5, rp.head.pdt_ymd[2] = 7;
    rp.w0 = 10.1;
    rp.gaibu.kijun_sw = kijun;
    // Together with the level 1.8 below, this gives the depth 1.8 - (-6.5) = 8.3 that several
    // formula pages print.
    rp.gaibu.mound = -6.5;
    // The chapter goes by this count and not by the vector lengths, so ha, hp, hg and hgm must
    // each hold at least this many records. A test that adds a case has to extend all four.
    rp.kozo.n_ha = 1;
    Ha ha;
    ha.nm = "H.W.L.";
    ha.lv = 1.8;
    ha.hats_kind = hats_kind;
    ha.kind = kind;
    rp.ha = {ha};
    Hp hp;
    hp.n = 1;
    hp.y[0] = 3.0, hp.y[1] = 2.0, hp.p[0] = 20.0, hp.p[1] = 30.0;
    rp.hp = {hp};
    Hg hg;
    hg.kind = hats_kind;
    // A printed value leads back to its slot by its whole part less ten: 29.019 comes from slot
    // 19, 13.003 from slot 3. The thousandths repeat the slot number, so a swapped pair cannot
    // pass unnoticed.
    for (int k = 2; k < 24; ++k) hg.r[k] = 10.0 + k + k / 1000.0;
    // Slot 1 is kept out of the pattern because it acts as a switch for Goda's formula: 0 places
    // CW_HHDG0.PFM with two heights, 1 places CW_HHDG1.PFM with one. Formula 4 reads its wave
    // height from it instead.
    hg.r[1] = 0;
    rp.hg = {hg};
    Hgm m;
    m.n = 2;
    // One entry per load element: 0 prints the product with "1/2 x" for a triangle, 1 prints it
    // without for a rectangle.
    m.sw = {0, 1};
    // Each column needs n = 2 entries, as the chapter stops with an error when one is shorter than
    // the element count; the death test below relies on that.
    for (auto& v : m.v) v.assign(2, 0.0);
    // Triangle 1/2 x 40 x 2 = 40 at 2/3 of 2 m; rectangle 12.5 x 1.5 = 18.75 at 0.75 m.
    m.v[1] = {40.0, 12.5}, m.v[2] = {2.0, 1.5}, m.v[3] = {40.0, 18.75}, m.v[4] = {1.333, 0.75};
    // Moments are force times arm: 40 x 1.333 = 53.32 and 18.75 x 0.75 = 14.0625, entered rounded
    // as 14.063.
    m.v[5] = {53.32, 14.063};
    // Totals of the two elements: 40 + 18.75 = 58.75 for the force, 53.32 + 14.063 = 67.383 for
    // the moment. They are entered by hand, so a change to an element above must be carried into
    // them and into TABLE.
    m.tot[1] = 58.75, m.tot[2] = 67.383;
    rp.hgm = {m};
    return rp;
}

// Runs the chapter in a folder of its own and reads the document back while that folder object is
// still in scope. The lines come back decoded from CP932, so they compare directly with the
// literals in this file.
std::vector<std::string> write_chapter(Report& rp) {
    InFolder dir;
    make_pdt_hat(rp);
    return read_cp932_lines(dir.file("CW_01HAT.PDT"));
}

// The page lines of the formula blocks ("$0  CW_...").
std::vector<std::string> pages_of(const std::vector<std::string>& doc) {
    std::vector<std::string> out;
    for (const auto& l : doc) {
        // Asking for "CW_" drops the BLANK00 spacers and the ZM_ figure. Cutting four characters
        // removes the placing code, so a page compares the same whether it was placed by $0 or $1;
        // a PZK name on the same line stays in the result.
        if (l.rfind("$0  CW_", 0) == 0 || l.rfind("$1  CW_", 0) == 0) out.push_back(l.substr(4));
    }
    return out;
}

// These lines come before the first case and are written even when there are none, as
// NoLoadsAndNoCases checks. The date and title come from one_case.
const std::vector<std::string> HEAD = {"波圧の算定", "2024   5   7   0   0   0        SAMPLE", "$M0 外力の算定",
                                       "$1  BLANK00.PFM", "$M1 波圧の算定", "$0  BLANK00.PFM"};

// The table that one_case's hgm record produces: one CW_HHGM2 block per element with its number,
// product, force, arm and moment, then the totals in CW_HHGM3. The leading $R line belongs to the
// table and is absent when there are no loads.
const std::vector<std::string> TABLE = {
    "$R  8",
    "$0  BLANK00.PFM",
    "$M3 波圧合力及びモーメント",
    "$0  BLANK00.PFM",
    "$0  CW_HHGM1.PFM",
    "$0  CW_HHGM2.PFM",
    "00   1",
    "01    1/2 x  40.000 x  2.000",
    "02      40.000",
    "03     1.333",
    "04        53.320",
    "$0  CW_HHGM2.PFM",
    "00   2",
    "01           12.500 x  1.500",
    "02      18.750",
    "03     0.750",
    "04        14.063",
    "$0  CW_HHGM3.PFM",
    "00      58.750",
    "01        67.383",
};

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

// The reader keeps the Goda slots in the file's order: alpha2 in 18, its two
// candidates in 15 and 17, h' in 9 and d in 8. The pages show them by meaning.
TEST(HatChapter, GodaCrestDocumentLineByLine) {
    Report rp = one_case(1, CREST, PORT);
    const std::vector<std::string> expected = join({
        HEAD,
        {"$M2 H.W.L.時 (+1.800m) 波の山が作用", "$0  BLANK00.PFM", "$M3 波  長", "$0  CW_HLL01.PFM", "00   15.005",
         "01  16.006", "02  14.004", "$M3 設計波高", "$0  CW_HHDG0.PFM", "00  12.002", "01  13.003", "$M3 波圧強度",
         "$0  CW_HGY00.PFM    CW_HGY00.PZK", "00   16.006", "01   17.007", "02   19.009", "03   18.008",
         "05   13.003", "06   15.005", "07   29.019", "08   31.021", "09   32.022",
         "$0  CW_HGY01.PFM    CW_HGY01.PZK", "00  29.019", "01  13.003", "02  20.010", "03  16.006", "04   15.005",
         "05  24.014", "06  17.007", "07  18.008", "08  28.018", "09  19.009", "10  26.016", "12   21.011",
         "13   22.012", "14   23.013", "15  25.015", "16  27.017", "17  31.021", "18  32.022"},
        TABLE,
        {"$N3 波圧強度図", "$1                  ZM_HATJ0.PZK", "$E"},
    });
    EXPECT_EQ(write_chapter(rp), expected);
}

TEST(HatChapter, EachFormulaCrestTroughAndStandardPlacesItsPage) {
    struct Case {
        int hats_kind, kind, kijun;
        std::vector<std::string> pages;
    };
    // Closes each expected list: one_case has two load elements whatever the formula, so CW_HHGM2
    // appears twice between the table's head and its totals.
    const std::vector<std::string> T = {"CW_HHGM1.PFM", "CW_HHGM2.PFM", "CW_HHGM2.PFM", "CW_HHGM3.PFM"};
    // The standard makes no difference to the pages of kind 1 but does to those of kinds 2 and 3.
    // For the kind 2 trough it also decides whether the wave length page CW_HLL01 appears: only
    // the fishing-port form has it.
    const Case cases[] = {
        {1, CREST, PORT, {"CW_HLL01.PFM", "CW_HHDG0.PFM", "CW_HGY00.PFM    CW_HGY00.PZK", "CW_HGY01.PFM    CW_HGY01.PZK"}},
        {1, CREST, FISHING, {"CW_HLL01.PFM", "CW_HHDG0.PFM", "CW_HGY00.PFM    CW_HGY00.PZK", "CW_HGY01.PFM    CW_HGY01.PZK"}},
        {1, TROUGH, PORT, {"CW_HHDG0.PFM", "CW_HGT00.PFM"}},
        {1, TROUGH, FISHING, {"CW_HHDG0.PFM", "CW_HGT00.PFM"}},
        {2, CREST, PORT, {"CW_HLL01.PFM", "CW_HHDK0.PFM", "CW_HCYK.PFM     CW_HCYK.PZK"}},
        {2, CREST, FISHING, {"CW_HLL01.PFM", "CW_HHDK0.PFM", "CW_HCYG.PFM     CW_HCYG.PZK"}},
        {2, TROUGH, PORT, {"CW_HHDK0.PFM", "CW_HGT01.PFM"}},
        {2, TROUGH, FISHING, {"CW_HLL01.PFM", "CW_HHDK0.PFM", "CW_HCTG.PFM     CW_HCTG.PZK"}},
        {3, CREST, PORT, {"CW_HHDK0.PFM", "CW_HSYK.PFM"}},
        {3, CREST, FISHING, {"CW_HHDK0.PFM", "CW_HSYG.PFM"}},
        {3, TROUGH, PORT, {"CW_HHDK0.PFM", "CW_HGT00.PFM"}},
        {3, TROUGH, FISHING, {"CW_HHDK0.PFM", "CW_HSTG.PFM"}},
        {4, CREST, PORT, {"CW_HHDK0.PFM", "CW_SOI01.PFM"}},
        {4, TROUGH, FISHING, {"CW_HHDK0.PFM", "CW_SOI01.PFM"}},
        {7, CREST, PORT, {"CW_HHDK0.PFM", "CW_SOI01.PFM"}},  // a kind outside 1-4 takes the last form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hats_kind << "/" << c.kind << "/" << c.kijun);
        Report rp = one_case(c.hats_kind, c.kind, c.kijun);
        std::vector<std::string> expected = c.pages;
        expected.insert(expected.end(), T.begin(), T.end());
        EXPECT_EQ(pages_of(write_chapter(rp)), expected);
    }
}

// Values of the pages that are not the Goda ones, by slot.
TEST(HatChapter, ValuesOfTheOtherFormulaPages) {
    struct Case {
        int hats_kind, kind, kijun;
        const char* page;
        std::vector<std::string> values;
    };
    // d = 1.8 - (-6.5) = 8.3; w0 = 10.1.
    const Case cases[] = {
        {2, CREST, PORT, "$0  CW_HCYK.PFM     CW_HCYK.PZK",
         {"00  10.100", "01  16.006", "02  13.003", "03   15.005", "04  20.010", "05   23.013", "06   22.012",
          "07   21.011", "08  29.019", "09  12.002", "10   8.300"}},
        {2, CREST, FISHING, "$0  CW_HCYG.PFM     CW_HCYG.PZK",
         {"00  10.100", "01  16.006", "02  13.003", "03   15.005", "04  20.010", "05   23.013", "06   22.012",
          "07   21.011", "09  12.002", "10   8.300"}},
        {2, TROUGH, FISHING, "$0  CW_HCTG.PFM     CW_HCTG.PZK",
         {"00  10.100", "01  16.006", "02  13.003", "03   15.005", "04  20.010", "05   21.011", "06   22.012",
          "09  12.002", "10   8.300"}},
        // the standing wave's trough is worked with w0, which its page prints
        {2, TROUGH, PORT, "$0  CW_HGT01.PFM", {"00  10.100", "01  13.003", "02   21.011"}},
        {3, TROUGH, PORT, "$0  CW_HGT00.PFM", {"01  13.003", "02   23.013"}},
        {1, TROUGH, PORT, "$0  CW_HGT00.PFM", {"01  13.003", "02   23.013"}},
        {3, CREST, PORT, "$0  CW_HSYK.PFM",
         {"00  10.100", "01  13.003", "02  29.019", "03   23.013", "04   8.300", "05  12.002"}},
        {3, TROUGH, FISHING, "$0  CW_HSTG.PFM", {"00  10.100", "01  13.003", "02   23.013", "03   8.300", "04  12.002"}},
        {4, CREST, PORT, "$0  CW_SOI01.PFM", {"00  10.100", "01   0.000", "02   15.005"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Report rp = one_case(c.hats_kind, c.kind, c.kijun);
        const auto doc = write_chapter(rp);
        // The match is on the full line, including the blanks and the PZK name, so c.page must be
        // spelled exactly as the chapter writes it.
        auto at = std::find(doc.begin(), doc.end(), c.page);
        ASSERT_NE(at, doc.end());
        // The end is capped at the document's end, so a page with too few lines shows up as a
        // mismatch. Lines beyond the listed values are not compared.
        std::vector<std::string> got(at + 1, std::min(at + 1 + static_cast<long>(c.values.size()), doc.end()));
        EXPECT_EQ(got, c.values);
    }
}

TEST(HatChapter, DesignHeightBlocks) {
    struct Case {
        int hats_kind, kind, kijun;
        // Goes into slot 1, whose meaning depends on the formula: a page switch for kind 1, the
        // height itself for kind 4. Kinds 2 and 3 print slot 3, 13.003, here.
        double r1;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1, CREST, PORT, 0, {"$0  CW_HHDG0.PFM", "00  12.002", "01  13.003"}},
        {1, CREST, PORT, 1, {"$0  CW_HHDG1.PFM", "00  13.003"}},
        {2, CREST, PORT, 0, {"$0  CW_HHDK0.PFM", "00  H$SD$Z =  13.003 (m)"}},
        {3, CREST, FISHING, 0, {"$0  CW_HHDK0.PFM", "00   H =  13.003 (m)"}},
        {4, CREST, PORT, 4.25, {"$0  CW_HHDK0.PFM", "00   H =   4.250 (m)"}},  // along the wall: slot 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        Report rp = one_case(c.hats_kind, c.kind, c.kijun);
        rp.hg[0].r[1] = c.r1;
        const auto doc = write_chapter(rp);
        auto at = std::find(doc.begin(), doc.end(), "$M3 設計波高");
        ASSERT_NE(at, doc.end());
        EXPECT_EQ(std::vector<std::string>(at + 1, at + 1 + static_cast<long>(c.lines.size())), c.lines);
    }
}

// A period below 0.0001 in size means the user gave the wave length.
TEST(HatChapter, GivenWaveLength) {
    // The negative value shows that the size of the period is tested and not its sign; all three
    // lie just inside the 0.0001 limit or at zero.
    for (double t : {0.0, 0.00009, -0.00009}) {
        Report rp = one_case(1, CREST, PORT);
        // Slot 4 holds the period, 14.004 by default, which would give CW_HLL01 with three values.
        rp.hg[0].r[4] = t;
        const auto doc = write_chapter(rp);
        auto at = std::find(doc.begin(), doc.end(), "$M3 波  長");
        ASSERT_NE(at, doc.end());
        // The next heading is part of the comparison, which proves that the page prints the length
        // alone.
        EXPECT_EQ(std::vector<std::string>(at + 1, at + 4), (std::vector<std::string>{"$0  CW_HLL00.PFM", "00   15.005", "$M3 設計波高"}));
    }
}

// Fishing-port breaking crest: from 45 degrees on the factor 0.75 without
// the cosine, below it 1.5 with cos^2 beta.
TEST(HatChapter, BreakingWaveFactorByBeta) {
    struct Case {
        double beta;
        std::vector<std::string> lines;
    };
    // 45.0 and 44.999 sit on either side of the limit, so the pair fixes that 45 degrees itself
    // belongs to the upper branch.
    const Case cases[] = {
        {45.0, {"02  45.000", "03  β≧45ﾟ", "04  0.75", "05              "}},
        {44.999, {"02  44.999", "03  β＜45ﾟ", "04  1.50", "05  x cos$U2$Z44.999"}},
        {0.0, {"02   0.000", "03  β＜45ﾟ", "04  1.50", "05  x cos$U2$Z 0.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beta);
        Report rp = one_case(3, CREST, FISHING);
        rp.hg[0].r[19] = c.beta;
        const auto doc = write_chapter(rp);
        auto at = std::find(doc.begin(), doc.end(), "$0  CW_HSYG.PFM");
        ASSERT_NE(at, doc.end());
        // Skips the page line and its values 00 and 01, leaving 02 to 05: the angle, the
        // comparison, the factor and the cosine term.
        EXPECT_EQ(std::vector<std::string>(at + 3, at + 7), c.lines);
        if (c.beta >= 45) {
            EXPECT_EQ(c.lines[3].size(), 16u);  // "05", two blanks and 12 blanks
        }
    }
}

TEST(HatChapter, UserGivenPressureShowsOnlyTheTable) {
    Report rp = one_case(1, CREST, PORT);
    // A nonzero count here makes the chapter leave out the wave length, design height and formula
    // pages. The hg record stays filled, so their absence comes from this field alone.
    rp.ha[0].n_tohen1 = 2;
    const std::vector<std::string> expected = join({
        HEAD,
        {"$M2 H.W.L.時 (+1.800m) 波の山が作用", "$0  BLANK00.PFM"},
        TABLE,
        {"$N3 波圧強度図", "$1                  ZM_HATJ0.PZK", "$E"},
    });
    EXPECT_EQ(write_chapter(rp), expected);
}

TEST(HatChapter, NoLoadsAndNoCases) {
    Report rp = one_case(2, TROUGH, PORT);
    // An empty record has no elements, so CW_HHGM0 stands in place of the table and the figure
    // still follows.
    rp.hgm[0] = Hgm{};
    const auto doc = write_chapter(rp);
    const std::vector<std::string> tail = {"$0  BLANK00.PFM", "$M3 波圧合力及びモーメント", "$0  BLANK00.PFM",
                                           "$0  CW_HHGM0.PFM", "$N3 波圧強度図", "$1                  ZM_HATJ0.PZK",
                                           "$E"};
    ASSERT_GE(doc.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(doc.end() - static_cast<long>(tail.size()), doc.end()), tail);
    EXPECT_EQ(std::count_if(doc.begin(), doc.end(), [](const std::string& l) { return l.rfind("$R", 0) == 0; }), 0);

    Report none = one_case(1, CREST, PORT);
    // The records stay filled while the count is zero, which shows that the count alone decides
    // whether a case is written.
    none.kozo.n_ha = 0;
    EXPECT_EQ(write_chapter(none), join({HEAD, {"$E"}}));
}

// Cases after the first start a new page; the figure is numbered by the case.
TEST(HatChapter, SecondCaseStartsANewPage) {
    Report rp = one_case(1, CREST, PORT);
    rp.kozo.n_ha = 2;
    rp.ha.push_back(rp.ha[0]);
    // The heading takes its name, signed level and crest or trough from ha, so changing that
    // record is enough to tell the second case apart.
    rp.ha[1].nm = "L.W.L.", rp.ha[1].lv = -0.25, rp.ha[1].kind = TROUGH;
    rp.hp.push_back(rp.hp[0]);
    rp.hg.push_back(rp.hg[0]);
    rp.hgm.push_back(rp.hgm[0]);
    const auto doc = write_chapter(rp);
    auto at = std::find(doc.begin(), doc.end(), "$M2 L.W.L.時 (-0.250m) 波の谷が作用");
    ASSERT_NE(at, doc.end());
    EXPECT_EQ(*(at + 1), "$1  BLANK00.PFM");
    EXPECT_NE(std::find(doc.begin(), doc.end(), "$1                  ZM_HATJ1.PZK"), doc.end());
}

// Calls hat_direction directly, without writing a document. The first segment with a nonzero end
// pressure decides, and later ones are ignored.
TEST(HatChapter, FigureSideFromTheFirstSegmentWithAPressure) {
    struct Case {
        std::vector<double> p;  // end pressures, two per segment
        int side;
    };
    // Side 1 needs a negative pressure and no positive one in the deciding segment: {0, -2} gives
    // 1, but {-4, 2} gives 0 although its sum is negative. With no pressure at all the side is 0.
    const Case cases[] = {
        {{}, 0},
        {{0, 0, 0, 0}, 0},
        {{0, 0, -5, -3}, 1},
        {{0, 0, -5, 0, 8, 9}, 1},
        {{0, 0, 0, -2}, 1},
        {{-4, 2}, 0},
        {{0, 0, 6, 7, -5, -5}, 0},
    };
    for (const Case& c : cases) {
        Report rp = one_case(2, TROUGH, PORT);
        // Clears the pressures set by one_case, which would otherwise remain behind the shorter
        // lists.
        rp.hp[0] = Hp{};
        rp.hp[0].n = static_cast<int>(c.p.size() / 2);
        for (size_t i = 0; i < c.p.size(); ++i) rp.hp[0].p[i] = c.p[i];
        EXPECT_EQ(hat_direction(rp, 0), c.side) << testing::PrintToString(c.p);
    }
}

TEST(HatChapterDeath, RecordsShorterThanTheCaseCount) {
    struct Case {
        const char* record;
        void (*cut)(Report&);
    };
    // The last row empties one column and leaves the hgm record in place, so the check has to
    // reach the columns' lengths as well as the number of records.
    const Case cases[] = {
        {"ha", [](Report& rp) { rp.ha.clear(); }},
        {"hg", [](Report& rp) { rp.hg.clear(); }},
        {"hgm", [](Report& rp) { rp.hgm[0].v[3].clear(); }},
    };
    for (const Case& c : cases) {
        InFolder dir;
        Report rp = one_case(1, CREST, PORT);
        c.cut(rp);
        // EXPECT_EXIT runs the call in a child process, so the exit does not end the test program.
        // The escaped parentheses belong to the expected message and keep "hg" from matching
        // "hgm".
        EXPECT_EXIT(make_pdt_hat(rp), ::testing::ExitedWithCode(1), std::string("\\(") + c.record + "\\)");
        // The lengths must be checked before the document is created, so that a refused run leaves
        // no partial file.
        EXPECT_FALSE(tqr::test::exists(dir.file("CW_01HAT.PDT"))) << c.record;
    }
}
