// The page templates of the allowable-stress connection chapter: the method
// page, the check pages with their values, the design-condition tables and
// the dimension figure, each in its steel-pipe and H-section form. The
// sheet-pile structures take the push-in part only.
//
// The H-section bearing area is A x B on every page, as the pile-head check
// computes the vertical bearing stress P / (A * B).
#include <cstdio>
#include <vector>

#include "kfk.h"

namespace {

using Lines = std::vector<const char*>;

// The line count goes ahead of the lines and is taken from the list itself, so a page that gains
// lines stays consistent: the method page has 56 lines for pipes and 58 for H-sections, and no
// caller has to state either number.
void write_text(const char* name, const Lines& lines) {
    FILE* fp = pfm_create(name);
    pfm_text_count(fp, static_cast<int>(lines.size()));
    for (const char* l : lines) pfm_line(fp, l);
    rep_close(fp, name);
}

// Line n (counted from 1) of a page replaced.
void put(Lines& lines, int n, const char* text) { lines[n - 1] = text; }

// ---- CW_KFK01: the method page ----------------------------------------------

const Lines KFK01_PIPE = {

        "",
        "1) 押し込み力に対する照査",
        " a.フーチングコンクリートの垂直支圧応力度",
        "",
        "               P",
        "   σ$Scv$Z = ───── ≦ σ$Sca$Z",
        "           π・D$U2$Z/4",
        "",
        " b.フーチングコンクリートの押し抜きせん断応力度",
        "",
        "                  P",
        "   τ$Sv$Z  = ──────── ≦ τ$Sa$Z",
        "           π・(D + h)・h",
        "",
        "",
        "2) 引き抜き力に対する照査",
        "",
        " a.フーチングコンクリートの引き抜きせん断応力度",
        "",
        "                 P$St$Z",
        "   τ$Svt$Z = ──────── ≦ τ$Sat$Z",
        "          π・(D + h$St$Z)・h$St$Z",
        "",
        "",
        "3) 水平力及びモーメントに対する照査",
        "",
        " a.フーチングコンクリートの水平支圧応力度",
        "",
        "            H     6・M",
        "   σ$Sch$Z = ── + ─── ≦ σ$Sca$Z",
        "          D・l    D・l$U2$Z",
        "",
        " b.フーチング端部の杭に対する水平方向の押し抜きせん断応力度",
        "",
        "                     H",
        "   τ$Sh$Z  = ─────────── ≦ τ$Sa$Z",
        "          h'・(2・l + D + 2・h')",
        "",
        "  ここに",
        "    σ$Scv$Z : 垂直支圧応力度                                         (N/mm$U2$Z)",
        "    σ$Sch$Z : 水平支圧応力度                                         (N/mm$U2$Z)",
        "    σ$Sca$Z : コンクリートの許容支圧応力度                           (N/mm$U2$Z)",
        "    τ$Sv$Z  : 垂直方向の押し抜きせん断応力度                         (N/mm$U2$Z)",
        "    τ$Svt$Z : 垂直方向の引き抜きせん断応力度                         (N/mm$U2$Z)",
        "    τ$Sh$Z  : 水平方向の押し抜きせん断応力度                         (N/mm$U2$Z)",
        "    τ$Sa$Z  : コンクリートの許容押し抜きせん断応力度                 (N/mm$U2$Z)",
        "    τ$Sat$Z : コンクリートの許容引き抜きせん断応力度                 (N/mm$U2$Z)",
        "    P    : 軸方向押し込み力                                           (N)",
        "    P$St$Z   : 軸方向引き抜き力                                           (N)",
        "    H    : 水平力                                                     (N)",
        "    M    : モーメント                                             (N・mm)",
        "    l    : 杭の埋め込み長                                            (mm)",
        "    D    : 杭の外径                                                  (mm)",
        "    h    : 垂直方向の押し抜きせん断力に抵抗するフーチングの有効厚さ  (mm)",
        "    h'   : 水平方向の押し抜きせん断力に抵抗するフーチングの有効厚さ  (mm)",
        "    h$St$Z   : 水平方向の引き抜きせん断力に抵抗するフーチングの有効厚さ  (mm)",
};

// The H-section lines of the push-in part (lines 7 and 11 to 13).
void h_push_in(Lines& p) {
    // Edits the caller's copy by line numbers of the full method page, so it has to run before
    // lines are picked out or moved. The pipe's π・D²/4 becomes the rectangle A・B, and the shear
    // area becomes 2・(A + B + π・h)・h. With A = B = 300 mm and h = 200 mm these are 90,000 mm² and
    // about 491,300 mm², so P = 500 kN gives 5.56 and 1.02 N/mm².
    put(p, 7, "            A・B");
    put(p, 11, "                     P          ");
    put(p, 12, "   τ$Sv$Z  = ─────────── ≦ τ$Sa$Z");
    put(p, 13, "           2・(A + B + π・h)・h");
}

// On the full H-section page D stays in the legend beside A and B: the vertical formulas take A
// and B, while the horizontal bearing and the edge punching are still written with D, which is
// either the web height or the flange width.
const char* const LEGEND_H_D = "    D    : ウェブの高さもしくはフランジ幅                            (mm)";
const char* const LEGEND_H_A = "    A    : ウェブの高さ                                              (mm)";
const char* const LEGEND_H_B = "    B    : フランジ幅                                                (mm)";

// Works on a copy, so KFK01_PIPE keeps its pipe wording. The numbers given to put are positions in
// that list; a line added to or removed from KFK01_PIPE moves each position after it, here, in
// h_push_in and in kfk01_ws.
Lines kfk01(bool h_section) {
    Lines p = KFK01_PIPE;
    if (!h_section) return p;
    h_push_in(p);
    put(p, 20, "                        P$St$Z");
    put(p, 21, "   τ$Svt$Z = ──────────── ≦ τ$Sat$Z");
    put(p, 22, "          2・(A + B + π・h$St$Z)・h$St$Z");
    // D's legend line becomes three, the h legends follow.
    put(p, 53, LEGEND_H_D);
    p.insert(p.begin() + 53, {LEGEND_H_A, LEGEND_H_B});
    return p;
}

// The push-in part alone: lines 3 to 13 of the full page and the legends
// of the values it uses.
Lines kfk01_ws(bool h_section) {
    Lines full = KFK01_PIPE;
    if (h_section) h_push_in(full);
    Lines p = {"", "押し込み力に対する照査"};
    for (int n = 3; n <= 13; ++n) p.push_back(full[n - 1]);
    p.insert(p.end(), {"", "", "  ここに"});
    for (int n : {40, 42, 43, 46, 48, 50}) p.push_back(full[n - 1]);
    if (h_section) {
        p.insert(p.end(), {LEGEND_H_D, LEGEND_H_A, LEGEND_H_B});
    } else {
        p.push_back(full[53 - 1]);
    }
    p.push_back(full[54 - 1]);
    return p;
}

// ---- CW_KFK02 to CW_KFK05: the checks with their values -----------------------

const Lines KFK02_PIPE = {

        "",
        "〔$00^^^^^〕",
        "",
        " 1) 押込み力に対する照査",
        "",
        "  a. フーチングコンクリートの垂直支圧応力度",
        "",
        "                P             $01^^^^^x10$U3$Z",
        "   σ$Scv$Z =  ────── =  ─────────",
        "            π・D$U2$Z／4        π  x $02^^^$U2$Z/4",
        "",
        "        =  $03^^  (N/mm$U2$Z)   $05  σ$Sca$Z =  $04^^  (N/mm$U2$Z) ・・・ $06",
        "",
        "",
        "  b. フーチングコンクリートの押抜きせん断応力度",
        "",
        "                   P                       $01^^^^^x10$U3$Z",
        "   τ$Sv$Z  =  ───────── =  ────────────────",
        "             π・(D + h)・h       π x( $02^^^ + $07^^^ )x$07^^^",
        "",
        "        =  $08^^  (N/mm$U2$Z)   $10  τ$Sa$Z =  $09^^  (N/mm$U2$Z) ・・・ $11",
};

// The bearing area A x B with its values, on both families' pages.
const char* const KFK02_H_AREA = "              A・B          $02^^^ x $20^^^ ";

Lines kfk02(bool h_section, bool ws) {
    Lines p = KFK02_PIPE;
    if (!h_section) return p;
    // The two texts differ only in how the stress symbol is written, with or without subscript
    // marks.
    put(p, 9, ws ? "   σ$Scv$Z =  ────── =  ─────────" : "   σcv =  ────── =  ─────────");
    put(p, 10, KFK02_H_AREA);
    // Forces arrive in kN and lengths in mm; the printed factor 10³ turns kN into N, so that the
    // quotient is in N/mm².
    put(p, 17, "                       P                               $01^^^^^x10$U3$Z          ");
    put(p, 18, "   τ$Sv$Z  =  ─────────── =  ──────────────────────");
    put(p, 19, "            2・(A + B + π・h)・h     2 x( $02^^^ + $20^^^ + πx$07^^^ )x$07^^^");
    return p;
}

// A numeric slot is as wide as the value printed into it: "$01^^^^^" has eight characters for
// "%8.3f", "$03^^^" six for "%6.1f" and "$04^^" five for "%5.2f". Changing a format in
// put_kfk_vertical therefore means changing the mark too, or the formula shifts. With D = 800, ht
// = 200 and Pt = 300 kN the page shows 300,000 / (π x 1000 x 200) = 0.48 N/mm².
const Lines KFK03_PIPE = {

        "",
        "〔$00^^^^^〕",
        "",
        " 1) 引抜き力に対する照査",
        "",
        "  a. フーチングコンクリートの引抜きせん断応力度",
        "",
        "                    Pt                       $01^^^^^x10$U3$Z",
        "   τ$Svt$Z =  ────────── =  ────────────────",
        "             π・(D + ht)・ht       π x( $02^^^ + $03^^^ )x$03^^^",
        "",
        "        =  $04^^  (N/mm$U2$Z)   $06  τ$Sat$Z =  $05^^  (N/mm$U2$Z) ・・・ $07",
};

Lines kfk03(bool h_section, bool ws) {
    Lines p = KFK03_PIPE;
    // The H-section form is the same for both structure families; the ws flag matters only for
    // pipes, where it changes the symbols to Pt and ht with subscript marks and leaves slots and
    // formula alone.
    if (h_section) {
        put(p, 8, "                        P$St$Z                               $01^^^^^x10$U3$Z");
        put(p, 9, "   τ$Svt$Z =  ──────────── =  ─────────────────────");
        put(p, 10, "            2・(A + B + π・h$St$Z)・h$St$Z     2 x( $02^^^ + $20^^^ + π x$03^^^ )x$03^^^");
    } else if (ws) {
        put(p, 8, "                    P$St$Z                       $01^^^^^x10$U3$Z");
        put(p, 10, "             π・(D + h$St$Z)・h$St$Z       π x( $02^^^ + $03^^^ )x$03^^^");
    }
    return p;
}

// One form serves pipes and H-sections, since horizontal_bearing fills the width from D for both.
// M is in kN・m, hence the factor 10⁶ to N・mm. With H = 100 kN, M = 50 kN・m, D = 800 and l = 1000
// the two terms are 0.125 and 0.375, together 0.50 N/mm².
const Lines KFK04 = {

        "",
        "",
        "",
        " 2) 水平力およびモーメントに対する照査",
        "",
        "  a. フーチングコンクリートの水平支圧応力度",
        "",
        "             H        6・M        $00^^^^^x10$U3$Z      6 x $03^^^^^x10$U6$Z",
        "   σ$Sch$Z =  ─── + ──── =  ──────── + ─────────",
        "            D・l      D・l$U2$Z      $01^^^ x $02^^^    $01^^^ x $02^^^$U2$Z",
        "",
        "        =  $04^^  (N/mm$U2$Z)   $06  σ$Sca$Z =  $05^^  (N/mm$U2$Z) ・・・ $07",
};

// Slot 1 is h' and appears twice in the denominator, slot 2 is l, slot 3 is D, and slot 8 names
// the edge concerned. With h' = 200, l = 1000 and D = 800 the area is 200 x (2000 + 800 + 400) =
// 640,000 mm², so H = 128 kN gives 0.20 N/mm².
const Lines KFK05 = {

        "",
        "",
        "  b. フーチング端部の杭に対する水平方向の押抜きせん断応力度  ($08^^^^^^^^^)",
        "",
        "                     H                             $00^^^^^x10$U3$Z",
        "   τ$Sh$Z  =  ─────────── =  ────────────────────",
        "           h'・(2・l + D + 2・h')    $01^^^x( 2x$02^^^ + $03^^^ + 2x$01^^^ )",
        "",
        "        =  $04^^  (N/mm$U2$Z)   $06   τ$Sa$Z =  $05^^ (N/mm$U2$Z) ・・・ $07",
};

// The calculation raises the allowable bearing stress by 1.5 in the
// earthquake cases and in the wave-trough cases of a tide with uplift; the
// note names both, so that a raised value on a case page can be traced.
const Lines KFK11 = {
    "     ※ 地震時、及び揚圧力が作用する波の谷の場合は、上記の許容支圧応力度を",
    "        1.5倍に割増して使用する",
    "        ただし、せん断応力度の割増は行わない",
};

// ---- CW_KFK06, 07, 09, 10: the design-condition tables ----------------------

// The declared columns (rows of CW_KFK09) follow the pile rows; the cells of
// both rows are always listed and the viewer shows the declared ones.
void kfk06(int kui_hon) {
    const char* name = "CW_KFK06.PFM";
    FILE* fp = pfm_create(name);
    // Two label columns plus one for each pile row: 3 columns for a single row, 4 for two. There
    // are cells for two rows at most, and put_kfk_cond prints this heading only when there is more
    // than one.
    pfm_table_head(fp, 1, kui_hon + 2, 3, 0);
    pfm_widths(fp, "22,11,12,12");
    pfm_row(fp, "3,3,3,3", ",,$00,$01", "1011,1011,1011,1011");
    rep_close(fp, name);
}

void kfk07(int kui_hon, bool ws) {
    const char* name = "CW_KFK07.PFM";
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, 3, kui_hon + 2, 3, 0);
    pfm_widths(fp, "22,11,12,12");
    if (ws) {
        // Sheet piles carry the vertical force only.
        pfm_row(fp, "3,3,3,3", "$97,         ,,", "1011,1011,1011,1011");
        // V keeps slots 1 and 4 as in the full table, because case_forces numbers its values 3r +
        // 1 to 3r + 3 whichever form was written.
        pfm_row(fp, "3,3,3,3", "$98,V    (kN),$01,$04", "1010,1010,1010,1010");
        pfm_row(fp, "3,3,3,3", "$99,         ,,", "1110,1110,1110,1110");
    } else {
        // The table lists H before V, but case_forces counts V, H, M, so the slots run 2, 1, 3 for
        // the front row and 5, 4, 6 for the rear one. Slots 97 to 99 hold the load type, the case
        // name with its level, and the direction of action.
        pfm_row(fp, "3,3,3,3", "$97,H    (kN),$02,$05", "1011,1111,1111,1111");
        pfm_row(fp, "3,3,3,3", "$98,V    (kN),$01,$04", "1010,1111,1111,1111");
        pfm_row(fp, "3,3,3,3", "$99,M (kN・m),$03,$06", "1110,1111,1111,1111");
    }
    rep_close(fp, name);
}

