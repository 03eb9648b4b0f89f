// Load summary per case (set_trai_t, set_trai_t2): the rows of every
// superstructure and pile case, the loads on the pile foundation and the
// sheet-pile load table.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "fatal_text.h"
#include "kajyu_set.h"

namespace {

// Two wave cases on tide 0 (crest, trough) and the earthquake pair; every
// value round so that the expected rows are read off by hand.
struct Summary {
    gaibu g{};
    zhy xy;
    jijyu c_jijyu;
    jijyu_p frk[TIDE_CNT];
    yat_p yat[TIDE_CNT];
    gairyk gr{};
    kajyu_p kaj[CASE_TBL];
    dsiat_p ds[2];
    trai_t_p trai[CASE_TBL];
    kui_f_p kf[CASE_TBL];
    trai_t2_p t2[CASE_TBL];

    Summary() {
        g.nami_cnt = 2;
        g.case_cnt = g.jbu_case_cnt = 4;
        g.case_kind[0] = 1;
        g.case_kind[1] = 2;
        g.case_kind[2] = 1;
        g.case_kind[3] = 2;
        g.kui_kan = 2.0;
        g.ref_el = 5.0;     // superstructure bottom at elevation 5
        g.dosit_ten = 8.0;  // first soil layer at elevation -3
        g.cw_kabu = 6.0;
        mal_zhy(xy, 4);
        xy.n = 4;
        xy.x = {0.0, 6.0, 6.0, 0.0};
        xy.y = {7.0, 7.0, 5.0, 5.0};
        c_jijyu.W = 100.0, c_jijyu.kW = 20.0, c_jijyu.MW = 250.0, c_jijyu.MkW = 30.0;
        frk[0] = std::make_unique<jijyu>();
        frk[0]->W = 30.0, frk[0]->MW = 60.0;
        yat[0] = std::make_unique<::yat>();
        yat[0]->U = 50.0, yat[0]->M = 125.0;
        gr.n = 1;
        std::snprintf(gr.name[0], GAI_NM_LEN, "%s", "wave force");
        std::snprintf(gr.name[1], GAI_NM_LEN, "%s", "quake force");
        gr.v[0] = 10.0, gr.x[0] = 2.0, gr.h[0] = 5.0, gr.y[0] = 6.0;
        gr.v[1] = 8.0, gr.x[1] = 3.0, gr.h[1] = 4.0, gr.y[1] = 5.0;
        list(0, {{{3.0, 1.0}, {10.0, 20.0}}});   // F = 10 + 20 = 30
        list(1, {{{2.0, 0.0}, {-6.0, -6.0}}});   // F = -12
        for (int c = 2; c < 4; ++c) {
            kaj[c] = std::make_unique<kajyu>();  // head only
            ds[c - 2] = std::make_unique<dsiat>();
            dsiat& d = *ds[c - 2];
            d.kind = 2, d.y = 3.0, d.ya = 1.2, d.Hw = 4.0, d.P = 12.0, d.M = 14.4, d.q = 0.5;
            d.choi = 2.0, d.p_cw = 7.5;
        }
        ds[1]->P = 11.0, ds[1]->M = 13.2;  // the harbour-side record differs
    }

    // A load list of one case from (levels, pressures), integrated.
    void list(int c, const std::vector<std::pair<kj_pair, kj_pair>>& segs) {
        kaj[c] = std::make_unique<kajyu>();
        kajyu& k = *kaj[c];
        mlkajyu(k, static_cast<int>(segs.size()) + 1);
        for (const auto& s : segs) {
            k.lev[k.n] = s.first;
            k.prs[k.n] = s.second;
            ++k.n;
        }
        sum_hats(1, k.n, k.lev.data(), k.prs.data(), k.frc.data(), k.arm.data(), k.mom.data(),
                 &k.mom[k.n][0], &k.frc[k.n][0]);
    }

