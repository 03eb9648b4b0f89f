// Records of the pile results: the pile result file "KUIHAN.SIK" of every
// calculation method, the section checks of "KUIHAN2.SIK" and the frame
// files of the frame calculation. The readers fill them once; the pile
// chapters, the pile figures and the result-case file only read them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Design_standards.h"
#include "Kui_strs_record.h"
#include "sik_rec.h"

// Capacities. The fixed tables are those of the result-file layouts; the
// lists sized by a count of the file get a ceiling so that a damaged count
// stops the reader with a message instead of exhausting the memory.
constexpr int KUI_ROWS = 2;          // pile rows
constexpr int KUIHAN_CASE_MAX = 100;    // load cases of a file
// Layers, elements, points, sections, nodes, members. The longest list is the
// profile of a pile, a point per metre: the calculation input gives a pile
// length of at most 9999.999 m, so the ceiling leaves that room twice.
constexpr int KUI_LIST_MAX = 20000;
constexpr int KUI_NM_LEN = 23;       // bytes of a case name
// Layer lines of a bearing check and of a negative-skin-friction check: the
// engine writes one per soil layer the pile passes, so a pile through every
// layer of its row's soil data must fit.
constexpr int KUI_SOU_MAX = SIK_LAYER_MAX;
// Rows of an element table of a sheet-pile block: one element between each
// two neighbouring boundaries among the head, the tip, the corrosion-zone
// limits, the soil-layer tops and the joint.
constexpr int CHN_TAB_MAX = SIK_ZONE_MAX + KUI_SOU_MAX + 1;
constexpr int CHN_LOAD_MAX = 40;     // load entries of a sheet-pile block
constexpr int KUI_STATES = 2;        // corrosion states: 0 before, 1 after corrosion

// Design conditions of a pile row.
struct Kua {
    double d = 0, t1 = 0, len = 0, tosyutu = 0, i1 = 0, a1 = 0, x = 0, kakudo = 0, tugite = 0;
    double t2 = 0, i2 = 0, a2 = 0;
    double h = 0, b = 0, tw = 0, tf = 0;   // H-section piles only
    double teigen1 = 0, teigen2 = 0;       // percent
};

// Section constants of a pile row, layer by layer.
struct Kub {
    int n = 0;
    // Per layer: elevations, vertical length, a pipe's diameter and wall
    // after corrosion (mm), or an H pile's depth and flange width with its
    // web and flange thickness (tw, tf; 0 for a pipe), area and second moment.
    std::vector<double> top, btm, len, d, t, a, i;
    std::vector<double> tw, tf;
};

// Load case and the resultant on the pile group.
struct Kuh {
    std::string nm;
    double lv = 0;
    int jisin = 0, kind = 0;
    std::vector<double> ll;  // position of each pile row
    double sum_l = 0, g = 0, vx = 0, hy = 0, v = 0, x = 0, e = 0, m = 0;
};

// Element model and head springs of every pile row of a case (methods 0, 1).
struct Kba {
    int n[KUI_ROWS] = {};
    std::vector<double> hh[KUI_ROWS], kk[KUI_ROWS], bt[KUI_ROWS];
    double k1[KUI_ROWS] = {}, k2[KUI_ROWS] = {}, k3[KUI_ROWS] = {}, k4[KUI_ROWS] = {}, kv[KUI_ROWS] = {};
};

// Pile reactions and pile-head forces of a case.
struct Khs {
    double h = 0, v = 0, m = 0;
    double hs[KUI_ROWS] = {}, vs[KUI_ROWS] = {}, ms[KUI_ROWS] = {};
    double dx = 0, dy = 0, alpha = 0, hen_a = 0;
    double hen[KUI_ROWS] = {}, hen_v[KUI_ROWS] = {};
    double hx[KUI_ROWS] = {}, vy[KUI_ROWS] = {}, mo[KUI_ROWS] = {};
    double pt[KUI_ROWS] = {}, pn[KUI_ROWS] = {}, pm[KUI_ROWS] = {};
};

