// The calculation run against stand-in engines: which files it deletes and
// writes, the order of the chain, and where it stops.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RunCal.h"
#include "test_support.h"

namespace {

using tqr::test::read_bytes;
using tqr::test::TempFolder;
using tqr::test::u8s;
using tqr::test::write_bytes;

struct RecordingHost : RunCal::RunHost {
    int check_result = 0;
    int save_result = 0;
    std::string doc_name = "SAMPLE.pxn";
    std::vector<std::string> calls;
    void Screen_store_current() override { calls.push_back("store"); }
    int CheckInputs() override { calls.push_back("check"); return check_result; }
    int AskSaveChanges() override { calls.push_back("save?"); return save_result; }
    bool write_ok = true;  // false: the writer refuses the input (and has said why)
    bool WriteCalcInput(const std::string& path) override {
        calls.push_back("write " + path);
        if (!write_ok) return false;
        write_bytes(path, "10110\r\n");
        return true;
    }
    std::string Doc_name() override { return doc_name; }
    void Clear_changed_calc() override { calls.push_back("clear calc"); }
    void Show_progress(const std::string& l) override { calls.push_back("progress " + l); }
    void Set_progress(const std::string& l) override { calls.push_back("label " + l); }
    void Close_progress() override { calls.push_back("close progress"); }
    void Show_error(const std::string& t) override { calls.push_back("error " + t); }
    void Show_warning(const std::string& t) override { calls.push_back("warning " + t); }
    void Show_results() override { calls.push_back("results"); }
    int time_limit = RunCal::kDefaultTimeLimit;
    std::string limit_error;  // a setting that gives no valid limit
    bool Time_limit(int* seconds, std::string* error) override {
        *seconds = time_limit;
        *error = limit_error;
        return limit_error.empty();
    }
};

// A stand-in program: appends its name to run.log and exits with `code`.
void AddProgram(const TempFolder& dir, const std::string& name, int code, const std::string& err = "") {
    std::string script = "#!/bin/sh\necho " + name + " >> run.log\n";
    if (!err.empty()) script += "printf 'error\\n" + err + "\\n' >&2\n";
    script += "exit " + std::to_string(code) + "\n";
    write_bytes(dir.file(name), script);
    std::filesystem::permissions(dir.file(name), std::filesystem::perms::owner_all);
}

class RunCalTest : public ::testing::Test {
protected:
    TempFolder dir;
    RecordingHost host;
    std::string here = std::filesystem::current_path();
    void TearDown() override { std::filesystem::current_path(here); }
    void AddChain(int cal_code = 0, int conv_code = 0) {
        AddProgram(dir, "tqrchk", 0);
        AddProgram(dir, "tqrcal", cal_code, cal_code ? "DMV_WIN.CAL bad" : "");
        AddProgram(dir, "tqrprn", 0);
        AddProgram(dir, "tqrrlt", 0);
        AddProgram(dir, "DXF_PLT", conv_code);
    }
};

TEST_F(RunCalTest, CompleteRunWritesHeaderAndRunsChainInOrder) {
    AddChain();
    // Every output of any design goes, those of the designs this run is
    // not (a limit-state design's tables, a frame's pile files) too.
    const char* const olds[] = {"ZA.pzk",       "B.PZK",      "cwall.sik",     "CW_00CHK.PDT", "x.qqq",
                                "BLANK00.PFM",  "cw_kekka.dat", "GSNPLT.PLT",  "GSNPLT.DXF",   "KJ_MAX.DAT",
                                "CW_HIROU0.CSV", "CW_HIROU1.CSV", "katamo.dat", "KUINKR.DAT",  "ggg.csv",
                                "hhh.csv",      "CHKLIST.TMP"};
    for (const char* old : olds) write_bytes(dir.file(old), "old");
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::Complete);

