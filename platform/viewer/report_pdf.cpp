#include "report_pdf.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>
#include <QPainter>
#include <QPaintEngine>
#include <QSaveFile>
#include <array>
#include <cstring>
#include <exception>
#include <set>

#include "Settings_store.h"
#include "System_version.h"
#include "tqr_text.h"

namespace tqr::viewer {

namespace {

constexpr const char* CALC_INPUT = "DMV_WIN.CAL";
constexpr double POINTS_PER_MM = 72.0 / 25.4;

std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string utf8(const std::string& cp932) { return text::cp932_to_utf8_lossy(cp932); }

// The level of a heading from the number the layout gave it: "1. " a
// chapter, "1.1 " and "1.1.1 " its sections, "(1) " and "1) " below them.
int heading_level(const std::string& text) {
    if (!text.empty() && text[0] == '(') return 3;
    const size_t blank = text.find(' ');
    const std::string number = text.substr(0, blank);
    if (!number.empty() && number.back() == ')') return 4;
    if (!number.empty() && number.back() == '.') return 0;
    int dots = 0;
    for (char c : number) dots += c == '.';
    return dots >= 2 ? 2 : 1;
}

// ---- the outline -------------------------------------------------------------

// Bookmarks as PDF outline items, each the child of its mark's parent (a
// mark whose parent has no item stands at the top).
class Outline {
public:
    Outline(QPDF& pdf, const std::vector<QPDFPageObjectHelper>& pages) : pdf_(pdf), pages_(pages) {}

    QPDFObjectHandle build(const std::vector<PdfMark>& marks) {
        QPDFObjectHandle root = pdf_.makeIndirectObject(QPDFObjectHandle::newDictionary());
        root.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
        std::vector<QPDFObjectHandle> items(marks.size(), QPDFObjectHandle::newNull());
        for (size_t i = 0; i < marks.size(); ++i) {
            const PdfMark& m = marks[i];
            if (m.page < 0 || m.page >= static_cast<int>(pages_.size())) continue;
            const bool under = m.parent >= 0 && static_cast<size_t>(m.parent) < i && items[m.parent].isDictionary();
            QPDFObjectHandle parent = under ? items[m.parent] : root;
            items[i] = item_of(m, parent);
            append(parent, items[i]);
        }
        count(root);
        return root;
    }

private:
    QPDF& pdf_;
    const std::vector<QPDFPageObjectHelper>& pages_;

    QPDFObjectHandle item_of(const PdfMark& m, QPDFObjectHandle parent) {
        QPDFPageObjectHelper page = pages_[m.page];
        const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
        const double y = box.ury - m.top_mm * POINTS_PER_MM;
        QPDFObjectHandle item = pdf_.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(m.title));
        item.replaceKey("/Parent", parent);
        item.replaceKey("/Dest", QPDFObjectHandle::newArray({page.getObjectHandle(), QPDFObjectHandle::newName("/XYZ"),
                                                             QPDFObjectHandle::newNull(),
                                                             QPDFObjectHandle::newReal(y, 2),
                                                             QPDFObjectHandle::newNull()}));
        return item;
    }

    static void append(QPDFObjectHandle parent, QPDFObjectHandle item) {
        if (!parent.hasKey("/First")) {
            parent.replaceKey("/First", item);
        } else {
            QPDFObjectHandle last = parent.getKey("/Last");
            last.replaceKey("/Next", item);
            item.replaceKey("/Prev", last);
        }
        parent.replaceKey("/Last", item);
    }

