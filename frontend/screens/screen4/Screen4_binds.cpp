// The text boxes and options of screen 4 with their fields. Load, store and
// compare of each row use the same conversion; the three groups are kept
// apart because the store writes the last two after the whole-record copies.
#include "Screen4.h"
#include "Screens.h"

namespace screens {

Rows Screen4::shape_rows() {
    Project_input& d = s.prj.inp;
    auto box = [this](int16_t i) -> tqr::forms::Text_box& { return s.form.txt("txt_gm7", i); };
    auto opt = [this](const char* a, int16_t i) { return &s.form.opt(a, i); };
    Rows r;
    for (int16_t k = 0; k < 6; ++k) r.push_back(real_box(box(k), d.CW_dim[k], "##0.000"));
    r.push_back(real_box(box(13), d.CW_pile_dist, "##0.000"));
    r.push_back(real_box(box(14), d.CW_dim[6], "##0.000"));
    // Non-zero selects "individually" (code 1); store: 0 only for "alike".
    r.push_back(option_code({{opt("opt_gm71", 1), 0}, {opt("opt_gm71", 0), 1}}, d.CW_sides,
                            Option_load::last_takes_rest, Option_none::last_code));
    // Non-zero selects "given directly" (code 1); store: 0 only for "x 0.5".
    r.push_back(option_code({{opt("opt_gm72", 0), 0}, {opt("opt_gm72", 1), 1}}, d.CW_overhang_sw,
                            Option_load::last_takes_rest, Option_none::last_code));
    r.push_back(real_box(box(17), d.CW_overhang, "#0.000"));
    r.push_back(real_box(box(6), d.CW_gamma[0], "##0.000"));
    r.push_back(real_box(box(7), d.CW_gamma[1], "##0.000"));
    r.push_back(real_box(box(8), d.CW_pitch[0], "##0"));
    r.push_back(real_box(box(9), d.CW_rebar_sa, "##0.0"));
    r.push_back(real_box(box(10), d.CW_cover[0], "##0"));
    r.push_back(real_box(box(11), d.CW_rebar_fyk, "##0.0"));
    r.push_back(real_box(box(12), d.CW_rebar_fuk, "##0.0"));
    r.push_back(real_box(box(15), d.CW_pitch[1], "##0"));
    r.push_back(real_box(box(16), d.CW_cover[1], "##0"));
    // 1 .. 4 select Type-1 .. Type-4; every other code Type-5, stored as 5.
    std::vector<Coded_option> types;
    for (int16_t i = 0; i < 5; ++i) types.push_back({opt("opt_gm7", i), static_cast<int16_t>(i + 1)});
    r.push_back(option_code(types, d.CW_type, Option_load::last_takes_rest, Option_none::last_code));
    return r;
}

// The λ boxes show three decimals: with one, a factor such as 0.85 would be
// shown 0.9 and written back by the next store although nothing was typed.
Rows Screen4::limit_rows() {
    CWhg_rec& hg = s.prj.inp.CWhg_data;
    auto box = [this](int16_t i) -> tqr::forms::Text_box& { return s.form.txt("txt_gm14", i); };
    return {real_box(box(7), hg.Hg_lambda1, "#0.000"), real_box(box(8), hg.Hg_lambda2, "#0.000"),
            real_box(box(9), hg.Hg_tide, "##0.000")};
}

// Stored and compared only: Chloride_show loads these controls from Wk_CWsg.
Rows Screen4::chloride_rows() {
    CWsg_rec& sg = s.prj.inp.CWsg_data;
    auto box = [this](int16_t i) -> tqr::forms::Text_box& { return s.form.txt("txt_gm15", i); };
    auto opt = [this](int16_t i) { return &s.form.opt("opt_gm15", i); };
    Rows r{real_box(box(6), sg.Cl_clim, "##0.000"), real_box(box(7), sg.Cl_co, "##0.000"),
           real_box(box(8), sg.Cl_dk, "##0.000"), real_box(box(9), sg.Cl_do, "##0"),
           option_code({{opt(4), 1}, {opt(5), 2}}, sg.Crack_method, Option_load::equality, Option_none::last_code),
           option_code({{opt(6), 1}, {opt(7), 2}}, sg.Chloride_check, Option_load::equality,
                       Option_none::last_code)};
    for (Bind& b : r) b.load = nullptr;
    return r;
}

}  // namespace screens