    void alloc() {
        for (int c = 0; c < g.case_cnt; ++c) {
            trai[c] = std::make_unique<trai_t>();
            kf[c] = std::make_unique<kui_f>();
        }
    }
    void run() {
        alloc();
        set_trai_t(g, xy, c_jijyu, frk, yat, gr, kaj, ds[0].get(), trai, kf);
    }
    void run2() {
        alloc();
        set_trai_t2(g, xy, c_jijyu, frk, yat, gr, kaj, ds, trai, kf, t2);
    }
};

struct Row {
    std::string name;  // CP932, as the tables hold it
    double V, H, MV, MH;
};

void expect_rows(const trai_t& t, const std::vector<Row>& rows, const char* what) {
    ASSERT_EQ(t.n, static_cast<int>(rows.size())) << what;
    double sV = 0, sH = 0, sMV = 0, sMH = 0;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const Row& r = rows[j];
        EXPECT_EQ(std::string(t.name[j]), r.name) << what << " row " << j;
        EXPECT_DOUBLE_EQ(t.V[j], r.V) << what << " row " << j;
        EXPECT_DOUBLE_EQ(t.H[j], r.H) << what << " row " << j;
        EXPECT_DOUBLE_EQ(t.MV[j], r.MV) << what << " row " << j;
        EXPECT_DOUBLE_EQ(t.MH[j], r.MH) << what << " row " << j;
        sV += r.V, sH += r.H, sMV += r.MV, sMH += r.MH;
    }
    EXPECT_DOUBLE_EQ(t.sV, sV) << what;
    EXPECT_DOUBLE_EQ(t.sH, sH) << what;
    EXPECT_DOUBLE_EQ(t.sMV, sMV) << what;
    EXPECT_DOUBLE_EQ(t.sMH, sMH) << what;
}

// Moments of the hand-made lists: case 0, triangles 10 at 3 - 2/3 = 2.333
// and 20 at 1 + 2/3 = 1.667: 23.33 + 33.34 = 56.67; case 1, -6 at 1.333 and
// -6 at 0.667: -7.998 - 4.002 = -12.0.
constexpr double M0 = 10.0 * 2.333 + 20.0 * 1.667;
constexpr double M1 = -6.0 * 1.333 + -6.0 * 0.667;

TEST(SetTraiT, RowsOfTheSuperstructureCases) {
    Summary s;
    s.run();
    // Other force: MV = (x - x0) V, MH = (y - y0) H from the first outline
    // point (0, 7).
    expect_rows(*s.trai[0],
                {{"壁　体", 100, 0, 250, 0},
                 {"浮　力", -30, 0, -60, 0},
                 {"wave force", 10, 5, 20, -5},
                 {"波　圧", 0, 30, 0, M0}},
                "crest");
    // Only the trough has the uplift.
    expect_rows(*s.trai[1],
                {{"壁　体", 100, 0, 250, 0},
                 {"浮　力", -30, 0, -60, 0},
                 {"揚圧力", -50, 0, -125, 0},
                 {"wave force", 10, 5, 20, -5},
                 {"波　圧", 0, -12, 0, M1}},
                "trough");
    expect_rows(*s.trai[2],
                {{"壁　体", 100, 20, 250, 30},
                 {"浮　力", -30, 0, -60, 0},
                 {"quake force", 8, 4, 24, -8},
                 {"動水圧", 0, 12, 0, 14.4}},
                "sea side");
    // set_trai_t takes the sea-side record for both sides.
    expect_rows(*s.trai[3],
                {{"壁　体", 100, -20, 250, -30},
                 {"浮　力", -30, 0, -60, 0},
                 {"quake force", 8, 4, 24, -8},
                 {"動水圧", 0, -12, 0, -14.4}},
                "harbour side");
    EXPECT_EQ(s.trai[0]->kind, ROW_PRESSURE);
    EXPECT_EQ(s.trai[3]->kind, ROW_HYDRO);
    // The list's totals are written into its record.
    EXPECT_DOUBLE_EQ(s.kaj[0]->sum[0], 30.0);
    EXPECT_DOUBLE_EQ(s.kaj[0]->sum[2], M0);
}

TEST(SetTraiT, UpliftOnlyInTroughCases) {
    struct Case {
        int kind;
        bool uplift;
    };
    for (const Case k : {Case{1, false}, Case{2, true}, Case{3, false}, Case{4, true}}) {
        Summary s;
        s.g.case_kind[1] = k.kind;
        s.run();
        EXPECT_EQ(s.trai[1]->n, k.uplift ? 5 : 4) << k.kind;
        EXPECT_EQ(std::string(s.trai[1]->name[2]) == "揚圧力", k.uplift) << k.kind;
    }
}

