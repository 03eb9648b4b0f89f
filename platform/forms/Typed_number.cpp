#include "Typed_number.h"

#include <QLocale>

#include <cmath>

namespace tqr::forms {

// Scanned by hand: every number box filled at start-up asks this, and a
// pattern would be compiled for the first of them.
bool is_typed_number(const QString& typed) {
    const QString s = typed.trimmed();
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
    auto digits = [&] {
        const qsizetype from = i;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') ++i;
        return i - from;
    };
    qsizetype mantissa = digits();
    if (i < s.size() && s[i] == u'.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0 || i != s.size()) return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(s, &ok);
    return ok && std::isfinite(v);
}

}  // namespace tqr::forms