// Moments along the piles of a case, every 1 m (methods 0 to 2).
struct Kms {
    int n[KUI_ROWS] = {};
    // Method 2 keeps the segment list of the moment curve in dlt: entry 0 the
    // number m of segments, entries 1 to m the end point of each.
    std::vector<double> pit[KUI_ROWS], dlt[KUI_ROWS], mom[KUI_ROWS], sen[KUI_ROWS], momp[KUI_ROWS];
    double mmax[KUI_ROWS] = {}, mmax_x[KUI_ROWS] = {};
    double kaku[KUI_ROWS] = {}, hen[KUI_ROWS] = {};
    double mhalf[KUI_ROWS] = {}, mhalf_x[KUI_ROWS] = {};
    double mmaxp[KUI_ROWS] = {}, mmaxp_x[KUI_ROWS] = {};
    // Displacement method: the fixed head's extreme below the ground (the
    // moment the stress check meets) and its depth.
    double mgr[KUI_ROWS] = {}, mgr_x[KUI_ROWS] = {};
};

// The axes of buckling of a stress check and what its lengths are made of,
// as the calculation recorded them (0 throughout in a file of an earlier
// run): the buckling length and radius of gyration (cm) in the plane of the
// load and along the row, the flange's lateral-torsional length (cm), the
// protrusion h and the depth 1/beta (m), and the layer where the sum of
// beta l passed 1 (its top below the ground, m, the sum above it and its
// beta; beta 0 where not recorded or never reached).
// The layers of the sum (li to the mm, βi to six decimals, from the ground
// down) where the record names them: none in a file of an earlier run.
struct BetaLayer {
    double l = 0, beta = 0;
};
struct BuckleAxes {
    double lk_plane = 0, r_plane = 0, lk_row = 0, r_row = 0, ltb_l = 0;
    double h = 0, depth = 0, top = 0, sum = 0, beta = 0;
    std::vector<BetaLayer> layers;
};
inline BuckleAxes buckle_axes(const Kui_strs_record& s) {
    BuckleAxes a{s.lk_plane, s.r_plane, s.lk_row, s.r_row, s.ltb_l, s.bl_h, s.bl_depth, s.bl_top, s.bl_sum, s.bl_beta, {}};
    for (int i = 0; i < KUI_STRS_BL_MAX && s.bl_b[i] > 0.0; ++i) a.layers.push_back({s.bl_l[i], s.bl_b[i]});
    return a;
}

// Pile stress check of a case: kou above the joint, kour below it.
struct Kou {
    std::string nm;
    double lv = 0;
    int jisin = 0, kind = 0, kbn = 0;
    // Each pile row's check as the calculation wrote it (the shared record,
    // in the file's units). The file gives the curtain-plate weight cw_w in
    // the axial force above the joint only, so it stays 0 in kour; the
    // checked section's dimensions are 0 where the method does not name it.
    Kui_strs_record strs[KUI_ROWS];
};

// One layer line of a bearing check: Li, Ni, 2NiLi, Cai, CaiLi and the flag.
struct KsjSou {
    double v[5] = {};
    int sw = 0;
};

// The curtain-plate line of a bearing block: the plate's weight that the
// pile row carries along its axis.
struct Ksj_curtain {
    double area = 0;   // the plate's section area per pile
    double w_air = 0;  // unit weight in air
    double h = 0;      // plate height below the superstructure
    double w0 = 0;     // unit weight of sea water
    double hw = 0;     // submerged plate height
    double wc = 0;     // weight Wc along the pile axis
};

// The totals line under the skin-friction table.
struct Ksj_sums {
    double sand = 0;  // Σ2・Ni・Li (kN/m), the sandy layers' column
    double clay = 0;  // ΣCai・Li (kN/m), the cohesive layers' column
};

// The tip line of a driven pile.
struct Ksj_tip_driven {
    double n1 = 0;        // N1, the N value at the tip (at most 50)
    double n2 = 0;        // N2, the mean N over four diameters above the tip (at most 50)
    double ap = 0;        // tip area Ap (m2): a pipe's closed circle, an H-section's H x B
    double n_mean = 0;    // the tip's mean N (sandy tip) of the tip term
    double cp = 0;        // Cp, the cohesion at the tip (cohesive tip; kN/m2)
    double b_tip = 0;     // the tip's diameter (pipe) or flange width B (H-section; m)
    double alpha = 0;     // closure ratio α taken
    double embed = 0;     // embedment along the pile into the bearing layer (m)
    double alpha_in = 0;  // closure ratio as typed
};

