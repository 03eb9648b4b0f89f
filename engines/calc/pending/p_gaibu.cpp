#include "cwall_steps.h"

// Stand-in until the writer of the result files is merged (the build uses
// it only while engines/calc has no p_gaibu.cpp).
void p_gaibu(std::FILE* /*fp*/, const gaibu& /*g*/) {}
