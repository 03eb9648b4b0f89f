#include "File_io.h"
#include "tqr_text.h"

namespace File_io {
namespace {

// Folder (with its trailing slash) and file name of a path.
void split_path(const std::string& path, std::string* folder, std::string* name) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        folder->clear();
        *name = path;
    } else {
        *folder = path.substr(0, slash + 1);
        *name = path.substr(slash + 1);
    }
}

// Restores the default cursor however the write ends.
struct Wait_cursor {
    explicit Wait_cursor(Frontend_hooks& ui) : ui(ui) { ui.set_wait_cursor(true); }
    ~Wait_cursor() { ui.set_wait_cursor(false); }
    Frontend_hooks& ui;
};

}  // namespace

bool WriteCalcInput(Project& prj, const std::string& path, int16_t mode, Frontend_hooks& ui) {
    std::string bytes, error;
    bool ok;
    {
        Wait_cursor wait(ui);
        // Everything is formatted first and the file replaced in one step, so
        // a failure leaves the previous document or calculation input intact.
        ok = BuildCalcInput(prj, &bytes, &error);
        if (ok) {
            // The message names the file and why (read-only, full disk, ...).
            // A document saved through a link the user made keeps the link;
            // the calculation input is an output of the run in the program
            // folder, where a link is replaced, never written through.
            ok = mode == 0 ? tqr::text::write_file_atomic(path, bytes, &error)
                           : tqr::text::write_output_atomic(path, bytes, &error);
        }
    }
    if (!ok) {
        ui.message_box(error, App_title, Frontend_hooks::Icon::exclamation);
        return false;
    }
    if (mode == 0) {
        split_path(path, &prj.Doc_folder, &prj.Doc_name);
        if (prj.Doc_name.size() >= 4) {
            ui.set_title(Title_prefix + prj.Doc_name.substr(0, prj.Doc_name.size() - 4));
        }
        prj.Changed_save = 0;
    }
    return true;
}

}  // namespace File_io
