/*
 * Yields a depth, negative when the mound tops the case's level.
 */
#include "hat_pages.h"

double hat_depth_d(const Report& rp, int c) { return rp.ha[c].lv - rp.gaibu.mound; }
