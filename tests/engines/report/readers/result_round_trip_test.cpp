// Round trips of the main result file and the other-force file: the sample
// documents are written as calculation inputs by the front end's writer,
// read by the engine's reader, loaded by the engine's pressure routines,
// written by the result writers and read back by the report's readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "../calc/calc_input_util.h"
#include "File_io.h"
#include "Frontend_hooks.h"
#include "kernel/report_test_util.h"
#include "p_cwall.h"
#include "report.h"
#include "kuihan_fixture.h"
#include "sik_fixture.h"
#include "test_support.h"

namespace {

// One calculated run: settings and input records from the reader, loads of
// every case from the pressure routines, and the records the loads part of
// the engine does not make yet (uplift, self weight, buoyancy) by hand.
struct Run {
    std::unique_ptr<calc_test::Read> in;
    kajyu_p kaj[CASE_MAX];
    aid_p aids[CASE_MAX];
    gyo_nami_p gyo[CASE_MAX];
    sih_p sih_r[CASE_MAX];
    soi_p soi_r[CASE_MAX];
    dsiat_p ds[2];
    yat up{7.2, 30.5, 6.0, 183.0, 3.0, 549.0};
    jijyu self;
    bnkt lines;
    cw_loads ld;
};

Project_input sample(const char* name) {
    Project prj;
    Silent_hooks ui;
    EXPECT_TRUE(File_io::ReadDocument(prj, tqr::test::document_path(name), ui)) << name;
    return prj.inp;
}

// A two-element division: a rectangle and a triangle taken off it.
void fill_self(jijyu& j) {
    j.count = 2;
    j.kh = 0.2;
    j.kind = {1, 2};
    j.shape = {2, 1};
    j.b = {6.0, 1.0};
    j.h = {2.0, 1.0};
    j.w0 = {24.0, 24.0};
    j.wt = {288.0, 12.0};
    j.x = {3.0, 0.333};
    j.mw = {864.0, 4.0};
    j.kw = {57.6, 2.4};
    j.y = {1.0, 2.667};
    j.yc = {1.0, 2.667};
    j.mkw = {57.6, 6.4};
    j.W = 276.0;
    j.kW = 55.2;
    j.MW = 860.0;
    j.MkW = 51.2;
}

std::unique_ptr<Run> calculate(const Project_input& doc) {
    auto run = std::make_unique<Run>();
    run->in = calc_test::read_cal(calc_test::cal_bytes(doc));
    gaibu& g = run->in->g;
    // As the run step leaves it: every case read is a superstructure case.
    g.jbu_case_cnt = g.case_cnt;
    k_cw_oms(g, run->in->r.hich.d[0]);
    for (int c = 0; c < g.nami_cnt; ++c) {
        const int k = g.case_kind[c];
        if (g.hats_sw == 1) {
            if (k == 2) set_thats(g, c, run->aids, run->kaj);
            else set_hats(g, c, run->aids, run->kaj);
        } else if (g.hats_sw == 2) {
            if (k == 2) sg_thats(g, c, run->gyo, run->kaj);
            else set_khats(g, c, run->gyo, run->kaj);
        } else {
            if (k == 2) sg_thats(g, c, run->gyo, run->kaj);
            else set_shats(g, c, run->soi_r, run->kaj);
        }
    }
    for (int c = g.nami_cnt; c < g.case_cnt; ++c) set_dsiat(g, c, run->ds[c - g.nami_cnt], run->kaj);
    fill_self(run->self);
    run->lines.n = 1;
    run->lines.x = {{1.2, 1.2}};
    run->lines.y = {{2.0, 3.0}};

    cw_loads& ld = run->ld;
    for (int c = 0; c < CASE_MAX; ++c) {
        ld.kaj[c] = run->kaj[c].get();
        ld.aid_r[c] = run->aids[c].get();
        ld.gyo[c] = run->gyo[c].get();
        ld.sih_r[c] = run->sih_r[c].get();
        ld.soi_r[c] = run->soi_r[c].get();
    }
    ld.dsiat_r[0] = run->ds[0].get();
    ld.dsiat_r[1] = run->ds[1].get();
    ld.yat_r[0] = &run->up;
    ld.c_jijyu = &run->self;
    ld.j_bnkt = &run->lines;
    ld.f_jijyu[1] = &run->self;  // the same division serves as a buoyant part
    return run;
}

// Writes the files as the run step does and reads them as the report does.
struct RoundTrip {
    report_test::InFolder dir;
    Report rp;
    std::string cwall;

