// The note under the checks of a wave case with the uplift on the
// superstructure bottom: which allowables the case is judged by, and why.
#pragma once

#include <cstdio>

enum class UpliftCheck { stress, bearing };

// Prints nothing for a case without uplift or an earthquake case.
void uplift_note(FILE* fp, int jisin, int kbn, UpliftCheck what);
