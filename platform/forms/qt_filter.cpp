#include <QStringList>

#include "Dialog_sink.h"

namespace tqr::forms {
namespace {

// "*.pxn" -> "*.[pP][xX][nN]": Qt's dialog matches patterns as spelt, the
// file names of this system match without regard to case.
QString caseless(const QString& pattern) {
    QString out;
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

}  // namespace

QString caption_of(const Message& message, const QString& app_title) {
    return message.caption.isEmpty() ? app_title : message.caption;
}

QString qt_filter(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (auto& p : patterns) p = caseless(p.trimmed());
        // Qt reads the patterns from the last parentheses; the dialog hides
        // them and shows the description as given.
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace tqr::forms
