// The text pages of the limit-state connection chapter and their root-sign
// figures: the method pages of the four checks (slot 00 the check number)
// and the check pages of one pile row (slot 99 the check number, 98 the
// kind of shear), for steel pipes and H-section piles.
//
// f_vcd is printed as the pile-head check computes it: 0.20 f'cd^(1/3),
// with f'cd = f'ck / gamma_c printed above it.
#include <string>
#include <vector>

#include "gkt.h"

namespace {

using Lines = std::vector<const char*>;

void write_text(const char* name, const Lines& lines) {
    FILE* fp = pfm_create(name);
    pfm_text_count(fp, static_cast<int>(lines.size()));
    for (const char* l : lines) pfm_line(fp, l);
    rep_close(fp, name);
}

void put(Lines& lines, int n, const char* text) { lines[n - 1] = text; }

// The load pattern of a check page's design force, a line below its
// judgement: slot 40 which value and pattern it is, 41 the sum of the
// factored loads, 42 the rest of a sum too long for one line.
Lines with_origin(Lines page, int after) {
    static const std::string what = "    $40" + std::string(70, '^');
    static const std::string sum = "         $41" + std::string(65, '^');
    static const std::string rest = "         $42" + std::string(65, '^');
    page.insert(page.begin() + after, {"", what.c_str(), sum.c_str(), rest.c_str()});
    return page;
}

// ---- method pages -------------------------------------------------------------

const Lines GKT00 = {
        "",
        "$00押し抜きせん断/引き抜きせん断に対する照査",
        "",
        "    γ$Si$Z・S$Sd$Z/V$Spcd$Z ≦ 1.0",
        "    V$Spcd$Z = β$Sd$Z・β$Sp$Z・β$Sr$Z・f$Spcd$Z・u$Sp$Z・d/γ$Sb$Z",
        "  ここに",
        "    γ$Si$Z  : 構造物係数",
        "    S$Sd$Z   : 最大軸力の設計用値 (kN)",
        "    V$Spcd$Z : 設計押し抜きせん断耐力 (kN)",
        "    β$Sd$Z  : せん断耐力の有効高さに関する係数",
        "           β$Sd$Z = (1/d)$U1/4$Z     ただしβ$Sd$Z>1.5となる場合は1.5とする",
        "    β$Sp$Z  : せん断耐力の鉄筋比に関する関数",
        "           β$Sp$Z = (100p)$U1/3$Z    ただしβ$Sp$Z>1.5となる場合は1.5とする",
        "    β$Sr$Z  : せん断耐力の載荷面の周長に対する係数",
        "           β$Sr$Z = 1 + 1/(1 + 0.25u/d)",
        "    u    : 載荷面の周長 (m)",
        "    f$Spcd$Z : 0.20(f'$Scd$Z)$U1/2$Z (N/mm$U2$Z)   ただしf$Spcd$Z≦1.2 N/mm$U2$Z",
        "    f'$Scd$Z : コンクリートの圧縮強度の設計用値 (N/mm$U2$Z)",
        "    u$Sp$Z   : 設計断面の周長で載荷面からd/2離れた位置で算定するものとする",
        "    d    : 有効高さ (m)",
        "    p    : 二方向の鉄筋に対する平均値",
        "    γ$Sb$Z  : 部材係数",
        "",
};

const Lines GKT01_PIPE = {
        "",
        "$00押し込み力/引き抜き力に対する照査",
        "",
        "              P",
        "    l ≧ ─────・γ$Sb$Z",
        "          ψ・f$Sbod$Z",
        "",
        "  ここに",
        "    l    : 埋め込み長 (m)",
        "    P    : 杭に作用する軸力の設計用値 (kN)",
        "    ψ   : 杭の外周長 (m)",
        "    f$Sbod$Z : 杭材とコンクリートとの付着強度の設計用値 (kN/m$U2$Z)",
        "    γ$Sb$Z  : 部材係数",
        "",
};

const Lines GKT01_H = {
        "",
        "$00押し込み力/引き抜き力に対する照査",
        "",
        "  以下の2式のうち、大きい方を採用する",
        "",
        "              P",
        "    l ≧ ─────・γ$Sb$Z",
        "          ψ・f$Sbod$Z",
        "",
        "                     P",
        "    l ≧ ────────────・γ$Sb$Z",
        "          2・(A・f$Svcd$Z + B・f$Sbod$Z)",
        "",
        "  ここに",
        "    l    : 埋め込み長 (m)",
        "    P    : 杭に作用する軸力の設計用値 (kN)",
        "    ψ   : 杭の外周長 (m)  ψ≒2A + 4B",
        "    A    : ウェブの高さ (m)",
        "    B    : フランジの幅 (m)",
        "    f$Sbod$Z : 杭材とコンクリートとの付着強度の設計用値 (kN/m$U2$Z)",
        "    f$Svcd$Z :コンクリートのせん断強度の設計用値 (kN/m$U2$Z)",
        "    γ$Sb$Z  : 部材係数",
        "",
};

const Lines GKT02 = {
        "",
        "$00曲げモーメントに対する照査",
        "",
        "             6・M",
        "    l ≧   ────・γ$Sb$Z・γ$Si$Z",
        "            D・f'$Sad$Z",
        "",
        "  ここに",
        "    l    : 埋め込み長 (m)",
        "    M    : 杭頭拘束モーメント (kN・m)",
        "    D    : 杭幅または杭の直径　(m)",
        "    f'$Sad$Z : 上部工コンクリートの支圧強度の設計用値 (kN/m$U2$Z)",
        "    γ$Sb$Z  : 部材係数",
        "    γ$Si$Z  : 構造物係数",
        "",
};

// The effective edge distance is h', as the road-bridge standard names it,
// apart from the flange width B of the push-in check on the same page.
const Lines GKT03 = {
        "",
        "$00水平方向の押し抜きせん断に対する照査",
        "",
        "                    H",
        "   τ$Sh$Z = ─────────── ≦ f$Spcd$Z/γ$Sb$Z",
        "          h'・(2・l + D + 2・h')",
        "",
        "  ここに",
        "    τ$Sh$Z  : 水平方向の押し抜きせん断応力度　(kN/m$U2$Z)",
        "    f$Spcd$Z : コンクリートの押し抜きせん断強度の設計用値 (kN/m$U2$Z)",
        "    l    : 埋め込み長 (m)",
        "    D    : 杭幅または杭の直径　(m)",
        "    h'   : 水平方向押し抜きせん断に対する有効縁端距離 (m)",
        "    H    : 水平力",
        "    γ$Sb$Z  : 部材係数",
};

// ---- check pages ----------------------------------------------------------------

// Punching or pull-out shear, steel pipe; the H-section page CW_GKT11
// differs in the perimeters u and u_p.
const Lines GKT04 = {
        "$99 $98^^^^^^^^^^^に対する照査",
        "",
        "    β$Sd$Z  =  (1/ d)$U1/4$Z =  (1/$01^^)$U1/4$Z =  $02^^",
        "",
        "    β$Sp$Z  =  (100p)$U1/3$Z =  (100x$03^^^^^)$U1/3$Z =  $04^^",
        "",
        "      u  =  π・D =  π x $05^^ =  $06^^^^^ m",
        "",
        "    β$Sr$Z  =  1+1/(1+0.25u / d) =  1+1/(1+0.25x$06^^^^^/$01^^) =  $07^^",
        "",
        "    f'$Scd$Z =   f'$Sck$Z / γ$Sm$Z =  $08^^ / $09^^ =  $10^^^ N/mm$U2$Z",
        "",
        "    f$Spcd$Z =  0.20( f'$Scd$Z)$U1/2$Z =  0.20x($10^^^)$U1/2$Z x10$U3$Z =  $11^^^ kN/m$U2$Z",
        "",
        "     u$Sp$Z  =  π・(D+d) =  π x ($05^^+$01^^) =  $12^^^^^ m",
        "",
        "    V$Spcd$Z =  β$Sd$Z・β$Sp$Z・β$Sr$Z・f$Spcd$Z・u$Sp$Z・d/γ$Sb$Z",
        "",
        "         =  $02^^ x $04^^ x $07^^ x $11^^^ x $12^^^^^ x $01^^ / $13^^",
        "",
        "         =  $14^^^^^ kN",
        "",
        "   γ$Si$Z・S$Sd$Z/V$Spcd$Z =  $15^^ x $16^^^^^ / $14^^^^^ =  $17^^ $20 1.0 ・・・ $21",
        "",
        "",
};

// Line of the judgement of each check page.
constexpr int GKT04_JUDGE = 23, GKT05_JUDGE = 12, GKT06_JUDGE = 9, GKT07_JUDGE = 12, GKT10_JUDGE = 17;

Lines gkt04() { return with_origin(GKT04, GKT04_JUDGE); }

Lines gkt11() {
    Lines p = GKT04;
    put(p, 7, "      u  =  2・(A + B) =  2 x ($30^^ + $31^^) =  $06^^^^^ m");
    put(p, 15, "     u$Sp$Z  =  u + π・d =  $06^^^^^ + π x $01^^ =  $12^^^^^ m");
    return with_origin(p, GKT04_JUDGE);
}

// Embedment against axial force, steel pipe; CW_GKT09 the H-section page
// with the bond perimeter 2A + 4B.
const Lines GKT05 = {
        "$99 押し込み力／引き抜き力に対する照査",
        "",
        "     Ψ  =  π・D =  π x $01^^ =  $02^^^^^ m",
        "",
        "    f$Sbod$Z =  0.11 f'$Sck$Z$U2/3$Z/γ$Sm$Z =  (0.11x$03^^^$U2/3$Z/$09^^)x10$U3$Z =  $04^^^ kN/m$U2$Z",
        "",
        "",
        "                  P                  $05^^^^^",
        "      l  = ──────・γ$Sb$Z =  ───────── x $06^^",
        "             Ψ・f$Sbod$Z           $02^^^^^ x $04^^^",
        "",
        "         =  $07^^^ m $20 l =  $08^^^ m ・・・ $21",
        "",
        "",
};

Lines gkt05() { return with_origin(GKT05, GKT05_JUDGE); }

Lines gkt09() {
    Lines p = GKT05;
    put(p, 3, "     Ψ  =  2・A + 4・B =  2 x $30^^ + 4 x $31^^ =  $02^^^^^ m");
    return with_origin(p, GKT05_JUDGE);
}

const Lines GKT06 = {
        "$99 曲げモーメントに対する照査",
        "",
        "    f'$Sad$Z =   f'$Sck$Z / γ$Sm$Z =  $00^^ / $01^^ =  $02^^^ N/mm$U2$Z",
        "",
        // The root is written out with the formula, as the length is
        // worked: l = √(6M / (D f'ad)) γb γi.
        "      l  =  √( 6・M / (D・f'$Sad$Z) )・γ$Sb$Z・γ$Si$Z",
        "",
        "         =  √( 6 x$03^^^^^^^ / ($04^^ x $02^^^x10$U3$Z) ) x $05^^ x $06^^",
        "",
        "         =  $07^^^ m $20 l =  $08^^^ m ・・・ $21",
        "",
        "",
};

const Lines GKT07 = {
        "$99 フーチングの端部の杭に対する水平方向の押し抜きせん断に対する照査",
        "    照査する端部 : $22^^^^^^^^^  (設計用値 H の絶対値で照査)",
        "    f'$Scd$Z =   f'$Sck$Z / γ$Sm$Z =  $00^^ / $01^^ =  $02^^^ N/mm$U2$Z",
        "",
        "    f$Spcd$Z =  0.20( f'$Scd$Z)$U1/2$Z =  0.20x($02^^^)$U1/2$Z x10$U3$Z =  $03^^^ kN/m$U2$Z",
        "",
        "                      H                           $04^^^^^",
        "    τh  =  ────────── =  ───────────────────",
        "            h'・(2・l + D + 2・h')   $05^^x( 2x$06^^^ + $07^^ + 2x$05^^ )",
        "",
        "         =  $08^^^ (kN/m$U2$Z)",
        "                     $20  f$Spcd$Z／γ$Sb$Z =  $03^^^/$09^^ =  $10^^^ (kN/m$U2$Z) ・・・ $21",
        "",
};

// Embedment of an H-section pile by the shear-and-bond formula.
const Lines GKT10 = {
        "$99 押し込み力／引き抜き力に対する照査",
        "",
        "    f$Sbod$Z =  0.11 f'$Sck$Z$U2/3$Z/γ$Sm$Z =  (0.11x$03^^^$U2/3$Z/$09^^)x10$U3$Z =  $04^^^ kN/m$U2$Z",
        "",
        "    f'$Scd$Z =  f'$Sck$Z / γ$Sm$Z       =  $03^^^ / $09^^ =  $33^^^ N/mm$U2$Z",
        "",
        "    f$Svcd$Z =  0.20 f'$Scd$Z$U1/3$Z     =  (0.20x$33^^^$U1/3$Z)x10$U3$Z       =  $32^^^ kN/m$U2$Z",
        "",
        "                      P                 ",
        "      l  = ────────────・γ$Sb$Z",
        "            2・(A・f$Svcd$Z + B・f$Sbod$Z)      ",
        "",
        "                          $05^^^^^                ",
        "         =  ─────────────────── x $06^^",
        "             2・($30^^ x $32^^^ + $31^^ x $04^^^)",
        "",
        "         =  $07^^^ m $20 l =  $08^^^ m ・・・ $21",
        "",
        "",
};

// ---- root-sign figures -------------------------------------------------------

// The figures end with the two characters "^Z" and no line end.
void root_figure(const char* name, const Lines& lines) {
    FILE* fp = pzk_create(name, name);
    pzk_size(fp, 46, 10, 1);
    for (const char* l : lines) pfm_line(fp, l);
    std::fputs("^Z", fp);
    rep_close(fp, name);
}

const Lines GKT00_PZK = {
    "# 特性値 (公式) ルート",
    "L  445 555  450  550 0 3",
    "L  450 550  500  600 0 3",
    "L  500 600  550  280 0 3",
    "L  550 280  950  280 0 3",
};

}  // namespace

