// Chang's method run on a load case: the section-force profile of the wall,
// the loads of the sheet-pile load table as the profile reads them, and
// tqrcal end to end on a free-standing wall with its embedment files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "calc_input_util.h"
#include "chn.h"
#include "loads_util.h"
#include "wall_record_util.h"

namespace {

using calc_test::split_lines;

// Chang (1937), free-head pile under P at hp above the ground: moment at the
// depth z below the ground.
double chang_m(double beta, double P, double hp, double z) {
    const double bz = beta * z;
    return -(P / beta) * std::exp(-bz) * (beta * hp * std::cos(bz) + (1 + beta * hp) * std::sin(bz));
}

// A wall 4.5 m from the head to the ground and 6.3 m below it, in two
// embedded elements; the superstructure top 1 m above the head.
struct Wall {
    kui_elm A;
    kui_jyosu jy;
    chn_loads q;
    Wall() {
        A.n = 3;
        A.tosyutu = 4.5;
        A.zentyo = 10.8;
        A.hh = {4.5, 3.0, 3.3};
        A.kk = {0.0, 20000.0, 20000.0};
        A.bt = {0.0, 0.5, 0.5};
        jy.n = 3;
        jy.elm = A;
        jy.kui_pt.assign(2, {});
        for (auto& b : jy.kui_pt) b.pt.assign(4, {});
        for (auto* v : {&jy.mmax_t, &jy.mmax_t_x, &jy.mmax, &jy.mmax_x}) v->assign(2, 0.0);
    }
    chn_prof_in in(double p, double hp, double tugite) const {
        return {q, A, 50.0, -1.0, 0.5, p, hp, -30.0, 1.2, tugite};
    }
};

TEST(ChnSekibun, ProfileFromTheTopThroughTheGround) {
    // One point load of 10 kN 2.3 m above the ground: 3.2 m below the top,
    // between two metre points, so it gets a point and a mark.
    Wall w;
    w.q.shu1_p = {10.0};
    w.q.shu1_h = {2.3};
    kui_ms ms;
    chn_prof_out o;
    ASSERT_EQ(chn_sekibun(w.in(10.0, 2.3, 7.5), ms, w.jy, 1, o), 0);

    // Ground 5.5 m below the top; embedded 6.3 m: whole metres 6 to 11.
    const std::vector<double> x{0, 1, 2, 3, 3.2, 4, 5, 5.5, 6, 7, 8, 9, 10, 11};
    ASSERT_EQ(ms.n, static_cast<int>(x.size()));
    EXPECT_EQ(ms.n_top, 7);
    for (int i = 0; i < ms.n; ++i) EXPECT_NEAR(ms.x[i], x[i], 1e-9) << i;
    // Marks: two of them, the point-load point (5 points) and the end.
    EXPECT_EQ(ms.pit[0], 2.0);
    EXPECT_EQ(ms.pit[1], 5.0);
    EXPECT_EQ(ms.pit[2], 14.0);

    // Above the ground the cantilever moment -P (x - 3.2), at the ground -P hp
    // = -23, which Chang's form continues below it.
    EXPECT_NEAR(ms.mom[0], 0.0, 1e-12);
    EXPECT_NEAR(ms.mom[6], -18.0, 1e-9);
    EXPECT_NEAR(ms.mom[7], -23.0, 1e-9);
    EXPECT_NEAR(ms.sen[7], -10.0, 1e-9);
    EXPECT_NEAR(ms.mom[8], chang_m(0.5, 10.0, 2.3, 0.5), 1e-9);
    EXPECT_NEAR(ms.mom[13], chang_m(0.5, 10.0, 2.3, 5.5), 1e-9);

    // The larger of the head and ground moments, at the ground.
    EXPECT_DOUBLE_EQ(o.mmax_t, -23.0);
    EXPECT_DOUBLE_EQ(o.mmax_t_x, 5.5);
    // Maximum-moment entry at lm + protrusion below the top: 1.2 + 4.5 + 1.
    EXPECT_NEAR(ms.x[14], 6.7, 1e-12);
    EXPECT_DOUBLE_EQ(ms.mom[14], -30.0);
    // Joint 7.5 m along the pile: 3 m into the ground, 8.5 m below the top.
    EXPECT_NEAR(ms.x[15], 8.5, 1e-12);
    EXPECT_NEAR(o.m_tugi, chang_m(0.5, 10.0, 2.3, 3.0), 1e-9);
    EXPECT_DOUBLE_EQ(ms.mom[15], o.m_tugi);

    // Case cells and the element moments of block 1 (element tops and tip).
    EXPECT_DOUBLE_EQ(w.jy.mmax_t[1], -23.0);
    EXPECT_DOUBLE_EQ(w.jy.mmax_t_x[1], 5.5);
    EXPECT_DOUBLE_EQ(w.jy.mmax[1], -30.0);
    EXPECT_DOUBLE_EQ(w.jy.mmax_x[1], 5.7);
    const auto& pt = w.jy.kui_pt[1].pt;
    EXPECT_NEAR(pt[0].M, 0.0, 1e-12);  // the head, 1 m below the top
    EXPECT_NEAR(pt[1].M, 23.0, 1e-9);
    EXPECT_NEAR(pt[2].M, std::fabs(chang_m(0.5, 10.0, 2.3, 3.0)), 1e-9);
    EXPECT_NEAR(pt[3].M, std::fabs(chang_m(0.5, 10.0, 2.3, 6.3)), 1e-9);
}

TEST(ChnSekibun, EdgesOfTheProfile) {
    // A point load on a whole metre (2.5 m above the ground, 3 m below the
    // top) adds no point and no mark; no joint gives an all-zero entry.
    Wall w;
    w.q.shu1_p = {10.0};
    w.q.shu1_h = {2.5};
    kui_ms ms;
    chn_prof_out o;
    chn_sekibun(w.in(10.0, 2.5, 0.0), ms, w.jy, 0, o);
    EXPECT_EQ(ms.n_top, 6);
    EXPECT_EQ(ms.pit[0], 1.0);
    EXPECT_EQ(ms.pit[1], static_cast<double>(ms.n));
    EXPECT_EQ(ms.x[ms.n + 1], 0.0);
    EXPECT_EQ(ms.mom[ms.n + 1], 0.0);
    EXPECT_EQ(o.m_tugi, 0.0);

    // No load: head and ground moments are both 0, and the head wins.
    Wall idle;
    chn_sekibun(idle.in(0.0, 0.0, 0.0), ms, idle.jy, 0, o);
    EXPECT_EQ(o.mmax_t_x, 0.0);

    // An embedded length shorter than the first step below the ground: one
    // point at the tip (5.5 + 0.3 below the top).
    Wall shallow;
    shallow.A.zentyo = 4.8;
    shallow.A.hh = {4.5, 0.3};
    shallow.A.n = 2;
    chn_sekibun(shallow.in(10.0, 2.3, 0.0), ms, shallow.jy, 0, o);
    EXPECT_EQ(ms.n, ms.n_top + 2);
    EXPECT_NEAR(ms.x[ms.n - 1], 5.8, 1e-12);
    EXPECT_NEAR(ms.mom[ms.n - 1], chang_m(0.5, 10.0, 2.3, 0.3), 1e-9);
}

TEST(ChnLoadsOf, SheetPileTableAsRowsAndPointLoads) {
    gaibu g{};
    g.jbu_ten = -1.5;
    trai_t2 t{};
    // A pressure segment from 2 m above to 3 m below the reference level.
    t.nseg = 2;
    t.segkind[0] = SEG_HYDRO;
    t.prs[0] = {12.0, 6.5};  // water depth, water height
    t.hyd_choi = 0.5;
    t.hyd_k[0] = -21.0;      // harbour side
    t.segkind[1] = SEG_LIST;
    t.lev[1] = {2.0, -3.0};
    t.prs[1] = {4.0, 8.0};
    t.gai_n = 1;
    t.gai_P[0] = 15.0;
    t.gai_y[0] = 7.0;
    t.in_n = 1;
    t.in_P = -40.0;
    t.in_y = 9.0;
    const chn_loads q = chn_loads_of(g, t);
    ASSERT_EQ(q.sw, (std::vector<int>{5, 2}));
    // Square-root row: from the still water (0.5 m below the reference level)
    // over the water height, coefficient 2 q per pile with its sign.
    EXPECT_DOUBLE_EQ(q.y_top[0], 0.5);
    EXPECT_DOUBLE_EQ(q.y_bot[0], 7.0);
    EXPECT_DOUBLE_EQ(q.p_top[0], -21.0);
    EXPECT_DOUBLE_EQ(q.p_bot[0], 0.0);
    // Linear row: heights above the reference level to depths below the top
    // (1.5 m above it): 2 m up is 0.5 m down, 3 m down is 4.5 m down.
    EXPECT_DOUBLE_EQ(q.y_top[1], -0.5);
    EXPECT_DOUBLE_EQ(q.y_bot[1], 4.5);
    EXPECT_DOUBLE_EQ(q.p_top[1], 4.0);
    EXPECT_DOUBLE_EQ(q.p_bot[1], 8.0);
    EXPECT_EQ(q.shu1_p, (std::vector<double>{15.0}));
    EXPECT_EQ(q.shu1_h, (std::vector<double>{7.0}));
    EXPECT_EQ(q.shu2_p, (std::vector<double>{-40.0}));
    EXPECT_EQ(q.shu2_h, (std::vector<double>{9.0}));
}

}  // namespace

