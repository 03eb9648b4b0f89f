// Pile-head load combinations of limit-state design: the pile-head forces of
// the pile load cases (one per load component) combined with the load
// factors into patterns, the governing pattern per tide, direction, pile row
// and force component, and the design pile-head values of the wave and the
// earthquake situation.
//
// Besides the pattern of largest magnitude, the largest and the smallest
// signed axial force are tracked per tide and direction: a push-in pattern
// of larger magnitude must not hide a pull-out pattern (nor the reverse),
// or the design Nmin (Nmax) would be lost.
//
// Each design value keeps the pattern it came from, written to KJ_MAXP.DAT
// so that the report can show the sum an engineer recomputes from the load
// tables: a signed extreme of N need not be the pattern those tables list.
//
// The permanent state, the permanent loads with their factors alone, is one
// more pattern of every tide and side (one term). Where the waves or the
// earthquake relieve the pile, the pile still carries its calm-sea forces:
// no design value may fall below its permanent value. It comes after the
// patterns with variable loads, so that it governs only where it is
// strictly larger; its variable loads print with the factor 0.
#include <cmath>
#include <cstdio>

#include "eng_num.h"
#include "cwall_steps.h"
#include "cwdk.h"
#include "eng_shell.h"
#include "hni.h"
#include "p_cwall.h"

