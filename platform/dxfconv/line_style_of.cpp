#include "dxfconv.h"

namespace dxfconv {

bool line_style_of(double a, double b, LineStyle* style) {
    // The pairs the plot writer uses: visible edges, hidden edges, pile
    // axes and soil layer boundaries.
    struct Pair {
        double a, b;
        LineStyle style;
    };
    static constexpr Pair pairs[] = {
        {0, 0, LineStyle::Continuous},
        {200, 100, LineStyle::Hidden},
        {300, 100, LineStyle::Centre},
        {1, 1, LineStyle::Soil},
    };
    for (const auto& p : pairs) {
        if (a == p.a && b == p.b) {
            *style = p.style;
            return true;
        }
    }
    return false;
}

}  // namespace dxfconv
