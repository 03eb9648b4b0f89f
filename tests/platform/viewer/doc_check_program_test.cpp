// The viewer program's single-document export and its layout check, run
// from a temporary program folder holding the small hand-written report of
// fixtures/sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "test_support.h"

namespace {

using tqr::test::ProgramFolder;

void add_sample(ProgramFolder& folder) {
    for (const auto& e : std::filesystem::directory_iterator(std::string(TQR_FIXTURES) + "/sample"))
        std::filesystem::copy_file(e.path(), folder.file(e.path().filename().string()));
    folder.add_program("VIEWOLM2");
}

// The page numbers printed after "NAME.PDT:".
std::vector<int> printed_pages(const std::string& out, const std::string& doc) {
    const size_t at = out.find(doc + ":");
    if (at == std::string::npos) return {};
    std::istringstream in(out.substr(at + doc.size() + 1, out.find('\n', at) - at - doc.size() - 1));
    std::vector<int> pages;
    int n;
    while (in >> n) pages.push_back(n);
    return pages;
}

std::vector<int> pictures(const std::string& dir) {
    std::vector<int> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        out.push_back(std::stoi(n.substr(4, 3)));  // pageNNN.png
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Viewolm2Doc, PngOfOneDocumentWithItsPageNumbersInTheReport) {
    ProgramFolder folder;
    add_sample(folder);
    const auto all = folder.run("VIEWOLM2", {"--png", "all"});
    ASSERT_EQ(all.exit_code, 0) << all.err;
    const int total = static_cast<int>(pictures(folder.file("all")).size());
    const auto run = folder.run("VIEWOLM2", {"--png", "one", "--doc", "cw_04blk"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto pages = printed_pages(run.out, "CW_04BLK.PDT");
    ASSERT_FALSE(pages.empty()) << run.out;
    EXPECT_EQ(pictures(folder.file("one")), pages);
    // The sample's first document comes before it, so its pages do not
    // start at 1; they are the same pictures as in the whole export.
    EXPECT_GT(pages.front(), 1);
    EXPECT_LT(pages.back(), total);
    for (int p : pages) {
        char name[32];
        std::snprintf(name, sizeof name, "/page%03d.png", p);
        EXPECT_EQ(tqr::test::read_bytes(folder.file("one") + name), tqr::test::read_bytes(folder.file("all") + name));
    }
}

TEST(Viewolm2Doc, PdfOfOneDocument) {
    ProgramFolder folder;
    add_sample(folder);
    const auto run = folder.run("VIEWOLM2", {"--pdf", "one.pdf", "--doc", "CW_00SKJ.PDT"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(tqr::test::exists(folder.file("one.pdf")));
    EXPECT_EQ(printed_pages(run.out, "CW_00SKJ.PDT").front(), 1);
}

TEST(Viewolm2Doc, CheckListsTheNotesAndFailsOnOne) {
    ProgramFolder folder;
    add_sample(folder);
    std::filesystem::remove(folder.file("CW_SKJ03.PFM"));
    const auto bad = folder.run("VIEWOLM2", {"--check", "--doc", "CW_00SKJ"});
    EXPECT_EQ(bad.exit_code, 1);
    EXPECT_NE(bad.out.find("CW_00SKJ.PDT"), std::string::npos) << bad.out;
    EXPECT_NE(bad.out.find("CW_SKJ03.PFM"), std::string::npos) << bad.out;
    // The note belongs to the one document: the others are clean of it.
    const auto other = folder.run("VIEWOLM2", {"--check", "--doc", "CW_04BLK"});
    EXPECT_EQ(other.out.find("CW_SKJ03.PFM"), std::string::npos) << other.out;
    // The whole report's check finds it too; nothing is written.
    const auto whole = folder.run("VIEWOLM2", {"--check"});
    EXPECT_EQ(whole.exit_code, 1);
    EXPECT_NE(whole.out.find("CW_SKJ03.PFM"), std::string::npos);
}

// A whole report of the older version (its run header and its result-case
// file with it: --check asks what --pdf asks).
TEST(Viewolm2Doc, CheckOfACleanReportSaysNothing) {
    ProgramFolder folder;
    folder.add_program("VIEWOLM2");
    tqr::test::write_bytes(folder.file("T.PFM"), "T.PFM\r\n1\r\nline\r\n");
    tqr::test::write_bytes(folder.file("CW_00A.PDT"),
                           "title\r\n  26  12  16  15  33  36        TEST\r\n$M0 head\r\n$0  T.PFM\r\n$E\r\n");
    tqr::test::write_bytes(folder.file("CW_KEKKA.DAT"), "0 1 5.000000 10.000000\r\n");
    tqr::test::write_bytes(folder.file("TIMEDATE"), "26/12/16\r\n15:33:36\r\n");
    tqr::test::write_bytes(folder.file("CAL_DATA"), "TEST\r\n");
    const auto run = folder.run("VIEWOLM2", {"--check"});
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "");
}

// A page that cannot be read is a failed check like a missing template:
// two texts of a figure printed on each other ("ABCD" at x 500 to 700 and
// "EFGH" from x 550, both 100 high on one base line).
TEST(Viewolm2Doc, CheckFailsOnTextPrintedOverText) {
    ProgramFolder folder;
    folder.add_program("VIEWOLM2");
    tqr::test::write_bytes(folder.file("F.PZK"), "F.PZK\r\n46 10\r\nK  500  300  100  100    0 2\r\nABCD\r\n"
                                                 "K  550  300  100  100    0 2\r\nEFGH\r\n");
    tqr::test::write_bytes(folder.file("CW_00A.PDT"),
                           "title\r\n  26  12  16  15  33  36        TEST\r\n$0                  F.PZK\r\n$E\r\n");
    const auto run = folder.run("VIEWOLM2", {"--check"});
    EXPECT_EQ(run.exit_code, 1) << run.out << run.err;
    EXPECT_NE(run.out.find(tqr::test::u8s(u8"が重なっています")), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("CW_00A.PDT"), std::string::npos) << run.out;
    // The older spelling of the same check says the same.
    const auto old = folder.run("VIEWOLM2", {"--check", "--legibility"});
    EXPECT_EQ(old.exit_code, 1);
    EXPECT_EQ(old.out, run.out);
}

TEST(Viewolm2Doc, CheckFindsADocumentCutBeforeItsEnd) {
    ProgramFolder folder;
    folder.add_program("VIEWOLM2");
    tqr::test::write_bytes(folder.file("T.PFM"), "T.PFM\r\n1\r\nline\r\n");
    tqr::test::write_bytes(folder.file("CW_00A.PDT"),
                           "title\r\n  26  12  16  15  33  36        TEST\r\n$M0 head\r\n$0  T.PFM\r\n$0  T.P");
    const auto run = folder.run("VIEWOLM2", {"--check"});
    EXPECT_EQ(run.exit_code, 1) << run.out << run.err;
    EXPECT_NE(run.out.find(tqr::test::u8s(u8"CW_00A.PDT 6行目: 文書の終わり($E)がありません。")), std::string::npos)
        << run.out;
}

TEST(Viewolm2Doc, AnUnknownDocumentOrADocWithoutExportIsAnError) {
    ProgramFolder folder;
    add_sample(folder);
    const auto unknown = folder.run("VIEWOLM2", {"--check", "--doc", "CW_99XXX"});
    EXPECT_EQ(unknown.exit_code, 1);
    EXPECT_NE(unknown.err.find("CW_99XXX"), std::string::npos);
    const auto png = folder.run("VIEWOLM2", {"--png", "x", "--doc", "CW_99XXX"});
    EXPECT_EQ(png.exit_code, 1);
    EXPECT_FALSE(tqr::test::exists(folder.file("x/page001.png")));
    const auto alone = folder.run("VIEWOLM2", {"--doc", "CW_00SKJ"});
    EXPECT_EQ(alone.exit_code, 1);
    EXPECT_NE(alone.err.find("--doc"), std::string::npos);
}

}  // namespace
