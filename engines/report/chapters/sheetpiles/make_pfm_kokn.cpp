// Page templates of the C-type/S-type ground method: the comparison with the
// reference pile, the ratio formulas, the standard-curve interpolation, the
// conversion to the prototype pile, the embedment, the displacement and the
// coefficient table. Texts as they stand, blanks included.
#include "kokn.h"

namespace {

// The ratio is prototype over reference, and the last column is its logarithm: a height of 5 m
// against 1.0 gives R = 5 and log R = 0.699. The reference height and stiffness are fixed text;
// only the reference coefficient $00 is filled in. In the border codes the second digit is dropped
// on the upper row of a group and the fourth on the lower, so the rows read as one cell.
const SpRow ws_kokn2[] = {
    {"2,@,@,@,@", " $99,@,@,@,@", "0000,@,@,@,@"},
    {"3,3,3,3,3", ",基準杭,原型杭,    原型杭,", "1011,1011,1011,1011,1011"},
    {"3,3,3,3,3", "項目,,,R = ───,log R", "1010,1010,1010,1010,1010"},
    {"3,3,3,3,3", ",S-pile,P-pile,    基準杭,", "1110,1110,1110,1110,1110"},
    {"3,1,1,1,1", "作用高(h),1.0 ,$01 ,R$Sx$Z=R$Sh$Z=$04 ,$07 ", "1011,1011,1011,1011,1011"},
    {"3,1,1,1,1", "(m),,,,", "1110,1110,1110,1110,1110"},
    {"3,1,1,1,1", "剛性(EI),1.0x10$U4$Z ,$02x10$U4$Z ,R$SEI$Z=$05 ,$08 ", "1011,1011,1011,1011,1011"},
    {"3,1,1,1,1", "(kN・m$U2$Z),,$10 ,$11 ,$12 ", "1110,1110,1110,1110,1110"},
    {"3,1,1,1,1", "横抵抗係数($98^^^^),$00 ,$03 ,R$SBk$Z=$06 ,$09 ", "1011,1011,1011,1011,1011"},
    {"3,1,1,1,1", "(kN/m$97),,,,", "1110,1110,1110,1110,1110"},
};
// $00 to $03 are the multipliers of log R_x, filled in per ground method. The stiffness counts
// once for T and M but twice for the angle i and the displacement y.
const char* const ws_kokn3[] = {
    "",
    "   logR$ST$Z =logR$Ss$Z=$00(logR$Sx$Z)-(logR$SEI$Z)+2(logR$SBK$Z)",
    "          logR$SM$Z=$01(logR$Sx$Z)-(logR$SEI$Z)+2(logR$SBK$Z)",
    "          logR$Si$Z=$02(logR$Sx$Z)-2(logR$SEI$Z)+2(logR$SBK$Z)",
    "          logR$Sy$Z=$03(logR$Sx$Z)-2(logR$SEI$Z)+2(logR$SBK$Z)",
    "",
};
// The lines keep the order and multipliers of WS_KOKN3. With $00 = 5, $04 = 0.7, $05 = 0.5 and $06
// = 0.2 the first gives 3.5 - 0.5 + 0.4 = 3.4. The third line mixes full-width and half-width
// blanks, which together take the same 11 columns as its neighbours' indent.
const char* const ws_kokn4[] = {
    " $99^^^",
    "",
    "    logR$ST$Z= logR$Ss$Z= $00x$04^^^^^-  $05^^^^^+2x$06^^^^^= $07^^^^^",
    "           logR$SM$Z= $01x$04^^^^^-  $05^^^^^+2x$06^^^^^= $08^^^^^",
    " 　　  　　logR$Si$Z= $02x$04^^^^^-2x$05^^^^^+2x$06^^^^^= $09^^^^^",
    "           logR$Sy$Z= $03x$04^^^^^-2x$05^^^^^+2x$06^^^^^= $10^^^^^",
    "",
};
const char* const ws_kokn6t[] = {
    " $99^^^",
    "",
};
// Rows 1 and 2 are two points of the standard curve and the third is their difference, so a
// quantity's field number rises by 5 from row to row.
const SpRow ws_kokn6[] = {
    {"3,@,@,@,@,@", "logT$Ss$Z = log($00)-($01) = $02,@,@,@,@,@", "0000,@,@,@,@,@"},
    {"3,3,3,3,3,3", ",log T,log M$Smax$Z,log l$Sm1$Z,log y$S0$Z,log i$S0$Z", "1111,1111,1111,1111,1111,1111"},
    {"3,3,3,3,3,3", "1,$03,$04,$05,$06,$07", "1111,1111,1111,1111,1111,1111"},
    {"3,3,3,3,3,3", "2,$08,$09,$10,$11,$12", "1111,1111,1111,1111,1111,1111"},
    {"3,3,3,3,3,3", "Δ(1-2),$13,$14,$15,$16,$17", "1111,1111,1111,1111,1111,1111"},
};
// Straight-line interpolation in the logarithms, starting from point 2. With log T of 2.0 and 1.0,
// log M of 3.0 and 1.8 and a wanted log T of 1.5, the result is 1.8 + 0.5 x 1.2 / 1.0 = 2.4. The
// points must differ in log T, or $13 is a zero divisor. $02 and $08 to $17 repeat fields of
// WS_KOKN6 and must keep their numbers.
const char* const ws_kokn6f[] = {
    "                                        $14^^^^^",
    "     log(M$Smax$Z)$Ss$Z= $09^^^^^+($02^^^-$08^^)x ───= $18^^^",
    "                                          $13^^",
    "                                        $15^^^^^",
    "     log(l$Sm1$Z)$Ss$Z = $10^^^^^+($02^^^-$08^^)x ───= $19^^^",
    "                                          $13^^",
    "                                        $16^^^^^",
    "     log(y$S0$Z)$Ss$Z  = $11^^^^^+($02^^^-$08^^)x ───= $20^^^",
    "                                          $13^^",
    "                                        $17^^^^^",
    "     log(i$S0$Z)$Ss$Z  = $12^^^^^+($02^^^-$08^^)x ───= $21^^^",
    "                                          $13^^",
    "",
};
// The operator before each log ratio is a field ($98 to $95), so a negative ratio can print as a
// subtraction. The lower half holds the antilogarithms: $02 = 2.5 gives a moment of about 316
// kN・m.
const char* const ws_kokn8[] = {
    " $99^^^",
    "",
    "   log(M$Smax$Z)= log(M$Smax$Z)$Ss$Z+logR$SM$Z= $00^^^$98$01^^^= $02^^^",
    "",
    "   log(l$Sm1$Z) = log(l$Sm1$Z)$Ss$Z +logR$Sh$Z= $04^^^$97$05^^^= $06^^^",
    "",
    "   log(y$S0$Z)  = log(y$S0$Z)$Ss$Z  +logR$Sy$Z= $08^^^$96$09^^^= $10^^^",
    "",
    "   log(i$S0$Z)  = log(i$S0$Z)$Ss$Z  +logR$Si$Z= $12^^^$95$13^^^= $14^^^",
    "",
    "       M$Smax$Z = $03^^^^^ kN・m",
    "",
    "       l$Sm1$Z  = $07^^^^^ m",
    "",
    "       y$S0$Z   = $11^^^^^ cm",
    "",
    "       i$S0$Z   = $15^^^^^x10$U-3$Z rad",
    "",
};
// The factor 1.5 is fixed text: $00 = 4 m has to come with $01 = 6 m.
const char* const koknln1[] = {
    " $99^^^",
    "",
    "   l =  1.5x$00^^^ =  $01^^^ m",
    "",
};
// $04 is the comparison sign between $01 and $03, and $06 the larger length; WS_CYNL6 numbers the
// same items differently.
const char* const koknln2[] = {
    "  腐食前と腐食後の根入れ長を比較し 値の大きい方を採用する",
    "",
    "    $01^^^ m$04^$03^^^ m",
    "",
    "  よって 地表面からの根入れ長は$06^^^ m となる",
    "",
};
const char* const koknln3[] = {
    "  よって 地表面からの根入れ長は$06^^^ m となる",
    "",
};
const char* const y_heni21[] = {
    "",
    "",
    "  δ = δ$S1$Z+δ$S2$Z+δ$S3$Z",
    "",
    "",
    "  δ$S1$Z = y$S0$Z",
    "",
    "",
    "        Q$S0$Z・R$Sh$Z$U3$Z",
    "  δ$S2$Z= ────",
    "          EI ",
    "",
    "",
    "  δ$S3$Z = i$S0$ZxR$Sh$Z",
    "",
    "",
    " ここに",
    "    δ : 矢板頭部の変位量(cm)",
    "   δ$S1$Z : 地表面での矢板の変位量(cm)",
    "   δ$S2$Z : 地表面より上の片持ばりとしての変位量(cm)",
    "   δ$S3$Z : 地表面のたわみ角によるこの点より上の矢板の",
    "        回転角のために生ずる矢板天端の変位量(cm)",
    "    y$S0$Z : 地表面での矢板の変位量(cm)",
    "    i$S0$Z : 地表面での矢板のたわみ角(rad)",
    "    R$Sh$Z : 壁高(cm)",
    "     E : 矢板の弾性係数(kN/cm$U2$Z)",
    "     I : 矢板の断面二次モーメント(cm$U4$Z)",
    "    Q$S0$Z : 杭1本当たりの変形係数(kN)",
    "",
    " 変形係数Q$S0$Zは、次のように表される",
    "",
    "                 H",
    "   Q$S0$Z= ΣQ = Σ──(3 - d)d$U2$Z",
    "                 6",
    "",
    "         h",
    "  d = ───",
    "        R$Sh$Z",
    "",
    " ここに",
    "     h : 各集中荷重の作用高さ(m)",
    "    R$Sh$Z : 壁高(m)",
    "",
};
const char* const y_heni4[] = {
    " $99^^^",
    "",
    "  δ$S1$Z                               = $00^^^ cm",
    "",
    "        $04^^^^^x($02^^^x10$U2$Z)$U3$Z",
    "  δ$S2$Z= ────────────── = $03^^^ cm",
    "           $98^^^x$97^^^^x$05^^^^^^^",
    "     (δ$S2$Z の I : 地上部各区間の I の等価値、δ$S1$Z・δ$S3$Z : 地盤面下の断面)",
    "",
    "  δ$S3$Z= $01^^^x10$U-3$Zx$02^^^x10$U2$Z       = $06^^^ cm",
    "",
    "",
    "  δ=|δ$S1$Z+δ$S2$Z+δ$S3$Z|=$07^^^ cm$11^$12^^^ cm・・・$13",
    "",
};
const SpRow khkskc1[] = {
    {"3,3,3", "土      層,$00,$01", "1011,1011,1011"},
    {"3,3,3", "(m),,$02", "1110,1110,1110"},
};
const SpRow khkskc2[] = {
    {"1,1,1", "$01 ,$02 ,$04 ", "1111,1111,1111"},
};
}  // namespace

