/*
 * Resets the whole record to its initial state, so no earlier value remains.
 */
#include "cw_dkei.h"

void ini_cw_kisnk(cw_kisnk& rec) { rec = cw_kisnk{}; }
