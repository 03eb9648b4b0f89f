#include "frmk_fig.h"

namespace {

constexpr int FRMK_LEVEL_X = 600;

}  // namespace

// Load diagram of a case: quake 0 a wave case (side 0), 1 an earthquake case
// of the side.
void make_zm_frmk(Report& rp, FILE* doc, int kcase, int quake, int side) {
    char name[32];
    rep_snprintf(name, sizeof name, "ZM_FRMK%d.PZK", kcase);
    pdt_caption(doc, 3, "荷重図");
    pdt_fig(doc, true, name);
    char line[64];
    rep_snprintf(line, sizeof line, "%s   荷重図", name);
    FILE* fp = pzk_create(name, line);
    pzk_size(fp, 46, 64);

    clr_load_max(rp);
    set_frm_scale(rp);
    get_load_max_p(rp);
    get_load_max_cw(rp);
    get_load_max_kui(rp);
    draw_frm_title(rp, fp, kcase, 1);
    draw_frm_model(rp, fp, 2, true);
    FrmkState st;
    st.X0 = frm_x0(rp) + rp.dan_x0;
    draw_frm_level(rp, fp, FRMK_LEVEL_X);
    // Without any pressure in the run (unit scale) a wave case has no load
    // to draw; an earthquake case still carries the curtain wall's force.
    if (quake == 0) {
        if (rp.hat_pmax > 0.0) draw_frmk_hat(rp, fp, kcase, st);
        draw_frmk_kui_nami(rp, fp, kcase, st);
    } else if (side >= 0 && side < static_cast<int>(rp.dp.size()) && rp.dp[side].list[1].n > 0) {
        draw_frmk_jisin2(rp, fp, side, st);
    } else {
        draw_frmk_jisin(rp, fp, side, st);
    }
    if (rp.kozo_sw == 0) draw_frmk_dmv(rp, fp, kcase, quake, side, st);
    draw_frmk_force(rp, fp, kcase, st);
    st.labels.write(fp);
    rep_close(fp, name);
}
