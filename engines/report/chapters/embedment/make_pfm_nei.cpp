// Page templates and figures of the embedment-length pages: the layer-sum
// pages KU_NEI0 to KU_NEI4 and KU_TUGI, the 1/beta pages WS_NIR00 to
// WS_NIR10 with their root-sign figures, written in every run; and the
// sheet-pile layout of WS_NIR00 to WS_NIR02, which the sheet-pile chapters
// write over the pile layout at their start.
#include "embedment.h"

namespace {

// Text pages, line by line, blanks as they stand.
const char* const ku_nei0[] = {
    "",
    "   $99^^^^^^^^^は 以下の方法により算出する",
    "",
    "    β$S1$Z・l$S1$Z＋β$S2$Z・l$S2$Z＋・・・＋β$Si$Z・l$Si$Z ≧ $01^",
    "",
    "            k$Sh$Z・D",
    "    β = $S4$Z ───",
    "             4EI",
    "",
    "   ここに",
    "     β$Sn$Z : 第n層地盤の特性値(m$U-1$Z)",
    "      l$Sn$Z : 第n層の層厚(m)",
    "      l$Si$Z : 試算法により算出した最終土層の層厚(m)",
    "      k$Sh$Z : 横方向地盤反力係数(kN/m$U3$Z)",
    "       D : 杭幅又は、杭径(m)",
    "       E : 杭の弾性係数(kN/mm$U2$Z)             E =  $00^^^ kN/mm$U2$Z",
    "       I : 断面二次モーメント(m$U4$Z)",
    "",
};
// The embedment length and depth. Slots 00 to 02 and the first 03 are 8
// wide (the length L only); the second 03, 36 wide, shows the whole
// "L = EL" or "L x cos = EL" text.
const char* const ku_nei4[] = {
    "",
    "      杭の突出長       : $00^^^^^ m",
    "",
    "      上部工底面の高さ : $01^^^^^ m",
    "",
    "      杭の計算根入れ長   L  =  $00^^^^^ +$02^^^^^ = $03^^^^^ m",
    "",
    "    　計算根入れ深度    EL  =  $01^^^^^ -$03^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
    "",
};
// The embedment judgement under the length page: the pile's length below
// the superstructure bottom (without its embedment in the superstructure)
// less its protrusion is the embedment it has, against the one required.
const char* const ku_nei6[] = {
    "      杭長(埋込長を除く) : $00^^^^^ m",
    "",
    "      根入れ長      $00^^^^^ -$01^^^^^ = $02^^^^^ m $03$04^^^^^ m ・・・ $05^",
    "",
};
// The judgement of a pile whose soil never reaches the rule: no required
// length to set against the one it has (the note under it says why).
const char* const ku_nei7[] = {
    "      杭長(埋込長を除く) : $00^^^^^ m",
    "",
    "      根入れ長      $00^^^^^ -$01^^^^^ = $02^^^^^ m ＜ 求まらない ・・・ $05^",
    "",
};
// The section-change position: KU_NEI4 but for lines 6 and 8 (its second
// slot 03 is 37 wide).
const char* const ku_tugi[] = {
    "",
    "      杭の突出長       : $00^^^^^ m",
    "",
    "      上部工底面の高さ : $01^^^^^ m",
    "",
    "      上部工底面からの長さ  $00^^^^^ + $02^^^^^ = $03^^^^^ m",
    "",
    "    　計算した深度          $01^^^^^ - $03^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
    "",
};

const char* const ws_nir00[] = {
    "  $00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
    "",
};

const char* const ws_nir01[] = {
    "  杭の根入れ長は以下の方法により算出する",
    "",
    "     L ≧ $00^/β",
    "",
    "            k$SH$ZD          ∑k$Shi$Zl$Si$Z ",
    "    β =   ──     k$SH$Z = ────",
    "         $U4$Z  4EI  ,         ∑l$Si$Z  ",
    "",
    "  ここに",
    "     β : 1/βの平均特性値                           (m$U-1$Z)",
    "      L : 杭の根入れ長                                 (m)",
    "     k$SH$Z : 1/βの平均横方向地盤反力係数             (kN/m$U3$Z)",
    "     l$Si$Z : 第i層地盤の層厚                              (m)",
    "    k$Shi$Z : 第i層地盤の横方向地盤反力係数            (kN/m$U3$Z)",
    "      D : 杭径                                         (m)",
    "      E : 杭の弾性係数                             (kN/m$U2$Z)",
    "      I : 杭の断面二次モーメント                      (m$U4$Z)",
    "",
};
const char* const ws_nir02[] = {
    "  杭の根入れ長は以下の方法により算出する",
    "",
    "    β$S1$Z・l$S1$Z + β$S2$Z・l$S2$Z + ・・・ + β$Sn$Z・l$Sn$Z ≧ $00^",
    "",
    "            k$Sn$ZD",
    "    β$Sn$Z=   ──",
    "           4EI$Sn$Z",
    "",
    "  ここに",
    "    β$Sn$Z : 第n層地盤の特性値                          (m$U-1$Z)",
    "     l$Sn$Z : 第n層地盤の層厚                              (m)",
    "     k$Sn$Z : 第n層地盤の横方向地盤反力係数            (kN/m$U3$Z)",
    "      D : 杭径                                         (m)",
    "      E : 杭の弾性係数                             (kN/m$U2$Z)",
    "     I$Sn$Z : 第n層地盤の杭の断面二次モーメント           (m$U4$Z)",
    "",
};
// kH, beta and the judgement. Slot 00 stands twice (kH, and kH in the
// numerator); slot 05 has no marks: 3 wide for the sign, then slot 06.
const char* const ws_nir09[] = {
    "",
    "          k$SH$Z = $10^^^^^^^^^ / $11^^^^^",
    "",
    "             = $00^^^^^ (kN/m$U3$Z)",
    "",
    "                   $00^^^^^ x $01^^^ / 1000  ",
    "          β =   ──────────────",
    "               $U4$Z $02^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
    "",
    "             = $03^^^^^ (m$U-1$Z)",
    "",
    "           L = $04^^^^^ (m) ",
    "",
    "               $05$06^/β = $07^^^^^  ・・・ $08^",
    "",
};
// The note under a record whose soil never reaches the rule.
const char* const ku_nei5[] = {
    "   ※ $00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
    "",
};
const char* const ws_nir10[] = {
    "",
    "  根入れ長 L = $05^^^^^",
    "",
    "             $06∑l$Sn$Z = $07^^^^^",
    "",
    "      ∑β$Sn$Zl$Sn$Z= $00^^^^^",
    "",
    "               $01$02^                ・・・ $03^",
    "",
};
struct Row {
    const char* align;
    const char* cells;
    const char* border;
};

// Table pages of the layer-sum rule, widths "6,10,10,12,10,12". The title
// row is one cell over six columns without rules; the unit row has five
// cells for six columns.
const Row ku_nei1[] = {
    {"2,@,@,@,@,@", "$99,@,@,@,@,@", "0000,@,@,@,@,@"},
    {"3,3,3,3,3,3", "No,有効厚,Kh,I,β,Σβl", "1011,1011,1011,1011,1011,1011"},
    {"3,3,3,3,3,3", ",l (m),(kN/m$U3$Z),(cm$U4$Z),(m$U-1$Z)", "1110,1110,1110,1110,1110,1110"},
};
const Row ku_nei2[] = {
    {"1,1,1,1,1,1", "$00 ,$01 ,$02 ,$03 ,$04 ,$05 ", "1111,1111,1111,1111,1111,1111"},
};
const Row ku_nei3[] = {
    {"3,1,3,3,3,3", "合計,$00 ,,,,", "1111,1111,1111,1111,1111,1111"},
};

// Table pages of the 1/beta rule.
const Row ws_nir03[] = {
    {"2,@,@,@", "$00,@,@,@", "0000,@,@,@"},
    {"3,@,@,@", "$01,@,@,@", "0000,@,@,@"},
    {"3,3,3,3", ",層厚 l$Si$Z,k$Shi$Z,k$Shi$Zl$Si$Z", "1011,1011,1011,1011"},
    {"3,3,3,3", ",(m),(kN/m$U3$Z),", "1110,1110,1110,1110"},
};
const Row ws_nir04[] = {
    {"1,1,1,1", "$00 ,$01 ,$02 ,$03 ", "1111,1111,1111,1111"},
};
const Row ws_nir05[] = {
    {"3,1,1,1", "合計,$00 ,,$01 ", "1111,1111,1111,1111"},
};
const Row ws_nir06[] = {
    {"2,@,@,@,@,@", "$00,@,@,@,@,@", "0000,@,@,@,@,@"},
    {"3,3,3,3,3,3", ",層厚 l$Sn$Z,k$Sn$Z,I$Sn$Z,β$Sn$Z,β$Sn$Zl$Sn$Z", "1011,1011,1011,1011,1011,1011"},
    {"3,3,3,3,3,3", ",(m),(kN/m$U3$Z),(m$U4$Z),(m$U-1$Z),", "1110,1110,1110,1110,1110,1110"},
};
const Row ws_nir07[] = {
    {"1,1,1,1,1,1", "$00 ,$01 ,$02 ,$03 ,$04 ,$05 ", "1111,1111,1111,1111,1111,1111"},
};
const Row ws_nir08[] = {
    {"3,1,1,1,1,1", "合計,$00 ,,,,$01 ", "1111,1111,1111,1111,1111,1111"},
};

// The sheet-pile layout: the case table and its conclusion.
const Row nir_case_head[] = {
    {"3,3", "検討ケース,根入れ長", "1111,1111"},
};
const Row nir_case_row[] = {
    {"3,1", "$00,$01 ", "1111,1111"},
};
const char* const nir_conclusion[] = {
    "  従って必要な根入れ長は$00^^^となる",
    "",
    "  矢板の根入れ長 L = $01^^^ $02$00^^^ ・・・ $03^",
    "",
};

template <size_t N>
void put_text(const char* name, const char* const (&lines)[N]) {
    FILE* fp = pfm_create(name);
    pfm_text_count(fp, static_cast<int>(N));
    for (const char* l : lines) pfm_line(fp, l);
    rep_close(fp, name);
}

// A table page: "rows,cols,family" (and the flag where given), the widths
// and the rows.
template <size_t N>
void put_table(const char* name, int cols, int family, int flag, const char* widths, const Row (&rows)[N]) {
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, static_cast<int>(N), cols, family, flag);
    pfm_widths(fp, widths);
    for (const Row& r : rows) pfm_row(fp, r.align, r.cells, r.border);
    rep_close(fp, name);
}

