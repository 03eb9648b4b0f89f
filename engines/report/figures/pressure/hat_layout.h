// Constants and helpers used only inside the pressure figures.
#pragma once

#include <cstdio>

#include "report.h"

// Character size of the value and level labels and of the load numbers.
constexpr int HAT_CS1 = 60;
constexpr int HAT_CS2 = 50;
// The width the nine bands share, and the height the section may take.
constexpr int HAT_BANDS_W = 5700;
constexpr int HAT_AREA_H = 3400;
// Sheet x of the elevation dan_ymin.
constexpr int HAT_X_BASE = 3900;
// Pressures and heights below this are taken as none.
constexpr double HAT_EPS = 0.0001;
// Labels closer than this along the sheet are moved apart.
constexpr int HAT_LABEL_GAP = 96;

// Direction of the side: +1 for side 0, -1 for side 1.
inline int hat_dir(int side) { return side == 0 ? 1 : -1; }

// Standing-wave construction lines of wave case c after its segments.
void draw_hat_stand(const Report& rp, FILE* fp, int c, int B, bool first_rule, bool second_rule);