    for (const char* gone : olds) EXPECT_FALSE(tqr::test::exists(dir.file(gone))) << gone;
    EXPECT_EQ(read_bytes(dir.file("CAL_DATA")), "SAMPLE\r\n");
    std::string td = read_bytes(dir.file("TIMEDATE"));
    ASSERT_EQ(td.size(), 33u);
    EXPECT_EQ(td.substr(20), "TQR_RUN.END\r\n");  // this run's set goes with its mark
    EXPECT_EQ(td[2], '/');
    EXPECT_EQ(td[5], '/');
    EXPECT_EQ(td.substr(8, 2), "\r\n");
    EXPECT_EQ(td[12], ':');
    EXPECT_EQ(read_bytes(dir.file("DXF_CONV.TMP")), "GSNPLT.PLT\r\nGSNPLT.DXF\r\n0.0\r\n0.0\r\n");
    EXPECT_EQ(read_bytes(dir.file("run.log")), "tqrchk\ntqrcal\ntqrprn\ntqrrlt\nDXF_PLT\n");
    // The input is made under its own name and takes its place once the old
    // outputs are gone.
    std::vector<std::string> expected = {"store", "check", "save?", "write DMV_WIN.NEW", "progress 計  算  中",
                                         "clear calc", "label 帳票データ作成中", "close progress", "results"};
    EXPECT_EQ(host.calls, expected);
    EXPECT_EQ(read_bytes(dir.file("DMV_WIN.CAL")), "10110\r\n");
    EXPECT_FALSE(tqr::test::exists(dir.file("DMV_WIN.NEW")));
}

// An input the writer refuses stops the run with the previous run's results
// and their input as they were.
TEST_F(RunCalTest, RefusedInputLeavesThePreviousRunWhole) {
    AddChain();
    write_bytes(dir.file("cwall.sik"), "old");
    write_bytes(dir.file("DMV_WIN.CAL"), "old input");
    host.write_ok = false;
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::SetupFailed);
    EXPECT_EQ(read_bytes(dir.file("cwall.sik")), "old");
    EXPECT_EQ(read_bytes(dir.file("DMV_WIN.CAL")), "old input");
    EXPECT_FALSE(tqr::test::exists(dir.file("run.log")));
}

TEST_F(RunCalTest, FailingEngineStopsChainAndShowsItsMessage) {
    AddChain(1);
    write_bytes(dir.file("CW_01HAT.PDT"), "old");
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::EngineStopped);
    EXPECT_EQ(read_bytes(dir.file("run.log")), "tqrchk\ntqrcal\n");
    EXPECT_FALSE(tqr::test::exists(dir.file("DXF_CONV.TMP")));
    EXPECT_FALSE(tqr::test::exists(dir.file("CW_01HAT.PDT")));
    EXPECT_TRUE(tqr::test::exists(dir.file("CAL_DATA")));
    EXPECT_EQ(host.calls.back(), "error DMV_WIN.CAL bad");
}

TEST_F(RunCalTest, CrashedEngineIsNeverSuccess) {
    AddChain();
    write_bytes(dir.file("tqrprn"), "#!/bin/sh\nkill -SEGV $$\n");
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::EngineStopped);
    EXPECT_FALSE(tqr::test::exists(dir.file("DXF_CONV.TMP")));
}

TEST_F(RunCalTest, InputErrorOrCancelTouchesNothing) {
    AddChain();
    write_bytes(dir.file("cwall.sik"), "old");
    host.check_result = 1;
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::Checked);
    host.check_result = 0;
    host.save_result = 2;
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::Cancelled);
    EXPECT_TRUE(tqr::test::exists(dir.file("cwall.sik")));
    EXPECT_FALSE(tqr::test::exists(dir.file("run.log")));
    EXPECT_FALSE(tqr::test::exists(dir.file("DMV_WIN.CAL")));
}

TEST_F(RunCalTest, ConverterFailureOpensNoResults) {
    AddChain(0, 1);
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::ConverterFailed);
    EXPECT_NE(host.calls.back(), "results");
}

