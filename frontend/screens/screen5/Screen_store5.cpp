// Screen 5 -> record: both pile rows, whatever the pile count; the grades,
// the joint reduction and the catalogue switch from the controls of the
// pile kind.
#include "frmMain.h"
#include "screen5.h"

namespace screens::screen5 {
namespace {

using namespace detail;

double val(Screens& s, int index) { return val_of(s.form.txt("txt_gm8", static_cast<int16_t>(index)).Text()); }
// Gives -1 when nothing is selected, which the coating and direction fields store as it is.
int16_t position(Screens& s, int index) {
    return static_cast<int16_t>(s.form.cbo("cbo_gm8", static_cast<int16_t>(index)).ListIndex());
}

// Both pile kinds share the grade fields but have their own lists, so Pile_kind picks which list
// is read. Positions count from 0 and grades from 1: the second item is stored as 2, no choice as
// 0.
void store_grades(Screens& s, Project_input& inp, int i) {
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
    // Must run before Hsec_series is written below, since the section starts from the recorded
    // series number and keeps it when no series is chosen.
    const Section sec = stored_section(s, inp, i);
    inp.Kui_dia[i] = sec.dia;
    inp.Kui_t1[i] = sec.t1;
    inp.Kui_t2[i] = sec.t2;
    inp.Hsec_h[i] = sec.h;
    inp.Hsec_b[i] = sec.b;
    inp.Hsec_tw[i] = sec.tw;
    inp.Hsec_tf[i] = sec.tf;
    inp.Hsec_series[i] = sec.series;
    inp.Hsec_dir[i] = position(s, 15 + i);
    // Needs the new Kui_len, so the length has to be stored first; an old length would judge the
    // joint against the wrong pile.
    inp.Kui_tchange[i] = joint_depth(s, inp, i, inp.Kui_len[i]);
    inp.Kui_reduce1[i] = val(s, 38 + i);
    inp.Kui_reduce2[i] = val(s, 40 + i);
}

// The chosen catalogue value of a list, or the typed value without a choice.
double listed(Screens& s, int list, double typed) {
    const tqr::forms::Combo_box& box = s.form.cbo("cbo_gm8", static_cast<int16_t>(list));
    return box.ListIndex() >= 0 ? val_of(box.Text()) : typed;
}

}  // namespace

namespace detail {
// Length rule: a joint below the pile's tip is no joint.
double joint_depth(Screens& s, const Project_input& inp, int i, double length) {
    // Each pile kind has its own joint box. With a length of 20, a typed 25 gives 0, while exactly
    // 20 is kept.
    const double typed = val(s, inp.Pile_kind != 0 ? 35 + i : 18 + i);
    return typed > length ? 0.0 : typed;
}
// Screen_load5 fills both boxes from the one Joint_reduce; only the box of the current pile kind
// is read back.
double joint_reduce(Screens& s, const Project_input& inp) {
    return clamp_reduce(val(s, inp.Pile_kind != 0 ? 37 : 25));
}

int16_t catalogue_switch(Screens& s, const Project_input& inp) {
    return s.form.chk("Chk_gm8", inp.Pile_kind != 0 ? 1 : 0).Value() != 0 ? 1 : 0;
}

// Starts from the typed boxes and lets catalogue choices replace single values, so a list without
// a selection leaves its typed value standing. Screen_changed5 calls it too, so a change here
// alters both what is stored and what counts as changed.
Section stored_section(Screens& s, const Project_input& inp, int i) {
    Section sec{val(s, 12 + i), val(s, 14 + i), val(s, 16 + i), val(s, 27 + i),
                val(s, 29 + i), val(s, 31 + i), val(s, 33 + i), inp.Hsec_series[i]};
    // The lists select their first item when filled, so reading them for an uncounted row would
    // replace its recorded section with that item. The typed boxes carry the row's own values.
    if (catalogue_switch(s, inp) == 0 || i >= loaded_rows(inp)) return sec;
    if (inp.Pile_kind == 0) {
        // The diameter of the chosen entry itself, not of its one-decimal text.
        const int k = catalogue::selected_diameter(s, i);
        if (k >= 0) sec.dia = s.win.catalogues.Kt_tab[k].Kt_dia;
        sec.t1 = listed(s, 8 + i, sec.t1);
        sec.t2 = listed(s, 10 + i, sec.t2);
        return sec;
    }
    sec.h = listed(s, 17 + i, sec.h);
    sec.b = listed(s, 19 + i, sec.b);
    sec.tw = listed(s, 21 + i, sec.tw);
    sec.tf = listed(s, 23 + i, sec.tf);
    // The series number is the item's position in the list, not the entry and row in its data;
    // choose_series looks it up the same way.
    const int series = s.form.cbo("cbo_gm8", static_cast<int16_t>(25 + i)).ListIndex();
    if (series >= 0) sec.series = static_cast<int16_t>(series);
    return sec;
}
}  // namespace detail

// Pile_kind and the pile count are read from the record and not set here, so they must already be
// right: they decide which controls are read.
void Screen_store5(Screens& s) {
    Project_input& inp = s.prj.inp;
    const int16_t catalogue = catalogue_switch(s, inp);
    for (int i = 0; i <= 1; ++i) {
        inp.Kui_catalog[i] = catalogue;
        store_grades(s, inp, i);
    }
    for (int i = 0; i <= 1; ++i) store_dimensions(s, inp, i);
    inp.Pile_pitch = val(s, 20);
    inp.Pile_tip = s.form.opt("opt_gm8", 0).Value() ? 1 : 2;
    tqr::forms::Combo_box& joint = s.form.cbo("cbo_gm8", 12);
    const int k = joint_position(joint);
    inp.Kui_joint_type[0] = static_cast<int16_t>(k);
    // A listed joint type leaves the recorded spacing untouched, and Screen_changed5 skips the
    // spacing in the same case.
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
