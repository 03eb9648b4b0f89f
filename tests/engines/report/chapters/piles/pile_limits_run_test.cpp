// Whole runs of samples with one or two fields changed, as a new user would
// try them: what the standards ask of a pile section and its arrangement
// besides the stress checks reaches the pages, the check list and the
// result summary, each verdict agreeing with the ratio printed beside it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/chapter_harness.h"
#include "test_support.h"

namespace {

using report_test::SampleRun;
using Lines = std::vector<std::string>;

// One change of a document: on each line whose label holds `label`, the
// leading numbers `from` become `to` (CP932 bytes, as the document holds).
struct Edit {
    const char* label;
    const char* from;
    const char* to;
};

// The sample with its edits, written beside the test's other files; every
// edit must find its line.
std::string edited(const std::string& sample, const std::vector<Edit>& edits, const std::string& name) {
    std::vector<std::string> lines = tqr::test::lines_of_crlf_text(tqr::test::read_bytes(tqr::test::document_path(sample)));
    for (const Edit& e : edits) {
        int hits = 0;
        for (std::string& l : lines) {
            if (l.find(e.label) == std::string::npos || l.rfind(e.from, 0) != 0) continue;
            l = e.to + l.substr(std::string(e.from).size());
            ++hits;
        }
        EXPECT_GT(hits, 0) << e.from;
    }
    const std::string path = std::filesystem::temp_directory_path().string() + "/" + name + "_" +
                             std::to_string(static_cast<long>(::getpid())) + ".pxn";
    tqr::test::write_bytes(path, tqr::test::crlf_text_of_lines(lines));
    return path;
}

bool has(const Lines& doc, const std::string& text) {
    for (const std::string& l : doc) {
        if (l.find(text) != std::string::npos) return true;
    }
    return false;
}

// A document as written (CP932, as the tests' literals are).
Lines doc(const SampleRun& run, const char* name) { return report_test::read_cp932_lines(run.file(name)); }

// KURODA as shipped before the port standard's corrosion (the fixture, its
// coating counted for the whole service life) with the catalogue off on a
// 2000 x 9 mm pipe: after 50 years the
// head is 1997.6 x 7.8 mm. The road-bridge rule for local buckling of a
// circular tube, 490 class, 185 - 0.57 (R/t - 40) beyond R/t 40: R/t =
// (1997.6 - 7.8) / 15.6 = 127.551, sigma_cal = 185 - 0.57 x 87.551 = 135.1
// N/mm2 for sigma_ca and sigma_ba. The one row is a cantilever column of
// effective length 2 (h + 1/beta) = 2182.6 cm (Euler's cantilever), r =
// sqrt(1997.6^2 + 1982^2) / 4 = 70.35 cm (to 0.01 cm, as l/r is worked):
// l/r = 31.025, sigma_cag = 185 - 1.2 (31.025 - 16) = 167.0, sigma_ca = 167.0 x 135.1 / 185 = 122.0 (at the
// length alone, l/r below 16, 135.1); with 185 the pile passed at 0.899, now
// its H.H.W.L. crest fails. The wall is
// below the handling minimum of the pipe-pile standards, t >= 9 mm and t >=
// D / 100 = 20 mm: noted on the check list and the summary, not refused.
TEST(PileLimitsRun, ThinPipeWallTakesItsLocalBucklingAllowableAndIsNoted) {
    const std::string path = edited("tests/fixtures/former/kuroda_coated_whole_life.pxn",
                                    {{"$杭　径", "  1600.0", "  2000.0"},
                                     {"$杭厚さ", "  25.000", "   9.000"},
                                     {"カタログ", "       1       1", "       0       0"}},
                                    "kuroda_2000x9");
    SampleRun run(path);
    std::filesystem::remove(path);
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const Lines han = doc(run, "CW_08HAN.PDT");
    EXPECT_TRUE(has(han, "R/t = (D-t)/(2t) = (1997.6-7.8)/(2 x 7.8) = 127.551 > 40"));
    EXPECT_TRUE(has(han, "σcal = 185 - 0.57 x (127.551 - 40) = 135.1 N/mm$U2$Z"));
    EXPECT_TRUE(has(han, "06       135.1")) << "sigma_ba of the stress table";
    EXPECT_TRUE(has(han, "05      31.025")) << "l/r of the stress table";
    EXPECT_TRUE(has(han, "07       122.0")) << "sigma_ca of the stress table";
    EXPECT_TRUE(has(han, "σca = σcag x σcal/185 = 167.0 x 135.1/185 = 122.0 N/mm$U2$Z"));
    EXPECT_TRUE(has(han, "14  1.000  OUT"));
    // Every corroded layer against the rule's upper limit R/t 200.
    const Lines kui = doc(run, "CW_07KUI.PDT");
    EXPECT_TRUE(has(kui, "杭 R/t = 127.551 (第"));
    EXPECT_TRUE(has(kui, "≦ 200 (鋼管) : OK"));
    EXPECT_TRUE(has(kui, "杭 t1 (mm) = 9.0 < 20.0 : 鋼管杭の最小板厚を下回る"));
    // The check list's pages are its templates "CHKLST<n>.PFM".
    Lines chk;
    for (int n = 0; tqr::test::exists(run.file("CHKLST" + std::to_string(n) + ".PFM")); ++n) {
        const Lines page = report_test::read_cp932_lines(run.file("CHKLST" + std::to_string(n) + ".PFM"));
        chk.insert(chk.end(), page.begin(), page.end());
    }
    EXPECT_TRUE(has(chk, "杭厚さ1 9.0 mm < 20.0 mm : 鋼管杭の最小板厚を下回る"));
    const Lines kek = doc(run, "CW_32KEK.PDT");
    EXPECT_TRUE(has(kek, "※ 鋼管杭の最小板厚 (9 mm 以上かつ外径の 1 % 以上) を下回る (判定に含めない)"));
    EXPECT_TRUE(has(kek, "杭 t1 (mm) = 9.0 < 20.0 : P."));
    EXPECT_TRUE(has(kek, "杭の局部座屈 (R/t)"));
}

// The record line of check `name` in CW_KEKKA.DAT: "ok sense n n_out value
// limit ratio place...", two lines below the name (its row between).
std::string kekka_record(const SampleRun& run, const std::string& name) {
    const Lines kekka = doc(run, "CW_KEKKA.DAT");
    for (size_t i = 0; i + 2 < kekka.size(); ++i) {
        if (kekka[i].rfind(name + "\t", 0) == 0) return kekka[i + 2];
    }
    return "";
}

// A sheet-pile wall is a row of the same steel tubes as a pipe pile: the
// road-bridge rule of local buckling of a circular tube (allowable stress
// for local buckling in R/t, R to the middle of the wall) admits no tube
// beyond its upper limit R/t = 200, for the 400 and the 490 class alike.
// CHANG as shipped before the port standard's corrosion (the fixture, its
// coating counted for the whole service life) with a 1 m splash zone left
// bare (+2.5 to +1.5 m at 0.46 mm/y over
// its 50 years): 23 mm of the 25 mm wall is gone from the outer face, the
// tube is 1554.0 x 2.0 mm and R/t = (1554.0 - 2.0) / (2 x 2.0) = 388.000 >
// 200. The wall's data page checks every corroded layer as a pile's does,
// the stress page points to it, and the verdict reaches the result record,
// the summary and the run's verdict. CSTYPE (the C-type ground method in
// limit-state design) the same. As that fixture stands, the largest R/t of the wall is
// that of the lower part after corrosion, 1597 x 20.5 mm: (1597 - 20.5) /
// (2 x 20.5) = 38.451, OK.
TEST(PileLimitsRun, SheetPileWallsCheckTheLocalBucklingLimitOfEveryLayer) {
    for (const char* sample :
         {"tests/fixtures/former/chang_coated_whole_life.pxn", "tests/fixtures/former/cstype_coated_whole_life.pxn"}) {
        SCOPED_TRACE(sample);
        const std::string path = edited(sample,
                                        {{"", "     2.500     0.000", "     2.500     0.460"},
                                         {"", "    -1.000     0.100", "     1.500     0.100"}},
                                        "wall_bare_splash");
        SampleRun run(path);
        std::filesystem::remove(path);
        ASSERT_EQ(run.exit_code(), 0) << run.output();
        EXPECT_TRUE(has(doc(run, "CW_07CYN.PDT"), "鋼管矢板 R/t = 388.000 (第1層) > 200 (鋼管) : OUT"));
        const Lines han = doc(run, "CW_08HAN.PDT");
        EXPECT_TRUE(has(han, "R/t = (D-t)/(2t) = (1554.0-2.0)/(2 x 2.0) = 388.000 > 50"));
        EXPECT_TRUE(has(han, "※鋼管矢板 幅厚比が局部座屈の規定の上限を超える (鋼管矢板の諸元の頁の照査)"));
        // ok 0, ratio 388 / 200 = 1.94.
        const std::string rec = kekka_record(run, "矢板の局部座屈 (R/t)");
        EXPECT_EQ(rec.rfind("0 ", 0), 0u) << rec;
        EXPECT_NE(rec.find(" 388.000000 200.000000 1.940000 "), std::string::npos) << rec;
        EXPECT_TRUE(has(doc(run, "CW_32KEK.PDT"), "OUT  矢板の局部座屈 (R/t) : P."));
        EXPECT_NE(run.out().find(tqr::test::u8s(u8"verdict: 1 OUT/NG: 矢板の局部座屈 (R/t)")), std::string::npos)
            << run.out();
    }
    SampleRun shipped("tests/fixtures/former/chang_coated_whole_life.pxn");
    ASSERT_EQ(shipped.exit_code(), 0) << shipped.output();
    EXPECT_TRUE(has(doc(shipped, "CW_07CYN.PDT"), "鋼管矢板 R/t = 38.451 (第"));
    EXPECT_TRUE(has(doc(shipped, "CW_07CYN.PDT"), "≦ 200 (鋼管) : OK"));
    EXPECT_EQ(kekka_record(shipped, "矢板の局部座屈 (R/t)").rfind("1 ", 0), 0u);
}

// LIMIT2 as it was on welded H-sections 603 x 553 x 25 x 40 (the fixture
// limit2_h553.pxn), made 733 mm deep: the rear pile's buckling
// length l = h + 1/beta is 16.528 m, and the narrowest corroded flange
// within it is 553 - 2 x 1.5 = 550 mm (1.5 mm a face below -1.0 m): l/b =
// 16.528 / 0.550 = 30.051 beyond the road-bridge rule's 30, (l/b) / 30 =
// 1.002. The l/b limit is a check of its own that fails; the stress check
// takes sigma_ba of that flange at l/b = 30 and follows its ratio. The
// summary and tqr_run's governing line name the l/b check.
TEST(PileLimitsRun, FlangeBeyondTheLateralTorsionalRuleFailsItsOwnCheck) {
    const std::string path = edited("tests/fixtures/documents/limit2_h553.pxn", {{"", "   603.0", "   733.0"}},
                                    "limit2_h733");
    SampleRun run(path);
    std::filesystem::remove(path);
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const Lines han = doc(run, "CW_08HAN.PDT");
    // b is the narrowest corroded flange along the buckling length: 553 mm
    // less 1.5 mm of corrosion on each side in the most corroded layer.
    // Two rows: the deck holds the flange at the head, l = h + 1/beta.
    EXPECT_TRUE(has(han, "l = h + 1/β = 16.528 m : 圧縮フランジの固定点間"));
    EXPECT_TRUE(has(han, "b = 0.550 m, l/b = 30.051 (b : l 内の最小幅)"));
    EXPECT_TRUE(has(han, "l/b の上限 : (l/b)/30 = 30.051/30 = 1.002 > 1.000 : OUT"));
    EXPECT_TRUE(has(han, "※後杭 l/b > 30 : 横ねじれ座屈の規定の適用範囲外"));
    // Every composite verdict of the stress tables follows its ratio.
    for (size_t i = 0; i + 2 < han.size(); ++i) {
        if (han[i].rfind("12  ", 0) != 0 || han[i + 2].rfind("14  ", 0) != 0) continue;
        const double ratio = std::atof(han[i].c_str() + 4);
        EXPECT_EQ(han[i + 2].find("OUT") != std::string::npos, ratio >= 1.0) << han[i] << " / " << han[i + 2];
    }
    const Lines kek = doc(run, "CW_32KEK.PDT");
    EXPECT_TRUE(has(kek, "OUT  横ねじれ座屈 (l/b) : P."));
    EXPECT_NE(run.out().find(tqr::test::u8s(u8"governing: 横ねじれ座屈 (l/b)")), std::string::npos) << run.out();
}

// LIMIT2 as shipped before the port standard's corrosion (the fixture, its
// coating counted for the whole service life) on welded H-sections 603 x
// 603 x 25 x 40: the rear
// pile's flange after 1.5 mm of corrosion a face is 603 - 2 x 1.5 = 600 mm,
// and l/b keeps a margin to the road-bridge rule's 30 a user who copies
// the sample can rely on (at most 0.92 of it). Its allowable bending
// stress is the rule's 490 class line, Aw / Ac = (600 - 74) x 22 / (600 x
// 37) = 0.52 within 2: sigma_ba = 185 - 3.8 (l/b - 4.0), to 0.1 N/mm2.
TEST(PileLimitsRun, ShippedHSectionKeepsItsMarginToTheLateralTorsionalRule) {
    SampleRun run("tests/fixtures/former/limit2_coated_whole_life.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const Lines han = doc(run, "CW_08HAN.PDT");
    bool seen = false;
    for (size_t i = 0; i + 8 < han.size(); ++i) {
        if (han[i].find("※後杭 σba") == std::string::npos) continue;
        // Each note line follows its template line: "l = h + 1/β = <l> m : ...",
        // its reason, "b = <b> m, l/b = <l/b> ...", then the rule's value.
        double l = 0, b = 0, lb = 0, sba = 0;
        const size_t formula = han[i + 2].find("h + 1/");
        ASSERT_NE(formula, std::string::npos) << han[i + 2];
        const size_t at_l = han[i + 2].find("= ", formula);
        ASSERT_NE(at_l, std::string::npos) << han[i + 2];
        l = std::atof(han[i + 2].c_str() + at_l + 2);
        const size_t at = han[i + 6].find("b = ");
        ASSERT_NE(at, std::string::npos) << han[i + 6];
        ASSERT_EQ(std::sscanf(han[i + 6].c_str() + at, "b = %lf m, l/b = %lf", &b, &lb), 2);
        EXPECT_DOUBLE_EQ(b, 0.600);
        EXPECT_NEAR(lb, l / 0.600, 5e-4 + 5e-4 / 0.600) << han[i + 6];
        EXPECT_LE(lb / 30.0, 0.92) << han[i + 6];
        const size_t eq = han[i + 8].rfind("= ");
        ASSERT_NE(eq, std::string::npos) << han[i + 8];
        sba = std::atof(han[i + 8].c_str() + eq + 2);
        EXPECT_NEAR(sba, 185.0 - 3.8 * (lb - 4.0), 0.05 + 1e-9) << han[i + 8];
        seen = true;
    }
    EXPECT_TRUE(seen) << "no rear-pile sigma_ba note on the stress pages";
}

// The former SAMPLE's rows stand 3.25 m apart for 1.5 m pipes (3.25 / 1.5 =
// 2.17 D) and its piles 2.5 m apart along the structure (1.67 D): both below the least
// centre spacing of 2.5 D of the road-bridge substructure specifications,
// noted on the section page and the summary. The ground is taken as typed.
// A sheet-pile wall stands contiguous by design: no spacing note there.
TEST(PileLimitsRun, SpacingBelowTwoAndAHalfDiametersIsNotedForPileTypes) {
    SampleRun run("tests/fixtures/documents/sample_1500_pipes.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const Lines kui = doc(run, "CW_07KUI.PDT");
    EXPECT_TRUE(has(kui, "列間 (前杭-後杭、杭頭) s = 3.250 m = 2.17 D < 2.5 D (D = 1.500 m)"));
    EXPECT_TRUE(has(kui, "法線方向 (杭間隔) s = 2.500 m = 1.67 D < 2.5 D (D = 1.500 m)"));
    EXPECT_TRUE(has(kui, "洗掘に対する余裕 (地盤面の低下) は含めていない"));
    const Lines kek = doc(run, "CW_32KEK.PDT");
    EXPECT_TRUE(has(kek, "※ 道路橋示方書の杭の最小中心間隔 2.5D を下回る (群杭の低減は含めない)"));
    EXPECT_TRUE(has(kek, "列間 (前杭-後杭、杭頭) s/D = 2.17 < 2.5 : P."));
    EXPECT_TRUE(has(kek, "法線方向 (杭間隔) s/D = 1.67 < 2.5 : P."));

    SampleRun wall("CSTYPE.pxn");
    ASSERT_EQ(wall.exit_code(), 0) << wall.output();
    EXPECT_FALSE(has(doc(wall, "CW_32KEK.PDT"), "最小中心間隔"));
}

// Batter rows that lean towards each other come closer below their heads.
// FRAME's fixture: rows 3.600 m apart at the outline's reference level +3.000
// (the superstructure bottom), the front row vertical, 35 m of pile below the
// head, 1200 mm pipes, ground -12.000. By hand, with the rear row at +a
// degrees (leaning towards the front row as it goes down):
//   s(z) = 3.600 - (3.000 - z) tan a.
// a = 3: at the ground 3.600 - 15.0 x 0.052408 = 2.814 m (2.34 D), and least
// at the rear tip, 3.000 - 35 cos 3 = -31.952 m, where s = 3.600 - 34.952 x
// 0.052408 = 1.768 m (1.768 / 1.2 = 1.47 D): clear of each other (0.6 + 0.6 /
// cos 3 = 1.201 m), a note. a = 10: s = 0 at 3.000 - 3.600 / tan 10 = -17.417
// m, above the tips: the piles run through each other and the run is refused
// before any engine; they stay clear only from 0.6 + 0.6 / cos 10 + 35 cos 10
// x tan 10 = 1.209 + 6.078 = 7.287 m apart. The fixture as it stands leans
// the rear row away (-10 degrees): no row-spacing note.
TEST(PileLimitsRun, BatterRowsLeaningTogetherAreNotedWhereTheyComeClosest) {
    struct Case {
        const char* angle;
        const char* kui_line;  // the section page's note
        const char* kek_line;  // the summary's note
    } const cases[] = {
        {"   3.000", "列間 (前杭-後杭、先端側 標高 -31.952 m) s = 1.768 m = 1.47 D < 2.5 D (D = 1.200 m)",
         "列間 (前杭-後杭、先端側 標高 -31.952 m) s/D = 1.47 < 2.5 : P."},
    };
    for (const Case& c : cases) {
        const std::string path = edited("tests/fixtures/documents/frame_two_rows_batter_joint.pxn",
                                        {{"$傾斜角", " -10.000", c.angle}}, "frame_batter_in");
        SampleRun run(path);
        std::filesystem::remove(path);
        ASSERT_EQ(run.exit_code(), 0) << run.output();
        EXPECT_TRUE(has(doc(run, "CW_07KUI.PDT"), c.kui_line)) << c.angle;
        EXPECT_TRUE(has(doc(run, "CW_32KEK.PDT"), c.kek_line)) << c.angle;
        EXPECT_FALSE(has(doc(run, "CW_07KUI.PDT"), "列間 (前杭-後杭、杭頭)")) << c.angle;
    }
    const std::string crossing = edited("tests/fixtures/documents/frame_two_rows_batter_joint.pxn",
                                        {{"$傾斜角", " -10.000", "  10.000"}}, "frame_batter_cross");
    SampleRun refused(crossing);
    std::filesystem::remove(crossing);
    EXPECT_EQ(refused.exit_code(), 1);
    EXPECT_NE(refused.output().find(tqr::test::u8s(u8"前杭と後杭が重なっています")), std::string::npos) << refused.output();
    EXPECT_NE(refused.output().find(tqr::test::u8s(u8"杭間隔は 7.287m 以上の値を入力して下さい")), std::string::npos)
        << refused.output();
    SampleRun away("tests/fixtures/documents/frame_two_rows_batter_joint.pxn");
    ASSERT_EQ(away.exit_code(), 0) << away.output();
    EXPECT_FALSE(has(doc(away, "CW_07KUI.PDT"), "列間"));
}

}  // namespace

// HSECTION before its splash zone took the coating's rate (the former sample,
// tests/fixtures/former/hsection_coated_whole_life.pxn): one row of the
// curtain type on the rolled H-428 x 407 x 20 x 35, corroded 1.5 mm a face to
// 425 x 404 x 17 x 32. Hand: A = 2 x 404
// x 32 + 361 x 17 = 31993 mm2; Ix = (404 x 425^3 - 387 x 361^3)/12 =
// 1.0672e9 mm4, r_x = 182.64 mm (18.26 cm, r to 0.01 cm as l/r is worked);
// Iy = 2 x 32 x 404^3/12 + 361 x 17^3/12 = 3.5182e8 mm4, r_y = 104.87 mm
// (10.49 cm). 1/beta = 1.001/0.362047 = 2.765 m below the ground (the rule's
// margin 1.001 named on the page), h = 4.500 m: h + 1/beta = 7.265 m. In the
// plane of the load the head turns (a cantilever, 2 x 7.265 = 14.530 m about
// the strong axis): 1453.0/18.26 = 79.573; along the row the deck holds the
// heads (7.265 m about the weak axis): 726.5/10.49 = 69.256; the plane
// governs, sigma_ca = 1200000/(5000 + 79.573^2) = 105.9 N/mm$U2$Z (r to the
// millimetre gave 79.399 and 106.2) (Specifications for Highway Bridges,
// Part II: the table of effective buckling lengths, the allowable axial
// compressive stress). The flange is held at the head: l/b = 7.265/0.404 =
// 17.983, sigma_bal = 185 - 3.8 x 13.983 = 131.9.
TEST(PileLimitsRun, OneRowOfHPilesTakesEachAxisWithItsOwnLength) {
    SampleRun run("tests/fixtures/former/hsection_coated_whole_life.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const Lines han = doc(run, "CW_08HAN.PDT");
    EXPECT_TRUE(has(han, "座屈長 L = 2 (h + 1/β) = 2 x (4.500 + 2.765) m = 1453.0 cm"));
    EXPECT_TRUE(has(han, "1/β = 1.001/0.362047 = 2.765 m"));
    EXPECT_TRUE(has(han, "杭列方向 : L = h + 1/β = 726.5 cm"));
    EXPECT_TRUE(has(han, "1.001 : Σβi・li = 1 に 0.1 % の余裕 (座屈長を長めに取る)"));
    EXPECT_TRUE(has(han, "l/r 荷重面内 (強軸) = 1453.0/18.26 = 79.573"));
    EXPECT_TRUE(has(han, "l/r 杭列方向 (弱軸) = 726.5/10.49 = 69.256"));
    EXPECT_TRUE(has(han, "05  105.9"));
    EXPECT_TRUE(has(han, "l = h + 1/β = 7.265 m : 圧縮フランジの固定点間"));
    EXPECT_TRUE(has(han, "σbal = 185 - 3.8 x (17.983 - 4.0) = 131.9 N/mm$U2$Z"));
}

namespace {

// The numbers "L/r = v" after `head` on the first line that holds it.
struct SlendernessLine {
    bool found = false;
    double l = 0, r = 0, lr = 0;
};
SlendernessLine slenderness_after(const Lines& doc, const std::string& head) {
    SlendernessLine s;
    for (const std::string& l : doc) {
        const size_t at = l.find(head);
        if (at == std::string::npos) continue;
        s.found = std::sscanf(l.c_str() + at + head.size(), "%lf/%lf = %lf", &s.l, &s.r, &s.lr) == 3;
        return s;
    }
    return s;
}

}  // namespace

// The same former HSECTION with its section set perpendicular to the row
// (the direction line after the flange thickness, 0 -> 1): now the load
// bends it about its weak axis and buckling along the row bends it about
// the strong one. The corroded section is the same 425 x 404 x 17 x 32
// (hand above: r_y 10.49 cm, r_x 18.26 cm), so in the plane of the load
// l/r = 2 (h + 1/beta) / 10.49 and along the row (h + 1/beta) / 18.26
// (Specifications for Highway Bridges, Part II: each axis of a compression
// member with its own length and radius). The weak radius along the row
// (651.8/10.6 where r is 18.67) named the wrong axis and its l/r.
TEST(PileLimitsRun, HPilesSetAcrossTheRowBuckleAlongItAboutTheStrongAxis) {
    std::vector<std::string> lines = tqr::test::lines_of_crlf_text(
        tqr::test::read_bytes(tqr::test::document_path("tests/fixtures/former/hsection_coated_whole_life.pxn")));
    size_t at = 0;
    while (at + 1 < lines.size() && lines[at] != "    35.0") ++at;
    ASSERT_EQ(lines.at(at + 1), "       0");
    lines[at + 1] = "       1";
    const std::string path = std::filesystem::temp_directory_path().string() + "/hsection_across_" +
                             std::to_string(static_cast<long>(::getpid())) + ".pxn";
    tqr::test::write_bytes(path, tqr::test::crlf_text_of_lines(lines));
    SampleRun run(path);
    std::filesystem::remove(path);
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const Lines han = doc(run, "CW_08HAN.PDT");
    const SlendernessLine plane = slenderness_after(han, "l/r 荷重面内 (弱軸) = ");
    const SlendernessLine row = slenderness_after(han, "l/r 杭列方向 (強軸) = ");
    ASSERT_TRUE(plane.found && row.found);
    EXPECT_DOUBLE_EQ(plane.r, 10.49);
    EXPECT_DOUBLE_EQ(row.r, 18.26);
    EXPECT_NEAR(plane.l, 2.0 * row.l, 0.051);  // a cantilever in the plane, held along the row
    EXPECT_NEAR(plane.lr, plane.l / plane.r, 0.0005);
    EXPECT_NEAR(row.lr, row.l / row.r, 0.0005);
    EXPECT_TRUE(has(han, "(荷重面内) による"));
}

// The negative skin friction check of an H pile (the fixture's two rows of
// SHK490M, corroded to H 425 x 404 x 17 x 32 at the tip) takes sigma_f =
// 1.5 x the long-term allowable axial compressive stress of the tip section,
// as a pipe does (port standard, negative skin friction of piles: the body's
// axial force within sigma_f Ae): 1.5 x 185 = 277.5 N/mm2, the plates
// stocky enough for no local reduction (b/t = 404 / 64 = 6.3, d/tw = 361 /
// 17 = 21.2). The lateral-torsional sigma_ba of the stress pages (129.3
// there) bounds bending only: it took 1.5 x that where pipes took 185.
TEST(PileLimitsRun, NegativeFrictionOfAnHPileTakesThePlainAllowable) {
    SampleRun run("tests/fixtures/documents/h_section_two_rows_inner_excavation.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    EXPECT_TRUE(has(doc(run, "CW_09HAN.PDT"), "129.3"));
    const Lines sym = doc(run, "CW_21SYM.PDT");
    int pages = 0;
    for (size_t i = 0; i + 6 < sym.size(); ++i) {
        if (sym[i] != "$0  CW_SYM24.PFM") continue;
        ++pages;
        EXPECT_EQ(sym[i + 5], "04   185");
        EXPECT_EQ(sym[i + 6], "05   277.5");
    }
    EXPECT_EQ(pages, 2);
}