namespace {

constexpr double EPS = 0.0001;
constexpr int COMP = 3;  // 0 N, 1 S, 2 M
constexpr int PILE = 2;  // 0 front, 1 rear
constexpr int DIR = 2;   // 0 seaward, 1 harbour side
constexpr int KIND_CNT = 7;

const char* const COMP_NM[COMP] = {"N", "S", "M"};
const char* const PILE_NM[PILE] = {"前杭", "後杭"};
const char* const DIR_NM[DIR] = {"港外", "港内"};

struct pattern_max {
    double v = 0.0;  // signed value of largest magnitude
    int p = 0, q = 0, r = 0, s = 0;
    int terms = 0;   // 1 (the permanent state) to 4; 0 while no pattern has been kept
};

constexpr int PERMANENT_TERMS = 1;

// Where a design value came from: its tide and direction and the pattern
// (terms 0: no pattern, the value stays 0).
struct origin {
    int c = 0, d = 0;
    pattern_max m;
};

// The work tables of one run.
struct kj_tables {
    // Kinds 0 and 1 per tide; kinds 2 to 6 without tide (the last case of
    // a kind and side holds).
    double t01[2][COMP][PILE][TIDE_CNT][DIR]{};
    double tk[KIND_CNT][COMP][PILE][DIR]{};
    pattern_max mx[2][COMP][PILE][TIDE_CNT][DIR]{};
    pattern_max n_hi[2][PILE][TIDE_CNT][DIR]{};  // largest signed N
    pattern_max n_lo[2][PILE][TIDE_CNT][DIR]{};  // smallest signed N
    double des[2][PILE][4]{};                    // Nmax, S, M, Nmin
    origin org[2][PILE][4];
};

// The factors and tables of one situation.
struct situation {
    int e;                       // 0 wave action, 1 earthquake
    const double* fa;            // dead weight
    const double* fb;            // wave pressure or seismic force
    const double* fv;            // other external force
    int na, nb, nv;              // alternatives of each factor
    int kb, kv, kh;              // kinds of the B, V and H tables
};

situation wave_sit(const gaibu& g) {
    return {0, g.gf_jiju, g.gf_hats, g.gf_gai_n, g.gf_jiju_cnt, g.gf_hats_cnt, g.gf_gai_n_cnt,
            1, 2, 3};
}
situation quake_sit(const gaibu& g) {
    return {1, g.gf_jiju, g.gf_jisin, g.gf_gai_e, g.gf_jiju_cnt, g.gf_jisin_cnt, g.gf_gai_e_cnt,
            4, 5, 6};
}

// Tides and directions that have patterns in a situation.
bool tide_on(const gaibu& g, int e, int c) {
    return e == 0 ? g.kento_sw0[c] < 3 : g.kento_sw0[c] == 2;
}
bool dir_on(const gaibu& g, int e, int c, int d) {
    return e == 1 || d == 0 || g.hikinami_sw[c] == 1;
}

void collect(const cwall_state& st, kj_tables& t) {
    const gaibu& g = st.g;
    // A method whose analysis leaves no pile-head forces in the shared
    // result table (none of the sheet-pile methods yet) gives zero tables,
    // as in allowable-stress design; a table that lacks a pile case is a
    // fault of the run and stops it.
    if (!st.hni) return;
    for (int i = g.jbu_case_cnt; i < g.case_cnt; ++i) {
        const kui_case_rec& kc = g.kui_case[i - g.jbu_case_cnt];
        const int k = kc.kind;
        if (k < 0 || k >= KIND_CNT) continue;
        if (kc.choi < 0 || kc.choi >= TIDE_CNT || kc.side < 0 || kc.side >= DIR) continue;
        if (i >= static_cast<int>(st.hni->vhm.size()) ||
            i >= static_cast<int>(st.kui_kiso.size()) || !st.kui_kiso[i] ||
            !st.kui_kiso[i]->hich) {
            err_stop("杭頭荷重の組合せに必要な杭の計算結果がありません");
        }
        const ::vhm& v = st.hni->vhm[i];
        int rows = st.kui_kiso[i]->hich->n;
        if (rows > KUI_ROW_MAX) rows = KUI_ROW_MAX;
        for (int r = 0; r < rows; ++r) {
            const double a = st.r.hich.kakudo[r] * g.deg_rad;
            const double f[COMP] = {std::cos(a) * v.n_tou[r] - std::sin(a) * v.s_tou[r],
                                    std::sin(a) * v.n_tou[r] + std::cos(a) * v.s_tou[r],
                                    v.m_tou[r]};
            for (int b = 0; b < COMP; ++b) {
                if (k <= 1) {
                    t.t01[k][b][r][kc.choi][kc.side] = f[b];
                } else {
                    t.tk[k][b][r][kc.side] = f[b];
                }
            }
        }
    }
}

void take(pattern_max& m, double v, int terms, int p, int q, int r, int s) {
    m.v = v;
    m.p = p;
    m.q = q;
    if (terms >= 3) m.r = r;
    if (terms >= 4) m.s = s;
    m.terms = terms;
}

void keep(kj_tables& t, int e, int b, int n, int c, int d, double v, int terms, int p, int q,
          int r, int s) {
    pattern_max& m = t.mx[e][b][n][c][d];
    if (std::fabs(m.v) < std::fabs(v)) take(m, v, terms, p, q, r, s);
    if (b == 0) {
        pattern_max& hi = t.n_hi[e][n][c][d];
        pattern_max& lo = t.n_lo[e][n][c][d];
        if (v > hi.v) take(hi, v, terms, p, q, r, s);
        if (v < lo.v) take(lo, v, terms, p, q, r, s);
    }
}

void patterns(std::FILE* fp, const gaibu& g, const situation& z, kj_tables& t) {
    for (int b = 0; b < COMP; ++b) {
        for (int n = 0; n < PILE; ++n) {
            for (int c = 0; c < TIDE_CNT; ++c) {
                if (!tide_on(g, z.e, c)) continue;
                for (int d = 0; d < DIR; ++d) {
                    if (!dir_on(g, z.e, c, d)) continue;
                    const double A = t.t01[0][b][n][c][d];
                    const double B = z.e == 0 ? t.t01[1][b][n][c][d] : t.tk[z.kb][b][n][d];
                    const double V = t.tk[z.kv][b][n][d];
                    const double H = t.tk[z.kh][b][n][d];
                    const char* nm[4] = {COMP_NM[b], PILE_NM[n], g.choi_nm[c], DIR_NM[d]};
                    for (int p = 0; p < z.na; ++p) {
                        for (int q = 0; q < z.nb; ++q) {
                            const double ab = z.fa[p] * A + z.fb[q] * B;
                            if (std::fabs(V) <= EPS && std::fabs(H) <= EPS) {
                                keep(t, z.e, b, n, c, d, ab, 2, p, q, 0, 0);
                                sik_put(fp, "%s,%s,%s,%s,%d,%d,,,,%f,%f,%f,%f,,,,,,%f\n",
                                             nm[0], nm[1], nm[2], nm[3], p, q, A, z.fa[p], B,
                                             z.fb[q], ab);
                                continue;
                            }
                            for (int r = 0; r < z.nv; ++r) {
                                if (std::fabs(H) <= EPS) {
                                    const double v3 = ab + z.fv[r] * V;
                                    keep(t, z.e, b, n, c, d, v3, 3, p, q, r, 0);
                                    sik_put(fp,
                                                 "%s,%s,%s,%s,%d,%d,%d,,,%f,%f,%f,%f,%f,%f,,,,%f\n",
                                                 nm[0], nm[1], nm[2], nm[3], p, q, r, A, z.fa[p],
                                                 B, z.fb[q], V, z.fv[r], v3);
                                    continue;
                                }
                                for (int s = 0; s < z.nv; ++s) {
                                    const double v4 = ab + z.fv[r] * V + z.fv[s] * H;
                                    keep(t, z.e, b, n, c, d, v4, 4, p, q, r, s);
                                    sik_put(
                                        fp, "%s,%s,%s,%s,%d,%d,%d,%d,,%f,%f,%f,%f,%f,%f,%f,%f,,%f\n",
                                        nm[0], nm[1], nm[2], nm[3], p, q, r, s, A, z.fa[p], B,
                                        z.fb[q], V, z.fv[r], H, z.fv[s], v4);
                                }
                            }
                        }
                    }
                    for (int p = 0; p < z.na; ++p) {
                        const double a = z.fa[p] * A;
                        keep(t, z.e, b, n, c, d, a, PERMANENT_TERMS, p, 0, 0, 0);
                        sik_put(fp, "%s,%s,%s,%s,%d,,,,,%f,%f,,,,,,,,%f\n", nm[0], nm[1], nm[2], nm[3], p, A,
                                z.fa[p], a);
                    }
                }
            }
        }
    }
}

void design_value(kj_tables& t, int e, int n, int k, int c, int d, const pattern_max& m) {
    t.des[e][n][k] = m.v;
    t.org[e][n][k] = {c, d, m};
}

void design_values(kj_tables& t) {
    for (int e = 0; e < 2; ++e) {
        for (int n = 0; n < PILE; ++n) {
            const double* dv = t.des[e][n];
            for (int c = 0; c < TIDE_CNT; ++c) {
                for (int d = 0; d < DIR; ++d) {
                    const pattern_max& hi = t.n_hi[e][n][c][d];
                    const pattern_max& lo = t.n_lo[e][n][c][d];
                    if (hi.v > dv[0]) design_value(t, e, n, 0, c, d, hi);
                    if (lo.v < dv[3]) design_value(t, e, n, 3, c, d, lo);
                    for (int b = 1; b < COMP; ++b) {
                        const pattern_max& m = t.mx[e][b][n][c][d];
                        if (std::fabs(m.v) > std::fabs(dv[b])) design_value(t, e, n, b, c, d, m);
                    }
                }
            }
        }
    }
}

// The eight table values and factors of pattern m.
// The permanent state has the variable loads of its tide and side with the
// factor 0.
void pattern_terms(const situation& z, const kj_tables& t, int b, int n, int c, int d,
                   const pattern_max& m, double o[8]) {
    const bool permanent = m.terms == PERMANENT_TERMS;
    o[0] = t.t01[0][b][n][c][d];
    o[1] = z.fa[m.p];
    o[2] = z.e == 0 ? t.t01[1][b][n][c][d] : t.tk[z.kb][b][n][d];
    o[3] = permanent ? 0.0 : z.fb[m.q];
    o[4] = t.tk[z.kv][b][n][d];
    o[5] = permanent ? 0.0 : z.fv[m.r];
    o[6] = t.tk[z.kh][b][n][d];
    o[7] = permanent ? 0.0 : z.fv[m.s];
}

// The eight table values and factors of the governing pattern.
void governing(const situation& z, const kj_tables& t, int b, int n, int c, int d, double o[8]) {
    pattern_terms(z, t, b, n, c, d, t.mx[z.e][b][n][c][d], o);
}

std::FILE* open_out(const char* name) {
    return eng_create(name, "wt");
}

bool listed(const gaibu& g, int e, int c, int d) {
    return tide_on(g, e, c) && dir_on(g, e, c, d);
}

// Every listed pattern of the situation with its governing combination, in
// the order of the maxima files: tide, direction, pile, force component.
template <class F>
void each_governing(const gaibu& g, const situation& z, const kj_tables& t, F put) {
    for (int c = 0; c < TIDE_CNT; ++c) {
        for (int d = 0; d < DIR; ++d) {
            if (!listed(g, z.e, c, d)) continue;
            for (int n = 0; n < PILE; ++n) {
                for (int b = 0; b < COMP; ++b) {
                    double o[8];
                    governing(z, t, b, n, c, d, o);
                    put(c, d, n, b, o);
                }
            }
        }
    }
}

void write_max_dat(const char* name, const gaibu& g, const situation& z, const kj_tables& t) {
    std::FILE* fp = open_out(name);
    // The loads with the digits the value was summed from, so that the load
    // table's row of them recomputes to the value's last digit; the value
    // by the one rounding rule (a sum 68.9075 that lands a hair below its
    // tie is 68.908, as the row recomputes it).
    each_governing(g, z, t, [&](int c, int d, int n, int b, const double* o) {
        sik_put(fp, "%d %d %d %d %1.6f %1.3f %1.6f %1.3f %1.6f %1.3f %1.6f %1.3f %1.3f\n", c, d, n, b,
                     o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], r3(t.mx[z.e][b][n][c][d].v));
    });
    close_result(fp, name);
}

