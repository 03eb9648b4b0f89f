/*
 * Runs the analysis in two passes over the load cases, linked by the scratch file katamo.dat. The
 * first pass builds the element models, loads, springs and group stiffness of a case and writes a
 * scratch record per pile row; the second reads the records back in the same order and turns them
 * into displacements, head forces and profiles. The result arrays are sized before both passes,
 * which index them by case. Because the first pass finishes for all cases, the second can use the
 * flexibility of another case, even a later one.
 */
#include <cstdio>

#include "eng_num.h"
#include "hni.h"

namespace {

// Only the first letter of mode is tested, so "w" and "wt" both reach eng_output_stop; a failed
// read goes straight to text.
std::FILE* open_or_stop(const char* name, const char* mode, const char* text) {
    std::FILE* fp = eng_fopen(name, mode);
    if (fp != nullptr) return fp;
    if (*mode == 'w') eng_output_stop(name);
    err_stop(text);
}

// First pass of case f: element models, embedment records, member loads,
// springs, group stiffness and the scratch records of the protruding parts.
void first_pass(hni_state& st, int f, std::FILE* katamo, std::FILE* neire, std::FILE* tugit) {
    gaibu& g = st.g;
    const hich& h = st.hich;
    kui_kiso& kiso = st.kui_kiso[f];
    kiso.hich = &h;
    const double H = h.oshi_h[0] + h.umekomi[0];
    const double Ec = get_ec(g.fck_jbu);
    kui_env env{g, st.kt, st.hk};
    env.jisin_sw = hni_jisin_sw(g, st.ki_kind[f], f);
    const int side = st.ki_side[f];
    for (int e = 0; e < h.n; ++e) {
        set_kui_elm(env, f, e, side, h, kiso.elm[e], kiso.elm0[e], st.dosit[e], st.kui_jyosu[e]);
        // The embedment and joint records stop at jbu_case_cnt, the count written on the first
        // line of both files.
        if (f < g.jbu_case_cnt) {
            kjn_neire(neire, env, f, st.ki_kind[f], e, side, kiso.elm[e], st.dosit[e], h, 0);
            if (tugit != nullptr)
                kjn_neire(tugit, env, f, st.ki_kind[f], e, side, kiso.elm[e], st.dosit[e], h, 1);
        }
        // Only the front pile carries the loads of the curtain plate; every
        // row stands in the wave below it.
        if (e == 0) {
            if (st.loads) st.loads(f, st.ckuikj[f].kj[0], st.ckuikjz[f].kj);
        } else {
            // Emptied first, because row_loads appends to this list.
            st.ckuikj[f].kj[e].n = 0;
        }
        if (st.row_loads) st.row_loads(f, e, st.ckuikj[f].kj[e]);
    }
    // kikuihan2 comes last: it hands kv, kv_e and elm_g of this case to get_s0m0.
    set_k124(kiso);
    set_kv(g, kiso);
    set_mat(g, f, kiso, H, Ec);
    kikuihan2(katamo, st, f);
}

}  // namespace

void cwall_hni_run(hni_state& st) {
    gaibu& g = st.g;
    const int nc = g.case_cnt;
    std::FILE* katamo =
        open_or_stop("katamo.dat", "w", "ファイル[katamo.dat]をオープンできません");
    std::FILE* neire =
        open_or_stop("K_NEIRE.SIK", "wt", "ファイル[K_NEIRE.SIK]をオープンできません");
    std::fprintf(neire, "%d\n", g.jbu_case_cnt);
    std::FILE* tugit = nullptr;
    // Without a joint position tugit stays null, which makes first_pass skip the joint records.
    if (g.tugite_x > 0.0001) {
        tugit = open_or_stop("K_TUGIT.SIK", "wt", "ファイル[K_TUGIT.SIK]をオープンできません");
        std::fprintf(tugit, "%d\n", g.jbu_case_cnt);
    }
    for (int e = 0; e < st.hich.n; ++e) st.kui_jyosu[e].case_n = g.jbu_case_cnt;

    mal_array(st.ckuikj, nc, "ckuikj のエリアを確保できません");
    mal_array(st.ckuikjz, nc, "ckuikjz のエリアを確保できません");
    mal_array(st.ckuitwm, nc, "ckuitwm のエリアを確保できません");
    mal_array(st.kui_kiso, nc, "杭常数のエリアを確保できません");
    for (auto* v : {&st.dx, &st.dy, &st.alpha})
        mal_array(*v, nc, "tmatf用エリアを確保できません");
    mal_array(st.vhm, nc, "杭頭のｙ,θ,Ｍ,Ｓの結果を入れるエリアを確保できません");
    for (auto* v : {&st.touka_v, &st.touka_h, &st.touka_m})
        mal_array(*v, nc, "杭頭のｙ,θ,Ｍ,Ｓの結果を入れるエリアを確保できません");
    mal_array(st.gnd_r, nc, "tmatp用エリアを確保できません");

    for (int f = 0; f < nc; ++f) first_pass(st, f, katamo, neire, tugit);
    // Closed before it is reopened for reading, so that no record is still in the write buffer.
    close_result(katamo, "katamo.dat");
    close_result(neire, "K_NEIRE.SIK");
    if (tugit != nullptr) close_result(tugit, "K_TUGIT.SIK");
    p_mvar3(st);
    p_mvar3y(st);

    katamo = open_or_stop("katamo.dat", "r", "ファイル[katamo.dat]がオープンできません");
    for (int f = 0; f < nc; ++f) kikuihan(katamo, st, f);
    std::fclose(katamo);
    p_mvar3z(st);
    p_vhm_chk(st);
}

// Cases from jbu_case_cnt on have their own flag: with jbu_case_cnt = 6, case 8 reads kui_case[2].
// Before that, an earthquake case gives 1, and a wave case gives 1 only for kind 2 or 4 with
// yoatu_sw set to 1.
int hni_jisin_sw(const gaibu& g, int ki_kind, int f) {
    if (f >= g.jbu_case_cnt) return g.kui_case[f - g.jbu_case_cnt].jisin;
    if (ki_kind != 0) return 1;
    const int k = g.case_kind[f];
    return (k == 2 || k == 4) && g.yoatu_sw[g.case_choi[f]] == 1 ? 1 : 0;
}
