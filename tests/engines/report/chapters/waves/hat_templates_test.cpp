// The wave pressure chapter's templates byte for byte (CP932): the text
// pages as laid out ([n] written out as n blanks), the resultant table and
// the bracket overlays of the formula pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"
#include "test_support.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;

struct Expected {
    const char* name;
    std::vector<std::string> lines;
};

// Text pages: name line, declared count, the lines.
const std::vector<Expected>& text_pages() {
    static const std::vector<Expected> pages = {
    {"CW_HLL00.PFM", {"CW_HLL00.PFM", "2",
             "  波長を入力値とする                                    L = $00^^^^ (m)",
             "",
     }},
    {"CW_HLL01.PFM", {"CW_HLL01.PFM", "4",
             "  水深(h)における波長 L=1.56T$U2$Z・tanh(2πh/L)より求める  L = $00^^^^ (m)",
             "     水深 h = $01^^^ (m)",
             "     周期 T = $02^^^ (s)",
             "",
     }},
    {"CW_HHDG0.PFM", {"CW_HHDG0.PFM", "3",
             "  H$SD$Z  = H$SMAX$Z = 1.8・H$S1/3$Z = 1.8 x $00^^^                   =  $01^^^ (m)",
             "  H$S1/3$Z : 直立壁前面水深における進行波としての有義波高",
             "",
     }},
    {"CW_HHDG1.PFM", {"CW_HHDG1.PFM", "2",
             "  H$SD$Z  = (不規則波の砕波変形を考慮したH$SMAX$Z)                =  $00^^^ (m)",
             "",
     }},
    {"CW_HHDK0.PFM", {"CW_HHDK0.PFM", "2",
             "  設計波高を入力値とする                               $00^^^^^^^^^^^^^^^^^",
             "",
     }},
    {"CW_HGY00.PFM", {"CW_HGY00.PFM", "42",
             "",
             "  η$U*$Z =  0.75・(1+cosβ)・λ$S1$Z・H$SD$Z",
             "",
             "   p$S1$Z =  0.5・(1+cosβ)・(α$S1$Z・λ$S1$Z+α$S2$Z・λ$S2$Z・cos$U2$Zβ)・ρ$So$Z・g・H$SD$Z",
             "",
             "                 p$S1$Z",
             "   p$S2$Z =  ─────────",
             "          cosh(2・π・h/L)",
             "",
             "   p$S3$Z =  α$S3$Z・p$S1$Z",
             "",
             "",
             "                1         4・π・h/L     $U2$Z",
             "  α$S1$Z =  0.6 + ──・ ─────────",
             "                2      sinh(4・π・h/L)",
             "",
             "              h$Sb$Z - d       H$SD$Z  $U2$Z  2・d   ",
             "  α$S2$Z =  min ────・ ───   ───",
             "               3・h$Sb$Z       d    ,   H$SD$Z",
             "",
             "               h'               1          ",
             "  α$S3$Z =  1 - ──・ 1 - ─────────",
             "               h         cosh(2・π・h/L) ",
             "",
             "",
             "ここに",
             "  η$U*$Z : 静水面上波圧強度が0となる高さ                                    (m)",
             "   p$S1$Z : 静水面における波圧強度                                           (kN/m$U2$Z)",
             "   p$S2$Z : 海底面における波圧強度                                           (kN/m$U2$Z)",
             "   p$S3$Z : 直立壁底面における波圧強度                                       (kN/m$U2$Z)",
             "   h  : 直立壁前面における水深                                   $00^^^^ (m)",
             "   h$Sb$Z : 直立壁前面から沖側へ有義波高の5倍だけ離れた地点での水深  $01^^^^ (m)",
             "   h' : 直立壁底面の水深                                         $02^^^^ (m)",
             "   d  : 根固め工又はマウンド被覆工天端のいずれか小さい方の水深   $03^^^^ (m)",
             "  ρ$So$Z : 海水の密度                                                  1.03 (tf/m$U3$Z)",
             "    g : 重力加速度                                                       (m/s$U2$Z)",
             "   H$SD$Z : 設計計算に用いる波高                                     $05^^^^ (m)",
             "   L  : 水深hにおける設計計算に用いる波長                        $06^^^^ (m)",
             "  β  : 直立壁法線の垂線と波の主方向から±15ﾟの範囲で",
             "        最も危険な方向となす角度                                 $07^^^^ (度)",
             "  λ$S1$Z : 波圧の補正係数                                           $08^^^^",
             "  λ$S2$Z : 波圧の補正係数                                           $09^^^^",
     }},
    {"CW_HGY01.PFM", {"CW_HGY01.PFM", "28",
             "",
             "",
             "  η$U*$Z =  0.75x(1+cos$00^^^)x$17^^x$01^^^                    =  $02^^^ (m)",
             "",
             "                1         4x π x$03^^^/$04^^^^    $U2$Z",
             "  α$S1$Z =  0.6 + ──・ ──────────────          =  $05^^^",
             "                2     sinh(4x π x$03^^^/$04^^^^)",
             "",
             "              $06^^^-$07^^^      $01^^^  $U2$Z   2x$07^^^ ",
             "  α$S2$Z =  min ────────・ ────    ─────",
             "                 3x$06^^^        $07^^^    ,  $01^^^  ",
             "",
             "      =  min( $15^^^ , $16^^^ )                             =  $08^^^",
             "",
             "              $09^^^                     1             ",
             "  α$S3$Z =  1 - ────・ 1 - ──────────────    =  $10^^^",
             "              $03^^^        cosh(2x π x$03^^^/$04^^^^)",
             "",
             "   p$S1$Z =  0.5x(1+cos$00^^^)x($05^^^x$17^^+",
             "",
             "               $08^^^x$18^^xcos$U2$Z$00^^^)x1.03x9.81x$01^^^",
             "                                                            =  $12^^^^ (kN/m$U2$Z)",
             "",
             "                    $12^^^^           ",
             "   p$S2$Z =  ──────────────                       =  $13^^^^ (kN/m$U2$Z)",
             "         cosh(2x π x$03^^^/$04^^^^) ",
             "",
             "   p$S3$Z =  $10^^^x$12^^^                                      =  $14^^^^ (kN/m$U2$Z)",
     }},
    {"CW_HGT00.PFM", {"CW_HGT00.PFM", "12",
             "",
             "   p$Sn$Z =  0.5・ρ$So$Z・g・H$SD$Z",
             "",
             "ここに",
             "   p$Sn$Z : 一様部における波圧強度                                        (kN/m$U2$Z)",
             "  ρ$So$Z : 海水の密度                                               1.03 (tf/m$U3$Z)",
             "    g : 重力加速度                                                    (m/s$U2$Z)",
             "   H$SD$Z : 設計計算に用いる波高                                   $01^^^ (m)",
             "",
             "",
             "   p$Sn$Z =  0.5x1.03x9.81x$01^^^                             =  $02^^^^ (kN/m$U2$Z)",
             "",
     }},
    // The standing wave's trough of the port standard with w0 as given.
    {"CW_HGT01.PFM", {"CW_HGT01.PFM", "12",
             "",
             "   p$Sn$Z =  0.5・ω$So$Z・H$SD$Z",
             "",
             "ここに",
             "   p$Sn$Z : 一様部における波圧強度                                        (kN/m$U2$Z)",
             "  ω$So$Z : 海水の単位体積重量                                     $00^^^ (kN/m$U3$Z)",
             "   H$SD$Z : 設計計算に用いる波高                                   $01^^^ (m)",
             "",
             "",
             "   p$Sn$Z =  0.5x$00^^^x$01^^^                                =  $02^^^^ (kN/m$U2$Z)",
             "",
             "",
     }},
    {"CW_HCYK.PFM", {"CW_HCYK.PFM", "47",
             "",
             "  重複波 (d / H$S1/3$Z≧2 )   d =$10^^^(m)   H$S1/3$Z=$09^^^(m)",
             "",
             "   p$Sb$Z =  1.5・ω$So$Z・H$SD$Z・cos$U2$Zβ",
             "",
             "                            H$SD$Z+δ$So$Z  ",
             "   p$S1$Z =  ( p$S2$Z+ω$So$Z・h)・ ──────",
             "                         h + H$SD$Z+δ$So$Z ",
             "",
             "              ω$So$Z・H$SD$Z",
             "   p$S2$Z =  ─────────",
             "                2・π・h ",
             "          cosh ─────",
             "                   L     ",
             "",
             "          π・H$SD$Z$U2$Z       2・π・h ",
             "  δ$So$Z = ────・coth ─────",
             "            L              L     ",
             "",
             "ここに",
             "   p$Sb$Z : 砕波による波圧強度                                          (kN/m$U2$Z)",
             "   p$S1$Z : 壁面に波の山があるときの静水面における波圧強度              (kN/m$U2$Z)",
             "   p$S2$Z : 壁体下端における波圧強度                                    (kN/m$U2$Z)",
             "  δ$So$Z : 壁面における波高中分面の静水面上の高さ                      (m)",
             "  ω$So$Z : 海水の単位体積重量                                   $00^^^ (kN/m$U3$Z)",
             "    h : 壁体前面の水深                                       $01^^^ (m)",
             "   H$SD$Z : 設計計算に用いる波高                                 $02^^^ (m)",
             "    L : 水深hにおける有義波の波長                           $03^^^^ (m)",
             "   β : 構造物法線と、波の主方向から±15ﾟの範囲内で",
             "       最も危険な方向とのなす角                             $08^^^ (度)",
             "",
             "",
             "           π x$02^^^$U2$Z         2 x π x$01^^^ ",
             "  δ$So$Z =  ───────x coth ────────           =   $04^^^ (m)",
             "            $03^^^^               $03^^^^     ",
             "",
             "   p$Sb$Z =  1.5x$00^^^x$02^^^x cos$U2$Z$08^^^                   =  $05^^^^ (kN/m$U2$Z)",
             "",
             "              $00^^^x$02^^^",
             "   p$S2$Z =  ────────────                        =  $06^^^^ (kN/m$U2$Z)",
             "                2 x π x$01^^^ ",
             "          cosh ────────",
             "                   $03^^^^     ",
             "",
             "                                      $02^^^+$04^^^     ",
             "   p$S1$Z = ($06^^^^+$00^^^x$01^^^)x ───────────  =  $07^^^^ (kN/m$U2$Z)",
             "                                  $01^^^+$02^^^+$04^^^ ",
     }},
    {"CW_HCYG.PFM", {"CW_HCYG.PFM", "45",
             "",
             "  重複波 ( h > 2H$S1/3$Z )   h=$10^^^(m)  H$S1/3$Z=$09^^^(m)",
             "",
             "   p$Sb$Z =  1.5・ω・H",
             "",
             "                           H+δ$So$Z   ",
             "   p$S1$Z =  ( p$S2$Z+ω・h)・ ──────",
             "                         h +H +δ$So$Z ",
             "",
             "               ω・H",
             "   p$S2$Z =  ─────────",
             "                2・π・h ",
             "          cosh ─────",
             "                   L     ",
             "",
             "          π・H$U2$Z        2・π・h ",
             "  δ$So$Z = ────・coth ─────",
             "            L              L     ",
             "",
             "ここに",
             "   p$Sb$Z : 砕波による波圧強度                                          (kN/m$U2$Z)",
             "   p$S1$Z : 壁面に波の山があるときの静水面における波圧強度              (kN/m$U2$Z)",
             "   p$S2$Z : 壁体下端における波圧強度                                    (kN/m$U2$Z)",
             "  δ$So$Z : 壁面における波高中分面の静水面上の高さ                      (m)",
             "   ω : 海水の単位体積重量                                   $00^^^ (kN/m$U3$Z)",
             "    h : 壁体前面の水深                                       $01^^^ (m)",
             "    H : 壁体設置位置における進行波としての波高               $02^^^ (m)",
             "    L : 水深 hにおける波長                                  $03^^^^ (m)",
             "",
             "",
             "           π x$02^^^$U2$Z         2 x π x$01^^^ ",
             "  δ$So$Z =  ───────x coth ────────           =   $04^^^ (m)",
             "            $03^^^^               $03^^^^     ",
             "",
             "   p$Sb$Z =  1.5x$00^^^x$02^^^                               =  $05^^^^ (kN/m$U2$Z)",
             "",
             "              $00^^^x$02^^^",
             "   p$S2$Z =  ────────────                        =  $06^^^^ (kN/m$U2$Z)",
             "                2 x π x$01^^^ ",
             "          cosh ────────",
             "                   $03^^^^     ",
             "",
             "                                     $02^^^+$04^^^     ",
             "   p$S1$Z = ($06^^^^+$00^^^x$01^^^)x ───────────  =  $07^^^^ (kN/m$U2$Z)",
             "                                  $01^^^+$02^^^+$04^^^ ",
     }},
    {"CW_HCTG.PFM", {"CW_HCTG.PFM", "37",
             "",
             "  重複波 ( h > 2H$S1/3$Z )   h=$10^^^(m)  H$S1/3$Z=$09^^^(m)",
             "",
             "   p$S1$Z' =  ω・(H - δ$So$Z) ",
             "",
             "                ω・H",
             "   p$S2$Z' =  ─────────",
             "                 2・π・h ",
             "           cosh ─────",
             "                    L     ",
             "",
             "           π・H$U2$Z        2・π・h  ",
             "   δ$So$Z = ────・coth ─────",
             "             L              L     ",
             "",
             "ここに",
             "   p$S1$Z' : 壁面に波の谷があるときの静水面下 (H-δ$So$Z)における波圧強度   (kN/m$U2$Z)",
             "   p$S2$Z' : 壁体下端における波圧強度                                   (kN/m$U2$Z)",
             "   δ$So$Z : 壁面における波高中分面の静水面上の高さ                     (m)",
             "    ω : 海水の単位体積重量                                  $00^^^ (kN/m$U3$Z)",
             "     h : 壁体前面の水深                                      $01^^^ (m)",
             "     H : 壁体設置位置における進行波としての波高              $02^^^ (m)",
             "     L : 水深hにおける波長                                  $03^^^^ (m)",
             "",
             "",
             "            π x$02^^^$U2$Z         2 x π x$01^^^ ",
             "   δ$So$Z =  ───────x coth ────────          =   $04^^^ (m)",
             "             $03^^^^               $03^^^^     ",
             "",
             "   p$S1$Z' =  $00^^^x($02^^^-$04^^^)                         =  $05^^^^ (kN/m$U2$Z)",
             "",
             "               $00^^^x$02^^^",
             "   p$S2$Z' =  ────────────                       =  $06^^^^ (kN/m$U2$Z)",
             "                 2 x π x$01^^^ ",
             "           cosh ────────",
             "                    $03^^^^     ",
             "",
     }},
    {"CW_HSYK.PFM", {"CW_HSYK.PFM", "14",
             "",
             "  砕波 ( d / H$S1/3$Z < 2 )   d=$04^^^(m)  H$S1/3$Z=$05^^^(m)",
             "",
             "   p$Sb$Z =  1.5・ω$So$Z・H$SD$Z・cos$U2$Zβ",
             "",
             "ここに",
             "   p$Sb$Z : 砕波による波圧強度                                          (kN/m$U2$Z)",
             "  ω$So$Z : 海水の単位体積重量                                   $00^^^ (kN/m$U3$Z)",
             "   H$SD$Z : 壁体設置位置における進行波としての波高               $01^^^ (m)",
             "   β : 構造物法線と、波の主方向から±15ﾟの範囲内で",
             "        最も危険な方向とのなす角                             $02^^^ (度)",
             "",
             "",
             "   p$Sb$Z =  1.5 x$00^^^ x$01^^^ x cos$U2$Z$02^^^                 = $03^^^^ (kN/m$U2$Z)",
     }},
    {"CW_HSYG.PFM", {"CW_HSYG.PFM", "21",
             "",
             "  砕波 ( h≦2H )   h=$07^^^(m)  H=$08^^^(m)",
             "",
             "   p =  1.5・ω・H・cos$U2$Zβ          (β＜45ﾟの場合)",
             "   p =  0.75・ω・H                 (β≧45ﾟの場合)",
             "",
             "ここに",
             "   p : 砕波による波圧強度                                           (kN/m$U2$Z)",
             "  ω : 海水の単位体積重量                                    $00^^^ (kN/m$U3$Z)",
             "   H : 直立壁前面から 5波高分沖までの区間の最大波高          $01^^^ (m)",
             "  β : 波の主方向と直立壁の法線の垂線とのなす角度±15ﾟの",
             "       範囲において、直立壁に最も危険な波圧を与える角度      $02^^^ (度)",
             "",
             "",
             "$03^^^^の場合",
             "",
             "   p =  $04^x$00^^^x$01^^^$05^^^^^^^^^^^^^                    = $06^^^^ (kN/m$U2$Z)",
     }},
    {"CW_HSTG.PFM", {"CW_HSTG.PFM", "12",
             "",
             "  砕波 ( h≦ 2H )   h=$03^^^(m)  H=$04^^^(m)",
             "",
             "   p' =  0.5・ω・H",
             "",
             "ここに",
             "   p' : 一様部における波圧強度                                      (kN/m$U2$Z)",
             "   ω : 海水の単位体積重量                                   $00^^^ (kN/m$U3$Z)",
             "    H : 壁体設置位置における進行波としての波高               $01^^^ (m)",
             "",
             "",
             "   p' =  0.5x$00^^^x$01^^^                                = $02^^^^ (kN/m$U2$Z)",
     }},
    {"CW_SOI01.PFM", {"CW_SOI01.PFM", "11",
             "",
             "  p = 1.0 x ω x H",
             "",
             "",
             "ここに",
             "   p  : 沿い波による波圧強度                                          (kN/m$U2$Z)",
             "   ω : 海水の単位体積重量                                            (kN/m$U3$Z)",
             "   H  : 設計計算に用いる波高                                  $01^^^ (m)",
             "",
             "   p = 1.0 x $00^^^ x $01^^^                                = $02^^^^ (kN/m$U2$Z)",
             "",
     }},
    {"CW_HHGM0.PFM", {"CW_HHGM0.PFM", "2",
             "",
             "  上部工に波圧は作用しない",
     }},
    };
    return pages;
}