    explicit RoundTrip(const Run& run) {
        const gaibu& g = run.in->g;
        std::FILE* fp = eng_fopen("cwall.sik", "w");
        p_gaibu(fp, g);
        p_cwall(fp, g, run.in->r, run.ld);
        std::fclose(fp);
        p_gairyk(g, run.in->r.xy, run.in->r.gairyk);
        cwall = dir.get("cwall.sik");
        read_cwall_sik(rp);
        read_p_gairyk(rp);
    }
};

void expect_near_all(const Report& rp, const Run& run) {
    const gaibu& g = run.in->g;
    const inp_rec& r = run.in->r;
    EXPECT_EQ(rp.kui_hon, g.kui_hon);
    EXPECT_EQ(rp.kozo_sw, g.kozo_sw);
    EXPECT_EQ(rp.kei_sw, g.kei_sw);
    EXPECT_EQ(rp.sekkei_sw, g.sekkei_sw);
    EXPECT_EQ(rp.gaibu.hats_sw, g.hats_sw);
    EXPECT_NEAR(rp.gaibu.kh, g.kh, 1e-6);
    EXPECT_EQ(rp.kozo.jbu_n, g.jbu_n);
    for (int row = 0; row < g.kui_hon; ++row) {
        EXPECT_NEAR(rp.kozo.kui_d[row], r.hich.d[row], 1e-9);
        EXPECT_NEAR(rp.kozo.kui_len[row], r.hich.len[row], 1e-6);
        EXPECT_EQ(rp.dst[row].n, r.dosit[row].n);
        for (int i = 0; i < r.dosit[row].n; ++i) EXPECT_NEAR(rp.dst[row].kh[i], r.dosit[row].kh[i], 1e-6);
        EXPECT_EQ(rp.fsk[0].n[row], g.fsk[row].n);
    }
    ASSERT_EQ(rp.kozo.n_ha, g.nami_cnt);
    for (int c = 0; c < g.nami_cnt; ++c) {
        const kajyu& k = *run.kaj[c];
        const Hgm& m = rp.hgm[c];
        EXPECT_NEAR(rp.ha[c].lv, g.ref_el - g.choi[g.case_choi[c]], 1e-6) << c;
        EXPECT_EQ(rp.hg[c].kind, rp.ha[c].hats_kind) << c;
        if (k.n == 0 || k.frc.empty()) continue;  // a case without pressure
        EXPECT_NEAR(m.tot[1], k.frc[k.n][0], 1e-6) << c;
        EXPECT_NEAR(m.tot[2], k.mom[k.n][0], 1e-6) << c;
        ASSERT_GE(rp.hp[c].n, 1) << c;
        EXPECT_NEAR(rp.hp[c].y[0], g.ref_el + k.lev[0][0], 1e-6) << c;
        EXPECT_NEAR(rp.hp[c].p[1], k.prs[0][1], 1e-6) << c;
    }
    EXPECT_EQ(rp.n_jisin, g.case_cnt > g.nami_cnt ? 1 : 0);
    EXPECT_EQ(rp.dp.size(), rp.n_jisin > 0 ? 2u : 0u);
    EXPECT_NEAR(rp.kozo.zgai_haba, g.kui_kan, 1e-6);
    EXPECT_EQ(rp.gaibu.enka_sw, g.enka_sw);
    EXPECT_EQ(rp.gaibu.hibi_sw, g.hibi_sw);
    EXPECT_NEAR(rp.gaibu.gcl, g.gcl, 1e-6);
}

TEST(ResultRoundTrip, TwoRowGodaSample) {
    const Project_input doc = sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    auto run = calculate(doc);
    const gaibu& g = run->in->g;
    ASSERT_EQ(g.hats_sw, 1);
    ASSERT_EQ(g.kui_hon, 2);
    RoundTrip t(*run);
    const Report& rp = t.rp;
    expect_near_all(rp, *run);

    // Against the document: 800 mm piles, levels as elevations.
    EXPECT_DOUBLE_EQ(rp.kozo.kui_d[0], 0.8);
    EXPECT_DOUBLE_EQ(rp.kozo.kui_d[1], 0.8);
    EXPECT_DOUBLE_EQ(rp.gaibu.jbu_ten, doc.Level[0]);
    EXPECT_DOUBLE_EQ(rp.gaibu.jbu_kmen, doc.Level[1]);
    EXPECT_DOUBLE_EQ(rp.gaibu.jiban, doc.Level[4]);
    EXPECT_NEAR(rp.kozo.kui_x[1], run->in->r.hich.x[1], 1e-6);
    EXPECT_EQ(rp.kozo.kui_nm[0], "前杭");
    EXPECT_EQ(rp.kozo.kui_nm2[1], "後  杭");
    EXPECT_DOUBLE_EQ(rp.dst[1].el[1], -16.5);  // the second layer of the rear pile
    // The last corrosion zone ends at the pile tip: bottom 3.0 less the 33 m
    // below the embedment of a vertical pile (hand calculation).
    EXPECT_EQ(rp.fsk[0].n[0], 3);
    EXPECT_DOUBLE_EQ(rp.fsk[0].lv1[0][0], 3.0);
    EXPECT_DOUBLE_EQ(rp.fsk[0].lv2[0][2], -30.0);
    EXPECT_EQ(rp.fsk[0].zsw[0][1], 1);
    EXPECT_DOUBLE_EQ(rp.fsk[0].rate[0][2], 0.03);

    // Goda slots: each value of the engine's record in its report slot.
    const aid& a = *run->aids[0];
    const double* s = rp.hg[0].r;
    EXPECT_EQ(rp.hg[0].kind, 1);
    EXPECT_NEAR(s[5], a.L, 1e-6);
    EXPECT_NEAR(s[2], a.H, 1e-6);
    EXPECT_NEAR(s[3], a.Hmax, 1e-6);
    EXPECT_NEAR(s[10], a.eta, 1e-6);
    const int t0 = g.case_choi[0];
    EXPECT_NEAR(s[4], g.hacho_sw[t0] == 1 ? g.shuki[t0] : 0.0, 1e-6);  // period only when L is computed
    EXPECT_EQ(s[1], 1.0);                    // breaking switch of the tide
    EXPECT_NEAR(s[11], a.p1, 1e-6);
    EXPECT_NEAR(s[12], a.p2, 1e-6);
    EXPECT_NEAR(s[13], a.p3, 1e-6);
    EXPECT_NEAR(s[6], a.h, 1e-6);
    EXPECT_NEAR(s[7], a.hb, 1e-6);
    EXPECT_NEAR(s[14], a.a1, 1e-6);
    EXPECT_NEAR(s[17], a.a2b, 1e-6);
    EXPECT_NEAR(s[18], a.a2, 1e-6);
    EXPECT_NEAR(s[15], a.a2a, 1e-6);
    EXPECT_NEAR(s[16], a.a3, 1e-6);
    EXPECT_NEAR(s[9], a.hd, 1e-6);
    EXPECT_NEAR(s[8], a.d, 1e-6);
    EXPECT_NEAR(s[21], g.lambda1, 1e-9);

    // Uplift, self weight and buoyancy as written.
    ASSERT_EQ(rp.n_yat, 1);
    EXPECT_DOUBLE_EQ(rp.yat[0].u[0], 7.2);
    EXPECT_DOUBLE_EQ(rp.yat[0].u[1], 30.5);
    EXPECT_DOUBLE_EQ(rp.yat[0].u[5], 549.0);
    EXPECT_EQ(rp.blk[0].n, 2);
    EXPECT_EQ(rp.blk[0].sign[1], 2);
    EXPECT_EQ(rp.blk[0].tri[1], 1);
    EXPECT_DOUBLE_EQ(rp.blk[0].zg[1], 2.667);
    EXPECT_DOUBLE_EQ(rp.blk[0].why[1], 6.4);
    EXPECT_DOUBLE_EQ(rp.blk[0].sum_w, 276.0);
    EXPECT_EQ(rp.blk[0].nl, 1);
    EXPECT_DOUBLE_EQ(rp.blk[0].ey[0], 3.0);
    // Buoyancy of tide 1 for each of its crest cases.
    int crests1 = 0;
    for (int c = 0; c < g.nami_cnt; ++c) crests1 += g.case_choi[c] == 1 && g.case_kind[c] != 2 && g.case_kind[c] != 4;
    EXPECT_EQ(rp.kozo.n_frk, crests1);
    // Curtain-wall weights: the engine's net area in the first slot.
    ASSERT_GE(rp.kozo.n_dmv, 1);
    EXPECT_NEAR(rp.dmv[0].val[0], g.cw_area, 1e-6);
    EXPECT_NEAR(rp.dmv[0].val[11], g.kh, 1e-6);
    // The curtain-plate dimensions under their names, from the engine's slots
    // (c, a, b, d, e, pile deduction, n, haunch).
    EXPECT_NEAR(rp.gaibu.cw_sun.c, g.cw_sun[0], 1e-6);
    EXPECT_NEAR(rp.gaibu.cw_sun.a, g.cw_sun[1], 1e-6);
    EXPECT_NEAR(rp.gaibu.cw_sun.b, g.cw_sun[2], 1e-6);
    EXPECT_NEAR(rp.gaibu.cw_sun.kui_d, g.cw_sun[5], 1e-6);
    EXPECT_NEAR(rp.gaibu.cw_sun.n, g.cw_sun[6], 1e-6);
    EXPECT_NEAR(rp.gaibu.cw_sun.haunch, g.cw_sun[7], 1e-6);
}

TEST(ResultRoundTrip, SectionOrderOfTheGodaSample) {
    auto run = calculate(sample("tests/fixtures/documents/overloaded_two_rows.pxn"));
    RoundTrip t(*run);
    // The label lines in the order of the file (each counted once).
    std::vector<std::string> labels;
    for (const std::string& l : calc_test::split_lines(t.cwall)) {
        if (l.empty() || l[0] != '$') continue;
        if (labels.empty() || labels.back() != l) labels.push_back(l);
    }
    const std::vector<std::string> heads = {
        "$gaibu.h    外部変数の印刷", "$カーテンウオールタイプ", "$上部工の点数", "$上部工の座標", "$杭の寸法",
        "$土質常数(前杭側)　　層の数", "$土質常数(後杭側)　　層の数", "$軸方向の外力の算定",
        "$波力の計算  今回は未使用だそうです", "$aid.h   合田式", "$kajyu.h  躯体底面に関する回転モーメント",
        "$揚圧力パターン数", "$dsiat.h     動水圧", "$jijyu.h   自重", "$分割線", "$浮力パターン数",
        "$cw_jijyu.h  カーテンウオールの寸法", "$カーテンウオール重量パターン数",
        "$syrkn_gki.h  kui_mov_vh.h  外力の集計", "$腐食率の影響範囲", "$杭の処理"};
    std::size_t at = 0;
    for (const std::string& h : heads) {
        auto it = std::find(labels.begin() + static_cast<long>(at), labels.end(), h);
        ASSERT_NE(it, labels.end()) << tqr::text::cp932_to_utf8_lossy(h);
        at = static_cast<std::size_t>(it - labels.begin());
    }
    // The settings block: 15 data lines for two rows, before the first body label.
    auto lines = calc_test::split_lines(t.cwall);
    int data = 0;
    for (std::size_t i = 1; i < lines.size() && lines[i][0] != '$'; ++i) ++data;
    EXPECT_EQ(data, 15);
    std::istringstream g3(lines[3]);
    std::string tok[5];
    for (auto& x : tok) g3 >> x;
    EXPECT_EQ(tok[2], "0.000000");
    EXPECT_EQ(tok[3], "0.000000");
    for (const std::string& l : lines) EXPECT_LT(l.size(), 255u);
}

TEST(ResultRoundTrip, EveryFormulaAndDesignMethod) {
    for (const char* name : {"KURODA.pxn", "SOIHA.pxn"}) {
        SCOPED_TRACE(name);
        auto run = calculate(sample(name));
        RoundTrip t(*run);
        expect_near_all(t.rp, *run);
        const gaibu& g = run->in->g;
        for (int c = 0; c < g.nami_cnt; ++c) {
            const Hg& hg = t.rp.hg[c];
            if (g.hats_sw == 3 && g.case_kind[c] == 1) {
                // Along the wall: H, 0.75 H, 0.25 H, depth, pressure.
                const soi& o = *run->soi_r[c];
                EXPECT_EQ(hg.kind, 4);
                EXPECT_NEAR(hg.r[1], o.H, 1e-6);
                EXPECT_NEAR(hg.r[2], 0.75 * o.H, 1e-3);
                EXPECT_NEAR(hg.r[5], o.p, 1e-6);
            } else if (g.case_kind[c] == 1) {
                // Standing wave crest.
                const gyo_nami& q = *run->gyo[c];
                EXPECT_EQ(hg.kind, 2);
                EXPECT_NEAR(hg.r[3], q.H, 1e-6);
                EXPECT_NEAR(hg.r[11], q.p1, 1e-6);
                EXPECT_NEAR(hg.r[12], q.p2, 1e-6);
                EXPECT_NEAR(hg.r[10], q.d0, 1e-6);
            }
        }
    }
}

TEST(ResultRoundTrip, ZeroLengthLastSegmentAndUserLists) {
    auto run = calculate(sample("tests/fixtures/documents/overloaded_two_rows.pxn"));
    gaibu& g = run->in->g;
    ASSERT_GT(g.case_cnt, g.nami_cnt);
    // A wave list ending in a segment of no height, and the same at the end
    // of the first user list of the seaward earthquake case.
    kajyu& k = *run->kaj[0];
    const int n0 = k.n;
    k.lev.push_back(k.lev[n0]);
    k.prs.push_back(k.prs[n0]);
    k.lev[n0] = {k.lev[n0 - 1][1], k.lev[n0 - 1][1]};
    k.prs[n0] = {1.0, 1.0};
    k.frc.push_back(k.frc[n0]);
    k.arm.push_back(k.arm[n0]);
    k.mom.push_back(k.mom[n0]);
    k.frc[n0 + 1] = k.frc[n0];
    k.mom[n0 + 1] = k.mom[n0];
    k.n = n0 + 1;
    kajyu& u = run->in->r.tohen[g.nami_cnt][0];
    mlkajyu(u, 3);
    u.lev[0] = {2.0, 1.0};
    u.prs[0] = {5.0, 5.0};
    u.lev[1] = {1.0, 1.0};
    u.prs[1] = {5.0, 3.0};
    u.n = 2;
    RoundTrip t(*run);
    EXPECT_EQ(t.rp.hp[0].n, n0);  // dropped in the wave list
    ASSERT_EQ(t.rp.dp.size(), 2u);
    const Hp& d = t.rp.dp[0].list[0];
    ASSERT_EQ(d.n, 2);  // kept in the earthquake list
    EXPECT_DOUBLE_EQ(d.y[2], 1.0);
    EXPECT_DOUBLE_EQ(d.p[3], 3.0);
    EXPECT_EQ(d.flat[0], 1);
    EXPECT_EQ(d.flat[1], 0);
}

TEST(ResultRoundTrip, EarthquakePairWithZeroCoefficientStaysInStep) {
    auto run = calculate(sample("tests/fixtures/documents/overloaded_two_rows.pxn"));
    gaibu& g = run->in->g;
    ASSERT_GT(g.case_cnt, g.nami_cnt);
    g.kh = 0.0;
    RoundTrip t(*run);
    EXPECT_EQ(t.rp.n_jisin, 1);
    EXPECT_EQ(t.rp.dp.size(), 2u);
    EXPECT_DOUBLE_EQ(t.rp.gaibu.kh, 0.0);
    EXPECT_EQ(t.rp.gaibu.enka_sw, g.enka_sw);  // the closing lines read in their place
    EXPECT_NEAR(t.rp.gaibu.gcl, g.gcl, 1e-6);
}

TEST(ResultRoundTrip, EmptyCorrosionListHSectionRowAndBlankInTideName) {
    auto run = calculate(sample("KURODA.pxn"));
    gaibu& g = run->in->g;
    ASSERT_EQ(g.kui_hon, 1);
    g.fsk[0].n = 0;
    g.hkui_sw = 1;
    run->in->r.hich.hh[0] = 0.4;
    run->in->r.hich.hb[0] = 0.3;
    run->in->r.hich.jiku[0] = 1;
    run->in->r.hich.tw[0] = 0.013;
    run->in->r.hich.tf[0] = 0.021;
    const int t = g.case_choi[0];
    std::snprintf(g.choi_nm[t], CHOI_NM_LEN, "%s", "A B");
    RoundTrip t2(*run);
    const Report& rp = t2.rp;
    EXPECT_EQ(rp.fsk[0].n[0], 0);
    EXPECT_EQ(rp.gaibu.enka_sw, g.enka_sw);  // read on in step after the empty list
    EXPECT_EQ(rp.kozo.kui_nm[0], " 杭 ");
    EXPECT_EQ(rp.kozo.kui_nm2[0], "H形鋼杭");
    EXPECT_DOUBLE_EQ(rp.kozo.kui_h1[0], 400.0);
    EXPECT_DOUBLE_EQ(rp.kozo.kui_h2[0], 300.0);
    EXPECT_EQ(rp.kozo.kui_hmuki[0], 1);
    EXPECT_DOUBLE_EQ(rp.kozo.kui_tw[0], 13.0);
    EXPECT_DOUBLE_EQ(rp.kozo.kui_tf[0], 21.0);
    // The name stays one token (its blank full width) and the level follows it.
    EXPECT_EQ(rp.ha[0].nm, "A　B");
    EXPECT_NEAR(rp.ha[0].lv, g.ref_el - g.choi[t], 1e-6);
}

TEST(ResultRoundTrip, OtherForcesAndNames) {
    auto run = calculate(sample("tests/fixtures/documents/overloaded_two_rows.pxn"));
    gairyk& gr = run->in->r.gairyk;
    gr.n = 1;
    std::snprintf(gr.name[0], GAI_NM_LEN, "%s", "$係船柱 牽引力");
    std::snprintf(gr.name[1], GAI_NM_LEN, "%s", "");
    gr.v[0] = 10.0, gr.x[0] = 1.5, gr.h[0] = 20.0, gr.y[0] = 2.5;
    gr.v[1] = -3.0, gr.x[1] = 0.5, gr.h[1] = 7.0, gr.y[1] = 1.0;
    RoundTrip t(*run);
    const Tagai& ta = t.rp.tagai;
    ASSERT_EQ(ta.n, 1);
    EXPECT_EQ(ta.name[0][0], "$係船柱 牽引力");
    EXPECT_EQ(ta.name[0][1], "");
    EXPECT_DOUBLE_EQ(ta.v[0][0], 10.0);
    EXPECT_DOUBLE_EQ(ta.x[0][0], 1.5);
    EXPECT_DOUBLE_EQ(ta.h[0][1], 7.0);
    EXPECT_DOUBLE_EQ(ta.y[0][1], 1.0);
    EXPECT_DOUBLE_EQ(ta.x0, run->in->r.xy.x[0]);
    EXPECT_DOUBLE_EQ(ta.gl, -12.0);  // top of the first layer of the front pile
}

// ---- damaged files under the program ----

class DamagedResult : public ::testing::Test {
protected:
    tqr::test::ProgramFolder folder;
    std::string cwall;
    void SetUp() override {
        folder.add_program("tqrprn");
        auto run = calculate(sample("tests/fixtures/documents/overloaded_two_rows.pxn"));
        RoundTrip t(*run);
        cwall = t.cwall;
        put("CAL_DATA", "SAMPLE\r\n");
        put("TIMEDATE", "24/05/07\r\n09:03:58\r\n");
        put("Hko_name.dat", "0\r\n");
        put("p_gairyk.sik", sik_test::p_gairyk_sik());
        put("CWALL2.SIK", sik_test::cwall2_sik());
        const auto [rows, kei] = kuihan_fixture::rows_and_method(cwall);
        for (const auto& [name, bytes] : kuihan_fixture::run_files(rows, kei)) put(name, bytes);
    }
    void put(const std::string& name, const std::string& bytes) { tqr::test::write_bytes(folder.file(name), bytes); }
};

TEST_F(DamagedResult, TruncatedMainFileEndsWithAMessage) {
    const std::string ends = tqr::test::u8s(u8"error\n報告書作成用ファイル(CWALL.SIK)が途中で終わっています。\n");
    for (double f : {0.0, 0.02, 0.1, 0.25, 0.4, 0.55, 0.7, 0.85, 0.97}) {
        std::size_t cut = static_cast<std::size_t>(static_cast<double>(cwall.size()) * f);
        cut = cwall.rfind("\r\n", cut) == std::string::npos ? 0 : cwall.rfind("\r\n", cut) + 2;
        put("cwall.sik", cwall.substr(0, cut));
        auto r = folder.run("tqrprn");
        EXPECT_EQ(r.exit_code, 1) << f;
        EXPECT_EQ(r.err, ends) << f;
    }
}

TEST_F(DamagedResult, GarbageCountsStopNamingFileAndCount) {
    auto lines = calc_test::split_lines(cwall);
    // The outline point count (after its label) and a soil-layer count.
    auto with = [&](const std::string& label, const std::string& value) {
        auto l = lines;
        for (std::size_t i = 0; i + 1 < l.size(); ++i) {
            if (l[i] == label) {
                l[i + 1] = value;
                break;
            }
        }
        return calc_test::join_lines(l);
    };
    struct {
        std::string bytes;
        const char8_t* err;
    } const cases[] = {
        {with("$上部工の点数", "9999"), u8"error\n報告書作成用ファイル(CWALL.SIK)の上部工の点の数 9999 が範囲外です（0 以上 50 以下）\n"},
        {with("$土質常数(前杭側)　　層の数", "-4"), u8"error\n報告書作成用ファイル(CWALL.SIK)の土層の数 -4 が範囲外です（0 以上 20 以下）\n"},
        {with("$揚圧力パターン数", "5"), u8"error\n報告書作成用ファイル(CWALL.SIK)の揚圧力の数 5 が範囲外です（0 以上 4 以下）\n"},
    };
    for (const auto& c : cases) {
        put("cwall.sik", c.bytes);
        auto r = folder.run("tqrprn");
        EXPECT_EQ(r.exit_code, 1) << r.err;
        EXPECT_EQ(r.err, tqr::test::u8s(c.err));
    }
    // A damaged number is named by its line (counted from 1: the line after
    // its label) and its place in the line.
    const auto label = std::find(lines.begin(), lines.end(), "$cw_jijyu.h  カーテンウオールの寸法");
    ASSERT_NE(label, lines.end());
    put("cwall.sik", with(*label, "nan 0 0 0 0 0"));
    const auto nan_run = folder.run("tqrprn");
    EXPECT_EQ(nan_run.exit_code, 1);
    EXPECT_EQ(nan_run.err, tqr::test::u8s(u8"error\n報告書作成用ファイル(CWALL.SIK)の ") +
                               std::to_string(label - lines.begin() + 2) +
                               tqr::test::u8s(u8" 行目の 1 番目の値 \"nan\" が正しくありません。\n"));
    // Bytes that are no result file at all.
    std::string junk;
    for (int i = 0; i < 4000; ++i) junk += static_cast<char>((i * 7919 + 13) % 251 + 1);
    put("cwall.sik", junk);
    auto r = folder.run("tqrprn");
    EXPECT_EQ(r.exit_code, 1) << r.err;
}

TEST_F(DamagedResult, OtherForceAndSecondFilesStopWithTheirNames) {
    put("cwall.sik", cwall);
    struct {
        const char* file;
        std::string bytes;
        const char8_t* err;
    } const cases[] = {
        {"p_gairyk.sik", report_test::crlf({"0.0 0.0 0.0", "4"}),
         u8"error\n報告書作成用ファイル(p_gairyk.sik)のその他外力の数 4 が範囲外です（0 以上 3 以下）\n"},
        {"p_gairyk.sik", report_test::crlf({"0.0 0.0 0.0", "1", "name", "1 2 3 4"}),
         u8"error\n報告書作成用ファイル(p_gairyk.sik)が途中で終わっています。\n"},
        // Cut inside the settings block: the fixture has one pile row, the
        // main file two, so later lines would not be where the reader looks.
        {"CWALL2.SIK", sik_test::cwall2_sik().substr(0, 300),
         u8"error\n報告書作成用ファイル(CWALL2.SIK)が途中で終わっています。6 行目に行の終わりがありません。\n"},
    };
    for (const auto& c : cases) {
        put("p_gairyk.sik", sik_test::p_gairyk_sik());
        put("CWALL2.SIK", sik_test::cwall2_sik());
        put(c.file, c.bytes);
        auto r = folder.run("tqrprn");
        EXPECT_EQ(r.exit_code, 1) << c.file;
        EXPECT_EQ(r.err, tqr::test::u8s(c.err)) << c.file;
    }
}

// ---------------------------------------------------------------------------
// The curtain plate in the section drawing, per curtain type: the main
// sample (front pile 0.8 m wide, vertical, its axis 1.2 m from the outline's
// left end at x = 0, the plate face 1.2 m in front of the axis, the plate
// from the superstructure bottom +3.0 down to -5.0, pile tips at -30.0) with
// the curtain shape replaced.

struct CurtainDoc {
    const char* what;
    int type;
    double dim[7];    // a, b, c, d, e, n, haunch as entered
    int cw_umu;       // the curtain-wall type line: 0 with a plate
    double back;      // back face x (m): front face 0.0 plus the plate's depth
};

// The dimensions of the plan section (a, b and for type 5 c normal to the
// face, the widths along the wall): the back face lies a + b behind the
// front face (type 5: c + a + b).
const CurtainDoc kCurtainDocs[] = {
    // Ratio type: slab 0.6 thick, rib 1.5 deep (n 2 gives d 1.0, e 0.75).
    {"type 1", 1, {0.6, 1.5, 2.5, 0.0, 0.0, 2.0, 0.0}, 0, 2.1},
    // Slab 0.6 thick with a rib 1.0 deep tapering from 0.5 + 2 x 0.25 to 0.5.
    {"type 2", 2, {0.6, 1.0, 2.5, 0.5, 0.25, 0.0, 0.0}, 0, 1.6},
    // The sample itself: 0.8 thick, ending at the pile's front edge.
    {"type 3", 3, {0.8, 0.0, 3.0, 0.0, 0.0, 0.0, 0.0}, 0, 0.8},
    // Slab 0.5 thick over a rib 1.2 deep, haunches 0.2.
    {"type 4", 4, {0.5, 1.2, 2.4, 0.4, 0.1, 0.2, 0.0}, 0, 1.7},
    // Front flange 0.4, web 1.0 deep, back flange 0.3 thick.
    {"type 5", 5, {0.4, 1.0, 0.3, 2.0, 0.6, 0.3, 0.2}, 0, 1.7},
};

// Plot units of the sample at 1:100 (0.01 mm): X = 9025 + 1000 x with the
// extent's left end at x = 0 and xo = 5 + 21.5 x 3.5 + 10 mm (the room of a
// tide's label, 17 bytes as wide as 3.5 mm each, with its water-level
// symbol and its line's bend); Y = 1000 (y + 30).
long plot_x(double x) { return std::lround(9025.0 + 1000.0 * x); }
long plot_y(double y) { return std::lround(1000.0 * (y + 30.0)); }

std::string dl(double x1, double y1, double x2, double y2) {
    return "DL" + std::to_string(plot_x(x1)) + "," + std::to_string(plot_y(y1)) + "," + std::to_string(plot_x(x2)) +
           "," + std::to_string(plot_y(y2)) + ",0,0,1,1";
}

std::string cw_umu_line(const std::string& cwall) {
    const auto lines = calc_test::split_lines(cwall);
    const std::string head = tqr::text::utf8_to_cp932(tqr::test::u8s(u8"$カーテンウオールタイプ"));
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == head) return lines[i + 1];
    return "";
}

