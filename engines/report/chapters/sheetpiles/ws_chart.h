// The log-log chart of the ground coefficient, shared by the kc chart
// (C-type ground, against N) and the ks chart (S-type ground, against the
// rate of increase of N): the constants that tell the two apart.
#pragma once

#include <string>

#include "report.h"

struct WsChart {
    const char* prefix;      // file name before the case and row digits
    double xmin, xmax;       // abscissa range
    double sx_min, sx_max;   // sheet x of xmin and xmax
    double ymin, ymax;       // ordinate range
    double sy_min, sy_max;   // sheet y of ymin and ymax
    int n_vert;              // vertical grid lines
    int vert_tenths;         // the lines below this one step by 0.1 ...
    int vert_units;          // ... then by 1 below this one, then by 10
    int n_horz;              // horizontal grid lines
    int n_rel;               // relation lines
    double rel[3][4];        // their end points (x1, y1, x2, y2)
    int point_cs_sw;         // cs_sw of a coefficient read from this chart
    double KknKui::*abscissa;  // what the chart plots the coefficient against
    const char* point_fmt;   // text of the design point
    const char* x_title;     // the abscissa's title: what it plots
    const char* y_title;
};

extern const WsChart WS_KC_CHART;
extern const WsChart WS_KS_CHART;

// Writes the chart of record kkn_kui[kcase][row]; the file name written.
std::string make_ws_chart(const Report& rp, const WsChart& ch, int kcase, int row);