void csv_patterns(std::FILE* fp, const gaibu& g, const situation& z, const kj_tables& t) {
    each_governing(g, z, t, [&](int c, int d, int n, int b, const double* o) {
        sik_put(fp, "%s,%s,%s,%s,%f,%f,%f,%f,%f,%f,%f,%f\n", g.choi_nm[c], DIR_NM[d], PILE_NM[n],
                     COMP_NM[b], o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7]);
    });
}

void csv_maxima(std::FILE* fp, const gaibu& g, int e, const kj_tables& t) {
    sik_put(fp, ",,Ｎ (kN),Ｓ (kN),Ｍ (kN),Ｎ (kN),Ｓ (kN),Ｍ (kN)\n");
    for (int c = 0; c < TIDE_CNT; ++c) {
        for (int d = 0; d < DIR; ++d) {
            if (!listed(g, e, c, d)) continue;
            const auto& m = t.mx[e];
            sik_put(fp, "%s,%s,%f,%f,%f,%f,%f,%f\n", g.choi_nm[c], DIR_NM[d],
                         m[0][0][c][d].v, m[1][0][c][d].v, m[2][0][c][d].v, m[0][1][c][d].v,
                         m[1][1][c][d].v, m[2][1][c][d].v);
        }
    }
    const double(*dv)[4] = t.des[e];
    sik_put(fp, "設計用値,,%f,%f,%f,%f,%f,%f\n", dv[0][0], dv[0][1], dv[0][2], dv[1][0],
                 dv[1][1], dv[1][2]);
    sik_put(fp, ",,%f,,,%f,,\n", dv[0][3], dv[1][3]);
}

