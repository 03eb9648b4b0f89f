// Printing the report to a PDF file gives the file the export's title,
// creator and bookmarks; the preview, which paints through the same
// printer, leaves the file alone.
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>

#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Settings_store.h"
#include "report_pdf.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

// The small hand-written report of the viewer's tests, with a calculation
// input naming the project.
struct PrintFolder : tqr::test::TempFolder {
    PrintFolder() {
        const std::string fixture = std::string(TQR_SOURCE_DIR) + "/tests/platform/viewer/fixtures/sample";
        for (const auto& e : std::filesystem::directory_iterator(fixture))
            std::filesystem::copy_file(e.path(), file(e.path().filename().string()));
        tqr::test::write_bytes(file("DMV_WIN.CAL"),
                               tqr::text::utf8_to_cp932_lossy(" 10110 \r\n$業務名称\r\n北浜港　防波堤\r\n$設計条件\r\n"));
        // The program's version as the program folder gives it.
        tqr::test::write_bytes(file("SYSVER.DAT"), "\"2.0.1\",\r\n");
    }
};

void a4_to_file(QPrinter& printer, const std::string& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
}

TEST(PrintToPdfFile, HasTheTitleCreatorAndBookmarksOfTheExport) {
    PrintFolder dir;
    const tqr::viewer::Report report = tqr::viewer::layout_report(dir.path());
    const tqr::viewer::PdfInfo info = tqr::viewer::pdf_info(report, dir.path(), tqr::viewer::project_title(dir.path()));
    QPrinter printer(QPrinter::HighResolution);
    a4_to_file(printer, dir.file("printed.pdf"));
    tqr::viewer::PageGlyphs glyphs;
    std::string why;
    ASSERT_TRUE(tqr::viewer::print_report(&printer, report, glyphs, info, &why)) << why;

    QPDF pdf;
    pdf.processFile(dir.file("printed.pdf").c_str());
    QPDFObjectHandle meta = pdf.getTrailer().getKey("/Info");
    EXPECT_EQ(meta.getKey("/Title").getUTF8Value(), "北浜港　防波堤 - SAMPLE-1");
    EXPECT_EQ(meta.getKey("/Creator").getUTF8Value(), "ネビラシステム 2.0.1");
    // The fixture's two chapters, the sections of the first from three
    // documents (input conditions, weights, the force summary) under it.
    std::vector<std::string> chapters, sections;
    for (auto& o : QPDFOutlineDocumentHelper(pdf).getTopLevelOutlines()) {
        chapters.push_back(o.getTitle());
        if (chapters.size() == 1)
            for (auto& k : o.getKids()) sections.push_back(k.getTitle());
    }
    EXPECT_EQ(chapters, (std::vector<std::string>{"1. 設計条件", "2. 計算結果一覧"}));
    ASSERT_GE(sections.size(), 2u);
    EXPECT_EQ(sections.front(), "1.1 形状寸法");
    EXPECT_EQ(std::vector<std::string>(sections.end() - 2, sections.end()),
              (std::vector<std::string>{"1.4 堤体重量・浮力の算定", "1.5 外力の集計"}));
}

TEST(PrintToPdfFile, ThePreviewWritesNothing) {
    PrintFolder dir;
    const tqr::viewer::Report report = tqr::viewer::layout_report(dir.path());
    const tqr::viewer::PdfInfo info = tqr::viewer::pdf_info(report, dir.path(), "");
    QPrinter printer(QPrinter::HighResolution);
    a4_to_file(printer, dir.file("earlier.pdf"));
    tqr::test::write_bytes(dir.file("earlier.pdf"), "earlier");
    tqr::viewer::PageGlyphs glyphs;
    bool painted = false;
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* pr) {
        std::string why;
        painted = tqr::viewer::print_report(pr, report, glyphs, info, &why);
    });
    preview.updatePreview();
    EXPECT_TRUE(painted);
    EXPECT_EQ(preview.pageCount(), static_cast<int>(report.pages.size()));
    EXPECT_EQ(tqr::test::read_bytes(dir.file("earlier.pdf")), "earlier");
}

}  // namespace

namespace {

// The PDF's author is read from the user's settings by the one reader of
// that file, the window's: a name reads as the engineer typed it, "," and
// ";" included, and a name the window saved reads back whole.
TEST(ReportAuthor, ReadsTheSettingsAsTheWindowDoes) {
    struct Case {
        const char* line;  // the [Report] section's line as typed (UTF-8)
        const char* author;
    };
    const Case cases[] = {
        {"Author=山田, 太郎", "山田, 太郎"},     // QSettings read a list: ""
        {"Author=a;b", "a;b"},                   // QSettings cut it at ";": "a"
        {"Author = 港湾 設計 ", "港湾 設計"},  // blanks around the value dropped
        {"Author=\"a;b, c\"", "a;b, c"},         // as QSettings writes it
        {"; Author=commented out", ""},
    };
    const char* was = std::getenv("XDG_CONFIG_HOME");
    const std::string old = was ? was : "";
    tqr::test::TempFolder config;
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    const std::string conf = config.path() + "/PXN_SI/PXN_SI.conf";
    std::filesystem::create_directories(config.path() + "/PXN_SI");
    for (const Case& c : cases) {
        tqr::test::write_bytes(conf, std::string("[Recent Files]\nRecentFile1=/d/a.pxn\n\n[Report]\n") + c.line + "\n");
        EXPECT_EQ(tqr::viewer::report_author(), c.author) << c.line;
    }
    // Saved by the window's writer (CP932 in), read by the viewer (UTF-8 out).
    std::filesystem::remove(conf);
    tqr::settings::Settings_store(tqr::settings::Default_settings_file())
        .SaveSetting("Report", "Author", tqr::text::utf8_to_cp932_lossy("山田, 太郎; 設計"));
    EXPECT_EQ(tqr::viewer::report_author(), "山田, 太郎; 設計");
    if (was) ::setenv("XDG_CONFIG_HOME", old.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
