// Screen 5 against the record, every value in the form the store writes it:
// the counted pile rows, the catalogue flags of both rows, the joint as it
// is stored.
#include "screen5.h"

namespace screens::screen5 {
namespace {

using namespace detail;

// Each helper ORs its result into differs, so a difference once found stays found whatever the
// later fields give.
struct Compare {
    Screens& s;
    const Project_input& inp;
    bool differs = false;

    double val(int index) const { return val_of(s.form.txt("txt_gm8", static_cast<int16_t>(index)).Text()); }
    // Gives -1 when nothing is selected; the grade comparisons add 1, so no choice reads as grade
    // 0.
    int position(int index) const { return s.form.cbo("cbo_gm8", static_cast<int16_t>(index)).ListIndex(); }
    void real(int index, double field) { differs |= val(index) != field; }
    void code(int value, int field) { differs |= value != field; }
};

// Grades are stored counting from 1 but list positions count from 0: position 1 matches a stored
// grade of 2. Coating and direction are stored as the bare position.
void compare_row(Compare& c, int i) {
    const Project_input& inp = c.inp;
    const bool h_section = inp.Pile_kind != 0;
    c.code(c.position(h_section ? 27 + i : i) + 1, inp.Kui_grade[i]);
    c.code(c.position(h_section ? 13 + i : 2 + i) + 1, inp.Kui_grade2[i]);
    c.code(c.position(4 + i), inp.Kui_coating[i]);
    c.real(i, inp.Kui_pos[i]);
    c.real(2 + i, inp.Kui_len[i]);
    c.real(4 + i, inp.Kui_embed[i]);
    c.real(6 + i, inp.Kui_angle[i]);
    c.real(8 + i, inp.Kui_push_h[i]);
    c.real(10 + i, inp.Kui_pull_h[i]);
    // The store builds its section with this same function, so a catalogue choice is compared as
    // the values it would write, not as the typed boxes behind it.
    const Section sec = stored_section(c.s, inp, i);
    c.differs |= sec.dia != inp.Kui_dia[i] || sec.t1 != inp.Kui_t1[i] || sec.t2 != inp.Kui_t2[i];
    c.differs |= sec.h != inp.Hsec_h[i] || sec.b != inp.Hsec_b[i] || sec.tw != inp.Hsec_tw[i] ||
                 sec.tf != inp.Hsec_tf[i];
    c.code(sec.series, inp.Hsec_series[i]);
    c.code(c.position(15 + i), inp.Hsec_dir[i]);
    // The length comes from the screen, because the store has already written that box to Kui_len
    // when it calls joint_depth. With length 20 and joint 25 both get 0, so a record of 0 is no
    // change.
    c.differs |= joint_depth(c.s, inp, i, c.val(2 + i)) != inp.Kui_tchange[i];
    c.real(38 + i, inp.Kui_reduce1[i]);
    c.real(40 + i, inp.Kui_reduce2[i]);
    c.real(21 + i, inp.Kui_push_rebar[i]);
    c.real(23 + i, inp.Kui_pull_rebar[i]);
}

void compare_joint(Compare& c) {
    const tqr::forms::Combo_box& joint = c.s.form.cbo("cbo_gm8", 12);
    const int k = joint_position(joint);
    c.code(k, c.inp.Kui_joint_type[0]);
    // The spacing counts only for a position past the last item: with the five items of
    // Pile_lists, 5 or more.
    if (k > joint.ListCount() - 1) c.differs |= val_of(joint.Text()) != c.inp.Kui_joint_pitch[0];
}

}  // namespace

bool Screen_changed5(Screens& s) {
    Compare c{s, s.prj.inp};
    const Project_input& inp = s.prj.inp;
    for (int i = 0; i < loaded_rows(inp); ++i) compare_row(c, i);
    // Both rows' flags take the one switch of the pile kind.
    for (int k = 0; k <= 1; ++k) c.code(catalogue_switch(s, inp), inp.Kui_catalog[k]);
    c.real(20, inp.Pile_pitch);
    c.code(s.form.opt("opt_gm8", 0).Value() ? 1 : 2, inp.Pile_tip);
    compare_joint(c);
    c.differs |= joint_reduce(s, inp) != inp.Joint_reduce;
    c.code(s.form.opt("opt_gm8", 2).Value() ? 0 : 1, inp.Head_cut);
    c.real(26, inp.Neg_friction);
    c.code(s.form.opt("opt_gm8", 4).Value() ? 0 : 1, inp.Buckling_method);
    // Here the higher option, 7, stands for code 0, as Screen_load5 sets it.
    c.code(s.form.opt("opt_gm8", 7).Value() ? 0 : 1, inp.Stress_check);
    return c.differs;
}

}  // namespace screens::screen5
