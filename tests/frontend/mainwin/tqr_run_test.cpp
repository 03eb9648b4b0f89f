// The command-line calculation run as a user starts it: one run per program
// folder, the document name in the report's own text, and every warning of
// an engine on the screen. Stand-in engines in a temporary program folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <vector>

#include "Kekka_read.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

namespace fs = std::filesystem;
using tqr::test::read_bytes;
using tqr::test::u8s;
using tqr::test::write_bytes;

// A stand-in engine: appends its name to run.log; `body` runs before it exits 0.
std::string stub(const std::string& name, const std::string& body = "") {
    return "#!/bin/sh\necho " + name + " >> run.log\n" + body + "exit 0\n";
}

// tqrchk waits while the file "hold" exists, until "go" appears (at most
// about 30 s, so a failed test never leaves it behind for long).
const std::string hold_body =
    "if [ -e hold ]; then\n  touch started\n  i=0\n"
    "  while [ ! -e go ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\nfi\n";

bool wait_for(const std::string& path) {
    for (int i = 0; i < 1000 && !tqr::test::exists(path); ++i) ::usleep(20000);
    return tqr::test::exists(path);
}

class TqrRun : public ::testing::Test {
protected:
    tqr::test::ProgramFolder folder;
    tqr::test::TempFolder docs;

