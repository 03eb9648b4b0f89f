/*
 * Enters a path in the recent-file list, then loads the list afresh.
 */
#include "Recent_files.h"

namespace File_io {

void AddRecentFile(const Project& prj, const std::string& path, Frontend_hooks& ui) {
    int16_t pos = Recent_count;
    FindRecentFile(path, pos, ui);
    ShiftRecentFiles(prj, path, pos);
    LoadRecentFiles(prj, ui);
}

}  // namespace File_io
