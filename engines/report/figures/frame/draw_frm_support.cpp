#include "frm_fig.h"

void draw_frm_support(FILE* fp, int X, int Y, int code) {
    switch (code) {
        case 3:  // a node without a support
            rep_printf(fp, "A %4d %4d 15 2\n", X, Y);
            break;
        case 1:  // pinned: a triangle under the node
            pzk_l(fp, X, Y, X - 20, Y + 35, 0, 2);
            pzk_l(fp, X, Y, X + 20, Y + 35, 0, 2);
            pzk_l(fp, X - 20, Y + 35, X + 20, Y + 35, 0, 2);
            break;
        case 0:  // fixed: a base line with four hatch strokes
            pzk_l(fp, X - 20, Y, X + 20, Y, 0, 2);
            for (int k = 0; k < 4; ++k) pzk_l(fp, X + 10 * k - 15, Y, X + 10 * k - 25, Y + 26, 0, 2);
            break;
        default:
            break;
    }
}
