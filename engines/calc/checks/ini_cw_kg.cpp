/*
 * Resets the whole record to its initial state, so no earlier result remains.
 */
#include "cw_genkai.h"

void ini_cw_kg(cw_kg& rec) { rec = cw_kg{}; }
