#include <cctype>

#include "File_commands.h"
#include "File_io.h"
#include "Old_document.h"
#include "Recent_files.h"

namespace File_io {
namespace {

// A current document: the name ends in "pxn" in any case.
bool is_current_format(const std::string& path) {
    if (path.size() < 3) return false;
    const std::string ext = path.substr(path.size() - 3);
    return std::tolower(static_cast<unsigned char>(ext[0])) == 'p' &&
           std::tolower(static_cast<unsigned char>(ext[1])) == 'x' &&
           std::tolower(static_cast<unsigned char>(ext[2])) == 'n';
}

}  // namespace

int16_t FileOpen(Project& prj, int16_t mode, const std::string& path, Frontend_hooks& ui) {
    if (AskSaveChanges(prj, ui) == Ask_cancel) return -1;
    std::string chosen = path;
    if (mode == 0) {
        std::string title;
        if (!ui.open_dialog({"", Open_filter, prj.Doc_folder}, &chosen, &title)) return -1;
    }
    // The readers build the title from Doc_name, so it names the new file
    // while it is read, and the old one again when the read fails.
    const std::string old_folder = prj.Doc_folder, old_name = prj.Doc_name;
    SplitPath(chosen, prj.Doc_folder, prj.Doc_name);
    const bool read = is_current_format(chosen) ? ReadDocument(prj, chosen, ui) : ReadOldDocument(prj, chosen, ui);
    if (!read) {
        prj.Doc_folder = old_folder;
        prj.Doc_name = old_name;
        return 0;
    }
    AddRecentFile(prj, chosen, ui);
    return 0;
}

}  // namespace File_io
