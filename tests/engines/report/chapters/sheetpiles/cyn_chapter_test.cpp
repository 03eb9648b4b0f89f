// The sheet-pile chapter by Chang's method on hand-filled records: the
// data column of one row, the choice of the beta page, the
// embedment pages of both rules with the comparison of the corrosion
// states, the 1 m moment table with the ground and the largest moment,
// the embedment summary with its judgement, the document numbering, and
// the reader of the embedment records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "sheetpiles.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;
using tqr::test::u8s;
using Lines = std::vector<std::string>;

bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }
long count_of(const Lines& l, const std::string& s) { return std::count(l.begin(), l.end(), s); }

// The value lines after the n-th placing of a template (placing line as written).
Lines values_after(const Lines& doc, const std::string& place, int nth = 0) {
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i] != place || nth-- > 0) continue;
        Lines v;
        for (size_t j = i + 1; j < doc.size() && (doc[j].empty() || doc[j][0] != '$'); ++j) v.push_back(doc[j]);
        return v;
    }
    return {};
}

// One free-standing wall of steel pipe sheet piles, `cases` wave cases.
// The ground lies 3.0 + 10.0 - 1.0 = 12.0 m below the superstructure top.
Report wall(int cases = 1) {
    Report rp;
    rp.head.pdt_title_txt = "SAMPLE";
    rp.kui_hon = 1, rp.n_kui = 1, rp.n_case = cases, rp.kei_sw = 2, rp.kozo_sw = 1;
    rp.es = 2.0;
    SikGaibu& g = rp.gaibu;
    g.kui_kan = 1.0, g.neire_sw = 0, g.neire_x = 3.0, g.jbu_ten = 3.0, g.jbu_kmen = 1.0;
    g.kui_type2[0] = 2, g.dasetu_sw = 1, g.hen_a0 = 5.0, g.hen_a1 = 7.0;
    rp.kozo.kui_nm2[0] = "鋼管矢板";
    rp.kui_kou_nm[0] = "SKY400", rp.kou_nm400 = "SKY400", rp.kou_nm490 = "SKY490";
    Kua a;
    a.d = 800, a.t1 = 14, a.len = 30, a.tosyutu = 10, a.i1 = 267050, a.a1 = 345.7, a.x = 1.0, a.teigen1 = 100;
    rp.kua.push_back(a);
    Kub b;
    b.n = 1, b.top = {2.5}, b.btm = {-1.0}, b.len = {3.5}, b.d = {780}, b.t = {4}, b.a = {97.5}, b.i = {73403};
    b.tw = {0}, b.tf = {0};
    rp.kub.push_back(b);
    rp.fsk.assign(1, Fsk{});
    rp.fsk[0].n[0] = 1;
    rp.chn_kui.assign(cases, std::vector<ChnKui>(1));
    rp.khs.assign(cases, Khs{});  // the calculation's allowable displacement of each case
    for (Khs& k : rp.khs) k.hen_a = 5.0;
    Kms m;
    m.n[0] = 4;
    m.pit[0] = {0, 6, 12, 18}, m.dlt[0] = {0, 0, 0, 0}, m.mom[0] = {0, -50, -120, 30};
    m.sen[0] = m.momp[0] = {0, 0, 0, 0};
    m.mmax_x[0] = 12.0, m.mmax[0] = -120.0;
    for (int c = 0; c < cases; ++c) {
        Kuh h;
        h.nm = "H.W.L", h.lv = 2.0, h.jisin = 0, h.kind = c % 2 + 1;
        rp.kuh.push_back(h);
        rp.kms.push_back(m);
        ChnKui& k = rp.chn_kui[c][0];
        k.tab[0].n = 2;
        k.tab[0].v[1][3] = 30000.0;
        for (int s = 0; s < KUI_STATES; ++s) {
            k.kh[s] = 30000.0, k.beta[s] = 0.235, k.beta_inv[s] = 4.255 + s;
            k.beta_e[s] = 2.0e8, k.beta_i[s] = 0.0026705, k.beta_b[s] = 1.0;
        }
    }
    return rp;
}

YNeire y_rec(double l) {
    YNeire y;
    y.head[1] = l;
    y.layer = {{2.0, 30000, 0.0123, 0.235, 0.47}};
    return y;
}