const std::string HHGM_W = "4,26,12,10,14";

const std::vector<Expected>& table_pages() {
    static const std::vector<Expected> pages = {
        {"CW_HHGM1.PFM",
         {"CW_HHGM1.PFM", "2,5,2,0", HHGM_W, "3,3,3,3,3", "No,計   算   式,水平波力,作用長さ,モーメント",
          "1011,1011,1011,1011,1011", "3,3,3,3,3", ",        波圧強度    高 さ ,P (kN/m),y (m),M$Sp$Z (kN・m/m)",
          "1110,1110,1110,1110,1110"}},
        {"CW_HHGM2.PFM",
         {"CW_HHGM2.PFM", "1,5,2", HHGM_W, "1,1,1,1,1", "$00 ,$01 ,$02 ,$03 ,$04 ", "1010,1010,1010,1010,1010",
          "1010,1010,1010,1010,1010"}},
        {"CW_HHGM3.PFM",
         {"CW_HHGM3.PFM", "1,5,2", HHGM_W, "3,@,1,3,1", " 合 計                      ,@,$00 ,,$01 ",
          "1111,@,1111,1111,1111", "1111,@,1111,1111,1111"}},
    };
    return pages;
}

// Overlays: brackets [xl, xr] x [y1, y2] as six lines, curves as arcs
// through start, middle and end; all pen 3.
struct Br {
    int xl, xr, y1, y2;
};
struct Cv {
    int v[6];
};
std::string line(int x1, int y1, int x2, int y2) {
    char b[64];
    std::snprintf(b, sizeof b, "L %4d %4d %4d %4d 0 3", x1, y1, x2, y2);
    return b;
}
Expected overlay(const char* name, const char* size, std::vector<Br> brs, std::vector<Cv> cvs) {
    Expected e{name, {name, size}};
    for (const Br& b : brs) {
        e.lines.push_back(line(b.xl, b.y1, b.xl + 25, b.y1));
        e.lines.push_back(line(b.xl, b.y1, b.xl, b.y2));
        e.lines.push_back(line(b.xl, b.y2, b.xl + 25, b.y2));
        e.lines.push_back(line(b.xr - 25, b.y1, b.xr, b.y1));
        e.lines.push_back(line(b.xr, b.y1, b.xr, b.y2));
        e.lines.push_back(line(b.xr - 25, b.y2, b.xr, b.y2));
    }
    for (const Cv& c : cvs) {
        char b[80];
        std::snprintf(b, sizeof b, "P %4d %4d %4d %4d %4d %4d 3", c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
        e.lines.push_back(b);
    }
    return e;
}

const std::vector<Expected>& overlays() {
    static const std::vector<Expected> o = {
        overlay("CW_HGY00.PZK", "46  42", {{1075, 2025, 1200, 1500}, {625, 1975, 1600, 1900}, {975, 2125, 2000, 2300}},
                {{1200, 1600, 1500, 1750, 1200, 1900}, {1500, 1900, 1200, 1750, 1500, 1600}}),
        overlay("CW_HGY01.PZK", "46  18", {{1075, 2525, 400, 700}, {625, 2725, 800, 1100}, {1175, 2825, 1400, 1700}},
                {{1600, 800, 2000, 950, 1600, 1100}, {2000, 1100, 1600, 950, 2000, 800}}),
        overlay("CW_HCYK.PZK", "46  47", {},
                {{1200, 500, 1500, 650, 1200, 800},
                 {1800, 800, 1500, 650, 1800, 500},
                 {750, 1100, 1050, 1250, 750, 1400},
                 {1250, 1400, 950, 1250, 1250, 1100},
                 {1150, 1500, 1450, 1650, 1150, 1800},
                 {1650, 1800, 1350, 1650, 1650, 1500},
                 {1500, 3200, 1800, 3350, 1500, 3500},
                 {2300, 3500, 2000, 3350, 2300, 3200},
                 {750, 4000, 1050, 4150, 750, 4300},
                 {1550, 4300, 1250, 4150, 1550, 4000},
                 {1650, 4400, 1950, 4550, 1650, 4700},
                 {2750, 4700, 2450, 4550, 2750, 4400}}),
        // As the port one, the first pair 50 to the left, the last six 200 higher.
        overlay("CW_HCYG.PZK", "46  45", {},
                {{1150, 500, 1450, 650, 1150, 800},
                 {1750, 800, 1450, 650, 1750, 500},
                 {750, 1100, 1050, 1250, 750, 1400},
                 {1250, 1400, 950, 1250, 1250, 1100},
                 {1150, 1500, 1450, 1650, 1150, 1800},
                 {1650, 1800, 1350, 1650, 1650, 1500},
                 {1500, 3000, 1800, 3150, 1500, 3300},
                 {2300, 3300, 2000, 3150, 2300, 3000},
                 {750, 3800, 1050, 3950, 750, 4100},
                 {1550, 4100, 1250, 3950, 1550, 3800},
                 {1650, 4200, 1950, 4350, 1650, 4500},
                 {2750, 4500, 2450, 4350, 2750, 4200}}),
        overlay("CW_HCTG.PZK", "46  37", {},
                {{800, 700, 1100, 850, 800, 1000},
                 {1300, 1000, 1000, 850, 1300, 700},
                 {1200, 1100, 1500, 1250, 1200, 1400},
                 {1700, 1400, 1400, 1250, 1700, 1100},
                 {1550, 2500, 1850, 2650, 1550, 2800},
                 {2350, 2800, 2050, 2650, 2350, 2500},
                 {800, 3300, 1100, 3450, 800, 3600},
                 {1600, 3600, 1300, 3450, 1600, 3300}}),
    };
    return o;
}

std::vector<Expected> all_files() {
    std::vector<Expected> all = text_pages();
    for (const auto* group : {&table_pages(), &overlays()}) all.insert(all.end(), group->begin(), group->end());
    return all;
}

void expect_files(const InFolder& dir) {
    for (const Expected& e : all_files()) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(read_cp932_lines(dir.file(e.name)), e.lines);
    }
}

}  // namespace

