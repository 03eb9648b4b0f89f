// Reader of the second result file on files laid out as the engine's pile
// result writer writes them, and the earthquake pair announced with kh 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "sik_fixture.h"

namespace {

// A line of n values v = 100 line + position, written as reals (or ints).
std::string vals(int line, int n, bool ints = false) {
    std::string s;
    for (int p = 1; p <= n; ++p) {
        char buf[32];
        if (ints) std::snprintf(buf, sizeof buf, "%d", 100 * line + p);
        else std::snprintf(buf, sizeof buf, "%f", 100.0 * line + p);
        s += (p > 1 ? " " : "") + std::string(buf);
    }
    return s;
}

// Limit-state file of one pile row with both faces and the chloride line.
std::string limit_state_file(bool chloride, const char* ng_mark = "") {
    std::string f = sik_test::settings_one_row() + report_test::crlf({vals(1, 7)});
    f += report_test::crlf({"$gkui_t.h  杭頭部結合計算(限界状態設計法)"});
    for (int d = 0; d < 2; ++d) {
        const int b = 10 + 20 * d;
        // The switches hold their listed values: the checks 0 or 1, the
        // unused 0, the edge direction 0 or 1, the H-section length 0 or 1.
        f += report_test::crlf({std::to_string(d) + " 0    #ケース番号", "1 0 0 1 0", vals(b + 3, 5),
                                vals(b + 4, 5), "0 1 " + vals(b + 5, 1), vals(b + 6, 5), vals(b + 7, 6),
                                vals(b + 8, 5) + " 1", vals(b + 9, 6), vals(b + 10, 8), vals(b + 11, 2),
                                vals(b + 12, 6)});
    }
    f += report_test::crlf({"$cwdk_g.h  カーテンウオールの断面計算：限界状態設計法"});
    for (int side = 0; side < 2; ++side) {
        const int b = 60 + 30 * side;
        f += report_test::crlf({side == 0 ? "H.W.L" : "L.W.L", "1 2 0 " + vals(b + 2, 1), vals(b + 3, 4),
                                vals(b + 4, 4), vals(b + 5, 6), vals(b + 6, 6), vals(b + 7, 5), vals(b + 8, 5),
                                vals(b + 9, 3), vals(b + 10, 3), vals(b + 11, 3), vals(b + 12, 4),
                                std::string("16 16.000000 5 200.000000 9.930000 0.0024830") + (side == 1 ? ng_mark : ""), vals(b + 14, 4), vals(b + 15, 5),
                                vals(b + 16, 5), vals(b + 17, 8), vals(b + 18, 5), vals(b + 19, 2)});
        if (chloride) f += report_test::crlf({vals(b + 20, 8)});
    }
    return f;
}

Report one_row(int sekkei, int ryomen, int enka) {
    Report rp;
    rp.kui_hon = 1;
    rp.kei_sw = 0;
    rp.sekkei_sw = sekkei;
    rp.gaibu.cw_ryomen_sw = ryomen;
    rp.gaibu.enka_sw = enka;
    return rp;
}

TEST(ReadCwall2, AllowableStressConnectionAndCurtainWall) {
    report_test::InFolder dir;
    dir.put("CWALL2.SIK", sik_test::cwall2_sik());
    Report rp = one_row(0, 0, 1);
    read_cwall2_sik(rp);
    EXPECT_DOUBLE_EQ(rp.kfk_jk.v[4][0], 0.8);  // the diameter of the row
    EXPECT_EQ(rp.n_kfk, 0);
    ASSERT_EQ(rp.cwd.size(), 1u);
    const Cwd& c = rp.cwd[0];
    EXPECT_EQ(c.nm, "H.W.L");
    EXPECT_DOUBLE_EQ(c.lv, 1.5);
    EXPECT_EQ(c.kind, 1);
    EXPECT_DOUBLE_EQ(c.s, 10.0);
    EXPECT_EQ(c.dia, 16);
    EXPECT_DOUBLE_EQ(c.sc, 1.0);
    EXPECT_DOUBLE_EQ(c.taua, 0.4);
}

TEST(ReadCwall2, LimitStateBothFacesAndChloride) {
    for (bool chloride : {true, false}) {
        SCOPED_TRACE(chloride);
        report_test::InFolder dir;
        dir.put("CWALL2.SIK", limit_state_file(chloride));
        Report rp = one_row(1, 1, chloride ? 2 : 1);
        read_cwall2_sik(rp);
        ASSERT_EQ(rp.gkt.size(), 1u);
        const Gkt& g = rp.gkt[0];
        EXPECT_EQ(g.i[1][0][0], 1);
        EXPECT_EQ(g.i[0][0][2], 1);
        EXPECT_EQ(g.i[0][0][5], 1);
        EXPECT_EQ(g.i[0][0][6], 0);
        EXPECT_EQ(g.i[0][0][30], 0);
        EXPECT_EQ(g.i[0][0][31], 1);
        EXPECT_DOUBLE_EQ(g.s[0][0][14], 1501.0);
        EXPECT_DOUBLE_EQ(g.s[0][0][42], 1705.0);
        EXPECT_DOUBLE_EQ(g.s[1][0][20], 3805.0);
        EXPECT_EQ(g.i[1][0][80], 1);
        EXPECT_DOUBLE_EQ(g.s[1][0][54], 4206.0);
        ASSERT_EQ(rp.cw_kg.size(), 2u);
        const CwKg& a = rp.cw_kg[0];
        const CwKg& b = rp.cw_kg[1];
        EXPECT_EQ(a.nm, "H.W.L");
        EXPECT_EQ(b.nm, "L.W.L");
        EXPECT_EQ(a.phase, 2);
        EXPECT_DOUBLE_EQ(a.lv, 6201.0);
        EXPECT_DOUBLE_EQ(a.gi[2], 6506.0);
        EXPECT_DOUBLE_EQ(a.fcd[0], 6702.0);
        EXPECT_DOUBLE_EQ(a.fyd[0], 6802.0);
        EXPECT_DOUBLE_EQ(a.gs[1], 6805.0);
        EXPECT_EQ(a.dia2, 5);
        EXPECT_DOUBLE_EQ(a.pw, 0.002483);
        EXPECT_DOUBLE_EQ(a.rat_v7, 7902.0);
        EXPECT_DOUBLE_EQ(b.vcd[2], 10603.0);
        // The chloride line only with the check; the globals keep the last face.
        EXPECT_DOUBLE_EQ(a.wl, chloride ? 8008.0 : 0.0);
        EXPECT_DOUBLE_EQ(rp.gaibu.enka_gi, chloride ? 11007.0 : 0.0);
    }
}

// The engine marks a plate for which no bar passes with a 1 after its bar
// line's six values; any other mark is a damaged file.
TEST(ReadCwall2, NoPassingBarMark) {
    {
        report_test::InFolder dir;
        dir.put("CWALL2.SIK", limit_state_file(false, " 1"));
        Report rp = one_row(1, 1, 1);
        read_cwall2_sik(rp);
        ASSERT_EQ(rp.cw_kg.size(), 2u);
        EXPECT_EQ(rp.cw_kg[0].ng, 0);
        EXPECT_EQ(rp.cw_kg[1].ng, 1);
        EXPECT_DOUBLE_EQ(rp.cw_kg[1].pw, 0.002483);
    }
    report_test::InFolder dir;
    dir.put("CWALL2.SIK", limit_state_file(false, " 2"));
    Report rp = one_row(1, 1, 1);
    EXPECT_EXIT(read_cwall2_sik(rp), ::testing::ExitedWithCode(1), "CWALL2.SIK");
}

TEST(ReadCwall2, SheetPileMethodsHaveNoCurtainWallAndTruncationStops) {
    report_test::InFolder dir;
    std::string f = sik_test::cwall2_sik();
    f = f.substr(0, f.find("$cwdk.h"));
    dir.put("CWALL2.SIK", f);
    Report rp = one_row(0, 0, 1);
    rp.kei_sw = 2;  // Chang's method writes no curtain wall
    read_cwall2_sik(rp);
    EXPECT_TRUE(rp.cwd.empty());
    rp.kei_sw = 0;
    EXPECT_EXIT(read_cwall2_sik(rp), testing::ExitedWithCode(1), "");
}

}  // namespace
