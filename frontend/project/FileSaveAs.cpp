#include "CheckInputs.h"
#include "File_commands.h"
#include "File_io.h"
#include "Recent_files.h"

namespace File_io {

bool FileSaveAs(Project& prj, Frontend_hooks& ui) {
    if (CheckInputs(prj, ui) == 1) return false;
    const std::string proposed = ui.title() == Title_untitled ? std::string(Untitled_file) : TitleName(ui);
    const std::string path = SaveDialogConfirmed(prj, proposed, ui);
    if (path.empty()) return false;
    // A failed write leaves the document's name and the recent list alone.
    if (!WriteCalcInput(prj, path, 0, ui)) return false;
    AddRecentFile(prj, path, ui);
    SplitPath(path, prj.Doc_folder, prj.Doc_name);
    return true;
}

}  // namespace File_io
