// The plot file for the DXF converter: its frame lines, the mapping to mm of
// paper, the level labels, the soil columns, the settings file, and the
// converter accepting what is written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "figure_geometry.h"
#include "kuihan_fixture.h"
#include "support/chapter_harness.h"
#include "sik_fixture.h"
#include "test_support.h"

namespace {

using report_test::crlf;
using report_test::InFolder;

std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

bool has_line(const std::vector<std::string>& lines, const std::string& want) {
    for (const auto& l : lines)
        if (l == want) return true;
    return false;
}

// Superstructure (0, 1) (0, 3) (6, 3) (6, 1), free-standing, one vertical
// pile 0.8 m wide at x = 2.5 with its tip at -19.5.
Report plot_section() {
    Report rp;
    rp.kozo_sw = 1;
    rp.kui_hon = 1;
    rp.kozo.jbu_n = 4;
    const double xs[] = {0, 0, 6, 6}, ys[] = {1, 3, 3, 1};
    for (int i = 0; i < 4; ++i) {
        rp.kozo.jbu_x[i] = xs[i];
        rp.kozo.jbu_y[i] = ys[i];
    }
    rp.kozo.kui_x[0] = 2.5;
    rp.kozo.kui_umekomi[0] = 0.5;
    rp.kozo.kui_len[0] = 21.0;
    rp.kozo.kui_d[0] = 0.8;
    rp.gaibu.jbu_ten = 3.0;
    rp.gaibu.jbu_kmen = 1.0;
    rp.gaibu.jiban = -10.0;
    rp.gaibu.mound = -10.0;
    rp.gaibu.dosit_ten = -10.0;
    for (int t = 0; t < 4; ++t) rp.gaibu.kento_sw0[t] = 3;
    rp.dst.assign(2, Dst{});
    return rp;
}

// Pile row r of a two-row section at x: 0.8 m wide, 21 m long, 0.5 m in
// the superstructure, over a sand, a clay and a sand layer (tops -10,
// -14, -18 m).
void two_row_pile(Report& rp, int r, double x) {
    rp.kozo.kui_x[r] = x;
    rp.kozo.kui_umekomi[r] = 0.5;
    rp.kozo.kui_len[r] = 21.0;
    rp.kozo.kui_d[r] = 0.8;
    Dst& d = rp.dst[r];
    d.n = 3;
    d.el[0] = -10;
    d.el[1] = -14;
    d.el[2] = -18;
    d.c0[1] = 15;
    d.nval[0] = 8;
    d.nval[2] = 40;
}

std::string plot_of(Report& rp, const std::string& settings = "100\r\n3.5\r\n") {
    InFolder dir;
    dir.put("GSNPLT.DAT", settings);
    make_dan_model(rp);
    make_gsnplt(rp);
    return dir.get("GSNPLT.PLT");
}

TEST(Gsnplt, FrameLinesAndTheMappingToPaper) {
    Report rp = plot_section();
    const std::string plot = plot_of(rp);
    auto lines = lines_of(plot);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(plot.substr(0, 9), "PS2,2,5\r\n");
    EXPECT_EQ(lines.back(), "PL0,0,999");
    EXPECT_EQ(plot.substr(plot.size() - 2), "\r\n");
    // Hand calculation, scale 100 and cs 3.5: no tide, so the widest level
    // label is a structure level's, 17 bytes of 3.5 mm ending half a
    // character before its line's bend, a character left of the level
    // lines' start: xo = 5 + 18.5 x 3.5 + 10 = 79.75 mm; the pile axis 2.5 m
    // right of xmin is at 25 + 79.75 = 104.75 mm; the head at 1.5 is
    // (1.5 + 19.5) x 10 = 210 mm above the tip.
    EXPECT_EQ(lines[1], "DL7975,20500,7975,22500,0,0,1,1");  // outline (0, 1) -> (0, 3)
    EXPECT_EQ(lines[5], "DL10475,21000,10475,0,300,100,3,1");  // axis, head to tip
    EXPECT_EQ(lines[6], "DL10075,20500,10075,21000,200,100,2,1");  // pile in the superstructure
    // No cut edges in the plot: the next one is the outline below the
    // superstructure, (2.1, 1) -> (2.1, -19.5).
    EXPECT_EQ(lines[9], "DL10075,20500,10075,0,0,0,1,1");
    EXPECT_EQ(rp.dan_model.dan_scale, 100.0);
}

// The plot is at paper scale: its last text says the scale and the
// elevation its y = 0 stands for, so that a drawing program can measure it.
TEST(Gsnplt, TitleNamesTheScaleAndTheElevationOfYZero) {
    struct Case {
        const char* settings;
        const char* title;
    };
    // Hand calculation: the drawing spans the pile tip at -19.5 m (y = 0) to
    // the superstructure top at +3.0 m; the title stands 2 x cs above the
    // top: 22.5 m x 1000 / 100 + 7 = 232 mm; at 1:250, 90 + 7 = 97 mm.
    const Case cases[] = {
        {"100\r\n3.5\r\n", "VJ500,23200,350,350,0,1,断面図  縮尺 1:100 (単位 mm, 1 m = 10 mm)  y = 0 は標高 -19.500 m"},
        {"250\r\n3.5\r\n", "VJ500,9700,350,350,0,1,断面図  縮尺 1:250 (単位 mm, 1 m = 4 mm)  y = 0 は標高 -19.500 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        Report rp = plot_section();
        auto lines = lines_of(plot_of(rp, c.settings));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], c.title);
    }
}

