// The sheet-pile chapter of the ground method on whole calculation runs:
// CSTYPE (C-type ground, kc from the mean N value) and STYPE (S-type
// ground, ks from the rate of increase of N).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/chapter_harness.h"
#include "test_support.h"

namespace {

using report_test::PzkCommand;
using report_test::PzkFile;
using report_test::SampleRun;
using tqr::test::u8s;
using Lines = std::vector<std::string>;

bool has(const Lines& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// The value line `key` after the first placing of a template.
std::string value_after(const Lines& doc, const std::string& pfm, const char* key) {
    const auto at = std::find(doc.begin(), doc.end(), "$0  " + pfm);
    for (auto i = at; i != doc.end() && i + 1 != doc.end(); ++i) {
        if ((i + 1)->rfind(key, 0) == 0) return *(i + 1);
        if (i != at && (*(i + 1))[0] == '$') break;
    }
    return "";
}

// The number after the key of a value line.
double number_of(const std::string& line) { return line.size() > 4 ? std::atof(line.c_str() + 4) : 0.0; }

const PzkCommand* point_text(const PzkFile& f) {
    for (const PzkCommand& c : f.cmds)
        if (c.kind == 'K' && !c.text.empty() && c.text[0] == '(') return &c;
    return nullptr;
}

struct Chart {
    const char* sample;
    const char8_t* heading;
    const char* figure;
    double xmin, sx_min, ymin;
    double xmax, sx_max, ymax;
};

void check_chapter(const SampleRun& run, const Chart& ch) {
    SCOPED_TRACE(ch.sample);
    const Lines names = report_test::pdt_names(run.folder().path());
    ASSERT_TRUE(has(names, "CW_07CYN.PDT"));
    ASSERT_TRUE(has(names, "CW_08HAN.PDT"));
    const Lines doc = report_test::read_lines(run.file("CW_07CYN.PDT"));
    ASSERT_FALSE(doc.empty());
    EXPECT_EQ(doc[0], u8s(u8"矢板の算出"));
    EXPECT_TRUE(has(doc, u8s(ch.heading)));
    EXPECT_TRUE(has(doc, std::string("$0                  ") + ch.figure));
    EXPECT_EQ(doc.back(), "$E");
    // The design point, where its two lines meet, stands where the printed N
    // (or rate) and coefficient lie on the chart: x = x0 + log(P / xmin)
    // (3000 - x0) / log(xmax / xmin), y = 2700 - log(k / ymin) 2500 /
    // log(ymax / ymin), within the rounding of the printed values (half a
    // unit of their last digit).
    const double P = number_of(value_after(doc, "KHKSKC2.PFM", "02  "));
    const double k = number_of(value_after(doc, "KHKSKC2.PFM", "04  "));
    ASSERT_GT(P, 0.0);
    ASSERT_GT(k, 0.0);
    const PzkFile f = report_test::parse_pzk(run.file(ch.figure));
    const PzkCommand* pt = point_text(f);
    ASSERT_NE(pt, nullptr);
    const auto sheet_x = [&](double v) {
        return ch.sx_min + std::log10(v / ch.xmin) * (ch.sx_max - ch.sx_min) / std::log10(ch.xmax / ch.xmin);
    };
    const auto sheet_y = [&](double v) { return 2700.0 - std::log10(v / ch.ymin) * 2500.0 / std::log10(ch.ymax / ch.ymin); };
    const auto lines = f.of_kind('L');
    ASSERT_GE(lines.size(), 2u);
    const PzkCommand& up = lines[lines.size() - 2];
    const PzkCommand& across = lines.back();
    EXPECT_EQ(up.v[2], across.v[2]);
    EXPECT_EQ(up.v[3], across.v[3]);
    EXPECT_GE(up.v[2], std::floor(sheet_x(P - 0.05)) - 1);
    EXPECT_LE(up.v[2], sheet_x(P + 0.05) + 1);
    EXPECT_LE(up.v[3], sheet_y(k - 0.05) + 1);
    EXPECT_GE(up.v[3], std::floor(sheet_y(k + 0.05)) - 1);
    // The grid crosses the point, so its values stand above the chart's top
    // edge (200 - 15), centred over it: half their width (30 a byte) before.
    const double half = static_cast<double>(pt->text.size()) * 30.0 / 2.0;
    EXPECT_EQ(pt->v[1], 185);
    EXPECT_NEAR(pt->v[0] + half, up.v[2], 1.5);
    // The per-case documents carry the method's pages; the embedment summary follows.
    const Lines han = report_test::read_lines(run.file("CW_08HAN.PDT"));
    for (const char* page : {"$0  WS_KOKN2.PFM", "$0  WS_KOKN4.PFM", "$0  WS_KOKN6.PFM", "$0  WS_KOKN8.PFM",
                             "$0  Y_HENI21.PFM    HENI_Z.PZK", "$0  KOKNLN1.PFM", "$0  CW_YORK02.PFM"}) {
        EXPECT_TRUE(has(han, page)) << page;
    }
    EXPECT_EQ(han.back(), "$E");
    // One document per case from 08, the summary numbered after them.
    const long cases = std::count_if(names.begin(), names.end(),
                                     [](const std::string& n) { return n.size() == 12 && n.substr(5) == "HAN.PDT"; });
    char nir[40];  // room for any long, so the name is never cut
    std::snprintf(nir, sizeof nir, "CW_%02ldNIR.PDT", cases + 8);
    EXPECT_TRUE(has(names, nir)) << nir;
    // Only this method's templates: none of Chang's method, the load table of both.
    for (const char* absent : {"WS_CYAN01.PFM", "WS_CYNL2.PFM", "Y_HENI11.PFM", "Y_HENI31.PFM"})
        EXPECT_FALSE(tqr::test::exists(run.file(absent))) << absent;
    for (const char* present : {"HENKEI1.PFM", "HENKEI2.PFM", "HENKEI3.PFM", "KHKSKC2.PFM", "CW_YORK02.PFM"})
        EXPECT_TRUE(tqr::test::exists(run.file(present))) << present;
}

TEST(KoknSamples, CTypeGroundShowsTheKcChart) {
    SampleRun run("CSTYPE.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    check_chapter(run, {"CSTYPE", u8"$M1 横抵抗定数の算出(kc)", "WS_KC000.PZK", 0.5, 300.0,
                        100.0, 100.0, 3000.0, 20000.0});
}

TEST(KoknSamples, STypeGroundShowsTheKsChart) {
    SampleRun run("STYPE.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    check_chapter(run, {"STYPE", u8"$M1 横抵抗定数の算出(ks)", "WS_KS000.PZK", 0.3, 500.0,
                        100.0, 100.0, 3000.0, 30000.0});
}

}  // namespace
