// The per-user settings file of the application "PXN_SI" (the registry's
// place of the original platform): one reader and writer of it for every
// program, the front end's recent-file list and the viewer's report author
// alike, so a value reads the same wherever it is read. No Qt here.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tqr::settings {

// Where the settings of the application "PXN_SI" live for this user, as
// QSettings keeps them: $XDG_CONFIG_HOME/PXN_SI/PXN_SI.conf, else
// ~/.config/PXN_SI/PXN_SI.conf; empty when neither is known.
std::string Default_settings_file();

// The settings file in the INI syntax of QSettings (sections and keys
// percent-escaped, values UTF-8 with its escapes and quotes), written
// without Qt. A value is the whole text after "=", blanks around it
// dropped: a value typed by hand reads as typed, "," and ";" included
// (QSettings would read "a, b" as a list and cut "a;b" at the ";"). Keys
// stay in the order in which they were created; sections and lines of
// other users of the file are kept as they are. Texts in and out are
// CP932. A file that cannot be read reads as empty; a failed write is not
// reported (the settings are a convenience, nothing is lost with them).
class Settings_store {
public:
    explicit Settings_store(std::string path) : path_(std::move(path)) {}
    // "" for a key never written.
    std::string GetSetting(const std::string& section, const std::string& key) const;
    void SaveSetting(const std::string& section, const std::string& key, const std::string& value);
    // Every key of the section with its value, in stored order.
    std::vector<std::pair<std::string, std::string>> GetAllSettings(const std::string& section) const;

private:
    std::string path_;
};

}  // namespace tqr::settings
