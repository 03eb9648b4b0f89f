#include "cwall_steps.h"

// Not yet built: tqrcal does not analyse piles yet, so this step has nothing
// to do.
void cwall_kkn(cwall_state& /*st*/) {}