void kfk09(int kui_hon) {
    const char* name = "CW_KFK09.PFM";
    FILE* fp = pfm_create(name);
    // One heading row plus a row for each pile row, the columns being fixed. It is the reverse of
    // the force table, where pile rows are columns.
    pfm_table_head(fp, kui_hon + 1, 6, 3, 0);
    pfm_widths(fp, "10,10,10,10,10,10");
    const char* const align = "3,3,3,3,3,3";
    const char* const border = "1111,1111,1111,1111,1111,1111";
    pfm_row(fp, align, ",D (mm),l (mm),h (mm),ht(mm),h'(mm)", border);
    // The function dimensions puts the name of row r in slot 50 + r and its five lengths,
    // converted from m to mm, in slots 10r + 1 to 10r + 5. A third pile row would need slots 52
    // and 21 to 25, for which there is no table row.
    pfm_row(fp, align, "$50,$01,$02,$03,$04,$05", border);
    pfm_row(fp, align, "$51,$11,$12,$13,$14,$15", border);
    rep_close(fp, name);
}

void kfk10() {
    const char* name = "CW_KFK10.PFM";
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, 4, 2, 3);
    pfm_widths(fp, "22,22");
    // Each string is a whole row, with a comma between label and slot, so a label must not contain
    // a comma itself. The order matches slots 0 to 3 as filled by allowables.
    for (const char* cells : {"設 計 基 準 強 度,$00", "許 容 支 圧 応 力 度,$01",
                              "押し抜きせん断応力度,$02", "引き抜きせん断応力度,$03"}) {
        pfm_row(fp, "3,3", cells, "1111,1111");
    }
    rep_close(fp, name);
}