// A folder named like a file of the run (with a file in it) could never be
// replaced: the run stops before anything is deleted or written, naming it,
// so the previous run's outputs stay as they were.
TEST_F(RunCalTest, FolderNamedLikeAnOutputStopsTheRunBeforeAnythingIsDeleted) {
    for (const char* name : {"CW_KEKKA.DAT", "CW_07KUI.PDT", "TIMEDATE"}) {
        AddChain();
        std::filesystem::create_directory(dir.file(name));
        write_bytes(dir.file(name) + "/keep", "x");
        write_bytes(dir.file("cwall.sik"), "old");
        host.calls.clear();
        EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::SetupFailed) << name;
        EXPECT_FALSE(tqr::test::exists(dir.file("run.log"))) << name;
        EXPECT_FALSE(tqr::test::exists(dir.file("DMV_WIN.CAL"))) << name;
        EXPECT_FALSE(tqr::test::exists(dir.file("CAL_DATA"))) << name;
        EXPECT_FALSE(tqr::test::exists(dir.file("TQR_RUN.END"))) << name;
        EXPECT_EQ(read_bytes(dir.file("cwall.sik")), "old") << name;
        ASSERT_FALSE(host.calls.empty());
        EXPECT_EQ(host.calls.back(), std::string("error 計算結果ファイルと同じ名前のフォルダー(") + name +
                                         ")がプログラムフォルダーにあるため、計算を中止します。前回の計算結果はそのままです。"
                                         "フォルダーの名前を変えるか移動してから、計算を実行してください。")
            << name;
        std::filesystem::remove_all(dir.file(name));
    }
}

// Every program is looked for before anything is deleted: a missing one is
// named and the previous run's outputs stay.
TEST_F(RunCalTest, MissingProgramIsNamedBeforeAnythingIsDeleted) {
    for (const char* missing : {"tqrchk", "tqrrlt", "DXF_PLT"}) {
        AddChain();
        std::filesystem::remove(dir.file(missing));
        write_bytes(dir.file("cwall.sik"), "old");
        host.calls.clear();
        EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::SetupFailed) << missing;
        EXPECT_EQ(read_bytes(dir.file("cwall.sik")), "old") << missing;
        EXPECT_FALSE(tqr::test::exists(dir.file("run.log"))) << missing;
        EXPECT_FALSE(tqr::test::exists(dir.file("DMV_WIN.CAL"))) << missing;
        EXPECT_EQ(host.calls.back(), "error " + RunCal::RunControlMessage(RunCal::RunMessage::NotFound, missing))
            << missing;
    }
}

// Any exit code other than 0 stops the chain where it happens.
TEST_F(RunCalTest, ExitCodeThreeStopsTheChain) {
    AddChain();
    AddProgram(dir, "tqrcal", 3);
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::EngineStopped);
    EXPECT_EQ(read_bytes(dir.file("run.log")), "tqrchk\ntqrcal\n");
}

// The window's wait stands in for the blocking one: every program of the
// chain goes through the host.
TEST_F(RunCalTest, EveryProgramStartsThroughTheHostsWait) {
    struct WaitingHost : RecordingHost {
        std::vector<std::string> waited;
        tqr::process::RunResult Wait_program(const std::string& command, int time_limit_seconds) override {
            waited.push_back(command);
            return RunHost::Wait_program(command, time_limit_seconds);
        }
    } waiting;
    AddChain();
    EXPECT_EQ(RunCal::mnuRunCal_Click(waiting, dir.path()), RunCal::RunEnd::Complete);
    EXPECT_EQ(waiting.waited, RunCal::kRunPrograms);
}

TEST(RunHeader, CalDataAndTimeDate) {
    EXPECT_EQ(RunCal::CalDataName(""), "無題");
    EXPECT_EQ(RunCal::CalDataName("防波堤.pxn"), "防波堤");
    // A name of four characters or fewer has no extension to lose: it is written whole.
    EXPECT_EQ(RunCal::CalDataName(".pxn"), ".pxn");
    EXPECT_EQ(RunCal::CalDataName("堤.px"), "堤.px");
    EXPECT_EQ(RunCal::CalDataName("A.pxn"), "A");
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_sec = 9;
    EXPECT_EQ(RunCal::TimeDateLines(t), (std::vector<std::string>{"24/03/05", "14:07:09"}));
}


