/*
 * Prints the frame's node coordinates as a table, with two consecutive nodes sharing each row.
 */
#include <algorithm>

#include "report.h"

// Node coordinates, two nodes to a table row.
void put_sgn_node(const Report& rp, FILE* fp) {
    // The smaller of the stated count and the stored nodes bounds every index below.
    const int n = std::min(rp.frm_nn, static_cast<int>(rp.frm_node.size()));
    pdt_head(fp, 2, "節点座標リスト");
    pdt_page(fp, true, "BLANK00.PFM");
    pdt_keep(fp, n / 2 + 3);
    pdt_page(fp, false, "WS_SGN01.PFM");
    pdt_hdr(fp, "WS_SGN01.PFM");
    for (int i = 0; i < n; i += 2) {
        pdt_page(fp, false, "WS_SGN02.PFM");
        pdt_value(fp, 0, "%3d", i + 1);
        pdt_value(fp, 1, "%8.3f", rp.frm_node[i].x);
        pdt_value(fp, 2, "%8.3f", rp.frm_node[i].y);
        // An odd count leaves the last row's right half unfilled: n = 5 gives 1-2, 3-4, then 5
        // alone.
        if (i + 1 < n) {
            pdt_value(fp, 3, "%3d", i + 2);
            pdt_value(fp, 4, "%8.3f", rp.frm_node[i + 1].x);
            pdt_value(fp, 5, "%8.3f", rp.frm_node[i + 1].y);
        }
    }
    pdt_hdr_end(fp, 2);
    pdt_page(fp, false, "BLANK00.PFM");
}