TEST(CurtainSection, ThePlateRectangleOfEveryType) {
    for (const CurtainDoc& c : kCurtainDocs) {
        SCOPED_TRACE(c.what);
        Project_input doc = sample("tests/fixtures/documents/overloaded_two_rows.pxn");
        doc.CW_type = static_cast<int16_t>(c.type);
        for (int i = 0; i < 7; ++i) doc.CW_dim[i] = c.dim[i];
        auto run = calculate(doc);
        RoundTrip t(*run);
        EXPECT_EQ(cw_umu_line(t.cwall), std::to_string(c.cw_umu));
        EXPECT_EQ(t.rp.kozo.cw_umu, c.cw_umu);
        make_dan_model(t.rp);
        const DanModel& dm = t.rp.dan_model;
        // The front row's plate points P15 .. P18 (after the outline's six
        // points): front and back face at the bottom, then at the top.
        const int n = t.rp.kozo.jbu_n;
        const double want[4][2] = {{0.0, -5.0}, {c.back, -5.0}, {0.0, 3.0}, {c.back, 3.0}};
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(dm.dan_x[n + 15 + k], want[k][0], 1e-9);
            EXPECT_NEAR(dm.dan_y[n + 15 + k], want[k][1], 1e-9);
        }
        t.dir.put("GSNPLT.DAT", "100\r\n3.5\r\n");
        make_gsnplt(t.rp);
        const auto plot = calc_test::split_lines(t.dir.get("GSNPLT.PLT"));
        auto has = [&](const std::string& l) { return std::find(plot.begin(), plot.end(), l) != plot.end(); };
        EXPECT_TRUE(has(dl(0.0, 3.0, 0.0, -5.0))) << dl(0.0, 3.0, 0.0, -5.0);          // front face
        EXPECT_TRUE(has(dl(0.0, -5.0, c.back, -5.0))) << dl(0.0, -5.0, c.back, -5.0);  // bottom
        EXPECT_TRUE(has(dl(c.back, -5.0, c.back, 3.0))) << dl(c.back, -5.0, c.back, 3.0);  // back face
    }
}

