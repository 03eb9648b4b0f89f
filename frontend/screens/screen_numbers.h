// Numbers in the screens' boxes, lists and grid cells: read as the screens
// store them and shown as they load them, so that store and compare always
// use one conversion.
#pragma once

#include <QString>

#include <string_view>

namespace screens {

// Val of the text as the system's bytes: the number at its start (blanks
// skipped, "." as the point), 0 when it starts with none. A control only ever
// takes text with a CP932 form; one without (never typed) reads as 0.
double val_of(const QString& text);

// Format(value, pattern) as a control shows it; a value that is not finite
// shows as an empty text.
QString shown(double value, std::string_view pattern);

}  // namespace screens
