// Screen 8, the other external forces: one named pair of forces under wave
// pressure (element 0) and one during earthquake (element 1), ten text boxes
// bound directly to the record, and three figures with the sign conventions.
#pragma once

#include <QPixmap>

#include <vector>

#include "Screen_table.h"

namespace screens {

class Screens;

// The rows of tab_gm(7).
std::vector<tqr::forms::Screen_row> screen8_rows();

// Figure n = 0 .. 2 (Img_gm11): the curtain-wall structure, the structure on
// one pile row, on several pile rows, each with V (down positive) at x and
// H (positive along the arrow) at y; 340 x 370 pixels. Any other n: empty.
QPixmap external_force_figure(int n);
// The size of every such figure.
QSize external_force_figure_size();

// Fills the figures, screen 8's branch (load ends with GPow_range) and the
// hook for the Enabled of the horizontal positions.
void install_screen8(Screens& s);

}  // namespace screens
