// The schematic cross-section on pic_gm12(0): the model's segments clipped
// to the drawing window, then the soil boundaries, the tide lines, the
// level marks and the pile-tip elevations straight from the record. All
// pixel positions stay in double; the picture box cuts lines to the
// picture, and a label whose anchor lies outside the picture is left out,
// so no zoom can make the paint fail.
#include <QString>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CalTool.h"
#include "Cp932_text.h"
#include "Dan_draw.h"
#include "Project_input.h"
#include "Strtool.h"

namespace figures {

namespace {

using tqr::forms::Picture_box;
using tqr::forms::QBColor;

// Pixels of the soil and tide lines from the picture's sides.
constexpr double Edge = 8;
// Label columns of the soil layers: the texts at these x, the elevations
// 20 pixels to their left (front row from the left side, rear row from
// the right).
constexpr double Front_column = 30;
constexpr double Rear_column_from_right = 80;
constexpr double Elevation_before_text = 20;
// The last layer's text stands this far below its boundary.
constexpr double Last_text_below = 10;
// Width of the elevation labels, characters.
constexpr int Elevation_width = 7;
// Characters of a tide name.
constexpr int Tide_name_length = 8;
// Cohesion below this counts as none.
constexpr double No_cohesion = 0.0001;
// Installation method whose soil texts also show the N value.
constexpr int16_t Embedded_pile = 3;
// Tide study pattern without a line.
constexpr int16_t Not_studied = 3;

// A printed label's box, to keep the labels of one group apart.
struct Label_box {
    double x, y, width;
};

// The left at which a label of the given box stands clear of those already
// printed in its group, at its own height: right of each it would cover.
double right_of(const std::vector<Label_box>& placed, Label_box box, double height) {
    for (size_t pass = 0; pass <= placed.size(); ++pass) {
        bool moved = false;
        for (const Label_box& o : placed) {
            const bool across = box.x < o.x + o.width && o.x < box.x + box.width;
            if (!across || box.y >= o.y + height || o.y >= box.y + height) continue;
            box.x = o.x + o.width + height / 2;
            moved = true;
        }
        if (!moved) break;
    }
    return box.x;
}

// The top at which a label of the given box stands clear of those already
// printed in its group: where it would cover one, it moves the least way
// up or down that clears them all (down when both are as far).
double clear_top(const std::vector<Label_box>& placed, Label_box box, double height) {
    auto clear = [&](double y) {
        for (const Label_box& o : placed) {
            const bool across = box.x < o.x + o.width && o.x < box.x + box.width;
            if (across && y < o.y + height && o.y < y + height) return false;
        }
        return true;
    };
    if (clear(box.y)) return box.y;
    double best = box.y;
    double shift = -1;
    for (const Label_box& o : placed) {
        for (double y : {o.y + height, o.y - height}) {
            const double d = std::abs(y - box.y);
            if (!clear(y) || (shift >= 0 && (d > shift || (d == shift && y < best)))) continue;
            best = y, shift = d;
        }
    }
    return best;
}

// A pile edge as drawn, in pixels.
struct Pile_line {
    double x1, y1, x2, y2;
};

// Whether a drawn pile edge runs through a label's box of the given height.
bool crosses(const std::vector<Pile_line>& edges, const Label_box& box, double height) {
    for (const Pile_line& e : edges) {
        const double top = std::max(box.y, std::min(e.y1, e.y2));
        const double bottom = std::min(box.y + height, std::max(e.y1, e.y2));
        if (top > bottom) continue;
        auto x_at = [&](double y) {
            return e.y1 == e.y2 ? e.x1 : e.x1 + (e.x2 - e.x1) * (y - e.y1) / (e.y2 - e.y1);
        };
        const double left = std::min(x_at(top), x_at(bottom)), right = std::max(x_at(top), x_at(bottom));
        if (e.y1 == e.y2 ? (std::max(e.x1, e.x2) > box.x && std::min(e.x1, e.x2) < box.x + box.width)
                         : (right > box.x && left < box.x + box.width))
            return true;
    }
    return false;
}

struct Painter {
    Picture_box& pic;
    const Section_model& m;
    const Section_view& v;
    const Project_input& d;
    double F;  // the figure font's height in pixels
    double W;  // the picture's width in pixels
    // The elevations printed at the left and right edges (soil boundaries,
    // then the level marks), kept apart from each other.
    std::vector<Label_box> edge_labels;
    // The piles' lines down to their tips: a joint or tip label that one of
    // them would run through (the other pile standing close beside) stands
    // on the other side of its own pile, as far from it, when that side is
    // clear.
    std::vector<Pile_line> pile_edges;

