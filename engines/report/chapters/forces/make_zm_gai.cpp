/*
 * Draws one situation's force figure into its own file, which the document refers to by name. The
 * layout is set before positions are read from hat_pos, and the force scale before the arrows that
 * use it.
 */
#include "gai_figure.h"

void make_zm_gai(Report& rp, FILE* doc, int k) {
    pdt_caption(doc, 2, "%s", k == 0 ? "波圧作用時" : "地震時");
    char name[32];
    rep_snprintf(name, sizeof name, "ZM_GAI%1d.PZK", k);
    pdt_fig(doc, true, name);
    char name_line[64];
    rep_snprintf(name_line, sizeof name_line, "%s    他外力図", name);
    FILE* fp = pzk_create(name, name_line);
    pzk_size(fp, 46, 64);
    set_hat_layout(rp, 0);
    draw_gai_title(rp, fp, k);
    get_dan_range(rp.dan_model, 1);
    set_hat_scale(rp, 0);
    const int yref = rp.hat_pos[6];
    draw_dan_rot(rp, fp, 1, yref);
    draw_hat_level(rp, fp, rp.hat_pos[8], 0);
    set_gai_scale(rp, yref);
    draw_gai_force(rp, fp, k, yref);
    rep_close(fp, name);
}