template <class F>
Lines doc_of(F&& write) {
    InFolder dir;
    FILE* fp = rep_create("T.PDT");
    write(fp);
    rep_close(fp, "T.PDT");
    return read_cp932_lines(dir.file("T.PDT"));
}

TEST(CynChapter, DataColumnOfOneRowWithoutJoint) {
    const Report rp = wall();
    const Lines doc = doc_of([&](FILE* fp) { put_ksho_chn(rp, fp); });
    const Lines expected = {
        "$M0 矢板の算出", "$1  BLANK00.PFM", "$M1 鋼管矢板の諸元", "$0  BLANK00.PFM", "$M2 設計条件",
        "$0  BLANK00.PFM", "$0  CW_KSH10.PFM", "00   鋼管矢板 : SKY400", "01     (SKY490)", "03   打込み鋼管",
        "04   2.000 x 10$U5$Z         (N/mm$U2$Z)  ", "$0  BLANK00.PFM", "$M2 矢板の諸定数 (腐食前)",
        "$0  BLANK00.PFM", "$0  CW_KSHO5.PFM", "50  鋼管矢板", "01     800.0", "02    30.000", "03    10.000",
        "04     0.000", "05     1.000", "06      14.0", "07     345.7", "08    267050", "13     100.0",
        // No joint: bars in 09 to 12, nothing in 14.
        "09  ────", "10  ────", "11  ────", "12  ────", "$R   7", "$0  BLANK00.PFM",
        "$M2 各層での矢板の諸定数 (腐食後)", "$0  BLANK00.PFM", "$0  CW_KSHO2.PFM", "00   〔鋼管矢板〕",
        "$0  CW_KSHO3.PFM",
        // The layer label ends in a line end of its own.
        "00   1層( +2.500～ -1.000)", "", "03     3.500", "04    780.00", "05      4.00", "06      97.5",
        // Z = 2 x 73403 / 78.0 = 1882.1 cm3 (hand).
        "07       73403", "08      1882", "$0  BLANK00.PFM",
        // Every corroded layer against the upper limit of the road-bridge rule
        // of local buckling of a tube, R/t 200: (780 - 4) / (2 x 4) = 97.000 (hand).
        "$0  BLANK00.PFM", "$R   4", "$0  CW_KORK01.PFM", "00   ※局部座屈の幅厚比の上限 (道路橋示方書、腐食後の各層のうち最大)",
        "$0  CW_KORK01.PFM", "00       R/t = 97.000 (第1層) ≦ 200 (鋼管) : OK"};
    EXPECT_EQ(doc, expected);
}

// The data pages of sheet piles and of piles share their writers; records
// shorter than the pages need stop the run, each in its own wording.
TEST(CynChapter, DataPagesStopOnShortRecords) {
    struct Case {
        const char* what;
        void (*writer)(const Report&, FILE*);
        void (*damage)(Report&);
        const char8_t* message;
    };
    const Case cases[] = {
        {"sheet piles, no row after corrosion", put_ksho_chn, [](Report& rp) { rp.kub.clear(); },
         u8"矢板の諸元の記録が杭の本数に足りません。"},
        {"sheet piles, fewer layers than counted", put_ksho_chn, [](Report& rp) { rp.kub[0].i.clear(); },
         u8"矢板の各層の諸定数の記録が層の数に足りません。"},
        {"piles, no row before corrosion", put_ksho, [](Report& rp) { rp.kua.clear(); },
         u8"杭の諸元の記録が杭の本数に足りません。"},
        {"piles, fewer layers than counted", put_ksho, [](Report& rp) { rp.kub[0].top.clear(); },
         u8"杭の各層の諸定数の記録が層の数に足りません。"},
    };
    for (const Case& c : cases) {
        Report rp = wall();
        c.damage(rp);
        EXPECT_EXIT(doc_of([&](FILE* fp) { c.writer(rp, fp); }), ::testing::ExitedWithCode(1), u8s(c.message))
            << c.what;
    }
}

