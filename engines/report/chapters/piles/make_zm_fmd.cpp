/*
 * Places the moment figure of one load case in the open document and writes its drawing file,
 * setting the frame scale before anything is drawn.
 */
#include "frm_fig.h"

void make_zm_fmd(Report& rp, FILE* doc, int kcase) {
    char name[32];
    rep_snprintf(name, sizeof name, "ZM_FMD%d.PZK", kcase);
    pdt_caption(doc, 3, "モーメント図");
    pdt_fig(doc, true, name);
    char line[64];
    rep_snprintf(line, sizeof line, "%s   モーメント図", name);
    FILE* fp = pzk_create(name, line);
    pzk_size(fp, 46, 64);
    set_frm_scale(rp);
    draw_frm_title(rp, fp, kcase, 0);
    draw_frm_model(rp, fp, 1, false);
    draw_frm_moment(rp, fp, kcase, 2, false);
    rep_close(fp, name);
}
