#include "Form_controls.h"
#include "Input_grid.h"
#include "Screen1.h"
#include "Screens.h"

namespace screens {

// The chosen side's grid is shown, the other hidden; both keep their cells.
void Screen1::Cbo_gm11_Click() {
    const tqr::forms::Combo_box& side = s_.form.cbo("Cbo_gm11", 0);
    const bool front = side.Text() == side.List(0);
    show_grid(0, front);
    show_grid(1, !front);
}

}  // namespace screens