void write_max_csv(const gaibu& g, const situation& zw, const situation& zq, const kj_tables& t) {
    std::FILE* fp = open_out("KJ_MAX.CSV");
    sik_put(fp, "【波圧作用時】\n");
    csv_patterns(fp, g, zw, t);
    sik_put(fp, "【地震時】\n");
    csv_patterns(fp, g, zq, t);
    sik_put(fp, "\n\n");
    sik_put(fp, "【波圧作用時】,,前杭,,,後杭,,\n");
    csv_maxima(fp, g, 0, t);
    sik_put(fp, "\n");
    sik_put(fp, "【地 震 時】,,前杭,,,後杭,,\n");
    csv_maxima(fp, g, 1, t);
    close_result(fp, "KJ_MAX.CSV");
}

// The pattern of every design value, in the order of KJ_MAX.DAT
// (situation, pile, then Nmax, S, M, Nmin): its indexes, the number of
// terms, the four loads with their factors (a term the pattern has not is
// 0 and 0) and the value.
void write_origins(const situation (&z)[2], const kj_tables& t) {
    static const int comp_of[4] = {0, 1, 2, 0};
    std::FILE* fp = open_out("KJ_MAXP.DAT");
    for (int e = 0; e < 2; ++e) {
        for (int n = 0; n < PILE; ++n) {
            for (int k = 0; k < 4; ++k) {
                const origin& o = t.org[e][n][k];
                double v[8] = {};
                if (o.m.terms > 0) pattern_terms(z[e], t, comp_of[k], n, o.c, o.d, o.m, v);
                // The other forces' pairs of a pattern without them are 0.
                for (int i = 2 * o.m.terms; i < 8; ++i) v[i] = 0.0;
                // The loads with the digits the value was summed from, so
                // that the report's sum of them recomputes to the value's
                // last digit; the value as KJ_MAX.DAT has it.
                sik_put(fp, "%d %d %d %d %d %d %1.6f %1.6f %1.6f %1.6f %1.6f %1.6f %1.6f %1.6f %1.3f\n",
                        e, n, k, o.c, o.d, o.m.terms, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                        r3(o.m.v));
            }
        }
    }
    close_result(fp, "KJ_MAXP.DAT");
}