TEST(SetTraiT2, TablesThatWouldOverflowStop) {
    // 21 segments do not fit the 20 of a sheet-pile load table.
    Summary s;
    std::vector<std::pair<kj_pair, kj_pair>> segs;
    for (int i = 0; i < 21; ++i) segs.push_back({{21.0 - i, 20.0 - i}, {1.0, 2.0}});
    s.list(0, segs);
    EXPECT_EXIT(s.run2(), testing::ExitedWithCode(1),
                fatal(u8"荷重の分布区間の数が 20 を超えます  ケース:1"));
    // 20 triangle pairs and the other force's row: 41 concentrated loads.
    Summary u;
    segs.pop_back();
    u.list(0, segs);
    EXPECT_EXIT(u.run2(), testing::ExitedWithCode(1),
                fatal(u8"集中荷重の数が 40 を超えます"));
}

TEST(SetTraiT, EarthquakeListTakesThePlaceOfTheHydrodynamicRow) {
    Summary s;
    s.list(2, {{{1.0, 0.0}, {4.0, 4.0}}});  // F = 4, M = 2 x 0.667 + 2 x 0.333
    s.ds[0]->y = 0.0;
    s.run();
    ASSERT_EQ(s.trai[2]->n, 4);
    EXPECT_EQ(std::string(s.trai[2]->name[3]), "波  圧");  // two ASCII blanks
    EXPECT_DOUBLE_EQ(s.trai[2]->H[3], 4.0);
    // Without a list and without water above the bottom: no pressure row.
    ASSERT_EQ(s.trai[3]->n, 3);
}

TEST(SetTraiT, LoadsOnThePileFoundation) {
    // One crest case: weight 100 (moment 250) and a pressure of 30 with
    // moment 45 give the sums V 100, H 30, MV 250, MH 45.
    Summary s;
    s.g.nami_cnt = s.g.case_cnt = s.g.jbu_case_cnt = 1;
    s.frk[0] = nullptr;
    s.gr.n = 0;
    s.kaj[0] = std::make_unique<kajyu>();
    mlkajyu(*s.kaj[0], 2);
    s.kaj[0]->n = 1;
    s.kaj[0]->frc[1][0] = 30.0;
    s.kaj[0]->mom[1][0] = 45.0;
    s.run();
    const kui_f& f = *s.kf[0];
    const double got[15] = {f.kui_kan, f.V[0],  f.V[1],  f.H[0],  f.H[1],
                            f.MV[0],   f.MV[1], f.MH[0], f.MH[1], f.ext[0][0],
                            f.ext[0][1], f.ext[1][0], f.ext[1][1], f.ext[2][0], f.ext[2][1]};
    const double want[15] = {2.0, 100, 200, 30, 60, 250, 500, 45, 90, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 15; ++i) EXPECT_DOUBLE_EQ(got[i], want[i]) << i;
}

TEST(SetTraiT, EmptyWaveListLeavesTheWeightRows) {
    Summary s;
    s.kaj[0] = nullptr;  // a formula that built nothing
    s.gr.n = 0;
    s.run2();
    ASSERT_EQ(s.trai[0]->n, 2);
    EXPECT_EQ(s.t2[0]->load_code, 0);
    EXPECT_EQ(s.t2[0]->ld_n, 0);  // dsiat_kui left it
}

