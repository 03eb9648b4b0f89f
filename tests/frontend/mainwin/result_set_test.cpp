// A result set is the whole set of one finished run, or every reader says it
// is not: a run killed while an engine works, a run stopped in its clean-up,
// an engine killed at each rename of its commit (the shell's test seam, no
// timing), and an engine run alone after the run. The readers are the
// viewer's check, its PDF export and its print preview (printed from as a
// user prints, offscreen), the result summary engine and the results
// window's reader.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Kekka_read.h"
#include "Run_set.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

namespace fs = std::filesystem;
using tqr::test::read_bytes;
using tqr::test::u8s;
using tqr::test::write_bytes;

// A report of one page: a template and the document that places it, and the
// result-case file the report generator writes last.
const std::string Old_template = "T.PFM\r\n1\r\nold line\r\n";
const std::string Old_document = "title\r\n  26  12  16  15  33  36        OLD\r\n$M0 head\r\n$0  T.PFM\r\n$E\r\n";
const std::string Old_cases = "0 1 5.000000 10.000000\r\n";

const std::string Unfinished = u8s(u8"計算が最後まで終わっていません。");

std::string not_of_run(const std::string& name) {
    return u8s(u8"文書(") + name + u8s(u8")は、最後まで終わった計算のものではありません。");
}

// The previous run's report in `folder`, marked finished as a run leaves it.
void finished_set(const tqr::test::TempFolder& folder) {
    write_bytes(folder.file("T.PFM"), Old_template);
    write_bytes(folder.file("CW_00A.PDT"), Old_document);
    write_bytes(folder.file("CW_KEKKA.DAT"), Old_cases);
    std::string error;
    ASSERT_TRUE(Run_set::Begin_run(folder.path(), &error)) << error;
    ASSERT_TRUE(Run_set::Finish_run(folder.path(), &error)) << error;
}

struct Readers {
    tqr::test::ProgramFolder::Run check, pdf, summary;
    // The preview the window's 帳票印刷 opens, printed from to "print.pdf".
    tqr::test::ProgramFolder::Run preview;
    // One chapter's check and PDF, and the pictures of every page.
    tqr::test::ProgramFolder::Run chapter_check, chapter_pdf, png;
    Kekka::Kekka_state window;
    bool window_read = false;
};

// Every reader of the set, run on the folder as it is.
Readers read_set(const tqr::test::ProgramFolder& folder) {
    Readers r;
    fs::remove(folder.file("print.pdf"));
    r.check = folder.run("VIEWOLM2", {"--check"});
    r.pdf = folder.run("VIEWOLM2", {"--pdf", "report.pdf"});
    r.chapter_check = folder.run("VIEWOLM2", {"--check", "--doc", "CW_00A"});
    r.chapter_pdf = folder.run("VIEWOLM2", {"--pdf", "chapter.pdf", "--doc", "CW_00A"});
    fs::create_directory(folder.file("pages"));
    r.png = folder.run("VIEWOLM2", {"--png", "pages"});
    r.summary = folder.run("tqrrlt");
    r.preview = folder.run("preview_probe", {"print.pdf"});
    r.window_read = Kekka::Kekka_read(r.window, folder.file(Kekka::kKekkaFile));
    return r;
}

bool folder_empty(const std::string& path) { return fs::is_empty(path); }

// The preview refuses before it shows a page, saying why in its box.
void expect_preview_refused(const tqr::test::ProgramFolder& folder, const Readers& r, const std::string& text,
                            const std::string& where) {
    EXPECT_EQ(r.preview.exit_code, 1) << where << "\n" << r.preview.out << r.preview.err;
    EXPECT_EQ(r.preview.out.rfind(u8s(u8"エラー\n報告書がそろっていないため、表示も印刷もしません。"), 0), 0u)
        << where << "\n" << r.preview.out;
    EXPECT_NE(r.preview.out.find(text), std::string::npos) << where << "\n" << r.preview.out;
    EXPECT_FALSE(tqr::test::exists(folder.file("print.pdf"))) << where;
}

