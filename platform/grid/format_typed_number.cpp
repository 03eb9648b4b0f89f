#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <string>

#include "Grid_model.h"
#include "FormatNumber.h"

namespace tqr::grid {

// The grid shows numbers as the text boxes of the screens do, through the
// one pattern formatter of the program.
QString format_typed_number(const QString& typed, const QString& pattern) {
    // A number whole, as a user types one; "12abc" is text, not 12, and
    // "1e3" no number of a cell.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString t = typed.trimmed();
    if (!number.match(t).hasMatch()) return typed;
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value)) return typed;
    try {
        return QString::fromLatin1(tqr::text::FormatNumber(value, pattern.toLatin1().toStdString()));
    } catch (const tqr::text::Format_error&) {
        return typed;
    }
}

}  // namespace tqr::grid
