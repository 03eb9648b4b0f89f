#include <QFontDatabase>

#include "Form_runtime.h"

namespace tqr::forms {
namespace {

constexpr const char* Ui_family = "Noto Sans CJK JP";
// Fixed pitch: a half-width character is exactly half a full-width one,
// which the figures' label widths rely on.
constexpr const char* Fixed_family = "Noto Sans Mono CJK JP";
constexpr const char* Serif_family = "Noto Serif CJK JP";
constexpr double Application_points = 9.0;

}  // namespace

QString substitute_family(const QString& face) {
    if (face == QStringLiteral("ＭＳ Ｐゴシック") || face == QStringLiteral("Impact")) return Ui_family;
    if (face == QStringLiteral("ＭＳ ゴシック")) return Fixed_family;
    if (face == QStringLiteral("ＭＳ 明朝") || face == QStringLiteral("ＭＳ Ｐ明朝")) return Serif_family;
    return face.isEmpty() ? QString(Ui_family) : face;
}

QFont form_font(const QString& face, double points, bool bold, bool italic) {
    QFont f(substitute_family(face));
    f.setPointSizeF(points);
    // Impact has no stand-in of its own: the UI font in bold carries the weight.
    f.setBold(bold || face == QStringLiteral("Impact"));
    f.setItalic(italic);
    if (substitute_family(face) == Fixed_family) {
        f.setFixedPitch(true);
        // Unhinted advances keep a half-width character at exactly half.
        f.setHintingPreference(QFont::PreferNoHinting);
    }
    return f;
}

QFont application_font() { return form_font(Ui_family, Application_points); }

}  // namespace tqr::forms
