// Screen 5 -> record: both pile rows, whatever the pile count; the grades
// and the joint reduction from the controls of the pile kind.
#include "screen5.h"

namespace screens::screen5 {
namespace {

using namespace detail;

double val(Screens& s, int index) { return val_of(s.form.txt("txt_gm8", static_cast<int16_t>(index)).Text()); }
int16_t position(Screens& s, int index) {
    return static_cast<int16_t>(s.form.cbo("cbo_gm8", static_cast<int16_t>(index)).ListIndex());
}

void store_grades(Screens& s, Project_input& inp, int i) {
    inp.Kui_catalog[i] = s.form.chk("Chk_gm8", static_cast<int16_t>(i)).Value() != 0 ? 1 : 0;
    const bool h_section = inp.Pile_kind != 0;
    inp.Kui_grade[i] = static_cast<int16_t>(position(s, h_section ? 27 + i : i) + 1);
    inp.Kui_grade2[i] = static_cast<int16_t>(position(s, h_section ? 13 + i : 2 + i) + 1);
    inp.Kui_coating[i] = position(s, 4 + i);
}

void store_dimensions(Screens& s, Project_input& inp, int i) {
    inp.Kui_pos[i] = val(s, i);
    inp.Kui_len[i] = val(s, 2 + i);
    inp.Kui_embed[i] = val(s, 4 + i);
    inp.Kui_angle[i] = val(s, 6 + i);
    inp.Kui_push_h[i] = val(s, 8 + i);
    inp.Kui_pull_h[i] = val(s, 10 + i);
    inp.Kui_dia[i] = val(s, 12 + i);
    inp.Kui_t1[i] = val(s, 14 + i);
    inp.Kui_t2[i] = val(s, 16 + i);
    inp.Hsec_h[i] = val(s, 27 + i);
    inp.Hsec_b[i] = val(s, 29 + i);
    inp.Hsec_tw[i] = val(s, 31 + i);
    inp.Hsec_tf[i] = val(s, 33 + i);
    inp.Hsec_dir[i] = position(s, 15 + i);
    inp.Kui_tchange[i] = joint_depth(s, inp, i, inp.Kui_len[i]);
    inp.Kui_reduce1[i] = val(s, 38 + i);
    inp.Kui_reduce2[i] = val(s, 40 + i);
}

}  // namespace

namespace detail {
// Length rule: a joint below the pile's tip is no joint.
double joint_depth(Screens& s, const Project_input& inp, int i, double length) {
    const double typed = val(s, inp.Pile_kind != 0 ? 35 + i : 18 + i);
    return typed > length ? 0.0 : typed;
}
double joint_reduce(Screens& s, const Project_input& inp) {
    return clamp_reduce(val(s, inp.Pile_kind != 0 ? 37 : 25));
}
}  // namespace detail

void Screen_store5(Screens& s) {
    Project_input& inp = s.prj.inp;
    for (int i = 0; i <= 1; ++i) store_grades(s, inp, i);
    for (int i = 0; i <= 1; ++i) store_dimensions(s, inp, i);
    inp.Pile_pitch = val(s, 20);
    inp.Pile_tip = s.form.opt("opt_gm8", 0).Value() ? 1 : 2;
    tqr::forms::Combo_box& joint = s.form.cbo("cbo_gm8", 12);
    const int k = joint_position(joint);
    inp.Kui_joint_type[0] = static_cast<int16_t>(k);
    if (k > joint.ListCount() - 1) inp.Kui_joint_pitch[0] = val_of(joint.Text());
    for (int i = 0; i <= 1; ++i) {
        inp.Kui_push_rebar[i] = val(s, 21 + i);
        inp.Kui_pull_rebar[i] = val(s, 23 + i);
    }
    inp.Joint_reduce = joint_reduce(s, inp);
    inp.Head_cut = s.form.opt("opt_gm8", 2).Value() ? 0 : 1;
    inp.Neg_friction = val(s, 26);
    inp.Buckling_method = s.form.opt("opt_gm8", 4).Value() ? 0 : 1;
    inp.Stress_check = s.form.opt("opt_gm8", 7).Value() ? 0 : 1;
}

}  // namespace screens::screen5
