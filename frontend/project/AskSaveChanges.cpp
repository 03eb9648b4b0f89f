/*
 * Tells a command whether it may leave the document: unchanged data passes at once, otherwise the
 * user's answer, the input check and the outcome of the save decide.
 */
#include "CheckInputs.h"
#include "File_commands.h"

namespace File_io {

int16_t AskSaveChanges(Project& prj, Frontend_hooks& ui) {
    if (prj.Changed_save == 0) return Ask_done;
    switch (ui.ask_yes_no_cancel("データは更新されています。保存しますか？", "保存確認")) {
    case Frontend_hooks::Answer::yes:
        // A check that returns 1 ends the command before SaveDocument is called.
        if (CheckInputs(prj, ui) == 1) return Ask_cancel;
        switch (SaveDocument(prj, ui)) {
        case Save_outcome::written:
            return Ask_done;
        case Save_outcome::cancelled:
            return Ask_not_saved;
        case Save_outcome::refused:
            // The edits are still unsaved: the command that asked must not discard them.
            return Ask_cancel;
        }
        return Ask_cancel;
    case Frontend_hooks::Answer::no:
        return Ask_not_saved;
    case Frontend_hooks::Answer::cancel:
        break;
    }
    return Ask_cancel;
}

}  // namespace File_io
