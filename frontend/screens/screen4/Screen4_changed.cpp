#include <algorithm>

#include "Input_grid.h"
#include "Screen4.h"
#include "Screens.h"

namespace screens {

// Every check runs; the grids are read into the working copies first, so an
// edit made only in a grid counts.
bool Screen4::Screen_changed() {
    bool differs = rows_differ(shape_);
    CWhg_read(*OFLG_CWhg, formula_index(), false);
    CWsg_read(*OFLG_CWsg, formula_index());
    if (grids_differ()) differs = true;
    if (rows_differ(limit_)) differs = true;
    if (rows_differ(chloride_)) differs = true;
    return differs;
}

// A different wave count counts already; the wave loop covers the record's waves.
bool Screen4::grids_differ() const {
    const CWhg_rec& r = s.prj.inp.CWhg_data;
    const CWhg_rec& w = Wk_CWhg;
    bool differs = w.Hg_n != r.Hg_n;
    const int n = std::clamp<int>(r.Hg_n, 0, static_cast<int>(r.Hg_h.size()));
    for (int i = 0; i < n; ++i) {
        if (w.Hg_h[i] != r.Hg_h[i] || w.Hg_h13[i] != r.Hg_h13[i] || w.Hg_t[i] != r.Hg_t[i] ||
            w.Hg_l[i] != r.Hg_l[i] || w.Hg_angle[i] != r.Hg_angle[i] || w.Hg_hb_ground[i] != r.Hg_hb_ground[i] ||
            w.Hg_count[i] != r.Hg_count[i] || w.Hg_lsw[i] != r.Hg_lsw[i] || w.Hg_break[i] != r.Hg_break[i])
            differs = true;
    }
    const CWsg_rec& rs = s.prj.inp.CWsg_data;
    const CWsg_rec& ws = Wk_CWsg;
    for (int i = 0; i < 4; ++i) {
        if (ws.Sg_h[i] != rs.Sg_h[i] || ws.Sg_h13[i] != rs.Sg_h13[i] || ws.Sg_t[i] != rs.Sg_t[i] ||
            ws.Sg_l[i] != rs.Sg_l[i] || ws.Sg_angle[i] != rs.Sg_angle[i] ||
            ws.Sg_hb_ground[i] != rs.Sg_hb_ground[i] || ws.Sg_lsw[i] != rs.Sg_lsw[i] ||
            ws.Sg_aux[i] != rs.Sg_aux[i] || ws.Sg_break[i] != rs.Sg_break[i])
            differs = true;
    }
    return differs;
}

}  // namespace screens
