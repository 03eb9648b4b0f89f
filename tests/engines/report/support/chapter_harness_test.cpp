// The chapter harness itself: the line reader's checks, the figure parser,
// the order of the document names, and the shared runs of kept documents.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "Run_set.h"
#include "chapter_harness.h"
#include "run_cache.h"

namespace {

using report_test::parse_pzk_bytes;
using report_test::split_crlf;
using tqr::test::u8s;

TEST(ChapterHarness, LinesAreUtf8WithoutTheirCrLf) {
    // "入力条件" in CP932 (the test's literals are CP932 already).
    const auto lines = split_crlf("入力条件\r\n\r\n  x\r\n", "t");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], u8s(u8"入力条件"));
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "  x");
}

TEST(ChapterHarness, ABareLineFeedOrAMissingLineEndFails) {
    EXPECT_NONFATAL_FAILURE(split_crlf("a\r\nb\n", "t"), "LF alone");
    EXPECT_NONFATAL_FAILURE(split_crlf("a\r\nb", "t"), "no line end");
    EXPECT_NONFATAL_FAILURE(split_crlf("a\rb\r\n", "t"), "stray CR");
}

TEST(ChapterHarness, FigureCommandsWithTheirIntegersAndText) {
    const std::string bytes =
        "zm_x.pzk      図\r\n46  64\r\n#outline\r\nL  100  300 4000  300 0 3\r\n"
        "K  300  460  120  120    0 2\r\n《 図 》\r\nY    1    2    3    4    5    6 2\r\n"
        "P   10   20   30   40   50   60 2\r\nA  100  200   30 2\r\n";
    const auto f = parse_pzk_bytes(bytes);
    EXPECT_EQ(f.name_line, u8s(u8"zm_x.pzk      図"));
    EXPECT_EQ(f.code, 46);
    EXPECT_EQ(f.lines, 64);
    ASSERT_EQ(f.cmds.size(), 5u);
    EXPECT_EQ(f.cmds[0].kind, 'L');
    EXPECT_EQ(f.cmds[0].v, (std::vector<int>{100, 300, 4000, 300, 0, 3}));
    EXPECT_EQ(f.cmds[1].kind, 'K');
    EXPECT_EQ(f.cmds[1].text, u8s(u8"《 図 》"));
    EXPECT_EQ(f.texts(u8s(u8"《 図 》")).size(), 1u);
    EXPECT_EQ(f.of_kind('Y')[0].v.size(), 7u);
    EXPECT_EQ(f.of_kind('P')[0].v, (std::vector<int>{10, 20, 30, 40, 50, 60, 2}));
    EXPECT_EQ(f.of_kind('A')[0].v, (std::vector<int>{100, 200, 30, 2}));
}

TEST(ChapterHarness, AMalformedCommandFails) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"too few integers", "n\r\n46  8\r\nL 1 2 3 4 5\r\n"},
        {"not a number", "n\r\n46  8\r\nL 1 2 3 4 5 x\r\n"},
        {"unknown command", "n\r\n46  8\r\nQ 1 2\r\n"},
        {"text without its line", "n\r\n46  8\r\nK 1 2 3 4 5 6\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NONFATAL_FAILURE(parse_pzk_bytes(c.bytes), "figure line 3");
    }
}

TEST(ChapterHarness, DocumentNamesInFileNameOrderWithoutRegardToCase) {
    tqr::test::TempFolder dir;
    for (const char* n : {"CW_01HAT.PDT", "cw_00skj.pdt", "CW_10HAN.PDT", "CW_SKJ00.PFM", "CW_00CHK.PDT", "XW_00A.PDT"})
        tqr::test::write_bytes(dir.file(n), "");
    EXPECT_EQ(report_test::pdt_names(dir.path()),
              (std::vector<std::string>{"CW_00CHK.PDT", "CW_00SKJ.PDT", "CW_01HAT.PDT", "CW_10HAN.PDT"}));
}

