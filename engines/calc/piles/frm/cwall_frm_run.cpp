#include <cstdio>

#include "eng_num.h"
#include "frm.h"

namespace {

std::FILE* open_or_stop(const char* name) { return eng_create(name, "wt"); }

struct frm_files {
    std::FILE* neire = nullptr;
    std::FILE* tugit = nullptr;
    std::FILE* sgn = nullptr;
    std::FILE* dat = nullptr;
};

// Element models of every row of case f (A, B and the embedded part C),
// their embedment records and the member loads of the front row.
void pile_models(hni_state& st, int f, const frm_files& fl) {
    const gaibu& g = st.g;
    const hich& h = st.hich;
    kui_kiso& kiso = st.kui_kiso[f];
    kiso.hich = &h;
    kui_env env{g, st.kt, st.hk};
    env.jisin_sw = hni_jisin_sw(g, st.ki_kind[f], f);
    const int side = st.ki_side[f];
    for (int r = 0; r < h.n; ++r) {
        set_kui_elm(env, f, r, side, h, kiso.elm[r], kiso.elm0[r], st.dosit[r], st.kui_jyosu[r]);
        frm_elm(kiso.elm[r], kiso.elm_g[r], g.hkui_sw != 0);
        kiso.elm_g[r].sentan = g.sentan_sw;
        if (f < g.jbu_case_cnt) {
            kjn_neire(fl.neire, env, f, st.ki_kind[f], r, side, kiso.elm[r], st.dosit[r], h, 0);
            if (fl.tugit != nullptr)
                kjn_neire(fl.tugit, env, f, st.ki_kind[f], r, side, kiso.elm[r], st.dosit[r], h, 1);
        }
        // Only the front row carries the curtain plate; every row stands in
        // the wave below it.
        if (r == 0) {
            if (st.loads) st.loads(f, st.ckuikj[f].kj[0], st.ckuikjz[f].kj);
        } else {
            st.ckuikj[f].kj[r].n = 0;
        }
        if (st.row_loads) st.row_loads(f, r, st.ckuikj[f].kj[r]);
    }
}

// Head forces, head displacements and the profile of every row.
void row_results(hni_state& st, int f, frm_frame& fr) {
    const gaibu& g = st.g;
    const hich& h = st.hich;
    vhm& v = st.vhm[f];
    for (int r = 0; r < fr.nrow; ++r) {
        frm_row& row = fr.row[r];
        const frm_buzai* mem = &fr.mem[row.m0];
        const frm_setten& top = fr.nod[row.n0];
        v.n_tou[r] = -mem[0].sf[0];
        v.s_tou[r] = -mem[0].sf[1];
        // The head moment in the sign of the displacement method (the
        // profile's moment at the head is the opposite one in both), so that
        // the checks and result files read the same quantity from every
        // method.
        v.m_tou[r] = -mem[0].sf[2];
        v.hdx[r] = top.comp[0];
        v.hdy[r] = top.comp[1];
        v.hrot[r] = top.comp[2];
        const kui_elm& C = st.kui_kiso[f].elm_g[r];
        mlkuims(v.ms[r], C.zentyo);
        const double tugite = g.tugite_umu[r] != 0 ? h.tugite[r] : 0.0;
        frm_ms_out o;
        get_kuiyms_frm(st.ckuikj[f].kj[r], C, mem, row.mcnt, row.seg, v.ms[r], mem[0].sf[0],
                       mem[0].sf[1], mem[0].sf[2], tugite, o, st.kui_jyosu[r], f);
        v.mmax_t[r] = o.mmax_t;
        v.mmax_t_x[r] = o.mmax_t_x;
        v.mmax[r] = o.mmax;
        v.mmax_x[r] = o.mmax_x;
        v.m_tugi[r] = o.m_tugi;
        v.mmax_half[r] = o.mmax / 2.0;
        v.dan_x[r] = frm_mhalf(r, C, row.seg, v.ms[r], v.mmax_half[r]);
    }
}

void one_case(hni_state& st, int f, const frm_files& fl) {
    const gaibu& g = st.g;
    const hich& h = st.hich;
    pile_models(st, f, fl);
    kui_kiso& kiso = st.kui_kiso[f];

    frm_frame fr;
    fr.nrow = h.n;
    for (int r = 0; r < h.n; ++r) {
        frm_row& row = fr.row[r];
        row.A = &kiso.elm[r];
        row.x_top = -h.dx[r];
        row.y_top = g.jbu_kmen_el;
        row.kakudo = h.kakudo[r];
        row.kj = &st.ckuikj[f].kj[r];
    }
    frm_case_in in;
    in.deg_rad = g.deg_rad;
    in.Ec = get_ec(g.fck_jbu);
    in.h = h.oshi_h[0] + h.umekomi[0];
    in.kui_kan = g.kui_kan;
    in.V = st.V[f];
    in.H = st.H[f];
    in.M = st.M[f];
    in.sentan_sw = g.sentan_sw;
    frm_build(fr, in);
    // A row without a protruding member has nothing to carry its head: the
    // frame would be singular.
    for (int r = 0; r < h.n; ++r)
        if (fr.row[r].mcnt < 1) err_stop("杭の突出部がないため骨組計算ができません");
    if (f < g.jbu_case_cnt) frm_sgn(fl.sgn, fr);

    set_k124_frm(kiso);
    set_kv(g, kiso);
    for (int r = 0; r < h.n; ++r) fr.row[r].kv_e = kiso.kv_e[r];
    frm_solve(fr, in);

    row_results(st, f, fr);
    if (f < g.jbu_case_cnt) frm_dat(fl.dat, fr, st.vhm[f]);
}

}  // namespace