// The tip line of a pile installed by inner excavation. The road-bridge
// formula writes Ap, qd, the tip ground's values and the tip's width; the
// fishing-port formula η, N, Ap, a zero and the width.
struct Ksj_tip_bored {
    double ap = 0;     // tip area Ap (m2)
    double qd = 0;     // road bridges: qd, the tip resistance per unit area (kN/m2)
    double soil = 0;   // road bridges: the value qd is worked from: the mean N (treatment 1),
                       // the tip's N (2, 3), qu (5); 0 otherwise
    double ratio = 0;  // road bridges, treatment 1: the embedment ratio into the bearing layer
    double eta = 0;    // fishing port: η, the closure effect of the open tip
    double n = 0;      // fishing port: N of the tip (at most 50)
    double b_tip = 0;  // the tip's diameter (pipe) or flange width B (H-section; m)
};

// The first weight line: whether the row has a joint, the unit weights,
// and the part above the joint (the whole pile without one).
struct Ksj_weight_upper {
    int joint = 0;       // 1 where the row has a joint
    double gamma = 0;    // γ, unit weight of steel (kN/m3)
    double gamma_w = 0;  // γw, unit weight of sea water (kN/m3)
    double a = 0;        // A, section area (m2)
    double len = 0;      // L, length (m)
    double len_w = 0;    // Lw, length under buoyancy (m)
    double w = 0;        // W = A・γ・L - A・γw・Lw (kN)
};

// The second weight line: the part below the joint and the pile's sum.
struct Ksj_weight_lower {
    double a = 0;      // A, section area (m2)
    double len = 0;    // L, length (m)
    double len_w = 0;  // Lw, length under buoyancy (m)
    double w = 0;      // W of the part (kN)
    double w_nom = 0;  // the upper and the lower part's W together (kN)
};

// The third weight line: the pile's weight two ways and the one taken.
struct Ksj_weights {
    double nominal = 0;   // of the nominal section (kN)
    double corroded = 0;  // of the corroded element model (kN)
    double used = 0;      // the one the check takes (kN)
};

// The head of the resistance line; F, Ru, Ra and the axial force that
// follow it on the line are held in Ksj's fa, ru, ra and n.
struct Ksj_perimeter {
    double width = 0;  // B of U: a pipe's tip diameter, an H-section's height H (m)
    double u = 0;      // U, the perimeter the skin friction acts on (m)
};

// Bearing capacity of a case.
struct Ksj {
    std::string nm;
    double lv = 0;
    int jisin = 0, kind = 0, kbn = 0;
    int sj_kind[KUI_ROWS] = {}, sj_soil[KUI_ROWS] = {}, nsou[KUI_ROWS] = {};
    int sj_fsk[KUI_ROWS] = {}, sj_tau[KUI_ROWS] = {};
    KsjSou sou[KUI_ROWS][KUI_SOU_MAX];
    Ksj_sums sums[KUI_ROWS];
    Ksj_tip_driven tip[KUI_ROWS];       // driven piles
    Ksj_tip_bored tip_bored[KUI_ROWS];  // inner excavation
    Ksj_weight_upper upper[KUI_ROWS];
    Ksj_weight_lower lower[KUI_ROWS];
    Ksj_weights weight[KUI_ROWS];
    Ksj_perimeter per[KUI_ROWS];
    double fa[KUI_ROWS] = {}, ru[KUI_ROWS] = {}, ra[KUI_ROWS] = {}, n[KUI_ROWS] = {};
    Ksj_curtain cw[KUI_ROWS];
};

// One layer line of a negative-skin-friction check; sw only for the leading
// (negative-friction) layers.
struct FsmSou {
    double v[5] = {};
    int sw = 0;
};

// Negative skin friction of a pile row.
struct Fsm {
    int k0 = 0, tip = 0, nsou = 0, nsou1 = 0;
    std::string nm;
    double lv = 0;
    int jisin = 0, kind = 0, row = 0;
    FsmSou sou[KUI_SOU_MAX];
    double sum1[2] = {}, sum2[2] = {};
    int kbn = 0;
    double d = 0, di = 0, u = 0, ap = 0, h = 0;
    double nt1 = 0, nt2 = 0, nav = 0, cp = 0, alpha = 0;
    double rnf = 0, rp = 0, ra = 0;
    double sig = 0, sigf = 0, sigf_kn = 0, ae = 0;
    double lim1 = 0, lim2 = 0;
};

// An element table of a sheet-pile block.
struct ChnTab {
    int n = 0;
    double v[CHN_TAB_MAX][5] = {};
};

