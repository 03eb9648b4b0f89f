// The page templates "CHKLST<n>.PFM", one text page per page of the page
// list, and the document "CW_00CHK.PDT" that places them under their
// captions after a blank page.
#include <string>
#include <vector>

#include "chk.h"

namespace {

// Writes the pages as templates; returns their number.
int write_pages() {
    const std::vector<std::string> counts = chk_read_back("CHKCNT.TMP");
    const std::vector<std::string> lines = chk_read_back("CHKLIST.TMP");
    size_t next = 0;
    int n = 0;
    for (const std::string& count_line : counts) {
        const int m = to_int(count_line.c_str());
        const std::string name = chk_fmt("CHKLST%d.PFM", n);
        FILE* fp = pfm_create(name.c_str());
        pfm_text_count(fp, m);
        ++next;  // the page's marker line
        for (int i = 0; i < m && next < lines.size(); ++i) pfm_line(fp, lines[next++].c_str());
        rep_close(fp, name.c_str());
        ++n;
    }
    return n;
}

// The caption of a page by its kind; the basic-condition pages are counted
// so that each gets its own number, and the first wave-kind page after them
// is the wave page, a further one the direct-input page.
const char* caption(int kind, int& counter) {
    static const char* const basic[3] = {"基本条件1", "基本条件2", "基本条件3"};
    switch (kind) {
        case 0: {
            const char* c = counter < 3 ? basic[counter] : nullptr;
            ++counter;
            return c;
        }
        case 1: {
            const char* c = counter != 0 ? "波条件" : "直接入力";
            counter = 0;
            return c;
        }
        case 2: return "上部工";
        case 3: return "カーテン版";
        case 4: return "杭寸法";
        case 5: return "打設条件";
        case 6: return "土質条件";
        case 7: return "その他外力";
        default: return nullptr;
    }
}

}  // namespace

void make_chkpdt(const Chk& ck) {
    const int pages = write_pages();
    FILE* fp = rep_create("CW_00CHK.PDT");
    pdt_title(fp, "%s", "入力データチェックリスト");
    put_pdt_head(fp, ck.head);
    pdt_caption(fp, 0, "%s", "入力データチェックリスト");
    // The report generator writes the blank template later in the same run.
    pdt_page(fp, false, "BLANK00.PFM");
    int counter = 0;
    for (int i = 0; i < pages; ++i) {
        const int kind = i < static_cast<int>(ck.chk_kind.size()) ? ck.chk_kind[i] : 9;
        if (const char* c = caption(kind, counter)) pdt_caption(fp, 1, "%s", c);
        pdt_page(fp, false, chk_fmt("CHKLST%d.PFM", i).c_str());
    }
    // The list ends with its last page line: the viewer takes no end line here.
    rep_close(fp, "CW_00CHK.PDT");
}