// Pile cases of limit-state design after the four superstructure cases.
void pile_cases(Summary& s) {
    const kui_case_rec cases[] = {
        {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {3, 0, 0, 0, 0},
        {4, 0, 0, 1, 2}, {4, 0, 1, 1, 3}, {5, 0, 0, 1, 2}, {6, 0, 1, 1, 3},
    };
    s.g.kui_case_cnt = 0;
    for (const kui_case_rec& k : cases) s.g.kui_case[s.g.kui_case_cnt++] = k;
    s.g.case_cnt = s.g.jbu_case_cnt + s.g.kui_case_cnt;
}

TEST(SetTraiT, RowsOfThePileCases) {
    Summary s;
    pile_cases(s);
    s.run();
    expect_rows(*s.trai[4], {{"壁　体", 100, 0, 250, 0}, {"浮　力", -30, 0, -60, 0}}, "kind 0");
    expect_rows(*s.trai[5], {{"波　圧", 0, 30, 0, M0}}, "kind 1");
    expect_rows(*s.trai[6], {{"wave force", 10, 0, 20, 0}}, "kind 2");
    expect_rows(*s.trai[7], {{"wave force", 0, 5, 0, -5}}, "kind 3");
    expect_rows(*s.trai[8], {{"動水圧", 0, 12, 0, 14.4}, {"", 0, 20, 0, 30}}, "kind 4 sea");
    expect_rows(*s.trai[9], {{"動水圧", 0, -12, 0, -14.4}, {"", 0, -20, 0, -30}}, "kind 4 harbour");
    expect_rows(*s.trai[10], {{"quake force", 8, 0, 24, 0}}, "kind 5");
    expect_rows(*s.trai[11], {{"quake force", 0, 4, 0, -8}}, "kind 6");
    EXPECT_EQ(s.trai[8]->kind, ROW_INERTIA);
}

// The wave component of a trough carries the trough's uplift with its
// pressure (the superstructure trough case 1 at tide 0 has both), so the
// pull reaches the pile-head combinations under the wave load factor; the
// crest's wave component has no uplift.
TEST(SetTraiT, TroughWaveComponentCarriesTheUplift) {
    for (const bool two : {false, true}) {
        Summary s;
        const kui_case_rec cases[] = {{1, 0, 0, 0, 0}, {1, 0, 1, 0, 1}};
        s.g.kui_case_cnt = 0;
        for (const kui_case_rec& k : cases) s.g.kui_case[s.g.kui_case_cnt++] = k;
        s.g.case_cnt = s.g.jbu_case_cnt + s.g.kui_case_cnt;
        if (two) {
            s.run2();
        } else {
            s.run();
        }
        expect_rows(*s.trai[4], {{"波　圧", 0, 30, 0, M0}}, "crest");
        expect_rows(*s.trai[5], {{"揚圧力", -50, 0, -125, 0}, {"波　圧", 0, -12, 0, M1}}, "trough");
        // Per pile spacing (2.0 m) for the pile analysis.
        EXPECT_DOUBLE_EQ(s.kf[5]->V[1], -100.0);
        EXPECT_DOUBLE_EQ(s.kf[5]->MV[1], -250.0);
        // Without uplift at the tide the trough component is the pressure alone.
        s.yat[0] = nullptr;
        if (two) {
            s.run2();
        } else {
            s.run();
        }
        expect_rows(*s.trai[5], {{"波　圧", 0, -12, 0, M1}}, "trough without uplift");
    }
}

TEST(SetTraiT2, EarthquakeCasesUseTheirOwnSideAndBothRows) {
    Summary s;
    s.g.kh = 0.2;
    s.g.w0 = 10.1;
    s.g.jbu_ten = -2.0;
    s.list(2, {{{1.0, 0.0}, {4.0, 4.0}}});
    s.run2();
    // Lever arms from the first soil layer's top at elevation 5 - 8 = -3:
    // MV = x V = 3 x 8, MH = (5 + 3) x 4.
    expect_rows(*s.trai[2],
                {{"壁　体", 100, 20, 250, 30},
                 {"浮　力", -30, 0, -60, 0},
                 {"quake force", 8, 4, 24, 32},
                 {"動水圧", 0, 12, 0, 14.4},
                 {"動水圧2", 0, 4, 0, s.kaj[2]->mom[1][0]}},
                "sea side");
    expect_rows(*s.trai[3],
                {{"壁　体", 100, -20, 250, -30},
                 {"浮　力", -30, 0, -60, 0},
                 {"quake force", 8, 4, 24, 32},
                 {"動水圧", 0, -11, 0, -13.2}},
                "harbour side");
    const trai_t2& t = *s.t2[2];
    EXPECT_EQ(t.n, 5);
    EXPECT_EQ(t.kind[3], ROW_HYDRO);
    EXPECT_EQ(t.kind[4], ROW_PRESSURE);
    EXPECT_EQ(s.trai[2]->kind, 0);  // only set_trai_t writes it
    EXPECT_EQ(t.load_code, LOAD_CODE_HYDRO + 3);
    // Parameter segment, then the list's segment with pressures x 2.0.
    ASSERT_EQ(t.nseg, 2);
    EXPECT_EQ(t.segkind[0], SEG_HYDRO);
    EXPECT_DOUBLE_EQ(t.lev[0][0], 3.0);
    EXPECT_DOUBLE_EQ(t.lev[0][1], 1.2);
    EXPECT_DOUBLE_EQ(t.prs[0][0], 4.0);
    EXPECT_DOUBLE_EQ(t.prs[0][1], 3.0);
    EXPECT_EQ(t.segkind[1], SEG_LIST);
    EXPECT_DOUBLE_EQ(t.prs[1][0], 8.0);
    EXPECT_DOUBLE_EQ(t.hyd_k[0], 2.0 * 0.5 * 2.0);
    EXPECT_DOUBLE_EQ(s.t2[3]->hyd_k[1], -2.0);
    EXPECT_DOUBLE_EQ(t.hyd_choi, 2.0);
    EXPECT_DOUBLE_EQ(t.hyd_cw_kabu, 6.0);
    EXPECT_DOUBLE_EQ(t.hyd_p_cw, 7.5);
    // Inertia: 20 x 2.0, at 30 / 20 = 1.5; negated on the harbour side.
    EXPECT_EQ(t.in_n, 1);
    EXPECT_DOUBLE_EQ(t.in_P, 40.0);
    EXPECT_DOUBLE_EQ(t.in_y, 1.5);
    EXPECT_DOUBLE_EQ(s.t2[3]->in_P, -40.0);
    // dsiat_kui ran: the resultant first, then the list's two triangles,
    // the weight row's inertia and the other force.
    EXPECT_EQ(t.hydro_flag, 1);
    ASSERT_EQ(t.ld_n, 5);
    EXPECT_EQ(t.ld_kind[0], ROW_HYDRO);
    EXPECT_EQ(t.ld_kind[3], ROW_WEIGHT);
    EXPECT_EQ(t.ld_kind[4], ROW_OTHER);
    EXPECT_LT(s.t2[3]->ld_P[0], 0.0);
    // The same table from set_trai_t has only the list's row.
    Summary u;
    u.list(2, {{{1.0, 0.0}, {4.0, 4.0}}});
    u.run();
    ASSERT_EQ(u.trai[2]->n, 4);
    EXPECT_EQ(std::string(u.trai[2]->name[3]), "波  圧");
}

TEST(SetTraiT2, LoadCodesAndPileRows) {
    Summary s;
    s.g.kh = 0.2;
    s.g.w0 = 10.1;
    s.g.jbu_ten = -2.0;
    pile_cases(s);
    s.ds[1]->y = 0.0;  // harbour side without water above the bottom
    s.run2();
    EXPECT_EQ(s.t2[0]->load_code, 3);  // pressure row at row 3
    EXPECT_EQ(s.t2[1]->load_code, 4);
    EXPECT_EQ(s.t2[2]->load_code, LOAD_CODE_HYDRO + 3);
    // Harbour side: no hydrodynamic row, the empty list's row at row 3.
    ASSERT_EQ(s.trai[3]->n, 4);
    EXPECT_EQ(std::string(s.trai[3]->name[3]), "波  圧");
    EXPECT_EQ(s.t2[3]->load_code, 2 * 3);
    EXPECT_EQ(s.t2[4]->load_code, 0);  // weight only
    EXPECT_EQ(s.t2[5]->load_code, 1);
    EXPECT_EQ(s.t2[6]->load_code, 1);
    // Kind 4: the resultant (+100), then the inertia row 1: + 1 + 1.
    EXPECT_EQ(s.t2[8]->load_code, LOAD_CODE_HYDRO + 2);
    // Harbour side of kind 4 without water: "波　圧" with a full-width blank.
    ASSERT_EQ(s.trai[9]->n, 2);
    EXPECT_EQ(std::string(s.trai[9]->name[0]), "波　圧");  // full-width blank
    EXPECT_EQ(s.t2[9]->load_code, 1 + 1 + 1);
    EXPECT_EQ(s.t2[9]->kind[1], ROW_INERTIA);
}

}  // namespace
