/*
 * Labels state 0 as before corrosion and any other value as after.
 */
#include "kokn.h"

const char* kokn_state_name(int s) { return s == 0 ? "腐食前" : "腐食後"; }