// The preview shows the report and prints all its pages.
void expect_preview_prints(const tqr::test::ProgramFolder& folder, const Readers& r, int pages,
                           const std::string& where) {
    EXPECT_EQ(r.preview.exit_code, 0) << where << "\n" << r.preview.out << r.preview.err;
    EXPECT_EQ(r.preview.out, std::to_string(pages) + "\n") << where;
    EXPECT_EQ(read_bytes(folder.file("print.pdf")).rfind("%PDF-", 0), 0u) << where;
}

// Each export of one chapter or of the pictures refuses with `text`,
// writing nothing.
void expect_exports_refused(const tqr::test::ProgramFolder& folder, const Readers& r, const std::string& text,
                            const std::string& where) {
    EXPECT_EQ(r.chapter_check.exit_code, 1) << where;
    EXPECT_NE(r.chapter_check.out.find(text), std::string::npos) << where << "\n" << r.chapter_check.out;
    EXPECT_EQ(r.chapter_pdf.exit_code, 1) << where;
    EXPECT_NE(r.chapter_pdf.err.find(text), std::string::npos) << where << "\n" << r.chapter_pdf.err;
    EXPECT_FALSE(tqr::test::exists(folder.file("chapter.pdf"))) << where;
    EXPECT_EQ(r.png.exit_code, 1) << where;
    EXPECT_NE(r.png.err.find(text), std::string::npos) << where << "\n" << r.png.err;
    EXPECT_TRUE(folder_empty(folder.file("pages"))) << where;
    expect_preview_refused(folder, r, text, where);
}

// Each reader refuses, saying the run did not finish.
void expect_refused(const tqr::test::ProgramFolder& folder, const Readers& r, const std::string& where) {
    EXPECT_EQ(r.check.exit_code, 1) << where;
    EXPECT_NE(r.check.out.find(Unfinished), std::string::npos) << where << "\n" << r.check.out;
    EXPECT_EQ(r.pdf.exit_code, 1) << where;
    EXPECT_NE(r.pdf.err.find(Unfinished), std::string::npos) << where << "\n" << r.pdf.err;
    EXPECT_FALSE(tqr::test::exists(folder.file("report.pdf"))) << where;
    expect_exports_refused(folder, r, Unfinished, where);
    EXPECT_FALSE(r.window_read) << where;
    EXPECT_NE(tqr::text::cp932_to_utf8_lossy(r.window.refused).find(Unfinished), std::string::npos) << where;
    EXPECT_EQ(r.window.Kek_cnt, 0) << where;
}

class ResultSet : public ::testing::Test {
protected:
    tqr::test::ProgramFolder folder;
    void SetUp() override {
        folder.add_program("VIEWOLM2");
        folder.add_program("tqrrlt");
        fs::copy_file(SHELL_PROBE, folder.file("shell_probe"));
        fs::copy_file(PREVIEW_PROBE, folder.file("preview_probe"));
    }
};

// The previous run's set reads whole; every reader takes it.
TEST_F(ResultSet, FinishedSetIsWhole) {
    finished_set(folder);
    EXPECT_TRUE(Run_set::Finished_problems(folder.path()).empty());
    const auto check = folder.run("VIEWOLM2", {"--check"});
    EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
    EXPECT_EQ(check.out, "");
    Kekka::Kekka_state st;
    EXPECT_TRUE(Kekka::Kekka_read(st, folder.file(Kekka::kKekkaFile)));
    EXPECT_EQ(st.refused, "");
    expect_preview_prints(folder, read_set(folder), 1, "finished set");
}