TEST(CynChapter, BetaPageByTheFirstLayerKh) {
    struct Case {
        const char* what;
        std::vector<double> layer_kh;  // kh of the elements before corrosion
        bool single;
    };
    // The row's kh is 30000.0.
    const Case cases[] = {
        {"first non-zero layer equal", {0.0, 30000.0, 50000.0}, true},
        {"within 1e-4", {0.0, 30000.00009}, true},
        {"off by 2e-4", {0.0, 30000.0002}, false},
        {"a later layer equal only", {0.0, 20000.0, 30000.0}, false},
        {"no layer with kh", {0.0, 0.0}, false},
        {"empty table", {}, false},
    };
    for (const Case& c : cases) {
        Report rp = wall();
        ChnTab& t = rp.chn_kui[0][0].tab[0];
        t = ChnTab{};
        t.n = static_cast<int>(c.layer_kh.size());
        for (size_t j = 0; j < c.layer_kh.size(); ++j) t.v[j][3] = c.layer_kh[j];
        const Lines doc = doc_of([&](FILE* fp) { put_cyan_beta(rp, fp, 0); });
        const char* formula = c.single ? "$0  WS_CYAN01.PFM   WS_CYAN01.PZK" : "$0  WS_CYAN02.PFM   WS_CYAN02.PZK";
        const char* calc = c.single ? "$0  WS_CYAN11.PFM   WS_CYAN11.PZK" : "$0  WS_CYAN21.PFM";
        EXPECT_TRUE(has(doc, formula)) << c.what;
        EXPECT_EQ(count_of(doc, calc), 2) << c.what;  // both corrosion states
    }
}

TEST(CynChapter, LayerSumComparesTheCorrosionStates) {
    struct Case {
        int zones;
        double before, after;
        Lines page;  // the page that ends the row and its values
    };
    const Case cases[] = {
        {1, 9.5, 8.0, {"$0  WS_CYNL6.PFM", "00   9.500", "01   8.000", "02   ＞ ", "04   9.500"}},
        {1, 8.0, 9.5, {"$0  WS_CYNL6.PFM", "00   8.000", "01   9.500", "02   ＜ ", "04   9.500"}},
        // Equal lengths: "＝", never a false "＜".
        {1, 9.5, 9.5, {"$0  WS_CYNL6.PFM", "00   9.500", "01   9.500", "02   ＝ ", "04   9.500"}},
        {0, 9.5, 8.0, {"$0  WS_CYNL7.PFM", "04   9.500"}},
    };
    for (const Case& c : cases) {
        Report rp = wall();
        rp.fsk[0].n[0] = c.zones;
        YNeireTable yn;
        yn.rec.resize(1);
        yn.rec[0][0][0] = y_rec(c.before);
        yn.rec[0][1][0] = y_rec(c.after);
        const Lines doc = doc_of([&](FILE* fp) { put_cynl(rp, fp, 0, yn); });
        ASSERT_GE(doc.size(), c.page.size());
        EXPECT_EQ(Lines(doc.end() - static_cast<long>(c.page.size()), doc.end()), c.page) << c.zones;
        // Both corrosion states are printed whatever the zones.
        EXPECT_EQ(count_of(doc, "$0  WS_CYNL3.PFM"), 2);
        const std::string after = c.after == 8.0 ? "00     8.000" : "00     9.500";
        EXPECT_EQ(values_after(doc, "$0  WS_CYNL5F.PFM", 1), Lines{after});
    }
}

TEST(CynChapter, LayerTableOfAState) {
    Report rp = wall();
    YNeireTable yn;
    yn.rec.resize(1);
    yn.rec[0][0][0] = y_rec(2.0);
    yn.rec[0][1][0] = y_rec(2.0);
    const Lines doc = doc_of([&](FILE* fp) { put_cynl(rp, fp, 0, yn); });
    const Lines head = {"$M4 矢板の根入れ長", "$1  BLANK00.PFM", "$0  WS_CYNL2.PFM    WS_CYNL2.PZK", "98  3.00",
                        "$0  WS_CYNL3.PFM", "00  腐食前", "98   200.0", "95  10$U6$Z", "$0  WS_CYNL3H.PFM",
                        "$H  WS_CYNL3H.PFM", "$0  WS_CYNLN4.PFM", "00      1", "01  0.01230000",
                        "02     30000.0", "03  0.235000", "04     2.000", "05    0.470000", "$H",
                        "$0  WS_CYNL5F.PFM", "00     2.000"};
    ASSERT_GE(doc.size(), head.size());
    EXPECT_EQ(Lines(doc.begin(), doc.begin() + static_cast<long>(head.size())), head);
}

