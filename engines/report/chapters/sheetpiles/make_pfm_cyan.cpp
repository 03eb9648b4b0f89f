// The page templates of the sheet-pile chapter by Chang's method: the
// characteristic value beta, the largest moment above the ground, the
// embedment length by both rules and the head displacement, with the
// figures that draw the root signs and brackets of their formulas; and
// the load table of the displacement pages.
#include "sheetpiles.h"

namespace {

// Beta of a single-layer and of a layered ground: formulas and calculations.
void put_beta_pages() {
    // The "$S4$Z" before the fraction is the index of a fourth root, and the root sign itself
    // comes from WS_CYAN01.PZK. As a worked value, k_h = 20000 and B = 1 give E_s = 20000; with EI
    // = 80000 the fraction is 20000 / 320000 = 0.0625, so β = 0.5 per metre and 1/β = 2 m.
    sp_pfm_text("WS_CYAN01.PFM", "WS_CYAN01.PFM",
                {
                    "",
                    "          E$Ss$Z",
                    "  β =$S4$Z ───",
                    "          4EI",
                    "",
                    " ここに、",
                    "    β : 地盤の特性値(m$U-1$Z)",
                    "    E$Ss$Z : 地盤の弾性係数(kN/m$U2$Z)",
                    "     E : 矢板の弾性係数(kN/m$U2$Z)",
                    "     I : 矢板の断面二次モーメント(m$U4$Z)",
                    "",
                    "   E$Ss$Z = k$Sh$Z・B",
                    "",
                    "    k$Sh$Z : 横方向地盤反力係数(kN/m$U3$Z)",
                    "     B : 矢板幅又は矢板径(m)",
                    "",
                });
    sp_pzk_lines("WS_CYAN01.PZK", "46 15",
                 {
                     "# 特性値（式）ルート",
                     "L  300  350  350  400 0 3",
                     "L  350  400  400   80 0 3",
                     "L  400   80  700   80 0 3",
                 });
    // The trial is circular: β needs the mean k_h, and the mean is taken over l, which must itself
    // come out close to 1/β. The last layer counts only with the part of it inside l. With 2 m at
    // 10000 above a layer at 20000 and l = 4 m, the mean is (20000 + 40000) / 4 = 15000.
    sp_pfm_text("WS_CYAN02.PFM", "WS_CYAN02.PFM    根入れ部の検討(チャンの方式[多層])",
                {
                    "",
                    "  多層地盤として検討する",
                    "",
                    "  試算法により(式-①,式-②,式-③)、1/βの区間の横方向",
                    "地盤反力係数を平均しβを求める",
                    "",
                    "        k$Sh1$Z・l$S1$Z+ k$Sh2$Z・l$S2$Z+ k$Sh3$Z(l - l$S1$Z- l$S2$Z)",
                    "   k$Sh$Z= ───────────────── ････ ①",
                    "                       l",
                    "",
                    "          E$Ss$Z",
                    "  β= $S4$Z ─── ･･･････････････････････････････ ②",
                    "          4EI ",
                    "",
                    "   1/β ～ l ･････････････････････････････････ ③",
                    "",
                    " ここに",
                    "    k$Shn$Z : 第n層の横方向地盤反力係数(kN/m$U3$Z)",
                    "     l$Sn$Z : 第n層の層厚(m)",
                    "      l : 地表面から最終層までの層厚(m)",
                    "     k$Sh$Z : 平均の横方向地盤反力係数(kN/m$U3$Z)",
                    "     β : 地盤の特性値(m$U-1$Z)",
                    "     E$Ss$Z : 地盤の弾性係数(kN/m$U2$Z)",
                    "      E : 矢板の弾性係数(kN/m$U2$Z)",
                    "      I : 矢板の断面二次モーメント(m$U4$Z)",
                    "",
                    "   E$Ss$Z = k$Sh$Z・B",
                    "",
                    "    k$Sh$Z : 横方向地盤反力係数(kN/m$U3$Z)",
                    "     B : 矢板幅又は矢板径(m)",
                    "",
                });
    sp_pzk_lines("WS_CYAN02.PZK", "46 33",
                 {
                     "# 特性値（式）ルート",
                     "L  300 1250  350 1300 0 3",
                     "L  350 1300  400  980 0 3",
                     "L  400  980  700  980 0 3",
                     "# ニア イコール",
                     "L  410 1470  490 1470 0 3",
                 });
    // The fields follow the formula of WS_CYAN01: $00 x $10 stands for k_h・B, $98 x $97 for E and
    // $01 x $96 for I, with β in $02. The factor 4 is fixed text.
    sp_pfm_text("WS_CYAN11.PFM", "WS_CYAN11.PFM   根入れ部の検討(チャンの方式[単層]-継手効率なし)",
                {
                    " $99^^^^^^^^^^^^^^^^^",
                    "",
                    "                 $00^^^^^ x $10^^",
                    "   β= $S4$Z ──────────────  = $02^^^ m$U-1$Z",
                    "         4x$98^^^x$97^^^^x$01^^^^^^^x$96^^^^^",
                    "",
                });
    // The bar must span the whole fraction: 14 full-width dashes are 28 columns of 50, or 1400
    // units, which is the run from 450 to 1850. A change in the number of dashes has to be carried
    // over to the 1850 here.
    sp_pzk_lines("WS_CYAN11.PZK", "46 6",
                 {
                     "# 特性値ルート",
                     "L  350  450  400  500 0 3",
                     "L  400  500  450  180 0 3",
                     "L  450  180 1850  180 0 3",
                 });
    sp_pfm_text("WS_CYAN21.PFM", "WS_CYAN21.PFM    根入れ部の検討(チャンの方式[多層])",
                {
                    " $99^^^^^^^^^^^^^^^^^",
                    "",
                    "     I = $00^^^^^^^ x $96^^^^^ m$U4$Z",
                    "",
                    "     E = $03^^^^^^^ x $97^^^^ kN/m$U2$Z",
                    "",
                    "     B = $04^^^^^^^ m",
                    "",
                    "    k$Sh$Z =        $01^^^^^^^ kN/m$U3$Z",
                    "",
                    "    β =        $02^^^^^^^ m$U-1$Z",
                    "",
                });
}

// The largest bending moment in the ground: formula and calculation.
// The root sign's rising stroke stands left of its radicand's first column
// (its "(" would otherwise read struck through), so the sign reaches into
// the room before the fraction bar; the brace before it keeps clear of its
// tick, and the minus sign before the brace a column clear of the brace.
void put_mmax_pages() {
    // The text leaves out the braces, the root sign and the round brackets after "exp"; without
    // WS_CYAN03.PZK the formula would read wrongly. The blank column between "exp" and "-tan" is
    // the room for the opening bracket, and the two blanks before "H・h" are the room for the
    // closing bracket and brace.
    sp_pfm_text("WS_CYAN03.PFM", "WS_CYAN03.PFM    根入れ部の検討(チャンの方式[最大曲げﾓｰﾒﾝﾄ])",
                {
                    "",
                    "             (1 + 2βh)$U2$Z + 1                1",
                    "   M$Smax$Z= -  ────────・exp -tan$U-1$Z─────  H・h",
                    "                  2βh                 1 + 2βh",
                    "",
                    " ここに",
                    "    M$Smax$Z : 地中部の最大曲げモーメント(kN・m)",
                    "      β : 地盤の特性値(m$U-1$Z)",
                    "       h : 全水平力の合力の作用高さ(m)",
                    "       H : 杭1本当たりの全水平力(kN)",
                    "",
                    "       h = h$S0$Z : 全水平力の合力の作用高さ(m)",
                    "    H・h = M$S0$Z : 全水平力による曲げモーメント(kN・m)",
                    "",
                    "",
                });
    // Each P record gives the start, the centre and the end of an arc, the ends counter-clockwise
    // on the page. The first one runs from (560,100) to (540,120) about (560,120), radius 20, and
    // rounds the top of the brace. The round brackets have their centre 300 to the side and 150 up
    // or down from both ends, radius about 335, so the opening one bulges left to about x 1675.
    // The root's foot at y 200 keeps the sign over the numerator alone.
    sp_pzk_lines("WS_CYAN03.PZK", "46 15",
                 {
                     "# Ｍmax（式）",
                     "P  560  100  560  120  540  120 3",
                     "L  540  120  540  230 0 3",
                     "P  520  250  520  230  540  230 3",
                     "P  540  270  520  270  520  250 3",
                     "L  540  270  540  380 0 3",
                     "P  540  380  560  380  560  400 3",
                     "#   ルート",
                     "L  565  150  595  200 0 3",
                     "L  595  200  645   80 0 3",
                     "L  645   80 1400   80 0 3",
                     "P 1710  100 2010  250 1710  400 3",
                     "P 2490  400 2190  250 2490  100 3",
                     "P 2570  120 2550  120 2550  100 3",
                     "L 2570  120 2570  230 0 3",
                     "P 2570  230 2590  230 2590  250 3",
                     "P 2590  250 2590  270 2570  270 3",
                     "L 2570  270 2570  380 0 3",
                     "P 2550  400 2550  380 2570  380 3",
                 });
    // The calculation is too wide for one line and breaks after the first factor, at the "x". By
    // their places in the formula $00 is β, $01 is h, $02 is H and $03 the moment. β and h appear
    // in three places and h once more beside H, so each of these must keep its number everywhere.
    sp_pfm_text("WS_CYAN31.PFM", "WS_CYAN31.PFM   根入れ部の検討(チャンの方式[最大曲げﾓｰﾒﾝﾄ])",
                {
                    " $99^^^",
                    "",
                    "               (1+2x$00^^^x$01^^^)$U2$Z+1",
                    "    M$Smax$Z = -   ─────────── x",
                    "                  2x$00^^^x$01^^^",
                    "",
                    "                               1",
                    "            exp -tan$U-1$Z──────────  x $02^^^^^ x$01^^^",
                    "                       1+2x$00^^^x$01^^^",
                    "",
                    "         =  $03^^^^^^^ kN・m",
                    "",
                });
    sp_pzk_lines("WS_CYAN31.PZK", "46 12",
                 {
                     "P  660  200  660  220  640  220 3",
                     "L  640  220  640  330 0 3",
                     "P  620  350  620  330  640  330 3",
                     "P  640  370  620  370  620  350 3",
                     "L  640  370  640  480 0 3",
                     "P  640  480  660  480  660  500 3",
                     "#   ルート",
                     "L  665  250  695  300 0 3",
                     "L  695  300  745  180 0 3",
                     "L  745  180 1850  180 0 3",
                     "P  810  600 1110  750  810  900 3",
                     "P 2090  900 1790  750 2090  600 3",
                     "P 2170  620 2150  620 2150  600 3",
                     "L 2170  620 2170  730 0 3",
                     "P 2170  730 2190  730 2190  750 3",
                     "P 2190  750 2190  770 2170  770 3",
                     "L 2170  770 2170  880 0 3",
                     "P 2150  900 2150  880 2170  880 3",
                 });
}

// The embedment length: the layer-sum rule with its layer table, the
// comparison of the corrosion states, and the rule l = X / beta.
void put_embedment_pages() {
    // $98 is the limit that the sum of β・l has to reach, the X of the rule l = X / β. With X = 3,
    // a layer of β 0.5 and 4 m gives 2.0, and a layer of β 0.4 below it must then add 1.0, which
    // takes 2.5 m, so the length is 6.5 m.
    sp_pfm_text("WS_CYNL2.PFM", "WS_CYNL2.PFM    根入れ長(多層-チャン-表題)",
                {
                    "",
                    "  多層地盤として検討する",
                    "",
                    "  β$S1$Z・l$S1$Z＋β$S2$Z・l$S2$Z＋β$S3$Z・l$S3$Z＋･･･≧$98^",
                    "",
                    " ここに",
                    "   β$Sn$Z : 第n層地盤の特性値(m$U-1$Z)",
                    "    l$Sn$Z : 第n層の層厚(m)",
                    "",
                    "          E$Ss$Z",
                    "  β= $S4$Z ───",
                    "          4EI",
                    "",
                    " ここに",
                    "   β : 地盤の特性値(m$U-1$Z)",
                    "   E$Ss$Z : 地盤の弾性係数(kN/m$U2$Z)",
                    "    E : 矢板の弾性係数(kN/m$U2$Z)",
                    "    I : 矢板の断面二次モーメント(m$U4$Z)",
                    "",
                    "   E$Ss$Z = k$Sh$Z・B",
                    "",
                    "   k$Sh$Z : 横方向地盤反力係数(kN/m$U3$Z)",
                    "    B : 矢板幅又は矢板径(m)",
                    "",
                });
    // This root is again the one of WS_CYAN01, eight text lines lower: the bar at 880 and the foot
    // at 1200. A line added to the text above the fraction shifts the formula by 100 units but not
    // this figure.
    sp_pzk_lines("WS_CYNL2.PZK", "46 22",
                 {
                     "# 特性値（式）ルート",
                     "L  300 1150  350 1200 0 3",
                     "L  350 1200  400  880 0 3",
                     "L  400  880  700  880 0 3",
                 });
    // $98 is a factor of E here, not the limit X that the same number carries in WS_CYNL2 and
    // WS_CYNL9.
    sp_pfm_text("WS_CYNL3.PFM", "WS_CYNL3.PFM    根入れ長(多層-チャン-腐食)",
                {
                    "",
                    " $00^^^",
                    "",
                    "     E =     $98^^^x$95^^^^^ (kN/m$U2$Z)",
                });
    // The head, the layer row and the total row are three separate templates that stack into one
    // table, so the column count and the width list must stay the same in all three. A comma
    // separates the cells, so a head text cannot contain one.
    sp_pfm_table("WS_CYNL3H.PFM", "1,6,1,0", "10,12,12,10,10,12",
                 {
                     {"3,3,3,3,3,3", "土層No,I (m$U4$Z),k$Sh$Z(kN/m$U3$Z),β (m$U-1$Z),l  (m),β・l", "1111,1111,1111,1111,1111,1111"},
                 });
    // The fields follow the head's columns from left to right. $05 is the product of $03 and $04,
    // the layer's share of the sum: β 0.5 over 4 m gives 2.0.
    sp_pfm_table("WS_CYNLN4.PFM", "1,6,1,0", "10,12,12,10,10,12",
                 {
                     {"1,1,1,1,1,1", "$00 ,$01 ,$02 ,$03 ,$04 ,$05 ", "1111,1111,1111,1111,1111,1111"},
                 });
    // The total $00 stands in the fifth column, under "l (m)", and is therefore the length; the
    // cell under β・l stays empty. The "@" marks keep the places of the two columns without a cell
    // of their own, in all three lists alike.
    sp_pfm_table("WS_CYNL5F.PFM", "1,6,1,0", "10,12,12,10,10,12",
                 {
                     {"3,3,@,@,1,1", "計,,@,@,$00 ,", "1111,1111,@,@,1111,1111"},
                 });
    // $02 stands between the two lengths and is the comparison sign, so it has to agree with their
    // order. $04 is the larger of $00 and $01, the same choice nir_required makes for the summary.
    sp_pfm_text("WS_CYNL6.PFM", "WS_CYNL6.PFM    根入れ長(多層-チャン-比較)",
                {
                    "  腐食前と腐食後の根入れ長を比較し　値の大きい方を採用する",
                    "",
                    "    $00^^^ m$02^$01^^^ m",
                    "",
                    "よって　鋼管矢板の根入れ長は$04^^^ m となる",
                    "",
                });
    // This is the closing sentence of WS_CYNL6 without the comparison, with the length in the same
    // field $04. A change of wording belongs in both.
    sp_pfm_text("WS_CYNL7.PFM", "WS_CYNL7.PFM    根入れ長(単層-チャン)",
                {
                    "よって　鋼管矢板の根入れ長は$04^^^ m となる",
                    "",
                });
    // The rule l = X / β used when neire_sw is not 0. The fraction needs no drawn strokes, so
    // there is no figure file.
    sp_pfm_text("WS_CYNL9.PFM", "WS_CYNL9.PFM    根入れ長(単層-チャン)",
                {
                    "",
                    "       $98^",
                    "  l =  ──",
                    "        β",
                    "",
                    " ここに",
                    "   β : 地盤の特性値(m$U-1$Z)",
                    "",
                });
    // The calculation puts X in $95, although the formula page above has it in $98. With X = 3 and
    // β = 0.5 the length $03 is 6 m. β is the divisor and must not be zero.
    sp_pfm_text("WS_CYNLA.PFM", "WS_CYNLA.PFM    根入れ長(単層-チャン)",
                {
                    " $99^^^",
                    "",
                    "         $95^",
                    "    l = ───                         = $03^^^ m",
                    "        $02^^^",
                    "",
                });
}

// The head displacement: formulas and calculation.
void put_displacement_pages() {
    // The whole page works in centimetres, while the loads' heights for Q0 are in metres; that
    // does no harm, since d = h / R_h is a pure ratio. A load at the head has d = 1 and gives Q =
    // H・2/6 = H/3, so δ2 becomes H・R_h³ / 3EI, the deflection of a cantilever loaded at its end.
    sp_pfm_text("Y_HENI11.PFM", "Y_HENI11.PFM    変位量1(ﾁｬﾝの方式-港湾)",
                {
                    "",
                    "  δ = δ$S1$Z+δ$S2$Z+δ$S3$Z",
                    "",
                    "",
                    "         (1 + βh$S0$Z)H$S0$Z",
                    "  δ$S1$Z = ───────",
                    "             2EIβ$U3$Z",
                    "",
                    "",
                    "         Q$S0$Z・R$Sh$Z$U3$Z",
                    "  δ$S2$Z = ────",
                    "           EI ",
                    "",
                    "",
                    "        (1 + 2βh$S0$Z)H$S0$Z・R$Sh$Z",
                    "  δ$S3$Z = ──────────",
                    "              2EIβ$U2$Z",
                    "",
                    "",
                    "",
                    " ここに",
                    "    δ : 矢板頭部の変位量(cm)",
                    "   δ$S1$Z : 地表面での矢板の変位量(cm)",
                    "   δ$S2$Z : 地表面より上の片持ばりとしての変位量(cm)",
                    "   δ$S3$Z : 地表面のたわみ角によるこの点より上の矢板の",
                    "        回転角のために生ずる矢板天端の変位量(cm)",
                    "    H$S0$Z : 地表面より上に作用する杭1本当たりの全水平力(kN)",
                    "    h$S0$Z : 全水平力の合力の作用高さ(cm)",
                    "    β : 地盤の特性値(cm$U-1$Z)",
                    "     E : 矢板の弾性係数(kN/cm$U2$Z)",
                    "     I : 矢板の断面二次モーメント(cm$U4$Z)",
                    "    R$Sh$Z : 壁高(cm)",
                    "    Q$S0$Z : 杭1本当たりの変形係数(kN)",
                    "",
                    " 変形係数Q$S0$Zは、次のように表される",
                    "",
                    "                 H",
                    "  Q$S0$Z = ΣQ = Σ──(3 - d)d$U2$Z",
                    "                 6",
                    "",
                    "         h   ",
                    "  ｄ = ───",
                    "         R$Sh$Z",
                    "",
                    " ここに",
                    "     h : 各集中荷重の作用高さ(m)",
                    "    R$Sh$Z : 壁高(m)",
                    "",
                });
    sp_pfm_text("Y_HENI31.PFM", "Y_HENI31.PFM   変位量の計算(ﾁｬﾝの方式-港湾)",
                {
                    " $99^^^",
                    "",
                    "         (1+$00^^^x10$U-2$Zx$01^^^x10$U2$Z)x$02^^^^^",
                    "  δ$S1$Z= ────────────────────",
                    "         2x$98^^^x$97^^^^x$03^^^^^^^x($00^^^x10$U-2$Z)$U3$Z",
                    "",
                    "     = $04^^^ cm",
                    "",
                    "         $07^^^^^x($05^^^x10$U2$Z)$U3$Z",
                    "  δ$S2$Z= ─────────────",
                    "         $98^^^x$97^^^^x$10^^^^^^^",
                    "",
                    "     = $06^^^ cm",
                    "     (δ$S2$Z の I : 地上部各区間の I の等価値、δ$S1$Z・δ$S3$Z : 地盤面から 1/β の断面)",
                    "",
                    "         (1+2x$00^^^x10$U-2$Zx$01^^^x10$U2$Z)x$02^^^^^x$05^^^x10$U2$Z",
                    "  δ$S3$Z= ──────────────────────────",
                    "              2x$98^^^x$97^^^^x$03^^^^^^^x($00^^^x10$U-2$Z)$U2$Z",
                    "",
                    "     = $08^^^ cm",
                    "",
                    "  δ = δ$S1$Z+δ$S2$Z+δ$S3$Z = $09^^^ cm$11^$12^^^ cm・・・$13",
                    "",
                });
}

}  // namespace

// The report is not used, since the templates hold only fixed text and numbered fields. The pages
// for single-layer and layered ground and for both embedment rules are therefore all written, and
// the choice among them is left to the documents. make_pdt_cyn_chn calls this before it creates
// its first document.
void make_pfm_cyan(Report&) {
    put_beta_pages();
    put_mmax_pages();
    put_embedment_pages();
    put_displacement_pages();
    // Y_HENI11 only defines Q0; the table that works it out load by load is shared with the ground
    // method, so a change there shows in both chapters.
    make_pfm_henkei();
}
