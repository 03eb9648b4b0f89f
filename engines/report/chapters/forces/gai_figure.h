// The other-external-force figures "ZM_GAI0.PZK" and "ZM_GAI1.PZK": the
// cut section of the pressure figures' layout, its levels, and the forces
// as arrows with their values and dimension lines.
#pragma once

#include <cstdio>

#include "report.h"

// Caption and placing line into the open document, then the figure of
// situation k (0 wave pressure, 1 earthquake).
void make_zm_gai(Report& rp, FILE* doc, int k);
void draw_gai_title(const Report& rp, FILE* fp, int k);
// Force scale: vertical forces fill the room above the superstructure's
// first outline point, horizontal ones the pressure band.
void set_gai_scale(Report& rp, int yref);
void draw_gai_force(const Report& rp, FILE* fp, int k, int yref);