    // Every item's /Count: its descendants, shown (the chapters closed, the
    // headings open under them); returns the items under `node`.
    static int count(QPDFObjectHandle node, int depth = 0) {
        int n = 0;
        for (QPDFObjectHandle c = node.getKey("/First"); c.isDictionary(); c = c.getKey("/Next"))
            n += 1 + count(c, depth + 1);
        if (n > 0 && depth > 0) node.replaceKey("/Count", QPDFObjectHandle::newInteger(depth == 1 ? -n : n));
        if (depth == 0) node.replaceKey("/Count", QPDFObjectHandle::newInteger(n));
        return n;
    }
};

// ---- the characters of shared glyphs ------------------------------------------

// A font draws some characters with one glyph (the wave dash and the
// full-width tilde, among others), and Qt's PDF writer maps such a glyph
// back to the lowest of its characters: "～" (CP932 0x8160, U+FF5E) came
// out as U+301C and could not be found as typed. The report holds CP932
// text only, whose characters are the second of each pair.
constexpr std::array<std::pair<const char*, const char*>, 6> SHARED_GLYPHS{{
    {"301C", "FF5E"},  // ～ 0x8160
    {"2016", "2225"},  // ∥ 0x8161
    {"2212", "FF0D"},  // － 0x817C
    {"00A2", "FFE0"},  // ￠ 0x8191
    {"00A3", "FFE1"},  // ￡ 0x8192
    {"00AC", "FFE2"},  // ￢ 0x81CA
}};

// The destinations of a ToUnicode map rewritten: in "<from> <to> dest" lines
// of a bfrange (dest one code or an array of codes) and "<glyph> dest" of a
// bfchar; glyph codes are left alone.
std::string mend_to_unicode(const std::string& cmap) {
    std::string out;
    out.reserve(cmap.size());
    bool range = false, chars = false;
    size_t start = 0;
    while (start < cmap.size()) {
        size_t end = cmap.find('\n', start);
        if (end == std::string::npos) end = cmap.size();
        std::string line = cmap.substr(start, end - start);
        if (line.find("endbfrange") != std::string::npos) range = false;
        if (line.find("endbfchar") != std::string::npos) chars = false;
        if (range || chars) {
            // Skip the glyph codes: two in a range line, one in a char line.
            size_t at = 0;
            for (int skip = range ? 2 : 1; skip > 0 && at != std::string::npos; --skip) {
                at = line.find('>', at);
                if (at != std::string::npos) ++at;
            }
            for (; at != std::string::npos && at < line.size(); ++at) {
                if (line[at] != '<' || at + 5 >= line.size() || line[at + 5] != '>') continue;
                for (const auto& [from, to] : SHARED_GLYPHS)
                    if (::strncasecmp(line.c_str() + at + 1, from, 4) == 0) line.replace(at + 1, 4, to);
            }
        }
        if (line.find("beginbfrange") != std::string::npos) range = true;
        if (line.find("beginbfchar") != std::string::npos) chars = true;
        out += line;
        if (end < cmap.size()) out += '\n';
        start = end + 1;
    }
    return out;
}

void mend_fonts(QPDF& pdf) {
    for (QPDFObjectHandle o : pdf.getAllObjects()) {
        if (!o.isDictionary() || !o.hasKey("/ToUnicode")) continue;
        QPDFObjectHandle map = o.getKey("/ToUnicode");
        if (!map.isStream()) continue;
        std::shared_ptr<Buffer> data = map.getStreamData(qpdf_dl_generalized);
        const std::string cmap(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
        const std::string mended = mend_to_unicode(cmap);
        if (mended != cmap) map.replaceStreamData(mended, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    }
}

void set_info(QPDF& pdf, const PdfInfo& info) {
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle dict = trailer.getKey("/Info");
    if (!dict.isDictionary()) {
        dict = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", dict);
    }
    dict.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(info.title));
    dict.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString(info.creator));
    if (info.author.empty()) {
        dict.removeKey("/Author");
    } else {
        dict.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(info.author));
    }
}

}  // namespace

std::string project_title(const std::string& folder) {
    // Line 1 is the version; the first data line after it (label lines
    // begin with "$") is the project's name.
    std::vector<std::string> lines;
    if (!text::read_lines(folder + "/" + CALC_INPUT, &lines)) return {};
    for (size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i][0] == '$') continue;
        return trim(lines[i]);
    }
    return {};
}

std::string report_creator(const std::string& folder) {
    const std::string name = "ネビラシステム";
    std::string bytes;
    if (!text::read_bytes(folder + "/SYSVER.DAT", &bytes)) return name;
    const std::string version = text::system_version_item(bytes);
    return version.empty() ? name : name + " " + text::cp932_to_utf8_lossy(version);
}

std::string report_author() {
    // The settings file the window keeps, read by the window's own reader:
    // the name reads as the engineer typed it, "," and ";" included.
    const settings::Settings_store store(settings::Default_settings_file());
    return text::cp932_to_utf8_lossy(store.GetSetting("Report", "Author"));
}

