#include "cwall_steps.h"

// Stand-in until the writer of the result files is merged (the build uses
// it only while engines/calc has no p_gairyk.cpp).
void p_gairyk(const zhy& /*xy*/, const gairyk& /*gairyk*/) {}
