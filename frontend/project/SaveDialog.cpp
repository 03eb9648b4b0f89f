#include "File_commands.h"
#include "tqr_text.h"

namespace File_io {

std::string SaveDialog(const Project& prj, const std::string& default_name, Frontend_hooks& ui,
                       std::string* file_title) {
    std::string path, title;
    if (!ui.save_dialog({default_name, Save_filter, prj.Doc_folder}, &path, &title)) return {};
    if (file_title) *file_title = title;
    return path;
}

Frontend_hooks::Answer AskOverwrite(const std::string& stem, Frontend_hooks& ui) {
    return ui.ask_yes_no_cancel("既存の [" + stem + "] に上書きしますか？", "CHECK");
}

std::string SaveDialogConfirmed(const Project& prj, std::string proposed, Frontend_hooks& ui) {
    for (;;) {
        std::string title;
        const std::string path = SaveDialog(prj, proposed, ui, &title);
        // The write replaces a file whose name differs only in case, so that
        // one counts as existing too.
        if (path.empty() || tqr::text::find_name(path).empty()) return path;
        // A name of fewer than four characters has no extension to drop.
        const std::string stem = title.size() >= 4 ? title.substr(0, title.size() - 4) : title;
        switch (AskOverwrite(stem, ui)) {
        case Frontend_hooks::Answer::yes:
            return path;
        case Frontend_hooks::Answer::no:
            proposed = stem;
            break;
        case Frontend_hooks::Answer::cancel:
            return {};
        }
    }
}

}  // namespace File_io