// How a program of the chain can fail, and what the run control says.
TEST(ShellWait, EachWayOfFailingHasItsJapaneseMessage) {
    TempFolder dir;
    std::string here = std::filesystem::current_path();
    auto program = [&](const std::string& name, const std::string& script) {
        write_bytes(dir.file(name), "#!/bin/sh\n" + script);
        std::filesystem::permissions(dir.file(name), std::filesystem::perms::owner_all);
    };
    write_bytes(dir.file("tqrchk"), "#!/bin/sh\nexit 0\n");  // no execute permission
    std::filesystem::create_directory(dir.file("tqrcal"));
    program("tqrprn", "kill -TERM $$\n");
    program("tqrrlt", "exit 2\n");
    program("DXF_PLT", "exit 1\n");
    program("SIGNAL2", "printf 'error\\n%s\\n' '" + u8s(u8"断面図がありません。") + "' >&2\nkill -SEGV $$\n");
    struct {
        const char* command;
        int exit_code;
        std::string message;
    } cases[] = {
        {"tqrmiss.exe", -1, "プログラム(tqrmiss)がプログラムフォルダーに見つかりません。"},
        {"tqrchk.exe", -1, "プログラム(tqrchk)はプログラムフォルダーにありますが、実行できるファイルではありません。"},
        {"tqrcal.exe", -1, "プログラム(tqrcal)はプログラムフォルダーにありますが、実行できるファイルではありません。"},
        {"tqrprn.exe", -1, "tqrprnがシグナル SIGTERM で異常終了しました。"},
        {"tqrrlt.exe", 2, "tqrrltが終了コード 2 で終了しました。"},
        {"DXF_PLT.EXE", 1, "DXF_PLTが終了コード 1 で終了しました（メッセージなし）"},
        // The program's own words come first.
        {"SIGNAL2", -1, "断面図がありません。\nSIGNAL2がシグナル SIGSEGV で異常終了しました。"},
    };
    std::filesystem::current_path(dir.path());
    for (const auto& c : cases) {
        RunCal::ShellResult r = RunCal::Shell_wait(c.command);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.command;
        EXPECT_EQ(r.message, c.message) << c.command;
    }
    std::filesystem::current_path(here);
}

TEST_F(RunCalTest, WarningOfAnEngineThatSucceededIsShownAndTheRunGoesOn) {
    AddChain();
    write_bytes(dir.file("tqrrlt"), "#!/bin/sh\nprintf 'warning\\n%s\\n' '" +
                                        u8s(u8"結果ファイル(CW_KEKKA.DAT)のケース2を読み飛ばしました。") +
                                        "' >&2\nexit 0\n");
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::Complete);
    std::vector<std::string> warnings;
    for (const auto& c : host.calls)
        if (c.rfind("warning ", 0) == 0) warnings.push_back(c);
    EXPECT_EQ(warnings, std::vector<std::string>{"warning 結果ファイル(CW_KEKKA.DAT)のケース2を読み飛ばしました。"});
    EXPECT_EQ(host.calls.back(), "results");
}

TEST_F(RunCalTest, SilentFailureStillSaysWhichProgram) {
    AddChain();
    AddProgram(dir, "tqrcal", 1);
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::EngineStopped);
    EXPECT_EQ(host.calls.back(), "error tqrcalが終了コード 1 で終了しました（メッセージなし）");
}

TEST_F(RunCalTest, JapaneseDocumentNameIsWrittenInCp932) {
    AddChain();
    host.doc_name = "設計 例.pxn";  // CP932, as the system holds every path
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::Complete);
    EXPECT_EQ(read_bytes(dir.file("CAL_DATA")), "設計 例\r\n");

    // The report reads 63 bytes: a longer name is cut before the kanji that
    // would not fit whole.
    std::string cp932;
    for (int i = 0; i < 40; ++i) cp932 += "港";
    host.doc_name = "a" + cp932 + ".pxn";
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::Complete);
    EXPECT_EQ(read_bytes(dir.file("CAL_DATA")), "a" + cp932.substr(0, 62) + "\r\n");
}

