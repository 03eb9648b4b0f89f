// The wave pressure chapter's templates byte for byte (CP932) against their
// approved copies (golden/): the text pages as laid out ([n] written out as
// n blanks), the resultant table and the bracket overlays of the formula
// pages; and what holds on every page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"
#include "test_support.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;

// The text pages and the resultant table, in the order of writing: their
// approved copies (golden/) are the pages as laid out ([n] written out as n
// blanks).
const std::vector<std::string>& page_names() {
    static const std::vector<std::string> names = {
        "CW_HLL00.PFM",
        "CW_HLL01.PFM",
        "CW_HHDG0.PFM",
        "CW_HHDG1.PFM",
        "CW_HHDK0.PFM",
        "CW_HGY00.PFM",
        "CW_HGY01.PFM",
        "CW_HGT00.PFM",
        "CW_HGT01.PFM",
        "CW_HCYK.PFM",
        "CW_HCYG.PFM",
        "CW_HCTG.PFM",
        "CW_HSYK.PFM",
        "CW_HSYG.PFM",
        "CW_HSTG.PFM",
        "CW_SOI01.PFM",
        "CW_HHGM0.PFM",
        "CW_HHGM1.PFM",
        "CW_HHGM2.PFM",
        "CW_HHGM3.PFM",
    };
    return names;
}

// The bracket overlays of the formula pages, after the pages.
const std::vector<std::string>& overlay_names() {
    static const std::vector<std::string> names = {"CW_HGY00.PZK", "CW_HGY01.PZK", "CW_HCYK.PZK", "CW_HCYG.PZK",
                                                   "CW_HCTG.PZK"};
    return names;
}

// Every file of the chapter: the pages, then the overlays.
std::vector<std::string> all_files() {
    std::vector<std::string> all = page_names();
    all.insert(all.end(), overlay_names().begin(), overlay_names().end());
    return all;
}

// Every file against its approved copy.
void expect_files(const InFolder& dir) {
    for (const std::string& name : all_files())
        EXPECT_TRUE(report_test::matches_golden(dir, "tests/engines/report/chapters/waves/golden", name));
}

}  // namespace

TEST(HatTemplates, EveryFileAsLaidOutAndTheSameOnASecondRun) {
    InFolder dir;
    Report rp;
    make_pfm_hat(rp);
    ASSERT_EQ(all_files().size(), 25u);
    expect_files(dir);
    std::vector<std::string> first;
    for (const std::string& name : all_files()) first.push_back(dir.get(name));
    make_pfm_hat(rp);
    size_t i = 0;
    for (const std::string& name : all_files()) EXPECT_EQ(dir.get(name), first[i++]) << name;
}

// The breaking-wave page of the fishing-port standard declares more lines
// than it holds; the table rows end with their repeated border line.
TEST(HatTemplates, DeclaredCountsAndRepeatedBorders) {
    InFolder dir;
    Report rp;
    make_pfm_hat(rp);
    const auto hsyg = read_cp932_lines(dir.file("CW_HSYG.PFM"));
    ASSERT_GE(hsyg.size(), 2u);
    EXPECT_EQ(hsyg[1], "21");
    EXPECT_EQ(hsyg.size() - 2, 17u);
    for (const char* name : {"CW_HHGM2.PFM", "CW_HHGM3.PFM"}) {
        const auto t = read_cp932_lines(dir.file(name));
        ASSERT_GE(t.size(), 2u) << name;
        EXPECT_EQ(t[t.size() - 1], t[t.size() - 2]) << name;
    }
}

// Every superscript and subscript is closed before the next one opens and
// before the line ends (the trough page's design height was not).
TEST(HatTemplates, EveryInlineCodeIsClosed) {
    InFolder dir;
    Report rp;
    make_pfm_hat(rp);
    for (const std::string& name : all_files()) {
        for (const std::string& l : read_cp932_lines(dir.file(name))) {
            bool open = false;
            for (size_t i = 0; i + 1 < l.size(); ++i) {
                if (l[i] != '$') continue;
                const char k = l[i + 1];
                if (k == 'U' || k == 'S') {
                    EXPECT_FALSE(open) << name << ": " << l;
                    open = true;
                } else if (k == 'Z') {
                    EXPECT_TRUE(open) << name << ": " << l;
                    open = false;
                }
            }
            EXPECT_FALSE(open) << name << ": " << l;
        }
    }
}
