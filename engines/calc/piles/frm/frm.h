// Frame method of the pile foundation: the protruding parts of the pile rows
// and the superstructure beams as one plane frame, the embedded part of each
// row reduced by transfer matrices to a spring at its ground node.
//
// Global components of a node, in this order: horizontal (positive in the
// direction of increasing position along the superstructure), vertical
// (positive downward) and rotation (positive from the first toward the
// second). Local member components: axial (from the upper end toward the
// lower end for a pile member), transverse, rotation; end i then end j.
//
// Units: m, kN, kN/m2, kN m; inclinations in degrees, rotations in radians.
#pragma once

#include <array>
#include <cstdio>
#include <vector>

#include "cwall_state.h"
#include "cwdk.h"
#include "hni.h"
#include "kui_elm.h"
#include "tskj.h"

using frm_mat6 = std::array<double, 36>;  // row-major 6 x 6
using frm_vec6 = std::array<double, 6>;

// One node of the frame.
struct frm_setten {
    int no = 0;                  // node number of the frame-model file
    double comp[3]{};            // dof numbers, then loads, then displacements
    int code = 3;                // support code of the frame-model file
    double x = 0, y = 0;         // from the pile-group centre; elevation
};

// One frame member (pile piece or superstructure beam).
struct frm_buzai {
    int seg = 0;                 // element of the pile record it comes from
    int ni = 0, nj = 0;          // end nodes in the node list (i upper)
    frm_mat6 kl{};               // local stiffness
    frm_mat6 kg{};               // global stiffness
    frm_vec6 ul{};               // local end displacements
    frm_vec6 sf{};               // N, S, M at end i, then at end j
    double e = 0, hh = 0, a = 0, ii = 0, kk = 0, bt = 0;
    frm_vec6 fl{};               // local equivalent nodal loads of the member loads
    frm_vec6 fg{};               // the same in global axes
    std::array<int, 6> dof{};    // global dof of the six end components
};

// One piece of the embedded part of a pile row.
struct frm_seg {
    int seg = 0;                 // element index less jiban_no; -1 for further pieces
    double e = 0, hh = 0, ii = 0, kk = 0, bt = 0;
    kui_mat4 fmat{};             // field transfer matrix
    kui_state z0{};              // state at the top of the piece
};

// Transformation of a pile row inclined by kakudo degrees from the vertical,
// and its transpose.
void frm_rot(double kakudo, double deg_rad, frm_mat6& T, frm_mat6& Tt);

// kg = Tt kl T.
void frm_trns(frm_buzai& m, const frm_mat6& T, const frm_mat6& Tt);

// In-place inverse of the 2 x 2 matrix {a, b, c, d} (no test of the
// determinant: the ground springs keep it regular for valid input).
void inv2(double m[4]);

// Field matrix of an embedded piece.
void frm_tmat(frm_seg& s);

// Ground spring of a pile row from its embedded pieces (tip free): g[0..2].
void frm_kbane(int count, std::vector<frm_seg>& pieces, double g[3]);

// Embedded-part record C from the whole-pile record A (h_pile: H-section).
void frm_elm(const kui_elm& A, kui_elm& C, bool h_pile);

// Cuts the elements i0 .. i1 - 1 (lengths hh) into pieces that end at every
// 1 m mark and every element boundary; the marks start at cut0 measured
// from the start of element i0. Calls out(element, from, to) per piece.
template <class F>
void frm_cut(const std::vector<double>& hh, int i0, int i1, double cut0, F out) {
    double cum = 0.0, prev = 0.0, cut = cut0;
    for (int e = i0; e < i1; ++e) {
        const double cend = cum + hh[e];
        while (cut < cend) {
            if (std::abs(cut - prev) > 0.0001) {
                out(e, prev, cut);
                prev = cut;
            }
            cut += 1.0;
        }
        if (cend - prev > 1e-5) {
            out(e, prev, cend);
            prev = cend;
        }
        cum = cend;
    }
}

// One pile row of the frame of a load case.
struct frm_row {
    const kui_elm* A = nullptr;  // whole-pile record of the case
    double x_top = 0;            // head position from the pile-group centre
    double y_top = 0;            // head elevation
    double kakudo = 0;           // inclination from the vertical, degrees
    double kv_e = 0;             // axial spring of the embedded part
    const tskj* kj = nullptr;    // member loads along the axis (or none)
    frm_mat6 T{}, Tt{};
    int m0 = 0, mcnt = 0;        // first protruding member, frm_mcnt
    int n0 = 0;                  // top node in the node list
    std::vector<frm_seg> seg;    // embedded pieces (frm_scnt = size)
    double g[3]{};               // ground spring g1, g2, g3
};

// The frame of one load case.
struct frm_frame {
    int nrow = 0;
    frm_row row[KUI_ROW_MAX];
    std::vector<frm_setten> nod;  // analysis nodes
    std::vector<frm_buzai> mem;   // analysis members (piles, then the beams)
    int beam0 = 0;                // first beam in mem (= mem.size() with one row)
    int load_node = 0;
    frm_mat6 I6{};                // identity of the beams
    // Whole-pile lists of the frame-model file: one member per element of
    // every row, then the beams; the nodes of every row, then the
    // superstructure node.
    std::vector<frm_setten> wnod;
    std::vector<frm_buzai> wmem;
    int whead[KUI_ROW_MAX]{}, wtip[KUI_ROW_MAX]{};  // head and tip node of each row
};

