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
#include "Settings_store.h"

namespace File_io {

inline constexpr const char* Recent_section = "Recent Files";
inline constexpr const char* Recent_key = "RecentFile";  // followed by 1 .. 4
inline constexpr int16_t Recent_count = 4;

// The settings file is the platform's (platform/settings): the front end
// puts Default_settings_file() into Settings_file at start-up.
using tqr::settings::Default_settings_file;
using tqr::settings::Settings_store;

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
