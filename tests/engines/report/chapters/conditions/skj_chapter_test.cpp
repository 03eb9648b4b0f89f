// The design-conditions chapter on hand-filled report records: the document,
// the eight text pages byte for byte (CP932), and the grade names and
// service life it leaves for the later chapters. Expected lines are
// transcribed from the page layouts ([n] blanks, labels padded to byte 60).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;

std::string sp(int n) { return std::string(n, ' '); }
const std::string N = " N/mm$U2$Z";

// A two-row curtain-type structure with a mound, the earthquake pair and
// the seismic coefficient from its factors.
Report curtain_two_rows() {
    Report rp;
    rp.head.pdt_title_txt = "SAMPLE";
    rp.kozo_sw = 0;
    rp.hkui_sw = 0;
    rp.kui_hon = 2;
    rp.n_jisin = 1;
    set_kou_nm(rp);
    SikGaibu& g = rp.gaibu;
    g.jbu_ten = 6.0, g.jbu_kmen = 3.0, g.cw_kabu = -5.0, g.mound = -10.0, g.jiban = -12.0;
    g.choi_el[0] = 2.8, g.choi_el[1] = 1.8, g.choi_el[2] = 0.0, g.choi_el[3] = 0.9;
    g.kento_sw0[0] = 1, g.kento_sw0[1] = 2, g.kento_sw0[2] = 1, g.kento_sw0[3] = 3;
    g.nini_nm = "M.S.L.";
    g.kh_sw = 1, g.kh_chiiki = 0.13, g.kh_jiban = 1.3, g.kh_juyo = 1.11, g.kh = 0.19;
    g.fck_jbu = 24.0, g.fck_cw = 30.0;
    g.kui_type[0] = 2, g.kui_type2[0] = 2, g.kui_type[1] = 2, g.kui_type2[1] = 2;
    g.taiyo_y = 50, g.boshoku_rt = 0.9, g.boshoku_y = 30;
    rp.kozo.kui_kind_nm = "鋼管杭";
    rp.kozo.cw_umu = 0;
    rp.kozo.kui_t2[0] = rp.kozo.kui_t2[1] = 12.0;
    rp.fsk.assign(1, Fsk{});
    return rp;
}

// A free-standing wall of one row, without earthquake and mound.
Report free_standing_one_row() {
    Report rp = curtain_two_rows();
    rp.kozo_sw = 1;
    rp.kui_hon = 1;
    rp.n_jisin = 0;
    set_kou_nm(rp);
    rp.kozo.kui_kind_nm = "鋼管矢板";
    rp.gaibu.mound = rp.gaibu.jiban;
    rp.gaibu.kui_type[0] = 1, rp.gaibu.kui_type2[0] = 1;
    return rp;
}

struct Written {
    InFolder dir;
    std::vector<std::string> page(const char* name) const { return read_cp932_lines(dir.file(name)); }
};

TEST(SkjChapter, DocumentPlacesThePagesAndTheFigure) {
    for (int quake : {1, 0}) {
        SCOPED_TRACE(quake);
        Written w;
        Report rp = curtain_two_rows();
        rp.n_jisin = quake;
        rp.head.pdt_ymd[0] = 2024, rp.head.pdt_ymd[1] = 5, rp.head.pdt_ymd[2] = 7;
        make_pdt_skj(rp);
        std::vector<std::string> expected = {"入力条件",
                                             "2024   5   7   0   0   0        SAMPLE",
                                             "$M0 設計条件",
                                             "$1  BLANK00.PFM",
                                             "$M1 形状寸法",
                                             "$0  CW_SKJ00.PFM",
                                             "$M1 潮位",
                                             "$0  CW_SKJ01.PFM"};
        if (quake) {
            expected.push_back("$M1 設計震度");
            expected.push_back("$0  CW_SKJ02.PFM");
        }
        for (const char* l : {"$M1 許容応力度", "$0  CW_SKJ03.PFM", "$M1 腐食速度", "$0  CW_SKJ04.PFM", "$M1 耐用年数",
                              "$0  CW_SKJ05.PFM", "$M1 電気防食率", "$0  CW_SKJ06.PFM", "$M1 電気防食有効年数",
                              "$0  CW_SKJ07.PFM", "$N1 検討条件図"})
            expected.push_back(l);
        expected.push_back("$1" + sp(18) + "ZM_KNT.PZK");
        expected.push_back("$E");
        EXPECT_EQ(w.page("CW_00SKJ.PDT"), expected);
        // The seismic page is written even when the document does not place it.
        EXPECT_TRUE(tqr::test::exists(w.dir.file("CW_SKJ02.PFM")));
    }
}

