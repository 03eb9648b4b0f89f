// Qt's own texts in Japanese: the buttons of the message boxes ("はい",
// "いいえ", "キャンセル"), the open, save and print dialogs and the tool
// tips, whatever the user's locale. Both the window and the viewer install
// it before they make their first widget.
#pragma once

#include <QString>
#include <QTranslator>

namespace tqr::forms {

// The name of Qt's Japanese translation of its base module, looked up in
// Qt's translations folder (Debian package qt6-translations-l10n).
inline constexpr const char* Qt_japanese = "qtbase_ja";

// The folder Qt's translations are read from.
QString qt_translations_folder();

// Loads Qt's Japanese translation into `translator` and installs it in the
// application; false when it is not there (Qt's texts then stay English).
// The translator must live as long as the texts are shown.
bool install_qt_japanese(QTranslator& translator);

}  // namespace tqr::forms
