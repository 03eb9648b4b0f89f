/*
 * Searches the recent-file captions for an exact, case-sensitive match.
 */
#include "Recent_files.h"

namespace File_io {

bool FindRecentFile(const std::string& path, int16_t& pos, const Frontend_hooks& ui) {
    for (int16_t i = 1; i <= Recent_count; ++i) {
        if (ui.recent_caption(i) == path) {
            pos = i;
            return true;
        }
    }
    // A miss still sets pos, to the last position.
    pos = Recent_count;
    return false;
}

}  // namespace File_io
