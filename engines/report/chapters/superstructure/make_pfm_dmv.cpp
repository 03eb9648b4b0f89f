// Page templates of the curtain-wall weight chapter: the section-area pages
// of the shapes and the force rows. With H-section piles the area subtracts
// the pile's sectional area as a value instead of pi D^2 / 4.
#include "report.h"

void make_pfm_dmv(Report& rp) {
    // Only pages 00, 07 and 08 have a pile term and so two variants. Both variants use the same
    // slot numbers, which lets put_dmv_dim fill either one without asking for the pile kind.
    const bool h_section = rp.hkui_sw == 1;
    if (h_section) {
        pfm_text("CW_DMV00.PFM", {"", "                              ($03^^^ +$04^^^) ",
                                  "断面積  A = $01^^^ x $02^^^ + ──────── x $05^^^ - $06^^^^^",
                                  "                                      2        ", "", "          = $07^^^ (m$U2$Z)"});
    } else {
        // The fraction is built from text on successive lines, so numerator, bar and denominator
        // must keep their columns. Sides of 0.5 and 0.9 over a height of 0.6 contribute 0.42
        // before the pile is taken off.
        pfm_text("CW_DMV00.PFM",
                 {"", "                              ($03^^^ +$04^^^)             π x$06^^^$U2$Z",
                  "断面積  A = $01^^^ x $02^^^ + ──────── x $05^^^ - ──────",
                  "                                      2                        4", "", "          = $07^^^ (m$U2$Z)"});
    }
    pfm_text("CW_DMV03.PFM", {"  水上部分($00^^^^～$01^^^^)    W =  A・γ  = $02^^^ x $03^^^ =$04^^^^ (kN/m)"});
    pfm_text("CW_DMV04.PFM", {"  水中部分($00^^^^～$01^^^^)    W =  A・γ' = $02^^^ x $03^^^ =$04^^^^ (kN/m)"});
    // The slots start at 1 here, and put_dmv_horz fills 1 to 4 to match.
    pfm_text("CW_DMV05.PFM", {"   H =  A・γ・Kh = $01^^^ x $02^^^ x $03^^  =$04^^^^ (kN/m)"});
    // Shape 3 has no pile term, because its pile lies below the rectangle instead of passing
    // through it.
    pfm_text("CW_DMV06.PFM", {"断面積  A = $01^^^ x $02^^^                                 = $03^^^ (m$U2$Z)"});
    if (h_section) {
        pfm_text("CW_DMV07.PFM", {"", "断面積  A = $01^^^ x $02^^^ + $03^^^ x $04^^^ + 0.5 x $05^^^$U2$Z x 2 ", "",
                                  "            - 0.5 x $08^^^$U2$Z x 2  - $06^^^^^", "", "          = $07^^^ (m$U2$Z)"});
        pfm_text("CW_DMV08.PFM", {"", "断面積  A = $01^^^ x $02^^^ + $03^^^ x $04^^^ + $05^^^ x $06^^^ ", "",
                                  "            + 2 x $07^^^$U2$Z  - $08^^^^^", "", "          = $09^^^ (m$U2$Z)"});
    } else {
        // Slot 5 is the side of the two haunches added under the slab, and slot 8 the side of the
        // two corners cut off at the bottom. Each is a triangle of half a square.
        pfm_text("CW_DMV07.PFM", {"", "断面積  A = $01^^^ x $02^^^ + $03^^^ x $04^^^ + 0.5 x $05^^^$U2$Z x 2 ", "",
                                  "                                    π x$06^^^$U2$Z",
                                  "            - 0.5 x $08^^^$U2$Z x 2  - ──────",
                                  "                                        4", "", "          = $07^^^ (m$U2$Z)"});
        // The term 2 x $07 squared is the sum of four equal haunches, each half a square: a side
        // of 0.2 gives 4 x 0.02 = 0.08.
        pfm_text("CW_DMV08.PFM", {"", "断面積  A = $01^^^ x $02^^^ + $03^^^ x $04^^^ + $05^^^ x $06^^^ ", "",
                                  "                              π x$08^^^$U2$Z",
                                  "            + 2 x $07^^^$U2$Z  - ──────", "                                  4",
                                  "", "          = $09^^^ (m$U2$Z)"});
    }
}
