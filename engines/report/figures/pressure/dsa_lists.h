#pragma once

#include <cstdio>

#include "hat_layout.h"

// The side's two pressure lists through the segment drawing with the rules
// of the structure.
void draw_dsa_lists(const Report& rp, FILE* fp, int B, int k, int side, const HatSegRules& rules);
