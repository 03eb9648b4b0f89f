// The result set of the real chain: a run leaves no output of another
// design beside its own and its mark lists what it wrote; every engine, the
// converter and every export refuse a recorded file changed after the
// program that wrote it, and a set of this version whose mark is lost.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Run_lock.h"
#include "Run_set.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

namespace fs = std::filesystem;
using tqr::test::read_bytes;
using tqr::test::u8s;
using tqr::test::write_bytes;

class RunSetChain : public ::testing::Test {
protected:
    tqr::test::ProgramFolder folder;
    std::set<std::string> installed;  // the programs and data files

    void SetUp() override {
        for (const char* p : {"tqr_run", "tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT", "VIEWOLM2"})
            folder.add_program(p);
        folder.add_all_data();
        for (const auto& e : fs::directory_iterator(folder.path())) installed.insert(e.path().filename());
    }
    void run(const std::string& sample) {
        const auto r = folder.run("tqr_run", {std::string(TQR_SOURCE_DIR) + "/samples/" + sample});
        ASSERT_EQ(r.exit_code, 0) << sample << "\n" << r.err;
    }
    bool has(const std::string& name) const { return tqr::test::exists(folder.file(name)); }
};

// LIMIT2 (limit-state checks, pile tables) then FRAME (frame analysis) then
// SAMPLE in one folder: what the earlier design wrote and the later one
// does not is gone, and every file the run wrote is in its finished mark.
TEST_F(RunSetChain, ARunLeavesNoOutputOfAnotherDesignAndItsMarkListsWhatItWrote) {
    run("LIMIT2.pxn");
    const std::vector<std::string> limit_state = {"CW_HIROU0.CSV", "CW_HIROU1.CSV", "katamo.dat", "kuinkr.dat"};
    for (const auto& name : limit_state) ASSERT_TRUE(has(name)) << name << " (LIMIT2 writes it)";
    run("FRAME.pxn");
    for (const auto& name : limit_state) EXPECT_FALSE(has(name)) << name << " left by LIMIT2 beside FRAME's set";
    for (const char* name : {"ggg.csv", "hhh.csv"}) ASSERT_TRUE(has(name)) << name << " (FRAME writes it)";
    run("SAMPLE.pxn");
    for (const char* name : {"ggg.csv", "hhh.csv"}) EXPECT_FALSE(has(name)) << name << " left by FRAME";

    const Run_set::Mark mark = Run_set::Read(folder.path());
    ASSERT_TRUE(mark.finished);
    std::set<std::string> recorded;
    for (const auto& e : mark.entries) recorded.insert(e.name);
    for (const auto& e : fs::directory_iterator(folder.path())) {
        const std::string name = e.path().filename();
        if (installed.count(name) || name == Run_set::MARK || name == "TQR_RUN.LCK") continue;
        EXPECT_TRUE(recorded.count(name)) << name << " written by the run, not in its mark";
    }
    EXPECT_TRUE(Run_set::Finished_problems(folder.path()).empty());
}

// A finished run's file changed after its writer (as a hand or a stray
// program would change it), given to the engine that reads it: the engine
// stops naming the file, and writes nothing. kuinkr.dat's first value is the
// report generator's (line 1 "1.333333" -> "-1" once passed into two
// chapters and the result cases with exit 0); a template is laid out by the
// summary; the plot file is the converter's input.
TEST_F(RunSetChain, EveryEngineRefusesARecordedFileChangedAfterItsWriter) {
    run("SAMPLE.pxn");
    struct Case {
        const char* file;
        const char* engine;
        std::string kind;
    };
    const Case cases[] = {
        {"kuinkr.dat", "tqrprn", u8s(u8"計算結果ファイル")},
        {"cwall.sik", "tqrprn", u8s(u8"計算結果ファイル")},
        {"CW_KEK01.PFM", "tqrrlt", u8s(u8"報告書作成用ファイル")},
        {"CW_KEKKA.DAT", "tqrrlt", u8s(u8"報告書作成用ファイル")},
        {"GSNPLT.PLT", "DXF_PLT", u8s(u8"プロットファイル")},
        // The run's own input, recorded when the run finished.
        {"DMV_WIN.CAL", "tqrchk", u8s(u8"報告書作成用ファイル")},
    };
    for (const Case& c : cases) {
        const std::string saved = read_bytes(folder.file(c.file));
        const std::string mark = read_bytes(folder.file(Run_set::MARK));
        std::string changed = saved;
        const size_t at = changed.find_first_of("123456789");
        ASSERT_NE(at, std::string::npos) << c.file;
        changed[at] = changed[at] == '9' ? '8' : static_cast<char>(changed[at] + 1);
        write_bytes(folder.file(c.file), changed);
        const auto r = folder.run(c.engine);
        EXPECT_EQ(r.exit_code, 1) << c.file << " " << c.engine;
        EXPECT_NE(r.err.find(c.kind + "(" + c.file + u8s(u8")は、書き込んだプログラムの終了後に書き換えられています。")),
                  std::string::npos)
            << c.file << "\n" << r.err;
        write_bytes(folder.file(c.file), saved);
        write_bytes(folder.file(Run_set::MARK), mark);
    }
    EXPECT_TRUE(Run_set::Finished_problems(folder.path()).empty());
}

