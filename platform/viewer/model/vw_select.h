// One document's share of the laid-out report, and what the layout could
// not show: for exporting or checking a single chapter.
#pragma once

#include <string>
#include <vector>

#include "vw_model.h"

namespace tqr::viewer {

// Whether a document file name is the document asked for: "CW_00SKJ",
// "CW_00SKJ.PDT" and "cw_00skj.pdt" all name "CW_00SKJ.PDT".
bool is_document(const std::string& file, const std::string& asked);

// The pages of the asked document in report order (every page when asked
// is empty). Page numbers stay those of the whole report.
std::vector<const Page*> document_pages(const Report& report, const std::string& asked);

// The page number that line `line` of the asked document lands on: the
// page of what the last command at or before that line placed (a value line
// belongs to the template placed before it), the document's first page for
// line 0 or a line before its first placing; 0 when the report has no such
// document. For naming where a verdict stands, e.g. on the summary page.
int page_of_line(const Report& report, const std::string& asked, int line);

// A note the layout placed: a missing template or figure, a line that could
// not be read (the note names the file and line), with the page it is on.
struct LayoutNote {
    int page = 0;
    std::string document;
    std::string text;  // CP932, as placed
};
std::vector<LayoutNote> layout_notes(const Report& report, const std::string& asked);

// The result-case file that the report generator writes last, once every
// chapter is written: a folder without it holds the report of a run that
// stopped before its report was complete.
inline constexpr const char* RESULT_CASES = "CW_KEKKA.DAT";

// The files the asked pages come from: the document and every template and
// figure its pages place (all documents' when asked is empty), once each.
std::vector<std::string> chapter_files(const Report& report, const std::string& asked);

// What keeps the asked pages from being documents of one finished run (see
// Run_set): for the whole report (asked empty) the whole set, for one
// chapter the files it comes from. One note (page 0, no document) whose text
// counts the problems and lists them, at most a bounded number; none when
// they are whole.
std::vector<LayoutNote> set_notes(const Report& report, const std::string& folder, const std::string& asked);

// Why the asked pages are not the whole of what they should be: the set's
// note above, the notes
// that stand for a template or figure not found or the rest of a cut
// document, and, for the whole report (asked empty), a note (page 0, no
// document) when `folder` lacks the result-case file. Empty when whole.
// Notes of a value too wide or a line not read are not among them: the page
// still shows all that was written.
std::vector<LayoutNote> unfinished_notes(const Report& report, const std::string& folder, const std::string& asked);

// What on the laid-out pages cannot be read well: texts on texts, figure
// lines through texts, figure items outside their frame, numbers too close
// to their table's rules, headings left alone at a page's foot. Each note
// names the template or figure and the two items.
std::vector<LayoutNote> legibility_notes(const Report& report, const std::string& asked);

}  // namespace tqr::viewer
