// tqrcal's reader holds the horizontal other external force to the members
// that carry it, by the rule the input checks apply (common/ranges): under
// the pile methods no lower than the curtain-plate bottom, the
// superstructure bottom where there is no plate; under the sheet-pile
// methods no lower than the ground. A force below would enter the
// superstructure's equilibrium as a force and a couple F·a that no member
// carries (KURODA, H 100 kN/m at -3.846: the head moment took 1461 kN·m
// that the pile does not have).
#include <gtest/gtest.h>

#include <string>

#include "calc_input_util.h"
#include "loads_util.h"
#include "test_support.h"

namespace {

using calc_test::cal_bytes;
using calc_test::run_tqrcal;
using calc_test::shown;

TEST(TqrcalGaiY, AForceBelowThePlateBottomStopsTheRun) {
    struct Case {
        const char* doc;
        int time;  // 0 under waves, 1 in the earthquake
        double y;
        const char8_t* msg;  // nullptr: the run goes on
    };
    const Case cases[] = {
        // KURODA: superstructure bottom +2.0, plate bottom -3.0.
        {"KURODA.pxn", 0, -3.846,
         u8"（その他外力）作用位置 Y（波圧時）：水平力の作用位置 Y -3.846 m がカーテン版下端 -3.000 m より下にあります。"
         u8"その下には外力を上部工に伝える部材がありません。杭に作用する荷重は波条件－直接入力の荷重（作用位置と荷重強度）で"
         u8"与えて下さい"},
        {"KURODA.pxn", 1, -30.0,
         u8"（その他外力）作用位置 Y（地震時）：水平力の作用位置 Y -30.000 m がカーテン版下端 -3.000 m より下にあります。"
         u8"その下には外力を上部工に伝える部材がありません。杭に作用する荷重は波条件－直接入力の荷重（作用位置と荷重強度）で"
         u8"与えて下さい"},
        {"KURODA.pxn", 0, -3.0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Project_input d = loads_test::sample(c.doc);
        d.Gai_name[c.time] = "係船力";
        d.Gai_h[c.time] = 100.0;
        d.Gai_y[c.time] = c.y;
        auto run = run_tqrcal(cal_bytes(d));
        if (c.msg == nullptr) {
            EXPECT_EQ(run.exit_code, 0) << run.err;
            continue;
        }
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, shown(c.msg));
    }
}

TEST(TqrcalGaiY, SheetPileMethodsTakeTheForceDownToTheGround) {
    // CSTYPE (C-type ground): the wall takes loads above its ground only.
    Project_input d = loads_test::sample("CSTYPE.pxn");
    const double ground = d.Doso_data[0].Doso_elev[0];
    d.Gai_name[0] = "係船力";
    d.Gai_h[0] = 10.0;
    d.Gai_y[0] = ground - 1.0;
    auto run = run_tqrcal(cal_bytes(d));
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(tqr::test::u8s(u8"地盤面（前面の土層最上限）")), std::string::npos) << run.err;
}

}  // namespace