// A set of this version whose mark is removed is refused by every reader,
// engines included; the pile wave forces are not dropped as if the set were
// an older version's without them.
TEST_F(RunSetChain, ASetOfThisVersionWithoutItsMarkIsRefused) {
    run("SAMPLE.pxn");
    fs::remove(folder.file(Run_set::MARK));
    const std::string missing = u8s(u8"計算の終了記録(TQR_RUN.END)がありません。");
    const auto check = folder.run("VIEWOLM2", {"--check"});
    EXPECT_EQ(check.exit_code, 1);
    EXPECT_NE(check.out.find(missing), std::string::npos) << check.out;
    const auto chapter = folder.run("VIEWOLM2", {"--pdf", "c.pdf", "--doc", "CW_00SKJ"});
    EXPECT_EQ(chapter.exit_code, 1);
    EXPECT_NE(chapter.err.find(missing), std::string::npos) << chapter.err;
    EXPECT_FALSE(has("c.pdf"));
    const auto summary = folder.run("tqrrlt");
    EXPECT_EQ(summary.exit_code, 1);
    EXPECT_NE(summary.err.find(missing), std::string::npos) << summary.err;
    fs::remove(folder.file("kui_nami.sik"));
    const auto report = folder.run("tqrprn");
    EXPECT_EQ(report.exit_code, 1);
    EXPECT_NE(report.err.find(missing), std::string::npos) << report.err;
    // Its run header cut to the older version's two lines too: the summary's
    // pages of the checks (a file only this version writes) still show a set
    // of this version. The report generator does not drop the pile wave
    // forces, and the check and the PDF agree in refusing it.
    const std::string timedate = read_bytes(folder.file("TIMEDATE"));
    write_bytes(folder.file("TIMEDATE"), timedate.substr(0, timedate.find("\r\n", timedate.find("\r\n") + 2) + 2));
    const auto cut = folder.run("tqrprn");
    EXPECT_EQ(cut.exit_code, 1);
    EXPECT_NE(cut.err.find(u8s(u8"報告書作成用ファイル(KUI_NAMI.SIK)が見つかりません。")), std::string::npos) << cut.err;
    const auto cut_check = folder.run("VIEWOLM2", {"--check"});
    EXPECT_EQ(cut_check.exit_code, 1);
    EXPECT_NE(cut_check.out.find(missing), std::string::npos) << cut_check.out;
    EXPECT_NE(cut_check.out.find(u8s(u8"文書(CW_KEKPG.DAT)は、この版の計算が書いたものです。")), std::string::npos)
        << cut_check.out;
    const auto cut_pdf = folder.run("VIEWOLM2", {"--pdf", "r.pdf"});
    EXPECT_EQ(cut_pdf.exit_code, 1);
    EXPECT_NE(cut_pdf.err.find(missing), std::string::npos) << cut_pdf.err;
}

// The converter's parameter file, recorded when the run finished, changed
// after it (the drawing's origin moved from 0/0 to 500/-300): the converter
// refuses it, naming it, and leaves the run's drawing as it was.
TEST_F(RunSetChain, TheConverterRefusesItsParameterFileChangedAfterTheRun) {
    run("SAMPLE.pxn");
    const std::string drawing = read_bytes(folder.file("GSNPLT.DXF"));
    write_bytes(folder.file("DXF_CONV.TMP"), "GSNPLT.PLT\r\nGSNPLT.DXF\r\n500.0\r\n-300.0\r\n");
    const auto r = folder.run("DXF_PLT");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(u8s(u8"DXF変換パラメータファイル(DXF_CONV.TMP)は、書き込んだプログラムの終了後に書き換えられています。")),
              std::string::npos)
        << r.err;
    EXPECT_EQ(read_bytes(folder.file("GSNPLT.DXF")), drawing);
}

// A program of the run started by hand while another run holds the folder
// (here a process that holds the run's lock as a run does) stops before it
// touches anything, naming the lock: the run's engine keeps what it is
// writing (its staged file), and no output is replaced.
TEST_F(RunSetChain, AProgramOfTheRunStartedByHandDuringARunRefusesNamingTheLock) {
    run("SAMPLE.pxn");
    write_bytes(folder.file(".~new.CW_00SKJ.PDT"), "being written");
    const std::string mark = read_bytes(folder.file(Run_set::MARK));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t run_holder = ::fork();
    if (run_holder == 0) {
        ::close(ready[0]);
        if (::chdir(folder.path().c_str()) != 0) _exit(1);
        Run_lock::Lock lock;
        std::string cause;
        const char ok = lock.Take(&cause) == Run_lock::Taken::yes ? 'y' : 'n';
        if (::write(ready[1], &ok, 1) != 1) _exit(1);
        ::pause();
        _exit(0);
    }
    ::close(ready[1]);
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(ok, 'y');
    const std::string busy =
        u8s(u8"このプログラムフォルダーでは別の計算が実行中です(TQR_RUN.LCK)。その計算が終わってから実行してください。");
    for (const char* program : {"tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"}) {
        const auto r = folder.run(program);
        EXPECT_EQ(r.exit_code, 1) << program;
        EXPECT_EQ(r.err, "error\n" + busy + "\n") << program;
    }
    // The run's own programs are its children: this one, the lock's holder
    // being the test's child, is refused too.
    const auto whole = folder.run("tqr_run", {std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn"});
    EXPECT_EQ(whole.exit_code, 1);
    ::kill(run_holder, SIGKILL);
    ::waitpid(run_holder, nullptr, 0);
    EXPECT_EQ(read_bytes(folder.file(".~new.CW_00SKJ.PDT")), "being written");
    EXPECT_EQ(read_bytes(folder.file(Run_set::MARK)), mark);
    EXPECT_TRUE(Run_set::Finished_problems(folder.path()).empty());
    // Once the run is over, the programs work again.
    const auto later = folder.run("tqrchk");
    EXPECT_EQ(later.exit_code, 0) << later.err;
}

}  // namespace
