// Line kinds of the plot file: coordinates and sizes go out in hundredths
// of a mm, rounded to whole numbers.
#include <cstdio>

#include "report.h"

void plt_ps(FILE* fp) { std::fputs("PS2,2,5\n", fp); }

void plt_dl(FILE* fp, double x1, double y1, double x2, double y2, double style1, double style2, int pen) {
    rep_printf(fp, "DL%1.0f,%1.0f,%1.0f,%1.0f,%1.0f,%1.0f,%d,%d\n", x1 * 100.0, y1 * 100.0, x2 * 100.0,
                 y2 * 100.0, style1, style2, pen, 1);
}

void plt_vj(FILE* fp, double x, double y, double cs, const char* text) {
    rep_printf(fp, "VJ%1.0f,%1.0f,%1.0f,%1.0f,%1.0f,%d,%s\n", x * 100.0, y * 100.0, cs * 100.0, cs * 100.0, 0.0, 1,
                 text);
}

void plt_pl(FILE* fp) { std::fputs("PL0,0,999\n", fp); }

double plt_x(const DanModel& dm, double x, double xo) { return (x - dm.dan_xmin) * 1000.0 / dm.dan_scale + xo; }

double plt_y(const DanModel& dm, double y, double yo) { return (y - dm.dan_ymin) * 1000.0 / dm.dan_scale + yo; }
