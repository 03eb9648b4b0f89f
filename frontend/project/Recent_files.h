// The recent-file list: the four documents most recently opened or saved
// under a new name, newest first, kept in the user's settings and shown as
// entries of the File menu.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Frontend_hooks.h"
#include "Project_input.h"

namespace File_io {

inline constexpr const char* Recent_section = "Recent Files";
inline constexpr const char* Recent_key = "RecentFile";  // followed by 1 .. 4
inline constexpr int16_t Recent_count = 4;

// Where the settings of the application "PXN_SI" live for this user, as
// QSettings keeps them: $XDG_CONFIG_HOME/PXN_SI/PXN_SI.conf, else
// ~/.config/PXN_SI/PXN_SI.conf; empty when neither is known. The front end
// puts it into Settings_file at start-up.
std::string Default_settings_file();

// The per-user settings file in the INI syntax of QSettings (sections and
// keys percent-escaped, values UTF-8 with its escapes and quotes), written
// without Qt. Keys stay in the order in which they were created; sections
// and lines of other users of the file are kept as they are. Texts in and
// out are CP932. A file that cannot be read reads as empty; a failed write
// is not reported (the list is a convenience, nothing is lost with it).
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

// Puts the path at the top of the list and refreshes the menu.
void AddRecentFile(const Project& prj, const std::string& path, Frontend_hooks& ui);
// True when menu entry 1 .. 4 shows the path (exact text), pos its entry;
// otherwise pos 4, the oldest entry, which a new path pushes out.
bool FindRecentFile(const std::string& path, int16_t& pos, const Frontend_hooks& ui);
// Moves the keys above pos down by one (empty ones are not copied) and
// stores the path as "RecentFile1".
void ShiftRecentFiles(const Project& prj, const std::string& path, int16_t pos);
// Fills and shows the menu entries from the settings; leaves the menu
// alone while there is no list. Entries are never hidden again.
void LoadRecentFiles(const Project& prj, Frontend_hooks& ui);

}  // namespace File_io
