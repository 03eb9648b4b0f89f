// The template family of the limit-state curtain-wall chapter: every file
// byte for byte in the order of writing against its approved copy (golden/,
// transcribed from the page layouts, blank for blank, except that in the
// fatigue formulas the dot before the first big parenthesis stands a column
// clear of it), the same bytes on every run, and only limit-state runs
// write it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dkg.h"
#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;
using Lines = std::vector<std::string>;

// The approved copies of the family's files.
const char* const GOLDEN = "tests/engines/report/chapters/curtain/golden";

const std::vector<std::string> ORDER = {
        "WS_DKG00.PFM", "CW_DKG01.PFM", "CW_DKG02.PFM", "CW_DKG03.PFM", "CW_DKG04.PFM", "CW_DKG05.PFM",
        "CW_DKG06.PFM", "CW_DKG07.PFM", "CW_DKG08.PFM", "CW_DKG09.PFM", "CW_DKG10.PFM", "CW_DKG11.PFM",
        "CW_DKG12.PFM", "CW_DKG13.PFM", "CW_DKG14.PFM", "CW_DKG15.PFM", "CW_DKG16.PFM", "CW_DKG17.PFM",
        "CW_DKG18.PFM", "CW_DKG19.PFM", "CW_DKG20.PFM", "CW_DKG03.PZK", "CW_DKG05.PZK", "CW_DKG06.PZK",
        "CW_DKG25.PFM", "CW_DKG26.PFM", "CW_DKG27.PFM", "CW_DKG25.PZK", "CW_DKG27.PZK", "CW_DKG30.PFM",
        "CW_DKG31.PFM", "CW_DKG32.PFM", "CW_DKH00.PFM", "CW_DKH00.PZK", "CW_DKH01.PFM", "CW_DKH02.PFM",
        "CW_DKH03.PFM", "CW_DKH04.PFM", "CW_DKH05.PFM", "CW_DKH06.PFM", "CW_DKH07.PFM", "CW_DKH08.PFM",
        "CW_DKH09.PFM", "CW_DKH10.PFM", "CW_DKH11.PFM", "CW_DKH12.PFM", "CW_DKH13.PFM", "CW_DKH14.PFM",
        "CW_DKH15.PFM", "CW_DKH16.PFM", "CW_DKH17.PFM", "CW_DKH18.PFM", "CW_DKH19.PFM", "CW_DKH20.PFM",
};

TEST(DkgTemplates, IndexOrder) {
    std::vector<std::string> names;
    for (const DkgFile& f : dkg_index()) names.push_back(f.name);
    EXPECT_EQ(names, ORDER);
}

TEST(DkgTemplates, FiftyFourFiles) { EXPECT_EQ(ORDER.size(), 54u); }

TEST(DkgTemplates, EveryFileByteForByte) {
    InFolder dir;
    Report rp;
    rp.sekkei_sw = 1;
    make_pfm_dkg(rp);
    for (const std::string& name : ORDER) EXPECT_TRUE(report_test::matches_golden(dir, GOLDEN, name));
}

// Each writer of the index creates the file it is listed under, and only it.
TEST(DkgTemplates, EachEntryWritesItsOwnFile) {
    for (const DkgFile& f : dkg_index()) {
        SCOPED_TRACE(f.name);
        InFolder dir;
        f.write(f.name);
        const auto here = std::filesystem::current_path();
        std::vector<std::string> made;
        for (const auto& e : std::filesystem::directory_iterator(here)) made.push_back(e.path().filename().string());
        EXPECT_EQ(made, std::vector<std::string>{f.name});
    }
}

TEST(DkgTemplates, WaveTablesEndWithOneFurtherBorder) {
    InFolder dir;
    Report rp;
    make_pfm_dkg(rp);
    // Name, head, widths, three lines a row, one further border.
    const Lines goda = read_cp932_lines(dir.file("CW_DKG15.PFM"));
    const Lines hiroi = read_cp932_lines(dir.file("CW_DKG16.PFM"));
    EXPECT_EQ(goda.size(), 3u + 3 * 19 + 1);
    EXPECT_EQ(hiroi.size(), 3u + 3 * 18 + 1);
    EXPECT_EQ(goda.back(), "1110,1110,1110,1110,1110,1110");
    EXPECT_EQ(hiroi.back(), "1110,1110,1110,1110,1110,1110");
}