TEST(Gsnplt, JointStrokeAcrossThePile) {
    Report rp = plot_section();
    rp.kozo.kui_t2[0] = 9.0;
    rp.kozo.kui_tugite[0] = 10.5;
    auto lines = lines_of(plot_of(rp));
    // Hand calculation: the joint 10 m below P0 at -9, i.e. 105 mm up;
    // across 2.1 .. 2.9 m, i.e. 79.75 + 21 .. 29 = 100.75 .. 108.75 mm.
    EXPECT_TRUE(has_line(lines, "DL10075,10500,10875,10500,0,0,1,1"));
}

TEST(Gsnplt, LevelLabelsBendBelowTheOneAbove) {
    Report rp;
    rp.kozo_sw = 1;  // no curtain-plate level
    rp.plt_csize = 3.5;
    DanModel& dm = rp.dan_model;
    dm.dan_xmin = 0;
    dm.dan_xmax = 10;
    dm.dan_ymin = 0;
    dm.dan_scale = 100;
    rp.gaibu.kento_sw0[0] = 0;
    rp.gaibu.kento_sw0[1] = rp.gaibu.kento_sw0[2] = rp.gaibu.kento_sw0[3] = 3;
    rp.gaibu.choi_el[0] = 2.0;
    rp.gaibu.jbu_ten = 5.0;
    rp.gaibu.jbu_kmen = 2.05;
    rp.gaibu.jiban = -3.0;
    rp.gaibu.mound = -3.00005;  // within 0.0001 of the ground: no line of its own
    // Hand calculation: the room of a tide's label: a character from the
    // lines' start to the bend, half a character to the label, its 17 bytes
    // of 3.5 mm, 3 characters to the line's end with the water-level symbol:
    // 21.5 x 3.5 = 75.25 mm. With the lines' start at x = 5 + 75.25 = 80.25
    // mm the bend is at 76.75 and every label starts at 76.75 - 17.5 x 3.5
    // = 15.5 mm; a structure level's line ends a character before its value
    // (11 blanks in): 15.5 + 10 x 3.5 = 50.5 mm; the tide's at 15.5 - 10.5 =
    // 5 mm. g = trunc(1.6 x 3.5) = 5 mm; levels in the order 5.0, 2.05, 2.0
    // (H.H.W.L.), -3.0 at 50, 20.5, 20 and -30 mm. The tide is 0.5 mm under
    // the level above, so its label goes to 20.5 - 5 = 15.5 mm.
    EXPECT_DOUBLE_EQ(plt_level_room(rp), 75.25);
    const std::string out = report_test::written([&](FILE* f) { put_plt_level(rp, f, 80.25); });
    auto lines = lines_of(out);
    const std::vector<std::string> want = {
        "DL8025,5000,5050,5000,0,0,1,1",
        "VJ1550,5000,350,350,0,1,           +5.000",
        "DL8025,2050,5050,2050,0,0,1,1",
        "VJ1550,2050,350,350,0,1,           +2.050",
        "DL8025,2000,7850,2000,0,0,1,1",
        "DL7850,2000,7675,1550,0,0,1,1",
        "DL7675,1550,500,1550,0,0,1,1",
        "VJ1550,1550,350,350,0,1,H.H.W.L.   +2.000",
        // Water-level symbol with its tip at (5 + 1.5 x 3.5, 15.5), left of
        // the label.
        "DL1025,1550,885,1760,0,0,1,1",
        "DL885,1760,1165,1760,0,0,1,1",
        "DL1165,1760,1025,1550,0,0,1,1",
        "DL815,1500,1235,1500,0,0,1,1",
        "DL885,1450,1165,1450,0,0,1,1",
        "DL955,1400,1095,1400,0,0,1,1",
        "DL8025,-3000,5050,-3000,0,0,1,1",
        "VJ1550,-3000,350,350,0,1,           -3.000",
    };
    ASSERT_GE(lines.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i], want[i]) << i;
    // Then the ground mark: 9 strokes and 6 sloped lines, nothing else.
    ASSERT_EQ(lines.size(), want.size() + 15);
    // Its first stroke from the mark's point x + 10 + 100 + 5 - 20 = 175.25
    // mm on the ground, 50 units x 0.042 = 2.1 mm deep, 0.84 mm to the left.
    EXPECT_EQ(lines[want.size()], "DL17525,-3000,17441,-3210,0,0,1,1");
}

