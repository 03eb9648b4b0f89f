// The load diagram of a frame case and its load list on hand-filled
// records: which pressure segments load the curtain-wall band, their labels
// and recorded values, the earthquake side, the curtain-wall weights and the
// resultant's moment arc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fig_labels.h"
#include "frmk_fig.h"
#include "kernel/report_test_util.h"
#include "support/chapter_harness.h"
#include "support/figure_geometry.h"

namespace {

using tqr::test::u8s;
using report_test::InFolder;
using report_test::PzkFile;
using Lines = std::vector<std::string>;

// One vertical pile row from the superstructure bottom (+2) down to -18;
// curtain wall down to -3; pile spacing 2 m; free-standing unless asked.
Report frame() {
    Report rp;
    rp.kei_sw = 1;
    rp.kui_hon = 1;
    rp.kozo_sw = 1;
    rp.kua.resize(1);
    rp.gaibu.jbu_ten = 4.0, rp.gaibu.jbu_kmen = 2.0, rp.gaibu.cw_kabu = -3.0;
    rp.gaibu.jiban = -10.0, rp.gaibu.mound = -10.0, rp.gaibu.kui_kan = 2.0;
    rp.frm_nn = 2;
    rp.frm_node = {{0.0, 2.0, 3}, {0.0, -18.0, 0}};
    rp.frm_nm = 1;
    rp.frm_mem = {{0, 1, 2.0e8, 0.03, 0.002}};
    rp.frmk_len = 1000.0;  // as the model figure left it
    Kuh k;
    k.nm = "H.W.L", k.lv = 1.0, k.jisin = 0, k.kind = 1;
    rp.kuh = {k, k, k};
    rp.kuh[1].jisin = 1, rp.kuh[2].jisin = 1, rp.kuh[2].kind = 2;
    rp.khs.resize(3);
    rp.khs[0].h = 10.0, rp.khs[0].v = 20.0, rp.khs[0].m = 30.0;
    Ha ha;
    ha.lv = 1.0;
    rp.ha = {ha};
    rp.kozo.n_ha = 1;
    rp.hp.resize(1);
    rp.dsa.resize(2);
    rp.dp.resize(2);
    return rp;
}

void add_segment(Hp& h, double y1, double p1, double y2, double p2) {
    h.y[2 * h.n] = y1, h.p[2 * h.n] = p1, h.y[2 * h.n + 1] = y2, h.p[2 * h.n + 1] = p2;
    ++h.n;
}

struct Drawn {
    PzkFile fig;
    Lines doc;
};

Drawn draw(Report& rp, int kcase, int quake, int side) {
    InFolder dir;
    FILE* fp = rep_create("T.PDT");
    make_zm_frmk(rp, fp, kcase, quake, side);
    put_load_list(rp, fp, kcase);
    rep_close(fp, "T");
    char name[32];
    std::snprintf(name, sizeof name, "ZM_FRMK%d.PZK", kcase);
    return {report_test::parse_pzk(dir.file(name)), report_test::read_lines(dir.file("T.PDT"))};
}

int q_labels(const PzkFile& f) {
    int n = 0;
    for (const auto& k : f.of_kind('K'))
        if (!k.text.empty() && k.text[0] == 'q') ++n;
    return n;
}

TEST(FrmkWave, PressureOutsideTheBandDrawsAndListsNothing) {
    Report rp = frame();
    add_segment(rp.hp[0], 5.0, 10.0, 3.0, 12.0);      // above the superstructure bottom
    add_segment(rp.hp[0], -4.0, 10.0, -6.0, 12.0);    // below the curtain wall
    const Drawn d = draw(rp, 0, 0, 0);
    EXPECT_EQ(q_labels(d.fig), 0);
    EXPECT_TRUE(rp.frmk_q.empty());
    const Lines want = {
        u8s(u8"$N3 荷重図"),         "$1                  ZM_FRMK0.PZK",
        u8s(u8"$M3 荷重リスト"),     "$1  BLANK00.PFM",
        "$0  WS_KJU01.PFM",     "00  H    (kN)", "01  -10.000",
        "$0  WS_KJU01.PFM",     "00  V    (kN)", "01  20.000",
        "$0  WS_KJU01.PFM",     u8s(u8"00  M (kN・m)"), "01  -30.000",
        "$R   4",
        "$0  CW_KORK01.PFM",    u8s(u8"00    符号 : H, q, f は港内向き (荷重図の右向き) を正、V, p は下向きを正、"),
        "$0  CW_KORK01.PFM",    u8s(u8"00           M は時計回りを正とする ((1) の M = V・e は反時計回りが正)。"),
    };
    EXPECT_EQ(d.doc, want);
    EXPECT_EQ(d.fig.name_line, u8s(u8"ZM_FRMK0.PZK   荷重図"));
    EXPECT_EQ(d.fig.size_line, "46  64");
}

TEST(FrmkWave, JointLabelledOnceAndValuesRecorded) {
    Report rp = frame();
    // Two segments that meet at 0 m with 20 kN/m2, then a zero-height one.
    add_segment(rp.hp[0], 2.0, 10.0, 0.0, 20.0);
    add_segment(rp.hp[0], 0.0, 20.0, -2.0, 5.0);
    add_segment(rp.hp[0], -2.0, 7.0, -2.0, 7.0);
    const Drawn d = draw(rp, 0, 0, 0);
    // Labels: q1 q2 | (joint) q3 | q4 q5.
    EXPECT_EQ(q_labels(d.fig), 5);
    EXPECT_FALSE(d.fig.texts("q5").empty());
    // hand: kui_kan 2 x p: 20, 40, (40 repeated: skipped), 10, 14, (zero height: no lower end)
    EXPECT_EQ(rp.frmk_q, (std::vector<double>{20.0, 40.0, 10.0, 14.0}));
    // The q rows stand before the two lines of the signs.
    const Lines tail(d.doc.end() - 11, d.doc.end() - 5);
    EXPECT_EQ(tail, (Lines{"$0  WS_KJU01.PFM", "00  q$S3$Z (kN/m)", "01  10.000", "$0  WS_KJU01.PFM",
                           "00  q$S4$Z (kN/m)", "01  14.000"}));
    // hand: hat_pmax = 2 x 20 = 40, hat_pscale = 1000 / 40 = 25: the 40 kN/m
    // load at 0 m is 1000 units long. Shifted model X0 = 1900 + 500; Y(0) =
    // 6000 - trunc(18 x 235) = 1770 (scale min(-, 4700 / 20) = 235).
    const auto ls = d.fig.of_kind('L');
    const bool shaft = std::any_of(ls.begin(), ls.end(), [](const report_test::PzkCommand& c) {
        return c.v == std::vector<int>{2400, 1770, 1400, 1770, 0, 1};
    });
    EXPECT_TRUE(shaft);
}

TEST(FrmkQuake, HarbourSideFormulaDrawsToTheOtherSide) {
    Report rp = frame();
    rp.n_jisin = 1;
    rp.dsa[1].lv = 1.0;
    rp.dsa[1].r[5] = 4.0;  // H
    rp.dsa[1].r[9] = 0.5;  // a
    Dmv dm;
    dm.val[10] = 3.0;  // h_eq
    rp.dmv = {dm};
    const Drawn d = draw(rp, 2, 1, 1);
    // hand: uniform h_eq 3 from +2 to +1 (recorded once, negative), the curve
    // from +1 down to the last step above -3 (y = 1 - 399 x 0.01 = -2.99):
    // w = 2 x 2 x 0.5 x sqrt(3.99) + 3 = 6.99500
    ASSERT_EQ(rp.frmk_q.size(), 2u);
    EXPECT_DOUBLE_EQ(rp.frmk_q[0], -3.0);
    EXPECT_NEAR(rp.frmk_q[1], -(2.0 * std::sqrt(3.99) + 3.0), 1e-6);
    // hand: hat_pmax = 2 x 0.5 x sqrt(4) x 2 = 4, scale 1000 / 4 = 250: the
    // uniform load's shaft at +2 (Y 1300) runs right by trunc(3 x 250) = 750.
    const auto ls = d.fig.of_kind('L');
    const bool right = std::any_of(ls.begin(), ls.end(), [](const report_test::PzkCommand& c) {
        return c.v == std::vector<int>{2400, 1300, 3150, 1300, 0, 1};
    });
    EXPECT_TRUE(right);
    EXPECT_EQ(q_labels(d.fig), 3);
}

TEST(FrmkQuake, WaterBelowTheCurtainWallDrawsNoFormulaPressure) {
    Report rp = frame();
    rp.n_jisin = 1;
    rp.dsa[0].lv = -5.0;
    rp.dsa[0].r[5] = 4.0, rp.dsa[0].r[9] = 0.5;
    draw(rp, 1, 1, 0);
    EXPECT_TRUE(rp.frmk_q.empty());
}

TEST(FrmkCurtain, WeightsAboveAndBelowTheTide) {
    Report rp = frame();
    rp.kozo_sw = 0;
    Dmv dm;
    dm.lv = 1.0;
    dm.val[7] = 5.0, dm.val[8] = 8.0;
    rp.dmv = {dm};
    const Drawn d = draw(rp, 0, 0, 0);
    EXPECT_EQ(rp.frmk_p, (std::vector<double>{5.0, 8.0}));
    EXPECT_FALSE(d.fig.texts("p2").empty());
    // No weight case at the tide: nothing drawn or listed.
    rp.dmv[0].lv = 0.5;
    draw(rp, 0, 0, 0);
    EXPECT_TRUE(rp.frmk_p.empty());
}

// Every label, dimension text and force letter of a crowded diagram (the
// curtain wall's weights beside the wave loads and the resultant at the
// origin, all near the pile head) stands clear of every line and of every
// other text of the figure.
TEST(FrmkLabels, CrowdedDiagramStaysReadable) {
    Report rp = frame();
    rp.kozo_sw = 0;
    Dmv dm;
    dm.lv = 1.0;
    dm.val[7] = 5.0, dm.val[8] = 8.0;
    rp.dmv = {dm};
    add_segment(rp.hp[0], 2.0, 10.0, 1.9, 11.0);
    add_segment(rp.hp[0], 1.9, 11.0, -3.0, 0.0);
    const Drawn d = draw(rp, 0, 0, 0);
    std::vector<std::pair<std::string, FigBox>> boxes;
    for (const auto& k : d.fig.of_kind('K')) {
        if (k.v[1] < 500 || k.v[0] < 600) continue;  // the title and the level labels
        FigLabel l;
        l.cw = k.v[2], l.ch = k.v[3], l.angle = k.v[4], l.text = k.text;
        boxes.push_back({k.text, fig_label_box(l, k.v[0], k.v[1])});
    }
    ASSERT_GE(boxes.size(), 8u);  // q1..q3, two dimensions, p1, p2, their dimensions, H, V, M
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(fig_box_overlap(boxes[i].second, boxes[j].second)) << boxes[i].first << " / " << boxes[j].first;
    for (const auto& c : d.fig.of_kind('L'))
        for (const auto& [text, box] : boxes)
            EXPECT_FALSE(fig_box_hit(box, {double(c.v[0]), double(c.v[1]), double(c.v[2]), double(c.v[3])}))
                << text << " " << c.v[0] << "," << c.v[1] << "-" << c.v[2] << "," << c.v[3];
}

TEST(FrmkForce, SmallMomentKeepsRadiusFifty) {
    Report rp = frame();
    const Drawn d = draw(rp, 0, 0, 0);
    // hand: kscale = (6000 - trunc(20 x 235) - 700) / 30 = 600 / 30 = 20;
    // |M| 30 < 50: r = 50 x 20 = 1000; the record's H = +10 is seaward, the
    // listed H -10: it comes from the right, so the arc takes the upper left
    // quarter, 100 to 170 degrees: cos 100 deg x 1000 = -173.6, sin 100 deg
    // x 1000 = 984.8, cos 170 deg x 1000 = -984.8, sin 170 deg x 1000 =
    // 173.6, truncated; O = (2400, Y(+2) = 1300).
    const auto arcs = d.fig.of_kind('P');
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].v, (std::vector<int>{2227, 316, 2400, 1300, 1416, 1127, 3}));
}

