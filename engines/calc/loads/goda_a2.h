// Goda's alpha2 = min((hb - d) / (3 hb) (Hmax / d)^2, 2 d / Hmax) is never
// negative: the water where the breaking depth is taken (hb) is at least as
// deep as the water over the mound (d). A wave whose depth at hb is the
// smaller stands on a ground level at hb above the mound crest; the input
// checks refuse it, and the engine stops on it for an input that did not
// pass them, rather than build a pressure from a negative coefficient.
#pragma once

// Stops the run when hb < d; `wave` names the wave (its tide and kind).
void goda_a2_check(const char* wave, double hb, double d);
