// Page templates of the wave pressure chapter: the wave-length and
// design-wave-height blocks, the formula pages of every wave formula, the
// resultant table, and the overlays that draw the large brackets and
// parentheses of the formula pages over them.
#include <cstdio>
#include <string>
#include <vector>

#include "Design_standards.h"
#include "report.h"
#include "wave_text.h"

namespace {

// The formula pages print g and Goda's sea water as these figures.
static_assert(standards::GRAVITY == 9.81 && standards::GODA_SEA_WATER_DENSITY == 1.03,
              "the wave pages print g = 9.81 and rho0 = 1.03: write them anew with the standards' values");

// "CW_HSYG.PFM" declares 21 lines and holds 17: the viewer takes the lines
// present, and the count is kept as the layout states it.
const std::vector<WaveTextPage>& text_pages() {
    // Built once on the first call and kept, so the pointers find_page hands out stay valid. An
    // entry holds the file name, the declared number of lines and the text. In the text a
    // bracketed number is the form expand_blanks turns into blanks, $S and $U open a subscript or
    // superscript that $Z closes, and $03^^^ is a value place. The marker counts towards the width
    // of the place: $03^^^ is six characters, room for 12.345, and $04^^^^ is seven. One slot
    // number may stand in several places of a page.
    static const std::vector<WaveTextPage> pages = {
    {"CW_HLL00.PFM", 2, {
         "[2]波長を入力値とする[36]L = $00^^^^ (m)",
         "",
     }},
    {"CW_HLL01.PFM", 4, {
         "[2]水深(h)における波長 L=gT$U2$Z/2π・tanh(2πh/L)より求める[1]L = $00^^^^ (m)",
         "[5]水深 h = $01^^^ (m)[5]重力加速度 g = 9.81 (m/s$U2$Z)",
         "[5]周期 T = $02^^^ (s)",
         "",
     }},
    {"CW_HHDG0.PFM", 3, {
         "[2]H$SD$Z[2]= H$SMAX$Z = 1.8・H$S1/3$Z = 1.8 x $00^^^[19]=[2]$01^^^ (m)",
         "[2]H$S1/3$Z : 直立壁前面水深における進行波としての有義波高",
         "",
     }},
    // The program does not work the breaking deformation: the height is the
    // one typed, and the line says so.
    {"CW_HHDG1.PFM", 2, {
         "[2]H$SD$Z[2]= H$SMAX$Z (入力値 : 不規則波の砕波変形を考慮)[10]=[2]$00^^^ (m)",
         "",
     }},
    {"CW_HHDK0.PFM", 2, {
         "[2]設計波高を入力値とする[31]$00^^^^^^^^^^^^^^^^^",
         "",
     }},
    // A dot before a big bracket or parenthesis keeps a blank column clear
    // of it: what follows the dot, the fraction with its brackets and the
    // numerator and denominator over and under it, stands a column right
    // (here and on the standing-wave crest pages); where a result follows,
    // the blanks before its "=" give the column back.
    {"CW_HGY00.PFM", 42, {
         "",
         "[2]η$U*$Z =[2]0.75・(1+cosβ)・λ$S1$Z・H$SD$Z",
         "",
         "[3]p$S1$Z =[2]0.5・(1+cosβ)・(α$S1$Z・λ$S1$Z+α$S2$Z・λ$S2$Z・cos$U2$Zβ)・ρ$So$Z・g・H$SD$Z",
         "",
         "[17]p$S1$Z",
         "[3]p$S2$Z =[2]─────────",
         "[10]cosh(2・π・h/L)",
         "",
         "[3]p$S3$Z =[2]α$S3$Z・p$S1$Z",
         "",
         "",
         "[16]1[9]4・π・h/L[5]$U2$Z",
         "[2]α$S1$Z =[2]0.6 + ──・ ─────────",
         "[16]2[6]sinh(4・π・h/L)",
         "",
         "[14]h$Sb$Z - d[7]H$SD$Z[2]$U2$Z[2]2・d[3]",
         "[2]α$S2$Z =[2]min ────・ ───[3]───",
         "[15]3・h$Sb$Z[7]d[4],[3]H$SD$Z",
         "",
         "[15]h'[15]1[10]",
         "[2]α$S3$Z =[2]1 - ──・ 1 - ─────────",
         "[15]h[9]cosh(2・π・h/L)[1]",
         "",
         "",
         "ここに",
         "[2]η$U*$Z : 静水面上波圧強度が0となる高さ[36](m)",
         "[3]p$S1$Z : 静水面における波圧強度[43](kN/m$U2$Z)",
         "[3]p$S2$Z : 海底面における波圧強度[43](kN/m$U2$Z)",
         "[3]p$S3$Z : 直立壁底面における波圧強度[39](kN/m$U2$Z)",
         "[3]h[2]: 直立壁前面における水深[35]$00^^^^ (m)",
         "[3]h$Sb$Z : 直立壁前面から沖側へ有義波高の5倍だけ離れた地点での水深[2]$01^^^^ (m)",
         "[3]h' : 直立壁底面の水深[41]$02^^^^ (m)",
         "[3]d[2]: 根固め工又はマウンド被覆工天端のいずれか小さい方の水深[3]$03^^^^ (m)",
         "[2]ρ$So$Z : 海水の密度[50]1.03 (t/m$U3$Z)",
         "[4]g : 重力加速度[50]9.81 (m/s$U2$Z)",
         "[3]H$SD$Z : 設計計算に用いる波高[37]$05^^^^ (m)",
         "[3]L[2]: 水深hにおける設計計算に用いる波長[24]$06^^^^ (m)",
         "[2]β[2]: 直立壁法線の垂線と波の主方向から±15ﾟの範囲で",
         "[8]最も危険な方向となす角度[33]$07^^^^ (度)",
         "[2]λ$S1$Z : 波圧の補正係数[43]$08^^^^",
         "[2]λ$S2$Z : 波圧の補正係数[43]$09^^^^",
     }},
    {"CW_HGY01.PFM", 28, {
         "",
         "",
         "[2]η$U*$Z =[2]0.75x(1+cos$00^^^)x$17^^x$01^^^[20]=[2]$02^^^ (m)",
         "",
         "[16]1[9]4x π x$03^^^/$04^^^^[4]$U2$Z",
         "[2]α$S1$Z =[2]0.6 + ──・ ──────────────[10]=[2]$05^^^",
         "[16]2[5]sinh(4x π x$03^^^/$04^^^^)",
         "",
         "[14]$06^^^-$07^^^[6]$01^^^[2]$U2$Z[3]2x$07^^^[1]",
         "[2]α$S2$Z =[2]min ────────・ ────[4]─────",
         "[17]3x$06^^^[8]$07^^^[4],[2]$01^^^[2]",
         "",
         "[6]=[2]min( $15^^^ , $16^^^ )[29]=[2]$08^^^",
         "",
         "[14]$09^^^[21]1[13]",
         "[2]α$S3$Z =[2]1 - ────・ 1 - ──────────────[4]=[2]$10^^^",
         "[14]$03^^^[8]cosh(2x π x$03^^^/$04^^^^)",
         "",
         "[3]p$S1$Z =[2]0.5x(1+cos$00^^^)x($05^^^x$17^^+",
         "",
         "[15]$08^^^x$18^^xcos$U2$Z$00^^^)x1.03x9.81x$01^^^",
         "[60]=[2]$12^^^^ (kN/m$U2$Z)",
         "",
         "[20]$12^^^^[11]",
         "[3]p$S2$Z =[2]──────────────[23]=[2]$13^^^^ (kN/m$U2$Z)",
         "[9]cosh(2x π x$03^^^/$04^^^^)[1]",
         "",
         "[3]p$S3$Z =[2]$10^^^x$12^^^[38]=[2]$14^^^^ (kN/m$U2$Z)",
     }},
    // The subscript of H$SD in the first formula is closed like every other one.
    {"CW_HGT00.PFM", 12, {
         "",
         "[3]p$Sn$Z =[2]0.5・ρ$So$Z・g・H$SD$Z",
         "",
         "ここに",
         "[3]p$Sn$Z : 一様部における波圧強度[40](kN/m$U2$Z)",
         "[2]ρ$So$Z : 海水の密度[47]1.03 (t/m$U3$Z)",
         "[4]g : 重力加速度[47]9.81 (m/s$U2$Z)",
         "[3]H$SD$Z : 設計計算に用いる波高[35]$01^^^ (m)",
         "",
         "",
         "[3]p$Sn$Z =[2]0.5x1.03x9.81x$01^^^[29]=[2]$02^^^^ (kN/m$U2$Z)",
         "",
     }},
    // The standing wave's trough of the port standard is worked with the
    // unit weight of sea water w0 as given, not with 1.03 x 9.81.
    {"CW_HGT01.PFM", 12, {
         "",
         "[3]p$Sn$Z =[2]0.5・ω$So$Z・H$SD$Z",
         "",
         "ここに",
         "[3]p$Sn$Z : 一様部における波圧強度[40](kN/m$U2$Z)",
         "[2]ω$So$Z : 海水の単位体積重量[37]$00^^^ (kN/m$U3$Z)",
         "[3]H$SD$Z : 設計計算に用いる波高[35]$01^^^ (m)",
         "",
         "",
         "[3]p$Sn$Z =[2]0.5x$00^^^x$01^^^[32]=[2]$02^^^^ (kN/m$U2$Z)",
         "",
         "",
     }},
    {"CW_HCYK.PFM", 47, {
         "",
         "[2]重複波 (d / H$S1/3$Z≧2 )[3]d =$10^^^(m)[3]H$S1/3$Z=$09^^^(m)",
         "",
         "[3]p$Sb$Z =[2]1.5・ω$So$Z・H$SD$Z・cos$U2$Zβ",
         "",
         "[28]H$SD$Z+δ$So$Z[2]",
         "[3]p$S1$Z =[2]( p$S2$Z+ω$So$Z・h)・ ──────",
         "[25]h + H$SD$Z+δ$So$Z[1]",
         "",
         "[14]ω$So$Z・H$SD$Z",
         "[3]p$S2$Z =[2]─────────",
         "[16]2・π・h[1]",
         "[10]cosh ─────",
         "[19]L[5]",
         "",
         "[10]π・H$SD$Z$U2$Z[7]2・π・h[1]",
         "[2]δ$So$Z = ────・coth ─────",
         "[12]L[14]L[5]",
         "",
         "ここに",
         "[3]p$Sb$Z : 砕波による波圧強度[42](kN/m$U2$Z)",
         "[3]p$S1$Z : 壁面に波の山があるときの静水面における波圧強度[14](kN/m$U2$Z)",
         "[3]p$S2$Z : 壁体下端における波圧強度[36](kN/m$U2$Z)",
         "[2]δ$So$Z : 壁面における波高中分面の静水面上の高さ[22](m)",
         "[2]ω$So$Z : 海水の単位体積重量[35]$00^^^ (kN/m$U3$Z)",
         "[4]h : 壁体前面の水深[39]$01^^^ (m)",
         "[3]H$SD$Z : 設計計算に用いる波高[33]$02^^^ (m)",
         "[4]L : 水深hにおける有義波の波長[27]$03^^^^ (m)",
         "[3]β : 構造物法線と、波の主方向から±15ﾟの範囲内で",
         "[7]最も危険な方向とのなす角[29]$08^^^ (度)",
         "",
         "",
         "[11]π x$02^^^$U2$Z[9]2 x π x$01^^^[1]",
         "[2]δ$So$Z =[2]───────x coth ────────[11]=[3]$04^^^ (m)",
         "[12]$03^^^^[15]$03^^^^[5]",
         "",
         "[3]p$Sb$Z =[2]1.5x$00^^^x$02^^^x cos$U2$Z$08^^^[19]=[2]$05^^^^ (kN/m$U2$Z)",
         "",
         "[14]$00^^^x$02^^^",
         "[3]p$S2$Z =[2]────────────[24]=[2]$06^^^^ (kN/m$U2$Z)",
         "[16]2 x π x$01^^^[1]",
         "[10]cosh ────────",
         "[19]$03^^^^[5]",
         "",
         "[38]$02^^^+$04^^^[5]",
         "[3]p$S1$Z = ($06^^^^+$00^^^x$01^^^)x ───────────[2]=[2]$07^^^^ (kN/m$U2$Z)",
         // The denominator under the bar stands as on the fishing-port page,
         // its last figure a column clear of the closing parenthesis.
         "[34]$01^^^+$02^^^+$04^^^[1]",
     }},
    {"CW_HCYG.PFM", 45, {
         "",
         "[2]重複波 ( h > 2H$S1/3$Z )[3]h=$10^^^(m)[2]H$S1/3$Z=$09^^^(m)",
         "",
         "[3]p$Sb$Z =[2]1.5・ω・H",
         "",
         "[27]H+δ$So$Z[3]",
         "[3]p$S1$Z =[2]( p$S2$Z+ω・h)・ ──────",
         "[25]h +H +δ$So$Z[1]",
         "",
         "[15]ω・H",
         "[3]p$S2$Z =[2]─────────",
         "[16]2・π・h[1]",
         "[10]cosh ─────",
         "[19]L[5]",
         "",
         "[10]π・H$U2$Z[8]2・π・h[1]",
         "[2]δ$So$Z = ────・coth ─────",
         "[12]L[14]L[5]",
         "",
         "ここに",
         "[3]p$Sb$Z : 砕波による波圧強度[42](kN/m$U2$Z)",
         "[3]p$S1$Z : 壁面に波の山があるときの静水面における波圧強度[14](kN/m$U2$Z)",
         "[3]p$S2$Z : 壁体下端における波圧強度[36](kN/m$U2$Z)",
         "[2]δ$So$Z : 壁面における波高中分面の静水面上の高さ[22](m)",
         "[3]ω : 海水の単位体積重量[35]$00^^^ (kN/m$U3$Z)",
         "[4]h : 壁体前面の水深[39]$01^^^ (m)",
         "[4]H : 壁体設置位置における進行波としての波高[15]$02^^^ (m)",
         "[4]L : 水深 hにおける波長[34]$03^^^^ (m)",
         "",
         "",
         "[11]π x$02^^^$U2$Z[9]2 x π x$01^^^[1]",
         "[2]δ$So$Z =[2]───────x coth ────────[11]=[3]$04^^^ (m)",
         "[12]$03^^^^[15]$03^^^^[5]",
         "",
         "[3]p$Sb$Z =[2]1.5x$00^^^x$02^^^[31]=[2]$05^^^^ (kN/m$U2$Z)",
         "",
         "[14]$00^^^x$02^^^",
         "[3]p$S2$Z =[2]────────────[24]=[2]$06^^^^ (kN/m$U2$Z)",
         "[16]2 x π x$01^^^[1]",
         "[10]cosh ────────",
         "[19]$03^^^^[5]",
         "",
         "[37]$02^^^+$04^^^[5]",
         "[3]p$S1$Z = ($06^^^^+$00^^^x$01^^^)x ───────────[2]=[2]$07^^^^ (kN/m$U2$Z)",
         "[34]$01^^^+$02^^^+$04^^^[1]",
     }},
    {"CW_HCTG.PFM", 37, {
         "",
         "[2]重複波 ( h > 2H$S1/3$Z )[3]h=$10^^^(m)[2]H$S1/3$Z=$09^^^(m)",
         "",
         "[3]p$S1$Z' =[2]ω・(H - δ$So$Z)[1]",
         "",
         "[16]ω・H",
         "[3]p$S2$Z' =[2]─────────",
         "[17]2・π・h[1]",
         "[11]cosh ─────",
         "[20]L[5]",
         "",
         "[11]π・H$U2$Z[8]2・π・h[2]",
         "[3]δ$So$Z = ────・coth ─────",
         "[13]L[14]L[5]",
         "",
         "ここに",
         "[3]p$S1$Z' : 壁面に波の谷があるときの静水面下 (H-δ$So$Z)における波圧強度[3](kN/m$U2$Z)",
         "[3]p$S2$Z' : 壁体下端における波圧強度[35](kN/m$U2$Z)",
         "[3]δ$So$Z : 壁面における波高中分面の静水面上の高さ[21](m)",
         "[4]ω : 海水の単位体積重量[34]$00^^^ (kN/m$U3$Z)",
         "[5]h : 壁体前面の水深[38]$01^^^ (m)",
         "[5]H : 壁体設置位置における進行波としての波高[14]$02^^^ (m)",
         "[5]L : 水深hにおける波長[34]$03^^^^ (m)",
         "",
         "",
         "[12]π x$02^^^$U2$Z[9]2 x π x$01^^^[1]",
         "[3]δ$So$Z =[2]───────x coth ────────[10]=[3]$04^^^ (m)",
         "[13]$03^^^^[15]$03^^^^[5]",
         "",
         "[3]p$S1$Z' =[2]$00^^^x($02^^^-$04^^^)[25]=[2]$05^^^^ (kN/m$U2$Z)",
         "",
         "[15]$00^^^x$02^^^",
         "[3]p$S2$Z' =[2]────────────[23]=[2]$06^^^^ (kN/m$U2$Z)",
         "[17]2 x π x$01^^^[1]",
         "[11]cosh ────────",
         "[20]$03^^^^[5]",
         "",
     }},
    {"CW_HSYK.PFM", 14, {
         "",
         "[2]砕波 ( d / H$S1/3$Z < 2 )[3]d=$04^^^(m)[2]H$S1/3$Z=$05^^^(m)",
         "",
         "[3]p$Sb$Z =[2]1.5・ω$So$Z・H$SD$Z・cos$U2$Zβ",
         "",
         "ここに",
         "[3]p$Sb$Z : 砕波による波圧強度[42](kN/m$U2$Z)",
         "[2]ω$So$Z : 海水の単位体積重量[35]$00^^^ (kN/m$U3$Z)",
         "[3]H$SD$Z : 壁体設置位置における進行波としての波高[15]$01^^^ (m)",
         "[3]β : 構造物法線と、波の主方向から±15ﾟの範囲内で",
         "[8]最も危険な方向とのなす角[29]$02^^^ (度)",
         "",
         "",
         "[3]p$Sb$Z =[2]1.5 x$00^^^ x$01^^^ x cos$U2$Z$02^^^[17]= $03^^^^ (kN/m$U2$Z)",
     }},
    {"CW_HSYG.PFM", 21, {
         "",
         "[2]砕波 ( h≦2H )[3]h=$07^^^(m)[2]H=$08^^^(m)",
         "",
         "[3]p =[2]1.5・ω・H・cos$U2$Zβ[10](β＜45ﾟの場合)",
         "[3]p =[2]0.75・ω・H[17](β≧45ﾟの場合)",
         "",
         "ここに",
         "[3]p : 砕波による波圧強度[43](kN/m$U2$Z)",
         "[2]ω : 海水の単位体積重量[36]$00^^^ (kN/m$U3$Z)",
         "[3]H : 直立壁前面から 5波高分沖までの区間の最大波高[10]$01^^^ (m)",
         "[2]β : 波の主方向と直立壁の法線の垂線とのなす角度±15ﾟの",
         "[7]範囲において、直立壁に最も危険な波圧を与える角度[6]$02^^^ (度)",
         "",
         "",
         "$03^^^^の場合",
         "",
         "[3]p =[2]$04^x$00^^^x$01^^^$05^^^^^^^^^^^^^[20]= $06^^^^ (kN/m$U2$Z)",
     }},
    {"CW_HSTG.PFM", 12, {
         "",
         "[2]砕波 ( h≦ 2H )[3]h=$03^^^(m)[2]H=$04^^^(m)",
         "",
         "[3]p' =[2]0.5・ω・H",
         "",
         "ここに",
         "[3]p' : 一様部における波圧強度[38](kN/m$U2$Z)",
         "[3]ω : 海水の単位体積重量[35]$00^^^ (kN/m$U3$Z)",
         "[4]H : 壁体設置位置における進行波としての波高[15]$01^^^ (m)",
         "",
         "",
         "[3]p' =[2]0.5x$00^^^x$01^^^[32]= $02^^^^ (kN/m$U2$Z)",
     }},
    {"CW_SOI01.PFM", 11, {
         "",
         "[2]p = 1.0 x ω x H",
         "",
         "",
         "ここに",
         "[3]p[2]: 沿い波による波圧強度[42](kN/m$U2$Z)",
         "[3]ω : 海水の単位体積重量[44](kN/m$U3$Z)",
         "[3]H[2]: 設計計算に用いる波高[34]$01^^^ (m)",
         "",
         "[3]p = 1.0 x $00^^^ x $01^^^[32]= $02^^^^ (kN/m$U2$Z)",
         "",
     }},
    {"CW_HHGM0.PFM", 2, {
         "",
         "[2]上部工に波圧は作用しない",
     }},
    };
    // The table's own order has no bearing on the output, since make_pfm_hat fetches pages by name
    // through its list; a page added here must be named there too to be written.
    return pages;
}

// ---- overlays -------------------------------------------------------------

struct Bracket {
    int xl, xr, y1, y2;
};
// Start, middle and end point of one parenthesis. An opening one runs from top to bottom and a
// closing one from bottom to top, and the middle point is set off towards the inside of the pair
// at half the height: {1200, 1600, 1500, 1750, 1200, 1900} opens and {1500, 1900, 1200, 1750,
// 1500, 1600} closes around the same fraction.
struct Curve {
    int x1, y1, xm, ym, x2, y2;
};
// The coordinates are absolute positions over a page's text. A line inserted above a fraction in
// the page moves that fraction down by 100 units, and the brackets and curves around it must be
// moved by as much. Either list may be empty: the standing-wave overlays have curves alone.
struct Overlay {
    const char* name;
    int lines;  // height of the page it lies over, in text lines
    std::vector<Bracket> brackets;
    std::vector<Curve> curves;
};

// Shared by brackets and parentheses, so that both are drawn with one pen.
constexpr int OVL_PEN = 3;
// Half a column, so that a hook ends where the text may begin: from xl = 1075 it reaches x = 1100,
// the next column boundary.
constexpr int OVL_HOOK = 25;  // length of the bracket's hooks

// The standing-wave crest overlays of the two standards differ in the first
// pair of parentheses and in the height of the last six. The first pair
// stands a column clear of the dot before it.
std::vector<Curve> standing_crest_curves(int first_dx, int last_dy) {
    // The figures fit CW_HCYK.PFM, one pair to a row, opening curve first. The first three rows
    // enclose the fractions in the formulas of p1, p2 and δo, in the page's order; the last three
    // enclose the worked numbers, where δo comes first, then p2 and p1. The two loops below rely
    // on this order.
    std::vector<Curve> c = {
        {1200, 500, 1500, 650, 1200, 800},     {1800, 800, 1500, 650, 1800, 500},
        {750, 1100, 1050, 1250, 750, 1400},    {1250, 1400, 950, 1250, 1250, 1100},
        {1150, 1500, 1450, 1650, 1150, 1800},  {1650, 1800, 1350, 1650, 1650, 1500},
        {1500, 3200, 1800, 3350, 1500, 3500},  {2300, 3500, 2000, 3350, 2300, 3200},
        {750, 4000, 1050, 4150, 750, 4300},    {1550, 4300, 1250, 4150, 1550, 4000},
        {1650, 4400, 1950, 4550, 1650, 4700},  {2750, 4700, 2450, 4550, 2750, 4400},
    };
    // The fishing-port page writes ω without its subscript in front of this fraction, which leaves
    // the fraction one column further left: -50 moves the opening curve from x = 1200 to 1150.
    for (int i = 0; i < 2; ++i) c[i].x1 += first_dx, c[i].xm += first_dx, c[i].x2 += first_dx;
    for (size_t i = c.size() - 6; i < c.size(); ++i) c[i].y1 += last_dy, c[i].ym += last_dy, c[i].y2 += last_dy;
    return c;
}

// Returns a pointer into a list that lives for the rest of the program, so the caller may keep it
// and must not free it. A null result means that the name has no overlay.
const Overlay* find_overlay(const std::string& name) {
    static const std::vector<Overlay> overlays = {
        {"CW_HGY00.PZK", 42,
         {{1075, 2025, 1200, 1500}, {625, 1975, 1600, 1900}, {975, 2125, 2000, 2300}},
         {{1200, 1600, 1500, 1750, 1200, 1900}, {1500, 1900, 1200, 1750, 1500, 1600}}},
        {"CW_HGY01.PZK", 18,
         {{1075, 2525, 400, 700}, {625, 2725, 800, 1100}, {1175, 2825, 1400, 1700}},
         {{1600, 800, 2000, 950, 1600, 1100}, {2000, 1100, 1600, 950, 2000, 800}}},
        {"CW_HCYK.PZK", 47, {}, standing_crest_curves(0, 0)},
        {"CW_HCYG.PZK", 45, {}, standing_crest_curves(-50, -200)},
        {"CW_HCTG.PZK", 37, {},
         {{800, 700, 1100, 850, 800, 1000},
          {1300, 1000, 1000, 850, 1300, 700},
          {1200, 1100, 1500, 1250, 1200, 1400},
          {1700, 1400, 1400, 1250, 1700, 1100},
          {1550, 2500, 1850, 2650, 1550, 2800},
          {2350, 2800, 2050, 2650, 2350, 2500},
          {800, 3300, 1100, 3450, 800, 3600},
          {1600, 3600, 1300, 3450, 1600, 3300}}},
    };
    for (const Overlay& o : overlays) {
        if (name == o.name) return &o;
    }
    return nullptr;
}

// A bracket pair: the opening bracket at xl, the closing one at xr, both
// with hooks toward the inside.
void draw_bracket(FILE* fp, const Bracket& b) {
    // Left side: upper hook, upright, lower hook. The right side uses the same y1 and y2, so the
    // two stand level.
    pzk_l(fp, b.xl, b.y1, b.xl + OVL_HOOK, b.y1, 0, OVL_PEN);
    pzk_l(fp, b.xl, b.y1, b.xl, b.y2, 0, OVL_PEN);
    pzk_l(fp, b.xl, b.y2, b.xl + OVL_HOOK, b.y2, 0, OVL_PEN);
    // The right side mirrors the left one, so its hooks start inside the pair: with xr = 2025 they
    // run from 2000 to 2025.
    pzk_l(fp, b.xr - OVL_HOOK, b.y1, b.xr, b.y1, 0, OVL_PEN);
    pzk_l(fp, b.xr, b.y1, b.xr, b.y2, 0, OVL_PEN);
    pzk_l(fp, b.xr - OVL_HOOK, b.y2, b.xr, b.y2, 0, OVL_PEN);
}

// Opens, sizes, fills and closes one overlay file. The size goes in before the first stroke, and
// the file's own name serves as its name line too.
void write_overlay(const Overlay& o) {
    FILE* fp = pzk_create(o.name, o.name);
    pzk_size(fp, 46, o.lines);
    for (const Bracket& b : o.brackets) draw_bracket(fp, b);
    for (const Curve& c : o.curves) pzk_p(fp, c.x1, c.y1, c.xm, c.ym, c.x2, c.y2, OVL_PEN);
    rep_close(fp, o.name);
}

// ---- resultant table -----------------------------------------------------

constexpr const char* HHGM_WIDTHS = "4,26,12,10,14";

// Heading, row and total are separate templates that share five column widths, 4 + 26 + 12 + 10 +
// 14 = 66, so the columns line up when the parts are set one under the other. A new column needs
// an entry in the widths and in the cell and border lists of all three functions.
void write_hhgm_head() {
    static const char* const name = "CW_HHGM1.PFM";
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, 2, 5, 2, 0);
    pfm_widths(fp, HHGM_WIDTHS);
    pfm_row(fp, "3,3,3,3,3", "No,計   算   式,水平波力,作用長さ,モーメント", "1011,1011,1011,1011,1011");
    // Second line of the same heading, with symbols and units under the titles. The first cell is
    // empty, but its comma must stay, or the other cells would move one column to the left.
    pfm_row(fp, "3,3,3,3,3", ",        波圧強度    高 さ ,P (kN/m),y (m),M$Sp$Z (kN・m/m)", "1110,1110,1110,1110,1110");
    rep_close(fp, name);
}

