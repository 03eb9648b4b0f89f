// Formula set of the negative skin friction of inner-excavated piles by the
// road-bridge formula; the skin-friction terms follow syumen_sw.
#include "sym_text.h"

namespace sym {

namespace {

// Writes the numbered CW_SYM text and table templates of one formula set, in which $nn marks a
// slot for a value. The explanation page, the formula pages and the qd pages are built here, while
// the shared helpers supply the tables and the perimeter page. Two switches in the Report steer
// the text: the section shape changes pages 00, 07 and 17, and the skin-friction switch changes
// page 00 alone, because both variants of each formula are written in every run.
constexpr const char* RNF_SINGLE = "  Rnf,max = ( ΣNsi・Li + Σ0.5・Cai・Li )・U";
constexpr const char* RNF_DOUBLED = "  Rnf,max = ( Σ2・Nsi・Li + Σ0.8・Cai・Li )・U";
constexpr const char* SANDY_TITLE = "《杭の先端支持力 (支持層 : 砂質土) 》";
constexpr const char* COHESIVE_TITLE = "《杭の先端支持力 (支持層 : 粘性土) 》";
// Index 0 is the single form and index 1 the doubled one, so a bool picks the text directly. Only
// the N term doubles; the adhesion factor goes from 0.5 to 0.8.
constexpr const char* RP_SANDY[2] = {"  Rp      = qd・Ap + Ns・L・U", "  Rp      = qd・Ap + 2・Ns・L・U"};
constexpr const char* RP_COHESIVE[2] = {"  Rp      = qd・Ap + 0.5・Ca・L ・U", "  Rp      = qd・Ap + 0.8・Ca・L ・U"};

Lines method_page(bool h, bool doubled) {
    Lines l;
    blank(l);
    add(l, {"《負の周面摩擦の最大値》"});
    blank(l);
    add(l, {doubled ? RNF_DOUBLED : RNF_SINGLE});
    blank(l);
    add(l, {" ここに", "   Rnf,max : 負の周面摩擦の最大値                  (kN)", "   Nsi     : 層内での平均N値(砂質土)",
            "   Cai     : 層内での平均付着力(粘性土)            (kN/m$U2$Z)",
            "   Li      : 層の厚さ                              (m)"});
    // Two lines for a pipe but three for an H-section, so everything below sits one line lower for
    // the latter. No count needs adjusting, as write_text takes it from the vector.
    add(l, perimeter_legend(h));
    blank(l, 2);
    add(l, {"《杭の先端支持力》"});
    blank(l);
    add(l, {"〔支持層 : 砂質土〕"});
    blank(l);
    add(l, {RP_SANDY[doubled]});
    blank(l);
    add(l, {" ここに", "   Rp      : 杭の先端支持力                        (kN)",
            "   qd      : 杭先端での支持する単位面積当たりの極限支持力 (kN/m$U2$Z)",
            "   Ap      : 杭の先端面積                          (m$U2$Z)",
            "   L       : 杭が支持地盤中に貫入している長さ      (m)", "   Ns      : L 区間での平均N値"});
    blank(l, 2);
    add(l, {"〔支持層 : 粘性土〕"});
    blank(l);
    add(l, {RP_COHESIVE[doubled]});
    blank(l);
    add(l, {" ここに", "   L       : 杭が支持地盤中に貫入している長さ      (m)",
            "   Ca      : L 区間での平均付着力                  (kN/m$U2$Z)"});
    blank(l, 2);
    add(l, stability_section("   Rp      : 杭の先端支持力  (極限値)              (kN)"));
    return l;
}

Lines titled(const char* title, const char* formula, int blanks_first = 1) {
    Lines l;
    blank(l, blanks_first);
    add(l, {title});
    blank(l);
    add(l, {formula});
    return l;
}

// One Lines object serves all five pages, and the clear() after a write keeps the lines of one
// page out of the next.
void write_qd_pages() {
    Lines l;
    blank(l);
    add(l, {"    qd : $00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"});
    blank(l);
    write_text("CW_SYM12.PFM", l);
    l.clear();
    add(l, {"    先端地盤平均N値 $00^^      支持層への換算根入れ/杭径 $01^^^"});
    blank(l);
    // The fixed part 300 / 5 is 60, so an N value of 30 with a ratio of 4 gives 60 x 30 x 4 = 7200
    // kN/m2.
    add(l, {"    qd = 300 / 5 x $00^^ x $01^^^                              = $02^^^ (kN/m$U2$Z)"});
    write_text("CW_SYM13.PFM", l);
    l.clear();
    add(l, {"    先端地盤平均N値 $00^^                                      "});
    blank(l);
    // Slot $01 stands twice, once in the symbolic formula and once in the product with the N
    // value, so both show the same factor.
    add(l, {"    qd = $01・N = $01 x $00^^                                  = $02^^^ (kN/m$U2$Z)"});
    write_text("CW_SYM14.PFM", l);
    l.clear();
    add(l, {"    qd = $00^^^ (kN/m$U2$Z)"});
    write_text("CW_SYM15.PFM", l);
    l.clear();
    add(l, {"    一軸圧縮強度    $00^^^ (kN/m$U2$Z)                             "});
    blank(l);
    add(l, {"    qd = 3 x $00^^^                                            = $01^^^ (kN/m$U2$Z)"});
    write_text("CW_SYM16.PFM", l);
}

}  // namespace

void make_pfm_sym2(const Report& rp) {
    const bool h = rp.hkui_sw != 0;
    // Comparing with 0 turns any nonzero switch into index 1, which keeps the lookups in RP_SANDY
    // and RP_COHESIVE inside their two entries.
    const bool doubled = rp.gaibu.syumen_sw != 0;
    write_text("CW_SYM00.PFM", method_page(h, doubled));
    write_text("CW_SYM01.PFM", rnf_page(RNF_SINGLE));
    write_text("CW_SYM02.PFM", rnf_page(RNF_DOUBLED));
    // The fourth and sixth headings are slots because their factors depend on the variant;
    // make_pfm_sym3 has fixed factors and spells them out.
    write_table_head("CW_SYM03.PFM", ",層  厚,平均 N値,,付着力,", ",Li,Nsi,$01,Cai,$02");
    write_layer_row("CW_SYM04.PFM");
    write_totals_row("CW_SYM05.PFM");
    write_table_head("CW_SYM06.PFM", ",層  厚,平均 N値,,付着力,", "支持層,L,Ns,$01,Ca,$02");
    write_text("CW_SYM07.PFM", perimeter_page(h));
    // Page numbers differ in meaning between the sets: CW_SYM08 is the cohesive formula here and
    // the sandy tip page in make_pfm_sym3.
    write_text("CW_SYM08.PFM", titled(COHESIVE_TITLE, RP_COHESIVE[0]));
    write_text("CW_SYM09.PFM", titled(COHESIVE_TITLE, RP_COHESIVE[1]));
    write_text("CW_SYM10.PFM", titled(SANDY_TITLE, RP_SANDY[0]));
    write_text("CW_SYM11.PFM", titled(SANDY_TITLE, RP_SANDY[1]));
    write_qd_pages();
    Lines l;
    blank(l);
    add(l, tip_area(h, "$00", "$01"));
    blank(l);
    // $01 repeats the area that tip_area shows above, now as the factor of qd in $02, so the slot
    // numbers of both pieces must stay in step.
    add(l, {"    Rp      = $02^^^^ x $01^^^^ + $03^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"});
    write_text("CW_SYM17.PFM", l);
}

}  // namespace sym
