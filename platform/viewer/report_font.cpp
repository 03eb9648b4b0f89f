#include "report_font.h"

#include <QStringList>

#include "tqr_text.h"

namespace tqr::viewer {

namespace {

// The report was laid out for the Gothic face of the Japanese Windows
// system; the monospaced Noto face keeps its half-width grid, the others
// stand in where it is missing.
const QString kReportFamily = QStringLiteral("ＭＳ ゴシック");

}  // namespace

void install_report_fonts() {
    const QStringList stand_ins{QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
                                QStringLiteral("Noto Sans CJK JP")};
    QFont::insertSubstitutions(kReportFamily, stand_ins);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"), stand_ins);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), stand_ins);
}

QFont report_font() {
    QFont f(kReportFamily);
    f.setPixelSize(100);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

QString to_qstring(const std::string& cp932) {
    return QString::fromStdString(text::cp932_to_utf8_lossy(cp932));
}

}  // namespace tqr::viewer