// Template of one body row. Slots 0 to 4 follow the heading's columns: number, expression, force,
// lever arm and moment.
void write_hhgm_row() {
    static const char* const name = "CW_HHGM2.PFM";
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, 1, 5, 2);
    pfm_widths(fp, HHGM_WIDTHS);
    pfm_row(fp, "1,1,1,1,1", "$00 ,$01 ,$02 ,$03 ,$04 ", "1010,1010,1010,1010,1010");
    pfm_border_line(fp, "1010,1010,1010,1010,1010");
    rep_close(fp, name);
}

// Only the force and the moment are totalled: slot 0 stands in the third column and slot 1 in the
// fifth, while the lever-arm cell between them is empty. The numbering differs from the body row,
// where the force is slot 2 and the moment slot 4.
void write_hhgm_total() {
    static const char* const name = "CW_HHGM3.PFM";
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, 1, 5, 2);
    pfm_widths(fp, HHGM_WIDTHS);
    // The label with its 22 blanks is wider than the first column of 4. The @ holds the second
    // column's place here as it does in the other lists, so that each still has five entries.
    const std::string cells = std::string(" 合 計") + std::string(22, ' ') + ",@,$00 ,,$01 ";
    pfm_row(fp, "3,@,1,3,1", cells.c_str(), "1111,@,1111,1111,1111");
    pfm_border_line(fp, "1111,@,1111,1111,1111");
    rep_close(fp, name);
}

