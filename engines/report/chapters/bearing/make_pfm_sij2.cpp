// Formula set of inner excavation by the road-bridge formula: the method
// pages with the qd block, the case pages of the push-in and pull-out
// checks, the qd pages of the six tip treatments and the slip-layer
// variants. The skin-friction terms follow syumen_sw.
#include <string>

#include "sij_text.h"

namespace sij {

namespace {

// The skin-friction terms of the rule: "ΣNi・Li + Σ0.5・Cai・Li" or
// "Σ2・Ni・Li + Σ0.8・Cai・Li".
std::string terms(bool doubled) {
    // This is formula text only, nothing is figured here. For Ni 10, Li 2 and Cai 30 the first
    // rule stands for 20 + 30 = 50 and the doubled one for 40 + 48 = 88.
    return doubled ? "Σ2・Ni・Li + Σ0.8・Cai・Li" : "ΣNi・Li + Σ0.5・Cai・Li";
}

// Closes both push-in method pages with qd for each tip treatment. In the final-driving formula
// the embedment ratio a scales the result: at a = 5 it reaches 300・N, at a = 2 only 120・N. The
// legend line of N also states the limit of 50 for Ni.
Lines qd_block() {
    Lines l;
    add(l, {" ただし qd は次式により算定するものとする"});
    blank(l);
    for (const char* t : {"     最終打撃方式                           qd = 300/5・N・a",
                          "     セメントミルク噴出攪拌方式(砂層)       qd = 150・N",
                          "     セメントミルク噴出攪拌方式(砂礫層)     qd = 200・N",
                          "     コンクリート打設方式(砂礫層及び砂層)   qd = 3000",
                          "     コンクリート打設方式(良質な砂礫層)     qd = 5000",
                          "     コンクリート打設方式(砂質粘性土層)     qd = 3・qu"}) {
        add(l, {t});
        blank(l);
    }
    add(l, {" ここに", "   N  : 杭先端地盤平均N値 (N、Ni は 50 を上限とする)", "   a  : 支持層への換算根入れ/杭径",
            "   qu : 一軸圧縮強度                               (kN/m$U2$Z)"});
    blank(l);
    return l;
}

// Both shapes leave the area in $01, so the Ru line of case_push() needs no branch; $20, the
// second side, occurs for an H-section only.
Lines tip_area(bool h) {
    if (h) return {"    Ap = $00^^^ x $20^^^                                     = $01^^^^ (m$U2$Z)"};
    return {"           π・B$U2$Z      π  x$00^^^$U2$Z",
            "    Ap =  ──── = ────────                        = $01^^^^ (m$U2$Z)",
            "             4              4"};
}

// The result slot is passed in because its number depends on the page: case_push() has the tip
// area in $01 and gives U $02, while case_pull() has no tip area and gives U $01. The first
// literal is made a std::string because two character pointers cannot be joined with +.
std::string perimeter(bool h, const char* res) {
    if (h) return std::string("    U  =  2・( H + B ) =  2 x($00^^^ +$20^^^ )               = ") + res + "^^^^ (m)";
    return std::string("    U  =  π・B =  π  x$00^^^                               = ") + res + "^^^^ (m)";
}

Lines push_page(bool h, bool doubled) {
    Lines l;
    blank(l);
    l.push_back("    Ru = qd・Ap + U・( " + terms(doubled) + " )");
    blank(l);
    add(l, push_fraction());
    blank(l);
    add(l, {" ここに", LG_RU, LG_RA, LG_QD, LG_AP});
    add(l, pile_type_lines(h));
    add(l, {LG_LI, LG_NI, LG_CAI, LG_F});
    blank(l);
    add(l, qd_block());
    return l;
}

// There is no tip term, so qd_block() is left out, and with it the note that limits Ni to 50; the
// legend takes LG_NI_CAP where the push-in page has LG_NI.
Lines pull_page(bool h, bool doubled) {
    Lines l;
    blank(l);
    l.push_back("    Ru = U・( " + terms(doubled) + " )");
    blank(l);
    add(l, pull_fraction());
    blank(l);
    add(l, {" ここに", LG_RU, LG_RA, LG_AS});
    add(l, pile_type_lines(h));
    add(l, {LG_LI, LG_NI_CAP, LG_CAI, LG_W, LG_F});
    add(l, weight_block(1));
    return l;
}

// The slip-layer pages show the steel-pipe legend whatever the pile kind.
Lines push_slip_page(bool doubled) {
    Lines l;
    blank(l);
    l.push_back("    Ru = qd・Ap + ( " + terms(doubled) + " )・U");
    blank(l);
    add(l, {"      もしくは"});
    blank(l);
    // Στi・Li goes inside the bracket, so it is multiplied by U like the other friction sums.
    l.push_back("    Ru = qd・Ap + ( " + terms(doubled) + " + Στi・Li )・U");
    blank(l);
    add(l, push_fraction());
    blank(l);
    add(l, {" ここに", LG_RU, LG_RA, LG_QD, LG_AP, LG_U_PIPE, LG_B_PIPE, LG_LI, LG_NI, LG_CAI, LG_TAU, LG_F});
    blank(l);
    add(l, qd_block());
    return l;
}

Lines pull_slip_page(bool doubled) {
    Lines l;
    blank(l);
    l.push_back("    Ru = ( " + terms(doubled) + " )・U");
    blank(l);
    add(l, {"    もしくは"});
    blank(l);
    l.push_back("    Ru = ( " + terms(doubled) + " + Στi・Li )・U");
    blank(l);
    add(l, pull_fraction());
    blank(l);
    add(l, {" ここに", LG_RU, LG_RA, LG_AS, LG_U_PIPE, LG_B_PIPE, LG_LI, LG_NI_CAP, LG_CAI, LG_TAU, LG_W, LG_F});
    add(l, weight_block(3));
    return l;
}

// The slots run in the order of the calculation: area $01, perimeter $02, qd $03, the two friction
// sums, Ru $06, F $07, Ra $08. With qd 6000, Ap 0.5, U 2.5, sums of 100 and 300 and F 2.5, Ru is
// 3000 + 1000 = 4000 and Ra 1600 kN. The symbolic formula is not on this page, so one template
// does for both friction rules.
Lines case_push(bool h) {
    Lines l;
    blank(l);
    add(l, tip_area(h));
    blank(l);
    l.push_back(perimeter(h, "$02"));
    blank(l, 2);
    add(l, {"    Ru =  $03^^^ x$01^^^^ +$02^^^^ x ($04^^^ +$05^^^ )       = $06^^^^ (kN)"});
    blank(l, 2);
    add(l, {"            Ru      $06^^^^",
            "    Ra =  ─── = ─────                                = $08^^^^ (kN)",
            "            F         $07"});
    return l;
}

// Here the formula heads the page itself, hence one call per friction rule. The page stops at Ru
// and has no line for F or the weight.
Lines case_pull(bool h, const char* formula) {
    Lines l;
    blank(l);
    add(l, {formula});
    blank(l);
    l.push_back(perimeter(h, "$01"));
    blank(l, 2);
    add(l, {"    Ru =  $01^^^^ x ($02^^^ +$03^^^ )                        = $04^^^^ (kN)"});
    return l;
}

// Five pages cover the six treatments of qd_block(): the two cement-milk cases share CW_SIJ12,
// where $00 completes the name and $01 is the factor. For N 40, a factor of 150 gives 6000 and 200
// gives 8000 kN/m2.
void write_qd_pages() {
    Lines l;
    blank(l);
    add(l, {"    qd   最終打撃"});
    blank(l);
    add(l, {"       先端地盤平均 N値 $00^    支持層への換算根入れ/杭径 $01^^^"});
    blank(l);
    add(l, {"    qd =  300 / 5 x $00^ x $01^^^                            =  $02^^^ (kN/m$U2$Z)"});
    write_text("CW_SIJ11.PFM", l);

    l.clear();
    blank(l);
    add(l, {"    qd   セメントミルク噴出撹拌$00^^^^^^^^^^^^^"});
    blank(l);
    add(l, {"    qd =  $01・N = $01 x $02^                                =  $03^^^ (kN/m$U2$Z)"});
    write_text("CW_SIJ12.PFM", l);

    l.clear();
    blank(l);
    // The value comes in through a slot, while qd_block() has 3000 and 5000 as fixed text; a
    // change to either constant has to reach both places.
    add(l, {"    qd   コンクリート打設 (砂礫層及び砂層)                   =  $00^^^ (kN/m$U2$Z)"});
    write_text("CW_SIJ13.PFM", l);

    l.clear();
    blank(l);
    add(l, {"    qd   コンクリート打設 (粘性土層) "});
    blank(l);
    add(l, {"    qd =  3・qu = 3 x $00^^^                                 =  $01^^^ (kN/m$U2$Z)"});
    write_text("CW_SIJ14.PFM", l);

    l.clear();
    blank(l);
    add(l, {"    qd   コンクリート打設 (良質な砂礫層)                     =  $00^^^ (kN/m$U2$Z)"});
    write_text("CW_SIJ15.PFM", l);
}

}  // namespace

void make_pfm_sij2(const Report& rp) {
    const bool h = rp.hkui_sw != 0;
    // Any nonzero syumen_sw selects the doubled terms. The flag shapes the method pages only; the
    // case formulas of both rules are written on every run, each under its own file name.
    const bool doubled = rp.gaibu.syumen_sw != 0;
    write_text("CW_SIJ00.PFM", push_page(h, doubled));
    write_text("CW_SIJ01.PFM", pull_page(h, doubled));
    // The two product columns are headed by slots, since their factors differ between the rules.
    write_layer_head("CW_SIJ02.PFM", ",層　厚,平均 N値,,付着力,", ",Li,Ni,$01,Cai,$02");
    write_layer_rows();
    Lines l;
    blank(l);
    // The bracket opened here is not closed in the template, so the text put into $99 has to bring
    // the rest of the formula.
    add(l, {"    Ru =  qd・Ap + U・ ( ΣNi・Li + Σ0.5・Cai・Li $99^^^^^^^^^^^^^^^^"});
    write_text("CW_SIJ05.PFM", l);
    l.clear();
    blank(l);
    add(l, {"    Ru =  qd・Ap + U・ ( Σ2・Ni・Li + Σ0.8・Cai・Li $99^^^^^^^^^^^^^^^^"});
    write_text("CW_SIJ06.PFM", l);
    write_text("CW_SIJ07.PFM", case_push(h));
    write_text("CW_SIJ08.PFM", case_pull(h, "    Ru =  U・ ( ΣNi・Li + Σ0.5・Cai・Li $99^^^^^^^^^^^^^^^"));
    write_text("CW_SIJ09.PFM", case_pull(h, "    Ru =  U・ ( Σ2・Ni・Li + Σ0.8・Cai・Li $99^^^^^^^^^^^^^^^"));
    write_qd_pages();
    write_text("CW_SIJ50.PFM", push_slip_page(doubled));
    write_text("CW_SIJ51.PFM", pull_slip_page(doubled));
    write_layer_head("CW_SIJ52.PFM", ",層  厚,Ni,$01,Cai,$02", ",Li,or τi,or τi・Li,or τi,or τi・Li");
}

}  // namespace sij