// Only the tree's own documents, read as they stand, share a run: a
// document a test wrote into a folder of its own always runs on its own.
TEST(SharedRuns, OnlyTheTreesOwnDocumentsAreShared) {
    tqr::test::TempFolder dir;
    const std::string copy = dir.file("SAMPLE.pxn");
    tqr::test::write_bytes(copy, tqr::test::read_bytes(tqr::test::document_path("SAMPLE.pxn")));
    EXPECT_TRUE(report_test::is_kept_document(tqr::test::document_path("SAMPLE.pxn")));
    EXPECT_TRUE(report_test::is_kept_document(report_test::fixture_document("sample_1500_pipes.pxn")));
    EXPECT_TRUE(report_test::is_kept_document(tqr::test::document_path("tests/fixtures/former/sample_coated_whole_life.pxn")));
    EXPECT_FALSE(report_test::is_kept_document(copy));
    EXPECT_FALSE(report_test::is_kept_document(tqr::test::document_path("tests/../samples/NO_SUCH.pxn")));
    // The same bytes under another name are another run (the name is printed).
    tqr::test::write_bytes(dir.file("OTHER.pxn"), tqr::test::read_bytes(copy));
    EXPECT_EQ(report_test::run_key(copy), report_test::run_key(tqr::test::document_path("SAMPLE.pxn")));
    EXPECT_NE(report_test::run_key(copy), report_test::run_key(dir.file("OTHER.pxn")));
}

namespace {

// The files of a run's folder below it, with their bytes, leaving out the
// programs linked in from the build. The run's time, which two runs never
// share, is left out too: the run header's lines, the second line of each
// report document, and so the digests of the finished mark.
std::map<std::string, std::string> run_files(const std::string& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        std::error_code none;  // a file the build has not: not a program
        const fs::path built = fs::path(tqr::test::build_program_folder()) / e.path().filename();
        if (e.path().parent_path() == fs::path(folder) && fs::equivalent(e.path(), built, none)) continue;
        const std::string name = e.path().lexically_relative(folder).string();
        std::string bytes = tqr::test::read_bytes(e.path().string());
        if (name == "TIMEDATE") bytes = "(the run's time)";
        if (name == Run_set::MARK) {
            std::vector<std::string> lines = tqr::test::lines_of_crlf_text(bytes);
            for (std::string& l : lines) l = l.substr(0, l.rfind('\t'));
            bytes = tqr::test::crlf_text_of_lines(lines);
        }
        if (e.path().extension() == ".PDT") {
            std::vector<std::string> lines = tqr::test::lines_of_crlf_text(bytes);
            if (lines.size() > 1) lines[1] = "(the run's time)";
            bytes = tqr::test::crlf_text_of_lines(lines);
        }
        files[name] = bytes;
    }
    return files;
}

}  // namespace

// A shared run is what a run of its own makes, in a folder of its own: the
// same files, exit code and output (its own folder's path in it), each file
// a copy of its own, so that what a test writes into its folder reaches no
// other test.
TEST(SharedRuns, ASharedRunIsARunOfItsOwnInAFolderOfItsOwn) {
    tqr::test::TempFolder dir;
    const std::string own_doc = dir.file("SAMPLE.pxn");
    tqr::test::write_bytes(own_doc, tqr::test::read_bytes(tqr::test::document_path("SAMPLE.pxn")));
    const report_test::SampleRun own(own_doc);
    const report_test::SampleRun first("SAMPLE.pxn");
    const report_test::SampleRun second("SAMPLE.pxn");
    ASSERT_EQ(own.exit_code(), 0) << own.output();
    for (const report_test::SampleRun* shared : {&first, &second}) {
        EXPECT_EQ(shared->exit_code(), own.exit_code());
        std::string out = shared->out();
        EXPECT_NE(out.find(shared->folder().path()), std::string::npos) << out;
        for (size_t at; (at = out.find(shared->folder().path())) != std::string::npos;)
            out.replace(at, shared->folder().path().size(), own.folder().path());
        EXPECT_EQ(out, own.out());
        const auto files = run_files(shared->folder().path());
        const auto own_files = run_files(own.folder().path());
        for (const auto& [name, bytes] : own_files) {
            const auto it = files.find(name);
            EXPECT_TRUE(it != files.end() && it->second == bytes) << name << " is not the run's own";
        }
        EXPECT_EQ(files.size(), own_files.size());
        EXPECT_EQ(Run_set::Joined(Run_set::Finished_problems(shared->folder().path())), "");
    }
    EXPECT_NE(first.folder().path(), second.folder().path());
    for (const auto& [name, bytes] : run_files(first.folder().path()))
        EXPECT_EQ(std::filesystem::hard_link_count(first.file(name)), 1u) << name;
}

}  // namespace
