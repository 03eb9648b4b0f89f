#include "cwall_steps.h"

// Stand-in until the writer of the result files is merged (the build uses
// it only while engines/calc has no p_cwall.cpp).
void p_cwall(std::FILE* /*fp*/, cwall_state& /*st*/) {}
