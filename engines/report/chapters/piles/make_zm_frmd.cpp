/*
 * Places the analysis-model figure in the open document and writes its drawing, passing -1 instead
 * of a load case.
 */
#include "frm_fig.h"

void make_zm_frmd(Report& rp, FILE* doc) {
    const char* name = "ZM_FRMD.PZK";
    pdt_caption(doc, 2, "解析モデル図");
    pdt_fig(doc, true, name);
    FILE* fp = pzk_create(name, "ZM_FRMD.PZK   解析モデル図");
    pzk_size(fp, 46, 64);
    set_frm_scale(rp);
    draw_frm_title(rp, fp, -1, 0);
    draw_frm_model(rp, fp, 0, false);
    rep_close(fp, name);
}
