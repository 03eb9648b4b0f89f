// pxn_cal DOCUMENT OUTPUT, run from a temporary program folder.
#include <gtest/gtest.h>

#include "test_support.h"

using tqr::test::ProgramFolder;
using tqr::test::read_bytes;
using tqr::test::u8s;

namespace {
const std::string sample = std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn";

}  // namespace

TEST(PxnCal, WritesTheCalculationInputOfTheDocument) {
    ProgramFolder folder;
    folder.add_program("pxn_cal");
    folder.add_data("SYSVER.DAT");
    const auto run = folder.run("pxn_cal", {sample, "DMV_WIN.CAL"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // The sample was written with the installed version: the same bytes,
    // the case names too (named by the cases, as the reader keeps none).
    EXPECT_EQ(read_bytes(folder.file("DMV_WIN.CAL")), read_bytes(sample));
}

TEST(PxnCal, FailuresExitWithOneAndAMessage) {
    ProgramFolder folder;
    folder.add_program("pxn_cal");
    // No version text in the program folder.
    auto run = folder.run("pxn_cal", {sample, "DMV_WIN.CAL"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("SYSVER.DAT"), std::string::npos) << run.err;

    folder.add_data("SYSVER.DAT");
    run = folder.run("pxn_cal", {folder.file("missing.pxn"), "DMV_WIN.CAL"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(u8s(u8" ﾌｧｲﾙを開けません")), std::string::npos) << run.err;
    EXPECT_FALSE(tqr::test::exists(folder.file("DMV_WIN.CAL")));

    tqr::test::write_bytes(folder.file("short.pxn"), " 10110 \r\n$x\r\n");
    run = folder.run("pxn_cal", {folder.file("short.pxn"), "DMV_WIN.CAL"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(u8s(u8"ﾌｧｲﾙが壊れています")), std::string::npos) << run.err;
    EXPECT_FALSE(tqr::test::exists(folder.file("DMV_WIN.CAL")));

    run = folder.run("pxn_cal", {sample});
    EXPECT_EQ(run.exit_code, 2);
}