// The report generator's commit renames its three outputs one by one; killed
// before each rename and after the last, the folder holds a mix of old and
// new files, or the new ones not yet vouched for. No reader passes it on as
// a whole report; the summary engine names the result-case file.
TEST_F(ResultSet, EngineKilledAtEachRenameOfItsCommitLeavesASetEveryReaderRefuses) {
    const std::vector<std::string> outputs = {"T.PFM", "CW_00A.PDT", "CW_KEKKA.DAT"};
    for (size_t step = 0; step <= outputs.size(); ++step) {
        const std::string where = "killed at step " + std::to_string(step);
        for (const auto& name : outputs) fs::remove(folder.file(name));
        fs::remove(folder.file(Run_set::MARK));
        finished_set(folder);
        const auto killed = folder.run("shell_probe", {"commit", std::to_string(step)});
        EXPECT_NE(killed.exit_code, 0) << where;
        // Renamed up to the step: new bytes for the first `step` outputs.
        const std::string old_bytes[] = {Old_template, Old_document, Old_cases};
        for (size_t i = 0; i < outputs.size(); ++i)
            EXPECT_EQ(read_bytes(folder.file(outputs[i])) != old_bytes[i], i < step) << where << " " << outputs[i];
        const Readers r = read_set(folder);
        expect_refused(folder, r, where);
        // Not one output is vouched for: each is named, old or new.
        for (const auto& name : outputs) EXPECT_NE(r.check.out.find(not_of_run(name)), std::string::npos) << where;
        EXPECT_EQ(r.summary.exit_code, 1) << where;
        EXPECT_NE(r.summary.err.find(u8s(u8"報告書作成用ファイル(CW_KEKKA.DAT)は、最後まで終わった書き込みのものではありません。")),
                  std::string::npos)
            << where << "\n" << r.summary.err;
    }
}

// A commit that ends well vouches for its files: the summary engine of the
// run may read them. The run itself has not finished (the engine ran alone
// after it), so the report is still refused as a whole.
TEST_F(ResultSet, EngineRunAloneAfterTheRunLeavesItsOutputsWholeButTheRunUnfinished) {
    finished_set(folder);
    const auto ended = folder.run("shell_probe", {"commit"});
    ASSERT_EQ(ended.exit_code, 0) << ended.err;
    EXPECT_TRUE(Run_set::Committed_problems(folder.path(), {"CW_KEKKA.DAT", "*.pdt"}, {}, "x").empty());
    const std::vector<std::string> problems = Run_set::Finished_problems(folder.path());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(tqr::text::cp932_to_utf8_lossy(problems[0]).rfind(Unfinished, 0), 0u);
    expect_refused(folder, read_set(folder), "engine alone");
}

// A file changed or removed after the run finished is named as such.
TEST_F(ResultSet, DocumentChangedOrMissingAfterTheRunIsNamed) {
    finished_set(folder);
    write_bytes(folder.file("CW_00A.PDT"), Old_document + "$E\r\n");
    fs::remove(folder.file("T.PFM"));
    const auto check = folder.run("VIEWOLM2", {"--check"});
    EXPECT_EQ(check.exit_code, 1);
    EXPECT_NE(check.out.find(u8s(u8"文書(CW_00A.PDT)は、計算の終了後に書き換えられています。")), std::string::npos)
        << check.out;
    EXPECT_NE(check.out.find(u8s(u8"文書(T.PFM)がありません。")), std::string::npos) << check.out;
    EXPECT_EQ(check.out.find(Unfinished), std::string::npos) << check.out;
}

// A reader that checked the set once and checks it again in the same
// process (the run checks it when it finishes and again when it reads its
// results) sees a document written since, even in place and to the same
// size: a digest is taken again of any file written after it was taken.
TEST_F(ResultSet, ADocumentRewrittenInPlaceAfterACheckIsNamedAtTheNextCheck) {
    finished_set(folder);
    // Older than the system's coarse clock, as the run's documents are when
    // the run finishes.
    ::usleep(50 * 1000);
    ASSERT_TRUE(Run_set::Finished_problems(folder.path()).empty());
    std::string same_size = Old_document;
    same_size.replace(same_size.find("OLD"), 3, "NEW");
    {
        std::fstream doc(folder.file("CW_00A.PDT"), std::ios::in | std::ios::out | std::ios::binary);
        doc.write(same_size.data(), static_cast<std::streamsize>(same_size.size()));
    }
    ASSERT_EQ(read_bytes(folder.file("CW_00A.PDT")), same_size);
    const std::vector<std::string> problems = Run_set::Finished_problems(folder.path());
    std::string all;
    for (const std::string& p : problems) all += tqr::text::cp932_to_utf8_lossy(p) + "\n";
    EXPECT_NE(all.find(u8s(u8"文書(CW_00A.PDT)は、計算の終了後に書き換えられています。")), std::string::npos) << all;
}

