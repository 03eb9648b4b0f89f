// tqrcal on damaged copies of each file it reads: the calculation input, the
// two steel catalogues and the two ground tables. Every run must end with
// exit 0 and result files without NaN or inf, or with exit 1 and a message;
// never a signal, a sanitizer report or a hang. The mutants are fixed by the
// seed, so a failure repeats.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "calc_input_util.h"
#include "loads_util.h"
#include "mutator.h"

namespace {

namespace fs = std::filesystem;

// Every result file the run left must hold finite numbers only. The input
// and the installed files are not results.
std::string finite_results(const tqr::test::ProgramFolder& pf) {
    for (const auto& e : fs::directory_iterator(pf.path())) {
        if (!e.is_regular_file()) continue;
        const std::string name = e.path().filename().string();
        std::string ext = e.path().extension().string();
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext != ".sik" && ext != ".dat" && ext != ".csv") continue;
        if (name == "JIJYU.DAT" || name == "GSNPLT.DAT") continue;
        if (tqr::test::has_non_finite(tqr::test::read_bytes(e.path().string()))) {
            return name + " holds a non-finite number";
        }
    }
    return "";
}

std::string listed(const std::vector<std::string>& failures) {
    std::string s;
    for (std::size_t i = 0; i < failures.size() && i < 20; ++i) s += failures[i] + "\n";
    return s;
}

// The mutants of one reader are run in slices of SLICE, each its own test,
// so that the slices run side by side and each stays short.
constexpr std::size_t SLICE = 25;

// Runs tqrcal on slice k of `total` mutants of `file`, the other files as given.
tqr::test::MutationTally mutate_input(const Project_input& d, const std::string& file, const std::string& good,
                                      std::size_t total, std::size_t k) {
    tqr::test::ProgramFolder pf;
    pf.add_program("tqrcal");
    pf.add_all_data();
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
    const auto all = tqr::test::mutate(good, total, 1);
    const std::size_t from = std::min(all.size(), k * SLICE);
    const std::vector<tqr::test::Mutant> part(all.begin() + from, all.begin() + std::min(all.size(), from + SLICE));
    return tqr::test::run_mutants(pf, "tqrcal", {}, file, part, finite_results);
}

void expect_clean(const std::string& reader, const tqr::test::MutationTally& t) {
    std::cout << tqr::test::tally_line(reader, t) << "\n";
    EXPECT_TRUE(t.failures.empty()) << listed(t.failures);
    EXPECT_EQ(t.runs, t.clean_errors + t.exit0) << reader;
}

std::string installed(const char* name) { return tqr::test::read_bytes(std::string(TQR_SOURCE_DIR) + "/data/" + name); }

// A free-standing wall analysed by the C-type (3) or S-type (4) ground
// method, which reads its ground table.
Project_input ground_method(int method) {
    Project_input d = loads_test::sample("SAMPLE.pxn");
    d.Struct_type = 1;
    d.Pile_rows = 1;
    d.Calc_method = static_cast<int16_t>(method);
    d.Design_method = 0;
    d.Cs_method = 0;
    d.Cs_value1 = 3000.0;
    return d;
}

class CalInput : public testing::TestWithParam<std::size_t> {};
TEST_P(CalInput, TqrcalOnTheCalculationInput) {
    const Project_input d = loads_test::sample("SAMPLE.pxn");
    expect_clean("tqrcal DMV_WIN.CAL slice " + std::to_string(GetParam()),
                 mutate_input(d, "DMV_WIN.CAL", calc_test::cal_bytes(d), 300, GetParam()));
}
INSTANTIATE_TEST_SUITE_P(ReaderMutation, CalInput, testing::Range<std::size_t>(0, 12));

class Catalogue : public testing::TestWithParam<std::size_t> {};
TEST_P(Catalogue, TqrcalOnThePipeCatalogue) {
    expect_clean("tqrcal Kt_s_jpn.kui slice " + std::to_string(GetParam()),
                 mutate_input(loads_test::sample("SAMPLE.pxn"), "Kt_s_jpn.kui", installed("Kt_s_jpn.kui"), 200,
                              GetParam()));
}
TEST_P(Catalogue, TqrcalOnTheHSectionCatalogue) {
    expect_clean("tqrcal Hk_s_jpn.kui slice " + std::to_string(GetParam()),
                 mutate_input(loads_test::sample("HSECTION.pxn"), "Hk_s_jpn.kui", installed("Hk_s_jpn.kui"), 200,
                              GetParam()));
}
TEST_P(Catalogue, TqrcalOnTheCTypeGroundTable) {
    expect_clean("tqrcal CGATA.MST slice " + std::to_string(GetParam()),
                 mutate_input(ground_method(3), "CGATA.MST", installed("CGATA.MST"), 200, GetParam()));
}
TEST_P(Catalogue, TqrcalOnTheSTypeGroundTable) {
    expect_clean("tqrcal SGATA.MST slice " + std::to_string(GetParam()),
                 mutate_input(ground_method(4), "SGATA.MST", installed("SGATA.MST"), 200, GetParam()));
}
INSTANTIATE_TEST_SUITE_P(ReaderMutation, Catalogue, testing::Range<std::size_t>(0, 8));

}  // namespace