// Looks a template up by its exact name, extension included. An overlay's name ends in .PZK and so
// gives null here, which sends make_pfm_hat on to find_overlay.
const WaveTextPage* find_page(const std::string& name) {
    for (const WaveTextPage& pg : text_pages()) {
        if (name == pg.name) return &pg;
    }
    return nullptr;
}

}  // namespace

// The Report parameter is unnamed because the templates depend on no input; values enter when a
// page writer fills the numbered places.
void make_pfm_hat(Report&) {
    // Each overlay is written right after the page it lies over.
    static const char* const order[] = {
        "CW_HLL00.PFM", "CW_HLL01.PFM", "CW_HHDG0.PFM", "CW_HHDG1.PFM", "CW_HHDK0.PFM", "CW_HGY00.PFM",
        "CW_HGY00.PZK", "CW_HGY01.PFM", "CW_HGY01.PZK", "CW_HGT00.PFM", "CW_HGT01.PFM", "CW_HCYK.PFM",  "CW_HCYK.PZK",
        "CW_HCYG.PFM",  "CW_HCYG.PZK",  "CW_HCTG.PFM",  "CW_HCTG.PZK",  "CW_HSYK.PFM",  "CW_HSYG.PFM",
        "CW_HSTG.PFM",  "CW_SOI01.PFM", "CW_HHGM0.PFM",
    };
    // A name is tried as a page first and as an overlay second. One that is in neither table
    // writes nothing and raises no message, so a name added here must match its table entry letter
    // for letter.
    for (const char* name : order) {
        if (const WaveTextPage* pg = find_page(name)) {
            write_wave_text_page(*pg);
        } else if (const Overlay* o = find_overlay(name)) {
            write_overlay(*o);
        }
    }
    // The table templates are built from row and border calls instead of text lines, so they have
    // no entry in text_pages and are written outside the list.
    write_hhgm_head();
    write_hhgm_row();
    write_hhgm_total();
}
