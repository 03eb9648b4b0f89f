// Formula set of inner excavation by the fishing-port formula: Ra is the
// ultimate resistance over F with the pile weight taken off (push-in) or
// added (pull-out).
#include <cstdio>

#include "sij_text.h"

namespace sij {

namespace {

// Shared by both push-in pages. By the Nc rule a clay reading of 0 counts as 0.5 and one above 4
// as 4, so readings of 0, 2 and 10 average (0.5 + 2 + 4) / 3 = 2.17. The line of N is the fourth
// here, and write_bracket() relies on that: a line added above it moves N away from its bar.
Lines tip_legend() {
    return {"   Ra : 長期許容支持力                             (kN)",
            "        (上部構造からの荷重と杭自重の和に対して適用)",
            "   η : 開端杭の閉塞効力 (閉端杭ではη = 1.0)",
            "   N  : 先端抵抗N値 (50 を上限とする)",
            "        (杭先端より下へ1.0d～上へ4.0dの間の実測N値の平均)",
            "   Ap : 杭の先端の全断面積                         (m$U2$Z)",
            "   Ns : 杭周地盤中の砂質部分の実測N値の平均 (各N値は 50 を上限)",
            "   Ls : 杭周地盤中の砂質部分にある杭長             (m)",
            "   Nc : 杭周地盤中の粘性土部分の実測N値の平均",
            "        ただし実測値のうちN = 0は0.5とみなし、またその上限は4とする",
            "   Lc : 杭周地盤中の粘性土部分にある杭長           (m)"};
}

constexpr const char* PSI_PIPE = "   ψ : 杭の周長    ψ = π・B                     (m)";
constexpr const char* W_LINE = "   W  : 杭の自重                                   (kN)";
constexpr const char* F_LINE = "   F  : 安全率";

// The H-section needs one line more than the pipe. These lines follow the legend of N, so the
// difference does not shift the bar drawn over it.
Lines psi_lines(bool h) {
    if (h) {
        return {"   ψ : 杭の周長          ψ = 2・( H + B )        (m)",
                "   H  : H鋼の高さ                                  (m)",
                "   B  : H鋼の幅                                    (m)"};
    }
    return {PSI_PIPE, "   B  : 杭径                                       (m)"};
}

// F divides the whole brace, and W comes off afterwards undivided. A tip term of 4000, friction of
// 1000, F 2.5 and W 100 give 2000 - 100 = 1900 kN.
Lines push_formula() {
    return {"          1", "    Ra = ─ { 200・η・N・Ap + ( Σ2・Ns・Ls + Σ10・Nc・Lc )・ψ} - W", "          F"};
}

// No tip term, and the weight now helps: the same friction, F and W give 1000 / 2.5 + 100 = 500
// kN.
Lines pull_formula() {
    return {"          1", "    Ra = ─ ( Σ2・Ns・Ls + Σ10・Nc・Lc )・ψ + W", "          F"};
}

Lines push_page(bool h) {
    Lines l;
    blank(l);
    add(l, push_formula());
    blank(l);
    add(l, {" ここに"});
    add(l, tip_legend());
    add(l, psi_lines(h));
    add(l, {W_LINE, F_LINE});
    blank(l, 2);
    return l;
}

// Takes no pile kind: the perimeter legend is the steel-pipe one for an H-section as well.
Lines push_slip_page() {
    Lines l;
    blank(l);
    add(l, push_formula());
    blank(l);
    add(l, {"    もしくは"});
    blank(l);
    add(l, {"          1", "    Ra = ─ { 200・η・N・Ap + ( Σ2・Ns・Ls + Σ10・Nc・Lc + Στi・Li )・ψ} - W",
            "          F"});
    blank(l);
    add(l, {" ここに"});
    add(l, tip_legend());
    add(l, {LG_TAU, PSI_PIPE, W_LINE, "   B  : 杭径                                       (m)", F_LINE});
    blank(l, 2);
    return l;
}

// Carries formulas only, its symbols being those explained on the push-in page. With slip set, the
// variant with Στi・Li is added below the plain formula, not put in its place.
Lines pull_page(bool slip) {
    Lines l;
    blank(l);
    add(l, pull_formula());
    if (slip) {
        blank(l);
        add(l, {"    もしくは"});
        blank(l);
        add(l, {"          1", "    Ra = ─ ( Σ2・Ns・Ls + Σ10・Nc・Lc + Στi・Li )・ψ + W", "          F"});
    }
    blank(l, 2);
    return l;
}

Lines tip_area(bool h) {
    if (h) return {"      Ap = $00^^^ x $20^^^                                   = $01^^^^ (m$U2$Z)"};
    return {"              π・B$U2$Z      π  x$00^^^$U2$Z",
            "      Ap =  ──── = ────────                      = $01^^^^ (m$U2$Z)",
            "                4              4"};
}

std::string psi(bool h, const char* res) {
    if (h) return std::string("      ψ =  2・( H + B ) =  2 x($00^^^ +$20^^^ )             = ") + res + "^^^^ (m)";
    return std::string("      ψ =  π・B =  π  x$00^^^                             = ") + res + "^^^^ (m)";
}

// Stops at the perimeter. The line with the figures is a page of its own, CW_SIJ07, whose slots
// count from $00 again and do not continue these.
Lines case_push(bool h) {
    Lines l;
    blank(l);
    add(l, {"           1", "    Ra =  ─ {200・η・N・Ap + ( Σ2・Ns・Ls + Σ10・Nc・Lc $99^^^^^^^^^^^^^^^^^^^^^^",
            "           F"});
    blank(l);
    add(l, tip_area(h));
    blank(l);
    l.push_back(psi(h, "$02"));
    return l;
}

Lines case_pull(bool h) {
    Lines l;
    blank(l);
    add(l, {"          1", "   Ra =  ── ( Σ2・Ns・Ls + Σ10・Nc・Lc $99^^^^^^^^^^^^^^^^^^^^^^", "          F"});
    blank(l);
    l.push_back(psi(h, "$01"));
    return l;
}

void write_bracket(const char* name, int lines, bool second) {
    FILE* fp = pzk_create(name, name);
    pzk_size(fp, 46, lines);
    pzk_l(fp, 1150, 200, 1200, 200, 0, 3);
    if (second) pzk_l(fp, 150, 900, 200, 900, 0, 3);
    rep_close(fp, name);
}

}  // namespace

void make_pfm_sij3(const Report& rp) {
    const bool h = rp.hkui_sw != 0;
    write_text("CW_SIJ00.PFM", push_page(h));
    write_bracket("CW_SIJ00.PZK", 23, true);
    write_text("CW_SIJ01.PFM", pull_page(false));
    write_layer_head("CW_SIJ02.PFM", ",層　厚,平均 N値,,平均 N値,", ",Li,Ns (砂),2・Ns・Li,Nc (粘),10・Nc・Li");
    write_layer_rows();
    write_text("CW_SIJ05.PFM", case_push(h));
    // The case page has the formula but no legend, so only the first bar is drawn; its formula is
    // spaced to keep N in the same column as on the method page.
    write_bracket("CW_SIJ05.PZK", 8, false);
    write_text("CW_SIJ06.PFM", case_pull(h));
    Lines l;
    blank(l);
    // The divisor F is $09, out of sequence after the result $08. $07 follows the weight $06 with
    // no space or sign between, so its text must bring its own.
    add(l, {"             1 ", "    Ra =  ─── x｛ 200 x $00^^ x$01^^ x$02^^^^ ", "            $09",
            "               + ($03^^^+$04^^^) x$05^^^^ ｝-$06^^^^$07^^^^^ = $08^^^^ (kN)"});
    write_text("CW_SIJ07.PFM", l);
    l.clear();
    blank(l);
    add(l, {"             1", "    Ra =  ─── x ($00^^^+$01^^^) x$02^^^^ +$03^^^^$04^^^^^ = $05^^^^ (kN) ",
            "            $06"});
    write_text("CW_SIJ08.PFM", l);
    write_text("CW_SIJ50.PFM", push_slip_page());
    write_text("CW_SIJ51.PFM", pull_page(true));
    write_layer_head("CW_SIJ52.PFM", ",層  厚,Ns (砂),2・Ns・Li,Nc (粘),10・Nc・Li", ",Li,or τi,or τi・Li,or τi,or τi・Li");
}

}  // namespace sij
