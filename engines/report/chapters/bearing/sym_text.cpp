// Shared pieces of the negative skin friction templates.
#include "sym_text.h"

#include <cstdio>
#include "gcc12_string_warnings.h"

namespace sym {

namespace {
// Builds the lines and table templates that the CW_SYM writers share. Functions returning text
// leave the writing to the caller, while the three table writers each produce a whole file. Slot
// numbers tie the pieces together, so renumbering one in a helper affects the pages that combine
// it with other lines. The three table templates use these same widths to keep head, layers and
// totals aligned.
constexpr const char* WIDTHS = "8,10,10,14,10,14";
}

// σf is what the calculation takes: 1.5 times the long-term allowable axial
// compressive stress of the tip section's steel (the section of Ae), bounded
// by its local buckling, for a pipe and an H pile alike.
Lines stability_section(const char* rp_line) {
    Lines l;
    add(l, {"《安定検討》"});
    blank(l);
    add(l, {" 負の周面摩擦が作用する場合の軸方向許容支持力は", " 次の二式を満足しなければならない"});
    blank(l);
    // Three text lines form the fraction 1/1.2, so their blanks must keep the digits around the
    // bar. With Rp 1200 and Rnf,max 300 the bound is 1200 / 1.2 - 300 = 700 kN.
    add(l, {"              1", "  Ra     ≦ ──・Rp - Rnf,max", "             1.2"});
    blank(l);
    add(l, {"  Ra     ≦ σf・Ae - Rnf,max"});
    blank(l);
    add(l, {" ここに", "   Ra      : 軸方向許容支持力(常時)                (kN)", rp_line,
            "   Rnf,max : 負の周面摩擦の最大値                  (kN)", "   σf     : 杭先端断面の長期許容軸方向圧縮応力度",
            "             (局部座屈を考慮) の1.5倍              (kN/m$U2$Z)",
            "   Ae      : 杭の有効断面積                        (m$U2$Z)"});
    return l;
}

Lines perimeter_legend(bool h) {
    if (h) return {sij::LG_U_H, sij::LG_H_H, sij::LG_B_H};
    return {"   U       : 杭の周長      U = π・B               (m)", "   B       : 杭径                                  (m)"};
}

void write_table_head(const char* name, const char* row1, const char* row2) {
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, 2, 6, 3, 0);
    pfm_widths(fp, WIDTHS);
    // The border codes of the two rows each switch off one of a cell's four rules; the one-row
    // templates below keep all four.
    pfm_row(fp, "3,3,3,3,3,3", row1, "1011,1011,1011,1011,1011,1011");
    pfm_row(fp, "3,3,3,3,3,3", row2, "1110,1110,1110,1110,1110,1110");
    rep_close(fp, name);
}

void write_layer_row(const char* name) {
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, 1, 6, 3);
    pfm_widths(fp, WIDTHS);
    pfm_row(fp, "1,1,1,1,1,1", "$00 ,$01 ,$02 ,$03 ,$04 ,$05 ", "1111,1111,1111,1111,1111,1111");
    rep_close(fp, name);
}

void write_totals_row(const char* name) {
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, 1, 6, 3);
    pfm_widths(fp, WIDTHS);
    // The totals stand in the fourth and sixth columns, below the layer row's $03 and $05, but are
    // numbered $00 and $01 in this template.
    pfm_row(fp, "3,3,@,1,3,1", "計,,@,$00 ,,$01 ", "1111,1111,@,1111,1111,1111");
    rep_close(fp, name);
}

Lines tip_area(bool h, const char* b, const char* ap) {
    // Copied into strings because two plain char pointers cannot be joined with +.
    const std::string B(b), A(ap);
    // The second width has the fixed slot $10, so a caller must not pass that number for b or ap.
    if (h) return {"    Ap      =   H・B   =  " + B + "^^^ x $10^^^                      = " + A + "^^^ (m$U2$Z)"};
    return {"                π・B$U2$Z      π x " + B + "^^^$U2$Z",
            "    Ap      =   ───   = ───────                      = " + A + "^^^ (m$U2$Z)",
            "                  4              4"};
}

std::string perimeter_line(bool h) {
    // With H and B both 0.3 the line reads 2 x (0.300 + 0.300) = 1.200.
    if (h) return "    $05     = 2・( H + B ) = 2 x ($00^^^ + $10^^^)             = $01^^^ (m)";
    return "    $05     =   π・B    = π x $00^^^                         = $01^^^ (m)";
}

Lines rnf_page(const char* formula) {
    Lines l;
    blank(l);
    add(l, {"《負の周面摩擦の最大値》"});
    blank(l);
    add(l, {formula});
    blank(l);
    return l;
}

// Paired with the ON line after the function; anything placed between the two falls under the same
// setting.
TQR_GCC12_STRING_WARNINGS_OFF
Lines perimeter_page(bool h) {
    Lines l;
    blank(l);
    l.push_back(perimeter_line(h));
    blank(l);
    // The $01 computed in the perimeter line above is the factor here: sums of 100 and 50 with a
    // perimeter of 2.5 give 375 kN.
    add(l, {RNF_LINE});
    return l;
}
TQR_GCC12_STRING_WARNINGS_ON

}  // namespace sym
