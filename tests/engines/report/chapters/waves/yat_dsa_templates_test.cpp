// The uplift and dynamic water pressure templates byte for byte (CP932),
// as laid out ([n] written out as n blanks), with the root-sign overlays.
// Two changes from the layouts: the subscript of y^(3/2) in the resultant
// formula is closed, and the pressure formula states the factor 2 that the
// calculation and the numeric pages use, so its fraction and root sign
// stand four columns (200 units) further right. And the symbolic formulas and
// the pressure per level start a column further left while their radicands
// keep their columns, so that the sign before a root sign (a middle dot, a
// multiplication x) stands a blank column clear of the root's tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;

struct Expected {
    const char* name;
    std::vector<std::string> lines;
};

const std::vector<Expected>& files() {
    static const std::vector<Expected> f = {
    {"CW_YAT00.PFM", {"CW_YAT00.PFM", "8",
             "",
             "  pu = 4・ω・H",
             "",
             "ここに",
             "   pu : 揚圧力強度                    (kN/m$U2$Z)",
             "   ω : 海水の単位体積重量            (kN/m$U3$Z)",
             "    H : 入射波高                      (m)",
             "",
     }},
    {"CW_YAT01.PFM", {"CW_YAT01.PFM", "3",
             "",
             "  pu = 4 x $02^^^ x $03^^^      = $04^^^^ (kN/m$U2$Z)",
             "",
     }},
    {"CW_YAT02.PFM", {"CW_YAT02.PFM", "3,4,2,1", "20,12,10,16", "3,3,3,3", "計   算   式,揚圧力,作用長さ,モーメント",
                      "1011,1011,1011,1011", "3,3,3,3", "作用幅 x   強度,Pu(kN/m),x (m),Mu (kN・m/m)",
                      "1110,1110,1110,1110", "1,1,1,1", "$00 ,$01 ,$02 ,$03 ", "1111,1111,1111,1111"}},
    {"CW_DSA00.PFM", {"CW_DSA00.PFM", "26",
             "",
             "               7",
             " p$Sdw$Z = ±2 x ──・k・ω$So$Z・  H・y",
             "               8",
             "",
             "             7",
             " P$Sdw$Z = 2 x ──・k・ω$So$Z・  H ・y$U3/2$Z",
             "            12",
             "",
             "         2",
             " h$Sdw$Z = ──・y",
             "         5",
             "",
             " M$SD$Z  = P$Sdw$Z・h$Sdw$Z",
             "",
             " ここに",
             "   p$Sdw$Z : 動水圧                                                    (kN/m$U2$Z)",
             "     k : 設計震度                                           $01^^^",
             "   ω$So$Z : 海水の単位体積重量                                 $02^^^ (kN/m$U3$Z)",
             "     H : 直立壁前面における水深                             $03^^^ (m)",
             "     y : 水面から動水圧を求める点までの深さ                        (m)",
             "   P$Sdw$Z : 動水圧の合力                                              (kN/m)",
             "   h$Sdw$Z : 動水圧を求める点から動水圧の合力の作用点までの距離        (m)",
             "    M$SD$Z : 合力を求めた深さを中心とするモーメント                    (kN・m/m)",
             "",
             "",
     }},
    {"CW_DSA01.PFM", {"CW_DSA01.PFM", "12",
             "",
             "              7",
             "  P$Sdw$Z = 2 x ──x$00^^^ x $01^^^ x $02^^^ x $03^^^$U3/2$Z     = $04^^^^ (kN/m)",
             "             12",
             "",
             "          2",
             "  h$Sdw$Z = ── x $03^^^                                     = $05^^^^ (m)",
             "          5",
             "",
             "   M$SD$Z = $04^^^^ x $05^^^^                                 = $06^^^^^ (kN・m/m)",
             "",
             "",
     }},
    {"CW_DSA06.PFM", {"CW_DSA06.PFM", "12",
             "",
             "              7",
             "  P$Sdw$Z = 2 x ──x$00^^^ x $01^^^ x $02^^^ x $03^^^$U3/2$Z     = $04^^^^ (kN/m)",
             "             12",
             "",
             "          2",
             "  h$Sdw$Z = ── x $03^^^ + $07^^^                            = $05^^^^ (m)",
             "          5",
             "",
             "   M$SD$Z = $04^^^^ x $05^^^^                                 = $06^^^^^ (kN・m/m)",
             "",
             "",
     }},
    {"CW_DSA02.PFM", {"CW_DSA02.PFM", "2",
             "",
             "  上部工に動水圧は作用しない",
     }},
    {"CW_DSA04.PFM", {"CW_DSA04.PFM", "6",
             "  $00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
             "",
             "              7",
             "  p$Sdw$Z = 2 x ── x $01^^^ x $02^^^ x   $03^^^ x $04^^^    = $05^^^^ (kN/m$U2$Z)",
             "              8",
             "",
     }},
    {"CW_DSA05.PFM", {"CW_DSA05.PFM", "2",
             "",
             "     カーテンウォールに動水圧は作用しない",
     }},
    {"CW_DSA00.PZK", {"CW_DSA00.pzk", "46  16",
                      "L 1375  250 1400  300 0 3", "L 1400  300 1425  190 0 3", "L 1425  190 1675  190 0 3",
                      "L 1275  650 1300  700 0 3", "L 1300  700 1325  590 0 3", "L 1325  590 1425  590 0 3"}},
    {"CW_DSA01.PZK", {"CW_DSA01.PZK", "46   8",
                      "L 1700  250 1725  300 0 3", "L 1725  300 1750  190 0 3", "L 1750  190 2075  190 0 3"}},
    {"CW_DSA04.PZK", {"CW_DSA04.PZK", "46   5",
                      "L 1875  350 1900  400 0 3", "L 1900  400 1925  290 0 3", "L 1925  290 2725  290 0 3"}},
    };
    return f;
}

}  // namespace

TEST(YatDsaTemplates, EveryFileAsLaidOutAndTheSameOnASecondRun) {
    InFolder dir;
    Report rp;
    make_pfm_yat(rp);
    make_pfm_dsa(rp);
    std::vector<std::string> first;
    for (const Expected& e : files()) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(read_cp932_lines(dir.file(e.name)), e.lines);
        first.push_back(dir.get(e.name));
    }
    make_pfm_yat(rp);
    make_pfm_dsa(rp);
    for (size_t i = 0; i < files().size(); ++i) EXPECT_EQ(dir.get(files()[i].name), first[i]) << files()[i].name;
}
