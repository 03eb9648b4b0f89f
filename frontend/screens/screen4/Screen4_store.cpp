#include "Input_grid.h"
#include "Screen4.h"
#include "Screens.h"

namespace screens {

// The grids go into the working copies, the copies whole into the record,
// and the boxes of the wave tab over them.
void Screen4::Screen_store() {
    store_rows(shape_);
    CWhg_read(*OFLG_CWhg, formula_index());
    s.prj.inp.CWhg_data = Wk_CWhg;
    store_rows(limit_);
    CWsg_read(*OFLG_CWsg, formula_index());
    s.prj.inp.CWsg_data = Wk_CWsg;
    store_rows(chloride_);
}

}  // namespace screens