// An engine's commit drops from the mark what it replaces, and records its
// outputs after the entries it keeps, in the order it wrote them; a mark
// that has nothing to drop and says the set is unfinished already is left
// as it is (no save of the same mark).
TEST_F(ResultSet, ACommitKeepsTheMarksOtherEntriesAndRewritesNoMarkThatStaysTheSame) {
    finished_set(folder);
    const std::vector<std::string> before = [&] {
        std::vector<std::string> names;
        for (const auto& e : Run_set::Read(folder.path()).entries) names.push_back(e.name);
        return names;
    }();
    ASSERT_NE(std::find(before.begin(), before.end(), "CW_00A.PDT"), before.end());
    std::string error;
    ASSERT_TRUE(Run_set::Begin_change(folder.path(), {"cw_00a.pdt"}, {}, &error)) << error;
    Run_set::Mark m = Run_set::Read(folder.path());
    EXPECT_FALSE(m.finished);
    ASSERT_EQ(m.entries.size(), before.size() - 1);
    const auto mark_file = [&] {
        struct stat st {};
        ::stat(folder.file(Run_set::MARK).c_str(), &st);
        return std::make_pair(st.st_ino, read_bytes(folder.file(Run_set::MARK)));
    };
    const auto unchanged = mark_file();
    ASSERT_TRUE(Run_set::Begin_change(folder.path(), {"CW_00A.PDT", "NEW.PDT"}, {"*.sik"}, &error)) << error;
    EXPECT_EQ(mark_file(), unchanged) << "the mark was saved again";
    write_bytes(folder.file("CW_00A.PDT"), Old_document + "$E\r\n");
    write_bytes(folder.file("NEW.PDT"), Old_document);
    ASSERT_TRUE(Run_set::Record(folder.path(), {"NEW.PDT", "CW_00A.PDT", "GONE.PDT"}, &error)) << error;
    m = Run_set::Read(folder.path());
    std::vector<std::string> expected;
    for (const std::string& n : before)
        if (n != "CW_00A.PDT") expected.push_back(n);
    expected.push_back("NEW.PDT");
    expected.push_back("CW_00A.PDT");
    std::vector<std::string> names;
    for (const auto& e : m.entries) names.push_back(e.name);
    EXPECT_EQ(names, expected);
    Run_set::Entry doc;
    ASSERT_TRUE(Run_set::Entry_of(folder.path(), "CW_00A.PDT", &doc));
    EXPECT_EQ(m.entries.back().digest, doc.digest);
    EXPECT_EQ(m.entries.back().size, (Old_document + "$E\r\n").size());
}

// One chapter changed after the run (a value of its document, as a hand
// would change CW_07KUI.PDT's "1600.0" to "9999.999"), or a template it
// places: its check, its PDF and the pictures are refused, naming the file.
// A file of another chapter does not stop this one.
TEST_F(ResultSet, ChapterChangedAfterTheRunIsRefusedByEveryExport) {
    write_bytes(folder.file("U.PFM"), "U.PFM\r\n1\r\nother\r\n");
    write_bytes(folder.file("CW_01B.PDT"),
                "other\r\n  26  12  16  15  33  36        OLD\r\n$M0 head\r\n$0  U.PFM\r\n$E\r\n");
    finished_set(folder);
    const auto whole = folder.run("VIEWOLM2", {"--pdf", "chapter.pdf", "--doc", "CW_00A"});
    ASSERT_EQ(whole.exit_code, 0) << whole.err;
    fs::remove(folder.file("chapter.pdf"));

    struct Case {
        const char* file;
        std::string bytes;
    };
    const Case cases[] = {
        {"CW_00A.PDT", "title\r\n  26  12  16  15  33  36        OLD\r\n$M0 changed\r\n$0  T.PFM\r\n$E\r\n"},
        {"T.PFM", "T.PFM\r\n1\r\n9999.999\r\n"},
    };
    for (const Case& c : cases) {
        const std::string saved = read_bytes(folder.file(c.file));
        write_bytes(folder.file(c.file), c.bytes);
        const Readers r = read_set(folder);
        expect_exports_refused(folder, r,
                               u8s(u8"文書(") + c.file + u8s(u8")は、計算の終了後に書き換えられています。"), c.file);
        write_bytes(folder.file(c.file), saved);
    }
    write_bytes(folder.file("U.PFM"), "U.PFM\r\n1\r\nchanged\r\n");
    const auto other = folder.run("VIEWOLM2", {"--pdf", "chapter.pdf", "--doc", "CW_00A"});
    EXPECT_EQ(other.exit_code, 0) << other.err;
    EXPECT_EQ(folder.run("VIEWOLM2", {"--check", "--doc", "CW_01B"}).exit_code, 1);
}

