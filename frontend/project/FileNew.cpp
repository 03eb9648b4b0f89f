#include "File_commands.h"
#include "File_io.h"

namespace File_io {

const char* const Untitled_doc_name = "無題.HVD";
const char* const Untitled_file = "無題.pxn";

bool In_program_folder(const Project& prj, const std::string& folder) {
    if (prj.Prog_path.empty()) return false;
    const std::string prog = prj.Prog_path + "/";
    std::string f = folder;
    if (!f.empty() && f.back() != '/') f += '/';
    return f.compare(0, prog.size(), prog) == 0;
}

void FileNew(Project& prj, Frontend_hooks& ui) {
    if (AskSaveChanges(prj, ui) == Ask_cancel) return;
    // The reader starts its record empty: the new document holds what the
    // template holds and nothing of the one shown before. Without the
    // template the document shown stays as it was (the reader said why).
    if (!ReadDocument(prj, prj.Prog_path + "/" + Template_doc, ui)) return;
    ui.set_title(Title_untitled);
    // The dialogs stay in the folder of the documents the user works in:
    // a new document is never proposed among the program's own files, but
    // in the user's documents folder.
    if (prj.Doc_folder.empty() || In_program_folder(prj, prj.Doc_folder)) prj.Doc_folder = prj.Docs_home;
    prj.Doc_name = Untitled_doc_name;
}

}  // namespace File_io
