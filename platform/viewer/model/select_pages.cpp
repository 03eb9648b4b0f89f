/*
 * Answers questions about a report already laid out: which pages belong to one document, which
 * page shows a given line of it, and which notes tell that something is wrong or absent. An empty
 * document name stands for the whole report. The page selection feeds the other queries, and the
 * files gathered from the selected pages narrow the check of the run's folder to one chapter.
 */
#include <cctype>

#include "Run_set.h"
#include "tqr_text.h"
#include "vw_select.h"

namespace tqr::viewer {

namespace {

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// The extension may be left off and case is ignored: "cw_01" becomes "CW_01.PDT". The length test
// comes first because size() - 4 would wrap round for a shorter name.
bool is_document(const std::string& file, const std::string& asked) {
    std::string a = upper(asked);
    if (a.size() < 4 || a.substr(a.size() - 4) != ".PDT") a += ".PDT";
    return upper(file) == a;
}

// The pointers refer into `report`, which must outlive them unchanged.
std::vector<const Page*> document_pages(const Report& report, const std::string& asked) {
    std::vector<const Page*> out;
    for (const Page& p : report.pages)
        if (asked.empty() || is_document(p.document, asked)) out.push_back(&p);
    return out;
}

int page_of_line(const Report& report, const std::string& asked, int line) {
    int page = 0, best = 0;
    for (const Page* p : document_pages(report, asked)) {
        if (page == 0) page = p->number;
        for (const Block& b : p->blocks) {
            if (b.line > best && b.line <= line) {
                best = b.line;
                page = p->number;
            }
        }
    }
    // A line before every block gives the first selected page; 0 means no page was selected.
    return page;
}

std::vector<LayoutNote> layout_notes(const Report& report, const std::string& asked) {
    std::vector<LayoutNote> out;
    for (const Page* p : document_pages(report, asked))
        for (const Block& b : p->blocks)
            if (b.kind == BlockKind::Note) out.push_back({p->number, p->document, b.name});
    return out;
}

std::vector<std::string> chapter_files(const Report& report, const std::string& asked) {
    std::vector<std::string> out;
    auto add = [&out](const std::string& name) {
        if (name.empty()) return;
        for (const std::string& n : out)
            if (upper(n) == upper(name)) return;
        out.push_back(name);
    };
    for (const Page* p : document_pages(report, asked)) {
        add(p->document);
        for (const Block& b : p->blocks) {
            // Other kinds carry a heading's or note's text in `name`, not a file name.
            if (b.kind != BlockKind::Template && b.kind != BlockKind::Figure) continue;
            add(b.name);
            add(b.figure);
        }
        for (const ItemGroup& g : p->groups) add(g.name);
    }
    return out;
}

std::vector<LayoutNote> set_notes(const Report& report, const std::string& folder, const std::string& asked) {
    // The whole report is the documents of one finished run, and so is one
    // chapter's share of it: the run's mark names what is missing, changed
    // since, or left from another run; many such are counted, then listed
    // in part.
    const std::vector<std::string> problems =
        asked.empty() ? Run_set::Finished_problems(folder)
                      : Run_set::Finished_problems_of(folder, chapter_files(report, asked));
    if (problems.empty()) return {};
    // Page 0 with no document marks a note on the set as a whole.
    return {{0, "", Run_set::Summary(problems)}};
}

std::vector<LayoutNote> unfinished_notes(const Report& report, const std::string& folder, const std::string& asked) {
    std::vector<LayoutNote> out = set_notes(report, folder, asked);
    // A set of the older version is refused without it by the set's own
    // rule, which every reader shares.
    if (asked.empty() && Run_set::Of_this_version(folder) && text::find_name(folder + "/" + RESULT_CASES).empty())
        out.push_back({0, "", std::string("結果ケースファイル(") + RESULT_CASES +
                                  ")がありません。計算が最後まで終わっていないため、報告書の章がそろっていません。"});
    for (const Page* p : document_pages(report, asked))
        for (const Block& b : p->blocks)
            if (b.kind == BlockKind::Note && b.lacking) out.push_back({p->number, p->document, b.name});
    return out;
}

}  // namespace tqr::viewer
