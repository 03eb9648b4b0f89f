#include "File_commands.h"
#include "File_io.h"

namespace File_io {

const char* const Untitled_doc_name = "無題.HVD";
const char* const Untitled_file = "無題.pxn";

void FileNew(Project& prj, Frontend_hooks& ui) {
    if (AskSaveChanges(prj, ui) == Ask_cancel) return;
    ReadDocument(prj, prj.Prog_path + "/" + Template_doc, ui);
    ui.set_title(Title_untitled);
    // The dialogs stay in the folder of the documents the user works in:
    // a new document is never proposed among the program's own files.
    if (prj.Doc_folder.empty() || prj.Doc_folder == prj.Prog_path || prj.Doc_folder == prj.Prog_path + "/")
        prj.Doc_folder = prj.Prog_path + "/DATA/";
    prj.Doc_name = Untitled_doc_name;
}

}  // namespace File_io