// Chang's method: one block per case and pile row.
struct ChnKui {
    int jisin = 0;
    ChnTab tab[2];
    double q0 = 0, rh = 0;
    int nload = 0;
    int load_k[CHN_LOAD_MAX] = {};
    double load_v[CHN_LOAD_MAX][5] = {};
    double i[KUI_STATES] = {}, kh[KUI_STATES] = {}, beta[KUI_STATES] = {}, beta_inv[KUI_STATES] = {};
    // E (kN/m2), I (m4) and width B (m) beta was formed from.
    double beta_e[KUI_STATES] = {}, beta_i[KUI_STATES] = {}, beta_b[KUI_STATES] = {};
    double mmax[KUI_STATES] = {};
    double dl1[KUI_STATES] = {}, dl2[KUI_STATES] = {}, dl3[KUI_STATES] = {}, yhen[KUI_STATES] = {};
    // The displacement's ground terms (beta, I of one embedded section) and
    // the free length's equivalent I_e, each part with its own E I.
    double y_beta[KUI_STATES] = {}, y_i[KUI_STATES] = {}, i_free[KUI_STATES] = {};
    double h0 = 0, hsum = 0;
};

// C-type / S-type ground method: the sheet-pile block and the comparison
// with the reference pile.
struct KknKui : ChnKui {
    double t = 0, h = 0, n_c = 0, n_rate = 0, kcs = 0;
    double r_h = 0, lr_h = 0, r_bk = 0, lr_bk = 0;
    double r_ei[KUI_STATES] = {}, lr_ei[KUI_STATES] = {};
    double lr_t[KUI_STATES] = {}, lr_m[KUI_STATES] = {}, lr_i[KUI_STATES] = {}, lr_y[KUI_STATES] = {};
    double lts[KUI_STATES] = {};
    // Table rows (log T, log Mmax, log lm1, log y0, log i0), the reference
    // pile's and the prototype's logarithms and the values (Mmax, lm1, y0,
    // i0); lm1 is the depth of the first zero of the moment below the ground.
    double crv[KUI_STATES][2][5] = {};
    double ls[KUI_STATES][4] = {}, lp[KUI_STATES][4] = {}, res[KUI_STATES][4] = {};
    double l_emb[KUI_STATES] = {};  // required embedment 1.5 lm1
};

// Stress check of one section of a pile row in one case.
struct Kh2Sec {
    double n = 0, m = 0, sba = 0, sca = 0, sc = 0, sbc = 0, hi = 0, st = 0;
    double sta_t = 0, ss = 0;  // as in Kou
    double ltb_b = 0, ltb_awac = 0;  // as in Kou
    BuckleAxes ax;                   // the lateral-torsional length, h and 1/beta only
    double l = 0, lr = 0;  // buckling length (cm) and l/r of the case
    int ca_c[9] = {};
    double ca_k = 0, ca_a = 0, wcw = 0;
};

// Check sections of a pile row.
struct Kh2Kui {
    int n = 0;
    std::vector<double> a, z, l, r, lr, len;
    std::vector<std::vector<Kh2Sec>> sec;  // [load case][section]
};

struct FrmNode {
    double x = 0, y = 0;
    int code = 0;
};

struct FrmMem {
    int ni = 0, nj = 0;
    double e = 0, a = 0, i = 0;
};

// Frame results of one pile row in one case.
struct FrmRes {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int n = 0;
    std::vector<double> s, res2, res3, mom, sen;
    double m1 = 0, s1 = 0, m2 = 0, s2 = 0;
};
using FrmCase = std::array<FrmRes, KUI_ROWS>;

// The side of a pulled section that uses more of its allowable stress: the
// tension side st against the allowable tensile stress sta_t, or the
// compression side ss against the allowable bending stress sba (lower than
// sta_t where the flange of an H pile buckles laterally). The first on ties.
struct PullSide {
    double s = 0, sa = 0;
    bool compression = false;
};
PullSide pull_side(double st, double sta_t, double ss, double sba);

// l/b up to which the road-bridge rule gives the allowable bending stress
// of a compression flange of width b over the buckling length l (cm); a
// check beyond it fails.
constexpr double LTB_LB_MAX = standards::LTB_LB_MAX;
// l/b to 3 decimals as the pages print it, 0 without a flange (b 0).
double ltb_lb(double l_cm, double b);
bool ltb_beyond(double l_cm, double b);