// These templates do not depend on the report. The stress tables are not among them:
// make_pdt_han_kkn writes those per pile row before its case documents.
void make_pfm_kokn(Report&) {
    sp_pfm_table("WS_KOKN2.PFM", 5, 1, "18,14,14,16,10", ws_kokn2);
    sp_pfm_text("WS_KOKN3.PFM", "WS_KOKN3.PFM", ws_kokn3);
    sp_pfm_text("WS_KOKN4.PFM", "WS_KOKN4.PFM      根入れ部の検討4(港研方式-諸元比-計算)", ws_kokn4);
    sp_pfm_text("WS_KOKN6T.PFM", "WS_KOKN6T.PFM", ws_kokn6t);
    sp_pfm_table("WS_KOKN6.PFM", 6, 1, "12,8,10,10,10,10", ws_kokn6);
    sp_pfm_text("WS_KOKN6F.PFM", "WS_KOKN6F.PFM", ws_kokn6f);
    sp_pfm_text("WS_KOKN8.PFM", "WS_KOKN8.PFM      根入れ部の検討7(港研方式-原型杭-計算)", ws_kokn8);
    sp_pfm_text("KOKNLN1.PFM", "KOKNLN1.PFM     根入れ長(単層-港研)", koknln1);
    sp_pfm_text("KOKNLN2.PFM", "KOKNLN2.PFM     根入れ長(単層-港研)", koknln2);
    sp_pfm_text("KOKNLN3.PFM", "KOKNLN3.PFM     根入れ長(単層-港研)", koknln3);
    sp_pfm_text("Y_HENI21.PFM", "Y_HENI21.PFM    変位量2(港研方式-港湾)", y_heni21);
    sp_pfm_text("Y_HENI4.PFM", "Y_HENI4.PFM   変位量の計算(港研方式-港湾)", y_heni4);
    sp_pfm_table("KHKSKC1.PFM", 3, 5, "18,14,14", khkskc1);
    sp_pfm_table("KHKSKC2.PFM", 3, 5, "18,14,14", khkskc2, "1111,1111,1111");
    make_pfm_henkei();  // the load table, as Chang's method writes it
}
