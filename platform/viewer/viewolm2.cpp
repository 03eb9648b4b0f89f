// The report viewer. The front end starts it in the program folder with
// "/NOTEDIT /PDTOPEN" and no file names: it lays out every report document
// of the program folder and shows the pages in a print preview, from which
// the user prints them. Without a display it exports them instead:
//   VIEWOLM2 --pdf FILE   the whole report as one PDF file (none of a report
//                         that is not whole: see refuse_unfinished)
//   VIEWOLM2 --png DIR    every page as DIR/page001.png, page002.png, ...
//                         (none of a set that is not one finished run's)
//   ... --doc NAME        only the pages of one document (CW_00SKJ or
//                         CW_00SKJ.PDT), numbered as in the whole report;
//                         their page numbers are printed
//   VIEWOLM2 --check [--doc NAME]
//                         lays the report out without painting, prints every
//                         note of the layout (missing template or figure, a
//                         line it could not read) and what cannot be read
//                         well (text on text, a figure's line through a text,
//                         a figure's item outside its frame, a number at a
//                         table rule, a heading alone at a page's foot), and
//                         exits 1 when there is one. "--legibility" is still
//                         taken after --check, for the scripts that gave it
//                         when the legibility notes were asked for apart.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Run_set.h"
#include "paint_page.h"
#include "preview_window.h"
#include "print_preview.h"
#include "Qt_translation.h"
#include "report_font.h"
#include "report_pdf.h"
#include "tqr_process.h"
#include "tqr_text.h"
#include "vw_model.h"
#include "vw_select.h"
#include "gcc12_string_warnings.h"

using tqr::viewer::Report;

namespace {

struct Options {
    std::string pdf, png;   // absolute paths, empty when not asked for
    std::string doc;        // the one document asked for, empty for all
    bool check = false;     // lay out and list the notes only
    bool legibility = false;  // "--legibility" given: only with --check
    bool help = false;        // "--help": the usage, nothing else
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
        } else if (std::strcmp(a, "--doc") == 0 && i + 1 < argc) {
            o.doc = argv[++i];
        } else if (std::strcmp(a, "--check") == 0) {
            o.check = true;
        } else if (std::strcmp(a, "--legibility") == 0) {
            o.legibility = true;
        } else if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            o.help = true;
        } else if (a[0] == '/') {
            // The front end's switches ("/NOTEDIT", "/PDTOPEN"): this viewer
            // never edits and always opens the report documents.
        } else {
            o.bad = true;
            o.error = std::string("unknown argument: ") + a;
        }
    }
    if (!o.bad && o.legibility && !o.check) {
        o.bad = true;
        o.error = "--legibility goes with --check";
    }
    if (!o.bad && !o.doc.empty() && o.pdf.empty() && o.png.empty() && !o.check) {
        o.bad = true;
        o.error = "--doc goes with --pdf, --png or --check";
    }
    return o;
}

void fail(const std::string& text) { std::fprintf(stderr, "error\n%s\n", text.c_str()); }

// Qt wants a private runtime folder and says so on the terminal where the
// session has none (a root shell, a job): an export made without one gets
// a folder of its own for its run, removed at the end, so that only the
// program's own lines reach the terminal.
class Own_runtime_folder {
public:
    Own_runtime_folder() {
        const char* given = std::getenv("XDG_RUNTIME_DIR");
        if (given && *given) return;
        std::string name = (std::filesystem::temp_directory_path() / "VIEWOLM2-runtime-XXXXXX").string();
        if (!::mkdtemp(name.data())) return;  // Qt then makes do, and says so
        path_ = name;
        ::setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
    }
    ~Own_runtime_folder() {
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    Own_runtime_folder(const Own_runtime_folder&) = delete;
    Own_runtime_folder& operator=(const Own_runtime_folder&) = delete;

private:
    std::string path_;
};

constexpr const char* USAGE =
    "usage: VIEWOLM2 [/NOTEDIT] [/PDTOPEN]   the report of the program folder in the preview window\n"
    "       VIEWOLM2 --pdf FILE              the whole report as one PDF\n"
    "       VIEWOLM2 --png DIR               every page as DIR/page001.png, page002.png, ...\n"
    "       VIEWOLM2 --check                 every note of the layout and what cannot be read well,\n"
    "                                        one line each with page and document; exit 1 when any\n"
    "       ... --doc NAME                   with --pdf, --png or --check: only the pages of one\n"
    "                                        document (CW_00SKJ or CW_00SKJ.PDT), numbered as in\n"
    "                                        the whole report; their page numbers are printed\n";

QPageLayout a4() { return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)); }