namespace {

// The free-standing wall of the sample by Chang's method.
Project_input chang_wall() {
    Project_input d = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    d.Struct_type = 1;
    d.Pile_rows = 1;
    d.Calc_method = 2;
    d.Design_method = 0;
    return d;
}

struct ChnRun {
    tqr::test::ProgramFolder pf;
    tqr::test::ProgramFolder::Run out;
    explicit ChnRun(const Project_input& d) {
        pf.add_program("tqrcal");
        pf.add_all_data();
        tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
        out = pf.run("tqrcal");
    }
    std::vector<std::string> lines(const char* name) const {
        return split_lines(tqr::test::read_bytes(pf.file(name)));
    }
};

// The first lines of the records of an embedment file (count line, then
// records of three lines and one line per layer row).
std::vector<std::string> record_heads(const std::vector<std::string>& l) {
    std::vector<std::string> heads;
    std::size_t i = 1;
    while (i + 2 < l.size()) {
        heads.push_back(l[i]);
        i += 3 + static_cast<std::size_t>(std::stoi(l[i + 2]));
    }
    EXPECT_EQ(i, l.size());
    return heads;
}

TEST(TqrcalChn, FreeStandingWallRunsWithItsEmbeddingFiles) {
    ChnRun run(chang_wall());
    ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
    const auto k = run.lines("K_NEIRE.SIK");
    const auto y = run.lines("Y_NEIRE.SIK");
    ASSERT_FALSE(k.empty());
    ASSERT_FALSE(y.empty());
    EXPECT_EQ(k[0], y[0]);  // the superstructure case count
    const auto kh = record_heads(k);
    const auto yh = record_heads(y);
    ASSERT_EQ(kh.size(), static_cast<std::size_t>(std::stoi(k[0])));
    ASSERT_EQ(yh.size(), 2 * kh.size());
    // Before and after corrosion alternate, each with the tide name.
    const std::string before = tqr::text::utf8_to_cp932(tqr::test::u8s(u8" 腐食前"));
    const std::string after = tqr::text::utf8_to_cp932(tqr::test::u8s(u8" 腐食後"));
    for (std::size_t r = 0; r < kh.size(); ++r) {
        EXPECT_EQ(yh[2 * r], kh[r] + before);
        EXPECT_EQ(yh[2 * r + 1], kh[r] + after);
    }
    // The first layer of the first pair: the corroded wall has the smaller
    // second moment, hence the larger beta.
    const std::size_t j = 4 + static_cast<std::size_t>(std::stoi(y[3]));
    ASSERT_LT(j + 3, y.size());
    std::istringstream b(y[4]), a(y[j + 3]);
    double lb, kb, ib, bb, la, ka, ia, ba;
    b >> lb >> kb >> ib >> bb;
    a >> la >> ka >> ia >> ba;
    EXPECT_LT(ia, ib);
    EXPECT_GT(ba, bb);
}

TEST(TqrcalChn, TwoPileRowsAreRefused) {
    Project_input d = chang_wall();
    d.Pile_rows = 2;
    d.Kui_pos = {0.8, 1.4, 0.0};
    d.Fsk_data[1] = d.Fsk_data[0];
    d.Doso_data[1] = d.Doso_data[0];
    ChnRun run(d);
    EXPECT_EQ(run.out.exit_code, 1);
    EXPECT_EQ(run.out.err, calc_test::shown(u8"チャンの方法で計算できる杭列は1列だけです"));
}

}  // namespace