// A set that no run of this version made (no mark, a run header of two
// lines) is read as its format allows only when each of its files is one
// the older version wrote, with its run header's stamp: then every door
// takes it; otherwise every door refuses it alike, naming why (a door that
// took what another refuses would hand on a report the other calls
// incomplete).
TEST_F(ResultSet, SetOfAnOlderVersionIsReadOnlyWhereEveryFileIsThatVersionsWithOneStamp) {
    const std::string stamp_line = "  26  12  16  15  33  36        OLD\r\n";
    // The summary's writer puts the report's name a column sooner: the same stamp.
    const std::string summary_doc = "other\r\n  26  12  16  15  33  36       OLD\r\n$M0 sum\r\n$0  U.PFM\r\n$E\r\n";
    auto older_set = [&] {
        const std::set<std::string> programs = {"VIEWOLM2", "tqrrlt", "shell_probe", "preview_probe"};
        for (const auto& e : fs::directory_iterator(folder.path()))
            if (e.is_regular_file() && !programs.count(e.path().filename().string())) fs::remove(e.path());
        write_bytes(folder.file("T.PFM"), Old_template);
        write_bytes(folder.file("CW_00A.PDT"), Old_document);
        write_bytes(folder.file("U.PFM"), "U.PFM\r\n1\r\nother\r\n");
        write_bytes(folder.file("CW_01B.PDT"), summary_doc);
        write_bytes(folder.file("CW_KEKKA.DAT"), Old_cases);
        write_bytes(folder.file("TIMEDATE"), "26/12/16\r\n15:33:36\r\n");
        write_bytes(folder.file("CAL_DATA"), "OLD\r\n");
    };
    older_set();
    {
        const Readers r = read_set(folder);
        EXPECT_EQ(r.check.exit_code, 0) << r.check.out;
        EXPECT_EQ(r.pdf.exit_code, 0) << r.pdf.err;
        expect_preview_prints(folder, r, 2, "whole older set");
        EXPECT_TRUE(r.window_read) << tqr::text::cp932_to_utf8_lossy(r.window.refused);
    }

    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string named;    // what every door says
        bool summary_refuses;  // the summary engine compares the stamps too
    };
    const std::string other_run = u8s(
        u8"文書(CW_02C.PDT)の計算日時と表題(26 12 17 9 1 2 OLD)が、計算の実行記録(26 12 16 15 33 36 OLD)と違います。");
    const Case cases[] = {
        {"a document of another run",
         [&] { write_bytes(folder.file("CW_02C.PDT"), "late\r\n  26  12  17   9   1   2        OLD\r\n$0  U.PFM\r\n$E\r\n"); },
         other_run, true},
        {"every document of a run the header is not of",
         [&] { write_bytes(folder.file("TIMEDATE"), "26/12/17\r\n09:01:02\r\n"); },
         u8s(u8"文書(CW_00A.PDT)の計算日時と表題(26 12 16 15 33 36 OLD)が、計算の実行記録(26 12 17 9 1 2 OLD)と違います。"),
         true},
        {"copied by file pattern (the report's files) with one document removed",
         [&] {
             for (const char* name : {"TIMEDATE", "CAL_DATA", "CW_01B.PDT"}) fs::remove(folder.file(name));
         },
         u8s(u8"報告書作成用ファイル(TIMEDATE)が見つかりません。"), false},
        {"a run header not of the older version's form",
         [&] { write_bytes(folder.file("TIMEDATE"), "26/12/16\r\n"); },
         u8s(u8"報告書作成用ファイル(TIMEDATE)が正しくありません。"), false},
        {"without the report generator's last file",
         [&] { fs::remove(folder.file("CW_KEKKA.DAT")); },
         u8s(u8"結果ケースファイル(CW_KEKKA.DAT)がありません。"), false},
        {"a file only this version writes: its mark lost",
         [&] { write_bytes(folder.file("CW_KEKPG.DAT"), "1\r\n"); },
         u8s(u8"計算の終了記録(TQR_RUN.END)がありません。"), false},
    };
    for (const Case& c : cases) {
        older_set();
        c.damage();
        const Readers r = read_set(folder);
        EXPECT_EQ(r.check.exit_code, 1) << c.what;
        EXPECT_NE(r.check.out.find(c.named), std::string::npos) << c.what << "\n" << r.check.out;
        EXPECT_EQ(r.pdf.exit_code, 1) << c.what;
        EXPECT_NE(r.pdf.err.find(c.named), std::string::npos) << c.what << "\n" << r.pdf.err;
        EXPECT_EQ(r.png.exit_code, 1) << c.what;
        expect_preview_refused(folder, r, c.named, c.what);
        EXPECT_FALSE(r.window_read) << c.what;
        if (c.summary_refuses) {
            EXPECT_EQ(r.summary.exit_code, 1) << c.what;
            EXPECT_NE(r.summary.err.find(c.named.substr(0, c.named.find(u8s(u8"と違います")))), std::string::npos)
                << c.what << "\n" << r.summary.err;
        }
    }
    // One chapter of another run is refused alone; the others stand.
    older_set();
    write_bytes(folder.file("CW_02C.PDT"), "late\r\n  26  12  17   9   1   2        OLD\r\n$0  U.PFM\r\n$E\r\n");
    EXPECT_EQ(folder.run("VIEWOLM2", {"--check", "--doc", "CW_02C"}).exit_code, 1);
    EXPECT_EQ(folder.run("VIEWOLM2", {"--check", "--doc", "CW_00A"}).exit_code, 0);
}

