#include <algorithm>
#include <cctype>

#include "CheckInputs.h"
#include "File_commands.h"
#include "File_io.h"
#include "Recent_files.h"
#include "tqr_text.h"

namespace File_io {
namespace {

bool same_name(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// The path Save writes: the document's own file, or for a document read
// from an older file the same name with ".pxn" beside it. When that one is
// another, existing file the user is asked first; No goes on to the dialog.
std::string named_target(const Project& prj, Frontend_hooks& ui) {
    const std::string name = TitleName(ui);
    const std::string path = prj.Doc_folder + name + ".pxn";
    if (same_name(name + ".pxn", prj.Doc_name) || tqr::text::find_name(path).empty()) return path;
    switch (AskOverwrite(name, ui)) {
    case Frontend_hooks::Answer::yes:
        return path;
    case Frontend_hooks::Answer::no:
        return SaveDialogConfirmed(prj, name, ui);
    case Frontend_hooks::Answer::cancel:
        break;
    }
    return {};
}

}  // namespace

std::string TitleName(const Frontend_hooks& ui) {
    const std::string title = ui.title();
    const std::string prefix = Title_prefix;
    return title.compare(0, prefix.size(), prefix) == 0 ? title.substr(prefix.size()) : title;
}

Save_outcome SaveDocument(Project& prj, Frontend_hooks& ui) {
    if (CheckInputs(prj, ui) == 1) return Save_outcome::refused;
    const bool untitled = ui.title() == Title_untitled;
    const std::string path = untitled ? SaveDialogConfirmed(prj, Untitled_file, ui) : named_target(prj, ui);
    if (path.empty()) return Save_outcome::cancelled;
    if (!WriteCalcInput(prj, path, 0, ui)) return Save_outcome::refused;
    // A new document saved gets its name as Save As gives one: it enters
    // the recent list the same way.
    if (untitled) AddRecentFile(prj, path, ui);
    SplitPath(path, prj.Doc_folder, prj.Doc_name);
    return Save_outcome::written;
}

bool FileSave(Project& prj, Frontend_hooks& ui) { return SaveDocument(prj, ui) == Save_outcome::written; }

}  // namespace File_io