namespace {

TEST(TqrcalChn, EmbeddedPartShorterThanOneOverBetaStops) {
    // The sample's wall reaches 18 m into the ground. With K given as 10
    // kN/m3 in every layer 1/beta = (4 E I / (K B))^(1/4) = (4 x 2e8 x 0.002
    // / (10 x 0.8))^(1/4), about 21 m: deeper than the wall.
    Project_input d = chang_wall();
    for (int k = 0; k < d.Doso_data[0].Doso_n; ++k) {
        d.Doso_data[0].Doso_kmethod[k] = 1;
        d.Doso_data[0].Doso_kh[k] = 10.0;
    }
    ChnRun run(d);
    EXPECT_EQ(run.out.exit_code, 1);
    EXPECT_EQ(run.out.err,
              calc_test::shown(u8"根入れ部の長さが1/βより短く、βを求められません  ケース:1 列:1"));
}

}  // namespace

namespace {

std::vector<double> reals(const std::string& line) {
    std::vector<double> v;
    std::size_t p = 0;
    while (p < line.size()) {
        std::size_t q = line.find(' ', p);
        if (q == std::string::npos) q = line.size();
        if (q > p) v.push_back(std::stod(line.substr(p, q - p)));
        p = q + 1;
    }
    return v;
}

std::size_t find_line(const std::vector<std::string>& l, const std::string& text, std::size_t from) {
    for (std::size_t i = from; i < l.size(); ++i)
        if (l[i] == text) return i;
    ADD_FAILURE() << "no line " << text;
    return l.size();
}

TEST(TqrcalChn, PileResultFileCarriesBothCorrosionStatesAndTheProfiles) {
    Project_input d = chang_wall();
    d.Joint_reduce = 100.0;  // the joint keeps the whole allowable stress
    ChnRun run(d);
    ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
    const auto l = run.lines("kuihan.sik");
    const auto cp = [](const char8_t* s) { return tqr::text::utf8_to_cp932(tqr::test::u8s(s)); };
    for (const auto& line : l) {
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
        EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    }
    // Crests and troughs of three tides, the three crests with the uplift,
    // the earthquake pair.
    ASSERT_EQ(l[find_line(l, cp(u8"$ケース数と杭本数"), 0) + 1], "11 1");
    EXPECT_LT(find_line(l, cp(u8"$チャンの方法による反力　　　設計条件"), 0), l.size());
    EXPECT_LT(find_line(l, cp(u8"$各層での諸常数"), 0), l.size());

    std::size_t at = 0;
    for (int c = 0; c < 11; ++c) {
        // Block d: head forces, the loads, then five lines per state.
        at = find_line(l, cp(u8"$  杭反力と杭頭作用力 "), at) + 2;
        ASSERT_LT(at + 2, l.size());
        const int entries = std::stoi(l[at + 1]);
        at += 2 + static_cast<std::size_t>(entries);
        double mmax_after = 0;
        for (int s = 0; s < 2; ++s, at += 5) {
            const auto k = reals(l[at + 1]);  // kh, beta, 1/beta, p_jiban
            const auto y = reals(l[at + 2]);  // y1, y3, y2, y
            const auto m = reals(l[at + 3]);  // h_p, p_tot, mmax, lm
            const auto h = reals(l[at + 4]);  // mmax / 2, its depth
            // y1, y3, y2, y, then beta and I of the ground terms and the
            // free length's I_e.
            ASSERT_EQ(y.size(), 7u);
            // The wall-top displacement is the sum of its three parts, the
            // subgrade reaction at the ground K y1 / 100.
            EXPECT_NEAR(y[3], std::fabs(y[0] + y[1] + y[2]), 1e-6) << c;
            EXPECT_NEAR(k[3], k[0] * y[0] / 100.0, 1e-3 * std::fabs(k[3]) + 1e-6) << c;
            EXPECT_NEAR(k[2], std::round(1000.0 / k[1]) / 1000.0, 1e-9) << c;
            EXPECT_NEAR(h[0], m[2] / 2.0, 1e-6) << c;
            mmax_after = m[2];
        }
        // Block e: the profile with its marks, then the maximum-moment point.
        at = find_line(l, cp(u8"$最大モーメントと１ｍおきのＭ，Ｓ "), at);
        const auto rn = reals(l[at + 2]);
        ASSERT_EQ(rn.size(), 2u);
        const int n = static_cast<int>(rn[1]);
        const auto marks = reals(l[at + 3]);
        ASSERT_EQ(l[at + 3].back(), ' ');
        ASSERT_EQ(marks.size(), static_cast<std::size_t>(marks[0]) + 1);
        EXPECT_EQ(marks.back(), n);
        double x_prev = -1.0;
        for (int i = 0; i < n; ++i) {
            const auto p = reals(l[at + 4 + static_cast<std::size_t>(i)]);
            EXPECT_GT(p[0], x_prev) << c << " " << i;
            x_prev = p[0];
        }
        EXPECT_DOUBLE_EQ(reals(l[at + 4 + static_cast<std::size_t>(n)])[1], mmax_after) << c;
    }
    // The stress checks below the joint close the file, the eleven cases of
    // header, count and five lines per pile with the shorter last line.
    at = find_line(l, cp(u8"$ 応力を求める(継手以降) "), at);
    EXPECT_EQ(l.size() - at - 1, 11u * (2 + 5));
    EXPECT_EQ(reals(l.back()).size(), 1u);
}

}  // namespace

