#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "dxfconv.h"

namespace dxfconv {
namespace {

// Plot coordinates and sizes are hundredths of a millimetre of paper; the
// drawing is in millimetres.
constexpr double PLOT_UNITS_PER_MM = 100.0;

struct LineType {
    LineStyle style;
    const char* name;
    const char* description;
    std::vector<double> pattern;  // dash lengths in mm, gaps negative
};

// Dash patterns in mm of paper. The hidden and centre pairs of the plot
// writer read as 2.00/1.00 mm and 3.00/1.00 mm; the centre line puts its
// short dash in the middle of the gap, as drawings do.
const std::vector<LineType>& line_types() {
    static const std::vector<LineType> types = {
        {LineStyle::Continuous, "CONTINUOUS", "Solid line", {}},
        {LineStyle::Hidden, "HIDDEN", "Hidden __ __ __ __", {2.0, -1.0}},
        {LineStyle::Centre, "CENTER", "Center ____ _ ____ _", {3.0, -0.4, 0.2, -0.4}},
        {LineStyle::Soil, "SOIL", "Soil boundary _ _ _ _", {1.0, -1.0}},
    };
    return types;
}

const char* line_type_name(LineStyle style) {
    for (const auto& t : line_types()) {
        if (t.style == style) return t.name;
    }
    return "CONTINUOUS";
}

std::string layer_name(int pen) { return "PEN" + std::to_string(pen); }

int pen_of(const PlotItem& item) {
    return std::visit([](const auto& i) { return i.pen; }, item);
}

// The DXF text being written: one group code line and one value line each,
// CR LF as in every text file of the system.
struct DxfText {
    std::string out;

    void group(int code, const std::string& value) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%3d", code);
        out += buf;
        out += "\r\n";
        out += value;
        out += "\r\n";
    }
    void integer(int code, int value) { group(code, std::to_string(value)); }
    void real(int code, double value) {
        // Fixed notation, six decimals at most, trailing zeros dropped.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.6f", value + 0.0);
        std::string s(buf);
        while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
        if (s == "-0.0") s = "0.0";
        group(code, s);
    }
    void point(int code, double x, double y) {
        real(code, x);
        real(code + 10, y);
        real(code + 20, 0.0);
    }
};

struct Extent {
    bool any = false;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    void add(double x, double y) {
        if (!any) {
            xmin = xmax = x;
            ymin = ymax = y;
            any = true;
            return;
        }
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
};

struct Placed {
    double x_offset, y_offset;
    double x(double plot_x) const { return plot_x / PLOT_UNITS_PER_MM + x_offset; }
    double y(double plot_y) const { return plot_y / PLOT_UNITS_PER_MM + y_offset; }
};

Extent extent_of(const Plot& plot, const Placed& at) {
    Extent e;
    for (const auto& item : plot.items) {
        if (const auto* l = std::get_if<PlotLine>(&item)) {
            e.add(at.x(l->x1), at.y(l->y1));
            e.add(at.x(l->x2), at.y(l->y2));
        } else if (const auto* t = std::get_if<PlotText>(&item)) {
            e.add(at.x(t->x), at.y(t->y));
            e.add(at.x(t->x), at.y(t->y) + t->height / PLOT_UNITS_PER_MM);
        }
    }
    return e;
}

void write_header(DxfText& d, const Extent& e) {
    d.group(0, "SECTION");
    d.group(2, "HEADER");
    d.group(9, "$ACADVER");
    d.group(1, "AC1009");
    // Japanese texts stay Shift-JIS; the code page tells CAD programs so.
    d.group(9, "$DWGCODEPAGE");
    d.group(3, "ANSI_932");
    d.group(9, "$INSBASE");
    d.point(10, 0.0, 0.0);
    d.group(9, "$EXTMIN");
    d.point(10, e.xmin, e.ymin);
    d.group(9, "$EXTMAX");
    d.point(10, e.xmax, e.ymax);
    d.group(9, "$LTSCALE");
    d.real(40, 1.0);
    // R12 has no variable for the drawing's unit: it is millimetres of
    // paper at the plot's scale, which the plot's title text states.
    d.group(0, "ENDSEC");
}

void write_tables(DxfText& d, const std::set<int>& pens) {
    d.group(0, "SECTION");
    d.group(2, "TABLES");

    d.group(0, "TABLE");
    d.group(2, "LTYPE");
    d.integer(70, static_cast<int>(line_types().size()));
    for (const auto& t : line_types()) {
        double total = 0;
        for (double p : t.pattern) total += p < 0 ? -p : p;
        d.group(0, "LTYPE");
        d.group(2, t.name);
        d.integer(70, 0);
        d.group(3, t.description);
        d.integer(72, 65);
        d.integer(73, static_cast<int>(t.pattern.size()));
        d.real(40, total);
        for (double p : t.pattern) d.real(49, p);
    }
    d.group(0, "ENDTAB");

    d.group(0, "TABLE");
    d.group(2, "LAYER");
    d.integer(70, static_cast<int>(pens.size()) + 1);
    d.group(0, "LAYER");
    d.group(2, "0");
    d.integer(70, 0);
    d.integer(62, 7);
    d.group(6, "CONTINUOUS");
    for (int pen : pens) {
        d.group(0, "LAYER");
        d.group(2, layer_name(pen));
        d.integer(70, 0);
        d.integer(62, pen);  // a pen's colour number is the pen number
        d.group(6, "CONTINUOUS");
    }
    d.group(0, "ENDTAB");

    d.group(0, "TABLE");
    d.group(2, "STYLE");
    d.integer(70, 1);
    d.group(0, "STYLE");
    d.group(2, "STANDARD");
    d.integer(70, 0);
    d.real(40, 0.0);
    d.real(41, 1.0);
    d.real(50, 0.0);
    d.integer(71, 0);
    d.real(42, 2.5);
    d.group(3, "txt");
    d.group(4, "bigfont.shx");  // the Japanese big font of CAD programs
    d.group(0, "ENDTAB");

    d.group(0, "ENDSEC");
}

void write_line(DxfText& d, const PlotLine& l, const Placed& at) {
    d.group(0, "LINE");
    d.group(8, layer_name(l.pen));
    d.group(6, line_type_name(l.style));
    d.point(10, at.x(l.x1), at.y(l.y1));
    d.point(11, at.x(l.x2), at.y(l.y2));
}

void write_text(DxfText& d, const PlotText& t, const Placed& at) {
    d.group(0, "TEXT");
    d.group(8, layer_name(t.pen));
    d.point(10, at.x(t.x), at.y(t.y));
    d.real(40, t.height / PLOT_UNITS_PER_MM);
    d.group(1, t.text);
    d.real(41, t.width / t.height);
    d.real(50, t.angle);
    d.group(7, "STANDARD");
}

}  // namespace

std::string write_dxf(const Plot& plot, double x_offset, double y_offset) {
    const Placed at{x_offset, y_offset};
    std::set<int> pens;
    for (const auto& item : plot.items) pens.insert(pen_of(item));

    DxfText d;
    write_header(d, extent_of(plot, at));
    write_tables(d, pens);
    d.group(0, "SECTION");
    d.group(2, "ENTITIES");
    for (const auto& item : plot.items) {
        if (const auto* l = std::get_if<PlotLine>(&item)) {
            write_line(d, *l, at);
        } else if (const auto* t = std::get_if<PlotText>(&item)) {
            write_text(d, *t, at);
        }
    }
    d.group(0, "ENDSEC");
    d.group(0, "EOF");
    return d.out;
}

}  // namespace dxfconv