TEST(Gsnplt, SoilColumns) {
    Report rp;
    rp.plt_csize = 3.5;
    DanModel& dm = rp.dan_model;
    dm.dan_xmin = 0;
    dm.dan_xmax = 10;
    dm.dan_ymin = -20;
    dm.dan_scale = 100;
    rp.kui_hon = 1;
    rp.dst.assign(2, Dst{});
    Dst& d = rp.dst[0];
    d.n = 2;
    d.el[0] = -10;
    d.el[1] = -15;
    d.nval[0] = 10;
    d.c0[1] = 20;
    d.k[1] = 1.5;
    // Hand calculation: width 100 mm, so one row's column runs from 5 to
    // 5 + 5 + 45.5 + 10 + 100 + 5 = 170.5 mm; -10 and -15 lie at 100 and
    // 50 mm; the sandy layer's text at (100 + 50) / 2 = 75, the last
    // layer's 2 cs = 7 mm under its top.
    auto lines = lines_of(report_test::written([&](FILE* f) { put_plt_soil(rp, f, 5, 65.5, 60); }));
    const std::vector<std::string> want = {
        "DL500,10000,17050,10000,0,0,1,1",
        "DL500,5000,17050,5000,1,1,2,1",
        "VJ850,5070,350,350,0,1, -15.000",
        "VJ1550,7500,350,350,0,1,砂質土",
        "VJ1900,7080,350,350,0,1,N=10",
        "VJ1550,4300,350,350,0,1,粘性土",
        "VJ1900,3880,350,350,0,1,C=20.000+1.500Z",
    };
    EXPECT_EQ(lines, want);

    // Two rows: the front column ends cs / 2 left of the midpoint, the rear
    // one starts cs / 2 right of it with its texts 3 cs right of it.
    rp.kui_hon = 2;
    rp.dst[1] = d;
    lines = lines_of(report_test::written([&](FILE* f) { put_plt_soil(rp, f, 5, 65.5, 60); }));
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "DL500,10000,5825,10000,0,0,1,1");
    EXPECT_EQ(lines[7], "DL6175,10000,17050,10000,0,0,1,1");
    EXPECT_EQ(lines[9], "VJ7400,5070,350,350,0,1, -15.000");  // 60 + 10.5 + 3.5
}