// Every arrow points as its listed value says (toward the harbour, the
// sheet's right, positive; M clockwise): FRAME's H.H.W.L crest keeps H
// -208.468 (seaward positive) in its pile record and M +56.186 (= V・e,
// counterclockwise), lists H 208.468 and M -56.186, and its H must point
// right, as the wave pressure on the plate and the reaction sketch do; the
// pile's drag of a trough (F > 0, seaward) points left and lists negative.
TEST(FrmkForce, ArrowsPointAsTheListedSigns) {
    struct Case {
        double h, m;       // the pile record's
        int phase;         // the drag's
        double F;          // per pile, negative harbourwards
        int head_dx;       // sheet x of the H arrow's tip less the origin's
        int drag_dir;      // +1 the drag's heads point right
        const char* h_row; // as listed
        const char* m_row;
        const char* f_row;
    };
    const Case cases[] = {
        {-208.468, 56.186, NAMI_CREST, -5.6, -30, 1, "01  208.468", "01  -56.186", "01  0.962"},
        {-75.0, -207.007, NAMI_TROUGH, 5.6, -30, -1, "01  75.000", "01  207.007", "01  -0.962"},
        {93.325, 441.441, NAMI_CREST, -5.6, 30, 1, "01  -93.325", "01  -441.441", "01  0.962"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h_row);
        Report rp = frame();
        rp.kozo_sw = 0;
        rp.khs[0].h = c.h, rp.khs[0].v = 1080.5, rp.khs[0].m = c.m;
        KuiNami n;
        n.kase = 0, n.row = 0, n.phase = c.phase, n.swl = 1.0;
        n.top = -3.0, n.btm = -10.0, n.f1 = 0.962, n.f2 = 0.728, n.F = c.F;
        rp.kui_nami = {n};
        const Drawn d = draw(rp, 0, 0, 0);
        // O = (2400, 1300); the H arrow's tip 30 off it on the side it comes
        // from, 30 above it.
        const auto ls = d.fig.of_kind('L');
        const int tip = 2400 + c.head_dx;
        const bool h_tip = std::any_of(ls.begin(), ls.end(), [&](const report_test::PzkCommand& l) {
            return l.v[0] == tip && l.v[1] == 1270 && l.v[3] == 1270 && l.v[4] == 0 && l.v[5] == 3;
        });
        EXPECT_TRUE(h_tip);
        // The drag's heads at the pile line (x 2400) at -3 (Y 6000 - trunc(15
        // x 235) = 2475): strokes back to 2400 - d x 30.
        const bool drag_head = std::any_of(ls.begin(), ls.end(), [&](const report_test::PzkCommand& l) {
            return l.v[0] == 2400 && l.v[1] == 2475 && l.v[2] == 2400 - c.drag_dir * 30;
        });
        EXPECT_TRUE(drag_head);
        auto row_after = [&](const std::string& label) {
            const auto it = std::find(d.doc.begin(), d.doc.end(), label);
            return it == d.doc.end() || it + 1 == d.doc.end() ? std::string() : *(it + 1);
        };
        EXPECT_EQ(row_after("00  H    (kN)"), c.h_row);
        EXPECT_EQ(row_after(u8s(u8"00  M (kN・m)")), c.m_row);
        EXPECT_EQ(row_after("00  f$S1$Z (kN/m)"), c.f_row);
    }
}