// A name without a CP932 form never reaches the run: tqr_run and the
// window's dialogs refuse it where it enters (see the tqr_run tests).

TEST_F(RunCalTest, RunWhileAnotherHoldsTheFolderStopsAndTouchesNothing) {
    AddChain();
    write_bytes(dir.file("cwall.sik"), "other run's result");
    write_bytes(dir.file("CAL_DATA"), "OTHER\r\n");
    // Another run holds the lock of the program folder.
    int other = ::open(dir.file(RunCal::kRunLock).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::Busy);
    EXPECT_EQ(host.calls.back(),
              "error このプログラムフォルダーでは別の計算が実行中です。その計算が終わってから実行してください。");
    EXPECT_EQ(read_bytes(dir.file("cwall.sik")), "other run's result");
    EXPECT_EQ(read_bytes(dir.file("CAL_DATA")), "OTHER\r\n");
    EXPECT_FALSE(tqr::test::exists(dir.file("DMV_WIN.CAL")));
    EXPECT_FALSE(tqr::test::exists(dir.file("run.log")));

    // Once the other run has ended, the folder is free again.
    ::close(other);
    host.calls.clear();
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::Complete);
}

// A program that hangs is stopped at its limit and named; the chain stops
// there (no program after it, no converter job), as for a failed engine.
TEST_F(RunCalTest, HungProgramIsStoppedAtTheTimeLimitAndNamed) {
    const struct {
        const char* program;
        RunCal::RunEnd end;
        const char* log;
    } cases[] = {
        {"tqrcal", RunCal::RunEnd::EngineStopped, "tqrchk\ntqrcal\n"},
        {"DXF_PLT", RunCal::RunEnd::ConverterFailed, "tqrchk\ntqrcal\ntqrprn\ntqrrlt\nDXF_PLT\n"},
    };
    for (const auto& c : cases) {
        AddChain();
        std::filesystem::remove(dir.file("run.log"));
        std::filesystem::remove(dir.file("DXF_CONV.TMP"));
        // The stand-in becomes the sleep itself, so the kill ends it whole.
        write_bytes(dir.file(c.program), std::string("#!/bin/sh\necho ") + c.program + " >> run.log\nexec sleep 600\n");
        host.calls.clear();
        host.time_limit = 1;
        EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), c.end) << c.program;
        EXPECT_EQ(read_bytes(dir.file("run.log")), c.log) << c.program;
        EXPECT_EQ(host.calls.back(), std::string("error ") + c.program +
                                         "が制限時間(1秒)を過ぎても終了しないため、強制終了しました。計算を中止します。");
        EXPECT_NE(host.calls.back(), "results");
    }
    EXPECT_FALSE(tqr::test::exists(dir.file("CW_KEKKA.DAT")));
}

// The limit is a whole number of seconds in the user's settings; nothing
// there means the built-in ten minutes, anything else that is not a limit
// is refused, naming the setting.
TEST(RunTimeLimit, SettingGivesWholeSecondsOrIsRefused) {
    const struct {
        const char* value;
        int seconds;  // 0: refused
    } cases[] = {
        {"", 600}, {"30", 30}, {"1", 1}, {"86400", 86400},
        {"0", 0}, {"-5", 0}, {"abc", 0}, {"1.5", 0}, {"30s", 0}, {" 30", 0}, {"86401", 0}, {"99999999999", 0},
    };
    for (const auto& c : cases) {
        int seconds = -1;
        std::string error;
        const bool ok = RunCal::Time_limit_setting(c.value, "/home/u/.config/PXN_SI/PXN_SI.conf", &seconds, &error);
        EXPECT_EQ(ok, c.seconds != 0) << c.value;
        if (ok) {
            EXPECT_EQ(seconds, c.seconds) << c.value;
        } else {
            EXPECT_EQ(error, std::string("設定ファイル(/home/u/.config/PXN_SI/PXN_SI.conf)の [Run] EngineTimeLimit の値(") +
                                 c.value + ")が正しくありません。プログラム 1 つの制限時間を 1～86400 の秒数で指定してください。");
        }
    }
}

