// The schematic cross-section's model arrays and its drawing window: the
// extents of the model with a margin, the fit to the picture, the two
// conversions between picture pixels and metres, zooming into or out of a
// rectangle and panning by ten pixels. No Qt: the repaint is a callback.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace figures {

// Capacity of the model's point and segment arrays.
inline constexpr int Sec_capacity = 129;

// The points and segments of the cross-section, in metres. `Sec_np` and
// `Sec_n` are the counts the pile model calls `Dan_pnt_n` and `Dan_elm_n`.
struct Section_model {
    int16_t Sec_np = 0;  // points in use
    int16_t Sec_n = 0;   // segments in use
    std::array<double, Sec_capacity> Sec_x{}, Sec_y{};
    std::array<int16_t, Sec_capacity> Sec_p1{}, Sec_p2{};    // end points of a segment
    std::array<int16_t, Sec_capacity> Sec_style{}, Sec_kind{};
};

struct Section_view {
    double View_xmin = 0, View_xmax = 0, View_ymin = 0, View_ymax = 0;
    double View_scale = 0;  // pixels per metre; 0 until fitted once
    int16_t Pic_left = 0, Pic_width = 0, Pic_top = 0, Pic_height = 0;
    // Refresh of the schematic picture (paints it at once).
    std::function<void()> repaint = [] {};
};

// Kind of the segments left out of the extents.
inline constexpr int16_t Kind_label_only = 3;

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
