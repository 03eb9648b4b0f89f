// The soil, angle and joint labels of the section figures held back, so that
// a figure places them once all its lines are drawn (the forms in report.h
// place them as soon as their helper has drawn).
#pragma once

#include <cstdio>

#include "fig_labels.h"
#include "report.h"

void draw_soil(const Report& rp, FILE* fp, FigLabels& labels, int x, int mode);
void draw_slope(const Report& rp, FILE* fp, FigLabels& labels, int x0);
void draw_joint(const Report& rp, FigLabels& labels, int x0);
