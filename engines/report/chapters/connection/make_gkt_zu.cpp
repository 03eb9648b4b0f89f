// The standard pile-head drawing GKT_ZU.PZK: the pile head embedded in the
// footing with the design sections of the push-in check (d/2 above the pile
// top) and of the pull-out check (d'/2 above the footing bottom), both
// bounded by 45° lines from the pile, and the dimension marks. The drawing
// depends on no input: every run writes the same file.
#include <cstdio>

#include "gkt.h"

namespace {

// One command of the drawing, in the order it is written. The coordinates
// are absolute sheet units (the drawing's origin (400, 250) included).
struct ZuCmd {
    char kind;      // 'L' line, 'Y' arrow, 'K' text, 'P' three-point arc
    int v[6];       // L: x1 y1 x2 y2 t p; Y: x1 y1 x2 y2; K: x y; P: x1 y1 x2 y2 x3 y3
    const char* text;  // the text line of a K command
};

constexpr ZuCmd line(int x1, int y1, int x2, int y2, int t = 0, int p = 2) {
    return {'L', {x1, y1, x2, y2, t, p}, nullptr};
}
constexpr ZuCmd arrow(int x1, int y1, int x2, int y2) { return {'Y', {x1, y1, x2, y2, 0, 0}, nullptr}; }
constexpr ZuCmd text(int x, int y, const char* s) { return {'K', {x, y, 0, 0, 0, 0}, s}; }
constexpr ZuCmd arc(int x1, int y1, int x2, int y2, int x3, int y3) {
    return {'P', {x1, y1, x2, y2, x3, y3}, nullptr};
}

constexpr int BREAK = 3;   // line type of the break lines
constexpr int DASHED = 1;  // line type of the 45° lines
constexpr int HEAVY = 4;   // pen of the design sections

const ZuCmd GKT_ZU[] = {
    // Outline of footing and pile: top of the design region, footing bottom
    // cut by the pile walls.
    line(900, 750, 2900, 750),
    line(900, 1750, 1400, 1750), line(1430, 1750, 2370, 1750), line(2400, 1750, 2900, 1750),
    // Left pile wall (thickness 30) and its two attachments on the outer face.
    line(1400, 1850, 1400, 1050), line(1400, 1050, 1430, 1050), line(1430, 1050, 1430, 1850),
    line(1400, 1150, 1370, 1150), line(1370, 1150, 1370, 1250), line(1370, 1250, 1400, 1250),
    line(1400, 1350, 1370, 1350), line(1370, 1350, 1370, 1450), line(1370, 1450, 1400, 1450),
    // Right wall attachments and the right pile wall.
    line(2400, 1150, 2430, 1150), line(2430, 1150, 2430, 1250), line(2430, 1250, 2400, 1250),
    line(2400, 1350, 2430, 1350), line(2430, 1350, 2430, 1450), line(2430, 1450, 2400, 1450),
    line(2400, 1850, 2400, 1050), line(2400, 1050, 2370, 1050), line(2370, 1050, 2370, 1850),
    // Break lines.
    line(900, 700, 900, 1800, BREAK), line(2900, 700, 2900, 1800, BREAK), line(1350, 1850, 2450, 1850, BREAK),

    // Punching cones: 45° lines from the pile top edge to the top with their
    // horizontal legs, the push-in design section; then the same from the
    // pile to the footing bottom and the pull-out design section.
    line(1100, 750, 1400, 1050, DASHED), line(1400, 1050, 1100, 1050, DASHED),
    line(2700, 750, 2400, 1050, DASHED), line(2400, 1050, 2700, 1050, DASHED),
    line(1250, 900, 2550, 900, 0, HEAVY),
    line(1400, 1450, 1100, 1750, DASHED), line(1400, 1450, 1100, 1450, DASHED),
    line(2400, 1450, 2700, 1750, DASHED), line(2400, 1450, 2700, 1450, DASHED),
    line(1250, 1600, 2550, 1600, 0, HEAVY),

    // Width of the upper design section and its parts. The parts' texts
    // stand a little above their arrows, whose heads would run into them,
    // and inside the extension lines; so does the right d'/2 below, and the
    // left angle texts keep clear of their arcs.
    line(1250, 300, 1250, 850), line(2550, 300, 2550, 850), arrow(1250, 350, 2550, 350),
    text(1750, 350, "設計断面"),
    line(1400, 1000, 1400, 500), line(2400, 1000, 2400, 500),
    arrow(1250, 550, 1400, 550), arrow(1400, 550, 2400, 550), arrow(2400, 550, 2550, 550),
    text(1265, 535, "d/2"), text(1900, 535, "D"), text(2415, 535, "d/2"),
    // Width of the lower design section and its parts.
    line(1250, 1650, 1250, 2200), line(2550, 1650, 2550, 2200), arrow(1250, 2150, 2550, 2150),
    text(1750, 2250, "設計断面"),
    line(1400, 1900, 1400, 2000), line(2400, 1900, 2400, 2000),
    arrow(1250, 1950, 1400, 1950), arrow(1400, 1950, 2400, 1950), arrow(2400, 1950, 2550, 1950),
    text(1275, 2100, "d'/2"), text(1900, 2100, "D"), text(2365, 2100, "d'/2"),
    // d and l at the right.
    line(2950, 750, 3350, 750), line(2750, 1050, 3350, 1050), line(2950, 1750, 3350, 1750),
    arrow(3300, 750, 3300, 1050), arrow(3300, 1050, 3300, 1750),
    text(3325, 950, "d"), text(3325, 1450, "l"),
    // d/2 at the right.
    line(2600, 900, 3150, 900), arrow(3100, 750, 3100, 900), text(3125, 875, "d/2"),
    // d' at the left.
    line(450, 1450, 1050, 1450), line(450, 1750, 850, 1750), arrow(500, 1450, 500, 1750), text(400, 1650, "d'"),
    // d'/2 at the left.
    line(750, 1600, 1200, 1600), arrow(800, 1600, 800, 1750), text(600, 1725, "d'/2"),

    // Angle marks: each an arc and its text.
    arc(1300, 950, 1400, 1050, 1250, 1050), text(1080, 1050, "45°"),
    arc(1250, 1450, 1400, 1450, 1300, 1550), text(1080, 1550, "45°"),
    arc(2550, 1050, 2400, 1050, 2500, 950), text(2600, 1050, "45°"),
    arc(2500, 1550, 2400, 1450, 2550, 1450), text(2600, 1550, "45°"),
};

// The drawing's own command forms: fixed head size, character size and
// pens, written with single blanks where the shared helpers pad.
void put_cmd(FILE* fp, const ZuCmd& c) {
    const int* v = c.v;
    switch (c.kind) {
    case 'L':
        rep_printf(fp, "L %4d %4d %4d %4d %d %d\n", v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
    case 'Y':
        rep_printf(fp, "Y %4d %4d %4d %4d 30 20 2\n", v[0], v[1], v[2], v[3]);
        break;
    case 'K':
        rep_printf(fp, "K %4d %4d   80   80     0 2\n%s\n", v[0], v[1], c.text);
        break;
    case 'P':
        rep_printf(fp, "P %4d %4d %4d %4d %4d %4d 2\n", v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
    }
}

}  // namespace

void make_gkt_zu(Report&) {
    const char* name = "GKT_ZU.PZK";
    FILE* fp = pzk_create(name, "GKT_ZU.PZK  杭の定型図面");
    pzk_size(fp, 46, 25);
    for (const ZuCmd& c : GKT_ZU) put_cmd(fp, c);
    rep_close(fp, name);
}
