// The note under the checks of a wave case with the uplift on the
// superstructure bottom: which allowables the case is judged by, and why.
#pragma once

#include <cstdio>

enum class UpliftCheck { stress, bearing };

// Prints nothing for a case without uplift or an earthquake case.
void uplift_note(FILE* fp, int jisin, int kbn, UpliftCheck what);
// The words after a case heading's side ("波の山が作用 (揚圧力が作用)"), so
// that a case with the uplift is told from the plain case of its tide where
// its pages begin; "" for a case without uplift or an earthquake case.
struct Report;
const char* uplift_heading(const Report& rp, int kcase);
// The side word of a case document's title: "山+揚圧" for the crest with the
// uplift, as the summary and the run's last line name that case, else `side`.
const char* uplift_title_side(const Report& rp, int kcase, const char* side);