// The wave-only tables are the full ones with fewer columns shown; the
// earthquake-only ones keep the earthquake slot of every value row.
TEST(DkgTemplates, TablesOfOneSituation) {
    InFolder dir;
    Report rp;
    make_pfm_dkg(rp);
    for (const auto& [full, part, head] : {std::tuple{"CW_DKG17.PFM", "CW_DKG18.PFM", "18,3,1"},
                                           std::tuple{"CW_DKG19.PFM", "CW_DKG20.PFM", "12,2,1"}}) {
        Lines a = read_cp932_lines(dir.file(full));
        const Lines b = read_cp932_lines(dir.file(part));
        ASSERT_EQ(a.size(), b.size());
        a[0] = part, a[1] = head;
        EXPECT_EQ(a, b);
    }
    const Lines eq = read_cp932_lines(dir.file("CW_DKG31.PFM"));
    ASSERT_GT(eq.size(), 24u);
    EXPECT_EQ(eq[1], "18,3,1");
    EXPECT_EQ(eq[7], ",@,地 震 時");
    EXPECT_EQ(eq[10], "曲げモーメント M$Sd$Z  (kN・m),@,$20 ");
    EXPECT_EQ(eq[25], "鉄,種  別                ,$25");
    const Lines eq2 = read_cp932_lines(dir.file("CW_DKG32.PFM"));
    ASSERT_GT(eq2.size(), 10u);
    EXPECT_EQ(eq2[1], "12,2,1");
    EXPECT_EQ(eq2[7], ",地 震 時");
    EXPECT_EQ(eq2[10], "せん断力                  V$Sd$Z  (kN),$20 ");
}

// Every member-check table but the C0 table ends with one further border line.
TEST(DkgTemplates, MemberTablesEndWithOneFurtherBorder) {
    InFolder dir;
    Report rp;
    make_pfm_dkg(rp);
    struct Case {
        const char* name;
        int rows;
        bool further;
    };
    for (const Case& c : {Case{"CW_DKG07.PFM", 3, true}, Case{"CW_DKG09.PFM", 16, true},
                          Case{"CW_DKG10.PFM", 18, true}, Case{"CW_DKG11.PFM", 10, true},
                          Case{"CW_DKG12.PFM", 20, true}, Case{"CW_DKG17.PFM", 18, true},
                          Case{"CW_DKG19.PFM", 12, true}, Case{"CW_DKG26.PFM", 3, false}}) {
        EXPECT_EQ(read_cp932_lines(dir.file(c.name)).size(), 3u + 3 * c.rows + (c.further ? 1 : 0)) << c.name;
    }
}

// The figures keep their second size line in the middle, as written.
TEST(DkgTemplates, FiguresWithTwoSizeLines) {
    InFolder dir;
    Report rp;
    make_pfm_dkg(rp);
    const Lines f25 = read_cp932_lines(dir.file("CW_DKG25.PZK"));
    const Lines f27 = read_cp932_lines(dir.file("CW_DKG27.PZK"));
    ASSERT_EQ(f25.size(), 21u);
    ASSERT_EQ(f27.size(), 12u);
    EXPECT_EQ(f25[1], "45 26");
    EXPECT_EQ(f25[8], "45 25");
    EXPECT_EQ(f27[1], "45 24");
    EXPECT_EQ(f27[8], "45 23");
}

TEST(DkgTemplates, SameBytesEveryRun) {
    std::vector<std::string> first, second;
    for (auto* out : {&first, &second}) {
        InFolder dir;
        Report rp;
        make_pfm_dkg(rp);
        for (const DkgFile& f : dkg_index()) out->push_back(dir.get(f.name));
    }
    EXPECT_EQ(first, second);
}

// The driver writes the family in limit-state runs only, for both structure types.
TEST(DkgTemplates, WrittenInLimitStateRunsOnly) {
    const auto& steps = report_steps();
    const auto it = std::find_if(steps.begin(), steps.end(),
                                 [](const ReportStep& s) { return std::string(s.name) == "make_pfm_dkg"; });
    ASSERT_NE(it, steps.end());
    for (int kozo : {0, 1}) {
        Report rp;
        rp.kozo_sw = kozo;
        rp.kei_sw = kozo == 0 ? 0 : 2;
        rp.sekkei_sw = 0;
        EXPECT_FALSE(it->when(rp)) << kozo;
        rp.sekkei_sw = 1;
        EXPECT_TRUE(it->when(rp)) << kozo;
    }
}

}  // namespace