TEST(CynChapter, OneOverBetaRule) {
    // l = X / beta = 3.0 x 1/beta: 3 x 4.255 = 12.765 before, 3 x 5.255 =
    // 15.765 after corrosion (hand).
    Report rp = wall();
    rp.gaibu.neire_sw = 1;
    const Lines doc = doc_of([&](FILE* fp) { put_cynl2(rp, fp, 0); });
    EXPECT_EQ(values_after(doc, "$0  WS_CYNL9.PFM"), Lines{"98  3.00"});
    EXPECT_EQ(values_after(doc, "$0  WS_CYNLA.PFM", 1), (Lines{"95  3.00", "99  腐食後", "02   0.235", "03  15.765"}));
    EXPECT_EQ(values_after(doc, "$0  WS_CYNL6.PFM"),
              (Lines{"00  12.765", "01  15.765", "02   ＜ ", "04  15.765"}));
    rp.chn_kui[0][0].beta_inv[1] = 4.255;
    const Lines eq = doc_of([&](FILE* fp) { put_cynl2(rp, fp, 0); });
    EXPECT_EQ(values_after(eq, "$0  WS_CYNL6.PFM"), (Lines{"00  12.765", "01  12.765", "02   ＝ ", "04  12.765"}));
}

TEST(CynChapter, MomentTablePlacesTheGroundAndTheLargestMoment) {
    struct Case {
        const char* what;
        double ground_pit;  // depth of the third point
        double xmax;
        int max_after;      // point the *Mmax row follows, -1 before the first
        bool ground;
    };
    const Case cases[] = {
        {"ground point exact, maximum at an inner point", 12.0, 12.0, 2, true},
        {"within 1e-4 of the ground", 12.00005, 12.00005, 2, true},
        {"2e-4 off the ground", 12.0002, 3.0, 0, false},
        {"maximum above the first point", 12.0, -1.0, -1, true},
        {"maximum at the last point", 12.0, 18.0, 3, true},
        {"maximum below the last point", 12.0, 19.0, 3, true},
    };
    for (const Case& c : cases) {
        Report rp = wall();
        rp.kms[0].pit[0][2] = c.ground_pit;
        rp.kms[0].mmax_x[0] = c.xmax;
        const Lines doc = doc_of([&](FILE* fp) { put_kmc(rp, fp, 0, 0); });
        // Exactly one *Mmax row, after the point it follows.
        EXPECT_EQ(count_of(doc, "02  *Mmax"), 1) << c.what;
        Lines rows;  // the first value of every table row in order
        for (size_t i = 0; i + 1 < doc.size(); ++i)
            if (doc[i] == "$0  CW_KMC01.PFM") rows.push_back(doc[i + 2].substr(0, 4) == "01  " &&
                                                                     doc[i + 2].back() == '*'
                                                                 ? "max"
                                                                 : doc[i + 1]);
        ASSERT_EQ(rows.size(), 5u) << c.what;
        EXPECT_EQ(rows[static_cast<size_t>(c.max_after + 1)], "max") << c.what;
        EXPECT_EQ(has(doc, "02  地表面"), c.ground) << c.what;
    }
}

TEST(CynChapter, MomentTableOfOneRow) {
    Report rp = wall();
    const Lines doc = doc_of([&](FILE* fp) { put_kmc(rp, fp, 0, 0); });
    const Lines expected = {
        "$M3 最大モーメント及び 1m おきのモーメント・せん断力", "$1  BLANK00.PFM", "$0  CW_KMC00.PFM",
        "00  〔鋼管矢板〕", "$H  CW_KMC00.PFM", "00  〔鋼管矢板〕", "$0  CW_KMC01.PFM", "00       0.000",
        "01       0.000 ", "$0  CW_KMC01.PFM", "00       6.000", "01     -50.000 ", "$0  CW_KMC01.PFM",
        "00      12.000", "01    -120.000 ", "02  地表面", "$0  CW_KMC01.PFM", "00      12.000",
        "01    -120.000*", "02  *Mmax", "$0  CW_KMC01.PFM", "00      18.000", "01      30.000 ", "$H ",
        "$1                  ZM_MT000.PZK"};
    EXPECT_EQ(doc, expected);
}

