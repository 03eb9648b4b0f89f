// Templates of the negative skin friction chapter: the stability check
// page, then the one formula set of the installation method.
#include "report.h"
#include "sym_text.h"

namespace {

// The stability check page up to its last line; Ae has eight columns, for
// the digits of a section to the square millimetre.
sym::Lines sym24_head(bool h) {
    sym::Lines l;
    sym::blank(l, 2);
    sym::add(l, {"《安定検討》"});
    sym::blank(l);
    sym::add(l, {"              1", "  Ra     ≦ ──・Rp - Rnf,max", "             1.2"});
    sym::blank(l);
    sym::add(l, {"              1", "  $00^^^ $11──・$01^^^^ - $02^^^ = $03^^^^^ (kN)                ・・・  $12^",
                 "             1.2"});
    sym::blank(l);
    sym::add(l, {"  Ra     ≦ σf・Ae - Rnf,max"});
    sym::blank(l);
    sym::add(l, {"  σf    =  $04^^ x 1.5 = $05^^^ (N/mm$U2$Z)                       = $06^^^ (kN/m$U2$Z)"});
    sym::blank(l);
    // The steel area of an H-section (flanges and web, not H x B) is printed
    // to the digits the limit was figured with.
    if (h) sym::add(l, {"  Ae     =  H形鋼の断面積                                      = $09^^^^^ (m$U2$Z)"});
    else sym::add(l, {"  Ae     = π / 4 x ( $07^^^^$U2$Z - $08^^^^$U2$Z )                    = $09^^^^^ (m$U2$Z)"});
    sym::blank(l);
    return l;
}

}  // namespace

void make_pfm_sym(Report& rp) {
    const bool h = rp.hkui_sw != 0;
    sym::Lines l = sym24_head(h);
    sym::add(l, {"  $00^^^ $13$06^^^ x $09^^^^^ - $02^^^ = $10^^^^ (kN)             ・・・  $14^"});
    sym::write_text("CW_SYM24.PFM", l);
    // Where the negative friction alone reaches the body's strength there is
    // no allowable to set Ra against: CW_SYM25 says so instead of printing
    // a negative limit.
    sym::Lines none = sym24_head(h);
    sym::add(none, {"  σf・Ae = $06^^^ x $09^^^^^ = $15^^^^ (kN) ≦ Rnf,max = $02^^^ (kN)   ・・・  $14^"});
    sym::blank(none);
    sym::add(none, {"  ※ 負の周面摩擦力が杭体の耐力 σf・Ae 以上であり、杭体は負の周面摩擦力を支えられない"});
    sym::write_text("CW_SYM25.PFM", none);
    if (rp.gaibu.dasetu_sw == 1) {
        sym::make_pfm_sym1(rp);
    } else if (rp.gaibu.dasetu_sw == 2) {
        sym::make_pfm_sym2(rp);
    } else {
        sym::make_pfm_sym3(rp);
    }
}
