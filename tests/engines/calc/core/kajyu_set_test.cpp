// Load setting (kajyu_set) on the template input and the two-row sample:
// which routine builds each case, the earthquake pair, uplift, buoyancy,
// the case count, the curtain plate, and the equilibrium of every case.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Default_input.h"
#include "hats_fixture.h"
#include "loads_util.h"

namespace {

using loads_test::load;

// Which formula record a case got: 'a' Goda, 'g' standing wave or trough,
// 's' breaking crest, 'o' along the wall, '-' none.
char record_of(const kajyu_rec& k, int c) {
    if (k.aid[c]) return 'a';
    if (k.gyo_nami[c]) return 'g';
    if (k.sih[c]) return 's';
    if (k.soi[c]) return 'o';
    return '-';
}

TEST(KajyuSet, FormulaRecordsByWaveFormulaAndKind) {
    const Project_input d = Default_input();
    struct Case {
        int hats_sw;
        char crest, trough;
    };
    for (const Case c : {Case{1, 'a', 'a'}, Case{3, 'o', 'g'}, Case{7, '-', '-'}}) {
        auto l = load(d, [&](gaibu& g, inp_rec&) { g.hats_sw = c.hats_sw; });
        ASSERT_GT(l->g().nami_cnt, 1);
        for (int k = 0; k < l->g().nami_cnt; ++k) {
            const bool crest = l->g().case_kind[k] == 1;
            EXPECT_EQ(record_of(l->ld, k), crest ? c.crest : c.trough) << c.hats_sw << " case " << k;
        }
        if (c.hats_sw == 1) {
            EXPECT_EQ(l->ld.aid[0]->kind, 1);
            EXPECT_EQ(l->ld.aid[1]->kind, 2);
        }
    }
}

TEST(KajyuSet, KurodaHiroiCrestBreaksAtTwiceTheSignificantHeight) {
    const Project_input d = Default_input();
    for (double factor : {1.0, 0.999}) {
        auto l = load(d, [&](gaibu& g, inp_rec&) {
            g.hats_sw = 2;
            const int t = g.case_choi[0];
            g.h13[t] = (g.mound - g.choi[t]) / 2.0 * factor;
        });
        if (factor == 1.0) {
            // Water over the mound exactly 2 H1/3: a breaking wave, kind 3.
            EXPECT_EQ(l->g().case_kind[0], 3);
            EXPECT_EQ(record_of(l->ld, 0), 's');
        } else {
            EXPECT_EQ(l->g().case_kind[0], 1);
            EXPECT_EQ(record_of(l->ld, 0), 'g');
        }
        EXPECT_EQ(record_of(l->ld, 1), 'g');  // the trough
    }
}

TEST(KajyuSet, UserListsAndTheLowerListVariant) {
    const Project_input d = Default_input();
    using hats_test::user_list;
    // Both lists given: the case is wholly user-given, no formula record.
    auto both = load(d, [](gaibu&, inp_rec& r) {
        user_list(r.tohen[0][0], {{7.0, 5.0, 3.0, 3.0}});
        user_list(r.tohen[0][1], {{5.0, 3.0, 3.0, 3.0}});
    });
    EXPECT_EQ(record_of(both->ld, 0), '-');
    ASSERT_TRUE(both->ld.kajyu[0]);
    EXPECT_GT(both->ld.kajyu[0]->n, 0);

    // Only the lower list: methods 0 and 1 ignore it here; methods 2 to 4
    // use the _fu member, which appends it to the formula's segments.
    auto lower = [](gaibu& g, inp_rec& r, int kei) {
        g.kei_sw = kei;
        user_list(r.tohen[0][1], {{5.0, 3.0, 3.0, 3.0}, {3.0, 1.0, 3.0, 3.0}});
    };
    auto base = load(d, [](gaibu& g, inp_rec&) { g.kei_sw = 0; });
    auto base_low = load(d, [&](gaibu& g, inp_rec& r) { lower(g, r, 0); });
    EXPECT_EQ(base_low->ld.kajyu[0]->n, base->ld.kajyu[0]->n);
    EXPECT_EQ(record_of(base_low->ld, 0), 'a');
    for (int kei : {2, 3, 4}) {
        auto f = load(d, [&](gaibu& g, inp_rec&) { g.kei_sw = kei; });
        auto fu = load(d, [&](gaibu& g, inp_rec& r) { lower(g, r, kei); });
        EXPECT_EQ(fu->ld.kajyu[0]->n, f->ld.kajyu[0]->n + 2) << kei;
        EXPECT_EQ(record_of(fu->ld, 0), 'a') << kei;
    }
}

TEST(KajyuSet, EarthquakePair) {
    const Project_input d = Default_input();
    auto l = load(d);
    const int n = l->g().nami_cnt;
    ASSERT_GT(l->g().kh, 0.0);
    EXPECT_EQ(l->g().case_cnt, n + 2);
    ASSERT_TRUE(l->ld.dsiat[0]);
    ASSERT_TRUE(l->ld.dsiat[1]);
    EXPECT_NE(l->g().hats_max[n], 0.0);
    EXPECT_EQ(l->g().hats_max[n + 1], -l->g().hats_max[n]);

    // kh 0: the records are still built, the count has no earthquake cases.
    auto z = load(d, [](gaibu& g, inp_rec&) { g.kh = 0.0; });
    EXPECT_EQ(z->g().case_cnt, z->g().nami_cnt);
    EXPECT_TRUE(z->ld.dsiat[0]);
    EXPECT_TRUE(z->ld.dsiat[1]);
    EXPECT_EQ(z->ld.dsiat[0]->P, 0.0);
}

TEST(KajyuSet, UpliftPerTide) {
    const Project_input d = Default_input();
    auto l = load(d, [](gaibu& g, inp_rec&) {
        g.hats_sw = 1;
        for (int t = 0; t < TIDE_CNT; ++t) g.saiha_sw[t] = 0, g.nami_h[t] = 2.0;
        g.jbu_taka = 5.0;
        g.yoatu_sw[2] = 2;  // uplift not considered at L.W.L.
    });
    const gaibu& g = l->g();
    ASSERT_EQ(g.kento_sw[0], 1);
    ASSERT_NE(g.kento_sw[2], 0);
    // Hand calculation: H = 1.8 x 2.0 = 3.6; pu = 4 x 3.6 x 10.1 = 145.44;
    // U = 5.0 x 145.44 = 727.2; a = 2.5; M = 727.2 x 2.5 = 1818.0.
    ASSERT_TRUE(l->ld.yat[0]);
    const yat& y = *l->ld.yat[0];
    EXPECT_DOUBLE_EQ(y.H, 3.6);
    EXPECT_DOUBLE_EQ(y.pu, 145.44);
    EXPECT_DOUBLE_EQ(y.B, 5.0);
    EXPECT_DOUBLE_EQ(y.U, 727.2);
    EXPECT_DOUBLE_EQ(y.a, 2.5);
    EXPECT_DOUBLE_EQ(y.M, 1818.0);
    EXPECT_FALSE(l->ld.yat[2]);
    // Breaking switch 1: the height as input.
    auto b = load(d, [](gaibu& g, inp_rec&) {
        g.hats_sw = 1;
        g.saiha_sw[0] = 1;
        g.nami_h[0] = 2.0;
    });
    EXPECT_DOUBLE_EQ(b->ld.yat[0]->H, 2.0);
}

TEST(KajyuSet, GroupsWeightBuoyancyAndCurtainPlate) {
    const Project_input d = Default_input();
    auto l = load(d);
    const gaibu& g = l->g();
    EXPECT_EQ(l->ld.an_jy.n, g.nami_cnt);
    EXPECT_EQ(l->ld.an_jy.b_n[g.nami_cnt - 1], 1);
    EXPECT_STREQ(l->ld.an_jy.name[0][0], "a");
    EXPECT_GT(l->ld.c_jijyu.W, 0.0);
    // A tide above the superstructure bottom (a negative depth) has a
    // submerged part; one below it has none.
    bool some = false;
    for (int c = 0; c < g.nami_cnt; ++c) {
        const int t = g.case_choi[c];
        if (g.case_kind[c] == 2) continue;
        EXPECT_EQ(static_cast<bool>(l->ld.frk[t]), g.choi[t] < 0.0) << t;
        if (!l->ld.frk[t]) continue;
        some = true;
        EXPECT_GT(l->ld.frk[t]->W, 0.0);
        EXPECT_LT(l->ld.frk[t]->W, l->ld.c_jijyu.W);
    }
    EXPECT_TRUE(some);
    EXPECT_GT(g.cw_area, 0.0);
    EXPECT_GT(g.cw_wt_air, 0.0);

    auto free_wall = load(d, [](gaibu& g2, inp_rec&) { g2.kozo_sw = 1; });
    const gaibu& f = free_wall->g();
    for (double v : {f.cw_area, f.cw_w_air, f.cw_w_wat, f.cw_wt_air, f.cw_wt_wat, f.cw_khw}) {
        EXPECT_EQ(v, 0.0);
    }
}

// Force and moment of a segment list, integrated here from its levels and
// pressures (trapezoids split into triangles, as a statics textbook does).
void integrate(const kajyu& k, double& F, double& M) {
    F = M = 0.0;
    for (int i = 0; i < k.n; ++i) {
        const double y1 = k.lev[i][0], y2 = k.lev[i][1];
        const double h = y1 - y2;
        const double f1 = h * k.prs[i][0] / 2.0, f2 = h * k.prs[i][1] / 2.0;
        F += f1 + f2;
        M += f1 * (y1 - h / 3.0) + f2 * (y2 + h / 3.0);
    }
}

TEST(KajyuSet, EquilibriumOfEveryCaseOfTheTwoRowSample) {
    const Project_input d = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    ASSERT_EQ(d.Pile_rows, 2);
    auto l = load(d);
    gaibu& g = l->g();
    inp_rec& r = l->r();
    kajyu_rec& k = l->ld;
    ASSERT_LT(g.kei_sw, 2);
    g.jbu_case_cnt = g.case_cnt;
    trai_t_p trai[CASE_TBL];
    kui_f_p kf[CASE_TBL];
    for (int c = 0; c < g.case_cnt; ++c) {
        trai[c] = std::make_unique<trai_t>();
        kf[c] = std::make_unique<kui_f>();
    }
    set_trai_t(g, r.xy, k.c_jijyu, k.frk, k.yat, r.gairyk, k.kajyu, k.dsiat[0].get(), trai, kf);

    const jijyu& w = k.c_jijyu;
    const gairyk& gr = r.gairyk;
    for (int c = 0; c < g.case_cnt; ++c) {
        const int t = g.case_choi[c];
        const bool wave = c < g.nami_cnt;
        const double sgn = c == g.nami_cnt + 1 ? -1.0 : 1.0;
        double V = w.W, H = wave ? 0.0 : sgn * w.kW, MV = w.MW, MH = wave ? 0.0 : sgn * w.MkW;
        if (k.frk[t]) V -= k.frk[t]->W, MV -= k.frk[t]->MW;
        // The uplift with the trough, and with the crest case that carries it.
        if (wave && (g.case_kind[c] == 2 || g.case_kind[c] == 4 || g.case_up[c] == 1) && k.yat[t]) {
            V -= k.yat[t]->U, MV -= k.yat[t]->M;
        }
        if (gr.n == 1) {
            const int time = wave ? 0 : 1;
            V += gr.v[time], H += gr.h[time];
            MV += (gr.x[time] - r.xy.x[0]) * gr.v[time];
            MH += (gr.y[time] - r.xy.y[0]) * gr.h[time];
        }
        const kajyu* list = k.kajyu[c].get();
        if (list != nullptr && list->n > 0) {
            double F, M;
            integrate(*list, F, M);
            H += F, MH += M;
        } else if (!wave && k.dsiat[0]->y > 0.0) {
            H += sgn * k.dsiat[0]->P, MH += sgn * k.dsiat[0]->M;
        }
        // The summary adds triangles rounded to 3 decimals.
        EXPECT_NEAR(trai[c]->sV, V, 1e-9) << "case " << c;
        EXPECT_NEAR(trai[c]->sH, H, 0.01) << "case " << c;
        EXPECT_NEAR(trai[c]->sMV, MV, 1e-9) << "case " << c;
        EXPECT_NEAR(trai[c]->sMH, MH, 0.05) << "case " << c;
        EXPECT_NEAR(kf[c]->V[1], V * g.kui_kan, 1e-6) << "case " << c;
    }
}

}  // namespace

