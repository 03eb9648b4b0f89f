/*
 * Loads Qt's Japanese texts from the library's own translations folder; a failed load returns
 * false before anything is installed.
 */
#include "Qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tqr::forms {

QString qt_translations_folder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool install_qt_japanese(QTranslator& translator) {
    if (!translator.load(QString::fromLatin1(Qt_japanese), qt_translations_folder())) return false;
    return QCoreApplication::installTranslator(&translator);
}

}  // namespace tqr::forms