// Both exports are made in memory and written by the system's own save: a
// temporary file beside the target, renamed over it only when every byte
// was written. The PDF engine and the picture writer do not see a short
// write (a full disk takes what fits and says nothing), so the bytes are
// counted there; an earlier file of the same name stays as it was, and no
// cut file is ever left under the asked name. A symbolic link planted at
// the name is replaced by the new file, never written through: the report
// cannot be sent to a file elsewhere. `written` gets the file's path (an
// existing file whose name differs only in case is the one replaced);
// `why` the reason of a failure, in UTF-8.
bool save_whole(const std::string& path, const QByteArray& bytes, std::string* written, std::string* why) {
    std::string name, bad;
    if (!tqr::text::fs_name_to_cp932(path, 0, &name, &bad)) {
        *why = "ファイル名に使えない文字(" + bad + ")があります。";
        return false;
    }
    name = tqr::text::name_for_write(name);
    std::string error;
    if (!tqr::text::write_output_atomic(name, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                                        &error)) {
        *why = tqr::text::cp932_to_utf8_lossy(error);
        return false;
    }
    *written = tqr::text::cp932_to_utf8_lossy(name);
    return true;
}

bool export_pdf(const Report& report, const tqr::viewer::PdfInfo& info, const std::string& path, std::string* written,
                std::string* why) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        tqr::viewer::PageGlyphs glyphs;
        QPdfWriter writer(&buffer);
        writer.setPageLayout(a4());
        writer.setResolution(600);
        writer.setCreator(QString::fromStdString(info.creator));
        writer.setTitle(QString::fromStdString(info.title));
        QPainter p;
        if (!p.begin(&writer)) return false;
        for (size_t i = 0; i < report.pages.size(); ++i) {
            if (i > 0 && !writer.newPage()) return false;
            tqr::viewer::paint_page(p, report.pages[i], QRectF(0, 0, writer.width(), writer.height()), glyphs);
        }
        if (!p.end()) return false;
    }
    QByteArray finished;
    if (!tqr::viewer::finish_pdf(bytes, info, &finished, why)) return false;
    return save_whole(path, finished, written, why);
}

// Qt's PNG compression scale (0 to 100) for zlib's fastest level: the
// pictures are a tenth larger and written in two thirds of the time.
constexpr int PNG_FAST_COMPRESSION = 11;

// The page pictures, DIR/page001.png on; `failed` gets the file that could
// not be written, `why` the reason when the save gives one.
bool export_png(const Report& report, const std::string& dir, std::string* failed, std::string* why) {
    const QString folder = QString::fromStdString(dir);
    *failed = dir;
    if (!QDir().mkpath(folder)) return false;
    tqr::viewer::PageGlyphs glyphs;
    // A4 at 150 dots per inch.
    const int w = 1240, h = 1754;
    QImage img(w, h, QImage::Format_RGB32);
    for (const auto& page : report.pages) {
        img.fill(Qt::white);
        QPainter p(&img);
        tqr::viewer::paint_page(p, page, QRectF(0, 0, w, h), glyphs);
        p.end();
        const QString name = QStringLiteral("%1/page%2.png").arg(folder).arg(page.number, 3, 10, QLatin1Char('0'));
        *failed = name.toStdString();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter out(&buffer, "PNG");
        out.setCompression(PNG_FAST_COMPRESSION);
        // Most pages are black on white: written as grey pictures they hold
        // the same pixels in a third of the bytes, which is most of the
        // export's time. Pages with a (red) note stay in colour.
        if (!out.write(img.allGray() ? img.convertToFormat(QImage::Format_Grayscale8) : img)) return false;
        std::string written;
        if (!save_whole(*failed, bytes, &written, why)) return false;
    }
    failed->clear();
    return true;
}

// The notes of the layout, then what cannot be read well on its pages, one
// line each with its page and document; the notes are the model's CP932
// texts. A page an engineer cannot read is as unfit to hand in as one with
// a missing figure, so both kinds make the check fail.
int check(const Report& report, const std::string& folder, const std::string& doc) {
    // A report (or a chapter) whose documents are not all of one finished
    // run is not whole, whatever its pages look like.
    std::vector<tqr::viewer::LayoutNote> notes = tqr::viewer::set_notes(report, folder, doc);
    const auto laid = tqr::viewer::layout_notes(report, doc);
    notes.insert(notes.end(), laid.begin(), laid.end());
    const auto more = tqr::viewer::legibility_notes(report, doc);
    notes.insert(notes.end(), more.begin(), more.end());
    for (const auto& n : notes) {
        if (n.page == 0) {
            std::printf("%s\n", tqr::text::cp932_to_utf8_lossy(n.text).c_str());
        } else {
            std::printf("%d %s: %s\n", n.page, n.document.c_str(), tqr::text::cp932_to_utf8_lossy(n.text).c_str());
        }
    }
    return notes.empty() ? 0 : 1;
}

