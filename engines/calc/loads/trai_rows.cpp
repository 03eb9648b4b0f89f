#include "trai_rows.h"

#include <cstdio>

#include "eng_shell.h"
#include "inp_gaibu.h"

namespace {

constexpr char NM_WALL[] = "壁　体";
constexpr char NM_BUOY[] = "浮　力";
constexpr char NM_UPLIFT[] = "揚圧力";
constexpr char NM_WAVE[] = "波　圧";      // full-width blank
constexpr char NM_WAVE_EQ[] = "波  圧";   // two ASCII blanks
constexpr char NM_HYDRO[] = "動水圧";
constexpr char NM_HYDRO2[] = "動水圧2";

constexpr int WAVE_TIME = 0;
constexpr int QUAKE_TIME = 1;

struct builder {
    const trai_env& env;
    int c;
    trai_t& T;
    trai_t2* T2;
    int last_kind = 0;

    int add(const char* name, int kind, double V, double H, double MV, double MH) {
        const int j = T.n;
        if (j >= TRAI_ROW_MAX) {
            char msg[LINE_LEN];
            std::snprintf(msg, sizeof msg, "釣合い表の行数が %d を超えます  ケース:%d", TRAI_ROW_MAX, c + 1);
            err_stop(msg);
        }
        copy_name(T.name[j], TRAI_NM_LEN, name);
        T.V[j] = V;
        T.H[j] = H;
        T.MV[j] = MV;
        T.MH[j] = MH;
        if (T2 != nullptr) {
            T2->kind[j] = kind;
            T2->V[j] = V;
            T2->H[j] = H;
            T2->MV[j] = MV;
            T2->MH[j] = MH;
        }
        last_kind = kind;
        return T.n++;
    }

    static bool has_segments(const kajyu* k) { return k != nullptr && k->n > 0; }

    // Copies the segments of a load list after those already in t2.
    void copy_segments(const kajyu& k) {
        const double kk = env.g.kui_kan;
        for (int i = 0; i < k.n; ++i) {
            const int s = T2->nseg;
            if (s >= TRAI_SEG_MAX) {
                char msg[LINE_LEN];
                std::snprintf(msg, sizeof msg, "荷重の分布区間の数が %d を超えます  ケース:%d",
                              TRAI_SEG_MAX, c + 1);
                err_stop(msg);
            }
            T2->segkind[s] = SEG_LIST;
            T2->lev[s] = k.lev[i];
            T2->prs[s] = {k.prs[i][0] * kk, k.prs[i][1] * kk};
            T2->frc[s] = k.frc[i];
            T2->arm[s] = k.arm[i];
            T2->mom[s] = {k.mom[i][0] * kk, k.mom[i][1] * kk};
            ++T2->nseg;
        }
    }

    // A row with the totals of a load list (0 for an empty or absent list).
    int add_list(const char* name, kajyu* k) {
        double F = 0.0, M = 0.0;
        if (has_segments(k)) {
            F = k->frc[k->n][0];
            M = k->mom[k->n][0];
            k->sum[0] = F;
            k->sum[2] = M;
            if (T2 != nullptr) copy_segments(*k);
        }
        return add(name, ROW_PRESSURE, 0.0, F, 0.0, M);
    }

    // The hydrodynamic resultant of record d, negated on the harbour side;
    // the load table gets the parameter segment and the hydrodynamic data.
    int add_hydro(const dsiat& d, int side) {
        const double sgn = side == 0 ? 1.0 : -1.0;
        const int j = add(NM_HYDRO, ROW_HYDRO, 0.0, sgn * d.P, 0.0, sgn * d.M);
        if (T2 != nullptr) {
            T2->nseg = 1;
            T2->segkind[0] = SEG_HYDRO;
            T2->lev[0] = {d.y, d.ya};
            T2->prs[0] = {d.Hw, d.y};
            const double k2 = sgn * 2.0 * d.q * env.g.kui_kan;
            T2->hyd_k[0] = T2->hyd_k[1] = k2;
            T2->hyd_choi = d.choi;
            T2->hyd_cw_kabu = env.g.cw_kabu;
            T2->hyd_p_cw = d.p_cw;
        }
        return j;
    }

