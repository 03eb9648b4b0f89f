// The pressure figures' lines in the chapter document: the caption and the
// line that places the figure on a page of its own. The figure file itself
// is not drawn here yet; the viewer marks the missing figure on its page.
#include <cstdio>

#include "report.h"

namespace {
const char* const ZM_HAT_NAMES[4] = {"ZM_HATJ%1d.PZK", "ZM_HATC%1d.PZK", "ZM_DSAJ%1d.PZK", "ZM_DSAC%1d.PZK"};
}  // namespace

void make_zm_hat(Report&, FILE* doc, int a, int kind, int side) {
    if (kind < 2) {
        pdt_caption(doc, 3, "波圧強度図");
    } else {
        pdt_caption(doc, 3, "動水圧図 - %s", side == 0 ? "港外側" : "港内側");
    }
    char name[32];
    std::snprintf(name, sizeof name, ZM_HAT_NAMES[kind >= 0 && kind < 4 ? kind : 0], a);
    pdt_fig(doc, true, name);
}