TEST(Gsnplt, SettingsFileMissingOrUnusable) {
    Report rp = plot_section();
    make_dan_model(rp);
    struct Case {
        const char* settings;  // nullptr: no file
        const char8_t* message;
    };
    const Case cases[] = {
        {nullptr, u8"報告書作成用ファイル(GSNPLT.DAT)が見つかりません。"},
        {"0\r\n3.5\r\n", u8"報告書作成用ファイル(GSNPLT.DAT)の縮尺が正しくありません。"},
        {"scale\r\n3.5\r\n", u8"報告書作成用ファイル(GSNPLT.DAT)の縮尺が正しくありません。"},
        {"100\r\n", u8"報告書作成用ファイル(GSNPLT.DAT)の文字の大きさが正しくありません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings ? c.settings : "none");
        InFolder dir;
        if (c.settings) dir.put("GSNPLT.DAT", c.settings);
        EXPECT_EXIT(make_gsnplt(rp), testing::ExitedWithCode(1), testing::HasSubstr(tqr::test::u8s(c.message)));
        EXPECT_FALSE(tqr::test::exists(dir.file("GSNPLT.PLT")));
    }
    // A model with nothing to draw.
    Report empty;
    InFolder dir;
    dir.put("GSNPLT.DAT", "100\r\n3.5\r\n");
    EXPECT_EXIT(make_gsnplt(empty), testing::ExitedWithCode(1),
                testing::HasSubstr(tqr::test::u8s(u8"断面図の範囲がありません。(GSNPLT.PLT)")));
    EXPECT_FALSE(tqr::test::exists(dir.file("GSNPLT.PLT")));
}

// The settings file is edited by hand: a value that is not a plain decimal
// number within the bounds of a drawing stops the run naming the file, the
// line and the setting. Read with strtod, "1e309" gave a collapsed drawing
// and "calculation complete", "1e308" an "inf" in the plot, "0x1F" 31,
// "1e" 1 and "1.2.3" 1.2.
TEST(Gsnplt, SettingsReadStrictlyWithinTheirBounds) {
    Report rp = plot_section();
    make_dan_model(rp);
    struct Case {
        std::string settings;
        const char8_t* message;
    };
    const Case cases[] = {
        {"1e309\r\n3.5\r\n", u8"の縮尺が正しくありません。1 行目の値 \"1e309\" は 1 以上 100000 以下の数値ではありません。"},
        {"1e308\r\n3.5\r\n", u8"の縮尺が正しくありません。1 行目の値 \"1e308\" は 1 以上 100000 以下の数値ではありません。"},
        {"100\r\n1e308\r\n",
         u8"の文字の大きさが正しくありません。2 行目の値 \"1e308\" は 0.1 以上 20 以下の数値ではありません。"},
        {"0x1F\r\n3.5\r\n", u8"の縮尺が正しくありません。1 行目の値 \"0x1F\" は 1 以上 100000 以下の数値ではありません。"},
        {"1e\r\n3.5\r\n", u8"の縮尺が正しくありません。1 行目の値 \"1e\" は 1 以上 100000 以下の数値ではありません。"},
        {"100\r\n1.2.3\r\n",
         u8"の文字の大きさが正しくありません。2 行目の値 \"1.2.3\" は 0.1 以上 20 以下の数値ではありません。"},
        {"0.5\r\n3.5\r\n", u8"の縮尺が正しくありません。1 行目の値 \"0.5\" は 1 以上 100000 以下の数値ではありません。"},
        {"100\r\n0.01\r\n",
         u8"の文字の大きさが正しくありません。2 行目の値 \"0.01\" は 0.1 以上 20 以下の数値ではありません。"},
        {"100\r\n\r\n", u8"の文字の大きさが正しくありません。2 行目に値がありません。"},
        {std::string(200, '1') + "\r\n3.5\r\n", u8"の縮尺が正しくありません。1 行目が長すぎます。"},
        // The two lines swapped: 100 mm letters are no drawing's text.
        {"3.5\r\n100\r\n",
         u8"の文字の大きさが正しくありません。2 行目の値 \"100\" は 0.1 以上 20 以下の数値ではありません。"},
        {"100\r\n3.5\r\n\r\n5\r\n", u8"は縮尺と文字の大きさの 2 行です。4 行目 \"5\" は余分です。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        InFolder dir;
        dir.put("GSNPLT.DAT", c.settings);
        EXPECT_EXIT(make_gsnplt(rp), testing::ExitedWithCode(1),
                    testing::HasSubstr(tqr::test::u8s(u8"報告書作成用ファイル(GSNPLT.DAT)") + tqr::test::u8s(c.message)));
        EXPECT_FALSE(tqr::test::exists(dir.file("GSNPLT.PLT")));
    }
    // Blanks around a value and a last line without its line end, as a
    // hand edit leaves them, are read: scale 1:100 and 3.5 mm letters give
    // the level lines of a plot (hand: the drawing written, not refused).
    for (const char* ok : {" 100 \r\n 3.5\t\r\n", "100\r\n3.5", "1e2\r\n3.5e0\r\n", "100\r\n3.5\r\n \r\n\r\n"}) {
        SCOPED_TRACE(ok);
        InFolder dir;
        dir.put("GSNPLT.DAT", ok);
        make_gsnplt(rp);
        EXPECT_DOUBLE_EQ(rp.dan_model.dan_scale, 100.0);
        EXPECT_DOUBLE_EQ(rp.plt_csize, 3.5);
        EXPECT_TRUE(tqr::test::exists(dir.file("GSNPLT.PLT")));
    }
}

// A full section: curtain plate, two rows, a joint, every level, soil of
// both kinds; the converter turns it into a drawing.
TEST(Gsnplt, TheConverterAcceptsThePlot) {
    Report rp = plot_section();
    rp.kozo_sw = 0;
    rp.kui_hon = 2;
    for (int r = 0; r < 2; ++r) {
        two_row_pile(rp, r, 1.5 + 3 * r);
        rp.kozo.kui_kaku[r] = r == 0 ? 10.0 : 0.0;
        rp.kozo.kui_t2[r] = 9.0;
        rp.kozo.kui_tugite[r] = 10.5;
    }
    rp.gaibu.cut_sw = 1;
    rp.gaibu.cw_kabu = -1.0;
    rp.gaibu.cw_type = 3;
    rp.gaibu.cw_sun.c = 1.1;
    rp.gaibu.cw_sun.a = 2.0;
    rp.gaibu.cw_kyori = 0.6;
    rp.gaibu.mound = -8.0;
    const double tides[] = {2.4, 1.8, 0.0, 0.9};
    for (int t = 0; t < 4; ++t) {
        rp.gaibu.kento_sw0[t] = 0;
        rp.gaibu.choi_el[t] = tides[t];
    }
    rp.gaibu.nini_nm = "任意潮位の名前";  // longer than 8 bytes: cut on a character
    const std::string plot = plot_of(rp);
    EXPECT_NE(plot.find(",任意潮位   +0.900\r\n"), std::string::npos);

    tqr::test::ProgramFolder f;
    f.add_program("DXF_PLT");
    tqr::test::write_bytes(f.file("DXF_CONV.TMP"), "GSNPLT.PLT\r\nGSNPLT.DXF\r\n0.0\r\n0.0\r\n");
    tqr::test::write_bytes(f.file("GSNPLT.PLT"), plot);
    auto r = f.run("DXF_PLT");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::string dxf = tqr::test::read_bytes(f.file("GSNPLT.DXF"));
    EXPECT_NE(dxf.find("粘性土"), std::string::npos);
}

// The report generator writes the plot with the installed settings file.
TEST(Gsnplt, Tqrprn) {
    tqr::test::ProgramFolder f;
    f.add_program("tqrprn");
    f.add_data("GSNPLT.DAT");
    EXPECT_EQ(tqr::test::read_bytes(f.file("GSNPLT.DAT")), "100\r\n3.5\r\n");
    tqr::test::write_bytes(f.file("CAL_DATA"), "SAMPLE\r\n");
    tqr::test::write_bytes(f.file("TIMEDATE"), "24/05/07\r\n09:03:58\r\n");
    tqr::test::write_bytes(f.file("Hko_name.dat"), "0\r\n");
    tqr::test::write_bytes(f.file("CWALL.SIK"), sik_test::cwall_sik());
    tqr::test::write_bytes(f.file("p_gairyk.sik"), sik_test::p_gairyk_sik());
    tqr::test::write_bytes(f.file("CWALL2.SIK"), sik_test::cwall2_sik());
    for (const auto& [name, bytes] : kuihan_fixture::run_files(1, 0)) tqr::test::write_bytes(f.file(name), bytes);
    auto r = f.run("tqrprn");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string plot = tqr::test::read_bytes(f.file("GSNPLT.PLT"));
    EXPECT_EQ(plot.substr(0, 9), "PS2,2,5\r\n");
    EXPECT_EQ(plot.substr(plot.size() - 11), "PL0,0,999\r\n");
}

// Two vertical rows 0.8 m wide, the rear one at x = 4.5 (edges 4.1 .. 4.9),
// tips at 1 - 20.5 = -19.5 = y 0; three layers on each side with a clay
// layer between -14 and -18. Hand, at 1:100 and cs 3.5: the level labels
// put the drawing at 5 + 18.5 x 3.5 + 10 = 79.75 mm; the front texts reach
// 5 + 4 x 3.5 + 15 x 3.5 = 71.5 mm ("C=15.000+0.000Z", a byte as wide as
// cs), 73.25 mm with the gap of half a character. With the front row at 1.5
// its edge stands at 79.75 + 11 = 90.75: no room needed; the rear edge at
// 79.75 + 49 = 128.75 puts the rear texts at 128.75 + 1.75 = 130.5 mm (3
// characters right of the middle gave 79.75 + 30 + 10.5 + 3.5 = 123.75,
// inside the pile). With the front row at 0.5 and a clay of
// "C=150.000+100.000Z" (18 bytes) its texts reach 5 + 22 x 3.5 + 1.75 =
// 83.75 mm, the edge at 79.75 + 1 = 80.75 is 3 mm short: the drawing starts
// at 82.75, the rear edge at 82.75 + 49 = 131.75, the rear texts at 133.5.
// The -14 level at (-14 + 19.5) x 10 = 55 mm, its text 0.2 cs = 0.7 mm
// above.
TEST(Gsnplt, SoilLabelsStandClearOfThePiles) {
    struct Case {
        double front_x, front_c0, front_k;
        const char* first_line;  // the superstructure's left edge from (0, 1)
        const char* rear_level;  // the rear column's -14 label
    };
    const Case cases[] = {
        {1.5, 15.0, 0.0, "DL7975,20500,7975,22500,0,0,1,1", "VJ13050,5570,350,350,0,1, -14.000"},
        {0.5, 150.0, 100.0, "DL8275,20500,8275,22500,0,0,1,1", "VJ13350,5570,350,350,0,1, -14.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front_x);
        Report rp = plot_section();
        rp.kui_hon = 2;
        for (int r = 0; r < 2; ++r) two_row_pile(rp, r, r == 0 ? c.front_x : 4.5);
        rp.dst[0].c0[1] = c.front_c0, rp.dst[0].k[1] = c.front_k;
        const auto lines = lines_of(plot_of(rp));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.first_line);
        // The front column's texts keep their place at the paper's edge.
        EXPECT_TRUE(has_line(lines, "VJ850,5570,350,350,0,1, -14.000"));
        EXPECT_TRUE(has_line(lines, c.rear_level));
    }
}

// ---- every sample's plot: no soil label on a pile --------------------------

struct PlotLineCmd {
    double x1, y1, x2, y2, s1, s2, pen;
};
struct PlotTextCmd {
    double x, y, h, w;
    std::string text;  // CP932
};

void parse_plot(const std::string& bytes, std::vector<PlotLineCmd>& dl, std::vector<PlotTextCmd>& vj) {
    for (const std::string& l : lines_of(bytes)) {
        if (l.rfind("DL", 0) == 0) {
            PlotLineCmd c{};
            if (std::sscanf(l.c_str(), "DL%lf,%lf,%lf,%lf,%lf,%lf,%lf", &c.x1, &c.y1, &c.x2, &c.y2, &c.s1, &c.s2, &c.pen) == 7)
                dl.push_back(c);
        } else if (l.rfind("VJ", 0) == 0) {
            PlotTextCmd t{};
            int n = 0;
            if (std::sscanf(l.c_str(), "VJ%lf,%lf,%lf,%lf,%*f,%*d,%n", &t.x, &t.y, &t.h, &t.w, &n) == 4 && n > 0)
                vj.push_back({t.x, t.y, t.h, t.w, l.substr(static_cast<size_t>(n))});
        }
    }
}

// A pile as the plot draws it: the axis (style 300,100, pen 3) ends on the
// middle of its tip line, from whose two ends its edges rise.
struct PileEdges {
    PlotLineCmd edge[2];
};

std::vector<PileEdges> piles_of(const std::vector<PlotLineCmd>& dl) {
    const auto solid = [](const PlotLineCmd& c) { return c.s1 == 0 && c.s2 == 0 && c.pen == 1; };
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1.0; };
    std::vector<PileEdges> piles;
    for (const PlotLineCmd& axis : dl) {
        if (!(axis.s1 == 300 && axis.s2 == 100 && axis.pen == 3)) continue;
        const double tx = axis.y1 < axis.y2 ? axis.x1 : axis.x2, ty = std::min(axis.y1, axis.y2);
        for (const PlotLineCmd& tip : dl) {
            if (!solid(tip) || !near((tip.x1 + tip.x2) / 2, tx) || !near((tip.y1 + tip.y2) / 2, ty)) continue;
            PileEdges p{};
            int found = 0;
            for (const PlotLineCmd& e : dl) {
                if (!solid(e) || &e == &tip || found == 2) continue;
                for (const auto& [ex, ey] : {std::pair{tip.x1, tip.y1}, std::pair{tip.x2, tip.y2}}) {
                    const bool from = near(e.x1, ex) && near(e.y1, ey) && e.y2 > ey;
                    const bool to = near(e.x2, ex) && near(e.y2, ey) && e.y1 > ey;
                    if (from || to) {
                        p.edge[found++] = e;
                        break;
                    }
                }
            }
            if (found == 2) piles.push_back(p);
        }
    }
    return piles;
}

// The soil column's texts: a layer's bottom level (8 characters), its kind
// and its strength.
bool is_soil_label(const std::string& cp932) {
    if (cp932 == "粘性土" || cp932 == "砂質土" || cp932.rfind("N=", 0) == 0 || cp932.rfind("C=", 0) == 0) return true;
    char* end = nullptr;
    std::strtod(cp932.c_str(), &end);
    return cp932.size() == 8 && end != cp932.c_str() && *end == '\0';
}

// The x range a pile edge takes between two heights; false when it does
// not reach them.
bool edge_span(const PlotLineCmd& e, double bottom, double top, double& lo, double& hi) {
    const double a = std::max(bottom, std::min(e.y1, e.y2)), b = std::min(top, std::max(e.y1, e.y2));
    if (a > b) return false;
    const auto x_at = [&](double y) { return e.y1 == e.y2 ? e.x1 : e.x1 + (e.x2 - e.x1) * (y - e.y1) / (e.y2 - e.y1); };
    lo = std::min(x_at(a), x_at(b));
    hi = std::max(x_at(a), x_at(b));
    return true;
}

class GsnpltSample : public testing::TestWithParam<std::string> {};

// A label's box: from its base point, as high as its characters and a byte
// of its text as wide as a character (the DXF's text style draws a
// half-width character about as wide as it is high). No box may reach
// into the band a pile takes at the box's height.
TEST_P(GsnpltSample, NoSoilLabelOnAPile) {
    report_test::SampleRun run(GetParam());
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    std::vector<PlotLineCmd> dl;
    std::vector<PlotTextCmd> vj;
    parse_plot(tqr::test::read_bytes(run.file("GSNPLT.PLT")), dl, vj);
    const std::vector<PileEdges> piles = piles_of(dl);
    const auto axes = std::count_if(dl.begin(), dl.end(), [](const PlotLineCmd& c) { return c.pen == 3; });
    ASSERT_GE(piles.size(), 1u);
    EXPECT_EQ(static_cast<long>(piles.size()), axes) << "every pile row's outline found";
    int labels = 0;
    for (const PlotTextCmd& t : vj) {
        if (!is_soil_label(t.text)) continue;
        ++labels;
        const double left = t.x, right = t.x + static_cast<double>(t.text.size()) * t.w;
        const double bottom = t.y, top = t.y + t.h;
        for (const PileEdges& p : piles) {
            double lo0, hi0, lo1, hi1;
            if (!edge_span(p.edge[0], bottom, top, lo0, hi0) || !edge_span(p.edge[1], bottom, top, lo1, hi1)) continue;
            const double pile_lo = std::min(lo0, lo1), pile_hi = std::max(hi0, hi1);
            EXPECT_TRUE(right < pile_lo || left > pile_hi)
                << "label " << labels << " at x " << left / 100 << " .. " << right / 100 << " mm, y "
                << bottom / 100 << " mm; pile " << pile_lo / 100 << " .. " << pile_hi / 100 << " mm";
        }
    }
    EXPECT_GT(labels, 0);
}

// The inked box of a plot text as the drawing program shows it: each byte
// as wide as the character size (a half-width character about as wide as
// it is high, a full-width one twice that), blanks at either end leaving no
// ink; from the base line up by the size.
struct InkBox {
    double left, bottom, right, top;
};

InkBox ink_box(const PlotTextCmd& t) {
    const size_t first = t.text.find_first_not_of(' '), last = t.text.find_last_not_of(' ');
    if (first == std::string::npos) return {t.x, t.y, t.x, t.y + t.h};
    return {t.x + static_cast<double>(first) * t.w, t.y, t.x + static_cast<double>(last + 1) * t.w, t.y + t.h};
}

// Whether a line runs through the box's inside, its base and top bands of a
// twentieth of its height left out: a line along a text's base line is its
// leader or underline and leaves it readable.
bool line_through(const PlotLineCmd& l, const InkBox& b) {
    const double inset = (b.top - b.bottom) / 20.0;
    return report_test::segment_in_box(l.x1, l.y1, l.x2, l.y2, b.left, b.right, b.bottom + inset, b.top - inset);
}

// No text of the drawing stands on another or has a line through it, as a
// drawing program shows them: the level labels, planned as if a byte were
// half a character wide, ran into the drawing and across their own lines'
// bends (FRAME's "+3.000" and "H.H.W.L. +2.800" over the superstructure's
// edge and the pile).
TEST_P(GsnpltSample, NoTextOnAnotherOrOnALine) {
    report_test::SampleRun run(GetParam());
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    std::vector<PlotLineCmd> dl;
    std::vector<PlotTextCmd> vj;
    parse_plot(tqr::test::read_bytes(run.file("GSNPLT.PLT")), dl, vj);
    ASSERT_GE(vj.size(), 5u);
    for (size_t i = 0; i < vj.size(); ++i) {
        const InkBox a = ink_box(vj[i]);
        for (size_t j = i + 1; j < vj.size(); ++j) {
            const InkBox b = ink_box(vj[j]);
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top)
                << "\"" << vj[i].text << "\" / \"" << vj[j].text << "\"";
        }
        for (const PlotLineCmd& l : dl)
            EXPECT_FALSE(line_through(l, a)) << "\"" << vj[i].text << "\" at " << vj[i].x / 100 << ", " << vj[i].y / 100
                                             << " mm; line " << l.x1 / 100 << "," << l.y1 / 100 << " - " << l.x2 / 100
                                             << "," << l.y2 / 100;
    }
}