    void SetUp() override {
        folder.add_program("tqr_run");
        folder.add_data("SYSVER.DAT");
        program("tqrchk", stub("tqrchk", hold_body));
        for (const char* name : {"tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"}) program(name, stub(name));
    }
    void program(const std::string& name, const std::string& script) {
        write_bytes(folder.file(name), script);
        fs::permissions(folder.file(name), fs::perms::owner_all);
    }
    // A copy of the bundled sample document under `name` (a UTF-8 path
    // below the documents folder).
    std::string doc(const std::string& name) {
        const std::string path = docs.file(name);
        fs::create_directories(fs::path(path).parent_path());
        fs::copy_file(std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn", path);
        return path;
    }
    // Starts a run without waiting for it.
    pid_t start(const std::string& document) {
        pid_t pid = ::fork();
        if (pid == 0) {
            if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
            const std::string prog = folder.file("tqr_run");
            ::execl(prog.c_str(), prog.c_str(), document.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid;
    }
    static int wait_exit(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// The document text with the value field (the first 8 characters) of every
// line labelled `label` replaced: SAMPLE gives each pile row's section on
// such lines.
std::string with_field(std::string text, const std::string& label, double value) {
    char field[16];
    std::snprintf(field, sizeof field, "%8.3f", value);
    int replaced = 0;
    for (size_t at = text.find("$" + label); at != std::string::npos; at = text.find("$" + label, at + 1)) {
        const size_t line = text.rfind('\n', at) + 1;
        text.replace(line, 8, field);
        ++replaced;
    }
    EXPECT_EQ(replaced, 2) << label;  // both pile rows
    return text;
}

// SAMPLE's piles without a thickness change: the second thickness `t2`
// (mm) and the change position 0.
std::string one_wall_sample(double t2) {
    const std::string text = read_bytes(std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn");
    return with_field(with_field(text, "杭厚さ２", t2), "杭厚変化位置", 0.0);
}

TEST_F(TqrRun, SecondRunInTheFolderStopsAtOnceAndTouchesNothing) {
    write_bytes(folder.file("hold"), "");
    const pid_t first = start(doc("first.pxn"));
    ASSERT_TRUE(wait_for(folder.file("started")));
    const std::string cal_data = read_bytes(folder.file("CAL_DATA"));
    const std::string calc_input = read_bytes(folder.file("DMV_WIN.CAL"));
    const std::string timedate = read_bytes(folder.file("TIMEDATE"));
    EXPECT_EQ(cal_data, "first\r\n");

    auto second = folder.run("tqr_run", {doc("second.pxn")});
    EXPECT_EQ(second.exit_code, 1);
    EXPECT_EQ(second.err,
              u8s(u8"error\nこのプログラムフォルダーでは別の計算が実行中です。その計算が終わってから実行してください。\n"));
    EXPECT_EQ(read_bytes(folder.file("CAL_DATA")), cal_data);
    EXPECT_EQ(read_bytes(folder.file("DMV_WIN.CAL")), calc_input);
    EXPECT_EQ(read_bytes(folder.file("TIMEDATE")), timedate);
    EXPECT_EQ(read_bytes(folder.file("run.log")), "tqrchk\n");

    write_bytes(folder.file("go"), "");
    EXPECT_EQ(wait_exit(first), 0);
    EXPECT_EQ(read_bytes(folder.file("CAL_DATA")), "first\r\n");
    EXPECT_EQ(read_bytes(folder.file("run.log")), "tqrchk\ntqrcal\ntqrprn\ntqrrlt\nDXF_PLT\n");
}

TEST_F(TqrRun, KilledRunNeverBlocksTheNext) {
    write_bytes(folder.file("hold"), "");
    const pid_t first = start(doc("first.pxn"));
    ASSERT_TRUE(wait_for(folder.file("started")));
    ASSERT_EQ(::kill(first, SIGKILL), 0);
    EXPECT_EQ(wait_exit(first), -1);
    write_bytes(folder.file("go"), "");  // lets the orphaned stand-in end
    fs::remove(folder.file("hold"));

    auto next = folder.run("tqr_run", {doc("next.pxn")});
    EXPECT_EQ(next.exit_code, 0) << next.err;
    EXPECT_EQ(read_bytes(folder.file("CAL_DATA")), "next\r\n");
}

TEST_F(TqrRun, WarningOfTheSummaryIsShownAndTheRunSucceeds) {
    const std::string warning = u8s(u8"結果ファイル(CW_KEKKA.DAT)のケース3を読み飛ばしました: 潮位名が23バイトを超えています。");
    program("tqrrlt", stub("tqrrlt", "printf 'warning\\n%s\\n' '" + warning + "' >&2\n"));
    auto r = folder.run("tqr_run", {doc("plan.pxn")});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "warning\n" + warning + "\n");
    EXPECT_NE(r.out.find("calculation complete"), std::string::npos);
}

// The notes the summary lists after the checks of the result-case file
// leave the run's last two lines to the checks.
TEST_F(TqrRun, NotesAfterTheChecksLeaveTheVerdictLines) {
    const std::string kekka = "0 1 5.000000 10.000000\\r\\n1\\r\\nB\\r\\n-\\r\\n1 1 1 0 0.5 1.0 0.5 CW_16NIR\\r\\n"
                              "1\\r\\n* l/r\\r\\nB l/r\\r\\n143.057000 120.000000 CW_08HAN:546\\r\\n";
    program("tqrrlt", stub("tqrrlt", "printf '" + kekka + "' > CW_KEKKA.DAT\n"));
    const auto r = folder.run("tqr_run", {doc("plan.pxn")});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find("verdict: all checks OK (1 checks, 1 verdicts)\ngoverning: B, -, ratio 0.500 (CW_16NIR)\n"),
              std::string::npos)
        << r.out;
}

TEST_F(TqrRun, JapaneseNameInAJapaneseFolderReachesTheRunHeaderAsCp932) {
    auto r = folder.run("tqr_run", {doc(u8s(u8"設計 フォルダ/設計 例.pxn"))});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(read_bytes(folder.file("CAL_DATA")), "設計 例\r\n");  // CP932 bytes

    write_bytes(folder.file("cwall.sik"), "old");
    auto refused = folder.run("tqr_run", {doc(u8s(u8"設計 フォルダ/設計😀.pxn"))});
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.err.rfind(u8s(u8"error\n文書名(設計?.pxn)にシフトJISで表せない文字(U+1F600)があります。"), 0), 0u)
        << refused.err;
    EXPECT_EQ(read_bytes(folder.file("CAL_DATA")), "設計 例\r\n");
    EXPECT_EQ(read_bytes(folder.file("cwall.sik")), "old");  // the run touched no file
}

// A pile without a thickness change, its second thickness 0, runs; the
// section and length checks still stop a run before any engine starts
// (SAMPLE: D 1500 mm, length 35 m with 1 m embedded, two rows).
TEST_F(TqrRun, SecondThicknessZeroRunsAndSectionFaultsStopTheRun) {
    const std::string ok = docs.file("one_wall.pxn");
    write_bytes(ok, one_wall_sample(0.0));
    auto r = folder.run("tqr_run", {ok});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(read_bytes(folder.file("run.log")), "tqrchk\ntqrcal\ntqrprn\ntqrrlt\nDXF_PLT\n");

    struct Refused {
        const char* what;
        std::string text;
        const char8_t* message;
    };
    // The message names the embedment of the main design kept as a fixture (1.0 m).
    const std::string text =
        read_bytes(std::string(TQR_SOURCE_DIR) + "/tests/fixtures/documents/sample_pile_head_connection_out.pxn");
    const Refused refused[] = {
        {"t2 over D / 2", one_wall_sample(800.5),
         u8"入力エラー\n杭径と杭厚(前杭側)は 0 より大きく、杭厚は杭径の半分以下の値を入力して下さい\n\n杭寸法\n"},
        {"pile length 0", with_field(text, "杭　長", 0.0),
         u8"入力エラー\n杭長(前杭側)は埋込長より長い値を入力して下さい\n杭長 ： 0.000m　埋込長 ： 1.000m\n\n杭寸法\n"},
    };
    for (const Refused& k : refused) {
        SCOPED_TRACE(k.what);
        std::filesystem::remove(folder.file("run.log"));
        write_bytes(folder.file("cwall.sik"), "old");
        const std::string path = docs.file("refused.pxn");
        write_bytes(path, k.text);
        auto run = folder.run("tqr_run", {path});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, u8s(k.message));
        EXPECT_FALSE(tqr::test::exists(folder.file("run.log")));
        EXPECT_EQ(read_bytes(folder.file("cwall.sik")), "old");  // the last run's results stay
    }
}

TEST_F(TqrRun, MissingEngineIsNamedInJapanese) {
    fs::remove(folder.file("tqrprn"));
    auto r = folder.run("tqr_run", {doc("plan.pxn")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, u8s(u8"error\nプログラム(tqrprn)がプログラムフォルダーに見つかりません。\n"));
    // A stopped run still ends with its two verdict lines: no result.
    const std::string tail = "verdict: no result (the calculation run stopped)\ngoverning: none\n";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
}


// The calculation takes a pile without a thickness change as one wall,
// whatever its second thickness holds: SAMPLE's piles with t2 = 0 and with
// a leftover t2 = 19 mm, both without a change, give the same results.
TEST(TqrRunChain, SecondThicknessZeroIsOneWallInTheCalculation) {
    std::string results[2];
    const double t2[2] = {0.0, 19.0};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(t2[i]);
        tqr::test::ProgramFolder folder;
        for (const char* p : {"tqr_run", "tqrchk", "tqrcal"}) folder.add_program(p);
        folder.add_all_data();
        for (const char* name : {"tqrprn", "tqrrlt", "DXF_PLT"}) {
            write_bytes(folder.file(name), stub(name));
            fs::permissions(folder.file(name), fs::perms::owner_all);
        }
        tqr::test::TempFolder docs;
        const std::string doc = docs.file("one_wall.pxn");
        write_bytes(doc, one_wall_sample(t2[i]));
        auto run = folder.run("tqr_run", {doc});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        results[i] = read_bytes(folder.file("cwall.sik")) + read_bytes(folder.file("kuihan.sik"));
        EXPECT_FALSE(results[i].empty());
    }
    EXPECT_TRUE(results[0] == results[1]);
}

// The programs' time limit comes from the user's settings ("PXN_SI", as the
// window keeps them): a hung engine is stopped and named, and a setting
// that is no limit stops the run before it touches anything.
TEST_F(TqrRun, HungEngineIsStoppedAtTheLimitOfTheSettings) {
    tqr::test::TempFolder home;
    tqr::test::use_own_desktop_folders(home);
    const std::string settings = home.file("config/PXN_SI/PXN_SI.conf");
    program("tqrcal", "#!/bin/sh\necho tqrcal >> run.log\nexec sleep 600\n");
    write_bytes(settings, "[Run]\nEngineTimeLimit=1\n");
    auto r = folder.run("tqr_run", {doc("plan.pxn")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, u8s(u8"error\ntqrcalが制限時間(1秒)を過ぎても終了しないため、強制終了しました。計算を中止します。\n"));
    EXPECT_EQ(read_bytes(folder.file("run.log")), "tqrchk\ntqrcal\n");

    fs::remove(folder.file("run.log"));
    write_bytes(folder.file("cwall.sik"), "old");
    write_bytes(settings, "[Run]\nEngineTimeLimit=10min\n");
    r = folder.run("tqr_run", {doc("other.pxn")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "error\n" + u8s(u8"設定ファイル(") + settings +
                         u8s(u8")の [Run] EngineTimeLimit の値(10min)が正しくありません。プログラム 1 つの制限時間を 1～86400 の秒数で指定してください。\n"));
    EXPECT_EQ(read_bytes(folder.file("cwall.sik")), "old");
    EXPECT_FALSE(tqr::test::exists(folder.file("run.log")));
}

TEST_F(TqrRun, EngineThatCannotRunIsNotReportedMissing) {
    fs::permissions(folder.file("tqrprn"), fs::perms::owner_read | fs::perms::owner_write);
    auto r = folder.run("tqr_run", {doc("plan.pxn")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, u8s(u8"error\nプログラム(tqrprn)はプログラムフォルダーにありますが、実行できるファイルではありません。\n"));
}

// An engine that is there and may be run, but that the system refuses to
// start: the run stops naming the program, with the reason in Japanese.
TEST_F(TqrRun, EngineTheSystemRefusesToStartIsNamedInJapanese) {
    const struct {
        const char* what;
        const char* content;
        const char8_t* message;
    } cases[] = {
        {"empty file", "", u8"error\nプログラム(tqrprn)を起動できません。(実行できる形式ではありません)\n"},
        {"script of a missing interpreter", "#!/no/such/interpreter\n",
         u8"error\nプログラム(tqrprn)を起動できません。(実行に必要なファイルが見つかりません)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(folder.file("run.log"));
        program("tqrprn", c.content);
        auto r = folder.run("tqr_run", {doc(std::string(c.what) + ".pxn")});
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, u8s(c.message));
        EXPECT_EQ(read_bytes(folder.file("run.log")), "tqrchk\ntqrcal\n");
    }
}

// Every output of a whole run, planted beforehand as a link to a folder
// outside the program folder: the run completes, writes nothing outside,
// and each output is a file of the program folder afterwards.
TEST(TqrRunChain, PlantedLinksForEveryOutputWriteNothingOutside) {
    tqr::test::TempFolder home;
    tqr::test::use_own_desktop_folders(home);
    tqr::test::ProgramFolder folder;
    for (const char* p : {"tqr_run", "tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"}) folder.add_program(p);
    folder.add_all_data();
    const std::string doc = std::string(TQR_SOURCE_DIR) + "/samples/LIMIT2.pxn";
    std::set<std::string> before;
    for (const auto& e : fs::directory_iterator(folder.path())) before.insert(e.path().filename());

    auto first = folder.run("tqr_run", {doc});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    std::vector<std::string> outputs;
    for (const auto& e : fs::directory_iterator(folder.path()))
        if (!before.count(e.path().filename())) outputs.push_back(e.path().filename());
    ASSERT_GT(outputs.size(), 30u);

    // The links point to ../<outside>/NAME, beside the program folder.
    tqr::test::TempFolder outside;
    const std::string up = "../" + fs::path(outside.path()).filename().string() + "/";
    for (const auto& name : outputs) {
        fs::remove(folder.file(name));
        fs::create_symlink(up + name, folder.file(name));
    }
    auto second = folder.run("tqr_run", {doc});
    ASSERT_EQ(second.exit_code, 0) << second.err;
    std::vector<std::string> written;
    for (const auto& e : fs::directory_iterator(outside.path())) written.push_back(e.path().filename());
    EXPECT_TRUE(written.empty()) << written.size() << " written outside, first " << written.front();
    for (const auto& name : outputs) {
        const auto st = fs::symlink_status(folder.file(name));
        // Outputs of one kind of structure only may be gone (deleted by the run).
        EXPECT_TRUE(!fs::exists(st) || fs::is_regular_file(st)) << name;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file("CW_KEKKA.DAT"))));
}


// A bundled sample's text with `from` replaced by `to` on line `line` (from
// 1), where it must stand.
std::string sample_with(const std::string& sample, int line, const std::string& from, const std::string& to) {
    std::string text = read_bytes(std::string(TQR_SOURCE_DIR) + "/samples/" + sample);
    size_t at = 0;
    for (int i = 1; i < line && at != std::string::npos; ++i) at = text.find('\n', at) + 1;
    const size_t end = text.find('\n', at);
    const size_t hit = text.substr(at, end - at).find(from);
    EXPECT_NE(hit, std::string::npos) << sample << " line " << line << ": " << from;
    if (hit != std::string::npos) text.replace(at + hit, from.size(), to);
    return text;
}

// The line of `sample` labelled `label` ("$label" after its values).
int labelled_line(const std::string& sample, const std::string& label) {
    const std::string text = read_bytes(std::string(TQR_SOURCE_DIR) + "/samples/" + sample);
    const size_t at = text.find("$" + label);
    if (at == std::string::npos) return 0;
    int line = 1;
    for (size_t i = 0; i < at; ++i) line += text[i] == '\n' ? 1 : 0;
    return line;
}

// A document run whole by tqr_run in a program folder of its own: its exit,
// its last two lines and the summary it wrote.
struct Whole_run {
    int exit_code = -1;
    std::string err, verdict, governing, summary;
};
Whole_run run_whole(const std::string& text) {
    tqr::test::ProgramFolder folder;
    for (const char* p : {"tqr_run", "tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"}) folder.add_program(p);
    folder.add_all_data();
    tqr::test::TempFolder docs;
    write_bytes(docs.file("changed.pxn"), text);
    const auto run = folder.run("tqr_run", {docs.file("changed.pxn")});
    Whole_run w{run.exit_code, run.err, "", "", ""};
    std::vector<std::string> out;
    std::istringstream in(run.out);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    if (out.size() >= 2) {
        w.verdict = out[out.size() - 2];
        w.governing = out[out.size() - 1];
    }
    if (tqr::test::exists(folder.file("CW_32KEK.PDT"))) w.summary = read_bytes(folder.file("CW_32KEK.PDT"));
    return w;
}

// The OUT verdicts a verdict line counts: 0 for "all checks OK", -1 for no
// verdict at all.
int outs_of(const std::string& verdict) {
    if (verdict.rfind("verdict: all checks OK", 0) == 0) return 0;
    if (verdict.rfind("verdict: ", 0) != 0 || verdict.find(" OUT/NG") == std::string::npos) return -1;
    return std::atoi(verdict.c_str() + 9);
}

// The buckling length of the protrusion alone (座屈長計算方法 0, which older
// documents hold) on every sample: each runs to a verdict, and the summary
// lists the sections it was taken for under the topic that says what it
// leaves out, whole over its lines.
TEST(TqrRunChain, ProtrusionAloneBucklingLengthRunsEverySampleToAVerdict) {
    const std::string label = "座屈長計算方法";
    for (const char* sample : {"CHANG.pxn", "CSTYPE.pxn", "FRAME.pxn", "HSECTION.pxn", "KURODA.pxn", "LIMIT2.pxn",
                               "SAMPLE.pxn", "SOIHA.pxn", "STYPE.pxn"}) {
        SCOPED_TRACE(sample);
        const int line = labelled_line(sample, label);
        ASSERT_GT(line, 0);
        const Whole_run w = run_whole(sample_with(sample, line, "       1", "       0"));
        ASSERT_EQ(w.exit_code, 0) << w.err;
        EXPECT_GE(outs_of(w.verdict), 0) << w.verdict;
        EXPECT_EQ(w.governing.rfind("governing: ", 0), 0u) << w.governing;
        EXPECT_EQ(w.governing.find("governing: none"), std::string::npos) << w.governing;
        EXPECT_NE(w.summary.find("00  ※ 座屈長を突出長のみとした断面"), std::string::npos);
    }
}

// A fatigue life far beyond the 2.0 x 10^6 cycles asked (LIMIT2's rebar
// with the curtain plate 0.8 m high and 1.0 m high, a chloride diffusion
// coefficient Dk of 2.5, the first fatigue wave of 0 m): each run ends in a
// verdict, the life listed as beyond the file's bound of 10^12 cycles, and
// the higher plate gives no more OUT verdicts than the lower one.
TEST(TqrRunChain, LongFatigueLivesRunToAVerdict) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"as bundled", read_bytes(std::string(TQR_SOURCE_DIR) + "/samples/LIMIT2.pxn")},
        {"plate 1.0 m", sample_with("LIMIT2.pxn", 69, "   0.800", "   1.000")},
        {"Dk 2.5", sample_with("LIMIT2.pxn", 193, "0.300", "2.500")},
        {"fatigue wave 0 m", sample_with("LIMIT2.pxn", 180, "   0.250   0.250", "   0.000   0.000")},
    };
    int outs[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].what);
        const Whole_run w = run_whole(cases[i].text);
        ASSERT_EQ(w.exit_code, 0) << w.err;
        outs[i] = outs_of(w.verdict);
        EXPECT_GE(outs[i], 0) << w.verdict;
        EXPECT_NE(w.summary.find("00  ｶｰﾃﾝｳｫｰﾙ 疲労(鉄筋)\r\n01  海側\r\n02  > 10$U12$Z\r\n03  2.0E6\r\n04  0.000\r\n05  OK"),
                  std::string::npos);
    }
    EXPECT_LE(outs[1], outs[0]);
}

