// The report as a PDF an engineer can hand on: bookmarks for every document
// and heading, its own title and creator, text that searches as typed. Qt's
// PDF writer makes the pages; what it cannot make (an outline) or makes
// wrong (the characters a shared glyph stands for) is put right afterwards
// with qpdf. Both the export and a print to a PDF file go through here.
#pragma once

#include <QByteArray>
#include <QPrinter>
#include <QString>
#include <string>
#include <vector>

#include "paint_page.h"
#include "vw_model.h"

namespace tqr::viewer {

// One bookmark: level 0 a document, 1 to 5 a heading ("$M0" to "$M4"),
// pointing at `page` (0-based in the PDF) `top_mm` below the paper's top,
// under the mark `parent` (an index into the marks before it; -1 at the top).
struct PdfMark {
    int level = 0;
    std::string title;  // UTF-8
    int page = 0;
    double top_mm = 0;
    int parent = -1;
};

struct PdfInfo {
    std::string title;    // UTF-8
    std::string creator;  // UTF-8: the program and its version
    std::string author;   // UTF-8: the engineer's name of the settings; none when empty
    std::vector<PdfMark> marks;
};

// The program that made the report and its version ("SYSVER.DAT" of the
// program folder `folder`): "ネビラシステム 1.1.0", the name alone without
// the file.
std::string report_creator(const std::string& folder);

// The author the engineer sets in the user's settings of the program
// (section "Report", key "Author" of PXN_SI.conf), UTF-8; empty when none
// is set. Not a field of the document: a document handed to a colleague
// reports under the colleague's name.
std::string report_author();

// The project's name (業務名称) of the calculation input "DMV_WIN.CAL" in
// `folder`, CP932; empty when there is none.
std::string project_title(const std::string& folder);

// Title, creator (report_creator) and bookmarks of the pages of `report` (laid out from the
// documents of `folder`), in order; the title is the project's name and the
// document's name (the sample's name at the end of each page's second
// line), "設計計算書" when neither is known. The bookmarks follow the
// report's chapters: a chapter ("1.") at the top, each numbered heading under
// the last heading of a higher level before it, whichever document holds
// them (a chapter's sections are often written by several). A document
// without a heading of its own is a bookmark by its first line, in the
// chapter open where it starts (at the top before the first chapter: the
// input check list).
PdfInfo pdf_info(const Report& report, const std::string& folder, const std::string& project_cp932);

// The PDF `in` with the title, the creator, the author and the outline of `info`, and
// the glyphs' characters mended; false (with `why`, UTF-8) when qpdf cannot
// read or write it.
bool finish_pdf(const QByteArray& in, const PdfInfo& info, QByteArray* out, std::string* why);

// Paints every page of `report` on `printer`; when it prints to a PDF file,
// that file is then finished as an export is. False with `why` when the
// file cannot be finished (it is then left as Qt wrote it).
bool print_report(QPrinter* printer, const Report& report, PageGlyphs& glyphs, const PdfInfo& info,
                  std::string* why);

}  // namespace tqr::viewer