PdfInfo pdf_info(const Report& report, const std::string& folder, const std::string& project_cp932) {
    PdfInfo info;
    info.creator = report_creator(folder);
    info.author = report_author();
    std::set<std::string> with_headings;
    for (const Page& page : report.pages)
        for (const Block& b : page.blocks)
            if (b.kind == BlockKind::Heading) with_headings.insert(page.document);
    // The last mark of each heading level, -1 where none is open: a heading
    // goes under the nearest one of a higher level.
    std::array<int, 5> open;
    open.fill(-1);
    std::string sample, last;
    for (size_t i = 0; i < report.pages.size(); ++i) {
        const Page& page = report.pages[i];
        const int at = static_cast<int>(i);
        if (page.document != last) {
            last = page.document;
            const Document d = read_pdt(folder, page.document);
            const std::string title = trim(d.title);
            // A document without headings stands where it comes in the
            // chapter that is open (other external forces between the
            // weights and the force summary), at the top before the first.
            if (!with_headings.count(page.document))
                info.marks.push_back({0, utf8(title.empty() ? page.document : title), at, paper_mm_from_top(0), open[0]});
            if (sample.empty()) sample = trim(d.report_title);
        }
        for (const Block& b : page.blocks) {
            if (b.kind != BlockKind::Heading) continue;
            const int k = heading_level(b.name);
            int parent = -1;
            for (int j = k - 1; j >= 0 && parent < 0; --j) parent = open[j];
            info.marks.push_back({1 + k, utf8(trim(b.name)), at, paper_mm_from_top(b.top), parent});
            open[k] = static_cast<int>(info.marks.size()) - 1;
            for (int j = k + 1; j < 5; ++j) open[j] = -1;
        }
    }
    const std::string project = trim(project_cp932);
    if (!project.empty() && !sample.empty()) {
        info.title = utf8(project) + " - " + utf8(sample);
    } else if (!project.empty() || !sample.empty()) {
        info.title = utf8(project.empty() ? sample : project);
    } else {
        info.title = "設計計算書";
    }
    return info;
}

bool finish_pdf(const QByteArray& in, const PdfInfo& info, QByteArray* out, std::string* why) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("report.pdf", in.constData(), static_cast<size_t>(in.size()));
        const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        QPDFObjectHandle root = pdf.getRoot();
        if (!info.marks.empty()) {
            root.replaceKey("/Outlines", Outline(pdf, pages).build(info.marks));
            root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
        }
        set_info(pdf, info);
        mend_fonts(pdf);
        QPDFWriter w(pdf);
        w.setOutputMemory();
        w.write();
        const std::shared_ptr<Buffer> bytes = w.getBufferSharedPointer();
        *out = QByteArray(reinterpret_cast<const char*>(bytes->getBuffer()), static_cast<qsizetype>(bytes->getSize()));
        return true;
    } catch (const std::exception& e) {
        *why = e.what();
        return false;
    }
}

bool print_report(QPrinter* printer, const Report& report, PageGlyphs& glyphs, const PdfInfo& info,
                  std::string* why) {
    printer->setDocName(QString::fromStdString(info.title));
    printer->setCreator(QString::fromStdString(info.creator));
    QPainter p;
    if (!p.begin(printer)) return true;  // nothing printed, nothing to finish
    // The preview paints on its own engine; only a print to a PDF file
    // leaves a file to finish.
    const bool to_pdf_file = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Pdf &&
                             printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty();
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) printer->newPage();
        paint_page(p, report.pages[i], QRectF(0, 0, printer->width(), printer->height()), glyphs);
    }
    p.end();
    if (!to_pdf_file) return true;
    QFile written(printer->outputFileName());
    if (!written.open(QIODevice::ReadOnly)) {
        *why = written.errorString().toStdString();
        return false;
    }
    const QByteArray bytes = written.readAll();
    written.close();
    QByteArray finished;
    if (!finish_pdf(bytes, info, &finished, why)) return false;
    QSaveFile save(printer->outputFileName());
    if (!save.open(QIODevice::WriteOnly) || save.write(finished) != finished.size() || !save.commit()) {
        *why = save.errorString().toStdString();
        return false;
    }
    return true;
}

}  // namespace tqr::viewer
