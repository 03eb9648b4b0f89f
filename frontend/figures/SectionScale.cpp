#include <cmath>

#include "Section_view.h"

namespace figures {

void SectionScale(Section_view& v) {
    const int w = v.Pic_width - v.Pic_left, h = v.Pic_height - v.Pic_top;
    const double sx = w / (v.View_xmax - v.View_xmin);
    const double sy = h / (v.View_ymax - v.View_ymin);
    const double s = sx < sy ? sx : sy;
    // A window without size or a picture without pixels cannot be fitted;
    // the view then stays unfitted (zoom and pan do nothing).
    if (!std::isfinite(s) || s <= 0) {
        v.View_scale = 0;
        return;
    }
    v.View_scale = s;
    const double cx = (v.View_xmin + v.View_xmax) / 2, cy = (v.View_ymin + v.View_ymax) / 2;
    v.View_xmin = cx - w / s / 2, v.View_xmax = cx + w / s / 2;
    v.View_ymin = cy - h / s / 2, v.View_ymax = cy + h / s / 2;
}

void ScreenToWorld(const Section_view& v, double px, double py, double& x, double& y) {
    x = (px - v.Pic_left) / v.View_scale + v.View_xmin;
    y = v.View_ymax - (py - v.Pic_top) / v.View_scale;
}

void WorldToScreen(const Section_view& v, double x, double y, double& px, double& py) {
    px = std::floor((x - v.View_xmin) * v.View_scale);
    py = std::floor((v.View_ymax - y) * v.View_scale);
}

}  // namespace figures