TEST(CynChapter, EmbedmentSummaryJudgement) {
    struct Case {
        double before, after;  // required lengths of both cases
        const char* m;
        const char *sign, *verdict;
    };
    // Provided L = 30 - 10 = 20 m.
    const Case cases[] = {
        {20.0, 20.0, "00  20.000", "02  ≧ ", "03  O.K."},
        {20.001, 12.0, "00  20.001", "02  ＜ ", "03  OUT "},
        {0.0, 0.0, "00   0.000", "02  ≧ ", "03  O.K."},
    };
    for (const Case& c : cases) {
        InFolder dir;
        Report rp = wall(2);
        YNeireTable yn;
        yn.rec.resize(2);
        for (int k = 0; k < 2; ++k) {
            yn.rec[k][0][0] = y_rec(k == 0 ? c.before : 0.0);
            yn.rec[k][1][0] = y_rec(k == 0 ? 0.0 : c.after);
        }
        make_pdt_nir_chn(rp, yn);
        const Lines doc = read_cp932_lines(dir.file("CW_10NIR.PDT"));
        ASSERT_GE(doc.size(), 4u);
        EXPECT_EQ(doc.front(), "根入れ部の検討");
        EXPECT_EQ(doc[doc.size() - 4], c.m);
        EXPECT_EQ(doc[doc.size() - 3], "01  20.000");
        EXPECT_EQ(doc[doc.size() - 2], c.sign);
        EXPECT_EQ(doc.back(), c.verdict);  // no "$E"
        EXPECT_EQ(values_after(doc, "$0  WS_NIR01.PFM", 0)[0], "00  波圧時 H.W.L 波の山が作用　");
        EXPECT_EQ(values_after(doc, "$0  WS_NIR01.PFM", 1)[0], "00  波圧時 H.W.L 波の谷が作用　");
    }
}

std::string y_file(int cases, int rows, int layers) {
    std::string s = std::to_string(cases) + "\r\n";
    char buf[128];
    for (int c = 0; c < cases; ++c)
        for (int r = 0; r < rows; ++r)
            for (int st = 0; st < 2; ++st) {
                s += std::string("H.W.L ") + (st == 0 ? "腐食前" : "腐食後") + "\r\n";
                std::snprintf(buf, sizeof buf, "0 0 %d 2.000000 0.000000\r\n", r);
                s += buf;
                // The required length tells case, row and state apart.
                std::snprintf(buf, sizeof buf, "%d 10.000000 %f 0.800000 3.000000 200000000.000000\r\n", layers,
                              100.0 * c + 10.0 * r + st);
                s += buf;
                for (int j = 0; j < layers; ++j) s += "0.500000 30000.000000 0.0026705000 0.31625300 0.15812700\r\n";
            }
    return s;
}

TEST(CynChapter, EmbedmentRecordsInTheWritersOrder) {
    // Per case and pile row the record before corrosion, then the one after;
    // 25 layer rows are taken as the file gives them.
    InFolder dir;
    dir.put("Y_NEIRE.SIK", y_file(2, 2, 25));
    YNeireTable yn;
    read_y_neire(2, 2, yn);
    ASSERT_EQ(yn.rec.size(), 2u);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            for (int s = 0; s < 2; ++s) {
                EXPECT_DOUBLE_EQ(yn.rec[c][s][r].head[1], 100.0 * c + 10.0 * r + s);
                EXPECT_EQ(yn.rec[c][s][r].layer.size(), 25u);
            }
    EXPECT_EQ(yn.rec[1][1][1].nm, "H.W.L 腐食後");
    EXPECT_DOUBLE_EQ(yn.rec[0][0][0].layer[24].beta, 0.316253);
}

