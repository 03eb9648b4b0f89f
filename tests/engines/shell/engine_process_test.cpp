// The engine programs as processes: exit codes, the fatal stop's message and
// what it leaves on disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace {

using tqr::test::ProgramFolder;

TEST(EngineProcess, EachEngineInAnEmptyFolderEndsCleanly) {
    // Without its inputs an engine either has nothing to do (exit 0) or
    // stops with its own message (exit 1): never a crash or another code.
    for (const char* name : {"tqrchk", "tqrcal", "tqrprn", "tqrrlt"}) {
        ProgramFolder folder;
        folder.add_program(name);
        auto r = folder.run(name);
        EXPECT_TRUE(r.exit_code == 0 || r.exit_code == 1) << name << ": " << r.exit_code;
        if (r.exit_code == 1) {
            EXPECT_EQ(r.err.rfind("error\n", 0), 0u) << name << ": " << r.err;
        }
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

// An engine writes its outputs beside their names and gives them the names
// when its run step has ended: a stop leaves the previous run's file as it
// was and no work file behind.
TEST(EngineProcess, AStopLeavesThePreviousOutputAndAnEndReplacesIt) {
    ProgramFolder folder;
    std::filesystem::copy_file(SHELL_PROBE, folder.file("shell_probe"));
    tqr::test::write_bytes(folder.file("partial.txt"), "old\r\n");
    auto stopped = folder.run("shell_probe", {"staged-stop"});
    EXPECT_EQ(stopped.exit_code, 1) << stopped.err;
    EXPECT_EQ(stopped.err, "error\nstopped\n");
    EXPECT_EQ(tqr::test::read_bytes(folder.file("partial.txt")), "old\r\n");
    auto ended = folder.run("shell_probe", {"staged-end"});
    EXPECT_EQ(ended.exit_code, 0) << ended.err;
    EXPECT_EQ(tqr::test::read_bytes(folder.file("partial.txt")), "new line\r\n");
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        EXPECT_NE(e.path().filename().string().rfind(".~", 0), 0u) << e.path();
}

// A stop in the middle of the work closes the streams it still holds (an
// output being written, an input being read): with the leak check of the
// sanitizer build on, as its default has it, the stop is still exit code 1
// with the engine's message alone. The probe stops with its staged output
// open; the summary engine stops in its result-case file, open for reading.
TEST(EngineProcess, AStopLeavesNoStreamOpenBehindIt) {
    const char* given = std::getenv("ASAN_OPTIONS");
    const std::string saved = given ? given : "";
    ::setenv("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0", 1);
    ProgramFolder folder;
    std::filesystem::copy_file(SHELL_PROBE, folder.file("shell_probe"));
    folder.add_program("tqrrlt");
    const auto probe = folder.run("shell_probe", {"staged-stop"});
    tqr::test::write_bytes(folder.file("CW_KEKKA.DAT"), "x\r\n");
    const auto summary = folder.run("tqrrlt");
    if (given) {
        ::setenv("ASAN_OPTIONS", saved.c_str(), 1);
    } else {
        ::unsetenv("ASAN_OPTIONS");
    }
    EXPECT_EQ(probe.exit_code, 1);
    EXPECT_EQ(probe.err, "error\nstopped\n");
    EXPECT_EQ(summary.exit_code, 1);
    EXPECT_EQ(summary.err.rfind("error\n", 0), 0u) << summary.err;
    EXPECT_EQ(summary.err.find("Sanitizer"), std::string::npos) << summary.err;
}

TEST(EngineProcess, UnclosedQuoteIsFatal) {
    ProgramFolder folder;
    std::filesystem::copy_file(SHELL_PROBE, folder.file("shell_probe"));
    auto r = folder.run("shell_probe", {"quote"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, tqr::test::u8s(u8"error\n対応する ' がない !!!\n"));
}

}  // namespace