void put8(std::FILE* fp, const double (*v)[4]) {
    sik_put(fp, "%1.3f %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f\n", r3(v[0][0]), r3(v[0][1]),
                 r3(v[0][2]), r3(v[0][3]), r3(v[1][0]), r3(v[1][1]), r3(v[1][2]), r3(v[1][3]));
}

}  // namespace

void p_kj_max(cwall_state& st) {
    gaibu& g = st.g;
    kj_tables t{};
    collect(st, t);
    const situation zw = wave_sit(g);
    const situation zq = quake_sit(g);

    std::FILE* fp = open_out("KJ_PTN.CSV");
    patterns(fp, g, zw, t);
    patterns(fp, g, zq, t);
    close_result(fp, "KJ_PTN.CSV");

    design_values(t);
    write_max_dat("KJ_MAXA.DAT", g, zw, t);
    write_max_dat("KJ_MAXB.DAT", g, zq, t);
    write_max_csv(g, zw, zq, t);

    for (int e = 0; e < 2; ++e)
        for (int n = 0; n < PILE; ++n)
            for (int k = 0; k < 4; ++k) g.kj_sekkei[e][n][k] = t.des[e][n][k];
    fp = open_out("KJ_MAX.DAT");
    put8(fp, t.des[0]);
    put8(fp, g.kj_sekkei[0]);
    put8(fp, t.des[1]);
    put8(fp, g.kj_sekkei[1]);
    close_result(fp, "KJ_MAX.DAT");
    const situation both[2] = {zw, zq};
    write_origins(both, t);

    // The checks and the result writers that follow see the superstructure
    // cases only.
    g.case_cnt = g.jbu_case_cnt;
    st.ka_case.n = g.jbu_case_cnt;
    if (st.p_ki_case) st.p_ki_case->n = g.jbu_case_cnt;
}