namespace {

// The crest cases with the uplift on the deck, on the former SAMPLE: Goda's
// waves with Hmax = 1.8 x 2.0 = 3.6 m at three tides with uplift, the deck
// bottom 6.0 m wide. Goda's crest height at the wall is eta* = 0.75 (1 +
// cos beta) lambda1 Hmax = 1.5 x 3.6 = 5.4 m (beta 0, lambda1 1.0; Goda
// 1973, the port standard's wave pressure on an upright wall); the crest
// reaches the bottom where the tide level plus eta* stands at or above it,
// that is where the tide's depth below the bottom is at most 5.4 m.
TEST(KajyuSet, CrestWithTheUpliftWhereTheCrestReachesTheBottom) {
    const Project_input d = loads_test::sample("tests/fixtures/documents/sample_1500_pipes.pxn");
    struct Case {
        const char* what;
        void (*change)(gaibu&, inp_rec&);
        int want[TIDE_CNT];  // crest_up of each tide
    };
    const Case cases[] = {
        {"as read", [](gaibu&, inp_rec&) {}, {CREST_UP_REACHES, CREST_UP_REACHES, CREST_UP_REACHES, CREST_UP_NONE}},
        {"no uplift at H.W.L.", [](gaibu& g, inp_rec&) { g.yoatu_sw[1] = 2; },
         {CREST_UP_REACHES, CREST_UP_NONE, CREST_UP_REACHES, CREST_UP_NONE}},
        // L.W.L. 6 m below the bottom (still 9 m of water over the ground at
        // -12): a crest of at most 5.4 m stays below it.
        {"L.W.L. 6 m below the bottom", [](gaibu& g, inp_rec&) { g.choi[2] = 6.0; },
         {CREST_UP_REACHES, CREST_UP_REACHES, CREST_UP_BELOW, CREST_UP_NONE}},
        // The user's own pressure has no crest height: the uplift goes with it.
        {"user pressure at H.H.W.L.",
         [](gaibu&, inp_rec& r) {
             hats_test::user_list(r.tohen[0][0], {{7.0, 5.0, 3.0, 3.0}});
             hats_test::user_list(r.tohen[0][1], {{5.0, 3.0, 3.0, 3.0}});
         },
         {CREST_UP_USER, CREST_UP_REACHES, CREST_UP_REACHES, CREST_UP_NONE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto l = load(d, c.change);
        const gaibu& g = l->g();
        int paired = 0;
        for (int t = 0; t < TIDE_CNT; ++t) {
            EXPECT_EQ(g.crest_up[t], c.want[t]) << "tide " << t;
            if (c.want[t] == CREST_UP_REACHES) {
                EXPECT_NEAR(g.crest_eta[t], 5.4, 1e-9) << "tide " << t;
            }
            paired += c.want[t] == CREST_UP_REACHES || c.want[t] == CREST_UP_USER ? 1 : 0;
        }
        // The six crests and troughs, then one crest with the uplift per
        // tide that takes it, in tide order, then the earthquake pair.
        ASSERT_EQ(g.nami_cnt, 6 + paired);
        int k = 6;
        for (int t = 0; t < TIDE_CNT; ++t) {
            if (c.want[t] != CREST_UP_REACHES && c.want[t] != CREST_UP_USER) continue;
            EXPECT_EQ(g.case_up[k], 1);
            EXPECT_EQ(g.case_choi[k], t);
            // The same wave as the plain crest of its tide (case 2 t), of
            // its kind (a Goda crest that breaks is kind 3 in both).
            EXPECT_EQ(g.case_kind[k], g.case_kind[2 * t]);
            ASSERT_TRUE(l->ld.kajyu[k]);
            EXPECT_EQ(l->ld.kajyu[k]->n, l->ld.kajyu[2 * t]->n);
            EXPECT_EQ(record_of(l->ld, k), record_of(l->ld, 2 * t));
            ++k;
        }
        for (int j = 0; j < 6; ++j) EXPECT_EQ(g.case_up[j], 0) << j;
        EXPECT_EQ(g.case_kind[g.nami_cnt], 1);
        EXPECT_EQ(g.case_kind[g.nami_cnt + 1], 2);
        EXPECT_EQ(g.case_up[g.nami_cnt], 0);
        EXPECT_EQ(g.case_cnt, g.nami_cnt + 2);
    }
}

// The statics of the crest with the uplift: its equilibrium table is its
// crest's with the uplift row, V = -U and MV = -U B / 2, U = pu B with
// pu = 4 w0 H = 4 x 10.1 x 3.6 = 145.44 kN/m2 over B = 6.0 m: 872.64 kN/m
// and 2617.92 kN.m/m; the loads on the pile foundation take it times the
// pile spacing 2.5 m: 2181.6 kN and 6544.8 kN.m.
TEST(KajyuSet, TheCrestWithTheUpliftCarriesTheUpliftRow) {
    const Project_input d = loads_test::sample("tests/fixtures/documents/sample_1500_pipes.pxn");
    auto l = load(d);
    gaibu& g = l->g();
    inp_rec& r = l->r();
    kajyu_rec& k = l->ld;
    g.jbu_case_cnt = g.case_cnt;
    trai_t_p trai[CASE_TBL];
    kui_f_p kf[CASE_TBL];
    for (int c = 0; c < g.case_cnt; ++c) {
        trai[c] = std::make_unique<trai_t>();
        kf[c] = std::make_unique<kui_f>();
    }
    set_trai_t(g, r.xy, k.c_jijyu, k.frk, k.yat, r.gairyk, k.kajyu, k.dsiat[0].get(), trai, kf);
    ASSERT_EQ(g.nami_cnt, 9);
    ASSERT_DOUBLE_EQ(g.kui_kan, 2.5);
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        const int crest = 2 * t, up = 6 + t;
        ASSERT_EQ(g.case_choi[up], g.case_choi[crest]);
        EXPECT_NEAR(trai[up]->sV, trai[crest]->sV - 872.64, 1e-6);
        EXPECT_NEAR(trai[up]->sMV, trai[crest]->sMV - 2617.92, 1e-6);
        EXPECT_NEAR(trai[up]->sH, trai[crest]->sH, 1e-9);
        EXPECT_NEAR(trai[up]->sMH, trai[crest]->sMH, 1e-9);
        EXPECT_NEAR(kf[up]->V[1], kf[crest]->V[1] - 2181.6, 1e-6);
        EXPECT_EQ(trai[up]->n, trai[crest]->n + 1);
    }
}

}  // namespace