TEST_F(RunCalTest, TimeLimitSettingThatIsNoLimitStopsBeforeAnythingIsDeleted) {
    AddChain();
    write_bytes(dir.file("cwall.sik"), "old");
    host.limit_error = "bad limit";
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::SetupFailed);
    EXPECT_EQ(host.calls.back(), "error bad limit");
    EXPECT_EQ(read_bytes(dir.file("cwall.sik")), "old");
    EXPECT_FALSE(tqr::test::exists(dir.file("run.log")));
}

// A program that is there but cannot run (no execute permission, a folder
// of its name) is told as such before anything is deleted, not as missing.
TEST_F(RunCalTest, ProgramThatCannotRunIsNamedAsSuchBeforeAnythingIsDeleted) {
    for (const char* program : {"tqrprn", "DXF_PLT"}) {
        for (bool folder : {false, true}) {
            AddChain();
            std::filesystem::remove(dir.file(program));
            if (folder) {
                std::filesystem::create_directory(dir.file(program));
            } else {
                write_bytes(dir.file(program), "#!/bin/sh\nexit 0\n");
            }
            write_bytes(dir.file("cwall.sik"), "old");
            host.calls.clear();
            EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::SetupFailed) << program;
            EXPECT_EQ(host.calls.back(), std::string("error プログラム(") + program +
                                             ")はプログラムフォルダーにありますが、実行できるファイルではありません。");
            EXPECT_EQ(read_bytes(dir.file("cwall.sik")), "old") << program;
            EXPECT_FALSE(tqr::test::exists(dir.file("run.log"))) << program;
            std::filesystem::remove_all(dir.file(program));
        }
    }
}

// The lock is a file of the program folder: a link of its name is replaced,
// never followed; a lock that cannot be made is told in Japanese.
TEST_F(RunCalTest, RunLockIsNeverTakenThroughALinkAndItsFailureIsInJapanese) {
    AddChain();
    TempFolder outside;
    std::filesystem::create_symlink(outside.file("TQR_RUN.LCK"), dir.file(RunCal::kRunLock));
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::Complete);
    EXPECT_FALSE(std::filesystem::exists(outside.file("TQR_RUN.LCK")));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.file(RunCal::kRunLock))));

    std::filesystem::remove(dir.file(RunCal::kRunLock));
    std::filesystem::create_directory(dir.file(RunCal::kRunLock));
    host.calls.clear();
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::Busy);
    EXPECT_EQ(host.calls.back(), "error 計算の実行管理ファイル(TQR_RUN.LCK)を作成できません。(同じ名前のフォルダーがあります)");
}

// The run's own files (run header, converter job) replace a link of their
// name by a file of the folder; nothing reaches the link's target.
TEST_F(RunCalTest, RunFilesReplaceALinkOfTheirName) {
    AddChain();
    TempFolder outside;
    for (const char* name : {"CAL_DATA", "TIMEDATE", "DXF_CONV.TMP"})
        std::filesystem::create_symlink(outside.file(name), dir.file(name));
    EXPECT_EQ(RunCal::mnuRunCal_Click(host, dir.path()), RunCal::RunEnd::Complete);
    for (const char* name : {"CAL_DATA", "TIMEDATE", "DXF_CONV.TMP"}) {
        EXPECT_FALSE(std::filesystem::exists(outside.file(name))) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.file(name)))) << name;
    }
    EXPECT_EQ(read_bytes(dir.file("CAL_DATA")), "SAMPLE\r\n");
}

}  // namespace
