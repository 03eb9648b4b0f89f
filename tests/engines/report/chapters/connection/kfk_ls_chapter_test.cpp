// The limit-state connection chapter on pile-head load files written in the
// calculation engine's layout: the readers of the three files, the table
// family by file, the tables by runs of tide and side, the slots of every
// line, the design values and dimensions, and the document's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "kfk.h"
#include "kj_max.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;
using tqr::test::u8s;
using Lines = std::vector<std::string>;

// The lines of a file's bytes, line ends dropped.
Lines read_cp932_lines_of(const std::string& bytes) {
    Lines out;
    std::string line;
    for (char c : bytes) {
        if (c == '\n') {
            out.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

// One line as the engine writes it: four indexes, nine reals "%1.3f".
std::string kj(int tide, int side, int pile, int comp, std::vector<double> r) {
    r.resize(9, 0.0);
    char buf[256];
    std::snprintf(buf, sizeof buf, "%d %d %d %d %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f\r\n", tide,
                  side, pile, comp, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]);
    return buf;
}

// Both piles and all components of one tide and side; the loads tell the
// line: permanent 100 tide + 10 pile + comp, variable the same + 0.5.
std::string block(int tide, int side, double other = 0.0) {
    std::string s;
    for (int p = 0; p < 2; ++p) {
        for (int c = 0; c < 3; ++c) {
            const double v = 100.0 * tide + 10.0 * p + c;
            s += kj(tide, side, p, c, {v, 1.0, v + 0.5, 1.2, other, 1.0, 0.0, 1.0, v + 1.2 * (v + 0.5) + other});
        }
    }
    return s;
}

const std::string KJ_MAX =
    "1.000 2.000 3.000 -4.000 5.000 6.000 7.000 -8.000\r\n"
    "0 0 0 0 0 0 0 0\r\n"
    "11.000 12.000 13.000 -14.000 15.000 16.000 17.000 -18.000\r\n"
    "0 0 0 0 0 0 0 0\r\n";

// KJ_MAXP.DAT for the design values of a KJ_MAX.DAT: each nonzero value
// the two-term pattern 1.0 x value + 1.0 x 0 at H.H.W.L., seaward side;
// a zero value no pattern.
std::string origins_of(const std::string& max) {
    std::string out;
    const Lines l = read_cp932_lines_of(max);
    for (int e = 0; e < 2; ++e) {
        double v[8] = {};
        std::sscanf(l.at(2 * e).c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4],
                    &v[5], &v[6], &v[7]);
        for (int i = 0; i < 8; ++i) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "%d %d %d 0 0 %d %1.3f %1.3f 0.000 %1.3f 0 0 0 0 %1.3f\r\n", e, i / 4,
                          i % 4, v[i] == 0.0 ? 0 : 2, v[i], v[i] == 0.0 ? 0.0 : 1.0, v[i] == 0.0 ? 0.0 : 1.0, v[i]);
            out += buf;
        }
    }
    return out;
}

Report structure(int rows, int kozo = 0, int kei = 0) {
    Report rp;
    rp.head.pdt_title_txt = "LIMIT2";
    rp.sekkei_sw = 1;
    rp.kui_hon = rows;
    rp.kozo_sw = kozo;
    rp.kei_sw = kei;
    rp.n_case = 8;
    rp.n_jisin = 1;
    rp.gaibu.nini_nm = "M.S.L";
    if (kozo != 0) {
        rp.kozo.kui_nm[0] = "鋼管矢板";
    } else if (rows == 2) {
        rp.kozo.kui_nm[0] = "前杭";
        rp.kozo.kui_nm[1] = "後杭";
    } else {
        rp.kozo.kui_nm[0] = " 杭 ";
    }
    for (int r = 0; r < rows; ++r) {
        rp.kozo.kui_d[r] = 1.5;
        rp.kfk_jk.v[KJK_H][r] = 1.8, rp.kfk_jk.v[KJK_HT][r] = 1.7;
        rp.kfk_jk.v[KJK_P][r] = 0.005, rp.kfk_jk.v[KJK_PT][r] = 0.004, rp.kfk_jk.v[KJK_L][r] = 1.0;
    }
    return rp;
}