// The whole chain with the real engines and the viewer: the name reaches
// the second line of every report document, and the exported PDF shows it.
TEST(TqrRunChain, JapaneseDocumentNameIsPrintedOnTheReport) {
    if (std::system("pdftotext -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    tqr::test::ProgramFolder folder;
    for (const char* p : {"tqr_run", "tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT", "VIEWOLM2"}) folder.add_program(p);
    folder.add_all_data();
    tqr::test::TempFolder docs;
    const std::string doc = docs.file(u8s(u8"設計 フォルダ/設計 例.pxn"));
    fs::create_directories(fs::path(doc).parent_path());
    fs::copy_file(std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn", doc);

    auto run = folder.run("tqr_run", {doc});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::vector<std::string> lines;
    ASSERT_TRUE(tqr::text::read_lines(folder.file("CW_00CHK.PDT"), &lines));
    ASSERT_GE(lines.size(), 2u);
    const std::string tail = "        設計 例";  // eight blanks and the CP932 name
    EXPECT_EQ(lines[1].substr(lines[1].size() - tail.size()), tail) << lines[1];

    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto pdf = folder.run("VIEWOLM2", {"--pdf", folder.file("report.pdf")});
    ASSERT_EQ(pdf.exit_code, 0) << pdf.err;
    const std::string cmd = "pdftotext -layout '" + folder.file("report.pdf") + "' '" + folder.file("report.txt") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string shown = read_bytes(folder.file("report.txt"));
    const std::string name = u8s(u8"設計 例");
    EXPECT_NE(shown.find(name), std::string::npos) << shown.substr(0, 400);
}

// The failing designs kept as fixtures, each run whole: the results
// window's model holds the check that fails on the pages with its count and
// document, and tqr_run's last two lines are the window's verdict (the
// connection fixture prints "σch ... > σca = 7.20 ・・・ OUT" on six pages,
// its three crests and the same crests with the uplift on the deck, the
// joint frame on nine, the H-section excavation two chloride checks OUT on
// its curtain-wall pages).
TEST(TqrRunChain, FailingFixturesNameTheirFailuresInTheWindowAndTheLastLine) {
    struct Expected {
        const char* document;
        const char8_t* check;
        int n_out;
        const char* doc;
    } cases[] = {
        {"sample_pile_head_connection_out", u8"杭頭 水平支圧応力度", 6, "CW_22KFK"},
        {"frame_two_rows_batter_joint", u8"杭頭 水平支圧応力度", 9, "CW_24KFK"},
        {"h_section_two_rows_inner_excavation", u8"ｶｰﾃﾝｳｫｰﾙ 塩化物ｲｵﾝ", 2, "CW_23CWD"},
    };
    for (const Expected& e : cases) {
        tqr::test::ProgramFolder folder;
        for (const char* p : {"tqr_run", "tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"}) folder.add_program(p);
        folder.add_all_data();
        const auto run = folder.run(
            "tqr_run", {tqr::test::document_path(std::string("tests/fixtures/documents/") + e.document + ".pxn")});
        ASSERT_EQ(run.exit_code, 0) << e.document << ": " << run.err;

        Kekka::Kekka_state st;
        ASSERT_TRUE(Kekka::Kekka_read(st, folder.file("CW_KEKKA.DAT"))) << e.document;
        ASSERT_TRUE(st.checks_read);
        const std::string check = tqr::text::utf8_to_cp932_lossy(u8s(e.check));
        const Kekka::Kekka_check* found = nullptr;
        for (const Kekka::Kekka_check& c : st.checks)
            if (c.name == check) found = &c;
        ASSERT_NE(found, nullptr) << e.document;
        EXPECT_FALSE(found->ok);
        EXPECT_EQ(found->n_out, e.n_out) << e.document;
        // Each failure's place: a line of the document, laid out on a page of it.
        ASSERT_FALSE(found->outs.empty());
        for (const Kekka::Kekka_place& p : found->outs) {
            EXPECT_EQ(p.doc, e.doc) << e.document;
            EXPECT_GT(p.line, 0) << e.document;
            EXPECT_GT(p.page, 0) << e.document;
        }

        std::vector<std::string> out;
        std::istringstream in(run.out);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        ASSERT_GE(out.size(), 2u);
        EXPECT_EQ(out[out.size() - 2], tqr::text::cp932_to_utf8_lossy(Kekka::Kekka_verdict_line(st)));
        EXPECT_EQ(out[out.size() - 1], tqr::text::cp932_to_utf8_lossy(Kekka::Kekka_governing_line(st)));
        EXPECT_NE(out[out.size() - 2].find(u8s(e.check) + " x" + std::to_string(e.n_out) + " (P." +
                                           std::to_string(found->outs[0].page)),
                  std::string::npos)
            << out[out.size() - 2];
    }
}

}  // namespace

namespace {

// SAMPLE's text with the first 8 columns of line `line` (1-based) set to `value`.
std::string with_line_value(std::string text, int line, double value) {
    size_t at = 0;
    for (int i = 1; i < line; ++i) at = text.find('\n', at) + 1;
    char field[16];
    std::snprintf(field, sizeof field, "%8.3f", value);
    text.replace(at, 8, field);
    return text;
}

// SAMPLE line 110: the rear pile's spacing behind the front one.
constexpr int Sample_rear_spacing_line = 110;

}  // namespace

// Two piles one inside the other never reach an engine: SAMPLE's two 1600 mm
// upright piles need 0.8 + 0.8 = 1.600 m between their centres (a 1000 mm
// pair 0.5 + 0.5 = 1.000 m); 1.500 m and 0.500 m are refused naming the
// spacing, and 1.600 m, the two just touching, runs the chain to its end.
TEST(TqrRunChain, TwoPilesInsideEachOtherAreRefusedAndTheLeastSpacingRuns) {
    tqr::test::ProgramFolder folder;
    for (const char* p : {"tqr_run", "tqrchk", "tqrcal"}) folder.add_program(p);
    folder.add_all_data();
    for (const char* name : {"tqrprn", "tqrrlt", "DXF_PLT"}) {
        write_bytes(folder.file(name), stub(name));
        fs::permissions(folder.file(name), fs::perms::owner_all);
    }
    tqr::test::TempFolder docs;
    const std::string sample = read_bytes(std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn");
    struct Refused {
        const char* what;
        std::string text;
        const char8_t* words;
    };
    const Refused refused[] = {
        {"1600 mm at 1.5 m", with_line_value(sample, Sample_rear_spacing_line, 1.5),
         u8"杭間隔 ： 1.500m　前杭の幅 ： 1.600m　後杭の幅 ： 1.600m　傾斜角 ： 0.000度、0.000度\n"
         u8"杭間隔は 1.600m 以上の値を入力して下さい\n"},
        {"1000 mm at 0.5 m", with_line_value(with_field(sample, "杭　径", 1000.0), Sample_rear_spacing_line, 0.5),
         u8"杭間隔 ： 0.500m　前杭の幅 ： 1.000m　後杭の幅 ： 1.000m　傾斜角 ： 0.000度、0.000度\n"
         u8"杭間隔は 1.000m 以上の値を入力して下さい\n"},
    };
    for (const Refused& k : refused) {
        SCOPED_TRACE(k.what);
        const std::string path = docs.file("apart.pxn");
        write_bytes(path, k.text);
        auto run = folder.run("tqr_run", {path});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find(u8s(u8"入力エラー\n前杭と後杭が重なっています（杭間隔が２本の杭の外形の離れより小さい）\n") + u8s(k.words)),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find(u8s(u8"杭寸法")), std::string::npos) << run.err;
        EXPECT_FALSE(tqr::test::exists(folder.file("cwall.sik")));
    }
    const std::string path = docs.file("touching.pxn");
    write_bytes(path, with_line_value(sample, Sample_rear_spacing_line, 1.6));
    auto run = folder.run("tqr_run", {path});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(tqr::test::exists(folder.file("cwall.sik")));
    EXPECT_EQ(read_bytes(folder.file("run.log")), "tqrprn\ntqrrlt\nDXF_PLT\n");  // after the real tqrchk and tqrcal
}
