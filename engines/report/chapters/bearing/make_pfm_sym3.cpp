// Formula set of the negative skin friction of inner-excavated piles by the
// fishing-port formula: measured N values of the sandy and cohesive parts
// and the perimeter ψ.
#include <cstdio>

#include "sym_text.h"

namespace sym {

namespace {

// Writes the CW_SYM templates of a formula set whose factors are fixed, so only the section shape
// changes the text. The explanation page and the sandy tip page each get a PZK drawing of short
// strokes besides their text. The stroke coordinates follow from the line positions that
// method_page and tip_page produce, so adding or removing a line above a formula means moving its
// stroke as well.
constexpr const char* RNF = "  Rnf,max = ( Σ2・Nsi・Lsi + Σ10・Nci・Lci )・ψ";
constexpr const char* RP_SANDY = "  Rp      = 200・η・N・Ap + 2・Ns・L・ψ";
constexpr const char* RP_COHESIVE = "  Rp      = 200・η・N・Ap + 10・Nc・L・ψ";
// $01 is the Ap that tip_area shows higher up on the same page, $02 and $03 stand in the places of
// η and N, and $04 takes the whole friction term. With η 1.0, N 30 and Ap 0.5 the first term is
// 200 x 1.0 x 30 x 0.5 = 3000.
constexpr const char* RP_VALUES =
    "    Rp      = 200 x $02^^ x$03^^ x$01^^^ + $04^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^";

Lines method_page(bool h) {
    Lines l;
    blank(l);
    add(l, {"《負の周面摩擦の最大値》"});
    blank(l);
    add(l, {RNF});
    blank(l);
    add(l, {" ここに", "   Rnf,max : 負の周面摩擦の最大値                  (kN)",
            "   Nsi     : 杭周地盤中の砂質部分の実測N値の平均", "   Lsi     : 杭周地盤中の砂質部分にある杭長        (m)",
            "   Nci     : 杭周地盤中の粘性土部分の実測N値の平均",
            "             ただし実測値のうちN = 0は0.5とみなし、またその上限は4とする",
            "   Lci     : 杭周地盤中の粘土質部分にある杭長      (m)"});
    // The shared perimeter_legend names the perimeter U, but this set calls it ψ, so the lines are
    // spelled out here.
    if (h) {
        add(l, {"   ψ : 杭の周長          ψ = 2・( H + B )        (m)", sij::LG_H_H, sij::LG_B_H});
    } else {
        add(l, {"   ψ      : 杭の周長     ψ = π・B               (m)", "   B       : 杭径                                  (m)"});
    }
    blank(l, 2);
    add(l, {"《杭の先端支持力》"});
    blank(l);
    add(l, {"〔支持層 : 砂質土〕"});
    blank(l);
    add(l, {RP_SANDY});
    blank(l);
    add(l, {" ここに", "   Rp      : 杭の先端支持力                        (kN)",
            "   η      : 開端杭の閉塞効力 (閉端杭ではη = 1.0)", "   N       : 先端抵抗N値 (50 を上限とする)",
            "             (杭先端より下へ1.0d～上へ4.0dの間の実測N値の平均)",
            "   Ap      : 杭の先端の全断面積                    (m$U2$Z)",
            "   L       : 杭が支持地盤中に貫入している長さ      (m)", "   Ns      : L 区間での平均N値 (各N値は 50 を上限)"});
    blank(l, 2);
    add(l, {"〔支持層 : 粘性土〕"});
    blank(l);
    add(l, {RP_COHESIVE});
    blank(l);
    add(l, {" ここに", "   L       : 杭が支持地盤中に貫入している長さ      (m)",
            "   Nc      : L 区間での粘性土部分の実測N値の平均",
            "             ただし実測値のうちN = 0は0.5とみなし、またその上限は4とする"});
    blank(l, 2);
    add(l, stability_section("   Rp      : 杭の先端支持力(極限値)                (kN)"));
    return l;
}

// The formula is on the fourth line for both sections. The area below it takes three lines for a
// pipe and one for an H-section, so only what comes after it shifts.
Lines tip_page(bool h, const char* title, const char* formula, bool trailing_blank) {
    Lines l;
    blank(l);
    add(l, {title});
    blank(l);
    add(l, {formula});
    blank(l);
    add(l, tip_area(h, "$00", "$01"));
    blank(l);
    add(l, {RP_VALUES});
    if (trailing_blank) blank(l);
    return l;
}

}  // namespace

void make_pfm_sym3(const Report& rp) {
    const bool h = rp.hkui_sw != 0;
    write_text("CW_SYM00.PFM", method_page(h));
    // Short strokes of the fraction bars; one text line lower for the
    // H-section's extra legend line.
    FILE* fp = pzk_create("CW_SYM00.PZK", "CW_SYM00.PZK");
    pzk_size(fp, 46, 56);
    const int dy = h ? 100 : 0;
    pzk_l(fp, 1050, 2000 + dy, 1100, 2000 + dy, 0, 3);
    pzk_l(fp, 150, 2500 + dy, 200, 2500 + dy, 0, 3);
    pzk_l(fp, 1050, 3400 + dy, 1100, 3400 + dy, 0, 3);
    rep_close(fp, "CW_SYM00.PZK");
    write_text("CW_SYM01.PFM", rnf_page(RNF));
    write_table_head("CW_SYM02.PFM", ",層  厚,平均 N値,,平均 N値,", ",Li,Nsi(砂),2・Nsi・Li,Nci(粘),10・Nci・ Li");
    write_layer_row("CW_SYM04.PFM");
    write_totals_row("CW_SYM05.PFM");
    write_table_head("CW_SYM06.PFM", ",層  厚,平均 N値,,平均 N値,", ",L,Ns(砂),2・Ns・L,Nc(粘),10・Nc・ L");
    // This shared page leaves the perimeter's symbol to slot $05, so it can serve a set that
    // writes ψ as well as one that writes U.
    write_text("CW_SYM07.PFM", perimeter_page(h));
    write_text("CW_SYM08.PFM", tip_page(h, "《杭の先端支持力 (支持層 : 砂質土) 》", RP_SANDY, true));
    fp = pzk_create("CW_SYM08.PZK", "CW_SYM08.PZK");
    pzk_size(fp, 46, 8);
    pzk_l(fp, 1050, 300, 1100, 300, 0, 3);
    rep_close(fp, "CW_SYM08.PZK");
    write_text("CW_SYM09.PFM", tip_page(h, "  《杭の先端支持力 (支持層 : 粘性土) 》", RP_COHESIVE, false));
}

}  // namespace sym