// The tides and cases of the run that wrote the two pattern files: a tide
// of the earthquake file is checked under wave and earthquake (switch 2),
// another tide of the wave file under wave only (1), the rest not at all
// (3); every trough pattern of the wave file stands for a trough case.
void cases_of(Report& rp, const std::string& a, const std::string& b) {
    for (int& sw : rp.gaibu.kento_sw0) sw = 3;
    rp.ha.clear();
    int tide = 0, side = 0, pile = 0, comp = 0;
    for (const auto& line : read_cp932_lines_of(a)) {
        if (std::sscanf(line.c_str(), "%d %d %d %d", &tide, &side, &pile, &comp) != 4) continue;
        rp.gaibu.kento_sw0[tide] = 1;
        if (side == 1 && pile == 0 && comp == 0) rp.ha.push_back(Ha{"", 0, 1, 2});
    }
    for (const auto& line : read_cp932_lines_of(b)) {
        if (std::sscanf(line.c_str(), "%d", &tide) == 1) rp.gaibu.kento_sw0[tide] = 2;
    }
}

struct LsRun {
    InFolder dir;
    Lines doc;
    void go(Report& rp, const std::string& a, const std::string& b, const std::string& max = KJ_MAX) {
        cases_of(rp, a, b);
        dir.put("KJ_MAXA.DAT", a);
        dir.put("KJ_MAXB.DAT", b);
        dir.put("KJ_MAX.DAT", max);
        dir.put("KJ_MAXP.DAT", origins_of(max));
        if (rp.kei_sw <= 1) make_pdt_kfk_ls(rp);
        else make_pdt_kfk_ls_ws(rp);
        doc = read_cp932_lines(dir.file("CW_19KFK.PDT"));
    }
    int count(const std::string& line) const { return static_cast<int>(std::count(doc.begin(), doc.end(), line)); }
    // The table pages of the load tables in order.
    Lines tables() const {
        Lines t;
        for (const auto& l : doc) {
            if (l == "$0  CW_CHK10.PFM" || l == "$0  CW_CHK11.PFM") t.push_back(l.substr(4));
        }
        return t;
    }
    // The values after the n-th placing of a page, up to the next page line.
    Lines after(const std::string& page, int nth = 0) const {
        int seen = 0;
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if (*it != page || seen++ != nth) continue;
            Lines v;
            for (++it; it != doc.end() && (*it)[0] != '$'; ++it) v.push_back(*it);
            return v;
        }
        return {};
    }
};

TEST(KfkLsChapter, DocumentOrderOfThePileStructures) {
    LsRun r;
    Report rp = structure(2);
    r.go(rp, block(0, 0) + block(1, 0), block(1, 0) + block(1, 1));
    const Lines head = {
        "杭とﾌｰﾁﾝｸﾞの結合計算", "   0   0   0   0   0   0        LIMIT2", "$M0 杭とフーチングの結合計算 (限界状態設計法)",
        "$1  BLANK00.PFM", "$0  CW_GKT00.PFM", "00  1) ", "$0  CW_GKT01.PFM", "00  2) ",
        "$0  CW_GKT02.PFM    CW_GKT00.PZK", "00  3) ", "$0  CW_GKT03.PFM", "00  4) ",
        "$M1 検討パターン毎の荷重と荷重係数の組み合わせ", "$1  BLANK00.PFM", "$0  BLANK00.PFM", "$0  CW_CHK10.PFM",
        "99  波圧作用時 H.H.W.L 波の山が作用する場合  ", "95  前杭", "96  後杭"};
    ASSERT_GE(r.doc.size(), head.size());
    EXPECT_EQ(Lines(r.doc.begin(), r.doc.begin() + head.size()), head);
    // The first line of KJ_MAXA: slots 00 to 08.
    const Lines v = r.after("$0  CW_CHK10.PFM");
    const Lines first = {"00       0.000", "01  1.00", "02       0.500", "03  1.20", "04       0.000",
                         "05  1.00",       "06       0.000", "07  1.00", "08       0.600"};
    ASSERT_GE(v.size(), 3 + 9u);
    EXPECT_EQ(Lines(v.begin() + 3, v.begin() + 12), first);
    // The rear pile's moment line fills slots 50 to 58: 12 + 1.2 x 12.5 = 27.
    EXPECT_EQ(v.back(), "58      27.000");
    EXPECT_EQ(r.after("$0  CW_CHK10.PFM", 1)[0], "99  波圧作用時 H.W.L 波の山が作用する場合  ");
    EXPECT_EQ(r.after("$0  CW_CHK10.PFM", 2)[0], "99  地震時 H.W.L 港外側から作用する場合");
    const auto at = [&](const std::string& l) { return std::find(r.doc.begin(), r.doc.end(), l) - r.doc.begin(); };
    EXPECT_LT(at("$M1 設計用値のまとめ"), at("$0                  GKT_ZU.PZK"));
    EXPECT_LT(at("$0                  GKT_ZU.PZK"), at("$0  GKT_SNP1.PFM"));
    EXPECT_LT(at("$0  GKT_SNP1.PFM"), at("$M1 各検討ケース毎の杭頭部の検討"));
    EXPECT_EQ(r.doc.back(), "$E");
}