// A PDF or a page's picture is handed on as the report: one of a run that
// stopped before its report was complete, of a set changed since, or with
// pages that say a template is missing, would pass for a whole report once
// printed. The export is refused instead, naming what is not there; the
// preview refuses the same set (see print_preview).
void refuse_unfinished(const std::string& what, const std::vector<tqr::viewer::LayoutNote>& lacking) {
    fail(tqr::viewer::refusal_text("報告書がそろっていないため、" + what + "を作成しません。", lacking));
}

// The report cut to the pages of one document, their numbers kept.
Report only_document(const Report& report, const std::string& doc) {
    Report out;
    out.documents = report.documents;
    for (const auto* p : tqr::viewer::document_pages(report, doc)) out.pages.push_back(*p);
    return out;
}

TQR_GCC12_STRING_WARNINGS_OFF
void print_pages(const Report& part) {
    std::string line = part.pages.front().document + ":";
    for (const auto& p : part.pages) line += " " + std::to_string(p.number);
    std::printf("%s\n", line.c_str());
}
TQR_GCC12_STRING_WARNINGS_ON

}  // namespace

int main(int argc, char** argv) {
    const Options opt = read_options(argc, argv);
    if (opt.help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (opt.bad) {
        std::fprintf(stderr, "error\n%s\n%s", opt.error.c_str(), USAGE);
        return 1;
    }
    const bool batch = !opt.pdf.empty() || !opt.png.empty() || opt.check;
    const bool platform_set = std::getenv("QT_QPA_PLATFORM") != nullptr;
    // Exports need no display.
    if (batch && !platform_set) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!batch && !platform_set && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        fail("画面がありません。--pdf FILE または --png DIR で書き出してください。");
        return 1;
    }
    if (opt.check) {
        // The layout needs no painting and no display.
        const std::string folder = tqr::process::enter_program_folder();
        const Report laid = tqr::viewer::layout_report(folder);
        if (laid.pages.empty() || (!opt.doc.empty() && tqr::viewer::document_pages(laid, opt.doc).empty())) {
            fail("帳票ファイル(" + (opt.doc.empty() ? std::string("CW_*.PDT") : opt.doc) + ")が見つかりません。");
            return 1;
        }
        return check(laid, folder, opt.doc);
    }
    std::unique_ptr<Own_runtime_folder> runtime;
    if (batch) runtime = std::make_unique<Own_runtime_folder>();
    QApplication app(argc, argv);
    // Qt's own dialogs and tool tips in Japanese, whatever the locale.
    // Texts Qt's translation lacks, asked after it.
    tqr::viewer::Print_dialog_texts print_texts;
    QCoreApplication::installTranslator(&print_texts);
    QTranslator qt_japanese;
    tqr::forms::install_qt_japanese(qt_japanese);
    tqr::viewer::install_report_fonts();

    const std::string folder = tqr::process::enter_program_folder();
    const Report whole = tqr::viewer::layout_report(folder);
    const Report report = opt.doc.empty() ? whole : only_document(whole, opt.doc);
    if (report.pages.empty()) {
        const std::string text =
            "帳票ファイル(" + (opt.doc.empty() ? std::string("CW_*.PDT") : opt.doc) + ")が見つかりません。";
        if (batch) {
            fail(text);
        } else {
            QMessageBox::critical(nullptr, QStringLiteral("error"), QString::fromStdString(text));
        }
        return 1;
    }
    const tqr::viewer::PdfInfo info = tqr::viewer::pdf_info(report, folder, tqr::viewer::project_title(folder));
    if (!batch) return tqr::viewer::show_preview(report, info, folder, opt.doc);
    std::vector<tqr::viewer::LayoutNote> lacking = tqr::viewer::unfinished_notes(report, folder, opt.doc);
    // The pictures alone still show a page whose template is missing (its
    // note stands on the page, for finding what is wrong), never the pages
    // of a set that is not one finished run's.
    if (opt.pdf.empty())
        std::erase_if(lacking, [](const tqr::viewer::LayoutNote& n) { return n.page > 0; });
    if (!lacking.empty()) {
        refuse_unfinished(opt.pdf.empty() ? "画像ファイル(" + opt.png + ")" : "PDFファイル(" + opt.pdf + ")", lacking);
        return 1;
    }
    if (!opt.pdf.empty()) {
        std::string written, why;
        if (!export_pdf(report, info, opt.pdf, &written, &why)) {
            fail("PDFファイル(" + opt.pdf + ")を作成できません。" + (why.empty() ? std::string() : "\n" + why));
            return 1;
        }
        std::printf("%s\n", written.c_str());
    }
    if (!opt.png.empty()) {
        std::string failed, why;
        if (!export_png(report, opt.png, &failed, &why)) {
            fail("画像ファイル(" + failed + ")を作成できません。" + (why.empty() ? std::string() : "\n" + why));
            return 1;
        }
        std::printf("%s\n", opt.png.c_str());
    }
    if (!opt.doc.empty()) print_pages(report);
    return 0;
}
