// A calculation that stops part way leaves the results of the previous run
// as they were: the engine writes its outputs beside their names and gives
// them the names only when the whole run has ended. A batch user who runs
// tqrcal by itself in a folder of earlier results never finds new embedment
// files cut short beside the old pile results.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "calc_input_util.h"
#include "loads_util.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> folder_files(const tqr::test::ProgramFolder& pf) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(pf.path())) {
        if (!e.is_regular_file()) continue;
        files[e.path().filename().string()] = tqr::test::read_bytes(e.path().string());
    }
    return files;
}

void sample_results(tqr::test::ProgramFolder& pf) {
    pf.add_program("tqrcal");
    pf.add_all_data();
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(loads_test::sample("SAMPLE.pxn")));
    const auto first = pf.run("tqrcal");
    ASSERT_EQ(first.exit_code, 0) << first.err;
}

TEST(TqrcalRunOutputs, AStopLeavesThePreviousResultsByteForByte) {
    tqr::test::ProgramFolder pf;
    sample_results(pf);
    // The front pile's splash zone eats 60 mm of a 20.5 mm wall in the
    // service life: the pipe is corroded through and the run stops in the
    // middle of the pile analysis, after the first result files were begun.
    Project_input d = loads_test::sample("SAMPLE.pxn");
    d.Fsk_data[0].Fsk_rate[0] = 1.2;
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
    const auto before = folder_files(pf);
    ASSERT_TRUE(before.count("kuihan.sik") && before.count("K_NEIRE.SIK") && before.count("cwall.sik"));

    const auto stopped = pf.run("tqrcal");
    ASSERT_EQ(stopped.exit_code, 1) << stopped.err;
    EXPECT_EQ(stopped.err.rfind("error\n", 0), 0u) << stopped.err;
    const auto after = folder_files(pf);
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before) {
        ASSERT_TRUE(after.count(name)) << name << " is gone";
        EXPECT_EQ(after.at(name), bytes) << name << " changed";
    }
    for (const auto& [name, bytes] : after) EXPECT_TRUE(before.count(name)) << name << " was left by the stop";
}

TEST(TqrcalRunOutputs, AWholeRunReplacesEveryResultAndLeavesNoWorkFile) {
    tqr::test::ProgramFolder pf;
    sample_results(pf);
    tqr::test::write_bytes(pf.file("kuihan.sik"), "old");
    const auto again = pf.run("tqrcal");
    ASSERT_EQ(again.exit_code, 0) << again.err;
    EXPECT_NE(tqr::test::read_bytes(pf.file("kuihan.sik")), "old");
    for (const auto& e : fs::directory_iterator(pf.path()))
        EXPECT_NE(e.path().filename().string().rfind(".~new.", 0), 0u) << e.path();
}

}  // namespace
