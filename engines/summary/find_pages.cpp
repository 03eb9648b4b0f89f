// The pages of the report that the summary names for each check and note: the
// report is laid out here exactly as the viewer will lay it out, from the
// documents in the program folder. Every chapter is written by now and the
// summary's own document comes last in the report, so no page before it
// moves when it is written.
#include "rlt.h"
#include "vw_model.h"
#include "vw_select.h"

namespace {

void find_page(const tqr::viewer::Report& report, KekPlace& p) {
    if (!p.doc.empty()) p.page = tqr::viewer::page_of_line(report, p.doc, p.line);
}

}  // namespace

void find_pages(Rlt& rt) {
    // Only where each line stands is needed, not what the pages draw.
    const tqr::viewer::Report report = tqr::viewer::layout_report(".", tqr::viewer::Detail::pages);
    for (KekChk& c : rt.chk) {
        find_page(report, c.place);
        for (KekPlace& p : c.outs) find_page(report, p);
    }
    for (KekNote& n : rt.notes) find_page(report, n.place);
}

std::string place_text(const KekPlace& p) {
    if (p.page > 0) return "P." + std::to_string(p.page);
    return p.doc.empty() ? "-" : p.doc;
}