TEST(CynChapter, AWallTheSoilNeverHoldsFailsItsEmbedment) {
    // The record of the second case after corrosion ends its length line
    // with " 1": its soil never reaches X = 3.0 over the embedded 20 m (30 -
    // 10), which the calculation gives as the length.
    InFolder dir;
    std::string file = y_file(2, 1, 1);
    const std::string line = "1 10.000000 101.000000 0.800000 3.000000 200000000.000000";
    file.replace(file.find(line), line.size(), "1 10.000000 20.000000 0.800000 3.000000 200000000.000000 1");
    dir.put("Y_NEIRE.SIK", file);
    YNeireTable yn;
    read_y_neire(1, 2, yn);
    EXPECT_FALSE(yn.rec[1][0][0].short_of_x);
    ASSERT_TRUE(yn.rec[1][1][0].short_of_x);
    Report rp = wall(2);
    for (int c = 0; c < 2; ++c)
        for (int s = 0; s < 2; ++s) yn.rec[c][s][0].head[1] = c == 1 && s == 1 ? 20.0 : 12.0;
    // The case page: the note after the total of the layer table.
    const Lines page = doc_of([&](FILE* fp) { put_cynl(rp, fp, 1, yn); });
    EXPECT_EQ(values_after(page, "$0  KU_NEI5.PFM", 0),
              (Lines{"00  全根入れ長 20.000 m でも Σβl = 0.158127 ≦ 3.00 のため、根入れ長が不足する"}));
    // The summary: the case marked, the wall too short although the printed
    // requirement is its own embedded length.
    make_pdt_nir_chn(rp, yn);
    const Lines doc = read_cp932_lines(dir.file("CW_10NIR.PDT"));
    EXPECT_EQ(values_after(doc, "$0  WS_NIR01.PFM", 1)[0], "00  波圧時 H.W.L 波の谷が作用　 ※");
    EXPECT_EQ(values_after(doc, "$0  WS_NIR02.PFM", 0),
              (Lines{"00  20.000", "01  20.000", "02  ≦ ", "03  OUT "}));
    EXPECT_EQ(values_after(doc, "$0  KU_NEI5.PFM", 0).size(), 1u);
}

TEST(CynChapter, EmbedmentRecordsMissingOrShort) {
    struct Case {
        const char* what;
        std::string file;  // empty: no file
        int n_case;
        const char8_t* message;
    };
    const Case cases[] = {
        {"no file", "", 1, u8"報告書作成用ファイル\\(Y_NEIRE.SIK\\)が見つかりません。"},
        {"fewer case blocks", y_file(1, 1, 1), 2, u8"Y_NEIRE.SIK\\)に荷重ケース 2 件分の記録がありません"},
        {"ends inside a record", y_file(1, 1, 2).substr(0, 60), 1, u8"Y_NEIRE.SIK"},
    };
    for (const Case& c : cases) {
        InFolder dir;
        if (!c.file.empty()) dir.put("Y_NEIRE.SIK", c.file);
        YNeireTable yn;
        EXPECT_EXIT(read_y_neire(1, c.n_case, yn), ::testing::ExitedWithCode(1), u8s(c.message)) << c.what;
    }
}

TEST(CynChapter, DocumentsNumberedFromTheCases) {
    // Two cases: the chapter 07, the cases 08 and 09, the summary 10.
    InFolder dir;
    dir.put("Y_NEIRE.SIK", y_file(2, 1, 1));
    Report rp = wall(2);
    make_pdt_cyn_chn(rp);
    EXPECT_EQ(report_test::pdt_names(dir.file("")),
              (std::vector<std::string>{"CW_07CYN.PDT", "CW_08HAN.PDT", "CW_09HAN.PDT", "CW_10NIR.PDT"}));
    const Lines c1 = read_cp932_lines(dir.file("CW_09HAN.PDT"));
    EXPECT_EQ(c1.front(), "矢板の検討 波圧時 H.W.L 波の谷");
    EXPECT_EQ(c1.back(), "$E");
    // The templates of the ground method are not written.
    for (const char* f : {"WS_KOKN2.PFM", "KOKNLN1.PFM", "Y_HENI21.PFM", "Y_HENI4.PFM", "KHKSKC1.PFM"})
        EXPECT_FALSE(tqr::test::exists(dir.file(f))) << f;
}

}  // namespace