TEST(SkjChapter, DimensionsByStructureTypeAndMound) {
    const std::string ten = sp(3) + "天端高" + sp(51) + " +6.000 m";
    const std::string kmen = sp(3) + "上部工下端高" + sp(45) + " +3.000 m";
    const std::string kabu = sp(3) + "カーテン版下端高" + sp(41) + " -5.000 m";
    const std::string mound = sp(3) + "マウンド天端高" + sp(43) + "-10.000 m";
    const std::string jiban = sp(3) + "地盤高" + sp(51) + "-12.000 m";
    for (const std::string* l : {&ten, &kmen, &kabu, &jiban}) EXPECT_EQ(l->size(), 60u + 9u);
    const struct {
        const char* what;
        int kozo;
        double mound;
        std::vector<std::string> lines;
    } cases[] = {
        {"curtain type with mound", 0, -10.0, {"CW_SKJ00.PFM", "12", "", ten, "", kmen, "", kabu, "", mound, "", jiban, "", ""}},
        // Within 0.00001 of the ground the mound is not listed.
        {"curtain type, mound at the ground", 0, -12.000009, {"CW_SKJ00.PFM", "10", "", ten, "", kmen, "", kabu, "", jiban, "", ""}},
        {"free-standing with mound", 1, -10.0, {"CW_SKJ00.PFM", "10", "", ten, "", kmen, "", mound, "", jiban, "", ""}},
        {"free-standing without mound", 1, -12.0, {"CW_SKJ00.PFM", "8", "", ten, "", kmen, "", jiban, "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Written w;
        Report rp = curtain_two_rows();
        rp.kozo_sw = c.kozo;
        rp.gaibu.mound = c.mound;
        make_pdt_skj(rp);
        EXPECT_EQ(w.page("CW_SKJ00.PFM"), c.lines);
    }
}

TEST(SkjChapter, TidesListedUnlessNotStudied) {
    Written w;
    Report rp = curtain_two_rows();
    // H.W.L. not studied (3), the arbitrary tide shown only (4).
    rp.gaibu.kento_sw0[1] = 3;
    rp.gaibu.kento_sw0[3] = 4;
    make_pdt_skj(rp);
    const std::vector<std::string> expected = {
        "CW_SKJ01.PFM", "8",
        "", sp(3) + "H.H.W.L." + sp(49) + " +2.800 m",
        "", sp(3) + "L.W.L." + sp(51) + " +0.000 m",
        "", sp(3) + "M.S.L.  " + sp(49) + " +0.900 m",
        "", ""};
    EXPECT_EQ(w.page("CW_SKJ01.PFM"), expected);
}

TEST(SkjChapter, SeismicCoefficientFromItsFactorsOrGiven) {
    {
        Written w;
        Report rp = curtain_two_rows();
        make_pdt_skj(rp);
        // Hand calculation: 0.13 x 1.30 x 1.11 = 0.18759, cut (not rounded)
        // to 0.187; the coefficient follows as the calculation read it.
        const std::vector<std::string> expected = {
            "CW_SKJ02.PFM", "7", "",
            sp(47) + "地域別震度" + sp(4) + " 0.13",
            sp(45) + "地盤種別震度" + sp(4) + " 1.30",
            sp(47) + "重要度係数" + sp(4) + " 1.11",
            sp(31) + " 0.13 x 1.30 x 1.11 = 0.187" + sp(2) + "= 0.19",
            "", ""};
        EXPECT_EQ(w.page("CW_SKJ02.PFM"), expected);
    }
    {
        Written w;
        Report rp = curtain_two_rows();
        rp.gaibu.kh_sw = 0;
        rp.gaibu.kh = 0.15;
        make_pdt_skj(rp);
        EXPECT_EQ(w.page("CW_SKJ02.PFM"), (std::vector<std::string>{"CW_SKJ02.PFM", "3", sp(61) + " 0.15", "", ""}));
    }
}

TEST(SkjChapter, AllowableStressesWithEarthquakeAndJoints) {
    Written w;
    Report rp = curtain_two_rows();
    // Front row: 400 class above the joint, 490 below; rear row one class.
    rp.gaibu.kui_type[0] = 1;
    rp.gaibu.kui_type2[0] = 2;
    make_pdt_skj(rp);
    // Hand calculation: 24 / 3 + 1 = 9.0 and x 1.5 = 13.5; 30 / 3 + 1 = 11.0
    // and 16.5; steel 140 / 210 (400 class), 185 / 277.5 (490 class).
    const std::vector<std::string> expected = {
        "CW_SKJ03.PFM", "8",
        sp(52) + "波圧時" + sp(8) + "地震時",
        sp(3) + "上部工コンクリート" + sp(27) + "  9.0" + N + sp(3) + " 13.5" + N,
        sp(3) + "カーテンウォールコンクリート" + sp(17) + " 11.0" + N + sp(3) + " 16.5" + N,
        sp(3) + "鋼管杭" + sp(3) + "前杭 (SKK400)" + sp(23) + "140.0" + N + sp(3) + "210.0" + N,
        sp(17) + "(SKK490)" + sp(23) + "185.0" + N + sp(3) + "277.5" + N,
        sp(12) + "後杭 (SKK490)" + sp(23) + "185.0" + N + sp(3) + "277.5" + N,
        "", ""};
    EXPECT_EQ(w.page("CW_SKJ03.PFM"), expected);
}

// The page prints the concrete allowables the curtain-plate check uses: the
// concrete standard's table sigma_ca 7, 9, 11, 14 N/mm2 at f'ck 18, 24, 30,
// 40, linear between and constant above 40 (hand values; a straight
// f'ck / 3 + 1 would print 12.7 at 35 and 14.3 at 40, above the table).
TEST(SkjChapter, ConcreteAllowablesFollowTheStandardsTable) {
    const struct {
        double fck;
        const char* wave;
        const char* quake;
    } cases[] = {
        {18.0, "  7.0", " 10.5"}, {21.0, "  8.0", " 12.0"}, {35.0, " 12.5", " 18.8"},
        {40.0, " 14.0", " 21.0"}, {50.0, " 14.0", " 21.0"},
    };
    for (const auto& c : cases) {
        Written w;
        Report rp = curtain_two_rows();
        rp.gaibu.fck_jbu = c.fck;
        make_pdt_skj(rp);
        const std::vector<std::string> lines = w.page("CW_SKJ03.PFM");
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[3], sp(3) + "上部工コンクリート" + sp(27) + c.wave + N + sp(3) + c.quake + N) << c.fck;
    }
}

TEST(SkjChapter, AllowableStressesWaveOnlyOneColumn) {
    Written w;
    Report rp = curtain_two_rows();
    rp.n_jisin = 0;
    rp.kui_hon = 1;
    make_pdt_skj(rp);
    // The count reckons with two rows and the curtain wall: 6 + 1.
    const std::vector<std::string> expected = {
        "CW_SKJ03.PFM", "7",
        sp(66) + "波圧時",
        sp(3) + "上部工コンクリート" + sp(41) + "    9" + N,
        sp(3) + "カーテンウォールコンクリート" + sp(31) + "   11" + N,
        sp(3) + "鋼管杭" + sp(8) + "(SKK490)" + sp(37) + "185.0" + N,
        "", ""};
    EXPECT_EQ(w.page("CW_SKJ03.PFM"), expected);
}

TEST(SkjChapter, FreeStandingOneRow) {
    Written w;
    Report rp = free_standing_one_row();
    make_pdt_skj(rp);
    const std::vector<std::string> expected = {
        "CW_SKJ03.PFM", "6",
        sp(66) + "波圧時",
        sp(3) + "上部工コンクリート" + sp(41) + "    9" + N,
        sp(3) + "鋼管矢板" + sp(6) + "(SKY400)" + sp(37) + "140.0" + N,
        "", ""};
    EXPECT_EQ(w.page("CW_SKJ03.PFM"), expected);
    EXPECT_EQ(w.page("CW_SKJ04.PFM"),
              (std::vector<std::string>{"CW_SKJ04.PFM", "5", "", sp(3) + "鋼管矢板", ""}));
}

// Longer or shorter kind and grade names than the steel pipe's keep the
// values under the concrete lines' (byte 48 with the earthquake, 62 without):
// "H形鋼杭" is 7 bytes against "鋼管杭"'s 6 and "SHK490M" 7 against 6, so
// the front row's label is 27 bytes and takes 21 blanks instead of 23.
TEST(SkjChapter, PileValuesStayInTheConcreteColumnsForEveryName) {
    {
        Written w;
        Report rp = curtain_two_rows();
        rp.hkui_sw = 1;
        set_kou_nm(rp);
        rp.kozo.kui_kind_nm = "H形鋼杭";
        rp.gaibu.kui_type[0] = 1;  // 400 class above the joint, 490 below
        make_pdt_skj(rp);
        const auto lines = w.page("CW_SKJ03.PFM");
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_EQ(lines[5], sp(3) + "H形鋼杭" + sp(3) + "前杭 (SHK400M)" + sp(21) + "140.0" + N + sp(3) + "210.0" + N);
        EXPECT_EQ(lines[6], sp(17) + "(SHK490M)" + sp(22) + "185.0" + N + sp(3) + "277.5" + N);
        EXPECT_EQ(lines[7], sp(12) + "後杭 (SHK490M)" + sp(22) + "185.0" + N + sp(3) + "277.5" + N);
    }
    const struct {
        const char* what;
        int hkui, hko, rows, quake;
        const char* kind;
    } cases[] = {
        {"H-section, maker's names", 1, 0, 2, 1, "H形鋼杭"},
        {"H-section, SS names", 1, 1, 2, 1, "H形鋼杭"},
        {"H-section, one row, wave only", 1, 0, 1, 0, "H形鋼杭"},
        {"H-section, SS names, one row", 1, 1, 1, 1, "H形鋼杭"},
        {"steel pipe, two rows", 0, 0, 2, 1, "鋼管杭"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Written w;
        Report rp = curtain_two_rows();
        rp.hkui_sw = c.hkui, rp.hko_sw = c.hko, rp.kui_hon = c.rows, rp.n_jisin = c.quake;
        set_kou_nm(rp);
        rp.kozo.kui_kind_nm = c.kind;
        rp.gaibu.kui_type[0] = 1;
        make_pdt_skj(rp);
        const auto lines = w.page("CW_SKJ03.PFM");
        ASSERT_GE(lines.size(), 6u);
        // The superstructure line's value ends where every pile value ends.
        const size_t end = lines[3].find(N);
        ASSERT_NE(end, std::string::npos);
        for (size_t i = 5; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            SCOPED_TRACE(i);
            EXPECT_EQ(lines[i].find(N), end);
        }
    }
}

TEST(SkjChapter, JointLineOnlyForARowWithAJointWhoseGradeChanges) {
    const struct {
        const char* what;
        int type, type2;
        double t2;
        bool line;
        int count;
    } cases[] = {
        {"joint, grades differ", 1, 2, 12.0, true, 7},
        {"joint, same grade", 2, 2, 12.0, false, 6},
        // The engine writes 0 as the lower class of a pile without joint.
        {"no joint", 1, 0, 0.0, false, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Written w;
        Report rp = free_standing_one_row();
        rp.gaibu.kui_type[0] = c.type;
        rp.gaibu.kui_type2[0] = c.type2;
        rp.kozo.kui_t2[0] = c.t2;
        make_pdt_skj(rp);
        const auto lines = w.page("CW_SKJ03.PFM");
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], std::to_string(c.count));
        bool found = false;
        for (const auto& l : lines) found = found || l.rfind(sp(17) + "(", 0) == 0;
        EXPECT_EQ(found, c.line);
        if (c.line) {
            EXPECT_EQ(lines[5], sp(17) + "(SKY490)" + sp(37) + "185.0" + N);
        }
    }
}

TEST(SkjChapter, CorrosionRangesPerRow) {
    Written w;
    Report rp = curtain_two_rows();
    Fsk& f = rp.fsk[0];
    f.n[0] = 2;
    f.lv1[0][0] = 3.0, f.lv2[0][0] = -1.0, f.rate[0][0] = 0.2, f.zsw[0][0] = 0;
    f.lv1[0][1] = -1.0, f.lv2[0][1] = -12.0, f.rate[0][1] = 0.1, f.zsw[0][1] = 1;
    f.n[1] = 1;
    f.lv1[1][0] = -12.0, f.lv2[1][0] = -30.5, f.rate[1][0] = 0.03, f.zsw[1][0] = 0;
    make_pdt_skj(rp);
    const std::string t = "～";
    // The splash zone (its top +3.0 above the H.W.L. +1.8) at 0.2 mm/year,
    // below the port standard's 0.3: four note lines under it; 0.2 x 50
    // years = 0.3 x 33.3 years, so the rate counts a protection for the other
    // 50 - 33.3 = 16.7 years and the note says so.
    const std::vector<std::string> expected = {
        "CW_SKJ04.PFM", "12", "",
        sp(3) + "前" + sp(2) + "杭",
        sp(29) + "防食なし" + sp(4) + " +3.000 " + t + "  -1.000" + sp(3) + "0.200 mm/年",
        sp(29) + "※ 港湾基準の無防食の標準値を下回る",
        sp(32) + "標準値 0.300 mm/年 (H.W.L.以上)",
        sp(32) + "0.200 × 50 年 = 0.300 × 33.3 年",
        sp(32) + "→ 16.7 年の防食を見込んだ速度",
        sp(29) + "電気防食" + sp(4) + " -1.000 " + t + " -12.000" + sp(3) + "0.100 mm/年",
        "",
        sp(3) + "後" + sp(2) + "杭",
        sp(29) + "防食なし" + sp(4) + "-12.000 " + t + " -30.500" + sp(3) + "0.030 mm/年",
        ""};
    EXPECT_EQ(w.page("CW_SKJ04.PFM"), expected);
    // "～" is CP932 FULLWIDTH TILDE.
    EXPECT_EQ(t, "\x81\x60");
}

// The level of the port standard's table a zone is referred to is that of
// its top (H.W.L. +1.8, L.W.L. 0.0, sea bed -12.0 as in the sample); only
// an unprotected zone below the least rate of its level is noted, and the
// summary gets one note per such zone, the rate against that least rate.
TEST(SkjChapter, CorrosionBelowThePortStandardNotedUnderItsZone) {
    const struct {
        const char* what;
        double top, rate;
        int prot;
        const char* standard;  // the note's second line, none when not noted
    } cases[] = {
        {"splash zone bare, 0.000", 3.0, 0.0, 0, "標準値 0.300 mm/年 (H.W.L.以上)"},
        {"splash zone at the standard", 3.0, 0.3, 0, nullptr},
        {"top on the H.W.L.: tidal zone, 0.1 at its least", 1.8, 0.1, 0, nullptr},
        {"tidal zone below its least", 1.8, 0.099, 0, "標準値 0.100～0.300 mm/年 (H.W.L.～L.W.L.-1m)"},
        {"top on L.W.L. - 1 m: sea water", -1.0, 0.05, 0, "標準値 0.100～0.200 mm/年 (L.W.L.-1m～海底)"},
        {"cathodic protection: its rate is not the bare one noted", -1.0, 0.05, 1, nullptr},
        {"sea-bed mud at 0.03", -12.0, 0.03, 0, nullptr},
        {"sea-bed mud below 0.03", -12.0, 0.02, 0, "標準値 0.030 mm/年 (海底泥層中)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Written w;
        Report rp = curtain_two_rows();
        Fsk& f = rp.fsk[0];
        f.n[0] = 1;
        f.lv1[0][0] = c.top, f.lv2[0][0] = -30.0, f.rate[0][0] = c.rate, f.zsw[0][0] = c.prot;
        f.n[1] = 0;
        make_pdt_skj(rp);
        const auto lines = w.page("CW_SKJ04.PFM");
        ASSERT_GE(lines.size(), 5u);
        if (c.standard == nullptr) {
            EXPECT_EQ(lines.size(), 8u);
            EXPECT_TRUE(rp.checks.notes.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_EQ(lines[1], "10");
        EXPECT_EQ(lines[5], sp(29) + "※ 港湾基準の無防食の標準値を下回る");
        EXPECT_EQ(lines[6], sp(32) + c.standard);
        ASSERT_EQ(rp.checks.notes.size(), 1u);
        const CheckNote& n = rp.checks.notes[0];
        EXPECT_EQ(lines[8].rfind(sp(32) + "→ ", 0), 0u) << lines[8];
        EXPECT_EQ(n.topic, "※ 無防食の標準値を下回る腐食速度 : 防食を見込んだ値 (判定に含めない)");
        EXPECT_DOUBLE_EQ(n.value, c.rate);
        EXPECT_EQ(n.doc, "CW_00SKJ");
    }
}

// The loss typed over the service life in years of the standard's rate: a
// 30-year coating of a 50-year life leaves 20 years, typed as 0.3 x 20 /
// 50 = 0.12 mm/year (hand: 0.12 x 50 = 6 mm = 0.3 x 20; 50 - 20 = 30 years
// of protection taken in).
TEST(SkjChapter, CorrosionNoteGivesTheYearsOfTheStandardRate) {
    Written w;
    Report rp = curtain_two_rows();
    Fsk& f = rp.fsk[0];
    f.n[0] = 1;
    f.lv1[0][0] = 3.0, f.lv2[0][0] = -1.0, f.rate[0][0] = 0.12, f.zsw[0][0] = 0;
    f.n[1] = 0;
    make_pdt_skj(rp);
    const auto lines = w.page("CW_SKJ04.PFM");
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[7], sp(32) + "0.120 × 50 年 = 0.300 × 20.0 年");
    // The other 30 years are the coating's: the rate counts it, and says so.
    EXPECT_EQ(lines[8], sp(32) + "→ 30.0 年の防食を見込んだ速度");
    ASSERT_EQ(rp.checks.notes.size(), 1u);
    EXPECT_EQ(rp.checks.notes[0].subject, "前杭 +3.000～-1.000 腐食速度 (mm/年)");
    EXPECT_DOUBLE_EQ(rp.checks.notes[0].limit, 0.3);
}

TEST(SkjChapter, ServiceLifeAndProtection) {
    Written w;
    Report rp = curtain_two_rows();
    make_pdt_skj(rp);
    EXPECT_EQ(w.page("CW_SKJ05.PFM"), (std::vector<std::string>{"CW_SKJ05.PFM", "1", sp(64) + "50 年"}));
    EXPECT_EQ(w.page("CW_SKJ06.PFM"), (std::vector<std::string>{"CW_SKJ06.PFM", "1", sp(64) + "0.90" + sp(3)}));
    EXPECT_EQ(w.page("CW_SKJ07.PFM"), (std::vector<std::string>{"CW_SKJ07.PFM", "1", sp(64) + "30 年"}));
    EXPECT_DOUBLE_EQ(rp.taiyo_nensu, 50.0);
}

TEST(SkjChapter, GradeNamesOfBothRowsForEveryNameSet) {
    const struct {
        int kozo, hkui, hko;
        const char *n400, *n490;
    } cases[] = {
        {1, 0, 0, "SKY400", "SKY490"},
        {0, 0, 0, "SKK400", "SKK490"},
        {0, 1, 0, "SHK400M", "SHK490M"},
        {0, 1, 1, "SS400", "SS490"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n400);
        Written w;
        Report rp = curtain_two_rows();
        rp.kozo_sw = c.kozo, rp.hkui_sw = c.hkui, rp.hko_sw = c.hko;
        rp.kui_hon = 1;  // both rows are set whatever the row count
        set_kou_nm(rp);
        rp.gaibu.kui_type[0] = 1;
        rp.gaibu.kui_type[1] = 2;
        make_pdt_skj(rp);
        EXPECT_EQ(rp.kui_kou_nm[0], c.n400);
        EXPECT_EQ(rp.kui_kou_nm[1], c.n490);
    }
}

TEST(SkjChapter, NoRowsAndNoCorrosionRecordWriteTheChapter) {
    Written w;
    Report rp;
    rp.kui_hon = 0;
    make_pdt_skj(rp);
    for (const char* n : {"CW_00SKJ.PDT", "CW_SKJ00.PFM", "CW_SKJ03.PFM", "CW_SKJ04.PFM", "CW_SKJ07.PFM"})
        EXPECT_TRUE(tqr::test::exists(w.dir.file(n))) << n;
    EXPECT_EQ(w.page("CW_SKJ04.PFM"), (std::vector<std::string>{"CW_SKJ04.PFM", "5", ""}));
}

TEST(SkjChapter, AFailedCreateStopsWithTheFilesName) {
    InFolder dir;
    // A folder in the way of the page: the create fails.
    ASSERT_EQ(::mkdir(dir.file("CW_SKJ03.PFM").c_str(), 0755), 0);
    Report rp = curtain_two_rows();
    EXPECT_EXIT(make_pdt_skj(rp), ::testing::ExitedWithCode(1), "CW_SKJ03\\.PFM");
}

}  // namespace