// A design value whose pattern is none of its table's lines (each line is
// the pattern of largest magnitude of its component) gets a row of its own
// under the table, so that every check page's sum is a row of the table.
// The H.W.L. crest of a two-row structure, by hand:
//   front V line: the permanent state 300, its |300| above 300 - 1.2 x 200 = 60;
//     V+ = 300 (the line), V- = 300 + 1.20 x (-200) = 60 (no line: a row "V-")
//   rear V line: 400 + 1.20 x 300 = 760 = V+; V- = 400 alone, the permanent
//     state (no line: a row "V-" with the variable load 0 at the factor 0)
//   H and M: the lines' own sums, 10 + 1.2 x 20 = 34, 5 + 1.2 x 50 = 65.
TEST(KfkLsChapter, ADesignValueOfNoLineGetsARowUnderItsTable) {
    const std::string a = kj(1, 0, 0, 0, {300, 1, -200, 0, 0, 1, 0, 1, 300}) + kj(1, 0, 0, 1, {10, 1, 20, 1.2, 0, 1, 0, 1, 34}) +
                          kj(1, 0, 0, 2, {5, 1, 50, 1.2, 0, 1, 0, 1, 65}) + kj(1, 0, 1, 0, {400, 1, 300, 1.2, 0, 1, 0, 1, 760}) +
                          kj(1, 0, 1, 1, {-10, 1, -20, 1.2, 0, 1, 0, 1, -34}) + kj(1, 0, 1, 2, {-5, 1, -50, 1.2, 0, 1, 0, 1, -65});
    const std::string max = "300.000 34.000 65.000 60.000 760.000 -34.000 -65.000 400.000\r\n0 0 0 0 0 0 0 0\r\n"
                            "0 0 0 0 0 0 0 0\r\n0 0 0 0 0 0 0 0\r\n";
    // situation, row, value, tide, side, terms, four loads with factors, sum
    std::string p = "0 0 0 1 0 1 300 1 0 0 0 0 0 0 300.000\r\n0 0 1 1 0 2 10 1 20 1.2 0 0 0 0 34.000\r\n"
                    "0 0 2 1 0 2 5 1 50 1.2 0 0 0 0 65.000\r\n0 0 3 1 0 2 300 1 -200 1.2 0 0 0 0 60.000\r\n"
                    "0 1 0 1 0 2 400 1 300 1.2 0 0 0 0 760.000\r\n0 1 1 1 0 2 -10 1 -20 1.2 0 0 0 0 -34.000\r\n"
                    "0 1 2 1 0 2 -5 1 -50 1.2 0 0 0 0 -65.000\r\n0 1 3 1 0 1 400 1 0 0 0 0 0 0 400.000\r\n";
    for (int r = 0; r < 2; ++r)
        for (int v = 0; v < 4; ++v) p += "1 " + std::to_string(r) + " " + std::to_string(v) + " 0 0 0 0 0 0 0 0 0 0 0 0.000\r\n";
    LsRun r;
    Report rp = structure(2);
    rp.n_jisin = 0;
    cases_of(rp, a, "");
    r.dir.put("KJ_MAXA.DAT", a);
    r.dir.put("KJ_MAXB.DAT", "");
    r.dir.put("KJ_MAX.DAT", max);
    r.dir.put("KJ_MAXP.DAT", p);
    make_pdt_kfk_ls(rp);
    r.doc = read_cp932_lines(r.dir.file("CW_19KFK.PDT"));
    EXPECT_EQ(r.count("$0  CW_CHK12.PFM"), 2);
    EXPECT_EQ(r.after("$0  CW_CHK12.PFM", 0),
              (Lines{"97  前杭", "98  V-", "00     300.000", "01  1.00", "02    -200.000", "03  1.20", "04       0.000",
                     "05  0.00", "06       0.000", "07  0.00", "08      60.000"}));
    EXPECT_EQ(r.after("$0  CW_CHK12.PFM", 1),
              (Lines{"97  後杭", "98  V-", "00     400.000", "01  1.00", "02       0.000", "03  0.00", "04       0.000",
                     "05  0.00", "06       0.000", "07  0.00", "08     400.000"}));
    // Both notes under the tables: the factor 0 of the permanent state, and
    // what the rows V+ and V- are.
    EXPECT_EQ(r.count("00    ※ 変動荷重の係数 0.00 は永続状態 (永久荷重のみ)"), 1);
    EXPECT_EQ(r.count("00    ※ V+, V- : V の行と異なる組み合わせによる鉛直力の設計用値"), 1);
}

