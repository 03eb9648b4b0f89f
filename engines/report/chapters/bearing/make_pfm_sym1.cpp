// Formula set of the negative skin friction of driven steel piles: Rnf,max
// from the N values and the unconfined compressive strengths of the
// settling layers, the tip bearing capacity on a sandy or cohesive layer.
#include <cstdio>

#include "sym_text.h"
#include "gcc12_string_warnings.h"

namespace sym {

namespace {

// Puts both parts of the check on one page: the greatest negative friction, then the tip capacity
// for a sandy and for a cohesive layer, closed by the shared stability section. The factor after
// each friction sum is the slot $00, so the same text serves whichever symbol is filled in.
Lines method_page(bool h) {
    Lines l;
    blank(l);
    add(l, {"《負の周面摩擦の最大値》"});
    blank(l);
    // The fraction takes three lines, and the round brackets around it are drawn by the figure
    // CW_SYM00.PZK, not typed; moving these lines means moving b00 too. With Nsi 10 over 4 m, qui
    // 60 over 5 m and a perimeter of 2.5, Rnf,max is (80 + 150) x 2.5 = 575 kN.
    add(l, {"                                qui・Li", "  Rnf,max =   Σ2・Nsi・Li + Σ────  ・$00",
            "                                   2"});
    blank(l);
    add(l, {" ここに", "   Rnf,max : 負の周面摩擦の最大値                  (kN)", "   Nsi     : 層内での平均N値(砂質土)",
            "   qui     : 層内での平均一軸圧縮強度(粘性土)      (kN/m$U2$Z)",
            "   Li      : 層の厚さ                              (m)"});
    add(l, perimeter_legend(h));
    blank(l, 2);
    add(l, {"《杭の先端支持力》"});
    blank(l);
    add(l, {"〔支持層 : 砂質土〕"});
    blank(l);
    add(l, {"  Rp      = 300・N・α・Ap + 2・Ns・L・$00"});
    blank(l);
    add(l, {" ここに", "   Rp      : 杭の先端支持力                        (kN)", "   N       : 杭の先端地盤のN値",
            "   α      : 閉塞率", "   Ap      : 杭の先端面積                          (m$U2$Z)",
            "   L       : 杭が支持地盤中に貫入している長さ      (m)", "   Ns      : L 区間での平均N値(砂質土)"});
    blank(l);
    add(l, {"〔支持層 : 粘性土〕"});
    blank(l);
    add(l, {"  Rp      = 8・Cp・α・Ap + Ca・L・$00"});
    blank(l);
    add(l, {" ここに", "   Cp      : 杭先端位置での粘着力                  (kN/m$U2$Z)",
            "   L       : 杭が支持地盤中に貫入している長さ      (m)",
            "   Ca      : L 区間での平均付着力(粘性土)          (kN/m$U2$Z)"});
    blank(l, 2);
    add(l, stability_section("   Rp      : 杭の先端支持力(極限値)                (kN)"));
    return l;
}

// Each row of p is three x, y pairs for one bracket. The pointer carries no row count and the loop
// reads two, so a table with fewer rows would be read past its end.
void write_brackets(const char* name, int lines, int gap, const int (*p)[6]) {
    FILE* fp = pzk_create(name, name);
    pzk_size(fp, 45, lines, gap);
    for (int i = 0; i < 2; ++i) pzk_p(fp, p[i][0], p[i][1], p[i][2], p[i][3], p[i][4], p[i][5], 3);
    rep_close(fp, name);
}

}  // namespace

TQR_GCC12_STRING_WARNINGS_OFF
void make_pfm_sym1(const Report& rp) {
    const bool h = rp.hkui_sw != 0;
    write_text("CW_SYM00.PFM", method_page(h));
    // The round brackets around the fraction of the Rnf,max formulas.
    static const int b00[2][6] = {{650, 300, 950, 450, 650, 600}, {2000, 600, 1700, 450, 2000, 300}};
    write_brackets("CW_SYM00.PZK", 50, 1, b00);
    Lines l;
    blank(l);
    add(l, {"《負の周面摩擦の最大値》"});
    blank(l);
    add(l, {"                                  qui・Li", "    Rnf,max =   Σ2・Nsi・Li + Σ────  ・$00",
            "                                     2"});
    write_text("CW_SYM01.PFM", l);
    // The formula on this page starts two columns further right than on the method page, so each x
    // is that of b00 plus 100; the lines are the same, and so are the y values.
    static const int b01[2][6] = {{750, 300, 1050, 450, 750, 600}, {2100, 600, 1800, 450, 2100, 300}};
    write_brackets("CW_SYM01.PZK", 6, 1, b01);
    write_table_head("CW_SYM02.PFM", ",層  厚,平均 N値,,一軸圧縮,", ",Li,Nsi,2・Nsi・Li,強度 qui,qui・Li/2");
    write_layer_row("CW_SYM03.PFM");
    write_totals_row("CW_SYM04.PFM");
    write_table_head("CW_SYM05.PFM", ",層  厚,平均 N値,,付着力,", "支持層,L,Ns,2・Ns・L,Ca,Ca・L");

    // The assignment replaces the old lines, so no clear() is needed here, unlike for the pages
    // below.
    l = perimeter_page(h);
    blank(l);
    write_text("CW_SYM06.PFM", l);

    l.clear();
    blank(l);
    add(l, {"《杭の先端支持力 (支持層 : 砂質土) 》"});
    blank(l);
    add(l, {"    Rp      = 300・N・α・Ap + 2・Ns・L・$00"});
    blank(l);
    add(l, {"    α      =  $20^^^", "                N$S1$Z + N$S2$Z     $01^ + $02^",
            "    N       = ───── = ───────                      = $03^^",
            "                   2             2"});
    blank(l);
    add(l, tip_area(h, "$04", "$05"));
    blank(l);
    // No slot follows $06, so everything after the plus sign, the friction term and any printed
    // result, has to come in as one text. In the tip term, N 35, α 0.8 and Ap 0.5 give 300 x 35 x
    // 0.8 x 0.5 = 4200 kN.
    add(l, {"    Rp      = 300 x $03^^ x $20^^^ x $05^^^",
            "                                   + $06^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"});
    write_text("CW_SYM07.PFM", l);
    // No document places this figure; it is written with the set.
    FILE* fp = pzk_create("CW_SYM07.PZK", "CW_SYM07.PZK");
    pzk_size(fp, 46, 12);
    pzk_l(fp, 1050, 500, 1125, 500, 0, 3);
    rep_close(fp, "CW_SYM07.PZK");

    l.clear();
    blank(l);
    add(l, {"《杭の先端支持力 (支持層 : 粘性土) 》"});
    blank(l);
    add(l, {"    Rp      = 8・Cp・α・Ap + Ca・L・$00"});
    blank(l);
    add(l, {"    α      =  $20^^^"});
    // Without the lines for N, the area moves down to $01 and $02 from $04 and $05 on the sandy
    // page, while α keeps $20 on both.
    add(l, tip_area(h, "$01", "$02"));
    blank(l);
    add(l, {"    Rp      = 8 x $03^^^^ x $20^^^ x $02^^^ + $04^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"});
    write_text("CW_SYM08.PFM", l);
}
TQR_GCC12_STRING_WARNINGS_ON

}  // namespace sym
