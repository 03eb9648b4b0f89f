#include "chk_gai_y.h"

#include <string>

#include "Gai_y_floor.h"
#include "inp_gaibu.h"

void chk_gai_y(const gaibu& g, const inp_rec& r) {
    Input_ranges::Gai_y_levels lv;
    lv.sheet_pile_method = g.kei_sw >= 2;
    lv.super_bottom = g.ref_el;
    // The free-standing wall's "plate bottom" is its ground: the pile
    // methods still take the force on the superstructure only.
    lv.plate_bottom = g.kozo_sw == 0 ? g.ref_el - g.cw_kabu : g.ref_el;
    lv.ground = r.dosit[0].n > 0 ? g.ref_el - r.dosit[0].dep[0] : g.ref_el - g.jiban;
    for (int k = 0; k < 2; ++k) {
        const std::string why = Input_ranges::Gai_y_error(r.gairyk.y[k], r.gairyk.h[k], lv);
        if (why.empty()) continue;
        inp_err("（その他外力）作用位置 Y（%s）：%s", k == 0 ? "波圧時" : "地震時", why.c_str());
    }
}