// The node of a frame-like diagram crowded as at a pile head: the weight of
// the curtain wall hung just under the node with its dimension line, V from
// above, H from either side, M of either sense. The moment's arc meets no
// line of the figure but its own arrowhead: V and H point at the node past
// it, not through it, and it keeps off the loads under the node (before, V
// and H ran through the arc and the arc's ends through the weight's lines).
TEST(FrmkForce, MomentArcCrossesNoArrowNorLoad) {
    struct Case {
        double h, m;
    };
    for (const Case c : {Case{-1.0, 8.0}, Case{-1.0, -8.0}, Case{1.0, 8.0}, Case{1.0, -8.0}}) {
        SCOPED_TRACE(testing::Message() << "H " << c.h << " M " << c.m);
        Report rp = frame();
        rp.kozo_sw = 0;
        // A two-row frame as FRAME's: the origin midway between the rows,
        // 1 m (235 units) right of the front row, whose curtain-wall weight
        // hangs out from its axis with the dimension line 300 units out,
        // past the node; V large beside M, so the arc keeps its least size.
        rp.kui_hon = 2;
        rp.kua.resize(2);
        rp.frm_nn = 4;
        rp.frm_node = {{-1.0, 2.0, 3}, {-1.0, -18.0, 0}, {1.0, 2.0, 3}, {1.0, -18.0, 0}};
        rp.frm_nm = 2;
        rp.frm_mem = {{0, 1, 2.0e8, 0.03, 0.002}, {2, 3, 2.0e8, 0.03, 0.002}};
        rp.kua[0].x = 1.0;
        Dmv dm;
        dm.lv = 1.0;
        dm.val[7] = 5.0, dm.val[8] = 8.0;
        rp.dmv = {dm};
        rp.khs[0].h = c.h, rp.khs[0].v = 1000.0, rp.khs[0].m = c.m;
        const Drawn d = draw(rp, 0, 0, 0);
        const auto arcs = d.fig.of_kind('P');
        ASSERT_EQ(arcs.size(), 1u);
        const std::vector<FigSeg> arc = report_test::arc_chords(arcs[0]);
        auto on_arc_end = [&](const std::vector<int>& v) {
            for (int e = 0; e < 2; ++e)
                if (v[0] == arcs[0].v[4 * e] && v[1] == arcs[0].v[4 * e + 1]) return true;
            return false;
        };
        int lines = 0;
        for (const auto& l : d.fig.of_kind('L')) {
            if (on_arc_end(l.v)) continue;  // the arc's own arrowhead
            ++lines;
            const FigSeg g{double(l.v[0]), double(l.v[1]), double(l.v[2]), double(l.v[3])};
            for (const FigSeg& a : arc)
                EXPECT_FALSE(report_test::segments_meet(a, g)) << l.v[0] << "," << l.v[1] << "-" << l.v[2] << "," << l.v[3];
        }
        EXPECT_GT(lines, 20);
    }
}

}  // namespace
