// Formula set of driven steel piles: the method pages for a sandy and a
// cohesive bearing layer, the pull-out page, the case pages and their
// slip-layer variants.
#include <cstdio>

#include "sij_text.h"

namespace sij {

namespace {

Lines tip_area(bool h) {
    if (h) return {"    Ap = $00^^^ x $20^^^                                    = $01^^^^ (m$U2$Z)"};
    return {"           π・B$U2$Z      π  x$00^^^$U2$Z",
            "    Ap =  ──── = ────────                       = $01^^^^ (m$U2$Z)",
            "             4              4"};
}

// The perimeter with its result in slot `res` ("$05", "$02" or "$01");
// `width` is the H-section slot of the flange width.
std::string perimeter(bool h, const char* res, const char* width) {
    if (h) return std::string("    U  =  2・( H + B ) =  2 x($00^^^ +") + width + "^^^ )              = " + res + "^^^^ (m)";
    return std::string("    U  =  π・B =  π  x$00^^^                              = ") + res + "^^^^ (m)";
}

// The definition of N as the mean of N1 and N2 and the cap of every N of
// the formulas (ten lines).
Lines mean_n() {
    Lines l;
    add(l, {" ただし N は次式により算定するものとする"});
    blank(l);
    add(l, {"         N$S1$Z + N$S2$Z", "    N = ────", "            2"});
    blank(l);
    add(l, {" ここに", "   N$S1$Z : 杭先端でのN値", "   N$S2$Z : 杭先端より上方へ杭径の4倍の範囲内の平均N値",
            "   N$S1$Z、N$S2$Z、Ni は 50 を上限とする"});
    return l;
}

// The two formula lines of one bearing layer: Ru, then Ru through U; the
// slip-layer variant gives the formula without and with Στi・Li.
Lines formulas(const char* tip, bool slip) {
    Lines l;
    const std::string t(tip);
    if (!slip) {
        l.push_back("    Ru = " + t + " + Σ2・Ni・As + ΣCai・As");
        blank(l);
        l.push_back("       = " + t + " + ( Σ2・Ni・Li + ΣCai・Li )・U");
    } else {
        l.push_back("    Ru = " + t + " + ( Σ2・Ni・Li + ΣCai・Li )・U");
        blank(l);
        add(l, {"    もしくは"});
        blank(l);
        l.push_back("    Ru = " + t + " + ( Σ2・Ni・Li + ΣCai・Li + Στi・Li )・U");
    }
    return l;
}

// Method page of the push-in check: the sandy and the cohesive bearing
// layer. The slip-layer page has the τi legend and steel-pipe lines only;
// its formulas keep α, since the tip term of Ru is figured with it.
Lines push_page(bool h, bool slip) {
    Lines l;
    blank(l);
    add(l, {"〔支持層 : 砂質土〕"});
    blank(l);
    add(l, formulas("300・N・α・Ap", slip));
    blank(l);
    add(l, push_fraction());
    blank(l);
    add(l, {" ここに", LG_RU, LG_RA, LG_N});
    if (!slip) add(l, {LG_ALPHA});
    add(l, {LG_AP, LG_AS});
    add(l, pile_type_lines(h && !slip));
    add(l, {LG_LI, LG_NI, LG_CAI});
    if (slip) add(l, {LG_TAU});
    add(l, {LG_F});
    blank(l);
    add(l, mean_n());
    blank(l, 3);
    add(l, {"〔支持層 : 粘性土〕"});
    blank(l);
    add(l, formulas("8・Cp・α・Ap", slip));
    blank(l);
    add(l, push_fraction());
    blank(l);
    add(l, {" ここに", "   Cp : 杭先端での粘着力                           (kN/m$U2$Z)"});
    return l;
}

Lines pull_page(bool h) {
    Lines l;
    blank(l);
    add(l, {"    Ru = Σ2・Ni・As + ΣCai・As"});
    blank(l);
    add(l, {"       = ( Σ2・Ni・Li + ΣCai・Li )・U"});
    blank(l);
    add(l, pull_fraction());
    blank(l);
    add(l, {" ここに", LG_RU, LG_RA, LG_AS});
    add(l, pile_type_lines(h));
    add(l, {LG_LI, LG_NI, LG_CAI, LG_W, LG_F});
    blank(l);
    add(l, weight_block(3));
    return l;
}

Lines pull_slip_page() {
    Lines l;
    blank(l);
    add(l, {"    Ru = ( Σ2・Ni・Li + ΣCai・Li )・U"});
    blank(l);
    add(l, {"    もしくは"});
    blank(l);
    add(l, {"    Ru = ( Σ2・Ni・Li + ΣCai・Li + Στi・Li )・U"});
    blank(l);
    add(l, pull_fraction());
    blank(l);
    add(l, {" ここに", LG_RU, LG_RA, LG_AS, LG_U_PIPE, LG_B_PIPE, LG_LI, LG_NI, LG_CAI, LG_TAU, LG_W, LG_F});
    add(l, weight_block(1));
    return l;
}

// The closure ratio taken, and of an open pipe its embedment into the
// bearing layer over its diameter beside it (slot 31), what L and D are
// and the rule (slot 32), and the note of a typed ratio the embedment does
// not support (slot 33); an H-section leaves the three blank.
Lines alpha_lines() {
    return {"    α =  $30^^^  $31^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
            "                 $32^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
            "                 $33^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"};
}

Lines case_sandy(bool h) {
    Lines l;
    blank(l);
    add(l, {"    Ru =  300・N・α・Ap + ( Σ2・Ni・Li + ΣCai・Li $99^^^^^^^^^^^^^^^^^^^^"});
    blank(l);
    add(l, alpha_lines());
    add(l, tip_area(h));
    blank(l);
    add(l, {"            N$S1$Z + N$S2$Z     $02^ + $03^",
            "    N  =  ───── = ───────                       =   $04^^",
            "               2             2"});
    blank(l);
    l.push_back(perimeter(h, "$05", "$20"));
    blank(l, 2);
    add(l, {"    Ru =  300 x $04^^ x $30^^^ x$01^^^^ ",
            "                               + ($06^^^ +$07^^^ ) x$05^^^^ = $08^^^^ (kN)"});
    blank(l, 2);
    add(l, {"            Ru      $08^^^^",
            "    Ra =  ─── = ─────                               = $10^^^^ (kN)",
            "            F         $09"});
    return l;
}

Lines case_cohesive(bool h) {
    Lines l;
    blank(l);
    add(l, {"    Ru =  8・Cp・α・Ap + ( Σ2・Ni・Li + ΣCai・Li $99^^^^^^^^^^^^^^^^^^^^"});
    blank(l);
    add(l, alpha_lines());
    add(l, tip_area(h));
    blank(l);
    l.push_back(perimeter(h, "$02", "$20"));
    blank(l, 2);
    add(l, {"    Ru =  8 x $03^^^ x $30^^^ x$01^^^^",
            "                              + ($04^^^ +$05^^^ ) x$02^^^^  = $06^^^^ (kN)"});
    blank(l, 2);
    add(l, {"            Ru      $06^^^^",
            "    Ra =  ─── = ─────                               = $08^^^^ (kN)",
            "            F        $07"});
    return l;
}

Lines case_pull(bool h) {
    Lines l;
    blank(l);
    add(l, {"    Ru =   ( Σ2・Ni・Li + ΣCai・Li $99^^^^^^^^^^^^^^^^^^^^"});
    blank(l);
    l.push_back(perimeter(h, "$01", "$10"));
    blank(l, 2);
    add(l, {"    Ru =  ($02^^^ +$03^^^ ) x$01^^^^                        =  $04^^^ (kN)"});
    return l;
}

// The bar of N̄2 (the mean N value) stands just inside the top of the line
// that holds it: a template line k (from 0) spans sheet y 100 k to
// 100 (k + 1), and a bar on the boundary itself would read as much as an
// underline of the line above. Taken from the page's own lines, so that a
// legend of another length (the H-section has one line more) still puts
// the bar over its N.
constexpr int LINE_UNITS = 100;
constexpr int BAR_DROP = 5;
int line_top(const Lines& l, const std::string& text) {
    for (size_t k = 0; k < l.size(); ++k)
        if (l[k].find(text) != std::string::npos) return static_cast<int>(k) * LINE_UNITS + BAR_DROP;
    return -1;
}
constexpr const char* MEAN_N_SUM = "N$S1$Z + N$S2$Z";
constexpr const char* MEAN_N_LEGEND = "   N$S2$Z : ";

void write_bracket(const char* name, int lines, int y1, int y2) {
    FILE* fp = pzk_create(name, name);
    pzk_size(fp, 46, lines);
    pzk_l(fp, 700, y1, 775, y1, 0, 3);
    if (y2 >= 0) pzk_l(fp, 150, y2, 225, y2, 0, 3);
    rep_close(fp, name);
}

}  // namespace

void make_pfm_sij1(const Report& rp) {
    const bool h = rp.hkui_sw != 0;
    const Lines push = push_page(h, false);
    write_text("CW_SIJ00.PFM", push);
    write_bracket("CW_SIJ00.PZK", 48, line_top(push, MEAN_N_SUM), line_top(push, MEAN_N_LEGEND));
    write_text("CW_SIJ01.PFM", pull_page(h));
    write_layer_head("CW_SIJ02.PFM", ",層  厚,平均 N値,,付着力,", ",Li,Ni,2・Ni・Li,Cai,Cai・Li");
    write_layer_rows();
    const Lines sandy = case_sandy(h);
    write_text("CW_SIJ05.PFM", sandy);
    // No document places this figure; it is written with the set.
    FILE* fp = pzk_create("CW_SIJ05.PZK", "CW_SIJ05.PZK");
    pzk_size(fp, 46, 18);
    const int y = line_top(sandy, MEAN_N_SUM);
    pzk_l(fp, 850, y, 925, y, 0, 3);
    rep_close(fp, "CW_SIJ05.PZK");
    write_text("CW_SIJ06.PFM", case_cohesive(h));
    write_text("CW_SIJ07.PFM", case_pull(h));
    write_text("CW_SIJ50.PFM", push_page(false, true));
    write_text("CW_SIJ51.PFM", pull_slip_page());
    write_layer_head("CW_SIJ52.PFM", ",層  厚,Ni,2・Ni・Li,Cai,Cai・Li", ",Li,or τi,or τi・Li,or τi,or τi・Li");
}

}  // namespace sij