// ---- CW_KFK.PZK: the pile head in the footing with its dimensions ---------------

const Lines KFK_PZK = {

        "L  500  200 2000  200 0 2",
        "L  500 1000 1000 1000 0 2",
        "L 1030 1000 1470 1000 0 2",
        "L 1500 1000 2000 1000 0 2",
        "L 1000 1300 1000  500 0 2",
        "L 1000  500 1030  500 0 2",
        "L 1030  500 1030 1300 0 2",
        "L  970  550 1000  550 0 2",
        "L  970  550  970  650 0 2",
        "L  970  650 1000  650 0 2",
        "L  970  700 1000  700 0 2",
        "L  970  700  970  800 0 2",
        "L  970  800 1000  800 0 2",
        "L 1500  550 1530  550 0 2",
        "L 1530  550 1530  650 0 2",
        "L 1500  650 1530  650 0 2",
        "L 1500  700 1530  700 0 2",
        "L 1530  700 1530  800 0 2",
        "L 1500  800 1530  800 0 2",
        "L 1470 1300 1470  500 0 2",
        "L 1470  500 1500  500 0 2",
        "L 1500  500 1500 1300 0 2",
        "L  500  100  500 1100 3 2",
        "L 2000  100 2000 1100 3 2",
        "L  900 1300 1600 1300 3 2",
        "L 2020  200 2320  200 0 2",
        "L 1520  500 2320  500 0 2",
        "Y 2300  200 2300  500 30 20 2",
        // The letters of the two dimensions stand 20 right of their arrows.
        "K 2320  400   80   80     0 2",
        "h",
        "L 2020 1000 2320 1000 0 2",
        "Y 2300  500 2300 1000 30 20 2",
        "K 2320  800   80   80     0 2",
        "l",
        "L  680  800  950  800 0 2",
        "Y  700  800  700 1000 30 20 2",
        "K  600  950   80   80     0 2",
        "ht",
        "L 1000 1320 1000 1420 0 2",
        "L 1500 1320 1500 1420 0 2",
        "Y 1000 1400 1500 1400 30 20 2",
        "K 1200 1500   80   80     0 2",
        "D",
};

