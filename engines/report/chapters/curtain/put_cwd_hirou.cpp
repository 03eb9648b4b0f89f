#include "cwd_ls.h"

// Not written yet: the fatigue checks add nothing to the document.
void put_cwd_hirou(const Report&, FILE*, const CwdSide&) {}