void put_gkt_pages(const Report& rp, bool ws) {
    Lines g01 = rp.hkui_sw == 0 ? GKT01_PIPE : GKT01_H;
    Lines g10 = GKT10;
    if (ws) {
        // The sheet-pile pages set the second numerator and f_vcd's line
        // flush with their formulas.
        if (rp.hkui_sw != 0) put(g01, 10, "              P");
        put(g10, 7, "    f$Svcd$Z =  0.20 f'$Scd$Z$U1/3$Z  =  (0.20x$33^^^$U1/3$Z)x10$U3$Z =  $32^^^ kN/m$U2$Z");
    }
    write_text("CW_GKT00.PFM", GKT00);
    write_text("CW_GKT01.PFM", g01);
    write_text("CW_GKT02.PFM", GKT02);
    write_text("CW_GKT03.PFM", GKT03);
    write_text("CW_GKT04.PFM", gkt04());
    write_text("CW_GKT05.PFM", gkt05());
    write_text("CW_GKT06.PFM", with_origin(GKT06, GKT06_JUDGE));
    write_text("CW_GKT07.PFM", with_origin(GKT07, GKT07_JUDGE));
    root_figure("CW_GKT00.PZK", GKT00_PZK);
    static const std::string label = " $00" + std::string(64, '^');
    write_text("CW_GKT08.PFM", {label.c_str()});
    write_text("CW_GKT09.PFM", gkt09());
    write_text("CW_GKT10.PFM", with_origin(g10, GKT10_JUDGE));
    write_text("CW_GKT11.PFM", gkt11());
}
