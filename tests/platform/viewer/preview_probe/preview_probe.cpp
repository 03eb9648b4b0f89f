// The viewer's print preview as a user meets it, without a display: the
// report of the program folder (the folder of this program, as for the
// viewer) goes through the preview of the viewer's own code; where it shows
// pages, they are printed from it to the PDF file named by the argument and
// the preview is closed, as a user prints; where it refuses, the box that
// says why is read and closed. Prints the box's text, or the number of
// pages shown, on stdout; the exit code is the preview's.
#include <QApplication>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "print_preview.h"
#include "report_font.h"
#include "report_pdf.h"
#include "tqr_process.h"
#include "vw_model.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: preview_probe PDF\n");
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    tqr::viewer::install_report_fonts();
    const std::string folder = tqr::process::enter_program_folder();
    const QString pdf = QString::fromStdString(folder + "/" + argv[1]);
    const tqr::viewer::Report report = tqr::viewer::layout_report(folder);
    if (report.pages.empty()) {
        std::fprintf(stderr, "error\nno report documents\n");
        return 1;
    }
    const tqr::viewer::PdfInfo info =
        tqr::viewer::pdf_info(report, folder, tqr::viewer::project_title(folder));

    // The user: reads and closes the refusal, or prints the pages shown.
    QTimer user;
    user.setInterval(20);
    QObject::connect(&user, &QTimer::timeout, [&user, &pdf] {
        QWidget* shown = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(shown)) {
            user.stop();
            std::printf("%s\n%s\n", box->windowTitle().toStdString().c_str(), box->text().toStdString().c_str());
            box->accept();
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(shown)) {
            auto* pages = preview->findChild<QPrintPreviewWidget*>();
            if (pages == nullptr || pages->pageCount() == 0) return;  // not painted yet
            user.stop();
            std::printf("%d\n", pages->pageCount());
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(pdf);
            pages->print();
            preview->reject();
        }
    });
    user.start();
    return tqr::viewer::show_preview(report, info, folder, "");
}