TEST(KfkLsChapter, OtherForcesSwitchTheWholeFileToTheTwoLineTable) {
    struct Case {
        double other;
        const char* page;
    };
    // |r5| or |r7| above 0.0001 counts; 0.0001 itself does not.
    for (const Case& c : {Case{0.0, "CW_CHK10.PFM"}, Case{0.0001, "CW_CHK10.PFM"}, Case{-0.0001, "CW_CHK10.PFM"},
                          Case{0.0002, "CW_CHK11.PFM"}, Case{-0.0002, "CW_CHK11.PFM"}}) {
        SCOPED_TRACE(c.other);
        LsRun r;
        Report rp = structure(2);
        // The other force (r7) in the last line of the second table only;
        // the earthquake file has none.
        char buf[64];
        std::snprintf(buf, sizeof buf, " %1.4f 1.000", c.other);
        std::string a = block(0, 0) + block(1, 0);
        a.resize(a.rfind("1 0 1 2 "));
        a += std::string("1 0 1 2 1.000 1.000 2.000 1.200 0.000 1.000") + buf + " 5.000\r\n";
        r.go(rp, a, block(1, 0) + block(1, 1));
        EXPECT_EQ(r.tables(), (Lines{c.page, c.page, "CW_CHK10.PFM", "CW_CHK10.PFM"}));
    }
}

TEST(KfkLsChapter, RunsOfEqualTideAndSideShareATable) {
    LsRun r;
    Report rp = structure(2);
    // H.H.W.L crest and trough, then the arbitrary tide's crest.
    r.go(rp, block(0, 0) + block(0, 1) + block(3, 0), "");
    EXPECT_EQ(r.tables().size(), 3u);
    EXPECT_EQ(r.after("$0  CW_CHK10.PFM", 1)[0], "99  波圧作用時 H.H.W.L 波の谷が作用する場合  ");
    EXPECT_EQ(r.after("$0  CW_CHK10.PFM", 1)[3], "00       0.000");
    EXPECT_EQ(r.after("$0  CW_CHK10.PFM", 2)[0], "99  波圧作用時 M.S.L 波の山が作用する場合  ");
    EXPECT_EQ(r.after("$0  CW_CHK10.PFM", 2)[3], "00     300.000");
}

TEST(KfkLsChapter, EmptyFilesGiveTheHeadingsOnly) {
    LsRun r;
    Report rp = structure(2);
    r.go(rp, "", "$ no patterns\r\n");
    EXPECT_TRUE(r.tables().empty());
    EXPECT_EQ(r.count("$M1 検討パターン毎の荷重と荷重係数の組み合わせ"), 1);
    EXPECT_EQ(r.count("$M1 設計用値のまとめ"), 1);
}

TEST(KfkLsChapter, DesignValuesOfBothSituationsAndWithoutEarthquake) {
    for (int quake : {1, 0}) {
        SCOPED_TRACE(quake);
        LsRun r;
        Report rp = structure(2);
        rp.n_jisin = quake;
        r.go(rp, block(0, 0) + block(1, 0), block(1, 0) + block(1, 1));
        EXPECT_EQ(r.after("$0  GKT_SYO1.PFM"), (Lines{"99  [波圧作用時]"}));
        // H, V+, V-, M of the row: values 2, 1, 4, 3 (and 6, 5, 8, 7) of line 1.
        EXPECT_EQ(r.after("$0  GKT_SYO2.PFM", 0),
                  (Lines{"00  前杭", "01       2.000", "02       1.000", "03      -4.000", "04       3.000"}));
        EXPECT_EQ(r.after("$0  GKT_SYO2.PFM", 1),
                  (Lines{"00  後杭", "01       6.000", "02       5.000", "03      -8.000", "04       7.000"}));
        EXPECT_EQ(r.count("$0  GKT_SYO1.PFM"), 1 + quake);
        if (quake) {
            EXPECT_EQ(r.after("$0  GKT_SYO2.PFM", 3)[3], "03     -18.000");
        }
        // The earthquake tables come from KJ_MAXB whatever the cases.
        EXPECT_EQ(r.tables().size(), 4u);
        EXPECT_EQ(r.after("$0  GKT_SNP2.PFM", 1),
                  (Lines{"00  後杭", "01      1500", "02      1000", "03      1800", "04  0.005000", "05      1700",
                         "06  0.004000"}));
    }
}

TEST(KfkLsChapter, OneRowFillsEveryLineAndNamesThePile) {
    struct Case {
        int kozo, kei;
        const char* label;
    };
    for (const Case& c : {Case{0, 0, "95  杭"}, Case{1, 3, "95  鋼管矢板"}}) {
        SCOPED_TRACE(c.label);
        LsRun r;
        Report rp = structure(1, c.kozo, c.kei);
        r.go(rp, block(0, 0), "");
        const Lines v = r.after("$0  CW_CHK10.PFM");
        ASSERT_EQ(v.size(), 2u + 6 * 9);
        EXPECT_EQ(v[1], c.label);
        EXPECT_EQ(v.back(), "58      27.000");
        EXPECT_EQ(r.count("$0  GKT_SYO2.PFM"), 2);  // one row, two situations
    }
}

