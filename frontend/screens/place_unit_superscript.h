// The small digit of a unit such as "(kN/m )": a label of its own set over
// the blank the caption leaves after the "m", as the screens were drawn.
#pragma once

#include <QString>

class QWidget;

namespace screens {

// Takes `digit` out of its parent's layout and keeps it raised over the
// caption of `caption` (a label beside it, or the frame it stands in) just
// after `before`, the caption's text up to the blank, whenever the caption
// moves or changes size.
void place_unit_superscript(QWidget* digit, QWidget* caption, const QString& before);

}  // namespace screens