// Hundreds of documents not of the run (a run killed in the report
// generator's commit leaves about 330) are counted, with what is wrong,
// before a list of a few: a refusal never runs to hundreds of lines.
TEST_F(ResultSet, ManyProblemsAreCountedBeforeABoundedList) {
    finished_set(folder);
    for (int i = 0; i < 40; ++i)
        write_bytes(folder.file("X" + std::to_string(100 + i) + ".PFM"), "X.PFM\r\n1\r\nline\r\n");
    const std::vector<std::string> problems = Run_set::Finished_problems(folder.path());
    ASSERT_EQ(problems.size(), 40u);
    const std::string summary = tqr::text::cp932_to_utf8_lossy(Run_set::Summary(problems));
    EXPECT_EQ(summary.rfind(u8s(u8"問題が 40 件あります。文書(X"), 0), 0u) << summary;
    EXPECT_NE(summary.find(u8s(u8"\nほか 29 件")), std::string::npos) << summary;
    EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), static_cast<long>(Run_set::LISTED) + 1);
    const auto check = folder.run("VIEWOLM2", {"--check"});
    EXPECT_EQ(check.exit_code, 1);
    EXPECT_EQ(check.out.rfind(u8s(u8"問題が 40 件あります。")), 0u) << check.out;
    EXPECT_LE(std::count(check.out.begin(), check.out.end(), '\n'), 13) << check.out;
    const auto pdf = folder.run("VIEWOLM2", {"--pdf", "report.pdf"});
    EXPECT_EQ(pdf.exit_code, 1);
    EXPECT_LE(std::count(pdf.err.begin(), pdf.err.end(), '\n'), 16) << pdf.err;
    const auto summary_run = folder.run("tqrrlt");
    EXPECT_EQ(summary_run.exit_code, 1);
    EXPECT_EQ(summary_run.err.rfind(u8s(u8"error\n問題が 40 件あります。前の処理が途中で止まっています。"), 0), 0u)
        << summary_run.err;
    EXPECT_LE(std::count(summary_run.err.begin(), summary_run.err.end(), '\n'), 16) << summary_run.err;
}

