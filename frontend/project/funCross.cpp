#include "CalTool.h"

namespace CalTool {

double funCross(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd) {
    return (xb - xa) * (yd - yc) - (yb - ya) * (xd - xc);
}

}  // namespace CalTool
