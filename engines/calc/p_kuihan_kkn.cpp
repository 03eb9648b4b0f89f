#include "cwall_steps.h"

// Not yet built: tqrcal does not analyse piles yet, so there is nothing to
// write.
void p_kuihan_kkn(std::FILE* /*fp*/, cwall_state& /*st*/) {}