// An output whose name a folder holds cannot take its name: the commit is
// refused before its first rename, so the previous set stays as it was (and
// still vouched for), and nothing staged is left behind.
TEST_F(ResultSet, FolderInTheWayOfAnOutputRefusesTheCommitBeforeAnyRename) {
    finished_set(folder);
    fs::remove(folder.file("CW_KEKKA.DAT"));
    fs::create_directory(folder.file("CW_KEKKA.DAT"));
    const auto run = folder.run("shell_probe", {"commit"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(u8s(u8"報告書作成用ファイル(CW_KEKKA.DAT)を作成できません。(同じ名前のフォルダーがあります)")),
              std::string::npos)
        << run.err;
    EXPECT_EQ(read_bytes(folder.file("T.PFM")), Old_template);
    EXPECT_EQ(read_bytes(folder.file("CW_00A.PDT")), Old_document);
    for (const auto& e : fs::directory_iterator(folder.path()))
        EXPECT_NE(e.path().filename().string().rfind(".~new.", 0), 0u) << e.path();
    // The mark was not touched: what is missing is named, the rest whole.
    const std::vector<std::string> problems = Run_set::Finished_problems(folder.path());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(tqr::text::cp932_to_utf8_lossy(problems[0]), u8s(u8"文書(CW_KEKKA.DAT)がありません。"));
}

// ---- The run itself: tqr_run with stand-in engines. ----

// A stand-in engine: `body` runs, then it ends with 0.
std::string stub(const std::string& body = "") { return "#!/bin/sh\n" + body + "exit 0\n"; }

// The report generator's stand-in writes the one-page report; with "hold"
// present it first writes its process id and waits for "go".
// Its chapter comes first, its result-case file last (as the report
// generator writes them), so a run killed in between leaves the chapter
// without the summary's file.
const std::string report_body =
    "printf 'T.PFM\\r\\n1\\r\\nline\\r\\n' > T.PFM\n"
    "printf 'title\\r\\n  26  12  16  15  33  36        RUN\\r\\n$M0 head\\r\\n$0  T.PFM\\r\\n$E\\r\\n' > CW_00A.PDT\n"
    "if [ -e hold ]; then\n  echo $$ > engine.pid\n  i=0\n"
    "  while [ ! -e go ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n  touch survived\nfi\n"
    "printf '0 1 5.000000 10.000000\\r\\n' > CW_KEKKA.DAT\n";

bool wait_for(const std::string& path) {
    for (int i = 0; i < 1000 && !tqr::test::exists(path); ++i) ::usleep(20000);
    return tqr::test::exists(path);
}

// Whether the process has ended: gone, or a zombie nobody has reaped yet.
bool ended(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    if (!stat) return true;
    std::string line;
    std::getline(stat, line);
    const size_t paren = line.rfind(')');
    return paren == std::string::npos || paren + 2 >= line.size() || line[paren + 2] == 'Z' ||
           line[paren + 2] == 'X';
}

class ResultSetRun : public ::testing::Test {
protected:
    tqr::test::ProgramFolder folder;
    tqr::test::TempFolder docs;
    std::string document;

    void SetUp() override {
        folder.add_program("tqr_run");
        folder.add_program("VIEWOLM2");
        folder.add_data("SYSVER.DAT");
        fs::copy_file(PREVIEW_PROBE, folder.file("preview_probe"));
        for (const char* name : {"tqrchk", "tqrcal", "tqrrlt", "DXF_PLT"}) program(name, stub());
        program("tqrprn", stub(report_body));
        document = docs.file("run.pxn");
        fs::copy_file(std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn", document);
    }
    void program(const std::string& name, const std::string& script) {
        write_bytes(folder.file(name), script);
        fs::permissions(folder.file(name), fs::perms::owner_all);
    }
    // The readers with the real summary engine in place of the stand-in
    // (removed first: the build's program is linked in, never written to).
    Readers read_with_summary() {
        fs::remove(folder.file("tqrrlt"));
        folder.add_program("tqrrlt");
        Readers r = read_set(folder);
        fs::remove(folder.file("tqrrlt"));
        program("tqrrlt", stub());
        return r;
    }
    pid_t start() {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
            const std::string prog = folder.file("tqr_run");
            ::execl(prog.c_str(), prog.c_str(), document.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid;
    }
};

// A complete run marks its set finished: every reader takes it.
TEST_F(ResultSetRun, CompleteRunLeavesAFinishedSet) {
    const auto run = folder.run("tqr_run", {document});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(Run_set::Finished_problems(folder.path()).empty());
    const auto check = folder.run("VIEWOLM2", {"--check"});
    EXPECT_EQ(check.exit_code, 0) << check.out;
}

// tqr_run killed while its report generator works: the engine dies with it
// (it never goes on to commit a report with no summary), and the folder, the
// previous run's outputs gone, is refused by every reader.
TEST_F(ResultSetRun, KilledRunTakesItsEngineWithItAndItsSetIsRefused) {
    ASSERT_EQ(folder.run("tqr_run", {document}).exit_code, 0);
    write_bytes(folder.file("hold"), "");
    const pid_t run = start();
    ASSERT_TRUE(wait_for(folder.file("engine.pid")));
    const pid_t engine = std::stoi(read_bytes(folder.file("engine.pid")));
    ASSERT_EQ(::kill(run, SIGKILL), 0);
    int status = 0;
    ::waitpid(run, &status, 0);
    bool engine_ended = false;
    for (int i = 0; i < 500 && !(engine_ended = ended(engine)); ++i) ::usleep(10000);
    EXPECT_TRUE(engine_ended) << "the report generator runs on without its run";
    write_bytes(folder.file("go"), "");  // a survivor would now write its report
    fs::remove(folder.file("hold"));
    EXPECT_FALSE(tqr::test::exists(folder.file("survived")));

    const Readers r = read_with_summary();
    expect_refused(folder, r, "tqr_run killed");
    EXPECT_NE(r.check.out.find(not_of_run("CW_00A.PDT")), std::string::npos) << r.check.out;
    EXPECT_EQ(r.summary.exit_code, 1);
    EXPECT_NE(r.summary.err.find("CW_00A.PDT"), std::string::npos) << r.summary.err;
    // Without its mark the killed run's set is still refused: its run
    // header says a mark goes with it.
    fs::remove(folder.file(Run_set::MARK));
    const Readers unmarked = read_with_summary();
    const std::string missing = u8s(u8"計算の終了記録(TQR_RUN.END)がありません。");
    EXPECT_EQ(unmarked.check.exit_code, 1);
    EXPECT_NE(unmarked.check.out.find(missing), std::string::npos) << unmarked.check.out;
    EXPECT_EQ(unmarked.pdf.exit_code, 1);
    EXPECT_FALSE(tqr::test::exists(folder.file("report.pdf")));
    expect_exports_refused(folder, unmarked, missing, "mark removed");
    EXPECT_EQ(unmarked.summary.exit_code, 1);
    EXPECT_NE(unmarked.summary.err.find(missing), std::string::npos) << unmarked.summary.err;
    EXPECT_FALSE(unmarked.window_read);
    // The next run is not held by the killed one, and finishes its set.
    ASSERT_EQ(folder.run("tqr_run", {document}).exit_code, 0);
    EXPECT_TRUE(Run_set::Finished_problems(folder.path()).empty());
}

// A folder named like an output of the run (a result file's, a report
// document's) would stop the run in its clean-up or its report's commit,
// the previous set gone: the run refuses it before anything is deleted, so
// the previous set stays finished and every reader still takes it.
TEST_F(ResultSetRun, FolderNamedLikeAnOutputIsRefusedBeforeThePreviousSetIsTouched) {
    ASSERT_EQ(folder.run("tqr_run", {document}).exit_code, 0);
    for (const char* name : {"ZZ.sik", "CW_07KUI.PDT"}) {
        fs::create_directory(folder.file(name));
        const std::string mark = read_bytes(folder.file(Run_set::MARK));
        const auto run = folder.run("tqr_run", {document});
        EXPECT_EQ(run.exit_code, 1) << name;
        EXPECT_NE(run.err.find(u8s(u8"計算結果ファイルと同じ名前のフォルダー(") + name +
                               u8s(u8")がプログラムフォルダーにあるため、計算を中止します。前回の計算結果はそのままです。")),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(read_bytes(folder.file(Run_set::MARK)), mark) << name;
        const Readers r = read_with_summary();
        EXPECT_EQ(r.check.exit_code, 0) << name << "\n" << r.check.out;
        EXPECT_EQ(r.pdf.exit_code, 0) << name << "\n" << r.pdf.err;
        expect_preview_prints(folder, r, 1, name);
        EXPECT_TRUE(r.window_read) << name;
        fs::remove(folder.file(name));
    }
}

}  // namespace
