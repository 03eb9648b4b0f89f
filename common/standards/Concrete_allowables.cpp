/*
 * Picks the strength interval by ascending tests and interpolates both stresses in it.
 */
#include "Design_standards.h"

namespace standards {

Concrete_allowables concrete_allowables(double fck) {
    if (fck < 24.0) return {7.0 + 2.0 * (fck - 18.0) / 6.0, 0.4 + 0.05 * (fck - 18.0) / 6.0};
    // Strength 27 gives 10.0 and 0.475; 24 itself falls here, where both lines meet at 9.0 and
    // 0.45.
    if (fck < 30.0) return {9.0 + 2.0 * (fck - 24.0) / 6.0, 0.45 + 0.05 * (fck - 24.0) / 6.0};
    if (fck < 40.0) return {11.0 + 3.0 * (fck - 30.0) / 10.0, 0.5 + 0.05 * (fck - 30.0) / 10.0};
    return {14.0, 0.55};
}

}  // namespace standards