void cwall_frm_run(hni_state& st) {
    gaibu& g = st.g;
    const int nc = g.case_cnt;
    frm_files fl;
    fl.neire = open_or_stop("K_NEIRE.SIK");
    std::fprintf(fl.neire, "%d\n", g.jbu_case_cnt);
    if (g.tugite_x > 0.0001) {
        fl.tugit = open_or_stop("K_TUGIT.SIK");
        std::fprintf(fl.tugit, "%d\n", g.jbu_case_cnt);
    }
    fl.sgn = open_or_stop("FRM_SGN.SIK");
    std::fprintf(fl.sgn, "%d\n", g.jbu_case_cnt);
    fl.dat = open_or_stop("FRM_DAT.SIK");
    std::fprintf(fl.dat, "%d\n", g.jbu_case_cnt);
    for (int r = 0; r < st.hich.n; ++r) st.kui_jyosu[r].case_n = g.jbu_case_cnt;

    mal_array(st.ckuikj, nc, "ckuikj のエリアを確保できません");
    mal_array(st.ckuikjz, nc, "ckuikjz のエリアを確保できません");
    mal_array(st.ckuitwm, nc, "ckuitwm のエリアを確保できません");
    mal_array(st.kui_kiso, nc, "杭常数のエリアを確保できません");
    mal_array(st.vhm, nc, "杭頭のｙ,θ,Ｍ,Ｓの結果を入れるエリアを確保できません");
    // The frame has no rigid superstructure and no equivalent nodal forces:
    // these stay 0 for the writers.
    for (auto* v : {&st.dx, &st.dy, &st.alpha})
        mal_array(*v, nc, "杭頭のｙ,θ,Ｍ,Ｓの結果を入れるエリアを確保できません");
    for (auto* v : {&st.touka_v, &st.touka_h, &st.touka_m})
        mal_array(*v, nc, "杭頭のｙ,θ,Ｍ,Ｓの結果を入れるエリアを確保できません");

    for (int f = 0; f < nc; ++f) one_case(st, f, fl);

    close_result(fl.dat, "FRM_DAT.SIK");
    close_result(fl.sgn, "FRM_SGN.SIK");
    close_result(fl.neire, "K_NEIRE.SIK");
    if (fl.tugit != nullptr) close_result(fl.tugit, "K_TUGIT.SIK");
    frm_vhm_chk(st);
}
