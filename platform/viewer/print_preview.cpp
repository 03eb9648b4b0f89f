#include "print_preview.h"

#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <cstdio>

#include "Run_set.h"
#include "preview_window.h"
#include "tqr_text.h"

namespace tqr::viewer {

namespace {

QPageLayout a4() { return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)); }

// The document the report was made from, as the run header of the folder
// names it; empty when there is none.
QString run_document() {
    std::vector<std::string> lines;
    if (!tqr::text::read_lines("CAL_DATA", &lines) || lines.empty()) return {};
    return QString::fromStdString(tqr::text::cp932_to_utf8_lossy(lines.front())).trimmed();
}

}  // namespace

std::string refusal_text(const std::string& lead, const std::vector<LayoutNote>& lacking) {
    std::string text = lead;
    size_t pages = 0;
    for (const auto& n : lacking) {
        if (n.page > 0 && ++pages > Run_set::LISTED) continue;
        text += "\n";
        if (n.page > 0) text += std::to_string(n.page) + " " + n.document + ": ";
        text += tqr::text::cp932_to_utf8_lossy(n.text);
    }
    if (pages > Run_set::LISTED) text += "\nほか " + std::to_string(pages - Run_set::LISTED) + " 件";
    return text;
}

std::string preview_refusal(const Report& report, const std::string& folder, const std::string& doc) {
    // Printed, the preview's pages are handed on as the report, as a PDF
    // export is: the same set is refused, for the same reasons.
    const std::vector<LayoutNote> lacking = unfinished_notes(report, folder, doc);
    if (lacking.empty()) return {};
    return refusal_text("報告書がそろっていないため、表示も印刷もしません。", lacking) +
           "\n計算を実行し直してから印刷してください。";
}

int show_preview(const Report& report, const PdfInfo& info, const std::string& folder, const std::string& doc) {
    if (const std::string refused = preview_refusal(report, folder, doc); !refused.empty()) {
        std::fprintf(stderr, "error\n%s\n", refused.c_str());
        QMessageBox::critical(nullptr, QStringLiteral("エラー"), QString::fromStdString(refused));
        return 1;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(a4());
    printer.setFullPage(true);
    // Printed to a PDF file, the report is proposed beside its document
    // (the front end names it) or, without one, in the home folder.
    printer.setDocName(run_document());
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(proposed_pdf(qEnvironmentVariable("TQR_REPORT_PDF"), run_document()));
    Report_preview dialog(&printer);
    dialog.setWindowTitle(report_title(run_document()));
    fit_to_screen(dialog, QSize(900, 1100));
    page_keys(dialog);
    PageGlyphs glyphs;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&report, &glyphs, &info, &dialog](QPrinter* pr) {
        std::string why;
        if (!print_report(pr, report, glyphs, info, &why)) {
            QMessageBox::warning(&dialog, QStringLiteral("warning"),
                                 QStringLiteral("PDFファイル(%1)にしおりと表題を付けられません。\n%2")
                                     .arg(pr->outputFileName(), QString::fromStdString(why)));
        }
    });
    dialog.exec();
    return 0;
}

}  // namespace tqr::viewer
