// Driver of Chang's method (kei_sw 2) for the free-standing sheet-pile wall:
// per load case and pile row the element models, the embedment records, beta
// before and after corrosion, Chang's closed forms, the wall-top
// displacements and the section-force profile. The results go where the
// checks and writers of every method find them (head forces, maxima and
// profiles in vhm, element models in kui_kiso, the pile constants) and the
// method's own records into c_cne.
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "eng_num.h"
#include "chn.h"
#include "cwall_steps.h"
#include "kjn_neire.h"
#include "wall_free_ei.h"

namespace {

std::FILE* open_count(const char* name, int count) {
    std::FILE* fp = eng_create(name, "wt");
    std::fprintf(fp, "%d\n", count);
    return fp;
}

// The four embedment files; the joint files only with a joint rule.
struct neire_files {
    std::FILE* k_neire = nullptr;
    std::FILE* k_tugit = nullptr;
    std::FILE* y_neire = nullptr;
    std::FILE* y_tugit = nullptr;

    explicit neire_files(const gaibu& g) {
        const int n = g.jbu_case_cnt;
        k_neire = open_count("K_NEIRE.SIK", n);
        if (g.tugite_x > 0.0001)
            k_tugit = open_count("K_TUGIT.SIK", n);
        y_neire = open_count("Y_NEIRE.SIK", n);
        if (g.tugite_x > 0.0001)
            y_tugit = open_count("Y_TUGIT.SIK", n);
    }
    ~neire_files() {
        const char* const names[] = {"K_NEIRE.SIK", "K_TUGIT.SIK", "Y_NEIRE.SIK", "Y_TUGIT.SIK"};
        std::FILE* const fps[] = {k_neire, k_tugit, y_neire, y_tugit};
        for (int k = 0; k < 4; ++k)
            if (fps[k] != nullptr) close_result(fps[k], names[k]);
    }
    neire_files(const neire_files&) = delete;
    neire_files& operator=(const neire_files&) = delete;
};

struct chn_run {
    cwall_state& st;
    hni_state& h;
    chn_results& res;
    neire_files& files;
};

const trai_t2& load_table(const cwall_state& st, int c) {
    const trai_t2* t = st.trai_t2[c].get();
    if (t == nullptr) err_stop("矢板の荷重表がありません");
    return *t;
}

void alloc_cases(chn_run& run) {
    const int nc = run.st.g.case_cnt;
    mal_array(run.res.cne, nc, "c_cne のエリアを確保できません");
    mal_array(run.res.loads, nc, "c_cne のエリアを確保できません");
    mal_hni_cases(run.h, run.st);
}

void neire_records(chn_run& run, kui_env& env, int c, int r) {
    hni_state& h = run.h;
    const kui_elm& A = h.kui_kiso[c].elm[r];
    const int kind = h.ki_kind[c], side = h.ki_side[c];
    neire_files& f = run.files;
    kjn_neire(f.k_neire, env, c, kind, r, side, A, h.dosit[r], h.hich, 0);
    if (f.k_tugit != nullptr) kjn_neire(f.k_tugit, env, c, kind, r, side, A, h.dosit[r], h.hich, 1);
    for (int s = 0; s < 2; ++s) {
        kjn_neire_y(f.y_neire, env, c, kind, r, side, A, h.dosit[r], h.hich, 0, s);
        if (f.y_tugit != nullptr) kjn_neire_y(f.y_tugit, env, c, kind, r, side, A, h.dosit[r], h.hich, 1, s);
    }
}

// The embedded sections within 1/beta of one corrosion state; an embedded
// part shorter than 1/beta has no beta and stops the run.
std::vector<chn_ground_sec> ground_sections(const kui_elm& m, int c, int r) {
    std::vector<chn_ground_sec> secs;
    const chn_elm_view v{m.hh, m.kk, m.e, m.ii, m.bt, m.haba};
    if (chn_ground_sections(v, secs) == 0) return secs;
    char msg[LINE_LEN];
    std::snprintf(msg, sizeof msg, "根入れ部の長さが1/βより短く、βを求められません  ケース:%d 列:%d",
                  c + 1, r + 1);
    err_stop(msg);
}

// The bending stress of the maximum moment on the section at its depth,
// by which the sections within 1/beta are ranked for the stress checks.
double bending_of(const c_cne& t, int s) {
    return t.i[s] > 0.0 ? std::fabs(t.mmax[s]) * t.d[s] / (2.0 * t.i[s]) : 0.0;
}

// State s of the record from the wall's model m of that state. Each
// embedded section within 1/beta gives its own beta, maximum moment and
// ground terms (beta and E I of one section); the stress terms are those of
// the section whose maximum bends the wall more, the displacement that of
// the one that moves the wall top more. The free length bends with each
// part's E I where it lies.
void state_of(chn_run& run, const trai_t2& t, int c, int r, c_cne& rec, int s, const kui_elm& m) {
    const gaibu& g = run.st.g;
    const kui_kiso& kiso = run.h.kui_kiso[c];
    const kui_kiso& first = run.h.kui_kiso[0];
    // The section at the depth of the maximum, on the model of case 0 of
    // the same state.
    const kui_elm& m0 = s == 0 ? first.elm0[r] : first.elm[r];
    const double ei_free = wall_free_ei(t, wall_free_parts(m, t.wall_h), t.wall_h);
    bool any = false;
    c_cne best_m = rec, best_y = rec;
    for (const chn_ground_sec& sec : ground_sections(m, c, r)) {
        c_cne trial = rec;
        trial.kh[s] = sec.kh;
        trial.beta[s] = sec.beta;
        trial.beta_inv[s] = sec.beta_inv;
        trial.beta_e[s] = sec.e;
        trial.beta_i[s] = sec.i;
        trial.beta_b[s] = m.haba;
        chn_moment(trial, s, run.st.ka_case.H[c], run.st.ka_case.M[c]);
        get_iad(kiso.elm[r].tosyutu + trial.lm[s] + 0.01, m0, trial.i[s], trial.a[s], trial.d[s]);
        chn_henkei(trial, s, t.ld_n, sec.e * sec.i, ei_free, t.res_P, t.res_y, t.wall_h, t.res_m);
        trial.y_beta[s] = sec.beta;
        trial.y_i[s] = sec.i;
        if (!any || bending_of(trial, s) > bending_of(best_m, s)) best_m = trial;
        if (!any || trial.y[s] > best_y.y[s]) best_y = trial;
        any = true;
    }
    using field = double (c_cne::*)[2];
    for (field f : {&c_cne::kh, &c_cne::beta, &c_cne::beta_inv, &c_cne::beta_e, &c_cne::beta_i,
                             &c_cne::beta_b, &c_cne::h, &c_cne::mmax, &c_cne::lm, &c_cne::d, &c_cne::a,
                             &c_cne::i}) {
        (rec.*f)[s] = (best_m.*f)[s];
    }
    for (field f : {&c_cne::y1, &c_cne::y2, &c_cne::y3, &c_cne::y, &c_cne::p_jiban, &c_cne::y_beta,
                             &c_cne::y_i}) {
        (rec.*f)[s] = (best_y.*f)[s];
    }
    rec.y_ie[s] = ei_free / g.young;
}

// Both corrosion states.
void states(chn_run& run, const trai_t2& t, int c, int r, c_cne& rec) {
    const kui_kiso& kiso = run.h.kui_kiso[c];
    state_of(run, t, c, r, rec, 1, kiso.elm[r]);
    state_of(run, t, c, r, rec, 0, kiso.elm0[r]);
}

void chn_case(chn_run& run, int c) {
    cwall_state& st = run.st;
    const gaibu& g = st.g;
    hni_state& h = run.h;
    const trai_t2& t = load_table(st, c);
    run.res.loads[c] = chn_loads_of(g, t);
    const chn_loads& q = run.res.loads[c];
    kui_kiso& kiso = h.kui_kiso[c];
    kiso.hich = &h.hich;
    h.ckuikjz[c].kj.n = 0;
    kui_env env{g, st.kt, st.hk};
    env.jisin_sw = hni_jisin_sw(g, h.ki_kind[c], c);
    vhm& v = h.vhm[c];
    for (int r = 0; r < h.hich.n; ++r) {
        kui_jyosu& jy = h.kui_jyosu[r];
        set_kui_elm(env, c, r, h.ki_side[c], h.hich, kiso.elm[r], kiso.elm0[r], h.dosit[r], jy);
        if (c < g.jbu_case_cnt) neire_records(run, env, c, r);
        h.ckuikj[c].kj[r].n = 0;

        c_cne& rec = run.res.cne[c][r];
        states(run, t, c, r, rec);

        const kui_elm& A = kiso.elm[r];
        const double tugite = g.tugite_umu[r] != 0 ? h.hich.tugite[r] : 0.0;
        const c_cne& rec0 = run.res.cne[c][0];
        const chn_prof_in in{q,         A,          t.sum_V[1],   g.jbu_ten, rec0.beta[1],
                             t.res_P,   t.res_y,    rec0.mmax[1], rec0.lm[1], tugite};
        chn_prof_out o;
        kui_ms& ms = v.ms[r];
        chn_sekibun(in, ms, jy, c, o);

        v.s_tou[r] = ms.sen[0];
        v.n_tou[r] = t.sum_V[1];
        v.m_tou[r] = ms.mom[0];
        if (c < static_cast<int>(jy.kui_pt.size())) {
            auto& pts = jy.kui_pt[static_cast<std::size_t>(c)].pt;
            for (int j = 0; j < jy.n && j < static_cast<int>(pts.size()); ++j) pts[j].N = v.n_tou[r];
        }
        v.mmax_t[r] = o.mmax_t;
        v.mmax_t_x[r] = o.mmax_t_x;
        v.m_tugi[r] = o.m_tugi;
        v.mmax[r] = o.mmax;
        v.mmax_x[r] = o.lm + A.tosyutu - g.jbu_ten;
        v.mmax_half[r] = v.mmax[r] / 2.0;

        // Where the moment falls to half the maximum, each state with its
        // own beta; the after-corrosion depth serves the section change.
        const double lg = A.tosyutu - g.jbu_ten;
        for (int s = 0; s < 2; ++s) {
            rec.mmax_half[s] = rec.mmax[s] / 2.0;
            rec.dan_x[s] = chn_step(ms.x, ms.mom, ms.sen, ms.n, lg, rec.mmax_half[s], rec.beta[s], t.res_P,
                                    t.res_y);
        }
        v.dan_x[r] = chn_step(ms.x, ms.mom, ms.sen, ms.n, lg, v.mmax_half[r], rec0.beta[1], t.res_P, t.res_y);
    }
}

}  // namespace

void cwall_chn(cwall_state& st) {
    gaibu& g = st.g;
    // The check records of the sheet-pile methods hold one pile row per case.
    if (st.r.hich.n != 1) err_stop("チャンの方法で計算できる杭列は1列だけです");
    auto hp = std::make_shared<hni_state>(g, st.kt, st.hk, st.r.hich, st.r.dosit);
    auto rp = std::make_shared<chn_results>();
    {
        neire_files files(g);
        chn_run run{st, *hp, *rp, files};
        alloc_cases(run);
        for (int c = 0; c < g.case_cnt; ++c) chn_case(run, c);
    }
    put_hni_state(st, hp);
    st.chn = rp;
}
