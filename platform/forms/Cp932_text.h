// The one place where CP932 text meets Qt: every string of the system is
// CP932 bytes, every widget text a QString. A character without a CP932
// form is refused where it enters, never replaced.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace tqr::forms {

// CP932 bytes for a widget. An invalid byte shows as "\xNN", so damaged text
// stays visible instead of vanishing.
QString to_qstring(std::string_view cp932);

// The CP932 bytes of a widget's text; nullopt when a character has no CP932
// form, and then `refused` (when given) gets the first such character.
std::optional<std::string> to_cp932(const QString& text, QString* refused = nullptr);

// The message that refuses a character without a CP932 form.
QString refusal_text(const QString& character);

}  // namespace tqr::forms