    // The seismic force of the superstructure as a row, negated on the
    // harbour side; the load table records it as inertia.
    int add_inertia(const char* name, int kind, double V, double MV, int side) {
        const jijyu& cj = env.c_jijyu;
        const double sgn = side == 0 ? 1.0 : -1.0;
        const int j = add(name, kind, V, sgn * cj.kW, MV, sgn * cj.MkW);
        if (T2 != nullptr) {
            ++T2->in_n;
            T2->in_P = sgn * cj.kW * env.g.kui_kan;
            T2->in_y = cj.kW != 0.0 ? rnd_keta(cj.MkW / cj.kW, 3) : 0.0;
        }
        return j;
    }

    // The other external force of a time, with the vertical or the
    // horizontal part or both.
    void add_other(int time, bool vertical, bool horizontal) {
        const ::gairyk& gr = env.gairyk;
        const double V = vertical ? gr.v[time] : 0.0;
        const double H = horizontal ? gr.h[time] : 0.0;
        double MV, MH;
        if (env.sheet) {
            const double e = cnv_depth(env.g.dosit_ten, env.g.ref_el);
            MV = gr.x[time] * V;
            MH = (gr.y[time] - e) * H;
        } else {
            MV = (gr.x[time] - env.xy.x[0]) * V;
            MH = (gr.y[time] - env.xy.y[0]) * H;
        }
        add(gr.name[time], ROW_OTHER, V, H, MV, MH);
    }

    void add_buoyancy(int t) {
        if (!env.frk[t]) return;
        add(NM_BUOY, ROW_BUOYANCY, -env.frk[t]->W, 0.0, -env.frk[t]->MW, 0.0);
    }

    // The uplift of wave case s at tide t, when the tide has one: a trough
    // case, or the crest case that carries it.
    void add_uplift(int s, int t) {
        const int kind = env.g.case_kind[s];
        if ((kind != 2 && kind != 4 && env.g.case_up[s] != 1) || !env.yat[t]) return;
        add(NM_UPLIFT, ROW_UPLIFT, -env.yat[t]->U, 0.0, -env.yat[t]->M, 0.0);
    }

    // The pressure rows of an earthquake case from the side's records and
    // the case's load list. Returns the hydrodynamic row (-1 when none) and
    // sets list_row to the row of the load list (-1 when none).
    int quake_rows(int side, kajyu* list, bool pile, int& list_row) {
        list_row = -1;
        if (!env.sheet) {
            if (!has_segments(list)) {
                if (env.sea != nullptr && env.sea->y > 0.0) return add_hydro(*env.sea, side);
                return -1;
            }
            list_row = add_list(NM_WAVE_EQ, list);
            return -1;
        }
        const dsiat* d = side == 0 ? env.sea : env.harbour;
        if (d != nullptr && d->y > 0.0) {
            const int j = add_hydro(*d, side);
            if (has_segments(list)) list_row = add_list(NM_HYDRO2, list);
            return j;
        }
        list_row = add_list(pile ? NM_WAVE : NM_WAVE_EQ, list);
        return -1;
    }

    void superstructure_case() {
        const gaibu& g = env.g;
        const jijyu& cj = env.c_jijyu;
        const int t = g.case_choi[c];
        const bool wave = c < g.nami_cnt;
        const int side = c - g.nami_cnt;  // earthquake cases: 0 sea, 1 harbour

        if (wave) {
            add(NM_WALL, ROW_WEIGHT, cj.W, 0.0, cj.MW, 0.0);
        } else {
            add_inertia(NM_WALL, ROW_WEIGHT, cj.W, cj.MW, side);
        }
        add_buoyancy(t);
        if (wave) add_uplift(c, t);
        if (env.gairyk.n == 1) add_other(wave ? WAVE_TIME : QUAKE_TIME, true, true);

        kajyu* list = env.kajyu[c].get();
        if (wave) {
            if (builder::has_segments(list)) {
                const int j = add_list(NM_WAVE, list);
                if (T2 != nullptr) T2->load_code += j;
            }
            return;
        }
        int list_row = -1;
        const int hydro = quake_rows(side, list, false, list_row);
        if (T2 != nullptr) {
            if (hydro >= 0) {
                T2->load_code += LOAD_CODE_HYDRO + hydro;
            } else if (list_row >= 0) {
                T2->load_code += 2 * list_row;
            }
        }
    }

