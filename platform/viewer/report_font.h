// The report's fonts and the one conversion of the model's CP932 texts to
// Qt strings.
#pragma once

#include <QFont>
#include <QString>
#include <string>

#include "vw_model.h"

namespace tqr::viewer {

// Maps the report's font names to the Japanese fonts installed from Debian;
// call once after the application object exists.
void install_report_fonts();

// The font of every report text, 100 pixels to the em. The Gothic faces
// come in one weight: headings stand out by their numbers and places.
QFont report_font();

// CP932 bytes of the model as a Qt string (an invalid byte shows as \xNN).
QString to_qstring(const std::string& cp932);

}  // namespace tqr::viewer
