// The other-external-forces chapter "CW_05GAIP.PDT": one figure per
// situation whose first force is given. The document has no end line.
#include "gai_figure.h"

void make_pdt_gaip(Report& rp) {
    static const char* const name = "CW_05GAIP.PDT";
    FILE* doc = rep_create(name);
    pdt_title(doc, "他外力");
    put_pdt_head(doc, rp.head);
    pdt_caption(doc, 1, "他外力");
    pdt_page(doc, false, "BLNK000.PFM");
    for (int k = 0; k < 2; ++k)
        if (rp.tagai.v[0][k] != 0.0 || rp.tagai.h[0][k] != 0.0) make_zm_gai(rp, doc, k);
    rep_close(doc, name);
}