    // The left of a label set right of its own pile (own_left..own_right in
    // pixels), or of its mirror image left of the pile.
    double side_clear(const Label_box& box, double own_left, double own_right) const {
        if (!crosses(pile_edges, box, F)) return box.x;
        Label_box other = box;
        other.x = own_left - (box.x - own_right) - box.width;
        return other.x < 0 || crosses(pile_edges, other, F) ? box.x : other.x;
    }

    double px(double x) const { return std::floor((x - v.View_xmin) * v.View_scale); }
    double py(double y) const { return std::floor((v.View_ymax - y) * v.View_scale); }

    // A text with its top-left corner at (x, y) in the given colour, left
    // out when that corner lies outside the picture.
    void label(double x, double y, const QColor& c, const std::string& text) {
        pic.setForeColor(c);
        if (text.empty() || !(x >= 0 && x <= pic.ScaleWidth() && y >= 0 && y <= pic.ScaleHeight())) return;
        pic.setCurrentX(x);
        pic.setCurrentY(y);
        pic.Print(text);
    }
};

// A number by a display pattern; empty when it cannot be shown.
std::string formatted(double value, const char* pattern) {
    try {
        return Strtool::FormatNumber(value, pattern);
    } catch (const Strtool::Format_error&) {
        return {};
    }
}

// An elevation with its sign, right-justified in 7 characters; a wider one
// is shown whole, never cut.
std::string elevation(double value) {
    const char* pattern = value >= 0 ? "+0.000" : "0.000";
    try {
        return Strtool::FormatRight(value, pattern, Elevation_width);
    } catch (const Strtool::Format_error&) {
        return formatted(value, pattern);
    }
}

void paint_segments(Painter& p) {
    const Section_model& m = p.m;
    const int n = std::min<int>(m.Sec_n, Sec_capacity);
    auto point = [&](int16_t k, double& x, double& y) {
        if (k < 0 || k >= Sec_capacity) return false;
        x = m.Sec_x[k], y = m.Sec_y[k];
        return true;
    };
    for (int i = 0; i < n; ++i) {
        double x1, y1, x2, y2;
        if (m.Sec_kind[i] != Kind_to_tip || !point(m.Sec_p1[i], x1, y1) || !point(m.Sec_p2[i], x2, y2)) continue;
        if (CalTool::funClip(x1, y1, x2, y2, p.v.View_xmin, p.v.View_ymin, p.v.View_xmax, p.v.View_ymax) != 0)
            continue;
        p.pile_edges.push_back({p.px(x1), p.py(y1), p.px(x2), p.py(y2)});
    }
    std::vector<Label_box> joints;
    for (int i = 0; i < n; ++i) {
        if (m.Sec_kind[i] == Kind_below_bed) continue;
        double x1, y1, x2, y2;
        if (!point(m.Sec_p1[i], x1, y1) || !point(m.Sec_p2[i], x2, y2)) continue;
        if (CalTool::funClip(x1, y1, x2, y2, p.v.View_xmin, p.v.View_ymin, p.v.View_xmax, p.v.View_ymax) != 0)
            continue;
        p.pic.setDrawStyle(m.Sec_style[i]);
        const double ax = p.px(x1), ay = p.py(y1), bx = p.px(x2), by = p.py(y2);
        p.pic.Line(ax, ay, bx, by, QBColor(15));
        if (m.Sec_kind[i] != Kind_label_only) continue;
        // The joint's elevation: the point just before the mark's first end.
        const int16_t joint = static_cast<int16_t>(m.Sec_p1[i] - 1);
        if (joint < 0) continue;
        const std::string text = formatted(m.Sec_y[joint], "0.000");
        // The joints of two piles close together would print over each
        // other: a later one moves the least that keeps them apart.
        Label_box box{bx + p.F / 2, by - p.F / 2, static_cast<double>(text.size()) * p.F / 2};
        box.x = p.side_clear(box, std::min(ax, bx), std::max(ax, bx));
        box.y = clear_top(joints, box, p.F);
        joints.push_back(box);
        p.label(box.x, box.y, QBColor(15), text);
    }
}

std::string soil_text(const Doso_rec& s, int i, int16_t drive_method) {
    const std::string n = formatted(s.Doso_nval[i], "0");
    if (std::abs(s.Doso_c0[i]) < No_cohesion) return "N=" + n;
    std::string t = "C=" + formatted(s.Doso_c0[i], "0.00") + "+" + formatted(s.Doso_k[i], "0.00") + "Z";
    if (s.Doso_nval[i] != 0 && drive_method == Embedded_pile) t += " , N=" + n;
    return t;
}

void paint_soil(Painter& p) {
    const Project_input& d = p.d;
    const int rows = std::clamp<int>(d.Pile_rows, 0, Max_pile_rows);
    // The split midway between the pile heads (the rear position counts
    // from the front pile).
    const double xs = p.px(d.Jbk_x[0] + d.Kui_pos[0] + d.Kui_pos[1] / 2);
    const double column[2] = {Front_column, p.W - Rear_column_from_right};
    for (int r = 0; r < rows; ++r) {
        const Doso_rec& s = d.Doso_data[r];
        const int layers = std::clamp<int>(s.Doso_n, 0, Max_soil_layers);
        for (int i = 0; i < layers; ++i) {
            p.pic.setForeColor(i == 0 ? QBColor(15) : QBColor(12));
            p.pic.setDrawStyle(i == 0 ? tqr::forms::Style_solid : tqr::forms::Style_dot);
            const double y = p.py(s.Doso_elev[i]);
            const double from = rows == 1 || r == 0 ? Edge : xs;
            const double to = rows == 1 || r == 1 ? p.W - Edge : xs;
            p.pic.Line(from, y, to, y);
            const std::string level = elevation(s.Doso_elev[i]);
            const Label_box box{column[r] - Elevation_before_text, y - p.F, level.size() * p.F / 2};
            p.edge_labels.push_back(box);
            p.label(box.x, box.y, QBColor(15), level);
        }
        // A layer thinner than three text lines would print its values
        // over the elevation of the boundary below it: the values stay
        // midway in their layer and move right of the elevations they
        // would cover (moved up or down they would read as the next
        // layer's).
        for (int i = 0; i < layers; ++i) {
            const double y = p.py(s.Doso_elev[i]);
            double yt = y + Last_text_below;
            if (i < layers - 1) yt = std::nearbyint(y / 2 + p.py(s.Doso_elev[i + 1]) / 2);
            const std::string text = soil_text(s, i, d.Drive_method);
            Label_box box{column[r], yt - p.F / 2, text.size() * p.F / 2};
            box.x = right_of(p.edge_labels, box, p.F);
            p.edge_labels.push_back(box);
            p.label(box.x, box.y, QBColor(10), text);
        }
    }
}

// The arbitrary tide's name as printed: padded with blanks and cut to its
// first eight characters.
std::string tide_name(const std::string& cp932) {
    QString name = tqr::forms::to_qstring(cp932);
    name = name.leftJustified(Tide_name_length, QLatin1Char(' '), true);
    return name.toStdString();
}

void paint_tides(Painter& p) {
    const Project_input& d = p.d;
    const std::string names[4] = {"H.H.W.L ", "H.W.L   ", "L.W.L   ", tide_name(d.Tide_name)};
    p.pic.setDrawStyle(tqr::forms::Style_solid);
    const double x0 = std::nearbyint(p.W - p.F * 18 / 2);
    // Tides less than a text line apart would print their labels over each
    // other: a later label moves the least that keeps them apart.
    std::vector<Label_box> placed;
    for (int t = 0; t < 4; ++t) {
        if (d.Tide_case[t] == Not_studied) continue;
        const double y = p.py(d.Tide_level[t]);
        p.pic.Line(x0, y, p.W - Edge, y, QBColor(11));
        const std::string level = elevation(d.Tide_level[t]);
        if (level.empty()) continue;
        Label_box box{x0 + p.F / 2, y - p.F, p.W - x0};
        box.y = clear_top(placed, box, p.F);
        placed.push_back(box);
        p.label(box.x, box.y, QBColor(11), names[t] + level);
    }
}

// The marks of the superstructure top and bottom, the curtain-wall bottom
// and the mound top (the seabed has none).
void paint_levels(Painter& p) {
    const Project_input& d = p.d;
    for (int i = 0; i <= 3; ++i) {
        if (i == 3 && d.Level[3] == d.Level[4]) continue;
        if (i == 2 && d.Struct_type != 0) continue;
        const double y = p.py(d.Level[i]);
        p.pic.Line(Edge, y, p.F * 9 / 2 + Edge, y, QBColor(15));
        // A mark close to a soil boundary would print its elevation over
        // the boundary's: it moves the least that keeps them apart.
        const std::string level = elevation(d.Level[i]);
        Label_box box{p.F / 2 + Edge, y - p.F, level.size() * p.F / 2};
        box.y = clear_top(p.edge_labels, box, p.F);
        p.edge_labels.push_back(box);
        p.label(box.x, box.y, QBColor(15), level);
    }
}

// The tip elevations, in the colour the level marks left. Two piles close
// together would print their tips over each other: the rear pile's label
// then moves the least that keeps them apart. A label is half a font
// height wide a character: the figure font is fixed-pitch and the labels
// are ASCII.
void paint_tips(Painter& p) {
    const int rows = std::clamp<int>(p.d.Pile_rows, 0, Max_pile_rows);
    std::vector<Label_box> placed;
    for (int r = 0; r < rows; ++r) {
        const int16_t k = p.m.Sec_tip[r];
        if (k < 0 || k >= p.m.Sec_np) continue;  // the row is not in the model
        const std::string text = formatted(p.m.Sec_y[k], "0.000");
        const double tip_x = p.px(p.m.Sec_x[k]);
        Label_box box{tip_x + p.F, p.py(p.m.Sec_y[k]) - p.F / 2, static_cast<double>(text.size()) * p.F / 2};
        box.x = p.side_clear(box, tip_x, tip_x);
        box.y = clear_top(placed, box, p.F);
        placed.push_back(box);
        p.label(box.x, box.y, p.pic.ForeColor(), text);
    }
}

}  // namespace

void PaintSection(Picture_box& pic, const Section_model& m, const Section_view& v, const Project_input& d,
                  int16_t font_pix) {
    if (m.Sec_n <= 0) return;
    pic.setDrawWidth(1);
    pic.setDrawMode(tqr::forms::Mode_copy_pen);
    Painter p{pic, m, v, d, static_cast<double>(font_pix), static_cast<double>(v.Pic_width), {}, {}};
    paint_segments(p);
    paint_soil(p);
    paint_tides(p);
    paint_levels(p);
    paint_tips(p);
}

}  // namespace figures
