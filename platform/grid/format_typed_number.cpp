#include <QLocale>

#include <cmath>
#include <string>

#include "Grid_model.h"
#include "FormatNumber.h"

namespace tqr::grid {

// The grid shows numbers as the text boxes of the screens do, through the
// one pattern formatter of the program.
QString format_typed_number(const QString& typed, const QString& pattern) {
    if (!is_typed_number(typed)) return typed;
    const double value = QLocale::c().toDouble(typed.trimmed());
    try {
        return QString::fromLatin1(tqr::text::FormatNumber(value, pattern.toLatin1().toStdString()));
    } catch (const tqr::text::Format_error&) {
        return typed;
    }
}

}  // namespace tqr::grid
