#include "File_commands.h"
#include "File_io.h"

namespace File_io {

void FileNew(Project& prj, Frontend_hooks& ui) {
    if (AskSaveChanges(prj, ui) == Ask_cancel) return;
    ReadDocument(prj, prj.Prog_path + "/" + Template_doc, ui);
    ui.set_title(Title_untitled);
    prj.Doc_folder = prj.Prog_path;
    prj.Doc_name = Untitled_doc_name;
}

}  // namespace File_io
