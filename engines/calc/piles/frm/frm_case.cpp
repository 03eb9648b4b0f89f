#include "frm.h"

namespace {

void number_dofs(frm_frame& f) {
    for (frm_buzai& m : f.mem) {
        m.fl.fill(0.0);
        m.fg.fill(0.0);
        for (int k = 0; k < 3; ++k) {
            m.dof[k] = 3 * m.ni + k;
            m.dof[3 + k] = 3 * m.nj + k;
        }
    }
    for (frm_setten& n : f.nod)
        for (double& c : n.comp) c = 0.0;
}

// Stiffness of the protruding members; the ground spring sits on the lower
// end of the last member of each row.
void pile_stiffness(frm_frame& f, bool with_spring) {
    for (int r = 0; r < f.nrow; ++r) {
        frm_row& row = f.row[r];
        for (int i = 0; i < row.mcnt; ++i) {
            frm_buzai& m = f.mem[row.m0 + i];
            bstfnmat(m.e, m.a, m.ii, m.hh, m.kl.data());
            if (with_spring && i == row.mcnt - 1) {
                m.kl[3 * 6 + 3] += row.kv_e;
                m.kl[4 * 6 + 4] += row.g[0];
                m.kl[4 * 6 + 5] += row.g[1];
                m.kl[5 * 6 + 4] += row.g[1];
                m.kl[5 * 6 + 5] += row.g[2];
            }
            frm_trns(m, row.T, row.Tt);
        }
    }
}

}  // namespace

void frm_build(frm_frame& f, const frm_case_in& in) {
    f.nod.clear();
    f.mem.clear();
    for (int i = 0; i < 36; ++i) f.I6[i] = i % 7 == 0 ? 1.0 : 0.0;
    for (int r = 0; r < f.nrow; ++r) {
        frm_row& row = f.row[r];
        frm_rot(row.kakudo, in.deg_rad, row.T, row.Tt);
        frm_members(f, r, in.deg_rad);
        frm_set_seg(row);
        frm_kbane(static_cast<int>(row.seg.size()), row.seg, row.g);
    }
    f.beam0 = static_cast<int>(f.mem.size());
    f.load_node = f.row[0].n0;
    if (f.nrow == 2) frm_beams(f, in.Ec, in.h, in.kui_kan);
    frm_whole(f, in.sentan_sw, in.deg_rad);
    number_dofs(f);
}

void frm_solve(frm_frame& f, const frm_case_in& in) {

    for (int r = 0; r < f.nrow; ++r) {
        frm_row& row = f.row[r];
        if (row.kj != nullptr && row.kj->n > 0)
            frm_kajyu(row.mcnt, &f.mem[row.m0], f.nod, *row.kj, row.Tt);
    }
    // With one row the load node is the pile head, which may already hold the
    // equivalent nodal loads of the top member: the superstructure loads are
    // added to them, not put in their place.
    frm_setten& ln = f.nod[f.load_node];
    ln.comp[0] += -in.H;
    ln.comp[1] += in.V;
    ln.comp[2] += -in.M;

    pile_stiffness(f, true);
    frm_gsolve(f.mem, f.nod);

    pile_stiffness(f, false);
    for (int r = 0; r < f.nrow; ++r) {
        frm_row& row = f.row[r];
        for (int i = 0; i < row.mcnt; ++i) frm_mforce(f.mem[row.m0 + i], f.nod, row.T);
    }
    for (std::size_t b = f.beam0; b < f.mem.size(); ++b) frm_mforce(f.mem[b], f.nod, f.I6);
}

void frm_case(frm_frame& f, const frm_case_in& in) {
    frm_build(f, in);
    frm_solve(f, in);
}
