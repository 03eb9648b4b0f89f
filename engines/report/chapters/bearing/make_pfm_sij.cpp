// Templates of the bearing-capacity chapter: the judgement, weight,
// curtain-plate and allowable-capacity pages every installation method
// shares, then the one formula set of the installation method (the sets
// use the same file names, so a run holds exactly one).
#include "report.h"
#include "sij_text.h"

namespace {

using sij::blank;
using sij::Lines;
using sij::write_text;

// One buffer serves all seven pages: it is filled, written and cleared again, and a page begun
// without l.clear() would carry the lines of the one before. A $nn is a slot and the carets behind
// it are the room for its value, so a changed number or width here has to be matched where the
// slot is filled.
void write_judgements() {
    Lines l;
    blank(l, 3);
    sij::add(l, {"   許容軸方向支持力 ≧ 軸方向力 + 杭の自重                ならば  OK"});
    blank(l);
    sij::add(l, {"     $00^^^^ (kN)   $04$01^^^^^ +$02^^^^ = $03^^^^^ (kN)  ・・・  $05^^^"});
    write_text("CW_SIJ24.PFM", l);

    l.clear();
    blank(l);
    sij::add(l, {"   Wc = Ac・γc・Lc - Ac・γw・Lcw "});
    blank(l);
    // The weight of the water over Lcw comes off the full weight over Lc, and Ac is one slot used
    // twice. With Ac 0.2, γc 23, Lc 10, γw 10 and Lcw 6, Wc is 46 - 12 = 34 kN.
    sij::add(l, {"      = $00^^^ x$01^^^ x$02^^^^ -$00^^^ x$03^^^ x$04^^^^    = $05^^^^ (kN)"});
    write_text("CW_SIJ25.PFM", l);

    l.clear();
    blank(l, 2);
    sij::add(l, {"               Ru", "   Ra =  W + ───", "               F"});
    write_text("CW_SIJ26.PFM", l);

    l.clear();
    blank(l, 2);
    sij::add(l, {"                    Ru", "   Ra =  W + Wc + ───", "                    F"});
    write_text("CW_SIJ27.PFM", l);

    l.clear();
    blank(l, 3);
    sij::add(l, {"   許容軸方向支持力 ≧ 軸方向力 + 杭の自重 + カーテン版重量        ならば OK"});
    blank(l);
    // The curtain plate takes $06, between $02 and the total $03, which leaves $00 to $05 with the
    // places they have in CW_SIJ24.
    sij::add(l, {"     $00^^^^ (kN)   $04$01^^^^^ +$02^^^^ + $06^^^^ = $03^^^^^ (kN) ・・・ $05^^^"});
    write_text("CW_SIJ30.PFM", l);

    l.clear();
    blank(l);
    sij::add(l, {"   Wc =  (Ac・γc・Lc - Ac・γw・Lcw) / cosθ "});
    blank(l);
    sij::add(l, {"        =  ($00^^^ x$01^^^ x$02^^^^ -$00^^^ x$03^^^ x$04^^^^ ) / cos($06^^^)"});
    blank(l);
    sij::add(l, {"                                                            = $05^^^^ (kN)"});
    write_text("CW_SIJ31.PFM", l);

    l.clear();
    blank(l, 3);
    sij::add(l, {"   許容軸方向支持力 ≧ 軸方向力       ならば  OK"});
    blank(l);
    // With no weight to add, the numbers close up: the comparison sign is $02 and the verdict $03,
    // where CW_SIJ24 has $04 and $05.
    sij::add(l, {"     $00^^^^ (kN)   $02$01^^^^^ (kN)  ・・・  $03^^^"});
    write_text("CW_SIJ32.PFM", l);
}

void write_weights() {
    Lines l;
    blank(l);
    sij::add(l, {"    W  =  A・γ・L - A・γw・Lw "});
    blank(l);
    // A gets the room of the digits its weight was worked from.
    sij::add(l, {"       = $11^^^^^ x$12^^^ x$13^^^^ -$11^^^^^ x$14^^^ x$15^^^^ = $16^^^^ (kN)"});
    write_text("CW_SIJ40.PFM", l);

    l.clear();
    blank(l);
    sij::add(l, {"    W$S1$Z =  A・γ・L - A・γw・Lw "});
    blank(l);
    sij::add(l, {"       = $11^^^^^ x$12^^^ x$13^^^^ -$11^^^^^ x$14^^^ x$15^^^^ = $16^^^^ (kN)"});
    blank(l);
    sij::add(l, {"    W$S2$Z =  A・γ・L - A・γw・Lw "});
    blank(l);
    // The second section has its own area, lengths and result but repeats $12 and $14: both
    // sections share the two unit weights.
    sij::add(l, {"       = $17^^^^^ x$12^^^ x$18^^^^ -$17^^^^^ x$14^^^ x$19^^^^ = $20^^^^ (kN)"});
    blank(l);
    sij::add(l, {"    W  =  W$S1$Z + W$S2$Z =  $16^^^^ + $20^^^^                      = $21^^^^ (kN)"});
    write_text("CW_SIJ41.PFM", l);

    l.clear();
    blank(l);
    // F divides Ru alone and the weight is added whole: 50 + 1200 / 3 = 450 kN.
    sij::add(l, {"                    $06^^^",
                 "   Ra =  $05^^^^ + ────                                 = $08^^^^ (kN)",
                 "                     $07"});
    write_text("CW_SIJ42.PFM", l);

    l.clear();
    blank(l);
    sij::add(l, {"                              $06^^^",
                 "   Ra =  $05^^^^ + $13^^^^ + ────                       = $08^^^^ (kN)",
                 "                               $07"});
    write_text("CW_SIJ43.PFM", l);

    l.clear();
    blank(l);
    sij::add(l, {"     W  ( 各区間の腐食を考慮した杭重量 )                    = $00^^^^ (kN)"});
    write_text("CW_SIJ44.PFM", l);
}

}  // namespace

void make_pfm_sij(Report& rp) {
    write_judgements();
    write_weights();
    // A value other than 1 or 2, zero included, ends in the third set and raises no error.
    if (rp.gaibu.dasetu_sw == 1) {
        sij::make_pfm_sij1(rp);
    } else if (rp.gaibu.dasetu_sw == 2) {
        sij::make_pfm_sij2(rp);
    } else {
        sij::make_pfm_sij3(rp);
    }
}
