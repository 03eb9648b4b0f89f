// Shared pieces of the bearing-capacity templates.
#include "sij_text.h"

#include <cmath>
#include <cstdio>

#include "tqr_text.h"

namespace sij {

// Provides the text and table pieces that the bearing template writers put together, and two
// searches for the fewest decimals that still carry a value within a small tolerance. Text pieces
// come back as Lines and reach a file through write_text, whereas the table writers create, fill
// and close their files themselves. The table head, layer row and totals row share LAYER_WIDTHS so
// that their columns line up.
int alpha_decimals(double alpha) {
    int d = 2;
    while (d < 4 && std::fabs(alpha * std::pow(10.0, d) - std::round(alpha * std::pow(10.0, d))) > 1e-6) ++d;
    return d;
}

// Tries each count below most and takes the first whose printed value agrees with v to 1e-9. From
// 3, the value 0.4249 prints as 0.425 and fails, then passes at 4.
int carried_decimals(double v, int least, int most) {
    for (int d = least; d < most; ++d)
        if (std::fabs(half_away::printed(v, d) - v) < 1e-9) return d;
    return most;
}

// The count goes out ahead of the lines, so the page must be complete on arrival. An empty string
// is a blank line and is counted.
void write_text(const char* name, const Lines& lines) {
    FILE* fp = pfm_create(name);
    pfm_text_count(fp, static_cast<int>(lines.size()));
    for (const std::string& l : lines) pfm_line(fp, l.c_str());
    rep_close(fp, name);
}

Lines pile_type_lines(bool h_section) {
    if (h_section) return {LG_U_H, LG_H_H, LG_B_H};
    return {LG_U_PIPE, LG_B_PIPE};
}

Lines push_fraction() {
    return {"           Ru", "    Ra = ───", "           F"};
}

// Ru and F stand four columns further right than in push_fraction, which keeps them over and under
// the bar behind "W + ".
Lines pull_fraction() {
    return {"               Ru", "    Ra = W + ───", "               F"};
}

// lead must not be negative: as a string length it would become huge and throw.
Lines weight_block(int lead) {
    Lines l;
    l.push_back(std::string(lead, ' ') + "ただし W は次式により算定するものとする");
    blank(l);
    add(l, {"    W = A・γ・L - A・γw・Lw"});
    blank(l);
    add(l, {" ここに",
            "   A  : 杭の断面積                                 (m$U2$Z)",
            "   γ : 杭の単位体積重量                           (kN/m$U3$Z)",
            "   L  : 杭の長さ(杭の埋込長は含まない)             (m)",
            "   γw: 海水の単位体積重量                         (kN/m$U3$Z)",
            "   Lw : 杭の浮力を受ける部分の長さ                 (m)"});
    blank(l);
    return l;
}

// The text is taken as CP932 and converted to UTF-8 for stderr.
void warn(const std::string& text) {
    std::fprintf(stderr, "warning\n%s\n", tqr::text::cp932_to_utf8_lossy(text).c_str());
}

const char* situation(int jisin) { return jisin == 0 ? "波圧時" : "地震時"; }

const char* side(int jisin, int kind) {
    static const char* const texts[4] = {"波の山が作用", "波の谷が作用", "港外側から作用", "港内側から作用"};
    // kind counts from 1. With jisin 1 and kind 2 the index is 2 + 2 - 1 = 3, the last text.
    const int i = kind + 2 * jisin - 1;
    return i >= 0 && i < 4 ? texts[i] : "";
}

namespace {
constexpr const char* LAYER_WIDTHS = "6,10,10,14,10,14";
}

void write_layer_head(const char* name, const char* row2, const char* row3) {
    FILE* fp = pfm_create(name);
    // The 3 declares the rows and must match the pfm_row calls below.
    pfm_table_head(fp, 3, 6, 3, 0);
    pfm_widths(fp, LAYER_WIDTHS);
    // The row title across the table, without rules.
    pfm_row(fp, "2,@,@,@,@,@", "$00,@,@,@,@,@", "0000,@,@,@,@,@");
    pfm_row(fp, "3,3,3,3,3,3", row2, "1011,1011,1011,1011,1011,1011");
    pfm_row(fp, "3,3,3,3,3,3", row3, "1110,1110,1110,1110,1110,1110");
    rep_close(fp, name);
}

void write_layer_rows() {
    FILE* fp = pfm_create("CW_SIJ03.PFM");
    pfm_table_head(fp, 1, 6, 3);
    pfm_widths(fp, LAYER_WIDTHS);
    pfm_row(fp, "1,1,1,1,1,1", "$00 ,$01 ,$02 ,$03 ,$04 ,$05 ", "1111,1111,1111,1111,1111,1111");
    rep_close(fp, "CW_SIJ03.PFM");
    fp = pfm_create("CW_SIJ04.PFM");
    pfm_table_head(fp, 1, 6, 3);
    pfm_widths(fp, LAYER_WIDTHS);
    pfm_row(fp, "3,3,@,1,3,1", "計,,@,$00 ,,$01 ", "1111,1111,@,1111,1111,1111");
    rep_close(fp, "CW_SIJ04.PFM");
}

}  // namespace sij
