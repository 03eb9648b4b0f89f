// The pages of the checks' places as this engine found them, for the
// results window and the run's last lines: the report is laid out once, here.
#include <vector>

#include "rlt.h"

void make_kekpages(const Rlt& rt) {
    const char* const name = Kekka_lines::PAGES_FILE;
    FILE* fp = rep_create(name);
    rep_printf(fp, "%d\n", static_cast<int>(rt.chk.size()));
    for (const KekChk& c : rt.chk) {
        std::vector<int> outs;
        for (const KekPlace& p : c.outs) outs.push_back(p.page);
        rep_printf(fp, "%s\n", Kekka_lines::Pages_line(c.place.page, outs).c_str());
    }
    rep_close(fp, name);
}