    void pile_case() {
        const gaibu& g = env.g;
        const jijyu& cj = env.c_jijyu;
        const kui_case_rec& kc = g.kui_case[c - g.jbu_case_cnt];
        int code = 0;
        switch (kc.kind) {
        case 0:
            add(NM_WALL, ROW_WEIGHT, cj.W, 0.0, cj.MW, 0.0);
            add_buoyancy(kc.choi);
            break;
        case 1: {
            // The uplift is a wave load of the linked trough case: it belongs
            // to the wave component, factored with the wave pressure, so that
            // the pull it causes reaches the pile-head combinations.
            if (kc.link < g.nami_cnt) add_uplift(kc.link, kc.choi);
            kajyu* list = env.kajyu[kc.link].get();
            if (builder::has_segments(list)) {
                add_list(NM_WAVE, list);
                code = 1;
            }
            break;
        }
        case 2:
            add_other(WAVE_TIME, true, false);
            code = 1;
            break;
        case 3:
            add_other(WAVE_TIME, false, true);
            code = 1;
            break;
        case 4: {
            int list_row = -1;
            const int hydro = quake_rows(kc.side, env.kajyu[kc.link].get(), true, list_row);
            code = hydro >= 0 ? LOAD_CODE_HYDRO : 1;
            code += 1 + add_inertia("", ROW_INERTIA, 0.0, 0.0, kc.side);
            break;
        }
        case 5:
            add_other(QUAKE_TIME, true, false);
            code = 1;
            break;
        case 6:
            add_other(QUAKE_TIME, false, true);
            code = 1;
            break;
        default:
            break;
        }
        if (T2 != nullptr) T2->load_code += code;
    }
};

}  // namespace

void trai_rows(const trai_env& env, int c, trai_t& trai, kui_f& kf, trai_t2* t2) {
    builder b{env, c, trai, t2};
    if (c < env.g.jbu_case_cnt) {
        b.superstructure_case();
    } else {
        b.pile_case();
    }

    trai.sV = trai.sH = trai.sMV = trai.sMH = 0.0;
    for (int j = 0; j < trai.n; ++j) {
        trai.sV += trai.V[j];
        trai.sH += trai.H[j];
        trai.sMV += trai.MV[j];
        trai.sMH += trai.MH[j];
        for (int x = 0; x < TRAI_EXT; ++x) trai.s_ext[x] += trai.ext[x][j];
    }
    if (!env.sheet) trai.kind = b.last_kind;

    const double kk = env.g.kui_kan;
    kf.kui_kan = kk;
    auto pair = [kk](double* p, double s) {
        p[0] = s;
        p[1] = kk * s;
    };
    pair(kf.V, trai.sV);
    pair(kf.H, trai.sH);
    pair(kf.MV, trai.sMV);
    pair(kf.MH, trai.sMH);
    for (int x = 0; x < TRAI_EXT; ++x) pair(kf.ext[x], trai.s_ext[x]);

    if (t2 == nullptr) return;
    t2->n = trai.n;
    t2->sV = trai.sV;
    t2->sH = trai.sH;
    t2->sMV = trai.sMV;
    t2->sMH = trai.sMH;
    t2->kui_kan = kk;
    pair(t2->sum_V, trai.sV);
    pair(t2->sum_H, trai.sH);
    pair(t2->sum_MV, trai.sMV);
    pair(t2->sum_MH, trai.sMH);
    for (int x = 0; x < TRAI_EXT; ++x) pair(t2->sum_ext[x], trai.s_ext[x]);
}
