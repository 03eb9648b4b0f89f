// The viewer program run from a temporary program folder holding a small
// hand-written report (fixtures/sample): export to PDF and to pictures
// without a display.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "test_support.h"
#include "tqr_process.h"
#include "vw_model.h"

namespace {

using tqr::test::ProgramFolder;
using tqr::test::u8s;

void add_sample(ProgramFolder& folder) {
    for (const auto& e : std::filesystem::directory_iterator(std::string(TQR_FIXTURES) + "/sample"))
        std::filesystem::copy_file(e.path(), folder.file(e.path().filename().string()));
    folder.add_program("VIEWOLM2");
}

TEST(Viewolm2, PdfHoldsTheHeadingsAndValuesInReportOrder) {
    if (std::system("pdftotext -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    ProgramFolder folder;
    add_sample(folder);
    const auto run = folder.run("VIEWOLM2", {"--pdf", "report.pdf"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, folder.file("report.pdf") + "\n");
    EXPECT_FALSE(tqr::test::exists(folder.file("report.pdf.part")));
    const std::string cmd = "pdftotext -layout '" + folder.file("report.pdf") + "' '" + folder.file("report.txt") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string text = tqr::test::read_bytes(folder.file("report.txt"));
    // Row by row as printed (pdftotext -layout keeps each table row on one line).
    const char8_t* expected[] = {
        u8"入力条件",           u8"1. 設計条件",      u8"1.1 形状寸法",    u8"+3.500 m",     u8"-12.000 m",
        u8"1.2 潮位",           u8"朔望平均満潮面",   u8"1.3 許容応力度",  u8"SKK400",       u8"検討条件図",
        u8"《",                 u8"壁体重量の算定",   u8"1.4 堤体重量",    u8"768.000",      u8"6441.000",
        u8"1.4.2 動水圧の合力", u8"5.200",            u8"1.5 外力の集計",  u8"荷重01",       u8"荷重58",
        u8"荷重70",             u8"1234.500",         u8"2. 計算結果一覧", u8"0.612 ≦ 1.000", u8"6.000 ≧ 3.000",
    };
    size_t at = 0;
    for (const char8_t* e : expected) {
        const size_t found = text.find(u8s(e), at);
        ASSERT_NE(found, std::string::npos) << u8s(e) << " not found after offset " << at;
        at = found;
    }
}

TEST(Viewolm2, PngWritesEveryPage) {
    ProgramFolder folder;
    add_sample(folder);
    // The front end starts the viewer by the name "VIEWOLM2.EXE".
    EXPECT_EQ(tqr::process::find_program(folder.path(), "VIEWOLM2.EXE"), folder.file("VIEWOLM2"));
    const auto run = folder.run("VIEWOLM2", {"/NOTEDIT", "/PDTOPEN", "--png", "pages"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const size_t pages = tqr::viewer::layout_report(folder.path()).pages.size();
    ASSERT_EQ(pages, 6u);
    for (size_t i = 1; i <= pages + 1; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "pages/page%03zu.png", i);
        if (i > pages) {
            EXPECT_FALSE(tqr::test::exists(folder.file(name)));
            continue;
        }
        ASSERT_TRUE(tqr::test::exists(folder.file(name))) << name;
        EXPECT_EQ(tqr::test::read_bytes(folder.file(name)).substr(0, 4), "\x89PNG");
    }
}

TEST(Viewolm2, NoReportOrABadArgumentIsAnErrorWithExitCodeOne) {
    ProgramFolder folder;
    folder.add_program("VIEWOLM2");
    auto run = folder.run("VIEWOLM2", {"--pdf", "report.pdf"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(u8s(u8"帳票ファイル(CW_*.PDT)が見つかりません。")), std::string::npos) << run.err;
    EXPECT_FALSE(tqr::test::exists(folder.file("report.pdf")));
    run = folder.run("VIEWOLM2", {"report.pdf"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("usage: VIEWOLM2"), std::string::npos) << run.err;
    // Asked for, the usage is the answer, not an error; no report is needed.
    for (const char* help : {"--help", "-h"}) {
        run = folder.run("VIEWOLM2", {help});
        EXPECT_EQ(run.exit_code, 0) << help;
        EXPECT_EQ(run.out.rfind("usage: VIEWOLM2 [/NOTEDIT] [/PDTOPEN]", 0), 0u) << run.out;
        EXPECT_NE(run.out.find("--check"), std::string::npos);
        EXPECT_NE(run.out.find("--doc NAME"), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
}

// A PDF is handed on as the report: of a folder whose run stopped before the
// report generator's last file (CW_KEKKA.DAT), or with a page that would say
// a template is missing, none is written, and the viewer says what is not
// there; an earlier file of the name stays. One whole document still
// exports, and the pictures still show what there is.
TEST(Viewolm2, ReportThatIsNotWholeIsNotExportedAsPdf) {
    ProgramFolder folder;
    add_sample(folder);
    tqr::test::write_bytes(folder.file("report.pdf"), "earlier");
    std::filesystem::remove(folder.file("CW_KEKKA.DAT"));
    auto run = folder.run("VIEWOLM2", {"--pdf", "report.pdf"});
    EXPECT_EQ(run.exit_code, 1);
    const std::string said = u8s(u8"error\n報告書がそろっていないため、PDFファイル(") + folder.file("report.pdf") +
                             u8s(u8")を作成しません。\n結果ケースファイル(CW_KEKKA.DAT)がありません。"
                                 u8"計算が最後まで終わっていないため、報告書の章がそろっていません。\n");
    EXPECT_EQ(run.err.substr(run.err.find("error\n")), said);
    EXPECT_EQ(tqr::test::read_bytes(folder.file("report.pdf")), "earlier");
    run = folder.run("VIEWOLM2", {"--pdf", "one.pdf", "--doc", "CW_04BLK"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(tqr::test::read_bytes(folder.file("one.pdf")).substr(0, 5), "%PDF-");

    tqr::test::write_bytes(folder.file("CW_KEKKA.DAT"), tqr::test::read_bytes(std::string(TQR_FIXTURES) + "/sample/CW_KEKKA.DAT"));
    std::filesystem::remove(folder.file("CW_BLK01.PFM"));
    run = folder.run("VIEWOLM2", {"--pdf", "report.pdf"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(u8s(u8" CW_04BLK.PDT: 様式ファイル(CW_BLK01.PFM)が見つかりません。\n")), std::string::npos)
        << run.err;
    EXPECT_EQ(tqr::test::read_bytes(folder.file("report.pdf")), "earlier");
    run = folder.run("VIEWOLM2", {"--png", "pages"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(tqr::test::exists(folder.file("pages/page001.png")));
}

// A small tmpfs mounted for one test: a file system that fills up. Only
// root may mount it; elsewhere the test says why it was skipped.
class FullDisk {
public:
    explicit FullDisk(const std::string& dir, int kilobytes) : dir_(dir) {
        std::filesystem::create_directories(dir_);
        if (geteuid() != 0) {
            why_ = "the full-disk case needs root to mount a small tmpfs";
            return;
        }
        const std::string opts = "size=" + std::to_string(kilobytes) + "k";
        if (mount("tmpfs", dir_.c_str(), "tmpfs", 0, opts.c_str()) != 0) {
            why_ = std::string("no tmpfs could be mounted here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~FullDisk() {
        if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }

private:
    std::string dir_, why_;
    bool mounted_ = false;
};

std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Viewolm2, AnExportOntoAFullDiskFailsAndKeepsTheEarlierFiles) {
    ProgramFolder folder;
    add_sample(folder);
    const std::string disk = folder.file("disk");
    // Room for the earlier files, not for the report (its PDF is some 40 kB,
    // a page picture more).
    FullDisk full(disk, 32);
    if (!full.mounted()) GTEST_SKIP() << full.why();
    const std::string earlier_pdf = "%PDF-1.4 the earlier good report\n" + std::string(4000, 'x');
    tqr::test::write_bytes(disk + "/report.pdf", earlier_pdf);
    auto run = folder.run("VIEWOLM2", {"--pdf", disk + "/report.pdf"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(u8s(u8"PDFファイル(") + disk + "/report.pdf" + u8s(u8")を作成できません。")),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");  // no path printed as if it had been written
    EXPECT_EQ(tqr::test::read_bytes(disk + "/report.pdf"), earlier_pdf);
    EXPECT_EQ(names_in(disk), std::vector<std::string>{"report.pdf"});  // no temporary file left

    // The pictures: the page that cannot be written keeps its earlier file.
    std::filesystem::create_directories(disk + "/pages");
    const std::string earlier_png = "\x89PNG earlier page";
    tqr::test::write_bytes(disk + "/pages/page001.png", earlier_png);
    run = folder.run("VIEWOLM2", {"--png", disk + "/pages"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(u8s(u8"画像ファイル(") + disk + "/pages/page001.png" + u8s(u8")を作成できません。")),
              std::string::npos)
        << run.err;
    EXPECT_EQ(tqr::test::read_bytes(disk + "/pages/page001.png"), earlier_png);
    EXPECT_EQ(names_in(disk + "/pages"), std::vector<std::string>{"page001.png"});
}

// Under a file-size limit (a shell's "ulimit -f", the signal it sends
// ignored) the export fails naming the file and the reason in Japanese, and
// leaves the earlier file.
TEST(Viewolm2, AnExportOverTheFileSizeLimitSaysSo) {
    ProgramFolder folder;
    add_sample(folder);
    tqr::test::write_bytes(folder.file("report.pdf"), "earlier");
    const std::string cmd = "cd '" + folder.path() +
                            "' && bash -c \"trap '' XFSZ; ulimit -f 8; QT_QPA_PLATFORM=offscreen ./VIEWOLM2 --pdf "
                            "report.pdf > out.txt 2> err.txt\"";
    EXPECT_NE(std::system(cmd.c_str()), 0);
    const std::string err = tqr::test::read_bytes(folder.file("err.txt"));
    EXPECT_NE(err.find(u8s(u8"PDFファイル(") + folder.file("report.pdf") + u8s(u8")を作成できません。")),
              std::string::npos)
        << err;
    EXPECT_NE(err.find(u8s(u8"ファイルの大きさの上限を超えます")), std::string::npos) << err;
    EXPECT_EQ(tqr::test::read_bytes(folder.file("report.pdf")), "earlier");
}

// A symbolic link planted at the export's name is replaced by the PDF, and
// the file it pointed to keeps its bytes; an export that cannot be saved
// (a folder of that name) leaves neither a cut PDF nor a temporary file.
TEST(Viewolm2, PdfReplacesAPlantedLinkAndAFailedExportLeavesNothing) {
    ProgramFolder folder;
    add_sample(folder);
    tqr::test::TempFolder outside;
    const std::string other = outside.file("keep.txt");
    tqr::test::write_bytes(other, "not a report\n");
    std::filesystem::create_symlink(other, folder.file("report.pdf"));
    auto run = folder.run("VIEWOLM2", {"--pdf", "report.pdf"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, folder.file("report.pdf") + "\n");
    EXPECT_EQ(tqr::test::read_bytes(other), "not a report\n");
    EXPECT_FALSE(std::filesystem::is_symlink(folder.file("report.pdf")));
    EXPECT_EQ(tqr::test::read_bytes(folder.file("report.pdf")).substr(0, 5), "%PDF-");
    EXPECT_EQ(names_in(outside.path()), std::vector<std::string>{"keep.txt"});

    const std::string target = folder.file("out/report.pdf");
    std::filesystem::create_directories(target);
    run = folder.run("VIEWOLM2", {"--pdf", target});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(u8s(u8"PDFファイル(") + target + u8s(u8")を作成できません。")), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(u8s(u8"同じ名前のフォルダーがあります")), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(names_in(folder.file("out")), std::vector<std::string>{"report.pdf"});
}

// The page pictures likewise: a link at a page's name is replaced.
TEST(Viewolm2, PngReplacesAPlantedLink) {
    ProgramFolder folder;
    add_sample(folder);
    tqr::test::TempFolder outside;
    const std::string other = outside.file("keep.txt");
    tqr::test::write_bytes(other, "not a picture\n");
    std::filesystem::create_directories(folder.file("pages"));
    std::filesystem::create_symlink(other, folder.file("pages/page001.png"));
    const auto run = folder.run("VIEWOLM2", {"--png", "pages"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(tqr::test::read_bytes(other), "not a picture\n");
    EXPECT_FALSE(std::filesystem::is_symlink(folder.file("pages/page001.png")));
    EXPECT_EQ(tqr::test::read_bytes(folder.file("pages/page001.png")).substr(0, 4), "\x89PNG");
}

TEST(Viewolm2, AnExportIntoAMissingFolderFailsAndCreatesNothing) {
    ProgramFolder folder;
    add_sample(folder);
    const std::string target = folder.file("no/such/folder/report.pdf");
    const auto run = folder.run("VIEWOLM2", {"--pdf", target});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(u8s(u8"PDFファイル(") + target + u8s(u8")を作成できません。")), std::string::npos)
        << run.err;
    EXPECT_FALSE(tqr::test::exists(folder.file("no")));
}

}  // namespace
