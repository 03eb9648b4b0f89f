// The page template of the allowable-stress curtain-wall section and its
// overlay figure: a 1 m strip of the plate overhanging its pile supports,
// with the formulas of the section check and the slots of their values.
// Written in every allowable-stress run, whichever the structure type.
//
// W is the largest wave pressure on the plate, which on the 1 m strip is
// the load per metre of strip: kN/m2, giving M in kN・m/m and S in kN/m.
#include <cstdio>

#include "report.h"

namespace {

const char* const CWDM0[] = {
        "",
        "最大波圧は$00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
        "",
        "",
        "                                     W = $01^^^^ (kN/m$U2$Z) ",
        "",
        "",
        "",
        "      $02^^^     $03^^^    $02^^^",
        "",
        "",
        "    最大曲げモーメント",
        "             W・l$U2$Z      $01^^^^ x $02^^^$U2",
        "       M =  ──── =  ─────────    = $04^^^^ (kN・m/m)",
        "               2                2",
        "",
        "    最大せん断力",
        "       S =   W・l  =  $01^^^^ x $02^^^         = $05^^^^ (kN/m)",
        "",
        "",
        "  D$06$07^^mm ピッチで配筋し、有効高は$08^^mmとする",
        "",
        "                       1000",
        "       As =  $09^^^ x ───                                  = $10^^^ (mm$U2$Z)",
        "                       $07^^",
        "",
        "               As        $10^^^",
        "       p  =  ─── = ───────                          = $11^^^^^",
        "              b・d     1000 x $08^^",
        "",
        "       k  =   2・n・p + ( n・p )$U2$Z - n・p",
        "",
        "          =   2x15x$11^^^^^ + (15x$11^^^^^)$U2$Z - 15x$11^^^^^     = $12^^",
        "",
        "                  k          $12^^",
        "       j  =  1 - ── = 1 - ────                           = $13^^",
        "                  3            3",
        "",
        "",
        " コンクリートの圧縮応力度",
        "               2・M               2 x $04^^^^ x 10$U6",
        "   σc =  ─────── = ────────────────",
        "           k・j・b・d$U2$Z      $12^^ x $13^^ x 1000 x $08^^$U2",
        "",
        "       =  $14^^ (N/mm$U2$Z)  $16 σca =  $15^^ (N/mm$U2$Z) ・・・ $17",
        "",
        "",
        " 鉄筋の引張応力度",
        "                M               $04^^^^ x 10$U6",
        "   σs =  ────── = ────────────",
        "            As・j・d      $10^^^ x $13^^ x $08^^",
        "",
        "       =  $18^^ (N/mm$U2$Z)  $20 σsa =  $19^^ (N/mm$U2$Z) ・・・ $21",
        "",
        "",
        " コンクリートのせん断応力度",
        "               S           $05^^^^ x 10$U3",
        "   τ  =  ───── = ───────────",
        "            b・j・d     1000 x $13^^ x $08^^",
        "",
        "       =  $22^^ (N/mm$U2$Z)  $24 τa1 =  $23^^ (N/mm$U2$Z) ・・・ $25",
};

void plate(FILE* fp) {
    pzk_label(fp, " ｶｰﾃﾝ版");
    pzk_l(fp, 300, 600, 1700, 600, 0, 3);
    pzk_l(fp, 300, 650, 1700, 650, 0, 3);
    pzk_l(fp, 300, 600, 300, 650, 0, 3);
    pzk_l(fp, 1700, 600, 1700, 650, 0, 3);
}

void load(FILE* fp) {
    pzk_label(fp, " 荷重矢線");
    pzk_l(fp, 300, 400, 1700, 400, 0, 1);
    for (int x = 300; x <= 1700; x += 100) pzk_y(fp, x, 400, x, 600, 30, 20, 1);
}

// A triangle with its apex on the plate's lower edge at x.
void support(FILE* fp, int x) {
    pzk_l(fp, x, 650, x - 25, 700, 0, 3);
    pzk_l(fp, x - 25, 700, x + 25, 700, 0, 3);
    pzk_l(fp, x + 25, 700, x, 650, 0, 3);
}

// Overhang, support span, overhang: page line 9 prints l, the pile spacing
// and l above the arrows.
void dimensions(FILE* fp) {
    pzk_label(fp, " 寸法線");
    pzk_l(fp, 300, 670, 300, 930, 0, 1);
    pzk_l(fp, 650, 720, 650, 930, 0, 1);
    pzk_l(fp, 1350, 720, 1350, 930, 0, 1);
    pzk_l(fp, 1700, 670, 1700, 930, 0, 1);
    pzk_y(fp, 300, 900, 650, 900, 30, 20, 2);
    pzk_y(fp, 650, 900, 1350, 900, 30, 20, 2);
    pzk_y(fp, 1350, 900, 1700, 900, 30, 20, 2);
}

// The root signs over the formula lines of k (page lines 31 and 33).
void roots(FILE* fp) {
    pzk_label(fp, " √");
    pzk_l(fp, 575, 3050, 600, 3100, 0, 3);
    pzk_l(fp, 600, 3100, 640, 2990, 0, 3);
    pzk_l(fp, 640, 2990, 1635, 2990, 0, 3);
    pzk_l(fp, 575, 3250, 600, 3300, 0, 3);
    pzk_l(fp, 600, 3300, 640, 3190, 0, 3);
    pzk_l(fp, 640, 3190, 2185, 3190, 0, 3);
}

}  // namespace

void make_pfm_cwdm(Report&) {
    const char* const pfm = "CW_CWDM0.PFM";
    FILE* fp = pfm_create(pfm);
    pfm_text_count(fp, static_cast<int>(sizeof CWDM0 / sizeof CWDM0[0]));
    for (const char* l : CWDM0) pfm_line(fp, l);
    rep_close(fp, pfm);

    const char* const pzk = "CW_CWDM0.PZK";
    fp = pzk_create(pzk, pzk);
    pzk_size(fp, 46, 60, 1);
    plate(fp);
    load(fp);
    pzk_label(fp, " 支点");
    support(fp, 650);
    support(fp, 1350);
    dimensions(fp);
    roots(fp);
    rep_close(fp, pzk);
    make_pfm_cw_as_min();
}
