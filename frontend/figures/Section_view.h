// The schematic cross-section's model and its drawing window: the points
// and segments built from the record, the extents of the model with a
// margin, the fit to the picture, the two conversions between picture
// pixels and metres, zooming into or out of a rectangle and panning by ten
// pixels. No Qt: the repaint is a callback.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

struct Project_input;

namespace figures {

// Capacity of the model's point and segment arrays.
inline constexpr int Sec_capacity = 129;

// The points and segments of the cross-section, in metres. `Sec_np` and
// `Sec_n` are the same two counts that the main window's New command knows
// as `Dan_pnt_n` and `Dan_elm_n` and sets to 0: one pair, not two.
struct Section_model {
    int16_t Sec_np = 0;  // points in use
    int16_t Sec_n = 0;   // segments in use
    std::array<double, Sec_capacity> Sec_x{}, Sec_y{};
    std::array<int16_t, Sec_capacity> Sec_p1{}, Sec_p2{};    // end points of a segment
    std::array<int16_t, Sec_capacity> Sec_style{}, Sec_kind{};
    // Per pile row the tip point on the axis; -1 for a row not in the model.
    std::array<int16_t, 3> Sec_tip{-1, -1, -1};
};

// Segment kinds.
inline constexpr int16_t Kind_body = 0;        // superstructure, curtain wall, embedded pile part
inline constexpr int16_t Kind_to_tip = 1;      // pile down to its tip
inline constexpr int16_t Kind_below_bed = 2;   // pile down to 1 m below the seabed: extents only
inline constexpr int16_t Kind_label_only = 3;  // joint mark, labelled, left out of the extents

// Rebuilds the model from the record: the superstructure outline, then per
// pile row its axis, embedded part, body (with the curtain wall in front
// of a curtain-type front pile), the extension below the seabed and the
// joint mark. A row whose geometry is undefined (no length, a horizontal or
// overturned axis, coinciding construction points, values that are not
// finite) is left out whole; nothing of an earlier build remains.
void BuildSectionOutline(Section_model& m, const Project_input& d);

struct Section_view {
    double View_xmin = 0, View_xmax = 0, View_ymin = 0, View_ymax = 0;
    double View_scale = 0;  // pixels per metre; 0 until fitted once
    int16_t Pic_left = 0, Pic_width = 0, Pic_top = 0, Pic_height = 0;
    // Refresh of the schematic picture (paints it at once).
    std::function<void()> repaint = [] {};
};

// The schematic's module state: the model and its window.
struct Section_state {
    Section_model model;
    Section_view view;
};

void SectionExtents(Section_view& v, const Section_model& m);
void SectionScale(Section_view& v);
void ScreenToWorld(const Section_view& v, double px, double py, double& x, double& y);
// Rounded down; kept in double so that far-off points cannot overflow.
void WorldToScreen(const Section_view& v, double x, double y, double& px, double& py);
void ZoomSectionIn(Section_view& v, double xa, double ya, double xb, double yb);
void ZoomSectionOut(Section_view& v, double xa, double ya, double xb, double yb);
// 0 the drawing up, 1 down, 2 left, any other value right.
void PanSection(Section_view& v, int16_t direction);

}  // namespace figures
