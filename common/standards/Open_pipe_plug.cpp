#include <algorithm>

#include "Design_standards.h"

namespace standards {
namespace {

// Below this a typed alpha counts as equal to the supported one (rounding
// of the embedment's sum of layers).
constexpr double ALPHA_EPS = 1e-9;

}  // namespace

double open_pipe_plug_alpha(double embed, double d) {
    if (!(d > 0.0)) return 0.0;
    return std::clamp(embed / (PLUG_FULL_EMBED_D * d), 0.0, 1.0);
}

double open_pipe_alpha_used(double typed, double embed, double d) {
    return std::min(typed, open_pipe_plug_alpha(embed, d));
}

bool open_pipe_alpha_above_supported(double typed, double embed, double d) {
    return typed > open_pipe_plug_alpha(embed, d) + ALPHA_EPS;
}

}  // namespace standards
