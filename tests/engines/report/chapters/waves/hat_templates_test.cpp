// The wave pressure chapter's templates byte for byte (CP932): the text
// pages and the resultant table against their approved copies (golden/),
// and the bracket overlays of the formula pages.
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

struct Expected {
    const char* name;
    std::vector<std::string> lines;
};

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

// Overlays: brackets [xl, xr] x [y1, y2] as six lines, curves as arcs
// through start, middle and end; all pen 3.
struct Br {
    int xl, xr, y1, y2;
};
struct Cv {
    int v[6];
};
std::string line(int x1, int y1, int x2, int y2) {
    char b[64];
    std::snprintf(b, sizeof b, "L %4d %4d %4d %4d 0 3", x1, y1, x2, y2);
    return b;
}
Expected overlay(const char* name, const char* size, std::vector<Br> brs, std::vector<Cv> cvs) {
    Expected e{name, {name, size}};
    for (const Br& b : brs) {
        e.lines.push_back(line(b.xl, b.y1, b.xl + 25, b.y1));
        e.lines.push_back(line(b.xl, b.y1, b.xl, b.y2));
        e.lines.push_back(line(b.xl, b.y2, b.xl + 25, b.y2));
        e.lines.push_back(line(b.xr - 25, b.y1, b.xr, b.y1));
        e.lines.push_back(line(b.xr, b.y1, b.xr, b.y2));
        e.lines.push_back(line(b.xr - 25, b.y2, b.xr, b.y2));
    }
    for (const Cv& c : cvs) {
        char b[80];
        std::snprintf(b, sizeof b, "P %4d %4d %4d %4d %4d %4d 3", c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
        e.lines.push_back(b);
    }
    return e;
}

const std::vector<Expected>& overlays() {
    static const std::vector<Expected> o = {
        overlay("CW_HGY00.PZK", "46  42", {{1075, 2025, 1200, 1500}, {625, 1975, 1600, 1900}, {975, 2125, 2000, 2300}},
                {{1200, 1600, 1500, 1750, 1200, 1900}, {1500, 1900, 1200, 1750, 1500, 1600}}),
        overlay("CW_HGY01.PZK", "46  18", {{1075, 2525, 400, 700}, {625, 2725, 800, 1100}, {1175, 2825, 1400, 1700}},
                {{1600, 800, 2000, 950, 1600, 1100}, {2000, 1100, 1600, 950, 2000, 800}}),
        overlay("CW_HCYK.PZK", "46  47", {},
                {{1200, 500, 1500, 650, 1200, 800},
                 {1800, 800, 1500, 650, 1800, 500},
                 {750, 1100, 1050, 1250, 750, 1400},
                 {1250, 1400, 950, 1250, 1250, 1100},
                 {1150, 1500, 1450, 1650, 1150, 1800},
                 {1650, 1800, 1350, 1650, 1650, 1500},
                 {1500, 3200, 1800, 3350, 1500, 3500},
                 {2300, 3500, 2000, 3350, 2300, 3200},
                 {750, 4000, 1050, 4150, 750, 4300},
                 {1550, 4300, 1250, 4150, 1550, 4000},
                 {1650, 4400, 1950, 4550, 1650, 4700},
                 {2750, 4700, 2450, 4550, 2750, 4400}}),
        // As the port one, the first pair 50 to the left, the last six 200 higher.
        overlay("CW_HCYG.PZK", "46  45", {},
                {{1150, 500, 1450, 650, 1150, 800},
                 {1750, 800, 1450, 650, 1750, 500},
                 {750, 1100, 1050, 1250, 750, 1400},
                 {1250, 1400, 950, 1250, 1250, 1100},
                 {1150, 1500, 1450, 1650, 1150, 1800},
                 {1650, 1800, 1350, 1650, 1650, 1500},
                 {1500, 3000, 1800, 3150, 1500, 3300},
                 {2300, 3300, 2000, 3150, 2300, 3000},
                 {750, 3800, 1050, 3950, 750, 4100},
                 {1550, 4100, 1250, 3950, 1550, 3800},
                 {1650, 4200, 1950, 4350, 1650, 4500},
                 {2750, 4500, 2450, 4350, 2750, 4200}}),
        overlay("CW_HCTG.PZK", "46  37", {},
                {{800, 700, 1100, 850, 800, 1000},
                 {1300, 1000, 1000, 850, 1300, 700},
                 {1200, 1100, 1500, 1250, 1200, 1400},
                 {1700, 1400, 1400, 1250, 1700, 1100},
                 {1550, 2500, 1850, 2650, 1550, 2800},
                 {2350, 2800, 2050, 2650, 2350, 2500},
                 {800, 3300, 1100, 3450, 800, 3600},
                 {1600, 3600, 1300, 3450, 1600, 3300}}),
    };
    return o;
}

// Every file of the chapter: the pages, then the overlays.
std::vector<std::string> all_files() {
    std::vector<std::string> all = page_names();
    for (const Expected& e : overlays()) all.push_back(e.name);
    return all;
}

// The pages against their approved copies, the overlays against their brackets and curves.
void expect_files(const InFolder& dir) {
    for (const std::string& name : page_names())
        EXPECT_TRUE(report_test::matches_golden(dir, "tests/engines/report/chapters/waves/golden", name));
    for (const Expected& e : overlays()) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(read_cp932_lines(dir.file(e.name)), e.lines);
    }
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