struct Stroke {
    int x1, y1, x2, y2;
};

// A figure of solid strokes (line type 0, pen 3): the root signs.
template <size_t N>
void put_root_sign(const char* name, int lines, const char* label, const Stroke (&strokes)[N]) {
    FILE* fp = pzk_create(name, name);
    pzk_size(fp, 46, lines, 1);
    if (label) pzk_label(fp, label);
    for (const Stroke& s : strokes) pzk_l(fp, s.x1, s.y1, s.x2, s.y2, 0, 3);
    rep_close(fp, name);
}

const Stroke ku_nei0_root[] = {{450, 750, 500, 800}, {500, 800, 550, 480}, {550, 480, 850, 480}};
const Stroke ws_nir00_root[] = {{445, 655, 450, 650}, {450, 650, 500, 700}, {500, 700, 550, 380}, {550, 380, 750, 380}};
const Stroke ws_nir09_root[] = {{745, 755, 750, 750}, {750, 750, 800, 800}, {800, 800, 850, 480}, {850, 480, 2250, 480}};

}  // namespace

void make_pfm_nei(Report&) {
    put_text("KU_NEI0.PFM", ku_nei0);
    put_root_sign("KU_NEI0.PZK", 19, " 特性値 (式) ルート", ku_nei0_root);
    put_table("KU_NEI1.PFM", 6, 3, 0, "6,10,10,12,10,12", ku_nei1);
    put_table("KU_NEI2.PFM", 6, 3, -1, "6,10,10,12,10,12", ku_nei2);
    put_table("KU_NEI3.PFM", 6, 3, -1, "6,10,10,12,10,12", ku_nei3);
    put_text("KU_NEI4.PFM", ku_nei4);
    put_text("KU_NEI6.PFM", ku_nei6);
    put_text("KU_NEI7.PFM", ku_nei7);
    put_text("KU_TUGI.PFM", ku_tugi);
    put_text("KU_NEI5.PFM", ku_nei5);
    put_text("WS_NIR00.PFM", ws_nir00);
    put_text("WS_NIR01.PFM", ws_nir01);
    put_text("WS_NIR02.PFM", ws_nir02);
    put_root_sign("WS_NIR00.PZK", 16, nullptr, ws_nir00_root);
    put_table("WS_NIR03.PFM", 4, 4, 0, "6,10,12,14", ws_nir03);
    put_table("WS_NIR04.PFM", 4, 4, -1, "6,10,12,14", ws_nir04);
    put_table("WS_NIR05.PFM", 4, 4, -1, "6,10,12,14", ws_nir05);
    put_table("WS_NIR06.PFM", 6, 2, 0, "6,10,10,14,10,10", ws_nir06);
    put_table("WS_NIR07.PFM", 6, 2, -1, "6,10,10,14,10,10", ws_nir07);
    put_table("WS_NIR08.PFM", 6, 2, -1, "6,10,10,14,10,10", ws_nir08);
    put_text("WS_NIR09.PFM", ws_nir09);
    put_root_sign("WS_NIR09.PZK", 9, nullptr, ws_nir09_root);
    put_text("WS_NIR10.PFM", ws_nir10);
}

void make_pfm_nir(Report&) {
    put_table("WS_NIR00.PFM", 2, 1, 0, "32,10", nir_case_head);
    put_table("WS_NIR01.PFM", 2, 1, 0, "32,10", nir_case_row);
    put_text("WS_NIR02.PFM", nir_conclusion);
}
