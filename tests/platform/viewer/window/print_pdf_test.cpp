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
#include <filesystem>
#include <string>
#include <vector>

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
