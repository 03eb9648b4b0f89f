// The dimensions of the curtain-wall figure: per dimension its extension
// lines, its dimension line and its value. Types 1 to 4 share the slab's
// width above and its height on the left; the stem's chains follow by type.
// Type 5 has a list of its own.
#include <functional>
#include <string>

#include "Strtool.h"
#include "curtain_figure.h"

namespace figures {

namespace {

// Offsets of the dimension lines from the outline, pixels.
constexpr double Ext_gap = 4;     // extension lines start this far off the outline
constexpr double Ext_reach = 24;  // and end this far
constexpr double Dim_off = 20;    // the dimension line
constexpr double Above_text = 32;
constexpr double Below_text = 9;
constexpr double Left_text_gap = 2;
constexpr double Text_half_height = 3;
// The haunch dimensions of Type-5, beside and below their haunches.
constexpr double Haunch_dim = 15;
constexpr double Haunch_text = 20;
constexpr double Haunch_text_side = 6;
constexpr double Haunch_text_up = 30;

// The value as the figure prints it; empty when it has no finite value.
std::string value_text(double v) {
    try {
        return Strtool::FormatNumber(v, "0.000");
    } catch (const Strtool::Format_error&) {
        return {};
    }
}

void print_label(Curtain_figure& f, double value, const std::function<std::array<double, 2>(double W)>& place) {
    const std::string text = value_text(value);
    if (text.empty()) return;
    double W = 0;
    try {
        W = Strtool::AnsiHalfWidth(text, f.font_pix);
    } catch (const std::overflow_error&) {
        return;
    }
    const auto [x, y] = place(W);
    f.pic.setCurrentX(x);
    f.pic.setCurrentY(y);
    f.pic.setForeColor(tqr::forms::QBColor(15));
    f.pic.Print(text);
}

// Rows 1 and 2 of Types 1 to 4 (and the same two of Type-5 with d as the
// width): the slab's width above and its height on the left.
void slab_dimensions(Curtain_figure& f, double width) {
    const auto& PX = f.PX;
    const auto& PY = f.PY;
    f.ext(PX[0], PY[0] - Ext_gap, PX[0], PY[0] - Ext_reach);
    f.ext(PX[1], PY[1] - Ext_gap, PX[1], PY[1] - Ext_reach);
    f.dim(PX[0], PY[0] - Dim_off, PX[1], PY[1] - Dim_off);
    f.above(width, 0, 1);
    f.ext(PX[0] - Ext_gap, PY[0], PX[0] - Ext_reach, PY[0]);
    f.ext(PX[0] - Ext_gap, PY[2], PX[0] - Ext_reach, PY[2]);
    f.dim(PX[0] - Dim_off, PY[0], PX[0] - Dim_off, PY[2]);
    f.left(f.in.a, 0, 2);
}

// The bottom chain: an extension line down from every point in `from`, then
// a dimension with the difference of x for every pair of neighbours from
// point `first` to `last` + 1 that lie on different pixels.
void bottom_chain(Curtain_figure& f, int bottom, int first, int last) {
    const auto& PX = f.PX;
    const auto& PY = f.PY;
    for (int i = first; i < last; ++i) {
        if (PX[i] == PX[i + 1]) continue;
        f.dim(PX[i + 1], PY[bottom] + Dim_off, PX[i], PY[bottom] + Dim_off);
        f.below(f.o.X[i] - f.o.X[i + 1], i, i + 1, bottom);
    }
}

void tapered_dimensions(Curtain_figure& f) {
    const auto& PX = f.PX;
    const auto& PY = f.PY;
    // The stem's height; its upper extension line is the slab's lower one.
    f.ext(PX[5] - Ext_gap, PY[5], PX[7] - Ext_reach, PY[5]);
    f.dim(PX[0] - Dim_off, PY[7], PX[0] - Dim_off, PY[5]);
    f.left(f.in.b, 7, 5);
    for (int i = 2; i <= 7; ++i) {
        if (i == 3 && PX[3] == PX[4]) continue;
        if (i == 6 && PX[6] == PX[5]) continue;
        f.ext(PX[i], PY[i] + Ext_gap, PX[i], PY[4] + Ext_reach);
    }
    bottom_chain(f, 4, 2, 7);
}

void haunched_dimensions(Curtain_figure& f) {
    const auto& PX = f.PX;
    const auto& PY = f.PY;
    const auto& Y = f.o.Y;
    // The stem's heights, top down: haunch, straight part, chamfer.
    for (int i : {9, 8, 7}) {
        f.ext(PX[i] - Ext_gap, PY[i], PX[11] - Ext_reach, PY[i]);
        f.dim(PX[0] - Dim_off, PY[i + 1], PX[0] - Dim_off, PY[i]);
        f.left(Y[i + 1] - Y[i], i + 1, i);
    }
    for (int i = 2; i <= 11; ++i) {
        if (i == 4 || i == 9) continue;
        f.ext(PX[i], PY[i] + Ext_gap, PX[i], PY[6] + Ext_reach);
    }
    bottom_chain(f, 6, 2, 11);
}

// Two extension lines down from points i and j and the dimension between
// them, below the footing.
void footing_dimension(Curtain_figure& f, double value, int i, int j) {
    const auto& PX = f.PX;
    const double y = f.PY[9];
    f.ext(PX[i], y + Ext_gap, PX[i], y + Ext_reach);
    f.ext(PX[j], y + Ext_gap, PX[j], y + Ext_reach);
    f.dim(PX[i], y + Dim_off, PX[j], y + Dim_off);
    f.below(value, i, j, 9);
}

void footed_dimensions(Curtain_figure& f) {
    const auto& PX = f.PX;
    const auto& PY = f.PY;
    const Curtain_input& in = f.in;
    slab_dimensions(f, in.d);
    // The stem's height b and the footing's height c on the left.
    f.ext(PX[0] - Ext_gap, PY[2], PX[0] - Ext_reach, PY[2]);
    f.ext(PX[9] - Ext_gap, PY[7], PX[0] - Ext_reach, PY[7]);
    f.dim(PX[0] - Dim_off, PY[2], PX[0] - Dim_off, PY[7]);
    f.left(in.b, 2, 7);
    f.ext(PX[9] - Ext_gap, PY[7], PX[0] - Ext_reach, PY[7]);
    f.ext(PX[9] - Ext_gap, PY[8], PX[0] - Ext_reach, PY[8]);
    f.dim(PX[0] - Dim_off, PY[7], PX[0] - Dim_off, PY[8]);
    f.left(in.c, 7, 8);
    // Below the footing: f, e, f.
    footing_dimension(f, in.nf, 9, 12);
    footing_dimension(f, in.e, 12, 5);
    footing_dimension(f, in.nf, 5, 8);
    // The haunches g: the upper one's height, the lower one's height, the
    // upper one's width, the lower one's width.
    f.ext(PX[4] + Ext_gap, PY[4], PX[3] + Ext_reach, PY[4]);
    f.dim(PX[3] + Haunch_dim, PY[3], PX[3] + Haunch_dim, PY[4]);
    f.at(in.g, PX[3] + Haunch_text, (PY[3] + PY[4]) / 2 - Text_half_height);
    f.ext(PX[5] + Ext_gap, PY[5], PX[6] + Ext_reach, PY[5]);
    f.dim(PX[6] + Haunch_dim, PY[5], PX[6] + Haunch_dim, PY[6]);
    f.at(in.g, PX[6] + Haunch_text, (PY[5] + PY[6]) / 2 - Text_half_height);
    f.ext(PX[3], PY[3] + Ext_gap, PX[3], PY[4] + Ext_reach);
    f.dim(PX[4], PY[4] + Haunch_dim, PX[3], PY[4] + Haunch_dim);
    f.at(in.g, PX[4] + Haunch_text_side, PY[4] + Haunch_text);
    f.ext(PX[6], PY[6] - Ext_gap, PX[6], PY[5] - Ext_reach);
    f.dim(PX[5], PY[5] - Haunch_dim, PX[6], PY[5] - Haunch_dim);
    f.at(in.g, PX[5] + Haunch_text_side, PY[5] - Haunch_text_up);
}

}  // namespace

void Curtain_figure::above(double value, int i, int j) {
    print_label(*this, value, [&](double W) {
        return std::array<double, 2>{(PX[i] + PX[j]) / 2 - W / 2, PY[0] - Above_text};
    });
}

void Curtain_figure::below(double value, int i, int j, int bottom) {
    print_label(*this, value, [&](double W) {
        return std::array<double, 2>{(PX[i] + PX[j]) / 2 - W / 2, PY[bottom] + Below_text};
    });
}

void Curtain_figure::left(double value, int i, int j) {
    print_label(*this, value, [&](double W) {
        return std::array<double, 2>{PX[0] - Dim_off - W - Left_text_gap, (PY[i] + PY[j]) / 2 - Text_half_height};
    });
}

void Curtain_figure::at(double value, double x, double y) {
    print_label(*this, value, [&](double) { return std::array<double, 2>{x, y}; });
}

void curtain_dimensions(Curtain_figure& f) {
    switch (f.in.type) {
        case 1:
        case 2:
            slab_dimensions(f, f.in.c);
            tapered_dimensions(f);
            break;
        case 3: slab_dimensions(f, f.in.c); break;
        case 4:
            slab_dimensions(f, f.in.c);
            haunched_dimensions(f);
            break;
        default: footed_dimensions(f); break;
    }
}

}  // namespace figures