TEST(HatTemplates, EveryFileAsLaidOutAndTheSameOnASecondRun) {
    InFolder dir;
    Report rp;
    make_pfm_hat(rp);
    ASSERT_EQ(all_files().size(), 25u);
    expect_files(dir);
    std::vector<std::string> first;
    for (const Expected& e : all_files()) first.push_back(dir.get(e.name));
    make_pfm_hat(rp);
    size_t i = 0;
    for (const Expected& e : all_files()) EXPECT_EQ(dir.get(e.name), first[i++]) << e.name;
}

// The breaking-wave page of the fishing-port standard declares more lines
// than it holds; the table rows end with their repeated border line.
TEST(HatTemplates, DeclaredCountsAndRepeatedBorders) {
    InFolder dir;
    Report rp;
    make_pfm_hat(rp);
    const auto hsyg = read_cp932_lines(dir.file("CW_HSYG.PFM"));
    ASSERT_GE(hsyg.size(), 2u);
    EXPECT_EQ(hsyg[1], "21");
    EXPECT_EQ(hsyg.size() - 2, 17u);
    for (const char* name : {"CW_HHGM2.PFM", "CW_HHGM3.PFM"}) {
        const auto t = read_cp932_lines(dir.file(name));
        ASSERT_GE(t.size(), 2u) << name;
        EXPECT_EQ(t[t.size() - 1], t[t.size() - 2]) << name;
    }
}

// Every superscript and subscript is closed before the next one opens and
// before the line ends (the trough page's design height was not).
TEST(HatTemplates, EveryInlineCodeIsClosed) {
    InFolder dir;
    Report rp;
    make_pfm_hat(rp);
    for (const Expected& e : all_files()) {
        for (const std::string& l : read_cp932_lines(dir.file(e.name))) {
            bool open = false;
            for (size_t i = 0; i + 1 < l.size(); ++i) {
                if (l[i] != '$') continue;
                const char k = l[i + 1];
                if (k == 'U' || k == 'S') {
                    EXPECT_FALSE(open) << e.name << ": " << l;
                    open = true;
                } else if (k == 'Z') {
                    EXPECT_TRUE(open) << e.name << ": " << l;
                    open = false;
                }
            }
            EXPECT_FALSE(open) << e.name << ": " << l;
        }
    }
}
