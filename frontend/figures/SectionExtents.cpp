/*
 * Finds the box round the points that the model's segments use, adds a margin and leaves it in the
 * view's window, in metres. The scale is not touched, so SectionScale has to follow before pixels
 * and metres convert correctly.
 */
#include "Section_view.h"

namespace figures {

namespace {

constexpr double Start_low = 999.9;
constexpr double Start_high = -999.9;

// One margin: 1 m below a size of 10 m, a tenth of the size from there.
void widen(double& lo, double& hi) {
    const double d = hi - lo;
    if (d < 10) hi += 1, lo -= 1;
    else hi += 0.1 * d, lo -= 0.1 * d;
}

}  // namespace

void SectionExtents(Section_view& v, const Section_model& m) {
    v.View_xmin = v.View_ymin = Start_low;
    v.View_xmax = v.View_ymax = Start_high;
    const int n = m.Sec_n < 0 ? 0 : (m.Sec_n > Sec_capacity ? Sec_capacity : m.Sec_n);
    for (int i = 0; i < n; ++i) {
        if (m.Sec_kind[i] == Kind_label_only) continue;
        // Points are reached through segments, so one that no segment uses cannot stretch the
        // window.
        for (int16_t p : {m.Sec_p1[i], m.Sec_p2[i]}) {
            if (p < 0 || p >= Sec_capacity) continue;
            const double x = m.Sec_x[p], y = m.Sec_y[p];
            if (x < v.View_xmin) v.View_xmin = x;
            if (x > v.View_xmax) v.View_xmax = x;
            if (y < v.View_ymin) v.View_ymin = y;
            if (y > v.View_ymax) v.View_ymax = y;
        }
    }
    // With nothing measured, each axis becomes 0 to 10, which widen turns into -1 to 11.
    if (v.View_xmin == Start_low) v.View_xmin = 0;
    if (v.View_xmax == Start_high) v.View_xmax = 10;
    if (v.View_ymin == Start_low) v.View_ymin = 0;
    if (v.View_ymax == Start_high) v.View_ymax = 10;
    widen(v.View_xmin, v.View_xmax);
    widen(v.View_ymin, v.View_ymax);
}

}  // namespace figures
