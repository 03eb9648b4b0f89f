#include "Recent_files.h"

namespace File_io {

void ShiftRecentFiles(const Project& prj, const std::string& path, int16_t pos) {
    Settings_store store(prj.Settings_file);
    // Empty keys are not copied down, so a short list writes no empty keys.
    for (int n = pos - 1; n >= 1; --n) {
        const std::string entry = store.GetSetting(Recent_section, Recent_key + std::to_string(n));
        if (!entry.empty()) store.SaveSetting(Recent_section, Recent_key + std::to_string(n + 1), entry);
    }
    store.SaveSetting(Recent_section, std::string(Recent_key) + "1", path);
}

}  // namespace File_io
