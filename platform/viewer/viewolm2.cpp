// The report viewer. The front end starts it in the program folder with
// "/NOTEDIT /PDTOPEN" and no file names: it lays out every report document
// of the program folder and shows the pages in a print preview, from which
// the user prints them. Without a display it exports them instead:
//   VIEWOLM2 --pdf FILE   the whole report as one PDF file
//   VIEWOLM2 --png DIR    every page as DIR/page001.png, page002.png, ...
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "paint_page.h"
#include "report_font.h"
#include "tqr_process.h"
#include "vw_model.h"

using tqr::viewer::Report;

namespace {

struct Options {
    std::string pdf, png;   // absolute paths, empty when not asked for
    bool bad = false;
    std::string error;
};

std::string absolute(const char* path) {
    std::error_code ec;
    const auto p = std::filesystem::absolute(path, ec);
    return ec ? std::string(path) : p.lexically_normal().string();
}

Options read_options(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if ((std::strcmp(a, "--pdf") == 0 || std::strcmp(a, "--png") == 0) && i + 1 < argc) {
            (a[3] == 'd' ? o.pdf : o.png) = absolute(argv[++i]);
        } else if (a[0] == '/') {
            // The front end's switches ("/NOTEDIT", "/PDTOPEN"): this viewer
            // never edits and always opens the report documents.
        } else {
            o.bad = true;
            o.error = std::string("unknown argument: ") + a;
        }
    }
    return o;
}

void fail(const std::string& text) { std::fprintf(stderr, "error\n%s\n", text.c_str()); }

QPageLayout a4() { return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)); }

bool write_pdf(const Report& report, const std::string& path) {
    QPdfWriter writer(QString::fromStdString(path));
    writer.setPageLayout(a4());
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("VIEWOLM2"));
    writer.setTitle(QStringLiteral("設計計算書"));
    QPainter p;
    if (!p.begin(&writer)) return false;
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) writer.newPage();
        tqr::viewer::paint_page(p, report.pages[i], QRectF(0, 0, writer.width(), writer.height()));
    }
    return p.end();
}

// Written beside the target and renamed over it, so that a failed export
// never leaves a half-written file under the asked name.
bool export_pdf(const Report& report, const std::string& path) {
    const std::string part = path + ".part";
    if (!write_pdf(report, part) || std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        return false;
    }
    return true;
}

bool export_png(const Report& report, const std::string& dir) {
    const QString folder = QString::fromStdString(dir);
    if (!QDir().mkpath(folder)) return false;
    // A4 at 150 dots per inch.
    const int w = 1240, h = 1754;
    for (const auto& page : report.pages) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        tqr::viewer::paint_page(p, page, QRectF(0, 0, w, h));
        p.end();
        const QString name = QStringLiteral("%1/page%2.png").arg(folder).arg(page.number, 3, 10, QLatin1Char('0'));
        if (!img.save(name, "PNG")) return false;
    }
    return true;
}

int show(const Report& report) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(a4());
    printer.setFullPage(true);
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("設計計算書 - VIEWOLM2"));
    dialog.resize(900, 1100);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&report](QPrinter* pr) {
        QPainter p;
        if (!p.begin(pr)) return;
        for (size_t i = 0; i < report.pages.size(); ++i) {
            if (i > 0) pr->newPage();
            tqr::viewer::paint_page(p, report.pages[i], QRectF(0, 0, pr->width(), pr->height()));
        }
    });
    dialog.exec();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options opt = read_options(argc, argv);
    if (opt.bad) {
        fail(opt.error + "\nusage: VIEWOLM2 [/NOTEDIT] [/PDTOPEN] [--pdf FILE] [--png DIR]");
        return 1;
    }
    const bool batch = !opt.pdf.empty() || !opt.png.empty();
    const bool platform_set = std::getenv("QT_QPA_PLATFORM") != nullptr;
    // Exports need no display.
    if (batch && !platform_set) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!batch && !platform_set && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        fail("画面がありません。--pdf FILE または --png DIR で書き出してください。");
        return 1;
    }
    QApplication app(argc, argv);
    tqr::viewer::install_report_fonts();

    const std::string folder = tqr::process::enter_program_folder();
    const Report report = tqr::viewer::layout_report(folder);
    if (report.pages.empty()) {
        const std::string text = "帳票ファイル(CW_*.PDT)が見つかりません。";
        if (batch) {
            fail(text);
        } else {
            QMessageBox::critical(nullptr, QStringLiteral("error"), QString::fromStdString(text));
        }
        return 1;
    }
    if (!batch) return show(report);
    if (!opt.pdf.empty()) {
        if (!export_pdf(report, opt.pdf)) {
            fail("PDFファイル(" + opt.pdf + ")を作成できません。");
            return 1;
        }
        std::printf("%s\n", opt.pdf.c_str());
    }
    if (!opt.png.empty()) {
        if (!export_png(report, opt.png)) {
            fail("画像ファイルを作成できません(" + opt.png + ")。");
            return 1;
        }
        std::printf("%s\n", opt.png.c_str());
    }
    return 0;
}
