#include <algorithm>
#include <cctype>

#include "File_commands.h"
#include "tqr_text.h"

namespace File_io {
namespace {

constexpr const char* Document_extension = ".pxn";

bool ends_with_extension(const std::string& name) {
    const std::string ext = Document_extension;
    if (name.size() < ext.size()) return false;
    return std::equal(ext.begin(), ext.end(), name.end() - static_cast<std::ptrdiff_t>(ext.size()),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

std::string SaveDialog(const Project& prj, const std::string& default_name, Frontend_hooks& ui,
                       std::string* file_title) {
    std::string path, title;
    if (!ui.save_dialog({default_name, Save_filter, prj.Doc_folder}, &path, &title)) return {};
    // A document is known by its extension: the title drops the last four
    // characters, Save writes name + ".pxn" and Open reads only ".pxn" as
    // this format. A name typed without it gets it, so the file saved is
    // the one the title names and the one Open lists.
    if (!path.empty() && !ends_with_extension(title)) {
        path += Document_extension;
        title += Document_extension;
    }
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
