#include "Recent_files.h"

namespace File_io {

void LoadRecentFiles(const Project& prj, Frontend_hooks& ui) {
    const Settings_store store(prj.Settings_file);
    if (store.GetSetting(Recent_section, std::string(Recent_key) + "1").empty()) return;
    const auto entries = store.GetAllSettings(Recent_section);
    // The menu has five entries; keys written by hand beyond them are not shown.
    for (size_t i = 0; i < entries.size() && i < static_cast<size_t>(Frontend_hooks::Recent_menu_last); ++i) {
        ui.set_recent_visible(0, true);
        ui.set_recent_caption(static_cast<int>(i) + 1, entries[i].second);
        ui.set_recent_visible(static_cast<int>(i) + 1, true);
    }
}

}  // namespace File_io
