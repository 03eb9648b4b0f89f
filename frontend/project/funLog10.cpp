/*
 * Base-10 logarithm by change of base, with 0 instead of minus infinity for zero.
 */
#include <cmath>

#include "Marume.h"

namespace Marume {

double funLog10(const double& x) { return x == 0 ? 0 : std::log(x) / std::log(10.0); }

}  // namespace Marume
