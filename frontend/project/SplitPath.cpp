/*
 * Cuts a path at its last '/', which stays with the folder, so folder + name gives the path back.
 */
#include "File_commands.h"

namespace File_io {

void SplitPath(const std::string& path, std::string& folder, std::string& name) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        folder.clear();
        name = path;
    } else {
        folder = path.substr(0, slash + 1);
        name = path.substr(slash + 1);
    }
}

}  // namespace File_io
