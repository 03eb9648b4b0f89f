// The corrosion-rate figure on a hand-made drawing model and hand-filled
// corrosion zones. A model 10 m wide and 50 m high (-25 to +25): scale
// min(1730 / 10, 5000 / 50) = 100 units per m, the height fills the 5000
// units, so a level y is drawn at 6000 - trunc((y + 25) x 100). The drawing
// column is trunc(1000 / 10 + 1) x 10 = 1010 wide; the seven columns sum to
// 2980, so x0 = (3700 - 2980) / 2 + 200 = 560.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"
#include "support/curtain_section.h"
#include "support/figure_legibility.h"

namespace {

using report_test::InFolder;
using report_test::parse_pzk;
using report_test::PzkFile;
using tqr::test::u8s;

Report model(int rows) {
    Report rp;
    rp.kui_hon = rows;
    DanModel& dm = rp.dan_model;
    dm.dan_x[0] = 0.0, dm.dan_y[0] = -25.0, dm.dan_x[1] = 10.0, dm.dan_y[1] = 25.0;
    dm.dan_pn = 2;
    dm.dan_st[0] = 0, dm.dan_ed[0] = 1, dm.dan_kind[0] = DAN_KIND_EDGE, dm.dan_vis[0] = DAN_VIS_ALL;
    dm.dan_sn = 1;
    for (int k = 0; k < SIK_TIDES; ++k) rp.gaibu.kento_sw0[k] = 3;  // no tides
    Fsk f;
    // Front row: +3.0 to -1.0, -1.0 to -1.5 (50 units: too close), -1.5 to -20.
    f.n[0] = 3;
    f.lv1[0][0] = 3.0, f.lv1[0][1] = -1.0, f.lv1[0][2] = -1.5;
    f.lv2[0][0] = -1.0, f.lv2[0][1] = -1.5, f.lv2[0][2] = -20.0;
    f.rate[0][0] = 0.3, f.rate[0][1] = 0.1, f.rate[0][2] = 0.02;
    // Rear row: one zone +3.0 to -20.0.
    f.n[1] = 1;
    f.lv1[1][0] = 3.0, f.lv2[1][0] = -20.0, f.rate[1][0] = 0.2;
    rp.fsk.assign(1, f);
    return rp;
}

std::vector<int> v(std::initializer_list<int> l) { return l; }

bool has_cmd(const PzkFile& f, char kind, const std::vector<int>& want) {
    for (const auto& c : f.of_kind(kind))
        if (c.v == want) return true;
    return false;
}

std::vector<int> text_at(const PzkFile& f, const std::string& text) {
    const auto t = f.texts(text);
    return t.size() == 1 ? t[0].v : std::vector<int>{};
}

TEST(ZmFsk, LayoutScaleAndFrame) {
    InFolder dir;
    Report rp = model(2);
    make_zm_fsk(rp);
    const std::vector<int> w(rp.zm_col_w, rp.zm_col_w + 7), x(rp.zm_col_x, rp.zm_col_x + 7);
    EXPECT_EQ(w, v({810, 120, 400, 120, 1010, 120, 400}));
    EXPECT_EQ(x, v({560, 1370, 1490, 1890, 2010, 3020, 3140}));
    EXPECT_DOUBLE_EQ(rp.dan_model.dan_scale, 100.0);
    EXPECT_EQ(rp.zm_cs1, 60);
    const PzkFile fig = parse_pzk(dir.file("ZM_FSK.PZK"));
    EXPECT_EQ(fig.name_line, u8s(u8"zm_fsk.pzk      腐食速度図"));
    EXPECT_EQ(fig.size_line, "46  64");
    EXPECT_EQ(fig.cmds[0].v, v({100, 300, 4000, 300, 0, 3}));
    EXPECT_EQ(text_at(fig, u8s(u8"《 腐 食 速 度 》")), v({300, 460, 120, 120, 0, 2}));
}

TEST(ZmFsk, ZonesOfTheFrontRowWithABentLeader) {
    InFolder dir;
    Report rp = model(1);
    make_zm_fsk(rp);
    const PzkFile fig = parse_pzk(dir.file("ZM_FSK.PZK"));
    // Column b = 1490, e = 1890; cs = 60, gap trunc(168) = 168, lift 12.
    // +3.0 at 6000 - 2800 = 3200.
    EXPECT_TRUE(has_cmd(fig, 'L', {1490, 3200, 1890, 3200, 0, 2}));
    EXPECT_EQ(text_at(fig, "+3.000m"), v({1520, 3188, 60, 60, 0, 2}));
    // -1.0 at 3600, 400 below: a straight limit, the rate midway.
    EXPECT_TRUE(has_cmd(fig, 'L', {1490, 3600, 1890, 3600, 0, 2}));
    EXPECT_EQ(text_at(fig, "-1.000m"), v({1520, 3588, 60, 60, 0, 2}));
    EXPECT_TRUE(has_cmd(fig, 'Y', {1875, 3200, 1875, 3600, 50, 30, 2}));
    EXPECT_EQ(text_at(fig, u8s(u8"0.300mm/年")), v({1520, 3400, 60, 60, 0, 2}));
    // -1.5 at 3650, only 50 below the label: the label moves to 3600 + 168
    // = 3768, reached by a bent leader; the rate 1.5 heights (90) above it.
    EXPECT_TRUE(has_cmd(fig, 'L', {1890, 3650, 1860, 3650, 0, 2}));
    EXPECT_TRUE(has_cmd(fig, 'L', {1860, 3650, 1830, 3768, 0, 2}));
    EXPECT_TRUE(has_cmd(fig, 'L', {1830, 3768, 1490, 3768, 0, 2}));
    EXPECT_EQ(text_at(fig, "-1.500m"), v({1520, 3756, 60, 60, 0, 2}));
    EXPECT_TRUE(has_cmd(fig, 'Y', {1875, 3600, 1875, 3650, 50, 30, 2}));
    EXPECT_EQ(text_at(fig, u8s(u8"0.100mm/年")), v({1520, 3678, 60, 60, 0, 2}));
    // The next zone starts from the true level 3650, not from the label.
    EXPECT_TRUE(has_cmd(fig, 'Y', {1875, 3650, 1875, 5500, 50, 30, 2}));
    EXPECT_EQ(text_at(fig, u8s(u8"0.020mm/年")), v({1520, (3650 + 5500) / 2, 60, 60, 0, 2}));
    // One row: the rear column keeps its width and stays empty.
    EXPECT_EQ(rp.zm_col_w[6], 400);
    EXPECT_TRUE(fig.texts(u8s(u8"0.200mm/年")).empty());
}

TEST(ZmFsk, RearColumnIsMirroredAndARowWithoutZonesDrawsNothing) {
    InFolder dir;
    Report rp = model(2);
    make_zm_fsk(rp);
    const PzkFile fig = parse_pzk(dir.file("ZM_FSK.PZK"));
    // Column b = 3140, e = 3540: texts from e - 300, the arrow at b + 15.
    EXPECT_TRUE(has_cmd(fig, 'L', {3140, 3200, 3540, 3200, 0, 2}));
    EXPECT_TRUE(has_cmd(fig, 'Y', {3155, 3200, 3155, 5500, 50, 30, 2}));
    EXPECT_EQ(text_at(fig, u8s(u8"0.200mm/年")), v({3240, (3200 + 5500) / 2, 60, 60, 0, 2}));

    InFolder dir2;
    Report none = model(2);
    none.fsk[0].n[0] = 0, none.fsk[0].n[1] = 0;
    make_zm_fsk(none);
    const PzkFile empty = parse_pzk(dir2.file("ZM_FSK.PZK"));
    for (const auto& k : empty.of_kind('K')) EXPECT_EQ(k.text.find(u8s(u8"mm/年")), std::string::npos);
    EXPECT_FALSE(has_cmd(empty, 'L', {1490, 3200, 1890, 3200, 0, 2}));
}

// The two-row curtain-type structure with its joints 22 m down, the rear
// row battered by `rear_kaku`, and three soil boundaries.
Report section(double rear_kaku) {
    Report rp = report_test::two_row_curtain_section(22.0);
    rp.kozo.kui_kaku[1] = rear_kaku;
    for (Dst& d : rp.dst) {
        d.n = 3;
        d.el[0] = -12.0, d.el[1] = -16.0, d.el[2] = -22.0;
    }
    return rp;
}

std::string joined(const std::vector<std::string>& notes) {
    std::string s;
    for (const auto& n : notes) s += n + "\n";
    return s;
}

// Both rows' joints lie at -18.0 (the rear row's, battered 15 degrees
// landward, at 4 - 22 cos 15deg = -17.25), 0.3 m above a zone limit. With
// upright rows the front label, gone left of its pile (the rear pile's
// label beside it), would stand on the front zone arrow and the rear one on
// the rear arrow (and both on the zone limit's text); battered, the rear
// row has its angle beside its arc. Laid out as the viewer shows it,
// nothing stands on a line or on another text, and every boundary
// elevation stays on its line (trunc(0.2 x 60) = 12 units over it).
TEST(ZmFsk, JointsAtAZoneLimitAndABatteredRearRowStayReadable) {
    for (const double kaku : {0.0, -15.0}) {
        SCOPED_TRACE(kaku);
        InFolder dir;
        Report rp = section(kaku);
        Fsk f;
        for (int r = 0; r < 2; ++r) {
            f.n[r] = 3;
            f.lv1[r][0] = 3.0, f.lv2[r][0] = -1.0, f.rate[r][0] = 0.3;
            f.lv1[r][1] = -1.0, f.lv2[r][1] = -18.3, f.rate[r][1] = 0.1;
            f.lv1[r][2] = -18.3, f.lv2[r][2] = -30.0, f.rate[r][2] = 0.03;
        }
        rp.fsk.assign(1, f);
        make_dan_model(rp);
        make_zm_fsk(rp);
        const PzkFile fig = parse_pzk(dir.file("ZM_FSK.PZK"));
        const auto notes = report_test::figure_legibility_notes(".", "ZM_FSK.PZK");
        EXPECT_TRUE(notes.empty()) << joined(notes);
        for (const char* el : {" -12.000", " -16.000", " -22.000"}) {
            const auto t = fig.texts(el);
            ASSERT_EQ(t.size(), 2u) << el;
            for (const auto& k : t) EXPECT_EQ(k.v[1], zm_sheet_y(rp, std::atof(el)) - 12) << el;
        }
        int joints = 0;
        for (const auto& k : fig.of_kind('K')) joints += k.text.rfind(u8s(u8"継手位置 -1"), 0) == 0;
        EXPECT_EQ(joints, 2);
        EXPECT_EQ(fig.texts(u8s(u8"15ﾟ")).size(), kaku == 0.0 ? 0u : 1u);
        EXPECT_EQ(fig.texts("-18.300m").size(), 2u);
    }
}

}  // namespace
