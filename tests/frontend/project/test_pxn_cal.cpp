// pxn_cal DOCUMENT OUTPUT, run from a temporary program folder.
#include <gtest/gtest.h>

#include "test_support.h"

using tqr::test::ProgramFolder;
using tqr::test::read_bytes;
using tqr::test::u8s;

namespace {
const std::string sample = std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn";

// The document without its load-case names, which a document does not
// carry back (the screen names the cases; the engines do not read them).
// Every case of the sample has no load rows, so each line after the count
// is a case line.
std::string without_case_names(const std::string& doc) {
    const std::string heading = "$等変分布荷重\r\n";
    size_t at = doc.find(heading);
    std::string out = doc.substr(0, at + heading.size());
    at += heading.size();
    at = doc.find("\r\n", at) + 2;  // the count line
    out += doc.substr(out.size(), at - out.size());
    while (at < doc.size()) {
        const size_t end = doc.find("\r\n", at);
        out += doc.substr(at, 16) + "\r\n";
        at = end + 2;
    }
    return out;
}
}  // namespace

TEST(PxnCal, WritesTheCalculationInputOfTheDocument) {
    ProgramFolder folder;
    folder.add_program("pxn_cal");
    folder.add_data("SYSVER.DAT");
    const auto run = folder.run("pxn_cal", {sample, "DMV_WIN.CAL"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // The sample was written with the installed version: the same bytes.
    EXPECT_EQ(read_bytes(folder.file("DMV_WIN.CAL")), without_case_names(read_bytes(sample)));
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