// The ground mark at the ground level stands off every pile: its hatch
// (0.84 mm left of its first stroke's top to 10.08 mm right, 2.1 mm deep)
// lay across SAMPLE's rear row, whose edges reach near the drawing's end.
TEST_P(GsnpltSample, GroundMarkOffThePiles) {
    report_test::SampleRun run(GetParam());
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    std::vector<PlotLineCmd> dl;
    std::vector<PlotTextCmd> vj;
    parse_plot(tqr::test::read_bytes(run.file("GSNPLT.PLT")), dl, vj);
    // The mark's first stroke: 84 units left and 210 down from its top.
    const auto first = std::find_if(dl.begin(), dl.end(),
                                    [](const PlotLineCmd& c) { return c.x1 - c.x2 == 84 && c.y1 - c.y2 == 210; });
    ASSERT_NE(first, dl.end());
    const double left = first->x1 - 84, right = first->x1 + 1008, top = first->y1, bottom = first->y1 - 210;
    const std::vector<PileEdges> piles = piles_of(dl);
    ASSERT_GE(piles.size(), 1u);
    for (const PileEdges& p : piles) {
        double lo0, hi0, lo1, hi1;
        if (!edge_span(p.edge[0], bottom, top, lo0, hi0) || !edge_span(p.edge[1], bottom, top, lo1, hi1)) continue;
        const double pile_lo = std::min(lo0, lo1), pile_hi = std::max(hi0, hi1);
        EXPECT_TRUE(right < pile_lo || left > pile_hi) << "mark " << left / 100 << " .. " << right / 100 << " mm; pile "
                                                       << pile_lo / 100 << " .. " << pile_hi / 100 << " mm";
    }
}

std::vector<std::string> bundled_samples() {
    std::vector<std::string> out;
    for (const char* s : {"CHANG.pxn", "CSTYPE.pxn", "FRAME.pxn", "HSECTION.pxn", "KURODA.pxn", "LIMIT2.pxn",
                          "SAMPLE.pxn", "SOIHA.pxn", "STYPE.pxn"})
        out.push_back(s);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Samples, GsnpltSample, testing::ValuesIn(bundled_samples()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