// The whole-pile lists (tip code 3, 1 or 0 for sentan_sw 1, 2 or 3); the
// beams are copied from the analysis list, so frm_beams comes first.
void frm_whole(frm_frame& f, int sentan_sw, double deg_rad);

// Node and member blocks of one case in "FRM_SGN.SIK"; numbers the nodes.
void frm_sgn(std::FILE* fp, frm_frame& f);

// Protruding members and nodes of row r appended to the frame (the nodes'
// coordinates from the head along the inclined axis), and its embedded
// pieces (the segment list of the row).
void frm_members(frm_frame& f, int r, double deg_rad);
void frm_set_seg(frm_row& row);

// The two superstructure beams between the heads of rows 0 and 1 (two rows
// only): modulus Ec, depth h, pile spacing kui_kan.
void frm_beams(frm_frame& f, double Ec, double h, double kui_kan);

// Equivalent nodal loads of a row's member loads: fl and fg of each member
// and the sums at its end nodes.
void frm_kajyu(int count, frm_buzai* m, std::vector<frm_setten>& nod, const tskj& kj,
               const frm_mat6& Tt);

// Assembly and solution: the displacements replace the node components.
// The right-hand side and the matrix go to "ggg.csv" and "hhh.csv".
void frm_gsolve(std::vector<frm_buzai>& mem, std::vector<frm_setten>& nod);

// R(x) kl T.
void frm_rmat(double x, const frm_mat6& T, const frm_buzai& m, frm_mat6& out);
// Local end displacements and section forces of a solved member.
void frm_mforce(frm_buzai& m, const std::vector<frm_setten>& nod, const frm_mat6& T);

// Whole analysis of one case on a frame whose rows are set (A, x_top,
// y_top, kakudo, kv_e, kj): members, pieces, springs, beams (Ec, depth h,
// kui_kan), the loads (-H, V, -M) at the load node, solution and member
// forces.
struct frm_case_in {
    double deg_rad = 0.01745329252;
    double Ec = 0, h = 0, kui_kan = 1.0;
    double V = 0, H = 0, M = 0;
    int sentan_sw = 1;
};
void frm_case(frm_frame& f, const frm_case_in& in);
// The two halves of frm_case: the model with its springs and dof numbers,
// then loads, solution and member forces.
void frm_build(frm_frame& f, const frm_case_in& in);
void frm_solve(frm_frame& f, const frm_case_in& in);

// ---------------------------------------------------------------------------
// The method over all load cases

// The frame analysis of every load case on the inputs of the displacement
// method's state (settings, catalogues, rows, soil, member loads, case
// tables), leaving its results in the same records: element models and
// springs in kui_kiso, head forces and profiles in vhm, the point records
// and cells of kui_jyosu. The superstructure displacement and the
// equivalent nodal forces stay 0. Writes the embedment files, "FRM_SGN.SIK",
// "FRM_DAT.SIK" and "VHM_CHK.CSV". Every failure is fatal.
void cwall_frm_run(hni_state& st);

// Pile-head springs of every row from its embedded part (record C, elm_g),
// stored K3, K4, K1, K2 as set_k124 stores them.
void set_k124_frm(kui_kiso& k);

// State at depth x along a pile row of the solved frame: out = (y, slope,
// M, S, N). Above the ground (x < tosyutu - 0.001, or within 0.0001 of it)
// from the head forces N0, S0, M0 of the first member and the member loads
// (N only there), below it from the top states z0 of the embedded pieces.
void tmat_sekibun2(const tskj& kj, const frm_buzai* mem, int mcnt, const std::vector<frm_seg>& seg,
                   double N0, double S0, double M0, double x, const kui_elm& C, double out[5]);
bool frm_above(double x, double tosyutu);
// The state below the ground from the embedded pieces' top states.
void frm_state_below(const kui_elm& C, const std::vector<frm_seg>& seg, double x, kui_state& out);

// Outputs of a frame profile.
struct frm_ms_out {
    double mmax_t = 0, mmax_t_x = 0;  // governing moment of the protruding part
    double mmax = 0, mmax_x = 0;      // moment at the first zero shear in the ground
    double m_tugi = 0;                // moment at the joint
};

// Profile of one pile row of the solved frame at whole metres, the ground
// and the tip; fills the top states of the embedded pieces, the row's point
// records and cells of case f in kui_jyosu, and entry n of the profile (the
// maximum-moment point).
void get_kuiyms_frm(const tskj& kj, const kui_elm& C, const frm_buzai* mem, int mcnt,
                    std::vector<frm_seg>& seg, kui_ms& ms, double N0, double S0, double M0,
                    double tugite, frm_ms_out& o, kui_jyosu& jy, int f);

// Depth below the maximum moment where the moment has fallen to Mh (0 when
// it does not).
double frm_mhalf(int row, const kui_elm& C, const std::vector<frm_seg>& seg, const kui_ms& ms,
                 double Mh);

// The results block of one case in "FRM_DAT.SIK": per row the head and tip
// of the whole-pile list, the profile and the four moments.
void frm_dat(std::FILE* fp, const frm_frame& f, const vhm& v);

// "VHM_CHK.CSV" of the frame method: loads and head forces of every case
// and pile row.
void frm_vhm_chk(const hni_state& st);

// Blocks of "kuihan.sik" that the frame method writes its own way, case c:
// the reactions and head forces with each row's head displacement, and the
// maximum moment with the 1 m profile (four values a point, no pinned head).
void p_kui_hr_frm(std::FILE* fp, const cwall_state& st, int c);
void p_mmax_ms_frm(std::FILE* fp, const cwall_state& st, int c);
