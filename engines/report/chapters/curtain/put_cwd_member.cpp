#include "cwd_ls.h"

// Not written yet: the member checks add nothing to the document.
void put_cwd_member(const Report&, FILE*, const CwdSide&) {}