namespace {

TEST(TqrcalChn, LimitStateDesignRunsThroughThePileCases) {
    // The pile cases of limit-state design are analysed too (their rows of
    // the load table), then cut away before the checks.
    Project_input d = chang_wall();
    d.Design_method = 1;
    d.Joint_reduce = 100.0;
    ChnRun run(d);
    ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
    const auto l = run.lines("kuihan.sik");
    ASSERT_FALSE(l.empty());
    const auto cp = [](const char8_t* s) { return tqr::text::utf8_to_cp932(tqr::test::u8s(s)); };
    // The superstructure cases: crests and troughs of three tides, the three
    // crests with the uplift, the earthquake pair.
    EXPECT_EQ(l[find_line(l, cp(u8"$ケース数と杭本数"), 0) + 1], "11 1");
    EXPECT_EQ(std::count(l.begin(), l.end(), cp(u8"$  杭反力と杭頭作用力 ")), 11);
}

}  // namespace

namespace {

// CHANG as shipped on 1500 mm pipes (the hand values were worked on it) with the splash zone (+2.5 .. -1.0 m, the first
// corrosion zone) corroding at `rate` mm/y and the thickness change of its
// wall at `joint` m (0 keeps the sample's).
Project_input chang_sample(double rate, double joint = 0.0) {
    Project_input d = loads_test::sample("tests/fixtures/former/chang_1500_pipes.pxn");
    d.Fsk_data[0].Fsk_rate[0] = rate;
    if (joint > 0.0) d.Kui_tchange[0] = joint;
    return d;
}

// The first case (H.H.W.L. crest) of a run: its wall record, the stress
// lines of its first section (N M l r l/r sigma_ba sigma_ca; A Z sigma_c
// sigma_b; ratio; ...; position) and each state's displacement line.
struct Chang_first {
    wall_test::First_case f;
    double N = 0, M = 0, r = 0, lr = 0, sta = 0, sca = 0, A = 0, Z = 0, sc = 0, sb = 0, hi = 0, x = 0;
    double joint_x = 0;  // the joint's section (the next record), its position
    int at_joint = 0;
    double y[2][7] = {};  // y1 y3 y2 y, beta and I of the ground terms, the free length's I_e
    double width = 0;     // per pile from per metre: res_P over the sum of the forces
};

Chang_first chang_first(const ChnRun& run) {
    Chang_first k;
    k.f = wall_test::first_case(tqr::test::read_bytes(run.pf.file("kuihan.sik")));
    const auto& l = k.f.lines;
    for (int s = 0; s < 2; ++s) {
        const auto v = wall_test::reals(l.at(k.f.after_loads + 5 * s + 2));
        for (int j = 0; j < 7 && j < static_cast<int>(v.size()); ++j) k.y[s][j] = v[static_cast<std::size_t>(j)];
    }
    double sum = 0.0;
    for (const auto& q : k.f.loads) sum += q.P;
    k.width = wall_test::reals(l.at(k.f.after_loads + 3)).at(1) / sum;
    std::size_t at = wall_test::find_prefix(l, "$ 応力を求める");
    at += 3;  // the label, the case's head line and the count
    double kui = 0, lk = 0, kb = 0, w = 0;
    EXPECT_EQ(std::sscanf(l.at(at).c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf", &kui, &k.N, &k.M, &lk, &k.r, &k.lr,
                          &k.sta, &k.sca), 8);
    EXPECT_EQ(std::sscanf(l.at(at + 1).c_str(), "%lf %lf %lf %lf", &k.A, &k.Z, &k.sc, &k.sb), 4);
    EXPECT_EQ(std::sscanf(l.at(at + 2).c_str(), "%lf", &k.hi), 1);
    EXPECT_EQ(std::sscanf(l.at(at + 4).c_str(), "%lf %lf %lf", &kb, &w, &k.x), 3);
    std::sscanf(l.at(at + 10).c_str(), "%lf %lf %lf %d", &kb, &w, &k.joint_x, &k.at_joint);
    return k;
}

// The splash zone of CHANG at 0.46 mm/y for 50 years loses 23 mm of its
// 25 mm wall: 1454 x 2.0 mm from +2.5 to -1.0 m. By hand at -1.0 m (3.5 m
// below the pile head, the zone's bottom):
//   A = pi / 4 (1454^2 - 1450^2) = 9123 mm2 = 91.23 cm2,
//   Z = pi / 32 (1454^4 - 1450^4) / 1454 = 3307.1 cm3,
//   M = 599.0 kN.m by statics of the loads above (the cantilever above the
//   ground carries no soil), N = 183.0 kN;
//   r = sqrt(1454^2 + 1450^2) / 4 = 513.4 mm;
//   sigma_c = 20.1, sigma_b = 181.1 N/mm2, sigma_ca = 140 - 0.82 (l/r - 18)
//   to 0.1 N/mm2 (SKK400, 18 < l/r <= 92; allowable stresses of steel pipe
//   piles, port standard). The free-standing wall is a cantilever column,
//   of effective length twice its length (Euler's cantilever): l/r = 2 x
//   26.77 = 53.5 gives 110.9 (the length alone, l/r 26.8, gave 132.8):
//   20.1 / 110.9 + 181.1 / 140 = 1.475, OUT.
// The 2 mm wall buckles locally before that (road-bridge rule for a circular
// tube, 400 class, 140 - 0.38 (R/t - 50) up to its upper limit R/t 200): R/t
// = (1454 - 2) / 4 = 363 lies beyond the rule, which fails the section; its
// stresses take the value at 200, sigma_cal = 140 - 0.38 x 150 = 83.0:
//   sigma_ca = 110.9 x 83.0 / 140 = 65.7, sigma_ba = 83.0;
//   20.1 / 65.7 + 181.1 / 83.0 = 2.488, OUT.
TEST(TqrcalChn, CorrodedSplashZoneIsCheckedAtItsOwnMoment) {
    ChnRun run(chang_sample(0.46));
    ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
    const Chang_first k = chang_first(run);
    EXPECT_NEAR(k.A, 91.23, 0.01);
    EXPECT_NEAR(k.Z, 3307.1, 0.1);
    EXPECT_NEAR(k.M, 599.0, 0.1);
    EXPECT_NEAR(k.N, 183.0, 0.1);
    EXPECT_NEAR(k.sc, 20.1, 1e-9);
    EXPECT_NEAR(k.sb, 181.1, 1e-9);
    EXPECT_NEAR(k.r, 51.34, 0.05);  // cm, printed to 0.1
    const double sca = std::round(10.0 * (140.0 - 0.82 * (k.lr - 18.0))) / 10.0;
    EXPECT_NEAR(sca, 110.9, 0.2);
    const double sca_local = std::round(10.0 * sca * 83.0 / 140.0) / 10.0;
    EXPECT_NEAR(k.sca, sca_local, 1e-9);
    EXPECT_NEAR(k.sta, 83.0, 1e-9);
    EXPECT_NEAR(k.hi, 20.1 / sca_local + 181.1 / 83.0, 5e-7);
    EXPECT_NEAR(k.x, 3.5, 1e-9);
    EXPECT_GT(k.hi, 1.0);
}

// Chang's maximum exactly at the joint (9.669 m from the head, 22 mm of
// SKK490 over 12 mm of SKK400, the catalogue off): the section there is
// the lower one, checked with its own grade. By hand, 1500 x 12 mm less
// 1.5 mm of corrosion (the buried zone, 0.03 mm/y for 50 years), 1497 x
// 10.5 mm:
//   A = pi / 4 (1497^2 - 1476^2) = 49 035 mm2 = 490.35 cm2,
//   Z = pi / 32 (1497^4 - 1476^4) / 1497 = 18 095.6 cm3;
//   sigma_c = 183.0 / A = 3.7, sigma_b = M / Z = 113.3 N/mm2 (M some 2050
//   kN.m, the run's moment at the joint);
//   SKK400: sigma_ba 140, sigma_ca = 140 - 0.82 (l/r - 18) to 0.1, l/r
//   of the wall's effective length, twice its length (a free-standing wall
//   is a cantilever column: Euler's factor 2);
//   with the local buckling of the tube (road-bridge rule, 400 class, 140 -
//   0.38 (R/t - 50) beyond R/t 50): R/t = (1497 - 10.5) / 21 = 70.786,
//   sigma_cal = 140 - 0.38 x 20.786 = 132.1, sigma_ca = sigma_cag x 132.1 /
//   140, sigma_ba = 132.1: 3.7 / 108.0 + 113.3 / 132.1 = 0.892 (the length
//   alone, sigma_ca 127.0, gave 0.886; with the upper grade's 185 the ratio
//   would read about 0.65, with the upper section 0.4).
TEST(TqrcalChn, MaximumAtTheJointTakesTheLowerSectionWithItsGrade) {
    Project_input d = chang_sample(0.0, 10.669);
    d.Kui_catalog = {0, 0};
    d.Kui_t2[0] = 12.0;
    d.Kui_grade[0] = 2;   // SKK490 above the joint
    d.Kui_grade2[0] = 1;  // SKK400 below it
    ChnRun run(d);
    ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
    const Chang_first k = chang_first(run);
    EXPECT_NEAR(k.x, 9.669, 1e-9);
    EXPECT_NEAR(k.joint_x, k.x, 1e-9);  // the maximum lies at the joint
    EXPECT_EQ(k.at_joint, 1);
    EXPECT_NEAR(k.A, 490.35, 0.01);
    EXPECT_NEAR(k.Z, 18095.6, 0.1);
    EXPECT_NEAR(k.sc, 3.7, 1e-9);
    EXPECT_NEAR(k.sb, 113.3, 1e-9);
    EXPECT_NEAR(k.sta, 132.1, 1e-9);
    const double sca = std::round(10.0 * (140.0 - 0.82 * (k.lr - 18.0))) / 10.0;
    const double sca_local = std::round(10.0 * sca * 132.1 / 140.0) / 10.0;
    EXPECT_NEAR(k.sca, sca_local, 1e-9);
    EXPECT_NEAR(k.hi, 3.7 / sca_local + 113.3 / 132.1, 5e-7);
    EXPECT_NEAR(k.sca, 108.0, 0.15);
    EXPECT_NEAR(k.hi, 0.892, 0.001);
}

// Chang's displacement over the splash-zone rate: the ground terms (y1,
// y2) of the embedded section, the free length as a cantilever with each
// zone's corroded E I (y3). y3 is checked against the unit-load method on
// the case's point loads and the element model's parts (E 2.0e8 kN/m2,
// steel); stress and displacement never fall as the zone corrodes, and at
// 0.46 mm/y (a 2 mm wall) the wall fails both: about +15 % displacement.
TEST(TqrcalChn, SplashZoneRateRaisesStressAndDisplacement) {
    double last_y = 0.0, last_hi = 0.0, y0 = 0.0;
    for (double rate : {0.0, 0.2, 0.3, 0.418, 0.46}) {
        SCOPED_TRACE(rate);
        ChnRun run(chang_sample(rate));
        ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
        const Chang_first k = chang_first(run);
        const double* y = k.y[1];  // after corrosion
        EXPECT_NEAR(y[1], wall_test::cantilever_cm(k.f, k.f.after, 2.0e8, k.width), 0.01 * y[1]);
        EXPECT_NEAR(y[3], std::fabs(y[0] + y[1] + y[2]), 1e-9);
        EXPECT_GE(y[3], last_y - 1e-9);
        EXPECT_GE(k.hi, last_hi - 1e-9);
        last_y = y[3];
        last_hi = k.hi;
        if (rate == 0.0) y0 = y[3];
    }
    EXPECT_GT(last_y, 5.0);  // the allowable 5 cm
    EXPECT_GT(last_y / y0, 1.12);
    EXPECT_GT(last_hi, 1.0);
}

// The joint (22 mm below 25 mm) within 1/beta below the ground, or a soft
// top layer that makes 1/beta reach it, is a wall of two sections there:
// it runs, with the larger displacement of the two, and a deeper joint
// (more of the thick wall) never raises the displacement.
TEST(TqrcalChn, JointWithinOneOverBetaRunsAndDeeperNeverRaisesTheDisplacement) {
    double last = 1e9;
    for (double joint : {6.0, 9.0, 12.0, 13.5, 15.0, 18.0, 22.5}) {
        SCOPED_TRACE(joint);
        ChnRun run(chang_sample(0.0, joint));
        ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
        const double y = chang_first(run).y[1][3];
        EXPECT_LE(y, last + 1e-9);
        last = y;
    }
    Project_input soft = chang_sample(0.0, 13.5);
    soft.Doso_data[0].Doso_nval[0] = 2.0;
    ChnRun run(soft);
    EXPECT_EQ(run.out.exit_code, 0) << run.out.err;
}

}  // namespace
