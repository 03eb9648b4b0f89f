// The engine programs as processes: exit codes, the fatal stop's message and
// what it leaves on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace {

using tqr::test::ProgramFolder;

TEST(EngineProcess, EachEngineInAnEmptyFolderExitsZero) {
    // The check list, the report generator and the summary read the run
    // header first: they have their own tests.
    for (const char* name : {"tqrcal"}) {
        ProgramFolder folder;
        folder.add_program(name);
        auto r = folder.run(name);
        EXPECT_EQ(r.exit_code, 0) << name << ": " << r.err;
    }
}

TEST(EngineProcess, FatalStopExitsOneAndKeepsWrittenBytes) {
    ProgramFolder folder;
    std::filesystem::copy_file(SHELL_PROBE, folder.file("shell_probe"));
    auto r = folder.run("shell_probe", {"stop"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, tqr::test::u8s(u8"error\n報告書作成用ファイル(CAL_DATA)が見つかりません。\n"));
    EXPECT_EQ(tqr::test::read_bytes(folder.file("partial.txt")), "first line\r\n");
}

TEST(EngineProcess, UnclosedQuoteIsFatal) {
    ProgramFolder folder;
    std::filesystem::copy_file(SHELL_PROBE, folder.file("shell_probe"));
    auto r = folder.run("shell_probe", {"quote"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, tqr::test::u8s(u8"error\n対応する ' がない !!!\n"));
}

}  // namespace