TEST(KfkLsChapter, SheetPileMethodsHaveTwoMethodPages) {
    for (int kei : {2, 3, 4}) {
        LsRun r;
        Report rp = structure(1, 1, kei);
        r.go(rp, block(0, 0), "");
        EXPECT_EQ(r.count("$0  CW_GKT00.PFM"), 1);
        EXPECT_EQ(r.count("$0  CW_GKT01.PFM"), 1);
        EXPECT_EQ(r.count("$0  CW_GKT02.PFM    CW_GKT00.PZK"), 0) << kei;
        EXPECT_EQ(r.count("$0  CW_GKT03.PFM"), 0) << kei;
    }
}

// ---- the readers ---------------------------------------------------------------

// The wave patterns of a run that checks H.H.W.L and H.W.L under wave
// pressure, with `troughs` trough cases among them.
KjExpect wave_at_two_tides(int troughs = 0) {
    KjExpect e;
    e.tide[0] = e.tide[1] = true;
    e.second_sides = troughs;
    return e;
}

TEST(KjRead, CommentsAndShortLines) {
    InFolder dir;
    std::string b = block(1, 0);
    b.replace(b.find("1 0 0 1 "), b.find("\r\n", b.find("1 0 0 1 ")) - b.find("1 0 0 1 "), "1 0 0 1 5.5");
    dir.put("KJ_MAXA.DAT", "$ comment\r\n" + block(0, 0) + b + "$ end\r\n");
    const std::vector<KjLine> l = read_kj_lines("KJ_MAXA.DAT", wave_at_two_tides());
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[2].comp, 2);
    EXPECT_DOUBLE_EQ(l[2].r[8], 2.0 + 1.2 * 2.5);  // block(): v + 1.2 (v + 0.5) with v = 2
    EXPECT_EQ(l[7].tide, 1);
    EXPECT_EQ(l[7].comp, 1);
    EXPECT_DOUBLE_EQ(l[7].r[0], 5.5);
    EXPECT_DOUBLE_EQ(l[7].r[1], 0.0);  // missing values read 0
}

