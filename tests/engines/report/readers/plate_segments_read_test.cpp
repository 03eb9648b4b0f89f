// The report's reader of "cwall.sik" takes the curtain-plate segments of a
// wave case with its face segments: the sample's main result file, as a
// whole tqrcal run writes it, read back case by case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../calc/calc_input_util.h"
#include "File_io.h"
#include "Frontend_hooks.h"
#include "kernel/report_test_util.h"
#include "report.h"
#include "test_support.h"

namespace {

std::vector<double> numbers(const std::string& line) {
    std::vector<double> out;
    const char* p = line.c_str();
    char* end = nullptr;
    for (double v = std::strtod(p, &end); end != p; v = std::strtod(p, &end)) {
        out.push_back(v);
        p = end;
    }
    return out;
}

TEST(PlateSegmentsRead, EveryWaveCaseHoldsFaceAndPlateSegments) {
    Project prj;
    Silent_hooks ui;
    const std::string doc = tqr::test::document_path("tests/fixtures/documents/overloaded_two_rows.pxn");
    ASSERT_TRUE(File_io::ReadDocument(prj, doc, ui));
    tqr::test::ProgramFolder pf;
    pf.add_program("tqrcal");
    pf.add_all_data();
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(prj.inp));
    auto res = pf.run("tqrcal");
    ASSERT_EQ(res.exit_code, 0) << res.err;
    const std::string cwall = tqr::test::read_bytes(pf.file("cwall.sik"));

    report_test::InFolder dir;
    dir.put("cwall.sik", cwall);
    Report rp;
    read_cwall_sik(rp);
    ASSERT_EQ(rp.kozo.n_ha, 9);  // six crests and troughs, then the three crests with the uplift

    const auto lines = calc_test::split_lines(cwall);
    for (int c = 0; c < rp.kozo.n_ha; ++c) {
        SCOPED_TRACE("case " + std::to_string(c));
        std::size_t at = 0;
        while (at < lines.size() && lines[at] != "$ケース番号  " + std::to_string(c)) ++at;
        ASSERT_LT(at + 1, lines.size());
        const int n = std::atoi(lines[at + 1].c_str());
        const Hp& hp = rp.hp[c];
        ASSERT_EQ(hp.n, n);
        int on_plate = 0;
        for (int s = 0; s < n; ++s) {
            const std::vector<double> v = numbers(lines[at + 2 + s]);
            ASSERT_EQ(v.size(), 4u);
            EXPECT_DOUBLE_EQ(hp.y[2 * s], v[0]);
            EXPECT_DOUBLE_EQ(hp.p[2 * s], v[1]);
            EXPECT_DOUBLE_EQ(hp.y[2 * s + 1], v[2]);
            EXPECT_DOUBLE_EQ(hp.p[2 * s + 1], v[3]);
            if (v[2] < 3.0) ++on_plate;  // below the superstructure bottom
        }
        // The plate down to -5.0 and the entry after it down to the ground.
        EXPECT_GE(on_plate, 2);
        EXPECT_DOUBLE_EQ(hp.y[2 * n - 1], -12.0);
    }
}

}  // namespace
