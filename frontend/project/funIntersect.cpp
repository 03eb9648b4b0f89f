#include "CalTool.h"
#include "Plane_geometry.h"

namespace CalTool {

// The drawings cut their lines by the rule the report's figures take.
int16_t funIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                     double& xo, double& yo) {
    return static_cast<int16_t>(plane::segment_cross(x1, y1, x2, y2, x3, y3, x4, y4, xo, yo));
}

}  // namespace CalTool
