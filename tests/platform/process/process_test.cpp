// Programs of the program folder: found by bare name without regard to
// case, ".EXE" names found without the ending, started and waited for.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "test_support.h"
#include "tqr_process.h"

namespace {

namespace process = tqr::process;

TEST(FindProgram, ByBareNameWithoutRegardToCase) {
    tqr::test::TempFolder dir;
    tqr::test::write_bytes(dir.file("DXF_PLT"), "#!/bin/sh\n");
    std::filesystem::permissions(dir.file("DXF_PLT"), std::filesystem::perms::owner_all);
    tqr::test::write_bytes(dir.file("notes.txt"), "");
    struct {
        const char* name;
        bool found;
    } cases[] = {
        {"DXF_PLT.EXE", true}, {"dxf_plt", true}, {"Dxf_Plt.exe", true},
        {"notes.txt", false},  // not executable
        {"../DXF_PLT", false}, // never a path
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!process::find_program(dir.path(), c.name).empty(), c.found) << c.name;
    }
}

TEST(RunProgram, ReportsExitCodesAndMissingPrograms) {
    tqr::test::TempFolder dir;
    std::string here = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    auto ok = process::run_program("SHELL_PROBE.EXE");
    auto stop = process::run_program("shell_probe", {"stop"});
    auto missing = process::run_program("NO_SUCH.EXE");
    std::filesystem::current_path(here);
    EXPECT_TRUE(ok.started);
    EXPECT_EQ(ok.exit_code, 0);
    EXPECT_EQ(stop.exit_code, 1);
    EXPECT_TRUE(tqr::test::exists(dir.file("partial.txt")));  // ran in the current folder
    EXPECT_FALSE(missing.started);
    EXPECT_NE(missing.error.find("NO_SUCH.EXE"), std::string::npos);
}


// A program that is there but cannot run is told apart from one that is
// missing, and a signal is reported as such.
TEST(RunProgram, TellsWhyAProgramDidNotRunOrHowItEnded) {
    tqr::test::TempFolder dir;
    tqr::test::write_bytes(dir.file("plain"), "#!/bin/sh\nexit 0\n");  // no execute permission
    std::filesystem::create_directory(dir.file("folder"));
    tqr::test::write_bytes(dir.file("killed"), "#!/bin/sh\nkill -KILL $$\n");
    std::filesystem::permissions(dir.file("killed"), std::filesystem::perms::owner_all);
    EXPECT_TRUE(process::find_program(dir.path(), "folder").empty());
    const auto plain = process::run_program_in(dir.path(), "PLAIN.EXE");
    const auto folder = process::run_program_in(dir.path(), "folder");
    const auto missing = process::run_program_in(dir.path(), "none");
    const auto killed = process::run_program_in(dir.path(), "killed");
    EXPECT_EQ(plain.failure, process::StartFailure::not_executable);
    EXPECT_EQ(folder.failure, process::StartFailure::not_executable);
    EXPECT_EQ(missing.failure, process::StartFailure::not_found);
    EXPECT_TRUE(killed.started);
    EXPECT_EQ(killed.exit_code, -1);
    EXPECT_EQ(killed.signal, SIGKILL);
}

}  // namespace
