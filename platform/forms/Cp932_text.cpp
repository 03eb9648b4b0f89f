#include "Cp932_text.h"

#include <QList>

#include "tqr_text.h"

namespace tqr::forms {

QString to_qstring(std::string_view cp932) {
    return QString::fromStdString(tqr::text::cp932_to_utf8_lossy(cp932));
}

std::optional<std::string> to_cp932(const QString& text, QString* refused) {
    std::string out;
    // Character by character (a surrogate pair is one character), so the
    // refusal names the very character that has no CP932 form.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, len);
        try {
            out += tqr::text::utf8_to_cp932(ch.toStdString());
        } catch (const tqr::text::EncodingError&) {
            if (refused) *refused = ch;
            return std::nullopt;
        }
        i += len;
    }
    return out;
}

QString refusal_text(const QString& character) {
    const char32_t code = character.toUcs4().value(0);
    const QString hex = QStringLiteral("%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("文字「%1」(U+%2) はこのシステムで使えない文字です。").arg(character, hex);
}

}  // namespace tqr::forms
