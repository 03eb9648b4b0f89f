/*
 * Two rows are labelled front and back; otherwise only row 0 gets a label, by pile type.
 */
#include "embedment.h"

std::string nei_row_label(const Report& rp, int p) {
    if (rp.kui_hon == 2) return p == 0 ? "[前  杭]" : "[後  杭]";
    if (p != 0) return "";
    if (rp.kozo_sw != 0) return "[鋼管矢板]";
    return rp.hkui_sw == 0 ? "[鋼管杭]" : "[H形鋼杭]";
}
