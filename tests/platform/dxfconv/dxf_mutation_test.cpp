// Damaged inputs of the DXF converter: the plot file and the parameter file,
// each mutated with a fixed seed. Every run must write a whole drawing with
// finite numbers or stop with a message, never crash, hang or trip a
// sanitizer.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "mutator.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using tqr::test::ProgramFolder;

const char* kParam = "GSNPLT.PLT\r\nGSNPLT.DXF\r\n0.0\r\n0.0\r\n";
const char* kEof = "  0\r\nEOF\r\n";

std::string good_plot() { return tqr::test::read_bytes(std::string(TQR_FIXTURES) + "/GSNPLT.PLT"); }

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// After exit 0: a drawing stands in the folder, whole and finite. A damaged
// parameter file may name the drawing differently, so every file that is
// not an input, the program or the run's lock is a drawing.
std::string whole_finite_drawing(const ProgramFolder& pf) {
    int drawings = 0;
    for (const auto& e : fs::directory_iterator(pf.path())) {
        const std::string name = e.path().filename().string();
        if (name == "DXF_PLT" || name == "DXF_CONV.TMP" || name == "GSNPLT.PLT" || name == "TQR_RUN.LCK" ||
            !e.is_regular_file())
            continue;
        const std::string dxf = tqr::test::read_bytes(e.path().string());
        if (tqr::test::has_non_finite(dxf)) return "non-finite number in " + name;
        if (!ends_with(dxf, kEof)) return name + " does not end with EOF";
        ++drawings;
    }
    return drawings == 1 ? "" : "exit 0 with " + std::to_string(drawings) + " drawings";
}

void convert_mutants(const std::string& file, const std::string& good, std::size_t count, std::uint32_t seed) {
    ProgramFolder folder;
    folder.add_program("DXF_PLT");
    tqr::test::write_bytes(folder.file("DXF_CONV.TMP"), kParam);
    tqr::test::write_bytes(folder.file("GSNPLT.PLT"), good_plot());
    // The good run first, so that a mutant's fault is the mutant's.
    const auto run = folder.run("DXF_PLT");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_EQ(whole_finite_drawing(folder), "");
    fs::remove(folder.file("GSNPLT.DXF"));

    const auto tally = tqr::test::run_mutants(folder, "DXF_PLT", {}, file, tqr::test::mutate(good, count, seed),
                                              whole_finite_drawing, 30);
    std::cout << tally_line("DXF_PLT on " + file, tally) << "\n";
    for (const auto& f : tally.failures) ADD_FAILURE() << file << " " << f;
}

TEST(DxfMutation, PlotFile) { convert_mutants("GSNPLT.PLT", good_plot(), 100, 31); }
TEST(DxfMutation, PlotFileOtherSeed) { convert_mutants("GSNPLT.PLT", good_plot(), 100, 32); }
TEST(DxfMutation, ParameterFile) { convert_mutants("DXF_CONV.TMP", kParam, 100, 33); }

}  // namespace
