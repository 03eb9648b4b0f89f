// The wave pressure chapter "CW_01HAT.PDT": for every wave case the formula
// page that shows how its pressure was obtained, the table of its forces
// and moments, and its pressure figure.
#include <string>

#include "eng_shell.h"
#include "hat_pages.h"

namespace {

// Every record of the cases is there: the counts come from the file, the
// records from the reader, and a writer must not read past them.
void check_records(const Report& rp) {
    const int n = rp.kozo.n_ha;
    struct Rec {
        const char* name;
        size_t size;
    };
    const Rec recs[] = {{"ha", rp.ha.size()}, {"hp", rp.hp.size()}, {"hg", rp.hg.size()}, {"hgm", rp.hgm.size()}};
    for (const Rec& r : recs) {
        if (n < 0 || static_cast<size_t>(n) > r.size) {
            const std::string msg = std::string("波圧の算定: 波のケース") + std::to_string(n) + "件に対して記録(" +
                                    r.name + ")が" + std::to_string(r.size) + "件しかありません。";
            err_stop(msg.c_str());
        }
    }
    for (int c = 0; c < n; ++c) {
        const Hgm& m = rp.hgm[c];
        const size_t need = m.n > 0 ? static_cast<size_t>(m.n) : 0;
        bool short_rec = m.sw.size() < need;
        for (int k = 1; k <= 5; ++k) short_rec = short_rec || m.v[k].size() < need;
        if (short_rec) {
            const std::string msg = std::string("波圧の算定: 記録(hgm)のケース") + std::to_string(c + 1) +
                                    "の荷重が" + std::to_string(m.n) + "件に足りません。";
            err_stop(msg.c_str());
        }
    }
}

}  // namespace

void make_pdt_hat(Report& rp) {
    static const char* const name = "CW_01HAT.PDT";
    check_records(rp);
    FILE* fp = rep_create(name);
    pdt_title(fp, "波圧の算定");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 0, "外力の算定");
    pdt_page(fp, true, "BLANK00.PFM");
    pdt_head(fp, 1, "波圧の算定");
    pdt_page(fp, false, "BLANK00.PFM");
    for (int c = 0; c < rp.kozo.n_ha; ++c) {
        const Ha& ha = rp.ha[c];
        pdt_head(fp, 2, "%s時 (%+6.3fm) %sが作用", ha.nm.c_str(), ha.lv, ha.kind == 1 ? "波の山" : "波の谷");
        pdt_page(fp, c != 0, "BLANK00.PFM");
        put_hat_case(rp, fp, c);
        make_zm_hat(rp, fp, c, 0, hat_direction(rp, c));
    }
    pdt_end(fp);
    rep_close(fp, name);
}
