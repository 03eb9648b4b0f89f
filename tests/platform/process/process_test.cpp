// Programs of the program folder: found by bare name without regard to
// case, ".EXE" names found without the ending, started and waited for.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include <unistd.h>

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

TEST(CheckProgram, TellsAMissingProgramFromOneThatCannotRun) {
    tqr::test::TempFolder dir;
    tqr::test::write_bytes(dir.file("tqrcal"), "#!/bin/sh\n");
    std::filesystem::permissions(dir.file("tqrcal"), std::filesystem::perms::owner_all);
    tqr::test::write_bytes(dir.file("tqrprn"), "#!/bin/sh\n");  // no execute permission
    std::filesystem::create_directory(dir.file("tqrrlt"));
    const struct {
        const char* name;
        process::StartFailure state;
    } cases[] = {
        {"TQRCAL.EXE", process::StartFailure::none},
        {"tqrprn.exe", process::StartFailure::not_executable},
        {"tqrrlt", process::StartFailure::not_executable},
        {"tqrchk", process::StartFailure::not_found},
    };
    for (const auto& c : cases) EXPECT_EQ(process::check_program(dir.path(), c.name), c.state) << c.name;
}

// A program still running at its limit is killed, and what it wrote before
// is kept; a program that ends in time is not touched by the limit, even
// when a child it left behind keeps its stderr open.
TEST(RunProgram, TimeLimitKillsAHungProgramOnly) {
    tqr::test::TempFolder dir;
    auto program = [&](const std::string& name, const std::string& body) {
        tqr::test::write_bytes(dir.file(name), "#!/bin/sh\n" + body);
        std::filesystem::permissions(dir.file(name), std::filesystem::perms::owner_all);
    };
    program("hung", "echo started >&2\nexec sleep 600\n");
    program("leaves_child", "sleep 600 &\necho $! > child.pid\necho done >&2\nexit 3\n");

    const auto hung = process::run_program_in(dir.path(), "hung", {}, true, 1);
    EXPECT_TRUE(hung.started);
    EXPECT_TRUE(hung.timed_out);
    EXPECT_EQ(hung.exit_code, -1);
    EXPECT_EQ(hung.signal, SIGKILL);
    EXPECT_EQ(hung.err_output, "started\n");

    std::string here = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const auto quick = process::run_program_in(".", "leaves_child", {}, true, 600);
    std::filesystem::current_path(here);
    const std::string child = tqr::test::read_bytes(dir.file("child.pid"));
    if (!child.empty()) ::kill(std::stoi(child), SIGKILL);
    EXPECT_FALSE(quick.timed_out);
    EXPECT_EQ(quick.exit_code, 3);
    EXPECT_EQ(quick.err_output, "done\n");
}

// Whether process pid has ended (gone, or a zombie waiting for its reaper),
// looked at for up to ten seconds (a loaded machine reaps slowly).
bool ended(int pid) {
    for (int i = 0; i < 100; ++i) {
        const std::string stat = tqr::test::read_bytes("/proc/" + std::to_string(pid) + "/stat");
        const auto close = stat.rfind(')');
        if (stat.empty() || (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'Z')) return true;
        ::usleep(100000);
    }
    return false;
}

// The time limit ends the program's whole process group: a child it
// started dies with it instead of running on. The front end's side: a run
// ended from outside (kill_running_group, called while the program runs)
// ends the group in the same way; without a running program it sends
// nothing.
TEST(RunProgram, TimeLimitAndKillEndTheWholeProcessGroup) {
    tqr::test::TempFolder dir;
    tqr::test::write_bytes(dir.file("spawner"), "#!/bin/sh\nsleep 600 &\necho $! > \"$1\"\nexec sleep 600\n");
    std::filesystem::permissions(dir.file("spawner"), std::filesystem::perms::owner_all);
    auto child_of = [&](const std::string& file) {
        const std::string pid = tqr::test::read_bytes(dir.file(file));
        return pid.empty() ? 0 : std::stoi(pid);
    };

    // Three seconds: on a loaded machine the shell may take more than one to
    // start its child and write its pid, and the limit must fall after that.
    const auto limited = process::run_program_in(dir.path(), "spawner", {dir.file("a.pid")}, false, 3);
    EXPECT_TRUE(limited.timed_out);
    EXPECT_EQ(limited.signal, SIGKILL);
    const int a = child_of("a.pid");
    ASSERT_GT(a, 0);
    EXPECT_TRUE(ended(a));
    if (!ended(a)) ::kill(a, SIGKILL);

    EXPECT_FALSE(process::kill_running_group());
    std::thread killer([&] {
        // The program has started its child by then.
        for (int i = 0; i < 400 && child_of("b.pid") == 0; ++i) ::usleep(50000);
        EXPECT_TRUE(process::kill_running_group());
    });
    const auto killed = process::run_program_in(dir.path(), "spawner", {dir.file("b.pid")});
    killer.join();
    EXPECT_FALSE(killed.timed_out);
    EXPECT_EQ(killed.signal, SIGKILL);
    const int b = child_of("b.pid");
    ASSERT_GT(b, 0);
    EXPECT_TRUE(ended(b));
    if (!ended(b)) ::kill(b, SIGKILL);
    EXPECT_FALSE(process::kill_running_group());
}

}  // namespace