// The main sample's plot: the plate's bottom from 9025 to 9825 at the
// curtain-bottom level (x 0.0 to 0.8 m), its faces at 9025 and 9825 (plot_x).
TEST(CurtainSection, TheMainSamplesPlotFile) {
    auto run = calculate(sample("tests/fixtures/documents/overloaded_two_rows.pxn"));
    RoundTrip t(*run);
    make_dan_model(t.rp);
    t.dir.put("GSNPLT.DAT", "100\r\n3.5\r\n");
    make_gsnplt(t.rp);
    const auto plot = calc_test::split_lines(t.dir.get("GSNPLT.PLT"));
    auto has = [&](const char* l) { return std::find(plot.begin(), plot.end(), l) != plot.end(); };
    EXPECT_TRUE(has("DL9025,33000,9025,25000,0,0,1,1"));
    EXPECT_TRUE(has("DL9025,25000,9825,25000,0,0,1,1"));
    EXPECT_TRUE(has("DL9825,25000,9825,33000,0,0,1,1"));
    // Nothing of the old 8 m wide plate is left (its back face at 9025 + 8000).
    for (const std::string& l : plot) EXPECT_EQ(l.find("17025"), std::string::npos) << l;
}

// A plate without thickness: the type line says so and the model draws the
// wall's lower edge at the pile's front edge.
// A curtain plate of height a 0 has no section; the input checks refuse it,
// and the calculation engine's reader now refuses it too, with the same
// words, naming the lines of a and c (71 and 73 of the fixture's calculation
// input). It used to be computed and drawn as a plate of no
// height.
TEST(CurtainSection, APlateWithoutThicknessIsRefusedByTheCalculation) {
    Project_input doc = sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    doc.CW_dim[0] = 0.0;  // a
    const auto run = calc_test::run_tqrcal(calc_test::cal_bytes(doc));
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, calc_test::shown(u8"計算データ(DMV_WIN.CAL)の 71 行目（データ番号 44）の カーテン版「寸法 (m)」(ａ) 0.000、"
                                        u8"73 行目（データ番号 46）の (ｃ) 3.000：カーテン版の高さと幅は 0 より大きい値を入力して下さい"));
}

}  // namespace
