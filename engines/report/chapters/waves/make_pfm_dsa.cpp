// Page templates of the dynamic water pressure chapter, and the overlays
// that draw the root signs of its formulas over them.
#include <vector>

#include "report.h"
#include "wave_text.h"

namespace {

// The pressure is p = 2 x 7/8 k w0 sqrt(H y), the resultant 2 x 7/12 k w0
// sqrt(H) y^(3/2): the calculation works with both factors 2, and so do the
// numeric pages; the formula of p states its 2 as well, four columns that
// move the fraction and the root sign over it to the right. What stands
// before a root sign keeps a blank column clear of it: the formulas start a
// column further left than the root's radicand, which keeps its place under
// the sign. The radicand in turn keeps clear of the rising stroke: on the
// page of one level's pressure it stands a column right of the stroke's
// top, the blanks before the result giving that column back.
const WaveTextPage DSA_PAGES[] = {
    {"CW_DSA00.PFM", 26, {
         "",
         "[15]7",
         "[1]p$Sdw$Z = ±2 x ──・k・ω$So$Z・  H・y",
         "[15]8",
         "",
         "[13]7",
         "[1]P$Sdw$Z = 2 x ──・k・ω$So$Z・  H ・y$U3/2$Z",
         "[12]12",
         "",
         "[9]2",
         "[1]h$Sdw$Z = ──・y",
         "[9]5",
         "",
         "[1]M$SD$Z[2]= P$Sdw$Z・h$Sdw$Z",
         "",
         "[1]ここに",
         "[3]p$Sdw$Z : 動水圧[52](kN/m$U2$Z)",
         "[5]k : 設計震度[43]$01^^^",
         "[3]ω$So$Z : 海水の単位体積重量[33]$02^^^ (kN/m$U3$Z)",
         "[5]H : 直立壁前面における水深[29]$03^^^ (m)",
         "[5]y : 水面から動水圧を求める点までの深さ[24](m)",
         "[3]P$Sdw$Z : 動水圧の合力[46](kN/m)",
         "[3]h$Sdw$Z : 動水圧を求める点から動水圧の合力の作用点までの距離[8](m)",
         "[4]M$SD$Z : 合力を求めた深さを中心とするモーメント[20](kN・m/m)",
         "",
         "",
     }},
    {"CW_DSA01.PFM", 12, {
         "",
         "[14]7",
         "[2]P$Sdw$Z = 2 x ──x$00^^^ x $01^^^ x $02^^^ x $03^^^$U3/2$Z[5]= $04^^^^ (kN/m)",
         "[13]12",
         "",
         "[10]2",
         "[2]h$Sdw$Z = ── x $03^^^[37]= $05^^^^ (m)",
         "[10]5",
         "",
         "[3]M$SD$Z = $04^^^^ x $05^^^^[33]= $06^^^^^ (kN・m/m)",
         "",
         "",
     }},
    {"CW_DSA06.PFM", 12, {
         "",
         "[14]7",
         "[2]P$Sdw$Z = 2 x ──x$00^^^ x $01^^^ x $02^^^ x $03^^^$U3/2$Z[5]= $04^^^^ (kN/m)",
         "[13]12",
         "",
         "[10]2",
         "[2]h$Sdw$Z = ── x $03^^^ + $07^^^[28]= $05^^^^ (m)",
         "[10]5",
         "",
         "[3]M$SD$Z = $04^^^^ x $05^^^^[33]= $06^^^^^ (kN・m/m)",
         "",
         "",
     }},
    {"CW_DSA02.PFM", 2, {
         "",
         "[2]上部工に動水圧は作用しない",
     }},
    {"CW_DSA04.PFM", 6, {
         "[2]$00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
         "",
         "[14]7",
         "[2]p$Sdw$Z = 2 x ── x $01^^^ x $02^^^ x   $03^^^ x $04^^^[4]= $05^^^^ (kN/m$U2$Z)",
         "[14]8",
         "",
     }},
    {"CW_DSA05.PFM", 2, {
         "",
         "[5]カーテンウォールに動水圧は作用しない",
     }},
};

struct Pt {
    int x, y;
};
// A root sign: the tick, the rising stroke and the overline.
using RootSign = Pt[4];

struct RootOverlay {
    const char* name;
    const char* name_line;
    int lines;
    std::vector<const Pt*> signs;
};

constexpr int ROOT_PEN = 3;
// Four columns of 50 units: the "2 x " in front of the pressure formula.
constexpr int DSA00_P_SHIFT = 200;

const RootSign DSA00_P = {{1175 + DSA00_P_SHIFT, 250}, {1200 + DSA00_P_SHIFT, 300}, {1225 + DSA00_P_SHIFT, 190},
                          {1475 + DSA00_P_SHIFT, 190}};
const RootSign DSA00_R = {{1275, 650}, {1300, 700}, {1325, 590}, {1425, 590}};
const RootSign DSA01 = {{1700, 250}, {1725, 300}, {1750, 190}, {2075, 190}};
const RootSign DSA04 = {{1875, 350}, {1900, 400}, {1925, 290}, {2725, 290}};

void write_overlay(const RootOverlay& o) {
    FILE* fp = pzk_create(o.name, o.name_line);
    pzk_size(fp, 46, o.lines, 2, 2);
    for (const Pt* s : o.signs) {
        for (int i = 0; i < 3; ++i) pzk_l(fp, s[i].x, s[i].y, s[i + 1].x, s[i + 1].y, 0, ROOT_PEN);
    }
    rep_close(fp, o.name);
}

}  // namespace

void make_pfm_dsa(Report&) {
    for (const WaveTextPage& pg : DSA_PAGES) write_wave_text_page(pg);
    // The first overlay names itself with a lower-case extension.
    const RootOverlay overlays[] = {
        {"CW_DSA00.PZK", "CW_DSA00.pzk", 16, {DSA00_P, DSA00_R}},
        {"CW_DSA01.PZK", "CW_DSA01.PZK", 8, {DSA01}},
        {"CW_DSA04.PZK", "CW_DSA04.PZK", 5, {DSA04}},
    };
    for (const RootOverlay& o : overlays) write_overlay(o);
}