// The engine writes six lines per tide and side of the run, in order, and
// ends every line: anything else is a damaged file, and a table read from
// it would be missing or wrong in the report.
TEST(KjRead, LinesOtherThanTheRunsStopTheRun) {
    KjExpect quake;
    quake.tide[1] = true;
    quake.both_sides = true;
    std::string swapped = block(0, 0) + block(1, 0);
    swapped[swapped.find("0 0 1 0 ")] = '1';  // tide 1 in the first group's fourth line
    std::string cut = block(0, 0) + block(1, 0);
    cut.resize(cut.size() - 5);  // "... 247.000" cut to "247." inside its last number
    struct Case {
        const char* what;
        std::string file;
        KjExpect expect;
        const char8_t* message;
    };
    const Case cases[] = {
        {"empty", "", wave_at_two_tides(), u8"の行数 0 が計算の検討ケースの 12 行と合いません。"},
        {"one tide missing", block(0, 0), wave_at_two_tides(), u8"の行数 6 が計算の検討ケースの 12 行と合いません。"},
        {"a group short of a line", (block(0, 0) + block(1, 0)).substr(0, (block(0, 0) + block(1, 0)).rfind("1 0 1 2")),
         wave_at_two_tides(), u8"の行数 11 が計算の検討ケースの 12 行と合いません。"},
        {"a group written twice", block(0, 0) + block(0, 0), wave_at_two_tides(),
         u8"の 7 行目の潮位・作用方向・杭・成分の番号が計算の検討ケースの並びと合いません。"},
        {"groups out of order", block(1, 0) + block(0, 0), wave_at_two_tides(),
         u8"の 7 行目の潮位・作用方向・杭・成分の番号が計算の検討ケースの並びと合いません。"},
        {"a tide the run does not check", block(0, 0) + block(2, 0), wave_at_two_tides(),
         u8"の 7 行目の潮位・作用方向・杭・成分の番号が計算の検討ケースの並びと合いません。"},
        {"a line of another tide inside a group", swapped, wave_at_two_tides(),
         u8"の 4 行目の潮位・作用方向・杭・成分の番号が計算の検討ケースの並びと合いません。"},
        {"a trough without a trough case", block(0, 0) + block(0, 1), wave_at_two_tides(),
         u8"の 7 行目の潮位・作用方向・杭・成分の番号が計算の検討ケースの並びと合いません。"},
        {"two troughs for one trough case", block(0, 0) + block(0, 1) + block(1, 0) + block(1, 1),
         wave_at_two_tides(1), u8"の行数 24 が計算の検討ケースの 18 行と合いません。"},
        {"the crest missing at a tide with its trough", block(0, 0) + block(0, 1) + block(1, 1), wave_at_two_tides(1),
         u8"の潮位・作用方向の組が計算の検討ケースと合いません。"},
        {"one side of the earthquake", block(1, 0), quake, u8"の行数 6 が計算の検討ケースの 12 行と合いません。"},
        {"cut inside the last number", cut, wave_at_two_tides(),
         u8"が途中で終わっています。12 行目に行の終わりがありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InFolder dir;
        dir.put("KJ_MAXA.DAT", c.file);
        EXPECT_EXIT(read_kj_lines("KJ_MAXA.DAT", c.expect), ::testing::ExitedWithCode(1),
                    u8s(u8"報告書作成用ファイル\\(KJ_MAXA.DAT\\)") + u8s(c.message));
    }
    // A folder in the file's place.
    InFolder dir;
    std::filesystem::create_directory(dir.file("KJ_MAXA.DAT"));
    EXPECT_EXIT(read_kj_lines("KJ_MAXA.DAT", wave_at_two_tides()), ::testing::ExitedWithCode(1),
                u8s(u8"報告書作成用ファイル\\(KJ_MAXA.DAT\\)がファイルではなくフォルダです。"));
    // The same files as the run writes them are read.
    for (const auto& [file, expect] : {std::pair{block(0, 0) + block(1, 0), wave_at_two_tides()},
                                       std::pair{block(0, 0) + block(0, 1) + block(1, 0), wave_at_two_tides(1)},
                                       std::pair{block(0, 0) + block(1, 0) + block(1, 1), wave_at_two_tides(1)},
                                       std::pair{block(1, 0) + block(1, 1), quake}}) {
        dir.put("KJ_MAXB.DAT", file);
        EXPECT_EQ(read_kj_lines("KJ_MAXB.DAT", expect).size(), static_cast<size_t>(expect.lines()));
    }
}

TEST(KjRead, FortyEightLinesAreTheMost) {
    InFolder dir;
    std::string f;
    for (int t = 0; t < 4; ++t) f += block(t, 0) + block(t, 1);
    KjExpect all;
    for (bool& t : all.tide) t = true;
    all.second_sides = 4;
    dir.put("KJ_MAXA.DAT", f);
    EXPECT_EQ(read_kj_lines("KJ_MAXA.DAT", all).size(), 48u);
    dir.put("KJ_MAXB.DAT", f + kj(0, 0, 0, 0, {}));
    EXPECT_EXIT(read_kj_lines("KJ_MAXB.DAT", all), ::testing::ExitedWithCode(1),
                u8s(u8"報告書作成用ファイル\\(KJ_MAXB.DAT\\)の行数が 48 を超えています。"));
}

TEST(KjRead, MissingFileAndDamagedValuesStopTheRun) {
    {
        InFolder dir;
        EXPECT_EXIT(read_kj_lines("KJ_MAXA.DAT", wave_at_two_tides()), ::testing::ExitedWithCode(1),
                    u8s(u8"報告書作成用ファイル\\(KJ_MAXA.DAT\\)が見つかりません。"));
        EXPECT_EXIT(read_kj_max(), ::testing::ExitedWithCode(1),
                    u8s(u8"報告書作成用ファイル\\(KJ_MAX.DAT\\)が見つかりません。"));
    }
    struct Case {
        const char* file;
        const char8_t* message;
    };
    for (const Case& c : {Case{"0 0 0 0 1.0 x\r\n", u8"1 行目の 6 番目の値 \"x\" が正しくありません。"},
                          Case{"4 0 0 0\r\n", u8"1 行目の潮位番号 4 が範囲外です"},
                          Case{"0 2 0 0\r\n", u8"作用方向番号 2 が範囲外です"},
                          Case{"0 0 -1 0\r\n", u8"杭番号 -1 が範囲外です"},
                          Case{"0 0 0 3\r\n", u8"成分番号 3 が範囲外です"},
                          Case{"0 0 0 0 nan\r\n", u8"\"nan\" が正しくありません。"}}) {
        InFolder dir;
        dir.put("KJ_MAXA.DAT", c.file);
        EXPECT_EXIT(read_kj_lines("KJ_MAXA.DAT", wave_at_two_tides()), ::testing::ExitedWithCode(1), u8s(c.message))
            << c.file;
    }
    InFolder dir;
    dir.put("KJ_MAX.DAT", "1 2 3\r\n");
    EXPECT_EXIT(read_kj_max(), ::testing::ExitedWithCode(1), u8s(u8"途中で終わっています。"));
    // Four lines and no more; the fourth with its line end.
    dir.put("KJ_MAX.DAT", KJ_MAX + "0 0 0 0 0 0 0 0\r\n");
    EXPECT_EXIT(read_kj_max(), ::testing::ExitedWithCode(1),
                u8s(u8"報告書作成用ファイル\\(KJ_MAX.DAT\\)の 5 行目が 4 行目より後にあります。"));
    dir.put("KJ_MAX.DAT", KJ_MAX.substr(0, KJ_MAX.size() - 2));
    EXPECT_EXIT(read_kj_max(), ::testing::ExitedWithCode(1),
                u8s(u8"報告書作成用ファイル\\(KJ_MAX.DAT\\)が途中で終わっています。4 行目に行の終わりがありません。"));
}

TEST(KjRead, ChapterStopsWhenTheEarthquakeFileIsMissingWithoutEarthquake) {
    InFolder dir;
    dir.put("KJ_MAXA.DAT", block(0, 0));
    dir.put("KJ_MAX.DAT", KJ_MAX);
    dir.put("KJ_MAXP.DAT", origins_of(KJ_MAX));
    Report rp = structure(2);
    cases_of(rp, block(0, 0), "");
    rp.n_jisin = 0;
    EXPECT_EXIT(make_pdt_kfk_ls(rp), ::testing::ExitedWithCode(1),
                u8s(u8"報告書作成用ファイル\\(KJ_MAXB.DAT\\)が見つかりません。"));
}

// KJ_MAXP.DAT as the engine writes it for the design values of KJ_MAX:
// front V+ 1.000 = 1.20 x 0.500 + 1.00 x 0.400 at H.W.L., trough (hand:
// 0.600 + 0.400); the other values as origins_of() makes them.
std::string kj_origins() {
    std::string f = origins_of(KJ_MAX);
    const std::string first = "0 0 0 0 0 2 1.000 1.000 0.000 1.000 0 0 0 0 1.000\r\n";
    EXPECT_EQ(f.rfind(first, 0), 0u);
    return "0 0 0 1 1 2 0.500 1.200 0.400 1.000 0.000 0.000 0.000 0.000 1.000\r\n" + f.substr(first.size());
}

TEST(KjOriginRead, ThePatternOfEveryDesignValue) {
    InFolder dir;
    dir.put("KJ_MAX.DAT", KJ_MAX);
    dir.put("KJ_MAXP.DAT", kj_origins());
    const KjOrigins o = read_kj_origins(read_kj_max());
    const KjOrigin& v = o.o[0][0][KJV_V_PLUS];
    EXPECT_EQ(v.tide, 1);
    EXPECT_EQ(v.side, 1);
    EXPECT_EQ(v.terms, 2);
    EXPECT_DOUBLE_EQ(v.load[0], 0.5);
    EXPECT_DOUBLE_EQ(v.factor[0], 1.2);
    EXPECT_DOUBLE_EQ(v.load[1], 0.4);
    EXPECT_DOUBLE_EQ(v.value, 1.0);
    // Line 8: the rear V- of the wave situation, -8.
    EXPECT_DOUBLE_EQ(o.o[0][1][KJV_V_MINUS].value, -8.0);
    EXPECT_EQ(o.o[1][0][KJV_V_MINUS].terms, 2);
}

// The permanent state (the dead load with its factor alone) is one pattern
// more: 1.25 x 0.800 = 1.000.
TEST(KjOriginRead, ThePermanentStateIsAOneTermPattern) {
    InFolder dir;
    dir.put("KJ_MAX.DAT", KJ_MAX);
    const std::string f = kj_origins();
    dir.put("KJ_MAXP.DAT", "0 0 0 2 0 1 0.800 1.250 0 0 0 0 0 0 1.000\r\n" + f.substr(f.find("\r\n") + 2));
    const KjOrigin& v = read_kj_origins(read_kj_max()).o[0][0][KJV_V_PLUS];
    EXPECT_EQ(v.terms, KJ_PERMANENT_TERMS);
    EXPECT_EQ(v.tide, 2);
    EXPECT_DOUBLE_EQ(v.load[0], 0.8);
    EXPECT_DOUBLE_EQ(v.factor[0], 1.25);
}

// A pattern whose loads cancel is a pattern all the same: a design value
// of 0 may keep its terms (hand: 1.00 x 0.000 + 1.20 x (-0.000) = 0, as the
// engine prints a sum a rounding step below zero, "-0.000").
TEST(KjOriginRead, APatternThatSumsToZeroKeepsItsTerms) {
    const std::string zero_max = "1.000 0.000 3.000 -4.000 5.000 6.000 7.000 -8.000\r\n" + KJ_MAX.substr(KJ_MAX.find("\r\n") + 2);
    InFolder dir;
    dir.put("KJ_MAX.DAT", zero_max);
    std::string f = origins_of(zero_max);
    const size_t second = f.find("\r\n") + 2;
    f = f.substr(0, second) + "0 0 1 2 0 2 0.000000 1.000000 -0.000000 1.200000 0 0 0 0 -0.000\r\n" +
        f.substr(f.find("\r\n", second) + 2);
    dir.put("KJ_MAXP.DAT", f);
    const KjOrigin& h = read_kj_origins(read_kj_max()).o[0][0][1];
    EXPECT_EQ(h.terms, 2);
    EXPECT_EQ(h.value, 0.0);
}

// A pattern file that does not belong to the design values, or whose
// terms do not give their sum, would print a sum that is not the force
// the check used.
TEST(KjOriginRead, APatternThatIsNotTheDesignValueStopsTheRun) {
    const std::string good = kj_origins();
    const std::string first = good.substr(0, good.find("\r\n") + 2);
    const std::string rest = good.substr(first.size());
    const auto with_first = [&](const std::string& line) { return line + "\r\n" + rest; };
    struct Case {
        const char* what;
        std::string file;
        const char8_t* message;
    };
    const Case cases[] = {
        {"a line out of its place", rest + first, u8"1 行目の状態・杭・設計用値の番号が設計用値の並びと合いません。"},
        {"a tide beyond the four", with_first("0 0 0 4 1 2 0.500 1.200 0.400 1.000 0 0 0 0 1.000"),
         u8"1 行目の潮位番号 4 が範囲外です"},
        // 1e9 x 0.000 adds nothing to the sum, yet would print as a factor.
        {"a factor no design has", with_first("0 0 0 1 1 2 0.500 1.200 0.000 1000000000 0.400 1.000 0 0 1.000"),
         u8"1 行目の荷重係数が範囲外です（0 以上 10 以下）。"},
        // The permanent state has the dead load alone.
        {"a permanent state with a wave load", with_first("0 0 0 1 1 1 0.500 1.200 0.400 1.000 0 0 0 0 1.000"),
         u8"1 行目に項数より後の荷重があります。"},
        // hand: 1.20 x 0.500 + 1.00 x 0.500 = 1.100, not 1.000
        {"terms that do not give the sum", with_first("0 0 0 1 1 2 0.500 1.200 0.500 1.000 0 0 0 0 1.000"),
         u8"1 行目の荷重と荷重係数の和が設計用値になりません。"},
        {"a sum that is not the design value", with_first("0 0 0 1 1 2 0.500 1.200 0.500 1.000 0 0 0 0 1.100"),
         u8"1 行目の値が KJ_MAX.DAT の設計用値と合いません。"},
        {"a load beyond the pattern's terms", with_first("0 0 0 1 1 2 0.500 1.200 0.400 1.000 1.0 1.0 0 0 1.000"),
         u8"1 行目に項数より後の荷重があります。"},
        {"no pattern for a value that is not 0", with_first("0 0 0 1 1 0 0 0 0 0 0 0 0 0 1.000"),
         u8"1 行目の項数と設計用値が合いません。"},
        {"a value missing", with_first("0 0 0 1 1 2 0.500 1.200 0.400 1.000 0 0 0 0"), u8"1 行目の 15 番目の値"},
        {"a value too many", with_first("0 0 0 1 1 2 0.500 1.200 0.400 1.000 0 0 0 0 1.000 7"),
         u8"1 行目に 15 個より多くの値があります。"},
        {"a line missing", first + rest.substr(0, rest.rfind("1 1 3 ")), u8"が途中で終わっています。"},
        {"a line too many", good + "1 1 3 0 0 0 0 0 0 0 0 0 0 0 0\r\n", u8"の 17 行目が 16 行目より後にあります。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InFolder dir;
        dir.put("KJ_MAX.DAT", KJ_MAX);
        dir.put("KJ_MAXP.DAT", c.file);
        EXPECT_EXIT(read_kj_origins(read_kj_max()), ::testing::ExitedWithCode(1),
                    u8s(u8"報告書作成用ファイル\\(KJ_MAXP.DAT\\)(の )?") + u8s(c.message));
    }
    InFolder dir;
    dir.put("KJ_MAX.DAT", KJ_MAX);
    EXPECT_EXIT(read_kj_origins(read_kj_max()), ::testing::ExitedWithCode(1),
                u8s(u8"報告書作成用ファイル\\(KJ_MAXP.DAT\\)が見つかりません。"));
}

}  // namespace