void kfk_pzk() {
    const char* name = "CW_KFK.PZK";
    FILE* fp = pzk_create(name, name);
    pzk_size(fp, 46, 15);
    // The order of KFK_PZK matters: each "K" command is followed by a line with the letter it
    // places, and the two must stay together.
    for (const char* l : KFK_PZK) pfm_line(fp, l);
    rep_close(fp, name);
}

}  // namespace

// Writes the files under the fixed names that the page writers pass to pdt_page and pdt_fig, so a
// renamed template has to be renamed there as well. Pile type, number of pile rows and structure
// family are settled here; the case pages then only fill slots.
void put_kfk_pfm(const Report& rp, bool ws) {
    const bool h_section = rp.hkui_sw != 0;
    write_text("CW_KFK01.PFM", ws ? kfk01_ws(h_section) : kfk01(h_section));
    write_text("CW_KFK02.PFM", kfk02(h_section, ws));
    // Sheet piles get this page too, although their method page covers push-in only:
    // put_kfk_vertical chooses it for any row that is not pushed in, whatever the family.
    write_text("CW_KFK03.PFM", kfk03(h_section, ws));
    // put_kfk_case_ws runs the vertical checks alone, so nothing on its path asks for these two
    // pages.
    if (!ws) {
        write_text("CW_KFK04.PFM", KFK04);
        write_text("CW_KFK05.PFM", KFK05);
    }
    kfk06(rp.kui_hon);
    kfk07(rp.kui_hon, ws);
    // A single blank line, used as a spacer between tables and as the page that follows each case
    // heading.
    write_text("CW_KFK08.PFM", {""});
    kfk09(rp.kui_hon);
    kfk10();
    write_text("CW_KFK11.PFM", KFK11);
    kfk_pzk();
}
